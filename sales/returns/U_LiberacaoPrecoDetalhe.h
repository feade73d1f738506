#pragma once
// TF_LiberacaoPrecoDetalhe (F_LiberacaoPrecoDetalhe), "Detalhes da Liberação de Preço": the editor of
// one price release of the list's MainTable (TF_LiberacaoPreco). Its codes resolve into the stored
// keys as the user leaves them; a new release is priced from its table. When order entry raises a
// release it puts one request into vLiberacaoTelaPedido before it opens the editor: the editor then
// fills itself from the request and locks everything but the released price and its companions.
// Leaving the representative or the client suggests a table and a payment condition; the
// commercial agreement that applies to the release is shown beside the prices.

#include "framework/C_DetailGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "sales/returns/zorda_returns_export.h"

#include <QDate>
#include <QString>
#include <vector>

namespace zorda::sales::returns {

using zorda::framework::TF_DetailGrid5;
using zorda::ui::TComponent;

class TF_LiberacaoPreco;

// The order screen's release request (client and representative by entity code).
struct ZORDA_RETURNS_EXPORT TLiberacaoTelaPedido {
  double CODIGO_CLIENTE = 0;
  double CODIGO_EMPRESA = 0;
  double CODIGO_REPRESENTANTE = 0;
  double SEQUENCIAL_TABELA_PRECO = 0;
  QString NUMERO_TABELA;
  double CODIGO_PRODUTO = 0;
  double PRECO_ANTERIOR = 0;
  double PRECO_LIBERADO = 0;
  QDate DATA;
  double COMISSAO = 0;
  double ALTERA_COMISSAO = 0;
  double PRECO_CUSTO_ANTERIOR = 0;
  double PRECO_CUSTO_LIBERADO = 0;
  double ALTERA_PRECO_CUSTO = 0;
  double VENDA_LIBERADA = 0;
  double LIBERADO_PRECO_FORA_ALCADA = 0;
  double PESO_MINIMO_LIBERACAO = 0;
  double SEQUENCIAL_CONDICAO_PAGAMENTO = 0;
  QString CODIGO_CONDICAO_PAGAMENTO;
  double SEQUENCIAL_ITEM_PEDIDO = 0;
};

class TF_LiberacaoPrecoDetalhe;
extern ZORDA_RETURNS_EXPORT zorda::ui::LibraryGlobal<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;

// The editor's layout: three panels (identification, quantity, prices) and the agreement group.
class ZORDA_RETURNS_EXPORT TCF_LiberacaoPrecoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TCF_LiberacaoPrecoDetalhe(TComponent* owner);
  const char* className() const override { return "TCF_LiberacaoPrecoDetalhe"; }

  zorda::ui::TPanel *pnlIdentificacao, *pnlQuantidade, *pnlPrecos;
  zorda::ui::TDBEdit* DBEdit3;  // CODIGO_ENTIDADE_REPRESENTANTE
  zorda::ui::TSpeedButton* SpeedButton2;  // "Pesquisa Representantes"
  zorda::ui::TDBText* txtRepresentante;
  zorda::ui::TDBEdit* DBEdit1;  // CODIGO_ENTIDADE_CLIENTE
  zorda::ui::TSpeedButton* SpeedButton8;  // "Pesquisa Clientes"
  zorda::ui::TDBText* txtCliente;
  zorda::ui::TDBCheckBox* chkRede;  // "Liberar Rede"
  zorda::ui::TDBEdit* DBEdit5;  // "Número Tabela"
  zorda::ui::TSpeedButton* SpeedButton3;  // "Pesquisa Tabela de Preços"
  zorda::ui::TDBText* txtTabelaPreco;
  zorda::ui::TDBEdit* DBEdit6;  // CODIGO_CONDICAO_PAGAMENTO
  zorda::ui::TSpeedButton* SpeedButton4;  // "Pesquisa Condições de Pagamento"
  zorda::ui::TDBText* txtCondicaoPagamento;
  zorda::ui::TDBEdit* DBEdit2;  // CODIGO_PRODUTO
  zorda::ui::TSpeedButton* SpeedButton1;  // "Pesquisa Produtos"
  zorda::ui::TDBText* txtProduto;
  zorda::ui::TDBDateEdit* AdrockDBDateTimeEdit1;  // "Data"
  zorda::ui::TDBEdit* DBEdit9;  // PESO_MINIMO_LIBERACAO ("Quantidade Prevista")
  zorda::ui::TDBText* txtPrecoAnterior;
  zorda::ui::TLabel* lblPrecoLiberado;
  zorda::ui::TDBEdit* DBEdit4;  // "Preço Liberado"
  zorda::ui::TDBCheckBox* chkVendaLiberada;  // "Forçar Venda Liberada"
  zorda::ui::TDBText* txtPrecoCustoAnterior;
  zorda::ui::TDBCheckBox* cxDBCheckBox1;  // "Altera Preço Custo"
  zorda::ui::TDBEdit* DBEdit8;  // PRECO_CUSTO_LIBERADO
  zorda::ui::TDBCheckBox* AdrockDBCheckBox1;  // "Altera Comissão"
  zorda::ui::TDBEdit* DBEdit7;  // COMISSAO
  zorda::ui::TDBText* txtUsuarioLiberacao;
  zorda::ui::TGroupBox* gbAcordoComercial;  // "Acordo Comercial", hidden
  zorda::ui::TLabel* lblDescontoFixo;        // "Desconto Fixo"
  zorda::ui::TLabel* lblValorDescontoFixo;   // the agreement's discount, "##0.00"
  zorda::ui::TLabel* lblValorTabela;         // "Valor Tabela"
  zorda::ui::TLabel* lblValorValorTabela;    // the table value after the agreement
  zorda::ui::TCheckBox* chkDescontoAcrescido;  // "Desconto Acrescido", disabled
};

class ZORDA_RETURNS_EXPORT TF_LiberacaoPrecoDetalhe : public TCF_LiberacaoPrecoDetalhe {
 public:
  explicit TF_LiberacaoPrecoDetalhe(TComponent* owner);
  const char* className() const override { return "TF_LiberacaoPrecoDetalhe"; }

  // Zero or one request of order entry.
  std::vector<TLiberacaoTelaPedido> vLiberacaoTelaPedido;
  // True while the editor is on screen.
  bool Ativo = false;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;

  void DBEdit3Exit(TComponent* Sender);  // representative
  void DBEdit1Exit(TComponent* Sender);  // client
  void DBEdit5Exit(TComponent* Sender);  // table
  void DBEdit6Exit(TComponent* Sender);  // condition
  void DBEdit2Exit(TComponent* Sender);  // product
  void AdrockDBDateTimeEdit1Exit(TComponent* Sender);  // date: prices a new release
  void DBEdit9Exit(TComponent* Sender);  // quantity
  void DBEdit4Exit(TComponent* Sender);  // released price: the authority warning

  // Lookups: representative, client, table, condition, product.
  void SpeedButton2Click(TComponent* Sender);
  void SpeedButton8Click(TComponent* Sender);
  void SpeedButton3Click(TComponent* Sender);
  void SpeedButton4Click(TComponent* Sender);
  void SpeedButton1Click(TComponent* Sender);
  // F3 presses the field's lookup button while it is enabled.
  void DBEdit3KeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void DBEdit1KeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void DBEdit5KeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void DBEdit6KeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void DBEdit2KeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  // "Altera Comissão" and "Altera Preço Custo", acting only while the editor is on screen.
  void AdrockDBCheckBox1Click(TComponent* Sender);
  void cxDBCheckBox1Click(TComponent* Sender);

  // Whether the last table left prices by quantity bands.
  bool variacaoUnidade() const { return variacaoUnidade_; }

 private:
  TF_LiberacaoPreco& lista() const;
  zorda::data::Query& tabela() const;
  void CarregaLiberacaoTelaPedido();
  void AtivaCondicaoPagamento(bool permitida);
  void AjustaVariacaoUnidade(bool variacao);
  void entidadeExit(bool cliente);
  void tabelaExit(zorda::data::Field& numero);
  void SugereTabelaCondicao();
  void SugereTabelaPreco();
  void SugereCondicaoPagamento();
  void CarregaAcordoComercial();
  void ExibeValorTabela(int acrescido, double desconto, double preco);
  void alternaCampo(zorda::ui::TDBCheckBox* caixa, zorda::ui::TDBEdit* edit, const char* campo);
  void pesquisa(zorda::ui::TDBEdit* edit, const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores, int defaultField,
                int defaultOperator, const char* campo, void (TF_LiberacaoPrecoDetalhe::*saida)(TComponent*),
                const QString& ordem = QString());
  bool variacaoUnidade_ = false;
  // The agreement found by the last CarregaAcordoComercial.
  int acordoAcrescido_ = 0;
  double acordoDesconto_ = 0;
};

}  // namespace zorda::sales::returns

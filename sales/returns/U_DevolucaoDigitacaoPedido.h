#pragma once
// TF_DevolucaoDigitacaoPedido (F_DevolucaoDigitacaoPedido), "Digitação Pedido": the order a
// "Refaturamento" return sells its goods again on. It edits the goods-return wizard's order record
// (Q_Pedido, whose defaults and post checks are the wizard's), takes the returned items over, prices
// them against the order's table and, when confirmed, puts the order on a new load with the returned
// delivery's plate, seal and carrier. It commits nothing: every write stays in the caller's transaction.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

namespace zorda::sales::returns {

using namespace zorda::ui;

class TF_DevolucaoDigitacaoPedido;
extern LibraryGlobal<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

class TF_DevolucaoDigitacaoPedido : public zorda::framework::TF_DetailGrid2, public EditorPedidoDevolucao {
 public:
  TF_DevolucaoDigitacaoPedido(TComponent* owner, TF_DevolucaoMercadoriaAssistente* assistente);
  ~TF_DevolucaoDigitacaoPedido() override;
  const char* className() const override { return "TF_DevolucaoDigitacaoPedido"; }

  // Header.
  TDBEdit* DBEdit2;  // company
  TDBEdit* DBEdit7;  // sales region
  TDBEdit* dbEquipeVenda;
  TDBEdit* DBEdit1;  // agent (entity code)
  TDBEdit* DBEdit4;  // customer (entity code)
  TDBEdit* DBEdit9;  // commercial section
  TDBEdit* DBEdit3;  // category
  TDBEdit* DBEdit5;  // price table
  TButton* B_TabelaPreco;
  TDBEdit* DBEdit6;  // payment condition
  TDBEdit* DBEdit11;  // collection species
  TDBText* DBText_NumeroPedido;
  TMemo* mmObsRomaneio;  // "Obs. Romaneio"
  TPanel* pnlEquipeVenda;
  TPanel* pnlRegiaoVenda;
  TPanel* pnlSecao;
  // The header's lookup buttons (F3 in the edit runs the same lookup).
  TButton *b_Empresa, *b_Regiao, *b_Equipe, *b_Agente, *b_Cliente, *b_Secao, *b_Categoria, *b_Condicao, *b_Especie;
  // "Data Entrega".
  TCheckBox* CheckBox1;
  TDBDateEdit* DBDateEntrega;
  // Tabs: "&Produtos" (the items), "&Observações", "Descontos".
  TPageControl* PageControl1;
  TTabSheet *tsProdutos, *tsObservacoes, *tsDescontos;
  TDBMemo* DBMemoFaturamento;  // "Obs. Faturamento"
  TDBMemo* DBMemoExpedicao;    // "Obs. Expedição"
  TDBEdit *edDescontoPromocional, *edDescontoEspecial, *edDescontoFinanceiro;
  TLabel *lblDescontoPromocional, *lblDescontoEspecial, *lblDescontoFinanceiro;
  // "Situação do Cliente ".
  TGroupBox* gbSituacao;
  TLabel *lblLimiteCredito, *lblLimiteDebito, *lblLimitePedido, *lblSituacao, *lblSaldo;
  zorda::data::Query Q_Credito_Cliente;
  TLabel* lblValorTotal;  // "Valor Total Pedido"
  // Items.
  TDBGrid* DBGrid1;
  TButton* b_adiciona;
  TButton* b_Composicao;
  TButton* B_ExcluiItem;
  TButton* b_devolucao;
  TLabel* lblPesoTotal;
  zorda::data::Query Q_Item_Pedido;
  zorda::data::DataSource DS_Item_Pedido{&Q_Item_Pedido};
  zorda::data::UpdateSql UPD_Item_Pedido;
  zorda::data::Query Q_VerificaPermissao;
  // The order's customer (by its entity): the section count the header's locks follow.
  zorda::data::Query Q_Cliente;

  // Public fields.
  int vFiltroCategoriaVenda = 0;
  int tabela_preco_descentralizada = 0;
  int LimiteItensPedido = 0;
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  QString vTipoRepresentante;
  bool sair = false;
  int sequencial_linha = 0;
  bool efetivado = false;
  bool Historico_Pedido = false;
  // The receivable title current in the caller, which "&Devolução" details.
  double titulo_receber_historico = 0;
  // A view of an existing order (the return details' "&Pedido"): every control stays disabled but
  // "Sair", and leaving neither deletes the order nor makes a load.
  bool somente_leitura = false;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  bool ValidaTabelaPreco();
  void Visualiza_Descontos();
  void b_adicionaClick(TComponent* Sender);
  void b_ComposicaoClick(TComponent* Sender);
  void B_ExcluiItemClick(TComponent* Sender);
  void B_NovoClick(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  // The base close's "Yes": the header stored without a transaction of its own.
  void Grava() override { gravaCabecalho(); }
  void b_devolucaoClick(TComponent* Sender);
  // Leaving the agent and the customer edits.
  void DBEdit1Exit(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  // Leaving the company, region, team, section, category, table, condition and species edits.
  void DBEdit2Exit(TComponent* Sender);
  void DBEdit7Exit(TComponent* Sender);
  void dbEquipeVendaExit(TComponent* Sender);
  void DBEdit9Exit(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  void DBEdit5Exit(TComponent* Sender);
  void DBEdit6Exit(TComponent* Sender);
  void DBEdit11Exit(TComponent* Sender);
  // The lookup of a header edit (its button, or F3 while the button is enabled): the chosen value
  // goes into the field and the edit's exit runs. False when nothing was chosen.
  bool pesquisa(TDBEdit* edit);
  // The customer of the typed entity, reopened (its after-open sets the section panel and the table).
  void reabreCliente();
  // The customer situation panel, reopened for (customer, company, order).
  void reabreCredito();
  // "Data Entrega" ticked or not.
  void CheckBox1Click(TComponent* Sender);
  // Leaving a cell of the items: Unitário or Quantidade recomputes the row's total.
  void DBGrid1ColExit(int coluna);
  // A key in a cell of the items (the Und column's letters).
  void DBGrid1CellKeyDown(int coluna, int& key);
  // The items of the order, reopened (and the weight total).
  void reabreItens();
  double pedidoAtual() const;

 private:
  void Q_Item_PedidoBeforePost();
  void gravaCabecalho();
  void criaCabecalho();
  void precoTabelaEditavel(bool sim);
  int colunaAnterior_ = -1;
  TF_DevolucaoMercadoriaAssistente* assistente_;
  DevolucaoEmAndamento* devolucao_;
};

}  // namespace zorda::sales::returns

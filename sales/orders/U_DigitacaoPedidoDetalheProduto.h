#pragma once
// TF_DigitacaoPedidoDetalheProduto / F_DigitacaoPedidoDetalheProduto, "Detalhe Itens": the dialog in
// which one item of the order being edited is entered or changed. The order editor creates it for one
// item command, opens it on its item query Q_Item_Pedido (which becomes the dialog's MainTable) and
// frees it afterwards; posting the item runs the editor's item events, whose validation reads the
// dialog's public figures (averages, the unit kind, the commission permission).
//
// The product, unit type, shipping form, quantity and price are chosen here; the price comes from the
// database's price policy through the editor's Q_PPL_TABELA_PRECO, and the item total follows every
// change of quantity, price and discount.

#include "platform/data/currency.h"
#include "framework/C_DetailGrid5.h"
#include "framework/PesquisaBase.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "sales/orders/zorda_orders_export.h"

namespace zorda::sales::orders {

using zorda::framework::TF_DetailGrid5;
using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedidoDetalheProduto;
class TF_DigitacaoPedidoDetalheProdutoExportacao;
extern ZORDA_ORDERS_EXPORT zorda::ui::LibraryGlobal<TF_DigitacaoPedidoDetalheProduto> F_DigitacaoPedidoDetalheProduto;

class ZORDA_ORDERS_EXPORT TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
 public:
  // The owner is the order editor, whose item query the controls are bound to.
  explicit TF_DigitacaoPedidoDetalheProduto(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoDetalheProduto"; }

  zorda::ui::TPageControl* PageControl1;
  zorda::ui::TTabSheet *TabSheet1, *TabSheet2, *TabSheet3, *tabObs, *TabSheetExport;
  zorda::ui::TDBEdit* Codigo_Produto;
  zorda::ui::TSpeedButton* B_Produto;
  zorda::ui::TDBText* DBText1;  // NOME
  zorda::ui::TDBRadioGroup* dbRgTipoUnidadeMedida;  // "Tipo de Medida": Unidade 'U', Quilos 'P'
  zorda::ui::TDBRadioGroup* rgFormaExpedicao;       // "Forma de Expedição": Leitor 'L', Manual 'B'
  zorda::ui::TDBEdit* DBEdit2;  // QUANTIDADE
  zorda::ui::TDBText* DBText5;  // DESC_UNIDADE
  zorda::ui::TPanel* pnlRefaturamento;  // re-invoicing by weight: the expedited units
  zorda::ui::TDBEdit* edtQtdeExpedido;  // QUANTIDADE_EXPEDIDO
  zorda::ui::TDBEdit* DBEdit3;  // VALOR_UNITARIO
  zorda::ui::TDBText *DBText3, *DBText4;  // VALOR_TOTAL, VALOR_TOTAL_GERAL_PEDIDO
  zorda::ui::TLabel *lbDescMedia, *lbMedia;
  zorda::ui::TLabel* lb_descricao_preco;
  zorda::ui::TLabel *Label9, *Label12;  // "Comissão", "%"
  zorda::ui::TDBEdit* DBEdit1;  // COMISSAO
  zorda::ui::TDBEdit* DBEdit5;  // DESCONTO (never shown)
  zorda::ui::TPanel* PnlItemPedidoCampanhaFIFO;
  zorda::ui::TDBEdit* edtI_CamanhaFIFO;
  zorda::ui::TSpeedButton* B_Campanha;
  zorda::ui::TDBText* DBText13;  // DESCRICAO_CAMPANHA
  zorda::ui::TPanel* pnlProdutoCliente;
  zorda::ui::TDBEdit *edtItemPedidoCliente, *edtCodigoProdutoCliente;
  // The item's own price table, where the system allows one per item.
  zorda::ui::TPanel* pnlTabelaPreco;
  zorda::ui::TDBLookupComboBox* cmbTabelaPreco;
  zorda::ui::TPanel* pnlItemPedidoQtdeAuxiliar;
  zorda::ui::TDBEdit* DBEdit10;  // QUANTIDADE_AUXILIAR
  // Stock for sale: "Estoque Comercial" and "Estoque Vendas (Cota)", each with its refresh button.
  zorda::ui::TGroupBox *gbEstoqueVirtual, *gbEstoqueDisponibilidade;
  zorda::ui::TDBText *txtEstoqueCaixa, *txtEstoquePeso, *txtCotaCaixa, *txtCotaPeso;
  zorda::ui::TSpeedButton *btnAtualizaEstoque, *SpeedButton1;
  // "Critério Expedição": loading from the day's production, the sales order and the slaughter destination.
  zorda::ui::TDBCheckBox* DBCheckBox1;  // PERMITE_CARREGAR_PRODUCAO_DIA
  zorda::ui::TPanel* pnlDesativarValidacaoOrdemVenda;
  zorda::ui::TDBCheckBox* DBCheckBox2;  // DESATIVAR_CONTRATO
  zorda::ui::TLabel *lblOrdemVenda, *lblDestinoAbate;
  zorda::ui::TDBEdit *DBEdit9, *dbedtDestinoAbate;  // ID_ORDEM_VENDA, ID_DESTINO_ABATE
  zorda::ui::TSpeedButton *b_OrdemVenda, *btnDestinoAbate;
  zorda::ui::TDBText *DBText9, *DBText15;  // DESC_ORDEM_VENDA, DESCRICAO_DESTINO_ABATE
  // "Critério Faturamento".
  zorda::ui::TDBEdit *DBEdit4, *DBEdit6;  // billing product, billing unit
  zorda::ui::TSpeedButton *b_DescFaturamento, *btnUnidade;
  zorda::ui::TDBText *DBText6, *DBText7, *DBText8;  // their descriptions, VALOR_TOTAL_FATURAMENTO
  zorda::ui::TDBEdit *DBEdit7, *DBEdit8;  // QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO
  zorda::ui::TDBMemo* DBMemo1;  // OBSERVACAO
  // "Critério Expedição": the item's FIFO / FEFO criteria and the pallets and boxes reserved for it.
  zorda::ui::TGroupBox *gbFifoFefo, *gbReservas;
  zorda::ui::TRadioButton *RBDataProducao, *RbDataValidade;
  zorda::ui::TDBGrid* dbgCriterio;
  zorda::ui::TSpeedButton *B_Adiciona, *B_Altera, *B_Exclui;
  zorda::ui::TLabel *lblTotalItem, *lblFaltam;  // the figures beside "Total do Ítem:" and "Faltam:"
  zorda::ui::TDBGrid *dbgReservaPallet, *dbgReservaCaixa;
  zorda::ui::TSpeedButton *btnReservaPallet, *btnExcluiReservaPallet, *btnReservaCaixa, *btnExcluiReservaCaixa;
  // "Exportação": the item's quantity in kilos or units, its drawback number and, for an indirect
  // export, the purchases it exports ("Nota Entrada Referenciada (Exportação Indireta)").
  zorda::ui::TDBText* DBTextProdutoExp;  // NOME
  zorda::ui::TLabel *lblQuantExpt, *lblpesoexpr;
  zorda::ui::TDBEdit* edtNumeroDrawnback;  // NUMERO_DRAWNBACK
  zorda::ui::TGroupBox* gbExportacaoIndireta;
  zorda::ui::TDBGrid* dbgExportacao;
  zorda::ui::TPanel* Panel5expindireta;
  zorda::ui::TSpeedButton *btnincluiNEEXP, *btnAlteraItemExp, *btnexcluiItemExp;

  zorda::data::Query Q_Parametro_Funcionario;
  zorda::data::Query Q_Comissao;
  zorda::data::Query Q_Estoque_venda, Q_Disponibilidade;
  zorda::data::Query Q_TabelaPreco;
  zorda::data::DataSource DS_TabelaPreco{&Q_TabelaPreco};
  zorda::data::DataSource DS_Estoque_venda{&Q_Estoque_venda}, DS_Disponibilidade{&Q_Disponibilidade};
  // Criteria (cached, written by the criterion dialog's save) and reserves of the item.
  zorda::data::Query Q_CriterioExpedicao;
  zorda::data::UpdateSql Upd_CriterioExpedicao;
  zorda::data::DataSource DS_CriterioExpedicao{&Q_CriterioExpedicao};
  zorda::data::Query Q_Peso, Q_ReservaPallet, Q_ReservaCaixa, Q_Reserva;
  zorda::data::DataSource DS_ReservaPallet{&Q_ReservaPallet}, DS_ReservaCaixa{&Q_ReservaCaixa};
  // The item's indirect-export links (cached; each written at once by the export editor's save).
  zorda::data::Query Q_ItemPedidoExportacao;
  zorda::data::UpdateSql Upd_ItemPedidoExportacao;
  zorda::data::DataSource DS_ItemPedidoExportacao{&Q_ItemPedidoExportacao};
  // Created with the dialog and reused for every link.
  TF_DigitacaoPedidoDetalheProdutoExportacao* F_Exportacao = nullptr;

  // Read by the editor's item post.
  double xPeso = 0;
  // xPeso as the quotient it was worked out as, dividend over divisor (the expedited weight over the
  // expedited units; a weight of its own over 1): the item's total divides once, never by a cut quotient.
  ora::Exact xPesoDividendo;
  ora::Exact xPesoDivisor = ora::Exact::fromInteger(1);
  int MediaQuantidade = 0;
  double MediaPeso = 0;
  double Quantidade = 0;
  QString vUnidadeMedida;
  int vVisualizaCriterioFat = 0;
  double OldComissao = 0;
  double v_preco_tabela = 0;

  double sequencial_produto = 0;
  double vSequencialTabelaPreco = 0;
  bool vMultiTabelaAppPedido = false;
  double Codigo_Almoxarifado = 0;
  QString Old_produto, New_produto;
  double Old_quantidade = 0, New_quantidade = 0;
  bool AlteraPreco = true;
  bool Gravou = false;
  int criterio = 0;
  double quantidade_pedido = 0;  // the item's unit quantity, compositions counted (Q_Peso)
  int situacao_alteracao = 0;    // 0 adding a criterion, 1 altering one
  int peso_anterior = 0;         // the altered criterion's quantity before the change

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void Novo1Click(TComponent* Sender) override;
  void Grava1Click(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void FormActivate(TComponent* Sender) override;
  // Enter walks the grid's columns and the controls, never stopping on a radio group.
  void FormKeyPress(TComponent* Sender, QChar& Key) override;

  void Codigo_ProdutoEnter(TComponent* Sender);
  void Codigo_ProdutoExit(TComponent* Sender);
  void dbRgTipoUnidadeMedidaExit(TComponent* Sender);
  void DBEdit2Enter(TComponent* Sender);
  void DBEdit2Exit(TComponent* Sender);
  void DBEdit3Exit(TComponent* Sender);
  void DBEdit1Exit(TComponent* Sender);
  void edtI_CamanhaFIFOExit(TComponent* Sender);
  // The campaigns of the order's agent, table, company and date that hold the product.
  void DisponibilidadeCampanha();

  // Raises when the quantity is below what was already expedited (re-invoicing aside).
  void VerificaExpedicao();
  void FocaEditAposMensagem();
  double RetornaSequencialProduto(double ACod);
  void CalculaValorFaturamento();
  void CalculaMedia();
  // Pricing.
  bool validaTabelaPrecoItem();
  bool ValidaPermissaoUsuario(double Value);
  void Valor_Total();
  double RetornaPrecoProduto();
  bool PermiteAlterarPreco(double tabela);
  bool CampanhaVigente(const QString& codigoProduto);
  void HabilitaEdicaoItem();
  // The shipping form may change only where the company does not lock it, or for its listed users.
  void HabilitaFormaExpedicao();
  int RetornaBloqueiaFormaExpedicao(const QVariant& empresa);
  bool PermiteAlterarFormaExpedicao();
  // Stock for sale of the product (the commercial box) and the sales quota.
  void Estoque_Vendas(double codigoProduto);
  void abreDisponibilidade();
  // Lookups and exits.
  void B_ProdutoClick(TComponent* Sender);
  void B_CampanhaClick(TComponent* Sender);
  void b_DescFaturamentoClick(TComponent* Sender);
  void DBEdit4Exit(TComponent* Sender);
  void btnUnidadeClick(TComponent* Sender);
  void DBEdit6Exit(TComponent* Sender);
  void b_OrdemVendaClick(TComponent* Sender);
  void DBEdit9Exit(TComponent* Sender);
  void DBCheckBox2Click(TComponent* Sender);
  void btnDestinoAbateClick(TComponent* Sender);
  void dbedtDestinoAbateExit(TComponent* Sender);
  void rgFormaExpedicaoClick(TComponent* Sender);
  // The table list of the item's combo (show step 2) and a change of its table.
  void configuraTabelaPreco();
  void cmbTabelaPrecoMudou(bool fechouLista);
  void AvancaProximoItem();

  // Expedition criteria and reserves.
  void AtualizaTipoCriterio();
  void AtualizaColunasCriterio();
  void AbreCriterioExpedicao();
  void AtualizaDadosReserva();
  void b_adicionaClick(TComponent* Sender);
  void b_alteraClick(TComponent* Sender);
  void B_ExcluiClick(TComponent* Sender);
  void Q_CriterioExpedicaoBeforePost(zorda::data::DataSet& DataSet);
  void btnReservaPalletClick(TComponent* Sender);
  void btnReservaCaixaClick(TComponent* Sender);
  void btnExcluiReservaPalletClick(TComponent* Sender);
  void btnExcluiReservaCaixaClick(TComponent* Sender);
  // The kind a new criterion takes from the buttons: 'P', 'V' or 'L'.
  QString tipoCriterio() const;

  // Indirect export.
  void ConfiguraAbaExportacao();
  // Aborts (after its message) when the links of an indirect export do not add up to the item's
  // quantity in kilos; an order already closed is not compared.
  void validaQuantidadeExpIndireta();
  void btnincluiNEEXPClick(TComponent* Sender);
  void btnAlteraItemExpClick(TComponent* Sender);
  void btnexcluiItemExpClick(TComponent* Sender);
  void Q_ItemPedidoExportacaoBeforePost(zorda::data::DataSet& DataSet);
  void PageControl1Change(TComponent* Sender);
  // Both the "Exportação" tab and its link group are shown (the order is an indirect export).
  bool exportacaoIndireta() const;

  // Dialog state as the show steps decide it.
  bool inserindo() const;
  bool editando() const;

 private:
  TF_DigitacaoPedidoDetalhe& editor() const;
  zorda::data::Query& item() const { return *MainTable; }
  zorda::data::Field& f(const char* nome) const;
  QVariant pedido(const char* nome) const;
  void recusa(const QString& mensagem, QWidget* foco = nullptr);
  // A lookup whose choice goes to the item's field; false when cancelled.
  bool escolhe(const QString& sql, const zorda::framework::ValoresPesquisa& valores, int resultado, int padrao, int estilo, const char* campo);
  void preencheComissao();
  void mostraComissao();
  void montaCriterioReservas();
  void montaExportacao();
  void abreExportacao();
  double pesoMedioExportacao();
  void gravaItemPendente();
};

}  // namespace zorda::sales::orders

#pragma once
// TF_DigitacaoPedido / F_DigitacaoPedido, "Digitação Pedido Venda": the order list and owner of the
// master dataset of sales orders (MainTable over ZORDA_VEN.PEDIDO with UPD_MainTable). The order
// editor always edits this MainTable, so the defaults of a new order, the rules after a post, the
// clean-up before a delete and the observation texts live here. Billing uses the list unseen: it
// narrows MainTable to one order through the marker comments and shows the editor on it.

#include "framework/C_EntryGrid5.h"
#include "sales/orders/zorda_orders_export.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <utility>

namespace zorda::framework::services {
class TF_SEFAZ;
}

namespace zorda::sales::orders {

using zorda::framework::TF_EntryGrid5;
using zorda::ui::TComponent;

class TF_DigitacaoPedido;
extern ZORDA_ORDERS_EXPORT zorda::ui::LibraryGlobal<TF_DigitacaoPedido> F_DigitacaoPedido;

// The colour of an order's situation text (SITUACAO_PED) in the editor; invalid for any other text.
QColor corSituacaoPedido(const QString& situacao);

class ZORDA_ORDERS_EXPORT TF_DigitacaoPedido : public TF_EntryGrid5 {
 public:
  explicit TF_DigitacaoPedido(TComponent* owner);
  ~TF_DigitacaoPedido() override;
  const char* className() const override { return "TF_DigitacaoPedido"; }

  // Search bar.
  zorda::ui::TPanel* pnTop;
  zorda::ui::TComboBox* ComboEmpresa;   // over Q_Empresa, in its row order
  zorda::ui::TComboBox* ComboPeriodo;
  zorda::ui::TPanel* pnData;
  zorda::ui::TDateTimePicker* Data;
  zorda::ui::TDateTimePicker* DataFinal;
  zorda::ui::TComboBox* ComboTipoData;
  zorda::ui::TComboBox* ComboCampo;
  zorda::ui::TComboBox* ComboOperador;
  zorda::ui::TEdit* Word_Search;
  zorda::ui::TPanel* pnPesqCliente;
  zorda::ui::TSpeedButton* B_PesqCliente;
  zorda::ui::TLabel* lbCliente;
  zorda::ui::TPanel* pnPesqEquipeVendas;
  zorda::ui::TSpeedButton* B_PesqEquipeVendas;
  zorda::ui::TLabel* lbEquipeVendas;
  zorda::ui::TPanel* pnPesqRegiaoVenda;
  zorda::ui::TSpeedButton* B_PesqRegiaoVenda;
  zorda::ui::TLabel* lbRegiaoVenda;
  zorda::ui::TPanel* pnl_aguardando_liberacao_preco;
  zorda::ui::TCheckBox* cb_somente_aguardando_liberacao;
  zorda::ui::TGroupBox* gbSituacoes;
  // The eight situation boxes in their screen order and " &Todas Situações ".
  zorda::ui::TCheckBox *cbIncompletos, *cbPendentes, *cbAprovados, *cbEmExpedicao, *cbFaturados, *cbCancelados, *cbReprovados,
      *cbExpedidos, *cbTodasSituacoes;
  // The grid: the orders (view_Pedido) with their items (view_ItemPedido, the detail level over
  // DS_ItemPedido, linked by SEQUENCIAL_PEDIDO) nested under each order.
  zorda::ui::TcxGridDBBandedTableView* view_Pedido;
  // Bottom bars.
  zorda::ui::TPanel* pnlBottom;
  zorda::ui::TSpeedButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao, *btnExportarExcel, *btnExpandir, *btnRetrair;
  zorda::ui::TPanel* Panel1;
  zorda::ui::TSpeedButton* B_Carregamento;
  zorda::ui::TSpeedButton* B_Cancela;
  zorda::ui::TSpeedButton* B_MoverPedido;
  zorda::ui::TcxButton* cxButton1;  // saves the situation boxes as the user's preference (hidden)
  zorda::ui::TMenuItem *Localiza1, *Estoque1;  // the grid's popup: search, stock balance

  zorda::data::Query Q_Observacoes;
  zorda::data::DataSource DS_Observacoes{&Q_Observacoes};
  zorda::data::UpdateSql UPD_Observacoes;
  zorda::data::Query Q_ItemPedido;
  zorda::data::DataSource DS_ItemPedido{&Q_ItemPedido};
  zorda::data::Query Q_Empresa;
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_VerificaPermissao;
  zorda::data::Query Q_Funcionario;

  // Public state shared with the editor and the dialogs.
  QString origem;  // "CA" entry and billing, "BO" re-invoicing, "CO" consultation
  double CODIGO_CLIENTE_REFATURAMENTO = 0;
  bool validarGravacaoPedido = false;
  bool vSelecao = false;
  bool novo = false;
  bool altera = false;
  bool ChamadaTelaDetalhe = false;
  QString vFiltro_digitacao_pedido;
  double v_controla_numeracao_pedido = 0;
  QString vCalculoFaturamento;
  int vGerarRomaneioPedido = 0;
  int ProcessoSimplificadoExpedicaoManual = 0;
  bool vExibirQtdeNegociadaMixProduto = false;
  bool vQtdeNegociadaPorItem = false;
  double codigo_agente = 0;
  QString MainTableOriginal;
  QString SqlItemPedido;
  QString Log;
  QString usuarioInclusaoRomaneio;
  QDateTime dataInclusaoRomaneio;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void MainTableAfterOpen(zorda::data::DataSet& DataSet) override;
  void MainTableAfterPost(zorda::data::DataSet& DataSet) override;

  void setFiltroDigitacaoPedido(const QString& tipo) { vFiltro_digitacao_pedido = tipo; }
  void visualizaPedido(bool somenteVisualizar);
  static bool somenteVisualizacao();
  void Registra_Log_Zorda(QString& texto, const QString& acao, const QString& form);
  void geraRegistroNumeroReservado();
  // The search fields of the list (region and sales team as typed).
  QString RegVenda() const;
  QString EqpVenda() const;
  // The company chosen in the combo box (the current Q_Empresa row).
  double empresaSelecionada() const;

  // The list's search and commands.
  void B_LocalizaClick(zorda::ui::TComponent* Sender) override;
  void B_AlteraClick(zorda::ui::TComponent* Sender) override;
  void B_NovoClick(zorda::ui::TComponent* Sender);
  void BuscaPermissaoUsuario();
  void habilitaFiltrosPeriodo(bool on);
  void marcaSelecaoPedidos(int valor);
  void inverteSelecaoPedidos();
  void ComboCampoCloseUp();
  void Word_SearchExit();
  void Word_SearchKeyDown(int& key);
  void ComboEmpresaCloseUp();
  void ComboPeriodoCloseUp();
  void situacaoClick(zorda::ui::TCheckBox* box);
  void TodasSituacoesClick();
  void MainTableFocoMudou();
  void expandeItens(bool expandir);
  void salvaPreferenciaSituacoes();
  // Moving, cancelling and deleting orders.
  struct TRetornoPedido {
    int idRoteirizador = 0;
    int idRoteirizadorPedido = 0;
  };
  void B_MoverPedidoClick(zorda::ui::TComponent* Sender);
  void B_CancelaClick(zorda::ui::TComponent* Sender);
  void Cancela_Pedido(double sequencialPedido);
  TRetornoPedido verificaPedidoTemRoteirizador(int empresa, int pedido);
  void excluiPedidoRoteirizador(int empresa, int idRoteirizadorPedido);
  void excluiPedido(int empresa, int pedido);
  void excluiIntegracao(int empresa, int pedido);
  void AtualizaListaPedidos();
  // "&Gerar Romaneio": the right, then the listed orders handed over under key 2.
  void B_CarregamentoClick(zorda::ui::TComponent* Sender);
  void B_PrintClick(zorda::ui::TComponent* Sender) override;
  // How many listed orders show "1" in the column "Imprime".
  int QuantidadePedidosSelecionados() const;
  // Loads: one freight modality per load (when the company asks for it), and the check of a client
  // with overdue titles before its order joins a load (a supervisor may allow it).
  bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
  bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente);
  void B_Pesquisa_PrincipalClick(zorda::ui::TComponent* Sender);
  // The period of the search (DATA, DATA_FINAL) for a ComboPeriodo index on the day `hoje`.
  static std::pair<QDate, QDate> periodoPesquisa(int periodo, const QDate& hoje, const QDate& data, const QDate& dataFinal);
  // The situation condition of the ticked boxes (empty with none or all eight).
  QString filtroSituacoes() const;
  // The condition of the search value for the chosen field and operator (empty without a text);
  // the value itself goes to :VALOR_PESQUISA.
  QString filtroValor(QString& marcador, QString& valor) const;

  // The checks and corrections of an order header before it is written.
  void MainTableBeforePost(zorda::data::DataSet& DataSet);
  // The client's taxpayer-registry situation: "H" enabled, "B" blocked (block recorded), "N" not
  // consulted (any failure); a person is "H" without a consultation.
  QString consultaSituacaoSefazCliente(double cliente, double empresa);
  void registraOcorrenciaConsultaSefaz(const QString& cnpj, const QStringList& resposta, double cliente);
  void registraBloqueioClienteSefaz(double cliente);
  void ConsultaClienteNotaRemessaSituacaoSEFAZ();

  void MainTableAfterInsert(zorda::data::DataSet& DataSet);
  void MainTableBeforeDelete(zorda::data::DataSet& DataSet);
  void MainTableBeforeEdit(zorda::data::DataSet& DataSet);
  void MainTableNewRecord(zorda::data::DataSet& DataSet);
  void MainTableAfterCancel(zorda::data::DataSet& DataSet);
  void Q_ItemPedidoBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_ObservacoesAfterPost(zorda::data::DataSet& DataSet);
  void Q_EmpresaAfterOpen(zorda::data::DataSet& DataSet);
  void Q_EmpresaAfterScroll(zorda::data::DataSet& DataSet);
  void verificaPedidoPedentes();
  void verificaPedidoEntregaFutura();
  void carregaItensPedidos();
  QDate calculaDataLimiteUteis(const QDate& emissao, int dias, double empresa);

  // Caption of the list grid's client-name column, by the company's TIPO_NOME_CLIENTE.
  QString Q_EmpresaTituloNome;

 private:
  zorda::framework::services::TF_SEFAZ* F_SEFAZ_ = nullptr;
  bool ajustandoSituacoes_ = false;  // boxes set by code: their click handlers stay quiet
  void abreEditor(bool novoPedido);
  void configuraGrade();
  void conectaComandos();
  void pesquisaCliente();
  void pesquisaEquipeVendas();
  void pesquisaRegiaoVenda();
  void habilitaCancelaPelaPermissao();
  void defineOrigemPedido();
  void verificaDataEntrega();
  void focaRepresentante();
};

}  // namespace zorda::sales::orders

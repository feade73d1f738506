#pragma once
// The outgoing-billing screen "Faturamento de Saída": the loads of a company and period by billing
// situation, the billing-day panel with the day's e-document dashboard, and the public routines the
// other screens of the billing run call.

#include "billing/zorda_billing_export.h"
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QDate>
#include <functional>
#include <utility>

namespace zorda::billing {

using namespace zorda::ui;

class ZORDA_BILLING_EXPORT TF_Faturamento : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Faturamento(TComponent* owner);
  const char* className() const override { return "TF_Faturamento"; }

  // ---- toolbar
  TSpeedButton* SpeedButton2;
  TSpeedButton* B_Localiza;
  TSpeedButton* b_frete;
  TSpeedButton* b_distribuir;
  TSpeedButton* b_ordem_entrega;
  TMenuItem* Faturar1;
  TMenuItem* Pedido1;
  TMenuItem* eDoc1;
  TMenuItem* Fechamento1;
  TMenuItem* Frete1;
  TMenuItem* ExecutaConsulta1;

  // ---- top panel
  TPanel* pnlTopoPrincipalFaturamento;
  TComboBox* combo_empresas;
  TPanel* pnl_dataFaturamentoOriginal;
  TcxDateEdit* AdrockDateTimeEdit3;
  TPanel* pnl_DataFaturamento;
  TcxDateEdit* AdrockDateTimeEdit3_new;
  TButton* btn_abrir;
  TButton* btn_Fechar;
  TButton* btnAtualizar;
  TLabel* pnl_EtiquetaSituacaoFat;
  TLabel* lblAbertura;
  TLabel* lblFechamento;
  TPanel* pnlDashBoard;
  // Dashboard counts, in the order Faturadas, Autorizadas, Digitação, Processamento, Contingências,
  // Anteriores, Denegadas, Canceladas.
  TLabel* DBTXT_Faturadas;
  TLabel* DBTXT_Autorizadas;
  TLabel* DBTXT_Digitacao;
  TLabel* DBTXT_Processamento;
  TLabel* DBTXT_Contingencia;
  TLabel* DBTXT_Anteriores;
  TLabel* DBTXT_Denegadas;
  TLabel* DBTXT_Canceladas;

  // ---- pages
  TPageControl* pgcPrincipal;
  TTabSheet* tbsExpedicao;
  TTabSheet* tbsRomaneio;
  TTabSheet* tbsFaturamento;
  TTabSheet* tbsMDFe;

  // ---- Expedição tab (U_Faturamento_Expedicao.cpp)
  TEdit* edtPedidoExpedicao;
  TButton* btnLocalizaPedidos;
  TButton* btnEditarPedido;
  TButton* btnConcluirExpedicao;
  TDBEdit *edtNumeroPedido, *edtDataEmissao, *edtDataEntrega, *edtCategoria, *edtCliente, *edtNomeCliente,
      *edtRepresentante, *edtNomeRepresentante;
  // The items: "Vendido" band (read only) and "Expedido" band (typed).
  TcxGridDBBandedTableView* grdItemPedido;

  // ---- Romaneio tab (U_Faturamento_Romaneio.cpp): the expedited orders beside the load being built
  TPanel* pnlPedidosExpedidos;
  TcxGridDBTableView* grdPedidosExpedidos;
  TLabel* lblNumeroRomaneio;
  TEdit* edtRomaneio;
  TComboBox* ComboRomaneio;
  TButton *btnAdicionar, *btnRemover;
  TSpeedButton *btnOrdemUp, *btnOrdemDown;
  TSpeedButton *btnSelecionarRomaneio, *btnDesmarcarRomaneio, *btnInverterRomaneio;
  TcxGridDBTableView* grdPedidosRomaneio;
  TButton *btnGravaRomaneio, *btnCancelaRomaneio;
  TPageControl* pgcDadosRomaneio;
  TTabSheet *tbsDadosRomaneio, *tbsTransporte;
  TDBDateEdit *edtDataRomaneio, *edtDataSaida, *edtHorarioLacre;
  TDBLookupComboBox* cbModalidadeFrete;
  TDBEdit* edtLacre;
  TDBMemo* memObservacoes;
  TDBEdit* edtPlaca;
  TDBComboBox* cbUFPlaca;
  // Codes of the transport data with their lookup buttons and names.
  TDBEdit *DBEdit2, *DBEdit7, *DBEdit8, *DBEdit9, *DBE_Entregador2;
  TSpeedButton *b_transportadora, *b_veiculo, *b_motorista, *b_entregador, *b_entregador2;
  TDBEdit *edtNomeTransportadora, *edtDescricaoVeiculo, *edtNomeMotorista, *edtNomeEntregador, *edtNomeEntregador2;

  // ---- MDFe tab (U_Faturamento_MDFe.cpp)
  TComboBox* comboPeriodoMDfe;
  TPanel* pnDataMDFe;
  TcxDateEdit *DataIniMDFe, *DataFimMDFe;
  TCheckBox *cbMDFeAbertos, *cbMDFeEmitidos, *cbMDFeDenegados, *cbMDFeEncerrados, *cbSemMDFe, *cbMDFeCancelados;
  TButton *btnGerarMDFe, *b_eDocMDFe;
  TSpeedButton *SpeedButton11, *SpeedButton10, *SpeedButton9;
  TcxGridDBTableView* grdMDFeDBTableView1;

  // ---- Faturamento tab
  TComboBox* ComboPeriodo;
  TPanel* pnData;
  TcxDateEdit* DataInicial;
  TcxDateEdit* DataFinal;
  TCheckBox* cbPendentes;
  TCheckBox* cbAptosFaturar;
  TCheckBox* cbFaturados;
  TCheckBox* cbAutorizados;
  TPanel* pnlBotoesFuncoes;
  TButton* b_Pedidos;
  TButton* b_fechamento;
  TButton* b_faturar;
  TButton* b_eDoc;
  TButton* b_Agrupar;
  TButton* b_MultiCTe;
  TButton* b_Monitoramento;
  TGroupBox* gbRomaneios;
  TcxGridDBTableView* cxGrid1DBTableView1;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TLabel* LblMensagem;
  TGroupBox* gpbObservacoesFaturamento;
  TcxGridDBTableView* cxGrid2DBTableView1;

  TTimer* Timer1;

  // ---- queries
  zorda::data::Query Q_Romaneio;
  zorda::data::DataSource DS_Romaneio;
  zorda::data::Query Q_Empresa;
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_ObservacaoFaturamento;
  zorda::data::DataSource DS_ObservacaoFaturamento;
  zorda::data::Query Q_Painel;
  zorda::data::Query Q_ControleDataFaturamento;
  // The parameters of the load being billed: its own company's, whatever the list shows ("<Todas>"
  // included). Every check, limit and switch of a billing press and the weight mail read them.
  zorda::data::Query Q_ParametrosRomaneio;

  // ---- expedition and load building (U_Faturamento_Expedicao.cpp)
  zorda::data::Query Q_Pedido;
  zorda::data::DataSource DS_Pedido;
  zorda::data::Query Q_Item_Pedido;
  zorda::data::DataSource DS_Item_Pedido;
  zorda::data::UpdateSql Upd_Item_Pedido;
  zorda::data::Query Q_PedidosExpedidos;
  zorda::data::DataSource DS_PedidosExpedidos;
  zorda::data::MemTable Q_RomaneioTMP;
  zorda::data::DataSource DS_RomaneioTMP;
  zorda::data::MemTable Q_Pedido_RomaneioTMP;
  zorda::data::DataSource DS_Pedido_RomaneioTMP;
  zorda::data::Query Q_RomaneiosNaoFaturados;
  zorda::data::Query Q_BuscaRomaneio;
  zorda::data::Query Q_BuscaPedidosRomaneio;
  zorda::data::Query Q_ModalidadePadrao;
  zorda::data::DataSource DS_ModalidadePadrao;
  zorda::data::Query Q_UF;
  QString PedidosExpedidosSQL;
  zorda::data::Query Q_MDFe;
  zorda::data::DataSource DS_MDFe;
  // The loads a merge takes (rows of the load list), shown by "Agrupar Romaneios".
  zorda::data::MemTable Q_AgruparRomaneios;
  zorda::data::DataSource DS_AgruparRomaneios;

  // ---- public fields
  QString calculo_faturamento;
  double Utiliza_Liberacao_Romaneio = 0;
  bool distribuido = false;
  bool frete = false;
  bool grava_romaneio = false;
  bool GravandoFreteRomaneio = false;
  double transp_conhecimento_tr = 0, sequencial_pedido = 0, vCodigoVeiculoOld = 0;
  QString pedidoZudozira, clausula_in, sequencial_romaneio, usuarioInclusaoRomaneio;
  int qtde_zudozira = 0, codigo_empresa = 0, ordem = 0, ordem_carregamento = 0, count = 0;
  QDateTime dataInclusaoRomaneio;

  // ---- handlers
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) override;
  virtual void combo_empresasCloseUp(TComponent* Sender);
  virtual void b_executaClick(TComponent* Sender);
  virtual void ComboPeriodoCloseUp(TComponent* Sender);
  virtual void cbSituacaoChange(TComponent* Sender);
  virtual void pgcPrincipalChange(TComponent* Sender);
  virtual void Timer1Timer(TComponent* Sender);
  virtual void SpeedButton2Click(TComponent* Sender);
  virtual void b_SelecionarTodosClick(TComponent* Sender);
  virtual void b_DesmarcarTodosClick(TComponent* Sender);
  virtual void b_InverterSelecaoClick(TComponent* Sender);
  virtual void btn_abrirClick(TComponent* Sender);
  virtual void btn_FecharClick(TComponent* Sender);
  virtual void btnAtualizarClick(TComponent* Sender);
  virtual void AdrockDateTimeEdit3_newPropertiesChange(TComponent* Sender);
  virtual void cxGrid1DBTableView1CustomDrawCell(TComponent* Sender, TGridCell& Cell);

  // ---- public routines
  int ContaRomaneiosSelecionados();
  void AtualizaListaRomaneios(double Romaneio);
  void AtualizaBotoesRomaneio();
  void AtualizaPainel();
  void AtualizaSituacaoDataFaturamento();
  QString MascaraPlaca(const QString& UF);
  // Timer1 back on after a screen opened from here closes, when the company searches the list
  // automatically (PESQUISA_AUTOMATICA_ROMANEIO).
  void religaPesquisaAutomatica();
  // Whether the nosso-número range of a bank's account is used up; warns when it ends or is about
  // to. Uses no state of the screen: callable with no screen open.
  static bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente);

  void setExibindoNotasPaineis(int v) { FexibindoNotasPaineis = v; }
  int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
  int parametroControleDataFaturamento() const { return FparametroControleDataFaturamento; }
  double empresaTrabalho() const { return empresa; }
  QString ramoAtividade() const { return vRamoAtividade; }

  // The company list: the key of the chosen row, and choosing a key (moves Q_Empresa's cursor).
  double CodigoEmpresaLista() const;
  void setCodigoEmpresaLista(double codigo);

  // ---- the expedition of one order (U_Faturamento_Expedicao.cpp)
  virtual void btnLocalizaPedidosClick(TComponent* Sender);
  virtual void btnConcluirExpedicaoClick(TComponent* Sender);
  virtual void btnEditarPedidoClick(TComponent* Sender);
  virtual void Q_Item_PedidoAfterOpen(zorda::data::DataSet& DataSet);
  virtual void Q_Item_PedidoBeforePost(zorda::data::DataSet& DataSet);
  virtual void Q_Item_PedidoAfterPost(zorda::data::DataSet& DataSet);

  // ---- building a load (U_Faturamento_Romaneio.cpp)
  virtual void ComboRomaneioPropertiesCloseUp(TComponent* Sender);
  // Entering the load combo drops its list down.
  virtual void ComboRomaneioEnter(TComponent* Sender);
  virtual void btnAdicionarClick(TComponent* Sender);
  virtual void btnRemoverClick(TComponent* Sender);
  virtual void btnOrdemUpClick(TComponent* Sender);
  virtual void btnOrdemDownClick(TComponent* Sender);
  virtual void btnGravaRomaneioClick(TComponent* Sender);
  virtual void btnCancelaRomaneioClick(TComponent* Sender);
  virtual void b_transportadoraClick(TComponent* Sender);
  virtual void b_veiculoClick(TComponent* Sender);
  virtual void b_motoristaClick(TComponent* Sender);
  virtual void b_entregadorClick(TComponent* Sender);
  virtual void b_entregador2Click(TComponent* Sender);
  virtual void DBEdit2Exit(TComponent* Sender);
  virtual void DBEdit7Exit(TComponent* Sender);
  virtual void DBEdit8Exit(TComponent* Sender);
  virtual void DBEdit9Exit(TComponent* Sender);
  virtual void DBE_Entregador2Exit(TComponent* Sender);
  void CarregaPedidosExpedidos();
  void CarregaRomaneioTemporario();
  void HabilitaDadosRomaneio(bool Habilita);
  void RenumeraOrdemCarregamento();
  int ContaPedidosSelecionados();
  bool ValidaClienteInadimplente(double Empresa, double Cliente);
  bool ValidaModalidadeFreteRomaneio(double Romaneio);
  QString RetornaObjetoCustoPedido(double Pedido);
  // The set-up of the tab when it is opened.
  void abreAbaRomaneio();

  // ---- butcher distributions (U_DistribuicaoZudozira.cpp)
  virtual void b_distribuirClick(TComponent* Sender);

  // ---- merging billed loads (U_Faturamento_Agrupar_Romaneios.cpp)
  virtual void b_AgruparClick(TComponent* Sender);
  // Checks the ticked loads and puts them under hand-over key 14 and in Q_AgruparRomaneios; false
  // (after its warning) when one cannot be merged.
  bool preparaAgrupamento();

  // ---- the manifests of authorised loads (U_Faturamento_MDFe.cpp)
  virtual void comboPeriodoMDfeCloseUp(TComponent* Sender);
  virtual void btnGerarMDFeClick(TComponent* Sender);
  virtual void b_eDocMDFeClick(TComponent* Sender);
  virtual void SpeedButton11Click(TComponent* Sender);
  virtual void SpeedButton10Click(TComponent* Sender);
  virtual void grdMDFeDBTableView1CustomDrawCell(TComponent* Sender, TGridCell& Cell);
  // The refresh of the MDF-e tab (search, F9, a status box, a period).
  void pesquisaMDFe();

  // ---- billing a load (U_Faturamento_Faturar.cpp)
  virtual void b_faturarClick(TComponent* Sender);
  void faturar();
  int UtilizaICMSSTRet(double ARomaneio);
  bool VerificaICMSRetido(double ASequencial);
  bool ExisteQtdSuficiente(double AEmpresa, double AMaterial, double AQtd);
  double RetornaMaterial(double ASequencial);
  bool GeraLogZorda(double sequencial);

  // ---- the e-document manager on the ticked loads (U_Faturamento_eDoc.cpp)
  virtual void b_eDocClick(TComponent* Sender);

  // ---- the load row's update and its checks on every post (U_Faturamento_Romaneio_Validacao.cpp)
  // Upd_Romaneio writes the columns the load editor edits, by SEQUENCIAL_ROMANEIO; applying the cache
  // writes only rows with a change besides their tick.
  zorda::data::UpdateSql Upd_Romaneio;
  virtual void Q_RomaneioBeforePost(zorda::data::DataSet& DataSet);
  bool TransportadoraTerceira(double Transportadora);
  // What the checks reach of the load editor; set by the editor while it is shown, null otherwise.
  struct EditorRomaneio {
    QWidget* lacre = nullptr;      // the seal field
    QWidget* pedidoCTe = nullptr;  // the CT-e order field
  };
  const EditorRomaneio* editorRomaneio = nullptr;

  // ---- the load editor opened on the load row (U_Faturamento_Detalhe_Romaneio_Abertura.cpp)
  virtual void b_fechamentoClick(TComponent* Sender);
  virtual void b_freteClick(TComponent* Sender);
  // How a load is closed (U_Faturamento_FechamentoRomaneio.cpp): closed by the slaughter transfer-order
  // process (after its information), and freight charged to the customer by some order of the load.
  bool RomaneioOrdemTransferenciaAbate(double Romaneio);
  bool cobrarFreteCliente(double Romaneio);

  // ---- the orders of the ticked load (U_Faturamento_Detalhe.cpp)
  virtual void b_PedidosClick(TComponent* Sender);

  // ---- the delivery-order report over a range of loads
  virtual void b_ordem_entregaClick(TComponent* Sender);

  // ---- the order editor on one order, as the expedition tab's "&Editar Pedido" opens it
  // (U_Faturamento_EditarPedido.cpp): the order list unseen, narrowed to the order of that company
  // and emission day, and the editor modal on it with "&Novo" off; both forms freed afterwards.
  void EditarPedido(const QVariant& CodigoEmpresa, const QVariant& SequencialPedido, const QDateTime& DataEmissao);

  // ---- the freight platform's screen on the ticked load (U_Faturamento_MultiCTe.cpp)
  virtual void b_MultiCTeClick(TComponent* Sender);

  // ---- the trip-monitoring screen on the last ticked load (U_Faturamento_Monitoramento.cpp)
  virtual void b_MonitoramentoClick(TComponent* Sender);

  // ---- early container billing and the dashboard's document lists (U_Faturamento_Antecipado.cpp)
  void faturamentoAntecipado();
  void ExibeDocumentosPainel(const QString& codigo);

  // ---- the weighing queries that billing opens and the weight check shows (U_Faturamento_Pesagem.cpp)
  // Q_Pesagem (:SEQUENCIAL_ROMANEIO): one row, the load with its weighing and the expedited weights of
  // its group; Q_PesoRomaneios (:ID_PESAGEM): one row of totals over every load of the weighing (its
  // master loads and their child loads); Q_PesoTipoFrota (:ID_PESAGEM): the fleet type's scale limits,
  // a row only when both are above zero.
  zorda::data::Query Q_Pesagem;
  zorda::data::Query Q_PesoRomaneios;
  zorda::data::Query Q_PesoTipoFrota;

  // The dates a period of the period list covers on server day D (custom: invalid dates).
  static std::pair<QDate, QDate> periodo(const QString& nome, const QDate& D);
  // The text colour of a list row of situation TIPO_ROMANEIO (the situation boxes' colours).
  QColor corSituacao(const QString& tipo) const;

 public:
  // PARAMETROS of the company of the load under the cursor: what billing that load reads.
  void abreParametrosRomaneio();

 private:
  enum class Selecao { Seleciona, Desmarca, Inverte };
  void selecionaLinhas(TCustomDBGrid* grid, zorda::data::DataSet& ds, const QString& chave, const QString& campo,
                       Selecao modo);
  void leDataFaturamento();
  // The billing-day switch of the parameters just read, with the panels it shows or hides.
  void aplicaControleDataFaturamento();
  void reabreParametros(double codigo);
  void aplicaVisibilidadeParametros();
  void abreQ_Romaneio();
  int parametro(const QString& campo) const;
  double empresaDaLista() const;
  // The company whose parameters the screen shows: the chosen one, or the connection's current
  // company under "<Todas>".
  double empresaDosParametros() const;
  void buildLayout();
  void buildQueries();
  // expedition and load building (U_Faturamento_Expedicao.cpp)
  void buildExpedicaoQueries();
  void buildExpedicaoLayout();
  void fechaPedidoExpedicao();
  void buildMDFeLayout();
  QStringList romaneiosMDFeMarcados() const;
  void buildRomaneioQueries();
  void buildRomaneioLayout();
  void reabreRomaneiosNaoFaturados();
  void limpaRomaneio();
  void trocaOrdem(int delta);
  void vinculaPedido(const QVariant& pedido, const QString& usuario, const QDateTime& data, int ordem);
  void pesquisaTransporte(TDBEdit* campo, const QString& sql, bool veiculo);
  void saidaFuncionario(TDBEdit* campo, const char* nome, const QString& mensagem);
  std::vector<std::pair<QString, double>> romaneiosCombo_;  // the combo's rows: load ("Novo") and company

  // billing a load (U_Faturamento_Faturar.cpp)
  double romaneioCorrente() const;
  double empresaDoRomaneioCorrente() const;
  QDate dataFaturamento() const;
  int parametroRomaneio(const QString& campo) const;
  QString parametroTexto(const QString& campo) const;
  double parametroNumero(const QString& campo) const;
  bool temAcougueParaDistribuir(double romaneio);
  std::shared_ptr<class RP_Ordem_Carregamento> ordemEntrega_;  // the delivery-order report, built at its first use
  bool perguntaDistribuicaoManual(double romaneio, const QString& ramo);
  void mostraDistribuicaoManual();
  bool faturamentoGeraBoletos(double romaneio);
  void consultaPedidosAntesDeFaturar(double romaneio);
  void GeraArquivosExportacao(double romaneio);
  void LimpaEnvioArquivosPendentes(double romaneio);
  void verificaPesagem(double romaneio);
  void GravaDiferencaPeso(double diferenca, const QVariant& pesagem);
  void transacaoFaturamento(double romaneio, const QString& ramo);
  bool GeraMDFeAutomatico(double empresa);
  void GeraBoletosFaturamento(bool somenteLinhaDigitavel, double romaneio);
  bool BoletosHomologados();
  void NotificaWebhookFaturamento(const QString& romaneio, const QString& operacao);
  bool PossuiItensReclassificados(double romaneio);
  void buildPesagemQueries();
  void buildUpd_Romaneio();
  bool itensComQuantidade(double romaneio);

  QString Calculo_Mora, Metodo_Faturamento, forma_faturamento, vRamoAtividade;
  double empresa = 0;
  double utiliza_pedido_balcao = 0;
  int FparametroControleDataFaturamento = 0;
  int FexibindoNotasPaineis = 0;
  bool ProcessoSimplificadoExpedicaoManual = false;
  std::vector<double> empresas_;  // keys of the company list's rows
  QVariant selecaoAoEditar_;      // the load row's tick when its edit began
};

extern ZORDA_BILLING_EXPORT LibraryGlobal<TF_Faturamento> F_Faturamento;

// For the demo launcher: the billing screen shown (not modally) as F_Faturamento with every situation
// listed and load `romaneio` under the list's cursor (0: where the list opens), `abre` run over it,
// the screen freed afterwards. The billing run's dialogs expect that screen behind them.
ZORDA_BILLING_EXPORT void sobreFaturamentoNoRomaneio(double romaneio, const std::function<void(TF_Faturamento&)>& abre);

// The warning of the nosso-número range.
class ZORDA_BILLING_EXPORT TF_MensagemNossoNumero : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_MensagemNossoNumero(TComponent* owner);
  const char* className() const override { return "TF_MensagemNossoNumero"; }
  TLabel* lblMensagem;
  TLabel* lblObservacao;
  QVariant SeqNumeroConta;
};

extern ZORDA_BILLING_EXPORT LibraryGlobal<TF_MensagemNossoNumero> F_MensagemNossoNumero;

}  // namespace zorda::billing

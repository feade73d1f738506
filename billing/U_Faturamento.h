#pragma once
// The outgoing-billing screen "Faturamento de Saída": the loads of a company and period by billing
// situation, the billing-day panel with the day's e-document dashboard, and the public routines the
// other screens of the billing run call.

#include "billing/zorda_billing_export.h"
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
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
  TGroupBox* gbObservacoes;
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

  // ---- the freight platform's screen on the ticked load (U_Faturamento_MultiCTe.cpp)
  virtual void b_MultiCTeClick(TComponent* Sender);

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

  // billing a load (U_Faturamento_Faturar.cpp)
  double romaneioCorrente() const;
  double empresaDoRomaneioCorrente() const;
  QDate dataFaturamento() const;
  int parametroRomaneio(const QString& campo) const;
  QString parametroTexto(const QString& campo) const;
  double parametroNumero(const QString& campo) const;
  bool temAcougueParaDistribuir(double romaneio);
  void perguntaDistribuicaoManual(double romaneio, const QString& ramo);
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

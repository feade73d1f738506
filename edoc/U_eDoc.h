#pragma once
// The e-document manager "Gerenciador e-Doc": the window through which users and other modules
// manage electronic fiscal documents. This unit holds the frame every document action shares: the
// records and enumerations, the public fields creators set, the tabs and their lists, the entries
// that open the screen on NF-e lists, selection, the progress log, the middleware client
// (U_eDoc_Manager.cpp), the status and emission modes (U_eDoc_Status.cpp), the certificate warning
// (U_eDoc_Certificado.cpp) and the print preferences (U_eDoc_Impressao.cpp).

#include "edoc/ManagerClient.h"
#include "edoc/zorda_edoc_export.h"
#include "framework/C_Form5.h"
#include "platform/data/connection.h"
#include "platform/data/currency.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/printing/report.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <QColor>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <vector>
#include <map>
#include <memory>

namespace zorda::edoc {

using namespace zorda::ui;

struct ZORDA_EDOC_EXPORT TNFe {
  int id_nota = 0;
  QStringList NFe;
  QString chave_acesso;
  QString descricaoFormaEmissao;
  QString situacao;
  QString descricao_situacao;
};

struct ZORDA_EDOC_EXPORT TCTe {
  int id_cte = 0;
  QStringList CTe;
  QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

struct ZORDA_EDOC_EXPORT TMDFe {
  int id_mdfe = 0;
  QStringList MDFe;
  QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
};

enum class TTipoConexao { tcBDE, tcDBE };
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
enum class TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct ZORDA_EDOC_EXPORT TNFCe {
  double id_NFCe = 0;
  QStringList NFCe;
  QString chave_acesso, situacao, descricao_situacao;
  TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

struct ZORDA_EDOC_EXPORT TStatusNFCe {
  QString Ambiente, SitScan, SitSefaz;
  int Modo = 0;
};

struct ZORDA_EDOC_EXPORT TFormaEmissao {
  qint16 codigo = 1;
  QString descricao;
  QString MotivoContingencia;
};

// The parsed middleware answer about one document (filled by the send and query routines).
struct ZORDA_EDOC_EXPORT TRetornoManager {
  double id_documento = 0;
  QString protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento, codigoRetorno,
      descricaoRetorno, situacao, descricaoSituacao, eMailEnviado, destinatariosEmail, descricaoFormaEmissao,
      dataCancelamento, dataAutorizacao, numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario,
      dataEncerramento, protocoloEncerramento, retorno_completo;
  bool EPEC = false;
};

// The log's colours (the original's clBlack, clGreen, clRed).
inline const QColor clBlack{0, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clRed{255, 0, 0};

// What the manager needs of the boleto form "Detalhe Nota Faturada" (TF_eDocImpressaoBoleto): the
// library that builds that form installs fabricaFormularioBoleto; without it the boleto steps are
// refused by name.
enum class TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };
class ZORDA_EDOC_EXPORT FormularioBoletoEDoc {
 public:
  virtual ~FormularioBoletoEDoc();
  int Empresa = 0;
  bool EnviaBoletoApenasSeNaoExistir = false;
  // Generates the boletos of the invoices under key 9; with `enviar` they are e-mailed too.
  virtual bool GerenciarGeracaoBoleto(TOperacaoBoleto operacao, bool enviar, bool somenteLinhaDigitavel) = 0;
  // Previews the standard duplicate report of the invoices under key 8 (the form's duplicate query).
  virtual void visualizarDuplicatas() = 0;
};
extern ZORDA_EDOC_EXPORT std::function<std::unique_ptr<FormularioBoletoEDoc>()> fabricaFormularioBoleto;
// The boleto registration service's routines the PlugBoleto path calls (the receivables library
// installs them when it loads): the titles' inclusion, their PDFs, and the batch PDF handed to the
// shell. An empty member is not installed.
struct ZORDA_EDOC_EXPORT TPlugBoletoEDoc {
  std::function<void(zorda::data::DataSet& titulos, zorda::data::Query* observacao, TRichEdit* log)> incluir;
  std::function<void(zorda::data::DataSet& titulos, const QString& origem, const QString& texto, const QString& tela)> gerarPdf;
  std::function<void(zorda::data::DataSet& titulos, const QString& acao, const QString& pasta, TRichEdit* log)> imprimirLote;
};
extern ZORDA_EDOC_EXPORT TPlugBoletoEDoc plugBoletoEDoc;
// The certificate print form "Parâmetros de Impressão do Certificado / Guia", shown modally for the
// invoice on which the manager's Q_NFeSelecionada stands; installed by the library that builds it.
extern ZORDA_EDOC_EXPORT std::function<void()> formularioCertificado;

// The trip-monitoring screen's hidden "Envia" on one load, which the manager runs for each freshly
// authorised load of a company with trip monitoring: the screen is created with `owner`, never shown,
// and released again; the answer tells whether a trip was registered in that run and carries the text
// of the screen's progress memo. The transport integrations install it when their library loads;
// empty while they are not installed.
struct ZORDA_EDOC_EXPORT TEnvioMonitoramentoViagem {
  bool vViagemFaturada = false;
  QString memoRetorno;
};
using TIntegracaoMonitoramentoViagem =
    std::function<TEnvioMonitoramentoViagem(TComponent* owner, int codigoEmpresa, double sequencialRomaneio)>;
// Installs (or, with an empty function, removes) the hand-over of a library.
ZORDA_EDOC_EXPORT void setIntegracaoMonitoramentoViagem(TApplication* app, TIntegracaoMonitoramentoViagem integracao);
// The hand-over of the library whose code runs now; empty when none is installed.
ZORDA_EDOC_EXPORT TIntegracaoMonitoramentoViagem integracaoMonitoramentoViagem();

// The route-monitoring and traceability calls of the transport integrations, which the manager makes
// per load after a send or a cancellation, and their log writers (a coloured line of the manager's
// progress log). Installed with the trip-monitoring hand-over; a member left empty is not installed.
struct ZORDA_EDOC_EXPORT TRetornoMonitoramento {
  int codigo = -1;
  QString mensagem, xmlEnvio, xmlRetorno;
};
struct ZORDA_EDOC_EXPORT TIntegracoesTransporte {
  // Registers the load's trip; with `grava` the outcome is stored on the load.
  std::function<TRetornoMonitoramento(double codigoEmpresa, double sequencialRomaneio, bool grava)> enviarViagem;
  // Cancels the trip of the protocol the send stored (PROTOCOLO_ENVIO_MONI).
  std::function<TRetornoMonitoramento(const QString& protocolo, const QString& romaneio, const QString& motivo, bool grava,
                                      double codigoEmpresa)>
      cancelarViagem;
  // Sends the load's traceability data; raises on failure (after recording it on its own side).
  std::function<void(double codigoEmpresa, double sequencialRomaneio, bool grava)> enviarSafeTrace;
  std::function<void(TRichEdit* log, const QString& texto, const QColor& cor)> linhaLogMonitoramento, linhaLogSafeTrace;
};
ZORDA_EDOC_EXPORT void setIntegracoesTransporte(TApplication* app, const TIntegracoesTransporte& integracoes);
ZORDA_EDOC_EXPORT TIntegracoesTransporte integracoesTransporte();

// The point-of-sale connection (PatchVendas' DBXConnection) that the point-of-sale program hands over
// after connecting it; the manager never opens, closes or owns it. Null removes it.
ZORDA_EDOC_EXPORT void setConexaoPDV(zorda::data::Connection* conexao);
// The handed-over connection; raises "A conexão do ponto de venda (DBXConnection) não está conectada."
// when there is none or it is not open.
ZORDA_EDOC_EXPORT zorda::data::Connection& conexaoPDV();

// The transliteration of the CF-e SAT form (accented letters to plain ones, the ordinal signs to ".").
ZORDA_EDOC_EXPORT QString ReplaceCaracteres(const QString& value);

class TF_eDoc;
struct TXMLAverbacao;
// The duplicate layouts a library exports for the manager under an exact upper-case name
// ("EX_EDOC_IMPRESSAO_DUPLICATA_SOLVENNA", ...): each receives the address of F_eDoc.
ZORDA_EDOC_EXPORT std::map<QString, std::function<void(LibraryGlobal<TF_eDoc>*)>>& exportacoesDuplicataEDoc();

class ZORDA_EDOC_EXPORT TF_eDoc : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_eDoc(TComponent* owner);
  ~TF_eDoc() override;
  const char* className() const override { return "TF_eDoc"; }

  // ---- pages
  TPageControl* PageControl1;
  TTabSheet *TabSheetNFe, *TabSheetRomaneio, *TabSheetOrdemCompra, *TabSheetCTe, *TabSheetViagem, *TabSheetMDFe,
      *TabSheetNFSe, *TabSheetDFe;
  TGroupBox* GroupCancelamento;
  TDBText *DBText4, *DBTextChaveDFe;
  TcxGridDBTableView *GridRomaneio, *GridOrdemCompra;
  TPopupMenu* ppChaveAcesso;
  TMenuItem* CopiarChaveAcesso1;

  // ---- operation panel
  TPanel* Panel1;
  TButton *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenvia, *btnExporta, *btnInutiliza,
      *btnDocumentos, *BtnCertificados, *btnComprovante, *btnEncerra, *BtnMonitoramento, *btnTermoCompromisso,
      *btnObservacoesRomaneio, *btnObservacoesCompraGado, *btnObservacoesViagem;
  TLabel *lblOperacoes, *lblExtras, *LblDanfeDacte;
  TGroupBox* GroupBoxProgresso;
  TRichEdit* RichProgresso;
  TGroupBox* GroupBoxEdoc;
  TLabel *lblAmbiente, *lblModo, *lblSefaz, *lblScan;
  TComboBox* comboModo;
  TButton* btnAtualizaStatus;
  TGroupBox* GroupBoxMotivoContingencia;
  TComboBox* ComboBoxMotivoContingencia;
  TCheckBox* CheckUtilizaImpressaoEdoc;
  TComboBox* ComboBoxImpressoras;
  TPanel* pnlStatusComunicacaoManager;
  TMemo* MemoMensagemFalhaComunicacao;

  // ---- print panel of companies without NF-e
  TPanel* Pnl_Impressao;
  TButton *btnImprimeSemNFe, *btnIntegral, *btnFormulario, *btnComprovanteSemNFe, *btnDocumentosSemNFe;

  // ---- selection panel
  TPanel* Panel4;
  TButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *btnExportaRomaneioExcel;

  // ---- notices
  TPanel* pnlVerificaCertificado;
  TLabel *lblInfoCertificado, *lblDataCertificado, *lblInfoDataCertificado;
  TPanel* pnlAlerta;
  TLabel* lblTextoDocumentosPendentes;
  TButton* btnContingencia;

  TTimer* TimerAtualizaStatus;
  TTimer* TimerStandBy;

  // ---- queries
  zorda::data::Query Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_NotasDestinadas, Q_NFeSelecionada, Q_Parametros,
      Q_ParametrosVenda, Q_UsuarioPreferencias, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_ParametrosPlugBoleto;
  zorda::data::DataSource DS_NFe, DS_Romaneio, DS_OrdemCompra, DS_NotasDestinadas;
  // The remarks of one document (TIPO "ne", "ns", "ct" or "mdf"), keyed by ID_NOTA_FISCAL, ID_CTE or
  // ID_MDFE with the other keys null; edited by TF_eDocObservacao.
  zorda::data::Query Q_Observacoes;
  zorda::data::DataSource DS_Observacoes;
  void abrirObservacoes(const QVariant& id_nota_fiscal, const QVariant& id_cte, const QVariant& id_mdfe);
  void exibirObservacoes();
  void btnObservacoesRomaneioClick(TComponent* Sender);
  void btnObservacoesCompraGadoClick(TComponent* Sender);
  void observacoes();
  void verificaSelecaoObservacoes(zorda::data::Query& q);
  void btnObservacoesViagemClick(TComponent* Sender);
  void verificaSelecaoObservacoesCTe(zorda::data::Query& q);

  // ---- public fields
  int vParametroDataFaturamento = 0;
  QString vDataFaturamento;
  int vCodigoEmpresa = 0;
  QString vIdentificador;
  QString vTipo;
  bool exceptionStandBy = false;
  QString sql_impressao_duplicata, texto1, texto2, texto3, Extenso, F, FitaTemp;
  int v_sequencial_romaneio_selecionado = 0;
  int V_QtdeReentradaSelecionado = 0;

  // ---- entries
  TNFe gerenciarNFe(int id_nota_fiscal);
  void gerenciarOrdemCompra(int id_ordem_compra);
  void gerenciarRomaneio();
  // The panels and height of an entry: the printing panel without NF-e; the connection, certificate
  // check and contingency reasons with it, at alturaComNFe.
  void mostraPaineisNFe(bool utilizaNFe, int alturaComNFe);

  // ---- frame
  void exibirLog(const QString& texto, const QColor& cor);
  zorda::data::Query* listaAtual();
  void habilitarBotoes(bool habilitar, bool manterExtras);
  zorda::data::Query& selecionarNFe();

  // ---- middleware client
  void configurarConexao(const QVariant& cnpj = QVariant());
  void validaException(const QString& retorno);
  bool validaExceptionSemRetornarExcecao(const QString& retorno) const;
  // A request to ServerURL + path (path begins "/ManagerAPIWeb/").
  QString requisitarGet(const QString& path);
  QString requisitarPost(const QString& path, const QStringList& linhas);
  QString ServerURL() const { return cliente_.serverUrl(); }
  QString delimitador() const { return delimitador_; }
  ManagerClient& cliente() { return cliente_; }

  // ---- status and emission modes
  void lerModoOperacao();
  QString retornaModoCTe();
  void exibirFalhaComunicacao(bool mostrar, const QString& texto);
  void atualizarStatusNFe();
  QString validarStatus(QString retorno);
  void carregarModos();
  void desabilitarItemModo();
  void carregarMotivosContingencia();
  QString motivoContingencia() const;
  TFormaEmissao formaEmissaoSelecionada() const;
  void alterarModoNFe(const QString& modo);
  void alterarModoEmissao();
  void validarModo(const QString& retorno);
  void HabilitarControleContingenciaEPEC(bool Habilitar);
  void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
  bool permiteContingenciaFSDA();
  bool semControle() const { return FSemControle; }
  bool permiteFSDA() const { return vPermiteContigenciaFSDA; }
  int modoAnterior() const { return modoAnterior_; }
  bool validaSigSifApuracaoFechamentoAbate() const { return V_ValidaSigSifApuracaoFechamentoAbate; }
  bool existGuiaRecolhimento() const { return V_ExistGuiaRecolhimento; }

  // ---- certificate
  void VerificaVencimentoCertificado(const QString& tipo);
  bool verificarCertificadoVencido(const QString& retorno);

  // ---- print preferences
  QString impressoraSelecionada() const;
  void carregarPreferenciasImpressao();
  void carregarImpressorasEdoc(const QString& lista, const QString& preferida);
  void gravarPreferenciasImpressao();
  double entidadeUsuario();

  // ---- TX2 document text
  // One "FIELD=value" line per column of q's current row, first to last but one, null columns left out.
  static void adicionarTags(QStringList& lista, const zorda::data::DataSet& q);
  // Appends "NumLote=" + the next ZORDA_NFE.SQ_NUMERO_LOTE and answers the number.
  static QString gerarNumeroLote(QStringList& lista);
  // hashCSRT_ZD09: Base64 of the SHA-1 digest of the company's CSRT followed by the access key.
  static QString hashCSRT(const QString& csrt, const QString& chave);
  // The company's CSRT, a deployment setting (ZORDA_EDOC_CSRT_<company> or edoc/csrt_<company>).
  static QString csrtEmpresa(int empresa);
  // The hashCSRT parameter of a note's header: empty unless the company sends the technical
  // responsible's hash (ENVIA_HASH_RESP_TECNICO 1), which then needs the company's CSRT.
  static QString parametroHashCSRT(int empresa, const QString& chave);
  // A natural-person issuer (sales parameters' TIPO_PESSOA 'F') issues only series 920 to 969.
  static void validarSeriePessoaFisica(int empresa, const QString& serie);
  // The e-mail lines of an NF-e's TX2 (recipient and carrier 'FA' addresses), none without addresses.
  static void adicionarEmailNFe(QStringList& lista, double id_nota);
  // Asks the middleware to e-mail an authorised note again, once per 'FA' address of the recipient.
  void enviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, double entidade);
  void enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double entidade);
  // The texts of one kind's e-mail request and of its log lines.
  struct TextosEmail {
    QString caminho, assunto, texto, semEmail, rotuloSemEmail, rotuloRetorno;
    bool manterExtras;
  };
  void enviarEmailDocumento(const TextosEmail& t, const QString& chave, const QString& nome, const QString& numero,
                            double entidade);

  // Builds the TX2 text of the note nfe.id_nota into nfe.NFe (stored in ARQUIVO_TX2) and sets its key.
  void gerarTX2NFe(TNFe& nfe);
  // The environment letter of the tags queries: the status group's, upper case, "P" when none shows.
  QString letraAmbiente() const;
  // The note's model code (ZORDA_FIS.MODELO_DOCUMENTO_EFD), "55" without one.
  static QString modeloDocumentoNota(double id_nota);
  // The NFC-e service's environment text (GET "nfce/status"), empty when the answer has none.
  QString ambienteStatusNFCe();

  // ---- NF-e issue: the send
  // The selection's batch: numbering check, each note stamped and built, one POST, the answers
  // applied; answers the last answer applied.
  TRetornoManager enviarLoteNFe(zorda::data::Query& selecao);
  // False when the selection was refused (nothing was done).
  bool enviarNFeFacade(zorda::data::Query& selecao);
  void atualizarNumeracaoLista(zorda::data::Query& selecao, double id);
  void remarcarNotas(zorda::data::Query& selecao);

  // ---- card payments and Supplier Pay around the send (selection under key 1)
  void consultarPagamentosCartao();
  void capturarTransacoesCartao();
  template <class Passo>
  void paraCadaVendaCartao(const QString& acao, Passo passo);
  void revalidarPreAutorizacoesSupplierPay();
  void enviarFaturamentoSupplierPay();
  void solicitarBoletosSupplierPay();
  void cancelarFaturamentoSupplierPay(double id_nota_fiscal);

  // ---- carrier e-mail and the load list's export
  // Queues one message per load (at most 10 notes each) to the carriers of the selection's
  // authorised notes that ask for it.
  void EnviarEmailTransportadora(zorda::data::Query& selecao);
  virtual void btnExportaRomaneioExcelClick(TComponent* Sender);

  // ---- per-customer shipment files
  // For each note of the selection whose customer asks for it, the shipment file in the customer's
  // layout, queued as an attachment of one notification per billing address.
  void gerenciarArquivosExpedicao(zorda::data::Query& selecao);
  void enviarArquivoExpedicao(zorda::data::Query& campos, const QString& numero, double empresa, const QString& nome,
                              double layout, double id_nota, double entidade);
  void gerarArquivoTextoExpedicao(zorda::data::Query& dados, const QString& tipo, double layout, const QString& arquivo);
  QString formatoLayoutExpedicao(double layout);
  void notificarArquivoExpedicao(const QString& arquivo, const QString& email, double empresa, const QString& numero,
                                 const QString& id_nota);
  // The database's formatting of one value (TO_CHAR, TO_DATE, RPAD on the engine or on Oracle).
  static QString formatarNumero(const QString& mascara, const QVariant& valor);
  static QString formatarData(const QString& valor, const QString& mascara);
  static QString completarTamanho(const QString& mascara, const QString& valor);

  // ---- trip monitoring and traceability hand-over
  void enviarXMLViagemMonitoramento();
  void cancelarIntegracaoViagem();
  void enviarXMLSafeTrace();
  void integrarMonitoramentoViagem();
  // The company of the current list has trip monitoring by the screen (layouts 'T' and 'A').
  bool monitoramentoViagemIntegrado();
  // Read once at entry from the current list's company: route monitoring (switch on, layout 'R')
  // and Safe Trace.
  void setarMonitoramento();
  bool utilizaSistemaMonitoramento = false;
  bool utilizaIntegracaoSafeTrace = false;
  virtual void BtnMonitoramentoClick(TComponent* Sender);

  // ---- pallet voucher
  // Previews ValePallet for the note when its order has pallets; any failure is ignored.
  void exibirValePallet(double id_nota_fiscal);
  void montarValePallet();
  std::unique_ptr<zorda::data::Query> Q_ValePallet;
  std::shared_ptr<zorda::printing::Report> ValePallet;

  // ---- undoing the billing of loads
  TButton* btnDesfazer = nullptr;
  virtual void btnDesfazerClick(TComponent* Sender);
  // Aborts after a warning unless every row may have its billing undone (and there is one).
  void verificaSelecaoFaturamento(zorda::data::Query& q);
  void enviarReclassificacao(const QString& romaneio, const QString& operacao);
  bool romaneioPossuiReclassificacao(double romaneio);
  void liberarControleICMSST(double nota_saida);
  void excluirControleICMSSTRetido(double nota_saida);

  // ---- printing and preview of notes and received documents
  void imprimeFacade();
  void previewFacade();
  void imprimirNFe();
  void previewNFe();
  void executarAcaoDFe();
  // "nfe/modo?ImprimirUnidadeTributada=": 1 when a selected note has an item whose unit differs
  // from its taxable unit (or on the MALVOTTINO installation), else 0.
  void definirModoUnidadeTributada();
  // Downloads a document's PDF from the address the middleware answered into the private temporary
  // folder as nomeArquivo; empty, with a red log line naming the document, when it fails.
  QString baixarPdf(const QString& endereco, const QString& nomeArquivo, const QString& documento);
  static QString nomeArquivoPdf(const QString& chave, const QString& numero);
  void mensagemResultadoImpressao(bool impresso, const QStringList& recusados);
  // CT-e and MDF-e on the middleware's printers; a middleware exception ends the run and reaches
  // the caller.
  void imprimirCTe();
  void imprimirMDFe();
  void previewCTe();
  void previewMDFe();
  void previewNFSe();
  // The request that renders one NF-e or NFS-e of the selection (printer or PDF).
  QString requisicaoImpressaoNota(zorda::data::Query& sel, bool nfse, bool pdf);
  // The conference stages: reports of the documents under key 5 (25 for manual CT-e).
  void exibirDanfeConferencia(bool cancelado, bool imprimir);
  void exibirNFSeConferencia();
  void exibirDacteConferencia(int manual);
  std::unique_ptr<zorda::data::Query> Q_NFSeSelecionada;

  // ---- delivery receipts and the stub list ("Comprovantes", "Comprovante")
  virtual void btnComprovanteClick(TComponent* Sender);
  qint16 categoriaSemValidadeFiscal(double id_nota_fiscal);
  void imprimeComprovante(qint32 linhas, bool visualiza);
  void imprimirRelacaoCanhotos(bool visualiza);
  void montarComprovante();
  void montarCanhotos();
  void montarRastreabilidadeComprovante();
  std::unique_ptr<zorda::data::Query> Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, Q_ComprovanteTotal, Q_Canhotos,
      Q_ComprovanteRastreabilidade;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteComprovanteQuebra_, fonteComprovante_, fonteCanhotos_,
      fonteComprovanteRastreabilidade_;
  std::shared_ptr<zorda::printing::Report> ppComprovante, ppSubReport1Via, ppCanhotos, ppSubReportRastreabilidade;
  bool logoCanhotos_ = false, logoRastreabilidade_ = false;
  zorda::data::Currency somaPesoRastreabilidade_, somaValorRastreabilidade_;  // the decimals of the client's lines
  // The DANFE conference: one page group per note of key 5.
  void montarRelatorioConferencia();
  std::unique_ptr<zorda::data::Query> Q_DanfeConferencia, Q_DanfeConferenciaItem, Q_DanfeConferenciaFatura;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteDanfe_, fonteDanfeItem_, fonteDanfeFatura_;
  std::shared_ptr<zorda::printing::Report> Relatorio, ppSubReportItem, ppSubReportFatura;
  bool logoDanfe_ = false;
  // The NFS-e conference: one page per NFS-e of key 5 with its services and instalments.
  void montarRelatorioNFSe();
  std::unique_ptr<zorda::data::Query> Q_DanfeConferenciaNFSe, Q_DanfeConferenciaServico;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteDanfeNFSe_, fonteDanfeServico_;
  std::shared_ptr<zorda::printing::Report> RelatorioNFSe;
  bool logoNFSe_ = false;
  // The DACTE conference and the manual freight bill: one page per CT-e and driver.
  void montarDacteConferencia();
  std::shared_ptr<zorda::printing::Report> montarRelatorioDacte(bool manual);
  std::unique_ptr<zorda::data::Query> Q_DacteConferencia, Q_DocDacte, Q_ServicoDacte, Q_DacteTransportador;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteDacte_, fonteDocDacte_, fonteServicoDacte_, fonteDacteTransportador_;
  std::shared_ptr<zorda::printing::Report> DacteConferencia, ppRCT;
  bool logoDacte_ = false, logoRCT_ = false;
  int copiaComprovante_ = 0;
  // Increased by every DACTE or manual-bill header printed; reset by the CT-e preview.
  int contadorFolhaDacte = 0;

  // ---- freight letters of subcontracted trips (ppCartaFrete) and the trips' fuel orders
  // Letters of the selected CT-e: first prints (key 6) are recorded and output, those printed
  // before (key 5) go to the reprint.
  void imprimeCartaFrete(bool p_imprimir);
  void reimprimirCartaFrete(bool p_imprimir);
  void registrarEmissaoCartaFrete(double sequencial_carta_frete);
  void registrarEmissoes(zorda::data::Query& cartas);
  // The fuel orders of the selected CT-e's trips ("ORDEM DE ABASTECIMENTO").
  void previewAbastecimentoViagem(bool p_imprimir);
  // The inbound invoice of every letter of the last letter print that has none yet.
  void geraNotaEntradaCartaFrete();
  void montarCartaFrete();
  void cartaFreteAntesImprimir(zorda::printing::Report& rel);
  void marcasSemValor(bool visivel);
  void saidaCartaFrete(zorda::printing::ReportRowSource* fonte, bool p_imprimir);
  // The "Reimpressão de Carta frete" question with its "Modo Rascunho." box; the modal result.
  int confirmarReimpressaoCartaFrete(const QString& pergunta, bool& rascunho);
  std::unique_ptr<zorda::data::Query> Q_CartaFrete, Q_CartaFreteImpressa, qryImpressaocartaFrete;
  std::unique_ptr<zorda::printing::ReportRowSource> DS_CartaFrete, dsCartaFreteImpressa;
  std::shared_ptr<zorda::printing::Report> ppCartaFrete;
  bool logoCartaFrete_ = false;
  void montarAbastecimentoViagem();
  std::unique_ptr<zorda::data::Query> Q_CTE_Viagem_Abastecimento;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteAbastecimento_;
  std::shared_ptr<zorda::printing::Report> ppRViagemAbastecimento;
  bool logoAbastecimento_ = false;

  // ---- documents after authorisation
  // Aborts after a warning unless every row is authorised or typed in contingency (and there is one).
  void verificaSelecaoAutorizada(zorda::data::Query& q);
  QString tipoRemessaBoleto();
  bool titulosBaixados();
  bool verificarHomologacaoBoletos();
  void gerenciarBoletosAposEnvio(zorda::data::Query& selecao);
  void gerarBoletosNotasAutorizadas(zorda::data::Query& selecao, TOperacaoBoleto operacao);
  // The return voucher (QVoucher, ppVoucher) and the pending delivery receipts (Q_Relatorio,
  // ppRelatorio), built once per screen.
  void montarRelatoriosDocumentos();
  // The PlugBoleto path: the titles of the invoices in view numbered where they have no bank
  // number, registered with the service, and their boletos produced and printed.
  void gerarBoletosPlugBoleto();
  void abrirNotasPlugBoleto();
  void restaurarSQLPlugBoleto();
  void gerarNossoNumero(double titulo);
  void imprimirBoletosPlugBoleto();
  void fecharConsultasPlugBoleto();
  virtual void Q_NotasPlugBoletoBeforeOpen(zorda::data::DataSet& DataSet);
  virtual void Q_NotaSaidaPlugBoletoBeforeOpen(zorda::data::DataSet& DataSet);
  // The before-open hook of Q_ParametrosPlugBoleto.
  virtual void Visi(zorda::data::DataSet& DataSet);
  virtual void Q_Obs_BancosBeforeOpen(zorda::data::DataSet& DataSet);
  virtual void Q_SolicitaPlugBoletoBeforeOpen(zorda::data::DataSet& DataSet);
  zorda::data::Query Q_Obs_Bancos, Q_SolicitaPlugBoleto;
  // sql_impressao_duplicata by the business line of the first invoice's company, its load's butcher
  // orders and distribution, and its agents' commission type.
  void escolherSqlDuplicata(zorda::data::Query& documentos);
  // Q_Documentos_Financeiros: the invoices of key 7, newest first, with how their payment is collected.
  std::unique_ptr<zorda::data::Query> abrirDocumentosFinanceiros();
  std::unique_ptr<zorda::data::Query> QVoucher, Q_Relatorio;
  std::shared_ptr<zorda::printing::Report> ppVoucher, ppRelatorio;

  // ---- NF-e issue: answers and checks
  TRetornoManager interpretarRetorno(const QString& retorno);
  // The situation word and the reason of an answer mapped to the situation letter.
  void mapearSituacaoRetorno(TRetornoManager& r) const;
  TRetornoManager tratarRetornoEnvio(double id, const QString& chave, bool resolver, const QString& modo,
                                     const QString& retorno);
  TRetornoManager consultarNFe(const QString& chave);
  void exibirRetorno(const TRetornoManager& r, const QString& tipo);
  QString verificarNumeracaoAutomatica(const QString& tipo);
  bool verificarDataFaturamento();
  bool verificaSelecaoOperacao(const QString& operacao);
  // ---- NF-e issue: the database side of an answer (each step committed)
  void atualizarSituacaoNFe(const TRetornoManager& r, bool permiteReenvio);
  // Queries the batch and applies each answer line to its note of the selection (Q_NFeSelecionada);
  // answers the last line applied.
  // Posts a batch's TX2 text to "nfe/envia" as "arquivo", URL-encoded whole (lines joined by CR LF).
  void enviarTextoLote(const QStringList& texto);
  TRetornoManager processarRetornoLote(const QString& lote, const QString& modo);
  void setarNFeProcessamento(double id);
  void setarNFeAutorizada(const TRetornoManager& r);
  void gravarXMLNFe(const TRetornoManager& r);
  void setarNFeDigitacao(double id);
  void setarNFeDenegada(double id);
  void descartarNFe(const QString& chave);
  void setarFormaEmissao(double id, int codigo, const QString& motivo);
  void validarRegraTransportadora(double id);
  // Cancellation pieces the send shares: the database package (no commit) and the record of a
  // cancellation the middleware reports.
  void cancelarNFeBanco(double id, const QString& dataCancelamento);
  // Records a cancellation ('C', protocol, date, the recipient's cancellation XML). `executarPacote`:
  // the cancellation was not made by this run (a consult or a resolve reports it), so the database
  // package runs once here, with the note's stored cancellation date, else now.
  void setarSituacaoNFeCancelada(double id, const QString& chave, const QString& protocolo, const QString& data,
                                 bool executarPacote = true);
  QString consultarXMLCancelamentoDestinatario(const QString& chave);
  // The record of that cancellation with the XML already fetched, committed.
  void gravarNFeCancelada(double id, const QString& xml, const QString& protocolo, const QString& data);
  void setarNFSeCancelada(double id);
  // A database cancellation run and undone before the middleware is asked: its refusal is raised.
  void ensaiaCancelamentoBanco(zorda::data::Connection& db, const std::function<void()>& pacote);
  // The cancellation dialog's data for cancelarNFeBanco.
  void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                         int sequencial_pedido_destino, bool cancelamento_nota);

  // ---- NF-e cancellation and resolution
  virtual void btnCancelaClick(TComponent* Sender);
  virtual void btnResolveClick(TComponent* Sender);
  virtual void btnInutilizaClick(TComponent* Sender);
  // The voiding dialog of the visible tab's kind.
  void inutilizarFacade();

  // ---- XML export and e-mail resend
  virtual void btnExportaClick(TComponent* Sender);
  virtual void btnReenviaClick(TComponent* Sender);
  void exportarXmlFacade();
  void reenviarEmailFacade();
  void verificaSelecaoExportaXml(zorda::data::Query& q);
  void verificaSelecaoReenviarEmail(zorda::data::Query& q);
  void gerenciaExportacao(zorda::data::Query& q, const QString& pasta);
  void recuperarXML(const QString& chave, const QString& pasta, double id);
  void gerenciaReenvioemails(zorda::data::Query& q);
  void verificaSelecaoExportaXMLCTe(zorda::data::Query& q);
  void verificaSelecaoReenviarEmailCTe(zorda::data::Query& q);
  void gerenciaReenvioEmailsCte(zorda::data::Query& q);
  void recuperarXMLCTe(const QString& chave, const QString& pasta);
  void recuperarXMLNFSe(const QString& pasta, double id);
  void cancelarFacade();
  bool verificaSelecaoCancelamento(zorda::data::Query& q);
  // True when the order of the note's outgoing invoice has a return occurrence.
  bool VerificaBO(int AID_NFe);
  void gerenciaCancelamento(zorda::data::Query& selecao);
  void cancelarNFe(const QString& chave, double id);
  TRetornoManager validaRetornoCancelamento(const QString& retorno, const QString& chave_acesso, double id_nota);
  // The situation description of an MDF-e neither typed nor cancelled that carries the CT-e or the
  // note; empty when none.
  QString documentoEmMDFeAtivo(double id_cte, double id_nota);
  void resolverDocumentos();
  void resolverNFeFacade(zorda::data::Query& Q_Notas);
  TRetornoManager resolverNFe(double id, const QString& chave);

  // ---- MDF-e
  // The manifest list (key 16, closed manifests, all ticked; or those of a load and trip, unticked)
  // and the selected manifests (key 1).
  zorda::data::Query Q_MDFe, Q_MDFeSelecionado;
  zorda::data::DataSource DS_MDFe;
  TcxGridDBTableView* cxGridDBTVMDFe = nullptr;
  TButton *btnObservacaoMDFe = nullptr, *btnInserirCondutor = nullptr;
  void gerenciarMDFe();
  bool abaMDFeAtiva() const;
  zorda::data::Query& selecionarMDFe();
  // The manifests processed by an action ticked again on the reopened list. `transacaoAntes` says
  // whether the connection was already inside a transaction when the action began: only one the
  // action itself left open is rolled back.
  void remarcarMDFe(zorda::data::DataSet& processados, bool transacaoAntes);
  void Q_MDFeAfterOpen(zorda::data::DataSet& DataSet);
  void carregarModosMDFe();
  TFormaEmissao formaEmissaoMDFe() const;
  void exibirStatusMDFe(const QString& retorno);
  void atualizarStatusMDFe();
  void alterarModoMDFe(const QString& descricao);
  // The manifests of a load (its master load) and of a trip, unticked, on the MDFe tab.
  void verificaMDFeRomaneioViagem(int sequencial_romaneio, int id_cte_viagem);
  void verificaSelecaoExportaXMLMDFe(zorda::data::Query& q);
  void verificaSelecaoObservacaoMDFe(zorda::data::Query& q);
  void recuperarXMLMDFe(const QString& chave, const QString& pasta);
  // e-mail resend
  void verificaSelecaoReenviarEmailMDFe(zorda::data::Query& q);
  void gerenciaReenvioEmailsMDFe(zorda::data::Query& q);
  void enviarEmailMDFe(const QString& chave, double id_mdfe, const QString& numero);
  // send ("Envia"): every check, the batch, the answers applied
  void enviarMDFeFacade(zorda::data::Query& selecao);
  bool validarSelecaoMDFe(const QString& operacao);
  TRetornoManager enviarLoteMDFe(zorda::data::Query& selecao);
  qint64 gerarNumeroLoteMDFe();
  void setarFormaEmissaoMDFe(TMDFe& mdfe);
  void setarSituacaoMDFeProcessamento(double id_mdfe);
  TRetornoManager consultarMDFe(const QString& chave, double id_mdfe);
  void atualizarSituacaoMDFe(const TRetornoManager& r, bool resolver);
  void gravarXMLMDFe(const TRetornoManager& r);
  void setarSituacaoMDFeAutorizado(const TRetornoManager& r);
  void setarSituacaoMDFeDenegado(double id_mdfe);
  void setarSituacaoMDFeDigitacao(double id_mdfe);
  void descartarMDFe(const QString& chave);
  void exibirRetornoMDFe(const TRetornoManager& r);
  // resolve ("Resolve")
  void resolverMDFeFacade(zorda::data::Query& selecao);
  TRetornoManager resolverMDFe(double id_mdfe, const QString& chave);
  // closing ("Encerra") and cancellation ("Cancela")
  void btnEncerraClick(TComponent* Sender);
  void encerrarFacade();
  void gerenciaEncerramentoMDFe(zorda::data::Query& selecao);
  void encerrarMDFe(double id_mdfe);
  void setarSituacaoMDFeEncerrado(const TRetornoManager& r);
  void cancelarMDFeFacade();
  bool verificaSelecaoCancelamentoMDFe(zorda::data::Query& q);
  void gerenciaCancelamentoMDFe(zorda::data::Query& selecao);
  void cancelarMDFe(double id_mdfe);
  void validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe, QString& codigo);
  void setarSituacaoMDFeCancelado(const QString& chave, double id_mdfe);
  QString recuperarXMLCancelamentoMDFe(const QString& chave);

  // ---- NFS-e
  // The invoices listed under the entry's ZORDA.CLAUSULA_IN key (its update writes nothing: the ticks
  // stay on screen), their grid, and the tab's actions.
  zorda::data::Query Q_NFSe;
  zorda::data::DataSource DS_NFSe;
  TcxGridDBTableView* cxGridNFSeDBTb = nullptr;
  void gerenciarNFSe(int id_nota_fiscal);
  bool abaNFSeAtiva() const;
  void Q_NFSeAfterOpen(zorda::data::DataSet& DataSet);
  zorda::data::Query& selecionarNFSe();
  // The RPS text of the note rNFe.id_nota into rNFe.NFe (kept in ARQUIVO_TX2).
  void gerarNFSe(TNFe& rNFe);
  // The print data of the invoice's receivable titles; empty without titles.
  QString dadosImpressaoNFSe(double id);
  void adicionarImpressoraNFSe(QStringList& lista);
  // The e-mail lines of an RPS (recipient and carrier 'FA' addresses joined with ";"), none without addresses.
  static void adicionarEmailNFSe(QStringList& lista, double id_nota);
  void enviarNFSeFacade(zorda::data::Query& selecao);
  void enviarLoteNFSe(zorda::data::Query& selecao);
  void prepararStatusNFSe();
  // The manual key dialog for the RPS the middleware holds under the handle (the last note's number
  // when it names none); answers the number shown.
  QString exibirChaveNFSe(const QString& handle, const QString& ultimoNumero);
  void resolverNFSeFacade(zorda::data::Query& selecao);
  void resolverNFSe(zorda::data::Query& selecao);
  TRetornoManager interpretarRetornoNFSe(const QString& retorno);
  void atualizarSituacaoNFSe(const TRetornoManager& r);
  void setarNFSeAutorizada(const TRetornoManager& r);
  void descartarNFSe(double id);
  QString buscarHandleNFSe(double id);
  QString consultarNFSePorHandle(const QString& handle);
  QString consultarNFSePorIntegracao(double id);
  QString consultarNFSePorRPS(const QString& numero, const QString& serie);
  QString consultarNFSeExistente(const QString& linha);
  static bool nfseEncontrada(const QString& retorno);
  QString cnpjEmpresaNFSe();
  void gerenciaReenvioemailsNFSe(zorda::data::Query& q);
  void verificaSelecaoReenviarEmailNFSe(zorda::data::Query& q);
  void gerenciaEnvioemailsNFSe(zorda::data::Query& q);
  void enviarEmailNFSe(double id, const QString& nome, const QString& numero, double entidade);

  // ---- trips and CT-e
  // The trip list (key 14 trips, or the CT-e of one load), the CT-e list (key 15), the selected CT-e
  // (key 1) and whether a load's invoices travel on CT-e.
  zorda::data::Query Q_Viagem, Q_Cte, Q_CTeSelecionado, Q_VerificaFat_NFe_CTe;
  zorda::data::DataSource DS_Viagem, DS_Cte;
  TcxGridDBTableView *cxGridDBTViagem, *cxGridDBTCTeAvulso;
  TButton *btnDesfazerFaturamentoCTe, *btnAverbarSeguro, *btnAverbarSeguroManual;
  int v_id_viagem_romaneio = 0;
  int v_sequencial_romaneio_viagem = 0;
  int v_sequencial_viagem_selecionada = 0;
  void gerenciarViagem();
  void gerenciarCTe();
  zorda::data::Query& selecionarCTe();
  bool exibindoCTe() const;
  void remarcarCTe(zorda::data::DataSet& processados);
  void remarcarCTe(const std::vector<QVariant>& ids);
  void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
  void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
  // The trip MDF-e refresh of a load or trip.
  void atualizarMDFeViagem(int sequencial_romaneio, int id_cte_viagem);
  virtual void Q_ViagemAfterScroll(zorda::data::DataSet& DataSet);
  virtual void Q_RomaneioAfterScroll(zorda::data::DataSet& DataSet);
  virtual void Q_CteAfterOpen(zorda::data::DataSet& DataSet);
  virtual void Q_ViagemAfterOpen(zorda::data::DataSet& DataSet);
  virtual void cxGridDBTViagemSelPropertiesEditValueChanged(TComponent* Sender);
  virtual void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TComponent* Sender);
  virtual void btnDesfazerFaturamentoCTeClick(TComponent* Sender);
  // The buttons by the species of the last selected CT-e.
  void habilitarBotoesSelecaoCTe();
  // The trip grid's tab is the one showing (the load variant shows it beside the load's tab).
  bool viagemVisivel() const;
  // The CT-e modes and service status
  void carregarModosCTe();
  TFormaEmissao formaEmissaoCTe() const;
  void atualizarStatusCTe();
  void validarStatusCTe(const QString& retorno);
  void alterarModoCTe(const QString& descricao);
  // ---- CT-e issue: checks, answers, resolve
  bool validaSelecaoEnvioCTe(const QString& operacao);
  void setarFormaEmissaoCTe(double id, const TFormaEmissao& forma);
  void setarSituacaoCTeProcessamento(double id);
  void setarSituacaoCTeAutorizado(double id, const TRetornoManager& r);
  void setarSituacaoCTeDigitacao(double id);
  void setarSituacaoCTeDenegado(double id);
  void atualizarSituacaoCTe(const TRetornoManager& r, bool descartarRejeitada);
  void gravarXMLCTe(const TRetornoManager& r);
  void exibirRetornoCTe(const TRetornoManager& r);
  TRetornoManager consultarCTe(const QString& chave, double id);
  // The consult by key of the context's kind (used by tratarRetornoEnvio).
  TRetornoManager consultarDocumento(const QString& chave, double id);
  void descartarCTe(const QString& chave);
  void gerenciarResolucaoCTe(zorda::data::Query& selecao);
  void resolverCTe(double id, const QString& chave, TRetornoManager& r);
  // ---- CT-e document text and send
  // Builds the TX2 text of cte.id_cte into cte.CTe (stored in ARQUIVO_TX2) and sets its key.
  void gerarTX2CTe(TCTe& cte);
  // The TX2 text of one manifest (id_mdfe set) in the batch: fills MDFe and chave_acesso and keeps
  // the text in ARQUIVO_TX2.
  void gerarTX2MDFe(TMDFe& mdfe, qint64 lote);
  // 1 when the technical note (code, layout version) is in force for the manifest's company and
  // model in the environment shown, else 0.
  int notaTecnicaVigente(const QString& nota, const QString& versao, int id_mdfe);
  void gerenciarEnvioCTe(zorda::data::Query& selecao);
  // Both transmission schemes (VERSAO_CTE_MODAL "4.00": one request per CT-e); the last answer applied.
  TRetornoManager enviarCTe(zorda::data::Query& selecao);
  // The batch header; answers the batch number.
  QString montarLoteCTe(QStringList& lista);
  bool validaTagsCTe(const QString& identificacao, double id);
  // Posts a TX2 text to path as "arquivo", URL-encoded whole (lines joined and ended by CR LF).
  void postarTX2(const QString& caminho, const QStringList& texto);
  // The same post, the answer handed back unchecked.
  QString enviarArquivoTX2(const QString& caminho, const QStringList& texto);
  // ---- CT-e cancellation
  void cancelarCTeFacade();
  bool validaSelecaoCancelamentoCTe(zorda::data::Query& q);
  void gerenciarCancelamentoCTe(zorda::data::Query& selecao);
  void cancelarCTe(double id_cte);
  // The package's cancellation inside the open transaction (the justification falls back to the stored one).
  void cancelarCTeBanco(double id_cte, const QString& data);
  int documentoEmitidoForaSistema(double id_cte);
  bool existeTituloRecebidoCTe(double id_cte);
  // Accepts ("101", "135") or refuses the answer of "cte/cancela"; answers the code and its protocol.
  QString validaRetornoCancelamentoCTe(const QString& retorno, QString& protocolo);
  // The accepted answer's record inside the open transaction: protocol, justification, user and 'C'.
  void gravarCancelamentoCTe(double id_cte, const QString& protocolo);
  // tipo "N" after an own cancellation, "R" when the middleware reports one (the package runs then).
  void setarSituacaoCTeCancelado(double id_cte, const QString& chave_acesso, const QString& tipo);
  QString consultarXMLCancelamentoCTe(const QString& chave);
  // ---- cargo-insurance endorsement
  // The endorsement run on the CT-e of the list (with the service check first when asked), then the
  // pending cancellations; re-marks the CT-e of the list.
  void averbarSeguroCTe(zorda::data::Query& ctes, bool verificarServico);
  virtual void btnAverbarSeguroClick(TComponent* Sender);
  void processarAverbacoes(zorda::data::Query& ctes);
  void registrarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double id_cte);
  zorda::data::Query& selecionarCTeAverbacaoPendente();

  // ---- handlers
  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  virtual void PageControl1Change(TComponent* Sender);
  virtual void btnEnviaClick(TComponent* Sender);
  virtual void btnImprimeClick(TComponent* Sender);
  virtual void BtnCertificadosClick(TComponent* Sender);
  virtual void btnDocumentosClick(TComponent* Sender);
  virtual void btnTermoCompromissoClick(TComponent* Sender);
  // The print panel of companies without NF-e: "Integral", "Documentos", "Comprovante" and, on the
  // load tab, "Formulário".
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  // ---- invoices on pre-printed forms (companies without NF-e)
  virtual void btnImprimeNotaClick(TComponent* Sender);
  virtual void BtnCancelaIntegralClick(TComponent* Sender);
  virtual void BtnCancelaFormularioClick(TComponent* Sender);
  void imprimirNotaFormulario(zorda::data::Query& Q_NFeSelecionada);
  bool validarSelecaoImpressao(zorda::data::Query& selecao);
  void AtribuiPropriedadesImpressora();
  void CriaNovoReport();
  void prepararDadosNotaFormulario(double id);
  void removerDadosNotaFormulario();
  void marcarNotaImpressa(double id);
  void cancelarImpressao(int pImprime);
  void cancelarNotaImpressa(double id);
  // The invoice data of the forms (one text with the layout designer's).
  zorda::data::Query Q_NotaFiscal, Q_ItemNota, ppQ_Reports, Q_cancelamento;
  std::unique_ptr<zorda::printing::Report> CurrentReport;
  std::unique_ptr<zorda::data::DataSource> DS_NotaFiscal, DS_ItemNota;
  std::unique_ptr<zorda::data::DataSetRowSource> RBpp_NotaFiscal, RBpp_ItemNota;
  virtual void btnPreviewClick(TComponent* Sender);
  virtual void b_SelecionarTodosClick(TComponent* Sender);
  virtual void b_DesmarcarTodosClick(TComponent* Sender);
  virtual void b_InverterSelecaoClick(TComponent* Sender);
  virtual void DBText4Click(TComponent* Sender);
  virtual void CopiarChaveAcesso1Click(TComponent* Sender);
  virtual void TimerAtualizaStatusTimer(TComponent* Sender);
  virtual void TimerStandByTimer(TComponent* Sender);
  virtual void btnAtualizaStatusClick(TComponent* Sender);
  virtual void comboModoChange(TComponent* Sender);
  virtual void comboModoCloseUp(TComponent* Sender);
  virtual void btnContingenciaClick(TComponent* Sender);
  virtual void CheckUtilizaImpressaoEdocClick(TComponent* Sender);
  virtual void ComboBoxImpressorasCloseUp(TComponent* Sender);
  // An operation whose screen or routine is not installed yet: the refusal, nothing else.
  void indisponivel(const QString& operacao, const QString& falta);

  // ---- point-of-sale coupons (ZORDA_PDV.CUPOM), on the point-of-sale connection (conexaoPDV)
  // Prepares the client for a company's point of sale: tcDBE reads Q_Parametros_NFCe_DBE on the
  // point-of-sale connection, tcBDE Q_Parametros on "Data_Base"; empty values are refused in the
  // order of the connection set-up; no row sets nothing.
  void setarParametrosEDocNFCe(double empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  // The TX2 writer over a data set of the point-of-sale connection (the same writer as adicionarTags).
  static void adicionarTagsFD(QStringList& lista, const zorda::data::DataSet& q);
  TTipoConexao tipoConexao() const { return FtipoConexao; }
  TOrigemEnvio_Log origemEnvioNota() const { return fOrigemEnvioNota; }
  zorda::data::Query Q_Parametros_NFCe_DBE, Q_NFCe, Q_Cancelamento_NFCe;

  // stored answers and the answer log
  void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
  void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs);
  static QString extrairXMLRetorno(const QString& xml);

  // issue
  bool EnviarNFCe(double idCupom, TRichEdit* mmFita, TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio);
  bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                    TTipoEnvioNFCe TipoEnvio, int docPendente);
  QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  void RegistrarLogNFCe(const QString& Ocorrencia, TRichEdit* mmFita, double idCupom);
  void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
  QDateTime fDataServidor();
  QDateTime ServerDate();
  // The tape's current colour and style (the rich edit's selection attributes): the next lines take them.
  void corFita(TRichEdit* mmFita, const QColor& cor, bool negrito);

  // cancellation, discard, voiding, printing, e-mail and XML
  void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                    const QString& UserName, TTipoEnvioNFCe TipoEnvio);
  void DescartarNFCe(double id_cupom, const QString& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                 bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                      const QString& TipoImpressao);
  void ImprimirNFCe(const QString& chave_acesso, TRichEdit* mmFita);
  void PreviewNFCe(const QString& chave_acesso, TRichEdit* mmFita);
  void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, TRichEdit* mmFita,
                       TTipoEnvioNFCe TipoEnvio);
  void RecuperarXMLNFCe(const QString& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);

  // service status and the points of sale's emission type
  TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita);
  TStatusNFCe ConsultarStatusNFe(TRichEdit* mmFita);
  static TStatusNFCe ValidarStatusNFCe(const QString& retorno);
  static TStatusNFCe ValidarStatusNFeParametros(const QString& retorno);
  QString ConsultarStatusNFeParametros();
  bool verificarManagerAtivoNFCe();
  QString ConsultaFormaEmissaoNFCE();
  QString ConsultaFormaEmissaoNFE();
  void SetarModoManagerNFCe(const QString& modo);
  void AlterarModoNFeParametros(const QString& modo);
  void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia);
  void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                             const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                             TTipoConexao TipoConexao);
  void CarregarMotivosContingenciaNFCe(TComboBox* Combo);

  // CF-e SAT
  TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                               TTipoEnvioNFCe TipoEnvio);
  bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                   TTipoEnvioNFCe TipoEnvio);
  void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                   const QString& UserName, TTipoEnvioNFCe TipoEnvio);

  // the coupon's steps (public for the CF-e side and the tests)
  void gerarTX2NFCe(TNFCe& nfce);
  void adicionarItensNFCe(QStringList& lista, double idCupom, const QString& modelo, const QVariant& empresa);
  bool adicionarPagamentosNFCe(QStringList& lista, double idCupom, const QString& modelo, const QVariant& empresa);
  void adicionarEmailNFCe(QStringList& lista, double idCupom, TTipoEnvioNFCe TipoEnvio);
  // comCodigo false: the answer carries no cStat (the NF-e twin's consult), the code stays empty.
  TRetornoManager interpretarRetornoCupom(const QString& retorno, double idCupom, bool comCodigo = true);
  TRetornoManager tratarRetornoEnvioCupom(const QString& retorno, const QString& chave, const QString& modo,
                                          TTipoEnvioNFCe TipoEnvio, double idCupom);
  TRetornoManager consultarNFCeManager(const QString& chave, TTipoEnvioNFCe TipoEnvio, double idCupom);
  void atualizarSituacaoCupom(const TRetornoManager& r, double idCupom, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  void setarCupomAutorizado(const TRetornoManager& r, double idCupom);
  void setarCupomDenegado(double idCupom);
  void setarCupomProcessamento(double idCupom);
  void setarCupomDigitacao(double idCupom);
  void setarCupomNaoTransmitido(double idCupom);
  void setarCupomCancelado(double idCupom, const QDateTime& data, const QString& motivo, const QString& usuario);
  bool existeFechamentoCaixa(double idCupom);
  QString modeloDocumentoCupom(double idCupom);
  QVariant empresaCupom(double idCupom);
  // The coupon's operation log as stored and as the tape shows it (lines joined by CR LF).
  static QString textoFita(TRichEdit* mmFita);
  // The tape's parameters (Q_Parametros_NFCe_DBE), opened for the company when closed.
  zorda::data::Query& parametrosPDV();

 private:
  TRetornoManager enviarNFCePDV(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager enviarNFePDV(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma);
  TRetornoManager enviarCupom(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio);
  bool validarSituacaoCupom(const TFormaEmissao& forma);
  void atualizarDataEmissaoCupom(double idCupom);
  void gravarTX2Cupom(const QStringList& texto, double idCupom);
  QString descricaoSituacaoCupom(const QString& situacao);
  QString resolverCupomManager(const QString& chave, TTipoEnvioNFCe TipoEnvio);
  void gravarProtocoloCancelamentoCupom(double idCupom, const QString& protocolo);
  void abrirQ_NFCe(double idCupom);
  void linhaFita(TRichEdit* mmFita, const QString& texto, const QColor& cor, bool negrito, double idCupom);
  void executarPDV(const QString& sql, const QVariantHash& valores);
  double empresaNFCe_ = 0, pdvNFCe_ = 0;
  QColor corFita_ = clBlack;
  bool negritoFita_ = false;
  // The status message of the 16-19 payment check: written, the document is abandoned.
  bool abortarCupom_ = false;
  // The environment letter of the coupon text being built: the status is asked once per text.
  QString ambienteCupom_;

 private:
  enum class Selecao { Seleciona, Desmarca, Inverte };
  void selecionaNaAbaVisivel(Selecao modo);
  void buildCTe();
  void buildMDFe();
  void buildNFSe();
  // True while code (not the user) ticks the CT-e lists.
  bool marcandoListaCTe_ = false;
  struct ConsultasTX2NFe;
  ConsultasTX2NFe& consultasTX2NFe();
  struct ConsultasTX2CTe;
  ConsultasTX2CTe& consultasTX2CTe();
  std::shared_ptr<ConsultasTX2CTe> consultasTX2CTe_;
  // One CT-e made ready to send: checked, stamped with the mode, set in processing and written;
  // false (nothing changed) when its tags are refused.
  bool prepararCTe(TCTe& cte, const QString& identificacao);
  QString impressoraEdocNota();
  void validarCategoriaEntrada(double id_nota);
  void adicionarItensNFe(QStringList& lista, double id, const QString& modelo, const QString& ambiente,
                         const QVariant& empresa);
  void adicionarPagamentosNFe(QStringList& lista, double id, const QString& modelo, const QVariant& empresa);
  void buildLayout();
  void buildQueries();
  void abreParametros();
  void selecionaLinhas(TCustomDBGrid* grid, zorda::data::Query& q, const QString& chave, Selecao modo);
  void selecionaLinhasGrid(TCustomDBGrid* grid, zorda::data::Query& q, const QString& chave, Selecao modo);
  bool guiaRecolhimento(int ordem, double empresa);
  bool existeApuracaoAbateFechada(int ordem);
  bool visaoDFe();
  int paisEmpresa();

  std::shared_ptr<ConsultasTX2NFe> consultasTX2_;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteVoucher_, fonteRelatorio_;
  bool logoVoucher_ = false, logoRelatorio_ = false, logoValePallet_ = false;
  int FcontrolaExibicaoMSGExpedicao = 0;
  bool vExisteAutoTexto = false;
  // The field being written in a shipment file, named in a format problem's line.
  int campoExpedicao_ = 0;
  QString nomeCampoExpedicao_;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteValePallet_;
  ManagerClient cliente_;
  QString delimitador_;
  bool FSemControle = false;
  bool vPermiteContigenciaFSDA = true;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false;
  bool V_ExistGuiaRecolhimento = false;
  TTipoConexao FtipoConexao = TTipoConexao::tcBDE;
  TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oeGerenciadoreDOC;
  QString FSQLPlugBoleto;
  int modoAnterior_ = 0;
  // The entry of the mode the middleware last reported or accepted: where the box returns when it
  // refuses a change.
  int modoManager_ = 0;
  int paisEmpresa_ = -1;
  QString justificativaCancelamento_;
  QString motivoCancelamento_;
  int reimprimeCancelamento_ = 0;
  double recepcaoCancelamento_ = 0;
  double pedidoDestinoCancelamento_ = 0;
  bool cancelamentoConfirmado_ = false;
  bool notaSaidaSelecionada_ = false;
  bool vVariosDocumentosComLeitor_ = false;
  // The reprint flag the print panel's cancellations give the dialog (-1: the flow's own).
  int imprimeCancelamentoFormulario_ = -1;
  // The reception and destination order the dialog wrote on the note being cancelled.
  double recepcaoNota_ = 0, pedidoDestinoNota_ = 0;
  QString ultimaMensagemCancelamento_;
};

extern ZORDA_EDOC_EXPORT LibraryGlobal<TF_eDoc> F_eDoc;

}  // namespace zorda::edoc

#pragma once
// "Integração Monioramento de Viagem": hands the trip of one billed load to the trip-monitoring or
// risk-management service its company works with (layout "P" PathFind, "T" Trafegus, "X" Ravex, "A"
// ApisulLog) and manages that trip afterwards. Billing opens it modally on the ticked load; the
// e-document manager runs it without showing it (FormShow, then btn_EnviaClick).
//
// A plain form: the load header over `Q_Romaneio`, the progress memo, the operation buttons. Every
// press checks the company's configuration and the load's trip status (`ValidaParametrizacao`), then
// runs its dispatcher up to the provider operations; a failure is shown and written to the
// integration log. The services every operation leans on (registry row, log, progress line, status
// codes, JSON look-up, sequences, vehicle and order checks) are in U_IntegracaoMonitoramentoViagens_Servicos.cpp.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "transport/integrations/zorda_transport_integrations_export.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zorda::net::dc {
class DataObject;
}

namespace zorda::transport::integrations::respostas {
struct RotaRavex;
}

namespace zorda::transport::integrations {

class ZORDA_TRANSPORT_INTEGRATIONS_EXPORT TF_IntegracaoMonitoramentoViagens : public zorda::ui::TForm {
 public:
  explicit TF_IntegracaoMonitoramentoViagens(zorda::ui::TComponent* owner);
  ~TF_IntegracaoMonitoramentoViagens() override;
  const char* className() const override { return "TF_IntegracaoMonitoramentoViagens"; }

  // ---- the load header
  zorda::ui::TLabel *lblRomaneio, *lblTransportador, *lblPlaca;
  zorda::ui::TDBText *DBTextRomaneio, *DBTextCodigo, *DBTextNome, *DBTextPlaca;
  // ---- " Progresso "
  zorda::ui::TGroupBox* gbProgresso;
  zorda::ui::TRichEdit* memoRetorno;
  // Every SOAP request sent through the risk-management proxy (hidden).
  zorda::ui::TMemo* mmRequest;
  // ---- "Operações"
  zorda::ui::TGroupBox* pnlOperacoes;
  zorda::ui::TButton *btn_Envia, *btnCorrige, *btnCancela, *btnEnviaCarga, *btnEnviaPedidos, *btnProcessaRetorno,
      *btnCancelaRota, *btnApisulEnvia, *btnApisulCancela, *btnApisulBusca;

  zorda::data::Query Q_Parametros, Q_Romaneio, Q_ValidaStatusRomaneio, Q_ValidaRotaIdRomaneio,
      Q_ValidaRotaMonitoramentoPOI, Q_BuscaAjudanteRomaneio, Q_ParametrosIntegracao, Q_ValidaToken;
  // The Trafegus trip: header, vehicle, driver, origin, delivery places, their CT-e and NF-e.
  zorda::data::Query Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus,
      Q_LocalEntregaTrafegus, Q_ClienteUltimaEntregaTrafegus, Q_ConhecimentosTrafegus,
      Q_ConhecimentoUltimaEntregaTrafegus, Q_NFeConhecimentosTrafegus;
  // Ravex: the billed trip, its deliveries, invoices and invoice items; the orders of a route plan
  // with their client, items, integration row and weights; one vehicle with its fleet type and owner.
  zorda::data::Query Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais, Q_ItensNotasFiscais, Q_Pedido,
      Q_ValidaClienteRavex, Q_ItemPedido, Q_PedidoIntegracao, Q_TipoVeiculo, Q_Veiculo, Q_Peso;
  // ApisulLog: the load, its vehicle with tracker, its driver, the route points (the company, then
  // the delivery place of each order) and one order's cargo.
  zorda::data::Query Q_RomaneioApisul, Q_VeiculoApisul, Q_MotoristaApisul, Q_LocalEntregaApisul, Q_CargaApisul;
  zorda::data::DataSource DS_Romaneio;

  // ---- state
  int vCodigoEmpresa = 0;
  double vSequencialRomaneio = 0;
  QString vForm;
  int vIdApi = 0;
  QString actionButton;
  int vStatusCode = 0;
  QString vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
  bool vErro = false;
  bool vViagemFaturada = false;
  bool vExisteTransportadora = false;
  QString accessToken;
  int token = 0;
  double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
         vSequencialItemPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
  double vidRetornoRoteirizador = 0;
  QString vIdRota;
  // The vehicle "Envia Carga" brings to Ravex (the route-planning screen would choose it).
  double vCodigoEquipamento = 0;

  // ---- handlers
  void FormShow(zorda::ui::TComponent* Sender) override;
  virtual void btn_EnviaClick(zorda::ui::TComponent* Sender);
  virtual void btnCorrigeClick(zorda::ui::TComponent* Sender);
  virtual void btnCancelaClick(zorda::ui::TComponent* Sender);
  virtual void btnEnviaCargaClick(zorda::ui::TComponent* Sender);
  virtual void btnEnviaPedidosClick(zorda::ui::TComponent* Sender);
  virtual void btnProcessaRetornoClick(zorda::ui::TComponent* Sender);
  virtual void btnCancelaRotaClick(zorda::ui::TComponent* Sender);
  virtual void btnApisulEnviaClick(zorda::ui::TComponent* Sender);
  virtual void btnApisulCancelaClick(zorda::ui::TComponent* Sender);
  virtual void btnApisulBuscaClick(zorda::ui::TComponent* Sender);
  // The risk-management proxy's before-execute event: the request as sent goes into mmRequest.
  void HTTPRIOBeforeExecute(const QByteArray& request);
  void memoRetornoPropertiesChange(zorda::ui::TComponent* Sender) {}

  // ---- the screen's operations
  void CarregaDadosRomaneio(double sequencialRomaneio, int codigoEmpresa);
  bool ValidaParametrizacao(const QString& layout, double idApi);
  void OperacaoEnvia(const QString& layout, QString& resultado, double idApi);
  void OperacaoResolve(const QString& layout, QString& resultado, double idApi);
  void OperacaoCancela(const QString& layout, QString& resultado, double idApi);
  void OperacaoEnviaCarga(const QString& layout, QString& resultado, double idApi);
  void OperacaoEnviaPedido(const QString& layout, QString& resultado, double idApi);
  void OperacaoRoteirizadorRetorno(const QString& layout, QString& resultado, double idApi);
  void OperacaoRoteirizadorCancelaRotas(const QString& layout, QString& resultado, double idApi);
  // PathFind: undoes a confirmed release of the load's trip.
  bool ReverterLiberacaoViagem(const QString& recurso, double idApi);
  // The provider's authentication step ("Authenticate", or "SMP" for layout "A"): both registry
  // checks, then PathFind's JSON login or Ravex's password grant (a stored token is reused up to 120
  // minutes after the last refresh), or Trafegus' basic credentials.
  virtual bool Autenticacao(const QString& recurso, double idApi);

  // ---- provider operations: (resource of the registry; API key), true to let the action go on
  // PathFind
  virtual bool ConfirmarCarregamento(const QString& recurso, double idApi);
  virtual bool LiberarViagem(const QString& recurso, double idApi);
  virtual bool ConsultarLiberacaoViagem(const QString& recurso, double idApi);
  // Trafegus: look-ups (each inserts what Trafegus does not know), inserts, updates, the trip
  virtual bool BuscarVeiculoTrafegus(const QString& recurso, double idApi);
  virtual bool BuscarMotorista(const QString& recurso, double idApi);
  virtual bool BuscarAjudante(const QString& recurso, double idApi);
  virtual bool BuscarTransportador(const QString& recurso, double idApi);
  bool EnviarVeiculoTrafegus(const QString& recurso, double idApi);
  bool EnviarMotorista(const QString& recurso, double idApi);
  bool EnviarAjudante(const QString& recurso, double idApi);
  bool EnviarTransportador(const QString& recurso, double idApi);
  bool AtualizarVeiculo(const QString& recurso, double idApi);
  bool AtualizarMotorista(const QString& recurso, double idApi);
  bool AtualizarAjudante(const QString& recurso, double idApi);
  virtual bool InserirViagem(const QString& recurso, double idApi);
  virtual bool AtualizarViagem(const QString& recurso, double idApi);
  virtual bool CancelarViagem(const QString& recurso, double idApi);

  // Ravex: billed trip, deliveries, invoices and their items
  virtual bool localizarViagemFaturadaIdentificador(const QString& recurso, double idApi);
  virtual bool enviarViagemFaturada(const QString& recurso, double idApi);
  virtual bool localizarEntrega(const QString& recurso, double idApi);
  virtual bool enviarEntrega(const QString& recurso, double idApi);
  virtual bool enviarNotasFiscais(const QString& recurso, double idApi);
  virtual bool enviarItensNotasFiscais(const QString& recurso, double idApi);
  virtual bool cancelarViagemFaturada(const QString& recurso, double idApi);
  // Ravex: vehicle registry
  virtual bool enviarTipoVeiculo(const QString& recurso, double idApi);
  virtual bool localizarTransportadora(const QString& recurso, double idApi);
  virtual bool enviarVeiculoRavex(const QString& recurso, double idApi);
  virtual bool alterarVeiculoRavex(const QString& recurso, double idApi);
  // Ravex: orders for the routing
  virtual bool enviarGrupoReferencia(const QString& recurso, double idApi);
  virtual bool ObterEstado(const QString& recurso, double idApi);
  virtual bool ObterCidade(const QString& recurso, double idApi);
  virtual bool enviarPontoReferencia(const QString& recurso, double idApi);
  virtual bool alterarPontoReferencia(const QString& recurso, double idApi);
  virtual bool enviarProdutos(const QString& recurso, double idApi);
  virtual bool enviarPedido(const QString& recurso, double idApi);
  virtual bool enviarItensPedido(const QString& recurso, double idApi);
  // Ravex: routes turned into loads, routing cancelled
  virtual bool obterRotas(const QString& recurso, double idApi);
  virtual bool obterItensRota(const QString& recurso, double idApi, const QString& placa, double idRetorno);
  virtual bool cancelarRota(const QString& recurso, double idApi);
  virtual bool cancelarPedido(const QString& recurso, double idApi);
  // Opens the Ravex datasets for a purpose: "EnviaPedidoRavex" or "MonitoramentoRavex".
  void openQuerys(const QString& processo);
  // The Ravex sequences of "Envia", "Envia Carga" and "Envia Pedidos".
  void sequenciaViagemRavex(double idApi);
  void sequenciaVeiculoRavex(double idApi);
  void sequenciaPedidosRavex(double idApi);

  // ---- shared services
  void GravaLogIntegracao(const QString& recurso, int tipoOperacao, const QString& identificador,
                          const QString& retorno, const QString& envio, const QString& chave, int statusCode,
                          double idApi);
  void exibirLog(const QString& texto, const QColor& cor);
  static void ValidaStatusCode(int statusCode);
  static QString getCamposJsonString(const QString& json, const QString& campo);
  static double Sequence(const QString& nome);
  double VerificaVeiculoPlaca(const QString& placa, double codigoEmpresa, double sequencialRomaneio);
  bool PedidoDaEmpresa(const QString& rota, double codigoEmpresa, double sequencialPedido);
  bool PedidoEmRomaneio(const QString& rota, double codigoEmpresa, double sequencialPedido);
  bool PedidoCancelado(const QString& rota, double codigoEmpresa, double sequencialPedido, double sequencialRomaneio);

  // The status of the last REST answer of the current run (0 before any).
  int restResponseStatusCode() const;
  // The risk-management proxy's last request, as its before-execute event copied it.
  QByteArray ultimoRequestSoap() const;

  // Progress colours: black, red, green, blue and the system highlight.
  static QColor corPreto();
  static QColor corVermelho();
  static QColor corVerde();
  static QColor corAzul();
  static QColor corDestaque();

 protected:
  // One call on the screen's REST components, reset first: the address, the method and a JSON body
  // ("{}" when empty); bearer or basic credentials attached by the authentication step go along.
  // Answers the text; the status stays readable through restResponseStatusCode().
  QString executaRest(const QByteArray& metodo, const QString& endereco, const QString& corpoJson);
  QString layoutIntegracao() const;
  double statusRomaneio() const;

 private:
  enum class Falha { Envia, EnviaCarga, Outras };
  void executaAcao(const QString& acao, void (TF_IntegracaoMonitoramentoViagens::*dispatcher)(const QString&, QString&, double),
                   Falha tratamento);
  void trataFalha(Falha tratamento, const std::exception& e);
  void abreParametrosIntegracao(const QString& recurso, double idApi);
  QString recursoAutenticacao(const QString& layout) const;
  QString mascaraCredenciais(QString texto) const;
  // The common steps of a provider operation: the registry row and its two checks (both lines,
  // the failure context under recursoContexto), false when one failed.
  bool verificaRecurso(const QString& recurso, double idApi, const QString& recursoContexto);
  QString campoRegistro(const char* coluna) const;
  // The failure context of the log written when the action ends.
  void contextoFalha(int statusCode, const QString& recurso, const QString& envio, const QString& identificador);
  // The registry address with a value appended, or put in place of a placeholder, as one path segment.
  QString enderecoCom(const QString& valor) const;
  QString enderecoTrocando(const QString& marcador, const QString& valor) const;
  void gravaStatusMonitoramento(int status);
  void reabreRomaneio();
  struct Cadastro;
  bool buscaCadastro(const Cadastro& c, const QString& recurso, double idApi);
  bool enviaCadastro(const Cadastro& c, const QString& recurso, double idApi);
  bool atualizaCadastro(const Cadastro& c, const QString& recurso, double idApi);
  Cadastro cadastroVeiculo() const;
  Cadastro cadastroMotorista() const;
  Cadastro cadastroAjudante() const;
  Cadastro cadastroTransportador() const;
  QString corpoViagemTrafegus();
  // Ravex: one call (the answer; "success" judged by the caller), the place rule of state and city,
  // the items of one invoice.
  bool sucessoRavex(const QString& resposta) const;
  void gravaLocalRavex(const char* coluna, const QString& valor);
  bool enviaItensDaNota(double idApi);
  void reabreItensNota(double idNota);
  // One route of the route return, in its own transaction.
  bool processaRota(const respostas::RotaRavex& rota, double idApi);
  static QString numeroTexto(double v);
  // ApisulLog: the registry's token as a whole number, the load's status reopened, the SMP of the
  // load built from the datasets, the log row of an operation.
  int tokenApisul() const;
  void reabreStatusApisul();
  std::unique_ptr<zorda::net::dc::DataObject> montaSMPApisul();
  void logApisul(const QString& identificador, const QString& retorno, const QString& envio, int statusCode);

  struct Componentes;
  std::unique_ptr<Componentes> m_componentes;
  // Log entries of the route being turned into a load, written once its transaction has ended.
  std::vector<std::function<void()>> m_logsRota;
  // A run is in progress: its progress lines let the buttons be pressed, and they do nothing until it ends.
  bool m_emExecucao = false;
};

// The single global instance.
extern ZORDA_TRANSPORT_INTEGRATIONS_EXPORT zorda::ui::LibraryGlobal<TF_IntegracaoMonitoramentoViagens>
    F_IntegracaoMonitoramentoViagens;

// Installs the screen's hidden run as the e-document manager's trip-monitoring hand-over of app,
// with the route-monitoring send and cancel, the traceability send and their log writers (and
// removes them again).
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT void InstalaMonitoramentoViagemEDoc(zorda::ui::TApplication* app);
ZORDA_TRANSPORT_INTEGRATIONS_EXPORT void RemoveMonitoramentoViagemEDoc(zorda::ui::TApplication* app);

}  // namespace zorda::transport::integrations

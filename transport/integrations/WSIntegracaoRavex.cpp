/*
 * Turns calls for a trip-monitoring service into SOAP requests described by a registered contract
 * rather than by generated classes. A caller gets a bound client from the factory at the end,
 * builds request objects by contract class name, and passes them to an operation wrapper. The
 * wrappers only pack their arguments; the common call path finds the operation in the catalogue
 * and hands both to the transport the client owns. Names missing from the contract raise an error
 * before anything is sent.
 */
#include "transport/integrations/WSIntegracaoRavex.h"

#include "framework/LibrarySettings.h"
#include "transport/integrations/IntegrationSettings.h"
#include "transport/integrations/RegistroContratos.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSslCertificate>

namespace zorda::transport::integrations {

namespace {

QString hostPadrao() {
  return setting("ZORDA_RAVEX_DEFAULT_HOST", QStringLiteral("ravex/default_host"),
                 QStringLiteral("http://www.sivirafull.com.br"));
}

}  // namespace

// The fallback is built from the default host, so changing that host setting also moves the
// namespace unless the namespace has its own setting.
QString NamespaceRavex() {
  return setting("ZORDA_RAVEX_SERVICE_NAMESPACE", QStringLiteral("ravex/service_namespace"),
                 hostPadrao() + QStringLiteral("/sivirafull/Service.asmx"));
}

const zorda::net::dc::Catalog& CatalogoRavex() { return ContratoTransporte(kContratoRavex); }

// Takes sole ownership of the transport, which must not be null because Chama dereferences it
// unchecked.
SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(std::unique_ptr<zorda::net::dc::DataContractTransport> transport)
    : m_transport(std::move(transport)) {}

std::unique_ptr<DataObject> SiviraFullWebServiceSoap::Novo(const QString& classe) {
  const zorda::net::dc::ClassType* t = CatalogoRavex().findClass(classe);
  if (!t) throw zorda::net::dc::DataContractError(QStringLiteral("Tipo desconhecido ") + classe);
  return std::make_unique<DataObject>(*t);
}

std::unique_ptr<DataObject> SiviraFullWebServiceSoap::Chama(const QString& operacao,
                                                            const QList<zorda::net::dc::Argument>& argumentos) {
  const zorda::net::dc::Catalog& c = CatalogoRavex();
  const zorda::net::dc::OperationDef* op = c.service().operation(operacao);
  if (!op) throw zorda::net::dc::DataContractError(QStringLiteral("Operação desconhecida ") + operacao);
  return m_transport->call(c, *op, argumentos);
}

std::unique_ptr<DataObject> SiviraFullWebServiceSoap::ImportarViagem(const QString& login, const QString& senha,
                                                                     const DataObject& viagem) {
  using zorda::net::dc::Argument;
  // Arguments carry no names, so their order here has to follow the contract's parameters. The
  // trip goes in by address and must stay alive until the call returns.
  return Chama(QStringLiteral("ImportarViagem"), {Argument(login), Argument(senha), Argument(&viagem)});
}

std::unique_ptr<DataObject> SiviraFullWebServiceSoap::CancelarViagem(const QString& login, const QString& senha,
                                                                     int idViagem, const QString& identificador,
                                                                     const QString& cnpj, const QString& anomalia) {
  using zorda::net::dc::Argument;
  return Chama(QStringLiteral("CancelarViagem"), {Argument(login), Argument(senha), Argument(idViagem),
                                                  Argument(identificador), Argument(cnpj), Argument(anomalia)});
}

std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(
    bool useWSDL, const QString& addr, std::unique_ptr<zorda::net::dc::DataContractTransport> transport) {
  QString endereco = addr;
  // Only an empty address is completed: with useWSDL it becomes host +
  // "/sivirafull/Service.asmx?WSDL". A caller's own address is used as given, so for the WSDL form
  // it must already point to the description.
  if (endereco.isEmpty()) {
    endereco = hostPadrao() + QStringLiteral("/sivirafull/Service.asmx");
    if (useWSDL) endereco += QStringLiteral("?WSDL");
  }
  // A transport passed in keeps its own time-outs and certificates; these settings are read only
  // for a new one.
  if (!transport) {
    zorda::net::HttpSettings http;
    http.connectTimeoutMs =
        milliseconds("ZORDA_RAVEX_CONNECT_TIMEOUT_MS", QStringLiteral("ravex/connect_timeout_ms"), 30000);
    http.readTimeoutMs = milliseconds("ZORDA_RAVEX_READ_TIMEOUT_MS", QStringLiteral("ravex/read_timeout_ms"), 60000);
    http.totalTimeoutMs =
        milliseconds("ZORDA_RAVEX_TOTAL_TIMEOUT_MS", QStringLiteral("ravex/total_timeout_ms"), 120000);
    const QString ca = setting("ZORDA_SERVICES_CA_FILE", QStringLiteral("services/ca_file"));
    if (!ca.isEmpty()) http.extraCaCertificates = QSslCertificate::fromPath(ca, QSsl::Pem);
    transport = std::make_unique<zorda::net::dc::DataContractTransport>(http);
  }
  // These assignments also apply to a supplied transport, replacing the version, endpoint and WSDL
  // mode it had.
  transport->version = zorda::net::SoapVersion::Soap11;
  transport->endpoint = QUrl(endereco);
  transport->useWsdl = useWSDL;
  if (useWSDL) {
    transport->wsdlService = QStringLiteral("SiviraFullWebService");
    transport->wsdlPort = QStringLiteral("SiviraFullWebServiceSoap12");
  }
  return std::make_unique<SiviraFullWebServiceSoap>(std::move(transport));
}

}  // namespace zorda::transport::integrations

#include "transport/integrations/ApisulLog.h"

#include "transport/integrations/IntegrationSettings.h"
#include "transport/integrations/RegistroContratos.h"

#include <QFile>
#include <QSslCertificate>

namespace zorda::transport::integrations {

namespace dc = zorda::net::dc;

namespace {

const QString kCaminho = QStringLiteral("/ApisulLog.Integracao.SMP.svc");

}  // namespace

const dc::Catalog& CatalogoApisul() { return ContratoTransporte(kContratoApisul); }

QUrl EnderecoPadraoApisul(bool wsdl) {
  const QString host = setting("ZORDA_APISUL_HOST", QStringLiteral("apisul/host"),
                               QStringLiteral("https://homologacao.apisullog.com.br"));
  return QUrl(host + kCaminho + (wsdl ? QStringLiteral("?wsdl") : QString()));
}

zorda::net::HttpSettings ConfiguracaoHttpApisul() {
  zorda::net::HttpSettings http;
  http.connectTimeoutMs = milliseconds("ZORDA_APISUL_CONNECT_TIMEOUT_MS", QStringLiteral("apisul/connect_timeout_ms"), 30000);
  http.readTimeoutMs = milliseconds("ZORDA_APISUL_READ_TIMEOUT_MS", QStringLiteral("apisul/read_timeout_ms"), 60000);
  http.totalTimeoutMs = milliseconds("ZORDA_APISUL_TOTAL_TIMEOUT_MS", QStringLiteral("apisul/total_timeout_ms"), 120000);
  const QString ca = setting("ZORDA_SERVICES_CA_FILE", QStringLiteral("services/ca_file"));
  if (!ca.isEmpty()) http.extraCaCertificates = QSslCertificate::fromPath(ca, QSsl::Pem);
  return http;
}

std::unique_ptr<DataObject> ISMP::Novo(const QString& classe) {
  const dc::ClassType* t = CatalogoApisul().findClass(classe);
  if (!t) throw dc::DataContractError(QStringLiteral("O contrato ApisulLog não tem a classe %1").arg(classe));
  return std::make_unique<DataObject>(*t);
}

std::unique_ptr<DataObject> ISMP::Chama(const QString& operacao, const QList<dc::Argument>& argumentos) {
  return m_binding->call(operacao, argumentos);
}

std::unique_ptr<DataObject> ISMP::InsereSMP(int token, const DataObject& smp) {
  return Chama(QStringLiteral("InsereSMP"), {dc::Argument(token), dc::Argument(&smp)});
}

std::unique_ptr<DataObject> ISMP::BuscaSMP(int token, const DataObject& busca) {
  return Chama(QStringLiteral("BuscaSMP"), {dc::Argument(token), dc::Argument(&busca)});
}

std::unique_ptr<DataObject> ISMP::CancelaSMP(int token, const DataObject& cancela) {
  return Chama(QStringLiteral("CancelaSMP"), {dc::Argument(token), dc::Argument(&cancela)});
}

std::unique_ptr<ISMP> GetISMP(bool useWsdl, const QString& address, dc::DataContractTransport* transport) {
  const dc::Catalog& catalogo = CatalogoApisul();
  const QUrl url = address.isEmpty() ? EnderecoPadraoApisul(useWsdl) : QUrl(address);
  if (transport)
    return std::make_unique<ISMP>(
        std::make_unique<dc::ContractBinding>(catalogo, catalogo.service(), useWsdl, url, transport));
  return std::make_unique<ISMP>(std::make_unique<dc::ContractBinding>(
      catalogo, catalogo.service(), useWsdl, url, std::make_unique<dc::DataContractTransport>(ConfiguracaoHttpApisul())));
}

}  // namespace zorda::transport::integrations

#include "transport/contracts/ICargas.h"

#include "framework/LibrarySettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace zorda::transport::contracts {

namespace {

QString setting(const char* env, const QString& key, const QString& fallback = QString()) {
  const QString fromEnv = qEnvironmentVariable(env);
  if (!fromEnv.isEmpty()) return fromEnv;
  const QString file = framework::LibrarySettings::settingsFile();
  if (QFileInfo::exists(file)) {
    const QString v = QSettings(file, QSettings::IniFormat).value(key).toString();
    if (!v.isEmpty()) return v;
  }
  return fallback;
}

std::unique_ptr<Catalog> loadCatalog() {
  QFile f(QStringLiteral(":/zorda/transport/contracts/cargas.contract"));
  if (!f.open(QIODevice::ReadOnly)) throw net::dc::DataContractError(QStringLiteral("Contrato de cargas ausente."));
  return Catalog::parse(
      QString::fromUtf8(f.readAll()),
      {{QStringLiteral("customer"), setting("ZORDA_CARGAS_REST_CUSTOMER", QStringLiteral("freight/rest_customer"))},
       {QStringLiteral("service"), setting("ZORDA_FREIGHT_SERVICE_NAMESPACE", QStringLiteral("freight/service_namespace"),
                                           QStringLiteral("http://tempuri.org/"))},
       {QStringLiteral("datacontract"),
        setting("ZORDA_FREIGHT_DATACONTRACT_BASE", QStringLiteral("freight/datacontract_base"),
                QStringLiteral("http://schemas.datacontract.org/"))},
       {QStringLiteral("serialization"),
        setting("ZORDA_FREIGHT_SERIALIZATION_BASE", QStringLiteral("freight/serialization_base"),
                QStringLiteral("http://schemas.microsoft.com/"))}});
}

}  // namespace

const Catalog& cargasCatalog() {
  static const std::unique_ptr<Catalog> catalog = loadCatalog();
  return *catalog;
}

QUrl cargasDefaultEndpoint(bool wsdl) {
  const QString host = setting("ZORDA_CARGAS_HOST", QStringLiteral("freight/cargas_host"));
  return QUrl(QStringLiteral("https://") + host + cargasCatalog().service().path +
              (wsdl ? QStringLiteral("?wsdl") : QString()));
}

ICargas::ICargas(std::unique_ptr<net::dc::ContractBinding> binding) : m_binding(std::move(binding)) {}

ICargas::~ICargas() = default;

std::unique_ptr<ICargas> GetICargas(bool useWsdl, const QString& address, DataContractTransport* transport) {
  const Catalog& catalog = cargasCatalog();
  const QUrl url = address.isEmpty() ? cargasDefaultEndpoint(useWsdl) : QUrl(address);
  return std::unique_ptr<ICargas>(
      new ICargas(std::make_unique<net::dc::ContractBinding>(catalog, catalog.service(), useWsdl, url, transport)));
}

std::unique_ptr<DataObject> ICargas::call(const QString& operation, const QList<Argument>& arguments) {
  return m_binding->call(operation, arguments);
}

std::unique_ptr<DataObject> ICargas::create(const QString& className) {
  const net::dc::ClassType* type = cargasCatalog().findClass(className);
  if (!type) throw net::dc::DataContractError(QStringLiteral("O contrato de cargas não tem a classe %1").arg(className));
  return std::make_unique<DataObject>(*type);
}

}  // namespace zorda::transport::contracts

/*
 * Resolves the freight settings, parses the contract resources with them, and turns a catalogue, a
 * service and an address into a ContractBinding. The service factories load their catalogue first
 * and pass it to the constructor, which settles the endpoint; call and createObject then forward
 * to the binding. Settings are read again at each lookup, while a parsed catalogue keeps the
 * namespaces it was built with.
 */
#include "transport/contracts/ServiceContract.h"

#include "framework/LibrarySettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace zorda::transport::contracts {

QString freightSetting(const char* env, const QString& key, const QString& fallback) {
  const QString fromEnv = qEnvironmentVariable(env);
  // A variable set to an empty string counts as unset, so it cannot blank out a value from the
  // file.
  if (!fromEnv.isEmpty()) return fromEnv;
  const QString file = framework::LibrarySettings::settingsFile();
  if (QFileInfo::exists(file)) {
    const QString v = QSettings(file, QSettings::IniFormat).value(key).toString();
    // An empty value in the file likewise falls through to the fallback.
    if (!v.isEmpty()) return v;
  }
  return fallback;
}

QHash<QString, QString> freightNamespaces() {
  return {{QStringLiteral("service"), freightSetting("ZORDA_FREIGHT_SERVICE_NAMESPACE",
                                                     QStringLiteral("freight/service_namespace"),
                                                     QStringLiteral("http://tempuri.org/"))},
          {QStringLiteral("datacontract"), freightSetting("ZORDA_FREIGHT_DATACONTRACT_BASE",
                                                          QStringLiteral("freight/datacontract_base"),
                                                          QStringLiteral("http://schemas.datacontract.org/"))},
          {QStringLiteral("serialization"), freightSetting("ZORDA_FREIGHT_SERIALIZATION_BASE",
                                                           QStringLiteral("freight/serialization_base"),
                                                           QStringLiteral("http://schemas.microsoft.com/"))}};
}

std::unique_ptr<Catalog> loadContract(const QStringList& files, const QString& contract,
                                      const QHash<QString, QString>& extra) {
  QStringList texts;
  for (const QString& name : files) {
    QFile f(QStringLiteral(":/zorda/transport/contracts/") + name);
    // One unreadable resource refuses the whole contract, before anything is parsed.
    if (!f.open(QIODevice::ReadOnly))
      throw net::dc::DataContractError(QStringLiteral("Contrato ausente: %1").arg(name));
    texts.append(QString::fromUtf8(f.readAll()));
  }
  QHash<QString, QString> variables = freightNamespaces();
  // insert replaces an existing key, so an extra variable named "service" would win over the
  // namespace base of that name.
  for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) variables.insert(it.key(), it.value());
  return Catalog::parse(texts, variables, contract);
}

QUrl freightDefaultEndpoint(const QString& path, bool wsdl) {
  const QString host = freightSetting("ZORDA_CARGAS_HOST", QStringLiteral("freight/cargas_host"));
  // The setting is the bare host: the scheme is put before it, and the path must bring its own
  // leading slash.
  return QUrl(QStringLiteral("https://") + host + path + (wsdl ? QStringLiteral("?wsdl") : QString()));
}

ServiceContract::ServiceContract(const Catalog& catalog, const QString& service, bool useWsdl, const QString& address,
                                 DataContractTransport* transport) {
  // Only a lookup by name can give null; the default service comes as a reference.
  const net::dc::ServiceDef* s = service.isEmpty() ? &catalog.service() : catalog.service(service);
  if (!s) throw net::dc::DataContractError(QStringLiteral("O contrato não tem o serviço %1").arg(service));
  // useWsdl changes only the default address. An address given by the caller is used as it stands,
  // so with useWsdl it must already point to the description.
  const QUrl url = address.isEmpty() ? freightDefaultEndpoint(s->path, useWsdl) : QUrl(address);
  m_binding = std::make_unique<net::dc::ContractBinding>(catalog, *s, useWsdl, url, transport);
}

ServiceContract::~ServiceContract() = default;

std::unique_ptr<DataObject> ServiceContract::call(const QString& operation, const QList<Argument>& arguments) {
  return m_binding->call(operation, arguments);
}

std::unique_ptr<DataObject> ServiceContract::createObject(const QString& className) const {
  return m_binding->create(className);
}

}  // namespace zorda::transport::contracts

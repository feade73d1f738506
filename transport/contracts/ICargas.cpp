/*
 * Loads the loads contract once, with one setting supplied as a variable of its text, and makes
 * both service clients and loose contract objects from that same catalogue.
 */
#include "transport/contracts/ICargas.h"

namespace zorda::transport::contracts {

const Catalog& cargasCatalog() {
  // The customer setting is read only while the catalogue is being built; changing it after the
  // first successful call has no effect.
  static const std::unique_ptr<Catalog> catalog = loadContract(
      {QStringLiteral("cargas.contract")}, QString(),
      {{QStringLiteral("customer"),
        freightSetting("ZORDA_CARGAS_REST_CUSTOMER", QStringLiteral("freight/rest_customer"))}});
  return *catalog;
}

QUrl cargasDefaultEndpoint(bool wsdl) { return freightDefaultEndpoint(cargasCatalog().service().path, wsdl); }

ICargas::ICargas(bool useWsdl, const QString& address, DataContractTransport* transport)
    : ServiceContract(cargasCatalog(), QString(), useWsdl, address, transport) {}

std::unique_ptr<ICargas> GetICargas(bool useWsdl, const QString& address, DataContractTransport* transport) {
  return std::unique_ptr<ICargas>(new ICargas(useWsdl, address, transport));
}

std::unique_ptr<DataObject> ICargas::create(const QString& className) {
  const net::dc::ClassType* type = cargasCatalog().findClass(className);
  // findClass gives null for a name the contract lacks, so this must come before the dereference
  // below.
  if (!type) throw net::dc::DataContractError(QStringLiteral("O contrato de cargas não tem a classe %1").arg(className));
  return std::make_unique<DataObject>(*type);
}

}  // namespace zorda::transport::contracts

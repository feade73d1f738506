#pragma once
// The client of the freight platform's loads service ("Cargas"): the interface `ICargas` with the
// service's operations, bound to a transport by `GetICargas`, and the loads contract its
// operations carry, loaded once per library from the contract text beside this file.
//
// Settings (besides the host and namespace bases of ServiceContract.h):
//   ZORDA_CARGAS_REST_CUSTOMER  freight/rest_customer    ""  customer part of the REST order segment
// The default endpoint is "https://" + host + "/SGT.WebService/Cargas.svc".

#include "transport/contracts/ServiceContract.h"

namespace zorda::transport::contracts {

// The loads contract: 234 classes, 91 enumerations, 89 arrays and the 101 operations.
ZORDA_TRANSPORT_CONTRACTS_EXPORT const Catalog& cargasCatalog();

// The default endpoint ("https://<host>/SGT.WebService/Cargas.svc"), its "?wsdl" form with wsdl.
ZORDA_TRANSPORT_CONTRACTS_EXPORT QUrl cargasDefaultEndpoint(bool wsdl);

// The operations of the loads service on one transport. Each call is one request and one reply;
// the reply object (its result wrapper) belongs to the caller, and so do the objects passed.
class ZORDA_TRANSPORT_CONTRACTS_EXPORT ICargas : public ServiceContract {
 public:
  // A new object of a contract class, by its class name ("Protocolos4").
  static std::unique_ptr<DataObject> create(const QString& className);

 private:
  friend ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<ICargas> GetICargas(bool, const QString&,
                                                                               DataContractTransport*);
  ICargas(bool useWsdl, const QString& address, DataContractTransport* transport);
};

// Binds the service to a transport. An empty address is the default endpoint (its "?wsdl" form
// with useWsdl). With useWsdl the address is a service description whose port
// "BasicHttpBinding_ICargas" of service "Cargas" gives the endpoint; otherwise it is the endpoint.
// A transport given by the caller stays the caller's (and must outlive the binding); without one
// the binding makes its own (SOAP 1.1, default HTTP settings, TLS verified).
ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<ICargas> GetICargas(bool useWsdl = false,
                                                                     const QString& address = QString(),
                                                                     DataContractTransport* transport = nullptr);

}  // namespace zorda::transport::contracts

#pragma once
// The client of the freight platform's loads service ("Cargas"): the interface `ICargas` with the
// service's operations, bound to a transport by `GetICargas`, and the loads contract its
// operations carry, loaded once per library from the contract text beside this file.
//
// Settings (environment, else the library's settings file, else the default):
//   ZORDA_CARGAS_HOST           freight/cargas_host      ""  default endpoint: "https://" + host + path
//   ZORDA_CARGAS_REST_CUSTOMER  freight/rest_customer    ""  customer part of the REST order segment
//   ZORDA_FREIGHT_SERVICE_NAMESPACE    freight/service_namespace    "http://tempuri.org/"
//   ZORDA_FREIGHT_DATACONTRACT_BASE    freight/datacontract_base    "http://schemas.datacontract.org/"
//   ZORDA_FREIGHT_SERIALIZATION_BASE   freight/serialization_base   "http://schemas.microsoft.com/"
// The namespace bases: the service namespace of the operations, and the bases under which the data
// contracts ("2004/07/<segment>") and the arrays of scalars ("2003/10/Serialization/Arrays") stand.

#include "platform/net/datacontract.h"
#include "transport/contracts/zorda_transport_contracts_export.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace zorda::transport::contracts {

using net::dc::Argument;
using net::dc::Catalog;
using net::dc::DataContractTransport;
using net::dc::DataObject;

// The loads contract: 234 classes, 91 enumerations, 89 arrays and the 101 operations.
ZORDA_TRANSPORT_CONTRACTS_EXPORT const Catalog& cargasCatalog();

// The default endpoint ("https://<host>/SGT.WebService/Cargas.svc"), its "?wsdl" form with wsdl.
ZORDA_TRANSPORT_CONTRACTS_EXPORT QUrl cargasDefaultEndpoint(bool wsdl);

// The operations of the loads service on one transport. Each call is one request and one reply;
// the reply object (its result wrapper) belongs to the caller, and so do the objects passed.
class ZORDA_TRANSPORT_CONTRACTS_EXPORT ICargas {
 public:
  ~ICargas();
  ICargas(const ICargas&) = delete;
  ICargas& operator=(const ICargas&) = delete;

  // The operation by name with its parameters in order (missing trailing ones are given no
  // value). Throws NetError, SoapFault or DataContractError (a reply value that does not fit);
  // a reply without the result element gives nullptr.
  std::unique_ptr<DataObject> call(const QString& operation, const QList<Argument>& arguments);

  // A new object of a contract class, by its class name ("Protocolos4").
  static std::unique_ptr<DataObject> create(const QString& className);

  DataContractTransport& transport() { return m_binding->transport(); }

 private:
  friend ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<ICargas> GetICargas(bool, const QString&,
                                                                               DataContractTransport*);
  explicit ICargas(std::unique_ptr<net::dc::ContractBinding> binding);
  std::unique_ptr<net::dc::ContractBinding> m_binding;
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

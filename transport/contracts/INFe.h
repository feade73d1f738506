#pragma once
// The client of the freight platform's NF-e service ("NFe"): the interface `INFe` with the
// service's 34 operations, bound to a transport by `GetINFe`, and the NF-e contract (the shared
// document types of documentos.contract and its own of nfe.contract), loaded once per library.
// The default endpoint is "https://" + the loads service's host + "/SGT.WebService/NFe.svc".

#include "transport/contracts/ServiceContract.h"

namespace zorda::transport::contracts {

// The NF-e contract: 87 classes, 50 enumerations, 30 arrays (the stream body among them) and the
// 34 operations.
ZORDA_TRANSPORT_CONTRACTS_EXPORT const Catalog& nfeCatalog();

class ZORDA_TRANSPORT_CONTRACTS_EXPORT INFe : public ServiceContract {
 private:
  friend ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<INFe> GetINFe(bool, const QString&, DataContractTransport*);
  INFe(bool useWsdl, const QString& address, DataContractTransport* transport);
};

// Binds the service to a transport. An empty address is the default endpoint (its "?wsdl" form
// with useWsdl). With useWsdl the address is a service description whose port
// "BasicHttpBinding_INFe" of service "NFe" gives the endpoint; otherwise it is the endpoint. A
// transport given by the caller stays the caller's and is never destroyed here.
ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<INFe> GetINFe(bool useWsdl = false, const QString& address = QString(),
                                                               DataContractTransport* transport = nullptr);

}  // namespace zorda::transport::contracts

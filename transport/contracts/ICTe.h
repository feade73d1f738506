#pragma once
// The client of the freight platform's CT-e service ("CTe"): the interface `ICTe` bound to a
// transport by `GetICTe`, and the CT-e contract (the shared document types of documentos.contract
// and its own of cte.contract), loaded once per library. The default endpoint is "https://" + the
// loads service's host + "/SGT.WebService/CTe.svc".

#include "transport/contracts/ServiceContract.h"

namespace zorda::transport::contracts {

// The CT-e contract: 119 classes, 62 enumerations, 49 arrays (the stream body among them) and the
// 42 operations.
ZORDA_TRANSPORT_CONTRACTS_EXPORT const Catalog& cteCatalog();

class ZORDA_TRANSPORT_CONTRACTS_EXPORT ICTe : public ServiceContract {
 private:
  friend ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<ICTe> GetICTe(bool, const QString&, DataContractTransport*);
  ICTe(bool useWsdl, const QString& address, DataContractTransport* transport);
};

// Binds the service to a transport. An empty address is the default endpoint (its "?wsdl" form
// with useWsdl). With useWsdl the address is a service description whose port
// "BasicHttpBinding_ICTe" of service "CTe" gives the endpoint; otherwise it is the endpoint. A
// transport given by the caller stays the caller's and is never destroyed here.
ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<ICTe> GetICTe(bool useWsdl = false, const QString& address = QString(),
                                                               DataContractTransport* transport = nullptr);

}  // namespace zorda::transport::contracts

#pragma once
// The client of the freight platform's MDF-e service ("MDFe"): the interface `IMDFe` bound to a
// transport by `GetIMDFe`, and the MDF-e contract (the shared document types of documentos.contract
// and its own of mdfe.contract), loaded once per library. The default endpoint is "https://" + the
// loads service's host + "/SGT.WebService/MDFe.svc".

#include "transport/contracts/ServiceContract.h"

namespace zorda::transport::contracts {

// The MDF-e contract: 47 classes, 32 enumerations, 17 arrays (the stream body among them) and the
// 11 operations.
ZORDA_TRANSPORT_CONTRACTS_EXPORT const Catalog& mdfeCatalog();

class ZORDA_TRANSPORT_CONTRACTS_EXPORT IMDFe : public ServiceContract {
 private:
  friend ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<IMDFe> GetIMDFe(bool, const QString&, DataContractTransport*);
  IMDFe(bool useWsdl, const QString& address, DataContractTransport* transport);
};

// Binds the service to a transport. An empty address is the default endpoint (its "?wsdl" form
// with useWsdl). With useWsdl the address is a service description whose port
// "BasicHttpBinding_IMDFe" of service "MDFe" gives the endpoint; otherwise it is the endpoint. A
// transport given by the caller stays the caller's and is never destroyed here.
ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<IMDFe> GetIMDFe(bool useWsdl = false,
                                                                 const QString& address = QString(),
                                                                 DataContractTransport* transport = nullptr);

}  // namespace zorda::transport::contracts

/*
 * Gives NF-e clients a single catalogue and leaves the choice of endpoint and the calls to the
 * ServiceContract base.
 */
#include "transport/contracts/INFe.h"

namespace zorda::transport::contracts {

const Catalog& nfeCatalog() {
  static const std::unique_ptr<Catalog> catalog =
      loadContract({QStringLiteral("documentos.contract"), QStringLiteral("nfe.contract")}, QStringLiteral("nfe"));
  return *catalog;
}

// The empty service name takes the catalogue's default service, so the base constructor looks up
// no name.
INFe::INFe(bool useWsdl, const QString& address, DataContractTransport* transport)
    : ServiceContract(nfeCatalog(), QString(), useWsdl, address, transport) {}

std::unique_ptr<INFe> GetINFe(bool useWsdl, const QString& address, DataContractTransport* transport) {
  return std::unique_ptr<INFe>(new INFe(useWsdl, address, transport));
}

}  // namespace zorda::transport::contracts

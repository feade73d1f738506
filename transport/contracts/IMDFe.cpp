/*
 * Binds MDF-e clients to one shared catalogue, parsed from two contract texts when first asked
 * for.
 */
#include "transport/contracts/IMDFe.h"

namespace zorda::transport::contracts {

const Catalog& mdfeCatalog() {
  // Local static initialisation is thread-safe, and a load that throws is tried again on the next
  // call.
  static const std::unique_ptr<Catalog> catalog =
      loadContract({QStringLiteral("documentos.contract"), QStringLiteral("mdfe.contract")}, QStringLiteral("mdfe"));
  return *catalog;
}

IMDFe::IMDFe(bool useWsdl, const QString& address, DataContractTransport* transport)
    : ServiceContract(mdfeCatalog(), QString(), useWsdl, address, transport) {}

std::unique_ptr<IMDFe> GetIMDFe(bool useWsdl, const QString& address, DataContractTransport* transport) {
  return std::unique_ptr<IMDFe>(new IMDFe(useWsdl, address, transport));
}

}  // namespace zorda::transport::contracts

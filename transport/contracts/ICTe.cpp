/*
 * Parses the CT-e contract on first use and binds it to a transport, so the clients made here
 * share one catalogue.
 */
#include "transport/contracts/ICTe.h"

namespace zorda::transport::contracts {

const Catalog& cteCatalog() {
  static const std::unique_ptr<Catalog> catalog =
      loadContract({QStringLiteral("documentos.contract"), QStringLiteral("cte.contract")}, QStringLiteral("cte"));
  return *catalog;
}

ICTe::ICTe(bool useWsdl, const QString& address, DataContractTransport* transport)
    : ServiceContract(cteCatalog(), QString(), useWsdl, address, transport) {}

std::unique_ptr<ICTe> GetICTe(bool useWsdl, const QString& address, DataContractTransport* transport) {
  // std::make_unique cannot reach the private constructor; this friend function can.
  return std::unique_ptr<ICTe>(new ICTe(useWsdl, address, transport));
}

}  // namespace zorda::transport::contracts

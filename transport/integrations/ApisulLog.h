#pragma once
// The client of the risk-management service ApisulLog: the interface `ISMP` with the service's
// twelve operations, its factory `GetISMP` and the data contracts (apisul.contract), loaded once per
// library. The trip-monitoring screen calls `InsereSMP`, `BuscaSMP` and `CancelaSMP`; the rest is
// declared so that the binding matches the service's description.
//
// Settings (environment, else the library's settings file, else the default):
//   ZORDA_APISUL_HOST                  apisul/host                 the homologation server
//   ZORDA_APISUL_SERVICE_NAMESPACE     apisul/service_namespace    "http://tempuri.org/"
//   ZORDA_APISUL_DATACONTRACT_BASE     apisul/datacontract_base    "http://schemas.datacontract.org/"
//   ZORDA_APISUL_CONNECT_TIMEOUT_MS, ZORDA_APISUL_READ_TIMEOUT_MS, ZORDA_APISUL_TOTAL_TIMEOUT_MS
//   (apisul/..._timeout_ms) and the services' CA file (ZORDA_SERVICES_CA_FILE / services/ca_file).

#include "platform/net/datacontract.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace zorda::transport::integrations {

using zorda::net::dc::DataObject;

// The contract: 44 classes, 19 arrays, the 12 operations of ISMP.
const zorda::net::dc::Catalog& CatalogoApisul();

// The default endpoint: the host setting followed by "/ApisulLog.Integracao.SMP.svc" ("?wsdl"
// appended with wsdl).
QUrl EnderecoPadraoApisul(bool wsdl);

class ISMP {
 public:
  explicit ISMP(std::unique_ptr<zorda::net::dc::ContractBinding> binding) : m_binding(std::move(binding)) {}

  // A new object of a contract class, by class name ("VeiculoModeloIntegracao2") or by the name of
  // its element subclass ("VeiculoModeloIntegracao"): both are the same type on the wire.
  static std::unique_ptr<DataObject> Novo(const QString& classe);

  // The token goes first, a plain int; each reply belongs to the caller (nullptr without result).
  std::unique_ptr<DataObject> InsereSMP(int token, const DataObject& smp);
  std::unique_ptr<DataObject> BuscaSMP(int token, const DataObject& buscaSMPModeloIntegracao);
  std::unique_ptr<DataObject> CancelaSMP(int token, const DataObject& cancelaSMPModeloIntegracao);
  // Any operation of the interface by name, the token among the arguments.
  std::unique_ptr<DataObject> Chama(const QString& operacao, const QList<zorda::net::dc::Argument>& argumentos);

  zorda::net::dc::DataContractTransport& transporte() { return m_binding->transport(); }

 private:
  std::unique_ptr<zorda::net::dc::ContractBinding> m_binding;
};

// The binding. An empty address takes the default endpoint; with useWsdl the address is the
// service description, service "SMP", port "BasicHttpBinding_ISMP". A transport given stays the
// caller's (the screen's own, whose before-execute handler sees the request); without one the
// binding makes its own with the settings' time-outs and CA.
std::unique_ptr<ISMP> GetISMP(bool useWsdl = false, const QString& address = QString(),
                              zorda::net::dc::DataContractTransport* transport = nullptr);

// The HTTP settings of a transport of the service (time-outs and CA from the settings).
zorda::net::HttpSettings ConfiguracaoHttpApisul();

}  // namespace zorda::transport::integrations

#pragma once
// The client side of the trip-monitoring service SiviraFullWebService: its contract as data
// (ravex.contract: the types, the SOAP interface and the two HTTP interfaces declared beside it),
// the binding `GetSiviraFullWebServiceSoap` and the two operations the system calls.
//
// Settings: the service namespace (ZORDA_RAVEX_SERVICE_NAMESPACE / "ravex/service_namespace"),
// the host of the default endpoint (ZORDA_RAVEX_DEFAULT_HOST / "ravex/default_host"), the
// time-outs (ZORDA_RAVEX_CONNECT_TIMEOUT_MS, ZORDA_RAVEX_READ_TIMEOUT_MS,
// ZORDA_RAVEX_TOTAL_TIMEOUT_MS / "ravex/..._timeout_ms") and the services' CA file.

#include "platform/net/datacontract.h"

#include <memory>

namespace zorda::transport::integrations {

using zorda::net::dc::DataObject;

// The catalogue of the service, as the load step registered it (RegistroContratos.h).
const zorda::net::dc::Catalog& CatalogoRavex();

// The service namespace (a setting; the provider's default address).
QString NamespaceRavex();

// A bound SiviraFullWebServiceSoap: SOAP 1.1 document/literal over the transport it keeps.
class SiviraFullWebServiceSoap {
 public:
  explicit SiviraFullWebServiceSoap(std::unique_ptr<zorda::net::dc::DataContractTransport> transport);

  // A new object of one of the contract's classes ("Viagem", "Entrega"...).
  static std::unique_ptr<DataObject> Novo(const QString& classe);

  // `ImportarViagem`(Login, Senha, Viagem): the `Retorno2` answered (nullptr without a result).
  std::unique_ptr<DataObject> ImportarViagem(const QString& login, const QString& senha, const DataObject& viagem);
  // `CancelarViagem`(Login, Senha, IdViagem, Identificador, Cnpj, Anomalia).
  std::unique_ptr<DataObject> CancelarViagem(const QString& login, const QString& senha, int idViagem,
                                             const QString& identificador, const QString& cnpj,
                                             const QString& anomalia);
  // Any operation of the interface by name.
  std::unique_ptr<DataObject> Chama(const QString& operacao, const QList<zorda::net::dc::Argument>& argumentos);

  zorda::net::dc::DataContractTransport& transporte() { return *m_transport; }

 private:
  std::unique_ptr<zorda::net::dc::DataContractTransport> m_transport;
};

// The binding. An empty address takes the default endpoint (the default host's
// "/sivirafull/Service.asmx", "?WSDL" appended in the WSDL form); without a transport a new one is
// made with the settings' time-outs and CA. WSDL form: the address is the service description,
// service "SiviraFullWebService", port "SiviraFullWebServiceSoap12".
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(
    bool useWSDL, const QString& addr, std::unique_ptr<zorda::net::dc::DataContractTransport> transport = nullptr);

}  // namespace zorda::transport::integrations

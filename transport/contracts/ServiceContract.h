#pragma once
// One WCF service of the freight platform bound to a transport: the operations called by name,
// the contract's objects created by class name, the texts of the last exchange. The factories of
// the platform's services (GetICargas, GetINFe ...) are thin layers over it, and so are the
// settings every contract of the platform reads.
//
// Settings (environment, else the library's settings file, else the default):
//   ZORDA_CARGAS_HOST                  freight/cargas_host          ""  host of the default endpoints
//   ZORDA_FREIGHT_SERVICE_NAMESPACE    freight/service_namespace    "http://tempuri.org/"
//   ZORDA_FREIGHT_DATACONTRACT_BASE    freight/datacontract_base    "http://schemas.datacontract.org/"
//   ZORDA_FREIGHT_SERIALIZATION_BASE   freight/serialization_base   "http://schemas.microsoft.com/"
// One platform, one homologation host: every service's default endpoint is
// "https://" + host + its path.

#include "platform/net/datacontract.h"
#include "transport/contracts/zorda_transport_contracts_export.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace zorda::transport::contracts {

using net::dc::Argument;
using net::dc::Catalog;
using net::dc::DataContractTransport;
using net::dc::DataObject;

// A setting of the freight contracts: the environment variable, else the key of the library's
// settings file, else the fallback.
ZORDA_TRANSPORT_CONTRACTS_EXPORT QString freightSetting(const char* env, const QString& key,
                                                        const QString& fallback = QString());

// The namespace bases as the contract texts name them ({service}, {datacontract}, {serialization}).
ZORDA_TRANSPORT_CONTRACTS_EXPORT QHash<QString, QString> freightNamespaces();

// A contract compiled in as a resource (":/zorda/transport/contracts/<file>"), parsed as the
// catalogue of `contract` after the texts before it ("documentos.contract" for the document
// services). Throws DataContractError naming what is wrong.
ZORDA_TRANSPORT_CONTRACTS_EXPORT std::unique_ptr<Catalog> loadContract(const QStringList& files,
                                                                       const QString& contract,
                                                                       const QHash<QString, QString>& extra = {});

// The default endpoint of a service path ("https://<host>" + path), its "?wsdl" form with wsdl.
ZORDA_TRANSPORT_CONTRACTS_EXPORT QUrl freightDefaultEndpoint(const QString& path, bool wsdl);

class ZORDA_TRANSPORT_CONTRACTS_EXPORT ServiceContract {
 public:
  virtual ~ServiceContract();
  ServiceContract(const ServiceContract&) = delete;
  ServiceContract& operator=(const ServiceContract&) = delete;

  // The operation by name with its parameters in order (missing trailing ones are given no
  // value). Throws NetError, SoapFault or DataContractError (a reply value that does not fit);
  // a reply without the result element gives nullptr. The reply belongs to the caller.
  std::unique_ptr<DataObject> call(const QString& operation, const QList<Argument>& arguments);

  // A new object of a class of the contract, by its class name ("TokenNF2") or its element
  // class's name.
  std::unique_ptr<DataObject> createObject(const QString& className) const;

  DataContractTransport& transport() { return m_binding->transport(); }
  QByteArray lastRequest() const { return m_binding->lastRequest(); }
  QByteArray lastResponse() const { return m_binding->lastResponse(); }
  const Catalog& catalog() const { return m_binding->catalog(); }
  const net::dc::ServiceDef& service() const { return m_binding->service(); }

 protected:
  // The interface `service` of the catalogue (the first one when empty) at the address given, or
  // at the default endpoint of its path when the address is empty. With useWsdl the address is a
  // service description whose port of the interface gives the endpoint. A transport given stays
  // the caller's and must outlive the contract; without one the contract makes its own (SOAP 1.1,
  // default HTTP settings, TLS verified).
  ServiceContract(const Catalog& catalog, const QString& service, bool useWsdl, const QString& address,
                  DataContractTransport* transport);

 private:
  std::unique_ptr<net::dc::ContractBinding> m_binding;
};

}  // namespace zorda::transport::contracts

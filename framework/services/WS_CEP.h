#pragma once
// The postal-code web service's SOAP 1.1 RPC/encoded contract (IQBZCep) and its factory. The server
// address and the installation values pHashAut and pInfo are settings (ServiceSettings).

#include "framework/services/zorda_services_export.h"
#include "platform/net/httpclient.h"

#include <QList>
#include <QString>
#include <memory>

namespace zorda::framework::services {

// urn:ActionWebService
struct ZORDA_SERVICES_EXPORT CepStruct {
  QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = QList<CepStruct>;

class ZORDA_SERVICES_EXPORT IQBZCep {
 public:
  virtual ~IQBZCep() = default;
  virtual CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) = 0;
  virtual CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                          const QString& nome_munic, const QString& uf, int limit,
                                          const QString& pInfo) = 0;
};

inline const QString kIQBZCepNamespace = QStringLiteral("urn:U_QBZ-IQBZCep");
inline const QString kIQBZCepSoapPath = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep");
inline const QString kIQBZCepWsdlPath = QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/IQBZCep");

// The proxy. An empty Addr takes the configured server + the SOAP path (UseWSDL only changes which
// address is the default: the description's; the binding is the same). Throws ui::Error when no
// server is configured. HTTPRIO: a client of the caller's, else one of the proxy with the settings'
// time-outs.
ZORDA_SERVICES_EXPORT std::unique_ptr<IQBZCep> GetIQBZCep(bool UseWSDL = false, const QString& Addr = QString(),
                                    zorda::net::HttpClient* HTTPRIO = nullptr);

}  // namespace zorda::framework::services

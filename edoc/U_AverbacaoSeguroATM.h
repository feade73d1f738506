#pragma once
// The cargo-insurance endorsement service ATMWebSvr: its port type (SOAP 1.1, RPC style, namespace
// "urn:ATMWebSvr", action "urn:ATMWebSvr#" + the operation, requests in ISO-8859-1) and the
// routine that binds it.

#include "edoc/zorda_edoc_export.h"

#include <QString>

#include <memory>

namespace zorda::net {
class HttpClient;
}

namespace zorda::edoc {

class ZORDA_EDOC_EXPORT ATMWebSvrPortType {
 public:
  virtual ~ATMWebSvrPortType();
  virtual QString averbaCTe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) = 0;
  virtual QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) = 0;
  virtual QString averbaNFe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe) = 0;
  virtual QString averbaNFe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe) = 0;
  virtual QString listaErros(const QString& usuario, const QString& senha, const QString& codatm) = 0;
};

// The provider's address: the setting ZORDA_ATM_ENDERECO (scheme, host and port), else the provider's
// own https address; the service answers under "/index.soap".
ZORDA_EDOC_EXPORT QString enderecoServicoATM();

// Binds the port type: without an address the default one ("/index.soap", or with useWSDL the
// description's "/index.soap?wsdl/averbaCTeRequest"); without a transport one is created and owned.
ZORDA_EDOC_EXPORT std::unique_ptr<ATMWebSvrPortType> retornarServicoATM(bool useWSDL = false, const QString& address = QString(),
                                                                         zorda::net::HttpClient* transport = nullptr);

}  // namespace zorda::edoc

#pragma once
// The XML-storage service's SOAP 1.1 RPC/encoded contract (IQBZ) and its factory: the documents the
// tax authority reports as addressed to a CNPJ (ConsultaNotasDestinadas) and whether the service
// holds a key's XML (XmlArmazenado). The service's address is a setting (ZORDA_XMLDB_URL or
// "edoc/xmldb_url" of the settings file). The application-server operations the interface also
// carries are not called by this system and are not offered here.

#include "platform/net/httpclient.h"

#include <QList>
#include <QString>
#include <memory>

namespace zorda::purchasing::inbound {

// urn:U_QBZ
struct NFeStruct {
  QString chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario, nomedestinatario, cnpj;
  int nnf = 0, codnf = 0;
  QString xmldestinatario;
  int eventos = 0;
  QString email;
};
using NFeStructArray = QList<NFeStruct>;

class IQBZ {
 public:
  virtual ~IQBZ() = default;
  virtual quint8 XmlArmazenado(const QString& grupo, const QString& chave) = 0;
  virtual NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                                 const QString& datafinal, int limit, const QString& customwhere) = 0;
};

inline const QString kIQBZNamespace = QStringLiteral("urn:U_QBZ-IQBZ");
inline const QString kIQBZSoapPath = QStringLiteral("/XmlDbWS.dll/soap/IQBZ");
inline const QString kIQBZWsdlPath = QStringLiteral("/XmlDbWS.dll/wsdl/IQBZ");

// The configured service address ("" when none).
QString enderecoXmlDb();

// The proxy. An empty Addr takes the configured server + the SOAP path (calls always go to the SOAP
// end point; the description lives on the same server). Throws ui::Error when no server is
// configured or the address is not http(s). HTTPRIO: a client of the caller's, else one of the proxy.
std::unique_ptr<IQBZ> GetIQBZ(bool UseWSDL = false, const QString& Addr = QString(), zorda::net::HttpClient* HTTPRIO = nullptr);

}  // namespace zorda::purchasing::inbound

#pragma once

#include "platform/net/httpclient.h"
#include "platform/net/soapenvelope.h"
#include "platform/net/zorda_net_export.h"

#include <functional>

namespace zorda::net {

// Where and how one service is called; each service client fills one.
struct ZORDA_NET_EXPORT SoapBinding {
  QUrl endpoint;
  SoapVersion version = SoapVersion::Soap11;
  SoapStyle style = SoapStyle::DocumentLiteral;
  QString serviceNamespace;  // of the operation elements
  QString soapActionPrefix;  // the action of an operation is this prefix followed by its name
  Charset charset = Charset::Utf8;  // of the request (a peer that reads only ISO-8859-1, say)
};

// Calls operations of one SOAP service through an HttpClient.
//
// The request body is one element named after the operation in the service namespace, holding
// the parameters in order. Parameters given without a namespace are qualified with the service
// namespace in document/literal style and left unqualified in RPC/encoded style (the usual form
// of each style). 1.1 sends the action in the SOAPAction header, 1.2 in the Content-Type.
//
// A fault throws SoapFault; an error status without a fault throws NetError(Protocol);
// transport failures throw NetError. The texts of the last request and answer stay readable for
// the integration log, also after a failure.
class ZORDA_NET_EXPORT SoapClient {
 public:
  SoapClient(HttpClient& http, const SoapBinding& binding);

  SoapBinding binding() const { return m_binding; }
  void setBinding(const SoapBinding& binding) { m_binding = binding; }

  // Elements of the SOAP header sent with every call (an access token, for example).
  void setHeaderElements(const QList<SoapElement>& elements) { m_headerElements = elements; }
  // HTTP headers and authentication sent with every call.
  void setHttpHeader(const QByteArray& name, const QByteArray& value);
  void setBasicAuth(const QString& user, const QString& password);

  // Called with the request's bytes just before each call goes out (a screen showing what it sends).
  void setBeforeExecute(std::function<void(const QByteArray& request)> handler) { m_beforeExecute = std::move(handler); }
  // Returns the response element (the first element of the answer's body).
  XmlNode call(const QString& operation, const QList<SoapElement>& parameters);
  // Sends a body the caller built whole, with the action given.
  XmlNode callBody(const SoapElement& bodyElement, const QString& soapAction);

  QByteArray lastRequest() const { return m_lastRequest; }
  QByteArray lastResponse() const { return m_lastResponse; }
  int lastStatus() const { return m_lastStatus; }
  // The whole answer of the last successful call (its header included).
  SoapEnvelope lastEnvelope() const { return m_lastEnvelope; }

 private:
  HttpClient& m_http;
  SoapBinding m_binding;
  QList<SoapElement> m_headerElements;
  HeaderList m_httpHeaders;
  QString m_user;
  QString m_password;
  bool m_basic = false;
  QByteArray m_lastRequest;
  QByteArray m_lastResponse;
  int m_lastStatus = 0;
  SoapEnvelope m_lastEnvelope;
  std::function<void(const QByteArray& request)> m_beforeExecute;
};

}  // namespace zorda::net

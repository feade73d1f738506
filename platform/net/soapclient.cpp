#include "platform/net/soapclient.h"

#include "platform/net/neterror.h"

namespace zorda::net {

SoapClient::SoapClient(HttpClient& http, const SoapBinding& binding) : m_http(http), m_binding(binding) {}

void SoapClient::setHttpHeader(const QByteArray& name, const QByteArray& value) {
  m_httpHeaders.append({name, value});
}

void SoapClient::setBasicAuth(const QString& user, const QString& password) {
  m_basic = true;
  m_user = user;
  m_password = password;
}

XmlNode SoapClient::call(const QString& operation, const QList<SoapElement>& parameters) {
  SoapElement body(operation, m_binding.serviceNamespace);
  for (SoapElement p : parameters) {
    if (p.ns().isEmpty() && m_binding.style == SoapStyle::DocumentLiteral) p.setNamespace(m_binding.serviceNamespace);
    body.add(p);
  }
  return callBody(body, m_binding.soapActionPrefix + operation);
}

XmlNode SoapClient::callBody(const SoapElement& bodyElement, const QString& soapAction) {
  m_lastRequest = SoapEnvelope::write(m_binding.version, m_binding.style, m_headerElements, {bodyElement}, m_binding.charset);
  m_lastResponse.clear();
  m_lastStatus = 0;

  HttpRequest request("POST", m_binding.endpoint);
  for (const auto& h : m_httpHeaders) request.setHeader(h.first, h.second);
  if (m_basic) request.setBasicAuth(m_user, m_password);
  const QByteArray action = soapAction.toUtf8();
  const QByteArray charsetLabel = charsetName(m_binding.charset);
  if (m_binding.version == SoapVersion::Soap11) {
    request.setBody(m_lastRequest, "text/xml; charset=" + charsetLabel);
    request.setHeader("SOAPAction", '"' + action + '"');
  } else {
    request.setBody(m_lastRequest, "application/soap+xml; charset=" + charsetLabel + "; action=\"" + action + '"');
  }

  if (m_beforeExecute)
    m_beforeExecute(m_lastRequest);
  const HttpResponse response = m_http.send(request);
  m_lastResponse = response.body;
  m_lastStatus = response.status;

  Charset charset = Charset::Utf8;
  charsetFromName(charsetParameter(response.header("Content-Type")), &charset);
  if (!response.isSuccess()) {
    // A fault comes with 500 (1.1) or 400/500 (1.2); read() throws it.
    try {
      SoapEnvelope::read(response.body, m_binding.version, charset);
    } catch (const XmlError&) {
    }
    throw NetError(
        NetError::Kind::Protocol,
        QStringLiteral("HTTP/1.1 %1 %2").arg(response.status).arg(QString::fromLatin1(response.reasonPhrase)));
  }
  m_lastEnvelope = SoapEnvelope::read(response.body, m_binding.version, charset);
  return m_lastEnvelope.response();
}

}  // namespace zorda::net

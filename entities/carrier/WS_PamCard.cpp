/*
 * Turns a request into the SOAP body of "execute", sends it through a proxy and turns the reply
 * back into a list of pairs. GetWSTransacional resolves namespace and address from the settings
 * and hands both to the proxy. The proxy's execute then chains elementoExecute, the SOAP client
 * and leRespostaExecute. Building and reading are free functions that need no connection.
 */
#include "entities/carrier/WS_PamCard.h"

#include "framework/services/ServiceSettings.h"
#include "platform/net/soapclient.h"
#include "platform/ui/component.h"

namespace zorda::entities {

using zorda::framework::services::ServiceSettings;
using zorda::net::SoapElement;
using zorda::net::XmlNode;

SoapElement elementoExecute(const requestTO& arg0, const QString& serviceNamespace) {
  SoapElement a(QStringLiteral("arg0"));
  // The test is on the flag, not the text: a context set to an empty string is still written, one
  // never set is left out.
  if (arg0.contextSpecified())
    a.add(SoapElement::string(QStringLiteral("context"), arg0.context()));
  for (const auto& f : arg0.fields()) {
    SoapElement item(QStringLiteral("fields"));
    if (f->keySpecified())
      item.add(SoapElement::string(QStringLiteral("key"), f->key()));
    if (f->valueSpecified())
      item.add(SoapElement::string(QStringLiteral("value"), f->value()));
    a.add(item);
  }
  SoapElement execute(QStringLiteral("execute"), serviceNamespace);
  execute.add(a);
  return execute;
}

responseTO leRespostaExecute(const XmlNode& resposta) {
  responseTO out;
  const XmlNode retorno = resposta.child(QStringLiteral("return"));
  if (retorno.isNull())
    return out;
  for (const XmlNode& item : retorno.children(QStringLiteral("fields"))) {
    fieldTO f;
    const XmlNode k = item.child(QStringLiteral("key"));
    const XmlNode v = item.child(QStringLiteral("value"));
    // A missing child leaves its flag false, so callers can tell an absent key or value from an
    // empty one.
    if (!k.isNull())
      f.setKey(k.text());
    if (!v.isNull())
      f.setValue(v.text());
    out << f;
  }
  return out;
}

responseTO leEnvelopeExecute(const QByteArray& envelope) {
  return leRespostaExecute(zorda::net::SoapEnvelope::read(envelope, zorda::net::SoapVersion::Soap11).response());
}

namespace {

class WSTransacionalProxy : public WSTransacional {
 public:
  WSTransacionalProxy(const QUrl& endpoint, const QString& ns, zorda::net::HttpClient* http) : ns_(ns) {
    if (!http) {
      // No time-outs of the client's own: the platform's.
      zorda::net::HttpSettings s;
      // Only the extra CA certificates are copied from the service settings; the other members of
      // s keep their defaults.
      s.extraCaCertificates = ServiceSettings::http(s.readTimeoutMs).extraCaCertificates;
      own_ = std::make_unique<zorda::net::HttpClient>(s);
      http = own_.get();
    }
    zorda::net::SoapBinding b;
    b.endpoint = endpoint;
    b.version = zorda::net::SoapVersion::Soap11;
    b.style = zorda::net::SoapStyle::DocumentLiteral;
    b.serviceNamespace = ns;
    client_ = std::make_unique<zorda::net::SoapClient>(*http, b);
  }

  responseTO execute(const requestTO& arg0) override {
    // The provider's binding names no action: SOAPAction goes out as "".
    return leRespostaExecute(client_->callBody(elementoExecute(arg0, ns_), QString()));
  }

 private:
  QString ns_;
  // Filled only when the caller passes no client. client_ is built on this object, so it is
  // declared after it and destroyed first.
  std::unique_ptr<zorda::net::HttpClient> own_;
  std::unique_ptr<zorda::net::SoapClient> client_;
};

}  // namespace

std::unique_ptr<WSTransacional> GetWSTransacional(bool UseWSDL, const QString& Addr, zorda::net::HttpClient* HTTPRIO) {
  // The namespace is required even when Addr is given, because each request body is qualified with
  // it.
  const QString ns = ServiceSettings::pamCardNamespace().trimmed();
  if (ns.isEmpty())
    throw ui::Error(QStringLiteral("Namespace do serviço PamCard não configurado (ZORDA_PAMCARD_NAMESPACE ou pamcard/namespace)."));
  QString address = Addr;
  if (address.isEmpty()) {
    QString host = ServiceSettings::pamCardUrlBase().trimmed();
    if (host.isEmpty())
      throw ui::Error(QStringLiteral("Endereço do serviço PamCard não configurado (ZORDA_PAMCARD_URL_BASE ou pamcard/url_base)."));
    // Both paths start with a slash, so a configured "host//" is cut to "host" before joining.
    while (host.endsWith(QLatin1Char('/')))
      host.chop(1);
    address = host + (UseWSDL ? kWSTransacionalWsdlPath : kWSTransacionalPath);
  }
  QUrl url(address);
  // The description's address reaches the same endpoint: only the endpoint is called.
  if (UseWSDL)
    url.setQuery(QString());
  // "/sistemapamcard/services/WSTransacional-wsdl.xml" loses its last nine characters and becomes
  // kWSTransacionalPath; a path with another ending stays as it is.
  if (UseWSDL && url.path().endsWith(QLatin1String("-wsdl.xml")))
    url.setPath(url.path().chopped(int(QStringLiteral("-wsdl.xml").size())));
  return std::make_unique<WSTransacionalProxy>(url, ns, HTTPRIO);
}

}  // namespace zorda::entities

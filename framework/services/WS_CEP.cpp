#include "framework/services/WS_CEP.h"

#include "framework/services/ServiceSettings.h"
#include "platform/net/soapclient.h"
#include "platform/ui/component.h"

namespace zorda::framework::services {

namespace {

class QBZCepProxy : public IQBZCep {
 public:
  QBZCepProxy(const QUrl& endpoint, zorda::net::HttpClient* http) {
    if (!http) {
      own_ = std::make_unique<zorda::net::HttpClient>(ServiceSettings::http(ServiceSettings::cepReadTimeoutMs()));
      http = own_.get();
    }
    zorda::net::SoapBinding b;
    b.endpoint = endpoint;
    b.version = zorda::net::SoapVersion::Soap11;
    b.style = zorda::net::SoapStyle::RpcEncoded;
    b.serviceNamespace = kIQBZCepNamespace;
    b.soapActionPrefix = kIQBZCepNamespace + QLatin1Char('#');
    client_ = std::make_unique<zorda::net::SoapClient>(*http, b);
  }

  CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) override {
    using zorda::net::SoapElement;
    return read(client_->call(QStringLiteral("ConsultaCep"), {SoapElement::string(QStringLiteral("pHashAut"), pHashAut),
                                                              SoapElement::string(QStringLiteral("cep"), cep),
                                                              SoapElement::string(QStringLiteral("pInfo"), pInfo)}));
  }

  CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                  const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) override {
    using zorda::net::SoapElement;
    return read(client_->call(QStringLiteral("ConsultaEndereco"),
                              {SoapElement::string(QStringLiteral("pHashAut"), pHashAut),
                               SoapElement::string(QStringLiteral("endereco"), endereco),
                               SoapElement::string(QStringLiteral("bairro"), bairro),
                               SoapElement::string(QStringLiteral("nome_munic"), nome_munic),
                               SoapElement::string(QStringLiteral("uf"), uf),
                               SoapElement::integer(QStringLiteral("limit"), limit),
                               SoapElement::string(QStringLiteral("pInfo"), pInfo)}));
  }

 private:
  // The response element holds one return element (the array), whose children are the items.
  static CepStructArray read(const zorda::net::XmlNode& response) {
    CepStructArray out;
    const QList<zorda::net::XmlNode> parts = response.elements();
    if (parts.isEmpty())
      return out;
    for (const zorda::net::XmlNode& item : parts.first().elements()) {
      CepStruct c;
      c.cod_munic = item.text(QStringLiteral("cod_munic"));
      c.cep = item.text(QStringLiteral("cep"));
      c.endereco = item.text(QStringLiteral("endereco"));
      c.uf = item.text(QStringLiteral("uf"));
      c.nome_munic = item.text(QStringLiteral("nome_munic"));
      c.bairro = item.text(QStringLiteral("bairro"));
      out << c;
    }
    return out;
  }

  std::unique_ptr<zorda::net::HttpClient> own_;
  std::unique_ptr<zorda::net::SoapClient> client_;
};

}  // namespace

std::unique_ptr<IQBZCep> GetIQBZCep(bool UseWSDL, const QString& Addr, zorda::net::HttpClient* HTTPRIO) {
  QString address = Addr;
  if (address.isEmpty()) {
    QString server = ServiceSettings::cepServer().trimmed();
    if (server.isEmpty())
      throw ui::Error(QStringLiteral("Servidor do WebService CEP não configurado."));
    while (server.endsWith(QLatin1Char('/')))
      server.chop(1);
    // The description and the SOAP end point live on the same server; calls always go to the end point.
    Q_UNUSED(UseWSDL);
    address = server + kIQBZCepSoapPath;
  }
  const QUrl url(address);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
      url.host().isEmpty())
    throw ui::Error(QStringLiteral("Endereço do WebService CEP inválido: %1").arg(address));
  return std::make_unique<QBZCepProxy>(url, HTTPRIO);
}

}  // namespace zorda::framework::services

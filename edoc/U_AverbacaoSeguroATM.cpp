// The ATMWebSvr proxy on the network layer's SOAP client.
#include "edoc/U_AverbacaoSeguroATM.h"

#include "platform/net/httpclient.h"
#include "platform/net/soapclient.h"

namespace zorda::edoc {

ATMWebSvrPortType::~ATMWebSvrPortType() = default;

namespace {
const QString kNamespace = QStringLiteral("urn:ATMWebSvr");

class ServicoATM final : public ATMWebSvrPortType {
 public:
  ServicoATM(const QUrl& endereco, zorda::net::HttpClient* transporte) {
    if (!transporte) {
      proprio_ = std::make_unique<zorda::net::HttpClient>();
      transporte = proprio_.get();
    }
    zorda::net::SoapBinding b;
    b.endpoint = endereco;
    b.version = zorda::net::SoapVersion::Soap11;
    b.style = zorda::net::SoapStyle::RpcEncoded;
    b.serviceNamespace = kNamespace;
    b.soapActionPrefix = kNamespace + QLatin1Char('#');
    b.charset = zorda::net::Charset::Latin1;  // the service reads ISO-8859-1
    cliente_ = std::make_unique<zorda::net::SoapClient>(*transporte, b);
  }

  QString averbaCTe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) override {
    return chamar(QStringLiteral("averbaCTe"), usuario, senha, codatm, QStringLiteral("xmlCTe"), xmlCTe);
  }
  QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) override {
    return chamar(QStringLiteral("averbaCTe20"), usuario, senha, codatm, QStringLiteral("xmlCTe"), xmlCTe);
  }
  QString averbaNFe(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe) override {
    return chamar(QStringLiteral("averbaNFe"), usuario, senha, codatm, QStringLiteral("xmlNFe"), xmlNFe);
  }
  QString averbaNFe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlNFe) override {
    return chamar(QStringLiteral("averbaNFe20"), usuario, senha, codatm, QStringLiteral("xmlNFe"), xmlNFe);
  }
  QString listaErros(const QString& usuario, const QString& senha, const QString& codatm) override {
    return resultado(cliente_->call(QStringLiteral("listaErros"), credenciais(usuario, senha, codatm)));
  }

 private:
  static QList<zorda::net::SoapElement> credenciais(const QString& usuario, const QString& senha, const QString& codatm) {
    using zorda::net::SoapElement;
    return {SoapElement::string(QStringLiteral("usuario"), usuario), SoapElement::string(QStringLiteral("senha"), senha),
            SoapElement::string(QStringLiteral("codatm"), codatm)};
  }
  QString chamar(const QString& operacao, const QString& usuario, const QString& senha, const QString& codatm, const QString& nome,
                 const QString& xml) {
    QList<zorda::net::SoapElement> p = credenciais(usuario, senha, codatm);
    p << zorda::net::SoapElement::string(nome, xml);
    return resultado(cliente_->call(operacao, p));
  }
  // Every result is one string: the first element of the response.
  static QString resultado(const zorda::net::XmlNode& resposta) {
    const QList<zorda::net::XmlNode> filhos = resposta.elements();
    return filhos.isEmpty() ? resposta.text() : filhos.first().text();
  }

  std::unique_ptr<zorda::net::HttpClient> proprio_;
  std::unique_ptr<zorda::net::SoapClient> cliente_;
};
}  // namespace

QString enderecoServicoATM() {
  const QString e = qEnvironmentVariable("ZORDA_ATM_ENDERECO").trimmed();
  return e.isEmpty() ? QStringLiteral("https://webserver.averba.com.br") : e;
}

std::unique_ptr<ATMWebSvrPortType> retornarServicoATM(bool useWSDL, const QString& address, zorda::net::HttpClient* transport) {
  QString endereco = address;
  if (endereco.isEmpty())
    endereco = enderecoServicoATM() + (useWSDL ? QStringLiteral("/index.soap?wsdl/averbaCTeRequest") : QStringLiteral("/index.soap"));
  return std::make_unique<ServicoATM>(QUrl(endereco), transport);
}

}  // namespace zorda::edoc

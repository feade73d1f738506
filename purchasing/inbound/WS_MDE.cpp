#include "purchasing/inbound/WS_MDE.h"

#include "framework/LibrarySettings.h"
#include "platform/net/soapclient.h"
#include "platform/ui/component.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace zorda::purchasing::inbound {

namespace {

class QBZProxy : public IQBZ {
 public:
  QBZProxy(const QUrl& endpoint, zorda::net::HttpClient* http) {
    if (!http) {
      own_ = std::make_unique<zorda::net::HttpClient>();
      http = own_.get();
    }
    zorda::net::SoapBinding b;
    b.endpoint = endpoint;
    b.version = zorda::net::SoapVersion::Soap11;
    b.style = zorda::net::SoapStyle::RpcEncoded;
    b.serviceNamespace = kIQBZNamespace;
    b.soapActionPrefix = kIQBZNamespace + QLatin1Char('#');
    client_ = std::make_unique<zorda::net::SoapClient>(*http, b);
  }

  quint8 XmlArmazenado(const QString& grupo, const QString& chave) override {
    using zorda::net::SoapElement;
    const zorda::net::XmlNode r = client_->call(
        QStringLiteral("XmlArmazenado"),
        {SoapElement::string(QStringLiteral("grupo"), grupo), SoapElement::string(QStringLiteral("chave"), chave)});
    const QList<zorda::net::XmlNode> parts = r.elements();
    return parts.isEmpty() ? 0 : quint8(parts.first().text().trimmed().toUInt());
  }

  NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                         const QString& datafinal, int limit, const QString& customwhere) override {
    using zorda::net::SoapElement;
    const zorda::net::XmlNode r = client_->call(
        QStringLiteral("ConsultaNotasDestinadas"),
        {SoapElement::string(QStringLiteral("grupo"), grupo), SoapElement::string(QStringLiteral("cnpj"), cnpj),
         SoapElement::string(QStringLiteral("datainicial"), datainicial),
         SoapElement::string(QStringLiteral("datafinal"), datafinal), SoapElement::integer(QStringLiteral("limit"), limit),
         SoapElement::string(QStringLiteral("customwhere"), customwhere)});
    NFeStructArray out;
    const QList<zorda::net::XmlNode> parts = r.elements();
    if (parts.isEmpty())
      return out;
    for (const zorda::net::XmlNode& item : parts.first().elements()) {
      NFeStruct n;
      n.chave = item.text(QStringLiteral("chave"));
      n.situacao = item.text(QStringLiteral("situacao"));
      n.serie = item.text(QStringLiteral("serie"));
      n.dtautorizacao = item.text(QStringLiteral("dtautorizacao"));
      n.dtemissao = item.text(QStringLiteral("dtemissao"));
      n.dtcancelamento = item.text(QStringLiteral("dtcancelamento"));
      n.docdestinatario = item.text(QStringLiteral("docdestinatario"));
      n.nomedestinatario = item.text(QStringLiteral("nomedestinatario"));
      n.cnpj = item.text(QStringLiteral("cnpj"));
      n.nnf = item.text(QStringLiteral("nnf")).toInt();
      n.codnf = item.text(QStringLiteral("codnf")).toInt();
      n.xmldestinatario = item.text(QStringLiteral("xmldestinatario"));
      n.eventos = item.text(QStringLiteral("eventos")).toInt();
      n.email = item.text(QStringLiteral("email"));
      out << n;
    }
    return out;
  }

 private:
  std::unique_ptr<zorda::net::HttpClient> own_;
  std::unique_ptr<zorda::net::SoapClient> client_;
};

}  // namespace

QString enderecoXmlDb() {
  const QString env = qEnvironmentVariable("ZORDA_XMLDB_URL");
  if (!env.isEmpty())
    return env;
  const QString file = zorda::framework::LibrarySettings::settingsFile();
  if (QFileInfo::exists(file))
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("edoc/xmldb_url")).toString();
  return QString();
}

std::unique_ptr<IQBZ> GetIQBZ(bool UseWSDL, const QString& Addr, zorda::net::HttpClient* HTTPRIO) {
  Q_UNUSED(UseWSDL);
  QString address = Addr;
  if (address.isEmpty()) {
    QString server = enderecoXmlDb().trimmed();
    if (server.isEmpty())
      throw ui::Error(QStringLiteral("Servidor do armazenamento de XML não configurado."));
    while (server.endsWith(QLatin1Char('/')))
      server.chop(1);
    address = server + kIQBZSoapPath;
  }
  const QUrl url(address);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) || url.host().isEmpty())
    throw ui::Error(QStringLiteral("Endereço do armazenamento de XML inválido: %1").arg(address));
  return std::make_unique<QBZProxy>(url, HTTPRIO);
}

}  // namespace zorda::purchasing::inbound

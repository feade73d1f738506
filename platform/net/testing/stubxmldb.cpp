/*
 * Answers a SOAP query for one key from a table in memory. The constructor registers responder()
 * as the HTTP stub's handler for a single path; it checks the operation's name in the body, takes
 * the key from the condition and returns an envelope with one item or none. The table is read at
 * each request, so a test may change it between calls.
 */
#include "platform/net/testing/stubxmldb.h"

#include <QRegularExpression>

namespace zorda::net::testing {

namespace {
const QString kCaminho = QStringLiteral("/XmlDbWS.dll/soap/IQBZ");

QString escapa(const QString& s) { return s.toHtmlEscaped(); }
}  // namespace

StubXmlDb::StubXmlDb(quint16 port) : server_(nullptr, port) {
  server_.setHandler(kCaminho, [this](const RecordedRequest& r) { return responder(r); });
}

QString StubXmlDb::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.port()); }

int StubXmlDb::consultas() const { return server_.requestCount(); }

StubAnswer StubXmlDb::responder(const RecordedRequest& r) {
  const QString corpo = QString::fromUtf8(r.body);
  if (!corpo.contains(QLatin1String("ConsultaNotasDestinadas")))
    return StubAnswer::text(500, "operação não suportada");
  // The condition travels XML-escaped inside <customwhere>.
  static const QRegularExpression condicao(QStringLiteral("chave = (?:'|&apos;|&#39;)([0-9]{44})(?:'|&apos;|&#39;)"));
  // Stays empty when the condition does not match or the key is not listed; the reply is then
  // still a 200, with an empty array.
  QString itens;
  const QRegularExpressionMatch m = condicao.match(corpo);
  if (m.hasMatch() && situacaoPorChave.contains(m.captured(1))) {
    const QString chave = m.captured(1);
    // The number comes from the key itself: nine digits from index 25, so 000000123 gives 123.
    itens = QStringLiteral("<item><chave>%1</chave><situacao>%2</situacao><serie>1</serie><nnf>%3</nnf></item>")
                .arg(chave, escapa(situacaoPorChave.value(chave)), QString::number(chave.mid(25, 9).toInt()));
  }
  const QString xml = QStringLiteral(
                          "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>"
                          "<NS1:ConsultaNotasDestinadasResponse xmlns:NS1=\"urn:U_QBZ-IQBZ\"><return xsi:type=\"SOAP-ENC:Array\">%1"
                          "</return></NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>")
                          .arg(itens);
  return StubAnswer::xml(200, xml.toUtf8());
}

}  // namespace zorda::net::testing

#include "transport/contracts/testing/stubcargasserver.h"

#include <QRegularExpression>

namespace zorda::transport::contracts::testing {

using net::testing::RecordedRequest;
using net::testing::StubAnswer;

StubCargasServer::StubCargasServer(net::SoapVersion version, const QString& path, quint16 port)
    : m_version(version), m_path(path), m_http(nullptr, port) {
  m_http.setHandler(path, [this](const RecordedRequest& r) { return answer(r); });
}

void StubCargasServer::alsoServe(const QString& path) {
  m_http.setHandler(path, [this](const RecordedRequest& r) { return answer(r); });
}

QString StubCargasServer::operationOf(const RecordedRequest& request) {
  QByteArray action = request.header("SOAPAction");
  if (action.isEmpty()) {
    static const QRegularExpression re(QStringLiteral("action=\"([^\"]*)\""));
    action = re.match(QString::fromUtf8(request.header("Content-Type"))).captured(1).toUtf8();
  }
  QString a = QString::fromUtf8(action);
  a.remove(QLatin1Char('"'));
  return a.mid(a.lastIndexOf(QLatin1Char('/')) + 1);
}

QByteArray StubCargasServer::envelope(const QByteArray& bodyContent) const {
  const QByteArray ns = net::soap::envelopeNamespace(m_version).toUtf8();
  return "<s:Envelope xmlns:s=\"" + ns + "\"><s:Body>" + bodyContent + "</s:Body></s:Envelope>";
}

namespace {
QByteArray contentType(net::SoapVersion v) {
  return v == net::SoapVersion::Soap11 ? "text/xml; charset=utf-8" : "application/soap+xml; charset=utf-8";
}
}  // namespace

void StubCargasServer::setResult(const QString& operation, const QByteArray& members, int status) {
  m_sequences.remove(operation);
  const QByteArray op = operation.toUtf8();
  const QByteArray body = "<" + op + "Response xmlns=\"http://tempuri.org/\"><" + op + "Result xmlns:a=\"" +
                          kWrapperNamespace.toUtf8() +
                          "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + members + "</" + op +
                          "Result></" + op + "Response>";
  m_answers.insert(operation, StubAnswer::xml(status, envelope(body), contentType(m_version)));
}

void StubCargasServer::setResponseContent(const QString& operation, const QByteArray& content) {
  m_sequences.remove(operation);
  const QByteArray op = operation.toUtf8();
  const QByteArray body = "<" + op + "Response xmlns=\"http://tempuri.org/\">" + content + "</" + op + "Response>";
  m_answers.insert(operation, StubAnswer::xml(200, envelope(body), contentType(m_version)));
}

void StubCargasServer::setFault(const QString& operation, const QString& code, const QString& reason) {
  m_sequences.remove(operation);
  QByteArray fault;
  if (m_version == net::SoapVersion::Soap11) {
    fault = "<s:Fault><faultcode>s:" + code.toUtf8() + "</faultcode><faultstring>" + reason.toUtf8() +
            "</faultstring></s:Fault>";
  } else {
    fault = "<s:Fault><s:Code><s:Value>s:" + code.toUtf8() + "</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt-BR\">" +
            reason.toUtf8() + "</s:Text></s:Reason></s:Fault>";
  }
  m_answers.insert(operation, StubAnswer::xml(500, envelope(fault), contentType(m_version)));
}

void StubCargasServer::setHttpError(const QString& operation, int status, const QByteArray& body) {
  m_sequences.remove(operation);
  m_answers.insert(operation, StubAnswer::text(status, body));
}

void StubCargasServer::setAnswer(const QString& operation, const StubAnswer& a) {
  m_sequences.remove(operation);
  m_answers.insert(operation, a);
}

void StubCargasServer::setResults(const QString& operation, const QList<QByteArray>& members) {
  QList<StubAnswer> answers;
  for (const QByteArray& m : members) {
    setResult(operation, m);
    answers.append(m_answers.take(operation));
  }
  m_sequences.insert(operation, answers);
}

StubAnswer StubCargasServer::answer(const RecordedRequest& request) {
  if (request.method == "GET") {
    const QByteArray address = endpoint().toUtf8();
    const QByteArray service = m_service.toUtf8();
    const QByteArray port = m_port.toUtf8();
    const QByteArray wsdl =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<wsdl:definitions name=\"" + service + "\" targetNamespace=\"http://tempuri.org/\" "
        "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
        "<wsdl:service name=\"Outro\"><wsdl:port name=\"" + port + "\" binding=\"x\">"
        "<soap:address location=\"http://127.0.0.1:1/errado\"/></wsdl:port></wsdl:service>"
        "<wsdl:service name=\"" + service + "\"><wsdl:port name=\"Outra\" binding=\"y\">"
        "<soap:address location=\"http://127.0.0.1:1/errada\"/></wsdl:port>"
        "<wsdl:port name=\"" + port + "\" binding=\"tns:" + port + "\">"
        "<soap:address location=\"" + address + "\"/></wsdl:port></wsdl:service></wsdl:definitions>";
    return StubAnswer::xml(200, wsdl);
  }
  const QString op = operationOf(request);
  auto seq = m_sequences.find(op);
  if (seq != m_sequences.end() && !seq->isEmpty()) return seq->size() > 1 ? seq->takeFirst() : seq->first();
  const auto it = m_answers.constFind(op);
  if (it != m_answers.constEnd()) return it.value();
  const QByteArray o = op.toUtf8();
  return StubAnswer::xml(200,
                         envelope("<" + o + "Response xmlns=\"http://tempuri.org/\"><" + o + "Result/></" + o +
                                  "Response>"),
                         contentType(m_version));
}

}  // namespace zorda::transport::contracts::testing

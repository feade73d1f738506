#pragma once
// A stub of one of the freight platform's WCF services on 127.0.0.1 for tests (the loads service
// by default; any other at its path, "/SGT.WebService/NFe.svc" for the NF-e service): it records
// every request and answers each operation "{operation}Response/{operation}Result" with a
// scripted wrapper, or a fault, an HTTP error, a slow answer or a hang-up. GET with "?wsdl"
// serves a service description whose port ("BasicHttpBinding_ICargas" of "Cargas" unless
// described otherwise) points back at the stub.

#include "platform/net/soapenvelope.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QHash>
#include <QString>

namespace zorda::transport::contracts::testing {

// The namespace prefixes the stub's replies declare on the result element, as the platform does:
// "a" for the wrapper segment, "i" for XML Schema instance.
inline const QString kWrapperNamespace = QStringLiteral("http://schemas.datacontract.org/2004/07/SGT.WebService");

class StubCargasServer {
 public:
  // port 0: a free port.
  explicit StubCargasServer(net::SoapVersion version = net::SoapVersion::Soap11,
                            const QString& path = QStringLiteral("/SGT.WebService/Cargas.svc"), quint16 port = 0);

  // The service and port the service description names ("NFe", "BasicHttpBinding_INFe").
  void describeService(const QString& service, const QString& port) {
    m_service = service;
    m_port = port;
  }

  // Another service of the platform on the same port, answered alike (the operations' names are
  // the platform's own across its services).
  void alsoServe(const QString& path);

  net::testing::StubHttpServer& http() { return m_http; }
  QString endpoint() const { return m_http.url(m_path).toString(); }
  QString wsdlAddress() const { return endpoint() + QStringLiteral("?wsdl"); }

  // The content of the result element (the wrapper's members, written with the prefix "a").
  void setResult(const QString& operation, const QByteArray& members, int status = 200);
  // The content of the response element as given (a reply without its result element).
  void setResponseContent(const QString& operation, const QByteArray& content);
  void setFault(const QString& operation, const QString& code, const QString& reason);
  void setHttpError(const QString& operation, int status, const QByteArray& body = QByteArray());
  void setAnswer(const QString& operation, const net::testing::StubAnswer& answer);  // slow, hang-up...
  // Results given one per call in order; the last one then repeats.
  void setResults(const QString& operation, const QList<QByteArray>& members);

  QList<net::testing::RecordedRequest> requests() const { return m_http.requests(); }
  // The operation a request named in its action.
  static QString operationOf(const net::testing::RecordedRequest& request);

  QByteArray envelope(const QByteArray& bodyContent) const;

 private:
  net::testing::StubAnswer answer(const net::testing::RecordedRequest& request);

  net::SoapVersion m_version;
  QString m_path;
  QString m_service = QStringLiteral("Cargas");
  QString m_port = QStringLiteral("BasicHttpBinding_ICargas");
  net::testing::StubHttpServer m_http;
  QHash<QString, net::testing::StubAnswer> m_answers;
  QHash<QString, QList<net::testing::StubAnswer>> m_sequences;
};

// The stub serves every service of the platform, not only the loads service.
using StubPlatformServer = StubCargasServer;

}  // namespace zorda::transport::contracts::testing

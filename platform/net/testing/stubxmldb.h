#pragma once
// A stand-in of the XML-storage SOAP service on 127.0.0.1, for the tests and the demo: it answers
// ConsultaNotasDestinadas from a table of keys and situations (the key read from the condition
// "chave = '<key>'" of the request), and records every request through its StubHttpServer.

#include "platform/net/testing/stubhttpserver.h"

#include <QHash>
#include <QString>

namespace zorda::net::testing {

class StubXmlDb {
 public:
  explicit StubXmlDb(quint16 port = 0);

  StubHttpServer& server() { return server_; }
  quint16 port() const { return server_.port(); }
  // "http://127.0.0.1:<port>": the service's base address (the SOAP path is added by the client).
  QString base() const;

  // Situation by access key ("AUTORIZADA", "CANCELADA", ...); keys not listed are not found.
  QHash<QString, QString> situacaoPorChave;

  int consultas() const;

 private:
  StubAnswer responder(const RecordedRequest& r);
  StubHttpServer server_;
};

}  // namespace zorda::net::testing

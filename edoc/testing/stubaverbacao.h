#pragma once
// A stand-in of the cargo-insurance endorsement service (ATMWebSvr, "averbaCTe20") on 127.0.0.1,
// for the tests and the demo: the outcome per CT-e number (read from the key inside the XML sent),
// every envelope recorded by the underlying StubHttpServer.

#include "platform/net/testing/stubhttpserver.h"

#include <QHash>
#include <QString>

#include <memory>

namespace zorda::edoc::testing {

class StubAverbacaoATM {
 public:
  explicit StubAverbacaoATM(quint16 port = 0);
  // On another stub's server (the demo's middleware answers the endorsements too).
  explicit StubAverbacaoATM(zorda::net::testing::StubHttpServer& server);

  enum class Desfecho { Averbado, Teste, Erro, ErroJaAverbado };
  // By CT-e number; Averbado when the number is not here.
  QHash<int, Desfecho> desfechoPorNumero;
  QString data = QStringLiteral("20/12/2026"), hora = QStringLiteral("11:15:00");

  zorda::net::testing::StubHttpServer& server() { return *server_; }
  // "http://127.0.0.1:<port>": the provider's address without "/index.soap".
  QString endereco() const;
  // The envelopes received.
  QList<zorda::net::testing::RecordedRequest> requisicoes() const;
  // The answer text (the service's own XML) for one CT-e number, as the service writes it.
  QString resposta(int numero, const QString& chave) const;

 private:
  zorda::net::testing::StubAnswer responder(const zorda::net::testing::RecordedRequest& r);
  std::unique_ptr<zorda::net::testing::StubHttpServer> proprio_;
  zorda::net::testing::StubHttpServer* server_;
};

}  // namespace zorda::edoc::testing

// The demo's XML-storage service: the test stub as a program, on 127.0.0.1.
//   zorda-xmldb-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// It knows the demo's two NF-e keys of the supplier Agropecuária Boa Vista: one authorised, one
// cancelled; any other key is not found.
#include "platform/net/testing/stubxmldb.h"

#include "platform/net/testing/stubprogram.h"

namespace {

int serve(QCoreApplication& app, quint16 port) {
  zorda::net::testing::StubXmlDb stub(port);
  stub.situacaoPorChave.insert(QStringLiteral("52240344555666000107550010000046011000046012"), QStringLiteral("AUTORIZADA"));
  stub.situacaoPorChave.insert(QStringLiteral("52240344555666000107550010000046021000046028"), QStringLiteral("CANCELADA"));
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-xmldb-stub", serve);
}

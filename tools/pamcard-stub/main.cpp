// The demo's road-freight card provider: WSTransacional "execute" on 127.0.0.1.
//   zorda-pamcard-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// Its answers per operation are those of pamcard_respostas.h; the demo points ZORDA_PAMCARD_URL_BASE
// at it and ZORDA_PAMCARD_NAMESPACE at its namespace.
#include "platform/net/testing/stubprogram.h"
#include "tools/pamcard-stub/pamcard_respostas.h"

namespace {

int serve(QCoreApplication& app, quint16 port) {
  zorda::net::testing::StubHttpServer stub(nullptr, port);
  stub.setDefaultAnswer(zorda::net::testing::StubAnswer::text(404, "nao encontrado"));
  stub.setHandler(QStringLiteral("/sistemapamcard/services/WSTransacional"), zorda::testing::pamcard::responde);
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) { return zorda::net::testing::runStubProgram(argc, argv, "zorda-pamcard-stub", serve); }

// The demo's rural-monitoring service on 127.0.0.1: the result files of the documents it checked and
// the SMGEO service the rural property form talks to (smgeo.h, under "/smgeo").
//   zorda-monitoramento-rural-stub --port N     listens on N (0: a free port), prints "port N" and
//                                               serves until killed.
// GET /retorno/certidao-8640.pdf and /retorno/car-8640.pdf answer a small PDF naming the file; the
// paths under /smgeo are the service's; any other path is not found.
#include "smgeo.h"

#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/stubprogram.h"

namespace {

using zorda::net::testing::StubAnswer;

int serve(QCoreApplication& app, quint16 port) {
  zorda::net::testing::StubHttpServer stub(nullptr, port);
  stub.setDefaultAnswer(StubAnswer::text(404, "nao encontrado"));
  // The demo documents' result files.
  for (const char* nome : {"certidao-8640.pdf", "car-8640.pdf"})
    stub.setAnswer(QStringLiteral("/retorno/") + QLatin1String(nome),
                   StubAnswer::text(200, zorda::net::testing::smgeo::pdf(QLatin1String(nome)), "application/pdf"));
  zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-monitoramento-rural-stub", serve);
}

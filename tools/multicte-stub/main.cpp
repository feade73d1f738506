// The demo's freight platform: the loads-service test stub as a program, on 127.0.0.1.
//   zorda-multicte-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// What it answers is multicte_demo.h's (the demo's road tests install the same answers on their own stub).
#include "multicte_demo.h"

#include "platform/net/testing/stubprogram.h"

namespace {

int serve(QCoreApplication& app, quint16 port) {
  zorda::transport::contracts::testing::StubCargasServer stub(zorda::net::SoapVersion::Soap11,
                                                              QStringLiteral("/SGT.WebService/Cargas.svc"), port);
  zorda::multicte_demo::atende(stub);
  zorda::net::testing::announcePort(stub.http().port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-multicte-stub", serve);
}

// The demo's SAT side of the middleware: the SAT stub as a program, on 127.0.0.1.
//   zorda-sat-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
#include "edoc/testing/stubsat.h"

#include "platform/net/testing/stubprogram.h"

namespace {

int serve(QCoreApplication& app, quint16 port) {
  zorda::edoc::testing::StubSAT stub(port);
  zorda::net::testing::announcePort(stub.port());
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) { return zorda::net::testing::runStubProgram(argc, argv, "zorda-sat-stub", serve); }

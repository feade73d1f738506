// The demo's trip-monitoring service: the test stub on 127.0.0.1 as a program.
//   zorda-monitoramento-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// It serves the route-monitoring trips, the traceability messages and the REST trip-monitoring
// providers Trafegus, PathFind and Ravex and the risk-management SMP service of the demo
// (servicomonitoramento.h).
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/stubprogram.h"
#include "transport/integrations/testing/servicomonitoramento.h"

int main(int argc, char** argv) {
  const auto serve = [](QCoreApplication& app, quint16 port) {
    zorda::net::testing::StubHttpServer stub(nullptr, port);
    zorda::transport::integrations::testing::atendeServicos(stub);
    zorda::transport::integrations::testing::atendeTrafegus(stub, QStringLiteral("/ws_rest/public/api"));
    zorda::transport::integrations::testing::atendePathFind(stub, QStringLiteral("/api"));
    zorda::transport::integrations::testing::atendeRavex(stub, QStringLiteral("/ravex"));
    zorda::transport::integrations::testing::atendeApisul(stub, QStringLiteral("/ApisulLog.Integracao.SMP.svc"));
    zorda::net::testing::announcePort(stub.port());
    return app.exec();
  };
  return zorda::net::testing::runStubProgram(argc, argv, "zorda-monitoramento-stub", serve);
}

// The demo's trip-monitoring service: the test stub on 127.0.0.1 as a program.
//   zorda-monitoramento-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// It serves the route-monitoring trips and the traceability messages (servicomonitoramento.h).
#include "platform/net/testing/stubhttpserver.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  quint16 port = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("--port"))
      port = quint16(args[i + 1].toUInt());
  zorda::net::testing::StubHttpServer stub(nullptr, port);
  zorda::transport::integrations::testing::atendeServicos(stub);
  QTextStream(stdout) << "port " << stub.port() << Qt::endl;
  return app.exec();
}

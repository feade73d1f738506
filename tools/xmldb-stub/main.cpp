// The demo's XML-storage service: the test stub as a program, on 127.0.0.1.
//   zorda-xmldb-stub --port N     listens on N (0: a free port), prints "port N" and serves until killed.
// It knows the demo's two NF-e keys of the supplier Agropecuária Boa Vista: one authorised, one
// cancelled; any other key is not found.
#include "platform/net/testing/stubxmldb.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

namespace {

int serve(QCoreApplication& app, quint16 port) {
  zorda::net::testing::StubXmlDb stub(port);
  stub.situacaoPorChave.insert(QStringLiteral("52240344555666000107550010000046011000046017"), QStringLiteral("AUTORIZADA"));
  stub.situacaoPorChave.insert(QStringLiteral("52240344555666000107550010000046021000046022"), QStringLiteral("CANCELADA"));
  QTextStream(stdout) << "port " << stub.port() << Qt::endl;
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  quint16 port = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("--port"))
      port = quint16(args[i + 1].toUInt());
  try {
    return serve(app, port);
  } catch (const std::exception& e) {
    QTextStream(stderr) << "zorda-xmldb-stub: " << e.what() << " (port " << port << ")" << Qt::endl;
    return 1;
  }
}

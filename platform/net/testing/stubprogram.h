#pragma once
// The demo's stub peers as programs: "--port N" (0: a free port); "port N" printed once the stub
// listens; served until killed. A stub that cannot start says why in one line, for the demo script
// to pass on, and exits with 1.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <exception>

namespace zorda::net::testing {

inline void announcePort(quint16 port) { QTextStream(stdout) << "port " << port << Qt::endl; }

// serve(app, port) builds the stub, announces its port and returns app.exec().
template <class Serve>
int runStubProgram(int argc, char** argv, const char* name, Serve serve) {
  QCoreApplication app(argc, argv);
  quint16 port = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == QLatin1String("--port"))
      port = quint16(args[i + 1].toUInt());
  try {
    return serve(app, port);
  } catch (const std::exception& e) {
    QTextStream(stderr) << name << ": " << e.what() << " (port " << port << ")" << Qt::endl;
    return 1;
  }
}

}  // namespace zorda::net::testing

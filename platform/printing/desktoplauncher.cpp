#include "platform/printing/desktoplauncher.h"

#include "platform/printing/printerror.h"

#include <QFileInfo>
#include <QProcess>

namespace zorda::printing {

namespace {
DesktopLauncher* g_launcher = nullptr;

QString checkedPath(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.exists()) throw PrintError(QStringLiteral("Arquivo não encontrado: ") + fileName);
  // An absolute path can never be read as an option of the program started.
  return info.absoluteFilePath();
}
}  // namespace

DesktopLauncher::~DesktopLauncher() = default;

DesktopLauncher& DesktopLauncher::instance() {
  if (g_launcher) return *g_launcher;
  static SystemLauncher system;
  return system;
}

DesktopLauncher* DesktopLauncher::install(DesktopLauncher* launcher) {
  DesktopLauncher* previous = g_launcher;
  g_launcher = launcher;
  return previous;
}

void SystemLauncher::open(const QString& fileName) {
  const QString path = checkedPath(fileName);
  if (!QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
    throw PrintError(QStringLiteral("Não foi possível abrir o arquivo ") + path);
}

void SystemLauncher::print(const QString& fileName, const QString& printer) {
  const QString path = checkedPath(fileName);
  QStringList args;
  if (!printer.isEmpty()) args << QStringLiteral("-d") << printer;
  args << QStringLiteral("--") << path;
  QProcess lp;
  lp.start(QStringLiteral("lp"), args);
  if (!lp.waitForStarted()) throw PrintError(QStringLiteral("Não foi possível imprimir o arquivo ") + path);
  lp.waitForFinished(-1);
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
    throw PrintError(QStringLiteral("Não foi possível imprimir o arquivo ") + path + QStringLiteral(": ") +
                     QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
}

RecordingLauncher::RecordingLauncher() : m_previous(DesktopLauncher::install(this)) {}

RecordingLauncher::~RecordingLauncher() {
  DesktopLauncher::install(m_previous);
}

void RecordingLauncher::open(const QString& fileName) {
  requests.append({QStringLiteral("open"), fileName, QString()});
}

void RecordingLauncher::print(const QString& fileName, const QString& printer) {
  requests.append({QStringLiteral("print"), fileName, printer});
}

}  // namespace zorda::printing

#include "platform/printing/desktoplauncher.h"

#include "platform/printing/printerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QProcess>
#include <QUrl>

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

void DesktopLauncher::openUrl(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
    throw PrintError(QStringLiteral("Endereço não permitido: ") + address);
  launchUrl(url.toString(QUrl::FullyEncoded));
}

void DesktopLauncher::launchUrl(const QString& address) {
  if (!QProcess::startDetached(QStringLiteral("xdg-open"), {address}))
    throw PrintError(QStringLiteral("Não foi possível abrir o endereço ") + address);
}

// Whether the desktop has a program for the file's kind (xdg-mime knows none: nothing would open).
static bool desktopOpens(const QString& path) {
  const QString kind = QMimeDatabase().mimeTypeForFile(path).name();
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), kind});
  if (!query.waitForStarted(5000))
    return false;
  query.waitForFinished(5000);
  return !QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().isEmpty();
}

// A file nothing can show stays where the user finds it: the documents folder, not the temporary one
// that goes at exit.
static QString keptCopy(const QString& path) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty())
    folder = QDir::homePath();
  folder += QStringLiteral("/ZORDA");
  if (QFileInfo(path).absolutePath().startsWith(folder) || !QDir().mkpath(folder))
    return path;
  const QString copy = folder + u'/' + QFileInfo(path).fileName();
  QFile::remove(copy);
  return QFile::copy(path, copy) ? copy : path;
}

void SystemLauncher::open(const QString& fileName) {
  const QString path = checkedPath(fileName);
  if (desktopOpens(path) && QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
    return;
  const QString kept = keptCopy(path);
  throw PrintError(QStringLiteral("Não foi possível abrir o arquivo ") + kept +
                   QStringLiteral("\nMotivo: nenhum programa deste computador abre arquivos ") +
                   QMimeDatabase().mimeTypeForFile(path).comment() + QStringLiteral(" (") +
                   QMimeDatabase().mimeTypeForFile(path).name() + QStringLiteral("); o arquivo ficou em ") + kept +
                   u'.');
}

void SystemLauncher::print(const QString& fileName, const QString& printer) {
  const QString path = checkedPath(fileName);
  QStringList args;
  if (!printer.isEmpty()) args << QStringLiteral("-d") << printer;
  args << QStringLiteral("--") << path;
  QProcess lp;
  lp.start(QStringLiteral("lp"), args);
  const QString text = QStringLiteral("Não foi possível imprimir o arquivo ") + path;
  if (!lp.waitForStarted())
    throw PrintError(text + QStringLiteral("\nMotivo: o sistema de impressão (CUPS) não está instalado neste computador: "
                                           "o comando lp não foi encontrado."));
  lp.waitForFinished(-1);
  if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
    const QString said = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    throw PrintError(text + QStringLiteral("\nMotivo: ") +
                     (said.isEmpty() ? QStringLiteral("o comando lp terminou com o código %1.").arg(lp.exitCode()) : said));
  }
}

RecordingLauncher::RecordingLauncher() : m_previous(DesktopLauncher::install(this)) {}

RecordingLauncher::~RecordingLauncher() {
  DesktopLauncher::install(m_previous);
}

void RecordingLauncher::open(const QString& fileName) {
  requests.append({QStringLiteral("open"), fileName, QString()});
}

void RecordingLauncher::launchUrl(const QString& address) {
  requests.append({QStringLiteral("url"), address, QString()});
}

void RecordingLauncher::print(const QString& fileName, const QString& printer) {
  requests.append({QStringLiteral("print"), fileName, printer});
}

}  // namespace zorda::printing

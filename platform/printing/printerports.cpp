#include "platform/printing/printerports.h"

#include "platform/printing/printerror.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSettings>

namespace zorda::printing {

namespace {
QHash<QString, QString>& overrides() {
  static QHash<QString, QString> map;
  return map;
}

QString normalized(const QString& port) {
  return port.trimmed().toUpper();
}
}  // namespace

QString PrinterPorts::target(const QString& port) {
  const QString key = normalized(port);
  if (key.isEmpty()) return QString();
  if (overrides().contains(key)) return overrides().value(key);
  QString envName;
  for (QChar c : key)
    if (c.isLetterOrNumber() && c.unicode() < 0x80) envName += c;
  const QString fromEnv = qEnvironmentVariable(("ZORDA_PORTA_" + envName).toLatin1().constData());
  if (!fromEnv.isEmpty()) return fromEnv;
  // Keys are stored without the characters QSettings treats as separators.
  QString settingKey = key;
  settingKey.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
  return QSettings().value(QStringLiteral("impressao/portas/") + settingKey).toString();
}

void PrinterPorts::setTarget(const QString& port, const QString& target) {
  if (target.isEmpty())
    overrides().remove(normalized(port));
  else
    overrides().insert(normalized(port), target);
}

void PrinterPorts::send(const QString& port, const QByteArray& bytes) {
  const QString where = target(port);
  if (where.isEmpty()) throw PrintError(QStringLiteral("Porta de impressão não configurada nesta estação: ") + port);
  if (where.startsWith(QLatin1String("fila:"))) {
    const QString queue = where.mid(5);
    QProcess lp;
    // Arguments go as a list, never through a shell.
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted())
      throw PrintError(QStringLiteral("Não foi possível enviar para a fila de impressão ") + queue);
    lp.write(bytes);
    lp.closeWriteChannel();
    lp.waitForFinished(-1);
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
      throw PrintError(QStringLiteral("A fila de impressão ") + queue + QStringLiteral(" recusou o documento: ") +
                       QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
    return;
  }
  QFile device(where);
  // Flushed here: a device that refuses buffered bytes would otherwise fail unseen at close.
  if (!device.open(QIODevice::WriteOnly | QIODevice::Append) || device.write(bytes) != bytes.size() || !device.flush())
    throw PrintError(QStringLiteral("Não foi possível imprimir na porta ") + port + QStringLiteral(" (") + where +
                     QStringLiteral(")."));
}

}  // namespace zorda::printing

#include "framework/LibrarySettings.h"

#include "framework/globallib/Criptografia.h"
#include "framework/rotinas/WorkstationSettings.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/component.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zorda::framework {

QString LibrarySettings::settingsFile() {
  const QString env = qEnvironmentVariable("ZORDA_SETTINGS");
  if (!env.isEmpty())
    return env;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zorda/zorda.ini");
}

namespace {
// A secret of the settings file ("" when the file or the key is absent); a file that group or
// others can read is refused.
QString secretValue(const QString& key) {
  const QString path = LibrarySettings::settingsFile();
  QFileInfo info(path);
  if (!info.exists())
    return QString();
  if (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
    throw ui::Error(QStringLiteral("O arquivo de configuração %1 pode ser lido por outros usuários; restrinja-o ao dono (chmod 600).").arg(path));
  return QSettings(path, QSettings::IniFormat).value(key).toString();
}
}  // namespace

QString LibrarySettings::secret(const QString& key) { return secretValue(key); }

bool LibrarySettings::hasRolePassword() {
  if (!qEnvironmentVariable("ZORDA_ROLE_PASSWORD").isEmpty())
    return true;
  return !secretValue(QStringLiteral("database/role_password")).isEmpty();
}

QString LibrarySettings::rolePassword() {
  const QString env = qEnvironmentVariable("ZORDA_ROLE_PASSWORD");
  if (!env.isEmpty())
    return env;
  const QString pw = secretValue(QStringLiteral("database/role_password"));
  if (!pw.isEmpty())
    return pw;
  throw ui::Error(QStringLiteral("Senha do papel ZORDA_USER não configurada (ZORDA_ROLE_PASSWORD ou database/role_password em %1).").arg(settingsFile()));
}

QString LibrarySettings::chaveCriptografia() {
  const QString env = qEnvironmentVariable("ZORDA_CHAVE_CRIPTOGRAFIA");
  if (!env.isEmpty())
    return env;
  return secretValue(QStringLiteral("crypto/chave"));
}

QString LibrarySettings::databaseDriver() {
  QString v = qEnvironmentVariable("ZORDA_DATABASE_DRIVER");
  if (v.isEmpty() && QFileInfo::exists(settingsFile()))
    v = QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("database/driver")).toString();
  v = v.trimmed().toUpper();
  if (v.isEmpty())
    return QStringLiteral("ENGINE");
  if (v != QLatin1String("ENGINE") && v != QLatin1String("ODBC"))
    throw ui::Error(QStringLiteral("Driver de banco de dados desconhecido: %1 (ENGINE ou ODBC).").arg(v));
  return v;
}

QChar LibrarySettings::decimalSeparator() {
  QString v = qEnvironmentVariable("ZORDA_DECIMAL_SEPARATOR");
  if (v.isEmpty())
    v = qEnvironmentVariable("ZORDA_CLAUSULA_IN_DECIMAL");
  if (v.isEmpty() && QFileInfo::exists(settingsFile())) {
    QSettings file(settingsFile(), QSettings::IniFormat);
    v = file.value(QStringLiteral("workstation/decimal_separator")).toString();
    if (v.isEmpty())
      v = file.value(QStringLiteral("clausula_in/decimal_separator")).toString();
  }
  return v.isEmpty() ? QLatin1Char(',') : v.at(0);
}

QString LibrarySettings::pastaArquivosPeso() {
  QString v = qEnvironmentVariable("ZORDA_PASTA_PESOS");
  if (v.isEmpty() && QFileInfo::exists(settingsFile()))
    v = QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("romaneio/pasta_pesos")).toString();
  if (v.isEmpty())
    v = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zorda/pesos");
  return v;
}

QString LibrarySettings::servicoMapa() {
  QString v = qEnvironmentVariable("ZORDA_SERVICO_MAPA");
  if (v.isEmpty() && QFileInfo::exists(settingsFile()))
    v = QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("mapas/endereco")).toString();
  if (v.isEmpty())
    v = QStringLiteral("https://www.google.com");
  while (v.endsWith(u'/'))
    v.chop(1);
  return v;
}

QString LibrarySettings::layoutSetting(const QString& key) {
  if (!QFileInfo::exists(settingsFile()))
    return QString();
  // An unquoted value with commas (a list of CNPJs, an address line) is read by the INI format as a
  // list; it is given back as the text it was written as.
  const QVariant v = QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("layouts/") + key);
  if (v.typeId() == QMetaType::QStringList)
    return v.toStringList().join(QStringLiteral(", "));
  return v.toString();
}

void LibrarySettings::applyAtStart(ui::TApplication& app) {
  const QChar decimal = decimalSeparator();
  const QChar thousand = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
  app.settings()->decimalSeparator = decimal;
  app.settings()->thousandSeparator = thousand;
  rotinas::WorkstationSettings::current().decimalSeparator = decimal;
  rotinas::WorkstationSettings::current().thousandSeparator = thousand;
  definirLeitorChaveCriptografia(&LibrarySettings::chaveCriptografia);
}

}  // namespace zorda::framework

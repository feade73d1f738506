/*
 * Resolves each deployment setting at the moment it is asked for, through a few small helpers that
 * differ in what they accept. value() looks up texts, milliseconds() and zeroOrMore() add number
 * checks on top of it, and secret() refuses a settings file that others can read. The public
 * methods bind one variable name, one key and sometimes a default to a helper, and http() combines
 * several settings for the HTTP client.
 */
#include "framework/services/ServiceSettings.h"

#include "framework/LibrarySettings.h"
#include "platform/ui/component.h"

#include <QFileInfo>
#include <QSettings>
#include <QSslCertificate>

namespace zorda::framework::services {

namespace {
// Takes the first non-empty source. A variable or key that is present but empty counts as unset,
// so it cannot be used to blank out a default.
QString value(const char* env, const QString& key, const QString& fallback = QString()) {
  const QString fromEnv = qEnvironmentVariable(env);
  if (!fromEnv.isEmpty())
    return fromEnv;
  const QString file = LibrarySettings::settingsFile();
  if (QFileInfo::exists(file)) {
    // The part of the key before the slash is the section of the INI file: "cep/server" is server
    // under [cep].
    const QString v = QSettings(file, QSettings::IniFormat).value(key).toString();
    if (!v.isEmpty())
      return v;
  }
  return fallback;
}

// Accepts whole numbers above zero and falls back for the rest. For connectTimeoutMs, "2500" gives
// 2500, while "0", "-5", "12s" and an unset value give 10000, since toInt() rejects the entire
// text if any part is not a number.
int milliseconds(const char* env, const QString& key, int fallback) {
  bool ok = false;
  const int v = value(env, key).toInt(&ok);
  return ok && v > 0 ? v : fallback;
}

// Same as milliseconds() except that 0 is kept, which lets a wait be switched off.
int zeroOrMore(const char* env, const QString& key, int fallback) {
  bool ok = false;
  const int v = value(env, key).toInt(&ok);
  return ok && v >= 0 ? v : fallback;
}

// A credential: the environment, else the settings file when only its owner can read it.
QString secret(const char* env, const QString& key) {
  // The environment is tried before the file is touched, so a token given there works whatever the
  // file's permissions are.
  const QString fromEnv = qEnvironmentVariable(env);
  if (!fromEnv.isEmpty())
    return fromEnv;
  const QString file = LibrarySettings::settingsFile();
  QFileInfo info(file);
  if (!info.exists())
    return QString();
  // Checked before reading, and even if the key is absent from the file: mode 640 throws, mode 600
  // goes on.
  if (info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
    throw ui::Error(QStringLiteral("O arquivo de configuração %1 pode ser lido por outros usuários; restrinja-o ao dono (chmod 600).").arg(file));
  return QSettings(file, QSettings::IniFormat).value(key).toString();
}
}  // namespace

int ServiceSettings::connectTimeoutMs() {
  return milliseconds("ZORDA_SERVICES_CONNECT_TIMEOUT_MS", QStringLiteral("services/connect_timeout_ms"), 10000);
}
int ServiceSettings::conscadReadTimeoutMs() {
  return milliseconds("ZORDA_CONSCAD_READ_TIMEOUT_MS", QStringLiteral("services/conscad_read_timeout_ms"), 12000);
}
int ServiceSettings::webhookReadTimeoutMs() {
  return milliseconds("ZORDA_WEBHOOK_READ_TIMEOUT_MS", QStringLiteral("services/webhook_read_timeout_ms"), 30000);
}
int ServiceSettings::checkoutReadTimeoutMs() {
  return milliseconds("ZORDA_CHECKOUT_READ_TIMEOUT_MS", QStringLiteral("services/checkout_read_timeout_ms"), 30000);
}
int ServiceSettings::smgeoReadTimeoutMs() {
  return milliseconds("ZORDA_SMGEO_READ_TIMEOUT_MS", QStringLiteral("services/smgeo_read_timeout_ms"), 30000);
}
int ServiceSettings::smgeoTotalTimeoutMs() {
  return milliseconds("ZORDA_SMGEO_TOTAL_TIMEOUT_MS", QStringLiteral("services/smgeo_total_timeout_ms"), 120000);
}
int ServiceSettings::cepReadTimeoutMs() {
  return milliseconds("ZORDA_CEP_READ_TIMEOUT_MS", QStringLiteral("cep/read_timeout_ms"), 30000);
}
QString ServiceSettings::cepServer() { return value("ZORDA_CEP_SERVER", QStringLiteral("cep/server")); }
QString ServiceSettings::cepHashAut() { return value("ZORDA_CEP_HASH_AUT", QStringLiteral("cep/hash_aut")); }
QString ServiceSettings::cepInfo() { return value("ZORDA_CEP_INFO", QStringLiteral("cep/info")); }
QString ServiceSettings::plugBoletoUrlBase() { return value("ZORDA_PLUGBOLETO_URL_BASE", QStringLiteral("plugboleto/url_base")); }
QString ServiceSettings::plugBoletoUrlDownload() {
  return value("ZORDA_PLUGBOLETO_URL_DOWNLOAD", QStringLiteral("plugboleto/url_download"));
}
QString ServiceSettings::plugBoletoCnpjSoftwareHouse() {
  return value("ZORDA_PLUGBOLETO_CNPJ_SH", QStringLiteral("plugboleto/cnpj_software_house"));
}
QString ServiceSettings::plugBoletoTokenSoftwareHouse() {
  return secret("ZORDA_PLUGBOLETO_TOKEN_SH", QStringLiteral("plugboleto/token_software_house"));
}
QString ServiceSettings::plugBoletoCnpjCedente() {
  return value("ZORDA_PLUGBOLETO_CNPJ_CEDENTE", QStringLiteral("plugboleto/cnpj_cedente"));
}
int ServiceSettings::plugBoletoReadTimeoutMs() {
  return milliseconds("ZORDA_PLUGBOLETO_READ_TIMEOUT_MS", QStringLiteral("plugboleto/read_timeout_ms"), 30000);
}
int ServiceSettings::plugBoletoEsperaPdfMs() {
  // A setting of "0" means no wait here, whereas milliseconds() would turn it into 5000.
  return zeroOrMore("ZORDA_PLUGBOLETO_ESPERA_PDF_MS", QStringLiteral("plugboleto/espera_pdf_ms"), 5000);
}
int ServiceSettings::plugBoletoEsperaLoteMs() {
  return zeroOrMore("ZORDA_PLUGBOLETO_ESPERA_LOTE_MS", QStringLiteral("plugboleto/espera_lote_ms"), 6000);
}
int ServiceSettings::plugBoletoTentativasPdf() {
  // This is a count, not a time; milliseconds() is used for its above-zero rule, so the result is
  // at least 1 and a "0" becomes 3.
  return milliseconds("ZORDA_PLUGBOLETO_TENTATIVAS_PDF", QStringLiteral("plugboleto/tentativas_pdf"), 3);
}

QString ServiceSettings::pamCardUrlBase() { return value("ZORDA_PAMCARD_URL_BASE", QStringLiteral("pamcard/url_base")); }
QString ServiceSettings::pamCardNamespace() { return value("ZORDA_PAMCARD_NAMESPACE", QStringLiteral("pamcard/namespace")); }

// Starts from the client's own defaults and changes just the time-outs and, when a file is
// configured, the extra certificates.
zorda::net::HttpSettings ServiceSettings::http(int readTimeoutMs) {
  zorda::net::HttpSettings s;
  s.connectTimeoutMs = connectTimeoutMs();
  s.readTimeoutMs = readTimeoutMs;
  const QString ca = value("ZORDA_SERVICES_CA_FILE", QStringLiteral("services/ca_file"));
  // fromPath() returns an empty list when it finds no certificate, so a wrong path raises no error
  // at this point.
  if (!ca.isEmpty())
    s.extraCaCertificates = QSslCertificate::fromPath(ca, QSsl::Pem);
  return s;
}

}  // namespace zorda::framework::services

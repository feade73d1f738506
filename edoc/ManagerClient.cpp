#include "edoc/ManagerClient.h"

#include "framework/LibrarySettings.h"
#include "framework/services/ServiceSettings.h"
#include "platform/net/neterror.h"
#include "platform/ui/component.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace zorda::edoc {

using zorda::net::HttpRequest;
using zorda::net::HttpResponse;
using zorda::net::NetError;

namespace {
int milliseconds(const char* env, const QString& key, int fallback) {
  QString v = qEnvironmentVariable(env);
  if (v.isEmpty()) {
    const QString file = zorda::framework::LibrarySettings::settingsFile();
    if (QFileInfo::exists(file))
      v = QSettings(file, QSettings::IniFormat).value(key).toString();
  }
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok && n > 0 ? n : fallback;
}
}  // namespace

ManagerSettings ManagerSettings::fromEnvironment() {
  ManagerSettings s;
  s.connectTimeoutMs = milliseconds("ZORDA_EDOC_CONNECT_TIMEOUT_MS", QStringLiteral("edoc/connect_timeout_ms"), 30000);
  s.readTimeoutMs = milliseconds("ZORDA_EDOC_READ_TIMEOUT_MS", QStringLiteral("edoc/read_timeout_ms"), 60000);
  s.extraCaCertificates = zorda::framework::services::ServiceSettings::http(s.readTimeoutMs).extraCaCertificates;
  return s;
}

ManagerClient::ManagerClient(const ManagerSettings& settings) { setSettings(settings); }

ManagerClient::~ManagerClient() = default;

void ManagerClient::setSettings(const ManagerSettings& settings) {
  settings_ = settings;
  zorda::net::HttpSettings http;
  http.connectTimeoutMs = settings.connectTimeoutMs;
  http.readTimeoutMs = settings.readTimeoutMs;
  http.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
  http.followRedirects = false;
  http.extraCaCertificates = settings.extraCaCertificates;
  http_ = std::make_unique<zorda::net::HttpClient>(http);
}

QString ManagerClient::serverUrl(const QString& host, const QString& porta) {
  const QString h = host.trimmed();
  const bool scheme = h.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                      h.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
  return (scheme ? QString() : QStringLiteral("http://")) + h + u':' + porta.trimmed();
}

QString ManagerClient::encodeQueryValue(const QString& value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool ManagerClient::cookieValueValid(const QString& value) {
  for (const QChar c : value)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
      return false;
  return true;
}

void ManagerClient::setCookieLine(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha) {
  cookie_ = (QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo + QStringLiteral("&usuario=") +
             usuario + QStringLiteral("&senha=") + senha + u';')
                .toUtf8();
}

QByteArray ManagerClient::cookieHeader() const {
  QByteArray out = cookie_;
  for (const auto& c : received_)
    out += ' ' + c.first + '=' + c.second + ';';
  if (out.endsWith(';') && !received_.isEmpty())
    out.chop(1);
  return out;
}

QString ManagerClient::get(const QString& pathAndQuery) { return send("GET", pathAndQuery, {}, {}); }

QByteArray ManagerClient::getBytes(const QString& pathAndQuery) { return exchange("GET", pathAndQuery, {}, {}).body; }

QString ManagerClient::post(const QString& path, const QStringList& lines) {
  const QString text = lines.join(u'\n').trimmed();
  // Lines joined as they stand: the caller encoded what needed encoding.
  const QByteArray body = text.split(u'\n').join(u'&').replace(u'\r', QString()).toUtf8();
  return send("POST", path, body, "application/x-www-form-urlencoded");
}

QString ManagerClient::send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body,
                            const QByteArray& type) {
  return exchange(method, pathAndQuery, body, type).text(zorda::net::Charset::Utf8);
}

zorda::net::HttpResponse ManagerClient::exchange(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body,
                                                 const QByteArray& type) {
  // The query goes out as written; QUrl in tolerant mode leaves valid escapes and reserved
  // characters alone and escapes only what may not appear raw (blanks).
  const QUrl url(serverUrl_ + pathAndQuery, QUrl::TolerantMode);
  HttpRequest request(method, url);
  request.setHeader("Content-Language", "pt-br");
  request.setHeader("Accept", "*/*");
  if (!cookie_.isEmpty())
    request.setCookieHeader(cookieHeader());
  if (method == "POST")
    request.setBody(body, type);
  else
    request.setHeader("Content-Type", "text/html");
  HttpResponse response;
  try {
    response = http_->send(request);
  } catch (const NetError& e) {
    throw zorda::ui::Error(e.message());
  }
  for (const auto& h : response.headers) {
    if (h.first.compare("Set-Cookie", Qt::CaseInsensitive) != 0)
      continue;
    const QByteArray pair = h.second.split(';').first().trimmed();
    const int eq = int(pair.indexOf('='));
    if (eq <= 0)
      continue;
    const QByteArray name = pair.left(eq), value = pair.mid(eq + 1);
    bool replaced = false;
    for (auto& c : received_)
      if (c.first == name) {
        c.second = value;
        replaced = true;
      }
    if (!replaced)
      received_.append({name, value});
  }
  if (response.status >= 300)
    throw zorda::ui::Error(QStringLiteral("HTTP/1.1 %1 %2")
                               .arg(response.status)
                               .arg(QString::fromLatin1(response.reasonPhrase)));
  return response;
}

}  // namespace zorda::edoc

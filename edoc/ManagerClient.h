#pragma once
// The wire of the e-document middleware: the address, the ManagerAPIWeb cookie, the fixed headers
// and the answers. The screen's routines (U_eDoc_Manager.cpp) stand on it; it knows no database.
//
// Settings (environment, else the library's settings file, else the default):
//   ZORDA_EDOC_CONNECT_TIMEOUT_MS  edoc/connect_timeout_ms  30000
//   ZORDA_EDOC_READ_TIMEOUT_MS     edoc/read_timeout_ms     60000
//   private CAs trusted for an "https://" middleware: the services' CA file (ZORDA_SERVICES_CA_FILE)
// A time-out fails like a refused connection: an error with the client's message, no retry.

#include "edoc/zorda_edoc_export.h"
#include "platform/net/httpclient.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace zorda::edoc {

struct ZORDA_EDOC_EXPORT ManagerSettings {
  int connectTimeoutMs = 30000;
  int readTimeoutMs = 60000;
  // Trusted besides the system's authorities; certificates and host names are always checked.
  QList<QSslCertificate> extraCaCertificates;
  static ManagerSettings fromEnvironment();
};

class ZORDA_EDOC_EXPORT ManagerClient {
 public:
  explicit ManagerClient(const ManagerSettings& settings = ManagerSettings::fromEnvironment());
  ~ManagerClient();

  // "http://" + host + ":" + port; a host that already starts with a scheme keeps it.
  static QString serverUrl(const QString& host, const QString& porta);
  // A value put into a GET query: percent-encoded (digits, letters and plain names unchanged).
  static QString encodeQueryValue(const QString& value);
  // A value fit for the cookie line: no line break, no control character.
  static bool cookieValueValid(const QString& value);

  void setServerUrl(const QString& url) { serverUrl_ = url; }
  QString serverUrl() const { return serverUrl_; }
  // The one custom header line: "Cookie: ManagerAPIWeb=cnpj=..&grupo=..&usuario=..&senha=..;".
  void setCookieLine(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha);
  bool configured() const { return !serverUrl_.isEmpty() && !cookie_.isEmpty(); }
  QByteArray cookieHeader() const;

  // pathAndQuery begins "/ManagerAPIWeb/" and is sent as given. The answer body as text (in its
  // declared charset). A transport failure or an HTTP error status throws ManagerError; the
  // status line is then the message and the body is never read.
  QString get(const QString& pathAndQuery);
  // The same GET; the answer body as the bytes received (a file saved as the middleware sent it).
  QByteArray getBytes(const QString& pathAndQuery);
  // The lines joined with "&" after trimming the whole text, exactly as they stand.
  QString post(const QString& path, const QStringList& lines);

  void setSettings(const ManagerSettings& settings);

 private:
  QString send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body, const QByteArray& type);
  zorda::net::HttpResponse exchange(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body,
                                    const QByteArray& type);
  ManagerSettings settings_;
  std::unique_ptr<zorda::net::HttpClient> http_;
  QString serverUrl_;
  QByteArray cookie_;                              // the configured ManagerAPIWeb value
  QList<QPair<QByteArray, QByteArray>> received_;  // cookies the middleware set, sent back
};

}  // namespace zorda::edoc

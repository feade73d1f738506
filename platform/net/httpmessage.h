#pragma once

#include "platform/net/charset.h"
#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace zorda::net {

class JsonValue;
class MultipartBody;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;
using FormFields = QList<QPair<QString, QString>>;

// One HTTP request as the caller describes it. Bodies may go with any method.
class ZORDA_NET_EXPORT HttpRequest {
 public:
  enum class Auth { None, Basic, Bearer };

  HttpRequest() = default;
  HttpRequest(const QByteArray& method, const QUrl& url);

  QByteArray method() const { return m_method; }
  void setMethod(const QByteArray& method) { m_method = method.toUpper(); }

  // The address without the query items added below.
  QUrl url() const { return m_url; }
  void setUrl(const QUrl& url) { m_url = url; }

  // Query values are percent-encoded completely (UTF-8): '&', '=', '+', blanks and accented
  // letters reach the peer as the value given.
  void addQueryItem(const QString& name, const QString& value);
  QList<QPair<QString, QString>> queryItems() const { return m_query; }
  void clearQueryItems() { m_query.clear(); }
  // The final address: url() with the query items appended to any query it already has.
  QUrl effectiveUrl() const;

  // Custom headers, sent as given (a header set twice is sent once, with the last value).
  void setHeader(const QByteArray& name, const QByteArray& value);
  QByteArray header(const QByteArray& name) const;
  HeaderList headers() const { return m_headers; }
  void removeHeader(const QByteArray& name);
  // A raw Cookie header ("name=value; other=value"), sent as given.
  void setCookieHeader(const QByteArray& cookies) { setHeader("Cookie", cookies); }

  // Credentials go out with the first request (no challenge round trip).
  void setBasicAuth(const QString& user, const QString& password);
  void setBearerToken(const QString& token);
  Auth auth() const { return m_auth; }
  QString authUser() const { return m_user; }
  QByteArray authorizationHeader() const;

  QByteArray body() const { return m_body; }
  QByteArray contentType() const { return header("Content-Type"); }
  void setBody(const QByteArray& body, const QByteArray& contentType);
  void setTextBody(const QString& text, const QByteArray& mimeType, Charset charset);
  void setJsonBody(const JsonValue& json, Charset charset = Charset::Utf8);
  void setJsonBody(const QByteArray& utf8Json);
  // application/x-www-form-urlencoded; names and values encoded in the charset given.
  void setFormBody(const FormFields& fields, Charset charset = Charset::Utf8);
  void setMultipartBody(const MultipartBody& multipart);

 private:
  QByteArray m_method = "GET";
  QUrl m_url;
  QList<QPair<QString, QString>> m_query;
  HeaderList m_headers;
  Auth m_auth = Auth::None;
  QString m_user;
  QString m_secret;  // password or token; never logged
  QByteArray m_body;
};

// What came back: any HTTP status, with the headers and the body as received.
class ZORDA_NET_EXPORT HttpResponse {
 public:
  int status = 0;
  QByteArray reasonPhrase;
  HeaderList headers;
  QByteArray body;
  QUrl url;  // the address that answered, after redirects

  bool isSuccess() const { return status >= 200 && status <= 299; }
  QByteArray header(const QByteArray& name) const;
  // The body as text in the charset the Content-Type names, else in the fallback given.
  QString text(Charset fallback = Charset::Utf8) const;
};

// Form encoding as browsers do it: unreserved characters as they are, blanks as '+', every
// other byte as %XX.
ZORDA_NET_EXPORT QByteArray formUrlEncode(const FormFields& fields, Charset charset = Charset::Utf8);
// One text in the same encoding, '=', '&' and line breaks included.
ZORDA_NET_EXPORT QByteArray formUrlEncodeText(const QString& text, Charset charset = Charset::Utf8);

}  // namespace zorda::net

/*
 * Builds and reads HTTP messages without touching the network. The body setters all end in
 * setBody(), which keeps the Content-Type header in step with the bytes, and header lookups on
 * request and response share one case-insensitive search. Query items and credentials are stored
 * apart and rendered on demand by effectiveUrl() and authorizationHeader().
 */
#include "platform/net/httpmessage.h"

#include "platform/net/json.h"
#include "platform/net/multipart.h"

namespace zorda::net {

namespace {

bool sameName(const QByteArray& a, const QByteArray& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Returns the first match; a missing header and an empty one look the same to the caller.
QByteArray headerValue(const HeaderList& headers, const QByteArray& name) {
  for (const auto& h : headers)
    if (sameName(h.first, name)) return h.second;
  return {};
}

}  // namespace

// Upper-cased here and in setMethod(), because later code compares with literals such as "POST"
// exactly.
HttpRequest::HttpRequest(const QByteArray& method, const QUrl& url) : m_method(method.toUpper()), m_url(url) {}

void HttpRequest::addQueryItem(const QString& name, const QString& value) {
  m_query.append({name, value});
}

QUrl HttpRequest::effectiveUrl() const {
  if (m_query.isEmpty()) return m_url;
  // Starts from the encoded query so existing escapes survive: x=1 plus an item named q with value
  // a&b gives x=1&q=a%26b.
  QByteArray query = m_url.query(QUrl::FullyEncoded).toLatin1();
  for (const auto& item : m_query) {
    if (!query.isEmpty()) query += '&';
    query += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
  }
  QUrl url = m_url;
  url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
  return url;
}

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
  for (auto& h : m_headers) {
    if (sameName(h.first, name)) {
      h.second = value;
      return;
    }
  }
  m_headers.append({name, value});
}

QByteArray HttpRequest::header(const QByteArray& name) const {
  return headerValue(m_headers, name);
}

void HttpRequest::removeHeader(const QByteArray& name) {
  m_headers.removeIf([&](const auto& h) { return sameName(h.first, name); });
}

void HttpRequest::setBasicAuth(const QString& user, const QString& password) {
  m_auth = Auth::Basic;
  m_user = user;
  m_secret = password;
}

void HttpRequest::setBearerToken(const QString& token) {
  m_auth = Auth::Bearer;
  m_user.clear();
  m_secret = token;
}

// The pair is joined with a colon and encoded as UTF-8 before Base64: user u with password p gives
// Basic dTpw.
QByteArray HttpRequest::authorizationHeader() const {
  switch (m_auth) {
    case Auth::Basic: return "Basic " + (m_user + QLatin1Char(':') + m_secret).toUtf8().toBase64();
    case Auth::Bearer: return "Bearer " + m_secret.toUtf8();
    case Auth::None: break;
  }
  return {};
}

void HttpRequest::setBody(const QByteArray& body, const QByteArray& contentType) {
  m_body = body;
  // Without this, the type of an earlier body would stay on the request.
  if (contentType.isEmpty())
    removeHeader("Content-Type");
  else
    setHeader("Content-Type", contentType);
}

void HttpRequest::setTextBody(const QString& text, const QByteArray& mimeType, Charset charset) {
  setBody(encodeText(text, charset), mimeType + "; charset=" + charsetName(charset));
}

void HttpRequest::setJsonBody(const JsonValue& json, Charset charset) {
  setTextBody(json.toText(), "application/json", charset);
}

void HttpRequest::setJsonBody(const QByteArray& utf8Json) {
  setBody(utf8Json, "application/json; charset=utf-8");
}

void HttpRequest::setFormBody(const FormFields& fields, Charset charset) {
  QByteArray type = "application/x-www-form-urlencoded";
  if (charset != Charset::Utf8) type += "; charset=" + charsetName(charset);
  setBody(formUrlEncode(fields, charset), type);
}

void HttpRequest::setMultipartBody(const MultipartBody& multipart) {
  setBody(multipart.toBytes(), multipart.contentType());
}

QByteArray HttpResponse::header(const QByteArray& name) const {
  return headerValue(headers, name);
}

QString HttpResponse::text(Charset fallback) const {
  Charset charset = fallback;
  charsetFromName(charsetParameter(header("Content-Type")), &charset);
  return decodeText(body, charset);
}

// Works on the encoded bytes, so é becomes %C3%A9 in UTF-8 but %E9 in Latin-1.
QByteArray formUrlEncodeText(const QString& text, Charset charset) {
  QByteArray out;
  for (char c : encodeText(text, charset)) {
    // char may be signed; without the cast a byte above 127 could turn negative and give more than
    // two digits.
    const auto u = uchar(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
        u == '_' || u == '*') {
      out += c;
    } else if (u == ' ') {
      out += '+';
    } else {
      out += '%';
      // Pads to two digits: a line feed gives a, then 0a, then %0A.
      out += QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
    }
  }
  return out;
}

QByteArray formUrlEncode(const FormFields& fields, Charset charset) {
  QByteArray out;
  for (const auto& f : fields) {
    // A field adds at least its '=', so out is empty only before the first one, even when names
    // and values are empty.
    if (!out.isEmpty()) out += '&';
    out += formUrlEncodeText(f.first, charset) + '=' + formUrlEncodeText(f.second, charset);
  }
  return out;
}

}  // namespace zorda::net

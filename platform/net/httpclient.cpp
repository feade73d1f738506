/*
 * Turns one call into a chain of single exchanges. send(), get() and download() end in
 * Private::sendFollowing(), which hands each hop to sendOnce() and from there to wire::exchange(),
 * then decides from the status and Location whether to go round again. One deadline, made before
 * the first hop, covers the chain. download() passes a QSaveFile down the same path and commits it
 * only after a 2xx answer.
 */
#include "platform/net/httpclient.h"

#include "platform/net/httpwire.h"
#include "platform/net/neterror.h"

#include <QDeadlineTimer>
#include <QSaveFile>

namespace zorda::net {

namespace {

// 300 and 304 are left out, so they go back to the caller even with a Location.
bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Fills in the scheme's port, so that sameOrigin() treats an https address without a port and one
// with :443 as equal.
int effectivePort(const QUrl& url) {
  return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

}  // namespace

struct HttpClient::Private {
  HttpSettings settings;

  HttpResponse sendOnce(const HttpRequest& request, QSaveFile* sink, const QDeadlineTimer& deadline);
  HttpResponse sendFollowing(HttpRequest request, QSaveFile* sink);
};

HttpClient::HttpClient(const HttpSettings& settings) : d(std::make_unique<Private>()) {
  d->settings = settings;
}

HttpClient::~HttpClient() = default;

HttpSettings HttpClient::settings() const {
  return d->settings;
}

void HttpClient::setSettings(const HttpSettings& settings) {
  d->settings = settings;
}

HttpResponse HttpClient::send(const HttpRequest& request) {
  return d->sendFollowing(request, nullptr);
}

HttpResponse HttpClient::get(const QUrl& url) {
  return send(HttpRequest("GET", url));
}

// A throw before commit() destroys the QSaveFile uncommitted, which discards the temporary file
// and leaves filePath untouched.
HttpResponse HttpClient::download(const HttpRequest& request, const QString& filePath) {
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly))
    throw NetError(NetError::Kind::File,
                   QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(filePath, file.errorString()));
  HttpResponse response = d->sendFollowing(request, &file);
  if (!response.isSuccess()) {
    // No byte of an error body reached the file; committing would put an empty one in place of the
    // old.
    file.cancelWriting();
    return response;
  }
  if (!file.commit())
    throw NetError(NetError::Kind::File,
                   QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(filePath, file.errorString()));
  return response;
}

HttpResponse HttpClient::Private::sendFollowing(HttpRequest request, QSaveFile* sink) {
  const QDeadlineTimer deadline(settings.totalTimeoutMs);
  for (int hop = 0;; ++hop) {
    HttpResponse response = sendOnce(request, sink, deadline);
    const QByteArray location = response.header("Location");
    if (!settings.followRedirects || !isRedirect(response.status) || location.isEmpty()) return response;
    const QUrl from = request.effectiveUrl();
    const QUrl to = from.resolved(QUrl::fromEncoded(location));
    // Only within the same scheme, host and port: a redirect elsewhere is the peer's answer, handed
    // to the caller as it came, and nothing is sent to the other address.
    if (!sameOrigin(from, to)) return response;
    // hop counts the redirects already followed: with maxRedirects 10, the eleventh redirect
    // throws after eleven requests.
    if (hop >= settings.maxRedirects)
      throw NetError(NetError::Kind::TooManyRedirects, QStringLiteral("Too many redirects."));
    HttpRequest next = request;
    next.clearQueryItems();  // they travel inside the new address
    next.setUrl(to);
    const QByteArray method = request.method();
    // 303 turns any method but HEAD into GET; 301 and 302 do so just for POST, so a PUT answered
    // with 302 is repeated as PUT with its body, as with 307 and 308.
    if (response.status == 303 || ((response.status == 301 || response.status == 302) && method == "POST")) {
      if (method != "HEAD") next.setMethod("GET");
      // The empty type also removes Content-Type, which would otherwise describe a body no longer
      // sent.
      next.setBody({}, {});
    }
    request = next;
  }
}

HttpResponse HttpClient::Private::sendOnce(const HttpRequest& request, QSaveFile* sink,
                                           const QDeadlineTimer& deadline) {
  const QUrl url = request.effectiveUrl();
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 &&
       url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0))
    throw NetError(NetError::Kind::Other, QStringLiteral("Endereço inválido: %1").arg(url.toString()));
  // Written once on a connection of its own: a connection the peer closes or resets before it
  // answers fails the call, and the request is never sent again behind the caller's back.
  return wire::exchange(settings, request, sink, deadline);
}

}  // namespace zorda::net

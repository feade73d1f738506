#include "platform/net/httpclient.h"

#include "platform/net/neterror.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace zorda::net {

namespace {

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int effectivePort(const QUrl& url) {
  return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

NetError tlsError(const QList<QSslError>& errors, const QString& fallback) {
  QStringList texts;
  for (const QSslError& e : errors) texts << e.errorString();
  return NetError(NetError::Kind::TlsFailure, QStringLiteral("Error connecting with SSL.\r\n") +
                                                  (texts.isEmpty() ? fallback : texts.join(QStringLiteral("; "))));
}

}  // namespace

struct HttpClient::Private {
  HttpSettings settings;
  QNetworkAccessManager manager;

  HttpResponse sendOnce(const HttpRequest& request, QSaveFile* sink, const QDeadlineTimer& deadline);
  HttpResponse sendFollowing(HttpRequest request, QSaveFile* sink);
};

HttpClient::HttpClient(const HttpSettings& settings) : d(std::make_unique<Private>()) {
  d->settings = settings;
  d->manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() = default;

HttpSettings HttpClient::settings() const {
  return d->settings;
}

void HttpClient::setSettings(const HttpSettings& settings) {
  d->settings = settings;
  // Kept connections carry the TLS configuration they were opened with.
  d->manager.clearConnectionCache();
}

HttpResponse HttpClient::send(const HttpRequest& request) {
  return d->sendFollowing(request, nullptr);
}

HttpResponse HttpClient::get(const QUrl& url) {
  return send(HttpRequest("GET", url));
}

HttpResponse HttpClient::download(const HttpRequest& request, const QString& filePath) {
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly))
    throw NetError(NetError::Kind::File,
                   QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(filePath, file.errorString()));
  HttpResponse response = d->sendFollowing(request, &file);
  if (!response.isSuccess()) {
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
    if (hop >= settings.maxRedirects)
      throw NetError(NetError::Kind::TooManyRedirects, QStringLiteral("Too many redirects."));
    HttpRequest next = request;
    next.clearQueryItems();  // they travel inside the new address
    next.setUrl(to);
    const QByteArray method = request.method();
    if (response.status == 303 || ((response.status == 301 || response.status == 302) && method == "POST")) {
      if (method != "HEAD") next.setMethod("GET");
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

  QNetworkRequest nr(url);
  nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  nr.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  nr.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  nr.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  nr.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  nr.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  if (!settings.userAgent.isEmpty()) nr.setRawHeader("User-Agent", settings.userAgent);
  for (const auto& h : request.headers()) nr.setRawHeader(h.first, h.second);
  if (request.auth() != HttpRequest::Auth::None) nr.setRawHeader("Authorization", request.authorizationHeader());
  const QByteArray method = request.method();
  const bool carriesBody = !request.body().isEmpty() || (method != "GET" && method != "HEAD" && method != "DELETE");
  if (carriesBody) nr.setHeader(QNetworkRequest::ContentLengthHeader, request.body().size());

  if (deadline.hasExpired()) throw NetError::totalTimeout(settings.totalTimeoutMs);

  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!settings.extraCaCertificates.isEmpty()) tls.addCaCertificates(settings.extraCaCertificates);
  nr.setSslConfiguration(tls);

  QNetworkReply* reply =
      carriesBody ? manager.sendCustomRequest(nr, method, request.body()) : manager.sendCustomRequest(nr, method);

  enum class Fired { None, Connect, Read, Total, TooLarge, File } fired = Fired::None;
  QList<QSslError> sslErrors;
  QByteArray body;
  qint64 received = 0;  // body bytes, whether kept in memory or written to the sink
  bool headersRead = false;
  bool toSink = false;

  QEventLoop loop;
  QTimer connectTimer;
  QTimer readTimer;
  QTimer totalTimer;
  connectTimer.setSingleShot(true);
  readTimer.setSingleShot(true);
  totalTimer.setSingleShot(true);

  auto stop = [&](Fired why) {
    if (fired != Fired::None) return;
    fired = why;
    reply->abort();
  };

  auto connected = [&] {
    if (connectTimer.isActive()) {
      connectTimer.stop();
      readTimer.start(settings.readTimeoutMs);
    }
  };
  auto activity = [&] {
    connected();
    readTimer.start(settings.readTimeoutMs);
  };
  auto readHeaders = [&] {
    if (headersRead) return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return;
    headersRead = true;
    toSink = sink && status.toInt() >= 200 && status.toInt() <= 299;
  };
  QObject::connect(reply, &QNetworkReply::encrypted, &loop, connected);
  QObject::connect(reply, &QNetworkReply::requestSent, &loop, connected);
  QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 sent, qint64) {
    if (sent > 0) activity();
  });
  // A declared length over the limit fails at once; without one, the bytes are counted.
  auto checkDeclaredLength = [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (method != "HEAD" && length.isValid() && length.toLongLong() > settings.maxResponseBytes) stop(Fired::TooLarge);
  };
  auto take = [&](const QByteArray& chunk) {
    received += chunk.size();
    if (received > settings.maxResponseBytes) {
      stop(Fired::TooLarge);
    } else if (toSink) {
      if (sink->write(chunk) != chunk.size()) stop(Fired::File);
    } else {
      body += chunk;
    }
  };
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    if (fired != Fired::None) return;
    activity();
    readHeaders();
    checkDeclaredLength();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    if (fired != Fired::None) return;
    activity();
    readHeaders();
    take(reply->readAll());
  });
  QObject::connect(reply, &QNetworkReply::sslErrors, &loop,
                   [&](const QList<QSslError>& errors) { sslErrors += errors; });
  QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] { stop(Fired::Connect); });
  QObject::connect(&readTimer, &QTimer::timeout, &loop, [&] { stop(Fired::Read); });
  QObject::connect(&totalTimer, &QTimer::timeout, &loop, [&] { stop(Fired::Total); });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

  connectTimer.start(settings.connectTimeoutMs);
  totalTimer.start(int(qMax<qint64>(0, deadline.remainingTime())));
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  connectTimer.stop();
  readTimer.stop();
  totalTimer.stop();

  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> guard(reply, [](QNetworkReply* r) { r->deleteLater(); });
  if (fired == Fired::None) {
    readHeaders();
    checkDeclaredLength();
  }
  if (fired == Fired::None && reply->isOpen()) take(reply->readAll());

  switch (fired) {
    case Fired::Connect: throw NetError::connectTimeout(url.host(), quint16(effectivePort(url)));
    case Fired::Read: throw NetError::readTimeout();
    case Fired::Total: throw NetError::totalTimeout(settings.totalTimeoutMs);
    case Fired::TooLarge: throw NetError::responseTooLarge(settings.maxResponseBytes);
    case Fired::File:
      throw NetError(
          NetError::Kind::File,
          QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(sink->fileName(), sink->errorString()));
    case Fired::None: break;
  }

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = reply->error();
  const bool transportError = error != QNetworkReply::NoError && int(error) < 200;
  if (!status.isValid() || transportError) {
    switch (error) {
      case QNetworkReply::ConnectionRefusedError: throw NetError::connectionRefused();
      case QNetworkReply::HostNotFoundError: throw NetError::hostNotFound(url.host());
      case QNetworkReply::TimeoutError: throw NetError::readTimeout();
      case QNetworkReply::SslHandshakeFailedError: throw tlsError(sslErrors, reply->errorString());
      case QNetworkReply::RemoteHostClosedError:
        throw NetError(NetError::Kind::ConnectionClosed, QStringLiteral("Connection Closed Gracefully."));
      default:
        if (!sslErrors.isEmpty()) throw tlsError(sslErrors, reply->errorString());
        if (int(error) >= 300 && int(error) < 400) throw NetError(NetError::Kind::Protocol, reply->errorString());
        throw NetError(NetError::Kind::Other, reply->errorString());
    }
  }

  HttpResponse response;
  response.status = status.toInt();
  response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
  for (const auto& pair : reply->rawHeaderPairs()) response.headers.append(pair);
  response.body = body;
  response.url = url;
  return response;
}

}  // namespace zorda::net

#include "platform/net/testing/stubhttpserver.h"

#include <sys/socket.h>

#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <stdexcept>

namespace zorda::net::testing {

namespace {

QByteArray reasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

QString formDecode(const QByteArray& s) {
  QByteArray b = s;
  b.replace('+', ' ');
  return QString::fromUtf8(QByteArray::fromPercentEncoding(b));
}

// Accepts plain or TLS connections; TLS is switched on by giving a certificate.
class Listener : public QTcpServer {
 public:
  QSslCertificate certificate;
  QSslKey key;
  std::function<void(QTcpSocket*)> onConnection;

 protected:
  void incomingConnection(qintptr descriptor) override {
    if (certificate.isNull()) {
      auto* socket = new QTcpSocket(this);
      socket->setSocketDescriptor(descriptor);
      onConnection(socket);
      return;
    }
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // A client that refuses our certificate just goes away.
    connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
    connect(socket, &QAbstractSocket::errorOccurred, socket, [socket] { socket->deleteLater(); });
    onConnection(socket);
    socket->startServerEncryption();
  }
};

}  // namespace

StubAnswer StubAnswer::text(int status, const QByteArray& body, const QByteArray& contentType) {
  StubAnswer a;
  a.status = status;
  a.body = body;
  a.headers.append({"Content-Type", contentType});
  return a;
}

StubAnswer StubAnswer::json(int status, const QByteArray& body) {
  return text(status, body, "application/json; charset=utf-8");
}

StubAnswer StubAnswer::xml(int status, const QByteArray& body, const QByteArray& contentType) {
  return text(status, body, contentType);
}

StubAnswer StubAnswer::redirect(int status, const QByteArray& location) {
  StubAnswer a;
  a.status = status;
  a.headers.append({"Location", location});
  return a;
}

StubAnswer StubAnswer::silence(int delayMs) {
  StubAnswer a;
  a.delayMs = delayMs;
  return a;
}

StubAnswer StubAnswer::hangUp() {
  StubAnswer a;
  a.closeWithoutAnswer = true;
  return a;
}

StubAnswer StubAnswer::reset() {
  StubAnswer a;
  a.resetWithoutAnswer = true;
  return a;
}

StubAnswer StubAnswer::truncated(const QByteArray& body, int sentBytes) {
  StubAnswer a = text(200, body);
  a.truncateBodyAt = sentBytes;
  return a;
}

StubAnswer StubAnswer::trickle(const QByteArray& body, int everyMs) {
  StubAnswer a = text(200, body);
  a.trickleMs = everyMs;
  return a;
}

QByteArray RecordedRequest::header(const QByteArray& name) const {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const {
  for (const auto& h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QList<QPair<QString, QString>> RecordedRequest::queryItems() const {
  QList<QPair<QString, QString>> items;
  if (rawQuery.isEmpty()) return items;
  for (const QByteArray& pair : rawQuery.split('&')) {
    const int eq = pair.indexOf('=');
    if (eq < 0)
      items.append({formDecode(pair), QString()});
    else
      items.append({formDecode(pair.left(eq)), formDecode(pair.mid(eq + 1))});
  }
  return items;
}

QString RecordedRequest::queryValue(const QString& name) const {
  for (const auto& item : queryItems())
    if (item.first == name) return item.second;
  return {};
}

struct StubHttpServer::Private {
  Listener listener;
  bool tls = false;
  QHash<QString, QList<StubAnswer>> scripts;
  QHash<QString, StubHandler> handlers;
  StubAnswer defaultAnswer = StubAnswer::text(404, {});
  StubHandler defaultHandler;
  QList<RecordedRequest> requests;

  StubAnswer nextAnswer(const QString& path) {
    auto it = scripts.find(path);
    if (it == scripts.end() || it->isEmpty()) return defaultAnswer;
    return it->size() > 1 ? it->takeFirst() : it->first();
  }

  void serve(QTcpSocket* socket);
};

// Reads one request off the socket, then answers it and closes.
void StubHttpServer::Private::serve(QTcpSocket* socket) {
  auto buffer = std::make_shared<QByteArray>();
  auto done = std::make_shared<bool>(false);
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, done] {
    if (*done) return;
    *buffer += socket->readAll();
    const int headerEnd = int(buffer->indexOf("\r\n\r\n"));
    if (headerEnd < 0) return;
    RecordedRequest request;
    const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.target = start.value(1);
    for (int i = 1; i < lines.size(); ++i) {
      const QByteArray line = lines[i].trimmed();
      const int colon = line.indexOf(':');
      if (colon > 0) request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    QByteArray rest = buffer->mid(headerEnd + 4);
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
      QByteArray body;
      int pos = 0;
      for (;;) {
        const int lineEnd = int(rest.indexOf("\r\n", pos));
        if (lineEnd < 0) return;  // wait for more
        bool ok = false;
        const int size = rest.mid(pos, lineEnd - pos).split(';').first().trimmed().toInt(&ok, 16);
        if (!ok) break;
        if (size == 0) break;
        if (rest.size() < lineEnd + 2 + size + 2) return;
        body += rest.mid(lineEnd + 2, size);
        pos = lineEnd + 2 + size + 2;
      }
      request.body = body;
    } else {
      const int length = request.header("Content-Length").toInt();
      if (rest.size() < length) return;
      request.body = rest.left(length);
    }
    *done = true;
    const int q = int(request.target.indexOf('?'));
    const QByteArray rawPath = q < 0 ? request.target : request.target.left(q);
    request.rawQuery = q < 0 ? QByteArray() : request.target.mid(q + 1);
    request.path = QString::fromUtf8(QByteArray::fromPercentEncoding(rawPath));
    requests.append(request);

    const auto handler = handlers.constFind(request.path);
    const StubAnswer answer = handler != handlers.constEnd()                          ? (*handler)(request)
                              : !scripts.contains(request.path) && defaultHandler ? defaultHandler(request)
                                                                                   : nextAnswer(request.path);
    QPointer<QTcpSocket> guard(socket);
    auto reply = [guard, answer] {
      if (!guard) return;
      if (answer.closeWithoutAnswer) {
        guard->disconnectFromHost();
        return;
      }
      if (answer.resetWithoutAnswer) {
        // A zero linger makes the close a reset rather than an orderly end.
        const struct linger now = {1, 0};
        ::setsockopt(int(guard->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
        guard->abort();
        return;
      }
      QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonFor(answer.status) + "\r\n";
      for (const auto& h : answer.headers) out += h.first + ": " + h.second + "\r\n";
      if (!answer.withoutLength) out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
      out += "Connection: close\r\n\r\n";
      const QByteArray body = answer.truncateBodyAt >= 0 ? answer.body.left(answer.truncateBodyAt) : answer.body;
      if (answer.trickleMs <= 0) {
        guard->write(out + body);
        guard->disconnectFromHost();
        return;
      }
      guard->write(out);
      auto* timer = new QTimer(guard);
      auto sent = std::make_shared<qsizetype>(0);
      QObject::connect(timer, &QTimer::timeout, guard, [guard, timer, sent, body] {
        if (*sent >= body.size()) {
          timer->stop();
          guard->disconnectFromHost();
          return;
        }
        guard->write(body.mid((*sent)++, 1));
      });
      timer->start(answer.trickleMs);
    };
    if (answer.delayMs > 0)
      QTimer::singleShot(answer.delayMs, socket, reply);
    else
      reply();
  });
}

StubHttpServer::StubHttpServer(QObject* parent, quint16 port) : QObject(parent), d(std::make_unique<Private>()) {
  d->listener.onConnection = [this](QTcpSocket* socket) { d->serve(socket); };
  if (!d->listener.listen(QHostAddress::LocalHost, port))
    throw std::runtime_error("stub HTTP server: cannot listen on 127.0.0.1");
}

StubHttpServer::~StubHttpServer() = default;

void StubHttpServer::useTls(const QSslCertificate& certificate, const QSslKey& key) {
  d->listener.certificate = certificate;
  d->listener.key = key;
  d->tls = true;
}

quint16 StubHttpServer::port() const {
  return d->listener.serverPort();
}

QUrl StubHttpServer::url(const QString& pathAndQuery) const {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                  .arg(d->tls ? QStringLiteral("https") : QStringLiteral("http"))
                  .arg(port())
                  .arg(pathAndQuery));
}

void StubHttpServer::setAnswer(const QString& path, const StubAnswer& answer) {
  d->scripts[path] = {answer};
}

void StubHttpServer::setAnswers(const QString& path, const QList<StubAnswer>& answers) {
  d->scripts[path] = answers;
}

void StubHttpServer::setHandler(const QString& path, StubHandler handler) {
  d->handlers[path] = std::move(handler);
}

void StubHttpServer::setDefaultAnswer(const StubAnswer& answer) {
  d->defaultAnswer = answer;
}

void StubHttpServer::setDefaultHandler(StubHandler handler) {
  d->defaultHandler = std::move(handler);
}

QList<RecordedRequest> StubHttpServer::requests() const {
  return d->requests;
}

RecordedRequest StubHttpServer::lastRequest() const {
  if (d->requests.isEmpty()) throw std::logic_error("stub HTTP server: no request received");
  return d->requests.last();
}

int StubHttpServer::requestCount() const {
  return int(d->requests.size());
}

void StubHttpServer::clearRequests() {
  d->requests.clear();
}

}  // namespace zorda::net::testing

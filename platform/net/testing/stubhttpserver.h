#pragma once

#include "platform/net/httpmessage.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>

#include <functional>
#include <memory>

namespace zorda::net::testing {

// What the stub answers to a request.
struct StubAnswer {
  int status = 200;
  HeaderList headers;
  QByteArray body;
  int delayMs = 0;                  // wait this long before answering
  bool closeWithoutAnswer = false;  // close the connection and send nothing
  bool resetWithoutAnswer = false;  // reset the connection (TCP RST) and send nothing
  int truncateBodyAt = -1;          // >= 0: announce the whole body, send this many bytes, close
  bool withoutLength = false;       // no Content-Length: the body ends when the connection closes
  int trickleMs = 0;                // send the body one byte at a time, one every trickleMs

  static StubAnswer text(int status, const QByteArray& body,
                         const QByteArray& contentType = "text/plain; charset=utf-8");
  static StubAnswer json(int status, const QByteArray& body);
  static StubAnswer xml(int status, const QByteArray& body, const QByteArray& contentType = "text/xml; charset=utf-8");
  static StubAnswer redirect(int status, const QByteArray& location);
  static StubAnswer silence(int delayMs);  // answers 200 only after the delay
  static StubAnswer hangUp();
  // The request read, the connection reset instead of answered.
  static StubAnswer reset();
  // Headers and the first bytes of the body, then the connection closes mid-body.
  static StubAnswer truncated(const QByteArray& body, int sentBytes);
  // 200 with the headers at once and then the body a byte at a time: a peer that is never
  // silent for long but takes its time over the whole.
  static StubAnswer trickle(const QByteArray& body, int everyMs);
};

// A request as the stub received it, bytes as they came over the wire.
struct RecordedRequest {
  QByteArray method;
  QByteArray target;    // as sent: path and query, still encoded
  QString path;         // decoded, without the query
  QByteArray rawQuery;  // still encoded
  HeaderList headers;   // in the order received
  QByteArray body;      // de-chunked

  QByteArray header(const QByteArray& name) const;  // empty when absent
  bool hasHeader(const QByteArray& name) const;
  // Query values decoded the way servers decode forms ('+' as a blank, %XX as bytes, UTF-8).
  QList<QPair<QString, QString>> queryItems() const;
  QString queryValue(const QString& name) const;
};

// Computes the answer to one request (a peer with state of its own).
using StubHandler = std::function<StubAnswer(const RecordedRequest& request)>;

// An HTTP/1.1 peer on 127.0.0.1 for tests, on the caller's thread. It listens from construction
// on a free port, answers each request from a script per path, closes every connection after
// one answer, and records every request.
class StubHttpServer : public QObject {
  Q_OBJECT
 public:
  // port 0: a free port.
  explicit StubHttpServer(QObject* parent = nullptr, quint16 port = 0);
  ~StubHttpServer() override;

  // Serve HTTPS with this certificate from now on.
  void useTls(const QSslCertificate& certificate, const QSslKey& key);

  quint16 port() const;
  // "http://127.0.0.1:<port>" (or https) followed by pathAndQuery.
  QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;

  // Every request to path gets this answer.
  void setAnswer(const QString& path, const StubAnswer& answer);
  // Answers given one per request in order; the last one then repeats.
  void setAnswers(const QString& path, const QList<StubAnswer>& answers);
  // Every request to path is answered by the handler (wins over a scripted answer).
  void setHandler(const QString& path, StubHandler handler);
  // For paths without a script; 404 with an empty body unless set.
  void setDefaultAnswer(const StubAnswer& answer);
  // For paths without a script or a handler of their own (paths carrying ids); wins over the
  // default answer.
  void setDefaultHandler(StubHandler handler);

  QList<RecordedRequest> requests() const;
  RecordedRequest lastRequest() const;  // throws std::logic_error when nothing came
  int requestCount() const;
  void clearRequests();

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace zorda::net::testing

#pragma once
// The HTTP/1.1 exchange under HttpClient: one request written once on a connection of its own,
// and the reader of the answer that comes back on it.
//
// A request is never written twice. When the peer closes or resets the connection before its
// answer is complete, the call fails with that transport error: the peer may have acted on the
// request, and only the caller can tell whether asking again is safe.

#include "platform/net/httpmessage.h"
#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QDeadlineTimer;
class QSaveFile;

namespace zorda::net {

struct HttpSettings;

// Reads one answer from the bytes of a connection as they arrive: the status line (interim 1xx
// answers skipped), the headers, and the body framed by chunks, by Content-Length or by the end
// of the connection. Lines may end in CRLF or a bare LF.
class ZORDA_NET_EXPORT HttpResponseReader {
 public:
  enum class State { StatusLine, Headers, Body, Done, Failed };

  // headRequest: the answer to a HEAD carries no body whatever its headers say.
  explicit HttpResponseReader(bool headRequest = false);

  // Takes the next bytes; returns the body bytes they complete (chunk framing removed). Bytes
  // after the end of the answer are ignored.
  QByteArray feed(const QByteArray& bytes);
  // The connection ended. True when the answer is complete (a body that runs to the close ends
  // here); false when it was cut short, or was not HTTP.
  bool finish();

  State state() const { return m_state; }
  bool headersComplete() const { return m_state == State::Body || m_state == State::Done; }
  // Set when the bytes are not an HTTP answer (state Failed); empty for an answer cut short.
  QString protocolError() const { return m_error; }

  int status() const { return m_status; }
  QByteArray reasonPhrase() const { return m_reason; }
  HeaderList headers() const { return m_headers; }
  // The body length the headers declare, when the body is framed by Content-Length.
  std::optional<qint64> declaredLength() const;

 private:
  enum class Framing { None, Length, Chunked, UntilClose };
  enum class ChunkPart { Size, Data, DataEnd, Trailer };

  bool takeLine(QByteArray& line);
  void fail(const QString& why);
  void readStatusLine(const QByteArray& line);
  void readHeaderLine(const QByteArray& line);
  void headersEnded();
  void readBody(QByteArray& out);

  bool m_head;
  State m_state = State::StatusLine;
  QString m_error;
  QByteArray m_buffer;  // bytes not yet taken
  qint64 m_headerBytes = 0;
  int m_interimAnswers = 0;

  int m_status = 0;
  QByteArray m_reason;
  HeaderList m_headers;

  Framing m_framing = Framing::None;
  qint64 m_remaining = 0;  // of the declared length, or of the current chunk
  ChunkPart m_chunkPart = ChunkPart::Size;
};

namespace wire {

// Writes the request once on a new connection (TLS for https, the peer's certificate checked),
// reads the answer within the settings' limits and closes the connection. Transport failures,
// time-outs and unreadable answers throw NetError; an HTTP error status is an answer.
HttpResponse exchange(const HttpSettings& settings, const HttpRequest& request, QSaveFile* sink,
                      const QDeadlineTimer& deadline);

// The bytes of the request's head and body as they go on the wire (for the exchange and its
// tests). Throws NetError when a method, header name or value could change the message's framing.
QByteArray requestBytes(const HttpRequest& request, const QUrl& url, const QByteArray& userAgent);

}  // namespace wire

}  // namespace zorda::net

/*
 * Performs one HTTP/1.1 exchange over a fresh socket. requestBytes() checks and serialises the
 * request, exchange() writes it and passes incoming bytes to an HttpResponseReader, and the reader
 * strips the framing and returns body bytes, which go to memory or, for a 2xx answer, to the sink.
 * The reader knows nothing of sockets: it is a state machine that keeps incomplete input in
 * m_buffer, so bytes may be split anywhere. Timers and socket signals drive a local event loop and
 * record why it ended; after the loop the outcome becomes a NetError or a response.
 */
#include "platform/net/httpwire.h"

#include "platform/net/httpclient.h"
#include "platform/net/neterror.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

namespace zorda::net {

namespace {

// Longest status line plus headers an answer may have, and longest chunk-size line.
constexpr qint64 kMaxHeaderBytes = 256 * 1024;
// Holds for any line taken in State::Body, so trailer lines obey it too, each on its own.
constexpr int kMaxChunkLine = 4096;
// Interim answers (100 Continue, 102 Processing) a peer may send before its final one.
constexpr int kMaxInterimAnswers = 16;

bool isTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  static const char extra[] = "!#$%&'*+-.^_`|~";
  for (const char* p = extra; *p; ++p)
    if (*p == c) return true;
  return false;
}

bool isToken(const QByteArray& s) {
  if (s.isEmpty()) return false;
  for (char c : s)
    if (!isTokenChar(c)) return false;
  return true;
}

// A header value may hold any visible byte, blanks and tabs; no line break, no NUL.
bool isFieldValue(const QByteArray& s) {
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u == '\r' || u == '\n' || u == 0) return false;
  }
  return true;
}

// A run of decimal digits, without overflow.
std::optional<qint64> decimal(const QByteArray& s) {
  // 18 digits stay below 10^18, which fits qint64; 19 could pass its maximum of about 9.2 * 10^18.
  // Signs and blanks fail the loop below.
  if (s.isEmpty() || s.size() > 18) return std::nullopt;
  qint64 v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A chunk size: hex digits (extensions after ';' ignored), without overflow.
std::optional<qint64> chunkSize(const QByteArray& line) {
  QByteArray hex = line;
  const qsizetype semicolon = hex.indexOf(';');
  if (semicolon >= 0) hex.truncate(semicolon);
  hex = hex.trimmed();
  // 15 hex digits stay below 2^60, so the multiplication cannot overflow; leading zeros count
  // towards the limit. 1A;name=x arrives here as 1A and gives 1 * 16 + 10 = 26.
  if (hex.isEmpty() || hex.size() > 15) return std::nullopt;
  qint64 v = 0;
  for (char c : hex) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = v * 16 + d;
  }
  return v;
}

int defaultPort(const QUrl& url) {
  return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

NetError tlsError(const QList<QSslError>& errors, const QString& fallback) {
  QStringList texts;
  for (const QSslError& e : errors) texts << e.errorString();
  return NetError(NetError::Kind::TlsFailure, QStringLiteral("Error connecting with SSL.\r\n") +
                                                  (texts.isEmpty() ? fallback : texts.join(QStringLiteral("; "))));
}

NetError closedEarly() {
  return NetError(NetError::Kind::ConnectionClosed, QStringLiteral("Connection Closed Gracefully."));
}

// Headers the exchange itself writes from the message: a caller's copy is not sent.
bool isFramingHeader(const QByteArray& name) {
  static const char* const own[] = {"Host", "Content-Length", "Transfer-Encoding", "Connection"};
  for (const char* n : own)
    if (name.compare(n, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------- reading the answer

HttpResponseReader::HttpResponseReader(bool headRequest) : m_head(headRequest) {}

// Empty for chunked or read-to-close bodies, whose size is not known beforehand. The first match
// will do, since headersEnded() has refused lengths that differ.
std::optional<qint64> HttpResponseReader::declaredLength() const {
  if (m_framing != Framing::Length) return std::nullopt;
  for (const auto& h : m_headers)
    if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0) return decimal(h.second.trimmed());
  return std::nullopt;
}

// Failed is final: feed() ignores further bytes, and the loops in feed() and readBody() stop on
// the state change.
void HttpResponseReader::fail(const QString& why) {
  m_state = State::Failed;
  m_error = why;
  m_buffer.clear();
}

// Takes one line off m_buffer without its line end; LF alone is accepted as well as CRLF. False
// means either that more bytes are needed or that the reader has failed, so callers just return
// and the state tells which.
bool HttpResponseReader::takeLine(QByteArray& line) {
  const qsizetype lf = m_buffer.indexOf('\n');
  if (lf < 0) {
    // An unfinished line is measured too, or a peer that never sends LF could grow the buffer
    // without end.
    if (m_state == State::Body ? m_buffer.size() > kMaxChunkLine : m_headerBytes + m_buffer.size() > kMaxHeaderBytes)
      fail(QStringLiteral("Resposta inválida do servidor: linha longa demais."));
    return false;
  }
  if (m_state == State::Body && lf > kMaxChunkLine) {
    fail(QStringLiteral("Resposta inválida do servidor: linha longa demais."));
    return false;
  }
  line = m_buffer.left(lf);
  m_buffer.remove(0, lf + 1);
  if (m_state != State::Body) {
    // The count runs on through blank lines and interim answers, so the limit covers everything
    // before the body, not one header block.
    m_headerBytes += lf + 1;
    if (m_headerBytes > kMaxHeaderBytes) {
      fail(QStringLiteral("Resposta inválida do servidor: cabeçalhos longos demais."));
      return false;
    }
  }
  if (line.endsWith('\r')) line.chop(1);
  return true;
}

void HttpResponseReader::readStatusLine(const QByteArray& line) {
  // Blank lines before the status line are tolerated.
  if (line.isEmpty()) return;
  // "HTTP/1.x SSS reason"
  if (!line.startsWith("HTTP/1.") || line.size() < 12 || line.at(8) != ' ') {
    fail(QStringLiteral("Resposta inválida do servidor: não é HTTP."));
    return;
  }
  // In HTTP/1.1 200 OK the code sits at 9 to 11, a blank at 12 and the reason from 13. A line that
  // ends after the code is valid and gives an empty reason.
  const auto code = decimal(line.mid(9, 3));
  if (!code || (line.size() > 12 && line.at(12) != ' ') || *code < 100) {
    fail(QStringLiteral("Resposta inválida do servidor: situação ilegível."));
    return;
  }
  m_status = int(*code);
  m_reason = line.size() > 13 ? line.mid(13) : QByteArray();
  // Drops the headers of an interim answer, so they do not mix with the final ones.
  m_headers.clear();
  m_state = State::Headers;
}

void HttpResponseReader::readHeaderLine(const QByteArray& line) {
  if (line.isEmpty()) {
    headersEnded();
    return;
  }
  if ((line.at(0) == ' ' || line.at(0) == '\t')) {
    // An old folded continuation: it belongs to the header before it.
    if (m_headers.isEmpty()) {
      fail(QStringLiteral("Resposta inválida do servidor: cabeçalho ilegível."));
      return;
    }
    m_headers.last().second += ' ' + line.trimmed();
    return;
  }
  const qsizetype colon = line.indexOf(':');
  if (colon <= 0 || !isToken(line.left(colon))) {
    fail(QStringLiteral("Resposta inválida do servidor: cabeçalho ilegível."));
    return;
  }
  m_headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
}

// Chooses how the body ends, in this order: no body at all, Transfer-Encoding, Content-Length,
// close of the connection.
void HttpResponseReader::headersEnded() {
  if (m_status < 200) {
    // 101 would switch the connection to another protocol, so no final HTTP answer could follow.
    if (m_status == 101 || ++m_interimAnswers > kMaxInterimAnswers) {
      fail(QStringLiteral("Resposta inválida do servidor: resposta provisória inesperada."));
      return;
    }
    // An interim answer: the final one follows.
    m_state = State::StatusLine;
    return;
  }
  // These answers have no body even when they declare a Content-Length; waiting for one would run
  // into the read time-out.
  if (m_head || m_status == 204 || m_status == 304) {
    m_framing = Framing::None;
    m_state = State::Done;
    return;
  }
  QByteArray transferEncoding;
  std::optional<qint64> length;
  bool lengthSeen = false;
  for (const auto& h : m_headers) {
    if (h.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
      // Repeated headers read as one list: gzip and chunked in two headers give gzip,chunked,
      // whose last item is chunked.
      if (!transferEncoding.isEmpty()) transferEncoding += ',';
      transferEncoding += h.second;
    } else if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0) {
      const auto v = decimal(h.second.trimmed());
      if (!v || (lengthSeen && length != v)) {
        fail(QStringLiteral("Resposta inválida do servidor: tamanho do corpo ilegível."));
        return;
      }
      lengthSeen = true;
      length = v;
    }
  }
  if (!transferEncoding.isEmpty()) {
    // The last coding tells the framing; a body not chunked runs to the close.
    const QList<QByteArray> codings = transferEncoding.split(',');
    m_framing = codings.last().trimmed().compare("chunked", Qt::CaseInsensitive) == 0 ? Framing::Chunked
                                                                                       : Framing::UntilClose;
    m_chunkPart = ChunkPart::Size;
  } else if (length) {
    m_framing = Framing::Length;
    m_remaining = *length;
  } else {
    m_framing = Framing::UntilClose;
  }
  // readBody() does nothing on an empty buffer, so a zero length has to be finished here.
  m_state = (m_framing == Framing::Length && m_remaining == 0) ? State::Done : State::Body;
}

// Progress lives in m_remaining and m_chunkPart, so the next feed() resumes where this one ran out
// of bytes, even in mid-chunk.
void HttpResponseReader::readBody(QByteArray& out) {
  while (m_state == State::Body && !m_buffer.isEmpty()) {
    switch (m_framing) {
      case Framing::UntilClose:
        out += m_buffer;
        m_buffer.clear();
        return;
      case Framing::Length: {
        const qint64 n = qMin<qint64>(m_remaining, m_buffer.size());
        out += m_buffer.left(n);
        m_buffer.remove(0, n);
        m_remaining -= n;
        if (m_remaining == 0) m_state = State::Done;
        break;
      }
      case Framing::Chunked: {
        QByteArray line;
        switch (m_chunkPart) {
          case ChunkPart::Size: {
            if (!takeLine(line)) return;
            const auto size = chunkSize(line);
            if (!size) {
              fail(QStringLiteral("Resposta inválida do servidor: bloco ilegível."));
              return;
            }
            m_remaining = *size;
            m_chunkPart = *size == 0 ? ChunkPart::Trailer : ChunkPart::Data;
            break;
          }
          case ChunkPart::Data: {
            const qint64 n = qMin<qint64>(m_remaining, m_buffer.size());
            out += m_buffer.left(n);
            m_buffer.remove(0, n);
            m_remaining -= n;
            if (m_remaining == 0) m_chunkPart = ChunkPart::DataEnd;
            break;
          }
          case ChunkPart::DataEnd:
            if (!takeLine(line)) return;
            // Data has to be followed by its line end at once; other bytes mean the size was wrong
            // and later sizes would be misread.
            if (!line.isEmpty()) {
              fail(QStringLiteral("Resposta inválida do servidor: bloco ilegível."));
              return;
            }
            m_chunkPart = ChunkPart::Size;
            break;
          case ChunkPart::Trailer:
            // Trailer fields are read and dropped; a blank line ends the answer.
            if (!takeLine(line)) return;
            if (line.isEmpty()) m_state = State::Done;
            break;
        }
        break;
      }
      case Framing::None:
        m_state = State::Done;
        return;
    }
  }
}

// Accepts bytes in pieces of whatever size and returns the body bytes they complete. Head lines
// are taken one by one until the state leaves StatusLine and Headers; what is left in the buffer
// is then body.
QByteArray HttpResponseReader::feed(const QByteArray& bytes) {
  QByteArray out;
  if (m_state == State::Done || m_state == State::Failed) return out;
  m_buffer += bytes;
  for (;;) {
    if (m_state == State::StatusLine || m_state == State::Headers) {
      QByteArray line;
      if (!takeLine(line)) break;
      if (m_state == State::StatusLine) readStatusLine(line);
      else readHeaderLine(line);
      continue;
    }
    if (m_state == State::Body) readBody(out);
    break;
  }
  // One answer per connection: bytes after its end are dropped.
  if (m_state == State::Done) m_buffer.clear();
  return out;
}

// To be called once the peer has closed. A close completes a body without declared size, but a
// Content-Length or chunked one still in progress stays incomplete and gives false.
bool HttpResponseReader::finish() {
  if (m_state == State::Body && m_framing == Framing::UntilClose) m_state = State::Done;
  return m_state == State::Done;
}

// ---------------------------------------------------------------- the exchange

namespace wire {

QByteArray requestBytes(const HttpRequest& request, const QUrl& url, const QByteArray& userAgent) {
  const QByteArray method = request.method();
  if (!isToken(method)) throw NetError(NetError::Kind::Other, QStringLiteral("Método HTTP inválido."));
  QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  // An address without a path gives an empty target or one starting at '?': ?x=1 becomes /?x=1.
  if (!target.startsWith('/')) target.prepend('/');
  if (!isFieldValue(target) || target.contains(' '))
    throw NetError(NetError::Kind::Other, QStringLiteral("Endereço inválido: %1").arg(url.toString()));

  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  // A host with colons is an IPv6 address and needs brackets to keep them apart from the port: ::1
  // becomes [::1].
  if (host.contains(':')) host = '[' + host + ']';
  if (url.port() != -1 && url.port() != defaultPort(url)) host += ':' + QByteArray::number(url.port());

  QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
  // A line break inside a value would end the header and start another one, so such input throws
  // instead of being sent.
  auto add = [&](const QByteArray& name, const QByteArray& value) {
    if (!isToken(name) || !isFieldValue(value))
      throw NetError(NetError::Kind::Other,
                     QStringLiteral("Cabeçalho HTTP inválido: %1").arg(QString::fromLatin1(name.left(64))));
    head += name + ": " + value + "\r\n";
  };
  HeaderList headers = request.headers();
  bool userAgentGiven = false;
  for (const auto& h : headers)
    if (h.first.compare("User-Agent", Qt::CaseInsensitive) == 0) userAgentGiven = true;
  if (!userAgentGiven) add("User-Agent", userAgent.isEmpty() ? QByteArray("Mozilla/5.0") : userAgent);
  for (const auto& h : headers)
    if (!isFramingHeader(h.first)) add(h.first, h.second);
  if (request.auth() != HttpRequest::Auth::None) add("Authorization", request.authorizationHeader());
  // A POST with an empty body still announces Content-Length: 0, while a bare GET, HEAD or DELETE
  // sends no length; a GET with a body sends both.
  const bool carriesBody = !request.body().isEmpty() || (method != "GET" && method != "HEAD" && method != "DELETE");
  if (carriesBody) add("Content-Length", QByteArray::number(request.body().size()));
  // One request per connection: nothing is left open to be written on again.
  head += "Connection: close\r\n\r\n";
  return carriesBody ? head + request.body() : head;
}

HttpResponse exchange(const HttpSettings& settings, const HttpRequest& request, QSaveFile* sink,
                      const QDeadlineTimer& deadline) {
  const QUrl url = request.effectiveUrl();
  const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  const QByteArray method = request.method();
  // Built first, so an invalid method, address or header throws without a connection.
  const QByteArray bytes = requestBytes(request, url, settings.userAgent);
  const quint16 port = quint16(url.port(defaultPort(url)));

  if (deadline.hasExpired()) throw NetError::totalTimeout(settings.totalTimeoutMs);

  QSslSocket socket;
  if (tls) {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!settings.extraCaCertificates.isEmpty()) config.addCaCertificates(settings.extraCaCertificates);
    socket.setSslConfiguration(config);
  }

  // The first cause wins and is reported after the loop; handlers check it so that the abort it
  // brings is not taken for a socket error.
  enum class Fired { None, Connect, Read, Total, TooLarge, File } fired = Fired::None;
  QList<QSslError> sslErrors;
  HttpResponseReader reader(method == "HEAD");
  QByteArray body;
  qint64 received = 0;  // body bytes, whether kept in memory or written to the sink
  bool toSink = false;
  bool sinkDecided = false;
  bool written = false;  // the request went out (once)
  bool ended = false;    // the connection ended
  std::optional<QAbstractSocket::SocketError> socketError;
  QString socketErrorText;

  // Declared after socket and so destroyed before it: as context object of the connections below
  // it takes them along, and signals from the socket's destructor reach no dead local.
  QEventLoop loop;
  QTimer connectTimer;
  QTimer readTimer;
  QTimer totalTimer;
  connectTimer.setSingleShot(true);
  readTimer.setSingleShot(true);
  totalTimer.setSingleShot(true);

  // consume() can also run once after the loop, when there is nothing to quit.
  auto finishLoop = [&] {
    if (loop.isRunning()) loop.quit();
  };
  auto stop = [&](Fired why) {
    if (fired != Fired::None) return;
    // Set before abort(), whose signals can arrive during the call.
    fired = why;
    socket.abort();
    finishLoop();
  };
  auto take = [&](const QByteArray& chunk) {
    if (chunk.isEmpty()) return;
    received += chunk.size();
    // The limit itself is allowed: with 10, a tenth byte passes and an eleventh stops the exchange
    // before its chunk is stored.
    if (received > settings.maxResponseBytes) {
      stop(Fired::TooLarge);
    } else if (toSink) {
      if (sink->write(chunk) != chunk.size()) stop(Fired::File);
    } else {
      body += chunk;
    }
  };
  auto consume = [&](const QByteArray& incoming) {
    const QByteArray chunk = reader.feed(incoming);
    // Decided before take() sees the first body bytes, which can arrive together with the headers.
    // An error body stays in memory.
    if (reader.headersComplete() && !sinkDecided) {
      sinkDecided = true;
      toSink = sink && reader.status() >= 200 && reader.status() <= 299;
      // A declared length over the limit fails at once; without one, the bytes are counted.
      const auto length = reader.declaredLength();
      if (length && *length > settings.maxResponseBytes) {
        stop(Fired::TooLarge);
        return;
      }
    }
    take(chunk);
    if (fired == Fired::None && (reader.state() == HttpResponseReader::State::Done ||
                                 reader.state() == HttpResponseReader::State::Failed))
      finishLoop();
  };
  // written keeps the request to one transmission; from here the read timer replaces the connect
  // timer, which thus covers the TLS handshake.
  auto send = [&] {
    if (written || fired != Fired::None) return;
    written = true;
    connectTimer.stop();
    readTimer.start(settings.readTimeoutMs);
    socket.write(bytes);
  };

  // With TLS, connected comes before the handshake; the request waits for encrypted.
  QObject::connect(&socket, &QAbstractSocket::connected, &loop, [&] {
    if (!tls) send();
  });
  QObject::connect(&socket, &QSslSocket::encrypted, &loop, send);
  // Progress in sending counts as life, so a long upload does not trip the read time-out.
  QObject::connect(&socket, &QIODevice::bytesWritten, &loop, [&](qint64) {
    if (fired == Fired::None) readTimer.start(settings.readTimeoutMs);
  });
  QObject::connect(&socket, &QIODevice::readyRead, &loop, [&] {
    if (fired != Fired::None) return;
    readTimer.start(settings.readTimeoutMs);
    consume(socket.readAll());
  });
  // The errors are only collected. Without ignoreSslErrors() Qt ends the handshake, encrypted is
  // not emitted and the request stays unsent.
  QObject::connect(&socket, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) { sslErrors += errors; });
  QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
    if (fired != Fired::None || socketError) return;
    socketError = e;
    socketErrorText = socket.errorString();
    finishLoop();
  });
  QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
    ended = true;
    finishLoop();
  });
  QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] { stop(Fired::Connect); });
  QObject::connect(&readTimer, &QTimer::timeout, &loop, [&] { stop(Fired::Read); });
  QObject::connect(&totalTimer, &QTimer::timeout, &loop, [&] { stop(Fired::Total); });

  connectTimer.start(settings.connectTimeoutMs);
  // The remaining time of the whole call, not totalTimeoutMs anew, so redirects share one limit.
  totalTimer.start(int(qMax<qint64>(0, deadline.remainingTime())));
  if (tls) socket.connectToHostEncrypted(url.host(), port);
  else socket.connectToHost(url.host(), port);
  // Tested before each exec(), because a signal that fires while the loop is not running cannot
  // quit it.
  const auto answered = [&] {
    return reader.state() == HttpResponseReader::State::Done || reader.state() == HttpResponseReader::State::Failed;
  };
  while (fired == Fired::None && !answered() && !ended && !socketError) loop.exec(QEventLoop::ExcludeUserInputEvents);
  connectTimer.stop();
  readTimer.stop();
  totalTimer.stop();

  // What the peer sent before it closed still counts.
  if (fired == Fired::None && !answered() && socket.bytesAvailable() > 0) consume(socket.readAll());
  // Comes after the last readAll(), since abort() discards unread bytes.
  socket.abort();

  // Checked before the reader, which may be Done although the size limit or the sink stopped the
  // exchange.
  switch (fired) {
    case Fired::Connect: throw NetError::connectTimeout(url.host(), port);
    case Fired::Read: throw NetError::readTimeout();
    case Fired::Total: throw NetError::totalTimeout(settings.totalTimeoutMs);
    case Fired::TooLarge: throw NetError::responseTooLarge(settings.maxResponseBytes);
    case Fired::File:
      throw NetError(
          NetError::Kind::File,
          QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(sink->fileName(), sink->errorString()));
    case Fired::None: break;
  }

  if (reader.state() == HttpResponseReader::State::Failed)
    throw NetError(NetError::Kind::Protocol, reader.protocolError());
  if (reader.state() != HttpResponseReader::State::Done) {
    const bool closedByPeer = ended || !socketError || *socketError == QAbstractSocket::RemoteHostClosedError;
    if (closedByPeer && reader.finish()) {
      // A body that runs to the close is complete.
    } else if (socketError && *socketError != QAbstractSocket::RemoteHostClosedError) {
      switch (*socketError) {
        case QAbstractSocket::ConnectionRefusedError: throw NetError::connectionRefused();
        case QAbstractSocket::HostNotFoundError: throw NetError::hostNotFound(url.host());
        case QAbstractSocket::SocketTimeoutError: throw NetError::readTimeout();
        case QAbstractSocket::SslHandshakeFailedError:
        case QAbstractSocket::SslInvalidUserDataError:
        case QAbstractSocket::SslInternalError: throw tlsError(sslErrors, socketErrorText);
        default:
          if (!sslErrors.isEmpty()) throw tlsError(sslErrors, socketErrorText);
          throw NetError(NetError::Kind::Other, socketErrorText);
      }
    } else {
      // A close before the request went out, with certificate errors on record, is a TLS failure
      // rather than an early close.
      if (!written && !sslErrors.isEmpty()) throw tlsError(sslErrors, socketErrorText);
      throw closedEarly();
    }
  }

  // body is empty when the bytes went to sink, and url is the address of this hop, query items
  // included.
  HttpResponse response;
  response.status = reader.status();
  response.reasonPhrase = reader.reasonPhrase();
  response.headers = reader.headers();
  response.body = body;
  response.url = url;
  return response;
}

}  // namespace wire

}  // namespace zorda::net

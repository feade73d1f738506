#include "platform/net/smtpsender.h"

#include "platform/net/smtpreply.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace zorda::net {

namespace {

bool isValidAddress(const QString& address) {
  static const QRegularExpression re(QStringLiteral("^[^\\s<>()\\[\\]\\\\,;:\"@]+@[^\\s<>()\\[\\]\\\\,;:\"@]+$"));
  return re.match(address).hasMatch();
}

QByteArray encodedWord(const QString& text) {
  bool ascii = true;
  for (QChar c : text)
    if (c.unicode() > 126 || c.unicode() < 32) ascii = false;
  if (ascii) return text.toLatin1();
  return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

// Headers must stay on one line.
QString oneLine(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return out;
}

QByteArray rfc2822Date(const QDateTime& now) {
  const QLocale c = QLocale::c();
  const int offset = now.offsetFromUtc() / 60;
  return c.toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() + (offset < 0 ? '-' : '+') +
         QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0') +
         QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0');
}

// One SMTP connection, spoken line by line with a local event loop for every wait.
class Conversation {
 public:
  Conversation(const SmtpSettings& settings, QStringList& transcript)
      : m_settings(settings), m_transcript(transcript), m_deadline(settings.totalTimeoutMs) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!settings.extraCaCertificates.isEmpty()) tls.addCaCertificates(settings.extraCaCertificates);
    m_socket.setSslConfiguration(tls);
    QObject::connect(&m_socket, &QSslSocket::sslErrors, &m_socket,
                     [this](const QList<QSslError>& errors) { m_sslErrors += errors; });
  }

  void open() {
    if (m_settings.security == SmtpSecurity::ImplicitTls) {
      m_socket.connectToHostEncrypted(m_settings.host, m_settings.port);
      wait([this] { return m_socket.isEncrypted(); }, true);
    } else {
      m_socket.connectToHost(m_settings.host, m_settings.port);
      wait([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, true);
    }
  }

  void startTls() {
    // Whatever came in plain text behind the server's 220 is not the server's word inside TLS:
    // dropped, so that injected lines can never be read as answers after the handshake.
    m_socket.readAll();
    m_replies = SmtpReplyReader();
    m_socket.startClientEncryption();
    wait([this] { return m_socket.isEncrypted(); }, true);
  }

  void send(const QByteArray& line, const QString& shown = {}) {
    m_transcript << QStringLiteral("C: ") + (shown.isNull() ? QString::fromUtf8(line) : shown);
    m_socket.write(line + "\r\n");
  }

  void sendRaw(const QByteArray& data) { m_socket.write(data); }

  SmtpReply read() {
    for (;;) {
      if (std::optional<SmtpReply> reply = m_replies.next(&m_transcript)) return *reply;
      wait([this] { return m_socket.bytesAvailable() > 0; }, false);
      m_replies.append(m_socket.readAll());
    }
  }

  SmtpReply expect(std::initializer_list<int> codes, const QString& step) {
    const SmtpReply reply = read();
    for (int c : codes)
      if (reply.code == c) return reply;
    throw SmtpError(reply.code, QStringLiteral("Falha no envio de e-mail (%1): %2").arg(step, reply.text()));
  }

  void close() {
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState) m_socket.abort();
  }

 private:
  template <typename Done>
  void wait(Done done, bool connecting) {
    if (done()) return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool failed = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    QObject::connect(&m_socket, &QSslSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QSslSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QSslSocket::errorOccurred, &loop, [&] {
      failed = true;
      loop.quit();
    });
    QObject::connect(&m_socket, &QSslSocket::disconnected, &loop, [&] {
      failed = true;
      loop.quit();
    });
    // Each wait has its own time-out, but none goes past the deadline of the whole send.
    const qint64 phaseMs = connecting ? m_settings.connectTimeoutMs : m_settings.readTimeoutMs;
    const qint64 remainingMs = qMax<qint64>(0, m_deadline.remainingTime());
    const bool deadlineFirst = remainingMs <= phaseMs;
    timer.start(int(qMin(phaseMs, remainingMs)));
    while (!done() && !timedOut && !failed) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (done()) return;
    if (timedOut) {
      m_socket.abort();
      if (deadlineFirst) throw NetError::totalTimeout(m_settings.totalTimeoutMs);
      if (connecting) throw NetError::connectTimeout(m_settings.host, m_settings.port);
      throw NetError::readTimeout();
    }
    switch (m_socket.error()) {
      case QAbstractSocket::ConnectionRefusedError: throw NetError::connectionRefused();
      case QAbstractSocket::HostNotFoundError: throw NetError::hostNotFound(m_settings.host);
      case QAbstractSocket::SslHandshakeFailedError: {
        QStringList texts;
        for (const QSslError& e : m_sslErrors) texts << e.errorString();
        throw NetError(NetError::Kind::TlsFailure,
                       QStringLiteral("Error connecting with SSL.\r\n") +
                           (texts.isEmpty() ? m_socket.errorString() : texts.join(QStringLiteral("; "))));
      }
      default:
        if (!m_sslErrors.isEmpty())
          throw NetError(NetError::Kind::TlsFailure,
                         QStringLiteral("Error connecting with SSL.\r\n") + m_sslErrors.first().errorString());
        throw NetError(NetError::Kind::ConnectionClosed, QStringLiteral("Connection Closed Gracefully."));
    }
  }

  const SmtpSettings& m_settings;
  QStringList& m_transcript;
  QDeadlineTimer m_deadline;
  QSslSocket m_socket;
  SmtpReplyReader m_replies;
  QList<QSslError> m_sslErrors;
};

QStringList extensions(const SmtpReply& ehlo) {
  QStringList out;
  for (int i = 1; i < ehlo.lines.size(); ++i) out << ehlo.lines[i].toUpper();
  return out;
}

QStringList authMechanisms(const QStringList& extensions) {
  QStringList out;
  for (const QString& e : extensions)
    if (e.startsWith(QLatin1String("AUTH ")) || e.startsWith(QLatin1String("AUTH=")))
      out += e.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return out;
}

}  // namespace

SmtpError::SmtpError(int replyCode, const QString& message)
    : NetError(Kind::Protocol, message), m_replyCode(replyCode) {}

QStringList MailMessage::splitAddresses(const QString& list) {
  QStringList out;
  for (const QString& part : list.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
    const QString a = part.trimmed();
    if (!a.isEmpty()) out << a;
  }
  return out;
}

QByteArray SmtpSender::formatMessage(const MailMessage& message, const QByteArray& messageIdHost) {
  QByteArray out;
  out += "From: <" + message.from.toUtf8() + ">\r\n";
  if (!message.to.isEmpty()) out += "To: " + message.to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
  if (!message.cc.isEmpty()) out += "Cc: " + message.cc.join(QStringLiteral(", ")).toUtf8() + "\r\n";
  out += "Subject: " + encodedWord(oneLine(message.subject)) + "\r\n";
  out += "Date: " + rfc2822Date(QDateTime::currentDateTime()) + "\r\n";
  out += "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '.' +
         QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '@' + messageIdHost + ">\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: " + message.mimeType + "; charset=UTF-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n\r\n";

  // Bodies built on the database end lines with CR alone; mail wants CR LF.
  QString body = message.body;
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QByteArray b64 = body.toUtf8().toBase64();
  for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + "\r\n";
  return out;
}

SmtpSender::SmtpSender(const SmtpSettings& settings) : m_settings(settings) {}

void SmtpSender::send(const MailMessage& message) {
  m_transcript.clear();
  const QStringList recipients = message.to + message.cc + message.bcc;
  if (recipients.isEmpty()) throw SmtpError(0, QStringLiteral("E-mail sem destinatário."));
  const QStringList addresses = QStringList(recipients) << message.from;
  for (const QString& a : addresses)
    if (!isValidAddress(a)) throw SmtpError(0, QStringLiteral("Endereço de e-mail inválido: %1").arg(a));

  Conversation c(m_settings, m_transcript);
  struct Closer {
    Conversation& c;
    ~Closer() { c.close(); }
  } closer{c};

  c.open();
  c.expect({220}, QStringLiteral("conexão"));
  auto hello = [&] {
    c.send("EHLO " + m_settings.heloName.toUtf8());
    return c.expect({250}, QStringLiteral("EHLO"));
  };
  QStringList ext = extensions(hello());

  if (m_settings.security == SmtpSecurity::StartTls) {
    if (!ext.contains(QLatin1String("STARTTLS")))
      throw SmtpError(0, QStringLiteral("O servidor SMTP não oferece STARTTLS."));
    c.send("STARTTLS");
    c.expect({220}, QStringLiteral("STARTTLS"));
    c.startTls();
    ext = extensions(hello());
  }

  if (m_settings.authenticate) {
    const QStringList mechanisms = authMechanisms(ext);
    const QByteArray user = m_settings.username.toUtf8();
    const QByteArray password = m_settings.password.toUtf8();
    if (mechanisms.contains(QLatin1String("PLAIN"))) {
      c.send("AUTH PLAIN " + ('\0' + user + '\0' + password).toBase64(), QStringLiteral("AUTH PLAIN ****"));
      c.expect({235}, QStringLiteral("AUTH"));
    } else if (mechanisms.contains(QLatin1String("LOGIN"))) {
      c.send("AUTH LOGIN");
      c.expect({334}, QStringLiteral("AUTH"));
      c.send(user.toBase64(), QStringLiteral("****"));
      c.expect({334}, QStringLiteral("AUTH"));
      c.send(password.toBase64(), QStringLiteral("****"));
      c.expect({235}, QStringLiteral("AUTH"));
    } else {
      throw SmtpError(0, QStringLiteral("O servidor SMTP não aceita autenticação LOGIN nem PLAIN."));
    }
  }

  c.send("MAIL FROM:<" + message.from.toUtf8() + '>');
  c.expect({250}, QStringLiteral("MAIL FROM"));
  for (const QString& r : recipients) {
    c.send("RCPT TO:<" + r.toUtf8() + '>');
    c.expect({250, 251}, QStringLiteral("RCPT TO ") + r);
  }
  c.send("DATA");
  c.expect({354}, QStringLiteral("DATA"));
  QByteArray data = formatMessage(message, m_settings.heloName.toUtf8());
  // dot-stuffing: a line that starts with "." gets a second one
  if (data.startsWith('.')) data.prepend('.');
  data.replace("\r\n.", "\r\n..");
  c.sendRaw(data + ".\r\n");
  m_transcript << QStringLiteral("C: <mensagem de %1 bytes>").arg(data.size());
  c.expect({250}, QStringLiteral("envio da mensagem"));
  c.send("QUIT");
  try {
    c.read();
  } catch (const NetError&) {
    // the mail is accepted; a server that hangs up without saying goodbye changes nothing
  }
}

}  // namespace zorda::net

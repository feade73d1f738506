/*
 * Plays the server side of an SMTP conversation over a QSslSocket, so that a mail client can be
 * tested against chosen behaviour. The listener passes each accepted descriptor to a callback,
 * which wraps it in a socket and a Session; the Session cuts the incoming bytes into CRLF lines
 * and feeds them to a state machine that replies at once. Sessions share the server's options and
 * append to its two lists, the mails and the received lines. The work is driven by Qt signals, so
 * the thread's event loop has to run for the stub to answer.
 */
#include "platform/net/testing/stubsmtpserver.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <stdexcept>

namespace zorda::net::testing {

namespace {

// One client connection. The session is a child of its socket and the socket deletes itself on
// disconnect, so both go together. Options and lists are held by reference and must outlive the
// session.
class Session : public QObject {
 public:
  Session(QSslSocket* socket, const StubSmtpOptions& options, QList<StubMail>& mails, QList<QByteArray>& lines)
      : QObject(socket), m_socket(socket), m_options(options), m_mails(mails), m_lines(lines) {
    connect(socket, &QSslSocket::readyRead, this, [this] { onData(); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
    if (options.implicitTls) {
      // Under implicit TLS the greeting has to wait for the handshake, or it would go out before
      // the channel is encrypted.
      connect(socket, &QSslSocket::encrypted, this, [this] { greet(); });
      socket->startServerEncryption();
    } else {
      greet();
    }
  }

 private:
  // Decides how the next line is read: as a command, as the base64 answer to an AUTH challenge, or
  // as mail text.
  enum class State { Command, AuthPlain, AuthLoginUser, AuthLoginPassword, Data };

  void greet() {
    // A null greeting selects the standard line; an empty one that is not null sends nothing.
    if (m_options.greeting.isNull()) {
      reply("220 stub.zorda ESMTP pronto");
    } else if (m_options.greetingTrickleMs <= 0) {
      m_socket->write(m_options.greeting);
    } else {
      auto* timer = new QTimer(this);
      // The counter lives in the mutable lambda and so survives between timeouts. For "ab" at 50
      // ms, a leaves after 50 ms, b after 100, and the third timeout stops the timer.
      connect(timer, &QTimer::timeout, this, [this, timer, sent = qsizetype(0)]() mutable {
        if (sent >= m_options.greeting.size()) {
          timer->stop();
          return;
        }
        m_socket->write(m_options.greeting.mid(sent++, 1));
      });
      timer->start(m_options.greetingTrickleMs);
    }
  }
  void reply(const QByteArray& line) { m_socket->write(line + "\r\n"); }

  // One read may bring half a line or several, so bytes gather in the buffer until a CRLF ends a
  // line. "NOOP\r\nQU" handles NOOP and keeps QU for the next read.
  void onData() {
    m_buffer += m_socket->readAll();
    for (;;) {
      const int end = int(m_buffer.indexOf("\r\n"));
      if (end < 0) return;
      const QByteArray line = m_buffer.left(end);
      m_buffer.remove(0, end + 2);
      // Tested before handle() changes the state: the DATA command itself is recorded, the mail
      // text and its closing dot are not.
      if (m_state != State::Data) m_lines.append(line);
      handle(line);
      // The upgrade happens here, after the plain reply is written. Whatever the client sent
      // behind STARTTLS is dropped, so plain text is never taken for commands given inside TLS.
      if (m_upgrading) {
        m_upgrading = false;
        m_buffer.clear();
        m_socket->startServerEncryption();
        return;
      }
    }
  }

  // Goes back to Command on success and failure alike, so the client may try again after a 535.
  // With no user name configured, every login fails.
  void checkCredentials(const QByteArray& user, const QByteArray& password) {
    m_state = State::Command;
    if (!m_options.username.isEmpty() && user == m_options.username.toUtf8() &&
        password == m_options.password.toUtf8()) {
      m_user = QString::fromUtf8(user);
      reply("235 2.7.0 Authentication successful");
    } else {
      reply("535 5.7.8 Authentication credentials invalid");
    }
  }

  void handle(const QByteArray& line) {
    switch (m_state) {
      case State::Data:
        if (line == ".") {
          m_state = State::Command;
          m_mail.authenticatedUser = m_user;
          m_mail.overTls = m_socket->isEncrypted();
          m_mails.append(m_mail);
          m_mail = {};
          reply("250 2.0.0 Ok: queued");
        } else {
          // Undoes dot-stuffing, "..a" becoming ".a", and puts back the CRLF that onData() cut
          // off.
          m_mail.data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
        }
        return;
      case State::AuthPlain: {
        // The PLAIN answer is identity, NUL, user, NUL, password, hence parts 1 and 2. Missing
        // parts come out empty and end in a 535.
        const QList<QByteArray> parts = QByteArray::fromBase64(line).split('\0');
        checkCredentials(parts.value(1), parts.value(2));
        return;
      }
      case State::AuthLoginUser:
        m_loginUser = QByteArray::fromBase64(line);
        m_state = State::AuthLoginPassword;
        reply("334 UGFzc3dvcmQ6");
        return;
      case State::AuthLoginPassword: checkCredentials(m_loginUser, QByteArray::fromBase64(line)); return;
      case State::Command: break;
    }

    // Upper case serves the matching alone; arguments are cut from the original line and keep
    // their case.
    const QByteArray upper = line.toUpper();
    if (upper.startsWith("EHLO ")) {
      QList<QByteArray> ext = {"250-stub.zorda"};
      if (m_options.offerStartTls && !m_socket->isEncrypted()) ext << "250-STARTTLS";
      if (!m_options.authMechanisms.isEmpty()) ext << "250-AUTH " + m_options.authMechanisms.join(' ').toLatin1();
      // The blank after 250 marks the last line of the reply, so this one must stay at the end.
      ext << "250 8BITMIME";
      for (const QByteArray& e : ext) reply(e);
    } else if (upper.startsWith("HELO ")) {
      reply("250 stub.zorda");
    } else if (upper == "STARTTLS" && m_options.offerStartTls && !m_socket->isEncrypted()) {
      m_socket->write("220 2.0.0 Ready to start TLS\r\n" + m_options.injectAfterStartTls);
      m_upgrading = true;
      m_user.clear();  // nothing said before TLS counts
    } else if (upper.startsWith("AUTH PLAIN") && m_options.authMechanisms.contains("PLAIN")) {
      const QByteArray initial = line.mid(10).trimmed();
      if (initial.isEmpty()) {
        m_state = State::AuthPlain;
        reply("334 ");
      } else {
        // The answer came on the command line itself; with the state set first, handle() takes it
        // as the reply to a challenge.
        m_state = State::AuthPlain;
        handle(initial);
      }
    } else if (upper == "AUTH LOGIN" && m_options.authMechanisms.contains("LOGIN")) {
      m_state = State::AuthLoginUser;
      reply("334 VXNlcm5hbWU6");
    } else if (upper.startsWith("MAIL FROM:")) {
      if (m_options.requireAuth && m_user.isEmpty()) {
        reply("530 5.7.0 Authentication required");
        return;
      }
      m_mail = {};
      m_mail.from = QString::fromUtf8(line.mid(10).trimmed()).remove('<').remove('>');
      reply("250 2.1.0 Ok");
    } else if (upper.startsWith("RCPT TO:")) {
      const QString to = QString::fromUtf8(line.mid(8).trimmed()).remove('<').remove('>');
      if (m_options.rejectedRecipients.contains(to)) {
        reply("550 5.1.1 Recipient address rejected");
        return;
      }
      m_mail.recipients << to;
      reply("250 2.1.5 Ok");
    } else if (upper == "DATA") {
      m_state = State::Data;
      reply("354 End data with <CR><LF>.<CR><LF>");
    } else if (upper == "RSET") {
      // Drops the envelope but keeps the login.
      m_mail = {};
      reply("250 2.0.0 Ok");
    } else if (upper == "NOOP") {
      reply("250 2.0.0 Ok");
    } else if (upper == "QUIT") {
      reply("221 2.0.0 Bye");
      m_socket->disconnectFromHost();
    } else {
      reply("502 5.5.2 Command not recognized");
    }
  }

  QSslSocket* m_socket;
  const StubSmtpOptions& m_options;
  QList<StubMail>& m_mails;
  QList<QByteArray>& m_lines;
  QByteArray m_buffer;
  State m_state = State::Command;
  bool m_upgrading = false;
  QString m_user;
  QByteArray m_loginUser;
  StubMail m_mail;
};

// Hands over the raw descriptor, so that the connection can become a QSslSocket instead of the
// plain socket QTcpServer would make.
class Listener : public QTcpServer {
 public:
  std::function<void(qintptr)> onConnection;

 protected:
  void incomingConnection(qintptr descriptor) override { onConnection(descriptor); }
};

}  // namespace

struct StubSmtpServer::Private {
  StubSmtpOptions options;
  Listener listener;
  QList<StubMail> mails;
  QList<QByteArray> lines;
};

StubSmtpServer::StubSmtpServer(const StubSmtpOptions& options, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>()) {
  d->options = options;
  // Set before listen(), so that no connection meets an empty callback.
  d->listener.onConnection = [this](qintptr descriptor) {
    auto* socket = new QSslSocket(&d->listener);
    socket->setSocketDescriptor(descriptor);
    if (!d->options.certificate.isNull()) {
      socket->setLocalCertificate(d->options.certificate);
      socket->setPrivateKey(d->options.key);
    }
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // Not leaked: the session's constructor makes it a child of the socket.
    new Session(socket, d->options, d->mails, d->lines);
  };
  if (!d->listener.listen(QHostAddress::LocalHost, 0))
    throw std::runtime_error("stub SMTP server: cannot listen on 127.0.0.1");
}

StubSmtpServer::~StubSmtpServer() = default;

quint16 StubSmtpServer::port() const {
  return d->listener.serverPort();
}

QList<StubMail> StubSmtpServer::mails() const {
  return d->mails;
}

QList<QByteArray> StubSmtpServer::receivedLines() const {
  return d->lines;
}

}  // namespace zorda::net::testing

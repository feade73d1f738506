#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>

#include <memory>

namespace zorda::net::testing {

struct StubSmtpOptions {
  // TLS: give a certificate and key, then offer STARTTLS or speak TLS from the first byte.
  QSslCertificate certificate = QSslCertificate();
  QSslKey key = QSslKey();
  bool offerStartTls = false;
  // Plain-text bytes sent right behind "220 Ready to start TLS", before the handshake: what a
  // man in the middle injects so that the client reads them as answers inside TLS.
  QByteArray injectAfterStartTls = QByteArray();
  bool implicitTls = false;

  QStringList authMechanisms = {QStringLiteral("PLAIN"), QStringLiteral("LOGIN")};  // empty: no AUTH offered
  bool requireAuth = false;  // MAIL FROM refused (530) before a successful AUTH
  QString username;          // the only credentials accepted
  QString password;
  QStringList rejectedRecipients;  // answered 550 at RCPT TO

  // Instead of the usual greeting line, these bytes as they are; with greetingTrickleMs, one
  // byte every that many milliseconds (a server that keeps the client waiting without ever
  // going silent).
  QByteArray greeting = QByteArray();
  int greetingTrickleMs = 0;
};

// A mail as the stub accepted it.
struct StubMail {
  QString from;
  QStringList recipients;
  QByteArray data;  // after DATA, dot-stuffing undone, without the final "."
  QString authenticatedUser;
  bool overTls = false;
};

// An ESMTP peer on 127.0.0.1 for tests, on the caller's thread: EHLO/HELO, STARTTLS,
// AUTH PLAIN and LOGIN, MAIL, RCPT, DATA, RSET, NOOP, QUIT.
class StubSmtpServer : public QObject {
  Q_OBJECT
 public:
  explicit StubSmtpServer(const StubSmtpOptions& options = {}, QObject* parent = nullptr);
  ~StubSmtpServer() override;

  quint16 port() const;
  QList<StubMail> mails() const;
  // Every line the clients sent, as received (credentials included: this is the peer's view).
  QList<QByteArray> receivedLines() const;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace zorda::net::testing

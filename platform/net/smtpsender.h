#pragma once

#include "platform/net/neterror.h"
#include "platform/net/zorda_net_export.h"

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

namespace zorda::net {

enum class SmtpSecurity {
  None,         // plain text, as configured by the company
  StartTls,     // plain connection upgraded with STARTTLS before anything else is said
  ImplicitTls,  // TLS from the first byte (usually port 465)
};

struct ZORDA_NET_EXPORT SmtpSettings {
  QString host;
  quint16 port = 25;
  SmtpSecurity security = SmtpSecurity::None;
  bool authenticate = false;  // AUTH PLAIN when offered, else AUTH LOGIN
  QString username;
  QString password;
  int connectTimeoutMs = 30000;
  int readTimeoutMs = 60000;
  // The whole of one send(): a server that trickles its replies keeps the read time-out
  // from firing, never this one.
  int totalTimeoutMs = 300000;
  QList<QSslCertificate> extraCaCertificates;  // trusted besides the system's; certificates are always checked
  QString heloName = QStringLiteral("localhost");
};

struct ZORDA_NET_EXPORT MailMessage {
  QString from;
  QStringList to;
  QStringList cc;
  QStringList bcc;
  QString subject;
  QString body;
  QByteArray mimeType = "text/plain";  // the body goes out as UTF-8

  // "a@x.com; b@y.com;" (or commas) to the addresses, blanks and empty entries dropped.
  static QStringList splitAddresses(const QString& list);
};

// A refusal of the mail server, with its reply code and text.
class ZORDA_NET_EXPORT SmtpError : public NetError {
 public:
  SmtpError(int replyCode, const QString& message);
  int replyCode() const { return m_replyCode; }

 private:
  int m_replyCode;
};

// Sends mail through an SMTP server, synchronously on the calling thread (like HttpClient, it
// waits in a local event loop that leaves user input queued).
//
// Failures throw: NetError for the transport (refused, time-outs, TLS, a reply past
// SmtpReplyReader's size limit), SmtpError when the server refuses a step (every recipient must be accepted, or nothing
// is sent). Credentials never appear in the transcript or in any error text.
class ZORDA_NET_EXPORT SmtpSender {
 public:
  explicit SmtpSender(const SmtpSettings& settings);

  void send(const MailMessage& message);

  // The dialogue of the last send(), one line per command or reply, with "C: " and "S: "
  // in front; the credentials of AUTH are written as "****".
  QStringList transcript() const { return m_transcript; }

  // The message as it goes after DATA (headers and body, CR LF line ends, before
  // dot-stuffing); exposed for the callers' logs and tests.
  static QByteArray formatMessage(const MailMessage& message, const QByteArray& messageIdHost);

 private:
  SmtpSettings m_settings;
  QStringList m_transcript;
};

}  // namespace zorda::net

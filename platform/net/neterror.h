#pragma once

#include "platform/net/zorda_net_export.h"

#include <QString>
#include <stdexcept>

namespace zorda::net {

// A failure of the transport itself: nothing (or nothing usable) came back from the peer.
// HTTP error statuses are not NetErrors: they come back as a response for the caller to judge.
class ZORDA_NET_EXPORT NetError : public std::runtime_error {
 public:
  enum class Kind {
    ConnectionRefused,
    HostNotFound,
    ConnectTimeout,
    ReadTimeout,
    TotalTimeout,  // the peer kept sending, but the whole answer did not arrive in time
    TlsFailure,
    ConnectionClosed,  // the peer closed the connection without a (complete) answer
    Protocol,          // the peer answered something we cannot read
    TooManyRedirects,
    ResponseTooLarge,  // the answer is larger than the caller accepts
    File,              // a local file could not be written or read
    Other,
  };

  NetError(Kind kind, const QString& message);

  Kind kind() const { return m_kind; }
  QString message() const { return m_message; }
  bool isTimeout() const {
    return m_kind == Kind::ConnectTimeout || m_kind == Kind::ReadTimeout || m_kind == Kind::TotalTimeout;
  }

  // The Winsock code the system's integration log records for the failure (10061 for a refused
  // connection, 10060 for a connect time-out, 11001 for an unknown host), 0 when none applies.
  int socketErrorCode() const;

  // Messages keep the form the users and the integration log have always seen
  // ("Socket Error # 10061" + CRLF + "Connection refused."), so that callers that read the
  // code out of the text keep working.
  static NetError connectionRefused();
  static NetError hostNotFound(const QString& host);
  static NetError connectTimeout(const QString& host, quint16 port);
  static NetError readTimeout();
  static NetError totalTimeout(int limitMs);
  static NetError responseTooLarge(qint64 limitBytes);

 private:
  Kind m_kind;
  QString m_message;
};

}  // namespace zorda::net

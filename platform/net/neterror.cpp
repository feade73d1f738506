#include "platform/net/neterror.h"

namespace zorda::net {

NetError::NetError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message) {}

int NetError::socketErrorCode() const {
  switch (m_kind) {
    case Kind::ConnectionRefused: return 10061;
    case Kind::ConnectTimeout: return 10060;
    case Kind::HostNotFound: return 11001;
    default: return 0;
  }
}

NetError NetError::connectionRefused() {
  return NetError(Kind::ConnectionRefused, QStringLiteral("Socket Error # 10061\r\nConnection refused."));
}

NetError NetError::hostNotFound(const QString& host) {
  return NetError(Kind::HostNotFound, QStringLiteral("Socket Error # 11001\r\nHost not found: %1").arg(host));
}

NetError NetError::connectTimeout(const QString& host, quint16 port) {
  return NetError(Kind::ConnectTimeout,
                  QStringLiteral("Socket Error # 10060\r\nConnection timed out (%1:%2).").arg(host).arg(port));
}

NetError NetError::readTimeout() {
  return NetError(Kind::ReadTimeout, QStringLiteral("Read timed out."));
}

NetError NetError::totalTimeout(int limitMs) {
  return NetError(Kind::TotalTimeout, QStringLiteral("Tempo esgotado: a resposta não terminou em %1 ms.").arg(limitMs));
}

NetError NetError::responseTooLarge(qint64 limitBytes) {
  return NetError(Kind::ResponseTooLarge,
                  QStringLiteral("Resposta grande demais: passa do limite de %1 bytes.").arg(limitBytes));
}

}  // namespace zorda::net

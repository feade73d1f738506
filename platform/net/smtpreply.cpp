#include "platform/net/smtpreply.h"

#include "platform/net/neterror.h"

namespace zorda::net {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

SmtpReplyReader::SmtpReplyReader(qsizetype maxReplyBytes) : m_maxReplyBytes(maxReplyBytes) {}

void SmtpReplyReader::append(const QByteArray& bytes) {
  if (m_partialBytes + m_buffer.size() + bytes.size() > m_maxReplyBytes)
    throw NetError::responseTooLarge(m_maxReplyBytes);
  m_buffer += bytes;
}

std::optional<SmtpReply> SmtpReplyReader::next(QStringList* taken) {
  for (;;) {
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0) return std::nullopt;
    const QByteArray line = m_buffer.left(end).trimmed();
    m_buffer.remove(0, end + 1);
    m_partialBytes += end + 1;
    if (taken) *taken << QStringLiteral("S: ") + QString::fromUtf8(line);
    if (line.size() < 3 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2])) {
      m_partial = {};
      m_partialBytes = 0;
      throw NetError(NetError::Kind::Protocol,
                     QStringLiteral("Resposta SMTP inválida: %1").arg(QString::fromUtf8(line)));
    }
    m_partial.code = line.left(3).toInt();
    m_partial.lines << QString::fromUtf8(line.mid(4));
    if (line.size() == 3 || line[3] != '-') {
      SmtpReply reply = std::move(m_partial);
      m_partial = {};
      m_partialBytes = 0;
      return reply;
    }
  }
}

}  // namespace zorda::net

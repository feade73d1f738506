#pragma once

#include "platform/net/zorda_net_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorda::net {

// One reply of a mail server: its code and the text of each of its lines.
struct SmtpReply {
  int code = 0;
  QStringList lines;
  QString text() const { return QString::number(code) + QLatin1Char(' ') + lines.join(QLatin1Char(' ')); }
};

// Reads the replies of a mail server out of the bytes as they arrive, in whatever pieces.
//
// A reply is one or more lines "250-text" ... "250 text"; each line must start with a
// three-digit code. A reply that grows past maxReplyBytes (pending bytes included) throws
// NetError(ResponseTooLarge): servers say a few hundred bytes, and a peer that never ends its
// line must not grow the buffer without end.
class ZORDA_NET_EXPORT SmtpReplyReader {
 public:
  static constexpr qsizetype defaultMaxReplyBytes = 64 * 1024;

  explicit SmtpReplyReader(qsizetype maxReplyBytes = defaultMaxReplyBytes);

  // Throws NetError(ResponseTooLarge) when the reply being read is past the limit.
  void append(const QByteArray& bytes);

  // The next whole reply, or nothing while it is still coming. Every line taken is added to
  // `taken` as received (the transcript); a line that is not a reply line throws
  // NetError(Protocol).
  std::optional<SmtpReply> next(QStringList* taken = nullptr);

 private:
  qsizetype m_maxReplyBytes;
  QByteArray m_buffer;
  SmtpReply m_partial;  // the lines of a reply read so far
  qsizetype m_partialBytes = 0;
};

}  // namespace zorda::net

#include "platform/engine/oraerror.h"

namespace ora {

OraError::OraError(int code, const QString& message, int position)
    : std::runtime_error(""), code_(code), message_(message), position_(position) {
  what_ = text().toStdString();
}

QString OraError::text() const {
  return QStringLiteral("ORA-%1: %2").arg(code_, 5, 10, QLatin1Char('0')).arg(message_);
}

int OraError::sqlCode() const {
  if (code_ == err::NoDataFound) return 100;
  return -code_;
}

}  // namespace ora

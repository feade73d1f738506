#include "platform/printing/printerror.h"

namespace zorda::printing {

PrintError::PrintError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

const char* PrintCancelled::what() const noexcept {
  return "print cancelled";
}

}  // namespace zorda::printing

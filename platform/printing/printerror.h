#pragma once

#include "platform/printing/zorda_printing_export.h"

#include <QString>
#include <stdexcept>

namespace zorda::printing {

// A failure of the printing layer, carrying the text the user must see.
class ZORDA_PRINTING_EXPORT PrintError : public std::runtime_error {
 public:
  explicit PrintError(const QString& message);
  QString message() const { return m_message; }

 private:
  QString m_message;
};

// The operator cancelled a print job. It is a silent abort: whoever catches it ends the
// action without a message, exactly like the abort a layout raises itself.
class ZORDA_PRINTING_EXPORT PrintCancelled : public std::exception {
 public:
  const char* what() const noexcept override;
};

}  // namespace zorda::printing

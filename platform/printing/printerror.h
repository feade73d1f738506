#pragma once

#include "platform/printing/zorda_printing_export.h"

#include <QString>
#include <stdexcept>

class QPainter;
class QPrinter;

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

// Starts painting on printer, or fails with the caller's text and the reason the system gives on a
// second line: no printer configured, a printer that does not exist, a file that cannot be written,
// the printer refusing the job. The text is "Não foi possível iniciar a impressão na impressora "
// and the printer's name.
ZORDA_PRINTING_EXPORT void beginPrinting(QPainter& painter, QPrinter& printer);
// Sends printer's jobs to the printer of that name (the system's default when empty); a name the
// system does not know fails at once, with the name asked for and "não existe neste computador" as
// the reason.
ZORDA_PRINTING_EXPORT void choosePrinter(QPrinter& printer, const QString& name);
// The reason a printer cannot take a job now (empty when nothing is known to be wrong).
ZORDA_PRINTING_EXPORT QString printerProblem(const QPrinter& printer);

}  // namespace zorda::printing

#pragma once
// Where a finished matrix document goes, and the capture that stands in for every destination
// in tests and reviews.

#include "platform/printing/matrixdocument.h"
#include "platform/printing/zorda_printing_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QPainter;
class QPrinter;

namespace zorda::printing {

// Destination of a matrix document, as recorded by the capture: "preview", "spooler:<printer>"
// ("spooler:" for the default printer), "port:<port>" or "pdf:<file>".
struct ZORDA_PRINTING_EXPORT MatrixDestination {
  enum class Kind { Preview, Spooler, Port, Pdf };
  Kind kind = Kind::Spooler;
  QString target;  // printer name, port name or file name

  QString toString() const;
};

struct ZORDA_PRINTING_EXPORT CapturedDocument {
  MatrixDocument document;
  MatrixDestination destination;
};

// While an instance lives, every matrix document that would reach a printer, a port, a PDF
// file or the preview is recorded here instead (the preview dialog itself is still asked, through
// PrintDialogs). Setting the environment variable ZORDA_MATRIX_CAPTURE_DIR has every process
// write its documents as text files there instead of printing them.
class ZORDA_PRINTING_EXPORT MatrixCapture {
 public:
  // directory: when not empty, each document is also written there as "documento-NNN.txt".
  explicit MatrixCapture(const QString& directory = QString());
  ~MatrixCapture();
  MatrixCapture(const MatrixCapture&) = delete;
  MatrixCapture& operator=(const MatrixCapture&) = delete;

  const QList<CapturedDocument>& documents() const { return m_documents; }
  void clear() { m_documents.clear(); }

  // The document as reviewers read it: per page a header, the text grid and the list of
  // placed texts with their styles.
  static QString toText(const CapturedDocument& captured);

  static MatrixCapture* active();
  void record(const MatrixDocument& document, const MatrixDestination& destination);

 private:
  QList<CapturedDocument> m_documents;
  QString m_directory;
  MatrixCapture* m_previous = nullptr;
};

// Sends a finished document to a real destination (or to the capture when one is active).
// Preview is not handled here: the printer component asks PrintDialogs for it.
ZORDA_PRINTING_EXPORT void sendMatrixDocument(const MatrixDocument& document, const MatrixDestination& destination);

// Draws the pages on a paint device: each character sits at its exact column and line position,
// whatever the font's own metrics, so forms line up on paper as they did on the dot-matrix printer.
ZORDA_PRINTING_EXPORT void renderMatrixPage(QPainter& painter, const MatrixPage& page, double dpiX, double dpiY);
ZORDA_PRINTING_EXPORT void printMatrixDocument(const MatrixDocument& document, QPrinter& printer);
ZORDA_PRINTING_EXPORT void writeMatrixPdf(const MatrixDocument& document, const QString& fileName);

// Raw bytes for an Epson ESC/P printer: page length, line spacing, pitch, absolute horizontal
// positions (so overlapping texts are all struck), styles, and a form feed per page.
ZORDA_PRINTING_EXPORT QByteArray encodeEscP(const MatrixDocument& document);

}  // namespace zorda::printing

#pragma once
// Every dialog the printing layer shows goes through here, so that tests and forms driven
// without being shown never block: install ScriptedPrintDialogs (or any PrintDialogs) and the
// printer set-up, the printer dialog and the previews answer from it.

#include "platform/printing/matrixdocument.h"
#include "platform/printing/zorda_printing_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace zorda::printing {

class Report;
struct ReportPages;

// What the matrix printer's set-up dialog lets the operator choose.
struct ZORDA_PRINTING_EXPORT MatrixSetupChoice {
  QString printerName;  // empty = the system's default printer
  QString pdfFile;      // not empty: the document is written to this PDF file instead of printed
  bool preview = false;
  int copies = 1;
  QString caption;  // the dialog's caption; empty: "Configurar Impressão"
};

// What a printer dialog (the print forms' and layouts' PrintDialog1) lets the operator choose.
struct ZORDA_PRINTING_EXPORT PrinterChoice {
  QString printerName;
  QString pdfFile;  // not empty: the operator chose to print to this PDF file
  int copies = 1;
  int fromPage = 0;  // 0 = all pages
  int toPage = 0;
  // The dialog offers printing to a PDF file beside the printers.
  bool allowPrintToFile = false;
};

class ZORDA_PRINTING_EXPORT PrintDialogs {
 public:
  virtual ~PrintDialogs();

  // Set-up dialog of the matrix printer; false when the operator cancels.
  virtual bool matrixSetup(MatrixSetupChoice& choice) = 0;
  // Preview of a matrix document; true when the operator pressed print, which the window
  // offers only when printButton is TStatBut::Ativo.
  virtual bool matrixPreview(const MatrixDocument& document, TStatBut printButton) = 0;
  // The same preview with the set-up button (shown unless setupButton is TStatBut::Invisivel,
  // enabled when TStatBut::Ativo): pressing it runs `setup`, the printer's set-up dialog, which
  // chooses where a print from the preview goes. Without its own, the preview without the button.
  virtual bool matrixPreview(const MatrixDocument& document, TStatBut printButton, TStatBut setupButton,
                             const std::function<bool()>& setup);
  // Printer dialog; false when the operator cancels.
  virtual bool printerDialog(PrinterChoice& choice) = 0;
  // The report preview window (TF_Preview), modal; the window prints the report itself
  // when the operator asks for it.
  virtual void reportPreview(Report& report) = 0;

  // The dialogs in use: the installed ones, else the Qt dialogs.
  static PrintDialogs& instance();
  // Installs dialogs (not owned); nullptr returns to the Qt dialogs. Returns the previous ones.
  static PrintDialogs* install(PrintDialogs* dialogs);
};

// The Qt dialogs: QPrintDialog-based set-up, the matrix preview window and TF_Preview.
class ZORDA_PRINTING_EXPORT QtPrintDialogs : public PrintDialogs {
 public:
  bool matrixSetup(MatrixSetupChoice& choice) override;
  bool matrixPreview(const MatrixDocument& document, TStatBut printButton) override;
  bool matrixPreview(const MatrixDocument& document, TStatBut printButton, TStatBut setupButton,
                     const std::function<bool()>& setup) override;
  bool printerDialog(PrinterChoice& choice) override;
  void reportPreview(Report& report) override;
};

// Dialogs answering from a script, recording what was asked. Installs itself for its lifetime.
class ZORDA_PRINTING_EXPORT ScriptedPrintDialogs : public PrintDialogs {
 public:
  ScriptedPrintDialogs();
  ~ScriptedPrintDialogs() override;

  // Answers of the matrix set-up dialog, consumed in order; confirmed once they run out.
  QList<bool> setupAnswers;
  // Called on each confirmed set-up, to change the choice as an operator would.
  std::function<void(MatrixSetupChoice&)> onSetup;
  // Answers of the printer dialog, consumed in order; confirmed once they run out.
  QList<bool> printerDialogAnswers;
  // Whether the operator presses print in a preview (only possible when the button is active).
  bool pressPrintInPreview = false;
  // Whether the operator presses the set-up button of a matrix preview first (only when it is active).
  bool pressSetupInPreview = false;

  int setupCalls = 0;
  int printerDialogCalls = 0;
  QList<MatrixDocument> matrixPreviews;
  QList<TStatBut> matrixPreviewButtons;
  QList<TStatBut> matrixPreviewSetupButtons;  // of the previews that offer a set-up button
  QStringList setupCaptions;                  // the caption of each set-up dialog asked for
  QList<PrinterChoice> printerDialogChoices;  // what each printer dialog was opened with
  QList<std::shared_ptr<ReportPages>> reportPreviews;

  bool matrixSetup(MatrixSetupChoice& choice) override;
  bool matrixPreview(const MatrixDocument& document, TStatBut printButton) override;
  bool matrixPreview(const MatrixDocument& document, TStatBut printButton, TStatBut setupButton,
                     const std::function<bool()>& setup) override;
  bool printerDialog(PrinterChoice& choice) override;
  void reportPreview(Report& report) override;

 private:
  PrintDialogs* m_previous = nullptr;
};

}  // namespace zorda::printing

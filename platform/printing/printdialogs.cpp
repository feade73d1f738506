#include "platform/printing/printdialogs.h"

#include "platform/printing/report.h"

namespace zorda::printing {

namespace {
PrintDialogs* g_installed = nullptr;
}

PrintDialogs::~PrintDialogs() = default;

bool PrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton, TStatBut, const std::function<bool()>&) {
  return matrixPreview(document, printButton);
}

PrintDialogs& PrintDialogs::instance() {
  if (g_installed) return *g_installed;
  static QtPrintDialogs qtDialogs;
  return qtDialogs;
}

PrintDialogs* PrintDialogs::install(PrintDialogs* dialogs) {
  PrintDialogs* previous = g_installed;
  g_installed = dialogs;
  return previous;
}

ScriptedPrintDialogs::ScriptedPrintDialogs() : m_previous(PrintDialogs::install(this)) {}

ScriptedPrintDialogs::~ScriptedPrintDialogs() {
  PrintDialogs::install(m_previous);
}

bool ScriptedPrintDialogs::matrixSetup(MatrixSetupChoice& choice) {
  ++setupCalls;
  setupCaptions.append(choice.caption);
  const bool confirmed = setupAnswers.isEmpty() ? true : setupAnswers.takeFirst();
  if (confirmed && onSetup) onSetup(choice);
  return confirmed;
}

bool ScriptedPrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton) {
  matrixPreviews.append(document);
  matrixPreviewButtons.append(printButton);
  return pressPrintInPreview && printButton == TStatBut::Ativo;
}

bool ScriptedPrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton, TStatBut setupButton,
                                         const std::function<bool()>& setup) {
  matrixPreviewSetupButtons.append(setupButton);
  if (pressSetupInPreview && setupButton == TStatBut::Ativo && setup) setup();
  return matrixPreview(document, printButton);
}

bool ScriptedPrintDialogs::printerDialog(PrinterChoice& choice) {
  printerDialogChoices.append(choice);
  ++printerDialogCalls;
  return printerDialogAnswers.isEmpty() ? true : printerDialogAnswers.takeFirst();
}

void ScriptedPrintDialogs::reportPreview(Report& report) {
  auto pages = std::make_shared<ReportPages>(report.generate());
  reportPreviews.append(pages);
  if (pressPrintInPreview) report.print();
}

}  // namespace zorda::printing

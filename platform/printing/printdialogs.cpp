#include "platform/printing/printdialogs.h"

#include "platform/printing/report.h"

namespace zorda::printing {

namespace {
PrintDialogs* g_installed = nullptr;
}

PrintDialogs::~PrintDialogs() = default;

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
  const bool confirmed = setupAnswers.isEmpty() ? true : setupAnswers.takeFirst();
  if (confirmed && onSetup) onSetup(choice);
  return confirmed;
}

bool ScriptedPrintDialogs::matrixPreview(const MatrixDocument& document, TStatBut printButton) {
  matrixPreviews.append(document);
  matrixPreviewButtons.append(printButton);
  return pressPrintInPreview && printButton == TStatBut::Ativo;
}

bool ScriptedPrintDialogs::printerDialog(PrinterChoice& choice) {
  Q_UNUSED(choice);
  ++printerDialogCalls;
  return printerDialogAnswers.isEmpty() ? true : printerDialogAnswers.takeFirst();
}

void ScriptedPrintDialogs::reportPreview(Report& report) {
  auto pages = std::make_shared<ReportPages>(report.generate());
  reportPreviews.append(pages);
  if (pressPrintInPreview) report.print();
}

}  // namespace zorda::printing

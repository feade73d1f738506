#pragma once
// TPrintDialog: the printer dialog component of the print and consultation forms (PrintDialog1).
// It asks through the printing layer's PrintDialogs, so tests answer it with ScriptedPrintDialogs.

#include "framework/zorda_framework_export.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/component.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TPrintDialog : public zorda::ui::TComponent {
 public:
  explicit TPrintDialog(zorda::ui::TComponent* owner, const QString& name = QStringLiteral("PrintDialog1"));
  const char* className() const override { return "TPrintDialog"; }

  // The operator's choice; kept from one run to the next.
  zorda::printing::PrinterChoice Choice;
  // The dialog offers a page range.
  bool PageNumbers = true;

  // False when the operator cancels.
  bool Execute();
};

}  // namespace zorda::framework

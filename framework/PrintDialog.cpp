/*
 * Runs the printer dialog on a copy of the stored choice, so a cancelled dialog leaves the
 * previous choice as it was.
 */
#include "framework/PrintDialog.h"

namespace zorda::framework {

TPrintDialog::TPrintDialog(zorda::ui::TComponent* owner, const QString& name) : TComponent(owner, name) {}

bool TPrintDialog::Execute() {
  zorda::printing::PrinterChoice choice = Choice;
  if (!PageNumbers)
    choice.fromPage = choice.toPage = 0;
  if (!zorda::printing::PrintDialogs::instance().printerDialog(choice))
    return false;
  Choice = choice;
  return true;
}

}  // namespace zorda::framework

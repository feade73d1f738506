#include "framework/ActiveControl.h"

#include <QWidget>

namespace zorda::framework {

void LeaveActiveControl(zorda::ui::TForm& form) {
  QWidget* active = form.ActiveControl();
  if (!active)
    return;
  active->clearFocus();
  // The form keeps the keyboard, with no control active.
  form.setFocus(Qt::OtherFocusReason);
}

}  // namespace zorda::framework

#include "framework/ActiveControl.h"

#include <QWidget>

namespace zorda::framework {

void LeaveActiveControl(zorda::ui::TForm& form) {
  QWidget* active = form.ActiveControl();
  if (!active)
    return;
  // A control that refuses to be left (a date typed wrong) has said why: the action stops here.
  if (!zorda::ui::leaveControl(active))
    zorda::ui::Abort();
  // The form keeps the keyboard, with no control active.
  form.setFocus(Qt::OtherFocusReason);
}

}  // namespace zorda::framework

#pragma once
// "Set the active control to none": the focused control loses the focus, so its exit handling runs
// (the value being typed reaches its field) before a button's action goes on. A control that refuses
// to be left ends the action silently (Abort): it has shown its message and keeps the focus.

#include "framework/zorda_framework_export.h"
#include "platform/ui/form.h"

namespace zorda::framework {

ZORDA_FRAMEWORK_EXPORT void LeaveActiveControl(zorda::ui::TForm& form);

}  // namespace zorda::framework

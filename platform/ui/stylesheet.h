#pragma once
// Style sheets set from routines that run again and again (a post colouring its edits each time).

#include "platform/ui/zorda_ui_export.h"

#include <QString>

class QWidget;

namespace zorda::ui {

// Gives w the style sheet unless it has it already: Qt parses a sheet that is set again and polishes
// the widget anew, even when the text is the same.
ZORDA_UI_EXPORT void setStyleSheetIfChanged(QWidget* w, const QString& sheet);

}  // namespace zorda::ui

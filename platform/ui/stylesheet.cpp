#include "platform/ui/stylesheet.h"

#include <QWidget>

namespace zorda::ui {

void setStyleSheetIfChanged(QWidget* w, const QString& sheet) {
  if (w && w->styleSheet() != sheet)
    w->setStyleSheet(sheet);
}

}  // namespace zorda::ui

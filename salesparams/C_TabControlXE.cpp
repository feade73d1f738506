#include "salesparams/C_TabControlXE.h"


namespace zorda::salesparams {

TTabControl::TTabControl(zorda::ui::TComponent* owner, QWidget* parent, const QString& name) : zorda::ui::TWidgetControl<QTabBar>(owner, parent, name) {
  QObject::connect(this, &QTabBar::currentChanged, [this](int) {
    if (OnChange && !inCode_ && !Destroying())
      zorda::ui::dispatchEvent(this, [this] { OnChange(this); });
  });
}

QStringList TTabControl::Tabs() const {
  QStringList out;
  for (int i = 0; i < count(); ++i)
    out << tabText(i);
  return out;
}

void TTabControl::clearTabs() {
  inCode_ = true;
  while (count() > 0)
    removeTab(0);
  inCode_ = false;
}

void TTabControl::insertTab(int index, const QString& caption) {
  inCode_ = true;
  QTabBar::insertTab(index < 0 || index > count() ? count() : index, caption);
  inCode_ = false;
}

void TTabControl::setTabIndex(int index) {
  inCode_ = true;
  setCurrentIndex(index);
  inCode_ = false;
}

void TTabControl::chooseTab(int index) {
  if (index == currentIndex()) {
    if (OnChange)
      zorda::ui::dispatchEvent(this, [this] { OnChange(this); });
    return;
  }
  setCurrentIndex(index);
}

}  // namespace zorda::salesparams

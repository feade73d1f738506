#pragma once
// A row of tabs without pages (the tab control of the parameter editor's delivery-date tables): the
// screen shows what the chosen tab stands for.

#include "platform/ui/form.h"
#include "salesparams/zorda_salesparams_export.h"

#include <QStringList>
#include <QTabBar>

namespace zorda::salesparams {

class ZORDA_SALESPARAMS_EXPORT TTabControl : public zorda::ui::TWidgetControl<QTabBar> {
 public:
  TTabControl(zorda::ui::TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TTabControl"; }
  QStringList Tabs() const;
  void clearTabs();
  // Inserts at the position (appended when it is past the end).
  void insertTab(int index, const QString& caption);
  int TabIndex() const { return currentIndex(); }
  // Selects a tab from code: OnChange does not run.
  void setTabIndex(int index);
  // Chooses a tab as the user does: OnChange runs.
  void chooseTab(int index);
  zorda::ui::TNotifyEvent OnChange;

 private:
  bool inCode_ = false;
};

}  // namespace zorda::salesparams

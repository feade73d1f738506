#pragma once
// A list box (the original's TListBox) for the filter dialog's field lists: items, the selected
// index, sorting, a double click. The screen kit has none yet; it moves there when other screens
// need one.

#include "framework/zorda_framework_export.h"
#include "platform/ui/controls.h"

#include <QListWidget>

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TListBox : public zorda::ui::TEventControl<QListWidget> {
 public:
  TListBox(zorda::ui::TComponent* owner, QWidget* parent, const QString& name)
      : zorda::ui::TEventControl<QListWidget>(owner, parent, name) {}
  const char* className() const override { return "TListBox"; }

  bool Sorted = false;
  QStringList Items() const {
    QStringList l;
    for (int i = 0; i < count(); ++i)
      l << item(i)->text();
    return l;
  }
  void setItems(QStringList l) {
    if (Sorted)
      l.sort(Qt::CaseInsensitive);
    clear();
    addItems(l);
  }
  void add(const QString& s) {
    addItem(s);
    if (Sorted)
      sortItems();
  }
  int ItemIndex() const { return currentRow(); }
  void setItemIndex(int i) { setCurrentRow(i); }
  QString selectedText() const { return currentRow() >= 0 ? item(currentRow())->text() : QString(); }
  void removeAt(int i) { delete takeItem(i); }
};

}  // namespace zorda::framework

#include "platform/ui/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <algorithm>

namespace zorda::ui {

namespace {
TMenuItem* findIn(const std::vector<TMenuItem*>& items, const TShortCut& sc) {
  for (TMenuItem* i : items) {
    if (!i->Enabled)
      continue;
    if (!i->ShortCut.isNull() && i->ShortCut == sc)
      return i;
    if (TMenuItem* sub = findIn(i->Items(), sc))
      return sub;
  }
  return nullptr;
}

void fill(QMenu* menu, const std::vector<TMenuItem*>& items) {
  for (TMenuItem* i : items) {
    if (!i->Visible)
      continue;
    if (i->Caption == QLatin1String("-")) {
      menu->addSeparator();
      continue;
    }
    if (!i->Items().empty()) {
      QMenu* sub = menu->addMenu(i->Caption);
      sub->setEnabled(i->Enabled);
      fill(sub, i->Items());
      continue;
    }
    QAction* a = menu->addAction(i->Caption);
    a->setObjectName(i->Name());
    a->setEnabled(i->Enabled);
    a->setCheckable(i->Checked);
    a->setChecked(i->Checked);
    if (!i->ShortCut.isNull())
      a->setShortcut(QKeySequence(int(i->ShortCut.mods) | qtKey(i->ShortCut.key)));
    QObject::connect(a, &QAction::triggered, [i] { dispatchEvent(i, [i] { i->Click(); }); });
  }
}
}  // namespace

TMenu::~TMenu() {
  for (TMenuItem* i : items_)
    i->parent_ = nullptr;
}

TMenuItem* TMenu::findShortCut(const TShortCut& sc) const { return findIn(items_, sc); }

QMenu* TPopupMenu::buildMenu(QWidget* parent) const {
  auto* m = new QMenu(parent);
  fill(m, Items());
  return m;
}

void TPopupMenu::Popup(const QPoint& at) {
  dispatchEvent(this, [this] {
    if (OnPopup)
      OnPopup(this);
  });
  QMenu* m = buildMenu();
  m->setAttribute(Qt::WA_DeleteOnClose);
  m->popup(at);
}

TMenuItem::TMenuItem(TComponent* owner, TComponent* parent, const QString& name, const QString& caption,
                     TShortCut shortCut)
    : TComponent(owner, name), Caption(caption), ShortCut(shortCut), parent_(parent) {
  if (auto* m = dynamic_cast<TMenu*>(parent))
    m->items_.push_back(this);
  else if (auto* it = dynamic_cast<TMenuItem*>(parent))
    it->items_.push_back(this);
}

TMenuItem::~TMenuItem() {
  // The parent may already be gone when the owner frees in reverse creation order.
  for (TMenuItem* child : items_)
    child->parent_ = nullptr;
  if (!parent_)
    return;
  std::vector<TMenuItem*>* list = nullptr;
  if (auto* m = dynamic_cast<TMenu*>(parent_))
    list = &m->items_;
  else if (auto* it = dynamic_cast<TMenuItem*>(parent_))
    list = &it->items_;
  if (list)
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
}

void TMenuItem::Click() {
  if (Enabled && OnClick)
    OnClick(this);
}

}  // namespace zorda::ui

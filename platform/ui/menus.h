#pragma once
// Popup menus and their items. Items are components of the form (owner) and children of a menu or
// of another item; a shortcut runs the item's OnClick when its menu belongs to the focused control,
// one of its parents, or the form (see TForm).

#include "platform/ui/component.h"
#include "platform/ui/keys.h"
#include "platform/ui/zorda_ui_export.h"

#include <QPoint>
#include <QString>
#include <vector>

class QMenu;

namespace zorda::ui {

class TMenuItem;

class ZORDA_UI_EXPORT TMenu : public TComponent {
 public:
  using TComponent::TComponent;
  ~TMenu() override;
  const std::vector<TMenuItem*>& Items() const { return items_; }
  // The enabled item (at any depth) whose shortcut is sc, or nullptr.
  TMenuItem* findShortCut(const TShortCut& sc) const;

 private:
  friend class TMenuItem;
  std::vector<TMenuItem*> items_;
};

class ZORDA_UI_EXPORT TPopupMenu : public TMenu {
 public:
  TPopupMenu(TComponent* owner, const QString& name) : TMenu(owner, name) {}
  const char* className() const override { return "TPopupMenu"; }
  TNotifyEvent OnPopup;
  // Shows the menu at a screen position (through the event loop).
  void Popup(const QPoint& at);
  // The Qt menu as it would show now (for tests and screenshots); the caller deletes it.
  QMenu* buildMenu(QWidget* parent = nullptr) const;
};

class ZORDA_UI_EXPORT TMainMenu : public TMenu {
 public:
  TMainMenu(TComponent* owner, const QString& name) : TMenu(owner, name) {}
  const char* className() const override { return "TMainMenu"; }
};

class ZORDA_UI_EXPORT TMenuItem : public TComponent {
 public:
  // parent: the menu or the item this one hangs from.
  TMenuItem(TComponent* owner, TComponent* parent, const QString& name, const QString& caption,
            TShortCut shortCut = {});
  ~TMenuItem() override;
  const char* className() const override { return "TMenuItem"; }

  QString Caption;  // "-" is a separator
  TShortCut ShortCut;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  QString Hint;
  TNotifyEvent OnClick;

  const std::vector<TMenuItem*>& Items() const { return items_; }
  TComponent* parentMenu() const { return parent_; }
  // Runs OnClick (when enabled), as a click of the user does.
  void Click();

 private:
  friend class TMenu;
  friend class TPopupMenu;
  TComponent* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

}  // namespace zorda::ui

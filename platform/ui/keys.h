#pragma once
// The original's virtual key codes, as the handlers compare them (F3 is 114, Enter 13, Esc 27).

#include "platform/ui/zorda_ui_export.h"

#include <QChar>
#include <QString>
#include <QtCore/qnamespace.h>

namespace zorda::ui {

enum VirtualKey {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_ESCAPE = 27,
  VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38,
  VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
  VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12
};

// Qt key to virtual key (letters and digits are their upper-case character codes); 0 when none.
ZORDA_UI_EXPORT int virtualKey(int qtKey);
// Virtual key to Qt key.
ZORDA_UI_EXPORT int qtKey(int virtualKey);
// The character a key types for OnKeyPress (Enter 13, Esc 27, Backspace 8), or 0.
ZORDA_UI_EXPORT QChar keyChar(int qtKey, const QString& text);

// A menu shortcut: a virtual key with Shift/Ctrl/Alt, as ShortCut(VK_INSERT, [ssCtrl]).
struct ZORDA_UI_EXPORT TShortCut {
  int key = 0;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  bool isNull() const { return key == 0; }
  bool operator==(const TShortCut& o) const { return key == o.key && mods == o.mods; }
};
inline TShortCut ShortCut(int vk, Qt::KeyboardModifiers mods = Qt::NoModifier) { return {vk, mods}; }

}  // namespace zorda::ui

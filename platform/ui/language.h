#pragma once
// Interface languages of a library: the dispatcher selects the language (1 Portuguese, 2 Spanish,
// 3 English) and every translation table bound to it answers in that language. Texts a table does
// not carry in the active language fall back to Portuguese.

#include "platform/ui/zorda_ui_export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace zorda::ui {

enum Language { Portuguese = 1, Spanish = 2, English = 3 };

// One form's table: key -> texts per language.
class ZORDA_UI_EXPORT LanguageTable {
 public:
  struct Texts {
    QString pt, es, en;
  };
  LanguageTable() = default;
  LanguageTable(std::initializer_list<std::pair<QString, Texts>> items);
  void add(const QString& key, const Texts& texts) { items_.insert(key, texts); }
  bool contains(const QString& key) const { return items_.contains(key); }
  // The text of key in lang; Portuguese when that language has none; key itself when unknown.
  QString text(const QString& key, int lang) const;
  QList<QString> keys() const { return items_.keys(); }

 private:
  QHash<QString, Texts> items_;
};

class ZORDA_UI_EXPORT TsiLangDispatcher {
 public:
  int ActiveLanguage() const { return active_; }
  // Values outside 1..3 select Portuguese.
  void setActiveLanguage(int lang);
  // Forms bound to the dispatcher re-apply their texts when the language changes.
  int subscribe(std::function<void(int)> onChange);
  void unsubscribe(int id);

 private:
  int active_ = Portuguese;
  int nextId_ = 1;
  QHash<int, std::function<void(int)>> listeners_;
};

// Qt's own texts (standard buttons, the calendar, file and print dialogs) and the process's locale
// in an interface language: Portuguese (Brazil), Spanish or English (Qt's own). The translation
// comes from Qt's translations folder; false when it is not installed there (Qt then speaks
// English). Calling it again with the same language does nothing.
ZORDA_UI_EXPORT bool installQtTranslations(int lang = Portuguese);

}  // namespace zorda::ui

#include "platform/ui/language.h"

namespace zorda::ui {

LanguageTable::LanguageTable(std::initializer_list<std::pair<QString, Texts>> items) {
  for (const auto& [k, t] : items)
    items_.insert(k, t);
}

QString LanguageTable::text(const QString& key, int lang) const {
  auto it = items_.constFind(key);
  if (it == items_.constEnd())
    return key;
  const QString& s = lang == Spanish ? it->es : lang == English ? it->en : it->pt;
  return s.isEmpty() ? it->pt : s;
}

void TsiLangDispatcher::setActiveLanguage(int lang) {
  if (lang < Portuguese || lang > English)
    lang = Portuguese;
  if (lang == active_)
    return;
  active_ = lang;
  const auto listeners = listeners_;
  for (const auto& f : listeners)
    f(active_);
}

int TsiLangDispatcher::subscribe(std::function<void(int)> onChange) {
  const int id = nextId_++;
  listeners_.insert(id, std::move(onChange));
  return id;
}

void TsiLangDispatcher::unsubscribe(int id) { listeners_.remove(id); }

}  // namespace zorda::ui

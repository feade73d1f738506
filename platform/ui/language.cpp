#include "platform/ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

bool installQtTranslations(int lang) {
  static QTranslator* installed = nullptr;
  static int installedLanguage = 0;
  if (lang < Portuguese || lang > English)
    lang = Portuguese;
  if (installed && installedLanguage == lang)
    return true;
  const QLocale locale = lang == Spanish   ? QLocale(QLocale::Spanish, QLocale::Spain)
                         : lang == English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(QLocale::Portuguese, QLocale::Brazil);
  QLocale::setDefault(locale);
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
    installedLanguage = 0;
  }
  if (lang == English)
    return true;
  auto* t = new QTranslator;
  if (!t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  installed = t;
  installedLanguage = lang;
  return true;
}

}  // namespace zorda::ui

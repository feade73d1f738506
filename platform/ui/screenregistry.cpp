#include "platform/ui/screenregistry.h"

#include "platform/ui/component.h"
#include "platform/ui/form.h"

#include <algorithm>

namespace zorda::ui {

ScreenRegistry& ScreenRegistry::instance() {
  // Never destroyed: registrations of libraries unloaded at exit still remove themselves from it.
  static auto* registry = new ScreenRegistry;
  return *registry;
}

void ScreenRegistry::add(ScreenEntry entry) {
  if (find(entry.name))
    return;
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.name,
                                   [](const ScreenEntry& e, const QString& name) { return e.name < name; });
  entries_.insert(at, std::move(entry));
}

void ScreenRegistry::remove(const QString& name) {
  std::erase_if(entries_, [&](const ScreenEntry& e) { return e.name == name; });
  sources_.remove(name);
}

std::vector<ScreenEntry> ScreenRegistry::entries() const { return entries_; }

const ScreenEntry* ScreenRegistry::find(const QString& name) const {
  for (const ScreenEntry& e : entries_)
    if (e.name == name)
      return &e;
  return nullptr;
}

ScreenRegistration::ScreenRegistration(ScreenEntry entry, const char* file) : name_(entry.name) {
  ScreenRegistry& registry = ScreenRegistry::instance();
  added_ = !registry.find(name_);
  registry.add(std::move(entry));
  if (added_)
    registry.setSourceFile(name_, QString::fromUtf8(file));
}

ScreenRegistration::~ScreenRegistration() {
  if (added_)
    ScreenRegistry::instance().remove(name_);
}

double screenKeyNumber(const QString& key) {
  bool ok = false;
  const double n = key.trimmed().toDouble(&ok);
  if (!ok)
    throw Error(QStringLiteral("Key \"%1\" is not a number").arg(key));
  return n;
}

int showModalAndFree(TForm* form) {
  int result = 0;
  try {
    result = form->ShowModal();
  } catch (...) {
    form->Free();
    throw;
  }
  form->Free();
  return result;
}

}  // namespace zorda::ui

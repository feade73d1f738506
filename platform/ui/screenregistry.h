#pragma once
// The screens a library can open, for the demo launcher (tools/launcher): in the real installation
// the host's own screens open most of them, and those are outside this system. Each screen's unit
// registers it with one `ScreenRegistration` at the end of the unit; the registration lives as long as
// the shared library holding the unit is loaded. This library is shared, so the launcher and every
// library loaded into it see one registry.

#include "platform/ui/zorda_ui_export.h"

#include <QString>
#include <QStringList>
#include <QHash>
#include <functional>
#include <vector>

namespace zorda::ui {

class TForm;

struct ZORDA_UI_EXPORT ScreenEntry {
  // The form's class name, as the user asks for it ("TF_Faturamento").
  QString name;
  // What each KEY argument selects ("SEQUENCIAL_ROMANEIO"), and the demo row it opens on by default.
  QStringList keyNames;
  QStringList demoKeys;
  // Opens the screen modally, as its caller does, on the given keys (always as many as keyNames:
  // the launcher fills the ones not given from demoKeys). Runs inside the library's scope with the
  // library's connection handed over; an error leaves as an exception.
  std::function<void(const QStringList& keys)> open;
};

class ZORDA_UI_EXPORT ScreenRegistry {
 public:
  static ScreenRegistry& instance();

  // A second screen of the same name replaces nothing: the first stays and the second is ignored,
  // so the screen of the library loaded first keeps its entry.
  void add(ScreenEntry entry);
  void remove(const QString& name);
  // Every screen, by name.
  std::vector<ScreenEntry> entries() const;
  // nullptr when no loaded library registered it.
  const ScreenEntry* find(const QString& name) const;
  // The source file of the unit that registered the screen, as its compiler named it (the launcher
  // groups the screens by the folder of their unit); empty when not known.
  QString sourceFile(const QString& name) const { return sources_.value(name); }
  void setSourceFile(const QString& name, const QString& file) { sources_.insert(name, file); }

 private:
  std::vector<ScreenEntry> entries_;
  QHash<QString, QString> sources_;
};

// Registers a screen while its library is loaded (a static object at the end of the screen's unit).
class ZORDA_UI_EXPORT ScreenRegistration {
 public:
  // `file`: the unit that registers (the compiler fills it in; clang 14 has no std::source_location).
  explicit ScreenRegistration(ScreenEntry entry, const char* file = __builtin_FILE());
  ~ScreenRegistration();
  ScreenRegistration(const ScreenRegistration&) = delete;
  ScreenRegistration& operator=(const ScreenRegistration&) = delete;

 private:
  QString name_;
  bool added_ = false;
};

// For the openers: a KEY argument as a number (an error naming it when it is none), and a form shown
// modally and freed afterwards, also when it fails.
ZORDA_UI_EXPORT double screenKeyNumber(const QString& key);
ZORDA_UI_EXPORT int showModalAndFree(TForm* form);

}  // namespace zorda::ui

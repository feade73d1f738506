#include "framework/PrintDispatch.h"

#include <QHash>
#include <dlfcn.h>

namespace zorda::framework {

namespace {
QHash<const ui::TApplication*, LibraryExports>& table() {
  static QHash<const ui::TApplication*, LibraryExports> t;
  return t;
}
}  // namespace

void setLibraryExports(ui::TApplication* app, LibraryExports exports) {
  if (exports.module == nullptr && exports.entries.empty())
    table().remove(app);
  else
    table().insert(app, std::move(exports));
}

const LibraryExports* libraryExports(ui::TApplication* app) {
  auto it = table().constFind(app);
  return it == table().constEnd() ? nullptr : &it.value();
}

void* LocalizaExportacao(const QString& name, PrintFamily family) {
  const LibraryExports* ex = libraryExports(ui::TApplication::current());
  if (name.isEmpty() || !ex || !ex->module)
    throw ErroCarregandoDll();
  const QByteArray wanted = name.toUtf8();
  for (const PrintEntry& e : ex->entries) {
    if (e.family != family || wanted != e.name)
      continue;
    if (void* p = dlsym(ex->module, e.name))
      return p;
    break;
  }
  throw ErroCarregandoDll();
}

}  // namespace zorda::framework

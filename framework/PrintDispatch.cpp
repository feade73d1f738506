#include "framework/PrintDispatch.h"

#include <QHash>
#include <cstdio>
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

const PrintEntry& LocalizaExportacao(const QString& name, PrintFamily family) {
  const LibraryExports* ex = libraryExports(ui::TApplication::current());
  if (name.isEmpty() || !ex || !ex->module)
    throw ErroCarregandoDll();
  const QByteArray wanted = name.toUtf8();
  for (const PrintEntry& e : ex->entries) {
    if (e.family != family || wanted != e.name)
      continue;
    // The entry counts only while the library really exports it under that name.
    if (e.layout && dlsym(ex->module, e.name))
      return e;
    break;
  }
  throw ErroCarregandoDll();
}

void callFromHost(ui::TApplication* app, const std::function<void()>& body) noexcept {
  std::exception_ptr failure;
  {
    ui::TApplication::Scope scope(app ? app : ui::TApplication::current());
    try {
      body();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure && app) {
      try {
        app->HandleException(app, failure);
        failure = nullptr;
      } catch (...) {
        failure = std::current_exception();
      }
    }
  }
  // No application to show it, or showing it failed: the host's standard error is what is left.
  if (!failure || ui::isSilentAbort(failure))
    return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", ui::exceptionText(e).toLocal8Bit().constData());
  } catch (...) {
    std::fputs("Erro desconhecido\n", stderr);
  }
}

}  // namespace zorda::framework

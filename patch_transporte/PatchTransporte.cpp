// The library's main unit: its load step and the entries the host calls.
//
// The load step runs when the loader maps the library and again at the first DBSync after a LibExit:
// a host that "unloads" and loads the library again gets new singletons even when the loader kept the
// library mapped.

#include "patch_transporte/PatchTransporte.h"

#include "entities/vehicles/U_VeiculoTransportadora.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/LibrarySettings.h"
#include "framework/PrintDispatch.h"
#include "framework/U_Erro.h"
#include "platform/data/formatsettings.h"

#include <QApplication>

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

TApplication* g_application = nullptr;

// Clears the global before its object goes, so nothing finds a half-freed singleton.
template <class T>
void libera(LibraryGlobal<T>& global) {
  T* objeto = global.get();
  if (!objeto)
    return;
  global = nullptr;
  objeto->Free();
}

}  // namespace

namespace zorda::patch_transporte {

TApplication* application() { return g_application; }

void InicializaBiblioteca() {
  if (g_application || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  g_application = new TApplication(QStringLiteral("PatchTransporte"));
  TApplication::Scope scope(g_application);
  LibrarySettings::applyAtStart(*g_application);
  F_PesquisaGlobal5 = zorda::ui::create<TF_PesquisaGlobal5>(g_application);
  F_PesquisaGlobal2 = zorda::ui::create<TF_PesquisaGlobal2>(g_application);
  F_PesquisaGlobal = zorda::ui::create<TF_PesquisaGlobal>(g_application);
  F_Erro = zorda::ui::create<TF_Erro>(g_application);
  DataModule_Library = new TDataModule_Library(g_application);
  g_application->settings()->shortDateFormat = QStringLiteral("dd/mm/yyyy");
}

void FinalizaBiblioteca() {
  if (!g_application)
    return;
  {
    TApplication::Scope scope(g_application);
    libera(F_PesquisaGlobal5);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal);
    libera(F_Erro);
    libera(DataModule_Library);
  }
  delete g_application;
  g_application = nullptr;
}

}  // namespace zorda::patch_transporte

using namespace zorda::patch_transporte;

__attribute__((constructor)) static void libraryLoaded() { InicializaBiblioteca(); }

namespace {

TApplication* libraryForExport() noexcept { return aplicacaoDaExportacao(InicializaBiblioteca, application); }

}  // namespace

extern "C" void DBSync(void*, std::uintptr_t handle, void*) {
  TApplication* app = libraryForExport();
  callFromHost(app, [app, handle] { SincronizaBiblioteca(app, handle); });
}

extern "C" void Ex_F_VeiculoTransportadora(void*, bool modal) {
  TApplication* app = libraryForExport();
  callFromHost(app, [app, modal] {
    zorda::entities::F_VeiculoTransportadora = zorda::ui::create<zorda::entities::TF_VeiculoTransportadora>(app);
    ExibeFormularioEntrada(zorda::entities::F_VeiculoTransportadora.get(), modal);
  });
}

extern "C" void LibExit() { callFromHost(g_application, [] { FinalizaBiblioteca(); }); }

// PatchVendas' main unit: its load step, the exports the host calls and the show routine of its entry.
//
// The load step runs when the loader maps the library and again at the first export after a
// LibExit: a host that "unloads" and loads the library again gets new singletons even when the loader
// kept the library mapped.

#include "patch_vendas/PatchVendas.h"

#include "framework/LibrarySettings.h"
#include "framework/PrintDispatch.h"
#include "patch_vendas/U_ExibeParametrosVenda.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/language.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"

#include <QApplication>

using namespace zorda::salesparams;
using namespace zorda::ui;

namespace {
TApplication* g_application = nullptr;
}

namespace zorda::patch_vendas {

TApplication* application() { return g_application; }

void InicializaBiblioteca() {
  if (g_application || !qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  g_application = new TApplication(QStringLiteral("PatchVendas"));
  TApplication::Scope scope(g_application);
  g_application->settings()->shortDateFormat = QStringLiteral("dd/mm/yyyy");
  framework::LibrarySettings::applyAtStart(*g_application);
  Global_Library = new TGlobal_Library(g_application);
  F_PesquisaGlobalXE = zorda::ui::create<TF_PesquisaGlobalXE>(g_application);
}

void FinalizaBiblioteca() {
  if (!g_application)
    return;
  {
    TApplication::Scope scope(g_application);
    // The global is cleared before its object goes; freeing the holder closes the connection.
    TF_PesquisaGlobalXE* pesquisa = F_PesquisaGlobalXE;
    F_PesquisaGlobalXE = nullptr;
    if (pesquisa)
      pesquisa->Free();
    TGlobal_Library* holder = Global_Library;
    Global_Library = nullptr;
    if (holder)
      holder->Free();
  }
  // A parameter form still open without being modal goes with its owner, the application.
  delete g_application;
  g_application = nullptr;
}

}  // namespace zorda::patch_vendas

using namespace zorda::patch_vendas;

__attribute__((constructor)) static void libraryLoaded() { InicializaBiblioteca(); }

namespace {

TApplication* libraryForExport() noexcept {
  return zorda::framework::aplicacaoDaExportacao(InicializaBiblioteca, application);
}

}  // namespace

extern "C" void DBSyncXE(void*, void*, const char* parametrosConexao) {
  TApplication* app = libraryForExport();
  // The text lives in memory only: it is neither logged nor kept beyond the connection's parameters.
  const QString texto = parametrosConexao ? QString::fromUtf8(parametrosConexao) : QString();
  zorda::framework::callFromHost(app, [texto] {
    Global_Library->Conecta(ParametrosConexao::ler(texto));
    zorda::ui::installQtTranslations(zorda::ui::Portuguese);  // Qt's dialogs as the screens speak
  });
}

extern "C" void SetEmpresa(double empresa) {
  TApplication* app = libraryForExport();
  zorda::framework::callFromHost(app, [empresa] { Global_Library->SetEmpresa(empresa); });
}

extern "C" void Ex_F_ParametrosVenda(void*, bool modal) {
  TApplication* app = libraryForExport();
  zorda::framework::callFromHost(app, [app, modal] {
    F_ParametrosVenda = zorda::ui::create<TF_ParametrosVenda>(app);
    ExibeParametrosVenda(F_ParametrosVenda.get(), modal);
  });
}

extern "C" void LibExit() { zorda::framework::callFromHost(g_application, [] { FinalizaBiblioteca(); }); }

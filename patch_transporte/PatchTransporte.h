#pragma once
// PatchTransporte's exports, as the host calls them (C linkage, the platform's calling convention:
// the original's register convention does not exist here). Arguments are pointer-sized; the ones
// marked "not used" are ignored. No exception crosses them: an error is shown through the library's
// exception handler (TF_Erro once DBSync installed it).

#include "patch_transporte/patchtransporte_export.h"

#include <cstdint>

namespace zorda::ui {
class TApplication;
}

namespace zorda::patch_transporte {
// The library's application (null between LibExit and the next load step) and its load and exit steps.
PATCHTRANSPORTE_INTERNAL_EXPORT ui::TApplication* application();
void InicializaBiblioteca();
void FinalizaBiblioteca();
}  // namespace zorda::patch_transporte

extern "C" {
// 1, 3: not used; 2: the host's connection handle (zorda::data::Connection::handle()).
PATCHTRANSPORTE_EXPORT void DBSync(void* notUsed1, std::uintptr_t handle, void* notUsed3);
// 1: not used; 2: modal flag.
PATCHTRANSPORTE_EXPORT void Ex_F_VeiculoTransportadora(void* notUsed, bool modal);
// Frees the library's singletons before the host unloads it.
PATCHTRANSPORTE_EXPORT void LibExit();
}

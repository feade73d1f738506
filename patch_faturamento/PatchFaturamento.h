#pragma once
// PatchFaturamento's exports, as the host calls them (C linkage, the platform's calling convention:
// the original's register convention does not exist here). Arguments are pointer-sized; the ones
// marked "not used" are ignored. No exception crosses them: an error is shown through the library's
// exception handler (TF_Erro once DBSync installed it).

#include "patch_faturamento/patchfaturamento_export.h"

#include <cstdint>

namespace zorda::ui {
class TApplication;
}

namespace zorda::patch_faturamento {
// The library's application (null between LibExit and the next load step) and its load and exit steps.
PATCHFATURAMENTO_INTERNAL_EXPORT ui::TApplication* application();
void InicializaBiblioteca();
void FinalizaBiblioteca();
}  // namespace zorda::patch_faturamento

extern "C" {
// 1, 3: not used; 2: the host's connection handle (zorda::data::Connection::handle()).
PATCHFATURAMENTO_EXPORT void DBSync(void* notUsed1, std::uintptr_t handle, void* notUsed3);
// 1: not used; 2: modal flag.
PATCHFATURAMENTO_EXPORT void executa_faturamento(void* notUsed, bool modal);
// Frees the library's singletons before the host unloads it.
PATCHFATURAMENTO_EXPORT void LibExit();
}

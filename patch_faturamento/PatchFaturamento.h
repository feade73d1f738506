#pragma once
// PatchFaturamento's exports, as the host calls them (C linkage, the platform's calling convention:
// the original's register convention does not exist here). Arguments are pointer-sized; the ones
// marked "not used" are ignored.

#include "patch_faturamento/patchfaturamento_export.h"

#include <cstdint>

extern "C" {
// 1, 3: not used; 2: the host's connection handle (zorda::data::Connection::handle()).
PATCHFATURAMENTO_EXPORT void DBSync(void* notUsed1, std::uintptr_t handle, void* notUsed3);
// 1: not used; 2: modal flag.
PATCHFATURAMENTO_EXPORT void executa_faturamento(void* notUsed, bool modal);
// Frees the library's singletons before the host unloads it.
PATCHFATURAMENTO_EXPORT void LibExit();
}

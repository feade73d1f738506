#pragma once
// PatchVendas' exports, as the host calls them (C linkage, the platform's calling convention: the
// original's register convention does not exist here). Arguments are pointer-sized; the ones marked
// "not used" are ignored. No exception crosses them: an error is shown in the library's standard
// error box.

#include "patch_vendas/patchvendas_export.h"

#include <cstdint>

extern "C" {
// 1, 2: not used; 3: the connection text, NUL-terminated, "SERVER NAME", "USER NAME", "PASSWORD" and
// "DEFAULT COMPANY" as NAME=value lines (UTF-8).
PATCHVENDAS_EXPORT void DBSyncXE(void* notUsed1, void* notUsed2, const char* parametrosConexao);
// The company of every later statement.
PATCHVENDAS_EXPORT void SetEmpresa(double empresa);
// 1: not used; 2: modal flag.
PATCHVENDAS_EXPORT void Ex_F_ParametrosVenda(void* notUsed, bool modal);
// Frees the library's singletons before the host unloads it.
PATCHVENDAS_EXPORT void LibExit();
}

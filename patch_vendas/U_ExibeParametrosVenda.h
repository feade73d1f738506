#pragma once
// Showing PatchVendas' entry screen: the server's clock is read in either mode; modal, the screen
// opens only when it and the local clock differ by at most 0.125 day (three hours exactly still
// opens), else "Data/hora do servidor é muito diferente do computador local." and the screen is not
// shown, and it is freed afterwards in both cases; not modal, it is shown and stays, whatever the
// clocks say. A failing server-time query leaves before anything is shown.

#include "patch_vendas/patchvendas_export.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <functional>

namespace zorda::patch_vendas {

ui::TApplication* application();
void InicializaBiblioteca();
void FinalizaBiblioteca();

// The local clock the check compares with (tests pin it).
extern PATCHVENDAS_INTERNAL_EXPORT std::function<QDateTime()> relogioLocal;

// Returns whether the screen was shown.
bool ExibeParametrosVenda(ui::TForm* form, bool modal);

}  // namespace zorda::patch_vendas

#pragma once
// Showing the library's entry screen: modal after the clock check, or not modal.

#include "patch_faturamento/patchfaturamento_export.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <functional>

namespace zorda::patch_faturamento {

PATCHFATURAMENTO_INTERNAL_EXPORT ui::TApplication* application();
void InicializaBiblioteca();
void FinalizaBiblioteca();

// The local clock the check compares with (tests pin it).
extern PATCHFATURAMENTO_INTERNAL_EXPORT std::function<QDateTime()> relogioLocal;

// Modal: the server's clock and the local one may differ by at most 0.125 day (three hours exactly
// still opens); otherwise the warning "Data/hora do servidor é muito diferente do computador local."
// and the screen is not shown. The screen is freed afterwards in both cases. Not modal: no check,
// the screen is shown and stays. Returns whether the screen was (or, without one, would have been)
// shown.
bool ExibeFormularioEntrada(ui::TForm* form, bool modal);

}  // namespace zorda::patch_faturamento

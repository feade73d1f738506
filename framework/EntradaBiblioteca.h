#pragma once
// What every library's exports share: DBSync's adoption of the host's connection and the entry
// screen's show routine. PatchFaturamento and PatchTransporte call these; each keeps its own
// application, singletons and C exports.

#include "framework/zorda_framework_export.h"
#include "platform/ui/form.h"

#include <QDateTime>
#include <cstdint>
#include <functional>

namespace zorda::framework {

// DBSync's steps in the library's scope: F_Erro's translator becomes the library's exception handler;
// "Data_Base" adopts the host's connection (the handle the host's Connection::handle() published),
// reads and deletes the hand-over rows through CarregaParametrosSessao (the host commits after it),
// takes those lines as its parameters and the host's driver; the language is the "LANGUAGE"
// parameter (Portuguese when missing or not a number). No parameter value is logged or shown.
ZORDA_FRAMEWORK_EXPORT void SincronizaBiblioteca(ui::TApplication* app, std::uintptr_t handle);

// The local clock the entry's check compares with (tests pin it).
extern ZORDA_FRAMEWORK_EXPORT std::function<QDateTime()> relogioLocal;

// Modal: the server's clock and the local one may differ by at most 0.125 day (three hours exactly
// still opens); otherwise the warning "Data/hora do servidor é muito diferente do computador local."
// and the screen is not shown. The screen is freed afterwards in both cases. Not modal: no check,
// the screen is shown and stays. Returns whether the screen was (or, without one, would have been)
// shown.
ZORDA_FRAMEWORK_EXPORT bool ExibeFormularioEntrada(ui::TForm* form, bool modal);

}  // namespace zorda::framework

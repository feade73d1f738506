#pragma once
// The Gorvant Sorvalde plant's outgoing invoice: one 96-line page per invoice handed over under
// key 0, with a receipt stub that repeats the products.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaGorvantSorvalde(FormaLista* F_Nota_Faturada);
// The member's description (tests run it with other traits).
ZORDA_LAYOUTS_EXPORT const Membro& membroGorvantSorvalde();

}  // namespace zorda::layouts::saida

#pragma once
// Quorvel's outgoing invoice: one 66-line page of 160 columns per invoice handed over under key 0, at
// most 13 item-area lines, the titles running along line 18.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaQuorvel(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

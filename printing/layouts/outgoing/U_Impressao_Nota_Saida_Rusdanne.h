#pragma once
// The Rusdanne form: a 72-line continuous form per invoice handed over under key 0, through the
// preview by default, on the port of its billing type; the invoice's stored number; eleven item rows
// on every sheet (the carried-in line takes none of them); the ICMS line of a public-body sale or of
// the reduced-base groups; a receipt stub on every sheet; the invoice marked printed with its series.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT Membro membroRusdanne();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaRusdanne(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

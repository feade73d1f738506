#pragma once
// The Nuvalta form: Rusdanne's sequence (U_Impressao_Nota_Saida_Rusdanne.h) on a 96-line form of 175
// columns, twenty rows on every sheet with the ICMS-group observations among them, no port by billing
// type, no ICMS line, no separate observations, no authorisation text.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Rusdanne.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT Membro membroNuvalta();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaNuvalta(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

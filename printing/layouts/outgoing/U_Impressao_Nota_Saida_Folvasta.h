#pragma once
// Folvasta's outgoing invoice: the Calvetto form design with the load's driver in place of the
// carrier, the substitution totals, no ICMS summary and no fiscal classifications.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT FormularioCalvetto formularioFolvasta();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaFolvasta(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

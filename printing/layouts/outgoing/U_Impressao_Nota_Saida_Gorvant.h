#pragma once
// Gorvant's general outgoing invoice (86 x 160): the plant design with the amount in words, the
// products' classification and the substitution totals; runs of companies 4 and 5 go to the
// Sorvalde and Quintaro forms.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT FormularioPlanta formularioGorvant();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaGorvant(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

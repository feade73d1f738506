#pragma once
// The Gorvant Quintaro plant's outgoing invoice: the plant design at Quintaro's positions.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT FormularioPlanta formularioQuintaro();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaGorvantQuintaro(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

#pragma once
// Gorvant's Pentrova plant form: the continuous-form design at its own positions.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Continuo.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT FormularioContinuo formularioPentrova();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaGorvantPentrova(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

#pragma once
// Vilqueto's outgoing invoice: the Calvetto form design with the header and the blocks a few lines
// higher, no "XX" mark.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT FormularioCalvetto formularioVilqueto();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaVilqueto(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

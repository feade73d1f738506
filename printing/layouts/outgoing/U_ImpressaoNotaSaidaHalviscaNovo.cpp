#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaHalviscaNovo.h"

namespace zorda::layouts::saida {

void ImprimeNotaSaidaHalviscaNovo(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioHalvisca({"ex_ImpressaoNotaSaidaHalviscaNovo", true});
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida

// The HalviscaNovo return form: the Halvisca design with the outgoing items' IPI.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Halvisca.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoHalviscaNovo(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutHalvisca(true);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

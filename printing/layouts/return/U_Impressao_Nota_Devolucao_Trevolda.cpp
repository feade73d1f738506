// The Trevolda return form: the Yastren design at its positions, numbered in series 6 when the forms
// are controlled.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Yastren.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoTrevolda(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutYastren(MembroYastren::Trevolda);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

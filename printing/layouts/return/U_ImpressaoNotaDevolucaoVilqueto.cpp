// The Vilqueto return form: the one-page template at its positions.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoVilqueto(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutFolhaUnica(colunasVilqueto());
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

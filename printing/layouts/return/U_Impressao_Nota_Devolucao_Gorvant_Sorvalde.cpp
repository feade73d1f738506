// The GorvantSorvalde return form: the one-page template at its positions.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoGorvantSorvalde(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutFolhaUnica(colunasGorvantSorvalde());
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

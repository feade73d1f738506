// The Quorvel return form: the one-page template at its positions, through the print manager.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoQuorvel(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutFolhaUnica(colunasQuorvel());
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

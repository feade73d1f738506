// The GorvantQuintaro return form: the one-page template at its positions.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoGorvantQuintaro(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutFolhaUnica(colunasGorvantQuintaro());
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

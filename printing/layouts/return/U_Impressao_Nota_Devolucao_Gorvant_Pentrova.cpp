// The GorvantPentrova return form: the continuous-form description at its positions.

#include "printing/layouts/return/devolucao_continuo.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoGorvantPentrova(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutContinuo(false);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

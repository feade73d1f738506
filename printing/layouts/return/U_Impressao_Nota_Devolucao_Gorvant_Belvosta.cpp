// The GorvantBelvosta return form: the continuous-form description at its positions.

#include "printing/layouts/return/devolucao_continuo.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoGorvantBelvosta(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutContinuo(true);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

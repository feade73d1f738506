// The Gorvant return form (86 x 160): companies 4 and 5 print on their plants' forms.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoGorvant(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = [] {
    LayoutDevolucao l = layoutFolhaUnica(colunasGorvant());
    l.redirecoes = {{4, &ImprimeNotaDevolucaoGorvantSorvalde}, {5, &ImprimeNotaDevolucaoGorvantQuintaro}};
    return l;
  }();
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

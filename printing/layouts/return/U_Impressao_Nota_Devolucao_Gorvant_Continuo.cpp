// The continuous-form entry: no form of its own; company 4 prints on GorvantSorvalde's form, every
// other company (and a return without referenced invoice) on GorvantQuintaro's, and the call returns
// normally.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

void ImprimeNotaDevolucaoGorvantContinuo(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = [] {
    LayoutDevolucao l;
    l.procedimento = "ImprimeNotaDevolucaoGorvantContinuo";
    l.marca = "/*PRG #7956*/";
    l.redirecoes = {{4, &ImprimeNotaDevolucaoGorvantSorvalde}};
    l.demaisEmpresas = &ImprimeNotaDevolucaoGorvantQuintaro;
    l.semAbortar = true;
    return l;
  }();
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao

/*
 * Prints by giving executa the description that layoutVilqueto builds from Calvetto's shared
 * builder.
 */
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaVilqueto.h"

namespace zorda::layouts::avulsa {

void ImprimeNotaAvulsaVilqueto(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutVilqueto(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa

/*
 * Prints from a description that halvisca::monta(true) builds on the first call and later calls
 * reuse.
 */
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaHalviscaNovo.h"

#include "printing/layouts/standalone/halvisca.h"

namespace zorda::layouts::avulsa {

void ImprimeNotaAvulsaHalviscaNovo(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutAvulsa l = halvisca::monta(true);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::avulsa

#pragma once
// The Vilqueto standalone-invoice form: the Calvetto form with its own lines (the description is
// built with Calvetto's).

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Calvetto.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaVilqueto(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::avulsa

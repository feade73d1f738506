#pragma once
// The Calvetto standalone-invoice form: 100 x 165, the standard queries, the item limit, the tax
// breakdown and the classification list at its foot; company 3 handed to the Tessik layout.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaCalvetto(ui::TComponent* owner, printing::TRDprint* impressora);

// The descriptions (tests read them): Calvetto's, and Vilqueto's, the same form three lines higher.
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutCalvetto();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutVilqueto();

}  // namespace zorda::layouts::avulsa

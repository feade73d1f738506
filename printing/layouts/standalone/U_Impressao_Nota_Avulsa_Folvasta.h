#pragma once
// The Folvasta standalone-invoice form: 100 x 165, the standard queries, the item limit, company 3
// handed to the Tessik layout.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaFolvasta(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutFolvasta();

}  // namespace zorda::layouts::avulsa

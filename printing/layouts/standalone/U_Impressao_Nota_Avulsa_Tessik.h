#pragma once
// The Tessik standalone-invoice form: 100 x 165 at 8 lines per inch and 20 characters per inch, in
// the preview; goods and services in two areas of one page, each with its carried amount, and at
// most 20 observation lines. It is also the form of company 3 for the Calvetto, Vilqueto and
// Folvasta layouts, which hand such a selection to it whole.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaTessik(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutTessik();

}  // namespace zorda::layouts::avulsa

#pragma once
// The Pandrosa standalone-invoice form (66 x 140, 6 lpi, 17 cpp): its own statements (the client's
// address from the client alone, every selected invoice whatever its origin, the ICMS-group
// observations as rows among the items in product-code order), titles two to a line without end,
// 14 item-area lines a page (13 after the brought-forward line), and one UPDATE as its printed mark.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaPandrosa(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutPandrosa();

}  // namespace zorda::layouts::avulsa

#pragma once
// The Trevolda standalone-invoice form (66 x 166, 6 lpi): 10 item-area lines a page (9 after the
// brought-forward line), the continuation header with the district at column 90.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaTrevolda(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutTrevolda();

}  // namespace zorda::layouts::avulsa

#pragma once
// The Halvisca standalone-invoice form: 68 lines by 80 columns at 8 lpi and 17 cpi, the client's
// address replaced by the rural property of the host's current invoice, the number drawn under the
// sequence lock when the system does not control forms, the items carried from form to form.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaHalvisca(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutHalvisca();

}  // namespace zorda::layouts::avulsa

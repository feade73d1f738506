#pragma once
// The Quorvel standalone-invoice form: one sheet of 66 x 160 per invoice, the invoice's own number,
// titles flowing across the width, at most 13 item-area lines.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaQuorvel(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutQuorvel();

}  // namespace zorda::layouts::avulsa

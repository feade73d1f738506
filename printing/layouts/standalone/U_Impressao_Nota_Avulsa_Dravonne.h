#pragma once
// The Dravonne standalone-invoice form: 66 lines at 12 cpi, the print dialog first, the job opened
// before the header query, the form number drawn under the sequence lock when the system does not
// control forms, the items carried from form to form.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaDravonne(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutDravonne();

}  // namespace zorda::layouts::avulsa

#pragma once
// The Nuvalta standalone-invoice form: 96 x 175 at 8 lines per inch, after the host's print dialog,
// in the preview after the printer set-up; the two item areas of the Rusdanne form at its own
// places, the ICMS-group observations as empty goods rows, the observations after the goods, the
// trade name and the plate in the stub. A previewed invoice is not recorded.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaNuvalta(ui::TComponent* owner, printing::TRDprint* impressora);

ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutNuvalta();

}  // namespace zorda::layouts::avulsa

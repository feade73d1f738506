#pragma once
// The Yastren standalone-invoice forms (66 x 166, 6 lpi): 12 item-area lines a page (11 after the
// brought-forward line), values and the carried total only on product lines; a selection whose
// highest company is 6 goes whole to the company-6 form (13 lines a page, every line with values,
// the due-dates line, the ICMS-group observations of the client's RICMS regime).

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaYastren(ui::TComponent* owner, printing::TRDprint* impressora);

// The descriptions (tests read them); the company-6 form has no export.
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutYastren();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutYastrenEmpresa6();

}  // namespace zorda::layouts::avulsa

#pragma once
// The Crestiva standalone-invoice form: the host's page in preview after its print dialog, the
// number drawn under the sequence lock when the system does not control forms and recorded after the
// form, the company's switches (invoice-type mark, IPI columns, freight ICMS statement or the ICMS
// breakdown), the items carried from form to form.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaCrestiva(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutCrestiva();

}  // namespace zorda::layouts::avulsa

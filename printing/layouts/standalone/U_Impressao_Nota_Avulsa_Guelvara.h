#pragma once
// The Guelvara standalone-invoice form: 88 x 166 at 8 lines per inch and 12 characters per inch,
// after the host's print dialog, in the preview; goods (twelve lines a page) and services (thirteen
// passes a page) in two areas, the discounts among the services or, without services, among the
// goods, the payment condition with six titles, the ICMS and the tax observations at the foot.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGuelvara(ui::TComponent* owner, printing::TRDprint* impressora);

ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGuelvara();

}  // namespace zorda::layouts::avulsa

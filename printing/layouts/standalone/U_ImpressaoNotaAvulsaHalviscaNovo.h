#pragma once
// The newer edition of the Halvisca standalone-invoice form: the same form with item columns for the
// IPI rate and value.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaHalviscaNovo(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::avulsa

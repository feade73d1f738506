#pragma once
// The KelvascosPirovane standalone-invoice form (88 x 165, spooler): the item area carried over as
// many forms as it needs (32 lines on the first, 31 after the brought-forward line), the amount in
// words with up to seven titles beside it, the produced-by line always.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaKelvascosPirovane(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutKelvascosPirovane();

}  // namespace zorda::layouts::avulsa

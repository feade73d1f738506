#pragma once
// The Gorvant continuous forms of the standalone invoice (88 x 165): the general form and the
// Pentrova and Belvosta plants' forms, one description with its positions moved. The item area runs
// over as many forms as it needs, the running total carried from form to form; companies 4 and 5 go
// to the plant sheets. One unit per form (the general one here, the plants' in
// U_Impressao_Nota_Avulsa_Gorvant_Pentrova and _Belvosta), their procedures declared together.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGorvantContinuo(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGorvantPentrova(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGorvantBelvosta(ui::TComponent* owner, printing::TRDprint* impressora);

// The descriptions (tests read them).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGorvantContinuo();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGorvantPentrova();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGorvantBelvosta();

}  // namespace zorda::layouts::avulsa

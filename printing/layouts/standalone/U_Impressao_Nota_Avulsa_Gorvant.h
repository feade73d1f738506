#pragma once
// The Gorvant sheet layouts of the standalone invoice: the main plant's form and the forms of the
// plants of company 4 (Sorvalde) and company 5 (Quintaro), each a description on the frame.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGorvant(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGorvantSorvalde(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaGorvantQuintaro(ui::TComponent* owner, printing::TRDprint* impressora);

// The descriptions (tests read them).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGorvant();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGorvantSorvalde();
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutGorvantQuintaro();

}  // namespace zorda::layouts::avulsa

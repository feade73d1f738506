#pragma once
// The Tavrelli return form (66 x 140 at 6 lpi, 12 cpi, set-up, no preview): the form number by
// `controla_formulario`, drawn under the sequence lock and recorded with the return's pages; the rural
// property of the first return's first outgoing invoice as the address of every return; the items with
// their product observations and lots, the ICMS observations and the reference text as rows of the
// item area, carried forward by units; the packaging declaration; the lots' product-account entries
// stamped with the number.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoTavrelli(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutTavrelli();

}  // namespace zorda::layouts::devolucao

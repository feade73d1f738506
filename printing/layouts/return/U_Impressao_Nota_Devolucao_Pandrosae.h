#pragma once
// The Pandrosa return form (66 x 140 at 6 lpi, 12 cpi, no set-up, no preview): the form number by
// `controla_formulario` (the inbound invoice's, printed as its last six digits), the carry-forward by
// units over further forms, the return marked printed without a commit of its own.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoPandrosa(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutPandrosa();

}  // namespace zorda::layouts::devolucao

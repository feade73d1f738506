#pragma once
// The Crestiva return form (72 x 170, preview): the host's print dialog first, the form number by
// `controla_formulario` (drawn under the sequence lock, recorded with the return's pages), one page
// a return of at most 13 item rows, the inbound invoice's ICMS credit lines.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoCrestiva(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutCrestiva();

}  // namespace zorda::layouts::devolucao

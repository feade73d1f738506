#pragma once
// The DravonneNorte return form (66 x 166): the current return's print confirmation first, the next
// form number by `controla_formulario`, the items on one page, the inbound invoice's ICMS summary.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoDravonneNorte(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutDravonneNorte();

}  // namespace zorda::layouts::devolucao

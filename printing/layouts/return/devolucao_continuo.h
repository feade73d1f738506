#pragma once
// The Gorvant continuous return forms of the Pentrova and Belvosta plants: one description, two
// position sets; companies 4 and 5 print on the plant forms of Sorvalde and Quintaro.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT LayoutDevolucao layoutContinuo(bool belvosta);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoGorvantPentrova(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoGorvantBelvosta(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::devolucao

#pragma once
// The Halvisca return forms (68 x 80): the client's name and the inbound invoice's own rural property,
// the number drawn and recorded in one transaction with the pages, the carry-forward over 20 rows a
// page; HalviscaNovo adds the outgoing items' IPI and moves the item columns.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT LayoutDevolucao layoutHalvisca(bool novo);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoHalvisca(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoHalviscaNovo(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::devolucao

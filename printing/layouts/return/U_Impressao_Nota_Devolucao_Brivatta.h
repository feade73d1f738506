#pragma once
// The Brivatta return form (66 x 96): the current return's confirmation first, 17 rows a form checked
// before every row, "Folha x / y", the footer on every form.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoBrivatta(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutBrivatta();
// The carrier's tax id as this form prints it: "." and an id without digits as stored, 'J' through
// FormataCNPJ, 'F' through FormataCPF, any other type as stored.
ZORDA_LAYOUTS_EXPORT QString documentoDaTransportadoraBrivatta(const QString& cgc, const QString& tipo);

}  // namespace zorda::layouts::devolucao

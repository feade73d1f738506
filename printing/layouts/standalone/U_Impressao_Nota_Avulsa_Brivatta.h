#pragma once
// The Brivatta standalone-invoice form (66 x 160, 6 lpi): 17 item-area lines a page (16 after the
// brought-forward line), the page header and the stub line on every page, the body observation
// among the items, quantity or weight by the line's unit, the tax summary and eight classifications.

#include "printing/layouts/standalone/avulsa.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::avulsa {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaAvulsaBrivatta(ui::TComponent* owner, printing::TRDprint* impressora);

// The description (tests read it).
ZORDA_LAYOUTS_EXPORT const LayoutAvulsa& layoutBrivatta();

// The carrier's tax id as the form prints it: "." as stored; the CNPJ mask for a company ('J'), the
// CPF mask for a person ('F'); as stored otherwise and when the mask cannot read it (no digits, or
// more than the mask holds).
ZORDA_LAYOUTS_EXPORT QString documentoTransportadoraAvulsa(const QString& cgc, const QString& tipoEntidade);

}  // namespace zorda::layouts::avulsa

#pragma once
// The Rusdanne and Nuvalta return layouts: one template on two forms, each a description on the
// customer-return frame.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoRusdanne(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoNuvalta(ui::TComponent* owner, printing::TRDprint* impressora);

ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutRusdanne();
ZORDA_LAYOUTS_EXPORT const LayoutDevolucao& layoutNuvalta();

}  // namespace zorda::layouts::devolucao

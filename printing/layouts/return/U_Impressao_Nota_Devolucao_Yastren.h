#pragma once
// The Yastren and Trevolda return forms: one description with three position sets (Yastren, its
// company-6 form, Trevolda); the current return's confirmation, 13 rows a sheet carried forward.

#include "printing/layouts/return/devolucao.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::devolucao {

enum class MembroYastren { Yastren, Empresa6, Trevolda };
ZORDA_LAYOUTS_EXPORT LayoutDevolucao layoutYastren(MembroYastren membro);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoYastren(ui::TComponent* owner, printing::TRDprint* impressora);
// The Yastren form of company 6, reached only through ImprimeNotaDevolucaoYastren.
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoYastrenEmpresa6(ui::TComponent* owner, printing::TRDprint* impressora);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaDevolucaoTrevolda(ui::TComponent* owner, printing::TRDprint* impressora);

}  // namespace zorda::layouts::devolucao

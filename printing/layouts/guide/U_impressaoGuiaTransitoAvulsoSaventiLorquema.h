#pragma once
// The SaventiLorquema transit guide (product lines, its own block; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoSaventiLorquema(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaSaventiLorquema();

}  // namespace zorda::layouts::guia

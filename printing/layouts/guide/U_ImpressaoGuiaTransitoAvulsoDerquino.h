#pragma once
// The Derquino transit guide (product lines, the form's Derquino block; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoDerquino(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaDerquino();

}  // namespace zorda::layouts::guia

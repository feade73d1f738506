#pragma once
// The Pellaris transit guide (product lines, the form's Pellaris block; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoPellaris(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaPellaris();

}  // namespace zorda::layouts::guia

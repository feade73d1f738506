#pragma once
// The Dravonne transit guide (own block, products by code, framed observation; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoDravonne(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaDravonne();

}  // namespace zorda::layouts::guia

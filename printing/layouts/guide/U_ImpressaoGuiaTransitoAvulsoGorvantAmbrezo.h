#pragma once
// The GorvantAmbrezo transit guide (full page; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoGorvantAmbrezo(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaGorvantAmbrezo();

}  // namespace zorda::layouts::guia

#pragma once
// The Zentaro transit guide (compact; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoZentaro(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaZentaro();

}  // namespace zorda::layouts::guia

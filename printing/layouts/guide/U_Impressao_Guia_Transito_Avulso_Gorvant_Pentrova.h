#pragma once
// The GorvantPentrova transit guide (full page; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoGorvantPentrova(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaGorvantPentrova();

}  // namespace zorda::layouts::guia

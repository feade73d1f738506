#pragma once
// The Malvotta transit guide (compact, two designs; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoMalvotta(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaMalvotta();

}  // namespace zorda::layouts::guia

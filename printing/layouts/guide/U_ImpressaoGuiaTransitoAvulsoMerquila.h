#pragma once
// The Merquila transit guide (compact; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoMerquila(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaMerquila();

}  // namespace zorda::layouts::guia

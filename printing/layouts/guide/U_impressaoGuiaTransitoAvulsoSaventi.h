#pragma once
// The Saventi transit guide (product lines, the form's Saventi block; see guia.h).

#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

ZORDA_LAYOUTS_EXPORT void ImprimeGuiaTransitoSaventi(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutGuiaSaventi();

}  // namespace zorda::layouts::guia

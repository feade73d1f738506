#pragma once
// The Yastren and Rusdanne certificates: self-contained layouts with the closing asterisk line and
// memo slices. Yastren's form has a temperature field, the brand and the plate and no totals; the
// Rusdanne form is narrow (44 x 94 at 10 cpp, set by the layout) and honours "DIVERSOS".

#include "printing/layouts/certificate/certificado.h"

namespace zorda::layouts::certificado {

ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioYastren(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioRusdanne(ui::TComponent** formulario);

ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoYastren();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoRusdanne();

}  // namespace zorda::layouts::certificado

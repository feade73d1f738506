#pragma once
// The compact certificates (Zentaro, Merquila, Malvotta, Ostravia): item lines, "OBS: " lines and
// filler lines fill the item area of every page, and the page block follows on the lines after it.
// Zentaro's numbers and block depend on the edible flag; the other three only check it.

#include "printing/layouts/certificate/certificado.h"

namespace zorda::layouts::certificado {

ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioZentaro(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioMerquila(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioMalvotta(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioOstravia(ui::TComponent** formulario);

ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoZentaro();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoMerquila();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoMalvotta();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoOstravia();

}  // namespace zorda::layouts::certificado

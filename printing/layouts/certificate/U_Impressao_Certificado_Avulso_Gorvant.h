#pragma once
// The Gorvant-family and Ferrasko certificates: five self-contained layouts with the bottom band,
// each with an edible and an inedible variant (identical for Pentrova, Belvosta and Ambrezo).

#include "printing/layouts/certificate/certificado.h"

namespace zorda::layouts::certificado {

ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioGorvant(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioGorvantPentrova(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioGorvantBelvosta(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioGorvantAmbrezo(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioFerrasko(ui::TComponent** formulario);

// The descriptions (tests read them).
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoGorvant();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoGorvantPentrova();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoGorvantBelvosta();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoGorvantAmbrezo();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoFerrasko();

}  // namespace zorda::layouts::certificado

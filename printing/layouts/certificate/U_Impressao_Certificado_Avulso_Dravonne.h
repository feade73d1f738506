#pragma once
// The Dravonne certificates: two self-contained layouts of the 44-line form (items from line 11,
// twelve a page), the closing asterisk line and memo slices; the first with page totals and the
// plant's sender rule, the second (the northern plant) with a fixed sender and without totals.
// Solvenna's layout shares their page block and places the observation at the foot of every page.

#include "printing/layouts/certificate/certificado.h"

namespace zorda::layouts::certificado {

ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioDravonne(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioDravonneNorte(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioSolvenna(ui::TComponent** formulario);

ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoDravonne();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoDravonneNorte();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoSolvenna();

}  // namespace zorda::layouts::certificado

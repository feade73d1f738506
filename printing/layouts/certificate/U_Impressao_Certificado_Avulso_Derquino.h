#pragma once
// The Derquino and Crestiva certificates, in the small style: the layout prints item lines,
// observations and continuation marks and stores the page totals and the first row's consignee
// and destination in the form, whose block routine prints the page block.

#include "printing/layouts/certificate/certificado.h"

namespace zorda::layouts::certificado {

ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioDerquino(ui::TComponent** formulario);
ZORDA_LAYOUTS_EXPORT void ImprimeCertificadoSanitarioCrestiva(ui::TComponent** formulario);

ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoDerquino();
ZORDA_LAYOUTS_EXPORT const LayoutCertificado& layoutCertificadoCrestiva();

}  // namespace zorda::layouts::certificado

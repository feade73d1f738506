#pragma once
// "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA": the company's import divergences of
// today (ZORDA_MAT.DIVERGENCIA_XML), previewed; the logo is loaded once per form (a failure leaves it
// empty) and the footer names the connected user. Both import generations show it.

#include "platform/data/query.h"

#include <QImage>

namespace zorda::purchasing::xmlimport {

void PreviewDivergenciasImportacao(data::Query& Q_Divergencia, double CodigoEmpresa, QImage& logotipo_, bool& logotipoCarregado_);

}  // namespace zorda::purchasing::xmlimport

#pragma once
// The Crestiva form: after the print dialog, one job for the run and one sheet per invoice handed
// over under key 0, on the list's printer as it stands; a drawn form number recorded by
// Q_Atualiza_NotaC; the IPI columns when the company prints IPI; the promotional-discount block; the
// freight-service ICMS block or the summary with the freight's ICMS taken out; the company-6 base
// line and the retained-ICMS texts of a "SOAP" company.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT Membro membroCrestiva();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaCrestiva(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

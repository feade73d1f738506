#pragma once
// The Estribal form: after the print dialog, one job for the run and one 66-line sheet of 166
// columns per invoice handed over under key 0; a drawn form number recorded by Q_Atualiza_Nota; the
// items of the method J statement or the list's own; observations wrapped at 61 columns; the ICMS
// block of a transport service or of the summary less the freight.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT Membro membroEstribal();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaEstribal(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

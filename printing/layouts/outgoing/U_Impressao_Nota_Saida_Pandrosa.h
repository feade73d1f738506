#pragma once
// The Pandrosa form: after the set-up dialog, one job for the invoices of the list's key text (the
// companies outside FRIG and SOAP); the invoice's number or the operator's, in plain digits cut to
// six; the rows of Q_Item_Pedido with the observation rows on the next line and counted twice, 18
// to a sheet, a sheet also after a full last row; titles two a line; one UPDATE recording the print.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT QString sqlNotaPandrosa();
ZORDA_LAYOUTS_EXPORT Membro membroPandrosa();
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaPandrosa(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

#pragma once
// Brivatta's outgoing invoice (66 x 160 at 6 lpi): the print dialog first, each invoice a document
// of its own with the number it holds, the item rows carried over sheets checked before every line
// ("Folha x / y" on each continued sheet), an ICMS summary or, for a foreign client, the export
// contract and the order's note, the invoice's NCM codes, and a post-print block of its own.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaBrivatta(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

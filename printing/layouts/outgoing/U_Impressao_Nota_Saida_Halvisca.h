#pragma once
// Halvisca's outgoing invoice (68 x 80 at 8 lpi, positions to column 137): one job a run on RDprint1,
// the invoices of `clausula_in` with the form's own invoice statement (the client's address and tax
// ids from the invoice's rural property when it has one), the number reserved and recorded before
// the invoice is laid out, items from Q_Item_Nota_Halvisca checked against the sheet after each row.
// ImprimeNotaSaidaHalviscaNovo is the same form with an IPI column pair, its item columns moved and
// the spooler on.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

// The differences of the two forms; everything else is one design.
struct FormularioHalvisca {
  const char* exportacao = "";
  bool novo = false;
};

// The member of the design, ready to run.
Membro membroDoFormularioHalvisca(const FormularioHalvisca& F);
// The form's invoice statement (ends inside its WHERE clause); the Novo's adds CNPJ_PR.
QString sqlNotaHalvisca(bool novo);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaHalvisca(FormaLista* F_Nota_Faturada);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaHalviscaNovo(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida

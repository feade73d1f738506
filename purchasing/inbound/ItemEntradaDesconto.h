#pragma once
// The invoice discount against the item discounts: an invoice carries either one discount of its
// own, typed in the header, or discounts of its items, whose sum it stores as its discount. The item
// editor keeps the two in step as item discounts change; the header refreshes its discount field with
// it on every show.

#include "platform/data/currency.h"

#include <QString>

namespace zorda::purchasing::inbound {

class TF_Nota_Entrada_Detalhe_Novo;

// Sums the stored item discounts (VALOR_DESCONTO_ITEM) of the header's invoice, all items when
// sequencial_item_entrada is 0, else all but that item, and adds desconto_item. The header's discount
// field is enabled (white) exactly when that total is 0, else disabled (grey); with gravar_valor "S"
// the invoice's DESCONTOS takes the total. Always true.
bool configurarCampoDesconto(TF_Nota_Entrada_Detalhe_Novo& cabecalho, double sequencial_item_entrada, zorda::data::Currency desconto_item,
                             const QString& gravar_valor);

}  // namespace zorda::purchasing::inbound

#pragma once
// The unit cost of an inbound item (VALOR_UNITARIO, in the stock unit): what the item costs once the
// taxes the company credits are taken out, its shares of the invoice's discount and expenses applied
// and freight, ICMS-ST and the differential rate added. An item completed by complementary invoices
// adds their cost to the first purchase of the chain and is divided by that purchase's quantity.


#include <QVariant>
#include <functional>

namespace zorda::purchasing::inbound {

// To cents as the value formatted "0.00" and read back: halves away from zero on the decimal form.
double ParaCentavos(double valor);
// Truncation towards zero to two decimals, 0.0001 added to the hundredths before they are cut.
double TruncaDuasCasas(double x);

// A column of one item row by name; null (or absent) counts as 0.
using ValorDaLinha = std::function<double(const char* coluna)>;

// The net cost of one item row (the item editor's form: the row's share of the invoice is the
// unrounded percentage of its goods value).
double CustoLiquidoItem(const ValorDaLinha& linha);
// The same for the imports' class-less pass: the goods value before the item discount, its share
// truncated to two decimals.
double CustoLiquidoItemEntrada(const ValorDaLinha& linha);

// The invoice an item belongs to, as its header row holds it.
struct NotaDoItem {
  double sequencial = 0, empresa = 0;
  double codigoFornecedor = 0, codigoCliente = 0;
  double totalProdutos = 0, descontos = 0, despesasAcessorias = 0, frete = 0;
};

// The unit cost of the item being edited (its values as typed, `item`; the header's totals are
// taken from `nota`): forward to the last invoice completing it, then back to the first purchase,
// each other invoice's first stored row of the material adding its net cost. The quantity is the
// last evaluated row's stock quantity (0 counts as 1). A chain that comes back to an invoice already
// visited stops there. `semClasse` picks the imports' net cost.
double ValorUnitarioItem(const NotaDoItem& nota, double codigoMaterial, const ValorDaLinha& item,
                                              bool semClasse = false);

}  // namespace zorda::purchasing::inbound

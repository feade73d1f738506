#pragma once
// One inbound-invoice item's share of the invoice's discount and accessory expenses, and its ICMS
// base and value. The item editor and the supplier-XML import call RateiaDescontoDespesaItem once per
// item. Amounts are computed on their decimals and rounded to the cent with halves to even.
// Flags: 1 = yes, anything else = no.

#include "framework/globallib/zorda_globallib_export.h"

#include <QVariant>

namespace zorda::framework {

ZORDA_GLOBALLIB_EXPORT void RateiaDescontoDespesaItem(double& Aliquota,            // in/out: ICMS rate %; 0 for an untaxed item
                               double& Reducao,             // in/out: base reduction %; 0 for an untaxed item
                               double& Base,                // in/out: computed when 0 or RecalculaBase = 1
                               double DescontosNota,        // the invoice's total discount
                               double ValorItem,            // the item's merchandise value
                               double TotalNota,            // products plus services of the invoice
                               double DespesasNota,         // the invoice's accessory expenses
                               double Frete,                // the item's freight
                               double IpiBase,              // IPI added to the ICMS base, else 0
                               int TipoTributacao,          // 1 = taxed
                               int AplicaDiferenca,         // 1: DiferencaRateioItemEntrada
                               double& ValorDesconto,       // out: discount share
                               double& ValorDespesa,        // out: expense share
                               double& Valor,               // out: ICMS value
                               int RecalculaBase,           // 1: compute the base even when given
                               int CalculaValor,            // 1: compute the value
                               double IdNota,               // SEQUENCIAL_NOTA_ENTRADA
                               double IdItem,               // SEQUENCIAL_ITEM_ENTRADA
                               int IgnoraDesconto,          // non-zero: discount does not reduce the base
                               int Transferencia,           // 1: taxed although the type is not 1
                               double Diferimento,          // deferred ICMS %
                               const QVariant& DescontoItem,  // the item's own discount; null counts 0
                               int Modalidade,              // 1 = price-list value
                               double ValorPauta);          // price-list value (2 decimals), 0 when none

// Puts the rounding remainder of the shares on the invoice's largest item: reads the other items'
// stored shares, so the remainder is right once every other item was computed and saved.
ZORDA_GLOBALLIB_EXPORT void DiferencaRateioItemEntrada(double& ValorDesconto, double& ValorDespesa, double ValorItem,
                                double DescontosNota, double DespesasNota, double IdItem, double IdNota);

}  // namespace zorda::framework

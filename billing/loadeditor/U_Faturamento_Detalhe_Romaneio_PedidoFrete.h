#pragma once
// TPedidoFrete: the ICMS retained on one order's freight share, as the load editor's freight-rate
// exit computes it for the interstate orders of a load with freight retention.

#include <QVariant>

namespace zorda::billing {

class TPedidoFrete {
 public:
  double FSeqPedido = 0;
  double FBase = 0;      // the order's freight share
  double FAliquota = 0;  // percent
  double FCFOP = 0;

  // The retained value, FAliquota % of FBase rounded to 2 decimals with halves to even; with pGravar
  // the order's retention columns are written at once.
  double CalcularManualRetencaoICMSFrete(bool pGravar);
};

}  // namespace zorda::billing

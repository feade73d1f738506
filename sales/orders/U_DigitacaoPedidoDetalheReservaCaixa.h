#pragma once
// TF_DigitacaoPedidoDetalheReservaCaixa, "Detalhe - Seleção de Caixas": single boxes of stock
// reserved for the order item, without bound; each reserved box counts as one unit.

#include "sales/orders/U_DigitacaoPedidoDetalheReserva.h"

namespace zorda::sales::orders {

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DigitacaoPedidoDetalheReserva {
 public:
  explicit TF_DigitacaoPedidoDetalheReservaCaixa(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoDetalheReservaCaixa"; }
  void Reservar() override;
};

}  // namespace zorda::sales::orders

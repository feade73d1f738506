#pragma once
// TF_DigitacaoPedidoDetalheReservaPallet, "Detalhe - Seleção de Pallet": whole pallets of stock
// reserved for the order item, up to what it still misses; the last pallet reserves only the rest.

#include "sales/orders/U_DigitacaoPedidoDetalheReserva.h"

namespace zorda::sales::orders {

class TF_DigitacaoPedidoDetalheReservaPallet : public TF_DigitacaoPedidoDetalheReserva {
 public:
  explicit TF_DigitacaoPedidoDetalheReservaPallet(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoDetalheReservaPallet"; }
  void Reservar() override;
};

}  // namespace zorda::sales::orders

#pragma once
// TF_DigitacaoPedidoCancelamento, "Motivo Cancelamento Pedido": the reason an order is cancelled
// with. Confirming voids the order's card transaction and removes its payment link first (each call
// sent once); only when the card side answered "OK" does the order's cancellation run and commit.

#include "framework/C_Form5.h"

#include <vector>

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoCancelamento : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoCancelamento(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoCancelamento"; }

  zorda::ui::TSpeedButton* B_Confirmar;
  zorda::ui::TComboBox* cbMotivo;  // the reasons, the empty entry (key 0) first
  double SequencialPedido = 0;
  bool cancelado = false;  // the order was cancelled

  void FormShow(TComponent* Sender) override;
  void B_ConfirmarClick(TComponent* Sender);
  // The card side of a cancellation: False when the order's species is a card one without the
  // checkout integration; a void or link removal answering anything but "OK" raises its error.
  bool CancelaPagamentoCartao(const QString& pedido);

 private:
  std::vector<double> chaves_;  // the reason key of each entry of cbMotivo
};

}  // namespace zorda::sales::orders

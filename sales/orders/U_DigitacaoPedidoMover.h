#pragma once
// TF_DigitacaoPedidoMover, "Mover Pedido": moves the list's current (closed) order to another company
// the user may work in; the database package cancels it here and creates it there, committed inside
// the dialog.

#include "framework/C_Form5.h"

#include <vector>

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoMover : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoMover(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoMover"; }

  zorda::ui::TSpeedButton* B_Confirmar;
  zorda::ui::TGroupBox* gbPedidoOrigem;  // "Pedido Origem"
  zorda::ui::TLabel *lbEmpresa, *lbPedido, *lbAgente, *lbCliente, *lbCategoria, *lbTotalPedido;
  zorda::ui::TComboBox* cbEmpresaDestino;  // "Empresa Destino"

  void FormShow(TComponent* Sender) override;
  void PreenchePedidoOrigem();
  void B_ConfirmarClick(TComponent* Sender);
  double empresaDestino() const;

 private:
  std::vector<double> empresas_;
};

}  // namespace zorda::sales::orders

#pragma once
// TF_MotivoSintegra, "Motivo para Liberação do Pedido": the reason an authorised user gives for
// releasing an order whose client could not be consulted at the taxpayer registry. `ok` tells the
// caller that a reason was confirmed; an empty reason is not accepted.

#include "framework/C_Form5.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_MotivoSintegra : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_MotivoSintegra(TComponent* owner);
  const char* className() const override { return "TF_MotivoSintegra"; }

  zorda::ui::TMemo* Memo1;
  zorda::ui::TSpeedButton* SpeedButton1;  // "&Cancelar"
  bool ok = false;

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void B_SairClick(TComponent* Sender) override;
  void SpeedButton1Click(TComponent* Sender);
};

}  // namespace zorda::sales::orders

#pragma once
// "Motivo Cancelamento Carga MultiCTe": the reason the user gives for cancelling a load at the
// freight platform. "&Confirmar" closes it with OK once the reason holds at least 20 characters
// (each line counted with its CR LF); "&Sair" closes it without OK. The caller reads the modal
// result and the memo's text.

#include "framework/C_Form5.h"
#include "platform/ui/controls.h"

namespace zorda::transport::integrations {

class TF_MultiCTeMotivoCancelamento : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_MultiCTeMotivoCancelamento(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_MultiCTeMotivoCancelamento"; }

  zorda::ui::TSpeedButton* B_Confirmar;
  zorda::ui::TMemo* edtMotivo;

  void FormShow(zorda::ui::TComponent* Sender) override;
  virtual void B_ConfirmarClick(zorda::ui::TComponent* Sender);

  // The length the rule counts: every line of the memo followed by CR LF, the last one too.
  int TamanhoMotivo() const;
};

}  // namespace zorda::transport::integrations

#pragma once
// "Opções": the freight-bill choice of the billed-invoice list's "CTRC" button, "Editar CTRC" (the
// load's freight bills) or "Gerar CTRC" (the freight-bill generator). Both screens come with the
// freight subsystem: until then each choice is refused naming its screen, with nothing written.

#include "framework/C_Filter.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada_CTRC : public zorda::framework::TFilter5 {
 public:
  explicit TF_Nota_Faturada_CTRC(TComponent* owner);
  const char* className() const override { return "TF_Nota_Faturada_CTRC"; }

  TRadioGroup* cxRadioGroup1;

  void SpeedButton2Click(TComponent* Sender) override;
};

// The refusal of the freight-bill generator, shared with the list's "Gerar CTRC".
void recusaGerarFrete();

}  // namespace zorda::billing

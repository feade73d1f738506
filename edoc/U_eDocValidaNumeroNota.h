#pragma once
// TF_eDocValidaNumeroNota, "Formulário de Confirmação": before invoices go to pre-printed paper the
// user types the number of the first invoice, which must equal v_numero_nota.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_Filter.h"
#include "platform/ui/controls.h"

namespace zorda::edoc {

class ZORDA_EDOC_EXPORT TF_eDocValidaNumeroNota : public zorda::framework::TFilter5 {
 public:
  explicit TF_eDocValidaNumeroNota(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_eDocValidaNumeroNota"; }

  zorda::ui::TGroupBox* GroupBox1;
  zorda::ui::TEdit* Edit1;
  double v_numero_nota = 0;

  void SpeedButton2Click(zorda::ui::TComponent* Sender) override;
};

extern ZORDA_EDOC_EXPORT TF_eDocValidaNumeroNota* F_eDocValidaNumeroNota;

}  // namespace zorda::edoc

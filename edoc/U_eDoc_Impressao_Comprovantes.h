#pragma once
// TF_eDoc_Impressao_Comprovantes, "Impressão Comprovantes": which delivery receipts to print or
// preview. The caller reads the two boxes and vVisualiza after an OK.

#include "edoc/zorda_edoc_export.h"
#include "framework/C_Print_Form5.h"
#include "platform/ui/controls.h"

namespace zorda::edoc {

class ZORDA_EDOC_EXPORT TF_eDoc_Impressao_Comprovantes : public zorda::framework::TF_Print_Form5 {
 public:
  explicit TF_eDoc_Impressao_Comprovantes(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_eDoc_Impressao_Comprovantes"; }

  zorda::ui::TCheckBox *cbxComprovanteEntrega, *cbxRelacaoCanhotos;
  bool vVisualiza = false;

  void FormShow(zorda::ui::TComponent* Sender) override;
  void B_ImprimeClick(zorda::ui::TComponent* Sender) override;
  void B_VisualizaClick(zorda::ui::TComponent* Sender) override;
  void B_SairClick(zorda::ui::TComponent* Sender) override;

 private:
  void conclui(bool visualiza);
};

extern ZORDA_EDOC_EXPORT TF_eDoc_Impressao_Comprovantes* F_eDoc_Impressao_Comprovantes;

}  // namespace zorda::edoc

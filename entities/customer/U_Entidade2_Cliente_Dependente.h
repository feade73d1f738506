#pragma once
// TF_Entidade2_Cliente_Dependente, "Detalhe Dependentes": one dependant of the customer
// (ZORDA_FIN.DEPENDENTES through the customer form's Q_Dependentes). "Sair" on a changed existing
// dependant saves it; the list is read again after the editor closes.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Dependente : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente_Dependente(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Dependente"; }
  TDBEdit *edtNome, *edtDataNascimento, *edtCPF, *edtRG;
  TDBRadioGroup *rgSexo, *rgParentesco, *rgSituacao;
  void B_SairClick(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void edtCPFExit(TComponent* Sender);
};

}  // namespace zorda::entities

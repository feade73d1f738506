#pragma once
// TF_Entidade2_Cliente_Proprietario, "Cliente Proprietário": one owner of the customer
// (ZORDA_FIN.CLIENTE_PROPRIETARIO through the customer form's Q_Entidade2_Proprietario) through the
// base editor; the owners' checks run when the row is posted.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Proprietario : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente_Proprietario(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Proprietario"; }
  TDBEdit *edtNome, *edtCPF, *edtPercentual, *edtDataEntrada;
  // The percentage last left in "Percentual".
  double percentual = 0;
};

}  // namespace zorda::entities

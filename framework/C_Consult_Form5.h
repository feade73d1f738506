#pragma once
// Consultation form of the second series: a read-only query screen with a search button, detail and
// print buttons (chart hidden, for descendants), a printer dialog and the title sort of its grids.

#include "framework/C_Form5.h"
#include "framework/PrintDialog.h"
#include "framework/zorda_framework_export.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TF_Consult_Form5 : public TF_Single_Form5 {
 public:
  explicit TF_Consult_Form5(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TF_Consult_Form5"; }

  TSpeedButton* B_Localiza;
  TSpeedButton* b_detalhe;
  TSpeedButton* b_imprime;
  TSpeedButton* b_grafico;  // hidden as designed
  TPrintDialog* PrintDialog1;

  // Moves the focus away, so that the value being typed reaches its field; descendants then run
  // their query.
  virtual void B_LocalizaClick(TComponent* Sender);
  // Title sort: reopens the query behind the grid `Sender` ordered by the field of column `Column`
  // (bind it to the grid's OnTitleClick).
  virtual void CliqueTitulo(TComponent* Sender, int Column);
};

}  // namespace zorda::framework

#pragma once
// TDetail_Form: the plain dialog base with an OK and a cancel button. OK has no behaviour of its
// own (descendants attach theirs); "&Cancela" closes the dialog.

#include "entities/zorda_entities_export.h"
#include "framework/C_Global_Form.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TDetail_Form : public zorda::framework::TF_Global_Form {
 public:
  explicit TDetail_Form(TComponent* owner, const QString& name = QString());
  const char* className() const override { return "TDetail_Form"; }

  TSpeedButton* B_OK;    // "&OK", hint "Grava e insere um novo registro"
  TSpeedButton* B_Sair;  // "&Cancela", hint "Fechar a tela"
};

}  // namespace zorda::entities

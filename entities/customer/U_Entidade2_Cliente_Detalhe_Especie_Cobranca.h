#pragma once
// The editor of one way the customer may be billed: the collection type it uses, shown with its
// description and kind, and whether it is the customer's default. It edits the current row of the
// customer form's list of collection types; the list keeps a single default once a row is posted.

#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"

namespace zorda::entities {

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Detalhe_Especie_Cobranca : public TEditorListaCliente {
 public:
  explicit TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Detalhe_Especie_Cobranca"; }
  TDBEdit *edtCobranca, *txtCobranca, *txtTipo;
  TSpeedButton* sbCobranca;
  TDBCheckBox* cbPadrao;
};

}  // namespace zorda::entities

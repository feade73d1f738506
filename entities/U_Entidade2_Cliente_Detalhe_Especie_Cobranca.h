#pragma once
// TF_Entidade2_Cliente_Detalhe_Especie_Cobranca, "Detalhes Espécie Cobrança ": one way the customer
// may be billed (a row of ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE, edited through the customer form's
// Q_Especie_Cobranca) with its type and whether it is the customer's default; the rule of a single
// default runs after post.

#include "entities/U_Entidade2_Cliente_EditorLista.h"

namespace zorda::entities {

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Detalhe_Especie_Cobranca : public TEditorListaCliente {
 public:
  explicit TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Detalhe_Especie_Cobranca"; }
  TDBEdit *edtEspecie, *txtEspecie, *txtTipo;
  TSpeedButton* sbEspecie;
  TDBCheckBox* cbPadrao;
};

}  // namespace zorda::entities

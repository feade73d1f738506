#pragma once
// TF_Entidade2_Cliente_Detalhe_Especie_Cobranca, "Detalhes Espécie Cobrança ": one collection species
// of the customer (ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE through the customer form's Q_Especie_Cobranca)
// with its kind and whether it is the customer's default; the single-default rule runs after post.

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

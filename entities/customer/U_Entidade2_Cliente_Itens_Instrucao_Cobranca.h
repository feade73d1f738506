#pragma once
// TF_Entidade2_Cliente_Itens_Instrucao_Cobranca, "Itens das Instruções de Cobrança": one collection
// instruction of the customer (ZORDA_FIN.INSTRUCAO_CLIENTE through the customer form's
// Q_Instrucao_Cliente) with its complement; an instruction of complement type 'V' takes none.

#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"

namespace zorda::entities {

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Itens_Instrucao_Cobranca : public TEditorListaCliente {
 public:
  explicit TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Itens_Instrucao_Cobranca"; }
  TDBEdit *edtInstrucao, *txtInstrucao, *edtComplemento;
  TSpeedButton* sbInstrucao;
  void FormShow(TComponent* Sender) override;
  // The complement by the instruction's complement type.
  void HabilitaComplemento();
};

}  // namespace zorda::entities

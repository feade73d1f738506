#pragma once
// TF_Entidade2_Fornecedor_Ocorrencia, "Fornecedor Ocorrência": the editor of one free-text occurrence
// of the supplier, over the supplier form's Q_Ocorrencia (the base editor's new, change and delete).
// A settled occurrence (USUARIO_LEITURA filled) cannot be changed.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_Fornecedor;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor_Ocorrencia : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Fornecedor_Ocorrencia(TF_Entidade2_Fornecedor* owner);
  const char* className() const override { return "TF_Entidade2_Fornecedor_Ocorrencia"; }

  TDBMemo* DBMemo1;
  TDBEdit *txtNumero, *txtCriacao, *txtData, *txtBaixado, *txtDataBaixa;

  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::entities

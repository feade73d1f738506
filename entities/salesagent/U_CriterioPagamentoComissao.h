#pragma once
// TF_CriterioPagamentoComissao (F_CriterioPagamentoComissao), "Critério Pagamento Comissão": one
// share of the agent's commission payment split, over the split list of F_Entidade2_Representante:
// the company, the title species, the payee entity (which must be a supplier) and the percentage.
// Saved and deleted by the framework editor, which commits the connection's open transaction.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "framework/CampoCodigo.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_CriterioPagamentoComissao : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_CriterioPagamentoComissao(TComponent* owner);
  ~TF_CriterioPagamentoComissao() override;
  const char* className() const override { return "TF_CriterioPagamentoComissao"; }

  TDBEdit *edtEspecie, *edtEntidade, *edtPercentual, *edtEmpresa;
  TSpeedButton *sbEspecie, *sbEntidade, *sbEmpresa;

 private:
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_CriterioPagamentoComissao> F_CriterioPagamentoComissao;

}  // namespace zorda::entities

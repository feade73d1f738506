#pragma once
// TF_Entidade2_Transportadora_CND (F_Entidade2_Transportadora_CND), "Certidão de Negatividade de
// Débitos": one debt clearance certificate of the carrier, edited on the carrier form's certificate
// query; its save commits the open transaction. The checks are the carrier form's.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Transportadora_CND : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Entidade2_Transportadora_CND(TComponent* owner, zorda::data::DataSource* ds);
  ~TF_Entidade2_Transportadora_CND() override;
  const char* className() const override { return "TF_Entidade2_Transportadora_CND"; }

  TDBEdit *edtCodigo, *edtNome, *edtProtocolo;
  TDBDateEdit* edtDataValidade;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Transportadora_CND> F_Entidade2_Transportadora_CND;

}  // namespace zorda::entities

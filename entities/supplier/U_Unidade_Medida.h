#pragma once
// TF_Unidade_Medida (F_Unidade_Medida), "Unidade de Medida": the units of measure of materials
// (ZORDA_MAT.UNIDADE_MEDIDA), each optionally tied to a CT-e unit; a TF_EntryGrid2 over Query1 whose
// rows TF_Unidade_Medida_Detalhe edits.

#include "entities/zorda_entities_export.h"
#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Unidade_Medida : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Unidade_Medida(TComponent* owner);
  ~TF_Unidade_Medida() override;
  const char* className() const override { return "TF_Unidade_Medida"; }

  zorda::data::Query Query1;
  zorda::data::UpdateSql UpdateSQL1;
  zorda::data::DataSource DataSource1{&Query1};
  TDBGrid* DBGrid1;

  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Unidade_Medida> F_Unidade_Medida;

}  // namespace zorda::entities

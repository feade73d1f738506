#pragma once
// TF_Unidade_Medida_Detalhe (F_Unidade_Medida_Detalhe), "Detalhe de Unidade de Medida": the editor
// of one unit of measure over the list's Query1 (the base editor's new, change and delete). The key
// is kept in upper case; a CT-e unit is tied to one unit of measure at most.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Unidade_Medida_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Unidade_Medida_Detalhe(TComponent* owner, zorda::data::DataSource* fonte);
  ~TF_Unidade_Medida_Detalhe() override;
  const char* className() const override { return "TF_Unidade_Medida_Detalhe"; }

  TDBEdit *DBEdit2, *DBEdit3, *DBUnidMedCte, *txtUnidadeCte;
  TDBRadioGroup* rdgFator;
  TSpeedButton* b_unidadeCTE;

  void FormShow(TComponent* Sender) override;
  void DBUnidMedCteExit(TComponent* Sender);

 private:
  zorda::framework::TCampoCodigo cUnidadeCte_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Unidade_Medida_Detalhe> F_Unidade_Medida_Detalhe;

// The new unit's factor and the checks before a unit is posted (the list installs them on Query1).
ZORDA_ENTITIES_EXPORT void UnidadeMedidaNova(zorda::data::DataSet& ds);
ZORDA_ENTITIES_EXPORT void UnidadeMedidaAntesDeGravar(zorda::data::DataSet& ds);

}  // namespace zorda::entities

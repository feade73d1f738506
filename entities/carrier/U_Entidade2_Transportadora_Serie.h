#pragma once
// TF_Entidade2_Transportadora_Serie (F_Entidade2_Transportadora_Serie), "Detalhes Configuração por
// Empresa": one company's CT-e, out-of-state and MDF-e series of the carrier, edited on the carrier
// form's series query; its save commits the open transaction.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Transportadora_Serie : public zorda::framework::TF_DetailGrid5 {
 public:
  // transportadora: the carrier row (its out-of-state switch decides that series' edit).
  TF_Entidade2_Transportadora_Serie(TComponent* owner, zorda::data::DataSource* ds, zorda::data::DataSet* transportadora);
  ~TF_Entidade2_Transportadora_Serie() override;
  const char* className() const override { return "TF_Entidade2_Transportadora_Serie"; }

  TDBEdit *edtCodigo, *edtEmpresa, *edtRazaoSocial, *edtSerie, *edtSerieForaEstado, *edtMDFE;
  TSpeedButton* SpeedButton3;

  void FormShow(TComponent* Sender) override;
  void SpeedButton3Click(TComponent* Sender);
  void edtNomeEmpresaExit(TComponent* Sender);
  void edtMDFEExit(TComponent* Sender);

 private:
  zorda::data::DataSource* ds_;
  zorda::data::DataSet* transportadora_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Transportadora_Serie> F_Entidade2_Transportadora_Serie;

}  // namespace zorda::entities

#pragma once
// TF_Entidade2_Transportadora_Seguro (F_Entidade2_Transportadora_Seguro), "Detalhes Transportadora
// Seguro": one cargo insurance policy of the carrier, edited on the carrier form's policy query. The
// carrier form owns it and reuses it for every include and alter; its save commits the open
// transaction.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Transportadora_Seguro : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Entidade2_Transportadora_Seguro(TComponent* owner, zorda::data::DataSource* ds);
  ~TF_Entidade2_Transportadora_Seguro() override;
  const char* className() const override { return "TF_Entidade2_Transportadora_Seguro"; }

  TDBEdit *edtCodigo, *edtSeguradora, *edtNomeSeguradora, *edtNumeroApolice, *edtValorLimiteApolice, *edtValorLimiteFracionado;
  TSpeedButton* btnSeguradora;
  TDBDateEdit *dEdtDataContrato, *dEdtDataValidade;

  void FormShow(TComponent* Sender) override;
  void btnSeguradoraClick(TComponent* Sender);
  void edtSeguradoraExit(TComponent* Sender);
  void edtSeguradoraKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);

 private:
  zorda::data::DataSource* ds_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Transportadora_Seguro> F_Entidade2_Transportadora_Seguro;

}  // namespace zorda::entities

#pragma once
// TF_Entidade2_FornecedorArmazemDetalhe, "Armazém Detalhe": the editor of one warehouse of the
// supplier, over the supplier form's qryArmazem (the base editor's new, change and delete): the
// address found by its postal code, the unit of measure by its code and the units registry.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_Fornecedor;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_FornecedorArmazemDetalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_FornecedorArmazemDetalhe(TF_Entidade2_Fornecedor* owner);
  const char* className() const override { return "TF_Entidade2_FornecedorArmazemDetalhe"; }

  TDBEdit *dbdtCODIGO_FORNECEDOR, *txtRazaoSocial, *dbdtNOME, *dbdtENDERECO, *dbdtBairro, *dbdtCEP, *dbdtCidade, *dbdtEstado,
      *dbdtFone, *dbdtUnidade, *dbdtCapacidade;
  TDBMemo* dbmmOBSERVACAO;
  TSpeedButton *bFornecedor, *bCEP, *bCadRegiao, *bUnidade, *bCadUnidade;

  void FormShow(TComponent* Sender) override;
  void bCEPClick(TComponent* Sender);
  void dbdtCEPExit(TComponent* Sender);
  void bCadRegiaoClick(TComponent* Sender);
  void bUnidadeClick(TComponent* Sender);
  void dbdtUnidadeExit(TComponent* Sender);
  void bCadUnidadeClick(TComponent* Sender);
  // The supplier code (its edit and lookup stay disabled here): lookup by name, exit fills the name.
  void bFornecedorClick(TComponent* Sender);
  void dbdtCODIGO_FORNECEDORExit(TComponent* Sender);

 private:
  zorda::data::DataSet& armazem_;
  void emEdicao();
};

}  // namespace zorda::entities

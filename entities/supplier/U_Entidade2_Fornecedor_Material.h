#pragma once
// TF_Entidade2_Fornecedor_Material (F_Entidade2_Fornecedor_Material), "Material": adds or changes one
// material the supplier supplies (ZORDA_MAT.MATERIAL_FORNECEDOR) with the supplier's own code,
// description, unit and classification; its own query and save; the supplier form's lower list is
// refreshed on the saved row.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor_Material : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Fornecedor_Material(TComponent* owner);
  ~TF_Entidade2_Fornecedor_Material() override;
  const char* className() const override { return "TF_Entidade2_Fornecedor_Material"; }

  TDBEdit *dbeMaterial, *dbeCtrlInterno, *DBEdit2, *DBEdit1, *DBEdit3, *DBEdit4, *DBEdit5;
  TLabel* lbDescricao;
  TSpeedButton* sbPesquisaMaterial;
  TDBLookupComboBox* DBLookupComboBox1;
  zorda::data::Query qryFornecimento, qryUnidade;
  zorda::data::DataSource dsFornecimento{&qryFornecimento}, dsUnidade{&qryUnidade};
  zorda::data::UpdateSql updFornecimento;

  void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial, bool Insere);
  bool Salva();
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void sbPesquisaMaterialClick(TComponent* Sender);
  // The material's name, and its code as the supplier's own when that is empty.
  void Saida();

 private:
  int fornecedor_ = 0, familia_ = 0, grupo_ = 0;
  double material_ = 0;
  bool editando() const;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Fornecedor_Material> F_Entidade2_Fornecedor_Material;

}  // namespace zorda::entities

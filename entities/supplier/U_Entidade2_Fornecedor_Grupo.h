#pragma once
// TF_Entidade2_Fornecedor_Grupo (F_Entidade2_Fornecedor_Grupo), "Família/Grupo": adds or changes one
// supplied family and group of the supplier (ZORDA_MAT.GRUPO_FORNECEDOR) with its own query and save;
// the supplier form's list is refreshed on the saved row.
// TF_Entidade2_Fornecedor_Grupo_Adiciona, "Família / Grupo": links every active group not linked yet
// of one family, or of every family, through ZORDA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor_Grupo : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Fornecedor_Grupo(TComponent* owner);
  ~TF_Entidade2_Fornecedor_Grupo() override;
  const char* className() const override { return "TF_Entidade2_Fornecedor_Grupo"; }

  TDBEdit *dbeFamilia, *dbeGrupo;
  TLabel *lbFamilia, *lbGrupo;
  TSpeedButton *sbPesquisaFamilia, *sbPesquisaGrupo;
  zorda::data::Query qryGrupoFornecedor;
  zorda::data::DataSource dsGrupoFornecedor{&qryGrupoFornecedor};
  zorda::data::UpdateSql updGrupoFornecedor;

  void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere);
  bool Salva();
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void sbPesquisaFamiliaClick(TComponent* Sender);
  void sbPesquisaGrupoClick(TComponent* Sender);
  void Descricoes();

 private:
  int fornecedor_ = 0, familia_ = 0, grupo_ = 0;
  bool editando() const;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Fornecedor_Grupo_Adiciona : public zorda::framework::TFilter5 {
 public:
  explicit TF_Entidade2_Fornecedor_Grupo_Adiciona(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Fornecedor_Grupo_Adiciona"; }

  zorda::framework::TNumEdit *neditFamilia, *neditGrupo;
  TLabel *lbFamilia, *lbGrupo;
  TSpeedButton *sbPesquisaFamilia, *sbPesquisaGrupo;

  void PreparaDetalhe() {}
  // The INCLUIR block with its three values bound.
  void Incluir(double codigo_familia, double codigo_fornecedor, double codigo_grupo);
  void FormShow(TComponent* Sender) override;
  void SpeedButton2Click(TComponent* Sender) override;
  void neditFamiliaChange(TComponent* Sender);
  void neditFamiliaExit(TComponent* Sender);
  void neditGrupoExit(TComponent* Sender);
  void sbPesquisaFamiliaClick(TComponent* Sender);
  void sbPesquisaGrupoClick(TComponent* Sender);
  int Familia() const;
  int Grupo() const;

 private:
  void habilitaGrupo(bool h);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Fornecedor_Grupo> F_Entidade2_Fornecedor_Grupo;

}  // namespace zorda::entities

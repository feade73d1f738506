#pragma once
// The postal-code registry of ZORDA_FIN.CEP: the list TF_CepCadastro ("Cep", a TF_EntryGrid2 over
// Q_Cep), its editor TF_CepCadastroDetalhe ("Detalhes Cep", city by its key with a lookup) and the
// printed list TF_Relatorio_Cep. The key CEP may be changed: the update finds the row by its old CEP.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/ListagemBuilder.h"
#include "framework/U_Relatorio_Default.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_CepCadastroDetalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_CepCadastroDetalhe(TComponent* owner, zorda::data::DataSource* fonte);
  const char* className() const override { return "TF_CepCadastroDetalhe"; }

  TDBEdit* DBEdit1;  // CEP
  TDBEdit* DBEdit2;  // LOGRADOURO
  TDBEdit* DBEdit3;  // CODIGO_CIDADE
  TSpeedButton* b_cep;
  TDBText* DBText1;  // CIDADE

  void FormShow(TComponent* Sender) override;
  virtual void b_cepClick(TComponent* Sender);
  virtual void DBEdit3Exit(TComponent* Sender);
};

class ZORDA_ENTITIES_EXPORT TF_Relatorio_Cep : public zorda::framework::TF_Relatorio_Default {
 public:
  // Binds the report to the list query's rows as they stand.
  TF_Relatorio_Cep(TComponent* owner, zorda::data::DataSet& cep);
  const char* className() const override { return "TF_Relatorio_Cep"; }

 private:
  zorda::framework::ListagemBuilder builder_;
};

class ZORDA_ENTITIES_EXPORT TF_CepCadastro : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_CepCadastro(TComponent* owner);
  ~TF_CepCadastro() override;
  const char* className() const override { return "TF_CepCadastro"; }

  zorda::data::Query Q_Cep;
  zorda::data::UpdateSql UPD_Cep;
  zorda::data::DataSource DS_Cep{&Q_Cep};
  TDBGrid* DBGrid1;

  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_PrintClick(TComponent* Sender) override;
  void Q_CepAfterOpen(zorda::data::DataSet& DataSet);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_CepCadastroDetalhe> F_CepCadastroDetalhe;

}  // namespace zorda::entities

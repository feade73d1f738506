#pragma once
// TF_Tipo_Tabela (F_Tipo_Tabela), "Tipos Tabela": the price-table types (ZORDA_VEN.TIPO_TABELA) with
// their approval level and flags shown as "Sim"/"Não"; TF_Tipo_Tabela_Detalhe, "Detalhes Tipo
// Tabela", edits one over the list's Q_Tipo_Tabela (new, change and delete of the base editor).

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Tipo_Tabela_Detalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Tipo_Tabela_Detalhe(TComponent* owner, zorda::data::DataSource* fonte);
  ~TF_Tipo_Tabela_Detalhe() override;
  const char* className() const override { return "TF_Tipo_Tabela_Detalhe"; }
  TDBEdit* DBEdit1;
  TDBCheckBox *chkNecessitaAprovacao, *chkPermitirAlterarPreco, *chkTabelaCusto, *chkTabelaVenda, *chkCampanhaVenda;
  void FormShow(TComponent* Sender) override;
};

class ZORDA_ENTITIES_EXPORT TF_Tipo_Tabela : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Tipo_Tabela(TComponent* owner);
  ~TF_Tipo_Tabela() override;
  const char* className() const override { return "TF_Tipo_Tabela"; }

  zorda::data::Query Q_Tipo_Tabela;
  zorda::data::UpdateSql upd_Tipo_Tabela;
  zorda::data::DataSource DS_Tipo_Tabela{&Q_Tipo_Tabela};
  TDBGrid* DBGrid1;
  TF_Tipo_Tabela_Detalhe* Detalhe = nullptr;

  void FormShow(TComponent* Sender) override;
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  // Novo, Altera, Exclui and the double click: the editor on Q_Tipo_Tabela.
  void Edita(int Acao);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Tipo_Tabela> F_Tipo_Tabela;

}  // namespace zorda::entities

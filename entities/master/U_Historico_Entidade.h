#pragma once
// TF_Historico_Entidade (F_Historico_Entidade), "Histórico de alterações Efetuadas...": the logged
// field changes of the entity tables (ZORDA.PARAMETRO_LOG rows keyed by a customer code) in a date
// window, for one table or all of them, newest first. The master editor creates it with itself and
// shows it from "&Histórico".

#include "entities/zorda_entities_export.h"
#include "framework/C_EntryGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Historico_Entidade : public zorda::framework::TF_EntryGrid5 {
 public:
  explicit TF_Historico_Entidade(TComponent* owner);
  const char* className() const override { return "TF_Historico_Entidade"; }

  TComboBox* cbTabela;          // "Tabela": "<<TODAS>>" and the 17 tables
  TMaskEdit* edtDataInicial;
  TMaskEdit* edtDataFinal;
  TDBGrid* grdHistorico;

  void FormShow(TComponent* Sender) override;
  // The search button (hint "Pesquisar"): both dates checked, then the query reopened.
  virtual void B_PesquisaClick(TComponent* Sender);

  // The table names the query lists, in the choice's order.
  static const QStringList& Tabelas();
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Historico_Entidade> F_Historico_Entidade;

}  // namespace zorda::entities

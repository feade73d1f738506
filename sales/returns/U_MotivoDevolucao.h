#pragma once
// TF_MotivoDevolucao (F_MotivoDevolucao), "Motivo Devolução": the registry of the reasons for which
// customers return goods (ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA), listed by activity state, with the record
// editor TF_MotivoDevolucaoDetalhe. The goods-return wizard opens it from its reason page.

#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"

namespace zorda::sales::returns {

using namespace zorda::ui;

class TF_MotivoDevolucaoDetalhe;
class TF_MotivoDevolucao;
extern LibraryGlobal<TF_MotivoDevolucao> F_MotivoDevolucao;

class TF_MotivoDevolucao : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_MotivoDevolucao(TComponent* owner);
  ~TF_MotivoDevolucao() override;
  const char* className() const override { return "TF_MotivoDevolucao"; }

  TRadioGroup* rdgAtivos;
  TDBGrid* DBGrid1;
  zorda::data::Query Q_MotivoDevolucao;
  zorda::data::DataSource DS_MotivoDevolucao{&Q_MotivoDevolucao};
  zorda::data::UpdateSql UpdateSQL1;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  // Reopens the list on the activity state chosen in rdgAtivos.
  void Reabre();
  void rdgAtivosClick(TComponent* Sender);
  void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_PrintClick(TComponent* Sender) override;
};

}  // namespace zorda::sales::returns

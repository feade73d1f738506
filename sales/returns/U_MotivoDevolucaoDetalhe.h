#pragma once
// TF_MotivoDevolucaoDetalhe (F_MotivoDevolucaoDetalhe), "Motivo Devolução Detalhe": the record editor of
// one return reason, on the row of the reason list's query. A reason saved as a weight break keeps it.

#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::sales::returns {

using namespace zorda::ui;

class TF_MotivoDevolucaoDetalhe;
extern LibraryGlobal<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucaoDetalhe : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_MotivoDevolucaoDetalhe(TComponent* owner, zorda::data::DataSource* motivo);
  ~TF_MotivoDevolucaoDetalhe() override;
  const char* className() const override { return "TF_MotivoDevolucaoDetalhe"; }

  TDBEdit* DBEdit2;  // code, shown only
  TDBEdit* DBEdit1;  // description
  TDBCheckBox* DBCheckBox1;  // "Quebra de Peso"
  TDBCheckBox* DBCheckBox2;  // "Confirmar Motivo na Recepção Física"
  TDBCheckBox* DBCheckBox3;  // "Ativo"
  TDBLookupComboBox* DBLookupComboBox1;  // "Setor Ocorrência"
  zorda::data::Query qrySetorOcorrenciaDevolucao;
  zorda::data::DataSource DS_SetorOcorrenciaDevolucao{&qrySetorOcorrenciaDevolucao};

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
};

}  // namespace zorda::sales::returns

#pragma once
// TF_Consulta_Divergencia_Detalhe_Novo, "Detalhes Divergências": the invoice's divergences that are
// neither resolved nor attached to an occurrence item, shown after a check that found any. One
// instance, created by the header editor.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Consulta_Divergencia_Detalhe_Novo : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner);
  ~TF_Consulta_Divergencia_Detalhe_Novo() override;
  const char* className() const override { return "TF_Consulta_Divergencia_Detalhe_Novo"; }

  TcxGridDBTableView* grdDivergencias;
  zorda::data::Query Q_Divergencias;
  zorda::data::DataSource DS_Divergencias{&Q_Divergencias};

  // Loads the invoice's open divergences.
  void carrega(double sequencialNotaEntrada);
  void FormShow(TComponent* Sender) override;
};

// Mandatory divergences in red, the selected row white on RGB(10, 36, 106): the divergence grids'
// drawing.
void desenhaDivergencia(TGridCell& Cell);

}  // namespace zorda::purchasing::inbound

#pragma once
// "Pedidos": the orders of a load and of its child loads, shown before billing when the system bills
// through the orders consultation (CONFIG_ZORDA.forma_faturamento "P"). Its "&Faturar" bills the load
// under the billing screen's cursor and closes; the exit button alone bills nothing.
//
// The caller sets Q_Pedidos' SEQUENCIAL_ROMANEIO (the load) and shows the screen modally; the screen
// opens the orders as it shows.

#include "framework/C_Form.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Consulta_Pedidos : public zorda::framework::TF_Single_Form {
 public:
  explicit TF_Faturamento_Consulta_Pedidos(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Consulta_Pedidos"; }

  TSpeedButton* b_faturar;
  TcxGridDBTableView* DBTVRomaneio;
  zorda::data::Query Q_Pedidos;
  zorda::data::DataSource DS_Pedidos;

  void FormShow(TComponent* Sender) override;
  virtual void b_faturarClick(TComponent* Sender);
};

extern LibraryGlobal<TF_Faturamento_Consulta_Pedidos> F_Faturamento_Consulta_Pedidos;

}  // namespace zorda::billing

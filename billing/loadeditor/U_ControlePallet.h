#pragma once
// TF_ControlePallet, "Controle Pallet's": the pallets of each order of a load. The count typed per
// order ("Qtde. Pallet") is written to the order, the sum to the load, and handed to the opener
// through vAtualizaQtde. Each statement is its own write; the dialog opens no transaction.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

#include <functional>

namespace zorda::billing {

using namespace zorda::ui;

// The pallet count of the load reaches the opener.
using TEventoAtualizaQtde = std::function<void(TComponent* Sender, int Qtde)>;

class TF_ControlePallet : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_ControlePallet(TComponent* owner);
  const char* className() const override { return "TF_ControlePallet"; }

  TEventoAtualizaQtde vAtualizaQtde;
  // The load's orders (parameter p_romaneio); cached, with no update statement: the grid's typing is
  // never written by the query.
  zorda::data::Query q_pedidos;
  zorda::data::DataSource ds_pedidos;
  TcxGridDBTableView* grdPedidos;
  TSpeedButton* SpeedButton1;  // "&Grava"

  // A typed "Qtde. Pallet" (the row's post): an order of bone-in products only takes 0.
  void q_pedidosBeforePost(zorda::data::DataSet& DataSet);
  virtual void SpeedButton1Click(TComponent* Sender);
};

}  // namespace zorda::billing

#pragma once
// TF_Nota_Entrada_Detalhe_OC_Novo, "Notas de Entrada vinculadas ao Item da Ordem de Compra": one item
// of a purchase order an invoice delivers (material, order, values, bought, received and still to
// receive) with every inbound invoice linked to that order and what each received of the item.
// Read only: created, shown modally and freed by the header's "Histórico OC".

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_OC_Novo : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner);
  const char* className() const override { return "TF_Nota_Entrada_Detalhe_OC_Novo"; }

  TLabel *lblMaterial, *lblOrdem, *lblUnitario, *lblImpostos, *lblFrete, *lblAcrescimos, *lblDescontos, *lblTotal;
  TGroupBox* grpQuantidades;
  TLabel *lblComprada, *lblRecebida, *lblSaldo;
  TGroupBox* grpNotas;  // " Notas de Entrada "
  TcxGridDBTableView* grdNotas;
  zorda::data::Query Q_Notas;
  zorda::data::DataSource DS_Notas{&Q_Notas};

  // The top from the current row of the order items read by the header, the invoices of that
  // order item below.
  void abreItem(zorda::data::DataSet& itens);
};

}  // namespace zorda::purchasing::inbound

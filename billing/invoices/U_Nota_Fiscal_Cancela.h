#pragma once
// "Cancelamento de Nota Fiscal de Saída": cancels the billed-invoice list's current invoice, with its
// reason, for one use. Companies of the lines "FRIG", "SOAP" and "AGRI" (and the "METODO_B" billing
// method) cancel through ZORDA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA, which may generate a new invoice
// to print again; the others mark the invoice and its order cancelled themselves. The list is
// reopened when the dialog closes, whichever button closed it.

#include "framework/C_Filter.h"
#include "platform/data/query.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;

class TF_Nota_Fiscal_Cancela : public zorda::framework::TFilter {
 public:
  // lista: the list whose current invoice is cancelled.
  TF_Nota_Fiscal_Cancela(TComponent* owner, TF_Nota_Faturada* lista);
  const char* className() const override { return "TF_Nota_Fiscal_Cancela"; }

  TLabel* Label1;
  TEdit* Edit1;  // the reason, at most 40 characters
  TCheckBox* CheckBox1;
  zorda::data::Query Q_Nota;  // the order's invoices that are not cancelled

  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void B_OKClick(TComponent* Sender) override;

 private:
  void cancela();
  TF_Nota_Faturada* lista_;
};

}  // namespace zorda::billing

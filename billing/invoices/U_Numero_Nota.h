#pragma once
// "Formulário Inicial": the first pre-printed form number of a print run of the billed-invoice list.
// The list sets its own v_numero_aux before showing it and reads ok and its own v_aux afterwards;
// the rules on the number are the list's.

#include "framework/C_Filter.h"
#include "framework/NumEdit.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;

class TF_Numero_Nota : public zorda::framework::TFilter {
 public:
  // lista: the list whose v_numero_aux the dialog shows and whose v_aux it writes.
  TF_Numero_Nota(TComponent* owner, TF_Nota_Faturada* lista);
  const char* className() const override { return "TF_Numero_Nota"; }

  TLabel* Label1;
  zorda::framework::TNumEdit* CurrencyEdit1;
  bool ok = false;  // left with OK

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender) override;
  void B_CancelaClick(TComponent* Sender) override;

 private:
  void devolveNumero();
  TF_Nota_Faturada* lista_;
};

}  // namespace zorda::billing

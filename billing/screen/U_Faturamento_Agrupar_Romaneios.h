#pragma once
// "Agrupar Romaneios": the confirmation of a merge of billed and authorised loads prepared by the
// billing screen's "&Agrupar" (its Q_AgruparRomaneios and hand-over key 14). "&Agrupar" moves the
// orders and invoices of every load into the lowest-numbered one, in one transaction; the merge
// cannot be undone.

#include "framework/C_DetailGrid5.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

class TF_Faturamento;

class TF_Faturamento_Agrupar_Romaneios : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Faturamento_Agrupar_Romaneios(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Agrupar_Romaneios"; }

  zorda::ui::TcxGridDBTableView* cxGridAgrupar;

  void B_GravaClick(TComponent* Sender) override;

 private:
  TF_Faturamento* faturamento_;  // the billing screen that prepared the merge
};

}  // namespace zorda::billing

#pragma once
// "Alterar Volumes Nota Fiscal Saída": the volume counts of the billed-invoice list's invoices typed
// in a grid over the list's own query; each changed row is written when it is posted, by the list
// query's update object and events. Created and released with the list.

#include "framework/C_DetailGrid2.h"
#include "platform/ui/dbgrid.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;

class TF_Nota_Faturada_Volumes : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Nota_Faturada_Volumes(TComponent* owner, TF_Nota_Faturada* lista);
  const char* className() const override { return "TF_Nota_Faturada_Volumes"; }

  TDBGrid* DBGrid1;

  void FormShow(TComponent* Sender) override;
};

}  // namespace zorda::billing

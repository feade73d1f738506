#pragma once
// "Opções": the freight-bill choice of the billed-invoice list's "CTRC" button, "Editar CTRC" (the
// load's freight bills in the freight bill list) or "Gerar CTRC" (the freight-bill generator).

#include "framework/C_Filter.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Nota_Faturada;

class TF_Nota_Faturada_CTRC : public zorda::framework::TFilter5 {
 public:
  explicit TF_Nota_Faturada_CTRC(TComponent* owner);
  const char* className() const override { return "TF_Nota_Faturada_CTRC"; }

  TRadioGroup* cxRadioGroup1;

  void SpeedButton2Click(TComponent* Sender) override;
};

// The freight-bill generator over the list's selected invoices and the billing screen's load (shown
// modally in F_GerarFrete and released), shared with the list's "Gerar CTRC".
void abreGerarFrete(TF_Nota_Faturada& lista);
// The load's freight bills in the freight bill list (company and period of its first bill, every
// situation), shown modally in F_Fretes_CTRC and released.
void abreEditarCTRC(double romaneio);

}  // namespace zorda::billing

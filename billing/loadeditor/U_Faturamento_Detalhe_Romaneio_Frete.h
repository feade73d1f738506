#pragma once
// TF_Faturamento_Detalhe_Romaneio_Frete (F_Faturamento_Detalhe_Romaneio_Frete), "Valor Frete": the
// freight values of the load typed by hand, with a justification, after a second user with the freight
// right confirmed it in the load editor. A record editor over the billing screen's Q_Romaneio; the
// components the carrier's calculation lets change are open to typing, the others read-only.

#include "framework/C_DetailGrid2.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Detalhe_Romaneio_Frete : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Detalhe_Romaneio_Frete"; }

  TLabel* lblValorFrete;
  TDBEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtDespesaAdicional;
  TDBMemo* memJustificativa;

  void FormShow(TComponent* Sender) override;
  virtual void edtValorFreteExit(TComponent* Sender);
  // Unloading, toll, insurance and additional expenses take typing only as the load editor allows.
  void AplicaPermissoesValores();
};

extern LibraryGlobal<TF_Faturamento_Detalhe_Romaneio_Frete> F_Faturamento_Detalhe_Romaneio_Frete;

}  // namespace zorda::billing

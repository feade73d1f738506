#pragma once
// TF_Consulta_Divergencia_Baixar, "Informe uma Justificativa...": the justification of a release of an
// inbound invoice's advisory divergences, at most 250 characters; OK with an empty text is refused and
// the dialog stays open. Created for one release and released after it.

#include "framework/C_Filter.h"
#include "platform/ui/controls.h"

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Consulta_Divergencia_Baixar : public zorda::framework::TFilter {
 public:
  explicit TF_Consulta_Divergencia_Baixar(TComponent* owner);
  const char* className() const override { return "TF_Consulta_Divergencia_Baixar"; }

  TMemo* Memo1;

  void B_OKClick(TComponent* Sender) override;
  QString justificativa() const;
};

}  // namespace zorda::purchasing::inbound

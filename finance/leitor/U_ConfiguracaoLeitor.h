#pragma once
// The set-up dialog of a workstation's serial reader: the port's settings for this session (port name,
// speed, data bits, parity, stop bits, flow control); OK keeps them in the caller's settings. Nothing is
// stored: the station's row of ZORDA_PCP.PARAMETRO_BALANCA is kept by the host.

#include "finance/leitor/LeitorSerial.h"
#include "finance/leitor/zorda_leitor_export.h"
#include "framework/C_Filter.h"
#include "platform/ui/controls.h"

namespace zorda::finance::leitor {

using namespace zorda::ui;

class ZORDA_LEITOR_EXPORT TF_ConfiguracaoLeitor : public zorda::framework::TFilter {
 public:
  TF_ConfiguracaoLeitor(TComponent* owner, ConfiguracaoPorta& configuracao);
  ~TF_ConfiguracaoLeitor() override;
  const char* className() const override { return "TF_ConfiguracaoLeitor"; }
  TEdit* edPorta;
  TComboBox *cbVelocidade, *cbBitsDados, *cbParidade, *cbBitsParada, *cbFluxo;
  void B_OKClick(TComponent* Sender) override;

 private:
  ConfiguracaoPorta& configuracao_;
};

}  // namespace zorda::finance::leitor

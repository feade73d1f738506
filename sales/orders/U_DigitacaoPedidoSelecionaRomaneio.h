#pragma once
// TF_DigitacaoPedidoSelecionaRomaneio, "Selecione o Romaneio": picks an unsealed load of the last 90
// days (of the user's teams or regions) for the load screen to add orders to. Anything but "&Ok" on a
// load that exists, the window's close box included, leaves `cancela` at 1.

#include "framework/C_Form5.h"
#include "framework/NumEdit.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;
class TF_AdicionaPedidoRomaneio;

class TF_DigitacaoPedidoSelecionaRomaneio : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoSelecionaRomaneio"; }

  zorda::framework::TNumEdit* NumEdit1;
  zorda::ui::TSpeedButton* B_Pesquisa;
  zorda::ui::TSpeedButton* B_Cancel;
  QString vFiltroDigitacaoPedido = QStringLiteral("R");
  int cancela = 1;
  TF_AdicionaPedidoRomaneio* tela = nullptr;  // the load screen that receives the choice

  void B_SairClick(TComponent* Sender) override;
  void B_PesquisaClick(TComponent* Sender);
  QString romaneios() const;
};

}  // namespace zorda::sales::orders

#pragma once
// The borderless two-button question of the billed-invoice list (the order-value divergence): the
// list sets Label1 and Label2, whether BitBtn3 "&Sim" shows, and BitBtn2's caption, colour and left
// position, shows it and reads confirma.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace zorda::billing {

using namespace zorda::ui;

class TF_Faturamento_Mensagem : public TForm {
 public:
  explicit TF_Faturamento_Mensagem(TComponent* owner);
  const char* className() const override { return "TF_Faturamento_Mensagem"; }

  TPanel* Panel1;
  TLabel* Label1;
  TLabel* Label2;
  TBitBtn* BitBtn3;  // "&Sim"
  TBitBtn* BitBtn2;  // "&Não"
  bool confirma = false;

  virtual void BitBtn3Click(TComponent* Sender);
  virtual void BitBtn2Click(TComponent* Sender);
  void FormKeyPress(TComponent* Sender, QChar& Key) override;

  // The button's font colour and left position, as the list sets them.
  static void setCorFonte(QWidget* w, const QColor& c);
};

}  // namespace zorda::billing

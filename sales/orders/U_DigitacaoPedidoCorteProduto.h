#pragma once
// TF_DigitacaoPedidoCorteProduto, "Cortar Produto do Pedido": takes part of the editor's current item
// away when the stock cannot serve it, recording how much, when, by whom and why. The cut is written
// at once, in a block of its own that commits; the cut stays pending for a later recovery.

#include "framework/C_Form5.h"
#include "platform/ui/controls.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoCorteProduto : public zorda::framework::TF_Single_Form5 {
 public:
  // The owner is the order editor, whose current item is cut.
  explicit TF_DigitacaoPedidoCorteProduto(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoCorteProduto"; }

  zorda::ui::TLabel *lblProduto, *lblQuantidade, *lblValorUnitario, *lblQuantidadeOriginal, *lblQuantidadeCorte;
  zorda::ui::TEdit* edtQuantidadeCortar;  // "Quantidade à Cortar"
  zorda::ui::TMemo* memJustificativa;     // "Justificativa", at most 100 characters
  zorda::ui::TSpeedButton* btnCortarProduto;
  zorda::ui::TMenuItem* CortarProduto1;

  void FormShow(TComponent* Sender) override;
  void btnCortarProdutoClick(TComponent* Sender);
  // Enter or Tab released anywhere cuts once quantity and justification are given.
  void FormKeyUp(TComponent* Sender, int& Key);
  // The typed quantity (0 when empty or not a number).
  double quantidadeCortar() const;

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  TF_DigitacaoPedidoDetalhe& editor() const;
  QVariant item(const char* nome) const;
  bool emKg() const;
};

}  // namespace zorda::sales::orders

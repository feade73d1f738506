#pragma once
// TF_DigitacaoPedidoDetalheProdutoExportacao, "Detalhe Itens Exportação": one link of an order item of
// an indirect export to the purchase whose goods it exports (the inbound invoice with operation code
// 1501 or 2501), with its export registration and the quantity exported from that invoice. The item
// dialog creates it once and reuses it for every add and alter on its Q_ItemPedidoExportacao; the
// base's save writes the link at once, apart from the item's own save.

#include "framework/C_DetailGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public zorda::framework::TF_DetailGrid5 {
 public:
  // The owner is the item dialog, whose export links the controls are bound to.
  explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoDetalheProdutoExportacao"; }

  zorda::ui::TDBEdit* edtChaveNota;  // SEQUENCIAL_NOTA_ENTRADA, "Chave Nota de Entrada"
  zorda::ui::TSpeedButton* btnPesquisaNota;
  zorda::ui::TDBText *txtNotaEntrada, *txtSerie, *txtDataEntrada, *txtFornecedor;
  zorda::ui::TDBEdit* edtNumeroRE;             // NUMERO_RE, "Número R.E."
  zorda::ui::TDBEdit* edtQuantidadeExportada;  // QUANTIDADE_EXPORTADA

  // The purchases still holding a balance of the item's material, none already linked to the item.
  void btnPesquisaNotaClick(TComponent* Sender);
  // The typed key must name a purchase of operation 1501 or 2501; its figures fill the link row.
  void edtChaveNotaExit(TComponent* Sender);

 private:
  TF_DigitacaoPedidoDetalheProduto& itemDialogo() const;
};

}  // namespace zorda::sales::orders

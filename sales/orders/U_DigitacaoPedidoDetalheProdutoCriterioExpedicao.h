#pragma once
// TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao, "Detalhes Critério Expedição": one FIFO / FEFO
// criterion of an order item, a range of production or expiry dates or a lot number, with its
// quantity. It edits the item dialog's Q_CriterioExpedicao for one add, alter or delete and is freed
// afterwards; the base's save writes the row at once.

#include "framework/C_DetailGrid5.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public zorda::framework::TF_DetailGrid5 {
 public:
  // The owner is the item dialog, whose criteria the controls are bound to.
  explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao"; }

  zorda::ui::TPanel *pnlData, *pnlLote;
  zorda::ui::TDBDateEdit *edtDataInicial, *edtDataFinal;  // DATA_INICIAL, DATA_FINAL
  zorda::ui::TDBEdit* edtNumeroLote;                      // NUMERO_LOTE
  zorda::ui::TDBEdit* edtQuantidade;                      // QUANTIDADE

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;

 private:
  TF_DigitacaoPedidoDetalheProduto& itemDialogo() const;
};

}  // namespace zorda::sales::orders

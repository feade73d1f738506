#pragma once
// TF_DigitacaoPedidoDetalhesRedeLojas, "Redes Lojas": the stores of the order client's network (the
// clients whose CGC_MATRIZ is the head office's), the chosen ones first in position order. Up to 50
// unblocked stores are ticked; "&Confirmar" writes the positions on every distribution row of the
// order at once. It reads the order from the editor's global instance.

#include "framework/C_Form5.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalhesRedeLojas : public zorda::framework::TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoDetalhesRedeLojas"; }

  zorda::ui::TSpeedButton* B_Adicionar;  // "&Confirmar"
  zorda::ui::TcxGridDBTableView* cxGridRedesLojasDBTV;
  zorda::data::Query Q_RedesLojas;
  zorda::data::DataSource DS_RedesLojas{&Q_RedesLojas};
  zorda::data::Query Q_LocalizaColuna;
  int qtdeAdicionada = 0;

  void FormShow(TComponent* Sender) override;
  void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(zorda::data::Field& Sender);
  void B_AdicionarClick(TComponent* Sender);
  void GravaLojasSelecionadas();

 private:
  QVariant pedido() const;
};

}  // namespace zorda::sales::orders

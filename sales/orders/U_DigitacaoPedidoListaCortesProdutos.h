#pragma once
// TF_DigitacaoPedidoListaCortesProdutos, "Lista de Cortes de Produtos": the cuts of the edited order's
// client still pending (with the stock now available for their products) and those discarded for
// good. Marked pending cuts are discarded or brought back into the edited order; both write at once,
// each in a block of its own that commits, over the items handed under ZORDA.CLAUSULA_IN key 19.

#include "framework/C_Form5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoListaCortesProdutos : public zorda::framework::TF_Single_Form5 {
 public:
  // The owner is the order editor, whose order and client the lists follow.
  explicit TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner);
  const char* className() const override { return "TF_DigitacaoPedidoListaCortesProdutos"; }

  zorda::ui::TRadioGroup* rdgTipoFiltro;  // "Todos" / "Meu Pedido"
  zorda::ui::TPageControl* PageControl1;
  zorda::ui::TTabSheet *tsPendentes, *tsDescartados;
  zorda::ui::TcxGridDBBandedTableView *cxGridPendentes, *cxGridDescartados;
  zorda::ui::TSpeedButton *btnRecuperar, *btnDescartar, *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
  zorda::ui::TMenuItem *Recuperar1, *Descartar1;
  zorda::data::Query Q_Pendentes, Q_Descartados;
  zorda::data::DataSource DS_Pendentes{&Q_Pendentes}, DS_Descartados{&Q_Descartados};

  void FormShow(TComponent* Sender) override;
  // Both lists re-read for the filter; the commands follow the pending list.
  void AbreListas();
  // 1 marks, 0 clears, -1 inverts every row the pending grid shows.
  void Marca(int valor);
  void btnDescartarClick(TComponent* Sender);
  void btnRecuperarClick(TComponent* Sender);

 private:
  TF_DigitacaoPedidoDetalhe& editor() const;
  QVariant pedido(const char* campo) const;
  void parametros(zorda::data::Query& q) const;
  // Walks the pending list from its first row with the query on each; the current row comes back.
  void paraCadaPendente(const std::function<void()>& f);
};

}  // namespace zorda::sales::orders

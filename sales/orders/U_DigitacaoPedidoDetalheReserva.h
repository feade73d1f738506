#pragma once
// What the two stock-reserve dialogs of an order item share: the selection query over the stock of
// the item's product (its text kept as loaded, so that each search starts from it), the search box,
// the marks (in the dialog's cache only) and "&Reservar". The pallet and box dialogs give the query,
// the key and what a reserve writes.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

namespace zorda::sales::orders {

using zorda::ui::TComponent;

class TF_DigitacaoPedidoDetalheProduto;

// The boxes of :sequencial_produto that may be reserved: principal product, past its incubation, on a
// closed or stored pallet without open separation occurrence, in a chamber for sale that is not the
// company's separation chamber, neither shipped nor cancelled, neither it nor its pallet reserved.
QString caixasDisponiveis();

class TF_DigitacaoPedidoDetalheReserva : public zorda::framework::TF_DetailGrid5 {
 public:
  zorda::ui::TEdit* edtPesquisa;
  zorda::ui::TSpeedButton *btnPesquisar, *btnSelecionarTodos, *btnDesmarcarTodos, *btnReservar;
  zorda::ui::TcxGridDBTableView* cxGridSelecao;
  zorda::data::Query Q_Selecao;
  zorda::data::DataSource DS_Selecao{&Q_Selecao};

  // Sets :sequencial_produto to the item's product and opens the selection (the item dialog's click).
  void abreSelecao();
  void Pesquisar();
  void MarcaTodos(int valor);
  virtual void Reservar() = 0;

 protected:
  // sql: the selection; filtro: the searched column, e.g. "T.NUMERO_CAIXA"; chave: the row's key.
  TF_DigitacaoPedidoDetalheReserva(TComponent* owner, const QString& name, const QString& sql, const QString& filtro, const QString& chave,
                                   const QString& pesquisar);
  TF_DigitacaoPedidoDetalheProduto& itemDialogo() const;
  QVariant sequencialItem() const;
  // The rows in the grid's order (production date, then address), with the query on each.
  void paraCadaLinha(const std::function<bool()>& f);
  void FormKeyPress(TComponent* Sender, QChar& Key) override;

 private:
  QString sqlSalvo_, filtro_, chave_;
};

}  // namespace zorda::sales::orders

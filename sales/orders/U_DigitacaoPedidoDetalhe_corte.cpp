// The editor's commands over cuts: cutting the current item (refused while its boxes are in
// expedition) and the list of pending and discarded cuts.
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <exception>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

bool TF_DigitacaoPedidoDetalhe::VerificaItemEmExpedicao(const QVariant& sequencialItemPedido) {
  auto q = novaQuery(QStringLiteral(
      "SELECT /*PRG#270*/ P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,"
      " (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES"
      " FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(sequencialItemPedido);
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("LOTES")).asInteger() == 0)
    return true;
  MessageDlg(QString::fromUtf8("ATENÇÃO: O produto ") + q->fieldByName(QStringLiteral("PRODUTO")).asString() +
                 QString::fromUtf8(" encontra-se em expedição! Não será possível realizar o corte de produtos."),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  return false;
}

// Runs a modal dialog of the cuts; the items, their weight and the client's situation are read again
// whatever it did, and its error still reaches the user.
void TF_DigitacaoPedidoDetalhe::abreDialogoDeCorte(const std::function<zorda::ui::TForm*()>& cria) {
  std::exception_ptr erro;
  zorda::ui::TForm* d = nullptr;
  try {
    d = cria();
    d->ShowModal();
  } catch (...) {
    erro = std::current_exception();
  }
  if (d)
    d->Free();
  try {
    reabreItens();
    AtualizaSituacaoCliente();
  } catch (...) {
    if (!erro)
      erro = std::current_exception();
  }
  if (erro)
    std::rethrow_exception(erro);
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TComponent*) {
  if (!btnCortarProdutoPedido->isEnabled() || !Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  if (!VerificaItemEmExpedicao(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value()))
    return;
  abreDialogoDeCorte([this] { return zorda::ui::create<TF_DigitacaoPedidoCorteProduto>(this); });
}

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TComponent*) {
  if (!btnListaCortesProdutos->isEnabled())
    return;
  abreDialogoDeCorte([this] { return zorda::ui::create<TF_DigitacaoPedidoListaCortesProdutos>(this); });
}

}  // namespace zorda::sales::orders

#pragma once
// The card checkout of the acquirer Cielo (TCieloCheckout) for one sales order at a time: creates,
// updates, queries and deletes the order's payment link, queries the payment made through it, and
// captures or voids the pre-authorised transaction for the invoiced amount. Every answer is recorded
// on the order (ZORDA_VEN.PEDIDO) and in its card history (ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO).
// The calls go through TNorvalisCheckoutConn; the API, its credentials and its resources are rows of
// the integration registry.
//
// Every operation takes the order's SEQUENCIAL_PEDIDO as text and returns "OK" or the failure's text
// (never raises for failures of its own); AJsonRetorno receives the API's answer body.

#include "platform/ui/component.h"
#include "sales/returns/zorda_returns_export.h"

#include <QDateTime>
#include <QString>

namespace zorda::sales::returns {

class ZORDA_RETURNS_EXPORT TCieloCheckout : public ui::TComponent {
 public:
  explicit TCieloCheckout(ui::TComponent* owner = nullptr);
  ~TCieloCheckout() override;
  const char* className() const override { return "TCieloCheckout"; }

  QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
  QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
  QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
  QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
  QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
  QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
  QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
  QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

  // The text of the first scalar member named `value` (trimmed, any case) of the JSON object `json`,
  // searching objects recursively and arrays through their first element; empty when none.
  static QString getCamposJsonString(const QString& json, const QString& value);

  // Tokens the acquirer issued, kept in this library's memory only (per API, with their validity).
  static void esqueceTokens();

 private:
  enum class Operacao { Criar, Atualizar, Consultar, Excluir, PagamentoLink, PagamentoOrderNumber, Capturar, Cancelar };
  QString executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno);
};

}  // namespace zorda::sales::returns

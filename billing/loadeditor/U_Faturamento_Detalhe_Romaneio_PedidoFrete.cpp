/*
 * Works out the retention for one order's freight from the rate and base already set in the
 * object, using exact decimals, and on request stores the result and its inputs with one UPDATE of
 * the order's row.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_PedidoFrete.h"

#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"

namespace zorda::billing {

// A tie goes to the even cent: 50 % of 4.33 is 2.165 and gives 2.16. Members left at their
// defaults give 0.
double TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
  // On the decimals of the rate and the base: 50 % of 4.35 is 2.175, a half that goes to 2.18, where
  // the double product lies below it.
  const double valor = (ora::Exact::fromNumber(FAliquota) * ora::Exact::fromNumber(FBase) * ora::Exact::fromUnits(1, 2))
                           .rounded(2, ora::Rounding::HalfEven)
                           .toDouble();
  if (pGravar) {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "UPDATE ZORDA_VEN.PEDIDO SET FRETE_BASE_ICMS_RETENCAO = :base, FRETE_ALIQUOTA_ICMS_RETENCAO = :aliquota,"
        " FRETE_VALOR_ICMS_RETENCAO = :valor, FRETE_CFOP_RETENCAO = :cfop, FRETE_VALOR_SERVICO_RETENCAO = :servico"
        " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    q->paramByName(QStringLiteral("base")).setAsFloat(FBase);
    q->paramByName(QStringLiteral("aliquota")).setAsFloat(FAliquota);
    q->paramByName(QStringLiteral("valor")).setAsFloat(valor);
    q->paramByName(QStringLiteral("cfop")).setAsFloat(FCFOP);
    // The service value takes the same FBase as the base column, so the two columns stay equal.
    q->paramByName(QStringLiteral("servico")).setAsFloat(FBase);
    q->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(FSeqPedido);
    q->execSql();
  }
  return valor;
}

}  // namespace zorda::billing

#include "billing/U_Faturamento_Detalhe_Romaneio_PedidoFrete.h"

#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"

namespace zorda::billing {

double TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
  const double valor = zorda::rotinas::Arredonda(2, FAliquota / 100 * FBase);
  if (pGravar) {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "UPDATE ZORDA_VEN.PEDIDO SET FRETE_BASE_ICMS_RETENCAO = :base, FRETE_ALIQUOTA_ICMS_RETENCAO = :aliquota,"
        " FRETE_VALOR_ICMS_RETENCAO = :valor, FRETE_CFOP_RETENCAO = :cfop, FRETE_VALOR_SERVICO_RETENCAO = :servico"
        " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido"));
    q->paramByName(QStringLiteral("base")).setAsFloat(FBase);
    q->paramByName(QStringLiteral("aliquota")).setAsFloat(FAliquota);
    q->paramByName(QStringLiteral("valor")).setAsFloat(valor);
    q->paramByName(QStringLiteral("cfop")).setAsFloat(FCFOP);
    q->paramByName(QStringLiteral("servico")).setAsFloat(FBase);
    q->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(FSeqPedido);
    q->execSql();
  }
  return valor;
}

}  // namespace zorda::billing

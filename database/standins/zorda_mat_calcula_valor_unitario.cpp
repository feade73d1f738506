// ZORDA_MAT.CALCULA_VALOR_UNITARIO(nota, material, descontos, total_produtos): the cost of an inbound
// invoice's item of a material after the invoice discount, for the whole item (the caller divides by
// its stock quantity):
//   - the items of the material on the invoice, their VALOR_TOTAL summed;
//   - less the material's share of the discount: descontos × that sum / total_produtos, rounded to
//     cents (no share when total_produtos is 0 or null, or the discount is null);
//   - no item of the material gives 0.
#include "database/standins/standins.h"
#include "platform/engine/exact.h"

namespace zorda::database::standins {

void registerZordaMatCalculaValorUnitario(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_MAT.CALCULA_VALOR_UNITARIO"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number()),
                         in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number()),
                         in(QStringLiteral("P_DESCONTOS"), ora::OraType::number()),
                         in(QStringLiteral("P_TOTAL_PRODUTOS"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          const ora::Value soma = queryValue(
                              c.session,
                              QStringLiteral("SELECT NVL(SUM(VALOR_TOTAL), 0) FROM ZORDA_MAT.ITEM_ENTRADA"
                                             " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M"),
                              {{QStringLiteral("N"), c.arg(0)}, {QStringLiteral("M"), c.arg(1)}});
                          const ora::Exact valor = ora::Exact::fromValue(soma);
                          const ora::Exact total = ora::Exact::fromValue(c.arg(3));
                          const ora::Exact desconto = ora::Exact::fromValue(c.arg(2));
                          const ora::Exact parte =
                              total.isZero() ? ora::Exact() : (desconto * valor).dividedBy(total, 2, ora::Rounding::HalfUp);
                          c.result = (valor - parte).toValue();
                        }));
}

}  // namespace zorda::database::standins

// ZORDA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(id_cultura, valor, data_base) -> number: the quantity of
// the crop's unit a value buys at the base date: the value divided by the crop's unit price in force
// then (ZORDA_AGR.CULTURA_PRECO, the latest DATA_INICIAL not after the base date). Raises ORA-20001
// when the crop has no price at that date.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaAgrPkgCpr(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE"),
      {in(QStringLiteral("P_ID_CULTURA"), ora::OraType::number()), in(QStringLiteral("P_VALOR"), ora::OraType::number()),
       in(QStringLiteral("P_DATA_BASE"), ora::OraType::date())},
      ora::OraType::number(), [](ora::CallContext& c) {
        const ora::Value preco = queryValue(
            c.session,
            QStringLiteral("SELECT PRECO_UNIDADE FROM (SELECT PRECO_UNIDADE FROM ZORDA_AGR.CULTURA_PRECO WHERE ID_CULTURA = :C"
                           " AND DATA_INICIAL <= :D ORDER BY DATA_INICIAL DESC) WHERE ROWNUM = 1"),
            {{QStringLiteral("C"), c.arg(0)}, {QStringLiteral("D"), c.arg(2)}});
        if (preco.isNull() || preco.asDouble() == 0)
          throw ora::OraError(20001, QStringLiteral("Cultura sem preço na data base."));
        c.result = ora::Value::real(c.arg(1).asDouble() / preco.asDouble());
      }));
}

}  // namespace zorda::database::standins

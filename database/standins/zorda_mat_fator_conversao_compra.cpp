// ZORDA_MAT.F_FATOR_CONVERSAO_COMPRA(codigo_material, unidade): the factor that turns one unit of a
// material's purchase into its stock unit.
//
// What the callers rely on: "SELECT ZORDA_MAT.F_FATOR_CONVERSAO_COMPRA(:material, :unidade) FROM DUAL"
// times a document quantity gives the quantity in the purchase unit. The factor is the material's
// conversion of that unit (ZORDA_MAT.CONVERSAO_UNIDADE); 1 when the material has none for it.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatFatorConversaoCompra(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_MAT.F_FATOR_CONVERSAO_COMPRA"),
                        {in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number()),
                         in(QStringLiteral("P_UNIDADE"), ora::OraType::varchar2(6))},
                        ora::OraType::number(), [](ora::CallContext& ctx) {
                          ctx.result = ora::Value::integer(1);
                          if (ctx.arg(0).isNull() || ctx.arg(1).isNull()) return;
                          auto st = ctx.session.prepare(QStringLiteral(
                              "SELECT FATOR_CONVERSAO FROM ZORDA_MAT.CONVERSAO_UNIDADE"
                              " WHERE CODIGO_MATERIAL = :MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE"
                              "   AND FATOR_CONVERSAO IS NOT NULL"));
                          st->bind(QStringLiteral("MATERIAL"), ctx.arg(0));
                          st->bind(QStringLiteral("UNIDADE"), ctx.arg(1));
                          st->execute();
                          if (st->next()) ctx.result = st->value(0);
                          st->reset();
                        }));
}

}  // namespace zorda::database::standins

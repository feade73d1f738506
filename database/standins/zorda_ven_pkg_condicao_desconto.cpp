// ZORDA_VEN.PKG_CONDICAO_DESCONTO, the discounts an order's keys are granted.
//
// DESCONTO_PROMOCIONAL, DESCONTO_PROMOCIONAL_ATE, DESCONTO_ESPECIAL, DESCONTO_ESPECIAL_ATE,
// DESCONTO_FINANCEIRO, DESCONTO_FINANCEIRO_ATE (company, representative, client, charge species,
// payment condition) -> number: the column of that name of the first ZORDA_VEN.CONDICAO_DESCONTO row
// whose company, client, representative, charge species and payment condition are each null or equal
// to the argument, the most specific first (company, client, representative, species and condition
// descending, nulls last); 0 without such a row or when its column is null. Only reads.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenPkgCondicaoDesconto(ora::Registry& registry) {
  const auto n = [](const char* name) { return in(QString::fromLatin1(name), ora::OraType::number()); };
  for (const char* coluna : {"DESCONTO_PROMOCIONAL", "DESCONTO_PROMOCIONAL_ATE", "DESCONTO_ESPECIAL", "DESCONTO_ESPECIAL_ATE",
                             "DESCONTO_FINANCEIRO", "DESCONTO_FINANCEIRO_ATE"}) {
    const QString c = QString::fromLatin1(coluna);
    const QString sql = QStringLiteral(
                            "SELECT NVL(%1, 0) FROM ZORDA_VEN.CONDICAO_DESCONTO WHERE NVL(CODIGO_EMPRESA, :E) = :E"
                            " AND NVL(CODIGO_REPRESENTANTE, :R) = :R AND NVL(CODIGO_CLIENTE, :C) = :C"
                            " AND NVL(SEQUENCIAL_ESPECIE_COBRANCA, :S) = :S AND NVL(SEQUENCIAL_CONDICAO_PAGAMENTO, :P) = :P"
                            " ORDER BY CODIGO_EMPRESA DESC NULLS LAST, CODIGO_CLIENTE DESC NULLS LAST, CODIGO_REPRESENTANTE DESC NULLS LAST,"
                            " SEQUENCIAL_ESPECIE_COBRANCA DESC NULLS LAST, SEQUENCIAL_CONDICAO_PAGAMENTO DESC NULLS LAST, ID_CONDICAO_DESCONTO")
                            .arg(c);
    registry.add(readsOnly(function(QStringLiteral("ZORDA_VEN.PKG_CONDICAO_DESCONTO.") + c,
                                    {n("P_CODIGO_EMPRESA"), n("P_CODIGO_REPRESENTANTE"), n("P_CODIGO_CLIENTE"), n("P_ESPECIE_COBRANCA"),
                                     n("P_CONDICAO_PAGAMENTO")},
                                    ora::OraType::number(), [sql](ora::CallContext& ctx) {
                                      const ora::Value v = queryValue(ctx.session, sql,
                                                                      {{QStringLiteral("E"), ctx.arg(0)},
                                                                       {QStringLiteral("R"), ctx.arg(1)},
                                                                       {QStringLiteral("C"), ctx.arg(2)},
                                                                       {QStringLiteral("S"), ctx.arg(3)},
                                                                       {QStringLiteral("P"), ctx.arg(4)}});
                                      ctx.result = v.isNull() ? ora::Value::real(0) : v;
                                    })));
  }
}

}  // namespace zorda::database::standins

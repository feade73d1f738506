// ZORDA_MAT.CUSTO_MEDIO(codigo_material, data, codigo_empresa): the material's average unit cost in
// the company at that date, by stock unit: the total value of the material's inbound items of the
// company's invoices entered up to the date and not cancelled over their quantity in the material's
// stock unit (QUANTIDADE, the entry quantity where that is not set); NULL when there is none, or for
// a NULL argument. The items are read by material and each invoice checked by its key and company,
// both from their indexes alone (IX_ITEM_ENTRADA_MATERIAL, IX_NOTA_ENTRADA_NOTA_SITUACAO): neither
// the item's row nor the invoice's, which carries its whole XML, is read. SQLite has no statistics to
// choose by: the key matched as a range of one value keeps it off the primary key, whose index would
// send it to the invoice's row for the date and situation, and the company written "+ 0" off the
// company's index by date, which would walk the company's invoices up to the date for every item.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

QString custoMedioSql() {
  return QStringLiteral("SELECT ROUND(SUM(I.VALOR_TOTAL) / NULLIF(SUM(NVL(I.QUANTIDADE, I.QUANTIDADE_UND)), 0), 4)"
                        "  FROM ZORDA_MAT.ITEM_ENTRADA I"
                        " WHERE I.CODIGO_MATERIAL = :M"
                        "   AND EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA N"
                        "                WHERE N.SEQUENCIAL_NOTA_ENTRADA BETWEEN I.SEQUENCIAL_NOTA_ENTRADA"
                        "                                                AND I.SEQUENCIAL_NOTA_ENTRADA"
                        "                  AND N.CODIGO_EMPRESA + 0 = :E AND N.DATA_ENTRADA <= :D"
                        "                  AND NVL(N.SITUACAO, 'A') <> 'C')");
}

void registerZordaMatCustoMedio(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA_MAT.CUSTO_MEDIO"),
                                  {in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number()),
                                   in(QStringLiteral("P_DATA"), ora::OraType::date()),
                                   in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())},
                                  ora::OraType::number(), [](ora::CallContext& c) {
                                    static const QString sql = custoMedioSql();
                                    c.result = queryValue(c.session, sql,
                                                          {{QStringLiteral("M"), c.arg(0)},
                                                           {QStringLiteral("E"), c.arg(2)},
                                                           {QStringLiteral("D"), c.arg(1)}});
                                  })));
}

}  // namespace zorda::database::standins

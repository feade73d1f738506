// ZORDA_MAT.TIPO_ALCADA(ano, numero) and ZORDA_MAT.SEQUENCIAL_ALCADA(ano, numero): the approval tier of
// a purchase order (ZORDA_MAT.ORDEM_COMPRA by year and number): its kind, 'N' normal or 'E' special,
// and its number; NULL for an unknown order or a NULL argument.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatAlcadaOrdemCompra(ora::Registry& registry) {
  for (auto [nome, coluna, tipo] : {std::tuple{"ZORDA_MAT.TIPO_ALCADA", "TIPO_ALCADA", ora::OraType::varchar2(1)},
                                    std::tuple{"ZORDA_MAT.SEQUENCIAL_ALCADA", "SEQUENCIAL_ALCADA", ora::OraType::number()}}) {
    const QString sql = QStringLiteral("SELECT MAX(%1) FROM ZORDA_MAT.ORDEM_COMPRA WHERE ANO = :A AND NUMERO = :N").arg(QLatin1String(coluna));
    registry.add(readsOnly(function(QString::fromLatin1(nome),
                                    {in(QStringLiteral("P_ANO"), ora::OraType::number()), in(QStringLiteral("P_NUMERO"), ora::OraType::number())},
                                    tipo, [sql](ora::CallContext& c) {
                                      c.result = queryValue(c.session, sql, {{QStringLiteral("A"), c.arg(0)}, {QStringLiteral("N"), c.arg(1)}});
                                    })));
  }
}

}  // namespace zorda::database::standins

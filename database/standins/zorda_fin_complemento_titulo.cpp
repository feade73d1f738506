// ZORDA_FIN.COMPLEMENTO_TITULO(P_SEQUENCIAL_NOTA_ENTRADA, P_COMPLEMENTO_TITULO, p_numero_complemento,
// P_COMPLEMENTO_TITULO_NUMERO out): the number of a payable of an inbound invoice: the invoice's number,
// " a " and the complement number when the invoice has one, then "-" and the company's complement text
// when it is set. Empty for an unknown invoice. Reads only.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinComplementoTitulo(ora::Registry& registry) {
  ora::RoutineParam saida = in(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO"), ora::OraType::varchar2(4000));
  saida.mode = ora::ParamMode::Out;
  registry.add(procedure(QStringLiteral("ZORDA_FIN.COMPLEMENTO_TITULO"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number()),
                          in(QStringLiteral("P_COMPLEMENTO_TITULO"), ora::OraType::varchar2(4000)),
                          in(QStringLiteral("P_NUMERO_COMPLEMENTO"), ora::OraType::number()), saida},
                         [](ora::CallContext& c) {
                           const ora::Value numero = queryValue(
                               c.session, QStringLiteral("SELECT TO_CHAR(NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                               {{QStringLiteral("N"), c.arg(0)}});
                           if (numero.isNull()) {
                             c.setOut(3, ora::Value::null());
                             return;
                           }
                           QString texto = numero.asText();
                           if (!c.arg(2).isNull())
                             texto += QStringLiteral(" a ") + QString::number(c.arg(2).asDouble(), 'f', 0);
                           if (!c.arg(1).isNull() && !c.arg(1).asText().trimmed().isEmpty())
                             texto += QStringLiteral("-") + c.arg(1).asText().trimmed();
                           c.setOut(3, ora::Value::text(texto));
                         }));
}

}  // namespace zorda::database::standins

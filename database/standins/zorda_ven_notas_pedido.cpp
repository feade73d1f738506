// ZORDA_VEN.NOTAS_PEDIDO(sequencial_pedido): the numbers of the outgoing invoices of an order as one
// text, ascending and separated by ", "; NULL when the order has none.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QStringList>

namespace zorda::database::standins {

void registerZordaVenNotasPedido(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_VEN.NOTAS_PEDIDO"), {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())},
      ora::OraType::varchar2(4000), [](ora::CallContext& c) {
        if (c.arg(0).isNull()) return;
        auto st = c.session.prepare(QStringLiteral(
            "SELECT NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P AND NOTA_SAIDA IS NOT NULL"
            " ORDER BY NOTA_SAIDA"));
        st->bind(QStringLiteral("P"), c.arg(0));
        st->execute();
        QStringList numeros;
        while (st->next()) numeros << st->value(0).debugText();
        c.result = numeros.isEmpty() ? ora::Value() : ora::Value::text(numeros.join(QStringLiteral(", ")));
      }));
}

}  // namespace zorda::database::standins

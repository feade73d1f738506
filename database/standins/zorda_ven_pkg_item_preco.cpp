// ZORDA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(tabela, produto, quantidade): the quantity in the units the
// price table negotiates a mix in. The stand-in's price tables negotiate every product one to one, so
// the answer is the quantity itself (NULL as 0).
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenPkgItemPreco(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR"),
                        {in(QStringLiteral("P_SEQUENCIAL_TABELA_PRECO"), ora::OraType::number()),
                         in(QStringLiteral("P_SEQUENCIAL_PRODUTO"), ora::OraType::number()),
                         in(QStringLiteral("P_QUANTIDADE"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = c.arg(2).isNull() ? ora::Value::integer(0) : c.arg(2);
                        }));
}

}  // namespace zorda::database::standins

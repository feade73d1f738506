// ZORDA_VEN.PESO_BRUTO_PRODUTO(sequencial_produto, peso, pecas, caixas): the gross weight of a quantity
// of a product: the net weight plus, per box, the weight of the product's packaging box
// (ZORDA_VEN.EMBALAGEM.PESO of the product's ID_EMBALAGEM; nothing without one). The pieces are
// accepted and not used. NULL weight or boxes count as 0.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenPesoBrutoProduto(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_VEN.PESO_BRUTO_PRODUTO"),
      {in(QStringLiteral("P_SEQUENCIAL_PRODUTO"), ora::OraType::number()), in(QStringLiteral("P_PESO"), ora::OraType::number()),
       in(QStringLiteral("P_PECAS"), ora::OraType::number()), in(QStringLiteral("P_CAIXAS"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT NVL(:P, 0) + NVL(:C, 0) * NVL((SELECT E.PESO FROM ZORDA_VEN.PRODUTO PR,"
                                             " ZORDA_VEN.EMBALAGEM E WHERE PR.SEQUENCIAL_PRODUTO = :S"
                                             " AND E.ID_EMBALAGEM = PR.ID_EMBALAGEM), 0) FROM DUAL"),
                              {{QStringLiteral("P"), c.arg(1)}, {QStringLiteral("C"), c.arg(3)}, {QStringLiteral("S"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins

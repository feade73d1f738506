// ZORDA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(id_devolucao_cliente_item): the lots a returned item
// came back in, as the numbers of their product-account entries (DEVOLUCAO_CLIENTE_ITEM_LOTE's
// SEQUENCIAL_CONTA_CORRENTE) in ascending order, joined by ", "; NULL for an item without lots.
#include "database/standins/standins.h"

namespace zorda::database::standins {

void registerZordaVenPkgDevolucaoClienteItem(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE"),
      {in(QStringLiteral("P_ID_DEVOLUCAO_CLIENTE_ITEM"), ora::OraType::number())}, ora::OraType::varchar2(4000),
      [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT LISTAGG(SEQUENCIAL_CONTA_CORRENTE, ', ') WITHIN GROUP"
                                             " (ORDER BY SEQUENCIAL_CONTA_CORRENTE)"
                                             " FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE"
                                             " WHERE ID_DEVOLUCAO_CLIENTE_ITEM = :I AND SEQUENCIAL_CONTA_CORRENTE IS NOT NULL"),
                              {{QStringLiteral("I"), c.arg(0)}});
      })));
}

}  // namespace zorda::database::standins

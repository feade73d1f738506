// ZORDA_PCP.PKG_ORDEM_TRANSFERENCIA as the supplier-XML import's posting calls it, in the caller's
// transaction (no commit).
//
// - ATUALIZA_QTDE_CX_NOTA_ENTRADA(p_sequencial_nota_entrada): the box quantities of an inbound invoice's
//   items: an item without QUANTIDADE_CAIXA takes 0. An invoice that does not exist raises ORA-20001.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

void atualizaQtdeCxNotaEntrada(ora::CallContext& c) {
  const QHash<QString, ora::Value> nota{{QStringLiteral("N"), c.arg(0)}};
  if (queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"), nota)
          .asInteger() == 0)
    throw ora::OraError(20001, QStringLiteral("Nota de entrada inexistente."));
  c.session.execute(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET QUANTIDADE_CAIXA = 0"
                                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND QUANTIDADE_CAIXA IS NULL"),
                    nota);
}

}  // namespace

void registerZordaPcpPkgOrdemTransferencia(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number())}, atualizaQtdeCxNotaEntrada));
}

}  // namespace zorda::database::standins

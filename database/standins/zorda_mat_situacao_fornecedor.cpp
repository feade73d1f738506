// ZORDA_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor): 'B' for a supplier blocked for any operation
// (ZORDA_MAT.FORNECEDOR.BLOQUEADO = 1), 'A' for any other registered supplier; NULL for NULL or an
// unknown supplier.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatSituacaoFornecedor(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA_MAT.SITUACAO_FORNECEDOR"),
                                  {in(QStringLiteral("P_CODIGO_FORNECEDOR"), ora::OraType::number())}, ora::OraType::varchar2(1),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(c.session,
                                                          QStringLiteral("SELECT CASE WHEN NVL(BLOQUEADO, 0) = 1 THEN 'B' ELSE 'A' END"
                                                                         " FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F"),
                                                          {{QStringLiteral("F"), c.arg(0)}});
                                  })));
}

}  // namespace zorda::database::standins

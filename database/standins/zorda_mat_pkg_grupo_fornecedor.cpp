// ZORDA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR(p_codigo_familia, p_codigo_fornecedor, p_codigo_grupo): links
// the supplier to the active groups (ATIVO 1) of the family and group given that it is not linked to
// yet; a family or a group of 0 stands for every family or every group. Nothing is committed.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatPkgGrupoFornecedor(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR"),
                         {in(QStringLiteral("P_CODIGO_FAMILIA"), ora::OraType::number()),
                          in(QStringLiteral("P_CODIGO_FORNECEDOR"), ora::OraType::number()),
                          in(QStringLiteral("P_CODIGO_GRUPO"), ora::OraType::number())},
                         [](ora::CallContext& c) {
                           c.session.execute(
                               QStringLiteral(
                                   "INSERT INTO ZORDA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO)"
                                   " SELECT :FORN, G.CODIGO_FAMILIA, G.CODIGO_GRUPO FROM ZORDA_MAT.GRUPO G"
                                   " WHERE NVL(G.ATIVO, 1) = 1 AND (:FAM = 0 OR G.CODIGO_FAMILIA = :FAM)"
                                   " AND (:GRU = 0 OR G.CODIGO_GRUPO = :GRU)"
                                   " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.GRUPO_FORNECEDOR X WHERE X.CODIGO_FORNECEDOR = :FORN"
                                   " AND X.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND X.CODIGO_GRUPO = G.CODIGO_GRUPO)"),
                               {{QStringLiteral("FAM"), c.arg(0).isNull() ? ora::Value::integer(0) : c.arg(0)},
                                {QStringLiteral("FORN"), c.arg(1)},
                                {QStringLiteral("GRU"), c.arg(2).isNull() ? ora::Value::integer(0) : c.arg(2)}});
                         }));
}

}  // namespace zorda::database::standins

// ZORDA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE(sequencial_item, codigo_material): the first batch of
// an inbound item of a material controlled by batch and validity, made when its batch tab is first
// entered. Nothing when the item already has a batch, or the material has no product. Otherwise one
// ZORDA_MAT.LOTE_VALIDADE row (key from ZORDA_MAT.SQ_LOTE_VALIDADE) for the material's product in the
// material's own unit (the lowest SEQUENCIAL_PRODUTO among them, else the material's lowest product),
// with the item's whole QUANTIDADE_UND when that product is in the material's unit, else 0; no
// validity date and no maker's batch number, which the user then types. Runs in the caller's
// transaction (the caller's block commits).
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaMatPkgLoteValidade(ora::Registry& registry) {
  registry.add(procedure(
      QStringLiteral("ZORDA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE"),
      {in(QStringLiteral("SEQUENCIAL_ITEM"), ora::OraType::number()), in(QStringLiteral("CODIGO_MATERIAL"), ora::OraType::number())},
      [](ora::CallContext& c) {
        if (c.arg(0).isNull() || c.arg(1).isNull())
          return;
        const ora::Value tem = queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                                          {{QStringLiteral("I"), c.arg(0)}});
        if (!tem.isNull() && tem.asInteger() > 0)
          return;
        const ora::Value proprio = queryValue(
            c.session,
            QStringLiteral("SELECT MIN(P.SEQUENCIAL_PRODUTO) FROM ZORDA_VEN.PRODUTO P JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
                           " WHERE P.CODIGO_MATERIAL = :M AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"),
            {{QStringLiteral("M"), c.arg(1)}});
        const ora::Value produto =
            !proprio.isNull() ? proprio
                              : queryValue(c.session, QStringLiteral("SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZORDA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :M"),
                                           {{QStringLiteral("M"), c.arg(1)}});
        if (produto.isNull())
          return;
        const ora::Value quantidade =
            proprio.isNull() ? ora::Value::integer(0)
                             : queryValue(c.session,
                                          QStringLiteral("SELECT NVL(QUANTIDADE_UND, 0) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                                          {{QStringLiteral("I"), c.arg(0)}});
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE)"
                                         " VALUES (:ID, :I, :P, :Q)"),
                          {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_LOTE_VALIDADE")))},
                           {QStringLiteral("I"), c.arg(0)},
                           {QStringLiteral("P"), produto},
                           {QStringLiteral("Q"), quantidade.isNull() ? ora::Value::integer(0) : quantidade}});
      }));
}

}  // namespace zorda::database::standins

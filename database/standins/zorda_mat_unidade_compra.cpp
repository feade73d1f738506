// The purchase unit of a material and the conversions of a quantity to the material's stock unit.
//
// ZORDA_MAT.F_UNIDADE_COMPRA(SEQUENCIAL_NOTA_ENTRADA#, CODIGO_MATERIAL#): the unit an inbound item of
// the material is bought in: the material's default conversion unit (ZORDA_MAT.CONVERSAO_UNIDADE with
// UNIDADE_DEFAULT = 1, the lowest code when several), else the material's own unit; NULL for an
// unknown material. The invoice does not change the answer here.
//
// ZORDA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(material, quantidade, unidade): the
// quantity, given in `unidade`, in the material's stock unit: unchanged when the unit is the
// material's own (or NULL), else times the unit's conversion factor; 0 when the unit has no
// conversion for the material, so that the caller falls back to its own quantity; NULL quantity → 0.
//
// ZORDA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(sequencial_produto, quantidade): a
// quantity of a product in its material's stock unit: times the conversion factor of the product's
// unit for its material when there is one, else unchanged; NULL quantity → 0.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

ora::Value fator(ora::Session& s, const ora::Value& material, const ora::Value& unidade) {
  return queryValue(s,
                    QStringLiteral("SELECT FATOR_CONVERSAO FROM ZORDA_MAT.CONVERSAO_UNIDADE"
                                   " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U AND FATOR_CONVERSAO IS NOT NULL"),
                    {{QStringLiteral("M"), material}, {QStringLiteral("U"), unidade}});
}

}  // namespace

void registerZordaMatUnidadeCompra(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA_MAT.F_UNIDADE_COMPRA"),
                                  {in(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA#"), ora::OraType::number()),
                                   in(QStringLiteral("CODIGO_MATERIAL#"), ora::OraType::number())},
                                  ora::OraType::varchar2(6), [](ora::CallContext& c) {
                                    const ora::Value padrao = queryValue(
                                        c.session,
                                        QStringLiteral("SELECT MIN(UNIDADE_MEDIDA_CONVERSAO) FROM ZORDA_MAT.CONVERSAO_UNIDADE"
                                                       " WHERE CODIGO_MATERIAL = :M AND UNIDADE_DEFAULT = 1"),
                                        {{QStringLiteral("M"), c.arg(1)}});
                                    c.result = !padrao.isNull()
                                                   ? padrao
                                                   : queryValue(c.session,
                                                                QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA FROM ZORDA_MAT.MATERIAL"
                                                                               " WHERE CODIGO_MATERIAL = :M"),
                                                                {{QStringLiteral("M"), c.arg(1)}});
                                  })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA"),
      {in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number()), in(QStringLiteral("P_QUANTIDADE"), ora::OraType::number()),
       in(QStringLiteral("P_UNIDADE"), ora::OraType::varchar2(6))},
      ora::OraType::number(), [](ora::CallContext& c) {
        const double quantidade = c.arg(1).isNull() ? 0.0 : c.arg(1).asDouble();
        const ora::Value propria = queryValue(
            c.session, QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M"),
            {{QStringLiteral("M"), c.arg(0)}});
        if (c.arg(2).isNull() || (!propria.isNull() && propria.asText() == c.arg(2).asText())) {
          c.result = ora::Value::real(quantidade);
          return;
        }
        const ora::Value f = fator(c.session, c.arg(0), c.arg(2));
        c.result = ora::Value::real(f.isNull() ? 0.0 : quantidade * f.asDouble());
      })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA"),
      {in(QStringLiteral("P_SEQUENCIAL_PRODUTO"), ora::OraType::number()), in(QStringLiteral("P_QUANTIDADE"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        const double quantidade = c.arg(1).isNull() ? 0.0 : c.arg(1).asDouble();
        auto st = c.session.prepare(QStringLiteral(
            "SELECT C.FATOR_CONVERSAO FROM ZORDA_VEN.PRODUTO P, ZORDA_MAT.CONVERSAO_UNIDADE C"
            " WHERE P.SEQUENCIAL_PRODUTO = :P AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
            "   AND C.UNIDADE_MEDIDA_CONVERSAO = P.CODIGO_UNIDADE_MEDIDA AND C.FATOR_CONVERSAO IS NOT NULL"));
        st->bind(QStringLiteral("P"), c.arg(0));
        st->execute();
        double f = 1;
        if (st->next()) f = st->value(0).asDouble();
        st->reset();
        c.result = ora::Value::real(quantidade * f);
      })));
}

}  // namespace zorda::database::standins

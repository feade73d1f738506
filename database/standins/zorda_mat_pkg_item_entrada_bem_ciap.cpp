// ZORDA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(item, instalments, credit, instalment
// value): the item's CIAP instalments in ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP made anew: its old rows go,
// then rows NUMERO_PARCELA 1 to n (n the integer part of the count; nothing for 0 or less), keys from
// ZORDA_MAT.SQ_ITEM_ENTRADA_BEM_CIAP. Every row but the last carries the instalment value rounded to
// 4 decimals (credit / n when the value is 0 or null); the last carries what is left of the credit,
// so the rows add up to it. Runs in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

namespace zorda::database::standins {

void registerZordaMatPkgItemEntradaBemCiap(ora::Registry& registry) {
  const auto n = [](const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::number()); };
  registry.add(procedure(
      QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA"),
      {n("P_SEQUENCIAL_ITEM_ENTRADA"), n("P_NUMERO_PARCELAS"), n("P_VALOR_CREDITO"), n("P_VALOR_PARCELA")}, [](ora::CallContext& c) {
        if (c.arg(0).isNull()) return;
        c.session.execute(QStringLiteral("DELETE FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                          {{QStringLiteral("I"), c.arg(0)}});
        const ora::Exact contagem = ora::Exact::fromValue(c.arg(1));
        if (contagem < ora::Exact::fromInteger(1)) return;
        const qint64 parcelas = contagem.wholePart();
        const ora::Exact credito = ora::Exact::fromValue(c.arg(2));
        ora::Exact parcela = ora::Exact::fromValue(c.arg(3));
        parcela = parcela.isZero() ? credito.dividedBy(ora::Exact::fromInteger(parcelas), 4, ora::Rounding::HalfUp) : parcela.round(4);
        ora::Exact soma;
        for (qint64 i = 1; i <= parcelas; ++i) {
          const ora::Exact valor = i < parcelas ? parcela : (credito - soma).round(4);
          soma += valor;
          c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA,"
                                           " NUMERO_PARCELA, VALOR) VALUES (:ID, :I, :N, :V)"),
                            {{QStringLiteral("ID"),
                              ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_ITEM_ENTRADA_BEM_CIAP")))},
                             {QStringLiteral("I"), c.arg(0)},
                             {QStringLiteral("N"), ora::Value::integer(i)},
                             {QStringLiteral("V"), valor.toValue()}});
        }
      }));
}

}  // namespace zorda::database::standins

// ZORDA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, numero_titulo, usuario,
// vencimento): whether a payable title's due date shorter than the minimum term was released for the
// user. 1 when ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR has the company, supplier, title number, user (any
// letter case) and due date (the day); 0 otherwise, also when any argument is null.
// CONCATENA_ITENS_OBS_TITULO(p_sequencial_nota): the invoice's item notes on its payable titles (those
// with the invoice's SEQUENCIAL_NOTA_ENTRADA): OBSERVACAO := "Itens da NF " + number + ": " + the
// count of its items. APAGAR_ITENS_OBS_TITULO(p_sequencial_nota): OBSERVACAO := NULL on those titles.
// Both run in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaFinPkgTituloPagar(ora::Registry& registry) {
  registry.add(function(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR"),
      {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_FORNECEDOR"), ora::OraType::number()),
       in(QStringLiteral("P_NUMERO_TITULO"), ora::OraType::varchar2(30)),
       in(QStringLiteral("P_USUARIO_LIBERADO"), ora::OraType::varchar2(30)),
       in(QStringLiteral("P_DATA_VENCIMENTO"), ora::OraType::date())},
      ora::OraType::number(1), [](ora::CallContext& c) {
        for (const ora::Value& a : c.args)
          if (a.isNull()) {
            c.result = ora::Value::integer(0);
            return;
          }
        int y, m, d, h, mi, s, us = 0;
        ora::splitDateTime(c.arg(4).asDate(), y, m, d, h, mi, s, us);
        const ora::DateTimeUs day = ora::makeDateTime(y, m, d);
        const ora::Value n = queryValue(
            c.session,
            QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR"
                           " WHERE CODIGO_EMPRESA = :E AND CODIGO_FORNECEDOR = :F AND NUMERO_TITULO = :T"
                           " AND UPPER(USUARIO_LIBERADO) = UPPER(:U) AND TRUNC(DATA_VENCIMENTO) = :D"),
            {{QStringLiteral("E"), c.arg(0)},
             {QStringLiteral("F"), c.arg(1)},
             {QStringLiteral("T"), c.arg(2)},
             {QStringLiteral("U"), c.arg(3)},
             {QStringLiteral("D"), ora::Value::date(day)}});
        c.result = ora::Value::integer(n.asInteger() > 0 ? 1 : 0);
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO"),
      {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
        c.session.execute(
            QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR T SET OBSERVACAO = (SELECT 'Itens da NF ' || N.NOTA_ENTRADA || ': '"
                           " || (SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
                           " FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)"
                           " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :N"),
            {{QStringLiteral("N"), c.arg(0)}});
      }));
  registry.add(procedure(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
                           c.session.execute(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET OBSERVACAO = NULL"
                                                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                                             {{QStringLiteral("N"), c.arg(0)}});
                         }));
}

}  // namespace zorda::database::standins

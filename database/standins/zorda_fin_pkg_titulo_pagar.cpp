// ZORDA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, numero_titulo, usuario,
// vencimento): whether a payable title's due date shorter than the minimum term was released for the
// user. 1 when ZORDA_FIN.LIBERACAO_VENCIMENTO_PAGAR has the company, supplier, title number, user (any
// letter case) and due date (the day); 0 otherwise, also when any argument is null.
// CONCATENA_ITENS_OBS_TITULO(p_sequencial_nota): the invoice's item notes on its payable titles (those
// with the invoice's SEQUENCIAL_NOTA_ENTRADA): OBSERVACAO := "Itens da NF " + number + ": " + the
// count of its items. APAGAR_ITENS_OBS_TITULO(p_sequencial_nota): OBSERVACAO := NULL on those titles.
// Both run in the caller's transaction.
// VALOR_ABERTO(key, date): what remains to pay of an open title, VALOR − ABATIMENTO − the payments
// made up to the date (PAGAMENTO_TITULO, else VALOR_PAGO when it has none); 0 for a settled title.
// VALOR_ATUALIZADO(key, date): the open value with the title's charges once it is overdue on the date
// (MULTA plus MORA_DIARIA per day late); the open value otherwise. VALOR_LIQUIDADO(key, date, index):
// the payments made up to the date. All NULL for an unknown title.
// ZORDA_FIN.VALOR_INDICE(index, date): the index's value of the latest day on or before the date in
// ZORDA_FIN.COTACAO_INDICE, 1 when it has none. ZORDA_FIN.DESCRICAO_TITULO(key): the stored title as
// "number - creditor's legal name" (the customer's when CODIGO_CLIENTE is set); NULL when not stored.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

// The payments made up to the date, as SQL over the title T and the date :D.
const char* const kPago =
    "(CASE WHEN EXISTS (SELECT 1 FROM ZORDA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
    " THEN (SELECT NVL(SUM(P.VALOR), 0) FROM ZORDA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND TRUNC(P.DATA) <= TRUNC(CAST(:D AS DATE))) ELSE NVL(T.VALOR_PAGO, 0) END)";

// A statement of one value over one title T (key :K, date :D).
QString sobreTituloSql(const QString& expr) {
  return QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K").arg(expr);
}

// Their texts, built once.
const QString& sqlAberto() {
  static const QString s = sobreTituloSql(QStringLiteral("(CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) - %1 END)")
                                              .arg(QLatin1String(kPago)));
  return s;
}
const QString& sqlPago() {
  static const QString s = sobreTituloSql(QLatin1String(kPago));
  return s;
}
// The open value of the title with its charges once it is overdue on the date, in one statement: the
// open value A as sqlAberto() gives it, kept as it is when it is null or not above zero.
const QString& sqlComEncargos() {
  static const QString s = QStringLiteral(
      "SELECT CASE WHEN X.A IS NULL OR X.A <= 0 THEN X.A"
      " WHEN X.DATA_BAIXA IS NULL AND TRUNC(X.DATA_VENCIMENTO) < TRUNC(CAST(:D AS DATE))"
      " THEN X.A + NVL(X.MULTA, 0) + NVL(X.MORA_DIARIA, 0) * (TRUNC(CAST(:D AS DATE)) - TRUNC(X.DATA_VENCIMENTO))"
      " ELSE X.A END FROM (SELECT (CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0 ELSE NVL(T.VALOR, 0) - NVL(T.ABATIMENTO, 0) - %1 END) A,"
      " T.DATA_BAIXA, T.DATA_VENCIMENTO, T.MULTA, T.MORA_DIARIA FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :K) X")
                               .arg(QLatin1String(kPago));
  return s;
}

ora::Value sobreTitulo(ora::Session& s, const QString& sql, const ora::Value& chave, const ora::Value& data) {
  return queryValue(s, sql, {{QStringLiteral("K"), chave}, {QStringLiteral("D"), data}});
}

}  // namespace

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
  const auto chaveData = [] {
    return std::vector<ora::RoutineParam>{in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()),
                                          in(QStringLiteral("P_DATA"), ora::OraType::date())};
  };
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"), chaveData(), ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = sobreTitulo(c.session, sqlAberto(), c.arg(0), c.arg(1)); })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO"), chaveData(), ora::OraType::number(),
                        [](ora::CallContext& c) { c.result = sobreTitulo(c.session, sqlComEncargos(), c.arg(0), c.arg(1)); })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date()), in(QStringLiteral("P_CODIGO_INDICE"), ora::OraType::number())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = sobreTitulo(c.session, sqlPago(), c.arg(0), c.arg(1));
                        })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.VALOR_INDICE"),
                        {in(QStringLiteral("P_CODIGO_INDICE"), ora::OraType::number()), in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          const ora::Value v = queryValue(
                              c.session,
                              QStringLiteral("SELECT VALOR FROM ZORDA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :I AND DATA = (SELECT MAX(DATA)"
                                             " FROM ZORDA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :I AND TRUNC(DATA) <= TRUNC(CAST(:D AS DATE)))"),
                              {{QStringLiteral("I"), c.arg(0)}, {QStringLiteral("D"), c.arg(1)}});
                          c.result = v.isNull() ? ora::Value::integer(1) : v;
                        })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.DESCRICAO_TITULO"), {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())},
                        ora::OraType::varchar2(200), [](ora::CallContext& c) {
                          c.result = queryValue(
                              c.session,
                              QStringLiteral("SELECT T.NUMERO_TITULO || ' - ' || NVL(C.NOME, F.RAZAO_SOCIAL) FROM ZORDA_FIN.TITULO_PAGAR T"
                                             " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                                             " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                                             " WHERE T.SEQUENCIAL_TITULO_PAGAR = :K"),
                              {{QStringLiteral("K"), c.arg(0)}});
                        })));
}

}  // namespace zorda::database::standins

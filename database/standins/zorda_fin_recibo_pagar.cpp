// What the payment receipt of payable titles reads.
//
// (ZORDA.FORMATA_CPF, which it also reads, stands with the boleto functions.)
// - ZORDA_FIN.VALOR_LIQUIDO_PAGAR(key): the title's net value, VALOR less ABATIMENTO; NULL for an
//   unknown title.
// - ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO, CONCATENA_DATA_EMISSAO,
//   CONCATENA_DATA_VENCIMENTO, CONCATENA_OBS_TITULO_RECIBO (fornecedor, cliente, data): over the titles
//   handed to the receipt in ZORDA.CLAUSULA_IN key 0 whose creditor is the customer (when cliente is
//   set) or the supplier (titles without customer), and, when data is set, that have a payment
//   (ZORDA_FIN.PAGAMENTO_TITULO) on that day: their numbers, issue dates and due dates (dd/mm/yyyy)
//   joined by ", ", their non-empty observations joined by " / ", in key order. NULL when none.
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

ora::Value concatena(ora::CallContext& c, const QString& coluna, const QString& separador) {
  const bool cliente = !c.arg(1).isNull();
  auto st = c.session.prepare(
      QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_PAGAR T"
                     " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"
                     " AND %2"
                     " AND (:D IS NULL OR EXISTS (SELECT 1 FROM ZORDA_FIN.PAGAMENTO_TITULO P"
                     " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) = TRUNC(CAST(:D AS DATE))))"
                     " ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
          .arg(coluna, cliente ? QStringLiteral("T.CODIGO_CLIENTE = :K") : QStringLiteral("T.CODIGO_CLIENTE IS NULL AND T.CODIGO_FORNECEDOR = :K")));
  st->bind(QStringLiteral("K"), cliente ? c.arg(1) : c.arg(0));
  st->bind(QStringLiteral("D"), c.arg(2));
  st->execute();
  QStringList partes;
  while (st->next()) {
    const ora::Value v = st->value(0);
    if (v.isNull())
      continue;
    const QString t = v.type() == ora::Value::Type::Text ? v.asText().trimmed() : v.debugText();
    if (!t.isEmpty())
      partes << t;
  }
  st->reset();
  return partes.isEmpty() ? ora::Value() : ora::Value::text(partes.join(separador));
}

std::vector<ora::RoutineParam> credorData() {
  return {in(QStringLiteral("P_CODIGO_FORNECEDOR"), ora::OraType::number()), in(QStringLiteral("P_CODIGO_CLIENTE"), ora::OraType::number()),
          in(QStringLiteral("P_DATA"), ora::OraType::date())};
}

}  // namespace

void registerZordaFinReciboPagar(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.VALOR_LIQUIDO_PAGAR"),
                                  {in(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number())}, ora::OraType::number(),
                                  [](ora::CallContext& c) {
                                    c.result = queryValue(c.session,
                                                          QStringLiteral("SELECT NVL(VALOR, 0) - NVL(ABATIMENTO, 0) FROM ZORDA_FIN.TITULO_PAGAR"
                                                                         " WHERE SEQUENCIAL_TITULO_PAGAR = :K"),
                                                          {{QStringLiteral("K"), c.arg(0)}});
                                  })));
  const struct {
    const char* nome;
    const char* coluna;
    const char* separador;
  } textos[] = {{"CONCATENA_NUMERO_TITULO", "T.NUMERO_TITULO", ", "},
                {"CONCATENA_DATA_EMISSAO", "TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY')", ", "},
                {"CONCATENA_DATA_VENCIMENTO", "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')", ", "},
                {"CONCATENA_OBS_TITULO_RECIBO", "T.OBSERVACAO", " / "}};
  for (const auto& t : textos) {
    const QString coluna = QLatin1String(t.coluna), separador = QLatin1String(t.separador);
    registry.add(readsOnly(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_PAGAR.") + QLatin1String(t.nome), credorData(),
                                    ora::OraType::varchar2(4000),
                                    [coluna, separador](ora::CallContext& c) { c.result = concatena(c, coluna, separador); })));
  }
}

}  // namespace zorda::database::standins

// The database functions the boleto query, the duplicate report and the boleto layouts read:
// - ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(titulo, data): the open amount of a title, the same as
//   VALOR_ABERTO(titulo) (its value less its receipts, 0 once DATA_BAIXA is set).
// - ZORDA_FIN.VALOR_ATUALIZADO(titulo, data): the open amount updated to a day: after the due date,
//   the daily interest MORA_DIARIA for each whole day late plus the fine VALOR * MULTA / 100.
// - ZORDA_FIN.PARCELA(titulo): the instalment of a title number, three digits: the digits after its
//   last "/" or "-", "001" when it has none.
// - ZORDA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(banco, codigo): the payee code as the remittance
//   files write it: its digits, trimmed (the banks served here write it unchanged).
// - ZORDA.FORMATA_CNPJ(cgc): 14 digits as "99.999.999/9999-99", 11 as "999.999.999-99", other texts
//   unchanged.
// - ZORDA.FORMATA_CPF(cpf): 11 digits as "999.999.999-99", other texts unchanged.
// - ZORDA.EXTENSO(valor): the amount in words in reais and centavos, lower case.
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/printing/extenso.h"

namespace zorda::database::standins {

namespace {

QString textOf(const ora::Value& v) { return v.type() == ora::Value::Type::Text ? v.asText() : v.debugText(); }

QString cpfFormatado(const QString& d) { return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9); }

ora::Value valorTitulo(ora::CallContext& c, const QString& sql, bool comData) {
  if (c.arg(0).isNull()) return ora::Value();
  QHash<QString, ora::Value> binds{{QStringLiteral("T"), c.arg(0)}};
  if (comData) binds.insert(QStringLiteral("D"), c.arg(1));
  return queryValue(c.session, sql, binds);
}

}  // namespace

void registerZordaFinBoletoFuncoes(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = valorTitulo(c, QStringLiteral(
                              "SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:T) FROM DUAL"), false);
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIN.VALOR_ATUALIZADO"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number()),
                         in(QStringLiteral("P_DATA"), ora::OraType::date())},
                        ora::OraType::number(), [](ora::CallContext& c) {
                          c.result = valorTitulo(c, QStringLiteral(
                              "SELECT CASE WHEN DATA_BAIXA IS NOT NULL THEN 0"
                              "            WHEN TRUNC(CAST(:D AS DATE)) > TRUNC(DATA_VENCIMENTO) THEN NVL(VALOR, 0)"
                              "              + NVL(MORA_DIARIA, 0) * (TRUNC(CAST(:D AS DATE)) - TRUNC(DATA_VENCIMENTO))"
                              "              + ROUND(NVL(VALOR, 0) * NVL(MULTA, 0) / 100, 2)"
                              "            ELSE NVL(VALOR, 0) END"
                              "  FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"), true);
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PARCELA"),
                        {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())},
                        ora::OraType::varchar2(10), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          const ora::Value numero = queryValue(
                              c.session,
                              QStringLiteral("SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                              {{QStringLiteral("T"), c.arg(0)}});
                          const QString n = numero.isNull() ? QString() : textOf(numero);
                          const int corte = std::max(n.lastIndexOf(u'/'), n.lastIndexOf(u'-'));
                          const QString parcela = corte < 0 ? QString() : onlyDigits(n.mid(corte + 1));
                          c.result = ora::Value::text(parcela.isEmpty() ? QStringLiteral("001") : parcela.right(3).rightJustified(3, u'0'));
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE"),
                        {in(QStringLiteral("P_CODIGO_BANCO"), ora::OraType::number()),
                         in(QStringLiteral("P_CODIGO_CEDENTE"), ora::OraType::varchar2(100))},
                        ora::OraType::varchar2(100), [](ora::CallContext& c) {
                          if (c.arg(1).isNull()) return;
                          c.result = ora::Value::text(onlyDigits(textOf(c.arg(1))));
                        }));
  registry.add(function(QStringLiteral("ZORDA.FORMATA_CNPJ"), {in(QStringLiteral("P_CGC"), ora::OraType::varchar2(100))},
                        ora::OraType::varchar2(100), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          const QString t = textOf(c.arg(0));
                          const QString d = onlyDigits(t);
                          if (d.size() == 14)
                            c.result = ora::Value::text(d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12));
                          else if (d.size() == 11)
                            c.result = ora::Value::text(cpfFormatado(d));
                          else
                            c.result = ora::Value::text(t);
                        }));
  registry.add(function(QStringLiteral("ZORDA.FORMATA_CPF"), {in(QStringLiteral("P_CPF"), ora::OraType::varchar2(100))},
                        ora::OraType::varchar2(100), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          const QString t = textOf(c.arg(0));
                          const QString d = onlyDigits(t);
                          c.result = ora::Value::text(d.size() == 11 ? cpfFormatado(d) : t);
                        }));
  registry.add(function(QStringLiteral("ZORDA.EXTENSO"), {in(QStringLiteral("P_VALOR"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          zorda::printing::TExtenso e;
                          e.Value = c.arg(0).asDouble();
                          c.result = ora::Value::text(e.Text());
                        }));
}

}  // namespace zorda::database::standins

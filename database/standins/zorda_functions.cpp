// Standalone functions of schema ZORDA used inside the system's SQL texts.
//
// What the callers rely on:
// - SO_NUMERO(texto): the digits of a text, nothing else ("zorda.so_numero(t.cgc) = zorda.so_numero(e.cgc)"
//   compares CNPJs written with and without punctuation; tax ids go to files as digits only). NULL
//   when the text has no digit.
// - SO_CARACTER(texto): the text without its digits ("TRIM(REPLACE(ZORDA.SO_CARACTER(numero), '-', ''))"
//   keeps the letters of a title number and drops its numeric part). NULL when nothing is left.
// - POS(texto, procura): 1-based position of the first occurrence, 0 when absent (as the Pascal Pos
//   the callers mirror: "SUBSTR(t, ZORDA.POS(t, '-'), LENGTH(t))").
// - PERMISSAO_EMPRESA(codigo): 1 when the connected user may work with the company, else 0; used as
//   "ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1" in company lists. The owner ZORDA and users without
//   rows in ZORDA.USUARIO_EMPRESA see every company.
// - CONVERTE_NUMERO_EM_HORAS(numero): a fraction of a day as a time of day, "hh:mm" (0.520833 gives
//   "12:30"; the minutes rounded); the callers read its first five characters back as hours and
//   minutes. NULL for NULL.
// - FORMATA_RG_INSCRICAO(inscricao, tipo_pessoa, uf): the registration as the invoice forms print it.
//   A company's ('J') state registration whose digits fill its state's mask is written in that mask
//   (PR "99999999-99", SP "999.999.999.999", MS "99.999.999-9", SC "999.999.999", RS "999/9999999",
//   MG "999.999.999/9999"); anything else ("ISENTO", a person's RG, another state, digits of another
//   length) comes back trimmed as stored. Empty or NULL stays NULL.
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QHash>
#include <QRegularExpression>

namespace zorda::database::standins {

namespace {

QString textOf(const ora::Value& v) { return v.type() == ora::Value::Type::Text ? v.asText() : v.debugText(); }

// The state registration in its state's mask ('9' a digit), or the text trimmed.
QString formataInscricao(const QString& inscricao, const QString& tipoPessoa, const QString& uf) {
  const QString texto = inscricao.trimmed();
  if (tipoPessoa.trimmed() != u"J")
    return texto;
  static const QHash<QString, QString> mascaras = {
      {QStringLiteral("PR"), QStringLiteral("99999999-99")},      {QStringLiteral("SP"), QStringLiteral("999.999.999.999")},
      {QStringLiteral("MS"), QStringLiteral("99.999.999-9")},     {QStringLiteral("SC"), QStringLiteral("999.999.999")},
      {QStringLiteral("RS"), QStringLiteral("999/9999999")},      {QStringLiteral("MG"), QStringLiteral("999.999.999/9999")},
  };
  const QString mascara = mascaras.value(uf.trimmed().toUpper());
  const QString digitos = onlyDigits(texto);
  if (mascara.isEmpty() || digitos.size() != mascara.count(u'9') || digitos.size() != texto.count(QRegularExpression(QStringLiteral("[0-9]"))))
    return texto;
  QString out;
  qsizetype d = 0;
  for (QChar c : mascara)
    out += c == u'9' ? digitos.at(d++) : c;
  return out;
}

}  // namespace

void registerZordaFunctions(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA.SO_NUMERO"), {in(QStringLiteral("P_TEXTO"), ora::OraType::varchar2(4000))},
                        ora::OraType::varchar2(4000), [](ora::CallContext& ctx) {
                          if (ctx.arg(0).isNull()) return;
                          ctx.result = ora::Value::text(onlyDigits(textOf(ctx.arg(0))));
                        }));
  registry.add(function(QStringLiteral("ZORDA.SO_CARACTER"),
                        {in(QStringLiteral("P_TEXTO"), ora::OraType::varchar2(4000))}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& ctx) {
                          if (ctx.arg(0).isNull()) return;
                          QString out = textOf(ctx.arg(0));
                          out.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
                          ctx.result = ora::Value::text(out);
                        }));
  registry.add(function(QStringLiteral("ZORDA.POS"),
                        {in(QStringLiteral("P_TEXTO"), ora::OraType::varchar2(4000)),
                         in(QStringLiteral("P_PROCURA"), ora::OraType::varchar2(4000))},
                        ora::OraType::number(), [](ora::CallContext& ctx) {
                          if (ctx.arg(0).isNull() || ctx.arg(1).isNull()) {
                            ctx.result = ora::Value::integer(0);
                            return;
                          }
                          ctx.result = ora::Value::integer(textOf(ctx.arg(0)).indexOf(textOf(ctx.arg(1))) + 1);
                        }));
  registry.add(function(QStringLiteral("ZORDA.PERMISSAO_EMPRESA"),
                        {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())}, ora::OraType::number(1),
                        [](ora::CallContext& ctx) {
                          if (ctx.arg(0).isNull()) {
                            ctx.result = ora::Value::integer(0);
                            return;
                          }
                          const QString user = ctx.session.user();
                          if (user == u"ZORDA") {
                            ctx.result = ora::Value::integer(1);
                            return;
                          }
                          auto st = ctx.session.prepare(QStringLiteral(
                              "SELECT COUNT(*), COUNT(CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 1 END)"
                              "  FROM ZORDA.USUARIO_EMPRESA WHERE USUARIO = :USUARIO"));
                          st->bind(QStringLiteral("USUARIO"), ora::Value::text(user));
                          st->bind(QStringLiteral("EMPRESA"), ctx.arg(0));
                          st->execute();
                          st->next();
                          const qint64 rows = st->value(0).asInteger();
                          const qint64 mine = st->value(1).asInteger();
                          st->reset();
                          ctx.result = ora::Value::integer(rows == 0 || mine > 0 ? 1 : 0);
                        }));
  registry.add(function(QStringLiteral("ZORDA.CONVERTE_NUMERO_EM_HORAS"),
                        {in(QStringLiteral("P_NUMERO"), ora::OraType::number())}, ora::OraType::varchar2(20),
                        [](ora::CallContext& ctx) {
                          if (ctx.arg(0).isNull()) return;
                          const qint64 minutos = qRound64(ctx.arg(0).asDouble() * 24 * 60);
                          ctx.result = ora::Value::text(QStringLiteral("%1:%2")
                                                            .arg(minutos / 60, 2, 10, QLatin1Char('0'))
                                                            .arg(minutos % 60, 2, 10, QLatin1Char('0')));
                        }));
  registry.add(function(QStringLiteral("ZORDA.FORMATA_RG_INSCRICAO"),
                        {in(QStringLiteral("P_INSCRICAO"), ora::OraType::varchar2(4000)),
                         in(QStringLiteral("P_TIPO_PESSOA"), ora::OraType::varchar2(4000)),
                         in(QStringLiteral("P_UF"), ora::OraType::varchar2(4000))},
                        ora::OraType::varchar2(4000), [](ora::CallContext& ctx) {
                          if (ctx.arg(0).isNull()) return;
                          const QString out = formataInscricao(textOf(ctx.arg(0)), ctx.arg(1).isNull() ? QString() : textOf(ctx.arg(1)),
                                                               ctx.arg(2).isNull() ? QString() : textOf(ctx.arg(2)));
                          if (!out.isEmpty())
                            ctx.result = ora::Value::text(out);
                        }));
}

}  // namespace zorda::database::standins

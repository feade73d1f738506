// Functions of the point-of-sale schema that the coupon documents rely on:
// - FORMAT_VALOR_NFCE(valor, casas): the value rounded to `casas` decimals, "." as separator, no
//   thousands mark ("12.50", "0.0000"); NULL for NULL.
// - FORMAT_DATE_NFCE(data): the date and time as the NFC-e writes them, "YYYY-MM-DDTHH24:MI:SS-03:00".
// - FORMAT_DATE_PDV(texto): a "dd/mm/yyyy hh24:mi:ss" text (the application's format) read as a date.
// - SO_NUMERO(texto): the digits of a text; NULL when none.
// - RETORNA_FORMA_PGTO_NFCE(id_cupom): the payment indicator of the 3.10 layout, 0 when every receipt
//   of the coupon is cash (SEFAZ code 01) or none exists, else 1.
// - DESCRICAO_SITUACAO(situacao): the description of a coupon's situation letter.
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

#include <algorithm>

namespace zorda::database::standins {

namespace {

QString descricaoSituacao(const QString& s) {
  if (s == u"D") return QStringLiteral("Em Digitação");
  if (s == u"P") return QStringLiteral("Em Processamento");
  if (s == u"A") return QStringLiteral("Autorizada");
  if (s == u"G") return QStringLiteral("Denegada");
  if (s == u"C") return QStringLiteral("Cancelada");
  if (s == u"B") return QStringLiteral("Não Transmitida");
  if (s == u"I") return QStringLiteral("Ignorada");
  return s;
}

}  // namespace

void registerZordaPdvFuncoesNFCe(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_PDV.FORMAT_VALOR_NFCE"),
      {in(QStringLiteral("P_VALOR"), ora::OraType::number()), in(QStringLiteral("P_CASAS"), ora::OraType::number())},
      ora::OraType::varchar2(40), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        const int casas = c.arg(1).isNull() ? 2 : int(std::clamp<qint64>(c.arg(1).asInteger(), 0, 10));
        // ROUND(valor, casas), then written with exactly that many decimals.
        QString texto = ora::Exact::fromValue(c.arg(0)).round(casas).toString();
        qsizetype ponto = texto.indexOf(QLatin1Char('.'));
        if (casas > 0) {
          if (ponto < 0) {
            ponto = texto.size();
            texto += QLatin1Char('.');
          }
          texto += QString(casas - (texto.size() - ponto - 1), QLatin1Char('0'));
        }
        c.result = ora::Value::text(texto);
      })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_PDV.FORMAT_DATE_NFCE"), {in(QStringLiteral("P_DATA"), ora::OraType::date())},
      ora::OraType::varchar2(40), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        c.result = queryValue(c.session, QStringLiteral("SELECT TO_CHAR(:D, 'YYYY-MM-DD') || 'T' || TO_CHAR(:D, 'HH24:MI:SS') || '-03:00' FROM DUAL"),
                              {{QStringLiteral("D"), c.arg(0)}});
      })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_PDV.FORMAT_DATE_PDV"), {in(QStringLiteral("P_TEXTO"), ora::OraType::varchar2(40))},
      ora::OraType::date(), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        c.result = queryValue(c.session, QStringLiteral("SELECT TO_DATE(:T, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL"),
                              {{QStringLiteral("T"), c.arg(0)}});
      })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_PDV.SO_NUMERO"), {in(QStringLiteral("P_TEXTO"), ora::OraType::varchar2(4000))},
      ora::OraType::varchar2(4000), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        c.result = ora::Value::text(onlyDigits(c.arg(0).type() == ora::Value::Type::Text ? c.arg(0).asText() : c.arg(0).debugText()));
      })));
  registry.add(function(
      QStringLiteral("ZORDA_PDV.RETORNA_FORMA_PGTO_NFCE"), {in(QStringLiteral("P_ID_CUPOM"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        const ora::Value n = queryValue(c.session,
                                        QStringLiteral("SELECT COUNT(*) FROM ZORDA_PDV.CUPOM_RECEBIMENTO R, ZORDA_PDV.FORMA_PAGAMENTO F"
                                                       " WHERE R.ID_CUPOM = :C AND F.CODIGO_FORMA_PAGAMENTO = R.CODIGO_FORMA_PAGAMENTO"
                                                       "   AND NVL(F.CODIGO_FORMA_PGTO_SEFAZ, '99') <> '01'"),
                                        {{QStringLiteral("C"), c.arg(0)}});
        c.result = ora::Value::integer(n.asInteger() > 0 ? 1 : 0);
      }));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_PDV.DESCRICAO_SITUACAO"), {in(QStringLiteral("P_SITUACAO"), ora::OraType::varchar2(20))},
      ora::OraType::varchar2(100), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        c.result = ora::Value::text(descricaoSituacao(c.arg(0).asText()));
      })));
}

}  // namespace zorda::database::standins

// ZORDA.EXTENSO_ESPANHOL(valor, indice) and ZORDA.EXTENSO_INGLES(valor): an amount in words, upper
// case, for the invoices printed abroad. The whole part in words; cents, when there are any, as
// " CON nn/100" (" AND nn/100"). The index (the currency of the order) does not change the words.
// A null amount gives null.
#include "database/standins/standins.h"
#include "platform/engine/exact.h"

namespace zorda::database::standins {

namespace {

QString espanhol999(int n) {
  static const char* const unidades[] = {"",        "UNO",       "DOS",        "TRES",       "CUATRO",    "CINCO",
                                         "SEIS",    "SIETE",     "OCHO",       "NUEVE",      "DIEZ",      "ONCE",
                                         "DOCE",    "TRECE",     "CATORCE",    "QUINCE",     "DIECISEIS", "DIECISIETE",
                                         "DIECIOCHO", "DIECINUEVE", "VEINTE",  "VEINTIUNO",  "VEINTIDOS", "VEINTITRES",
                                         "VEINTICUATRO", "VEINTICINCO", "VEINTISEIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"};
  static const char* const dezenas[] = {"", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
  static const char* const centenas[] = {"",          "CIENTO",      "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS",
                                         "QUINIENTOS", "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};
  if (n == 100) return QStringLiteral("CIEN");
  QStringList p;
  if (n >= 100) p << QString::fromLatin1(centenas[n / 100]);
  const int r = n % 100;
  if (r >= 30) {
    p << (r % 10 ? QString::fromLatin1(dezenas[r / 10]) + QStringLiteral(" Y ") + QString::fromLatin1(unidades[r % 10])
                 : QString::fromLatin1(dezenas[r / 10]));
  } else if (r > 0) {
    p << QString::fromLatin1(unidades[r]);
  }
  return p.join(QLatin1Char(' '));
}

QString espanhol(qint64 n) {
  if (n == 0) return QStringLiteral("CERO");
  QStringList p;
  const qint64 milhoes = n / 1000000, milhares = (n / 1000) % 1000, resto = n % 1000;
  if (milhoes > 0) p << (milhoes == 1 ? QStringLiteral("UN MILLON") : espanhol(milhoes) + QStringLiteral(" MILLONES"));
  if (milhares > 0) p << (milhares == 1 ? QStringLiteral("MIL") : espanhol999(int(milhares)) + QStringLiteral(" MIL"));
  if (resto > 0) p << espanhol999(int(resto));
  return p.join(QLatin1Char(' '));
}

QString ingles999(int n) {
  static const char* const u[] = {"",        "ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",    "SIX",
                                  "SEVEN",   "EIGHT",   "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
                                  "FOURTEEN", "FIFTEEN", "SIXTEEN",  "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
  static const char* const d[] = {"", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
  QStringList p;
  if (n >= 100) p << QString::fromLatin1(u[n / 100]) + QStringLiteral(" HUNDRED");
  const int r = n % 100;
  if (r >= 20)
    p << (r % 10 ? QString::fromLatin1(d[r / 10]) + QLatin1Char('-') + QString::fromLatin1(u[r % 10]) : QString::fromLatin1(d[r / 10]));
  else if (r > 0)
    p << QString::fromLatin1(u[r]);
  return p.join(QLatin1Char(' '));
}

QString ingles(qint64 n) {
  if (n == 0) return QStringLiteral("ZERO");
  QStringList p;
  const qint64 milhoes = n / 1000000, milhares = (n / 1000) % 1000, resto = n % 1000;
  if (milhoes > 0) p << ingles(milhoes) + QStringLiteral(" MILLION");
  if (milhares > 0) p << ingles999(int(milhares)) + QStringLiteral(" THOUSAND");
  if (resto > 0) p << ingles999(int(resto));
  return p.join(QLatin1Char(' '));
}

// The amount rounded to the cent (halves away from zero), from its exact decimal.
QString porExtenso(const ora::Exact& valor, bool emEspanhol) {
  const ora::Exact absoluto = valor.isNegative() ? -valor : valor;
  const ora::Exact emCentavos = absoluto.round(2) * ora::Exact::fromInteger(100);
  const qint64 centavosTotal = emCentavos.wholePart();
  const qint64 inteiro = centavosTotal / 100;
  const int centavos = int(centavosTotal % 100);
  QString texto = emEspanhol ? espanhol(inteiro) : ingles(inteiro);
  if (centavos > 0)
    texto += (emEspanhol ? QStringLiteral(" CON ") : QStringLiteral(" AND ")) + QString::number(centavos).rightJustified(2, QLatin1Char('0')) +
             QStringLiteral("/100");
  return texto;
}

}  // namespace

void registerZordaExtensoIdiomas(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA.EXTENSO_ESPANHOL"),
                        {in(QStringLiteral("P_VALOR"), ora::OraType::number()), in(QStringLiteral("P_INDICE"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) {
                            c.result = ora::Value();
                            return;
                          }
                          c.result = ora::Value::text(porExtenso(ora::Exact::fromValue(c.arg(0)), true));
                        }));
  registry.add(function(QStringLiteral("ZORDA.EXTENSO_INGLES"), {in(QStringLiteral("P_VALOR"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) {
                            c.result = ora::Value();
                            return;
                          }
                          c.result = ora::Value::text(porExtenso(ora::Exact::fromValue(c.arg(0)), false));
                        }));
}

}  // namespace zorda::database::standins

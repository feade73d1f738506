#include "platform/printing/extenso.h"
#include "platform/engine/exact.h"

#include "platform/printing/printerror.h"

#include <QStringList>
#include <cmath>

namespace zorda::printing {

namespace {

const char* const kUnits[] = {"zero",     "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                              "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                              "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                             "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kHundreds[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

QString u(const char* s) {
  return QString::fromUtf8(s);
}

// 1..999
QString below1000(int n) {
  if (n == 100) return QStringLiteral("cem");
  QStringList parts;
  if (n >= 100) {
    parts << u(kHundreds[n / 100]);
    n %= 100;
  }
  if (n >= 20) {
    parts << u(kTens[n / 10]);
    n %= 10;
  }
  if (n > 0) parts << u(kUnits[n]);
  return parts.join(QStringLiteral(" e "));
}

struct Scale {
  const char* singular;
  const char* plural;
};
// index 0 = units, 1 = thousands, 2 = millions ...
const Scale kScales[] = {
    {"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}};

}  // namespace

QString TExtenso::numberInWords(qint64 n) {
  if (n == 0) return u(kUnits[0]);
  if (n < 0) return QStringLiteral("menos ") + numberInWords(-n);
  QList<int> groups;  // least significant first
  while (n > 0) {
    groups.append(int(n % 1000));
    n /= 1000;
  }
  struct Part {
    int value;
    QString text;
  };
  QList<Part> parts;  // most significant first
  for (int i = groups.size() - 1; i >= 0; --i) {
    const int g = groups.at(i);
    if (g == 0) continue;
    QString t;
    if (i == 0)
      t = below1000(g);
    else if (i == 1)
      t = g == 1 ? QStringLiteral("mil") : below1000(g) + QStringLiteral(" mil");
    else
      t = below1000(g) + QLatin1Char(' ') + u(g == 1 ? kScales[i].singular : kScales[i].plural);
    parts.append({g, t});
  }
  // The last group joins with "e" when it is below one hundred or a round hundred
  // ("mil e cem", "mil e vinte"); the others with a comma ("mil, duzentos e trinta").
  QString out = parts.first().text;
  for (int i = 1; i < parts.size(); ++i) {
    const bool last = i == parts.size() - 1;
    const int v = parts.at(i).value;
    const bool useE = last && (v < 100 || v % 100 == 0);
    out += (useE ? QStringLiteral(" e ") : QStringLiteral(", ")) + parts.at(i).text;
  }
  return out;
}

QString TExtenso::Text() const {
  if (!std::isfinite(Value) || std::fabs(Value) >= 1e15)
    throw PrintError(QStringLiteral("Valor fora do limite para escrita por extenso."));
  // The cents of the decimal the value holds, halves away from zero.
  const ora::Exact exato = ora::Exact::fromNumber(std::fabs(Value));
  const qint64 totalCents = (exato.round(2) * ora::Exact::fromInteger(100)).wholePart();
  const qint64 whole = totalCents / 100;
  const int cents = int(totalCents % 100);
  const QString prefix = Value < 0 && totalCents > 0 ? QStringLiteral("menos ") : QString();

  auto withWord = [](const QString& words, const QString& word) {
    return word.isEmpty() ? words + QLatin1Char(' ') : words + QLatin1Char(' ') + word;
  };

  QString wholeText;
  if (whole > 0) {
    const QString words = numberInWords(whole);
    const QString& currency = whole == 1 ? MoedaSingular : MoedaPlural;
    // "um milhão de reais", "dois bilhões de reais": a round million takes "de".
    const bool roundMillions = whole >= 1000000 && whole % 1000000 == 0;
    if (roundMillions && !currency.isEmpty())
      wholeText = words + QStringLiteral(" de ") + currency;
    else
      wholeText = withWord(words, currency);
  }
  QString centsText;
  if (cents > 0) centsText = withWord(numberInWords(cents), cents == 1 ? CentavoSingular : CentavoPlural);

  if (wholeText.isEmpty() && centsText.isEmpty()) return withWord(numberInWords(0), MoedaPlural);
  if (centsText.isEmpty()) return prefix + wholeText;
  if (wholeText.isEmpty()) return prefix + centsText;
  return prefix + wholeText.trimmed() + QStringLiteral(" e ") + centsText;
}

}  // namespace zorda::printing

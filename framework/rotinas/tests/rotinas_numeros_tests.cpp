// Rounding, check digits, bar-code and digitable-line checks, SHA-1 and radix-64.
// The slips below are synthetic: bank 001, currency 9, due factor 1000, an invented free field, with
// the check digits worked out by the published FEBRABAN rules.
#include "framework/rotinas/Rotinas.h"

#include <gtest/gtest.h>

using namespace zorda::rotinas;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

template <typename F>
QString erro(F&& f) {
  try {
    f();
  } catch (const ErroRotina& e) {
    return e.text();
  }
  return QStringLiteral("<nenhum erro>");
}

const QString kBarra = QStringLiteral("00197100000000123450000001234567800000000017");
const QString kBarraResto0 = QStringLiteral("00191100000000000020000001234567800000000017");  // remainder 0 -> digit 1
const QString kLinha = QStringLiteral("00190000090123456780600000000174710000000012345");

}  // namespace

TEST(RotinasNumeros, ArredondaHalvesToEvenOnTheStoredValue) {
  struct Caso { int casas; double valor, esperado; } casos[] = {
      {2, 0.125, 0.12}, {2, 0.375, 0.38}, {2, 1.005, 1.00}, {2, 2.675, 2.67},
      {2, -0.125, -0.12}, {2, -0.375, -0.38}, {0, 0.5, 0}, {0, 1.5, 2}, {0, 2.5, 2},
      {2, 10.0, 10.0}, {2, 1.0 / 3.0, 0.33}, {2, 0.129, 0.13}, {4, 2.00005, 2.0}, {4, 2.00006, 2.0001},
      {2, 999999999.995, 1000000000.0}, {2, 0.0, 0.0}, {1, 0.25, 0.2}, {1, 0.75, 0.8},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Arredonda(c.casas, c.valor), c.esperado) << c.valor << " @" << c.casas;
  EXPECT_EQ(erro([] { Arredonda(-1, 1.0); }), QStringLiteral("Número de casas decimais inválido: -1"));
}

TEST(RotinasNumeros, ArredondaInteiroHalvesUpAndTruncatesNegatives) {
  struct Caso { double valor; qint64 esperado; } casos[] = {
      {2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.7, -2}, {0.0, 0}, {3.0, 3}, {2.49995, 3}, {2.49994, 2},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ArredondaInteiro(c.valor), c.esperado) << c.valor;
}

TEST(RotinasNumeros, Modulo11) {
  EXPECT_EQ(DigitoModulo11(QStringLiteral("123")), QStringLiteral("6"));
  EXPECT_EQ(DigitoModulo11(QStringLiteral("1234567")), QStringLiteral("4"));
  EXPECT_EQ(DigitoModulo11(QStringLiteral("0")), QStringLiteral("0"));
  EXPECT_EQ(erro([] { DigitoModulo11(QStringLiteral("12a")); }), QStringLiteral("'a' não é um valor inteiro válido"));
  EXPECT_EQ(erro([] { DigitoModulo11(QStringLiteral("12345678")); }),
            QStringLiteral("'12345678' não é um número de até 7 dígitos"));

  // The 43 digits of an access key give its 44th.
  const QString chave = QStringLiteral("35240312300000000196550010000012341123456785");
  EXPECT_EQ(CalculaModulo11(chave.left(43), 9, false), chave.right(1));
  EXPECT_EQ(CalculaModulo11(QStringLiteral("261533"), 9, false), QStringLiteral("9"));
  EXPECT_EQ(CalculaModulo11(QStringLiteral("261533"), 9, true), QStringLiteral("2"));
  EXPECT_EQ(erro([] { CalculaModulo11(QStringLiteral("26.1"), 9, false); }), QStringLiteral("'.' não é um valor inteiro válido"));
}

TEST(RotinasNumeros, Modulo10) {
  struct Caso { const char* digitos; int m10, m11; } casos[] = {
      {"261533", 4, 9}, {"01230067896", 3, 0}, {"0123.4567-89", 7, 7}, {"8", 3, 6}, {"5", 9, 1}, {"", 0, 0},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CalculaModulo10(QString::fromLatin1(c.digitos), 10), c.m10) << c.digitos;
    EXPECT_EQ(CalculaModulo10(QString::fromLatin1(c.digitos), 11), c.m11) << c.digitos;
  }
  EXPECT_EQ(CalculaModulo10(QStringLiteral("261533"), 7), 0);
}

TEST(RotinasNumeros, BarCode) {
  EXPECT_TRUE(ValidaCodigoBarras(kBarra));
  EXPECT_TRUE(ValidaCodigoBarras(kBarraResto0));
  QString trocado = kBarra;
  trocado[20] = QLatin1Char('9');
  EXPECT_FALSE(ValidaCodigoBarras(trocado));
  QString digito = kBarra;
  digito[4] = QLatin1Char('8');
  EXPECT_FALSE(ValidaCodigoBarras(digito));
  EXPECT_EQ(erro([] { ValidaCodigoBarras(kBarra.left(43)); }), QStringLiteral("Código de barras deve possuir 44 dígitos"));
  EXPECT_EQ(erro([] { ValidaCodigoBarras(kBarra.left(43) + QLatin1Char('x')); }), QStringLiteral("'x' não é um valor inteiro válido"));
}

TEST(RotinasNumeros, DigitableLine) {
  EXPECT_TRUE(ValidaLinhaDigitavel(kLinha));
  for (int campo : {0, 12, 25}) {  // a digit of each of the first three fields
    QString l = kLinha;
    l[campo] = QChar(l.at(campo).unicode() == '9' ? '0' : l.at(campo).unicode() + 1);
    EXPECT_FALSE(ValidaLinhaDigitavel(l)) << campo;
  }
  QString quarto = kLinha;  // the fourth and fifth fields are not tested
  quarto[40] = QLatin1Char('7');
  EXPECT_TRUE(ValidaLinhaDigitavel(quarto));
  EXPECT_EQ(erro([] { ValidaLinhaDigitavel(QStringLiteral("0019")); }), QStringLiteral("Linha digitável deve possuir 47 dígitos"));
}

TEST(RotinasNumeros, Sha1AndRadix64) {
  QByteArray digest;
  CalculaSHA1(QStringLiteral("abc"), digest);
  ASSERT_EQ(digest.size(), 20);
  const QString hex = SHA1Hex(digest);
  EXPECT_EQ(hex, QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));

  EXPECT_EQ(CodificaRadix64(QStringLiteral("abc")), QStringLiteral("OM9Z"));
  EXPECT_EQ(CodificaRadix64(QStringLiteral("a")), QStringLiteral("OG"));
  EXPECT_EQ(CodificaRadix64(QString::fromUtf8("ç")), QStringLiteral("vm"));  // Latin-1 0xE7
  const QString r = CodificaRadix64(hex);
  EXPECT_EQ(r.size(), 54);
  EXPECT_EQ(r, QStringLiteral("OJavEJDbCpOqDp0sE34sOM9XCsKoDJSnDpWrC6CoDcCvOsGmP3WvP0"));
  EXPECT_EQ(CodificaRadix64(QString()), QString());

  EXPECT_NE(erro([] { CodificaRadix64(QString::fromUtf8("€")); }), QStringLiteral("<nenhum erro>"));
  EXPECT_NE(erro([] { QByteArray d; CalculaSHA1(QString::fromUtf8("€"), d); }), QStringLiteral("<nenhum erro>"));
}

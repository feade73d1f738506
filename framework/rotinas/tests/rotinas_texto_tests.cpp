// Fixed-width fields, accents, month names and small text routines.
#include "framework/rotinas/Rotinas.h"
#include "framework/rotinas/WorkstationSettings.h"

#include <gtest/gtest.h>

using namespace zorda::rotinas;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

TEST(RotinasTexto, BlanksOnlyAreTrimmed) {
  EXPECT_EQ(TiraEspacosEsquerda(QStringLiteral("   AB")), QStringLiteral("AB"));
  EXPECT_EQ(TiraEspacosDireita(QStringLiteral(" AB  ")), QStringLiteral(" AB"));
  EXPECT_EQ(TiraEspacos(QStringLiteral("  A B  ")), QStringLiteral("A B"));
  EXPECT_EQ(TiraEspacos(QStringLiteral("\tAB\n")), QStringLiteral("\tAB\n"));
}

TEST(RotinasTexto, FixedWidthFieldsCountTheUntrimmedLength) {
  struct Caso { QString obtido, esperado; } casos[] = {
      {AlinhaDireita(QStringLiteral("12"), 6), QStringLiteral("    12")},
      {AlinhaDireita(QStringLiteral(" 12 "), 6), QStringLiteral("  12")},
      {AlinhaEsquerda(QStringLiteral("12"), 6), QStringLiteral("12    ")},
      {AlinhaEsquerda(QStringLiteral(" 12 "), 6), QStringLiteral("12  ")},
      {ZerosEsquerda(QStringLiteral("123"), 7), QStringLiteral("0000123")},
      {ZerosEsquerda(QStringLiteral("12345678"), 7), QStringLiteral("12345678")},
      {AlinhaDireita(QStringLiteral("ABCDEFG"), 3), QStringLiteral("ABCDEFG")},
      {AlinhaDireita(QStringLiteral("   "), 5), QStringLiteral("  ")},
      {AlinhaEsquerda(QStringLiteral("  AB  "), 4), QStringLiteral("AB")},
      {ZerosEsquerda(QStringLiteral(" 7"), 4), QStringLiteral("007")},
      {ReplicaCaractere(QLatin1Char('-'), 3), QStringLiteral("---")},
      {ReplicaCaractere(QLatin1Char('-'), -1), QString()},
      {ReplicaTexto(QStringLiteral("ab"), 2), QStringLiteral("abab")},
      {ReplicaTexto(QStringLiteral("ab"), 0), QString()},
      {Espacos(2), QStringLiteral("  ")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.obtido, c.esperado);
}

TEST(RotinasTexto, MonthNames) {
  EXPECT_EQ(NomeMes(1), QStringLiteral("Janeiro"));
  EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
  EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
  EXPECT_EQ(NomeMes(0), QString());
  EXPECT_EQ(NomeMes(13), QString());
}

TEST(RotinasTexto, AccentTable) {
  struct Caso { const char* de; const char* para; } casos[] = {
      {"ação", "acao"},
      {"ÀÁÂÃÄÅÆ àáâãäåæ ª¦", "AAAAAAA aaaaaaa aa"},
      {"Çç¢ ÈÉÊË èéêë ÌÍÎÏ¡ ìíîï Ð Ññ", "Ccc EEEE eeee IIIII iiii D Nn"},
      {"ÒÓÔÕÖØ òóôõöø º§°", "OOOOOO oooooo ooo"},
      {"ÙÚÛ ùúûµ ÝŸ ýÿ¥ ß ²³ Œ œŠ Žž ƒ", "UUU uuuu YY yyy b 23 R SS Zz f"},
      {"\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡", "                  "},
      {"Üüð×¨«»®¯´·¸¹\u00AD\u00A0", "Üüð×¨«»®¯´·¸¹\u00AD\u00A0"},
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RetiraAcentos(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

TEST(RotinasTexto, RemoveAcentosReplacesOnlyItsLetters) {
  EXPECT_EQ(RemoveAcentos(QString::fromUtf8("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ")),
            QStringLiteral("AAAAA C EEEE IIII N OOOOO UUUU"));
  EXPECT_EQ(RemoveAcentos(QString::fromUtf8("àáâãä ç èéêë ìíîï ñ òóôõö ùúûü")),
            QStringLiteral("aaaaa c eeee iiii n ooooo uuuu"));
  EXPECT_EQ(RemoveAcentos(QString::fromUtf8("ÅÆØÝßå")), QString::fromUtf8("ÅÆØÝßå"));
}

TEST(RotinasTexto, AccentsWhereverTheyStandAndBeyondLatin1) {
  struct Caso { const char* de; const char* retira; const char* remove; } casos[] = {
      {"PICANHA BOVINA", "PICANHA BOVINA", "PICANHA BOVINA"},
      {"çPICANHA", "cPICANHA", "cPICANHA"},
      {"PICANHAé", "PICANHAe", "PICANHAe"},
      {"ACÉM E PATINHO Ü", "ACEM E PATINHO Ü", "ACEM E PATINHO U"},
      {"ĀĉŐ €\u00A0", "ĀĉŐ €\u00A0", "ĀĉŐ €\u00A0"},
      {"Œ😀é", "R😀e", "Œ😀e"},
      {"😀", "😀", "😀"},
      {"ÿŸ", "yY", "ÿŸ"},
      {"", "", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(RetiraAcentos(QString::fromUtf8(c.de)), QString::fromUtf8(c.retira)) << c.de;
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8(c.de)), QString::fromUtf8(c.remove)) << c.de;
  }
  EXPECT_TRUE(RetiraAcentos(QString()).isEmpty());
  EXPECT_TRUE(RemoveAcentos(QString()).isEmpty());
  // The text given is left as it was.
  const QString original = QString::fromUtf8("Ação");
  EXPECT_EQ(RetiraAcentos(original), QStringLiteral("Acao"));
  EXPECT_EQ(original, QString::fromUtf8("Ação"));
}

TEST(RotinasTexto, SmallTextRoutines) {
  EXPECT_EQ(SoNumeros(QStringLiteral("12.345/0001-x9")), QStringLiteral("1234500019"));
  EXPECT_EQ(FormataNumero15(QStringLiteral("R$ 1.234,56")), QStringLiteral("000000000123456"));
  EXPECT_EQ(FormataNumero15(QStringLiteral("abc")), QStringLiteral("000000000000000"));
  EXPECT_EQ(FormataNumero15(QStringLiteral("1234567890123456")), QStringLiteral("1234567890123456"));
  EXPECT_EQ(TrocaCaractere(QStringLiteral("a.b.c"), QLatin1Char('.'), QLatin1Char(',')), QStringLiteral("a,b,c"));
  EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 2, 3), QStringLiteral("aef"));
  EXPECT_EQ(ApagaTexto(QStringLiteral("abcdef"), 5, 10), QStringLiteral("abcd"));
  EXPECT_EQ(ApagaTexto(QStringLiteral("abc"), 0, 1), QStringLiteral("abc"));
  EXPECT_EQ(ApagaTexto(QStringLiteral("abc"), 4, 1), QStringLiteral("abc"));
  EXPECT_EQ(SubstituiTexto(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")), QStringLiteral("ba"));
  EXPECT_EQ(SubstituiTexto(QStringLiteral("a:b"), QStringLiteral(":"), QStringLiteral("::")), QStringLiteral("a::b"));
  EXPECT_EQ(SubstituiTexto(QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("Ax"));
  EXPECT_EQ(SubstituiTexto(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(RotinasTexto, DatesAndNvl) {
  DataHora r;
  DecodificaDataHora(r, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 250)));
  EXPECT_EQ(r.ano, 2024); EXPECT_EQ(r.mes, 2); EXPECT_EQ(r.dia, 29);
  EXPECT_EQ(r.hora, 13); EXPECT_EQ(r.minuto, 45); EXPECT_EQ(r.segundo, 7); EXPECT_EQ(r.milissegundo, 250);
  EXPECT_EQ(PrimeiroDiaMes(QDate(2024, 2, 29)), QDate(2024, 2, 1));
  EXPECT_EQ(Nvl(QVariant(), 5).toInt(), 5);
  EXPECT_EQ(Nvl(QVariant(QMetaType::fromType<int>()), 5).toInt(), 5);
  EXPECT_EQ(Nvl(0, 5).toInt(), 0);
}

TEST(RotinasTexto, TextoParaValorFollowsTheWorkstationSeparator) {
  struct Caso { const char* texto; double esperado; } casos[] = {
      {"1.234,56", 1234.56}, {"12,5", 12.5}, {"-3", -3}, {" 7 ", 7}, {",5", 0.5},
      {"1,5E2", 150}, {"", -1}, {"abc", -1}, {"1,2,3", -1}, {"12a", -1}, {"inf", -1}, {"nan", -1},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(TextoParaValor(QString::fromUtf8(c.texto), -1), c.esperado) << c.texto;

  WorkstationSettings salvo = WorkstationSettings::current();
  WorkstationSettings::current().decimalSeparator = QLatin1Char('.');
  EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("12.5"), -1), -1);
  WorkstationSettings::current() = salvo;
}

TEST(RotinasTexto, NomeEstacao) {
  const QByteArray salvo = qgetenv("ClientName");
  qputenv("ClientName", "abcd-1");
  EXPECT_EQ(RetornaNomeEstacao(), QStringLiteral("ABCD-1"));
  qputenv("ClientName", " pc12 ");
  EXPECT_EQ(RetornaNomeEstacao(), QStringLiteral(" PC12 "));

  qunsetenv("ClientName");
  const QString computador = RetornaNomeEstacao();
  EXPECT_FALSE(computador.isEmpty());
  EXPECT_LE(computador.size(), 15);
  EXPECT_EQ(computador, computador.toUpper());
  for (const char* recusado : {"abc", "Console", "MS Sans Serif", "   ", "ab?cd", "ab\xC3\xBF" "cd"}) {
    qputenv("ClientName", recusado);
    EXPECT_EQ(RetornaNomeEstacao(), computador) << recusado;
  }
  if (salvo.isNull())
    qunsetenv("ClientName");
  else
    qputenv("ClientName", salvo);
}

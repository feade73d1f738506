// The block toolkit of the print layouts: text routines, masks and cells as the layouts place them.

#include "printing/layouts/blocos.h"
#include "printing/layouts/outgoing/motor.h"

#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "platform/printing/displayformat.h"

#include <gtest/gtest.h>

using namespace zorda::layouts;
using namespace zorda::printing;

TEST(TextosDosLayouts, PreencheEsquerdaNaoCortaNemApara) {
  EXPECT_EQ(PreencheEsquerda(QStringLiteral("12"), 5), QStringLiteral("   12"));
  EXPECT_EQ(PreencheEsquerda(QStringLiteral("123456"), 5), QStringLiteral("123456"));
  EXPECT_EQ(PreencheEsquerda(QStringLiteral(" a "), 5), QStringLiteral("   a "));
}

TEST(TextosDosLayouts, FatiasDeUmaLinhaSoComNoMaximoTres) {
  EXPECT_EQ(Fatias(QStringLiteral("abc\r\ndefgh"), 3, 3), (QStringList{"abc", " de", "fgh"}));
  EXPECT_EQ(Fatias(QStringLiteral("abcdefghijk"), 3, 3), (QStringList{"abc", "def", "ghi"}));
  EXPECT_EQ(Fatias(QStringLiteral("ab"), 3, 3), (QStringList{"ab"}));
  EXPECT_TRUE(Fatias(QString(), 3, 3).isEmpty());
}

TEST(TextosDosLayouts, LinhasDoTextoPorRetornoDeCarro) {
  struct Caso {
    QString texto;
    QStringList linhas;
  };
  const Caso casos[] = {
      {QStringLiteral("sem quebra"), {QStringLiteral("sem quebra")}},
      {QStringLiteral("um\rdois\rtres"), {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres")}},
      {QStringLiteral("um\r\ndois"), {QStringLiteral("um"), QStringLiteral("dois")}},
      {QStringLiteral("ação\rfim"), {QStringLiteral("acao"), QStringLiteral("fim")}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LinhasDoTexto(c.texto), c.linhas) << c.texto.toStdString();
}

TEST(TextosDosLayouts, MascarasDeDocumentoCfopENumero) {
  EXPECT_EQ(MascaraCnpjCpf(QStringLiteral("12345678000199"), QStringLiteral("J")), QStringLiteral("12.345.678/0001-99"));
  EXPECT_EQ(MascaraCnpjCpf(QStringLiteral("12345678901"), QStringLiteral("F")), QStringLiteral("123.456.789-01"));
  EXPECT_EQ(TextoCfop(QStringLiteral(" 5101 ")), QStringLiteral("5.101"));
  EXPECT_EQ(RegraSeisDigitos(1000000), 1000001);
  EXPECT_EQ(NumeroSeisDigitos(RegraSeisDigitos(1000000)), QStringLiteral("000001"));
  EXPECT_EQ(NumeroSeisDigitos(RegraSeisDigitos(999999)), QStringLiteral("999999"));
  EXPECT_EQ(NumeroSeisDigitos(500), QStringLiteral("000500"));
}

TEST(TextosDosLayouts, MascarasDosValores) {
  struct Caso {
    double valor;
    const char* mascara;
    const char* texto;
  };
  const Caso casos[] = {
      {12.5, "00#.###", "012,5"}, {1.5, "00#.###", "001,5"},     {1234.5678, "00#.###", "1234,568"}, {7, "#####.00", "7,00"},
      {123.456, "#####.00", "123,46"}, {12, "#0.0", "12,0"},              {0, "###,###,##0.00", "0,00"},
      {1234567.8, "###,###,##0.00", "1.234.567,80"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(formatNumber(c.valor, QLatin1String(c.mascara)), QLatin1String(c.texto)) << c.mascara;
}

TEST(CelulasDosLayouts, FormatoCorteAlinhamentoECondicao) {
  Registro r;
  r.define(QStringLiteral("NOME"), QStringLiteral("  Cliente Exemplar  "));
  r.define(QStringLiteral("VALOR"), QVariant());
  r.define(QStringLiteral("ZERO"), 0);
  Celula c;
  c.campo = QStringLiteral("NOME");
  c.corte = 9;
  c.prefixo = QStringLiteral("Cliente: ");
  EXPECT_EQ(textoDaCelula(c, r), QStringLiteral("Cliente:   Cliente"));
  c = {};
  c.campo = QStringLiteral("VALOR");
  c.mascara = QStringLiteral("###,###,##0.00");
  c.alinha = Alinhamento::Pad;
  c.largura = 10;
  EXPECT_EQ(textoDaCelula(c, r), QStringLiteral("      0,00"));  // NULL amount: zero in its mask
  c.alinha = Alinhamento::Esquerda;
  c.campo = QStringLiteral("NOME");
  c.mascara.clear();
  c.largura = 22;
  EXPECT_EQ(textoDaCelula(c, r), QStringLiteral("Cliente Exemplar  "));
  c.quando = Quando::NaoZero;
  c.campo = QStringLiteral("ZERO");
  EXPECT_FALSE(celulaImprime(c, r));
}

TEST(CelulasDosLayouts, ClausulaInSoNumerosEVirgulas) {
  using zorda::layouts::saida::clausulaValida;
  EXPECT_TRUE(clausulaValida(QStringLiteral("1")));
  EXPECT_TRUE(clausulaValida(QStringLiteral("10,20,30")));
  for (const char* ruim : {"", "1,", ",1", "1 ,2", "1) OR (1=1", "1;DELETE", "1.5", "-1"})
    EXPECT_FALSE(clausulaValida(QLatin1String(ruim))) << ruim;
}

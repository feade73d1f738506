// The block toolkit of the print layouts: text routines, masks and cells as the layouts place them.

#include "printing/layouts/blocos.h"
#include "printing/layouts/outgoing/motor.h"

#include "platform/data/memtable.h"
#include "platform/engine/exact.h"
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
  EXPECT_EQ(MascaraCnpjCpf(QStringLiteral("12345678000195"), QStringLiteral("J")), QStringLiteral("12.345.678/0001-95"));
  EXPECT_EQ(MascaraCnpjCpf(QStringLiteral("12345678909"), QStringLiteral("F")), QStringLiteral("123.456.789-09"));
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

// An amount computed on the decimals prints its cents rounded once, half away from zero, also where
// the binary double of the same product lies below the tie (0,57 x 5 - 2,80 = 0,05; x 0,9 = 0,045).
TEST(TextosDosLayouts, CentavosExatosArredondaUmaVezNoDecimal) {
  struct Caso {
    ora::Exact valor;
    const char* mascara;
    const char* texto;
  };
  const ora::Exact decimo = ora::Exact::fromUnits(9, 1);
  const Caso casos[] = {
      {(ora::Exact::fromNumber(0.57) * ora::Exact::fromInteger(5) - ora::Exact::fromNumber(2.8)) * decimo, "#,###,##0.00", "0,05"},
      {ora::Exact::fromUnits(44999, 6), "#,###,##0.00", "0,04"},
      {ora::Exact::fromUnits(-45, 3), "#,###,##0.00", "-0,05"},
      {ora::Exact::fromNumber(1.13) * ora::Exact::fromInteger(3), "##,##0.00", "3,39"},
      {ora::Exact::fromUnits(12345678955, 4), "#,###,##0.00", "1.234.567,90"},
      {ora::Exact::fromUnits(4, 3), "#,###,##0.00", "0,00"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CentavosExatos(c.valor, QLatin1String(c.mascara)), QLatin1String(c.texto)) << c.valor.toString().toStdString();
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

// A table's cells remember where their columns were: the same cells over rows of other data sets
// (other column orders, a column missing) still read each row's own columns.
TEST(CelulasDosLayouts, AsMesmasCelulasSobreConjuntosDeColunasDiferentes) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  MemTable a, b, c;
  a.addField(FieldType::String, QStringLiteral("NOME"), 20);
  a.addField(FieldType::Float, QStringLiteral("VALOR"));
  b.addField(FieldType::Float, QStringLiteral("valor"));
  b.addField(FieldType::Integer, QStringLiteral("CODIGO"));
  b.addField(FieldType::String, QStringLiteral("nome"), 20);
  c.addField(FieldType::String, QStringLiteral("NOME"), 20);
  for (MemTable* t : {&a, &b, &c})
    t->open();
  a.appendRecord({QStringLiteral("Picanha"), 59.9});
  b.appendRecord({42.5, 7, QStringLiteral("Alcatra")});
  c.appendRecord({QStringLiteral("Maminha")});
  const Tabela tabela = {celulas::campo(1, 1, "NOME"), celulas::numero(1, 30, "Valor", QStringLiteral("#0.00"))};
  auto linha = [&](const zorda::data::DataSet& ds) {
    const Registro r(&ds);
    return textoDaCelula(tabela[0], r) + u'|' + textoDaCelula(tabela[1], r);
  };
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(linha(a), QStringLiteral("Picanha|59,90"));
    EXPECT_EQ(linha(b), QStringLiteral("Alcatra|42,50"));
  }
  EXPECT_EQ(textoDaCelula(tabela[0], Registro(&c)), QStringLiteral("Maminha"));
  EXPECT_THROW(textoDaCelula(tabela[1], Registro(&c)), zorda::data::DataError);
  // The layout's own values come before the row's, whatever the case they are named in.
  Registro r(&a);
  r.define(QStringLiteral("valor"), 1);
  r.define(QStringLiteral("VALOR"), 2);
  EXPECT_EQ(textoDaCelula(tabela[1], r), QStringLiteral("2,00"));
  EXPECT_EQ(textoDaCelula(tabela[0], r), QStringLiteral("Picanha"));
}

TEST(CelulasDosLayouts, UmConjuntoCujasColunasMudamEhLidoPelosNomesNovos) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  MemTable t;
  t.addField(FieldType::String, QStringLiteral("NOME"), 20);
  t.addField(FieldType::Float, QStringLiteral("VALOR"));
  t.open();
  t.appendRecord({QStringLiteral("Picanha"), 59.9});
  const Tabela tabela = {celulas::campo(1, 1, "NOME"), celulas::numero(1, 30, "VALOR", QStringLiteral("#0.00"))};
  auto linha = [&] {
    const Registro r(&t);
    return textoDaCelula(tabela[0], r) + u'|' + textoDaCelula(tabela[1], r);
  };
  EXPECT_EQ(linha(), QStringLiteral("Picanha|59,90"));
  // The same data set with its columns in another order: each cell finds its column again.
  t.close();
  t.clearFields();
  t.addField(FieldType::Float, QStringLiteral("VALOR"));
  t.addField(FieldType::String, QStringLiteral("NOME"), 20);
  t.open();
  t.appendRecord({12.5, QStringLiteral("Alcatra")});
  EXPECT_EQ(linha(), QStringLiteral("Alcatra|12,50"));
}

// A layout derived from another copies its tables and renames some cells (another form's column):
// a renamed copy reads its own column even when the table it came from was printed already.
TEST(CelulasDosLayouts, UmaCopiaRenomeadaDeUmaTabelaJaImpressaLeSuaPropriaColuna) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  MemTable t;
  t.addField(FieldType::String, QStringLiteral("NOME"), 20);
  t.addField(FieldType::Float, QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO"));
  t.addField(FieldType::Float, QStringLiteral("VALOR_ICMS_SUBSTITUICAO"));
  t.open();
  t.appendRecord({QStringLiteral("Picanha"), 1.5, 2.25});
  const Registro r(&t);
  const Tabela base = {celulas::campo(1, 1, "NOME"),
                       celulas::numero(1, 30, "IMPOSTO_ICMS_SUBSTITUICAO", QStringLiteral("#0.00"))};
  EXPECT_EQ(textoDaCelula(base[1], r), QStringLiteral("1,50"));
  Tabela outra = base;
  for (Celula& c : outra)
    if (c.campo == QLatin1String("IMPOSTO_ICMS_SUBSTITUICAO"))
      c.campo = QStringLiteral("VALOR_ICMS_SUBSTITUICAO");
  EXPECT_EQ(textoDaCelula(outra[1], r), QStringLiteral("2,25"));
  EXPECT_EQ(textoDaCelula(outra[0], r), QStringLiteral("Picanha"));
  Celula atribuida = celulas::campo(1, 1, "NOME");
  atribuida = base[1];
  atribuida.campo = QStringLiteral("NOME");
  atribuida.mascara.clear();
  EXPECT_EQ(textoDaCelula(atribuida, r), QStringLiteral("Picanha"));
  EXPECT_EQ(textoDaCelula(base[1], r), QStringLiteral("1,50"));
}

TEST(CelulasDosLayouts, ClausulaInSoNumerosEVirgulas) {
  using zorda::layouts::saida::clausulaValida;
  EXPECT_TRUE(clausulaValida(QStringLiteral("1")));
  EXPECT_TRUE(clausulaValida(QStringLiteral("10,20,30")));
  for (const char* ruim : {"", "1,", ",1", "1 ,2", "1) OR (1=1", "1;DELETE", "1.5", "-1"})
    EXPECT_FALSE(clausulaValida(QLatin1String(ruim))) << ruim;
}

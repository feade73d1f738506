// The block toolkit of the print layouts: text routines, masks and cells as the layouts place them.

#include "framework/blocos/blocos.h"
#include "printing/layouts/outgoing/motor.h"

#include "platform/data/memtable.h"
#include "platform/engine/exact.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "platform/printing/displayformat.h"

#include "framework/rotinas/Rotinas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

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

// A column is empty exactly when its text is: NULL of any type, an empty text; a number (zero too)
// and a date never are. The row kinds of the item queries are told this way.
TEST(CelulasDosLayouts, UmaColunaEhVaziaQuandoSeuTextoEh) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  MemTable t;
  t.addField(FieldType::Float, QStringLiteral("CODIGO_PRODUTO"));
  t.addField(FieldType::Integer, QStringLiteral("CONTADOR"));
  t.addField(FieldType::String, QStringLiteral("OBSERVACAO_CORPO"), 20);
  t.addField(FieldType::DateTime, QStringLiteral("DATA"));
  t.open();
  t.appendRecord({QVariant(), QVariant(), QVariant(), QVariant()});
  t.appendRecord({0.0, 0, QString(), QDateTime(QDate(2026, 12, 30), QTime(0, 0))});
  t.appendRecord({17.0, 3, QStringLiteral("ENTREGA"), QVariant()});
  const char* colunas[] = {"CODIGO_PRODUTO", "CONTADOR", "OBSERVACAO_CORPO", "DATA"};
  PosicaoDoCampo posicoes[4];
  for (t.first(); !t.eof(); t.next()) {
    Registro r(&t);
    for (int i = 0; i < 4; ++i) {
      const QString campo = QLatin1String(colunas[i]);
      EXPECT_EQ(r.vazio(campo), r.texto(campo).isEmpty()) << colunas[i] << " row " << t.recNo();
      EXPECT_EQ(r.vazio(campo, &posicoes[i]), r.texto(campo).isEmpty()) << colunas[i] << " row " << t.recNo();
    }
    r.define(QStringLiteral("PROPRIO"), t.recNo() == 1 ? QVariant() : QVariant(t.recNo() == 2 ? 0.0 : 1.5));
    EXPECT_EQ(r.vazio(QStringLiteral("PROPRIO")), t.recNo() == 1);
  }
  EXPECT_TRUE(Registro().vazio(QStringLiteral("CODIGO_PRODUTO")));
}

// A right-aligned amount prints what its mask writes aligned as before (the mask's text, then the pad
// or AlinhaDireita): signs, zero sections, literals with and without blanks, halves, texts wider than
// the cell, NaN and infinities, the value read from a number column, a text column and the layout's own.
TEST(CelulasDosLayouts, UmValorAlinhadoEhOTextoDaMascaraAlinhadoComoAntes) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const QVariant valores[] = {QVariant(), 0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.125, 1.005, 2.675, -2.5, 0.5,
                              1234.5, -1234.5, 999999.995, -999.995, 12345678.9, 1e15, 1e20, -1e20, 1e-10, nan, inf, -inf,
                              7, qlonglong(-123456789012LL)};
  const char* mascaras[] = {"###,###,##0.00", "#,##0.00", "##0.00", "0.00;(0.00)", "0.00;-0.00;zero",
                            "#,##0.00;(#,##0.00);\"-\"", "\"R$\"#,##0.00", "R$ #0", "##0.00 ", "0.00;; ",
                            "'US$ '0.0", "#######", "00#.###", "#", "0%", "#,##0.00;-#,##0.00;\"\""};
  MemTable numeros, textos;
  numeros.addField(FieldType::Float, QStringLiteral("VALOR"));
  textos.addField(FieldType::String, QStringLiteral("VALOR"), 30);
  numeros.open();
  textos.open();
  for (const QVariant& v : valores) {
    numeros.appendRecord({v});
    textos.appendRecord({v.isNull() ? QVariant() : QVariant(v.toString())});
  }
  for (const char* m : mascaras)
    for (Alinhamento a : {Alinhamento::Pad, Alinhamento::Direita})
      for (int largura : {0, 3, 10, 14}) {
        Celula c = celulas::numero(1, 1, "VALOR", QString::fromUtf8(m), a, largura);
        for (MemTable* t : {&numeros, &textos})
          for (t->first(); !t->eof(); t->next()) {
            Registro daLinha(t);
            Registro proprio;
            proprio.define(QStringLiteral("VALOR"), t->fieldByName(QStringLiteral("VALOR")).value());
            for (const Registro* r : {&daLinha, &proprio}) {
              const QString mascarado = formatNumber(r->numero(c.campo), c.mascara);
              const QString antes = a == Alinhamento::Pad ? PreencheEsquerda(mascarado, largura)
                                                          : zorda::rotinas::AlinhaDireita(mascarado, largura);
              EXPECT_EQ(textoDaCelula(c, *r).toStdString(), antes.toStdString())
                  << m << " largura " << largura << " valor " << t->fieldByName(QStringLiteral("VALOR")).asString().toStdString();
            }
          }
      }
}

// The amount cells print the decimal the column holds, halves away from zero on its own digits: a
// value stored with more than fifteen digits (what binary sums left in the database) is not first cut
// to fifteen, which turned 4,3549999999999995 into 4,36. Every kind of amount cell, from a number
// column, a text column and the layout's own value.
TEST(CelulasDosLayouts, OsValoresSaemDoDecimalDaColuna) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  struct Caso {
    const char* decimal;
    const char* mascara;
    const char* texto;
  };
  const Caso casos[] = {
      {"0.1249999999999999", "##0.00", "0,12"},
      {"0.5749999999999998", "#,##0.00", "0,57"},
      {"1.1349999999999998", "###,###,##0.00", "1,13"},
      {"1.1449999999999998", "#,0.00", "1,14"},
      {"2.0149999999999997", "0.00;(0.00)", "2,01"},
      {"4.3549999999999995", "##,###,##0.00", "4,35"},
      {"1000.1049999999999", "#,###,##0.00", "1.000,10"},
      {"-1000.1049999999999", "#,###,##0.00", "-1.000,10"},
      {"1.005", "0.00", "1,01"},
      {"0.57", "0.0000", "0,5700"},
      {"1000.10", "#,##0.00", "1.000,10"},
  };
  for (const Caso& c : casos) {
    const QString mascara = QLatin1String(c.mascara), texto = QLatin1String(c.texto);
    const double numero = QByteArray(c.decimal).toDouble();
    MemTable numeros, textos;
    numeros.addField(FieldType::Float, QStringLiteral("VALOR_TOTAL"));
    textos.addField(FieldType::String, QStringLiteral("VALOR_TOTAL"), 30);
    numeros.open();
    textos.open();
    numeros.appendRecord({numero});
    textos.appendRecord({QString::fromLatin1(c.decimal)});
    Registro proprio;
    proprio.define(QStringLiteral("VALOR_TOTAL"), numero);
    for (const Registro& r : {Registro(&numeros), Registro(&textos), proprio}) {
      const std::string onde = std::string(c.decimal) + " " + c.mascara;
      EXPECT_EQ(textoDaCelula(celulas::numero(1, 1, "VALOR_TOTAL", mascara), r), texto) << onde;
      EXPECT_EQ(textoDaCelula(celulas::numero(1, 1, "VALOR_TOTAL", mascara, Alinhamento::Pad, 14), r),
                PreencheEsquerda(texto, 14))
          << onde;
      EXPECT_EQ(textoDaCelula(celulas::numero(1, 1, "VALOR_TOTAL", mascara, Alinhamento::Direita, 14), r),
                zorda::rotinas::AlinhaDireita(texto, 14))
          << onde;
      EXPECT_EQ(textoDaCelula(celulas::valores(1, {{5, "VALOR_TOTAL"}}, mascara).at(0), r), texto) << onde;
      EXPECT_EQ(textoDaCelula(celulas::valorTotalDoCanhoto(1, 1, mascara), r), QStringLiteral("Valor Total: ") + texto)
          << onde;
    }
    EXPECT_EQ(ValorPelaMascara(numero, mascara), texto) << c.decimal;
    EXPECT_EQ(DecimalDoValor(numero), *ora::Exact::parse(QString::fromLatin1(c.decimal))) << c.decimal;
  }
}

// The outgoing layouts tell an item row by its columns' text: a product when its code prints
// something, else a text row when its observation does, else a description. A code of 0 is a
// product; a NULL code or one that prints nothing (NaN) is not; an observation of blanks is a text.
TEST(CelulasDosLayouts, OsTiposDeLinhaPeloTextoDasColunas) {
  using zorda::data::FieldType;
  using zorda::data::MemTable;
  using zorda::layouts::saida::TipoLinha;
  using zorda::layouts::saida::tipoDaLinha;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    QVariant codigo;
    QVariant observacao;
    TipoLinha tipo;
  };
  const Caso casos[] = {
      {QVariant(), QVariant(), TipoLinha::Descricao},
      {QVariant(), QString(), TipoLinha::Descricao},
      {QVariant(), QStringLiteral("   "), TipoLinha::Texto},
      {QVariant(), QStringLiteral("ENTREGA"), TipoLinha::Texto},
      {0.0, QVariant(), TipoLinha::Produto},
      {-0.0, QStringLiteral("ENTREGA"), TipoLinha::Produto},
      {17.0, QVariant(), TipoLinha::Produto},
      {nan, QVariant(), TipoLinha::Descricao},
      {nan, QStringLiteral("ENTREGA"), TipoLinha::Texto},
  };
  for (FieldType tipoDoCodigo : {FieldType::Float, FieldType::Integer, FieldType::String}) {
    MemTable t;
    t.addField(tipoDoCodigo, QStringLiteral("CODIGO_PRODUTO"), 20);
    t.addField(FieldType::String, QStringLiteral("OBSERVACAO_CORPO"), 20);
    t.open();
    std::vector<TipoLinha> esperados;
    for (const Caso& c : casos) {
      QVariant codigo = c.codigo;
      if (tipoDoCodigo != FieldType::Float && !codigo.isNull()) {
        if (std::isnan(codigo.toDouble()))
          continue;  // only a floating-point column holds NaN
        codigo = tipoDoCodigo == FieldType::Integer ? QVariant(int(codigo.toDouble())) : QVariant(codigo.toString());
      }
      t.appendRecord({codigo, c.observacao});
      esperados.push_back(c.tipo);
    }
    // A text code: empty or blanks as the text says.
    if (tipoDoCodigo == FieldType::String) {
      t.appendRecord({QString(), QStringLiteral("ENTREGA")});
      esperados.push_back(TipoLinha::Texto);
      t.appendRecord({QStringLiteral(" "), QVariant()});
      esperados.push_back(TipoLinha::Produto);
    }
    size_t i = 0;
    for (t.first(); !t.eof(); t.next(), ++i) {
      const Registro r(&t);
      EXPECT_EQ(int(tipoDaLinha(r)), int(esperados[i])) << "column type " << int(tipoDoCodigo) << " row " << t.recNo();
      // The layout's own value of the code is told the same way.
      Registro proprio(&t);
      proprio.define(QStringLiteral("CODIGO_PRODUTO"), t.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value());
      EXPECT_EQ(proprio.vazio(QStringLiteral("CODIGO_PRODUTO")), proprio.texto(QStringLiteral("CODIGO_PRODUTO")).isEmpty())
          << "column type " << int(tipoDoCodigo) << " row " << t.recNo();
    }
  }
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

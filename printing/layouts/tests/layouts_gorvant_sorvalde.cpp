// The Gorvant Sorvalde layout: one invoice's page compared with the page its tables describe, its
// edge cases as fixture variants, and the engine's traits on it.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>

using namespace zorda::layouts::saida;
using zorda::printing::MatrixCapture;

namespace {

// The page function in the one-argument form handed to imprime(); each test and variant below
// prints through it.
void sorvalde(FormaLista* f) { ImprimeNotaSaidaGorvantSorvalde(f); }

// The page of the fixture invoice drawn as number 5000, written from the layout's tables.
const char* const kPagina[] = {
    // table A
    "3,87 [normal] XX",
    "3,120 [expandido] 005000",
    "8,5 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
    "8,48 [normal] 5.101",
    "11,5 [normal] 1 - Cliente Um",
    "11,92 [normal] 12.345.678/0001-95",
    "11,123 [normal] 04/03/2024",
    "13,5 [normal] RUA DAS FLORES, 100",
    "13,81 [normal] CENTRO",
    "13,104 [normal] 86000-000",
    "13,123 [normal] 04/03/2024",
    "15,5 [normal] LONDRINA",
    "15,61 [normal] (43) 3333-4444",
    "15,83 [normal] PR",
    "15,92 [normal] 9012345678",
    "15,123 [normal] 10:00:00",
    // table B, titles renumbered with the drawn number
    "17,12 [normal] 5000-1",
    "17,38 [normal] 03/04/2024",
    "17,57 [normal]     750,00",
    "17,79 [normal] 5000-2",
    "17,104 [normal] 03/05/2024",
    "17,123 [normal]     750,00",
    // table C
    "22,6 [normal]     101",
    "22,16 [normal] PICANHA BOVINA RESFRIADA",
    "22,68 [normal]     010",
    "22,78 [normal] 000",
    "22,82 [normal] KG",
    "22,91 [normal]   40,00",
    "22,104 [normal]      25,00",
    "22,122 [normal]   1.000,00",
    "22,134 [normal] 12,0",
    "23,6 [normal]     202",
    "23,16 [normal] CONTRA FILE",
    "23,68 [normal]     005",
    "23,78 [normal] 000",
    "23,82 [normal] KG",
    "23,91 [normal]   25,00",
    "23,104 [normal]      20,00",
    "23,122 [normal]     500,00",
    "23,134 [normal] 12,0",
    // table D
    "43,21 [normal] 1.500,00",
    "43,46 [normal] 180,00",
    "43,75 [normal] 0,00",
    "43,101 [normal] 0,00",
    "43,126 [normal] 1.500,00",
    "45,21 [normal] 0,00",
    "45,46 [normal] 0,00",
    "45,75 [normal] 0,00",
    "45,101 [normal] 0,00",
    "45,126 [normal] 1.500,00",
    "48,5 [normal] O PROPRIO",
    "48,89 [normal] 1",
    "48,92 [normal] ABC1234",
    "48,120 [normal] ",
    "50,5 [normal] ",
    "50,74 [normal] ",
    "50,102 [normal] ",
    "50,120 [normal] ",
    "52,11 [normal] 10",
    "52,32 [normal] CAIXAS",
    "52,52 [normal] GORVANT",
    "52,100 [normal] 110,50",
    "52,120 [normal] 100,00",
    "54,30 [normal] Pedido No. - 1",
    // table E: producer, ICMS summary, fiscal price list, NCM, driver
    "55,5 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "55,54 [normal]    5101",
    "55,63 [normal]     1.500,00",
    "55,76 [normal] ICMS NORMAL       ",
    "55,95 [normal]       180,00",
    "55,111 [normal] 12,00",
    "56,5 [normal] Pauta Fiscal:",
    "57,5 [normal] Produto   Valor Pauta",
    "58,5 [normal]     101",
    "58,14 [normal]        30,00",
    "62,54 [normal] A-02023000",
    "63,5 [normal] Motorista: JOSE DA SILVA",
    // table F
    "66,20 [normal] 04/03/2024",
    "66,36 [normal] Cliente: 1 - Cliente Um",
    "66,90 [normal] Valor Total: 1.500,00",
    "66,118 [expandido] 005000",
    "70,11 [normal] 1 - Cliente Um",
    "70,75 [normal] 100/005000",
    "70,114 [normal] 04/03/2024",
    "72,9 [normal]     101",
    "72,17 [normal] PICANHA BOVINA RESFRIADA",
    "72,101 [normal]   40,00",
    "72,108 [normal]      25,00",
    "72,122 [normal]   1.000,00",
    "73,9 [normal]     202",
    "73,17 [normal] CONTRA FILE",
    "73,101 [normal]   25,00",
    "73,108 [normal]      20,00",
    "73,122 [normal]     500,00",
};

// Fixture for this layout: invoices are set up and printed with the helpers of SaidaTest, and the
// pages are then read back from `captura` as texts of the form "line,column [style] text".
class Sorvalde : public SaidaTest {
 protected:
  // The placed texts of the n-th captured document's first page.
  QStringList textos(int documento = 0) {
    // An index past the last captured document gives one marker text instead of an out-of-range
    // access, so a comparison with expected texts fails normally rather than stopping the program.
    if (documento >= captura.documents().size())
      return {QStringLiteral("<sem documento>")};
    // value(0) and not at(0): a document without pages then yields the texts of a default page
    // instead of an out-of-range access.
    return captura.documents().at(documento).document.pages.value(0).placedTexts();
  }
  QStringList linha(int documento, int n) {
    QStringList out;
    for (const QString& t : textos(documento))
      if (t.startsWith(QString::number(n) + u','))
        out << t;
    return out;
  }
};

}  // namespace

TEST_F(Sorvalde, PaginaDaNotaComoAsTabelasDescrevem) {
  notaDaPagina();
  // The list holds SEQUENCIAL_NOTA_SAIDA values, the key the queries below select by, and not
  // printed numbers: invoice 10 comes out as number 5000.
  ASSERT_TRUE(imprime(sorvalde, {10}));
  // ASSERT and not EXPECT, because at(0) on the next line would be out of range if nothing had
  // been captured.
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  const auto& pagina = doc.pages.at(0);
  EXPECT_EQ(pagina.lines, 96);
  EXPECT_EQ(pagina.columns, 150);
  EXPECT_EQ(pagina.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pagina.pitch, zorda::printing::TSize::S20cpp);
  QStringList esperado;
  for (const char* t : kPagina)
    esperado << QString::fromUtf8(t);
  // Whole lists are compared, so a missing, additional, moved or restyled text fails. kPagina must
  // keep the order placedTexts() gives, by line and then by column, and must keep its entries that
  // end in a blank: a field with no value is still a placed text, as at 48,120.
  EXPECT_EQ(pagina.placedTexts(), esperado);
  // The grid carries the same characters at the same places.
  const QStringList grade = pagina.grid();
  EXPECT_EQ(grade.at(21).mid(121, 10), QStringLiteral("  1.000,00"));
  EXPECT_EQ(grade.at(2).mid(86, 2), QStringLiteral("XX"));

  // Recorded: printed under its number, titles renumbered, the sequence advanced.
  EXPECT_EQ(umValor(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE || '/' || ESPECIE"
                                   " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10")),
            QStringLiteral("I/5000/1/NF"));
  // Renumbering replaces what stands before the hyphen and keeps the instalment after it: the
  // variant with six titles stores 1-4 and finds 5000-4 on the page.
  EXPECT_EQ(umValor(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                   " FROM ZORDA_FIN.TITULO_RECEBER")),
            QStringLiteral("5000-1,5000-2"));
  // The row holds the last number used, not the next one: after an invoice printed as 5000 it
  // stands at 5000.
  EXPECT_EQ(umValor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("5000"));
}

namespace {

// A product of its own for each of `n` item lines of invoice 10 (codes 1001...), each at 1,00.
void linhasDeProduto(SaidaTest& t, int n, int primeiro = 1001) {
  for (int i = 0; i < n; ++i) {
    t.produto(100 + primeiro + i, primeiro + i, QStringLiteral("PRODUTO %1").arg(primeiro + i));
    t.item(10, 100 + primeiro + i, 1, 1, 1);
  }
}

// The page's invoice billed by company `empresa` (SIF 4321) while the list stands on company 1's load.
void notaDeOutraEmpresa(SaidaTest& t, int empresa) {
  const QVariantHash c{{QStringLiteral("c"), empresa}};
  // Inserted only when absent, since the fixture may already hold this company. The SIF number is
  // set by a separate UPDATE for the same reason: it must be 4321 whether the row was there before
  // or has just been added.
  t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) SELECT :c, 'Outra', 'FRIG'"
                        " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :c)"), c);
  t.exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET SIF = '4321' WHERE CODIGO_EMPRESA = :c"), c);
  t.exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) SELECT :c FROM DUAL"
                        " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :c)"), c);
  // Numbers are drawn per company, so the invoice's own company needs a row here; 4999 is the
  // number before 5000. This INSERT has no test for an existing row, unlike the two above.
  t.exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:c, 4999)"), c);
  t.notaDaPagina();
  // There is no WHERE: every invoice in the table moves to the company. It must therefore come
  // after notaDaPagina(), which creates the invoice, and before any invoice that should stay with
  // company 1.
  t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = :c"), c);
}

// The page's invoice of company 2 with a freight of 250, IMPRIME_FRETE_NOTA `daConexao` in company
// 1's sales parameters (the list's connection) and the other value in company 2's.
void freteDeOutraEmpresa(SaidaTest& t, int daConexao) {
  notaDeOutraEmpresa(t, 2);
  t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 250"));
  // The two companies get opposite values, so the page tells which row was read: with 1, company 1
  // has 1 and company 2 has 0. `daConexao` must be 0 or 1 for the subtraction to give the other
  // value.
  t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = CASE CODIGO_EMPRESA WHEN 1 THEN :d ELSE 1 - :d END"),
         {{QStringLiteral("d"), daConexao}});
}

// One case of the page: `prepara` fills the database, the test prints invoice 10, and the two
// lists are checked against the texts of the first page. A case states just what differs from the
// usual page, not the whole page.
struct Variante {
  const char* nome;
  // Has to leave an invoice with sequence 10 behind, the one CasosDaPagina prints, and at most 20
  // item lines on it, or the run stops with a message.
  std::function<void(SaidaTest&)> prepara;
  QStringList presentes;  // texts the page must hold
  QStringList ausentes;   // "line,column" places that must stay empty, or texts that must not print
};

}  // namespace

// A static inside a function and not a global: the suite is instantiated during static
// initialization and asks for the size then, and the list is built on that first call. A new entry
// is picked up without changing anything else.
const std::vector<Variante>& variantes() {
  static const std::vector<Variante> v = {
      {"20 linhas de itens", [](SaidaTest& t) { t.notaSaida(10, 10); linhasDeProduto(t, 20); },
       {QStringLiteral("41,6 [normal]    1020")}, {QStringLiteral("VENDA SOB")}},
      {"18 linhas e frete: linha em branco e a do frete na 41",
       [](SaidaTest& t) { t.notaSaida(10, 10, QStringLiteral("G"), 1, 50); linhasDeProduto(t, 18); },
       {QStringLiteral("39,6 [normal]    1018"),
        QStringLiteral("41,16 [normal] VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00")},
       {QStringLiteral("40,")}},
      {"19 linhas e frete: a do frete logo abaixo",
       [](SaidaTest& t) { t.notaSaida(10, 10, QStringLiteral("G"), 1, 50); linhasDeProduto(t, 19); },
       {QStringLiteral("40,6 [normal]    1019"),
        QStringLiteral("41,16 [normal] VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00")},
       {}},
      {"seis titulos: cinco impressos", [](SaidaTest& t) {
         t.notaSaida(10, 10);
         for (int i = 1; i <= 6; ++i)
           t.titulo(100 + i, 10, QStringLiteral("1-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), i);
       },
       {QStringLiteral("18,79 [normal] 5000-4"), QStringLiteral("19,79 [normal] 5000-5"),
        QStringLiteral("19,123 [normal]       5,00")},
       {QStringLiteral("19,12"), QStringLiteral("5000-6")}},
      {"observacao do corpo em tres linhas e o desconto SUFRAMA", [](SaidaTest& t) {
         t.notaSaida(10, 10);
         t.item(10, 1, 10, 25, 40);
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PRIMEIRA' || CHR(13) || 'SEGUNDA' || CHR(13) || 'TERCEIRA'"));
         t.exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) VALUES (10, 'SF', 12.34)"));
       },
       {QStringLiteral("23,16 [normal] PRIMEIRA"), QStringLiteral("24,16 [normal] SEGUNDA"),
        QStringLiteral("25,16 [normal] TERCEIRA"), QStringLiteral("26,16 [normal] Desconto Referente ICMS Suframa"),
        QStringLiteral("26,122 [normal]      12,34")},
       {QStringLiteral("25,122")}},
      {"cliente estrangeiro", [](SaidaTest& t) {
         t.notaDaPagina();
         // Both columns change together, the person type and the state. The document number prints
         // as zeros, the registration as ISENTO, and the state is still placed but empty; the ICMS
         // summary and the price list are left out.
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX'"));
       },
       {QStringLiteral("11,92 [normal] 00.000.000/0000-00"), QStringLiteral("15,92 [normal] ISENTO"),
        QStringLiteral("15,83 [normal] ")},
       {QStringLiteral("55,54"), QStringLiteral("Pauta Fiscal:")}},
      {"SUFRAMA valida", [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123456789', VALIDA_SUFRAMA = 1,"
                               " DATA_VALIDADE_SUFRAMA = DATE '2024-03-04'"));
       },
       // "Nº" as the printer component prints it, accents transliterated
       {QStringLiteral("55,5 [normal] CADASTRO SUFRAMA No 123456789")},
       {QStringLiteral("22,134"), QStringLiteral("55,54"), QStringLiteral("Pauta Fiscal:")}},
      {"SUFRAMA vencida", [](SaidaTest& t) {
         t.notaDaPagina();
         // One day earlier than in the case above and already expired: the page prints its rate
         // and ICMS summary as for a client without registration.
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123456789', VALIDA_SUFRAMA = 1,"
                               " DATA_VALIDADE_SUFRAMA = DATE '2024-03-03'"));
       },
       {QStringLiteral("22,134 [normal] 12,0"), QStringLiteral("55,54 [normal]    5101")}, {QStringLiteral("CADASTRO SUFRAMA")}},
      {"PERCENTUAL_BASE diferente de zero", [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERCENTUAL_BASE = 10"));
       },
       {QStringLiteral("56,5 [normal] Pauta Fiscal:"), QStringLiteral("58,5 [normal]     101")}, {QStringLiteral("55,54")}},
      {"treze produtos na pauta: doze listados", [](SaidaTest& t) {
         t.notaSaida(10, 10);
         linhasDeProduto(t, 13);
         // The filter takes the thirteen products added here and not the fixture's 101 and 202.
         // The list runs down and then across, four products to a block: 1001 to 1004 at column 5,
         // 1005 to 1008 at 32, 1009 to 1012 at 59. The thirteenth would need a block at column 86.
         t.exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO)"
                               " SELECT 7, SEQUENCIAL_PRODUTO, 2 FROM ZORDA_VEN.PRODUTO WHERE CODIGO_PRODUTO > 1000"));
       },
       {QStringLiteral("57,5 [normal] Produto   Valor Pauta"), QStringLiteral("57,32 [normal] Produto   Valor Pauta"),
        QStringLiteral("57,59 [normal] Produto   Valor Pauta"), QStringLiteral("58,5 [normal]    1001"),
        QStringLiteral("61,5 [normal]    1004"), QStringLiteral("58,32 [normal]    1005"), QStringLiteral("61,59 [normal]    1012"),
        QStringLiteral("61,68 [normal]         2,00")},
       {QStringLiteral("1013 "), QStringLiteral("57,86"), QStringLiteral("58,86")}},
      {"nove NCM: oito impressos", [](SaidaTest& t) {
         t.notaSaida(10, 10);
         for (int i = 1; i <= 9; ++i) {
           // arg() replaces each %1 in the text, so i = 1 gives id 11, code C11 and NCM 000000011.
           // The page is checked by the prefix "C*", which leaves open which eight of the nine are
           // printed and in what order.
           t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
                                 " VALUES (%1, 'C%1', '0000000%1')").arg(10 + i));
           t.produto(200 + i, 2000 + i, QStringLiteral("NCM %1").arg(i), 10 + i);
           t.item(10, 200 + i, 1, 1, 1);
         }
       },
       {QStringLiteral("62,54 [normal] C*"), QStringLiteral("62,102 [normal] C*"), QStringLiteral("63,54 [normal] C*"),
        QStringLiteral("63,102 [normal] C*")},
       {QStringLiteral("64,")}},
      {"valores nulos como zero", [](SaidaTest& t) {
         t.notaDaPagina();
         // NULL is not the same as an absent row: the fields must still print, as 0,00, in the
         // totals boxes and on the stub.
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = NULL, VALOR_TOTAL = NULL, PESO_LIQUIDO = NULL"));
       },
       {QStringLiteral("43,126 [normal] 0,00"), QStringLiteral("45,126 [normal] 0,00"),
        QStringLiteral("66,90 [normal] Valor Total: 0,00")},
       {}},
      {"textos longos cortados", [](SaidaTest& t) {
         t.notaDaPagina();
         // 75 characters exceed both description fields: the item line keeps 40 (D and 39 X) and
         // the stub's line keeps 70 (D and 69 X).
         t.exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET DESCRICAO = RPAD('D', 75, 'X') WHERE SEQUENCIAL_PRODUTO = 1"));
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET NOME = RPAD('N', 70, 'Y')"));
       },
       {QStringLiteral("22,16 [normal] D") + QString(39, u'X'), QStringLiteral("72,17 [normal] D") + QString(69, u'X'),
        // the stub's caption and name cut together to the field's 52 characters, clear of "Valor Total"
        QStringLiteral("66,36 [normal] Cliente: 1 - N") + QString(38, u'Y'),
        QStringLiteral("11,5 [normal] 1 - N") + QString(69, u'Y')},
       {}},
      // An item billed by the unit prints its quantity times its price whatever the product's unit, and
      // so does a weight item with a unit of its own (5 x 20, not its 25 kg x 20).
      {"item vendido por unidade de produto em caixas", [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CX' WHERE SEQUENCIAL_PRODUTO = 1"));
         // Quantity and weight are far apart so that the wrong factor shows: 10 x 1.020 is
         // 10.200,00, while 300 x 1.020 would be the 306.000,00 that must not appear anywhere on
         // the page.
         t.exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 10, PESO = 300,"
                               " VALOR_UNITARIO = 1020 WHERE SEQUENCIAL_PRODUTO = 1"));
         t.exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P', CODIGO_UNIDADE_MEDIDA = 'UN'"
                               " WHERE SEQUENCIAL_PRODUTO = 2"));
       },
       {QStringLiteral("22,122 [normal]  10.200,00"), QStringLiteral("72,122 [normal]  10.200,00"),
        QStringLiteral("23,122 [normal]     100,00"), QStringLiteral("73,122 [normal]     100,00")},
       {QStringLiteral("306.000,00")}},
      // The producer line names the printed invoice's company, whatever row the list stands on.
      {"produtor da empresa 2 da nota", [](SaidaTest& t) { notaDeOutraEmpresa(t, 2); },
       {QStringLiteral("55,5 [normal] MERCADORIA PRODUZIDA POR FRIGORIFICO Vessaria S/"),
        QStringLiteral("56,5 [normal] A SIF 4321")},
       {QStringLiteral("Empresa 1"), QStringLiteral("SIF 1234")}},
      {"produtor da empresa 6 da nota", [](SaidaTest& t) { notaDeOutraEmpresa(t, 6); },
       {QStringLiteral("55,5 [normal] MERCADORIA PRODUZIDA POR IND. COM. ALIM. Caldano"),
        QStringLiteral("56,5 [normal] r LTDA SIF 4321")},
       {QStringLiteral("Empresa 1"), QStringLiteral("SIF 1234")}},
      // The freight box follows the sales parameters of the connection's company (1), not of the
      // printed invoice's (2): one that prints the freight, then one that does not.
      {"frete pelos parametros da empresa da conexao, nao da nota", [](SaidaTest& t) { freteDeOutraEmpresa(t, 1); },
       {QStringLiteral("45,21 [normal] 250,00")}, {QStringLiteral("45,21 [normal] 0,00")}},
      {"sem frete pelos parametros da empresa da conexao, nao da nota", [](SaidaTest& t) { freteDeOutraEmpresa(t, 0); },
       {QStringLiteral("45,21 [normal] 0,00")}, {QStringLiteral("45,21 [normal] 250,00")}},
  };
  return v;
}

// The parameter is an index into variantes(), not the case itself; the case's name reaches the
// failure messages through SCOPED_TRACE.
class SorvaldeVariante : public Sorvalde, public ::testing::WithParamInterface<size_t> {};

TEST_P(SorvaldeVariante, CasosDaPagina) {
  const Variante& v = variantes().at(GetParam());
  SCOPED_TRACE(v.nome);
  {
    v.prepara(*this);
    ASSERT_TRUE(imprime(sorvalde, {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    const QStringList pagina = textos();
    for (const QString& t : v.presentes) {
      // "text*": a text that begins so
      const bool prefixo = t.endsWith(u'*');
      // Without the asterisk the entry must equal a whole placed text, place and style included,
      // so "43,126 [normal] 0,00" is not satisfied by a longer amount that merely contains it.
      const QString p = prefixo ? t.chopped(1) : t;
      EXPECT_TRUE(prefixo ? std::any_of(pagina.begin(), pagina.end(), [&](const QString& x) { return x.startsWith(p); })
                          : pagina.contains(p))
          << t.toStdString();
    }
    static const QRegularExpression lugar(QStringLiteral("^\\d+,(\\d+)?$"));
    for (const QString& a : v.ausentes)
      for (const QString& t : pagina) {
        // "L,C": nothing at that place; "L,": nothing on that line; else a text that must not print
        const bool vazio = !lugar.match(a).hasMatch() ? t.contains(a)
                           : a.endsWith(u',')         ? t.startsWith(a)
                                                      : t.startsWith(a + u' ');
        // The blank added after "L,C" keeps neighbouring columns apart: "19,12" must be empty
        // while "19,123" holds a value in the same case.
        EXPECT_FALSE(vazio) << a.toStdString() << " em " << t.toStdString();
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Variantes, SorvaldeVariante, ::testing::Range<size_t>(0, variantes().size()));

TEST_F(Sorvalde, VinteEUmaLinhasParamACorridaSemImprimirNemGravarANota) {
  notaDaPagina(10);
  notaSaida(11, 11);
  // Twenty items is the most a page takes, so 21 is the smallest number that is refused.
  for (int i = 0; i < 21; ++i) {
    produto(300 + i, 3000 + i, QStringLiteral("P %1").arg(i));
    item(11, 300 + i, 1, 1, 1);
  }
  // Has to exist before imprime() runs, so that the message is answered by the script; verify()
  // returns an empty text when the messages came as expected.
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  // False for the run as a whole, although the first invoice was printed: the invoices are taken
  // in order and the run ends at the one refused.
  EXPECT_FALSE(imprime(sorvalde, {10, 11}));
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);  // the first invoice only
  EXPECT_TRUE(textos(0).contains(QStringLiteral("3,120 [expandido] 005000")));
  // The printed invoice stays recorded after the run has stopped, and the refused one keeps its
  // status G and its own number 11.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA, ',')"
                                     " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("10:I:5000,11:G:11"));
  // Still 5000 and not 5001: the refused invoice used up no number.
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5000"));
}

int main(int argc, char** argv) {
  // Made before the tests run and alive until they end, since Qt widgets cannot be created without
  // it.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

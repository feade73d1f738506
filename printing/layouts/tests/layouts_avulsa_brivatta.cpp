// The Brivatta standalone-invoice form: the fixture invoice's page written out from the form's table,
// the break before the 18th item-area line (17 a page, 16 behind the brought-forward line), a zero
// carried total, the body observation among the items, a line without product and the carrier's tax id.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Brivatta.h"
#include "platform/printing/displayformat.h"

#include <QRegularExpression>

using namespace zorda::layouts::avulsa;

namespace {

// Invoice 1234: nine lines (the first in 'UN' of a product weighed in KG, the second in unit '0'), a
// body observation of two lines, CIF freight of 50, three tax rows, nine classifications.
QStringList paginaBrivatta() {
  QStringList p = {
      "3,103 [comp12] XX",
      "3,144 [comp12] 001234",
      "8,1 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "8,56 [normal] 5.101",
      "11,1 [normal] 1 - MERCADO BOM PRECO LTDA",
      "11,104 [normal] 12.345.678/0001-95",
      "11,146 [normal] 04/03/2024",
      "13,1 [normal] RUA DAS FLORES 100",
      "13,80 [normal] CENTRO",
      "13,124 [normal] 86000-000",
      "13,146 [normal] 04/03/2024",
      "15,1 [normal] LONDRINA",
      "15,66 [normal] (43) 3333-4444",
      "15,97 [normal] PR",
      "15,106 [normal] 9012345678",
      "28,1 [normal] ENTREGAR PELA MANHA",
      "29,1 [normal] PORTARIA 2",
      "42,12 [normal] 4.500,00",
      "42,44 [normal] 480,00",
      "42,80 [normal] 0,00",
      "42,110 [normal] 0,00",
      "42,138 [normal] 4.500,00",
      "44,12 [normal] 50,00",
      "44,44 [normal] 0,00",
      "44,80 [normal] 0,00",
      "44,110 [normal] 0,00",
      "44,138 [normal] 4.500,00",
      "47,1 [normal] O PROPRIO",
      "47,94 [normal] 1",
      "47,102 [comp12] ABC1234",
      "51,5 [normal] 10",
      "51,20 [normal] CAIXAS",
      "51,116 [normal] 110,500",
      "51,142 [normal] 100,000",
      "54,2 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "55,2 [normal]    5101",
      "55,11 [normal]     3.000,00",
      "55,24 [normal] ICMS NORMAL           ",
      "55,49 [normal]       360,00",
      "55,66 [normal] 12,00",
      "56,2 [normal]    5102",
      "56,11 [normal]     1.000,00",
      "56,24 [normal] ICMS REVENDA          ",
      "56,49 [normal]       120,00",
      "56,66 [normal] 12,00",
      "57,2 [normal]    5405",
      "57,11 [normal]       500,00",
      "57,24 [normal] ICMS ST               ",
      "57,49 [normal]         0,00",
      "57,66 [normal] 0,00",
      "58,1 [normal] PEDIDO DO CLIENTE 77",
      "59,1 [normal] A1-02010001",
      "59,18 [normal] A2-02010002",
      "59,34 [normal] A3-02010003",
      "59,50 [normal] A4-02010004",
      "60,1 [normal] A5-02010005",
      "60,18 [normal] A6-02010006",
      "60,34 [normal] A7-02010007",
      "60,50 [normal] A8-02010008",
      "63,40 [normal] 1 - MERCADO BOM PRECO LTDA",
      "63,105 [normal] Valor Total: 4.500,00",
      "63,144 [expandido] 001234",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(18 + i);
    const QString n = QString::number(i);
    p << l + ",2 [normal]     10" + n << l + ",14 [normal] PRODUTO " + n << l + ",70 [normal] A" + n
      << l + ",77 [normal] 000" << l + ",106 [normal] " + (i == 2 ? QStringLiteral("    0,0000") : QStringLiteral("   10,0000"))
      << l + ",126 [normal]     " + n + "00,00" << l + ",140 [normal] 12,0" << l + ",146 [normal] 0,0"
      << l + ",150 [normal]     0,00";
    if (i == 1)  // 'UN': the quantity at 94, no weight, whatever the product's weight unit
      p << l + ",85 [normal] UN" << l + ",94 [normal]     001";
    else if (i == 2)  // unit '0': neither quantity nor weight
      p << l + ",85 [normal] 0";
    else
      p << l + ",85 [normal] KG" << l + ",58 [normal]     00" + n << l + ",91 [normal]       " + n + "0,000";
  }
  return p;
}

class Brivatta : public AvulsaComDialogoTest {
 public:
  // The lines of a page that hold anything between the item area and the totals (36 to 41).
  QStringList abaixoDosItens(int p) {
    QStringList r;
    for (const QString& t : pagina(0, p)) {
      const int linha = t.section(u',', 0, 0).toInt();
      if (linha > 35 && linha < 42)
        r << t;
    }
    return r;
  }
};

QString saida(double v) {
  return "36,28 [normal] A TRANSPORTAR....    " + zorda::printing::formatNumber(v, QStringLiteral("##,###,##0.00"));
}
QString entrada(int linha, double v) {
  return QString::number(linha) + ",10 [normal] DE TRANSPORTE .....  " +
         zorda::printing::formatNumber(v, QStringLiteral("###,###,##0.00"));
}

TEST_F(Brivatta, AFolhaDaNotaEAPosImpressao) {
  notaDoFormulario(7001, QStringLiteral("ENTREGAR PELA MANHA\r\nPORTARIA 2"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 66);
  EXPECT_EQ(pg.columns, 160);
  EXPECT_EQ(pagina(), ordena(paginaBrivatta()));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

// A refused print dialog prints nothing and marks nothing.
TEST_F(Brivatta, DialogoRecusado) {
  notaDoFormulario(7001, QString());
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("G"));
}

// 17 lines fit the first page; the 18th opens the second behind the brought-forward line on 19; the
// second holds 16, the 34th line opens a third. Every page keeps the header and the stub; the masks
// stand on every page but the last.
TEST_F(Brivatta, QuebraEm17E16Linhas) {
  struct Caso {
    int itens, paginas;
    QStringList saidas;  // the carried totals, page by page
  };
  const Caso casos[] = {{17, 1, {}}, {18, 2, {saida(17 * 18 / 2)}}, {33, 2, {saida(17 * 18 / 2)}},
                        {34, 3, {saida(17 * 18 / 2), saida(33 * 34 / 2)}}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    captura.clear();
    nota(++seq, 1234);
    for (int i = 1; i <= c.itens; ++i)
      linha(seq, 1, 1, 1, i);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {seq}));
    ASSERT_EQ(paginas(), c.paginas);
    for (int p = 0; p < c.paginas; ++p) {
      SCOPED_TRACE(p);
      const bool ultima = p == c.paginas - 1;
      EXPECT_EQ(abaixoDosItens(p), ultima ? QStringList{} : QStringList{c.saidas.at(p)});
      EXPECT_EQ(comTexto(p, QStringLiteral("DE TRANSPORTE")),
                p == 0 ? QStringList{} : QStringList{entrada(19, p == 1 ? 17 * 18 / 2 : 33 * 34 / 2)});
      EXPECT_EQ(comTexto(p, QStringLiteral("[normal] *")).size(), ultima ? 0 : 22);
      EXPECT_EQ(comTexto(p, QStringLiteral("comp12] 001234")).size(), 1);
      EXPECT_EQ(comTexto(p, QStringLiteral("[expandido] 001234")).size(), 1);
      EXPECT_EQ(comTexto(p, QStringLiteral("Valor Total: 4.500,00")).size(), 1);
      EXPECT_EQ(comTexto(p, QStringLiteral("44,138 [normal]")),
                QStringList{ultima ? QStringLiteral("44,138 [normal] 4.500,00") : QStringLiteral("44,138 [normal] ******")});
      EXPECT_EQ(comTexto(p, QStringLiteral(",126 [normal]")).size(),
                p == 0 ? std::min(c.itens, 17) : std::min(c.itens - 17 - 16 * (p - 1), 16));
      if (p > 0)
        EXPECT_EQ(comTexto(p, QStringLiteral("20,126 [normal]")).size(), 1);
    }
  }
}

// A zero carried total at the break: the carry line without the brought-forward line, which waits
// for the first positive total and prints where the cursor stands.
TEST_F(Brivatta, TotalTransportadoZero) {
  nota(7001, 1234);
  for (int i = 1; i <= 17; ++i)
    linha(7001, 1, 1, 1, 0);
  linha(7001, 1, 1, 1, 5);
  linha(7001, 1, 1, 1, 7);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(abaixoDosItens(0), QStringList{saida(0)});
  EXPECT_EQ(comTexto(1, QStringLiteral("DE TRANSPORTE")), QStringList{entrada(20, 5)});
  EXPECT_EQ(comTexto(1, QStringLiteral(",126 [normal]")),
            (QStringList{"19,126 [normal]       5,00", "21,126 [normal]       7,00"}));
}

// Descriptions of two lines fill the pages by the lines really printed: each full page turns, nothing
// runs below the item area, and a further slice of a description goes on the next page.
TEST_F(Brivatta, ContinuacoesViramAFolha) {
  nota(7001, 1234);
  for (int i = 1; i <= 17; ++i)
    linha(7001, 1, 1, 1, 1, QString(40, u'A') + QStringLiteral("SEGUNDA"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  ASSERT_EQ(paginas(), 3);  // 34 lines: 17, 16 and 1; the items are carried as their first line prints
  EXPECT_EQ(abaixoDosItens(0), QStringList{saida(9)});
  EXPECT_EQ(abaixoDosItens(1), QStringList{saida(17)});
  EXPECT_EQ(abaixoDosItens(2), QStringList{});
  EXPECT_EQ(comTexto(0, QStringLiteral("35,14 [normal]")), QStringList{"35,14 [normal] " + QString(40, u'A')});
  EXPECT_EQ(comTexto(1, QStringLiteral("20,14 [normal]")), QStringList{QStringLiteral("20,14 [normal] SEGUNDA")});
  EXPECT_EQ(comTexto(2, QStringLiteral("20,14 [normal]")), QStringList{QStringLiteral("20,14 [normal] SEGUNDA")});
  EXPECT_EQ(comTexto(2, QStringLiteral("DE TRANSPORTE")), QStringList{entrada(19, 17)});
}

// A body observation of 300 characters gives rows of 130, 130 and 40; a carriage return starts a new
// line and two in a row leave a blank one; a line without product prints as an item line.
TEST_F(Brivatta, ObservacaoDoCorpoELinhaSemProduto) {
  nota(7001, 1234);
  linha(7001, 0, 2, 0, 30, QStringLiteral("SERVICO DE ENTREGA"));
  const QString obs = QString(130, u'A') + QString(130, u'B') + QStringLiteral("CCC\r\r\nDDD") + QString(32, u'E');
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o"), {{QStringLiteral("o"), obs}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(QStringLiteral("19,14 [normal] SERVICO DE ENTREGA")));
  EXPECT_TRUE(p.contains(QStringLiteral("19,126 [normal]      30,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("19,58 [normal]     002")));
  EXPECT_EQ(comTexto(0, QStringLiteral(",1 [normal] ")).filter(QRegularExpression(QStringLiteral("^2[0-9],1 "))),
            (QStringList{"20,1 [normal] " + QString(130, u'A'), "21,1 [normal] " + QString(130, u'B'),
                         QStringLiteral("22,1 [normal] CCC"), "24,1 [normal] DDD" + QString(32, u'E')}));
}

TEST(BrivattaTransportadora, DocumentoPeloTipoDaEntidade) {
  struct Caso {
    const char *cgc, *tipo, *impresso;
  };
  const Caso casos[] = {
      {".", "J", "."},
      {"12345678000195", "J", "12.345.678/0001-95"},
      {"12345678909", "F", "123.456.789-09"},
      {"12345678000195", "", "12345678000195"},
      {"ISENTO", "J", "ISENTO"},          // no digit: as stored, the call goes on
      {"ISENTO", "F", "ISENTO"},
      {"123456789012345", "J", "123456789012345"},  // more digits than the mask holds
  };
  for (const Caso& c : casos)
    EXPECT_EQ(documentoTransportadoraAvulsa(QString::fromUtf8(c.cgc), QString::fromUtf8(c.tipo)), QString::fromUtf8(c.impresso))
        << c.cgc << ' ' << c.tipo;
}

// The carrier's tax id on the page by its entity's type.
TEST_F(Brivatta, TransportadoraDaEntidade) {
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (9, 9, 'TRANSP', 'F')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE)"
                      " VALUES (3, 'JOAO FRETES', '12345678909', 9)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 3"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  EXPECT_TRUE(pagina().contains(QStringLiteral("47,1 [normal] JOAO FRETES")));
  EXPECT_TRUE(pagina().contains(QStringLiteral("47,128 [normal] 123.456.789-09")));
}

// The additional observation goes through RetiraAcentos: accents off, quotes and apostrophes blank.
TEST_F(Brivatta, ObservacaoAdicionalSemAcentos) {
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = :o"),
       {{QStringLiteral("o"), QStringLiteral("ENTREGA NO GALPÃO \"2\", AÇOUGUE D'OESTE")}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  EXPECT_EQ(comTexto(0, QStringLiteral("GALP")), QStringList{QStringLiteral("54,1 [normal] ENTREGA NO GALPAO  2 , ACOUGUE D OESTE")});
}

// The form reads nothing of the company's fiscal row: an invoice of a company without one prints and
// is marked.
TEST_F(Brivatta, EmpresaSemCadastroFiscal) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (8, 999)"));
  nota(7001, 1234, 8);
  linha(7001, 1, 1, 1, 1);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaBrivatta, {7001}));
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(comTexto(0, QStringLiteral("[expandido] 001234")).size(), 1);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

// The form's tag: after the leading keyword of its statements, in the post-print block after its
// first UPDATE.
TEST(BrivattaMarca, BlocoPosImpressaoMarcadoNoPrimeiroUpdate) {
  const QString bloco = blocoPosImpressao(layoutBrivatta());
  EXPECT_TRUE(bloco.startsWith(QStringLiteral("BEGIN\n  UPDATE /*PRG#7593*/ ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"))) << qPrintable(bloco);
  EXPECT_EQ(bloco.count(QStringLiteral("/*PRG#7593*/")), 1);
}

}  // namespace

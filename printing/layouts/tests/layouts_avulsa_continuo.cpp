// The Gorvant continuous forms of the standalone invoice: the fixture invoice's form written out from
// the position table, the carry-forward break of the three forms as a table of cases, a description
// across the break, sixty items over three forms and the hand-over of companies 4 and 5.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"
#include "platform/printing/displayformat.h"

using namespace zorda::layouts::avulsa;

namespace {

QString esq(const QString& t, int largura) { return t.leftJustified(largura); }
QString direita(const QString& t, int largura) { return t.rightJustified(largura); }

const QString kCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");

// Invoice 1234 on the general form: nine lines (the first in 'UN' of a product weighed in KG, the
// second in unit '0'), a body observation of 160 characters, CIF freight of 50, two titles, three tax
// rows, nine classifications, an additional observation.
QStringList paginaContinuo() {
  QStringList p = {
      "3,103 [normal] XX",
      "4,149 [comp12] 001234",
      "85,149 [comp12] 001234",
      "10,3 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "10,55 [normal] 5.101",
      "13,3 [normal] 1 - MERCADO BOM PRECO LTDA",
      "13,104 [normal] 12.345.678/0001-95",
      "13,150 [normal] 04/03/2024",
      "15,3 [normal] RUA DAS FLORES 100",
      "15,90 [normal] CENTRO",
      "15,119 [normal] 86000-000",
      "15,150 [normal] 04/03/2024",
      "17,3 [normal] LONDRINA",
      "17,66 [normal] (43) 3333-4444",
      "17,95 [normal] PR",
      "17,103 [normal] 9012345678",
      "17,150 [normal] 10:00:00",
      "20,17 [normal] QUATRO MIL E QUINHENTOS REAIS",
      "21,107 [normal] 123-1",
      "21,130 [normal] 03/04/2024",
      "21,149 [normal]   2.250,00",
      "22,107 [normal] 123-2",
      "22,130 [normal] 03/05/2024",
      "22,149 [normal]   2.250,00",
      "37,7 [normal] " + QString(150, u'A'),
      "38,7 [normal] BBBBBBBBBB",
      "39,11 [normal] " + kCif + "50,00",
      "57,19 [normal] 4.500,00",
      "57,50 [normal] 480,00",
      "57,85 [normal] 0,00",
      "57,115 [normal] 0,00",
      "57,145 [normal] 4.500,00",
      "59,19 [normal] 0,00",
      "59,50 [normal] 0,00",
      "59,85 [normal] 0,00",
      "59,115 [normal] 0,00",
      "59,145 [normal] 4.500,00",
      "63,3 [normal] O PROPRIO",
      "63,99 [normal] 1",
      "63,107 [comp12] ABC1234",
      "67,11 [normal] 10",
      "67,23 [normal] CAIXAS",
      "67,125 [normal]     110,50",
      "67,149 [normal]     100,00",
      "71,3 [normal] MERCADORIA PRODUZIDA POR GORVANT ALIMENTOS 1 SIF 121",
      "72,3 [normal] PEDIDO DO CLIENTE 77",
      "72,87 [normal]    5101",
      "72,93 [normal]     3.000,00",
      "72,110 [normal] " + esq("ICMS NORMAL", 22),
      "72,125 [normal]       360,00",
      "72,143 [normal] 12,00",
      "73,87 [normal]    5102",
      "73,93 [normal]     1.000,00",
      "73,110 [normal] " + esq("ICMS REVENDA", 22),
      "73,125 [normal]       120,00",
      "73,143 [normal] 12,00",
      "74,87 [normal]    5405",
      "74,93 [normal]       500,00",
      "74,110 [normal] " + esq("ICMS ST", 22),
      "74,125 [normal]         0,00",
      "74,143 [normal] 0,00",
      "76,88 [normal] A1-02010001",
      "76,104 [normal] A2-02010002",
      "76,120 [normal] A3-02010003",
      "76,136 [normal] A4-02010004",
      "77,88 [normal] A5-02010005",
      "77,104 [normal] A6-02010006",
      "77,120 [normal] A7-02010007",
      "77,136 [normal] A8-02010008",
      "78,88 [normal] A9-02010009",
      "85,40 [normal] Cliente: 1 - MERCADO BOM PRECO LTDA",
      "85,108 [normal] Valor Total: 4.500,00",
  };
  // Items from line 28: product i with i pieces (none in unit '0'), 10 i kg, unit price 10 (0 in
  // unit '0'), value 100 i; the unit printed is the product's weight unit.
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(27 + i);
    const QString n = QString::number(i);
    p << l + ",2 [normal]      10" + n << l + ",14 [normal] PRODUTO " + n
      << l + ",61 [normal]      00" + (i == 2 ? QStringLiteral("0") : n) << l + ",71 [normal] A" + n
      << l + ",79 [normal] 000" << l + ",89 [normal] KG" << l + ",100 [normal]      " + n + "0,00"
      << l + ",120 [normal] " + (i == 2 ? QStringLiteral("    0,0000") : QStringLiteral("   10,0000"))
      << l + ",140 [normal]     " + n + "00,00" << l + ",153 [normal] 12,0" << l + ",157 [normal] 0,0";
  }
  return p;
}

class Continuo : public AvulsaTest {
 public:
  QString situacao(int seq) {
    return committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
  }
  // The carry-forward and brought-forward texts of a form, as "line,column text".
  QStringList transportes(int p) {
    QStringList r;
    for (const QString& t : pagina(0, p))
      if (t.contains(QStringLiteral("TRANSPORT")))
        r << t;
    return r;
  }
  // The texts of a form at one column between two lines (the item lines' values, say).
  QStringList naColuna(int p, int coluna, int de = 1, int ate = 52) {
    QStringList r;
    for (const QString& t : pagina(0, p)) {
      const QString posicao = t.section(u' ', 0, 0);
      const int linha = posicao.section(u',', 0, 0).toInt();
      if (posicao.section(u',', 1, 1).toInt() == coluna && linha >= de && linha <= ate)
        r << t;
    }
    return r;
  }
  int asteriscos(int p) {
    int n = 0;
    for (const QString& t : pagina(0, p))
      n += t.endsWith(QStringLiteral("] *")) || t.endsWith(QStringLiteral("**"));
    return n;
  }
  // An invoice of n single-line items, item i worth i.
  void notaDeItens(int seq, int n) {
    nota(seq, 1234);
    for (int i = 1; i <= n; ++i)
      linha(seq, 1, 1, 1, i);
  }
};

QString valor(double v) { return zorda::printing::formatNumber(v, QStringLiteral("##,###,##0.00")); }
double soma(int n) { return n * (n + 1) / 2.0; }

TEST_F(Continuo, OFormularioDaNotaEAPosImpressao) {
  notaDoFormulario(7001, QString(150, u'A') + QString(10, u'B'));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantContinuo, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 88);
  EXPECT_EQ(pg.columns, 165);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  EXPECT_EQ(pagina(), ordena(paginaContinuo()));
  EXPECT_EQ(situacao(7001), QStringLiteral("I"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("1234"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER")),
            QStringLiteral("1234-1,1234-2"));
}

// A form holds its limit of item-area lines; the next line carries: the carry text on the line below
// the area, asterisks over the bottom fields, the header again, the brought-forward text on the line
// after the restart line and the pending item below it.
TEST_F(Continuo, QuebraDeFormularioDosTresFormularios) {
  struct Caso {
    const char* nome;
    ProcedimentoAvulsa layout;
    int limite, reinicio, valorColuna, numeroLinha;
  };
  const Caso casos[] = {{"Continuo", ImprimeNotaAvulsaGorvantContinuo, 25, 27, 140, 4},
                        {"Pentrova", ImprimeNotaAvulsaGorvantPentrova, 24, 27, 110, 1},
                        {"Belvosta", ImprimeNotaAvulsaGorvantBelvosta, 25, 26, 140, 3}};
  int seq = 7000;
  for (const Caso& c : casos) {
    for (int n : {c.limite, c.limite + 1}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.nome)).arg(n).toStdString());
      captura.clear();
      notaDeItens(++seq, n);
      ASSERT_TRUE(imprime(c.layout, {seq}));
      if (n == c.limite) {
        EXPECT_EQ(paginas(), 1);
        EXPECT_TRUE(transportes(0).isEmpty());
        EXPECT_EQ(asteriscos(0), 0);
        EXPECT_EQ(naColuna(0, c.valorColuna).size(), n);
        continue;
      }
      ASSERT_EQ(paginas(), 2);
      const QString saida = QStringLiteral("%1,10 [normal] A TRANSPORTAR....           ").arg(c.reinicio + c.limite + 1);
      const QString entrada = QStringLiteral("%1,10 [normal] DE TRANSPORTE....           ").arg(c.reinicio + 1);
      EXPECT_EQ(transportes(0), QStringList{saida + valor(soma(c.limite))});
      EXPECT_EQ(asteriscos(0), 22);
      EXPECT_EQ(transportes(1), QStringList{entrada + valor(soma(c.limite))});
      EXPECT_EQ(asteriscos(1), 0);
      EXPECT_EQ(naColuna(1, c.valorColuna),
                QStringList{QStringLiteral("%1,%2 [normal] %3").arg(c.reinicio + 2).arg(c.valorColuna).arg(direita(valor(n), 10))});
      // The header on both forms, the totals on the last only.
      for (int p : {0, 1})
        EXPECT_TRUE(pagina(0, p).contains(QStringLiteral("%1,147 [comp12] 001234").arg(c.numeroLinha)) ||
                    pagina(0, p).contains(QStringLiteral("%1,149 [comp12] 001234").arg(c.numeroLinha)));
      EXPECT_EQ(situacao(seq), QStringLiteral("I"));
    }
  }
}

// Sixty items: 25, 24 and 11 a form, the carried totals those of the first 25 and 49; the amount in
// words and the titles on the first form, the totals on the third.
TEST_F(Continuo, SessentaItensEmTresFormularios) {
  notaDeItens(7001, 60);
  titulo(70011, 7001, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 2250);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantContinuo, {7001}));
  ASSERT_EQ(paginas(), 3);
  EXPECT_EQ(naColuna(0, 140).size(), 25);
  EXPECT_EQ(naColuna(1, 140).size(), 24);
  EXPECT_EQ(naColuna(2, 140).size(), 11);
  EXPECT_EQ(transportes(0), QStringList{"53,10 [normal] A TRANSPORTAR....           " + valor(soma(25))});
  EXPECT_EQ(transportes(1), (QStringList{"28,10 [normal] DE TRANSPORTE....           " + valor(soma(25)),
                                         "53,10 [normal] A TRANSPORTAR....           " + valor(soma(49))}));
  EXPECT_EQ(transportes(2), QStringList{"28,10 [normal] DE TRANSPORTE....           " + valor(soma(49))});
  EXPECT_EQ(naColuna(2, 140).last(), QStringLiteral("39,140 [normal]      60,00"));
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("20,17 [normal] QUATRO MIL E QUINHENTOS REAIS")));
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("21,107 [normal] 123-1")));
  for (int p : {1, 2}) {
    EXPECT_TRUE(naColuna(p, 17).isEmpty());
    EXPECT_TRUE(naColuna(p, 107).isEmpty());
    EXPECT_TRUE(pagina(0, p).contains(QStringLiteral("13,3 [normal] 1 - MERCADO BOM PRECO LTDA")));
  }
  EXPECT_TRUE(pagina(0, 2).contains(QStringLiteral("85,108 [normal] Valor Total: 4.500,00")));
  EXPECT_FALSE(pagina(0, 1).contains(QStringLiteral("85,108 [normal] Valor Total: 4.500,00")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("57,145 [normal] ********")));
  EXPECT_FALSE(pagina(0, 2).contains(QStringLiteral("57,145 [normal] ********")));
}

// The 25th line's item with a description of three slices: its value is carried, its second and
// third slices open the next form below the brought-forward line; a description of 230 characters
// takes six lines; the next item follows them.
TEST_F(Continuo, DescricaoAtravessaAQuebra) {
  nota(7001, 1234);
  for (int i = 1; i <= 24; ++i)
    linha(7001, 1, 1, 1, 1);
  linha(7001, 1, 1, 1, 100, QString(45, u'X') + QString(45, u'Y') + QString(10, u'Z'));
  linha(7001, 1, 1, 1, 7, QString(230, u'W'));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantContinuo, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(transportes(0), QStringList{"53,10 [normal] A TRANSPORTAR....           " + valor(124)});
  EXPECT_TRUE(pagina(0, 0).contains("52,14 [normal] " + QString(45, u'X')));
  QStringList descricoes = naColuna(1, 14);
  EXPECT_EQ(descricoes, ordena({"29,14 [normal] " + QString(45, u'Y'), "30,14 [normal] " + QString(10, u'Z'),
                                "31,14 [normal] " + QString(45, u'W'), "32,14 [normal] " + QString(45, u'W'),
                                "33,14 [normal] " + QString(45, u'W'), "34,14 [normal] " + QString(45, u'W'),
                                "35,14 [normal] " + QString(45, u'W'), "36,14 [normal] WWWWW"}));
  EXPECT_EQ(naColuna(1, 140), QStringList{"31,140 [normal]       7,00"});
}

// Observation slices and the CIF line take item-area lines and open a form of their own.
TEST_F(Continuo, ObservacaoECifAbremFormulario) {
  nota(7001, 1234, 1, QStringLiteral("G"), 4500, 50);
  for (int i = 1; i <= 24; ++i)
    linha(7001, 1, 1, 1, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :c"), {{QStringLiteral("c"), QString(400, u'O')}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantContinuo, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains("52,7 [normal] " + QString(150, u'O')));
  EXPECT_EQ(transportes(0), QStringList{"53,10 [normal] A TRANSPORTAR....           " + valor(24)});
  EXPECT_EQ(naColuna(1, 7), ordena({"29,7 [normal] " + QString(150, u'O'), "30,7 [normal] " + QString(100, u'O')}));
  EXPECT_EQ(naColuna(1, 11), QStringList{"31,11 [normal] " + kCif + "50,00"});
}

// Two invoices in one call: each its own forms, the running total from 0.
TEST_F(Continuo, DuasNotasCadaUmaComSeuTotal) {
  notaDeItens(7001, 26);
  notaDeItens(7002, 27);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantContinuo, {7001, 7002}));
  ASSERT_EQ(paginas(), 4);
  EXPECT_EQ(transportes(2), QStringList{"53,10 [normal] A TRANSPORTAR....           " + valor(soma(25))});
  EXPECT_EQ(naColuna(3, 140).size(), 2);
}

// The unlimited lists: Pentrova's and Belvosta's classifications one a line at column 3; Belvosta's
// six titles from line 19, its number at 69,108 and company 9's producer.
TEST_F(Continuo, PentrovaEBelvosta) {
  notaDaPagina(7001, 1234);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantPentrova, {7001}));
  QStringList classes;
  for (int i = 1; i <= 9; ++i)
    classes << QStringLiteral("%1,3 [normal] A%2-0201000%2").arg(72 + i).arg(i);
  QStringList coluna3;
  for (const QString& t : pagina())
    if (t.contains(QStringLiteral(",3 [normal] A")))
      coluna3 << t;
  EXPECT_EQ(coluna3, ordena(classes));
  EXPECT_TRUE(pagina().contains(QStringLiteral("9,2 [comp20] VENDA PRODUCAO DO ESTABELECIMENTO")));
  EXPECT_TRUE(pagina().contains(QStringLiteral("22,22 [normal] 123-1")));
  EXPECT_TRUE(pagina().contains(QStringLiteral("23,63 [normal]   2.250,00")));
  EXPECT_TRUE(naColuna(0, 17).isEmpty());  // no amount in words

  captura.clear();
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF) VALUES (9, 'X', 'FRIG', '99')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (9, 1)"));
  nota(7002, 555, 9);
  linha(7002, 1, 1, 1, 1);
  for (int i = 1; i <= 7; ++i)
    titulo(70020 + i, 7002, QStringLiteral("T%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), 1);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantBelvosta, {7002}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(QStringLiteral("64,3 [normal] MERCADORIA PRODUZIDA POR Ombrela. IND. COM. ALIM. LTDA. SIF 99")));
  EXPECT_TRUE(p.contains(QStringLiteral("69,108 [normal] 000555")));
  EXPECT_TRUE(p.contains(QStringLiteral("19,107 [normal] T1")));
  EXPECT_TRUE(p.contains(QStringLiteral("24,107 [normal] T6")));
  EXPECT_EQ(naColuna(0, 107).size(), 6);  // the seventh is not printed
  EXPECT_TRUE(naColuna(0, 157).isEmpty());  // no IPI column
}

// Pentrova's first tax summary row shares line 71 and column 3 with the additional observation's
// second line: the bottom blocks print in the form's order, the observation before the summary, so
// the summary's characters stand over the observation on the printed line (its blanks leave it).
TEST_F(Continuo, PentrovaResumoSobreAObservacao) {
  notaDaPagina(7001, 1234);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = :o"),
       {{QStringLiteral("o"), QString(70, u'O') + QString(70, u'P')}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantPentrova, {7001}));
  const QStringList grade = captura.documents().at(0).document.pages.at(0).grid();
  const QString p = QStringLiteral("P");
  EXPECT_EQ(grade.at(69), "  " + QString(70, u'O'));
  EXPECT_EQ(grade.at(70), "  " + p.repeated(3) + "5101" + p.repeated(4) + "3.000,00" + p.repeated(4) + "ICMSPNORMAL" +
                              p.repeated(13) + "360,00" + p.repeated(4) + "12,00" + p.repeated(8));
}

// Companies 4 and 5 go to the plant sheets, which print; the call then ends by the silent abort.
TEST_F(Continuo, Empresa4ImprimeNaFolhaDeSorvalde) {
  notaDaPagina(7001, 1234, 4);
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaGorvantContinuo, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 96);
  EXPECT_EQ(pg.columns, 150);
  EXPECT_EQ(situacao(7001), QStringLiteral("I"));
}

}  // namespace

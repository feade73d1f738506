// The Yastren standalone-invoice forms: the fixture invoice's pages on the main and the company-6
// form written out from their tables, the breaks at 12/13 and 13/14 lines, a page that turns on a
// description's further slice, the company redirect, the due-dates line.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Yastren.h"
#include "platform/printing/displayformat.h"

using namespace zorda::layouts::avulsa;

namespace {

const QStringList kResumo = {
    "%1,2 [normal]    5101",     "%1,11 [normal]     3.000,00", "%1,24 [normal] ICMS NORMAL           ",
    "%1,49 [normal]       360,00", "%1,66 [normal] 12,00",       "%2,2 [normal]    5102",
    "%2,11 [normal]     1.000,00", "%2,24 [normal] ICMS REVENDA          ", "%2,49 [normal]       120,00",
    "%2,66 [normal] 12,00",      "%3,2 [normal]    5405",       "%3,11 [normal]       500,00",
    "%3,24 [normal] ICMS ST               ", "%3,49 [normal]         0,00", "%3,66 [normal] 0,00"};

QStringList resumo(int primeira) {
  QStringList r;
  for (const QString& t : kResumo)
    r << QString(t).replace(QStringLiteral("%1"), QString::number(primeira)).replace(QStringLiteral("%2"), QString::number(primeira + 1))
             .replace(QStringLiteral("%3"), QString::number(primeira + 2));
  return r;
}

QStringList classificacoes(int coluna) {
  QStringList r;
  for (int i = 1; i <= 8; ++i)
    r << QStringLiteral("%1,%2 [normal] A%3-0201000%3").arg(i <= 4 ? 57 : 58).arg(QList<int>{coluna, 18, 34, 50}.at((i - 1) % 4)).arg(i);
  return r;
}

// Invoice 1234 on the main form: nine lines, TIPO 'P' but the ninth ('S'); the first in 'UN' of a
// product weighed in KG, the second in unit '0' (no values, as the service line).
QStringList paginaYastren() {
  QStringList p = {
      "4,106 [comp12] XX",
      "4,144 [comp12] 001234",
      "9,2 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "9,49 [normal] 5.101",
      "12,2 [normal] 1 - MERCADO BOM PRECO LTDA",
      "12,104 [normal] 12.345.678/0001-95",
      "12,148 [normal] 04/03/2024",
      "14,4 [normal] RUA DAS FLORES 100",
      "14,90 [normal] CENTRO",
      "14,124 [normal] 86000-000",
      "14,148 [normal] 04/03/2024",
      "16,4 [normal] LONDRINA",
      "16,66 [normal] (43) 3333-4444",
      "16,95 [normal] PR",
      "16,106 [normal] 9012345678",
      "35,2 [normal] ENTREGAR PELA MANHA",
      "39,12 [normal] 4.500,00",
      "39,44 [normal] 480,00",
      "39,80 [normal] 0,00",
      "39,110 [normal] 0,00",
      "39,138 [normal] 4.500,00",
      "41,12 [normal] 50,00",
      "41,44 [normal] 0,00",
      "41,80 [normal] 0,00",
      "41,110 [normal] 0,00",
      "41,138 [normal] 4.500,00",
      "44,2 [normal] O PROPRIO",
      "44,98 [normal] 1",
      "44,102 [comp12] ABC1234",
      "48,12 [normal] 10",
      "48,20 [normal] CAIXAS",
      "48,116 [normal] 110,500",
      "48,142 [normal] 100,000",
      "50,2 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "61,30 [normal] Cliente: 1 - MERCADO BOM PRECO LTDA",
      "61,95 [normal] Valor Total: 4.500,00",
      "62,142 [expandido] 001234",
  };
  p << resumo(51) << classificacoes(2);
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(19 + i);
    const QString n = QString::number(i);
    p << l + ",2 [normal]     10" + n << l + ",12 [normal] PRODUTO " + n;
    if (i == 2 || i == 9)
      continue;
    p << l + ",58 [normal]  " + n + "0,00" << l + ",70 [normal] A" + n << l + ",75 [normal] 000"
      << l + ",81 [normal] " + (i == 1 ? QStringLiteral("UN") : QStringLiteral("KG")) << l + ",87 [normal]     00" + n
      << l + ",100 [normal]    10,0000" << l + ",120 [normal]     " + n + "00,00" << l + ",136 [normal] 12,0"
      << l + ",142 [normal] 0,0" << l + ",150 [normal]     0,00";
  }
  return p;
}

// The same invoice of company 6 on its own form: every line with its values; one title.
QStringList paginaEmpresa6() {
  QStringList p = {
      "4,108 [comp12] XX",
      "4,144 [comp12] 001234",
      "9,5 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "9,50 [normal] 5.101",
      "12,5 [normal] 1 - MERCADO BOM PRECO LTDA",
      "12,105 [normal] 12.345.678/0001-95",
      "12,148 [normal] 04/03/2024",
      "14,5 [normal] RUA DAS FLORES 100",
      "14,90 [normal] CENTRO",
      "14,124 [normal] 86000-000",
      "14,148 [normal] 04/03/2024",
      "16,5 [normal] LONDRINA",
      "16,66 [normal] (43) 3333-4444",
      "16,96 [normal] PR",
      "16,106 [normal] 9012345678",
      "35,4 [normal] ENTREGAR PELA MANHA",
      "39,12 [normal] 4.500,00",
      "39,44 [normal] 480,00",
      "39,80 [normal] 0,00",
      "39,110 [normal] 0,00",
      "39,138 [normal] 4.500,00",
      "41,12 [normal] 50,00",
      "41,44 [normal] 0,00",
      "41,80 [normal] 0,00",
      "41,110 [normal] 0,00",
      "41,138 [normal] 4.500,00",
      "44,4 [normal] O PROPRIO",
      "44,100 [normal] 1",
      "44,104 [comp12] ABC1234",
      "48,12 [normal] 10",
      "48,22 [normal] CAIXAS",
      "48,118 [normal] 110,500",
      "48,144 [normal] 100,000",
      "51,3 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "56,5 [normal] Data Vencimento: 03/04/2024",
      "62,31 [normal] Cliente: 1 - MERCADO BOM PRECO LTDA",
      "62,96 [normal] Valor Total: 4.500,00",
      "62,142 [expandido] 001234",
  };
  p << resumo(52) << classificacoes(3);
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(19 + i);
    const QString n = QString::number(i);
    p << l + ",6 [normal]     10" + n << l + ",22 [normal] PRODUTO " + n << l + ",63 [normal] A" + n
      << l + ",67 [normal] 000"
      << l + ",75 [normal] " + (i == 1 ? QStringLiteral("UN") : i == 2 ? QStringLiteral("0") : QStringLiteral("KG"))
      << l + ",82 [normal]     00" + (i == 2 ? QStringLiteral("0") : n)
      << l + ",97 [normal] " + (i == 2 ? QStringLiteral("    0,0000") : QStringLiteral("   10,0000"))
      << l + ",112 [normal]     " + n + "00,00" << l + ",135 [normal] 12" << l + ",142 [normal] 0"
      << l + ",150 [normal] 0,00";
  }
  return p;
}

class Yastren : public AvulsaComDialogoTest {
 public:
  void SetUp() override {
    AvulsaComDialogoTest::SetUp();
    for (int e : {2, 6, 7}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (:c, 'YASTREN', 'FRIG')"),
           {{QStringLiteral("c"), e}});
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:c, 999)"),
           {{QStringLiteral("c"), e}});
    }
  }
  void produtos() { exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'P'")); }
  // What a page holds on the carry lines and below the item area down to the totals (32 to 38).
  QStringList abaixoDosItens(int p, int de) {
    QStringList r;
    for (const QString& t : pagina(0, p)) {
      const int linha = t.section(u',', 0, 0).toInt();
      if (linha >= de && linha < 39)
        r << t;
    }
    return r;
  }
};

QString saida(int linha, double v) {
  return QString::number(linha) + ",28 [normal] A TRANSPORTAR....    " +
         zorda::printing::formatNumber(v, QStringLiteral("##,###,##0.00"));
}
QString entrada(int linha, double v) {
  return QString::number(linha) + ",10 [normal] DE TRANSPORTE .....  " +
         zorda::printing::formatNumber(v, QStringLiteral("###,###,##0.00"));
}

TEST_F(Yastren, AFolhaDaNotaEAPosImpressao) {
  notaDoFormulario(7001, QStringLiteral("ENTREGAR PELA MANHA"));
  produtos();
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'S' WHERE CODIGO_PRODUTO = 109"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaYastren, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 66);
  EXPECT_EQ(pg.columns, 166);
  EXPECT_EQ(pagina(), ordena(paginaYastren()));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

TEST_F(Yastren, AFolhaDaEmpresa6) {
  notaDoFormulario(7001, QStringLiteral("ENTREGAR PELA MANHA"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6"));
  exec(QStringLiteral("DELETE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 70012"));
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaYastren, {7001}));  // handed over, then the silent abort
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(pagina(), ordena(paginaEmpresa6()));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

// The highest company of the selection decides: 2 and 6 go whole to the company-6 form, 6 and 7 print
// whole on the main one.
TEST_F(Yastren, RedirecaoPelaMaiorEmpresa) {
  struct Caso {
    int a, b;
    bool empresa6;
  };
  for (const Caso& c : {Caso{2, 6, true}, Caso{6, 7, false}}) {
    SCOPED_TRACE(c.b);
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    nota(7001, 1234, c.a);
    nota(7002, 1235, c.b);
    EXPECT_EQ(imprime(ImprimeNotaAvulsaYastren, {7001, 7002}), !c.empresa6);
    ASSERT_EQ(paginas(), 2);
    for (int p = 0; p < 2; ++p)
      EXPECT_EQ(comTexto(p, QStringLiteral("XX")),
                QStringList{c.empresa6 ? QStringLiteral("4,108 [comp12] XX") : QStringLiteral("4,106 [comp12] XX")});
  }
}

// Main form 12 lines a page, 11 behind the brought-forward line on 21; the company-6 form 13, 12
// behind it on 20. A page that is full with the invoice ending there does not turn.
TEST_F(Yastren, QuebraDasDuasFolhas) {
  struct Caso {
    int empresa, itens, paginas, saida, entrada, primeiroItem;
  };
  const Caso casos[] = {{1, 12, 1, 0, 0, 0}, {1, 13, 2, 32, 21, 22}, {1, 23, 2, 32, 21, 22},
                        {6, 13, 1, 0, 0, 0}, {6, 14, 2, 33, 20, 21}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.empresa).arg(c.itens).toStdString());
    captura.clear();
    nota(++seq, 1234, c.empresa);
    for (int i = 1; i <= c.itens; ++i)
      linha(seq, 1, 1, 1, i);
    produtos();
    imprime(ImprimeNotaAvulsaYastren, {seq});
    ASSERT_EQ(paginas(), c.paginas);
    const int colunaValor = c.empresa == 6 ? 112 : 120;
    const int capacidade = c.empresa == 6 ? 13 : 12;
    if (c.paginas == 1) {
      EXPECT_EQ(abaixoDosItens(0, 20 + c.itens).filter(QStringLiteral("TRANSP")), QStringList{});
      continue;
    }
    const double transportado = capacidade * (capacidade + 1) / 2;
    EXPECT_EQ(abaixoDosItens(0, 20 + capacidade).filter(QStringLiteral("TRANSP")), QStringList{saida(c.saida, transportado)});
    EXPECT_EQ(comTexto(0, QStringLiteral("[normal] *")).size(), 22);
    EXPECT_EQ(comTexto(0, QStringLiteral("62,142 [expandido] 001234")).size(), 1);
    EXPECT_EQ(comTexto(1, QStringLiteral("DE TRANSPORTE")), QStringList{entrada(c.entrada, transportado)});
    EXPECT_EQ(comTexto(1, QStringLiteral("%1,%2 [normal]").arg(c.primeiroItem).arg(colunaValor)).size(), 1);
    EXPECT_EQ(comTexto(1, QStringLiteral("A TRANSPORTAR")), QStringList{});
    EXPECT_EQ(comTexto(1, QStringLiteral("[normal] *")).size(), 0);
  }
}

// Two-line descriptions: each page turns when full and another line follows, also on a further
// slice of a description; nothing runs below the item area.
TEST_F(Yastren, ContinuacaoViraAFolha) {
  nota(7001, 1234);
  for (int i = 1; i <= 12; ++i)
    linha(7001, 1, 1, 1, 1, QString(40, u'A') + QStringLiteral("SEGUNDA"));
  produtos();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaYastren, {7001}));
  ASSERT_EQ(paginas(), 3);  // 24 lines: 12, 11 and 1
  EXPECT_EQ(abaixoDosItens(0, 32), QStringList{saida(32, 6)});
  EXPECT_EQ(abaixoDosItens(1, 33), QStringList{saida(33, 12)});
  EXPECT_EQ(comTexto(1, QStringLiteral("32,12 [normal]")), QStringList{"32,12 [normal] " + QString(40, u'A')});
  EXPECT_EQ(comTexto(2, QStringLiteral("DE TRANSPORTE")), QStringList{entrada(21, 12)});
  EXPECT_EQ(comTexto(2, QStringLiteral("22,12 [normal]")), QStringList{QStringLiteral("22,12 [normal] SEGUNDA")});
}

// A line without quantity, of a service or with a description over 200 characters prints its code
// and its description in slices of 140, and carries nothing.
TEST_F(Yastren, LinhasSemValores) {
  nota(7001, 1234);
  linha(7001, 1, 0, 1, 10);
  linha(7001, 2, 1, 1, 20, QString(140, u'L') + QString(70, u'M'));
  linha(7001, 3, 1, 1, 30);
  linha(7001, 4, 1, 1, 40);
  produtos();
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'S' WHERE CODIGO_PRODUTO = 103"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaYastren, {7001}));
  EXPECT_EQ(comTexto(0, QStringLiteral(",120 [normal]")), QStringList{QStringLiteral("24,120 [normal]      40,00")});
  EXPECT_TRUE(pagina().contains("21,12 [normal] " + QString(140, u'L')));
  EXPECT_TRUE(pagina().contains("22,12 [normal] " + QString(70, u'M')));
  EXPECT_EQ(comTexto(0, QStringLiteral(",2 [normal]     10")).size(), 4);
}

// The due-dates line of company 6: no title, one, two of one due date.
TEST_F(Yastren, VencimentosDaEmpresa6) {
  struct Caso {
    int titulos;
    const char* texto;
  };
  for (const Caso& c : {Caso{0, "Data Vencimento: "}, Caso{1, "Data Vencimento: 03/04/2024"},
                        Caso{2, "Data Vencimento:  / 03/04/2024"}}) {
    SCOPED_TRACE(c.titulos);
    captura.clear();
    const int seq = 7001 + c.titulos;
    nota(seq, 1234, 6);
    linha(seq, 1, 1, 1, 1);
    for (int t = 1; t <= c.titulos; ++t)
      titulo(seq * 10 + t, seq, QStringLiteral("1234-%1").arg(t), QStringLiteral("03/04/2024"), 10);
    imprime(ImprimeNotaAvulsaYastren, {seq});
    EXPECT_EQ(comTexto(0, QStringLiteral("56,5 ")), QStringList{"56,5 [normal] " + QString::fromUtf8(c.texto)});
  }
}

// The ICMS-group observations: on the main form from line 32 in slices of 139, 159 and 152; on the
// company-6 form on the line after the item area while that is above 23 (else from 35), and the rows
// of the RICMS regime only for a client under it.
TEST_F(Yastren, ObservacoesDoGrupoIcms) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('PR', 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                      " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (1, 1, 1, 1, '000', :o, 0)"),
       {{QStringLiteral("o"), QString(139, u'G') + QString(159, u'H') + QStringLiteral("III")}});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                      " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (2, 1, 1, 1, '000',"
                      " 'REGIME DECRETO 49113', 1)"));
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1);
  produtos();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaYastren, {7001}));
  EXPECT_EQ(comTexto(0, QStringLiteral(",6 [normal]")),
            (QStringList{"32,6 [normal] " + QString(139, u'G'), "33,6 [normal] " + QString(159, u'H'),
                         QStringLiteral("34,6 [normal] III"), QStringLiteral("35,6 [normal] REGIME DECRETO 49113")}));

  struct Caso {
    int itens, regime;
    QStringList linhas;
  };
  const Caso casos[] = {{1, 0, {"22,6", "23,6", "24,6"}}, {3, 0, {"35,6", "36,6", "37,6"}},
                        {1, 1, {"22,6", "23,6", "24,6", "25,6"}}};
  int seq = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(&c - casos));
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET REGIME_RICMS_DECRETO_49113 = :r"), {{QStringLiteral("r"), c.regime}});
    nota(++seq, 1234, 6);
    for (int i = 0; i < c.itens; ++i)
      linha(seq, 1, 1, 1, 1);
    imprime(ImprimeNotaAvulsaYastren, {seq});
    QStringList linhas;
    for (const QString& t : comTexto(0, QStringLiteral(",6 [normal] ")))
      if (!t.contains(QStringLiteral("     101")))
        linhas << t.section(u' ', 0, 0);
    EXPECT_EQ(linhas, c.linhas);
  }
}

// The main form tags its statements, not its post-print block; the company-6 form tags nothing.
TEST(YastrenMarca, BlocoPosImpressaoSemMarca) {
  EXPECT_FALSE(blocoPosImpressao(layoutYastren()).contains(QStringLiteral("PRG#")));
  EXPECT_FALSE(blocoPosImpressao(layoutYastrenEmpresa6()).contains(QStringLiteral("PRG#")));
  EXPECT_TRUE(blocoPosImpressao(layoutYastren()).startsWith(QStringLiteral("BEGIN\n  UPDATE ZORDA_MAT.NOTA_SAIDA")));
}

}  // namespace

// The KelvascosPirovane standalone-invoice form: the fixture invoice's page written out from the
// form's table, the carry-forward break at 32 and 31 lines, seven titles, the produced-by line
// without SIF and the additional observation's two lines.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaKelvascosPirovane.h"
#include "platform/printing/displayformat.h"

using namespace zorda::layouts::avulsa;

namespace {

const QString kCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");

// Invoice 1234: nine lines (the first in 'UN' of a product weighed in KG, the second in unit '0'), a
// body observation of 160 characters, CIF freight of 50, two titles, an additional observation.
QStringList paginaKelvascos() {
  QStringList p = {
      "3,107 [normal] XX",
      "3,147 [negrito+comp12] 001234",
      "83,147 [comp12] 001234",
      "9,1 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "9,62 [normal] 5.101",
      "12,1 [normal] 1 - MERCADO BOM PRECO LTDA",
      "12,112 [normal] 12.345.678/0001-95",
      "12,142 [normal] 04/03/2024",
      "14,1 [normal] RUA DAS FLORES 100",
      "14,83 [normal] CENTRO",
      "14,120 [normal] 86000-000",
      "14,142 [normal] 04/03/2024",
      "16,1 [normal] LONDRINA",
      "16,72 [normal] (43) 3333-4444",
      "16,101 [normal] PR",
      "16,107 [normal] 9012345678",
      "16,142 [normal] 10:00:00",
      "18,107 [normal] 123-1",
      "18,130 [normal] 03/04/2024",
      "18,149 [normal]   2.250,00",
      "19,17 [normal] QUATRO MIL E QUINHENTOS REAIS",
      "19,107 [normal] 123-2",
      "19,130 [normal] 03/05/2024",
      "19,149 [normal]   2.250,00",
      "33,7 [normal] " + QString(150, u'A'),
      "34,7 [normal] BBBBBBBBBB",
      "35,11 [normal] " + kCif + "50,00",
      "59,17 [normal] 4.500,00",
      "59,50 [normal] 480,00",
      "59,82 [normal] 0,00",
      "59,115 [normal] 0,00",
      "59,150 [normal] 4.500,00",
      "61,17 [normal] 0,00",
      "61,50 [normal] 0,00",
      "61,82 [normal] 0,00",
      "61,115 [normal] 0,00",
      "61,150 [normal] 4.500,00",
      "64,3 [normal] O PROPRIO",
      "64,101 [normal] 1",
      "64,107 [comp12] ABC1234",
      "68,5 [normal] 10",
      "68,27 [normal] CAIXAS",
      "68,123 [normal]     110,50",
      "68,150 [normal]     100,00",
      "71,3 [normal] MERCADORIA PRODUZIDA POR GORVANT ALIMENTOS 1 SIF 121",
      "72,3 [normal] PEDIDO DO CLIENTE 77",
      "83,35 [normal] Cliente: 1 - MERCADO BOM PRECO LTDA",
      "83,100 [normal] Valor Total: 4.500,00",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(23 + i);
    const QString n = QString::number(i);
    p << l + ",1 [normal]      10" + n << l + ",10 [normal] PRODUTO " + n << l + ",66 [normal] A" + n
      << l + ",73 [normal] 000" << l + ",79 [normal] KG" << l + ",85 [normal]     000" + (i == 2 ? QStringLiteral("0") : n)
      << l + ",104 [normal] " + (i == 2 ? QStringLiteral("    0,0000") : QStringLiteral("   10,0000"))
      << l + ",136 [normal]     " + n + "00,00" << l + ",150 [normal] 12,0" << l + ",157 [normal] 0,0";
  }
  return p;
}

class Kelvascos : public AvulsaTest {
 public:
  QStringList comTexto(int p, const QString& parte) {
    QStringList r;
    for (const QString& t : pagina(0, p))
      if (t.contains(parte))
        r << t;
    return r;
  }
  QStringList valores(int p) {  // the item values of a page
    QStringList r;
    for (const QString& t : pagina(0, p))
      if (t.section(u' ', 0, 0).endsWith(QStringLiteral(",136")))
        r << t;
    return r;
  }
};

QString valor(double v) { return zorda::printing::formatNumber(v, QStringLiteral("##,###,##0.00")); }

TEST_F(Kelvascos, AFolhaDaNotaEAPosImpressao) {
  notaDoFormulario(7001, QString(150, u'A') + QString(10, u'B'));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaKelvascosPirovane, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 88);
  EXPECT_EQ(pg.columns, 165);
  EXPECT_EQ(pagina(), ordena(paginaKelvascos()));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

// 32 lines fit the first page; the 33rd opens the second behind the brought-forward line; the
// second holds 31 more, the 65th line opens a third.
TEST_F(Kelvascos, QuebraEm32E31Linhas) {
  struct Caso {
    int itens, paginas;
    QStringList saidas;  // the carried totals, page by page
  };
  const Caso casos[] = {{32, 1, {}}, {33, 2, {valor(32 * 33 / 2)}}, {63, 2, {valor(32 * 33 / 2)}},
                        {64, 3, {valor(32 * 33 / 2), valor(63 * 64 / 2)}}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    captura.clear();
    nota(++seq, 1234);
    for (int i = 1; i <= c.itens; ++i)
      linha(seq, 1, 1, 1, i);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaKelvascosPirovane, {seq}));
    ASSERT_EQ(paginas(), c.paginas);
    for (int p = 0; p < c.paginas; ++p) {
      SCOPED_TRACE(p);
      const bool ultima = p == c.paginas - 1;
      EXPECT_EQ(comTexto(p, QStringLiteral("A TRANSPORTAR")),
                ultima ? QStringList{} : QStringList{"56,10 [normal] A TRANSPORTAR....           " + c.saidas.at(p)});
      EXPECT_EQ(comTexto(p, QStringLiteral("DE TRANSPORTE")),
                p == 0 ? QStringList{} : QStringList{"24,10 [normal] DE TRANSPORTE....           " + c.saidas.at(p - 1)});
      EXPECT_EQ(comTexto(p, QStringLiteral("********")).size(), ultima ? 0 : 20);
      EXPECT_EQ(comTexto(p, QStringLiteral("comp12] 001234")).size(), 2);
      EXPECT_EQ(comTexto(p, QStringLiteral("Valor Total:")).size(), ultima ? 1 : 0);
    }
    EXPECT_EQ(valores(c.paginas - 1).size(), c.itens <= 32 ? c.itens : (c.itens - 32 - 1) % 31 + 1);
  }
}

// Eight titles print seven, the seventh on the first item's line; a description of 100 characters
// takes three lines; without SIF the produced-by line still prints; 70 and 71 characters of
// additional observation.
TEST_F(Kelvascos, TitulosDescricaoProduzidoEObservacao) {
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1, QString(45, u'X') + QString(45, u'Y') + QString(10, u'Z'));
  linha(7001, 1, 1, 1, 2);
  for (int i = 1; i <= 8; ++i)
    titulo(70010 + i, 7001, QStringLiteral("T%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), 1);
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET SIF = NULL WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', OBSERVACOES_ADICIONAIS = :o"),
       {{QStringLiteral("o"), QString(70, u'O')}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaKelvascosPirovane, {7001}));
  const QStringList p = pagina();
  EXPECT_EQ(comTexto(0, QStringLiteral(",107 [normal] T")).size(), 7);
  EXPECT_TRUE(p.contains(QStringLiteral("24,107 [normal] T7")));
  EXPECT_TRUE(p.contains("24,10 [normal] " + QString(45, u'X')));
  EXPECT_TRUE(p.contains("25,10 [normal] " + QString(45, u'Y')));
  EXPECT_TRUE(p.contains("26,10 [normal] " + QString(10, u'Z')));
  EXPECT_TRUE(p.contains(QStringLiteral("27,136 [normal]       2,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("71,3 [normal] MERCADORIA PRODUZIDA POR GORVANT ALIMENTOS 1 SIF ")));
  EXPECT_EQ(comTexto(0, QStringLiteral("OOOO")), QStringList{"72,3 [normal] " + QString(70, u'O')});

  captura.clear();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = :o"), {{QStringLiteral("o"), QString(71, u'O')}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaKelvascosPirovane, {7001}));
  EXPECT_EQ(comTexto(0, QStringLiteral("[normal] OO")), QStringList{"72,3 [normal] " + QString(70, u'O')});
  EXPECT_TRUE(pagina().contains(QStringLiteral("73,3 [normal] O")));
}

}  // namespace

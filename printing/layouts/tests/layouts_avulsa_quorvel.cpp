// The Quorvel standalone-invoice form: the fixture invoice's sheet written out from the form's
// table, the flowing titles and the limit of the item area as tables of cases.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaQuorvel.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

using namespace zorda::layouts::avulsa;

namespace {

const QString kCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");

// Invoice 1234: nine lines (the first in 'UN' of a product weighed in KG, the second in unit '0'),
// a body observation of 153 characters, CIF freight of 50, two titles.
QStringList paginaQuorvel() {
  QStringList p = {
      "4,96 [normal] XX",
      "4,128 [comp12] 001234",
      "9,1 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "9,52 [normal] 5.101",
      "12,1 [normal] 1 - MERCADO BOM PRECO LTDA",
      "12,96 [normal] 12.345.678/0001-95",
      "12,138 [normal] 04/03/2024",
      "14,1 [normal] RUA DAS FLORES 100",
      "14,83 [normal] CENTRO",
      "14,111 [normal] 86000-000",
      "14,138 [normal] 04/03/2024",
      "16,1 [normal] LONDRINA",
      "16,68 [normal] (43) 3333-4444",
      "16,89 [normal] PR",
      "16,96 [normal] 9012345678",
      "18,1 [normal] 123-1  03/04/2024  2.250,00",
      "18,38 [normal] 123-2  03/05/2024  2.250,00",
      "31,9 [normal] " + QString(150, u'A'),
      "32,9 [normal] BBB",
      "34,11 [normal] " + kCif + "50,00",
      "41,19 [normal] 4.500,00",
      "41,50 [normal] 480,00",
      "41,85 [normal] 0,00",
      "41,115 [normal] 0,00",
      "41,140 [normal] 4.500,00",
      "43,19 [normal] 0,00",
      "43,50 [normal] 0,00",
      "43,85 [normal] 0,00",
      "43,115 [normal] 0,00",
      "43,140 [normal] 4.500,00",
      "46,2 [normal] O PROPRIO",
      "46,73 [normal] 1",
      "46,79 [comp12] ABC1234",
      "50,11 [normal] 10",
      "50,20 [normal] CAIXAS",
      "50,105 [normal] 110,500",
      "50,138 [normal] 100,000",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(21 + i);
    const QString n = QString::number(i);
    const QString unidade = i == 1 ? QStringLiteral("UN") : i == 2 ? QStringLiteral("0") : QStringLiteral("KG");
    const QString unitario = i == 2 ? QStringLiteral("    0,0000") : QStringLiteral("   10,0000");
    p << l + ",1 [normal]   10" + n << l + ",9 [normal] PRODUTO " + n << l + ",76 [normal] A" + n
      << l + ",84 [normal] 000" << l + ",93 [normal] " + unidade << l + ",97 [normal]  " + n + "0,00"
      << l + ",108 [normal] " + unitario << l + ",127 [normal]     " + n + "00,00" << l + ",145 [normal] 12,0";
  }
  return p;
}

class Quorvel : public AvulsaTest {
 public:
  QString situacao(int seq) {
    return committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
  }
  QStringList naColuna(const QString& marca) {
    QStringList out;
    for (const QString& t : pagina())
      if (t.contains(marca))
        out << t;
    return out;
  }
};

TEST_F(Quorvel, AFolhaDaNotaEAPosImpressao) {
  nota(7001, 1234, 1, QStringLiteral("G"), 4500, 50);
  for (int i = 1; i <= 9; ++i)
    linha(7001, i, i, 10 * i, 100 * i);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_PRODUTO = 101"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = '0' WHERE CODIGO_PRODUTO = 102"));
  titulo(70012, 7001, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 2250);
  titulo(70011, 7001, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 2250);
  imposto(7001, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
  imposto(7001, 2, 5102, 1000, 12, 120, QStringLiteral("ICMS REVENDA"));
  imposto(7001, 3, 5405, 500, 0, 0, QStringLiteral("ICMS ST"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :c"),
       {{QStringLiteral("c"), QString(150, u'A') + QStringLiteral("BBB")}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaQuorvel, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 66);
  EXPECT_EQ(pg.columns, 160);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Seis);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  EXPECT_EQ(pagina(), ordena(paginaQuorvel()));
  EXPECT_EQ(situacao(7001), QStringLiteral("I"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("1234"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER")),
            QStringLiteral("1234-1,1234-2"));
}

// Titles of 25 characters: four to a line (columns 1, 36, 71, 106) from line 18; none below line 21.
TEST_F(Quorvel, TitulosCorremAteAColuna146ENaoPassamDaLinha21) {
  struct Caso {
    int titulos;
    QString ultimo;  // the last title printed
    int impressos;
  };
  const Caso casos[] = {{4, QStringLiteral("18,106"), 4},
                        {5, QStringLiteral("19,1"), 5},
                        {16, QStringLiteral("21,106"), 16},
                        {17, QStringLiteral("21,106"), 16}};
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1);
  int seq = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulos);
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
    exec(QStringLiteral("DELETE ZORDA_FIN.TITULO_RECEBER"));
    for (int i = 1; i <= c.titulos; ++i)
      titulo(++seq, 7001, QStringLiteral("123-%1").arg(i, 1, 36), QDate(2024, 4, 1).addDays(i).toString(QStringLiteral("dd/MM/yyyy")),
             100);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"));  // keeps the title numbers
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaQuorvel, {7001}));
    const QStringList impressos = naColuna(QStringLiteral("  100,00"));
    ASSERT_EQ(impressos.size(), c.impressos);
    QStringList ordemDeImpressao;
    for (const auto& t : captura.documents().at(0).document.pages.at(0).texts)
      if (t.text.endsWith(QStringLiteral("  100,00")))
        ordemDeImpressao << QStringLiteral("%1,%2").arg(t.line).arg(t.column);
    EXPECT_EQ(ordemDeImpressao.last(), c.ultimo);
    EXPECT_TRUE(pagina().contains(QStringLiteral("18,1 [normal] 123-1  02/04/2024  100,00")));
  }
}

// Item, observation and CIF lines count; 13 pass, 14 stop the call after the invoices before it.
TEST_F(Quorvel, LimiteDeTrezeLinhasComALinhaCif) {
  struct Caso {
    int itens;
    double frete;
    bool imprime;
    int linhaCif;  // 0: none
  };
  const Caso casos[] = {{13, 0, true, 0}, {14, 0, false, 0}, {12, 50, true, 34}, {13, 50, false, 0},
                        {10, 50, true, 33}, {11, 50, true, 34}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens * 100 + int(c.frete));
    captura.clear();
    const int anterior = ++seq, esta = ++seq;
    nota(anterior, 4567);
    linha(anterior, 1, 1, 1, 1);
    nota(esta, 4568, 1, QStringLiteral("G"), 4500, c.frete);
    for (int i = 0; i < c.itens; ++i)
      linha(esta, 1, 1, 1, 1);
    zorda::ui::ScriptedMessages script;
    if (!c.imprime)
      script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_EQ(imprime(ImprimeNotaAvulsaQuorvel, {anterior, esta}), c.imprime);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(anterior), QStringLiteral("I"));
    EXPECT_EQ(situacao(esta), c.imprime ? QStringLiteral("I") : QStringLiteral("G"));
    EXPECT_EQ(paginas(), c.imprime ? 2 : 1);
    if (c.imprime) {
      QStringList cif;
      for (const QString& t : pagina(0, 1))
        if (t.contains(kCif))
          cif << t;
      EXPECT_EQ(cif, c.linhaCif ? QStringList{QStringLiteral("%1,11 [normal] ").arg(c.linhaCif) + kCif + "50,00"} : QStringList{});
    }
  }
}

// The sheet goes through the spooler whatever the host had set.
TEST_F(Quorvel, ImprimePeloGerenciador) {
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1);
  rd.UsaGerenciadorImpr = false;
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaQuorvel, {7001}));
  EXPECT_TRUE(rd.UsaGerenciadorImpr);
  EXPECT_EQ(paginas(), 1);
}

// FOB: the freight in the totals and no CIF line; an invoice already printed keeps its rows.
TEST_F(Quorvel, FreteFobEReimpressaoSemGravar) {
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 75, TIPO_FRETE = 'F', SITUACAO = 'I'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaQuorvel, {7001}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(QStringLiteral("43,19 [normal] 75,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("46,73 [normal] 2")));
  EXPECT_TRUE(p.contains(QStringLiteral("4,128 [comp12] 001234")));
  EXPECT_TRUE(naColuna(kCif).isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("999"));
}

}  // namespace

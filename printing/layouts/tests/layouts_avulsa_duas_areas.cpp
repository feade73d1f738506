// The Rusdanne, Nuvalta and Guelvara standalone-invoice forms, which print goods and services in two
// areas with their carried amounts: the fixture invoice's page of each written out from the form's
// tables, and the pages of invoices that run over several forms.

#include "avulsatest.h"

#include <QRegularExpression>

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Guelvara.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Nuvalta.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Rusdanne.h"

using namespace zorda::layouts::avulsa;

namespace {

QString aDireita(const QString& t, int largura) { return t.rightJustified(largura); }
QString esq(const QString& t, int largura) { return t.leftJustified(largura); }

class DuasAreas : public AvulsaComDialogoTest {
 public:
  void item(int nota, const QString& tipo, int produto, double qtd, double total, const QString& descricao, double irrf = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO,"
                        " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, CODIGO_SITUACAO_TRIBUTARIA,"
                        " CODIGO_UNIDADE_MEDIDA, IRRF) VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :n, :t, :p, :d, :q, :w, 10, :v,"
                        " 12, '000', 'KG', :i)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("t"), tipo},
          {QStringLiteral("p"), produto > 0 ? QVariant(100 + produto) : QVariant()}, {QStringLiteral("d"), descricao},
          {QStringLiteral("q"), qtd}, {QStringLiteral("w"), 10 * qtd}, {QStringLiteral("v"), total}, {QStringLiteral("i"), irrf}});
  }
  // The fixture invoice: two goods (the first in 'UN' of a product weighed in KG), a service with
  // withheld tax, a discount, two titles, one ICMS row and the ISS, both observations.
  void fixture(int seq = 7001) {
    nota(seq, 1234);
    item(seq, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
    item(seq, QStringLiteral("P"), 2, 2, 200, QStringLiteral("PRODUTO 2"));
    item(seq, QStringLiteral("S"), 0, 1, 500, QStringLiteral("SERVICO DE CORTE"), 1);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_PRODUTO = 101"));
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 2250);
    titulo(seq * 10 + 1, seq, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 2250);
    imposto(seq, 1, 5101, 300, 12, 36, QStringLiteral("ICMS NORMAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, BASE_CALCULO,"
                        " ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:s, 2, 11, 500, 5, 25)"),
         {{QStringLiteral("s"), seq}});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                        " VALUES (:s, 'PR', 2, 6)"),
         {{QStringLiteral("s"), seq}});
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NA DOCA 3',"
                        " OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77' WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("s"), seq}});
  }
  QString situacao(int seq = 7001) {
    return committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
  }
  // The texts of every page at column `coluna`, as "page/line:text" in page and line order.
  QStringList naColuna(int coluna) {
    QStringList r;
    for (int p = 0; p < paginas(); ++p) {
      QStringList daPagina;
      for (const auto& t : captura.documents().at(0).document.pages.at(p).texts)
        if (t.column == coluna && !t.text.trimmed().isEmpty())
          daPagina << QStringLiteral("%1:%2").arg(t.line, 3, 10, QLatin1Char('0')).arg(t.text);
      std::sort(daPagina.begin(), daPagina.end());
      for (const QString& t : daPagina)
        r << QStringLiteral("%1/").arg(p + 1) + t;
    }
    return r;
  }
  void semPreview() {
    dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };
  }
};

// ---- Rusdanne

TEST_F(DuasAreas, RusdanneAPaginaDaNota) {
  fixture();
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaRusdanne, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 72);
  EXPECT_EQ(pg.columns, 83);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Seis);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S10cpp);
  QStringList p = {
      "6,52 [normal] XX",
      "6,70 [expandido] 001234",
      "11,2 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "11,28 [comp20] 5.101",
      "14,2 [comp17] 1 - MERCADO BOM PRECO LTDA",
      "14,53 [normal] 12.345.678/0001-95",
      "14,73 [normal] 04/03/2024",
      "16,2 [comp17] RUA DAS FLORES 100",
      "16,49 [comp17] CENTRO",
      "16,62 [normal] 86000-000",
      "16,73 [normal] 04/03/2024",
      "18,2 [normal] LONDRINA",
      "18,38 [comp17] (43) 3333-4444",
      "18,49 [normal] PR",
      "18,53 [normal] 9012345678",
      "21,8 [normal] 03/04/2024",
      "21,19 [normal]   2.250,00",
      "21,34 [normal] 03/05/2024",
      "21,45 [normal]   2.250,00",
      "39,8 [comp12] SERVICO DE CORTE",
      "40,8 [comp12] Imposto de Renda Retido na Fonte 5,00",
      "36,2 [comp12] ENTREGA NA DOCA 3",
      "42,70 [normal]      25,00",
      "44,70 [normal]     500,00",
      "47,3 [normal]     300,00",
      "47,20 [normal]      36,00",
      "47,70 [normal]     300,00",
      "49,3 [normal]       0,00",
      "49,36 [normal]       0,00",
      "49,50 [normal]       0,00",
      "49,70 [normal]   4.500,00",
      "52,2 [normal] O PROPRIO",
      "52,50 [normal] 2",
      "52,53 [comp12] ABC1234",
      "56,6 [normal] 10",
      "56,19 [normal] CAIXAS",
      "56,56 [normal]     110,50",
      "56,70 [normal]     100,00",
      "69,24 [comp17] 1 - MERCADO BOM PRECO LTDA",
      "69,57 [normal]    4500,00",
      "69,71 [expandido] 001234",
  };
  for (int i = 1; i <= 2; ++i) {
    const QString l = QString::number(24 + i), n = QString::number(i);
    p << l + ",2 [comp12]   10" + n << l + ",8 [comp12] PRODUTO " + n << l + ",36 [comp12] A" + n << l + ",40 [comp12] 000"
      << l + ",44 [comp12] " + (i == 1 ? "UN" : "KG") << l + ",46 [comp12]     00" + n << l + ",55 [comp12]     10,00"
      << l + ",65 [comp12]     " + n + "00,00" << l + ",76 [comp12] 12";
  }
  EXPECT_EQ(pagina(), ordena(p));
  EXPECT_EQ(situacao(), QStringLiteral("I"));
}

// Preview on (as the form sets it): the print button inactive, nothing recorded; off: active and
// recorded.
TEST_F(DuasAreas, RusdannePreview) {
  fixture();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaRusdanne, {7001}));
  ASSERT_EQ(dialogos.matrixPreviewButtons.size(), 1);
  EXPECT_EQ(dialogos.matrixPreviewButtons.at(0), zorda::printing::TStatBut::Inativo);
  EXPECT_EQ(situacao(), QStringLiteral("G"));
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaRusdanne, {7001}));
  EXPECT_EQ(rd.OpcoesPreview.BotaoImprimir, zorda::printing::TStatBut::Ativo);
  EXPECT_EQ(situacao(), QStringLiteral("I"));
}

// Ten goods: the tenth on 34, the carry on 35; the next form brings it forward on 25 and goes on at
// 26. A description of 28 characters takes two lines, its continuation on the next form when the
// first form is full.
TEST_F(DuasAreas, RusdanneDezProdutosEDescricaoNaQuebra) {
  nota(7001, 1234);
  for (int i = 1; i <= 9; ++i)
    item(7001, QStringLiteral("P"), i, 1, 100, QStringLiteral("PRODUTO %1").arg(i));
  item(7001, QStringLiteral("P"), 1, 1, 100, QString(27, u'A') + QStringLiteral("B"));
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaRusdanne, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(naColuna(8).mid(9), (QStringList{"1/034:" + QString(27, u'A'), "2/025:DE TRANSPORTE ..... 1.000,00", "2/026:B"}));
  EXPECT_EQ(naColuna(28).filter(QStringLiteral("TRANSPORTAR")), QStringList{"1/035:A TRANSPORTAR....    1.000,00"});
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("47,2 [normal] **********")));
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("69,71 [expandido] 001234")));
  EXPECT_FALSE(pagina(0, 0).contains(QStringLiteral("42,70 [normal] ******")));  // no services: no ISS masks
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("18,74 [normal] 10:00:00")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("49,70 [normal]   4.500,00")));
}

// Services only: five lines a page from 39 (a second description line counts, the withheld-tax line
// does not), the withheld tax once per service after its last line (the second service takes two
// passes), a running total; the carry holds the services started.
TEST_F(DuasAreas, RusdanneServicosComImpostoRetido) {
  nota(7001, 1234);
  item(7001, QStringLiteral("S"), 0, 1, 500, QString(27, u'C') + QString(27, u'D'), 1);    // two lines, one pass
  item(7001, QStringLiteral("S"), 0, 1, 1000, QString(27, u'E') + QString(27, u'F') + QStringLiteral("GG"), 1.6);  // two passes
  for (int i = 1; i <= 4; ++i)
    item(7001, QStringLiteral("S"), 0, 1, 10, QStringLiteral("SERVICO %1").arg(i));
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaRusdanne, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(naColuna(8), (QStringList{"1/039:" + QString(27, u'C'), "1/040:" + QString(27, u'D'),
                                      "1/041:Imposto de Renda Retido na Fonte 5,00", "1/042:" + QString(27, u'E'),
                                      "1/043:" + QString(27, u'F'), "1/044:GG", "1/045:Imposto de Renda Retido na Fonte 21,00",
                                      "2/040:SERVICO 1", "2/041:SERVICO 2", "2/042:SERVICO 3", "2/043:SERVICO 4"}));
  EXPECT_EQ(naColuna(28).filter(QStringLiteral("TRANSPORTAR")), QStringList{"1/046:A TRANSPORTAR....    1.500,00"});
  EXPECT_EQ(naColuna(2).filter(QStringLiteral("DE TRANSPORTE")), QStringList{"2/039:DE TRANSPORTE ..... 1.500,00"});
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("42,70 [normal] ******")));
}

// A carrier tax id: empty prints nothing, "." as it is, digits as FormataCNPJ writes them, a text
// without digits as stored (the call goes on).
TEST_F(DuasAreas, RusdanneCnpjDaTransportadora) {
  EXPECT_EQ(cnpjDaTransportadora(QString()), QString());
  EXPECT_EQ(cnpjDaTransportadora(QStringLiteral(".")), QStringLiteral("."));
  EXPECT_EQ(cnpjDaTransportadora(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(cnpjDaTransportadora(QStringLiteral("ISENTO")), QStringLiteral("ISENTO"));
  nota(7001, 1234);
  item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) VALUES (1, 'RAPIDO', 'ISENTO')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 1"));
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaRusdanne, {7001}));
  EXPECT_TRUE(pagina().contains(QStringLiteral("52,65 [normal] ISENTO")));
}

// A refused printer set-up drops the job: nothing printed, nothing recorded, the call ends quietly.
TEST_F(DuasAreas, SetupRecusadoNaoImprimeNemGrava) {
  const std::pair<const char*, ProcedimentoAvulsa> formularios[] = {{"Rusdanne", &ImprimeNotaAvulsaRusdanne},
                                                                    {"Nuvalta", &ImprimeNotaAvulsaNuvalta}};
  fixture();
  for (const auto& [nome, layout] : formularios) {
    SCOPED_TRACE(nome);
    captura.clear();
    semPreview();
    dialogos.setupAnswers = {false};
    EXPECT_FALSE(imprime(layout, {7001}));
    EXPECT_EQ(paginas(), 0);
    EXPECT_EQ(situacao(), QStringLiteral("G"));
  }
}

// ---- Nuvalta

TEST_F(DuasAreas, NuvaltaAPaginaDaNota) {
  fixture();
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET NOME_FANTAZIA = 'BOM PRECO'"));
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaNuvalta, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 96);
  EXPECT_EQ(pg.columns, 175);
  QStringList p = {
      "4,110 [normal] XX",
      "4,155 [normal] 001234",
      "11,2 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "11,62 [normal] 5.101",
      "15,2 [normal] 1 - MERCADO BOM PRECO LTDA",
      "15,110 [normal] 12.345.678/0001-95",
      "15,151 [normal] 04/03/2024",
      "17,2 [normal] RUA DAS FLORES 100",
      "17,90 [normal] CENTRO",
      "17,130 [normal] 86000-000",
      "17,151 [normal] 04/03/2024",
      "20,2 [normal] LONDRINA",
      "20,75 [normal] (43) 3333-4444",
      "20,103 [normal] PR",
      "20,115 [normal] 9012345678",
      "25,52 [normal]   2.250,00",
      "25,90 [normal] 03/04/2024",
      "25,120 [normal]   2.250,00",
      "25,149 [normal] 03/05/2024",
      "33,1 [normal] ENTREGA NA DOCA 3",
      "45,8 [comp12] SERVICO DE CORTE",
      "46,8 [comp12] Imposto de Renda Retido na Fonte 5,00",
      "60,3 [normal]     300,00",
      "60,40 [normal]      36,00",
      "60,145 [normal]     300,00",
      "63,3 [normal]       0,00",
      "63,60 [normal]       0,00",
      "63,110 [normal]       0,00",
      "63,145 [normal]   4.500,00",
      "67,2 [normal] O PROPRIO",
      "67,89 [normal] 2",
      "67,105 [normal] ABC1234",
      "72,6 [normal] 10",
      "72,30 [normal] CAIXAS",
      "72,90 [normal]     110,50",
      "72,150 [normal]     100,00",
      "82,26 [normal] PEDIDO DO CLIENTE 77",
      "90,80 [normal] BOM PRECO",
      "90,132 [normal] ABC1234",
      "90,151 [normal] 001234",
  };
  for (int i = 1; i <= 2; ++i) {
    const QString l = QString::number(30 + i), n = QString::number(i);
    p << l + ",1 [normal]   10" + n << l + ",11 [normal] PRODUTO " + n << l + ",69 [normal] " + aDireita(n + "0,000", 12)
      << l + ",87 [normal] A" + n << l + ",93 [normal] 000" << l + ",100 [normal] " + (i == 1 ? "UN" : "KG")
      << l + ",103 [normal]     00" + n << l + ",122 [normal]     10,00" << l + ",145 [normal]     " + n + "00,00"
      << l + ",160 [normal] 12";
  }
  EXPECT_EQ(pagina(), ordena(p));
  EXPECT_EQ(situacao(), QStringLiteral("I"));
}

// Two ICMS-group observations: each leaves a goods line blank; after the goods the body observation
// (151 characters: two lines) and the two texts; observations that reach a full goods area turn the
// page like goods lines.
TEST_F(DuasAreas, NuvaltaObservacoesDepoisDosProdutos) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('PR', 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1"));
  for (int g = 1; g <= 2; ++g)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113)"
                        " VALUES (:g, 1, 1, 1, '000', :o, 0)"),
         {{QStringLiteral("g"), g}, {QStringLiteral("o"), QStringLiteral("OBSERVACAO DO GRUPO %1").arg(g)}});
  nota(7001, 1234);
  for (int i = 1; i <= 5; ++i)
    item(7001, QStringLiteral("P"), i, 1, 100, QStringLiteral("PRODUTO %1").arg(i));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o"), {{QStringLiteral("o"), QString(150, u'O') + u'P'}});
  semPreview();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaNuvalta, {7001}));
  ASSERT_EQ(paginas(), 1);
  // goods on 31-35, the two observation rows leave 36 and 37 blank, the observations from 38
  EXPECT_EQ(naColuna(1).mid(5), (QStringList{"1/038:" + QString(150, u'O'), "1/039:P", "1/040:OBSERVACAO DO GRUPO 1",
                                             "1/041:OBSERVACAO DO GRUPO 2"}));

  // Eight goods: the observations reach the full area (ten lines) and turn the page.
  exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
  captura.clear();
  for (int i = 1; i <= 8; ++i)
    item(7001, QStringLiteral("P"), (i - 1) % 9 + 1, 1, 100, QStringLiteral("PRODUTO %1").arg(i));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaNuvalta, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(naColuna(1).mid(8), (QStringList{"1/041:" + QString(150, u'O'), "1/042:P", "2/032:OBSERVACAO DO GRUPO 1",
                                             "2/033:OBSERVACAO DO GRUPO 2"}));
  EXPECT_EQ(naColuna(28), QStringList{"1/043:A TRANSPORTAR....    800,00"});
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("63,145 [normal]   4.500,00")));
  EXPECT_FALSE(pagina(0, 0).contains(QStringLiteral("63,145 [normal]   4.500,00")));
}

TEST_F(DuasAreas, NuvaltaDialogoRecusado) {
  fixture();
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaNuvalta, {7001}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(situacao(), QStringLiteral("G"));
}

// ---- Guelvara

TEST_F(DuasAreas, GuelvaraAPaginaDaNota) {
  fixture();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 88);
  EXPECT_EQ(pg.columns, 166);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S12cpp);
  QStringList p = {
      "3,86 [normal] 001234",
      "4,63 [normal] XX",
      "11,1 [normal] 5101-VENDA PRODUCAO DO ESTABEL",
      "11,33 [normal] 5101",
      "14,2 [normal] MERCADO BOM PRECO LTDA",
      "14,63 [normal] 12.345.678/0001-95",
      "14,86 [normal] 04/03/2024",
      "16,2 [normal] RUA DAS FLORES 100",
      "16,49 [normal] CENTRO",
      "16,73 [normal] 86000-000",
      "16,86 [normal] 04/03/2024",
      "18,2 [normal] LONDRINA",
      "18,45 [normal] (43) 3333-4444",
      "18,59 [normal] PR",
      "18,63 [normal] 90123456-78",
      "21,1 [normal] Condicao.:",
      "21,28 [normal] 03/04/2024",
      "21,36 [normal]      2.250,00",
      "22,28 [normal] 03/05/2024",
      "22,36 [normal]      2.250,00",
      "30,7 [normal] ENTREGA NA DOCA 3",
      "42,5 [normal] " + esq("SERVICO DE CORTE", 38),
      "42,50 [normal]     001",
      "42,65 [normal]    10,0000",
      "42,74 [normal]     500,00",
      "44,8 [normal] " + esq("DESCONTO PROMOCIONAL", 38),
      "44,65 [normal]      2,00%",
      "44,74 [normal]       6,00",
      "48,84 [normal]      25,00",
      "53,84 [normal]     500,00",
      "58,8 [normal] 300,00",
      "58,24 [normal] 36,00",
      "58,50 [normal] 0,00",
      "58,70 [normal] 0,00",
      "58,82 [normal] 300,00",
      "60,8 [normal] 0,00",
      "60,24 [normal] 0,00",
      "60,50 [normal] 0,00",
      "60,70 [normal] 0,00",
      "60,82 [normal] 4.500,00",
      "63,4 [normal] O PROPRIO",
      "63,56 [normal] 2",
      "63,60 [normal] ABC1234",
      "67,10 [normal] 10",
      "67,20 [normal] CAIXAS",
      "67,72 [normal] 110,500",
      "67,85 [normal] 100,000",
      "70,7 [normal] PEDIDO DO CLIENTE 77",
      "84,87 [normal] 001234",
  };
  for (int i = 1; i <= 2; ++i) {
    const QString l = QString::number(25 + i), n = QString::number(i);
    p << l + ",1 [normal]    10" + n << l + ",8 [normal] " + esq("PRODUTO " + n, 38) << l + ",57 [normal] 000"
      << l + ",62 [normal] " + (i == 1 ? "UN" : "KG") << l + ",65 [normal]     00" + n << l + ",74 [normal]    10,0000"
      << l + ",84 [normal]     " + n + "00,00" << l + ",95 [normal] 12";
  }
  EXPECT_EQ(pagina(), ordena(p));
  EXPECT_EQ(situacao(), QStringLiteral("I"));
  EXPECT_EQ(rd.Tag, 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("999"));  // its post-print block leaves the sequence alone
}

// Goods only: the discount among the goods, after them, its value in the goods' carried amount;
// thirteen goods: twelve, the carry on 38, the next form's brought-forward line on 26 and the
// thirteenth on 27. The goods come in the text order of their line numbers (1, 10, 11, 12, 13, 2 ...).
TEST_F(DuasAreas, GuelvaraTrezeProdutosEDesconto) {
  nota(7001, 1234);
  imposto(7001, 1, 5101, 1300, 12, 156, QStringLiteral("ICMS NORMAL"));
  for (int i = 1; i <= 13; ++i)
    item(7001, QStringLiteral("P"), (i - 1) % 9 + 1, 1, 100, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0')));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (7001, 'CO', 1, 13)"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  ASSERT_EQ(paginas(), 2);
  QStringList esperadas;
  int linha = 26;
  for (int i : {1, 10, 11, 12, 13, 2, 3, 4, 5, 6, 7, 8})
    esperadas << QStringLiteral("1/%1:").arg(linha++, 3, 10, QLatin1Char('0')) + esq(QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0')), 38);
  esperadas << "2/027:" + esq("PRODUTO 09", 38) << "2/028:DESCONTO CONCEDIDO";
  QStringList col8 = naColuna(8).filter(QRegularExpression(QStringLiteral("PRODUTO|DESCONTO")));
  EXPECT_EQ(col8, esperadas);
  EXPECT_EQ(naColuna(28), QStringList{"1/038:A TRANSPORTAR....    1.200,00"});
  EXPECT_EQ(naColuna(2).filter(QStringLiteral("DE TRANSPORTE")), QStringList{"2/026:DE TRANSPORTE ..... 1.200,00"});
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("84,87 [normal] 1234")));
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("58,8 [normal] ******")));
  EXPECT_FALSE(pagina(0, 0).contains(QStringLiteral("48,86 [normal] ******")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("28,74 [normal]      1,00%")));
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("11,1 [normal] 5101-VENDA PRODUCAO DO ESTABEL")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("11,1 [normal] 5101-VENDA PRODUCAO DO ES")));  // cut to 25 there
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("84,87 [normal] 001234")));
}

// Services only: thirteen passes a page from 42, the body observation after them on every page,
// the discount in the service area.
TEST_F(DuasAreas, GuelvaraSoServicos) {
  nota(7001, 1234);
  for (int i = 1; i <= 14; ++i)
    item(7001, QStringLiteral("S"), 0, 1, 10, QStringLiteral("SERVICO %1").arg(i, 2, 10, QLatin1Char('0')));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (7001, 'ES', 1, 1.4)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NA DOCA 3'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  ASSERT_EQ(paginas(), 2);
  // (in the text order of their line numbers: 1, 10 to 14, 2 to 9)
  QStringList esperadas;
  int linha = 42;
  for (int i : {1, 10, 11, 12, 13, 14, 2, 3, 4, 5, 6, 7, 8})
    esperadas << QStringLiteral("1/%1:").arg(linha++, 3, 10, QLatin1Char('0')) + esq(QStringLiteral("SERVICO %1").arg(i, 2, 10, QLatin1Char('0')), 38);
  esperadas << "2/043:" + esq("SERVICO 09", 38);
  EXPECT_EQ(naColuna(5), esperadas);
  EXPECT_EQ(naColuna(7), (QStringList{"1/056:ENTREGA NA DOCA 3", "2/046:ENTREGA NA DOCA 3"}));
  EXPECT_EQ(naColuna(8).filter(QStringLiteral("DESCONTO")), QStringList{"2/045:" + esq("(#) DESCONTO ESPECIAL", 38)});
  EXPECT_EQ(naColuna(28), QStringList{"1/056:A TRANSPORTAR....    130,00"});
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("48,86 [normal] ******")));
}

// The thirteenth pass of a page whose service runs past 45 characters prints its second piece on
// the line below (the passes are counted, not the lines): the whole invoice on one form.
TEST_F(DuasAreas, GuelvaraDecimaTerceiraPassagemComDuasPecas) {
  nota(7001, 1234);
  // (line 9 comes last: the services come in the text order of their line numbers)
  for (int i = 1; i <= 13; ++i)
    item(7001, QStringLiteral("S"), 0, 1, 10,
         i == 9 ? QString(45, u'L') + QString(15, u'M') : QStringLiteral("SERVICO %1").arg(i, 2, 10, QLatin1Char('0')));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  ASSERT_EQ(paginas(), 1);
  QStringList esperadas;
  int linha = 42;
  for (int i : {1, 10, 11, 12, 13, 2, 3, 4, 5, 6, 7, 8})
    esperadas << QStringLiteral("1/%1:").arg(linha++, 3, 10, QLatin1Char('0')) + esq(QStringLiteral("SERVICO %1").arg(i, 2, 10, QLatin1Char('0')), 38);
  esperadas << "1/054:" + QString(45, u'L') << "1/055:" + esq(QString(15, u'M'), 38);
  EXPECT_EQ(naColuna(5), esperadas);
  EXPECT_TRUE(naColuna(28).isEmpty());
  EXPECT_TRUE(pagina().contains(QStringLiteral("53,84 [normal]     130,00")));
}

// An ICMS observation of 48 characters prints whole; one of 49 in two pieces of comp12.
TEST_F(DuasAreas, GuelvaraObservacaoIcms) {
  for (int tamanho : {48, 49}) {
    SCOPED_TRACE(tamanho);
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_GRUPO_ICMS"));
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    captura.clear();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113)"
                        " VALUES (1, 1, 1, 1, '000', :o, 0)"),
         {{QStringLiteral("o"), QString(tamanho, u'X')}});
    nota(7001, 1234);
    item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
    if (tamanho == 48)
      EXPECT_TRUE(pagina().contains("70,7 [normal] " + QString(48, u'X')));
    else
      EXPECT_EQ(naColuna(7).filter(QStringLiteral("XXX")),
                (QStringList{"1/070:" + QString(45, u'X'), "1/071:" + QString(4, u'X')}));
    if (tamanho == 49)
      EXPECT_TRUE(pagina().contains("70,7 [comp12] " + QString(45, u'X')));
  }
}

// The tax observations of the invoice's operations, in pieces of 46 from line 70 (no ICMS or
// additional observation above them), below the ICMS observation when there is one.
TEST_F(DuasAreas, GuelvaraObservacoesDeImposto) {
  nota(7001, 1234);
  item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
  imposto(7001, 1, 5101, 100, 12, 12, QStringLiteral("ICMS NORMAL"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO,"
                      " CODIGO_TIPO_IMPOSTO, OBSERVACAO) VALUES (1, 5101, 1, :o)"),
       {{QStringLiteral("o"), QString(46, u'T') + QString(46, u'U') + QString(8, u'V')}});
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO,"
                      " CODIGO_TIPO_IMPOSTO, OBSERVACAO) VALUES (2, 5101, 2, 'DO IPI')"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  EXPECT_EQ(naColuna(7), (QStringList{"1/070:" + QString(46, u'T'), "1/071:" + QString(46, u'U'), "1/072:" + QString(8, u'V')}));

  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113)"
                      " VALUES (1, 1, 1, 1, '000', 'ICMS DIFERIDO', 0)"));
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  EXPECT_EQ(naColuna(7), (QStringList{"1/070:ICMS DIFERIDO", "1/071:" + QString(46, u'T'), "1/072:" + QString(46, u'U'),
                                      "1/073:" + QString(8, u'V')}));
}

// Seven titles: six print, the payment condition on 21.
TEST_F(DuasAreas, GuelvaraSeisTitulos) {
  nota(7001, 1234);
  for (int i = 1; i <= 7; ++i)
    titulo(70010 + i, 7001, QStringLiteral("123-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), 100);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGuelvara, {7001}));
  const QStringList p = pagina();
  for (const char* t : {"21,28 [normal] 01/04/2024", "22,28 [normal] 02/04/2024", "21,51 [normal] 03/04/2024",
                        "22,51 [normal] 04/04/2024", "21,74 [normal] 05/04/2024", "22,74 [normal] 06/04/2024",
                        "22,82 [normal]        100,00"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
  for (const QString& t : p)
    EXPECT_FALSE(t.contains(QStringLiteral("07/04/2024"))) << t.toStdString();
}

}  // namespace

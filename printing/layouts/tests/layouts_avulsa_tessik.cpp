// The Tessik standalone-invoice form: goods and services in two areas, the fixture invoice's page
// written out from the form's tables, the pages of an invoice that runs over several forms, and
// company 3 handed over to it by the Calvetto, Vilqueto and Folvasta layouts.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaVilqueto.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Calvetto.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Folvasta.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tessik.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

using namespace zorda::layouts::avulsa;

namespace {

QString aDireita(const QString& t, int largura) { return t.rightJustified(largura); }

// The header block of the form, invoice 1234 of the fixture client.
QStringList cabecalho(const QString& numero = QStringLiteral("001234")) {
  return {"5,100 [expandido] " + numero,
          "7,102 [normal] XX",
          "12,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
          "12,58 [normal] 5.101",
          "15,12 [normal] 1 - MERCADO BOM PRECO LTDA",
          "15,110 [normal] 12.345.678/0001-95",
          "15,144 [normal] 04/03/2024",
          "17,12 [normal] RUA DAS FLORES 100",
          "17,86 [normal] CENTRO",
          "17,120 [normal] 86000-000",
          "17,144 [normal] 04/03/2024",
          "19,12 [normal] LONDRINA",
          "19,80 [normal] (43) 3333-4444",
          "19,97 [normal] PR",
          "19,104 [normal] 9012345678"};
}

// The totals, carrier and volumes of the fixture invoice (one ICMS row of 4.500,00 at 12 %).
QStringList rodape() {
  return {"66,23 [normal] 4.500,00", "66,52 [normal] 540,00",  "66,83 [normal] 0,00",     "66,111 [normal] 0,00",
          "66,141 [normal] 4.500,00", "68,23 [normal] 0,00",   "68,52 [normal] 0,00",     "68,83 [normal] 0,00",
          "68,111 [normal] 0,00",     "68,141 [normal] 4.500,00", "71,12 [normal] O PROPRIO", "71,93 [normal] 2",
          "71,98 [normal] ABC1234",   "75,15 [normal] 10",     "75,30 [normal] CAIXAS",   "75,116 [normal] 110,500",
          "75,141 [normal] 100,000"};
}

// The voiding marks of a page the invoice continues past.
QStringList mascaras(bool comServicos) {
  QStringList m;
  if (comServicos)
    m << "56,144 [normal] ******" << "59,144 [normal] ******" << "62,144 [normal] ******";
  for (int linha : {66, 68})
    for (int coluna : {23, 52, 83, 111, 141})
      m << QStringLiteral("%1,%2 [normal] **********").arg(linha).arg(coluna);
  m << "71,12 [normal] " + QString(20, u'*') << "71,93 [normal] **" << "71,98 [normal] **********"
    << "71,130 [normal] **********" << "73,12 [normal] " + QString(20, u'*') << "73,87 [normal] " + QString(20, u'*')
    << "73,114 [normal] **" << "73,133 [normal] **********" << "75,15 [normal] **" << "75,30 [normal] **********"
    << "75,116 [normal] **********" << "75,141 [normal] **********";
  return m;
}

// A goods row of product i (1-9) at `linha`: i pieces of 10 i kg at 10,00, total 100 i.
QStringList produto(int linha, int i, const QString& unidade = QStringLiteral("KG")) {
  const QString l = QString::number(linha);
  const QString n = QString::number(i);
  return {l + ",7 [normal]     10" + n,
          l + ",16 [normal] PRODUTO " + n,
          l + ",64 [normal]     00" + n,
          l + ",73 [normal] A" + n,
          l + ",78 [normal] 000",
          l + ",84 [normal] " + unidade,
          l + ",91 [normal] " + aDireita(n + "0,00", 6),
          l + ",104 [normal]     10,00",
          l + ",125 [normal] " + aDireita(n + "00,00", 10),
          l + ",139 [normal] 12",
          l + ",144 [normal] 0,0"};
}

class Tessik : public AvulsaComDialogoTest {
 public:
  void SetUp() override {
    AvulsaComDialogoTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (3, 'TESSIK', 'FRIG')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (3, 999)"));
  }
  // A line of the kind `tipo` ('P' goods, 'S' services) of product `produto` (0: none).
  void item(int nota, const QString& tipo, int produto, double qtd, double total, const QString& descricao, double irrf = 0,
            double iss = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO,"
                        " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, CODIGO_SITUACAO_TRIBUTARIA,"
                        " CODIGO_UNIDADE_MEDIDA, IRRF, ISS) VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :n, :t, :p, :d, :q,"
                        " :w, 10, :v, 12, '000', 'KG', :i, :s)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("t"), tipo},
          {QStringLiteral("p"), produto > 0 ? QVariant(100 + produto) : QVariant()}, {QStringLiteral("d"), descricao},
          {QStringLiteral("q"), qtd}, {QStringLiteral("w"), 10 * qtd}, {QStringLiteral("v"), total},
          {QStringLiteral("i"), irrf}, {QStringLiteral("s"), iss}});
  }
  void produtos(int nota, int quantos) {
    for (int i = 1; i <= quantos; ++i)
      item(nota, QStringLiteral("P"), (i - 1) % 9 + 1, (i - 1) % 9 + 1, 100 * ((i - 1) % 9 + 1),
           QStringLiteral("PRODUTO %1").arg((i - 1) % 9 + 1));
  }
  QString situacoes() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  // The texts of every page of the call at column `coluna`, in page and line order.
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
};

// The fixture invoice: three goods (the first in 'UN' of a product weighed in KG), two services
// with withheld tax, two titles, one ICMS row, the ISS, both observations.
TEST_F(Tessik, APaginaDaNotaEAPosImpressao) {
  nota(7001, 1234);
  item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
  item(7001, QStringLiteral("P"), 2, 2, 200, QStringLiteral("PRODUTO 2"));
  item(7001, QStringLiteral("P"), 3, 3, 300, QStringLiteral("PRODUTO 3"));
  item(7001, QStringLiteral("S"), 9, 1, 500, QStringLiteral("SERVICO DE CORTE"), 1, 5);
  item(7001, QStringLiteral("S"), 9, 1, 1000, QStringLiteral("SERVICO DE TRANSPORTE"), 1.6, 5);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_PRODUTO = 101"));
  titulo(70012, 7001, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 2250);
  titulo(70011, 7001, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 2250);
  imposto(7001, 1, 5101, 4500, 12, 540, QStringLiteral("ICMS NORMAL"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, BASE_CALCULO, ALIQUOTA,"
                      " IMPOSTO_DEBITADO) VALUES (7001, 2, 11, 1500, 5, 75)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NA DOCA 3',"
                      " OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));

  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 100);
  EXPECT_EQ(pg.columns, 165);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  QStringList esperada = cabecalho() + rodape();
  esperada << "26,59 [normal] " + aDireita("123-1", 20) << "28,59 [normal] " + aDireita("03/04/2024", 20)
           << "29,59 [normal] " + aDireita("2.250,00", 20) << "26,85 [normal] " + aDireita("123-2", 20)
           << "28,85 [normal] " + aDireita("03/05/2024", 20) << "29,85 [normal] " + aDireita("2.250,00", 20);
  esperada << produto(30, 1, QStringLiteral("UN")) << produto(31, 2) << produto(32, 3);
  esperada << "52,8 [normal]     001" << "52,20 [normal] SERVICO DE CORTE" << "52,108 [normal]     10,00"
           << "52,125 [normal]     500,00" << "53,8 [comp12] Imposto de Renda Retido na Fonte 1% : 5,00"
           << "54,8 [normal]     001" << "54,20 [normal] SERVICO DE TRANSPORTE" << "54,108 [normal]     10,00"
           << "54,125 [normal]   1.000,00" << "55,8 [comp12] Imposto de Renda Retido na Fonte 2% : 21,00";
  esperada << "34,16 [normal] ENTREGA NA DOCA 3";
  esperada << "56,144 [normal]        5,0" << "59,144 [normal]      75,00" << "62,144 [normal]   1.500,00";
  esperada << "78,12 [normal] PEDIDO DO CLIENTE 77";
  esperada << "79,92 [normal] Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"
           << "80,93 [normal]    5101" << "80,97 [normal]     4.500,00" << "80,111 [normal] ICMS NORMAL           "
           << "80,129 [normal]       540,00" << "80,146 [normal] 12,00";
  esperada << "85,91 [normal] A1-02010001" << "85,107 [normal] A2-02010002" << "85,123 [normal] A3-02010003"
           << "85,139 [normal] A9-02010009";
  EXPECT_EQ(pagina(), ordena(esperada));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("1234"));
}

// Twelve goods: ten on 30-39, the carry on 40, the number at the foot, the masks; the second form
// brings the amount forward on 26 and takes the last two on 27 and 28, with the totals.
TEST_F(Tessik, DozeProdutosEmDuasFolhas) {
  nota(7001, 1234);
  imposto(7001, 1, 5101, 4500, 12, 540, QStringLiteral("ICMS NORMAL"));
  produtos(7001, 12);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  ASSERT_EQ(paginas(), 2);
  QStringList primeira = cabecalho() + mascaras(false);
  for (int i = 1; i <= 9; ++i)
    primeira << produto(29 + i, i);
  primeira << produto(39, 1);
  primeira << "40,28 [normal] A TRANSPORTAR....    4.600,00" << "69,71 [expandido] 001234";
  EXPECT_EQ(pagina(0, 0), ordena(primeira));
  QStringList segunda = cabecalho() + rodape();
  segunda << "19,114 [normal] 10:00:00" << "26,8 [normal] DE TRANSPORTE ..... 4.600,00" << produto(27, 2) << produto(28, 3);
  segunda << "80,93 [normal]    5101" << "80,97 [normal]     4.500,00" << "80,111 [normal] ICMS NORMAL           "
          << "80,129 [normal]       540,00" << "80,146 [normal] 12,00"
          << "79,92 [normal] Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";
  segunda << "85,91 [normal] A1-02010001" << "85,107 [normal] A2-02010002" << "85,123 [normal] A3-02010003"
          << "85,139 [normal] A4-02010004" << "86,91 [normal] A5-02010005" << "86,107 [normal] A6-02010006"
          << "86,123 [normal] A7-02010007" << "86,139 [normal] A8-02010008";
  EXPECT_EQ(pagina(0, 1), ordena(segunda));
}

// Seven services: five lines on 52-56, the carry on 57; the next form brings it forward on 52 and
// takes the last two on 53 and 54.
TEST_F(Tessik, SeteServicosEmDuasFolhas) {
  nota(7001, 1234);
  for (int i = 1; i <= 7; ++i)
    item(7001, QStringLiteral("S"), 0, 1, 100, QStringLiteral("SERVICO %1").arg(i));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(naColuna(20), (QStringList{"1/052:SERVICO 1", "1/053:SERVICO 2", "1/054:SERVICO 3", "1/055:SERVICO 4",
                                       "1/056:SERVICO 5", "2/053:SERVICO 6", "2/054:SERVICO 7"}));
  EXPECT_EQ(naColuna(28), QStringList{"1/057:A TRANSPORTAR....    500,00"});
  EXPECT_EQ(naColuna(2), QStringList{"2/052:DE TRANSPORTE ..... 500,00"});
  EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("56,144 [normal] ******")));  // the ISS boxes voided
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("62,144 [normal]     700,00")));
  EXPECT_FALSE(pagina(0, 0).contains(QStringLiteral("19,114 [normal] 10:00:00")));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("19,114 [normal] 10:00:00")));
}

// Descriptions: a product's in four slices of 45 (past 180 lost); a service's in pieces of 80, two
// a pass, a last single character in a pass of its own.
TEST_F(Tessik, DescricoesEmFatias) {
  const QString longa = QString(45, u'A') + QString(45, u'B') + QString(45, u'C') + QString(45, u'D') + QString(20, u'E');
  nota(7001, 1234);
  item(7001, QStringLiteral("P"), 1, 1, 100, longa);
  item(7001, QStringLiteral("S"), 0, 1, 100, QString(80, u'F') + QString(40, u'G'));
  item(7001, QStringLiteral("S"), 0, 1, 100, QString(80, u'H') + QStringLiteral("I"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(naColuna(16), (QStringList{"1/030:" + QString(45, u'A'), "1/031:" + QString(45, u'B'), "1/032:" + QString(45, u'C'),
                                       "1/033:" + QString(45, u'D')}));
  EXPECT_EQ(naColuna(20), (QStringList{"1/052:" + QString(80, u'F'), "1/053:" + QString(40, u'G'), "1/054:" + QString(80, u'H'),
                                       "1/055:I"}));
}

// Five titles: the four earliest print, the fifth is dropped.
TEST_F(Tessik, QuatroTitulos) {
  nota(7001, 1234);
  for (int i = 1; i <= 5; ++i)
    titulo(70010 + i, 7001, QStringLiteral("123-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), 900);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  EXPECT_EQ(naColuna(59), (QStringList{"1/026:" + aDireita("123-1", 20), "1/028:" + aDireita("01/04/2024", 20), "1/029:" + aDireita("900,00", 20)}));
  EXPECT_EQ(naColuna(139), (QStringList{"1/026:" + aDireita("123-4", 20), "1/028:" + aDireita("04/04/2024", 20), "1/029:" + aDireita("900,00", 20)}));
  for (const QString& t : pagina())
    EXPECT_FALSE(t.contains(QStringLiteral("123-5"))) << t.toStdString();
}

// The observation lines: 20 print, 21 stop the call before the invoice's totals.
TEST_F(Tessik, LimiteDeVinteLinhasDeObservacao) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('PR', 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1"));
  for (int g = 1; g <= 6; ++g)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113)"
                        " VALUES (:g, 1, 1, 1, '000', :o, 0)"),
         {{QStringLiteral("g"), g}, {QStringLiteral("o"), QString(267, QChar(u'J' + g))}});  // three lines each
  struct Caso {
    int corpo;  // characters of the body observation (with 18 lines of the groups)
    bool imprime;
  };
  // 6 groups x 3 = 18 lines; a body of 133 adds one (19), of 134 two (20); a seventh group makes 21.
  const Caso casos[] = {{134, true}, {133, true}};
  int seq = 7000;
  for (const Caso& c : casos) {
    captura.clear();
    ++seq;
    nota(seq, 1234);
    item(seq, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("o"), QString(c.corpo, u'O')}, {QStringLiteral("s"), seq}});
    EXPECT_EQ(imprime(ImprimeNotaAvulsaTessik, {seq}), c.imprime) << c.corpo;
    EXPECT_EQ(naColuna(16).size(), 1 + (c.corpo > 133 ? 2 : 1) + 18) << c.corpo;
  }
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO, REGIME_RICMS_DECRETO_49113)"
                      " VALUES (7, 1, 1, 1, '000', 'SETIMA', 0)"));
  captura.clear();
  ++seq;
  nota(seq, 1235);
  item(seq, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
       {{QStringLiteral("o"), QString(134, u'O')}, {QStringLiteral("s"), seq}});
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaTessik, {seq}));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(paginas(), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq)),
            QStringLiteral("G"));
}

// An invoice without services prints no ISS values; a foreign client "00.000.000/0000-00" and
// "ISENTO".
TEST_F(Tessik, SemServicosEClienteEstrangeiro) {
  nota(7001, 1234);
  item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  EXPECT_TRUE(naColuna(144).filter(QStringLiteral("/056:")).isEmpty());
  EXPECT_TRUE(naColuna(144).filter(QStringLiteral("/059:")).isEmpty());
  EXPECT_TRUE(naColuna(144).filter(QStringLiteral("/062:")).isEmpty());
  EXPECT_TRUE(pagina().contains(QStringLiteral("15,110 [normal] 00.000.000/0000-00")));
  EXPECT_TRUE(pagina().contains(QStringLiteral("19,104 [normal] ISENTO")));
}

// One goods row with 13 services, on an empty and on a nearly full goods area: the waiting row
// and the services no longer stop each other; every line prints once, in order, the totals on
// the last form only.
TEST_F(Tessik, ProdutoRetidoComTrezeServicos) {
  for (int antes : {0, 9}) {
    SCOPED_TRACE(antes);
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    captura.clear();
    nota(7001, 1234);
    for (int i = 1; i <= antes + 1; ++i)
      item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 1; i <= 13; ++i)
      item(7001, QStringLiteral("S"), 0, 1, 10, QStringLiteral("SERVICO %1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
    QStringList produtos, servicos;
    for (const QString& t : naColuna(16))
      produtos << t.section(u':', 1);
    for (const QString& t : naColuna(20))
      servicos << t.section(u':', 1);
    QStringList esperadosP, esperadosS;
    for (int i = 1; i <= antes + 1; ++i)
      esperadosP << QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 13; ++i)
      esperadosS << QStringLiteral("SERVICO %1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(produtos, esperadosP);
    EXPECT_EQ(servicos, esperadosS);
    int comTotais = 0;
    for (int p = 0; p < paginas(); ++p)
      comTotais += pagina(0, p).contains(QStringLiteral("68,141 [normal] 4.500,00")) ? 1 : 0;
    EXPECT_EQ(comTotais, 1);
    EXPECT_TRUE(pagina(0, paginas() - 1).contains(QStringLiteral("68,141 [normal] 4.500,00")));
    EXPECT_GE(paginas(), 3);  // 13 service lines, five a form
  }
}

// Two invoices in one call: the second's carried amounts and withheld tax are its own.
TEST_F(Tessik, DuasNotasNaMesmaChamada) {
  for (int s : {7001, 7002}) {
    nota(s, s - 5767);
    for (int i = 1; i <= 7; ++i)
      item(s, QStringLiteral("S"), 0, 1, 100, QStringLiteral("SERVICO %1").arg(i), 1);
  }
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001, 7002}));
  ASSERT_EQ(paginas(), 4);
  EXPECT_TRUE(pagina(0, 2).contains(QStringLiteral("52,20 [normal] SERVICO 1")));
  EXPECT_TRUE(pagina(0, 2).contains(QStringLiteral("53,8 [comp12] Imposto de Renda Retido na Fonte 1% : 1,00")));
  EXPECT_TRUE(pagina(0, 2).contains(QStringLiteral("62,28 [normal] A TRANSPORTAR....    500,00")));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I,7002:I"));
}

// The print dialog refused: nothing printed, nothing recorded.
TEST_F(Tessik, DialogoRecusado) {
  nota(7001, 1234);
  item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTessik, {7001}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_FALSE(rd.isOpen());
  EXPECT_EQ(situacoes(), QStringLiteral("7001:G"));
}

// Company 3 through the Calvetto, Vilqueto and Folvasta exports: Tessik's pages, each invoice
// recorded, then the silent abort; Tessik's dialog refused: nothing, then the silent abort.
TEST_F(Tessik, EmpresaTresEntregueAoTessik) {
  const std::pair<const char*, ProcedimentoAvulsa> layouts[] = {{"Calvetto", &ImprimeNotaAvulsaCalvetto},
                                                                {"Vilqueto", &ImprimeNotaAvulsaVilqueto},
                                                                {"Folvasta", &ImprimeNotaAvulsaFolvasta}};
  for (const auto& [nome, layout] : layouts) {
    SCOPED_TRACE(nome);
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    captura.clear();
    nota(7001, 1234, 1);
    nota(7002, 55, 3);
    item(7001, QStringLiteral("P"), 1, 1, 100, QStringLiteral("PRODUTO 1"));
    item(7002, QStringLiteral("S"), 0, 1, 100, QStringLiteral("SERVICO 1"));
    dialogos.printerDialogAnswers = {true};
    EXPECT_FALSE(imprime(layout, {7001, 7002}));
    ASSERT_EQ(paginas(), 2);
    EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("5,100 [expandido] 001234")));
    EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("30,16 [normal] PRODUTO 1")));
    EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("5,100 [expandido] 000055")));
    EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("52,20 [normal] SERVICO 1")));
    EXPECT_EQ(situacoes(), QStringLiteral("7001:I,7002:I"));

    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    captura.clear();
    dialogos.printerDialogAnswers = {false};
    EXPECT_FALSE(imprime(layout, {7001, 7002}));
    EXPECT_EQ(captura.documents().size(), 0);
    EXPECT_FALSE(rd.isOpen());
    EXPECT_EQ(situacoes(), QStringLiteral("7001:G,7002:G"));
  }
}

}  // namespace

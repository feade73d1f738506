// The Pandrosa standalone-invoice form: the fixture invoice's page written out from the form's
// tables (its own statements, the ICMS-group observation as rows after the items, titles two to a
// line), the breaks at 14/15 lines as a table, observation rows and a null rate, the printed mark
// with and without the form control.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Pandrosa.h"

#include <QRegularExpression>

using namespace zorda::layouts::avulsa;

namespace {

const QString kHora = QStringLiteral("^14,126 \\[normal\\] \\d\\d:\\d\\d:\\d\\d$");

QStringList paginaPandrosa(const QString& vencimento1, const QString& vencimento2) {
  QStringList p = {
      "2,90 [normal] X",
      "3,124 [normal] 1234",
      "7,2 [normal] VENDA PRODUCAO DO ESTABEL",
      "7,47 [normal] 5101",
      "10,2 [normal] MERCADO BOM PRECO LTDA",
      "10,90 [normal] 12.345.678/0001-95",
      "10,125 [normal] 04/03/2024",
      "12,2 [normal] RUA DAS FLORES 100",
      "12,65 [normal] CENTRO",
      "12,104 [normal] 86000-000",
      "12,125 [normal] 04/03/2024",
      "14,2 [normal] LONDRINA",
      "14,84 [normal] PR",
      "14,90 [normal] 9012345678",
      "17,2 [normal] 123-1",
      "17,24 [normal] " + vencimento1,
      "17,44 [normal]              2.250,00",
      "17,70 [normal] 123-2",
      "17,89 [normal] " + vencimento2,
      "17,108 [normal]              2.250,00",
      "31,7 [comp17] " + QString(55, u'G'),
      "32,7 [comp17] HHHH",
      "36,7 [normal] ENTREGAR PELA MANHA",
      "42,10 [normal]        4.500,00",
      "42,35 [normal]          480,00",
      "42,72 [normal] 0,00",
      "42,99 [normal] 0,00",
      "42,114 [normal]              4.500,00",
      "44,10 [normal]           50,00",
      "44,72 [normal] 0,00",
      "44,91 [normal]         0,00",
      "44,114 [normal]              4.500,00",
      "47,81 [normal] 1",
      "47,85 [normal] ABC1234",
      "51,4 [normal] 10",
      "51,21 [normal] CAIXAS",
      "51,103 [normal]   110,500",
      "51,126 [normal]   100,000",
      "63,124 [normal] 1234",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(20 + i);
    const QString n = QString::number(i);
    // Quantity and price as the line stores them, also on the '0' line; the line's own unit.
    p << l + ",1 [normal]      10" + n << l + ",10 [normal] PRODUTO " + n << l + ",62 [normal] A" + n << l + ",67 [normal] 000"
      << l + ",74 [normal] " + (i == 1 ? QStringLiteral("UN") : i == 2 ? QStringLiteral("0") : QStringLiteral("KG"))
      << l + ",84 [normal]   " + n + ",00" << l + ",95 [normal]        10,00" << l + ",115 [normal]         " + n + "00,00"
      << l + ",132 [normal]   12%";
  }
  return p;
}

class Pandrosa : public AvulsaTest {
 public:
  void SetUp() override {
    AvulsaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES', NUMERO = '100', BAIRRO = 'CENTRO',"
                        " CIDADE = 'LONDRINA', CEP = '86000-000', INSCRICAO_ESTADUAL = '9012345678'"));
  }
  // One ICMS-group observation for every line of CST '000'.
  void observacaoDoGrupo(const QString& texto) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('PR', 1)"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 1, 1, 1, '000', :o)"),
         {{QStringLiteral("o"), texto}});
  }
  // The texts of a captured page that hold `parte`.
  QStringList comTexto(int p, const QString& parte) {
    QStringList r;
    for (const QString& t : pagina(0, p))
      if (t.contains(parte))
        r << t;
    return r;
  }
  // The page without the time of the print, which is checked apart.
  QStringList semHora(int p) {
    QStringList r = pagina(0, p);
    const qsizetype antes = r.size();
    r.removeIf([](const QString& t) { return t.contains(QRegularExpression(kHora)); });
    EXPECT_EQ(antes - r.size(), 1) << "page " << p;
    return r;
  }
};

TEST_F(Pandrosa, AFolhaDaNotaEAMarca) {
  notaDoFormulario(7001, QStringLiteral("ENTREGAR PELA MANHA"));
  observacaoDoGrupo(QString(55, u'G') + QStringLiteral("HHHH"));
  // Neither the origin nor an earlier mark keeps an invoice from printing and being marked.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ORIGEM = 'A', SITUACAO = 'I', SERIE = '1'"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaPandrosa, {7001}));
  ASSERT_EQ(paginas(), 1);
  const QString v1 = scalar(QStringLiteral("SELECT TO_CHAR(DATE '2024-04-03') FROM DUAL"));
  const QString v2 = scalar(QStringLiteral("SELECT TO_CHAR(DATE '2024-05-03') FROM DUAL"));
  EXPECT_EQ(semHora(0), ordena(paginaPandrosa(v1, v2)));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO || SERIE || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I11234"));
  const auto& folha = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(folha.lines, 66);
  EXPECT_EQ(folha.columns, 140);
  EXPECT_EQ(folha.lpp, zorda::printing::TLinha::Seis);
  EXPECT_EQ(folha.pitch, zorda::printing::TSize::S17cpp);
}

// The form control: SERIE 'U', and the number printed is the invoice's own, on every invoice.
TEST_F(Pandrosa, ControleDeFormulario) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 1"));
  nota(7001, 1234567);
  linha(7001, 1, 1, 1, 10);
  nota(7002, 88);
  linha(7002, 2, 1, 1, 20);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaPandrosa, {7001, 7002}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(0, QStringLiteral(",124 [normal]")), (QStringList{"3,124 [normal] 234567", "63,124 [normal] 234567"}));
  EXPECT_EQ(comTexto(1, QStringLiteral(",124 [normal]")), (QStringList{"3,124 [normal] 88", "63,124 [normal] 88"}));
  for (const auto& [seq, esperado] : {std::pair{7001, "IU1234567"}, std::pair{7002, "IU88"}})
    EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO || SERIE || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                         .arg(seq)),
              QString::fromLatin1(esperado));
}

// The breaks: 14 single lines fit a page; the 15th turns it (carry on 36, the brought-forward line
// on 20, the item on 21, the continuation header with the nature cut to 30, the masks and the
// number at the foot); a continuation page holds 13 (carry on 35). Observation rows take a line
// more than the pre-count gave them and turn the page instead of running into the totals.
TEST_F(Pandrosa, Quebras) {
  struct Caso {
    int itens;
    QString observacao;  // an ICMS-group observation (empty: none)
    int paginas;
    QStringList transporte0, transporte1;  // the carry texts of the first two pages
    int linhaUltimoItem;                   // the last item line on the last page
  };
  const QString curta = QStringLiteral("OBS CURTA");
  const std::vector<Caso> casos = {
      {14, {}, 1, {}, {}, 34},
      {15, {}, 2, {"36,28 [normal] A TRANSPORTAR....    105,00"}, {"20,10 [normal] DE TRANSPORTE .....  105,00"}, 21},
      {28, {}, 3, {"36,28 [normal] A TRANSPORTAR....    105,00"},
       {"20,10 [normal] DE TRANSPORTE .....  105,00", "35,28 [normal] A TRANSPORTAR....    378,00"}, 21},
      // 13 items and the observation row: its empty line is the page's 14th, its text turns the page.
      {13, curta, 2, {"36,28 [normal] A TRANSPORTAR....    91,00"}, {"20,10 [normal] DE TRANSPORTE .....  91,00"}, 0},
      // 12 items and the observation row fit: empty line on 33, the text on 34.
      {12, curta, 1, {}, {}, 32},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.itens << " items " << c.observacao.toStdString());
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_GRUPO_ICMS"));
    exec(QStringLiteral("DELETE ZORDA_MAT.ESTADO"));
    nota(7001, 1234);
    imposto(7001, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
    if (!c.observacao.isEmpty())
      observacaoDoGrupo(c.observacao);
    for (int i = 1; i <= c.itens; ++i)
      linha(7001, 1, 1, 1, i);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaPandrosa, {7001}));
    ASSERT_EQ(paginas(), c.paginas);
    EXPECT_EQ(comTexto(0, QStringLiteral("TRANSPORT")), c.transporte0);
    if (c.paginas > 1) {
      EXPECT_EQ(comTexto(1, QStringLiteral("TRANSPORT")), c.transporte1);
      EXPECT_EQ(comTexto(0, QStringLiteral("*")).size(), 23);
      EXPECT_EQ(comTexto(0, QStringLiteral("63,124 [normal] 1234")).size(), 1);
      EXPECT_EQ(comTexto(1, QStringLiteral("7,2 [normal]")), QStringList{QStringLiteral("7,2 [normal] VENDA PRODUCAO DO ESTABELECIME")});
      EXPECT_EQ(semHora(1).filter(QRegularExpression(QStringLiteral("^1[7-9],"))), QStringList{});  // no titles there
      EXPECT_EQ(semHora(1).filter(QRegularExpression(QStringLiteral("^(2|3|7|10|12|14),"))).size(), 14);
    }
    const int ultima = c.paginas - 1;
    // Nothing of the item area below line 34 on any page, and the totals only on the last.
    for (int p = 0; p < c.paginas; ++p) {
      for (const QString& t : pagina(0, p)) {
        const int linha = t.section(u',', 0, 0).toInt();
        if (linha > 34 && linha < 42) {
          EXPECT_TRUE(t.contains(QLatin1String("A TRANSPORTAR"))) << t.toStdString();
        }
      }
      EXPECT_EQ(comTexto(p, QStringLiteral("42,114 [normal]              4.500,00")).size(), p == ultima ? 1 : 0);
    }
    if (c.linhaUltimoItem > 0) {
      const QStringList valores = comTexto(ultima, QStringLiteral(",115 [normal]"));
      ASSERT_FALSE(valores.isEmpty());
      EXPECT_EQ(valores.last().section(u',', 0, 0).toInt(), c.linhaUltimoItem);
    }
  }
}

// Observation rows after the items in product-code order: an empty line before each, a text of up to
// 55 characters on one line, a longer one as 55 and then 100 more (the rest not printed), in comp17;
// a null rate prints the percent sign alone, a rate of 0 "0%".
TEST_F(Pandrosa, ObservacoesEAliquota) {
  observacaoDoGrupo(QString(55, u'A') + QString(100, u'B') + QStringLiteral("CCC"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                      " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (2, 1, 1, 1, '000', 'SEGUNDA')"));
  nota(7001, 1234);
  linha(7001, 3, 1, 1, 30);
  linha(7001, 1, 1, 1, 10);
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET ICMS = NULL WHERE CODIGO_PRODUTO = 103"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET ICMS = 0 WHERE CODIGO_PRODUTO = 101"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaPandrosa, {7001}));
  EXPECT_EQ(comTexto(0, QStringLiteral(",1 [normal]")), (QStringList{"21,1 [normal]      101", "22,1 [normal]      103"}));
  EXPECT_EQ(comTexto(0, QStringLiteral(",132 [normal]")), (QStringList{"21,132 [normal]    0%", "22,132 [normal]     %"}));
  QStringList obs = comTexto(0, QStringLiteral("[comp17]"));
  std::sort(obs.begin(), obs.end(), [](const QString& a, const QString& b) { return a.section(u',', 0, 0).toInt() < b.section(u',', 0, 0).toInt(); });
  const QStringList longa = {"24,7 [comp17] " + QString(55, u'A'), "25,7 [comp17] " + QString(100, u'B')};
  const QStringList segunda = {QStringLiteral("SEGUNDA")};
  // The two observation rows come in the database's order after the items; either way each takes
  // an empty line and then its pieces.
  const QStringList a = {longa.at(0), longa.at(1), QStringLiteral("27,7 [comp17] SEGUNDA")};
  const QStringList b = {QStringLiteral("24,7 [comp17] SEGUNDA"), "26,7 [comp17] " + QString(55, u'A'),
                         "27,7 [comp17] " + QString(100, u'B')};
  EXPECT_TRUE(obs == a || obs == b) << obs.join(u'\n').toStdString();
}

// A carried total of 0 keeps the brought-forward line pending until the total is above zero.
TEST_F(Pandrosa, TotalZeroAdiaODeTransporte) {
  nota(7001, 1234);
  for (int i = 1; i <= 16; ++i)
    linha(7001, 1, 1, 1, i <= 15 ? 0 : 5);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaPandrosa, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(0, QStringLiteral("TRANSPORT")), QStringList{QStringLiteral("36,28 [normal] A TRANSPORTAR....    0,00")});
  EXPECT_EQ(comTexto(1, QStringLiteral("TRANSPORT")), QStringList{QStringLiteral("22,10 [normal] DE TRANSPORTE .....  5,00")});
  EXPECT_EQ(comTexto(1, QStringLiteral(",115 [normal]")),
            (QStringList{"20,115 [normal]           0,00", "21,115 [normal]           5,00"}));
}

// An error ends the call: the pages of the invoice it stopped on go nowhere and nothing is marked.
TEST_F(Pandrosa, ErroNaoMarca) {
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 10);
  exec(QStringLiteral("DELETE ZORDA.CONFIG_ZORDA"));
  exec(QStringLiteral("DROP TABLE ZORDA.CONFIG_ZORDA"));
  EXPECT_ANY_THROW(imprime(ImprimeNotaAvulsaPandrosa, {7001}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")), QStringLiteral("G"));
  EXPECT_EQ(paginas(), 0);
}

}  // namespace

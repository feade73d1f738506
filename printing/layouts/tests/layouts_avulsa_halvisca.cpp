// The two Halvisca standalone-invoice forms: the fixture invoice's page of each written out from the
// forms' tables, the number drawn under the sequence lock and recorded with the printed state, the
// rural property of the host's current invoice, the carry from form to form.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaHalviscaNovo.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Halvisca.h"

using namespace zorda::layouts::avulsa;

namespace {

// The fixture invoice (company 1, sequence at 999: drawn 1000): nine lines, the first in 'UN' of a
// product weighed in KG, the second in unit '0'; CIF freight of 50; two titles; the body observation.
QStringList paginaHalvisca(bool novo) {
  QStringList p = {
      "3,104 [normal] X",
      "3,130 [normal] 1000",
      "8,24 [normal] VENDA PRODUCAO DO ESTABEL",
      "8,50 [normal] 5101",
      "11,24 [normal] 1- MERCADO BOM PRECO LTDA",
      "11,101 [normal] 12345678000195",
      "11,126 [normal] 04/03/2024",
      "13,24 [normal] RUA DAS FLORES 100",
      "13,81 [normal] CENTRO",
      "13,109 [normal] 86000-000",
      "13,126 [normal] 04/03/2024",
      "15,24 [normal] LONDRINA",
      "15,92 [normal] PR",
      "15,102 [normal] 9012345678",
      "16,45 [normal] Titulo : 1000-1  VENC : 03/04/2024 Valor : 2250",
      "35,33 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "41,24 [normal]        4.500,00",
      "41,41 [normal]          480,00",
      "41,72 [normal]            0,00",
      "41,102 [normal]            0,00",
      "41,105 [normal]              4.500,00",
      "43,24 [normal]           50,00",
      "43,52 [normal] 0,00",
      "43,94 [normal]         0,00",
      "43,105 [normal]              4.500,00",
      "46,91 [normal] 1",
      "46,95 [normal] ABC1234",
      "50,30 [normal] 10",
      "50,46 [normal] CAIXAS",
      "50,64 [normal] DIVERSAS",
      "50,102 [normal]   110,500",
      "50,119 [normal]   100,000",
      "53,78 [normal] CODIGO DO POSTO FISCAL: ",
      "64,124 [normal] 1000",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(18 + i);
    const QString n = QString::number(i);
    const QString unidade = i == 1 ? QStringLiteral("UN") : i == 2 ? QStringLiteral("0") : QStringLiteral("KG");
    p << l + ",24 [normal]     10" + n << l + ",33 [normal] PRODUTO " + n;
    if (!novo) {
      // The line's own quantity and total, whatever its unit.
      p << l + ",89 [normal] 000" << l + ",93 [normal] " + unidade << l + ",95 [normal]       " + n + ",00"
        << l + ",105 [normal]        10,00" << l + ",120 [normal]      " + n + "00,00" << l + ",133 [normal]   12%";
    } else {
      p << l + ",80 [normal] 000" << l + ",88 [normal] " + unidade << l + ",88 [normal]       " + n + ",00"
        << l + ",96 [normal]        10,00" << l + ",111 [normal]      " + n + "00,00" << l + ",123 [normal] 12%"
        << l + ",127 [normal]  2%" << l + ",129 [normal]      1,50";
    }
  }
  return p;
}

class Halvisca : public AvulsaTest {
 public:
  // The host's standalone-invoice screen with the rural property of its invoice.
  struct Tela : zorda::ui::TComponent {
    Tela() : zorda::ui::TComponent(nullptr, QStringLiteral("F_Nota_Avulsa")) { objeto.setProperty("id_propriedade", 0.0); }
    const char* className() const override { return "TF_Nota_Avulsa"; }
    QObject* qobject() override { return &objeto; }
    QObject objeto;
  };
  void SetUp() override {
    AvulsaTest::SetUp();
    zorda::framework::F_Nota_Avulsa_Corrente = &tela;
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES', NUMERO = '100', BAIRRO = 'CENTRO',"
                        " CIDADE = 'LONDRINA', CEP = '86000-000', INSCRICAO_ESTADUAL = '9012345678'"));
  }
  void TearDown() override {
    zorda::framework::F_Nota_Avulsa_Corrente = nullptr;
    AvulsaTest::TearDown();
  }
  QString valor(const QString& sql) { return committed(sql); }
  QString notaGravada(int seq) {
    return valor(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA || ':' || UF FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                     .arg(seq));
  }
  QString titulos(int seq) {
    return valor(QStringLiteral("SELECT LISTAGG(T.NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY T.NUMERO_TITULO)"
                                "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = %1")
                     .arg(seq));
  }
  QString sequencia() { return valor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")); }
  void poeSequencia(double n) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :n WHERE CODIGO_EMPRESA = 1"), {{QStringLiteral("n"), n}});
  }
  QStringList comTexto(int p, const QString& parte) {
    QStringList r;
    for (const QString& t : pagina(0, p))
      if (t.contains(parte))
        r << t;
    return r;
  }
  void observacaoDoGrupo(const QString& texto) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('PR', 1)"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 1, 1, 1, '000', :o)"),
         {{QStringLiteral("o"), texto}});
  }
  Tela tela;
};

TEST_F(Halvisca, AsFolhasDasDuasFormas) {
  struct Caso {
    ProcedimentoAvulsa layout;
    bool novo;
  };
  int seq = 7000;
  for (const Caso& c : {Caso{ImprimeNotaAvulsaHalvisca, false}, Caso{ImprimeNotaAvulsaHalviscaNovo, true}}) {
    SCOPED_TRACE(c.novo);
    captura.clear();
    poeSequencia(999);
    notaDoFormulario(++seq, QStringLiteral("ENTREGAR PELA MANHA\r\nPORTARIA 2"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET IPI = 2, IPI_VALOR = 1.5"));
    ASSERT_TRUE(imprime(c.layout, {seq}));
    ASSERT_EQ(paginas(), 1);
    const auto& pg = captura.documents().at(0).document.pages.at(0);
    EXPECT_EQ(pg.lines, 68);
    EXPECT_EQ(pg.columns, 80);
    EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
    EXPECT_EQ(pg.pitch, zorda::printing::TSize::S17cpp);
    EXPECT_EQ(pagina(), ordena(paginaHalvisca(c.novo)));
    // The drawn number is the invoice's, its titles' and the company's; the printed state is stored.
    EXPECT_EQ(notaGravada(seq), QStringLiteral("I:1000:PR"));
    EXPECT_EQ(titulos(seq), QStringLiteral("1000-1,1000-2"));
    EXPECT_EQ(sequencia(), QStringLiteral("1000"));
  }
}

// The number by controla_formulario, the invoice's state and the company's sequence: drawn numbers
// print as their digits (a longer one by its last six, none ending in six zeros); a reprint or a
// controlled form prints the stored number and writes nothing.
TEST_F(Halvisca, Numeracao) {
  struct Caso {
    const char* nome;
    QVariant controle;
    const char* situacao;
    double sequencia;
    QString impresso, gravada, sequenciaDepois;
  };
  const QVariant nulo = QVariant(QMetaType::fromType<double>());
  const Caso casos[] = {
      {"controle nulo: o numero guardado", nulo, "G", 999, "1234", "G:1234:", "999"},
      {"controle 1: o numero guardado", 1, "G", 999, "1234", "G:1234:", "999"},
      {"reimpressao", 0, "I", 999, "1234", "I:1234:", "999"},
      {"seis zeros pulados", 0, "G", 999999, "000001", "I:1000001:PR", "1000001"},
      {"os ultimos seis", 0, "G", 1234566, "234567", "I:1234567:PR", "1234567"},
      {"tres digitos sem zeros", 0, "G", 122, "123", "I:123:PR", "123"},
  };
  int seq = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = :c"), {{QStringLiteral("c"), c.controle}});
    poeSequencia(c.sequencia);
    nota(++seq, 1234, 1, QString::fromUtf8(c.situacao));
    linha(seq, 1, 1, 1, 100);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaHalvisca, {seq}));
    ASSERT_EQ(paginas(), 1);
    EXPECT_EQ(comTexto(0, QStringLiteral("3,130 ")), QStringList{"3,130 [normal] " + c.impresso});
    EXPECT_EQ(comTexto(0, QStringLiteral("64,124 ")), QStringList{"64,124 [normal] " + c.impresso});
    EXPECT_EQ(notaGravada(seq), c.gravada);
    EXPECT_EQ(sequencia(), c.sequenciaDepois);
  }
}

// Two invoices of one call draw consecutive numbers and renumber their titles; a page that fails
// after the draw rolls back number, mark, state, titles and sequence, the earlier invoice kept.
TEST_F(Halvisca, DuasNotasEUmaFolhaQueFalha) {
  for (int seq : {7001, 7002, 7003}) {
    nota(seq, 0);
    linha(seq, 1, 1, 1, 100);
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
  }
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaHalvisca, {7001, 7002}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(1, QStringLiteral("16,45 ")), QStringList{"16,45 [normal] Titulo : 1001-2  VENC : 03/05/2024 Valor : 50"});
  EXPECT_EQ(titulos(7001), QStringLiteral("1000-2"));
  EXPECT_EQ(titulos(7002), QStringLiteral("1001-2"));

  LayoutAvulsa l = layoutHalvisca();
  l.secaoPropria = [](ContextoAvulsa&) { throw zorda::ui::Error(QStringLiteral("falha da folha")); };
  EXPECT_THROW(imprime([&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* r) { executa(l, o, r); }, {7003}),
               zorda::ui::Error);
  EXPECT_EQ(notaGravada(7003), QStringLiteral("G:0:"));
  EXPECT_EQ(titulos(7003), QStringLiteral("123-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("1001"));
}

// A company without a sequence row: the message, nothing placed, nothing recorded.
TEST_F(Halvisca, SemSequencia) {
  nota(7001, 0);
  linha(7001, 1, 1, 1, 100);
  titulo(70012, 7001, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
  exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  try {
    imprime(ImprimeNotaAvulsaHalvisca, {7001});
    FAIL() << "printed without a sequence";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não existe sequência de notas de saída para a empresa 1."));
  }
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notaGravada(7001), QStringLiteral("G:0:"));
  EXPECT_EQ(titulos(7001), QStringLiteral("123-2"));
}

// The rural property of the host's invoice: its address, "." for what it lacks, its registration
// and CNPJ; its state is stored on the invoice, a missing one ("." ) keeps the invoice's. Its values
// are bound, so a quote prints as stored.
TEST_F(Halvisca, Propriedade) {
  struct Caso {
    const char* uf;
    const char* cnpj;
    QString ufImpresso, cgc, gravada;
  };
  const Caso casos[] = {
      {"SC", "11222333000181", "SC", "11222333000181", "I:1000:SC"},
      {nullptr, nullptr, ".", "12345678000195", "I:1001:RS"},
  };
  int seq = 7200;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ufImpresso.toStdString());
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_COOP.PROPRIEDADE_RURAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CEP, UF, INSCRICAO_PRODUTOR,"
                        " INSCRICAO_ESTADUAL, CNPJ) VALUES (5, 'ESTRADA D''AVILA KM 3', '89000000', :u, 'P-77', :i, :c)"),
         {{QStringLiteral("u"), c.uf ? QVariant(QString::fromUtf8(c.uf)) : QVariant(QMetaType::fromType<QString>())},
          {QStringLiteral("i"), c.uf ? QVariant(QStringLiteral("IE-55")) : QVariant(QMetaType::fromType<QString>())},
          {QStringLiteral("c"), c.cnpj ? QVariant(QString::fromUtf8(c.cnpj)) : QVariant(QMetaType::fromType<QString>())}});
    tela.objeto.setProperty("id_propriedade", 5.0);
    nota(++seq, 0);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET UF = 'RS' WHERE SEQUENCIAL_NOTA_SAIDA = :s"), {{QStringLiteral("s"), seq}});
    linha(seq, 1, 1, 1, 100);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaHalvisca, {seq}));
    EXPECT_EQ(comTexto(0, QStringLiteral("13,")),
              (QStringList{"13,109 [normal] 89000000", "13,126 [normal] 04/03/2024", "13,24 [normal] ESTRADA D'AVILA KM 3",
                           "13,81 [normal] ."}));
    EXPECT_EQ(comTexto(0, QStringLiteral("15,")),
              (QStringList{"15,102 [normal] " + QString::fromUtf8(c.uf ? "IE-55" : "P-77"), "15,24 [normal] .",
                           "15,92 [normal] " + c.ufImpresso}));
    EXPECT_EQ(comTexto(0, QStringLiteral("11,101 ")), QStringList{"11,101 [normal] " + c.cgc});
    EXPECT_EQ(notaGravada(seq), c.gravada);
  }
}

// The breaks: 14 single lines fit a form; the 15th turns it (carry on 34, the stars, the
// brought-forward line on 18, the item on 19, the continuation header without the title line and
// with the postal code cut 5-3); a description line past 40 counts too; observation rows leave a
// blank line and take their pieces of 55 and 100 in comp17, each a line of the form.
TEST_F(Halvisca, Quebras) {
  struct Caso {
    int itens;
    int longas;           // items with a two-line description among them
    QString observacao;   // an ICMS-group observation (empty: none)
    int paginas;
    QStringList transporte0, transporte1;
  };
  const std::vector<Caso> casos = {
      {14, 0, {}, 1, {}, {}},
      {15, 0, {}, 2, {"34,32 [normal] A TRANSPORTAR....    105,00"}, {"18,32 [normal] DE TRANSPORTE .....  105,00"}},
      {14, 1, {}, 2, {"34,32 [normal] A TRANSPORTAR....    91,00"}, {"18,32 [normal] DE TRANSPORTE .....  91,00"}},
      {12, 0, QString(55, u'G') + QStringLiteral("HHHHH"), 2, {"34,32 [normal] A TRANSPORTAR....    78,00"},
       {"18,32 [normal] DE TRANSPORTE .....  78,00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.itens << " items " << c.longas << " long " << c.observacao.toStdString());
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_GRUPO_ICMS"));
    exec(QStringLiteral("DELETE ZORDA_MAT.ESTADO"));
    nota(7001, 1234, 1, QStringLiteral("I"));
    if (!c.observacao.isEmpty())
      observacaoDoGrupo(c.observacao);
    for (int i = 1; i <= c.itens; ++i)
      linha(7001, 1, 1, 1, i, i <= c.longas ? QString(40, u'A') + QStringLiteral("BB") : QString());
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaHalvisca, {7001}));
    ASSERT_EQ(paginas(), c.paginas);
    EXPECT_EQ(comTexto(0, QStringLiteral("TRANSPORT")), c.transporte0);
    if (c.paginas > 1) {
      EXPECT_EQ(comTexto(1, QStringLiteral("TRANSPORT")), c.transporte1);
      EXPECT_EQ(comTexto(0, QStringLiteral("*")).size(), 20);
      EXPECT_EQ(comTexto(0, QStringLiteral("50,64 [normal] DIVERSAS")).size(), 1);
      EXPECT_EQ(comTexto(0, QStringLiteral("53,78 [normal] CODIGO DO POSTO FISCAL: ")).size(), 1);
      EXPECT_EQ(comTexto(0, QStringLiteral("64,124 [normal] 1234")).size(), 1);
      EXPECT_EQ(comTexto(0, QStringLiteral("41,105")).size(), 0);
      EXPECT_EQ(comTexto(1, QStringLiteral("16,45")).size(), 0);
      EXPECT_EQ(comTexto(1, QStringLiteral("13,109")), QStringList{"13,109 [normal] 86000--00"});
      EXPECT_EQ(comTexto(1, QStringLiteral("41,105")).size(), 1);
    }
    if (c.longas > 0)
      EXPECT_EQ(comTexto(0, QStringLiteral("20,33")), QStringList{"20,33 [normal] BB"});
    if (!c.observacao.isEmpty()) {
      // Twelve items on 19-30, the observation row's blank line on 31, its first piece on 32: the
      // form's fourteen lines are used, so the second piece turns it and opens the next form.
      EXPECT_EQ(comTexto(0, QStringLiteral("[comp17]")), QStringList{"32,24 [comp17] " + QString(55, u'G')});
      EXPECT_EQ(comTexto(1, QStringLiteral("[comp17]")), QStringList{"19,24 [comp17] HHHHH"});
    }
  }
}

}  // namespace

// The Folvasta standalone-invoice form: the fixture invoice's page written out from the form's
// table, and the form's rules as a table of cases.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Folvasta.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

using namespace zorda::layouts::avulsa;

namespace {

QString dir(const QString& t, int largura) { return t.rightJustified(largura); }

const QString kCorpo = QString(133, u'A') + QStringLiteral("BBBBB");

// Invoice 1234 of the fixture, with a body observation of 138 characters and an additional one.
QStringList paginaFolvasta() {
  QStringList p = {
      "7,106 [comp12] 001234",
      "13,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "13,58 [normal] 5.101",
      "17,12 [normal] 1 - MERCADO BOM PRECO LTDA",
      "17,110 [normal] 12.345.678/0001-95",
      "17,149 [normal] 04/03/2024",
      "19,149 [normal] 04/03/2024",
      "20,12 [normal] RUA DAS FLORES 100",
      "20,86 [normal] CENTRO",
      "20,120 [normal] 86000-000",
      "22,12 [normal] LONDRINA",
      "22,66 [normal] (43) 3333-4444",
      "22,97 [normal] PR",
      "22,104 [normal] 9012345678",
      "27,59 [normal] " + dir("123-1", 20),
      "29,59 [normal] " + dir("03/04/2024", 20),
      "30,59 [normal] " + dir("2.250,00", 20),
      "27,85 [normal] " + dir("123-2", 20),
      "29,85 [normal] " + dir("03/05/2024", 20),
      "30,85 [normal] " + dir("2.250,00", 20),
      "43,20 [normal] " + QString(133, u'A'),
      "44,20 [normal] BBBBB",
      "60,23 [normal] 4.500,00",
      "60,52 [normal] 480,00",
      "60,83 [normal] 0,00",
      "60,111 [normal] 0,00",
      "60,141 [normal] 4.500,00",
      "63,23 [normal] 0,00",
      "63,52 [normal] 0,00",
      "63,83 [normal] 0,00",
      "63,111 [normal] 0,00",
      "63,141 [normal] 4.500,00",
      "67,99 [normal] 2",
      "67,104 [comp12] ABC1234",
      "72,15 [normal] 10",
      "72,45 [normal] CAIXAS",
      "72,120 [normal] 110,500",
      "72,141 [normal] 100,000",
      "79,12 [normal] PEDIDO DO CLIENTE 77",
  };
  for (int i = 0; i < 9; ++i) {
    const QString l = QString::number(34 + i);
    const QString n = QString::number(i + 1);
    p << l + ",11 [normal]     10" + n << l + ",20 [normal] PRODUTO " + n << l + ",79 [normal]     00" + n
      << l + ",91 [normal] 000" << l + ",99 [normal] KG" << l + ",109 [normal]  " + n + "0,00"
      << l + ",124 [normal]    10,0000" << l + ",145 [normal]     " + n + "00,00" << l + ",157 [normal] 12,0";
  }
  return p;
}

class Folvasta : public AvulsaTest {
 public:
  void SetUp() override {
    AvulsaTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (3, 'TESSIK', 'FRIG')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (3, 999)"));
  }
  QString situacoes() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  QString sequencia(int emp = 1) {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(emp));
  }
  static bool tem(const QStringList& p, const QString& fim) {
    return std::any_of(p.begin(), p.end(), [&](const QString& t) { return t.endsWith(fim); });
  }
};

TEST_F(Folvasta, APaginaDaNotaEAPosImpressao) {
  notaDaPagina(7001, 1234);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :c, OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"),
       {{QStringLiteral("c"), kCorpo}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaFolvasta, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 100);
  EXPECT_EQ(pg.columns, 165);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  EXPECT_EQ(pagina(), ordena(paginaFolvasta()));
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I"));
  EXPECT_EQ(sequencia(), QStringLiteral("1234"));
}

TEST_F(Folvasta, TransportadoraFreteCifEBaseSemImposto) {
  nota(7001, 1234, 1, QStringLiteral("G"), 4500, 50);  // TIPO_FRETE 'C'
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO, NUMERO, CIDADE, UF,"
                      " CGC, INSCRICAO_ESTADUAL) VALUES (1, 'TRANSPORTES RAPIDO', 'AV BRASIL', '9', 'MARINGA', 'PR',"
                      " '11.222.333/0001-81', '123')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 1"));
  imposto(7001, 1, 5101, 3000, 0, 0, QStringLiteral("ISENTO"));  // a base without ICMS value
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaFolvasta, {7001}));
  const QStringList p = pagina();
  for (const char* esperado : {"60,23 [normal] 0,00", "63,23 [normal] 0,00", "67,12 [normal] TRANSPORTES RAPIDO",
                               "67,99 [normal] 1", "67,133 [normal] 11.222.333/0001-81", "70,12 [normal] AV BRASIL 9",
                               "70,87 [normal] MARINGA", "70,127 [normal] PR", "70,133 [normal] 123"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(esperado))) << esperado;
}

// Descriptions: each 45 characters is one line of the item area; past 180 the rest is dropped.
TEST_F(Folvasta, DescricaoEmFatiasDeQuarentaECinco) {
  struct Caso {
    int tamanho;
    QStringList linhas;  // what prints at column 20 from line 34
  };
  const QString texto = QString(45, u'A') + QString(45, u'B') + QString(45, u'C') + QString(45, u'D') + QStringLiteral("E");
  const Caso casos[] = {{45, {QString(45, u'A')}},
                        {46, {QString(45, u'A'), QStringLiteral("B")}},
                        {181, {QString(45, u'A'), QString(45, u'B'), QString(45, u'C'), QString(45, u'D')}}};
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 1, QStringLiteral("X"));
  for (const Caso& c : casos) {
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = :d"), {{QStringLiteral("d"), texto.left(c.tamanho)}});
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaFolvasta, {7001})) << c.tamanho;
    QStringList impressas;
    for (const QString& t : pagina())
      if (t.contains(QStringLiteral(",20 [normal] ")))
        impressas << t;
    QStringList esperadas;
    for (int i = 0; i < c.linhas.size(); ++i)
      esperadas << QStringLiteral("%1,20 [normal] %2").arg(34 + i).arg(c.linhas.at(i));
    EXPECT_EQ(impressas, ordena(esperadas)) << c.tamanho;
  }
}

// The item limit counts item, continuation and observation lines together.
TEST_F(Folvasta, LimiteDeVinteLinhas) {
  struct Caso {
    int itens;
    int observacao;  // characters of the body observation
    bool imprime;
  };
  const Caso casos[] = {{20, 0, true}, {21, 0, false}, {19, 1, true}, {19, 134, false}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    captura.clear();
    const int anterior = ++seq, esta = ++seq;
    notaDaPagina(anterior, 4567);
    nota(esta, 4568);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("o"), QString(c.observacao, u'O')}, {QStringLiteral("s"), esta}});
    for (int i = 0; i < c.itens; ++i)
      linha(esta, 1, 1, 1, 1);
    zorda::ui::ScriptedMessages script;
    if (!c.imprime)
      script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_EQ(imprime(ImprimeNotaAvulsaFolvasta, {anterior, esta}), c.imprime);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(anterior)),
              QStringLiteral("I"));  // the invoice before it stays printed and recorded
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(esta)),
              c.imprime ? QStringLiteral("I") : QStringLiteral("G"));
    EXPECT_EQ(paginas(), c.imprime ? 2 : 1);  // the stopped invoice prints nothing, not even its totals
    EXPECT_TRUE(pagina(0, 0).contains(QStringLiteral("7,106 [comp12] 004567")));
  }
}

// Company 3 goes whole to the Tessik form, which asks the host's print dialog, prints every
// invoice of the selection and records each; the silent abort follows.
TEST_F(Folvasta, EmpresaTresImpressaPeloTessik) {
  AvulsaComDialogoTest::Tela tela;
  zorda::framework::F_Nota_Avulsa_Corrente = &tela;
  notaDaPagina(7001, 1234);
  nota(7002, 55, 3);
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaFolvasta, {7001, 7002}));
  zorda::framework::F_Nota_Avulsa_Corrente = nullptr;
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(tem(pagina(0, 0), QStringLiteral("5,100 [expandido] 001234")));
  EXPECT_TRUE(tem(pagina(0, 1), QStringLiteral("5,100 [expandido] 000055")));
  EXPECT_FALSE(tem(pagina(0, 0), QStringLiteral("7,106 [comp12] 001234")));  // nothing of the Folvasta form
  EXPECT_FALSE(rd.isOpen());
  EXPECT_EQ(situacoes(), QStringLiteral("7001:I,7002:I"));
  EXPECT_EQ(sequencia(), QStringLiteral("1234"));
  EXPECT_EQ(sequencia(3), QStringLiteral("55"));
}

TEST_F(Folvasta, SetupRecusadoNaoImprimeNemGrava) {
  notaDaPagina(7001, 1234);
  dialogos.setupAnswers = {false};
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaFolvasta, {7001}));
  EXPECT_EQ(paginas(), 0);
  EXPECT_EQ(situacoes(), QStringLiteral("7001:G"));
}

}  // namespace

// The Calvetto and Vilqueto standalone-invoice forms: the fixture invoice's page written out from
// Calvetto's table, Vilqueto's lines, and the rules both share as a table of cases.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaVilqueto.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Calvetto.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

using namespace zorda::layouts::avulsa;

namespace {

QString aDireita(const QString& t, int largura) { return t.rightJustified(largura); }

// Invoice 1234 of the fixture (its first line in 'UN' of a product weighed in KG), with a body
// observation and an additional one.
QStringList paginaCalvetto() {
  QStringList p = {
      "4,106 [comp12] 001234",
      "6,108 [normal] XX",
      "14,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "14,58 [normal] 5.101",
      "18,12 [normal] 1 - MERCADO BOM PRECO LTDA",
      "18,110 [normal] 12.345.678/0001-95",
      "18,149 [normal] 04/03/2024",
      "20,149 [normal] 04/03/2024",
      "21,12 [normal] RUA DAS FLORES 100",
      "21,86 [normal] CENTRO",
      "21,120 [normal] 86000-000",
      "23,12 [normal] LONDRINA",
      "23,66 [normal] (43) 3333-4444",
      "23,97 [normal] PR",
      "23,104 [normal] 9012345678",
      "26,59 [normal] " + aDireita("123-1", 20),
      "28,59 [normal] " + aDireita("03/04/2024", 20),
      "29,59 [normal] " + aDireita("2.250,00", 20),
      "26,85 [normal] " + aDireita("123-2", 20),
      "28,85 [normal] " + aDireita("03/05/2024", 20),
      "29,85 [normal] " + aDireita("2.250,00", 20),
      "44,20 [normal] ENTREGA NA DOCA 3",
      "61,23 [normal] 4.500,00",
      "61,52 [normal] 480,00",
      "61,83 [normal] 0,00",
      "61,111 [normal] 0,00",
      "61,141 [normal] 4.500,00",
      "64,23 [normal] 0,00",
      "64,52 [normal] 0,00",
      "64,83 [normal] 0,00",
      "64,111 [normal] 0,00",
      "64,141 [normal] 4.500,00",
      "68,12 [normal] O PROPRIO",
      "68,99 [normal] 2",
      "68,104 [comp12] ABC1234",
      "73,15 [normal] 10",
      "73,28 [normal] CAIXAS",
      "73,120 [normal] 110,500",
      "73,141 [normal] 100,000",
      "78,97 [normal] Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota",
      "79,12 [normal] PEDIDO DO CLIENTE 77",
      "79,98 [normal]    5101",
      "79,104 [normal]     3.000,00",
      "79,117 [normal] ICMS NORMAL           ",
      "79,135 [normal]       360,00",
      "79,152 [normal] 12,00",
      "80,98 [normal]    5102",
      "80,104 [normal]     1.000,00",
      "80,117 [normal] ICMS REVENDA          ",
      "80,135 [normal]       120,00",
      "80,152 [normal] 12,00",
      "81,98 [normal]    5405",
      "81,104 [normal]       500,00",
      "81,117 [normal] ICMS ST               ",
      "81,135 [normal]         0,00",
      "81,152 [normal] 0,00",
      "85,91 [normal] A1-02010001",
      "85,107 [normal] A2-02010002",
      "85,123 [normal] A3-02010003",
      "85,139 [normal] A4-02010004",
      "86,91 [normal] A5-02010005",
      "86,107 [normal] A6-02010006",
      "86,123 [normal] A7-02010007",
      "86,139 [normal] A8-02010008",
  };
  for (int i = 0; i < 9; ++i) {
    const QString l = QString::number(35 + i);
    const QString n = QString::number(i + 1);
    p << l + ",11 [normal]     10" + n << l + ",20 [normal] PRODUTO " + n << l + ",79 [normal]     00" + n
      << l + ",91 [normal] 000" << l + ",99 [normal] " + (i == 0 ? "UN" : "KG") << l + ",109 [normal]  " + n + "0,00"
      << l + ",124 [normal]    10,0000" << l + ",145 [normal]     " + n + "00,00" << l + ",157 [normal] 12,0";
  }
  return p;
}

class Calvetto : public AvulsaTest {
 public:
  void fixture() {
    notaDaPagina(7001, 1234);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_PRODUTO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NA DOCA 3',"
                        " OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  }
  QStringList naColuna(int coluna) {
    QStringList r;
    for (const QString& t : pagina())
      if (t.section(u' ', 0, 0).section(u',', 1) == QString::number(coluna))
        r << t;
    return r;
  }
};

TEST_F(Calvetto, APaginaDaNotaEAPosImpressao) {
  fixture();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaCalvetto, {7001}));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 100);
  EXPECT_EQ(pg.columns, 165);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  EXPECT_EQ(pagina(), ordena(paginaCalvetto()));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
            QStringLiteral("I"));
}

// A refused printer set-up drops the job: nothing printed, nothing recorded, the call ends quietly.
TEST_F(Calvetto, SetupRecusadoNaoImprimeNemGrava) {
  fixture();
  for (ProcedimentoAvulsa layout : {&ImprimeNotaAvulsaCalvetto, &ImprimeNotaAvulsaVilqueto}) {
    captura.clear();
    dialogos.setupAnswers = {false};
    EXPECT_FALSE(imprime(layout, {7001}));
    EXPECT_EQ(paginas(), 0);
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7001")),
              QStringLiteral("G"));
  }
}

// Vilqueto: the same form, its blocks at their own lines, no exit mark.
TEST_F(Calvetto, VilquetoNasSuasLinhas) {
  fixture();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaVilqueto, {7001}));
  const QStringList p = pagina();
  for (const char* esperado :
       {"1,127 [comp12] 001234", "11,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO", "15,12 [normal] 1 - MERCADO BOM PRECO LTDA",
        "18,149 [normal] 04/03/2024", "18,12 [normal] RUA DAS FLORES 100", "20,12 [normal] LONDRINA", "23,59 [normal]                123-1",
        "32,20 [normal] PRODUTO 1", "32,99 [normal] UN", "40,20 [normal] PRODUTO 9", "41,20 [normal] ENTREGA NA DOCA 3",
        "58,141 [normal] 4.500,00", "61,141 [normal] 4.500,00", "65,12 [normal] O PROPRIO", "65,102 [normal] 2",
        "65,107 [comp12] ABC1234", "70,28 [normal] CAIXAS", "75,97 [normal] Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota",
        "76,98 [normal]    5101", "76,12 [normal] PEDIDO DO CLIENTE 77", "82,91 [normal] A1-02010001", "83,139 [normal] A8-02010008"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(esperado))) << esperado;
  for (const QString& t : p)
    EXPECT_FALSE(t.endsWith(QStringLiteral(" XX"))) << t.toStdString();
}

// The rules both forms share: the ICMS base as the database gives it (also without ICMS value),
// the breakdown's header only with rows, the item limit.
TEST_F(Calvetto, RegrasDosDoisFormularios) {
  struct Caso {
    const char* nome;
    ProcedimentoAvulsa layout;
    int cabecalhoResumo, totais;
  };
  const Caso formularios[] = {{"Calvetto", &ImprimeNotaAvulsaCalvetto, 78, 61}, {"Vilqueto", &ImprimeNotaAvulsaVilqueto, 75, 58}};
  int seq = 7000;
  for (const Caso& f : formularios) {
    SCOPED_TRACE(f.nome);
    const QString cabecalho = QStringLiteral("%1,97 [normal] Nat. Op.").arg(f.cabecalhoResumo);
    auto temCabecalho = [&](const QStringList& p) {
      return std::any_of(p.begin(), p.end(), [&](const QString& t) { return t.startsWith(cabecalho); });
    };
    // No breakdown rows: neither header nor rows.
    captura.clear();
    nota(++seq, 1234);
    linha(seq, 1, 1, 1, 100);
    ASSERT_TRUE(imprime(f.layout, {seq}));
    EXPECT_FALSE(temCabecalho(pagina()));
    // One row without ICMS value: the header, the row below it, the base printed all the same.
    captura.clear();
    nota(++seq, 1235);
    linha(seq, 1, 1, 1, 100);
    imposto(seq, 1, 5101, 3000, 0, 0, QStringLiteral("ISENTO"));
    ASSERT_TRUE(imprime(f.layout, {seq}));
    EXPECT_TRUE(temCabecalho(pagina()));
    EXPECT_TRUE(pagina().contains(QStringLiteral("%1,98 [normal]    5101").arg(f.cabecalhoResumo + 1)));
    EXPECT_TRUE(pagina().contains(QStringLiteral("%1,23 [normal] 3.000,00").arg(f.totais)));
    // 20 counted lines print, 21 stop the call.
    for (const auto& [itens, imprime_] : {std::pair{20, true}, std::pair{21, false}}) {
      captura.clear();
      nota(++seq, 1236);
      for (int i = 0; i < itens; ++i)
        linha(seq, 1, 1, 1, 1);
      zorda::ui::ScriptedMessages script;
      if (!imprime_)
        script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
      EXPECT_EQ(imprime(f.layout, {seq}), imprime_) << itens;
      EXPECT_EQ(script.verify(), QString());
      EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq)),
                imprime_ ? QStringLiteral("I") : QStringLiteral("G"));
    }
  }
}

}  // namespace

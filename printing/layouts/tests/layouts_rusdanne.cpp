// Rusdanne's and Nuvalta's forms (one sequence, two position tables): the fixture invoice's page compared with the page its table describes, the
// preview by default that records the invoice as printing does, eleven rows on every sheet, the seal number only on the
// load's first invoice, the public-body ICMS line and the series recorded.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Nuvalta.h"
#include "platform/printing/printerports.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace zorda::layouts::saida;

namespace {

QString brancos(int n) { return QString(n, u' '); }

// The fixture invoice (stored number 10) on Rusdanne's form, from its position table.
QStringList paginaRusdanne() {
  return {
      "6,52 [normal] XX",
      "6,70 [expandido] 000010",
      "11,2 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "11,28 [comp20] 5.101",
      "14,2 [comp17] 1 - Cliente Um",
      "14,53 [normal] 12.345.678/0001-95",
      "14,73 [normal] 04/03/2024",
      "16,2 [comp17] RUA DAS FLORES, 100",
      "16,49 [comp17] CENTRO",
      "16,62 [normal] 86000-000",
      "16,73 [normal] 04/03/2024",
      "18,2 [normal] LONDRINA",
      "18,38 [comp17] (43) 3333-4444",
      "18,49 [normal] PR",
      "18,53 [normal] 9012345678",
      "18,74 [normal] 10:20:00",
      "21,8 [normal] 03/04/2024",
      "21,19 [normal]     750,00",
      "21,34 [normal] 03/05/2024",
      "21,45 [normal]     750,00",
      // KG products: the description with the quantity, the weight in the quantity column
      "25,2 [comp12]   101",
      "25,8 [comp12] PICANHA BOVINA RESFR - 010",
      "25,31 [comp12] ",
      "25,36 [comp12] A",
      "25,40 [comp12] 000",
      "25,44 [comp12] KG",
      "25,45 [comp12]       40,000",
      "25,55 [comp12]     25,00",
      "25,65 [comp12]   1.000,00",
      "25,76 [comp12] 12",
      "26,2 [comp12]   202",
      "26,8 [comp12] CONTRA FILE - 005",
      "26,31 [comp12] ",
      "26,36 [comp12] A",
      "26,40 [comp12] 000",
      "26,44 [comp12] KG",
      "26,45 [comp12]       25,000",
      "26,55 [comp12]     20,00",
      "26,65 [comp12]     500,00",
      "26,76 [comp12] 12",
      "47,3 [normal]   1.500,00",
      "47,20 [normal]     180,00",
      "47,70 [normal]   1.500,00",
      "49,3 [normal]       0,00",
      "49,36 [normal]       0,00",
      "49,50 [normal]       0,00",
      "49,70 [normal]   1.500,00",
      "52,2 [normal] O PROPRIO",
      "52,50 [normal] 1",
      "52,53 [comp12] ABC1234",
      "52,65 [normal] ",
      "54,2 [normal] ",
      "54,44 [normal] ",
      "54,63 [normal] ",
      "56,6 [normal] 10",
      "56,19 [normal] CAIXAS",
      "56,33 [normal] GORVANT",
      "56,70 [normal]     100,00",
      "57,13 [comp17] Vendedor: ",
      "58,7 [comp17] 1",
      "58,28 [comp17] ",
      "58,35 [normal] Seq.000",
      // the reduced-base group of the invoice's 12% ICMS line
      "59,2 [comp17] Base C.Reduz.12%.R$",
      "59,15 [comp17]   1.500,00",
      "60,2 [comp17] A-02023000",
      "69,24 [comp17] 1 - Cliente Um",
      "69,57 [normal] " + brancos(3) + "1500,00",
      "69,71 [expandido] 000010",
  };
}

class Rusdanne : public SaidaTest {
 protected:
  void SetUp() override {
    SaidaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE = 'U1', CONTROLA_NUMERACAO_NOTA = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_REDUCAO = 10"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, PORTA_IMPRESSORA) VALUES (3, 'LPT3')"));
    pinClock(QDateTime(QDate(2024, 3, 4), QTime(10, 20)));
  }
  QStringList pagina(int n, int documento = 0) {
    return captura.documents().value(documento).document.pages.value(n).placedTexts();
  }
  int paginas(int documento = 0) { return int(captura.documents().value(documento).document.pages.size()); }
  void produtos(int seq, int n, double preco = 1) {
    for (int i = criados; i < n; ++i)
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    criados = std::max(criados, n);
    notaSaida(seq, seq);
    for (int i = 0; i < n; ++i)
      item(seq, 1101 + i, 1, preco, 1);
  }
  void limpa() {
    for (const char* t : {"ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER", "ZORDA_FIN.TITULO_RECEBER", "ZORDA_FIS.TRIBUTACAO_SAIDA",
                          "ZORDA_VEN.ITEM_SAIDA_PRODUTO", "ZORDA_MAT.NOTA_SAIDA"})
      exec(QStringLiteral("DELETE ") + QLatin1String(t));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
  int criados = 0;
};

}  // namespace

// The preview is the default; previewed or printed from the set-up, the invoice is marked with its
// company's series.
TEST_F(Rusdanne, PaginaComoATabelaDescreve) {
  notaDaPagina();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).destination.toString(), QStringLiteral("preview"));
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 72);
  EXPECT_EQ(p.columns, 83);
  EXPECT_EQ(p.pitch, zorda::printing::TSize::S10cpp);
  EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(paginaRusdanne())) << diferencas(p.placedTexts(), paginaRusdanne()).toStdString();
  // The preview prints from its window: the invoice is marked printed with its company's series.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("IU1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE DATA_IMPRESSAO_NOTA IS NOT NULL")), QStringLiteral("1"));

  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = NULL"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };
  ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
  EXPECT_NE(captura.documents().at(0).destination.toString(), QStringLiteral("preview"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("IU1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE DATA_IMPRESSAO_NOTA IS NOT NULL")), QStringLiteral("1"));
  // Without numbering control: series "1". An invoice already printed is left as it is.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 0"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = 'X'"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("I1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("I1"));
}

// Eleven rows on every sheet: the carried-in line takes none; no sheet after a full last row; a
// total of 0 carries nothing in.
TEST_F(Rusdanne, OnzeLinhasEmCadaFolha) {
  struct Caso {
    int linhas;
    double preco;
    int paginas;
    std::vector<std::pair<int, QString>> presentes;
    std::vector<std::pair<int, QString>> ausentes;
  } casos[] = {
      {11, 1, 1, {{0, "35,2 [comp12]  1011"}}, {{0, "36,8 "}, {0, "65,13 "}}},
      {12, 1, 2,
       {{0, "36,8 [comp12] A TRANSPORTAR" + QString(43, u'.')}, {0, "36,66 [comp12]     11,00"}, {0, "37,8 [comp12] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {0, "65,13 [normal] Folha 01 / 02 - Continua..."}, {0, "47,2 [normal] **********"}, {0, "69,71 [expandido] 000010"},
        {1, "25,8 [comp12] DE TRANSPORTE" + QString(43, u'.')}, {1, "25,65 [comp12]      11,00"}, {1, "26,2 [comp12]  1012"},
        {1, "37,8 [normal] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {1, "65,13 [normal] Folha 02 / 02"}},
       {{0, "18,74 "}, {1, "18,74 "}, {1, "47,2 [normal] *"}}},
      // 22 rows fill two sheets exactly: no third
      {22, 1, 2, {{1, "36,2 [comp12]  1022"}, {1, "65,13 [normal] Folha 02 / 02"}}, {}},
      {12, 0, 2, {{1, "25,2 [comp12]  1012"}}, {{1, "25,8 [comp12] DE"}}},
  };
  bool primeira = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    produtos(10, c.linhas, c.preco);
    ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
    ASSERT_EQ(paginas(), c.paginas);
    for (const auto& [n, t] : c.presentes)
      EXPECT_TRUE(pagina(n).contains(t)) << n << ": " << t.toStdString();
    for (const auto& [n, t] : c.ausentes) {
      const QStringList p = pagina(n);
      // the first sheet's time is there; the later sheets' header has none
      if (n == 0 && t.startsWith(QLatin1String("18,74")))
        continue;
      EXPECT_FALSE(std::any_of(p.begin(), p.end(), [&](const QString& x) { return x.startsWith(t); })) << n << ": " << t.toStdString();
    }
    if (primeira)
      EXPECT_TRUE(pagina(0).contains(QStringLiteral("18,74 [normal] 10:20:00")));
    primeira = false;
    limpa();
  }
}

// On a continued sheet after the first the carried-out line holds line 37: the authorisation text of
// the break block goes one line down instead of over it.
TEST_F(Rusdanne, AutorizacaoNaoCobreOATransportar) {
  produtos(10, 23);
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
  ASSERT_EQ(paginas(), 3);
  const QString cat = QStringLiteral("[comp12] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("37,8 ") + cat));
  const QStringList segunda = pagina(1);
  EXPECT_TRUE(segunda.contains(QStringLiteral("37,8 [comp12] A TRANSPORTAR") + QString(43, u'.')));
  EXPECT_TRUE(segunda.contains(QStringLiteral("38,8 ") + cat)) << segunda.filter(QStringLiteral("CAT")).join(u'|').toStdString();
  EXPECT_FALSE(segunda.contains(QStringLiteral("37,8 ") + cat));
}

// The seal number prints on the load's first invoice only; on the others its line stays empty.
TEST_F(Rusdanne, LacreSoNaPrimeiraNotaDaCarga) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = '4411'"));
  produtos(10, 1);
  for (int ordem : {1, 2}) {
    SCOPED_TRACE(ordem);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :o"), {{QStringLiteral("o"), ordem}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SEQUENCIAL_ROMANEIO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, ORDEM_CARREGAMENTO) VALUES (9, 9, 1, 1, 100, 'F', 1, 1)"));
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
    EXPECT_EQ(pagina(0).contains(QStringLiteral("26,8 [comp12] NUMERO DO LACRE..........:  4411")), ordem == 1);
    exec(QStringLiteral("DELETE ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
}

// A sale to a public body: the ICMS waived on line 59 (10% base reduction, 12%), no reduced-base group.
TEST_F(Rusdanne, VendaAOrgaoPublico) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1"));
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO_ICMS = 1000 WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO_ICMS = 500 WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaRusdanne, {10}));
  const QStringList p = pagina(0);
  // (1000 - 100) x 12% + (500 - 50) x 12% = 108,00 + 54,00
  EXPECT_TRUE(p.contains(QStringLiteral("59,2 [comp12] Valor do ICMS descontado R$ 162,00")));
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& x) { return x.contains(QLatin1String("Base C.Reduz.")); }));
}

// The fixture invoice on Nuvalta's form, from its position table; the group's observation is an
// item row of its own.
QStringList paginaNuvalta() {
  return {
      "4,110 [normal] XX",
      "4,155 [normal] 000010",
      "11,2 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "11,62 [normal] 5.101",
      "15,2 [normal] 1 - Cliente Um",
      "15,110 [normal] 12.345.678/0001-95",
      "15,151 [normal] 04/03/2024",
      "17,2 [normal] RUA DAS FLORES, 100",
      "17,90 [normal] CENTRO",
      "17,130 [normal] 86000-000",
      "17,151 [normal] 04/03/2024",
      "20,2 [normal] LONDRINA",
      "20,75 [normal] (43) 3333-4444",
      "20,103 [normal] PR",
      "20,115 [normal] 9012345678",
      "20,152 [normal] 10:20:00",
      "25,90 [normal] 03/04/2024",
      "25,52 [normal]     750,00",
      "25,149 [normal] 03/05/2024",
      "25,120 [normal]     750,00",
      "32,1 [normal]   101",
      "32,11 [normal] PICANHA BOVINA RESFRIADA",
      "32,69 [normal]       40,000",
      "32,87 [normal] A",
      "32,93 [normal] 000",
      "32,100 [normal] KG",
      "32,103 [normal]       10,000",
      "32,122 [normal]     25,00",
      "32,145 [normal]   1.000,00",
      "32,160 [normal] 12",
      "33,1 [normal]   202",
      "33,11 [normal] CONTRA FILE",
      "33,69 [normal]       25,000",
      "33,87 [normal] A",
      "33,93 [normal] 000",
      "33,100 [normal] KG",
      "33,103 [normal]        5,000",
      "33,122 [normal]     20,00",
      "33,145 [normal]     500,00",
      "33,160 [normal] 12",
      "34,2 [comp20] CARNES COM ICMS DIFERIDO",
      "60,3 [normal]   1.500,00",
      "60,40 [normal]     180,00",
      "60,145 [normal]   1.500,00",
      "63,3 [normal]       0,00",
      "63,40 [normal]       0,00",
      "63,110 [normal]       0,00",
      "63,145 [normal]   1.500,00",
      "67,2 [normal] O PROPRIO",
      "67,89 [normal] 1",
      "67,105 [normal] ABC1234",
      "67,135 [normal] ",
      "69,2 [normal] ",
      "69,75 [normal] ",
      "69,124 [normal] ",
      "72,6 [normal] 10",
      "72,30 [normal] CAIXAS",
      "72,50 [normal] GORVANT",
      "72,150 [normal]     100,00",
      "77,2 [normal] A-02023000",
      "90,80 [normal] ",
      "90,132 [normal] ABC1234",
      "90,151 [normal] 000010",
  };
}

TEST_F(Rusdanne, PaginaDaNuvalta) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
  notaDaPagina();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaNuvalta, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).destination.toString(), QStringLiteral("preview"));
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 96);
  EXPECT_EQ(p.columns, 175);
  EXPECT_EQ(p.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(paginaNuvalta())) << diferencas(p.placedTexts(), paginaNuvalta()).toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("IU1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };
  ASSERT_TRUE(imprime(ImprimeNotaSaidaNuvalta, {10}));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("IU1"));
}

// Twenty rows on every sheet, the kind-12 observation rows among them.
TEST_F(Rusdanne, VinteLinhasNaNuvalta) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
  struct Caso {
    int produtos;  // plus the one observation row
    int paginas;
    std::vector<std::pair<int, QString>> presentes;
  } casos[] = {
      {19, 1, {{0, "51,2 [comp20] CARNES COM ICMS DIFERIDO"}, {0, "77,2 [normal] A-02023000"}}},
      {20, 2,
       {{0, "52,8 [comp12] A TRANSPORTAR" + QString(43, u'.')}, {0, "52,66 [comp12]     20,00"}, {0, "89,153 [normal] 01 / 02"},
        {0, "60,145 [normal] **********"}, {0, "90,151 [normal] 000010"}, {1, "32,8 [comp12] DE TRANSPORTE" + QString(43, u'.')},
        {1, "33,2 [comp20] CARNES COM ICMS DIFERIDO"}, {1, "89,153 [normal] 02 / 02"}, {1, "78,2 [normal] A-02023000"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.produtos);
    produtos(10, c.produtos);
    ASSERT_TRUE(imprime(ImprimeNotaSaidaNuvalta, {10}));
    ASSERT_EQ(paginas(), c.paginas);
    for (const auto& [n, t] : c.presentes)
      EXPECT_TRUE(pagina(n).contains(t)) << n << ": " << t.toStdString();
    limpa();
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

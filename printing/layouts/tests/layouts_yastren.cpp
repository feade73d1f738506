// The Yastren form design: the fixture invoice's page on Yastren's, Trevolda's and the company-6
// form compared with the pages their tables describe; the sheets carried over (one table); the
// ports by billing type; the series read before the invoice; the company-6 hand-over.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Trevolda.h"
#include "platform/printing/printerports.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace zorda::layouts::saida;

namespace {

QString brancos(int n) { return QString(n, u' '); }


// The fixture invoice (stored number 10) on Yastren's form, from its position tables.
QStringList paginaYastren() {
  return {
      "4,106 [normal] XX",
      "4,144 [expandido] 000010",
      "9,2 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "9,49 [normal] 5.101",
      "12,2 [normal] 1 - Cliente Um",
      "12,104 [normal] 12.345.678/0001-95",
      "12,148 [normal] 04/03/2024",
      "14,4 [normal] RUA DAS FLORES, 100",
      "14,90 [normal] CENTRO",
      "14,124 [normal] 86000-000",
      "14,148 [normal] 04/03/2024",
      "16,4 [normal] LONDRINA",
      "16,66 [normal] (43) 3333-4444",
      "16,95 [normal] PR",
      "16,106 [normal] 9012345678",
      // items from line 20
      "20,2 [normal]     101",
      "20,12 [normal] PICANHA BOVINA RESFRIADA",
      "20,58 [normal]   40,00",
      "20,70 [normal] A",
      "20,75 [normal] 000",
      "20,81 [normal] KG",
      "20,87 [normal]     010",
      "20,100 [normal]      25,00",
      "20,120 [normal]   1.000,00",
      "20,136 [normal] 12,0",
      "21,2 [normal]     202",
      "21,12 [normal] CONTRA FILE",
      "21,58 [normal]   25,00",
      "21,70 [normal] A",
      "21,75 [normal] 000",
      "21,81 [normal] KG",
      "21,87 [normal]     005",
      "21,100 [normal]      20,00",
      "21,120 [normal]     500,00",
      "21,136 [normal] 12,0",
      "22,2 [normal] NCM: 02023000",
      // no footer observations: the products total equals the ICMS base
      "39,12 [normal] 1.500,00",
      "39,44 [normal] 180,00",
      "39,80 [normal] 0,00",
      "39,110 [normal] 0,00",
      "39,138 [normal] 1.500,00",
      "41,12 [normal] 0,00",
      "41,44 [normal] 0,00",
      "41,80 [normal] 0,00",
      "41,110 [normal] 0,00",
      "41,138 [normal] 1.500,00",
      "44,2 [normal] O PROPRIO",
      "44,99 [normal] 1",
      "44,102 [comp12] ABC1234",
      "44,128 [normal] ",
      "46,2 [normal] ",
      "46,82 [normal] ",
      "46,120 [normal] ",
      "46,128 [normal] ",
      "48,12 [normal] 10",
      "48,20 [normal] CAIXAS",
      "48,50 [normal] GORVANT",
      "48,116 [normal] 110,50",
      "48,142 [normal] 100,00",
      "49,30 [normal] Pedido No. - 1",
      // ICMS summary, then the pauta: product 101 at 30,00 the kg against 25,00: (40 x 30 - 1000)
      // less 10% reduction = 180,00, at 12% = 21,60
      "50,2 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "51,2 [normal]    5101",
      "51,11 [normal]     1.500,00",
      "51,24 [normal] ICMS NORMAL" + brancos(11),
      "51,49 [normal]       180,00",
      "51,66 [normal] 12,00",
      "52,2 [normal] Pauta Fiscal:   Produto   Base Calculo   ICMS",
      "53,16 [normal]     101",
      "53,28 [normal]       180,00",
      "53,35 [normal]        21,60",
      "57,2 [normal] A-02023000",
      "61,30 [normal] Cliente: 1 - Cliente Um",
      "61,95 [normal] Valor Total: 1.500,00",
      "62,144 [expandido] 000010",
  };
}

// Trevolda's page of the same invoice, from its table of differences.
QStringList paginaTrevolda() {
  return {
      "4,144 [expandido] 000010",
      "8,102 [normal] XX",
      "14,2 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "14,49 [normal] 5.101",
      "17,2 [normal] 1 - Cliente Um",
      "17,104 [normal] 12.345.678/0001-95",
      "17,148 [normal] 04/03/2024",
      "19,4 [normal] RUA DAS FLORES, 100",
      "19,79 [normal] CENTRO",
      "19,124 [normal] 86000-000",
      "19,148 [normal] 04/03/2024",
      "21,4 [normal] LONDRINA",
      "21,66 [normal] (43) 3333-4444",
      "21,95 [normal] PR",
      "21,106 [normal] 9012345678",
      "25,2 [normal]     101",
      "25,12 [normal] PICANHA BOVINA RESFRIADA",
      "25,72 [normal]   40,00",
      "25,83 [normal] A",
      "25,88 [normal] 000",
      "25,94 [normal] KG",
      "25,99 [normal]     010",
      "25,119 [normal]      25,00",
      "25,145 [normal]   1.000,00",
      "25,156 [normal] 12,0",
      "26,2 [normal]     202",
      "26,12 [normal] CONTRA FILE",
      "26,72 [normal]   25,00",
      "26,83 [normal] A",
      "26,88 [normal] 000",
      "26,94 [normal] KG",
      "26,99 [normal]     005",
      "26,119 [normal]      20,00",
      "26,145 [normal]     500,00",
      "26,156 [normal] 12,0",
      "27,2 [normal] NCM: 02023000",
      // the footer observations print whatever the ICMS base
      "37,3 [normal] CARNES COM ICMS DIFERIDO",
      "42,12 [normal] 1.500,00",
      "42,44 [normal] 180,00",
      "42,80 [normal] 0,00",
      "42,110 [normal] 0,00",
      "42,138 [normal] 1.500,00",
      "44,12 [normal] 0,00",
      "44,44 [normal] 0,00",
      "44,80 [normal] 0,00",
      "44,110 [normal] 0,00",
      "44,138 [normal] 1.500,00",
      "47,2 [normal] O PROPRIO",
      "47,99 [normal] 1",
      "47,102 [comp12] ABC1234",
      "47,128 [normal] ",
      "49,2 [normal] ",
      "49,82 [normal] ",
      "49,120 [normal] ",
      "49,128 [normal] ",
      "51,12 [normal] 10",
      "51,20 [normal] CAIXAS",
      "51,50 [normal] GORVANT",
      "51,116 [normal] 110,50",
      "51,142 [normal] 100,00",
      "52,30 [normal] Pedido No. - 1",
      "53,2 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "54,2 [normal]    5101",
      "54,11 [normal]     1.500,00",
      "54,24 [normal] ICMS NORMAL" + brancos(11),
      "54,49 [normal]       180,00",
      "54,66 [normal] 12,00",
      // the pauta's base line is 55; its first line 56
      "55,2 [normal] Pauta Fiscal:   Produto   Base Calculo   ICMS",
      "56,16 [normal]     101",
      "56,28 [normal]       180,00",
      "56,35 [normal]        21,60",
      "60,2 [normal] A-02023000",
      "63,63 [normal] Cliente: 1 - Cliente Um",
      "63,115 [normal] Total: 1.500,00",
      "63,144 [expandido] 000010",
  };
}

// The company-6 form's page of the same invoice, from its table of differences.
QStringList paginaEmpresa6() {
  return {
      "4,108 [normal] XX",
      "4,144 [expandido] 000010",
      "9,5 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
      "9,50 [normal] 5.101",
      "12,5 [normal] 1 - Cliente Um",
      "12,105 [normal] 12.345.678/0001-95",
      "12,148 [normal] 04/03/2024",
      "14,5 [normal] RUA DAS FLORES, 100",
      "14,90 [normal] CENTRO",
      "14,124 [normal] 86000-000",
      "14,148 [normal] 04/03/2024",
      "16,5 [normal] LONDRINA",
      "16,66 [normal] (43) 3333-4444",
      "16,96 [normal] PR",
      "16,106 [normal] 9012345678",
      // the IPI columns, no weight
      "20,6 [normal]     101",
      "20,22 [normal] PICANHA BOVINA RESFRIADA",
      "20,63 [normal] A",
      "20,67 [normal] 000",
      "20,75 [normal] KG",
      "20,82 [normal]     010",
      "20,97 [normal]      25,00",
      "20,112 [normal]   1.000,00",
      "20,135 [normal] 12",
      "20,142 [normal] 5",
      "20,150 [normal] 50,00",
      "21,6 [normal]     202",
      "21,22 [normal] CONTRA FILE",
      "21,63 [normal] A",
      "21,67 [normal] 000",
      "21,75 [normal] KG",
      "21,82 [normal]     005",
      "21,97 [normal]      20,00",
      "21,112 [normal]     500,00",
      "21,135 [normal] 12",
      "21,142 [normal] 0",
      "21,150 [normal] 0,00",
      "22,2 [normal] NCM: 02023000",
      // the group's observation (regime 0) prints whatever the ICMS base
      "36,3 [normal] CARNES COM ICMS DIFERIDO",
      "39,12 [normal] 1.500,00",
      "39,44 [normal] 180,00",
      "39,80 [normal] 0,00",
      "39,110 [normal] 0,00",
      "39,138 [normal] 1.500,00",
      "41,12 [normal] 0,00",
      "41,44 [normal] 0,00",
      "41,80 [normal] 0,00",
      "41,110 [normal] 0,00",
      "41,138 [normal] 1.500,00",
      "44,4 [normal] O PROPRIO",
      "44,100 [normal] 1",
      "44,104 [comp12] ABC1234",
      "44,128 [normal] ",
      "46,4 [normal] ",
      "46,84 [normal] ",
      "46,122 [normal] ",
      "46,128 [normal] ",
      "48,12 [normal] 10",
      "48,22 [normal] CAIXAS",
      "48,52 [normal] GORVANT",
      "48,118 [normal] 110,50",
      "48,144 [normal] 100,00",
      "50,30 [normal] Pedido No. - 1",
      "51,3 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
      "52,2 [normal]    5101",
      "52,11 [normal]     1.500,00",
      "52,24 [normal] ICMS NORMAL" + brancos(11),
      "52,49 [normal]       180,00",
      "52,66 [normal] 12,00",
      // the line stands at 52: the pauta's base line is 53
      "53,2 [normal] Pauta Fiscal:   Produto   Base Calculo   ICMS",
      "54,16 [normal]     101",
      "54,28 [normal]       180,00",
      "54,35 [normal]        21,60",
      // two titles on two dates: the first date's group holds row 1 only, so its date alone
      "56,5 [normal] Data Vencimento: 03/04/2024",
      "57,3 [normal] A-02023000",
      "61,31 [normal] Cliente: 1 - Cliente Um",
      "61,96 [normal] Valor Total: 1.500,00",
      "62,142 [expandido] 000010",
  };
}

class Yastren : public SaidaTest {
 protected:
  void SetUp() override {
    SaidaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE = 'U1'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_REDUCAO = 10, OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
    for (int tipo : {3, 4, 5}) {
      const QString porta = QStringLiteral("PORTA%1").arg(tipo);
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, PORTA_IMPRESSORA) VALUES (:t, :p)"),
           {{QStringLiteral("t"), tipo}, {QStringLiteral("p"), porta}});
      zorda::printing::PrinterPorts::setTarget(porta, dir.filePath(porta));
    }
  }
  QStringList pagina(int n, int documento = 0) {
    return captura.documents().value(documento).document.pages.value(n).placedTexts();
  }
  int paginas(int documento = 0) { return int(captura.documents().value(documento).document.pages.size()); }
  // An invoice of `n` products of 1,00 each (products 1001 on).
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
  QTemporaryDir dir;
};

}  // namespace

TEST_F(Yastren, PaginaDeCadaFormularioComoATabelaDescreve) {
  struct Caso {
    const char* nome;
    ProcedimentoLayout layout;
    QStringList esperado;
    int colunas;
    bool spooler;
  } casos[] = {{"Yastren", ImprimeNotaSaidaYastren, paginaYastren(), 96, false},
               {"Trevolda", ImprimeNotaSaidaTrevolda, paginaTrevolda(), 96, true},
               {"Empresa 6", ImprimeNotaSaidaYastrenEmpresa6, paginaEmpresa6(), 166, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    notaDaPagina();
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_IPI = 5, VALOR_IPI = 50 WHERE SEQUENCIAL_PRODUTO = 1"));
    ASSERT_TRUE(imprime(c.layout, {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    ASSERT_EQ(paginas(), 1);
    const auto& p = captura.documents().at(0).document.pages.at(0);
    EXPECT_EQ(p.lines, 66);
    EXPECT_EQ(p.columns, c.colunas);
    EXPECT_EQ(p.lpp, zorda::printing::TLinha::Seis);
    EXPECT_EQ(p.pitch, zorda::printing::TSize::S20cpp);
    EXPECT_EQ(zorda::billing::F_Nota_Faturada->RDprint.UsaGerenciadorImpr, c.spooler);
    if (c.colunas == 96)
      EXPECT_EQ(zorda::billing::F_Nota_Faturada->RDprint.PortaComunicacao, QStringLiteral("PORTA3"));
    EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(c.esperado)) << diferencas(p.placedTexts(), c.esperado).toStdString();
    // Recorded: printed with the company's series, the stored number kept, the order dated, no
    // sequence touched.
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE FROM ZORDA_MAT.NOTA_SAIDA")),
              QStringLiteral("I/10/U1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE DATA_IMPRESSAO_NOTA IS NOT NULL")), QStringLiteral("1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("4999"));
    EXPECT_EQ(zorda::billing::F_Nota_Faturada->numero_nota_inicial, 10);
    limpa();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = NULL"));
    exec(QStringLiteral("COMMIT"));
  }
}

// The sheets of the three forms: capacity, carried lines and marks (14, 13 and 15 rows on the first
// sheet, one fewer on later ones; a carry-in only for a positive total; no sheet after a full last
// row; the one-point seal row neither counted nor printed on the company-6 form).
TEST_F(Yastren, TransporteDasFolhas) {
  struct Caso {
    const char* nome;
    ProcedimentoLayout layout;
    int linhas;
    double preco;
    int paginas;
    std::vector<std::pair<int, const char*>> presentes;  // (page, text)
    std::vector<std::pair<int, const char*>> ausentes;   // (page, start of a text)
  } casos[] = {
      {"Yastren 14", ImprimeNotaSaidaYastren, 14, 1, 1, {{0, "33,2 [normal]    1014"}}, {{0, "34,28 "}, {0, "56,2 [normal] Folha"}}},
      {"Yastren 15", ImprimeNotaSaidaYastren, 15, 1, 2,
       {{0, "34,28 [normal] A TRANSPORTAR....    14,00"}, {0, "36,12 [normal] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {0, "56,2 [normal] Folha 01 / 02 - Continua..."}, {0, "39,138 [normal] ******"}, {0, "61,95 [normal] Valor Total: 1.500,00"},
        {0, "62,144 [expandido] 000010"}, {1, "20,10 [normal] DE TRANSPORTE .....  14,00"}, {1, "21,2 [normal]    1015"},
        {1, "36,88 [normal] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"}, {1, "56,2 [normal] Folha 02 / 02"}},
       {{0, "39,12 [normal] 1"}, {1, "39,138 [normal] *"}}},
      // 27 rows fill the second sheet exactly: no third one
      {"Yastren 27", ImprimeNotaSaidaYastren, 27, 1, 2, {{1, "33,2 [normal]    1027"}, {1, "56,2 [normal] Folha 02 / 02"}}, {}},
      // 28 rows take three sheets, which the marks count (rows / 14 would give two)
      {"Yastren 28", ImprimeNotaSaidaYastren, 28, 1, 3,
       {{0, "56,2 [normal] Folha 01 / 03 - Continua..."}, {1, "34,28 [normal] A TRANSPORTAR....    27,00"},
        {1, "56,2 [normal] Folha 02 / 03 - Continua..."}, {2, "21,2 [normal]    1028"}, {2, "56,2 [normal] Folha 03 / 03"}},
       {}},
      // all totals 0: no carry-in line, the next sheet holds 14 rows again
      {"Yastren zero", ImprimeNotaSaidaYastren, 15, 0, 2, {{0, "34,28 [normal] A TRANSPORTAR....    0,00"}, {1, "20,2 [normal]    1015"}},
       {{1, "20,10 "}}},
      {"Trevolda 13", ImprimeNotaSaidaTrevolda, 13, 1, 1, {{0, "37,2 [normal]    1013"}}, {{0, "38,28 "}}},
      {"Trevolda 14", ImprimeNotaSaidaTrevolda, 14, 1, 2,
       {{0, "38,28 [normal] A TRANSPORTAR....    13,00"}, {0, "52,2 [normal] Folha 01 / 02 - Continua..."},
        {0, "63,115 [normal] Valor Total: 1.500,00"}, {1, "25,10 [normal] DE TRANSPORTE .....  13,00"}, {1, "26,2 [normal]    1014"},
        {1, "52,2 [normal] Folha 02 / 02"}, {1, "63,115 [normal] Total: 1.500,00"}},
       {}},
      {"Empresa 6 15", ImprimeNotaSaidaYastrenEmpresa6, 15, 1, 1, {{0, "34,6 [normal]    1015"}}, {{0, "35,28 "}, {0, "35,12 "}}},
      {"Empresa 6 16", ImprimeNotaSaidaYastrenEmpresa6, 16, 1, 2,
       {{0, "35,28 [normal] A TRANSPORTAR....    15,00"}, {0, "56,3 [normal] Folha 01 / 02 - Continua..."},
        {1, "20,10 [normal] DE TRANSPORTE .....  15,00"}, {1, "21,6 [normal]    1016"}, {1, "56,45 [normal] Folha 02 / 02"}},
       {{0, "36,12 [normal] EMISSAO"}, {1, "36,88 "}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // a one-point seal on the load: passed over by the company-6 form
    const bool empresa6 = QLatin1String(c.nome).startsWith(QLatin1String("Empresa"));
    exec(empresa6 ? QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = '.'")
                  : QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = NULL"));
    produtos(10, c.linhas, c.preco);
    ASSERT_TRUE(imprime(c.layout, {10}));
    ASSERT_EQ(paginas(), c.paginas);
    for (const auto& [n, t] : c.presentes)
      EXPECT_TRUE(pagina(n).contains(QString::fromUtf8(t))) << n << ": " << t;
    for (const auto& [n, t] : c.ausentes) {
      const QStringList p = pagina(n);
      EXPECT_FALSE(std::any_of(p.begin(), p.end(), [&](const QString& x) { return x.startsWith(QString::fromUtf8(t)); })) << n << ": " << t;
    }
    if (empresa6) {
      const QStringList todas = pagina(0) + pagina(1);
      EXPECT_FALSE(std::any_of(todas.begin(), todas.end(), [](const QString& x) { return x.contains(QLatin1String("LACRE")); }));
    }
    limpa();
  }
  // A real seal number prints as a description row.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = '4411'"));
  exec(QStringLiteral("COMMIT"));
  produtos(10, 2);
  ASSERT_TRUE(imprime(ImprimeNotaSaidaYastrenEmpresa6, {10}));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("22,12 [normal] NUMERO DO LACRE..........:  4411")));
}

// Each invoice its own job on the port of its billing type (3, 4 for NS/99, 5 for NA/150); a type
// without a port: the warning, the run ends before that invoice, the earlier ones printed.
TEST_F(Yastren, PortaPorTipoDeFaturamento) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (99, 'NS')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (150, 'NA')"));
  for (int n : {1, 2, 3, 4})
    produtos(n, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ESPECIE = 'NS', SEQUENCIAL_CATEGORIA_PEDIDO = 99 WHERE SEQUENCIAL_NOTA_SAIDA = 2"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ESPECIE = 'NA', SEQUENCIAL_CATEGORIA_PEDIDO = 150 WHERE SEQUENCIAL_NOTA_SAIDA = 3"));
  // NS without category 99: type 3
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ESPECIE = 'NS' WHERE SEQUENCIAL_NOTA_SAIDA = 4"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaYastren, {3, 1, 4, 2}));
  ASSERT_EQ(captura.documents().size(), 4);
  QStringList portas;
  for (const auto& d : captura.documents())
    portas << d.destination.toString();
  EXPECT_EQ(portas, (QStringList{QStringLiteral("port:PORTA3"), QStringLiteral("port:PORTA4"), QStringLiteral("port:PORTA5"),
                                        QStringLiteral("port:PORTA3")}));

  limpa();
  for (int n : {1, 2})
    produtos(n, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ESPECIE = 'NA', SEQUENCIAL_CATEGORIA_PEDIDO = 150 WHERE SEQUENCIAL_NOTA_SAIDA = 2"));
  exec(QStringLiteral("DELETE ZORDA_VEN.TIPO_FATURAMENTO WHERE ID_TIPO_FATURAMENTO = 5"));
  exec(QStringLiteral("COMMIT"));
  zorda::ui::ScriptedMessages script;
  script.expectMessage(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
  EXPECT_FALSE(imprime(ImprimeNotaSaidaYastren, {1, 2}));
  EXPECT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("I,G"));
}

// The pauta's base and ICMS from the decimals: the reference (weight times the list's price) less
// the item's total, less the 10% reduction, at 12%, each rounded once to the cent, half away from
// zero. 5 x 0,57 - 2,80 = 0,05 less 10% is 0,045: 0,05 (the binary difference showed 0,04).
TEST_F(Yastren, PautaNosDecimais) {
  struct Caso {
    double peso, unitario, pauta;
    const char *base, *icms;
  } casos[] = {{40, 25, 30, "180,00", "21,60"},
               {5, 0.56, 0.57, "0,05", "0,01"},
               {5, 1.12, 1.13, "0,05", "0,01"},
               {5, 2.00, 2.01, "0,05", "0,01"},
               {5, 4.34, 4.35, "0,05", "0,01"},
               {1000.10, 1.13, 1.14, "9,00", "1,08"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.peso * 1000 + c.pauta);
    notaDaPagina();
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET PESO = :w, VALOR_UNITARIO = :v WHERE SEQUENCIAL_PRODUTO = 1"),
         {{QStringLiteral("w"), c.peso}, {QStringLiteral("v"), c.unitario}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PRECO SET PRECO = :p WHERE SEQUENCIAL_TABELA_PRECO = 7 AND SEQUENCIAL_PRODUTO = 1"),
         {{QStringLiteral("p"), c.pauta}});
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprime(ImprimeNotaSaidaYastren, {10}));
    const QStringList p = pagina(0);
    EXPECT_TRUE(p.contains(QStringLiteral("53,28 [normal] ") + QString::fromLatin1(c.base).rightJustified(12)))
        << p.join(u'\n').toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("53,35 [normal] ") + QString::fromLatin1(c.icms).rightJustified(12)));
    limpa();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = NULL"));
    exec(QStringLiteral("COMMIT"));
  }
}

// The series is read before anything of the invoice is placed: without one, the message and the
// run ends; that invoice neither printed nor marked, the earlier ones printed and committed.
TEST_F(Yastren, SerieLidaAntesDaNota) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE = NULL WHERE CODIGO_EMPRESA = 2"));
  produtos(1, 1);
  produtos(2, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_NOTA_SAIDA = 2"));
  exec(QStringLiteral("COMMIT"));
  for (ProcedimentoLayout layout : {ImprimeNotaSaidaYastren, ImprimeNotaSaidaTrevolda}) {
    zorda::ui::ScriptedMessages script;
    script.expectMessage(QStringLiteral(
        "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 2."));
    EXPECT_FALSE(imprime(layout, {1, 2}));
    EXPECT_EQ(captura.documents().size(), 1);
    EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO || SERIE, ',') WITHIN GROUP (ORDER BY NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
              QStringLiteral("IU1,G1"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = '1'"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
}

// The company-6 form takes the run when every invoice handed over is of company 6; invoices of
// company 6 and another are refused before anything prints; a cancelled print dialog prints and
// records nothing.
TEST_F(Yastren, EmpresaSeisNoSeuFormulario) {
  empresa(6, QStringLiteral("FRIG"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE = 'S6' WHERE CODIGO_EMPRESA = 6"));
  produtos(1, 1);
  produtos(2, 1);
  produtos(3, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6 WHERE SEQUENCIAL_NOTA_SAIDA IN (1, 2)"));
  exec(QStringLiteral("COMMIT"));
  // 6 and 1 together: refused, nothing printed or recorded
  {
    zorda::ui::ScriptedMessages script;
    script.expectMessage(textoFormulariosDiferentes(QStringLiteral("1, 6")));
    EXPECT_FALSE(imprime(ImprimeNotaSaidaYastren, {1, 3}));
  }
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(dialogos.printerDialogCalls, 0);
  // the dialog cancelled: nothing
  dialogos.printerDialogAnswers = {false};
  EXPECT_FALSE(imprime(ImprimeNotaSaidaYastren, {1, 2}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'")), QStringLiteral("0"));
  // both of company 6: its form (166 columns), its series, then the silent end
  EXPECT_FALSE(imprime(ImprimeNotaSaidaYastren, {1, 2}));
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_EQ(captura.documents().at(0).document.pages.at(0).columns, 166);
  EXPECT_TRUE(captura.documents().at(0).document.pages.at(0).placedTexts().contains(QStringLiteral("4,108 [normal] XX")));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO || SERIE, ',') WITHIN GROUP (ORDER BY NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("IS6,IS6,G1"));
}

// The regime filter of the company-6 observations: a group row of regime 1 only for a client of
// regime 1.
TEST_F(Yastren, ObservacoesDoRegimeDaEmpresaSeis) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET REGIME_RICMS_DECRETO_49113 = 1"));
  notaDaPagina();
  for (int regime : {0, 1}) {
    SCOPED_TRACE(regime);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET REGIME_RICMS_DECRETO_49113 = :r"), {{QStringLiteral("r"), regime}});
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprime(ImprimeNotaSaidaYastrenEmpresa6, {10}));
    EXPECT_EQ(pagina(0).contains(QStringLiteral("36,3 [normal] CARNES COM ICMS DIFERIDO")), regime == 1);
    captura.clear();
  }
}

// The company-6 line of due dates: one title per date prints the first date's group alone when it
// holds row 1 only; a first group holding more rows lists every date after " / "; no title leaves
// the label alone.
TEST_F(Yastren, VencimentosDaEmpresaSeis) {
  struct Caso {
    const char* nome;
    std::vector<const char*> vencimentos;
    QString linha;
  } casos[] = {
      {"tres datas, a primeira com dois titulos", {"03/04/2024", "03/04/2024", "03/05/2024", "03/06/2024"},
       QStringLiteral("56,5 [normal] Data Vencimento:  / 03/04/2024 / 03/05/2024 / 03/06/2024")},
      {"tres datas, um titulo cada", {"03/04/2024", "03/05/2024", "03/06/2024"},
       QStringLiteral("56,5 [normal] Data Vencimento: 03/04/2024")},
      {"nenhum titulo", {}, QStringLiteral("56,5 [normal] Data Vencimento: ")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    notaDaPagina();
    exec(QStringLiteral("DELETE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
    exec(QStringLiteral("DELETE ZORDA_FIN.TITULO_RECEBER"));
    int seq = 101;
    for (const char* v : c.vencimentos)
      titulo(seq, 10, QStringLiteral("1-%1").arg(seq - 100), QString::fromLatin1(v), 100), ++seq;
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprime(ImprimeNotaSaidaYastrenEmpresa6, {10}));
    const QStringList p = pagina(0);
    EXPECT_TRUE(p.contains(c.linha)) << p.filter(QStringLiteral("56,")).join(u'\n').toStdString();
    limpa();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = NULL"));
    exec(QStringLiteral("COMMIT"));
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

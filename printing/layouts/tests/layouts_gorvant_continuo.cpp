// Gorvant's continuous forms (Continuo, Pentrova, Belvosta): the fixture invoice's page on each form
// compared with the page its tables describe, and the carry-forward over sheets as one table.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Belvosta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Pentrova.h"
#include "platform/printing/rdprint.h"

#include <QApplication>
#include <algorithm>

using namespace zorda::layouts::saida;
using zorda::printing::TLinha;
using zorda::printing::TSize;

namespace {

const char* const kContinuo[] = {
    "3,102 [normal] XX",
    "4,147 [expandido] 005000",
    "10,3 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
    "10,55 [normal] 5.101",
    "13,3 [normal] 1 - Cliente Um",
    "13,104 [normal] 12.345.678/0001-95",
    "13,150 [normal] 04/03/2024",
    "15,3 [normal] RUA DAS FLORES, 100",
    "15,90 [normal] CENTRO",
    "15,119 [normal] 86000-000",
    "15,150 [normal] 04/03/2024",
    "17,3 [normal] LONDRINA",
    "17,64 [normal] (43) 3333-4444",
    "17,93 [normal] PR",
    "17,103 [normal] 9012345678",
    "17,150 [normal] 10:00:00",
    "20,17 [normal] MIL E QUINHENTOS REAIS",
    "21,107 [normal] 5000-1",
    "21,130 [normal] 03/04/2024",
    "21,149 [normal]     750,00",
    "22,107 [normal] 5000-2",
    "22,130 [normal] 03/05/2024",
    "22,149 [normal]     750,00",
    "28,2 [normal]     101",
    "28,14 [normal] PICANHA BOVINA RESFRIADA",
    "28,61 [normal]      010",
    "28,71 [normal] A",
    "28,79 [normal] 000",
    "28,89 [normal] KG",
    "28,100 [normal]      40,00",
    "28,120 [normal]      25,00",
    "28,140 [normal]   1.000,00",
    "28,153 [normal] 12,0",
    "29,2 [normal]     202",
    "29,14 [normal] CONTRA FILE",
    "29,61 [normal]      005",
    "29,71 [normal] A",
    "29,79 [normal] 000",
    "29,89 [normal] KG",
    "29,100 [normal]      25,00",
    "29,120 [normal]      20,00",
    "29,140 [normal]     500,00",
    "29,153 [normal] 12,0",
    "57,19 [normal] 1.500,00",
    "57,50 [normal] 180,00",
    "57,85 [normal] 0,00",
    "57,115 [normal] 0,00",
    "57,145 [normal] 1.500,00",
    "59,19 [normal] 0,00",
    "59,50 [normal] 0,00",
    "59,85 [normal] 0,00",
    "59,115 [normal] 0,00",
    "59,145 [normal] 1.500,00",
    "63,3 [normal] O PROPRIO",
    "63,99 [normal] 1",
    "63,107 [comp12] ABC1234",
    "63,133 [normal] ",
    "65,3 [normal] ",
    "65,96 [normal] ",
    "65,126 [normal] ",
    "65,133 [normal] ",
    "67,11 [normal] 10",
    "67,23 [normal] CAIXAS",
    "67,55 [normal] GORVANT",
    "67,125 [normal]     110,50",
    "67,149 [normal]     100,00",
    "70,23 [normal] Pedido No. - 1",
    "71,3 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "72,3 [normal] Pauta Fiscal:",
    "72,87 [normal]    5101",
    "72,93 [normal]     1.500,00",
    "72,110 [normal] ICMS NORMAL           ",
    "72,125 [normal]       180,00",
    "72,143 [normal] 12,00",
    "73,3 [normal] Produto   Valor Pauta",
    "74,3 [normal]     101",
    "74,11 [normal]        30,00",
    "76,88 [normal] A-02023000",
    "78,2 [normal] Motorista: JOSE DA SILVA",
    "85,40 [normal] Cliente: 1 - Cliente Um",
    "85,108 [normal] Valor Total: 1.500,00",
    "85,147 [expandido] 005000",
};

const char* const kPentrova[] = {
    "1,147 [expandido] 005000",
    "3,104 [normal] XX",
    "9,2 [comp20] VENDA PRODUCAO DO ESTABELECIMENTO",
    "9,48 [normal] 5.101",
    "13,3 [normal] 1 - Cliente Um",
    "13,104 [normal] 12.345.678/0001-95",
    "13,150 [normal] 04/03/2024",
    "16,3 [normal] RUA DAS FLORES, 100",
    "16,90 [normal] CENTRO",
    "16,119 [normal] 86000-000",
    "16,150 [normal] 04/03/2024",
    "19,3 [normal] LONDRINA",
    "19,66 [normal] (43) 3333-4444",
    "19,95 [normal] PR",
    "19,103 [normal] 9012345678",
    "19,150 [normal] 10:00:00",
    "22,22 [normal] 5000-1",
    "22,34 [normal] 03/04/2024",
    "22,50 [normal]     750,00",
    "23,22 [normal] 5000-2",
    "23,34 [normal] 03/05/2024",
    "23,50 [normal]     750,00",
    "28,1 [normal]     101",
    "28,10 [normal] PICANHA BOVINA RESFRIADA",
    "28,53 [normal]      010",
    "28,64 [normal] A",
    "28,70 [normal] 000",
    "28,75 [normal] KG",
    "28,79 [normal]      40,00",
    "28,88 [normal]      25,00",
    "28,110 [normal]   1.000,00",
    "28,132 [normal] 12,0",
    "29,1 [normal]     202",
    "29,10 [normal] CONTRA FILE",
    "29,53 [normal]      005",
    "29,64 [normal] A",
    "29,70 [normal] 000",
    "29,75 [normal] KG",
    "29,79 [normal]      25,00",
    "29,88 [normal]      20,00",
    "29,110 [normal]     500,00",
    "29,132 [normal] 12,0",
    "53,18 [normal] 1.500,00",
    "53,45 [normal] 180,00",
    "53,80 [normal] 0,00",
    "53,110 [normal] 0,00",
    "53,145 [normal] 1.500,00",
    "56,19 [normal] 0,00",
    "56,45 [normal] 0,00",
    "56,80 [normal] 0,00",
    "56,110 [normal] 0,00",
    "56,145 [normal] 1.500,00",
    "60,3 [normal] O PROPRIO",
    "60,92 [normal] 1",
    "60,98 [comp12] ABC1234",
    "60,133 [normal] ",
    "62,3 [normal] ",
    "62,80 [normal] ",
    "62,119 [normal] ",
    "62,133 [normal] ",
    "65,11 [normal] 10",
    "65,23 [normal] CAIXAS",
    "65,55 [normal] GORVANT",
    "65,117 [normal]     110,50",
    "65,145 [normal]     100,00",
    "67,23 [normal] Pedido No. - 1",
    "68,3 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "71,3 [normal]    5101",
    "71,10 [normal]     1.500,00",
    "71,26 [normal] ICMS NORMAL           ",
    "71,44 [normal]       180,00",
    "71,60 [normal] 12,00",
    "73,3 [normal] A-02023000",
    "76,2 [normal] Motorista: JOSE DA SILVA",
    "81,147 [expandido] 005000",
    "84,2 [normal] Cliente: 1 - Cliente Um",
    "84,68 [normal] Valor Total: 1.500,00",
};

const char* const kBelvosta[] = {
    "2,102 [normal] XX",
    "3,145 [expandido] 005000",
    "9,3 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
    "9,55 [normal] 5.101",
    "12,3 [normal] 1 - Cliente Um",
    "12,104 [normal] 12.345.678/0001-95",
    "12,150 [normal] 04/03/2024",
    "14,3 [normal] RUA DAS FLORES, 100",
    "14,90 [normal] CENTRO",
    "14,119 [normal] 86000-000",
    "14,150 [normal] 04/03/2024",
    "16,3 [normal] LONDRINA",
    "16,64 [normal] (43) 3333-4444",
    "16,93 [normal] PR",
    "16,103 [normal] 9012345678",
    "16,150 [normal] 10:00:00",
    "19,17 [normal] MIL E QUINHENTOS REAIS",
    "19,107 [normal] 5000-1",
    "19,130 [normal] 03/04/2024",
    "19,149 [normal]     750,00",
    "20,107 [normal] 5000-2",
    "20,130 [normal] 03/05/2024",
    "20,149 [normal]     750,00",
    "27,2 [normal]     101",
    "27,14 [normal] PICANHA BOVINA RESFRIADA",
    "27,61 [normal]      010",
    "27,71 [normal] A",
    "27,79 [normal] 000",
    "27,89 [normal] KG",
    "27,100 [normal]      40,00",
    "27,120 [normal]      25,00",
    "27,140 [normal]   1.000,00",
    "27,153 [normal] 12,0",
    "28,2 [normal]     202",
    "28,14 [normal] CONTRA FILE",
    "28,61 [normal]      005",
    "28,71 [normal] A",
    "28,79 [normal] 000",
    "28,89 [normal] KG",
    "28,100 [normal]      25,00",
    "28,120 [normal]      20,00",
    "28,140 [normal]     500,00",
    "28,153 [normal] 12,0",
    "52,19 [normal] 1.500,00",
    "52,50 [normal] 180,00",
    "52,85 [normal] 0,00",
    "52,115 [normal] 0,00",
    "52,145 [normal] 1.500,00",
    "54,19 [normal] 0,00",
    "54,50 [normal] 0,00",
    "54,85 [normal] 0,00",
    "54,115 [normal] 0,00",
    "54,145 [normal] 1.500,00",
    "58,3 [normal] O PROPRIO",
    "58,99 [normal] 1",
    "58,107 [comp12] ABC1234",
    "58,133 [normal] ",
    "60,3 [normal] ",
    "60,96 [normal] ",
    "60,126 [normal] ",
    "60,133 [normal] ",
    "62,11 [normal] 10",
    "62,23 [normal] CAIXAS",
    "62,55 [normal] GORVANT",
    "62,125 [normal]     110,50",
    "62,149 [normal]     100,00",
    "65,3 [normal] Pedido No. - 1",
    "66,3 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "69,3 [normal]    5101",
    "69,12 [normal]     1.500,00",
    "69,26 [normal] ICMS NORMAL           ",
    "69,46 [normal]       180,00",
    "69,65 [normal] 12,00",
    "69,108 [normal] 005000",
    "70,3 [normal] A-02023000",
    "75,2 [normal] Motorista: JOSE DA SILVA",
    "83,145 [expandido] 005000",
    "84,40 [normal] Cliente: 1 - Cliente Um",
    "84,108 [normal] Valor Total: 1.500,00",
};

struct Forma {
  const char* nome;
  ProcedimentoLayout layout;
  const char* const* pagina;
  size_t tamanho;
};

class Continuos : public SaidaTest, public ::testing::WithParamInterface<Forma> {};

// One product of its own for each of `n` rows of invoice 10 (codes 1001...), each at 1,00.
void linhasDeProduto(SaidaTest& t, int n) {
  for (int i = 0; i < n; ++i) {
    t.produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    t.item(10, 1101 + i, 1, 1, 1);
  }
}

}  // namespace

TEST_P(Continuos, PaginaDaNotaComoAsTabelasDescrevem) {
  const Forma& forma = GetParam();
  notaDaPagina();
  ASSERT_TRUE(imprime(forma.layout, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  const auto& pagina = doc.pages.at(0);
  EXPECT_EQ(pagina.lines, 88);
  EXPECT_EQ(pagina.columns, 165);
  EXPECT_EQ(pagina.lpp, TLinha::Oito);
  EXPECT_EQ(pagina.pitch, TSize::S20cpp);
  QStringList esperado;
  for (size_t i = 0; i < forma.tamanho; ++i)
    esperado << QString::fromUtf8(forma.pagina[i]);
  EXPECT_EQ(emOrdem(pagina.placedTexts()), emOrdem(esperado));
  EXPECT_EQ(umValor(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10")),
            QStringLiteral("I/5000"));
  // The words were cut away from the list's text as they printed.
  EXPECT_EQ(zorda::billing::F_Nota_Faturada->extenso, QString());
}

INSTANTIATE_TEST_SUITE_P(Formas, Continuos,
                         ::testing::Values(Forma{"Continuo", &ImprimeNotaSaidaGorvantContinuo, kContinuo, std::size(kContinuo)},
                                           Forma{"Pentrova", &ImprimeNotaSaidaGorvantPentrova, kPentrova, std::size(kPentrova)},
                                           Forma{"Belvosta", &ImprimeNotaSaidaGorvantBelvosta, kBelvosta, std::size(kBelvosta)}),
                         [](const auto& info) { return std::string(info.param.nome); });

namespace {

// The fiscal price list over all its columns: prices whose binary form lies just below their
// decimal, a product priced at its unit price (no entry) and a thirteenth entry that is counted and
// not printed.
struct PrecoDePauta {
  int codigo;
  const char* pauta;
  const char* unitario;
};

const PrecoDePauta kPautas[] = {
    {301, "4.35", "4.35"},  {302, "0.57", "0.56"},  {303, "1.13", "1.12"},  {304, "4.35", "4.34"},
    {305, "2.675", "2.67"}, {306, "1.005", "1"},    {307, "8.2", "8.19"},   {308, "0.29", "0.28"},
    {309, "1.15", "1.14"},  {310, "4.35", "4.3"},   {311, "0.57", "0.5"},   {312, "1.13", "1.1"},
    {313, "1234.57", "1"},  {314, "9.99", "1"},
};

}  // namespace

TEST_F(SaidaTest, PautaFiscalDoContinuoNasTresColunas) {
  notaSaida(10, 10);
  int seq = 300;
  for (const PrecoDePauta& p : kPautas) {
    ++seq;
    produto(seq, p.codigo, QStringLiteral("PRODUTO %1").arg(p.codigo));
    // The decimals as literals of the statement: the database holds them as written.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO)"
                        " VALUES (7, :s, %1)")
             .arg(QString::fromLatin1(p.pauta)),
         {{QStringLiteral("s"), seq}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                        " SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO)"
                        " VALUES (ZORDA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, 10, :s, :c, 1, %1, 1)")
             .arg(QString::fromLatin1(p.unitario)),
         {{QStringLiteral("s"), seq}, {QStringLiteral("c"), p.codigo}});
  }
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaGorvantContinuo, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(captura.documents().at(0).document.pages.size(), 1);
  QStringList lista;
  for (const QString& t : captura.documents().at(0).document.pages.at(0).placedTexts()) {
    const int linha = t.section(u',', 0, 0).toInt(), coluna = t.section(u',', 1).section(u' ', 0, 0).toInt();
    if (linha >= 72 && linha <= 77 && coluna < 87)
      lista << t;
  }
  const QStringList esperado = {
      "72,3 [normal] Pauta Fiscal:",
      "73,3 [normal] Produto   Valor Pauta",
      "74,3 [normal]     302",
      "74,11 [normal]         0,57",
      "75,3 [normal]     303",
      "75,11 [normal]         1,13",
      "76,3 [normal]     304",
      "76,11 [normal]         4,35",
      "77,3 [normal]     305",
      "77,11 [normal]         2,68",
      "73,27 [normal] Produto   Valor Pauta",
      "74,27 [normal]     306",
      "74,35 [normal]         1,01",
      "75,27 [normal]     307",
      "75,35 [normal]         8,20",
      "76,27 [normal]     308",
      "76,35 [normal]         0,29",
      "77,27 [normal]     309",
      "77,35 [normal]         1,15",
      "73,51 [normal] Produto   Valor Pauta",
      "74,51 [normal]     310",
      "74,59 [normal]         4,35",
      "75,51 [normal]     311",
      "75,59 [normal]         0,57",
      "76,51 [normal]     312",
      "76,59 [normal]         1,13",
      "77,51 [normal]     313",
      "77,59 [normal]     1.234,57",
  };
  EXPECT_EQ(emOrdem(lista), emOrdem(esperado));
}

namespace {

// One carry case: the invoice's rows, the sheets they take, texts each sheet must hold and texts that
// must not print on it.
struct Transporta {
  const char* nome;
  ProcedimentoLayout layout;
  std::function<void(SaidaTest&)> prepara;
  int folhas;
  std::vector<QStringList> presentes;  // per sheet
  std::vector<QStringList> ausentes;   // per sheet: a text's beginning that must not print
};

std::function<void(SaidaTest&)> produtos(int n, double frete = 0) {
  return [n, frete](SaidaTest& t) {
    t.notaSaida(10, 10, QStringLiteral("G"), 1, frete);
    linhasDeProduto(t, n);
  };
}

const QString kCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");

const std::vector<Transporta>& casos() {
  static const std::vector<Transporta> v = {
      {"Continuo_25", &ImprimeNotaSaidaGorvantContinuo, produtos(25), 1,
       {{"52,2 [normal]    1025", "70,23 [normal] Pedido No. - 1"}}, {{"A TRANSPORTAR", "53,"}}},
      {"Continuo_26", &ImprimeNotaSaidaGorvantContinuo, produtos(26), 2,
       {{"52,2 [normal]    1025", "53,10 [normal] A TRANSPORTAR....           25,00", "57,19 [normal] ********",
         "59,145 [normal] ********", "63,2 [normal] ********", "63,99 [normal] *", "65,126 [normal] **", "67,151 [normal] ********",
         "20,17 [normal] MIL E QUINHENTOS REAIS", "4,147 [expandido] 005000"},
        {"28,10 [normal] DE TRANSPORTE....           25,00", "29,2 [normal]    1026", "4,147 [expandido] 005000",
         "57,145 [normal] 1.500,00", "70,23 [normal] Pedido No. - 1"}},
       {{"Pedido No.", "57,145 [normal] 1.500,00", "63,3 "}, {"A TRANSPORTAR", "********", "MIL E QUINHENTOS"}}},
      {"Continuo_49", &ImprimeNotaSaidaGorvantContinuo, produtos(49), 2, {{}, {"52,2 [normal]    1049"}}, {{}, {"A TRANSPORTAR"}}},
      {"Continuo_50", &ImprimeNotaSaidaGorvantContinuo, produtos(50), 3,
       {{"53,10 [normal] A TRANSPORTAR....           25,00"},
        {"52,2 [normal]    1049", "53,10 [normal] A TRANSPORTAR....           49,00"},
        {"28,10 [normal] DE TRANSPORTE....           49,00", "29,2 [normal]    1050"}},
       {}},
      {"Continuo_texto_de_tres_linhas_na_quebra",
       &ImprimeNotaSaidaGorvantContinuo,
       [](SaidaTest& t) {
         produtos(24)(t);
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PRIMEIRA' || CHR(13) || CHR(10) || 'SEGUNDA'"
                               " || CHR(13) || 'TERCEIRA'"));
       },
       2,
       {{"52,11 [normal] PRIMEIRA", "53,10 [normal] A TRANSPORTAR....           24,00"},
        {"28,10 [normal] DE TRANSPORTE....           24,00", "29,11 [normal] SEGUNDA", "30,11 [normal] TERCEIRA"}},
       {}},
      {"Continuo_frete_MS", &ImprimeNotaSaidaGorvantContinuo,
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 50"));
         t.exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET UF = 'MS'"));
       },
       1,
       {{"30,11 [normal] Base Calculo FRETE:", "30,30 [normal]     50,00", "30,42 [normal] Valor ICMS Frete:",
         "30,58 [normal]      0,00", "30,67 [normal]  Aliq:", "30,74 [normal] 0,00"}},
       {{"VENDA SOB"}}},
      // The freight's ICMS is the exact product of freight and rate, rounded once to the cents.
      {"Continuo_frete_MS_icms_nos_centavos", &ImprimeNotaSaidaGorvantContinuo,
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 4.35"));
         t.exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET UF = 'MS'"));
         t.exec(QStringLiteral("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, FRETE,"
                               " ALIQUOTA_ICMS) VALUES (1, 1, 1, 1, 0, 12.5)"));
       },
       1,
       {{"30,30 [normal]      4,35", "30,58 [normal]      0,54", "30,74 [normal] 12,50"}},
       {{"VENDA SOB"}}},
      {"Continuo_frete_fora_de_MS", &ImprimeNotaSaidaGorvantContinuo,
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 50"));
       },
       1, {{"30,11 [normal] " + kCif}}, {{"Base Calculo"}}},
      {"Pentrova_24", &ImprimeNotaSaidaGorvantPentrova, produtos(24), 1, {{"51,1 [normal]    1024"}}, {{"A TRANSPORTAR"}}},
      {"Pentrova_25", &ImprimeNotaSaidaGorvantPentrova, produtos(25, 50), 2,
       {{"52,10 [normal] A TRANSPORTAR....           24,00", "53,18 [normal] ********", "60,92 [normal] *"},
        {"28,10 [normal] DE TRANSPORTE....           24,00", "29,1 [normal]    1025"}},
       {{}, {"VENDA SOB"}}},
      {"Belvosta_25", &ImprimeNotaSaidaGorvantBelvosta, produtos(25), 1, {{"51,2 [normal]    1025"}}, {{"A TRANSPORTAR"}}},
      {"Belvosta_26", &ImprimeNotaSaidaGorvantBelvosta, produtos(26), 2,
       {{"52,10 [normal] A TRANSPORTAR....           25,00", "52,19 [normal] ********", "62,149 [normal] ********"},
        {"27,10 [normal] DE TRANSPORTE....           25,00", "28,2 [normal]    1026", "69,108 [normal] 005000"}},
       {{"69,108"}, {}}},
      // The blank line before the observations moves the freight line down without counting.
      {"Belvosta_24_e_frete", &ImprimeNotaSaidaGorvantBelvosta, produtos(24, 50), 1, {{"52,11 [normal] " + kCif}},
       {{"A TRANSPORTAR", "51,11"}}},
      {"Belvosta_25_e_frete", &ImprimeNotaSaidaGorvantBelvosta, produtos(25, 50), 2,
       {{"51,2 [normal]    1025", "53,10 [normal] A TRANSPORTAR....           25,00"},
        {"27,10 [normal] DE TRANSPORTE....           25,00", "28,11 [normal] " + kCif}},
       {}},
  };
  return v;
}

class TransporteContinuo : public SaidaTest, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(TransporteContinuo, FolhasComoACapacidadeDoFormulario) {
  const Transporta& c = casos().at(GetParam());
  SCOPED_TRACE(c.nome);
  c.prepara(*this);
  ASSERT_TRUE(imprime(c.layout, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& paginas = captura.documents().at(0).document.pages;
  ASSERT_EQ(paginas.size(), c.folhas);
  for (int i = 0; i < c.folhas; ++i) {
    const QStringList textos = paginas.at(i).placedTexts();
    if (i < int(c.presentes.size()))
      for (const QString& t : c.presentes.at(i))
        EXPECT_TRUE(textos.contains(t)) << "folha " << i + 1 << ": " << t.toStdString();
    if (i < int(c.ausentes.size()))
      for (const QString& a : c.ausentes.at(i))
        for (const QString& t : textos)
          EXPECT_FALSE(t.startsWith(a) || t.section(u' ', 2, -1).startsWith(a)) << "folha " << i + 1 << ": " << t.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, TransporteContinuo, ::testing::Range<size_t>(0, casos().size()),
                         [](const auto& info) { return std::string(casos().at(info.param).nome); });

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

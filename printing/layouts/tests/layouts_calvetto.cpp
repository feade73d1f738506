// The Calvetto form design: one invoice's page through Calvetto, Vilqueto and Folvasta compared
// with the pages their position tables describe, the design's edge cases as fixture variants, the
// item limit, preview and reprint.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaVilqueto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Folvasta.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>

using namespace zorda::layouts::saida;

namespace {

enum class Layout { Calvetto, Vilqueto, Folvasta };

void calvetto(FormaLista* f) { ImprimeNotaSaidaCalvetto(f); }
void vilqueto(FormaLista* f) { ImprimeNotaSaidaVilqueto(f); }
void folvasta(FormaLista* f) { ImprimeNotaSaidaFolvasta(f); }
ProcedimentoLayout procedimento(Layout l) {
  switch (l) {
    case Layout::Calvetto: return calvetto;
    case Layout::Vilqueto: return vilqueto;
    case Layout::Folvasta: return folvasta;
  }
  return calvetto;
}

QString brancos(int n) { return QString(n, u' '); }

// The fixture invoice drawn as 5000 on Calvetto's form, written from its position tables.
QStringList paginaCalvetto() {
  return {
      "4,106 [expandido] 005000",
      "6,108 [normal] XX",
      "14,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "14,58 [normal] 5.101",
      "18,12 [normal] 1 - Cliente Um",
      "18,110 [normal] 12.345.678/0001-95",
      "18,149 [normal] 04/03/2024",
      "20,149 [normal] 04/03/2024",
      "21,12 [normal] RUA DAS FLORES, 100",
      "21,86 [normal] CENTRO",
      "21,120 [normal] 86000-000",
      "23,12 [normal] LONDRINA",
      "23,66 [normal] (43) 3333-4444",
      "23,97 [normal] PR",
      "23,104 [normal] 9012345678",
      // titles renumbered with the drawn number, right-aligned in 20
      "26,59 [normal] " + brancos(14) + "5000-1",
      "28,59 [normal] " + brancos(10) + "03/04/2024",
      "29,59 [normal] " + brancos(14) + "750,00",
      "26,85 [normal] " + brancos(14) + "5000-2",
      "28,85 [normal] " + brancos(10) + "03/05/2024",
      "29,85 [normal] " + brancos(14) + "750,00",
      // items from line 35
      "35,11 [normal]     101",
      "35,20 [normal] PICANHA BOVINA RESFRIADA",
      "35,79 [normal]     010",
      "35,91 [normal] 000",
      "35,99 [normal] KG",
      "35,109 [normal]   40,00",
      "35,124 [normal]      25,00",
      "35,145 [normal]   1.000,00",
      "35,157 [normal] 12,0",
      "36,11 [normal]     202",
      "36,20 [normal] CONTRA FILE",
      "36,79 [normal]     005",
      "36,91 [normal] 000",
      "36,99 [normal] KG",
      "36,109 [normal]   25,00",
      "36,124 [normal]      20,00",
      "36,145 [normal]     500,00",
      "36,157 [normal] 12,0",
      // totals
      "61,23 [normal] 1.500,00",
      "61,52 [normal] 180,00",
      "61,83 [normal] 0,00",
      "61,111 [normal] 0,00",
      "61,141 [normal] 1.500,00",
      "64,23 [normal] 0,00",
      "64,52 [normal] 0,00",
      "64,83 [normal] 0,00",
      "64,111 [normal] 0,00",
      "64,141 [normal] 1.500,00",
      // carrier, volumes, order
      "68,12 [normal] O PROPRIO",
      "68,99 [normal] 1",
      "68,104 [comp12] ABC1234",
      "68,133 [normal] ",
      "71,12 [normal] ",
      "71,87 [normal] ",
      "71,127 [normal] ",
      "71,133 [normal] ",
      "73,15 [normal] 10",
      "73,28 [normal] CAIXAS",
      "73,59 [normal] GORVANT",
      "73,120 [normal] 110,50",
      "73,141 [normal] 100,00",
      "75,23 [normal] Pedido No. - 1",
      // ICMS summary
      "78,97 [normal] Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota",
      "79,98 [normal]    5101",
      "79,104 [normal]     1.500,00",
      "79,117 [normal] ICMS NORMAL" + brancos(11),
      "79,135 [normal]       180,00",
      "79,152 [normal] 12,00",
      // fiscal price list
      "78,12 [normal] Pauta Fiscal:",
      "79,12 [normal] Produto   Valor Pauta",
      "80,12 [normal]     101",
      "80,21 [normal]        30,00",
      // fiscal classifications
      "85,97 [normal] A-02023000",
  };
}

QStringList paginaVilqueto() {
  return {
      "1,127 [expandido] 005000",
      "11,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "11,58 [normal] 5.101",
      "15,12 [normal] 1 - Cliente Um",
      "15,110 [normal] 12.345.678/0001-95",
      "15,149 [normal] 04/03/2024",
      "18,149 [normal] 04/03/2024",
      "18,12 [normal] RUA DAS FLORES, 100",
      "18,86 [normal] CENTRO",
      "18,120 [normal] 86000-000",
      "20,12 [normal] LONDRINA",
      "20,66 [normal] (43) 3333-4444",
      "20,97 [normal] PR",
      "20,104 [normal] 9012345678",
      "23,59 [normal] " + brancos(14) + "5000-1",
      "24,59 [normal] " + brancos(10) + "03/04/2024",
      "26,59 [normal] " + brancos(14) + "750,00",
      "23,85 [normal] " + brancos(14) + "5000-2",
      "24,85 [normal] " + brancos(10) + "03/05/2024",
      "26,85 [normal] " + brancos(14) + "750,00",
      "32,11 [normal]     101",
      "32,20 [normal] PICANHA BOVINA RESFRIADA",
      "32,79 [normal]     010",
      "32,91 [normal] 000",
      "32,99 [normal] KG",
      "32,109 [normal]   40,00",
      "32,124 [normal]      25,00",
      "32,145 [normal]   1.000,00",
      "32,157 [normal] 12,0",
      "33,11 [normal]     202",
      "33,20 [normal] CONTRA FILE",
      "33,79 [normal]     005",
      "33,91 [normal] 000",
      "33,99 [normal] KG",
      "33,109 [normal]   25,00",
      "33,124 [normal]      20,00",
      "33,145 [normal]     500,00",
      "33,157 [normal] 12,0",
      "58,23 [normal] 1.500,00",
      "58,52 [normal] 180,00",
      "58,83 [normal] 0,00",
      "58,111 [normal] 0,00",
      "58,141 [normal] 1.500,00",
      "61,23 [normal] 0,00",
      "61,52 [normal] 0,00",
      "61,83 [normal] 0,00",
      "61,111 [normal] 0,00",
      "61,141 [normal] 1.500,00",
      "65,12 [normal] O PROPRIO",
      "65,102 [normal] 1",
      "65,107 [comp12] ABC1234",
      "65,133 [normal] ",
      "67,12 [normal] ",
      "67,87 [normal] ",
      "67,127 [normal] ",
      "67,133 [normal] ",
      "70,15 [normal] 10",
      "70,28 [normal] CAIXAS",
      "70,59 [normal] GORVANT",
      "70,120 [normal] 110,50",
      "70,141 [normal] 100,00",
      "71,43 [normal] Pedido No. - 1",
      "75,97 [normal] Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota",
      "76,98 [normal]    5101",
      "76,104 [normal]     1.500,00",
      "76,117 [normal] ICMS NORMAL" + brancos(11),
      "76,135 [normal]       180,00",
      "76,152 [normal] 12,00",
      "75,12 [normal] Pauta Fiscal:",
      "76,12 [normal] Produto   Valor Pauta",
      "77,12 [normal]     101",
      "77,21 [normal]        30,00",
      "82,97 [normal] A-02023000",
  };
}

// Folvasta with the load's driver tied to a person entity.
QStringList paginaFolvasta() {
  return {
      "7,106 [expandido] 005000",
      "13,12 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "13,58 [normal] 5.101",
      "17,12 [normal] 1 - Cliente Um",
      "17,110 [normal] 12.345.678/0001-95",
      "17,149 [normal] 04/03/2024",
      "19,149 [normal] 04/03/2024",
      "19,12 [normal] RUA DAS FLORES, 100",
      "19,86 [normal] CENTRO",
      "19,120 [normal] 86000-000",
      "22,12 [normal] LONDRINA",
      "22,66 [normal] (43) 3333-4444",
      "22,97 [normal] PR",
      "22,104 [normal] 9012345678",
      "25,59 [normal] " + brancos(14) + "5000-1",
      "27,59 [normal] " + brancos(10) + "03/04/2024",
      "28,59 [normal] " + brancos(14) + "750,00",
      "25,85 [normal] " + brancos(14) + "5000-2",
      "27,85 [normal] " + brancos(10) + "03/05/2024",
      "28,85 [normal] " + brancos(14) + "750,00",
      "34,10 [normal]     101",
      "34,20 [normal] PICANHA BOVINA RESFRIADA",
      "34,79 [normal]     010",
      "34,91 [normal] 000",
      "34,98 [normal] KG",
      "34,109 [normal]   40,00",
      "34,115 [normal]      25,00",
      "34,143 [normal]   1.000,00",
      "34,156 [normal] 12,0",
      "35,10 [normal]     202",
      "35,20 [normal] CONTRA FILE",
      "35,79 [normal]     005",
      "35,91 [normal] 000",
      "35,98 [normal] KG",
      "35,109 [normal]   25,00",
      "35,115 [normal]      20,00",
      "35,143 [normal]     500,00",
      "35,156 [normal] 12,0",
      "60,23 [normal] 1.500,00",
      "60,52 [normal] 180,00",
      "60,83 [normal] 0,00",
      "60,111 [normal] 0,00",
      "60,141 [normal] 1.500,00",
      "63,23 [normal] 0,00",
      "63,52 [normal] 0,00",
      "63,83 [normal] 0,00",
      "63,111 [normal] 0,00",
      "63,141 [normal] 1.500,00",
      "67,12 [normal] JOSE DA SILVA",
      "67,133 [normal] 123.456.789-09",
      "67,99 [normal] 1",
      "67,104 [comp12] ABC1234",
      "72,15 [normal] 10",
      "72,45 [normal] CAIXAS",
      "72,125 [normal] 110,50",
      "72,145 [normal] 100,00",
      "76,10 [normal] Pedido No. - 1",
      "78,12 [normal] Pauta Fiscal:",
      "79,12 [normal] Produto   Valor Pauta",
      "80,12 [normal]     101",
      "80,21 [normal]        30,00",
  };
}

QStringList ordenada(QStringList l) {
  l.sort();
  return l;
}

class Calvetto : public SaidaTest {
 public:
  QStringList textos(int documento = 0) {
    if (documento >= captura.documents().size())
      return {QStringLiteral("<sem documento>")};
    return captura.documents().at(documento).document.pages.value(0).placedTexts();
  }
  // The load's driver (employee 2) tied to an entity.
  void motoristaComEntidade(const QString& tipo, const QString& documento) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ)"
                        " VALUES (77, 77, 'JOSE DA SILVA', :t, :d)"),
         {{QStringLiteral("t"), tipo}, {QStringLiteral("d"), documento}});
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET ID_ENTIDADE = 77 WHERE CODIGO_FUNCIONARIO = 2"));
  }
  QString notas() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  QString titulos() {
    return committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                    " FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  QString sequencia() {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  }
};

// `n` products of their own on invoice `nota` (codes from `primeiro`), each at 1,00.
void linhasDeProduto(SaidaTest& t, int n, int nota = 10, int primeiro = 1001) {
  for (int i = 0; i < n; ++i) {
    t.produto(100 + primeiro + i, primeiro + i, QStringLiteral("PRODUTO %1").arg(primeiro + i));
    t.item(nota, 100 + primeiro + i, 1, 1, 1);
  }
}

}  // namespace

TEST_F(Calvetto, PaginasDasTresFormasComoAsTabelasDescrevem) {
  struct Caso {
    Layout layout;
    QStringList pagina;
  };
  const Caso casos[] = {{Layout::Calvetto, paginaCalvetto()},
                        {Layout::Vilqueto, paginaVilqueto()},
                        {Layout::Folvasta, paginaFolvasta()}};
  notaDaPagina();
  motoristaComEntidade(QStringLiteral("F"), QStringLiteral("123.456.789-09"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1' || SUBSTR(NUMERO_TITULO, INSTR(NUMERO_TITULO, '-'))"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.layout));
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = 10"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4999"));
    ASSERT_TRUE(imprime(procedimento(c.layout), {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    const auto& doc = captura.documents().at(0).document;
    ASSERT_EQ(doc.pages.size(), 1);
    const auto& pagina = doc.pages.at(0);
    EXPECT_EQ(pagina.lines, 100);
    EXPECT_EQ(pagina.columns, 165);
    EXPECT_EQ(pagina.lpp, zorda::printing::TLinha::Oito);
    EXPECT_EQ(pagina.pitch, zorda::printing::TSize::S20cpp);
    EXPECT_EQ(ordenada(pagina.placedTexts()), ordenada(c.pagina));
    // Recorded: printed under the drawn number with the category's series and kind, titles renumbered.
    EXPECT_EQ(umValor(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE || '/' || ESPECIE"
                                     " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10")),
              QStringLiteral("I/5000/1/NF"));
    EXPECT_EQ(titulos(), QStringLiteral("5000-1,5000-2"));
    EXPECT_EQ(sequencia(), QStringLiteral("5000"));
  }
  // The grid carries the placed characters.
  const QStringList grade = captura.documents().at(0).document.pages.at(0).grid();
  EXPECT_EQ(grade.at(33).mid(142, 10), QStringLiteral("  1.000,00"));
}

namespace {

struct Variante {
  const char* nome;
  std::vector<Layout> layouts;
  std::function<void(SaidaTest&)> prepara;
  // Per layout (same order): texts the page must hold, and "line,column" places or texts that must
  // not print.
  std::vector<QStringList> presentes;
  std::vector<QStringList> ausentes;
};

const std::vector<Layout> kTodos = {Layout::Calvetto, Layout::Vilqueto, Layout::Folvasta};

const std::vector<Variante>& variantes() {
  static const std::vector<Variante> v = {
      {"18 produtos, um desconto e uma linha de observacao do corpo: 20 linhas",
       {Layout::Calvetto},
       [](SaidaTest& t) {
         t.notaSaida(10, 10);
         linhasDeProduto(t, 18);
         t.exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                               " VALUES (10, 'PR', 5, 10)"));
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA PELA MANHA'"));
       },
       {{QStringLiteral("52,11 [normal]    1018"), QStringLiteral("53,20 [normal] DESCONTO PROMOCIONAL.....:  5,00%"),
         QStringLiteral("53,145 [normal]      10,00"), QStringLiteral("54,20 [normal] ENTREGA PELA MANHA")}},
       {{}}},
      {"seis titulos: quatro impressos",
       kTodos,
       [](SaidaTest& t) {
         t.notaSaida(10, 10);
         for (int i = 1; i <= 6; ++i)
           t.titulo(100 + i, 10, QStringLiteral("1-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), i);
       },
       {{"26,139 [normal] " + brancos(14) + "5000-4", "29,139 [normal] " + brancos(16) + "4,00"},
        {"23,139 [normal] " + brancos(14) + "5000-4", "26,139 [normal] " + brancos(16) + "4,00"},
        {"25,139 [normal] " + brancos(14) + "5000-4", "28,139 [normal] " + brancos(16) + "4,00"}},
       {{QStringLiteral("5000-5"), QStringLiteral("5000-6")},
        {QStringLiteral("5000-5"), QStringLiteral("5000-6")},
        {QStringLiteral("5000-5"), QStringLiteral("5000-6")}}},
      {"venda SUFRAMA",
       kTodos,
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123456789', VALIDA_SUFRAMA = 1,"
                               " DATA_VALIDADE_SUFRAMA = DATE '2024-03-04'"));
       },
       // "Nº" as the printer component prints it
       {{QStringLiteral("79,12 [normal] CADASTRO SUFRAMA No 123456789")},
        {QStringLiteral("76,12 [normal] CADASTRO SUFRAMA No 123456789")},
        {QStringLiteral("76,12 [normal] CADASTRO SUFRAMA No 123456789"), QStringLiteral("76,10 [normal] Pedido No. - 1")}},
       {{QStringLiteral("35,157"), QStringLiteral("78,97"), QStringLiteral("Pauta Fiscal:")},
        {QStringLiteral("32,157"), QStringLiteral("75,97"), QStringLiteral("Pauta Fiscal:")},
        {QStringLiteral("34,156"), QStringLiteral("Pauta Fiscal:")}}},
      {"SUFRAMA vencida",
       {Layout::Calvetto},
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '123456789', VALIDA_SUFRAMA = 1,"
                               " DATA_VALIDADE_SUFRAMA = DATE '2024-03-03'"));
       },
       {{QStringLiteral("35,157 [normal] 12,0"), QStringLiteral("79,98 [normal]    5101"),
         QStringLiteral("78,12 [normal] Pauta Fiscal:")}},
       {{QStringLiteral("CADASTRO SUFRAMA")}}},
      {"cliente estrangeiro",
       kTodos,
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX'"));
       },
       {{QStringLiteral("18,110 [normal] 00.000.000/0000-00"), QStringLiteral("23,104 [normal] ISENTO"),
         QStringLiteral("23,97 [normal] ")},
        {QStringLiteral("15,110 [normal] 00.000.000/0000-00"), QStringLiteral("20,104 [normal] ISENTO")},
        {QStringLiteral("17,110 [normal] 00.000.000/0000-00"), QStringLiteral("22,104 [normal] ISENTO")}},
       {{QStringLiteral("78,97"), QStringLiteral("Pauta Fiscal:")},
        {QStringLiteral("75,97"), QStringLiteral("Pauta Fiscal:")},
        {QStringLiteral("Pauta Fiscal:")}}},
      {"PERCENTUAL_BASE diferente de zero",
       kTodos,
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERCENTUAL_BASE = 10"));
       },
       {{QStringLiteral("78,12 [normal] Pauta Fiscal:"), QStringLiteral("80,12 [normal]     101")},
        {QStringLiteral("75,12 [normal] Pauta Fiscal:"), QStringLiteral("77,12 [normal]     101")},
        {QStringLiteral("78,12 [normal] Pauta Fiscal:"), QStringLiteral("80,12 [normal]     101")}},
       {{QStringLiteral("78,97"), QStringLiteral("79,98")}, {QStringLiteral("75,97")}, {}}},
      {"nove classificacoes: oito impressas",
       {Layout::Calvetto, Layout::Vilqueto},
       [](SaidaTest& t) {
         t.notaSaida(10, 10);
         for (int i = 1; i <= 9; ++i) {
           t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
                                 " VALUES (%1, 'C%1', '0000000%1')").arg(10 + i));
           t.produto(200 + i, 2000 + i, QStringLiteral("NCM %1").arg(i), 10 + i);
           t.item(10, 200 + i, 1, 1, 1);
         }
       },
       {{QStringLiteral("85,97 [normal] C*"), QStringLiteral("85,145 [normal] C*"), QStringLiteral("86,97 [normal] C*"),
         QStringLiteral("86,145 [normal] C*")},
        {QStringLiteral("82,97 [normal] C*"), QStringLiteral("83,145 [normal] C*")}},
       {{QStringLiteral("87,")}, {QStringLiteral("84,")}}},
      {"treze produtos na pauta: doze listados em duas colunas",
       kTodos,
       [](SaidaTest& t) {
         t.notaSaida(10, 10);
         linhasDeProduto(t, 13);
         t.exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO)"
                               " SELECT 7, SEQUENCIAL_PRODUTO, 2 FROM ZORDA_VEN.PRODUTO WHERE CODIGO_PRODUTO > 1000"));
       },
       {{QStringLiteral("78,12 [normal] Pauta Fiscal:"), QStringLiteral("79,12 [normal] Produto   Valor Pauta"),
         QStringLiteral("79,36 [normal] Produto   Valor Pauta"), QStringLiteral("80,12 [normal]    1001"),
         QStringLiteral("85,12 [normal]    1006"), QStringLiteral("80,36 [normal]    1007"), QStringLiteral("85,36 [normal]    1012"),
         QStringLiteral("85,45 [normal]         2,00")},
        {QStringLiteral("75,12 [normal] Pauta Fiscal:"), QStringLiteral("76,36 [normal] Produto   Valor Pauta"),
         QStringLiteral("77,12 [normal]    1001"), QStringLiteral("82,12 [normal]    1006"), QStringLiteral("77,36 [normal]    1007"),
         QStringLiteral("82,36 [normal]    1012")},
        {QStringLiteral("80,12 [normal]    1001"), QStringLiteral("85,36 [normal]    1012")}},
       {{QStringLiteral("1013 "), QStringLiteral("79,60"), QStringLiteral("80,60")},
        {QStringLiteral("1013 "), QStringLiteral("76,60")},
        {QStringLiteral("1013 "), QStringLiteral("79,60")}}},
      {"Folvasta: motorista pessoa juridica",
       {Layout::Folvasta},
       [](SaidaTest& t) {
         t.notaDaPagina();
         static_cast<Calvetto&>(t).motoristaComEntidade(QStringLiteral("J"), QStringLiteral("98765432000198"));
       },
       {{QStringLiteral("67,12 [normal] JOSE DA SILVA"), QStringLiteral("67,133 [normal] 98.765.432/0001-98")}},
       {{}}},
      {"Folvasta: motorista sem entidade",
       {Layout::Folvasta},
       [](SaidaTest& t) { t.notaDaPagina(); },
       {{QStringLiteral("67,99 [normal] 1"), QStringLiteral("67,104 [comp12] ABC1234")}},
       {{QStringLiteral("67,12"), QStringLiteral("67,133"), QStringLiteral("O PROPRIO")}}},
      {"linha de texto com dois retornos: tres linhas",
       {Layout::Calvetto},
       [](SaidaTest& t) {
         t.notaSaida(10, 10);
         t.item(10, 1, 10, 25, 40);
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'PRIMEIRA' || CHR(13) || 'SEGUNDA' || CHR(13) || 'TERCEIRA'"));
         t.exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                               " VALUES (10, 'SF', 0, 12.34)"));
       },
       {{QStringLiteral("36,20 [normal] PRIMEIRA"), QStringLiteral("37,20 [normal] SEGUNDA"),
         QStringLiteral("38,20 [normal] TERCEIRA"), QStringLiteral("39,20 [normal] Desconto Referente ICMS Suframa"),
         QStringLiteral("39,145 [normal]      12,34")}},
       {{QStringLiteral("38,145")}}},
      {"valores nulos como zero",
       {Layout::Calvetto},
       [](SaidaTest& t) {
         t.notaDaPagina();
         t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = NULL, VALOR_TOTAL = NULL, PESO_LIQUIDO = NULL"));
       },
       {{QStringLiteral("61,141 [normal] 0,00"), QStringLiteral("64,141 [normal] 0,00"), QStringLiteral("73,141 [normal] ,00")}},
       {{}}},
  };
  return v;
}

class CalvettoVariante : public Calvetto, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(CalvettoVariante, CasosDaPagina) {
  const Variante& v = variantes().at(GetParam());
  SCOPED_TRACE(v.nome);
  v.prepara(*this);
  for (size_t i = 0; i < v.layouts.size(); ++i) {
    SCOPED_TRACE(int(v.layouts[i]));
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '1' || SUBSTR(NUMERO_TITULO, INSTR(NUMERO_TITULO, '-'))"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4999"));
    ASSERT_TRUE(imprime(procedimento(v.layouts[i]), {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    const QStringList pagina = textos();
    for (const QString& t : v.presentes.at(i)) {
      // "text*": a text that begins so
      const bool prefixo = t.endsWith(u'*');
      const QString p = prefixo ? t.chopped(1) : t;
      EXPECT_TRUE(prefixo ? std::any_of(pagina.begin(), pagina.end(), [&](const QString& x) { return x.startsWith(p); })
                          : pagina.contains(p))
          << t.toStdString();
    }
    static const QRegularExpression lugar(QStringLiteral("^\\d+,(\\d+)?$"));
    for (const QString& a : v.ausentes.at(i))
      for (const QString& t : pagina) {
        // "L,C": nothing at that place; "L,": nothing on that line; else a text that must not print
        const bool vazio = !lugar.match(a).hasMatch() ? t.contains(a)
                           : a.endsWith(u',')         ? t.startsWith(a)
                                                      : t.startsWith(a + u' ');
        EXPECT_FALSE(vazio) << a.toStdString() << " em " << t.toStdString();
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Variantes, CalvettoVariante, ::testing::Range<size_t>(0, variantes().size()));

// Over 20 counted rows: the limit message, nothing of that invoice printed, nothing of it recorded
// (not even its titles), the invoice before it printed and recorded.
class CalvettoLimite : public Calvetto {
 protected:
  void confere(const std::function<void()>& excesso) {
    notaDaPagina(10);
    notaSaida(11, 11);
    titulo(201, 11, QStringLiteral("11-1"), QStringLiteral("03/04/2024"), 10);
    excesso();
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
    EXPECT_FALSE(imprime(calvetto, {10, 11}));
    EXPECT_EQ(script.verify(), QString());
    ASSERT_EQ(captura.documents().size(), 1);  // the first invoice only
    EXPECT_TRUE(textos(0).contains(QStringLiteral("4,106 [expandido] 005000")));
    EXPECT_EQ(notas(), QStringLiteral("10:I:5000,11:G:11"));
    EXPECT_EQ(titulos(), QStringLiteral("5000-1,5000-2,11-1"));
    EXPECT_EQ(sequencia(), QStringLiteral("5000"));
  }
};

TEST_F(CalvettoLimite, UmaFatiaDeObservacaoAlemDasVinteLinhas) {
  confere([this] {
    linhasDeProduto(*this, 18, 11);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                        " VALUES (11, 'PR', 5, 10)"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA PELA MANHA' WHERE SEQUENCIAL_NOTA_SAIDA = 11"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO'"));
  });
}

TEST_F(CalvettoLimite, TextoDeTresLinhasContaTres) {
  confere([this] {
    linhasDeProduto(*this, 18, 11);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'A' || CHR(13) || 'B' || CHR(13) || 'C'"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = 11"));
  });
}

// 17 products and a three-line text row count 20 and print.
TEST_F(Calvetto, VinteLinhasContadasImprimem) {
  notaSaida(10, 10);
  linhasDeProduto(*this, 17);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'A' || CHR(13) || 'B' || CHR(13) || 'C'"));
  ASSERT_TRUE(imprime(calvetto, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_TRUE(textos().contains(QStringLiteral("54,20 [normal] C")));
  EXPECT_EQ(notas(), QStringLiteral("10:I:5000"));
}

// A preview shows the drawn number and changes nothing; the preview cannot be printed from its window.
TEST_F(Calvetto, PreviewMostraONumeroENadaGrava) {
  notaDaPagina();
  lista()->RDprint.OpcoesPreview.Preview = true;
  ASSERT_TRUE(imprime(vilqueto, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_TRUE(textos().contains(QStringLiteral("1,127 [expandido] 005000")));
  EXPECT_TRUE(textos().contains("23,59 [normal] " + brancos(17) + "1-1"));  // titles as stored
  EXPECT_EQ(dialogos.matrixPreviewButtons, QList<zorda::printing::TStatBut>{zorda::printing::TStatBut::Inativo});
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
  EXPECT_EQ(titulos(), QStringLiteral("1-1,1-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(TO_CHAR(DATA_IMPRESSAO_NOTA), '-') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
            QStringLiteral("-"));
}

// A printed invoice prints its stored number again and records nothing.
TEST_F(Calvetto, ReimpressaoDeNotaImpressa) {
  notaSaida(10, 777, QStringLiteral("I"));
  titulo(100, 10, QStringLiteral("777-1"), QStringLiteral("03/04/2024"), 100);
  ASSERT_TRUE(imprime(folvasta, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_TRUE(textos().contains(QStringLiteral("7,106 [expandido] 000777")));
  EXPECT_EQ(notas(), QStringLiteral("10:I:777"));
  EXPECT_EQ(titulos(), QStringLiteral("777-1"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

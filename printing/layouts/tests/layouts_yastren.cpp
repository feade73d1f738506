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
      "12,104 [normal] 12.345.678/0001-99",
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
      "17,104 [normal] 12.345.678/0001-99",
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
               {"Trevolda", ImprimeNotaSaidaTrevolda, paginaTrevolda(), 96, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    notaDaPagina();
    ASSERT_TRUE(imprime(c.layout, {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    ASSERT_EQ(paginas(), 1);
    const auto& p = captura.documents().at(0).document.pages.at(0);
    EXPECT_EQ(p.lines, 66);
    EXPECT_EQ(p.columns, c.colunas);
    EXPECT_EQ(p.lpp, zorda::printing::TLinha::Seis);
    EXPECT_EQ(p.pitch, zorda::printing::TSize::S20cpp);
    EXPECT_EQ(zorda::billing::F_Nota_Faturada->RDprint.UsaGerenciadorImpr, c.spooler);
    EXPECT_EQ(zorda::billing::F_Nota_Faturada->RDprint.PortaComunicacao, QStringLiteral("PORTA3"));
    EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(c.esperado));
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

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

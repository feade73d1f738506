// Estribal's form: the fixture invoice's page compared with the page its table describes; one job of
// sheets with drawn numbers recorded by Q_Atualiza_Nota; a reprint and a preview record nothing; the
// item statement of method J; the observation start line by the item count; the two ICMS blocks.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Estribal.h"
#include "platform/printing/rdprint.h"

#include <QApplication>

using namespace zorda::layouts::saida;

namespace {

QString brancos(int n) { return QString(n, u' '); }

// The fixture invoice drawn as 5000 on Estribal's form, from its position tables.
QStringList paginaEstribal() {
  return {
      "2,61 [normal] XX",
      "2,88 [normal] 005000",
      "7,2 [normal] VENDA PRODUCAO DO ESTABELECI",
      "7,31 [normal] 5101",
      "10,2 [normal] Cliente Um",
      "10,62 [normal] 12.345.678/0001-95",
      "10,86 [normal] 04/03/2024",
      "12,2 [normal] RUA DAS FLORES, 100",
      "12,53 [normal] CENTRO",
      "12,73 [normal] 86000-000",
      "12,86 [normal] 04/03/2024",
      "14,2 [normal] LONDRINA",
      "14,37 [normal] (43) 3333-4444",
      "14,57 [normal] PR",
      "14,62 [normal] 90123456-78",
      "23,1 [normal]   101",
      "23,7 [normal] PICANHA BOVINA RESFRIADA",
      "23,51 [normal] 000",
      "23,55 [normal] KG",
      "23,57 [normal]     010",
      "23,65 [normal]  40,00",
      "23,72 [normal]    25,00",
      "23,83 [normal]   1.000,00",
      "23,94 [normal] 12",
      "24,1 [normal]   202",
      "24,7 [normal] CONTRA FILE",
      "24,51 [normal] 000",
      "24,55 [normal] KG",
      "24,57 [normal]     005",
      "24,65 [normal]  25,00",
      "24,72 [normal]    20,00",
      "24,83 [normal]     500,00",
      "24,94 [normal] 12",
      "34,11 [normal] CARNES COM ICMS DIFERIDO",
      "40,14 [normal] 1.500,00",
      "40,30 [normal] 180,00",
      "40,55 [normal] 0,00",
      "40,70 [normal] 0,00",
      "40,82 [normal] 1.500,00",
      "42,14 [normal] 0,00",
      "42,30 [normal] 0,00",
      "42,55 [normal] 0,00",
      "42,70 [normal] 0,00",
      "42,82 [normal] 1.500,00",
      "45,2 [normal] O PROPRIO",
      "45,57 [normal] 1",
      "45,59 [normal] ABC1234",
      "45,75 [normal] ",
      "47,2 [normal] ",
      "47,48 [normal] ",
      "47,70 [normal] ",
      "47,75 [normal] ",
      "49,10 [normal] 10",
      // the last item row has 5 pieces
      "49,20 [normal] DIVERSOS",
      "49,67 [normal] 110,500",
      "49,84 [normal] 65,000",
      "51,20 [normal] Pedido No. - 1",
      "52,2 [normal] Nat Op Base Calc ICMS  Valor do ICMS Aliq",
      "53,2 [normal]    5101",
      "53,10 [normal]     1.500,00",
      "53,25 [normal]       180,00",
      "53,39 [normal] 12,00",
      "61,86 [normal] 005000",
      "63,20 [normal] 1 - Cliente Um",
      "63,75 [normal] R$ 1.500,00",
  };
}

class Estribal : public SaidaTest {
 protected:
  void SetUp() override {
    SaidaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
  }
  QStringList pagina(int n) { return captura.documents().value(0).document.pages.value(n).placedTexts(); }
  void produtos(int seq, int n) {
    for (int i = criados; i < n; ++i)
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    criados = std::max(criados, n);
    notaSaida(seq, seq);
    for (int i = 0; i < n; ++i)
      item(seq, 1101 + i, 1, 1, 1);
  }
  int criados = 0;
};

}  // namespace

TEST_F(Estribal, PaginaComoATabelaDescreve) {
  notaDaPagina();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 66);
  EXPECT_EQ(p.columns, 166);
  EXPECT_EQ(p.pitch, zorda::printing::TSize::S12cpp);
  EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(paginaEstribal())) << diferencas(p.placedTexts(), paginaEstribal()).toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("I/5000/1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT MIN(NUMERO_TITULO) FROM ZORDA_FIN.TITULO_RECEBER")), QStringLiteral("5000-1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5000"));

  // A reprint prints its stored number and records nothing.
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("2,88 [normal] 005000")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5000"));
}

// Three invoices: three sheets of one job, consecutive numbers; the dialog cancelled: nothing; a
// preview shows the next number and records nothing.
TEST_F(Estribal, UmTrabalhoDeFolhasNumeradas) {
  for (int n : {1, 2, 3})
    produtos(n, 1);
  exec(QStringLiteral("COMMIT"));
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {1, 2, 3}));
  EXPECT_EQ(captura.documents().size(), 0);
  auto* l = lista();
  l->RDprint.OpcoesPreview.Preview = true;
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {1}));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'")), QStringLiteral("0"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("4999"));
  l->RDprint.OpcoesPreview.Preview = false;
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {1, 2, 3}));
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(captura.documents().at(0).document.pages.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(pagina(i).contains(QStringLiteral("2,88 [normal] 00500%1").arg(i))) << i;
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5002"));
}

// The observations start on 34 up to ten rows, 35 for 11 and 12, 36 beyond; a body observation of
// 150 characters takes three lines of at most 61; METODO_J takes the item rows of Q_Item_Nota_MetodoC.
TEST_F(Estribal, InicioDasObservacoes) {
  for (const auto& [linhas, inicio] : std::vector<std::pair<int, int>>{{7, 34}, {10, 34}, {12, 35}, {15, 36}}) {
    SCOPED_TRACE(linhas);
    produtos(10, linhas);
    exec(QStringLiteral("COMMIT"));
    captura.clear();
    ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
    EXPECT_TRUE(pagina(0).contains(QStringLiteral("%1,11 [normal] CARNES COM ICMS DIFERIDO").arg(inicio)));
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("COMMIT"));
  }
  produtos(10, 1);
  QString texto;
  for (int i = 0; i < 15; ++i)
    texto += QStringLiteral("PALAVRA%1 ").arg(i, 2, 10, QLatin1Char('0'));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :t"), {{QStringLiteral("t"), texto.trimmed()}});
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_J'"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
  const QStringList p = pagina(0);
  // 15 words of 9 characters and 14 blanks: 149 characters, six words (59) a line
  EXPECT_TRUE(p.contains(QStringLiteral("34,11 [normal] PALAVRA00 PALAVRA01 PALAVRA02 PALAVRA03 PALAVRA04 PALAVRA05")));
  EXPECT_TRUE(p.contains(QStringLiteral("36,11 [normal] PALAVRA12 PALAVRA13 PALAVRA14")));
  EXPECT_TRUE(p.contains(QStringLiteral("37,11 [normal] CARNES COM ICMS DIFERIDO")));
  EXPECT_EQ(zorda::billing::F_Nota_Faturada->Q_Item_Nota.sql().text(), zorda::billing::F_Nota_Faturada->Q_Item_Nota_MetodoC.sql().text());
}

// The wrap at 61 breaks no text between quotes: a quoted phrase crossing the width moves whole to
// the next line, in the body observation and in the fiscal observations alike.
TEST_F(Estribal, AspasNaoSeQuebram) {
  produtos(10, 1);
  const QString texto = QString(50, u'A') + QStringLiteral(" \"CARNE BOVINA RESFRIADA\" FIM");
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :t"), {{QStringLiteral("t"), texto}});
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :t"), {{QStringLiteral("t"), QString(40, u'B') + QStringLiteral(" 'ICMS DIFERIDO CONFORME ART. 1' FIM")}});
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
  const QStringList p = pagina(0);
  EXPECT_TRUE(p.contains(QStringLiteral("34,11 [normal] ") + QString(50, u'A'))) << p.filter(QStringLiteral(",11 ")).join(u'|').toStdString();
  EXPECT_TRUE(p.contains(QStringLiteral("35,11 [normal] \"CARNE BOVINA RESFRIADA\" FIM")));
  EXPECT_TRUE(p.contains(QStringLiteral("36,11 [normal] ") + QString(40, u'B')));
  EXPECT_TRUE(p.contains(QStringLiteral("37,11 [normal] 'ICMS DIFERIDO CONFORME ART. 1' FIM")));
}

// The ICMS block: a transport service (base 20%, freight 1.000,00 at 12%) or the summary less the
// freight (100,00 at 12% from a base of 5.000,00 and 600,00).
TEST_F(Estribal, BlocosDeIcms) {
  notaDaPagina();
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, FRETE, ALIQUOTA_ICMS)"
                      " VALUES (1, 1, 1, 1, 0, 12)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERCENTUAL_BASE = 20, IMPRIME_FRETE_NOTA = 1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 1000"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
  QStringList p = pagina(0);
  EXPECT_TRUE(p.contains(QStringLiteral("52,2 [normal] SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)")));
  EXPECT_TRUE(p.contains(QStringLiteral("53,5 [normal] VALOR DA PRESTACAO R$        ") + brancos(4) + QStringLiteral("1.000,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("54,5 [normal] BASE DE CALCULO    R$        ") + brancos(6) + QStringLiteral("200,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("55,5 [normal] ICMS A SER RETIDO  R$        ") + brancos(7) + QStringLiteral("24,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("42,14 [normal] 1.000,00")));

  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERCENTUAL_BASE = 0"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 100, SITUACAO = 'G'"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.TRIBUTACAO_SAIDA SET BASE_CALCULO = 5000, IMPOSTO_DEBITADO = 600"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaSaidaEstribal, {10}));
  p = pagina(0);
  EXPECT_TRUE(p.contains(QStringLiteral("53,11 [normal]     4.900,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("53,24 [normal] ICMS NORMAL") + brancos(11)));
  EXPECT_TRUE(p.contains(QStringLiteral("53,49 [normal]       588,00")));
  // the matrix page carries no accents
  EXPECT_TRUE(p.contains(QStringLiteral("54,2 [normal] Base de Calculo do Frete: ")));
  EXPECT_TRUE(p.contains(QStringLiteral("54,31 [normal]       100,00")));
  EXPECT_TRUE(p.contains(QStringLiteral("54,66 [normal]        12,00")));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

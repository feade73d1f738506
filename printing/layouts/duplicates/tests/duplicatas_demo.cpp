// The demo road of trade duplicates: company 4's billed load 1031 in "Notas Faturadas"; no client
// duplicate layout is installed, so "&Duplicata" shows the failure text, with its reason, and no
// title changes.
// The clients' members on load 1061: the index-linked duplicate, the invoice without titles, the sale
// to a rural property.

#include "billing/U_Faturamento.h"
#include "billing/U_nota_faturada.h"
#include "framework/PrintDispatch.h"
#include "framework/tests/librarytest.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/printerports.h"
#include "printing/layouts/duplicates/clientes.h"

#include <QApplication>
#include <dlfcn.h>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

class DemoDuplicatas : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(4); END;"));
  }
  void TearDown() override {
    liberaNotaFaturada(&app);
    LibraryTest::TearDown();
  }
};

}  // namespace

TEST_F(DemoDuplicatas, SemLayoutInstaladoMostraAFalha) {
  const QString antes = committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || SITUACAO_DUPLICATA, ',')"
                                                 " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"
                                                 " WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53104)"));
  EXPECT_EQ(antes, QStringLiteral("53101:G,53104:G"));
  // The library as the host loads it, with none of the clients' duplicate layouts; the demo sets
  // "PADRAO", which only the e-document manager knows.
  zorda::framework::setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW), {}});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!\n"
                                                            "Motivo: a biblioteca não tem o layout \"PADRAO\" para esta impressão."));
  sobreFaturamentoNoRomaneio(1031, [&](TF_Faturamento&) {
    TF_Nota_Faturada* l = F_Nota_Faturada;
    l->Show();
    l->DBGrid1->SelectAll();
    l->b_imprime_duplicata->click();
  });
  zorda::framework::setLibraryExports(&app, {});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || SITUACAO_DUPLICATA, ',')"
                                     " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53104)")),
            antes);
}

// Load 1061: the index-linked duplicate prints at the dollar's quote of the issue day (1.120,00 x
// 5,4321 = 6.083,95, in figures and words); nothing is marked.
TEST_F(DemoDuplicatas, CargaDosClientes) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
  dialogos.setupAnswers = {true};
  sobreFaturamentoNoRomaneio(1061, [&](TF_Faturamento&) {
    TF_Nota_Faturada* l = F_Nota_Faturada;
    l->Show();
    host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 56101)"));
    zorda::layouts::duplicatas::ImprimeDuplicataTavrelli(&F_Nota_Faturada);
  });
  ASSERT_EQ(captura.documents().size(), 1);
  const QStringList textos = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_TRUE(textos.contains(QStringLiteral("12,30 [normal]   6.083,95"))) << textos.join(u'\n').toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("12,41 [normal] 2061-1"))) << textos.join(u'\n').toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 56101")),
            QStringLiteral("G"));
}

// Invoice 2062 of load 1061 has no titles: Estribal's form prints one form per instalment of its
// payment condition (28 and 56 days), each with the invoice's total, at the port "PRN".
TEST_F(DemoDuplicatas, NotaSemTitulosUmaFormaPorParcela) {
  const QString porta = dir.filePath(QStringLiteral("prn.txt"));
  zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), porta);
  sobreFaturamentoNoRomaneio(1061, [&](TF_Faturamento&) {
    F_Nota_Faturada->Show();
    host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 56102)"));
    zorda::layouts::duplicatas::ImprimeDuplicataEstribal(&F_Nota_Faturada);
  });
  zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), QString());
  QFile f(porta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromLatin1(f.readAll());
  EXPECT_EQ(texto.count(QStringLiteral("2.310,00")), 2) << texto.toStdString();
  const QDate hoje = QDate::currentDate();
  EXPECT_TRUE(texto.contains(hoje.addDays(28).toString(QStringLiteral("dd/MM/yyyy"))));
  EXPECT_TRUE(texto.contains(hoje.addDays(56).toString(QStringLiteral("dd/MM/yyyy"))));
}

// The duplicate of 2061 was sold at the point of sale to a rural property: a host that hands it over
// under key 2 prints Halvisca's form with the property's address and producer registration, and the
// confirmed set-up marks it printed.
TEST_F(DemoDuplicatas, VendaAPropriedadeRural) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
  dialogos.setupAnswers = {true};
  ScriptedMessages script;
  script.expectInput(QString(), QStringLiteral("5,00%"));
  sobreFaturamentoNoRomaneio(1061, [&](TF_Faturamento&) {
    F_Nota_Faturada->Show();
    F_Nota_Faturada->VerificouCondEspeciais = false;
    host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 56101)"));
    zorda::layouts::duplicatas::ImprimeDuplicataHalvisca(&F_Nota_Faturada);
  });
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  const QStringList textos = captura.documents().at(0).document.pages.at(0).placedTexts();
  const QString todos = textos.join(u'\n');
  EXPECT_TRUE(todos.contains(QStringLiteral("ESTRADA DA INVERNADA KM 12"))) << todos.toStdString();
  EXPECT_TRUE(todos.contains(QStringLiteral("13.456.789-0"))) << todos.toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 56101")),
            QStringLiteral("I"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

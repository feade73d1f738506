// The demo road of trade duplicates: the plant names Solvenna's layout; "&Duplicata" of "Notas
// Faturadas" on company 4's load 1061 prints it through the library's export, and a library without
// the layout shows the failure text, with its reason, and no title changes (load 1031).
// The clients' members on load 1061: the index-linked duplicate, the invoice without titles, the sale
// to a rural property.

#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento.h"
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
TApplication* g_app = nullptr;
}  // namespace

// The library's export of the layout the demo names, as PatchFaturamento exports it.
ZORDA_PRINT_EXPORT(g_app, Duplicata, ex_impressao_duplicata_solvenna, zorda::layouts::duplicatas::ImprimeDuplicataSolvenna)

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
  // A library without the clients' duplicate layouts: the layout the demo names is not there.
  zorda::framework::setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW), {}});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!\n"
                                                            "Motivo: a biblioteca não tem o layout \"ex_impressao_duplicata_solvenna\" para esta impressão."));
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

// "&Duplicata" on the billed-invoice list of load 1061, invoice 2061 selected, with the library's
// exports as the host loads them: Solvenna's form, the layout the demo names, reaches the printer's
// port and the title is marked printed.
TEST_F(DemoDuplicatas, ListaImprimeOLayoutDaDemonstracao) {
  EXPECT_EQ(committed(QStringLiteral("SELECT UTILIZA_NFE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 4")), QStringLiteral("0"));
  g_app = &app;
  zorda::framework::setLibraryExports(
      &app, {dlopen(nullptr, RTLD_NOW),
             {zorda::framework::entradaImpressao<zorda::framework::PrintFamily::Duplicata>(
                 "ex_impressao_duplicata_solvenna", &zorda::layouts::duplicatas::ImprimeDuplicataSolvenna)}});
  const QString porta = dir.filePath(QStringLiteral("prn-solvenna.txt"));
  zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), porta);
  ScriptedMessages script;
  sobreFaturamentoNoRomaneio(1061, [&](TF_Faturamento&) {
    TF_Nota_Faturada* l = F_Nota_Faturada;
    l->Show();
    l->DBGrid1->ClearSelection();
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      if (l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt() == 56101)
        l->DBGrid1->selectRow(row);
    ASSERT_EQ(l->DBGrid1->SelectedRowCount(), 1);
    l->b_imprime_duplicata->click();
  });
  zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), QString());
  zorda::framework::setLibraryExports(&app, {});
  EXPECT_EQ(script.verify(), QString());
  QFile f(porta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> linhas = f.readAll().split('\n');
  ASSERT_GE(linhas.size(), 22);
  const QByteArray b47(47, ' ');
  EXPECT_EQ(linhas[5].trimmed(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1());
  EXPECT_EQ(linhas[9].simplified(), "002061 1.120,00 2061-1 " + QDate::currentDate().addDays(28).toString(QStringLiteral("dd/MM/yyyy")).toLatin1());
  EXPECT_TRUE(linhas[16].startsWith(b47)) << linhas[16].toStdString();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 56101")),
            QStringLiteral("I"));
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

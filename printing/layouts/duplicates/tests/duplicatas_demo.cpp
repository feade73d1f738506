// The demo road of trade duplicates: company 4's billed load 1031 in "Notas Faturadas"; no client
// duplicate layout is installed, so "&Duplicata" shows the failure text, with its reason, and no
// title changes.

#include "billing/U_Faturamento.h"
#include "billing/U_nota_faturada.h"
#include "framework/PrintDispatch.h"
#include "framework/tests/librarytest.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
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

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The prescriptions on the demo, as a user of the agricultural company does: "Notas Faturadas" on load
// 48401 shows "&Receituário" on its printed invoice; the prescription issued before is listed without
// asking for an agronomist and prints its page.
#include "billingtest.h"

#include "billing/invoices/U_Receituarios.h"
#include "billing/invoices/U_nota_faturada.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

class DemoReceituarioTest : public BillingDemoTest {
 protected:
  void TearDown() override {
    liberaNotaFaturada(&app);
    BillingDemoTest::TearDown();
  }
};

TEST_F(DemoReceituarioTest, TheAgriculturalCompanysPrintedInvoicePrintsItsPrescription) {
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(3); END;"));
  listaEMarca(48401, 3);
  F_Faturamento = form;
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 48401));
  TF_Nota_Faturada* l = F_Nota_Faturada;
  l->Show();
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 48401));
  EXPECT_TRUE(l->b_receituario->isVisible());
  l->DBGrid1->SelectAll();
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 48401));
  zorda::printing::MatrixCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Receituarios"), [](TForm& f) {
    auto& r = dynamic_cast<TF_Receituarios&>(f);
    ASSERT_EQ(r.DBGrid1->rowCount(), 1);
    EXPECT_EQ(r.DBGrid1->rowValue(0, QStringLiteral("DIAGNOSTICO")).toString(), u"Buva");
    r.btSelecionaTodosClick(&r);
    r.b_imprimirClick(&r);
  });
  l->b_receituarioClick(l);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  const QStringList textos = captura.documents().first().document.pages.first().placedTexts();
  EXPECT_TRUE(textos.contains(QStringLiteral("10,60 [normal] Nota Fiscal Nr. 3401"))) << textos.join(u'\n').toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("18,30 [comp17]         8,00"))) << "24 litres at 3 litres a hectare";
  EXPECT_TRUE(textos.contains(QStringLiteral("52,26 [normal] Ana Ribeiro")));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

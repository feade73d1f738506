// The delivery orders on the demo, as a user of the agricultural company does: its billing toolbar
// shows "&Ordem Entrega", and the range of its two billed loads previews one group per load.
#include "billingtest.h"

#include "billing/screen/U_Ordem_Carregamento.h"
#include "platform/printing/printdialogs.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

class DemoOrdemEntregaTest : public BillingDemoTest {};

TEST_F(DemoOrdemEntregaTest, TheAgriculturalCompanysRangeOfLoadsPreviewsTheirDeliveryOrders) {
  // The office works for the agricultural company.
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(3); END;"));
  listaEMarca(48301, 3);
  F_Faturamento = form;
  EXPECT_TRUE(form->b_ordem_entrega->isVisibleTo(form));
  zorda::printing::ScriptedPrintDialogs dialogos;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Impressao_Parametros"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Faturamento_Impressao_Parametros&>(f);
    d.Romaneio_Inicial->setText(QStringLiteral("48301"));
    d.Romaneio_Final->setText(QStringLiteral("48302"));
    d.B_OK->Click();
  });
  form->b_ordem_entregaClick(form);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& paginas = dialogos.reportPreviews.first()->pages;
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_EQ(paginas[0].find(QStringLiteral("ppDBTextItinerario"))->text, u"Após a ponte do Rio Claro, 3 km à esquerda");
  EXPECT_EQ(paginas[1].find(QStringLiteral("ppDBTextNumero"))->text, u"48302");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// "Fre&te" on the demo plant: the load of the company with automatic freight shows the carrier's table
// and its per-order grid; the load of the company with manual freight shares the typed rate over its
// orders and retains ICMS on the interstate one.
#include "billingtest.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include <QApplication>
#include <functional>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

class DemoFreteTest : public BillingDemoTest {
 protected:
  void TearDown() override {
    F_Faturamento = nullptr;
    BillingDemoTest::TearDown();
  }
  // The editor in freight mode on the load, as Ctrl+T opens it on the row under the cursor.
  void frete(int load, int empresa, ScriptedMessages& script, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& act) {
    listaEMarca(load, empresa);
    F_Faturamento = form;
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), load));
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) {
      auto& e = dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
      act(e);
      if (form->Q_Romaneio.state() != zorda::data::DataSetState::Browse)
        form->Q_Romaneio.cancel();
      if (form->Q_Romaneio.updatesPending())
        script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      e.B_Sair->click();
    });
    form->Frete1->OnClick(form);
  }
};

TEST_F(DemoFreteTest, AutomaticFreightFromTheCarriersTable) {
  ScriptedMessages script;
  frete(1431, 2, script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabFreteAutomatico->TabVisible());
    EXPECT_EQ(e.cxGridFreteAutomatico->rowCount(), 2);
    EXPECT_EQ(e.Q_TabelaPreco.fieldByName(QStringLiteral("DESCRICAO_TABELA")).asString(), QStringLiteral("14 - Goiânia e entorno"));
    EXPECT_DOUBLE_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("VALOR_FRETE_TABELA")).asFloat(), 0.18);
    EXPECT_DOUBLE_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat(), 86.4);
    EXPECT_TRUE(e.b_CalcularFrete->isEnabled());
    EXPECT_TRUE(e.vPermiteAlterarPedagio);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DemoFreteTest, ManualFreightSharedAndRetained) {
  ScriptedMessages script;
  frete(1432, 3, script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabSheet2->TabVisible());
    EXPECT_TRUE(e.vReterICMSFrete);
    e.edtValorFreteExit(e.edtValorFrete);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(FRETE_VALOR_ICMS_RETENCAO) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1432")), u"1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1432 AND VALOR_FRETE > 0")), u"2");
  });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

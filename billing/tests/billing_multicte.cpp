// "&Multi CTe": exactly one ticked load, authorised, opens the freight platform's screen on it; the
// refusals send and write nothing.
#include "billingtest.h"
#include "transport/integrations/U_MultiCTe.h"

#include <QApplication>

class MultiCTeButtonTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1"));
    romaneio(1, 1, hoje);  // printed: authorised
    pedido(11, 1, QStringLiteral("F"));
    nota(5001, 11, 1, QStringLiteral("I"));
    romaneio(2, 1, hoje);  // billed, not printed
    pedido(21, 2, QStringLiteral("F"));
    nota(5002, 21, 2, QStringLiteral("G"), QStringLiteral("P"));
  }
  void marca(const QList<int>& loads) {
    auto* g = form->cxGrid1DBTableView1;
    for (int load : loads)
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          g->toggleCheck(row, 0);
  }
};

TEST_F(MultiCTeButtonTest, TickSituationAndOpening) {
  abre();
  situacoes(true, true, true, true);
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("2:F"), QStringLiteral("1:I")}));
  const struct {
    QList<int> marcar;  // toggled before the press
    TMsgDlgType tipo;
    QString mensagem;
  } cases[] = {
      {{}, TMsgDlgType::mtWarning, QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe.")},
      {{1, 2}, TMsgDlgType::mtWarning,
       QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.")},
      {{1}, TMsgDlgType::mtWarning, QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\".")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mensagem.toStdString());
    marca(c.marcar);
    ScriptedMessages script;
    script.expectMessage(c.tipo, c.mensagem);
    form->b_MultiCTe->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO_MULTICTE")), QStringLiteral("0"));

  // Only the authorised load ticked: the platform's screen opens on it, owned by the billing screen.
  marca({1, 2});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_MultiCTe"), [&](TForm& f) {
    auto& tela = dynamic_cast<zorda::transport::integrations::TF_MultiCTe&>(f);
    EXPECT_EQ(tela.sequencialRomaneio(), 1);
    EXPECT_EQ(tela.Owner(), form);
    EXPECT_EQ(tela.cxGridNotasFiscais->rowValue(0, QStringLiteral("ID_NOTA_FISCAL")).toInt(), 5001);
    EXPECT_EQ(tela.btnEnviarNFe->Caption(), QStringLiteral("Envia"));
    EXPECT_EQ(tela.DBTextSituacaoCarga->Caption(), QStringLiteral("Aguardando Envio"));
  });
  form->b_MultiCTe->Click();
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

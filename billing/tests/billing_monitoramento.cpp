// "Monitoramento": every ticked load authorised, the last one opens the trip-monitoring screen with
// the preparations of the company's layout.
#include "billingtest.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

#include <QApplication>

using zorda::transport::integrations::TF_IntegracaoMonitoramentoViagens;

class MonitoramentoButtonTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'"));
    for (int load : {1, 2, 3}) {  // printed: authorised
      romaneio(load, 1, hoje, {QStringLiteral("STATUS_MONITORAMENTO='P'")});
      pedido(load * 10 + 1, load, QStringLiteral("F"));
      nota(5000 + load, load * 10 + 1, load, QStringLiteral("I"));
    }
    romaneio(4, 1, hoje);  // billed, not printed
    pedido(41, 4, QStringLiteral("F"));
    nota(5004, 41, 4, QStringLiteral("G"), QStringLiteral("P"));
  }
  void marca(const QList<int>& loads) {
    auto* g = form->cxGrid1DBTableView1;
    for (int load : loads)
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          g->toggleCheck(row, 0);
  }
  // The load each row of the list holds, in grid order.
  QList<int> cargas() {
    QList<int> out;
    auto* g = form->cxGrid1DBTableView1;
    for (int row = 0; row < g->rowCount(); ++row)
      out << g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt();
    return out;
  }
};

TEST_F(MonitoramentoButtonTest, TickSituationAndPreparations) {
  abre();
  situacoes(true, true, true, true);
  EXPECT_TRUE(form->b_Monitoramento->isVisibleTo(form));
  const struct {
    QList<int> marcar;
    QString mensagem;
  } cases[] = {
      {{}, QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento.")},
      {{1, 4}, QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\".")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mensagem.toStdString());
    marca(c.marcar);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
    form->b_Monitoramento->Click();
    EXPECT_EQ(script.verify(), QString());
    marca(c.marcar);
  }

  // Trafegus: three authorised loads ticked, the last in grid order goes, its stale status reset first.
  const QList<int> ordem = cargas();
  int ultimo = 0;
  for (int load : ordem)
    if (load != 4)
      ultimo = load;
  marca({1, 2, 3});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(tela.vCodigoEmpresa, 1);
    EXPECT_EQ(tela.vSequencialRomaneio, ultimo);
    EXPECT_EQ(tela.vForm, QString());
    EXPECT_FALSE(tela.btnCorrige->isHidden());
    EXPECT_EQ(tela.Caption(), QStringLiteral("Integração Monioramento de Viagem - Trafegus"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1")
                         .arg(ultimo)),
              QStringLiteral("0"));
  });
  form->b_Monitoramento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO WHERE STATUS_MONITORAMENTO = 'P'")),
            QStringLiteral("2"));
  // The list was searched again: the ticks are gone.
  EXPECT_EQ(form->ContaRomaneiosSelecionados(), 0);

  // Ravex: "Faturamento", "Resolve" hidden and "Cancela" in its place.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X'"));
  situacoes(true, true, true, true);
  marca({2});
  ScriptedMessages ravex;
  ravex.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(tela.vSequencialRomaneio, 2);
    EXPECT_EQ(tela.vForm, QStringLiteral("Faturamento"));
    EXPECT_TRUE(tela.btnCorrige->isHidden());
    EXPECT_EQ(tela.btnCancela->x(), 81);
  });
  form->b_Monitoramento->Click();
  EXPECT_EQ(ravex.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 2")),
            QStringLiteral("P"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

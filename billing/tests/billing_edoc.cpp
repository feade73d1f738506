// "&eDoc": the ticked billed loads, with their child loads, go to the e-document manager under
// hand-over key 14; the manager goes away afterwards, also when it fails.
#include "billingtest.h"
#include "edoc/U_eDoc.h"

#include <QApplication>

using zorda::edoc::F_eDoc;
using zorda::edoc::TF_eDoc;

// Presses "&eDoc" on a billing list with one billed load, one child load and one pending load, and
// looks at the manager from inside its modal run. Each test opens the list, shows all four
// situations and ticks loads with marca(). What the manager received is copied into locals by the
// modal callback, because the global F_eDoc and the key rows are expected to be gone when the
// click returns. chave14() shows those rows at either moment.
class EDocButtonTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    // No middleware for these companies: the manager shows its print panel.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0"));
    romaneio(1, 1, hoje);  // billed
    pedido(11, 1, QStringLiteral("F"));
    nota(5001, 11, 1, QStringLiteral("G"), QStringLiteral("P"));
    romaneio(2, 1, hoje, {QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE=1")});  // grouped under load 1
    pedido(21, 2, QStringLiteral("F"));
    nota(5002, 21, 2, QStringLiteral("G"), QStringLiteral("P"));
    romaneio(3, 1, hoje, {QStringLiteral("CODIGO_MODALIDADE_FRETE=0")});  // pending
    pedido(31, 3, QStringLiteral("A"));
  }
  // Toggles the tick of each listed load, so calling it again for the same load takes the tick
  // off. A load without a row in the grid is passed over.
  void marca(const QList<int>& loads) {
    auto* g = form->cxGrid1DBTableView1;
    for (int load : loads)
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          g->toggleCheck(row, 0);
  }
  // LISTAGG over no rows gives null, so an empty text means that no rows are left under the key.
  QString chave14() {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14"));
  }
};

TEST_F(EDocButtonTest, TickAndSituationChecks) {
  abre();
  situacoes(true, true, true, true);
  // Load 2 has no row of its own because it is grouped under load 1.
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("3:P"), QStringLiteral("1:F")}));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Selecione um romaneio para continuar."));
  form->b_eDoc->Click();
  // One pending load among the ticked ones is enough to refuse them all, even with load 1 billed.
  marca({1, 3});
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Para continuar todos os romaneios selecionados devem estar na"
                                                              " situação \"Faturado\" ou \"Autorizado\"."));
  form->b_eDoc->Click();
  EXPECT_EQ(script.verify(), QString());
  // Both refusals come before the manager is created.
  EXPECT_EQ(F_eDoc.get(), nullptr);
}

TEST_F(EDocButtonTest, TheManagerGetsTheLoadAndItsChildren) {
  abre();
  situacoes(true, true, true, true);
  marca({1});
  ScriptedMessages script;
  QString chave;
  // The -1 tells "callback never ran" from the 0 expected when the day control is off.
  int notas = 0, controle = -1;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    chave = chave14();
    notas = F_eDoc->Q_Romaneio.recordCount();
    controle = F_eDoc->vParametroDataFaturamento;
    // isVisibleTo() asks whether the panel would show together with the form, so it does not
    // depend on the form being on screen.
    EXPECT_TRUE(F_eDoc->Pnl_Impressao->isVisibleTo(F_eDoc.get()));
  });
  form->b_eDoc->Click();
  EXPECT_EQ(script.verify(), QString());
  // Load 1 alone was ticked; load 2 is added as its child. The two notes below, 5001 and 5002,
  // come one from each.
  EXPECT_EQ(chave, QStringLiteral("1,2"));
  EXPECT_EQ(notas, 2);
  EXPECT_EQ(controle, 0);
  EXPECT_EQ(chave14(), QString());
  EXPECT_EQ(F_eDoc.get(), nullptr);
}

TEST_F(EDocButtonTest, BillingDayFieldsUnderTheDayControl) {
  // The control and its open day are stored before the screen opens, and both are set for company
  // 1.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
  dia(hoje, QStringLiteral("A"));
  abre();
  situacoes(true, true, true, true);
  marca({1});
  ScriptedMessages script;
  int controle = -1, empresaDia = -1;
  QString data;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    controle = F_eDoc->vParametroDataFaturamento;
    data = F_eDoc->vDataFaturamento;
    empresaDia = F_eDoc->vCodigoEmpresa;
  });
  form->b_eDoc->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(controle, 1);
  // The billing day reaches the manager as text, so the format counts as well as the day.
  EXPECT_EQ(data, QStringLiteral("04/03/2024"));
  EXPECT_EQ(empresaDia, 1);
}

TEST_F(EDocButtonTest, AFailingManagerIsFreedAllTheSame) {
  abre();
  situacoes(true, true, true, true);
  marca({1});
  // Set to 1 beforehand so that the 0 checked below shows a reset on the failing path and not a
  // value that never changed.
  form->setExibindoNotasPaineis(1);
  // Dropped only after the list is open and ticked, so the failure happens in the click and not
  // earlier.
  exec(QStringLiteral("DROP TABLE ZORDA_NFE.PARAMETROS"));
  // The error must still reach the caller: the clean-up may not swallow it.
  EXPECT_ANY_THROW(form->b_eDoc->Click());
  EXPECT_EQ(F_eDoc.get(), nullptr);
  EXPECT_EQ(form->exibindoNotasPaineis(), 0);
  EXPECT_EQ(chave14(), QString());
}

int main(int argc, char** argv) {
  // Comes first because the screens are Qt widgets and cannot exist without it.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

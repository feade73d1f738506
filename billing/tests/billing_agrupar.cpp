// "&Agrupar": the checks of the ticked loads in their order, and the merge of the confirmed loads into
// the lowest one in one transaction.
#include "billingtest.h"

#include "billing/screen/U_Faturamento_Agrupar_Romaneios.h"
#include "platform/ui/scripted.h"

#include <QApplication>

// Seeds three interchangeable loads and drives the grouping button of the billing form through
// them, with each message and dialog answered by a script prepared before the click. Tests open
// the screen, list the loads, tick rows and click, in that order, because ticking works on listed
// rows only. The outcome is read back as one compact string per table, so a single comparison
// shows both the rows that had to change and those that had to stay.
class AgruparTest : public BillingTest {
 protected:
  // All three loads share date, plate, vehicle, carrier and driver, so they pass the checks as
  // seeded and a refusal can only come from what a test changes.
  void SetUp() override {
    BillingTest::SetUp();
    for (int load : {1, 2, 3})
      autorizado(load, {QStringLiteral("PLACA_VEICULO='ABC1234'"), QStringLiteral("CODIGO_VEICULO=7"),
                        QStringLiteral("SEQUENCIAL_TRANSPORTADORA=30"), QStringLiteral("CODIGO_MOTORISTA=8")});
  }
  // An authorised load with two orders (positions 1 and 2) and their invoices.
  void autorizado(int load, const QStringList& colunas) {
    romaneio(load, 1, hoje, colunas);
    for (int i : {1, 2}) {
      // Load 3 gives orders 31 and 32, and below them invoices 5031 and 5032; the expected strings
      // rely on this numbering.
      const int ped = load * 10 + i;
      pedido(ped, load, QStringLiteral("F"));
      exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :o WHERE SEQUENCIAL_PEDIDO = :p"),
           {{QStringLiteral("o"), i}, {QStringLiteral("p"), ped}});
      nota(5000 + ped, ped, load, QStringLiteral("I"));
    }
  }
  // Toggles rather than sets: naming a load that is already ticked would untick it, and a load
  // that is not listed is skipped without an error.
  void marca(const QList<int>& loads) {
    auto* g = form->cxGrid1DBTableView1;
    for (int load : loads)
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          g->toggleCheck(row, 0);
  }
  // Sorted by number, so the result does not depend on the order of ticking.
  QString chave14() { return scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14")); }
  // "order:load:position:former load" of every order, committed.
  QString pedidos() {
    // NVL turns a missing former load into a visible "-". For example, "31:1:2:3" is order 31, now
    // in load 1 at position 2, moved there from load 3.
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || ORDEM_CARREGAMENTO"
                                    " || ':' || NVL(TO_CHAR(SEQUENCIAL_ROMANEIO_ANTERIOR), '-'), ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO"));
  }
  QString notas() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SEQUENCIAL_ROMANEIO, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  // A complete merge asks this twice: before the dialog opens and again after its save button.
  const QString pergunta = QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.");
  // The seeded state, written out by hand; it must follow any change to autorizado().
  const QString antes = QStringLiteral("11:1:1:-,12:1:2:-,21:2:1:-,22:2:2:-,31:3:1:-,32:3:2:-");
};

// Each mismatch stops the preparation with its message, in the order the checks run, and opens no
// dialog; the loads checked before the refused one are already under key 14, the refused one is not.
TEST_F(AgruparTest, MismatchesInTheirOrder) {
  // Several cases break two checks at once to prove the order: the first changes both date and
  // plate, yet only the date message may appear. Each desfaz must restore exactly what its prepara
  // changed, since the next case starts from that state.
  const struct {
    const char* prepara;  // changes load 3
    const char* desfaz;
    QString mensagem;
  } cases[] = {
      {"UPDATE ZORDA_VEN.ROMANEIO SET DATA = DATA + 1, PLACA_VEICULO = 'XYZ9999' WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_VEN.ROMANEIO SET DATA = DATA - 1, PLACA_VEICULO = 'ABC1234' WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem ser da mesma \"Data\".")},
      {"UPDATE ZORDA_MAT.NOTA_SAIDA SET DATA_SAIDA = DATA_SAIDA + 1 WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_MAT.NOTA_SAIDA SET DATA_SAIDA = DATA_SAIDA - 1 WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\".")},
      {"UPDATE ZORDA_VEN.ROMANEIO SET PLACA_VEICULO = 'XYZ9999', CODIGO_VEICULO = 9 WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC1234', CODIGO_VEICULO = 7 WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\".")},
      {"UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_VEICULO = 9, SEQUENCIAL_TRANSPORTADORA = 31 WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_VEICULO = 7, SEQUENCIAL_TRANSPORTADORA = 30 WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\".")},
      {"UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 31, CODIGO_MOTORISTA = 9 WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 30, CODIGO_MOTORISTA = 8 WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\".")},
      {"UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 9 WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 8 WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\".")},
      {"UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_ROMANEIO = 3",
       "UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 3",
       QStringLiteral("Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\".")},
      {"INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO_MDFE) VALUES (1, 1, 3, 'D')",
       "DELETE FROM ZORDA_FIS.MDFE",
       QStringLiteral("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado.")},
      {"UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 3 WHERE SEQUENCIAL_ROMANEIO = 2",
       "UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = NULL WHERE SEQUENCIAL_ROMANEIO = 2",
       QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\".")},
  };
  abre();
  form->ComboPeriodo->setText(QStringLiteral("Periodo Personalizado"));
  form->DataInicial->setDate(hoje.addDays(-7));
  // The period must reach past today, because the first case moves load 3 to tomorrow and it still
  // has to be listed for ticking.
  form->DataFinal->setDate(hoje.addDays(7));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mensagem.toStdString());
    exec(QString::fromLatin1(c.prepara));
    situacoes(true, true, true, true);
    marca({1, 3});
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
    script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
    form->b_Agrupar->Click();
    EXPECT_EQ(script.verify(), QString());
    // LISTAGG keeps duplicates, so a row left over from the preceding case would show here as
    // "1,1".
    EXPECT_EQ(chave14(), QStringLiteral("1"));
    exec(QString::fromLatin1(c.desfaz));
  }
  EXPECT_EQ(pedidos(), antes);
  // A child load is counted in its master's row of the list: it cannot be ticked there by itself.
}

TEST_F(AgruparTest, TwoLoadsMergeIntoTheLowest) {
  // Load 3's orders are of two companies' series: one order of company 2 on the target too.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_PEDIDO IN (12, 32)"));
  abre();
  situacoes(true, true, true, true);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Selecione um romaneio para continuar."));
    form->b_Agrupar->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Ticked highest first, so the target is shown to be the lowest number and not the first one
  // ticked.
  marca({3, 1});
  {
    // "&Cancelar" merges nothing; key 14 keeps the prepared loads.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
    script.expectModal(QStringLiteral("TF_Faturamento_Agrupar_Romaneios"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Faturamento_Agrupar_Romaneios&>(f);
      EXPECT_EQ(d.cxGridAgrupar->rowCount(), 2);
      // Two loads with two orders each, shown with two digits.
      EXPECT_EQ(d.cxGridAgrupar->footerTextOf(QStringLiteral("PEDIDOS")), QStringLiteral("04"));
      d.B_Sair->Click();
    });
    form->b_Agrupar->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(chave14(), QStringLiteral("1,3"));
    EXPECT_EQ(pedidos(), antes);
  }
  // Needed again because the ticks are gone; had they survived, this call would remove them.
  marca({3, 1});  // the list was reopened
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  script.expectModal(QStringLiteral("TF_Faturamento_Agrupar_Romaneios"),
                     [](TForm& f) { dynamic_cast<TF_Faturamento_Agrupar_Romaneios&>(f).B_Grava->Click(); });
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  form->b_Agrupar->Click();
  EXPECT_EQ(script.verify(), QString());
  // Positions continue per company. Order 31 follows order 11 of company 1 (position 1) and gets
  // 2; order 32 follows order 12 of company 2 (position 2) and gets 3. Counting over the whole
  // load would have given 3 and 4.
  EXPECT_EQ(pedidos(), QStringLiteral("11:1:1:-,12:1:2:-,21:2:1:-,22:2:2:-,31:1:2:3,32:1:3:3"));
  EXPECT_EQ(notas(), QStringLiteral("5011:1,5012:1,5021:2,5022:2,5031:1,5032:1"));
}

// A single load goes through both questions and the dialog like a real merge, but no order may
// receive a former load, not even its own number.
TEST_F(AgruparTest, OneLoadPassesAndMergesNothing) {
  abre();
  situacoes(true, true, true, true);
  marca({2});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  script.expectModal(QStringLiteral("TF_Faturamento_Agrupar_Romaneios"),
                     [](TForm& f) { dynamic_cast<TF_Faturamento_Agrupar_Romaneios&>(f).B_Grava->Click(); });
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  form->b_Agrupar->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(pedidos(), antes);
}

// The application object must exist before any test creates a widget, so it is built ahead of the
// test run.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

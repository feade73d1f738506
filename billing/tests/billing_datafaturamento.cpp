// The billing day: its panel, opening and closing it, the contingency question and the dashboard.
#include "billingtest.h"

#include <QApplication>

namespace {

// Presses the billing screen's real day buttons and date edit, then compares the stored day row
// with what the panel and the counters show. SetUp switches the day control on for company 1 and
// adds the load that orders and invoices belong to. Most tests seed their rows before abre, since
// opening the form already reads them. linhaDia reads the database while painelDia and contadores
// read the form, so a stale screen and a wrong row fail separately. Dialogs are answered from a
// ScriptedMessages queue, filled before the click that raises them, and an empty verify() means
// the script was met.
class BillingDayTest : public BillingTest {
 protected:
  // Leaves company 1 controlling its days before any form is opened. Tests that need the control
  // off overwrite the same parameter row before their own abre.
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
    romaneio(kCarga, 1, hoje.addDays(-30));  // the orders' load, outside the listed period
  }
  // "situation|who opened|who closed" of a company's day ("" when there is no row).
  QString linhaDia(const QDate& d, int emp = 1) {
    // Oracle joins a null as empty text, so an open day reads "A|MARIA|" with nothing after the
    // last bar. That keeps a row without a closing user distinct from no row at all, which gives
    // "".
    return scalar(QStringLiteral("SELECT SITUACAO || '|' || USUARIO_ABERTURA || '|' || USUARIO_FECHAMENTO"
                                 " FROM ZORDA_FIS.CONTROLE_DATA_FATURAMENTO WHERE CODIGO_EMPRESA = %1"
                                 " AND DATA_FATURAMENTO = TO_DATE('%2', 'DD/MM/YYYY')")
                      .arg(emp)
                      .arg(d.toString(QStringLiteral("dd/MM/yyyy"))));
  }
  // Label text (or "-" when hidden), then whether "Abrir" and "Fechar" are enabled.
  QString painelDia() {
    // isHidden looks at the label's own state. A negated isVisible would also report it as hidden
    // whenever a parent or the form itself is not on screen.
    const QString etiqueta = form->pnl_EtiquetaSituacaoFat->isHidden() ? QStringLiteral("-") : form->pnl_EtiquetaSituacaoFat->Caption();
    return etiqueta + (form->btn_abrir->isEnabled() ? QStringLiteral(" abrir") : QString()) +
           (form->btn_Fechar->isEnabled() ? QStringLiteral(" fechar") : QString());
  }
  // The order of this list is what the expected lists in DashboardCounts rely on; moving a label
  // here means moving its number in each of them.
  QStringList contadores() {
    QStringList out;
    for (TLabel* l : {form->DBTXT_Faturadas, form->DBTXT_Autorizadas, form->DBTXT_Digitacao, form->DBTXT_Processamento,
                      form->DBTXT_Contingencia, form->DBTXT_Anteriores, form->DBTXT_Denegadas, form->DBTXT_Canceladas})
      out << l->Caption();
    return out;
  }
  // The user recorded when a test presses a button. Rows seeded through dia carry a different
  // opener, so linhaDia shows which side of a row the press wrote.
  const QString usuario = QStringLiteral("ZORDA");
  static constexpr int kCarga = 900;
};

}  // namespace

TEST_F(BillingDayTest, PanelShownOnlyWithTheControl) {
  // The two date panels exclude each other, and the top area is 130 high with the day panel and 68
  // without it.
  const struct {
    int controle;
    bool painel;
    int altura;
  } cases[] = {{1, true, 130}, {0, false, 68}};
  for (const auto& c : cases) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = :c WHERE CODIGO_EMPRESA = 1"),
         {{QStringLiteral("c"), c.controle}});
    abre();
    EXPECT_EQ(form->parametroControleDataFaturamento(), c.controle);
    EXPECT_EQ(!form->pnl_DataFaturamento->isHidden(), c.painel);
    EXPECT_EQ(!form->pnlDashBoard->isHidden(), c.painel);
    EXPECT_EQ(form->pnl_dataFaturamentoOriginal->isHidden(), c.painel);
    EXPECT_EQ(form->pnlTopoPrincipalFaturamento->height(), c.altura);
    // The package's billing date goes to the edit of the panel in use.
    EXPECT_EQ((c.painel ? form->AdrockDateTimeEdit3_new : form->AdrockDateTimeEdit3)->date(), hoje);
    // Each case needs a fresh form to read the changed parameter. The pointer is cleared because
    // it would otherwise still refer to the freed form.
    form->Free();
    form = nullptr;
  }
}

// Covers open, closed, "P" and missing rows. "P" hides the label and offers only opening, just
// like a missing row, but its opening user and time are still shown.
TEST_F(BillingDayTest, SituationLabelAndButtons) {
  const QDate ontem = hoje.addDays(-1), anteontem = hoje.addDays(-2);
  dia(hoje, QStringLiteral("A"));
  dia(ontem, QStringLiteral("F"));
  dia(anteontem, QStringLiteral("P"));
  // Only yesterday's row has "F", so the other days keep an empty closing label. The time has
  // distinct hour, minute and second to show a swapped or dropped part.
  exec(QStringLiteral("UPDATE ZORDA_FIS.CONTROLE_DATA_FATURAMENTO SET USUARIO_FECHAMENTO = 'JOAO',"
                      " DATA_FECHAMENTO = TO_DATE('03/03/2024 18:05:09', 'DD/MM/YYYY HH24:MI:SS') WHERE SITUACAO = 'F'"));
  abre();
  const struct {
    QDate day;
    QString panel, opened, closed;
  } cases[] = {
      {hoje, "ABERTO fechar", "MARIA 04/03/2024 06:30:15", ""},
      {ontem, "FECHADO abrir", "MARIA 03/03/2024 06:30:15", "JOAO 03/03/2024 18:05:09"},
      {anteontem, "- abrir", "MARIA 02/03/2024 06:30:15", ""},
      {hoje.addDays(-3), "- abrir", "", ""},  // no row
  };
  for (const auto& c : cases) {
    form->AdrockDateTimeEdit3_new->setDate(c.day);  // as typed: every change refreshes
    EXPECT_EQ(painelDia(), c.panel) << c.day.toString().toStdString();
    EXPECT_EQ(form->lblAbertura->Caption(), c.opened);
    EXPECT_EQ(form->lblFechamento->Caption(), c.closed);
  }
  // The loop ends on a day whose label is hidden, so the date goes back to a day with a visible
  // label before its colour is read: green for open, grey for closed.
  form->AdrockDateTimeEdit3_new->setDate(hoje);
  EXPECT_EQ(form->pnl_EtiquetaSituacaoFat->palette().color(QPalette::Window), QColor(0, 128, 0));
  form->AdrockDateTimeEdit3_new->setDate(ontem);
  EXPECT_EQ(form->pnl_EtiquetaSituacaoFat->palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST_F(BillingDayTest, OpenThenCloseTheDay) {
  abre();
  EXPECT_EQ(painelDia(), QStringLiteral("- abrir"));
  ScriptedMessages script;
  // Declined: nothing changes.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Abrir o Faturamento do dia 04/03/2024?"), mrNo);
  form->btn_abrir->Click();
  EXPECT_EQ(linhaDia(hoje), QString());
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Abrir o Faturamento do dia 04/03/2024?"), mrYes);
  form->btn_abrir->Click();
  // The last bar with nothing after it shows that opening fills the opening user only; closing
  // adds the second name and keeps the first.
  EXPECT_EQ(linhaDia(hoje), QStringLiteral("A|") + usuario + u'|');
  EXPECT_EQ(painelDia(), QStringLiteral("ABERTO fechar"));
  EXPECT_EQ(form->lblAbertura->Caption(), usuario + QStringLiteral(" 04/03/2024 10:00:00"));
  // Nothing in contingency: no question before closing.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Fechar o Faturamento do dia 04/03/2024?"), mrYes);
  form->btn_Fechar->Click();
  EXPECT_EQ(linhaDia(hoje), QStringLiteral("F|") + usuario + u'|' + usuario);
  EXPECT_EQ(painelDia(), QStringLiteral("FECHADO abrir"));
  EXPECT_EQ(form->lblFechamento->Caption(), usuario + QStringLiteral(" 04/03/2024 10:00:00"));
  EXPECT_EQ(script.verify(), QString());
  // Committed by the press itself: it outlives the screen.
  form->Free();
  form = nullptr;
  // Freeing the form must not leave a transaction behind, otherwise the closing would depend on
  // someone committing later.
  EXPECT_FALSE(host.inTransaction());
  // There is no date in the filter because this test creates a single day row for company 1; a
  // second seeded day would make the answer ambiguous.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.CONTROLE_DATA_FATURAMENTO WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("F"));
}

// A closed day still offers "Abrir", so the refusal comes from the database after the user has
// confirmed. The screen shows that error text, and both the row and the panel stay as seeded.
TEST_F(BillingDayTest, PackageRefusalIsShownAndChangesNothing) {
  dia(hoje, QStringLiteral("F"));
  abre();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Abrir o Faturamento do dia 04/03/2024?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Erro: ORA-20001: A data de faturamento já foi fechada."));
  form->btn_abrir->Click();
  EXPECT_EQ(linhaDia(hoje), QStringLiteral("F|MARIA|"));
  EXPECT_EQ(painelDia(), QStringLiteral("FECHADO abrir"));
  EXPECT_EQ(script.verify(), QString());
}

// Each invoice misses one condition for the question. Invoice 2, for instance, is pending today in
// company 1 but has emission form 1. Were one of them counted, closing would raise a question the
// script does not hold.
TEST_F(BillingDayTest, ContingencyQuestionBeforeClosing) {
  dia(hoje, QStringLiteral("A"));
  pedido(1, kCarga, QStringLiteral("F"));
  // Not asked about: transmitted, normal emission, another day, another company, not of billing.
  nota(1, 1, kCarga, QStringLiteral("I"), QStringLiteral("A"), 2);
  nota(2, 1, kCarga, QStringLiteral("G"), QStringLiteral("P"), 1);
  nota(3, 1, kCarga, QStringLiteral("G"), QStringLiteral("P"), 3, 1, hoje.addDays(-1));
  nota(4, 1, kCarga, QStringLiteral("G"), QStringLiteral("P"), 4, 2);
  nota(5, 1, kCarga, QStringLiteral("G"), QStringLiteral("P"), 5);
  // Invoice 5 would count as seeded, with "P", form 5, today and company 1; changing its origin is
  // the one thing that rules it out.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ORIGEM = 'M' WHERE SEQUENCIAL_NOTA_SAIDA = 5"));
  abre();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Fechar o Faturamento do dia 04/03/2024?"), mrYes);
  form->btn_Fechar->Click();
  EXPECT_EQ(linhaDia(hoje).left(1), QStringLiteral("F"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(BillingDayTest, ContingencyQuestionAnsweredNoLeavesTheDayOpen) {
  dia(hoje, QStringLiteral("A"));
  pedido(1, kCarga, QStringLiteral("F"));
  // Meets every condition at once: pending, contingency form 2, company 1 and today.
  nota(1, 1, kCarga, QStringLiteral("G"), QStringLiteral("P"), 2);
  abre();
  ScriptedMessages script;
  const QString pergunta = QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?");
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Fechar o Faturamento do dia 04/03/2024?"), mrYes);
  // The contingency question comes second, after the closing itself is confirmed, so the script
  // must queue the two in that order.
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
  form->btn_Fechar->Click();
  EXPECT_EQ(linhaDia(hoje), QStringLiteral("A|MARIA|"));
  EXPECT_EQ(painelDia(), QStringLiteral("ABERTO fechar"));
  // The refusal is not remembered: a second press asks both questions again.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Fechar o Faturamento do dia 04/03/2024?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  form->btn_Fechar->Click();
  EXPECT_EQ(linhaDia(hoje), QStringLiteral("F|MARIA|") + usuario);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(BillingDayTest, ChoosingACompanyAppliesItsOwnSwitch) {
  // The screen opens on company 1, which does not control its days; company 2 does, and its day is open.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 0 WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 2"));
  // Only company 2 has a day row, so "ABERTO fechar" can appear only if the panel reads the chosen
  // company's day.
  dia(hoje, QStringLiteral("A"), 2);
  abre();
  ASSERT_EQ(form->parametroControleDataFaturamento(), 0);
  // Company 2 first and then 1 tests the switch both ways: the panel must appear and then give way
  // to the plain date edit again.
  for (const int empresa : {2, 1}) {
    const bool controle = empresa == 2;
    form->setCodigoEmpresaLista(empresa);
    form->combo_empresasCloseUp(form);
    EXPECT_EQ(form->parametroControleDataFaturamento(), controle ? 1 : 0) << empresa;
    EXPECT_EQ(!form->pnl_DataFaturamento->isHidden(), controle);
    EXPECT_EQ(form->pnl_dataFaturamentoOriginal->isHidden(), controle);
    EXPECT_EQ(form->pnlTopoPrincipalFaturamento->height(), controle ? 130 : 68);
    EXPECT_EQ((controle ? form->AdrockDateTimeEdit3_new : form->AdrockDateTimeEdit3)->date(), hoje);
    if (controle) {
      EXPECT_EQ(painelDia(), QStringLiteral("ABERTO fechar"));
    }
  }
}

// With 0 chosen in the company list, the day is stored under company 0 as a row of its own;
// company 1 gets none.
TEST_F(BillingDayTest, AllCompaniesUseCompanyZero) {
  abre();
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Abrir o Faturamento do dia 04/03/2024?"), mrYes);
  form->btn_abrir->Click();
  EXPECT_EQ(linhaDia(hoje, 0).left(1), QStringLiteral("A"));
  EXPECT_EQ(linhaDia(hoje, 1), QString());
  EXPECT_EQ(painelDia(), QStringLiteral("ABERTO fechar"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(BillingDayTest, DashboardCounts) {
  const QDate ontem = hoje.addDays(-1);
  pedido(1, kCarga, QStringLiteral("F"));
  pedido(2, kCarga, QStringLiteral("A"));
  // Running invoice key. It goes on counting after the table, so the extra invoices below get keys
  // 12 and 13.
  int n = 0;
  const struct {
    int pedido;
    const char* nfe;
    int forma;
    int emp;
    QDate saida;
  } notas[] = {
      {1, "A", 1, 1, hoje},   // billed order, authorised
      {1, "A", 1, 1, hoje},   // billed order, authorised
      {2, "D", 1, 1, hoje},   // typing (order not billed)
      {1, "P", 1, 1, hoje},   // billed order, processing
      {2, "P", 2, 1, hoje},   // contingency
      {2, "P", 5, 1, ontem},  // earlier contingency
      {2, "P", 3, 1, ontem},  // earlier contingency
      {1, "G", 1, 1, hoje},   // billed order, denied
      {1, "C", 3, 1, hoje},   // cancelled, any emission
      {1, "A", 1, 2, hoje},   // another company
      {1, "A", 1, 1, ontem},  // another day
  };
  // Today in company 1, the billed order has two "A", one "P" and one "G", which makes 4
  // Faturadas; its cancelled invoice is left out. The "P" with form 2 counts as contingency and
  // not as processing.
  for (const auto& x : notas)
    nota(++n, x.pedido, kCarga, QStringLiteral("I"), QString::fromLatin1(x.nfe), x.forma, x.emp, x.saida);
  // Would raise Faturadas to 5 and Autorizadas to 3 if its origin were ignored.
  nota(++n, 1, kCarga, QStringLiteral("I"), QStringLiteral("A"), 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ORIGEM = 'M' WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(n));  // not billing's
  abre();
  // Faturadas, Autorizadas, Digitação, Processamento, Contingências, Anteriores, Denegadas, Canceladas
  EXPECT_EQ(contadores(), (QStringList{"4", "2", "1", "1", "1", "2", "1", "1"}));
  EXPECT_EQ(form->Q_Painel.fieldByName(QStringLiteral("USUARIO_CONECTADO")).asString(), usuario);
  // "Atualizar" rereads the counts; the date edit picks the day.
  nota(++n, 2, kCarga, QStringLiteral("I"), QStringLiteral("D"), 1);
  // The new invoice is already stored, yet the caption still says 1: counts change only on a
  // reread.
  EXPECT_EQ(form->DBTXT_Digitacao->Caption(), QStringLiteral("1"));
  form->btnAtualizar->Click();
  EXPECT_EQ(form->DBTXT_Digitacao->Caption(), QStringLiteral("2"));
  form->AdrockDateTimeEdit3_new->setDate(ontem);  // yesterday's contingencies are that day's, not earlier
  EXPECT_EQ(contadores(), (QStringList{"1", "1", "0", "0", "2", "0", "0", "0"}));
  // The dashboard follows the company list; "<Todas>" counts company 0.
  form->AdrockDateTimeEdit3_new->setDate(hoje);
  // Company 0 is matched literally and is not a sum over companies, so no seeded invoice is
  // counted.
  form->setCodigoEmpresaLista(0);
  form->btnAtualizar->Click();
  EXPECT_EQ(contadores(), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0"}));
}

// The rows are added after opening, so the change from 0 to 1 can only come from the list's
// refresh.
TEST_F(BillingDayTest, RefreshOfTheListRereadsTheDashboard) {
  abre();
  EXPECT_EQ(form->DBTXT_Autorizadas->Caption(), QStringLiteral("0"));
  pedido(1, kCarga, QStringLiteral("F"));
  nota(1, 1, kCarga, QStringLiteral("I"), QStringLiteral("A"), 1);
  form->b_executaClick(form);
  EXPECT_EQ(form->DBTXT_Autorizadas->Caption(), QStringLiteral("1"));
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget exists, so it is created ahead of the tests.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

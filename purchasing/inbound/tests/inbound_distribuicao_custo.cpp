// The header's cost distribution: the balance proposed and refused, the gate on the payable buttons,
// the permission and approval checks of a change, the line editor's account derivation and the line
// check of the unified chart; the equipment history with its asset checks.
#include "inboundtest.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// Each test starts from the chart, commitments and employee stored here, adds its own invoices and
// lines by SQL, and then drives the real editor. Changing a row in SetUp can therefore shift the
// expected account, balance or permission in several tests at once.
class DistribuicaoCustoTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    // The date is counted back from the server's day with its time cut off, so the setup does not
    // age with the calendar.
    exec("UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Receitas', 'R')");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (50, 'Abate', 1)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (51, 'Desossa', 1)");
    // Accounts: 4100 a leaf with the commitment 300 numbered like it; 900 the commitment's own.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA, POSSUI_CENTRO_CUSTO)"
         " VALUES (1, 'Manutenção', 300, 1, 1, 1)");
    // The keys 1, 2 and 3 are not the account numbers 300, 900 and 400: assertions on stored lines
    // show the key, while those on the editor's CONTA field show the number. This account is the
    // one without a cost centre that the unified chart test relies on.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA, POSSUI_CENTRO_CUSTO)"
         " VALUES (2, 'Despesas gerais', 900, 1, 1, 0)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA, POSSUI_CENTRO_CUSTO)"
         " VALUES (3, 'Fretes', 400, 1, 1, 0)");
    // No ID_CONTA_CONTABIL is given for either commitment, so neither names an account of its own.
    // What they share with the chart is the number, 300 or 400, which is the last source the
    // account derivation turns to.
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)"
         " VALUES (300, 'Manutenção de máquinas', 1, 1, 1)");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)"
         " VALUES (400, 'Fretes', 1, 1, 1)");
    // These rows tie the commitments to cost object 50 but name no account, so the company's step
    // of the derivation yields nothing until a test fills CODIGO_CONTA_CONTABIL.
    exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 300, 50)");
    exec("INSERT INTO ZORDA_GER.EMPENHO_CONTA (CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO) VALUES (1, 400, 50)");
    // USERNAME is taken from the database session through USER, so the employee is whoever runs
    // the test. The two flags differ on purpose for the permission test: 1 for
    // PERMITE_EXCLUIR_DISTRIB_FIN, 0 for ALTERAR_DISTRIBUICAO.
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO)"
         " SELECT 7, 'Ana Custos', USER, 1, 0 FROM DUAL");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (50, 7)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES (51, 7)");
  }
  // Stores a cost line directly, past the checks of the line editor. The key becomes 100 + id, so
  // linha(2, ...) is found as 102; the cost object is fixed at 50 and no account is written.
  void linha(int id, int nota, double valor, const char* origem, int empenho = 300) {
    // Each arg() fills the lowest marker still left, so the calls must follow the numbers and not
    // the places in the text: the commitment is passed last because it is %5, though it stands
    // before %3 in the VALUES list.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
                        " CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) VALUES (%1, %2, %5, 50, %3, '%4')")
             .arg(100 + id).arg(nota).arg(valor).arg(QLatin1String(origem)).arg(empenho));
  }
  // Opens the list, moves to the invoice and brings its editor up on the financial page. The
  // invoice and its lines are stored by the callers beforehand; rows changed by SQL afterwards
  // call for another PageControl1Change, as the permission test does.
  TF_Nota_Entrada_Detalhe_Novo* abreFinanceiro(int seq) {
    abreLista();
    posiciona(seq);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Financeiro);
    // The page's change handler is called by hand after the page is set, so the test does not
    // depend on the switch itself to run it.
    d->PageControl1Change(d->PageControl1);
    return d;
  }
  // Plays a user's visit to a field: enter, new value, leave. An exception raised on leaving
  // passes through to the caller, which is how the tests catch a refused value.
  static void digita(TDBEdit* e, const QVariant& valor) {
    e->setFocus();
    if (e->OnEnter)
      e->OnEnter(e);
    e->Field()->setValue(valor);
    // Leaving must come after the value is set, because the checks and derivations of the exit
    // work on what the field holds by then.
    if (e->OnExit)
      e->OnExit(e);
  }
};

// The balance: the whole total without lines, the credited ICMS of a transfer, the refusal once
// everything is distributed, and what the balance does to the payable buttons.
TEST_F(DistribuicaoCustoTest, SaldoPropostoRecusadoEBotoesDosTitulos) {
  categoria(3, "Transferência de ICMS", {QStringLiteral("NOTA_TRANSFERENCIA_ICMS=1")});
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  nota(2, {QStringLiteral("VALOR_TOTAL=0"), QStringLiteral("TOTAL_PRODUTOS=0"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=3")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO, ORIGEM) VALUES (800, 2, 1, 1, 84.5, 'A')");
  // This second credit has tax type 1 like the first but another CODIGO_TIPO_TRIBUTACAO, and it
  // must stay out of the balance: 84.5 is expected, not 84.5 + 30 = 114.5.
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO, ORIGEM) VALUES (801, 2, 1, 2, 30, 'A')");
  nota(3, {QStringLiteral("VALOR_TOTAL=500"), QStringLiteral("TOTAL_PRODUTOS=500")});
  // One manual line of 500 against a total of 500 leaves exactly 0, the case that opens the
  // payable buttons.
  linha(1, 3, 500, "M");
  // The order of the cases matters: invoice 3, with nothing left, comes last because the refusal
  // checked after the loop uses the editor the loop leaves open.
  struct Caso {
    int nota;
    double aDistribuir;
    const char* rodape;
  } casos[] = {{1, 1000, "A Distribuir 1.000,00"}, {2, 84.5, "A Distribuir 84,50"}, {3, 0, "A Distribuir 0,00"}};
  abreLista();
  for (const Caso& c : casos) {
    posiciona(c.nota);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Financeiro);
    d->PageControl1Change(d->PageControl1);
    // The balance is checked twice, as the query's number and as the footer's text, since a right
    // value could still be shown with the wrong separators: 1000 must read 1.000,00.
    EXPECT_DOUBLE_EQ(d->Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat(), c.aDistribuir) << c.nota;
    EXPECT_EQ(d->lblADistribuir->text(), QString::fromUtf8(c.rodape)) << c.nota;
    // A balance left keeps the payables closed; none opens them.
    EXPECT_EQ(d->b_add_vencimento->isEnabled(), c.aDistribuir == 0) << c.nota;
    EXPECT_EQ(d->b_exclui_vencimento->isEnabled(), c.aDistribuir == 0) << c.nota;
  }
  // Nothing left: "Adiciona" is refused.
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Não há mais Saldo a ser Distribuído!!!"));
    // The refusal is both a warning and an exception that ends the click, so no line editor may
    // open; the script holds no modal for one.
    EXPECT_ANY_THROW(d->b_add_custo->Click());
    EXPECT_EQ(script.verify(), QString());
  }
  // The first line of an invoice proposes its whole total.
  posiciona(1);
  preparaEditor();
  d->PageControl1->setActivePage(d->TS_Financeiro);
  d->PageControl1Change(d->PageControl1);
  {
    ScriptedMessages script;
    // Starts at -1, a value no balance here takes, so an editor that never opened cannot pass for
    // one that proposed an amount.
    double proposto = -1;
    // The lambda runs while the click below is still waiting on the modal editor, which is why it
    // may capture locals by reference and why proposto is read only after the click.
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(t);
      proposto = e.MainTable->fieldByName(QStringLiteral("VALOR")).asFloat();
      EXPECT_EQ(e.lblADistribuir->text(), QStringLiteral("A Distribuir R$ 1.000,00"));
      digita(e.DBEdtEmpenho, 300);
      digita(e.DBEdtObjetoCusto, 50);
      e.B_Grava->Click();
      // A save that did not close the editor would keep the modal loop, and with it the click,
      // waiting; closing it here lets the test go on to its assertions.
      if (e.isVisible())
        e.Close();
    });
    d->b_add_custo->Click();
    EXPECT_DOUBLE_EQ(proposto, 1000);
    EXPECT_EQ(script.verify(), QString());
  }
  // The account was never typed: commitment 300 led to the account numbered 300, whose key is 1.
  // The line entered by hand is stored with origin M.
  EXPECT_EQ(scalar("SELECT CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '/' || CODIGO_CONTA_CONTABIL || '/' || VALOR || '/' || ORIGEM"
                   " FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            QStringLiteral("300/50/1/1000/M"));
  // The footer must follow the save by itself, 1000 - 1000 = 0, as the page's change handler is
  // not called again here.
  EXPECT_EQ(d->lblADistribuir->text(), QStringLiteral("A Distribuir 0,00"));
}

// A change: lines of the items' distribution refused, the user's employee row and its permissions,
// approved titles (a forecast "P" needs no permission).
TEST_F(DistribuicaoCustoTest, AlteracaoPermissoesEOrigem) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  // The two lines share the total, 600 + 400 = 1000, and differ in origin: A for the items'
  // distribution, M for a manual line. The checks below move between them by their keys 101 and
  // 102.
  linha(1, 1, 600, "A");
  linha(2, 1, 400, "M", 400);
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR,"
       " DATA_VENCIMENTO, ORIGEM, SITUACAO_APROVACAO) VALUES (70, 1, 1, 10, 1000, TRUNC(SYSDATE) + 30, 'P', 'A')");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET APROVACAO_PAGAMENTO = 1");
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  zorda::data::Query& l = d->Q_DistribuicaoCusto;
  ASSERT_TRUE(l.locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 101));
  EXPECT_FALSE(d->b_exclui_custo->isEnabled());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation,
                         QString::fromUtf8("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do "
                                           "item.\nCaso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de "
                                           "Custo do Material!"));
    // On this line the delete button is disabled, whereas the change button still takes the click
    // and refuses inside its handler, so only the latter has a message to check.
    EXPECT_ANY_THROW(d->b_modifica_custo->Click());
    EXPECT_EQ(script.verify(), QString());
  }
  ASSERT_TRUE(l.locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 102));
  EXPECT_TRUE(d->b_exclui_custo->isEnabled());
  // The forecast title is approved, but of origin "P": the editor opens.
  {
    ScriptedMessages script;
    // The editor is closed untouched: what counts is that it opened at all.
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [](TForm& t) { t.Close(); });
    d->b_modifica_custo->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // The same title as the invoice's own: the user lacks ALTERAR_DISTRIBUICAO, at the second change too.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_PAGAR = 70");
  // The title was changed by SQL behind the open editor, so the page is read again; the line is
  // then located anew rather than trusting the cursor to have stayed on it.
  d->PageControl1Change(d->PageControl1);
  ASSERT_TRUE(l.locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 102));
  // Two rounds show that a refusal leaves nothing behind that would let the next attempt through.
  for (int vez = 0; vez < 2; ++vez) {
    ScriptedMessages script;
    script.expectMessage(QString::fromUtf8("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"));
    EXPECT_ANY_THROW(d->b_modifica_custo->Click()) << vez;
    EXPECT_EQ(script.verify(), QString()) << vez;
  }
  // Without an employee row nothing may change nor be deleted.
  exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
  {
    ScriptedMessages script;
    // The messages are listed in the order of the clicks below, change first and then delete.
    // Deleting had been allowed by the employee's own flag, so losing the row takes that right
    // away too.
    script.expectMessage(QString::fromUtf8("Usuário não possui permissão para alterar a Distribuição Financeira !"));
    script.expectMessage(QString::fromUtf8("Usuário não possui permissão para excluir a Distribuição Financeira !"));
    EXPECT_ANY_THROW(d->b_modifica_custo->Click());
    EXPECT_ANY_THROW(d->b_exclui_custo->Click());
    EXPECT_EQ(script.verify(), QString());
  }
  // Both lines are still there after the refused attempts.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 1"), QStringLiteral("2"));
}

// The pop-ups of the cost lines and of the equipment history: "Adiciona" (Ins), "Modifica" (Enter) and
// "Exclui" (Ctrl+Del); the lines' "Exclui" is off on a line of the items' distribution and deletes a
// manual one through its button.
TEST_F(DistribuicaoCustoTest, MenusDasGrades) {
  using zorda::ui::ShortCut;
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  linha(1, 1, 600, "A");
  linha(2, 1, 400, "M", 400);
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  for (zorda::ui::TPopupMenu* menu : {d->grdDistribuicaoCusto->PopupMenu, d->grdHistoricoEquip->PopupMenu}) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->findShortCut(ShortCut(zorda::ui::VK_INSERT)), nullptr);
    EXPECT_EQ(menu->findShortCut(ShortCut(zorda::ui::VK_INSERT))->Caption, QStringLiteral("Adiciona"));
    ASSERT_NE(menu->findShortCut(ShortCut(zorda::ui::VK_RETURN)), nullptr);
    EXPECT_EQ(menu->findShortCut(ShortCut(zorda::ui::VK_RETURN))->Caption, QStringLiteral("Modifica"));
  }
  // The delete shortcut is checked here for the history grid alone, because in the cost lines'
  // menu it depends on the current line and is examined for each of them below.
  ASSERT_NE(d->grdHistoricoEquip->PopupMenu->findShortCut(ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier)), nullptr);
  zorda::ui::TPopupMenu* menu = d->grdDistribuicaoCusto->PopupMenu;
  zorda::data::Query& l = d->Q_DistribuicaoCusto;
  ASSERT_TRUE(l.locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 101));
  // The lookup answers for the line the cursor is on, so the item is searched again after moving
  // to 102 instead of being kept from here.
  EXPECT_EQ(menu->findShortCut(ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier)), nullptr);
  ASSERT_TRUE(l.locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 102));
  zorda::ui::TMenuItem* exclui = menu->findShortCut(ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier));
  ASSERT_NE(exclui, nullptr);
  EXPECT_EQ(exclui->Caption, QStringLiteral("Exclui"));
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    exclui->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT LISTAGG(ID_NOTA_ENTRADA_CUSTO, ',') WITHIN GROUP (ORDER BY ID_NOTA_ENTRADA_CUSTO) FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO"),
            QStringLiteral("101"));
}

// The account a commitment leaves for the line: its own account first, then the company's
// EMPENHO_CONTA account for the cost object, then the account numbered like the commitment.
TEST_F(DistribuicaoCustoTest, ContaDerivadaPelaOrdem) {
  // An account is in place before the editor opens, so the first case, which clears it, passes
  // only if the derivation reads the table when the values are entered.
  exec("UPDATE ZORDA_GER.EMPENHO_CONTA SET CODIGO_CONTA_CONTABIL = 3 WHERE CODIGO_EMPENHO = 300");
  nota(1, {QStringLiteral("VALOR_TOTAL=100"), QStringLiteral("TOTAL_PRODUTOS=100")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  // Each case adds a stronger source and keeps the weaker ones. In the last, the company's row
  // still points to account 3 (number 400), yet the commitment's own account 2 must win and give
  // 900.
  struct Caso {
    const char* nome;
    const char* preparo;
    const char* conta;
  } casos[] = {
      {"numerada como o empenho", "UPDATE ZORDA_GER.EMPENHO_CONTA SET CODIGO_CONTA_CONTABIL = NULL", "300"},
      {"da empresa para o objeto", "UPDATE ZORDA_GER.EMPENHO_CONTA SET CODIGO_CONTA_CONTABIL = 3 WHERE CODIGO_EMPENHO = 300", "400"},
      {"do próprio empenho", "UPDATE ZORDA_GER.EMPENHO SET ID_CONTA_CONTABIL = 2 WHERE CODIGO_EMPENHO = 300", "900"},
  };
  for (const Caso& c : casos) {
    exec(c.preparo);
    ScriptedMessages script;
    QString conta;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(t);
      digita(e.DBEdtEmpenho, 300);
      // The cost object follows the commitment because the company's account is looked up for the
      // pair of them, here 300 and 50.
      digita(e.DBEdtObjetoCusto, 50);
      conta = e.MainTable->fieldByName(QStringLiteral("CONTA")).asString();
      // Cancelling drops the new line, so the whole balance of 100 is still free when the next
      // case clicks to add.
      e.MainTable->cancel();
      e.Close();
    });
    d->b_add_custo->Click();
    EXPECT_EQ(conta, QLatin1String(c.conta)) << c.nome;
    EXPECT_EQ(script.verify(), QString()) << c.nome;
  }
}

// The unified chart: an account without a cost centre clears and locks the cost object of a new line;
// a stored line that carries one all the same is refused at save with the account in the message.
TEST_F(DistribuicaoCustoTest, PlanoUnificadoSemCentroDeCusto) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = 1");
  // This commitment carries the number of account 900, the one without a cost centre, so entering
  // it in the editor leads to that account.
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)"
       " VALUES (900, 'Despesas gerais', 1, 1, 1)");
  nota(1, {QStringLiteral("VALOR_TOTAL=100"), QStringLiteral("TOTAL_PRODUTOS=100")});
  // Written by SQL, the line holds commitment 900 together with cost object 50, a pair the editor
  // would have cleared on entry.
  linha(1, 1, 40, "M", 900);
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(t);
      EXPECT_EQ(e.lblEmpenho->text(), QString::fromUtf8("Conta Contábil"));
      EXPECT_FALSE(e.pnlConta->isVisibleTo(&e));
      // The new line proposes what the stored one leaves over: 100 - 40 = 60.
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("VALOR")).asFloat(), 60);
      // The cost object is filled first so that finding it null after the commitment is entered
      // proves it was cleared, not merely never set.
      e.MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(50);
      digita(e.DBEdtEmpenho, 900);
      EXPECT_TRUE(e.MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull());
      EXPECT_TRUE(e.DBEdtObjetoCusto->isReadOnly());
      EXPECT_FALSE(e.btnObjetoCusto->isEnabled());
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("CONTA")).asString(), QStringLiteral("900"));
      e.B_Grava->Click();
      if (e.isVisible())
        e.Close();
    });
    d->b_add_custo->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Oracle joins a null as empty text, so the missing cost object shows as nothing between the two
  // slashes. The filter leaves out the line stored by SQL.
  EXPECT_EQ(scalar("SELECT CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '/' || CODIGO_CONTA_CONTABIL FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO"
                   " WHERE ID_NOTA_ENTRADA_CUSTO <> 101"),
            QStringLiteral("900//2"));
  // The stored line with its cost object, its account unchanged: the save refuses it.
  ASSERT_TRUE(d->Q_DistribuicaoCusto.locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), 101));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Custo_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo&>(t);
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat(), 50);
      // Only the value changes and the commitment field is never visited, so its exit does not
      // clear the cost object and the check at save is what has to stop the line.
      e.MainTable->fieldByName(QStringLiteral("VALOR")).setAsFloat(45);
      script.expectMessage(TMsgDlgType::mtWarning,
                           QString::fromUtf8("Objeto de Custo não Permitido! A Conta Contábil 900 não requer Objeto de Custo! Verifique o "
                                             "Cadastro de Plano de Contas !"));
      EXPECT_ANY_THROW(e.B_Grava->Click());
      e.MainTable->cancel();
      e.Close();
    });
    d->b_modifica_custo->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // The 45 was cancelled after the refusal, so the stored value is still 40.
  EXPECT_EQ(scalar("SELECT VALOR FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = 101"), QStringLiteral("40"));
}

// The equipment history: an asset the invoice's items do not distribute to is refused on leaving the
// field and at save (the texts differ); the grid shows 40 characters after the save, 50 once read
// again; the observation is stored whole.
TEST_F(DistribuicaoCustoTest, HistoricoDoEquipamento) {
  categoria(4, "Manutenção", {QStringLiteral("INFORMAR_EQUIPAMENTO_ITEM=1")});
  nota(1, {QStringLiteral("VALOR_TOTAL=100"), QStringLiteral("TOTAL_PRODUTOS=100"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=4")});
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO) VALUES (5, 'TR-01', 'Trator')");
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO) VALUES (6, 'CM-02', 'Câmara fria')");
  // Of the two assets only 5 has a distribution row for this invoice; 6 exists in the register but
  // not here, which separates an asset not on the invoice from an unknown code.
  exec("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, ID_BEM,"
       " VALOR) VALUES (1, 1, 300, 5, 100)");
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  d->PageControl1->setActivePage(d->TS_HistoricoBem);
  d->PageControl1Change(d->PageControl1);
  // The first ten characters are replaced by ten others, so the text stays 100 long, beyond both
  // the 40 and the 50 the grid shows. Its start differs from the filler, so the cuts can be seen
  // to begin at the left.
  const QString observacao = QString(100, u'x').replace(0, 10, QStringLiteral("Troca óleo"));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo&>(t);
      script.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"));
      EXPECT_ANY_THROW(digita(e.DBEdtBem, QStringLiteral("CM-02")));
      script.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"));
      // Leaving the field empty is refused with the same message as a wrong asset.
      EXPECT_ANY_THROW(digita(e.DBEdtBem, QString()));
      // Set by a program past the field: the save refuses it.
      e.MainTable->fieldByName(QStringLiteral("ID_BEM")).setAsFloat(6);
      script.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"));
      EXPECT_ANY_THROW(e.B_Grava->Click());
      // The same editor goes on after three refusals: a valid code must still be accepted, bring
      // its description and be saved.
      digita(e.DBEdtBem, QStringLiteral("TR-01"));
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Trator"));
      e.MainTable->fieldByName(QStringLiteral("OBSERVACOES")).setAsString(observacao);
      e.B_Grava->Click();
      if (e.isVisible())
        e.Close();
    });
    d->b_add_historico->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Right after the save the grid's query holds the shortened text while the table has all 100
  // characters; the later call to the page's change handler reads the row again and gives the
  // longer cut.
  EXPECT_EQ(d->Q_HistoricoEquip.fieldByName(QStringLiteral("OBSERVACAO")).asString(), observacao.left(40));
  EXPECT_EQ(scalar("SELECT OBSERVACOES FROM ZORDA_MAT.HISTORICO_NOTA_EQUIPAMENTO"), observacao);
  d->PageControl1Change(d->PageControl1);
  EXPECT_EQ(d->Q_HistoricoEquip.fieldByName(QStringLiteral("OBSERVACAO")).asString(), observacao.left(50));
}

}  // namespace

// The QApplication must exist before any widget is created and outlive the tests, so it is built
// first and stays in main's scope until they have run.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

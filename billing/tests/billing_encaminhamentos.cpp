// The billing screen's hand-overs: the tick checks of its buttons, "F&echamento" and its freight rule,
// "Pe&didos" with "Detalhe do Romaneio", the order editor on one order, and the screens "Dis&tribuir" and
// "&Ordem Entrega" open with the list's refresh timer stopped and restored afterwards.
#include "billingtest.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"
#include "billing/screen/U_Faturamento_Detalhe.h"
#include "billing/screen/U_Ordem_Carregamento.h"
#include "platform/ui/scripted.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QApplication>
#include <functional>

namespace {

// Runs the billing screen's buttons on two small pending loads, 100 and 200, and checks what each
// one opens, refuses or leaves behind. A test sets the company's parameters first, then builds the
// list with lista(), ticks with marca() and clicks under a ScriptedMessages that answers messages
// and plays the modal screens. Tests that change parameters between cases free the form and build
// the list again. The second fixture, further down, repeats the main paths on the demo data and
// keeps the global F_Faturamento in step with the form.
class EncaminhamentosTest : public EditorRomaneioTest {
 protected:
  void SetUp() override {
    // Names BillingTest and not the direct base, so any set-up that EditorRomaneioTest does for
    // itself is not run. The rows these tests need are inserted here.
    BillingTest::SetUp();
    // 'R' is billing by load. Tests that need billing by order change it to 'P' before the list is
    // opened.
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO) VALUES ('R')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, '55', 'Brasil')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (5, 'Agente Cinco')"));
    romaneio(100, 1, hoje, {QStringLiteral("CODIGO_MODALIDADE_FRETE=0")});
    pedido(101, 100, QStringLiteral("A"));
    romaneio(200, 1, hoje, {QStringLiteral("CODIGO_MODALIDADE_FRETE=0")});
    pedido(201, 200, QStringLiteral("A"));
    // Covers the orders that exist at this moment, 101 and 201. Orders a test adds later need
    // their own agent and expedition mark.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 1, CODIGO_REPRESENTANTE = 5"));
  }
  // Leaves the load editor as a user who changed nothing: the list's tick is a pending change.
  static void saiDoEditor(ScriptedMessages& script, TForm& f) {
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f).B_Sair->click();
  }
};

// Every tick-checked button stops with its warning, showing no screen, when no load or too many are
// ticked.
TEST_F(EncaminhamentosTest, TickCountMessages) {
  lista();
  struct Caso {
    const char* botao;
    std::function<void()> pressiona;
    QString nenhum;
    QString dois;  // empty: two ticked loads are allowed
  };
  // The texts are compared exactly, including the blank before the full stop in two of them. The
  // lambdas read the form member when called, so they act on the current form.
  const Caso casos[] = {
      {"eDoc", [&] { form->b_eDocClick(form); }, QStringLiteral("Selecione um romaneio para continuar."), QString()},
      {"Fechamento", [&] { form->b_fechamentoClick(form); },
       QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."),
       QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento .")},
      {"Pedidos", [&] { form->b_PedidosClick(form); }, QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."),
       QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos .")},
      {"Monitoramento", [&] { form->b_MonitoramentoClick(form); },
       QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento."), QString()},
      {"Multi CTe", [&] { form->b_MultiCTeClick(form); },
       QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe."),
       QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    {
      ScriptedMessages script;
      script.expectMessage(TMsgDlgType::mtWarning, c.nenhum);
      c.pressiona();
      EXPECT_EQ(script.verify(), QString());
      // The right warning alone would not prove that the handler stopped; the empty list shows
      // that no screen was opened after it.
      EXPECT_TRUE(script.modalForms.isEmpty());
    }
    // eDoc and Monitoramento accept several loads, so they have no second half to check.
    if (c.dois.isEmpty())
      continue;
    marca(100, 200);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, c.dois);
    c.pressiona();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(script.modalForms.isEmpty());
    // Ticks are toggled, so this takes both off again and the next case starts with none.
    marca(100, 200);
  }
}

TEST_F(EncaminhamentosTest, FechamentoOfALoadClosedByTheTransferOrderOpensNoEditor) {
  // The transfer order's link to load 100 is what marks that load as closed by the process; load
  // 200 has no such row.
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, TRANSF_ROMANEIO) VALUES (1, 100)"));
  lista();
  marca(100);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de"
                                      " Transferência Abate"));
  form->b_fechamento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(script.modalForms.isEmpty());
  // Checks the rule itself in both directions, so that a function answering true for every load
  // would fail.
  EXPECT_TRUE(form->RomaneioOrdemTransferenciaAbate(100) && !form->RomaneioOrdemTransferenciaAbate(200));
}

// Billing by load, a load of the reader line with a reader item not concluded: the error (its
// trailing blank kept), no editor. Either condition missing lets the editor open.
TEST_F(EncaminhamentosTest, FechamentoRefusesReaderItemsStillInExpedition) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'L' WHERE SEQUENCIAL_ROMANEIO = 100"));
  // A reader item that is not concluded, on a load of the reader line, completes the conditions
  // for the refusal. Each later case takes one of them away.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO = 101"));
  const QString erro = QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! ");
  // The order of the cases matters. The first two changes are undone at the end of each round, but
  // the concluded item is not, so that case has to stay last.
  const struct {
    const char* caso;
    const char* antes;
    bool recusa;
  } casos[] = {
      {"billing by load", "", true},
      {"billing by order", "UPDATE ZORDA.CONFIG_ZORDA SET FORMA_FATURAMENTO = 'P'", false},
      {"another shipping place", "UPDATE ZORDA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A' WHERE SEQUENCIAL_ROMANEIO = 100", false},
      {"the reader item concluded", "UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 101", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (*c.antes)
      exec(QString::fromUtf8(c.antes));
    // The company's parameters are changed between rounds, so each round gets a newly opened list.
    // The pointer is cleared before lista() so that it never refers to the freed form.
    if (form)
      form->Free();
    form = nullptr;
    lista();
    marca(100);
    ScriptedMessages script;
    if (c.recusa)
      script.expectMessage(TMsgDlgType::mtError, erro);
    else
      script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) { saiDoEditor(script, f); });
    form->b_fechamento->Click();
    EXPECT_EQ(script.verify(), QString());
    if (c.recusa) {
      EXPECT_TRUE(script.modalForms.isEmpty());
    }
    // Back to billing by load and, below, to the reader line, so that the next case differs from
    // the refused one in a single condition.
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET FORMA_FATURAMENTO = 'R'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'L' WHERE SEQUENCIAL_ROMANEIO = 100"));
  }
}

// `frete` as the editor finds it: the company's freight closing on billing, the load's freight modality
// and whether an order charges the freight to the customer.
TEST_F(EncaminhamentosTest, FechamentoFreightRule) {
  // 2 x 5 x 2 = 20 combinations, each with a newly opened list. Freight is expected in three of
  // them: closing on with modality 0, whatever the order says, and closing on with modality 3 when
  // the order charges the freight.
  for (int fechaFrete : {0, 1})
    for (int modalidade : {0, 1, 2, 3, 9})
      for (int cobrar : {0, 1}) {
        SCOPED_TRACE(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO %1, modality %2, COBRAR_FRETE_VENDA %3")
                         .arg(fechaFrete)
                         .arg(modalidade)
                         .arg(cobrar)
                         .toStdString());
        exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET FECHAMENTO_FRETE_FATURAMENTO = :f"), {{QStringLiteral("f"), fechaFrete}});
        exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = :m"), {{QStringLiteral("m"), modalidade}});
        exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET COBRAR_FRETE_VENDA = :c WHERE SEQUENCIAL_PEDIDO = 101"),
             {{QStringLiteral("c"), cobrar}});
        if (form)
          form->Free();
        form = nullptr;
        lista();
        marca(100);
        // Starts true so that a cleared flag can be told from one that was never touched.
        form->grava_romaneio = true;
        // Empty until the editor opens, which keeps "the callback did not run" apart from false.
        std::optional<bool> frete, grava;
        ScriptedMessages script;
        script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) {
          // Read while the editor is open, since these are the values it works with.
          frete = form->frete;
          grava = form->grava_romaneio;
          saiDoEditor(script, f);
        });
        form->b_fechamento->Click();
        EXPECT_EQ(script.verify(), QString());
        // Closing 1, modality 3 and charge 1 give true; the same with charge 0 gives false, and so
        // does modality 9 with either charge.
        const bool esperado = fechaFrete == 1 && (modalidade == 0 || (modalidade == 3 && cobrar == 1));
        // Stops here when the editor never opened, because the lines below read the optionals
        // without checking.
        ASSERT_TRUE(frete.has_value());
        EXPECT_EQ(*frete, esperado);
        EXPECT_EQ(*grava, !esperado) << "grava_romaneio is cleared only when freight is entered";
        // Depends on the load's order alone, so it must hold for every modality and also with the
        // freight closing off. Order 101 is the only one on load 100.
        EXPECT_EQ(form->cobrarFreteCliente(100), cobrar == 1);
      }
}

TEST_F(EncaminhamentosTest, PedidosListsTheLoadAndItsChildLoadsAndSendsAnOrderBack) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET FORMA_FATURAMENTO = 'P'"));
  // Load 300 hangs under load 100, so its order 301 must appear although only 100 is ticked.
  romaneio(300, 1, hoje, {QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE=100")});
  pedido(301, 300, QStringLiteral("A"));
  pedido(102, 100, QStringLiteral("F"));
  // Run again because 301 and 102 did not exist when the set-up assigned the agent.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 5"));
  // The loading order decides the list: 101 and 301 have 1 and 102 has 2, so the child load's
  // order stands between the two orders of load 100. 102 is billed and expedited, 301 is open and
  // not expedited, and 101 keeps the expedited mark from the set-up.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 2, EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 102"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO IN (101, 301)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 301"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1"));
  lista();
  marca(100);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Faturamento_Detalhe&>(f);
    EXPECT_EQ(d.Caption(), QStringLiteral("Detalhe do Romaneio"));
    EXPECT_EQ(d.Owner(), form);
    // Read inside the callback, the only moment at which the stopped timer can be seen.
    EXPECT_FALSE(form->Timer1->Enabled()) << "the list's refresh waits";
    QStringList linhas;
    for (d.Q_Pedido.first(); !d.Q_Pedido.eof(); d.Q_Pedido.next())
      linhas << QStringLiteral("%1/%2 %3 %4")
                    .arg(d.Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString(),
                         d.Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(),
                         d.Q_Pedido.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(),
                         d.Q_Pedido.fieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).asString());
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("100/101 ABERTO Agente Cinco"), QStringLiteral("300/301 ABERTO Agente Cinco"),
                                   QStringLiteral("100/102 FATURADO Agente Cinco")}));
    EXPECT_FALSE(d.b_volta_expedicao->isHidden());
    // Not expedited: the button is off.
    ASSERT_TRUE(d.Q_Pedido.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 301));
    // The button follows the row under the cursor, so moving with locate() is enough to change its
    // state.
    EXPECT_FALSE(d.b_volta_expedicao->isEnabled());
    // Billed: it must be undone first.
    ASSERT_TRUE(d.Q_Pedido.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 102));
    EXPECT_TRUE(d.b_volta_expedicao->isEnabled());
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"));
    d.b_volta_expedicao->click();
    // The refused click must leave the order as it was, still expedited.
    EXPECT_EQ(committed(QStringLiteral("SELECT EXPEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 102")), QStringLiteral("1"));
    // Expedited and open: back to expedition, committed, the row kept under the cursor.
    ASSERT_TRUE(d.Q_Pedido.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 101));
    d.b_volta_expedicao->click();
    EXPECT_EQ(committed(QStringLiteral("SELECT EXPEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 101")), QStringLiteral("0"));
    EXPECT_EQ(d.Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 101);
    // Order 101 is now in the state of 301, so the button goes off without the cursor moving.
    EXPECT_FALSE(d.b_volta_expedicao->isEnabled());
    d.B_Sair->click();
  });
  form->b_Pedidos->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(form->Timer1->Enabled()) << "back on with the automatic search";
}

TEST_F(EncaminhamentosTest, PedidosOffersNoReturnWhenBillingByLoad) {
  lista();
  marca(100);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Faturamento_Detalhe&>(f);
    EXPECT_EQ(d.Q_Pedido.recordCount(), 1);
    // isHidden() tells whether the button itself was hidden, not whether its parents are on
    // screen.
    EXPECT_TRUE(d.b_volta_expedicao->isHidden());
    d.B_Sair->click();
  });
  form->b_Pedidos->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(form->Timer1->Enabled()) << "no automatic search";
}

// "Dis&tribuir" (a manual-invoice company) and "&Ordem Entrega" open their screens with the list's
// refresh timer stopped; closed, the timer comes back as the company's automatic search says.
TEST_F(EncaminhamentosTest, HandOverScreensStopAndRestoreTheTimer) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DISTRIBUICAO_ZUDOZIRA = 'N'"));
  for (int automatica : {0, 1}) {
    SCOPED_TRACE(automatica);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = :a"), {{QStringLiteral("a"), automatica}});
    if (form)
      form->Free();
    form = nullptr;
    lista();
    // Built anew in each round because the buttons belong to the form just created.
    const std::pair<TSpeedButton*, QString> botoes[] = {{form->b_distribuir, QStringLiteral("TF_Gera_Nota_Saida")},
                                                       {form->b_ordem_entrega, QStringLiteral("TF_Faturamento_Impressao_Parametros")}};
    for (const auto& [botao, tela] : botoes) {
      SCOPED_TRACE(tela.toStdString());
      // Starts at the opposite of the expected end. With the parameter at 0 the timer runs before
      // the click and must end stopped; with 1 it is stopped and must end running. The stop made
      // by the hand-over itself shows in the first of these.
      form->Timer1->setEnabled(!automatica);
      ScriptedMessages script;
      bool paradoDuranteATela = false;
      script.expectModal(tela, [&](TForm& f) {
        paradoDuranteATela = !form->Timer1->Enabled();
        f.Close();
      });
      // The manual invoice screen asks before it closes; the delivery order parameters close
      // without a question.
      if (botao == form->b_distribuir)
        script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
      botao->click();
      EXPECT_EQ(script.verify(), QString());
      EXPECT_TRUE(paradoDuranteATela);
      EXPECT_EQ(form->Timer1->Enabled(), automatica == 1);
    }
  }
  // Opening and leaving the manual invoice screen must not create a distribution.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA")), QStringLiteral("0"));
}

// "Selecionar Todos" and "Desmarcar Todos" read the list again; "Inverter Seleção" keeps the cursor.
TEST_F(EncaminhamentosTest, SelectionButtons) {
  lista();
  const auto marcados = [this] { return form->ContaRomaneiosSelecionados(); };
  form->b_SelecionarTodos->click();
  // The fixture's loads 100 and 200 are the whole list.
  EXPECT_EQ(marcados(), 2);
  form->b_DesmarcarTodos->click();
  EXPECT_EQ(marcados(), 0);
  // Toggles only 200, so that the inversion has one ticked and one unticked load to swap.
  marca(200);
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 200));
  form->b_InverterSelecao->click();
  // The count is 1 before and after the inversion, so it proves little alone. The 0 read from load
  // 200 below shows that the tick moved to load 100.
  EXPECT_EQ(marcados(), 1);
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 200);
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SELECAO_EDOC")).asInteger(), 0);
}

// The billing observations of the orders show only when the load has some.
TEST_F(EncaminhamentosTest, ObservationsBoxShowsOnlyWithRows) {
  // Only load 200's order gets an observation. Moving the cursor from 100 to 200 must therefore
  // switch the box from hidden to shown.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET OBSERVACAO_NOTA = 'Entregar pela manhã' WHERE SEQUENCIAL_PEDIDO = 201"));
  lista();
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
  EXPECT_TRUE(form->gpbObservacoesFaturamento->isHidden());
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 200));
  EXPECT_FALSE(form->gpbObservacoesFaturamento->isHidden());
}

// "Dis&tribuir" with the butcher distribution on: "A" the distribution by quantity, "M" the one by
// weight, both "Distribuição", owned by the application; the list's refresh timer is left alone.
TEST_F(EncaminhamentosTest, DistribuirOpensTheDistributionOfTheCompanysMode) {
  for (const auto& [modo, classe] : {std::pair<const char*, QString>{"A", QStringLiteral("TF_DistribuicaoZudozira")},
                                     {"M", QStringLiteral("TF_DistribuicaoZudoziraPeso")}}) {
    SCOPED_TRACE(modo);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DISTRIBUICAO_ZUDOZIRA = :m"), {{QStringLiteral("m"), QString::fromLatin1(modo)}});
    if (form)
      form->Free();
    form = nullptr;
    lista();
    // No load is ticked in this test: the button works on the row under the cursor.
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    form->Timer1->setEnabled(true);
    ScriptedMessages script;
    script.expectModal(classe, [&](TForm& f) {
      EXPECT_EQ(f.Caption(), QStringLiteral("Distribuição"));
      // The cast gives both sides the same pointer type for the comparison. The screens opened by
      // "Pe&didos" belong to the billing form, while these two belong to the application.
      EXPECT_EQ(f.Owner(), static_cast<TComponent*>(form->application()));
      EXPECT_TRUE(form->Timer1->Enabled());
      f.Close();
    });
    form->b_distribuir->click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(form->Timer1->Enabled());
  }
}

// ---------------------------------------------------------------- on the demo plant

class EncaminhamentosDemoTest : public BillingDemoTest {
 protected:
  void TearDown() override {
    // The global is only a second pointer to the fixture's form, so it is cleared first and cannot
    // outlive the form.
    F_Faturamento = nullptr;
    BillingDemoTest::TearDown();
  }
  void exec(const QString& sql) { host.execute(sql); }
  // Use this in place of listaEMarca(), so that code reading the global F_Faturamento finds the
  // form under test.
  void listaEMarcaDemo(int load, int empresa = 0) {
    listaEMarca(load, empresa);
    F_Faturamento = form;
  }
};

// Load 3301's orders with its child load's, and (billing by order) one sent back to expedition.
TEST_F(EncaminhamentosDemoTest, PedidosOfTheDemoLoad) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET FORMA_FATURAMENTO = 'P'"));
  listaEMarcaDemo(3301);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Faturamento_Detalhe&>(f);
    QStringList pedidos;
    for (d.Q_Pedido.first(); !d.Q_Pedido.eof(); d.Q_Pedido.next())
      pedidos << d.Q_Pedido.fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString() + u' ' +
                     d.Q_Pedido.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
    // Open orders come first here and the billed 7302 last, with the child load's orders in the
    // same list.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("7301 ABERTO"), QStringLiteral("7303 ABERTO"), QStringLiteral("7302 FATURADO")}));
    // locate() takes the order's key, not the number that the list above shows.
    ASSERT_TRUE(d.Q_Pedido.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 33011));
    d.b_volta_expedicao->click();
    d.B_Sair->click();
  });
  form->b_Pedidos->click();
  EXPECT_EQ(script.verify(), QString());
  // Read after the screen has closed, so the change must have been committed and not only shown in
  // the grid.
  EXPECT_EQ(committed(QStringLiteral("SELECT EXPEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 33011")), QStringLiteral("0"));
}

// Load 1001 as its grid row counts it: the two orders that lie on it, and none of another screen's.
TEST_F(EncaminhamentosDemoTest, PedidosOfLoad1001AreItsTwoOrders) {
  listaEMarcaDemo(1001);
  // The count in the load's row and the rows of the detail screen must agree.
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("PEDIDOS")).asInteger(), 2);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Detalhe"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Faturamento_Detalhe&>(f);
    // What the list shows: its rows under "Número Pedido".
    const QAbstractItemModel* m = d.cxGridPedidos->model();
    // Finds the column by its heading, so the test does not depend on the column order. The -1
    // stays when the heading is missing, and the assertion below stops the callback before it
    // reads from a column that does not exist.
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
      if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Número Pedido"))
        coluna = c;
    ASSERT_GE(coluna, 0);
    QStringList pedidos;
    // Goes through the grid's model and not the query, so it checks what the user sees.
    for (int l = 0; l < m->rowCount(); ++l)
      pedidos << m->index(l, coluna).data().toString();
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("5011"), QStringLiteral("5012")}));
    d.B_Sair->click();
  });
  form->b_Pedidos->click();
  EXPECT_EQ(script.verify(), QString());
}

// "F&echamento" runs its checks on the demo loads: the transfer-order load, the reader line's open
// item, and company 2's load whose freight the customer pays.
TEST_F(EncaminhamentosDemoTest, FechamentoChecksOfTheDemoLoads) {
  {
    listaEMarcaDemo(3311);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de"
                                        " Transferência Abate"));
    form->b_fechamento->click();
    EXPECT_EQ(script.verify(), QString());
    // Each load needs its own list. The form is freed and the pointer cleared before the next
    // block opens one; the last form is left to TearDown.
    form->Free();
    form = nullptr;
  }
  {
    listaEMarcaDemo(3321);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "));
    form->b_fechamento->click();
    EXPECT_EQ(script.verify(), QString());
    form->Free();
    form = nullptr;
  }
  // The second argument picks company 2, to which this load belongs.
  listaEMarcaDemo(3331, 2);
  std::optional<bool> frete;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) {
    // Taken before the editor is left, while the value it was opened with still stands.
    frete = form->frete;
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f).B_Sair->click();
  });
  form->b_fechamento->click();
  EXPECT_EQ(script.verify(), QString());
  // Comparing with a filled optional fails both when the editor never opened and when it opened
  // without freight.
  EXPECT_EQ(frete, std::optional<bool>(true));
}

// "&Editar Pedido" on the expedition tab: the order editor on exactly the order being expedited, no new
// order offered, then the order looked up again with the typing on the expedited quantity.
TEST_F(EncaminhamentosDemoTest, EditarPedidoOpensTheOrderEditorOnThatOrder) {
  // Stored before the form is created, because it decides how the screen starts. The assertion
  // below confirms that it starts on the expedition tab, where the order is looked up.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 1 WHERE CODIGO_EMPRESA = 1"));
  form = zorda::ui::create<TF_Faturamento>(&app);
  // Set by hand because this test builds the form itself and does not go through
  // listaEMarcaDemo().
  F_Faturamento = form;
  form->Show();
  ASSERT_EQ(form->pgcPrincipal->currentWidget(), form->tbsExpedicao);
  ScriptedMessages script;
  form->edtPedidoExpedicao->setText(QStringLiteral("31001"));
  form->btnLocalizaPedidos->click();
  // Stops when the order brought no items, since editing would have nothing to work on, and prints
  // the script's report to show why.
  ASSERT_FALSE(form->Q_Item_Pedido.isEmpty()) << script.verify().toStdString();
  script.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& f) {
    auto& e = dynamic_cast<zorda::sales::orders::TF_DigitacaoPedidoDetalhe&>(f);
    EXPECT_EQ(e.Owner(), form);
    // A single record means that the user cannot move from here to another order.
    EXPECT_EQ(e.MainTable->recordCount(), 1);
    EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 31001);
    EXPECT_FALSE(e.B_Novo->isEnabled());
    EXPECT_TRUE(e.FEdicaoDoRomaneio);
    EXPECT_EQ(zorda::sales::orders::F_DigitacaoPedido->origem, QStringLiteral("CA"));
    // Drops a pending edit, so that the editor is left with nothing to save.
    e.MainTable->cancel();
  });
  form->btnEditarPedido->click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(zorda::sales::orders::F_DigitacaoPedido.get(), nullptr) << "both forms freed";
  EXPECT_EQ(zorda::sales::orders::F_DigitacaoPedidoDetalhe.get(), nullptr);
  // The order is looked up again after the editor closes, so the cursor must still be on 31001 and
  // not on an empty query.
  EXPECT_EQ(form->Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 31001);
  EXPECT_EQ(form->ActiveControl(), form->grdItemPedido);
  // The column is looked up by field name, so the check still holds if the grid's columns are
  // rearranged.
  EXPECT_EQ(form->grdItemPedido->SelectedIndex(), form->grdItemPedido->columnOfField(QStringLiteral("QUANTIDADE_EXPEDIDO")));
}

}  // namespace

int main(int argc, char** argv) {
  // Has to live until the tests are done, since each screen they open is a widget.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

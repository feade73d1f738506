// Building a load from the order list: the listed orders handed over, orders added to a new load,
// taken out again (the emptied load dropped), and the load sent to expedition.
#include "framework/C_PesquisaGlobal.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio.h"
#include "sales/orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "sales/orders/tests/orderstest.h"

#include <QApplication>
#include <QRegularExpression>

// Each test starts from three closed orders, 1 to 3, already found by the order list, and opens
// the load screen from there. Results are mostly judged by the rows read back through cargas() and
// committed(), and by button states and grid rows where the screen itself is the subject.
class OrdersRomaneioTest : public OrdersTest {
 protected:
  // The rows and the employee's permissions are written before the list is created and searched,
  // because the load screen starts from what the list found. A test that changes which orders
  // belong in the list has to press B_Localiza again.
  void SetUp() override {
    OrdersTest::SetUp();
    // Without a WHERE this clears the flag in the categories that exist now. A category inserted
    // later by a test must bring its own 0, as category 2 does in the loading-order tests.
    exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0");
    for (int p : {1, 2, 3}) {
      pedido(p, {"FECHADO=1", "CODIGO_MODALIDADE_FRETE=1"});
      // The item key is ten times the order key, so order 2 owns item 20. The test about
      // expedition lots relies on this when it attaches a lot to item 20.
      item(p * 10, p);
    }
    // Without ALTERAR_PEDIDOS a new load is always created, without asking.
    funcionario({"PERMITE_GERAR_ROM_TELA_PEDIDO=1", "ALTERAR_PEDIDOS=0"});
    // From here on the list holds orders 1, 2 and 3, which is why most tests expect three rows in
    // DBGrid1 without searching again.
    criaLista();
    lista->ComboPeriodo->setItemIndex(0);
    lista->B_Localiza->Click();
  }
  // The load screen opened from "&Gerar Romaneio", `act` run on it.
  void naTela(const std::function<void(TF_AdicionaPedidoRomaneio&)>& act) {
    // The handler is registered before the click, since the click opens a modal screen and returns
    // only once that screen is closed. `act` must therefore close the screen itself. An ASSERT
    // failing inside `act` leaves only the lambda, so the rest of the test still runs.
    ScriptedMessages msgs;
    // Casting to a reference makes a form of another type throw std::bad_cast instead of handing
    // `act` a null pointer.
    msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneio"), [&](TForm& f) { act(dynamic_cast<TF_AdicionaPedidoRomaneio&>(f)); });
    lista->B_CarregamentoClick(lista);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Gives the loading state of the whole order table as one string of order:load:position.
  // "1:500:5 2:-:0" means order 1 is fifth on load 500 and order 2 is on none. A null position and
  // a stored 0 both read as 0, so the two can't be told apart here. Sorting by order key keeps the
  // string independent of grid order and loading order.
  QString cargas() {
    return committed("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') || ':' || NVL(ORDEM_CARREGAMENTO, 0), ' ')"
                     " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO");
  }
};

// Follows one load through its whole life: two orders join, one leaves and comes back last, and
// the load is sent. Each step builds on the positions left by the one before, so the steps can't
// be reordered without new expected strings.
TEST_F(OrdersRomaneioTest, AdicionaRemoveEEnvia) {
  // With this parameter on, sending is expected to turn the loading positions round, which the
  // check after b_enviar looks for.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1");
  // Only the listed orders are offered.
  exec("UPDATE ZORDA_VEN.PEDIDO SET NUMERO_PEDIDO = 99 WHERE SEQUENCIAL_PEDIDO = 3");
  // Order 3 has just been given number 99, and this search leaves that number out, so the list
  // keeps orders 1 and 2. It must run before the load screen opens, because the screen is offered
  // what the list holds.
  lista->ComboCampo->setItemIndex(0);
  lista->ComboOperador->setItemIndex(6);  // > 0 and < 99 would need two; "<>" 99 leaves 1 and 2
  lista->ComboOperador->setItemIndex(8);
  lista->Word_Search->setText(QStringLiteral("99"));
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    // There is nothing to send until a load is on screen. The exit works the other way round: it
    // is disabled once the first orders have joined.
    EXPECT_FALSE(t.b_enviar->isEnabled());
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    EXPECT_TRUE(t.comRomaneio());
    EXPECT_FALSE(t.B_Sair->isEnabled());
    EXPECT_EQ(t.lbQuantidade->text(), QStringLiteral("2"));
    // The load's key is generated, so the expected strings take it through %1, and one arg() fills
    // every %1 in them. It is copied now because it is still needed after b_enviar, when the
    // screen no longer has a load.
    const QString romaneio = t.sequencial_romaneio;
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:%1:2 3:-:0").arg(romaneio));
    // The new load carries the current user, freight mode 1 as its orders have, and an explicit 0
    // for not yet expedited. A null there would show as "-" and fail.
    EXPECT_EQ(committed("SELECT USUARIO_VISTO || '|' || CODIGO_MODALIDADE_FRETE || '|' || NVL(TO_CHAR(EXPEDIDO), '-') FROM ZORDA_VEN.ROMANEIO"),
              QStringLiteral("%1|1|0").arg(scalar("SELECT USER FROM DUAL")));
    // "<" on the first: the other is renumbered 1.
    t.DBGrid2->ClearSelection();
    // Row 0 of the load grid is order 1. Taking it out clears its load and position, and order 2
    // moves from position 2 to 1, so no gap is left.
    t.DBGrid2->selectRow(0);
    t.b_Remove->Click();
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:%1:1 3:-:0").arg(romaneio));
    // Back in, then sent: the loading order reversed before the load is marked expedited.
    t.DBGrid1->ClearSelection();
    // Order 1 is once more the first row on offer. It returns at the end of the load, at position
    // 2 behind order 2, and not at its former first place.
    t.DBGrid1->selectRow(0);
    t.b_Adiciona->Click();
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:2 2:%1:1 3:-:0").arg(romaneio));
    t.Edit1->setText(QStringLiteral("Doca 3"));
    t.b_enviar->Click();
    // Reversing two positions swaps them: order 1 goes from 2 to 1 and order 2 from 1 to 2. The
    // text of Edit1 is stored as the load's remarks in the same action.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:%1:2 3:-:0").arg(romaneio));
    EXPECT_EQ(committed("SELECT EXPEDIDO || '|' || OBSERVACOES FROM ZORDA_VEN.ROMANEIO"), QStringLiteral("1|Doca 3"));
    // Sending takes the load off the screen, and this is what makes the exit usable again.
    EXPECT_FALSE(t.comRomaneio());
    EXPECT_TRUE(t.B_Sair->isEnabled());
    t.B_Sair->Click();
  });
}

// Removing all orders is all or nothing. One invoiced order keeps the whole load together, and
// once nothing stands in the way the emptied load row is deleted as well.
TEST_F(OrdersRomaneioTest, RemoverTudoApagaACargaEFaturadoRecusado) {
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    ASSERT_TRUE(t.comRomaneio());
    // The order is marked invoiced directly in the database, behind the open screen.
    // abreRomaneio() then reads the load again before the removal is tried.
    exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2");
    t.abreRomaneio();
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Operação não Permitida! O Pedido (2), está Faturado!"));
    t.b_Remove_Todos->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // All three are still loaded, including order 1, which comes before the refused order 2. A
    // removal that wrote order by order until it met the refusal would leave fewer.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"), QStringLiteral("3")) << "nothing changed";
    exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 2");
    t.abreRomaneio();
    t.b_Remove_Todos->Click();
    // With the order open again the same button empties the load, and the checks after it expect
    // the load row gone and the counter back at 0.
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:-:0 3:-:0"));
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO"), QStringLiteral("0"));
    EXPECT_FALSE(t.comRomaneio());
    EXPECT_EQ(t.lbQuantidade->text(), QStringLiteral("0"));
    t.B_Sair->Click();
  });
}

// Orders of different freight modes may join a load, but it can't be sent while they are mixed.
// Order 3 gets mode 2 here, while orders 1 and 2 keep mode 1 from SetUp.
TEST_F(OrdersRomaneioTest, FretesMisturadosNaoEnviam) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 2 WHERE SEQUENCIAL_PEDIDO = 3");
  // The list's parameter query was opened before the UPDATE and still holds the old row, so it is
  // closed and opened again to pick up the new setting.
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    ScriptedMessages msgs;
    // The message is scripted only now, after the add: the three mixed orders join without a word,
    // and the freight check answers the send.
    msgs.expectMessage(QString::fromUtf8("Atenção!\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
                                         "diferentes. Verifique!"));
    t.b_enviar->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The refused send leaves the load unsent and still on screen, so the closing that follows has
    // a load to ask about.
    EXPECT_EQ(committed("SELECT NVL(EXPEDIDO, 0) FROM ZORDA_VEN.ROMANEIO"), QStringLiteral("0"));
    // Closing with the load on screen, answered No: every order leaves and the load goes.
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Deseja enviar o romaneio gerado para expedição ?"), mrNo);
    t.Close();
    EXPECT_EQ(msgs.verify(), QString());
    // Answering No discards the load altogether, so its row is gone and not merely left unsent.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO"), QStringLiteral("0"));
  });
}

// funcionario() without arguments replaces the permissions given in SetUp. The refusal comes
// before any screen opens, so the click is scripted directly here; naTela() would wait for a load
// screen and fail.
TEST_F(OrdersRomaneioTest, SemPermissao) {
  funcionario();
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"));
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// With ALTERAR_PEDIDOS on, adding first asks whether to make a new load, and No leads to the
// picker. Orders added to the chosen load go after its highest position, not after its number of
// orders.
TEST_F(OrdersRomaneioTest, EscolhidoNoSeletorRecebeDepoisDoMaior) {
  funcionario({"PERMITE_GERAR_ROM_TELA_PEDIDO=1", "ALTERAR_PEDIDOS=1"});
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, EXPEDIDO)"
       " VALUES (500, 1, SYSDATE, 1, USER, 0)");
  // One order standing at position 4 sets the highest position apart from the count. Continuing
  // after 4 gives 5 and 6, while continuing after the count would give 2 and 3.
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 500, ORDEM_CARREGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 3");
  // Order 3 now belongs to load 500, so after the new search only orders 1 and 2 are left to
  // offer.
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    t.DBGrid1->SelectAll();
    ScriptedMessages msgs;
    // The whole dialogue is scripted before b_Adiciona is clicked, in the order it will appear:
    // the question first, then the picker that the answer No brings up.
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja gerar um novo romaneio? "), mrNo);
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoSelecionaRomaneio"), [&](TForm& f) {
      auto& p = dynamic_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(f);
      // No load 777 exists, so the picker reports it and stays open for another try. The message
      // is scripted from inside the picker's handler, just before the click that raises it.
      p.NumEdit1->setValue(777);
      msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Atenção! Romaneio não encontrado."));
      p.B_Sair->Click();
      EXPECT_TRUE(p.isVisible()) << "stays open";
      p.NumEdit1->setValue(500);
      p.B_Sair->Click();
    });
    t.b_Adiciona->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The flag tells a load that existed before from one created by this screen.
    EXPECT_TRUE(t.existe_romaneio);
    EXPECT_EQ(cargas(), QStringLiteral("1:500:5 2:500:6 3:500:4"));
    // Nothing loadable is left; closing with the load on screen asks, and Yes sends it.
    t.abrePedidos();
    EXPECT_EQ(t.DBGrid1->rowCount(), 0);
    t.B_Sair->setEnabled(true);
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Deseja enviar o romaneio gerado para expedição ?"), mrYes);
    t.Close();
    EXPECT_EQ(msgs.verify(), QString());
  });
  // Read after naTela() has returned, when the screen is closed and the send requested by the
  // answer Yes is done.
  EXPECT_EQ(committed("SELECT EXPEDIDO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 500"), QStringLiteral("1"));
}

// Closing the picker by its window frame, without choosing a load, calls off the whole add: no
// load comes on screen and the selected orders stay unloaded.
TEST_F(OrdersRomaneioTest, SeletorFechadoPelaMolduraCancela) {
  funcionario({"PERMITE_GERAR_ROM_TELA_PEDIDO=1", "ALTERAR_PEDIDOS=1"});
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    t.DBGrid1->SelectAll();
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja gerar um novo romaneio? "), mrNo);
    // The handler closes the form itself and does not press B_Sair, the button that takes the
    // typed load number in the previous test.
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoSelecionaRomaneio"), [](TForm& f) { f.Close(); });
    t.b_Adiciona->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_FALSE(t.comRomaneio());
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:-:0 3:-:0"));
    t.B_Sair->Click();
  });
}

// A client with an overdue title: No leaves its order out, the others join the new load.
TEST_F(OrdersRomaneioTest, ClienteInadimplenteFicaForaComNao) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (7, 'Carteira', 'CA')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE)"
       " VALUES (901, 'Devedor', 'Devedor Ltda', 2, 'MT', 1)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (901, 1)");
  // The unpaid title fell due on 1 March 2024, and the same date must come back in the question as
  // 01/03/2024.
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO,"
       " DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA) VALUES (1, 901, 1, 'T-1', DATE '2024-03-01', 80, 7)");
  // Only order 2 goes to the client in debt, so a single question is expected for the three
  // selected orders.
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 901 WHERE SEQUENCIAL_PEDIDO = 2");
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->SelectAll();
    ScriptedMessages msgs;
    msgs.expectMessage(QString::fromUtf8("O cliente \"901 - Devedor Ltda\" possui título vencido desde 01/03/2024. Confirma a inclusão"
                                         " deste pedido no Romaneio?"),
                       IDNO);
    t.b_Adiciona->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The declined order uses up no position: order 3 follows order 1 directly at 2, with no gap
    // where order 2 would have been.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:-:0 3:%1:2").arg(t.sequencial_romaneio));
    // Adding with ">" also records who put the order on the load. A later test shows that ">>" on
    // a load already on screen leaves this column empty.
    EXPECT_EQ(committed("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"), scalar("SELECT USER FROM DUAL"));
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// A cheque the bank returned, not yet settled, counts as an overdue title too.
TEST_F(OrdersRomaneioTest, ChequeDevolvidoTambemPergunta) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE)"
       " VALUES (902, 'Cheque', 'Cheque Ltda', 2, 'MT', 1)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (902, 1)");
  exec("INSERT INTO ZORDA_FIN.MOTIVO_DEVOLUCAO (ID_MOTIVO_DEVOLUCAO, CODIGO, DESCRICAO) VALUES (1, '11', 'Sem fundos')");
  // This cheque, due on 10 May 2024, is the one that gets a return movement further down. The
  // second cheque is due a month earlier, so if it were counted the question would show 10/04/2024
  // instead.
  exec("INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_CHEQUE, VALOR, DATA_VENCIMENTO)"
       " VALUES (1, 1, 902, '000123', 50, DATE '2024-05-10')");
  exec("INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_CHEQUE, VALOR, DATA_VENCIMENTO)"
       " VALUES (2, 1, 902, '000124', 50, DATE '2024-04-10')");  // not returned: no question for it
  // The movement of TIPO 2 with a return reason is what marks cheque 1 as returned. Cheque 2
  // differs from it in having no such row.
  exec("INSERT INTO ZORDA_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE_PRE, ID_CHEQUE_PRE, TIPO, ID_MOTIVO_DEVOLUCAO) VALUES (1, 1, 2, 1)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 902 WHERE SEQUENCIAL_PEDIDO = 3");
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->SelectAll();
    ScriptedMessages msgs;
    msgs.expectMessage(QString::fromUtf8("O cliente \"902 - Cheque Ltda\" possui título vencido desde 10/05/2024. Confirma a inclusão"
                                         " deste pedido no Romaneio?"),
                       IDNO);
    t.b_Adiciona->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // The client's only order, 3, stays out after the answer No, while orders 1 and 2 take
    // positions 1 and 2.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:%1:2 3:-:0").arg(t.sequencial_romaneio));
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// The delivery-date filter: the orders delivered in the window, within the list's period, whether
// or not the list shows them.
TEST_F(OrdersRomaneioTest, FiltroDataEntrega) {
  // Orders 1 and 3 are to be delivered tomorrow and order 2 in five days, so a window from today
  // to the day after tomorrow holds 1 and 3 but not 2.
  exec("UPDATE ZORDA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) + 1 WHERE SEQUENCIAL_PEDIDO IN (1, 3)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) + 5 WHERE SEQUENCIAL_PEDIDO = 2");
  exec("UPDATE ZORDA_VEN.PEDIDO SET NUMERO_PEDIDO = 99 WHERE SEQUENCIAL_PEDIDO = 3");
  lista->ComboCampo->setItemIndex(0);
  // This search hides order 3, now number 99, from the list. If the filter brings it back, the
  // filter does not depend on the handed-over orders.
  lista->ComboOperador->setItemIndex(8);
  lista->Word_Search->setText(QStringLiteral("99"));
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    EXPECT_FALSE(t.B_Filtrar->isEnabled());
    EXPECT_FALSE(t.EDT_DataInicial->isEnabled());
    // Ticking the box makes the filter usable and starts both dates at today. The grid is filtered
    // only when B_Filtrar is clicked.
    t.CHK_FiltroData->click();
    EXPECT_TRUE(t.B_Filtrar->isEnabled());
    EXPECT_EQ(t.EDT_DataInicial->Date(), hoje);
    EXPECT_EQ(t.EDT_DataFinal->Date(), hoje);
    t.EDT_DataFinal->setDate(hoje.addDays(2));
    t.B_Filtrar->Click();
    QList<int> pedidos;
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      pedidos << t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt();
    // Order 2 is listed but delivered too late, so it drops out. Order 3 is not listed but falls
    // inside the window, so it comes in.
    EXPECT_EQ(pedidos, QList<int>({1, 3}));
    // Outside the list's emission period nothing is offered.
    exec("UPDATE ZORDA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) - 3 WHERE SEQUENCIAL_PEDIDO = 3");
    // Only order 1 is left: order 3 still has a matching delivery date, but it was issued three
    // days ago, outside the list's period.
    t.B_Filtrar->Click();
    EXPECT_EQ(t.DBGrid1->rowCount(), 1);
    // "Visualizar Somente  meus Pedidos" reloads the grid from the plain text: the handed-over orders,
    // still without the emission period.
    exec("UPDATE ZORDA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE) - 3 WHERE SEQUENCIAL_PEDIDO = 1");
    // Clicking twice puts the box back as it was and makes the grid reload on the way. The two
    // rows are the listed orders 1 and 2, and order 1 appears although its emission date now lies
    // outside the period.
    t.chkMeusPedidos->click();
    t.chkMeusPedidos->click();
    EXPECT_EQ(t.DBGrid1->rowCount(), 2);
    t.B_Sair->Click();
  });
}

// "Local de Entrega": the order's delivery place when it names one, else the client's address.
TEST_F(OrdersRomaneioTest, LocalDeEntrega) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'Rua A', NUMERO = '10', CIDADE = 'Cuiaba' WHERE CODIGO_CLIENTE = 900");
  // Place 31 belongs to client 900, the client whose own address was filled in just above. Both
  // addresses are thus available for order 2, and the one named by the order wins.
  exec("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, CIDADE)"
       " VALUES (31, 900, 'Av. do Porto', '200', 'Varzea Grande')");
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 31 WHERE SEQUENCIAL_PEDIDO = 2");
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    QStringList locais;
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      locais << t.DBGrid1->rowValue(r, QStringLiteral("LOCAL_ENTREGA")).toString();
    // The text is built as street, " - ", number, " ,", city. Orders 1 and 3 name no place and
    // show the client's street; order 2 in the middle shows the delivery place.
    EXPECT_EQ(locais, QStringList({QStringLiteral("Rua A - 10 ,Cuiaba"), QStringLiteral("Av. do Porto - 200 ,Varzea Grande"),
                                   QStringLiteral("Rua A - 10 ,Cuiaba")}));
    t.B_Sair->Click();
  });
}

// The client shown by its trade or corporate name; a title click sorts the order grid by that
// column, the second click replacing the first sort.
TEST_F(OrdersRomaneioTest, NomeDoClienteEOrdenacaoPorTitulo) {
  // Numbering the orders 39, 38 and 37 for keys 1, 2 and 3 makes number order the reverse of key
  // order, so a sort by number can be seen in the grid.
  exec("UPDATE ZORDA_VEN.PEDIDO SET NUMERO_PEDIDO = 40 - SEQUENCIAL_PEDIDO");
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    EXPECT_EQ(t.DBGrid1->Columns[5].Title, QStringLiteral("Nome Fantasia"));
    EXPECT_EQ(t.DBGrid1->Columns[5].FieldName, QStringLiteral("FANTASIA"));
    // The second choice turns column 5 of both grids from the trade name to the corporate name,
    // heading and bound field together.
    t.rdgNomeSocialRazaoSocial->setItemIndex(1);
    t.rdgNomeSocialRazaoSocialPropertiesChange(t.rdgNomeSocialRazaoSocial);
    for (const auto* g : {t.DBGrid1, t.DBGrid2}) {
      EXPECT_EQ(g->Columns[5].Title, QString::fromUtf8("Razão Social"));
      EXPECT_EQ(g->Columns[5].FieldName, QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    }
    const auto pedidos = [&] {
      QList<int> p;
      for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
        p << t.DBGrid1->rowValue(r, QStringLiteral("NUMERO_PEDIDO")).toInt();
      return p;
    };
    EXPECT_EQ(pedidos(), QList<int>({39, 38, 37}));
    // Two clicks on the number column both sort ascending, giving 37, 38, 39. If the second click
    // turned the direction round, the rows would be back at 39, 38, 37.
    t.DBGrid1->OnTitleClick(t.DBGrid1, 0);
    t.DBGrid1->OnTitleClick(t.DBGrid1, 0);
    EXPECT_EQ(pedidos(), QList<int>({37, 38, 39}));
    // Counts the lines of the query that begin with ORDER BY. Exactly one must remain after two
    // clicks, since a second clause added below the first would make the statement invalid.
    EXPECT_EQ(t.Q_Pedidos.sql().lines().filter(QRegularExpression(QStringLiteral("^ORDER BY"))),
              QStringList({QStringLiteral("ORDER BY \"NUMERO_PEDIDO\"")}));
    t.B_Sair->Click();
  });
}

// A unit item counts in the order grid by its ordered quantity, in the load grid only once something
// of it was shipped.
TEST_F(OrdersRomaneioTest, ValorNaCargaPeloExpedido) {
  // Orders 1 and 2 become unit items, the first with nothing shipped and the second with 4
  // shipped. Order 3 keeps its measure and serves for comparison.
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE_EXPEDIDO = NULL WHERE SEQUENCIAL_PEDIDO = 1");
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE_EXPEDIDO = 4 WHERE SEQUENCIAL_PEDIDO = 2");
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    const auto valores = [](const zorda::ui::TDBGrid& g) {
      QStringList v;
      for (int r = 0; r < g.rowCount(); ++r)
        v << g.rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toString() + QLatin1Char('=') +
                 QString::number(g.rowValue(r, QStringLiteral("VALOR_TOTAL")).toDouble());
      return v.join(QLatin1Char(' '));
    };
    // Order 2's 20 for 4 shipped units gives a price of 5, so order 1's 50 is its 10 ordered
    // units. In this grid the shipped quantity counts when there is one, and the ordered quantity
    // otherwise.
    EXPECT_EQ(valores(*t.DBGrid1), QStringLiteral("1=50 2=20 3=50"));
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    // On the load the ordered quantity no longer stands in for a null shipped one, so order 1
    // drops from 50 to 0. Order 2 stays at 20, and order 3, not being a unit item, keeps its 50.
    EXPECT_EQ(valores(*t.DBGrid2), QStringLiteral("1=0 2=20 3=50"));
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// Companies with a loading order get the other load screen.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamento) {
  // The first parameter chooses the other screen. The second is the one that reverses positions on
  // the usual screen, and it is switched on here to show that this screen ignores it when sending.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1, UTILIZA_ORDEM_ENTREGA = 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 3");  // open orders are offered too
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CONSULTA_SIT_CLIENTE_SEFAZ, CODIGO_OBJETO_CUSTO)"
       " VALUES (2, 'Outra', 0, '77')");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 1)");
  // Order 2 moves to a category with another cost object than that of orders 1 and 3, which is
  // what gets it refused beside them.
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = 2");
  // The list's parameters are read again before the click, as they decide which of the two load
  // screens opens.
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  // This screen's period is the list's date edits.
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  // naTela() can't serve here because it waits for the other form by name and type, so these tests
  // script the modal themselves and verify after the click.
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    // Another cost object than the load's: refused, nothing of the call joins.
    t.DBGrid1->SelectAll();
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("A categoria do pedido (2) não possui o mesmo objeto de custo do romaneio!"));
    t.b_Adiciona->Click();
    // Even order 1, which has the right cost object and comes first, is left out. With ">" one
    // refused order holds back the whole selection, unlike ">>", which adds up to the refused one.
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:-:0 3:-:0"));
    // The orders of the load's cost object.
    t.DBGrid1->ClearSelection();
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      if (t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() != 2)
        t.DBGrid1->selectRow(r);
    // The refused call left its new load on screen: the orders of this action all take the load's
    // count as their position.
    t.b_Adiciona->Click();
    const QString r = t.sequencial_romaneio;
    // Orders 1 and 3 join a load that was already on screen and bring its count to 2, so both get
    // position 2. Positions on this screen are therefore not unique after such an add.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:2 2:-:0 3:%1:2").arg(r));
    // Closing over a load: refused without a word.
    t.Close();
    EXPECT_TRUE(t.isVisible());
    // Sent as built, UTILIZA_ORDEM_ENTREGA notwithstanding.
    t.b_enviar->Click();
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:2 2:-:0 3:%1:2").arg(r));
    EXPECT_EQ(committed("SELECT EXPEDIDO FROM ZORDA_VEN.ROMANEIO"), QStringLiteral("1"));
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// The loading-order screen: a load opened with "Romaneio" takes the added orders after its highest
// position, as a load chosen in the picker does.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoRomaneioAbertoRecebeDepoisDoMaior) {
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  // The search form is held in a global and must not outlive this test. A destructor does the
  // cleanup so that it also runs when an ASSERT ends the test early; it clears the global before
  // freeing the form, so the global does not point to a freed object.
  struct Libera {
    ~Libera() {
      auto* p = zorda::framework::F_PesquisaGlobal5.get();
      zorda::framework::F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
  } libera;
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, EXPEDIDO)"
       " VALUES (500, 1, SYSDATE, 1, USER, 0)");
  // A single order at position 4 again keeps the highest position and the number of orders apart.
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 500, ORDEM_CARREGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 3");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    ASSERT_TRUE(t.b_Romaneio->isEnabled());
    // The search dialog is confirmed at once, on the row it opens with. That is enough because
    // load 500 is the only load in the table.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { zorda::framework::F_PesquisaGlobal5->B_OK->Click(); });
    t.b_Romaneio->Click();
    EXPECT_EQ(t.sequencial_romaneio, QStringLiteral("500"));
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    // Orders 1 and 2 get 5 and 6, after the highest position 4. Had they taken the load's count,
    // as orders added to a load built on this screen do, both would stand at 3.
    EXPECT_EQ(cargas(), QStringLiteral("1:500:5 2:500:6 3:500:4"));
    t.b_enviar->Click();
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// The loading-order screen's grids: delivery before emission, no commission type, CIF or FOB under
// "Frete", the shipping forecast after the district.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoColunas) {
  // The form is created but not shown, because only its grid columns are examined. No modal
  // handling is involved, and the test frees the form itself at the end.
  auto* t = zorda::ui::create<TF_AdicionaPedidoRomaneioCarregamento>(&app);
  const auto colunas = [](const zorda::ui::TDBGrid& g) {
    QStringList c;
    for (const auto& col : g.Columns)
      c << col.Title + QLatin1Char('=') + col.FieldName;
    return c.join(QLatin1Char(' '));
  };
  // DATA_ENTREGA feeds two columns of this grid, the delivery date and the shipping forecast, so a
  // change to that field shows in both.
  EXPECT_EQ(colunas(*t->DBGrid1),
            QString::fromUtf8("Pedido=NUMERO_PEDIDO Entrega=DATA_ENTREGA Emissão=DATA_EMISSAO Valor=VALOR_TOTAL Código=CODIGO_CLIENTE"
                              " Nome Fantasia Cliente=FANTASIA Local de Entrega=LOCAL_ENTREGA Frete=FRETE CEP=CEP Cidade=CIDADE UF=UF"
                              " Bairro=BAIRRO Previsão Embarque=DATA_ENTREGA Peso Pedido=PESO_TOTAL_PEDIDO"));
  EXPECT_EQ(colunas(*t->DBGrid2),
            QString::fromUtf8("Ord.=ORDEM_CARREGAMENTO Pedido=NUMERO_PEDIDO Emissão=DATA_EMISSAO Valor=VALOR_TOTAL Código=CODIGO_CLIENTE"
                              " Nome Fantasia Cliente=FANTASIA Local de Entrega=LOCAL_ENTREGA Frete=FRETE Cidade=CIDADE UF=UF"
                              " Bairro=BAIRRO Previsão Embarque=DATA_ENTREGA Peso Pedido=PESO_TOTAL_PEDIDO"));
  t->Free();
}

// The loading-order screen's buttons follow its load grid: "<" and "<<" usable at start, and each
// time the grid opens the exit usable exactly when the load is empty, the removals the reverse.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoBotoesSeguemACarga) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    // Before any load exists the two removal buttons are enabled. Their state starts to follow the
    // contents only when the load grid is opened.
    EXPECT_TRUE(t.b_Remove->isEnabled());
    EXPECT_TRUE(t.b_Remove_Todos->isEnabled());
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->selectRow(0);
    t.b_Adiciona->Click();
    ASSERT_EQ(t.DBGrid2->rowCount(), 1);
    EXPECT_FALSE(t.B_Sair->isEnabled());
    EXPECT_TRUE(t.b_Remove->isEnabled());
    // The load emptied behind the screen: the grid opens empty.
    exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0");
    // Opening the same load again after its order was detached finds no rows, and the three
    // buttons turn round: the exit becomes usable and both removals are disabled.
    t.abreRomaneio();
    ASSERT_EQ(t.DBGrid2->rowCount(), 0);
    EXPECT_TRUE(t.B_Sair->isEnabled());
    EXPECT_FALSE(t.b_Remove->isEnabled());
    EXPECT_FALSE(t.b_Remove_Todos->isEnabled());
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// On the loading-order screen an add whose every order is refused at the overdue-client question
// leaves an empty load, and the buttons say so: the exit usable, "<" and "<<" not.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoTodosRecusadosDeixamSair) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1, VALIDA_CLIENTE_DEV_ROMANEIO = 1");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (7, 'Carteira', 'CA')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE)"
       " VALUES (901, 'Devedor', 'Devedor Ltda', 2, 'MT', 1)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (901, 1)");
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO,"
       " DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA) VALUES (1, 901, 1, 'T-1', DATE '2024-03-01', 80, 7)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 901 WHERE SEQUENCIAL_PEDIDO IN (1, 2)");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  const QString pergunta = QString::fromUtf8("O cliente \"901 - Devedor Ltda\" possui título vencido desde 01/03/2024. Confirma a inclusão"
                                             " deste pedido no Romaneio?");
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->ClearSelection();
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      if (t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() != 3)
        t.DBGrid1->selectRow(r);
    // The question is asked for each order, not once per client, so two orders of the same debtor
    // need two answers.
    msgs.expectMessage(pergunta, IDNO);
    msgs.expectMessage(pergunta, IDNO);
    t.b_Adiciona->Click();
    ASSERT_TRUE(t.comRomaneio()) << "the load made before the question stays";
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:-:0 3:-:0"));
    EXPECT_EQ(t.DBGrid2->rowCount(), 0);
    EXPECT_EQ(t.lbQuantidade->text(), QStringLiteral("0"));
    // An empty load shows a plain "0.000", while a weighed one is written with a decimal comma and
    // its unit, as in "35,000 KG".
    EXPECT_EQ(t.lbPeso->text(), QStringLiteral("0.000"));
    EXPECT_TRUE(t.B_Sair->isEnabled());
    EXPECT_FALSE(t.b_Remove->isEnabled());
    EXPECT_FALSE(t.b_Remove_Todos->isEnabled());
    EXPECT_TRUE(t.b_enviar->isEnabled());
    // The same empty load refused once more: still free to leave.
    t.DBGrid1->ClearSelection();
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      if (t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == 1)
        t.DBGrid1->selectRow(r);
    msgs.expectMessage(pergunta, IDNO);
    // The second try selects one order and so gets one question. It works on the load already on
    // screen, and the buttons must come out the same as after the first refusal.
    t.b_Adiciona->Click();
    EXPECT_EQ(t.DBGrid2->rowCount(), 0);
    EXPECT_TRUE(t.B_Sair->isEnabled());
    EXPECT_FALSE(t.b_Remove->isEnabled());
    t.B_Sair->Click();
    EXPECT_FALSE(t.isVisible());
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// ">>" on the loading-order screen's load checks the cost object order by order: the orders before a
// refused one join, the refused one and those after it stay out.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoTodosObjetoDeCustoPorPedido) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  // A fourth order is needed so that one still follows the refused order 3. Its category is that
  // of order 1, so only its place after the refusal keeps it out.
  pedido(4, {"FECHADO=1", "CODIGO_MODALIDADE_FRETE=1"});
  item(40, 4);
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CONSULTA_SIT_CLIENTE_SEFAZ, CODIGO_OBJETO_CUSTO)"
       " VALUES (2, 'Outra', 0, '77')");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 1)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_PEDIDO = 3");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    ASSERT_EQ(t.DBGrid1->rowCount(), 4);
    // Order 1 alone starts the load and sets the cost object that the orders added by ">>" are
    // compared with.
    t.DBGrid1->selectRow(0);
    t.b_Adiciona->Click();
    const QString r = t.sequencial_romaneio;
    ASSERT_EQ(cargas(), QStringLiteral("1:%1:1 2:-:0 3:-:0 4:-:0").arg(r));
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("A categoria do pedido (3) não possui o mesmo objeto de custo do romaneio!"));
    t.b_Adiciona_Todos->Click();
    // Order 2 joins at position 2, order 3 is refused and the run stops there, so order 4 stays
    // out although its cost object matches. What joined before the refusal is kept.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:%1:2 3:-:0 4:-:0").arg(r));
    t.b_enviar->Click();
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// The loading-order screen weighs its load by the items: by weight their quantity, by unit the
// product's gross weight times the quantity.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoPesoBruto) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  exec("UPDATE ZORDA_VEN.PRODUTO SET PESO_BRUTO = 2.5 WHERE SEQUENCIAL_PRODUTO = 1");
  // Only order 3 is counted by unit. Order 1 stays by weight, so the load mixes both ways of
  // weighing.
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PEDIDO = 3");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    t.DBGrid1->ClearSelection();
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      if (t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() != 2)
        t.DBGrid1->selectRow(r);
    t.b_Adiciona->Click();
    // Order 1 adds its quantity of 10 as weight and order 3 adds 10 units of 2.5 each: 10 + 25 =
    // 35, shown with three decimals.
    EXPECT_EQ(t.lbPeso->text(), QStringLiteral("35,000 KG"));
    t.b_Remove_Todos->Click();
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// An order another user loaded meanwhile is left out, with a word; the others join.
TEST_F(OrdersRomaneioTest, PedidoCarregadoNoMeioTempoFicaFora) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, USUARIO_VISTO, EXPEDIDO) VALUES (600, 1, 'OUTRO', 0)");
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->SelectAll();
    // This must happen after the grid was read and the rows selected. The screen still shows order
    // 2 as free while the database already has it on load 600; done earlier, the order would
    // simply not be offered.
    exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 600, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 2");
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("O pedido 2 já está no romaneio 600."));
    t.b_Adiciona->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // Order 2 keeps its place on load 600, and order 3 follows order 1 at position 2 without a
    // gap.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:600:1 3:%1:2").arg(t.sequencial_romaneio));
    t.b_Remove_Todos->Click();
    // "<<" empties only the load on screen. Order 2 belongs to load 600 and is untouched.
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:600:1 3:-:0"));
    t.B_Sair->Click();
  });
}

// The loading-order screen keeps the sequence of the load on screen: a later ">" puts its orders at
// the load's count, ">>" appends the rest one after another after the last position.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoCargaDaTelaAcrescentaNoFim) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  pedido(4, {"FECHADO=1", "CODIGO_MODALIDADE_FRETE=1"});
  item(40, 4);
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    ASSERT_EQ(t.DBGrid1->rowCount(), 4);
    // Selects rows by order key, not by row number, since the remaining rows move up as orders
    // leave the grid for the load.
    const auto seleciona = [&](std::initializer_list<int> pedidos) {
      t.DBGrid1->ClearSelection();
      for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
        for (int p : pedidos)
          if (t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == p)
            t.DBGrid1->selectRow(r);
    };
    seleciona({1, 2});
    t.b_Adiciona->Click();
    const QString r = t.sequencial_romaneio;
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:%1:2 3:-:0 4:-:0").arg(r));
    // Moving order 1 to position 5 separates the count, 2, from the highest position, 5, so the
    // two rules for adding give different results below.
    exec("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 5 WHERE SEQUENCIAL_PEDIDO = 1");
    t.abreRomaneio();
    seleciona({3});
    t.b_Adiciona->Click();
    // With ">" order 3 makes the load three orders strong and takes 3 as its position, although
    // position 5 is already in use.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:5 2:%1:2 3:%1:3 4:-:0").arg(r));
    t.b_Adiciona_Todos->Click();
    // ">>" goes by the highest position instead: order 4 lands at 6, one after order 1's 5.
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:5 2:%1:2 3:%1:3 4:%1:6").arg(r));
    EXPECT_EQ(t.lbQuantidade->text(), QStringLiteral("4"));
    t.b_Remove_Todos->Click();
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// A load chosen in the picker: an order another user loaded meanwhile is left out and keeps its
// place in that other load.
TEST_F(OrdersRomaneioTest, EscolhidoNoSeletorNaoMexeNaOrdemDeOutraCarga) {
  funcionario({"PERMITE_GERAR_ROM_TELA_PEDIDO=1", "ALTERAR_PEDIDOS=1"});
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, EXPEDIDO)"
       " VALUES (500, 1, SYSDATE, 1, USER, 0)");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, USUARIO_VISTO, EXPEDIDO) VALUES (600, 1, 'OUTRO', 0)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 500, ORDEM_CARREGAMENTO = 4 WHERE SEQUENCIAL_PEDIDO = 3");
  lista->B_Localiza->Click();
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    t.DBGrid1->SelectAll();
    // Order 2 is taken by load 600 after it was selected, so the conflict shows only when the add
    // reaches the database.
    exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 600, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 2");
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja gerar um novo romaneio? "), mrNo);
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoSelecionaRomaneio"), [&](TForm& f) {
      auto& p = dynamic_cast<TF_DigitacaoPedidoSelecionaRomaneio&>(f);
      p.NumEdit1->setValue(500);
      p.B_Sair->Click();
    });
    // Last in the script, since the warning can come only after the question and the picker have
    // settled which load receives the orders.
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("O pedido 2 já está no romaneio 600."));
    t.b_Adiciona->Click();
    EXPECT_EQ(msgs.verify(), QString());
    // Order 1 takes 5, after order 3's 4. Order 2 must still stand at position 1 of load 600:
    // renumbering it along with the other selected orders would disturb a load that this screen
    // doesn't hold.
    EXPECT_EQ(cargas(), QStringLiteral("1:500:5 2:600:1 3:500:4"));
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// The loading-order screen's "<<" takes out only the orders without expedition lots, and still
// returns to the screen without a load.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoRemoveSoSemLotes) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    const QString r = t.sequencial_romaneio;
    // Item 20 is the item of order 2, so this lot ties that order, and no other, to the load.
    exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 20)");
    t.abreRomaneio();
    t.b_Remove_Todos->Click();
    // Orders 1 and 3 leave, order 2 stays, and its position closes up to 1.
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:%1:1 3:-:0").arg(r));
    // The screen lets go of the load although the load still exists with one order, and this
    // allows the closing at the end.
    EXPECT_FALSE(t.comRomaneio());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO"), QStringLiteral("1")) << "the load keeps its order with lots";
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// ">>" on a load on screen appends each order after the load grid's last position and writes only its
// load and position; the orders already on the load keep their places.
TEST_F(OrdersRomaneioTest, TodosNaCargaDaTelaVemDepoisDaUltima) {
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    t.DBGrid1->ClearSelection();
    // The third row is order 3. It starts the load alone, leaving orders 1 and 2 for ">>".
    t.DBGrid1->selectRow(2);
    t.b_Adiciona->Click();
    ASSERT_TRUE(t.comRomaneio());
    const QString r = t.sequencial_romaneio;
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:-:0 3:%1:1").arg(r));
    exec("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 5 WHERE SEQUENCIAL_PEDIDO = 3");
    t.abreRomaneio();
    t.b_Adiciona_Todos->Click();
    EXPECT_EQ(t.lbQuantidade->text(), QStringLiteral("3"));
    const QString c = cargas();
    // The two added orders must get 6 and 7, after the 5 set above, but which of them comes first
    // is left open, so both outcomes are accepted.
    EXPECT_TRUE(c == QStringLiteral("1:%1:6 2:%1:7 3:%1:5").arg(r) || c == QStringLiteral("1:%1:7 2:%1:6 3:%1:5").arg(r)) << c.toStdString();
    // Here ">>" leaves the including user empty, whereas ">" fills it in, as the overdue-client
    // test checks.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (1, 2) AND USUARIO_INCLUSAO_ROMANEIO IS NULL"),
              QStringLiteral("2"));
    EXPECT_TRUE(t.b_enviar->isEnabled());
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// The loadable orders carry their descriptions; an order whose payment condition is not registered is
// not offered (the descriptions are joined), while the region variant keeps a client without situation.
TEST_F(OrdersRomaneioTest, PedidosCarregaveisComDescricoes) {
  // No payment condition 99 is registered, so the join finds no partner for order 3 and the order
  // disappears from the offer.
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 99 WHERE SEQUENCIAL_PEDIDO = 3");
  // Situation 42 is not registered either, yet orders 1 and 2 are still offered: for the client's
  // situation a lacking description does not drop the order.
  exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 42");
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    ASSERT_EQ(t.DBGrid1->rowCount(), 2);
    auto& q = t.Q_Pedidos;
    q.first();
    QStringList d;
    for (const char* c : {"DESCRICAO_TABELA_PRECO", "DESCRICAO_CONDICAO_PAGAMENTO", "DESCRICAO_CATEGORIA", "DESCRICAO_ESPECIE_COBRANCA",
                          "RAZAO_SOCIAL_REPRESENTANTE", "DESCRICAO_SITUACAO_CLIENTE"})
      d << q.fieldByName(QLatin1String(c)).asString();
    EXPECT_EQ(d, QStringList({"Tabela", "30 dias", "Venda", "Boleto", "Agente Um", ""}));
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    // The load grid's query carries the same descriptions as the order grid's, so an order keeps
    // them when it moves across.
    EXPECT_EQ(t.Q_Pedido_Romaneio.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).asString(), QStringLiteral("Venda"));
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// The loading-order screen's load grid sorts by a title click as its order grid does; a second click
// replaces the first order.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoOrdenaCargaPeloTitulo) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET NUMERO_PEDIDO = 40 - SEQUENCIAL_PEDIDO");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    t.DBGrid1->SelectAll();
    t.b_Adiciona->Click();
    const auto carga = [&] {
      QList<int> p;
      for (int r = 0; r < t.DBGrid2->rowCount(); ++r)
        p << t.DBGrid2->rowValue(r, QStringLiteral("NUMERO_PEDIDO")).toInt();
      return p;
    };
    // Positions equal to the keys give a known starting order of 39, 38, 37, the reverse of what
    // the sort by number must produce.
    exec("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = SEQUENCIAL_PEDIDO");
    t.abreRomaneio();
    ASSERT_EQ(carga(), QList<int>({39, 38, 37})) << "by position";
    // Column 1 is the order number here, because this load grid begins with the loading position.
    // In the order grid the number is column 0.
    t.DBGrid2->OnTitleClick(t.DBGrid2, 1);
    t.DBGrid2->OnTitleClick(t.DBGrid2, 1);
    EXPECT_EQ(carga(), QList<int>({37, 38, 39}));
    // The title sort takes the place of the sort by position, so again a single ORDER BY line must
    // be left in the query.
    EXPECT_EQ(t.Q_Pedido_Romaneio.sql().lines().filter(QRegularExpression(QStringLiteral("^ORDER BY"))),
              QStringList({QStringLiteral("ORDER BY \"NUMERO_PEDIDO\"")}));
    t.b_Remove_Todos->Click();
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// Marchant orders (an agent of commission type "R" selling to his own entity): never two in one load,
// left out beside other orders with the message naming them, alone in a new load of their own, and a
// load holding one takes no other order.
TEST_F(OrdersRomaneioTest, PedidosZudozira) {
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (9, 'Repasse', 'R')");
  // Agent 3 joins commission type 9, of composition "R", with entity 2. In the cases below,
  // switching an order to agent 3 is all it takes to make it a marchant order.
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO)"
       " VALUES (3, 'Marchante', 2, 9)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) + 1");
  const QString umPorPedido = QString::fromUtf8(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira ! ");
  // The order numbers go between this text and naoIncluidos, each followed by a comma and a space,
  // so order 1 alone reads "Os pedidos: 1, não serão incluidos no romaneio!".
  const QString deixados = QString::fromUtf8(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira! Os pedidos: ");
  const QString naoIncluidos = QString::fromUtf8("não serão incluidos no romaneio!");
  // One scenario: which orders become marchant ones, which button is used, and what must come of
  // it. When ">" is used, `marchantes` also says which rows are selected, so no other order takes
  // part.
  struct Caso {
    const char* nome;
    QList<int> marchantes;
    bool todos;                  // ">>" rather than ">" over every row
    TMsgDlgType tipo;
    QString mensagem;            // empty: none
    QString carga;               // which orders end on the new load
  };
  // The three outcomes are a refusal of the whole action with nothing loaded, the marchant order
  // left behind while 2 and 3 join, and a marchant order going alone without any message.
  const QList<Caso> casos = {
      {"two marchant orders alone", {1, 2}, false, TMsgDlgType::mtError, umPorPedido, ""},
      {"one marchant beside others", {1}, true, TMsgDlgType::mtInformation, deixados + QStringLiteral("1, ") + naoIncluidos, "2 3"},
      {"one marchant alone", {2}, false, TMsgDlgType::mtInformation, QString(), "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case starts from the same state: ordinary agent, no load. The orders are detached
    // before the loads are deleted, so no order is left naming a load that is gone.
    exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 1, SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL");
    exec("DELETE FROM ZORDA_VEN.ROMANEIO");
    for (int p : c.marchantes)
      exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3 WHERE SEQUENCIAL_PEDIDO = %1").arg(p));
    // The screen is opened anew for each case, so its grid is read after the agents were changed.
    naTela([&](TF_AdicionaPedidoRomaneio& t) {
      ASSERT_EQ(t.DBGrid1->rowCount(), 3);
      ScriptedMessages msgs;
      if (!c.mensagem.isEmpty())
        msgs.expectMessage(c.tipo, c.mensagem);
      if (c.todos) {
        t.b_Adiciona_Todos->Click();
      } else {
        t.DBGrid1->ClearSelection();
        for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
          if (c.marchantes.contains(t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt()))
            t.DBGrid1->selectRow(r);
        t.b_Adiciona->Click();
      }
      EXPECT_EQ(msgs.verify(), QString());
      EXPECT_EQ(committed("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO"
                          " WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"),
                c.carga);
      // The case is recognised by its name. The text must stay equal to the one in `casos`,
      // otherwise this part is skipped and the test still passes.
      if (QString::fromUtf8(c.nome) == QStringLiteral("one marchant alone")) {
        // The load on screen holds a marchant order: no other order joins it.
        ScriptedMessages m2;
        m2.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("O Romaneio já possui um representante Zudozira. Crie um novo Romaneio!! "));
        t.DBGrid1->SelectAll();
        t.b_Adiciona->Click();
        EXPECT_EQ(m2.verify(), QString());
        // The count stays at 1: the marchant order remains alone, and the two ordinary orders
        // selected here are turned away.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"), QStringLiteral("1"));
      }
      // The refused case ends without a load, and then there is nothing to take out. In the others
      // the load is emptied first, because the exit is disabled while it holds orders.
      if (t.comRomaneio())
        t.b_Remove_Todos->Click();
      t.B_Sair->Click();
    });
  }
}

// The loading-order screen's ">>": one marchant order goes with the others; two (the cursor's order
// counting both) refuse the whole action.
TEST_F(OrdersRomaneioTest, OrdemDeCarregamentoTodosComZudozira) {
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (9, 'Repasse', 'R')");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO)"
       " VALUES (3, 'Marchante', 2, 9)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3 WHERE SEQUENCIAL_PEDIDO = 1");
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  lista->Data->setDate(hoje);
  lista->DataFinal->setDate(hoje);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    ASSERT_EQ(t.DBGrid1->rowCount(), 3);
    {
      // Nothing is scripted for this click, since a single marchant order among others is expected
      // to pass without a message on this screen. The usual screen would leave it out and say so.
      ScriptedMessages m;
      t.b_Adiciona_Todos->Click();
      EXPECT_EQ(m.verify(), QString());
    }
    const QString r = t.sequencial_romaneio;
    EXPECT_EQ(cargas(), QStringLiteral("1:%1:1 2:%1:2 3:%1:3").arg(r));
    t.b_Remove_Todos->Click();
    exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3 WHERE SEQUENCIAL_PEDIDO = 2");
    // The offered orders must be read again after the second agent change, because the number of
    // marchant orders is a field of that query and would still hold the old count.
    t.abrePedidos();
    ASSERT_EQ(t.Q_Pedidos.fieldByName(QStringLiteral("QTDE_ZUDOZIRA")).asInteger(), 2);
    {
      ScriptedMessages m;
      m.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira ! "));
      t.b_Adiciona_Todos->Click();
      EXPECT_EQ(m.verify(), QString());
    }
    EXPECT_EQ(cargas(), QStringLiteral("1:-:0 2:-:0 3:-:0"));
    // This refusal comes before a load is made. The cost-object refusal on the same screen
    // differs: it leaves the new, empty load behind.
    EXPECT_FALSE(t.comRomaneio());
    t.Close();
  });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
}

// On a load on screen a marchant order is left out; the message comes only when the order under the
// cursor is the marchant one.
TEST_F(OrdersRomaneioTest, ZudoziraNaCargaDaTelaAvisaPeloPedidoDoCursor) {
  exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (9, 'Repasse', 'R')");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO)"
       " VALUES (3, 'Marchante', 2, 9)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET DATA_ENTREGA = TRUNC(SYSDATE) + 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3 WHERE SEQUENCIAL_PEDIDO = 1");
  const QString aviso = QString::fromUtf8(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira! Os pedidos: 1, "
                                          "não serão incluidos no romaneio!");
  naTela([&](TF_AdicionaPedidoRomaneio& t) {
    // Finds the row that shows an order at this moment, or -1 when it is not on offer. Row numbers
    // can't be kept between adds, as the grid shrinks.
    auto linha = [&](int pedido) {
      for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
        if (t.DBGrid1->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == pedido)
          return r;
      return -1;
    };
    t.DBGrid1->ClearSelection();
    // The ordinary order 3 starts the load, so the orders that follow meet a load already on
    // screen and without a marchant order.
    t.DBGrid1->selectRow(linha(3));
    t.b_Adiciona->Click();
    ASSERT_TRUE(t.comRomaneio());
    // Orders 1 and 2 selected, the cursor on 2: order 2 joins, order 1 stays out without a word.
    t.DBGrid1->ClearSelection();
    t.DBGrid1->selectRow(linha(1));
    t.DBGrid1->selectRow(linha(2));
    t.Q_Pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2);  // the last Ctrl+click
    {
      ScriptedMessages msgs;
      t.b_Adiciona->Click();
      EXPECT_EQ(msgs.verify(), QString());
    }
    // Order 2 has joined order 3, and the marchant order 1 was passed over even though it was
    // selected.
    EXPECT_EQ(committed("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO"
                        " WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"),
              QStringLiteral("2 3"));
    // The marchant order under the cursor: the message, and still nothing added.
    t.DBGrid1->ClearSelection();
    t.DBGrid1->selectRow(linha(1));
    // Selecting the row is not enough for this check: the message depends on the query's current
    // record, so the cursor is placed on order 1 explicitly.
    t.Q_Pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 1);
    {
      ScriptedMessages msgs;
      msgs.expectMessage(TMsgDlgType::mtInformation, aviso);
      t.b_Adiciona->Click();
      EXPECT_EQ(msgs.verify(), QString());
    }
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"), QStringLiteral("2"));
    t.b_Remove_Todos->Click();
    t.B_Sair->Click();
  });
}

// The QApplication must exist before any test runs, because the tests create widgets, and it stays
// alive until they have all finished.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, so a failed test makes the program end with a nonzero
  // status.
  return RUN_ALL_TESTS();
}

// The butcher distribution by quantity: what is left to distribute (compositions split into their
// parts), the client and payment-condition checks, the item quantities held within what is left, and
// the distributions without items.
#include "billingtest.h"

#include "billing/distribution/U_DistribuicaoZudozira.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"

#include <QApplication>

// Seeds one load with a single order, then drives the distribution screen through its own fields
// and buttons and compares the result with the grid and with the committed rows. SetUp stores the
// data and abreTela opens the screen, so a test that changes the data does so before abreTela, and
// the helpers that touch the screen come after it. Dialogs and messages are queued in a
// ScriptedMessages before the action that raises them, and verify is read afterwards. The last
// tests carry the distributed load on into billing and go through the F3 lookups.
class DistribuicaoTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DISTRIBUICAO_ZUDOZIRA = 'A'"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) VALUES (9, 'Açougue', 'Boi Gordo')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)"
                        " VALUES (1, '30', '30 dias')"));
    // Condition 1 (code 30) is linked to client situation 1, the situation given to clients 2 to 4
    // below, which makes it a permitted condition for them.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 1)"));
    // Client 2 of agent 9; client 3 of agent 9, blocked; client 4 of another agent.
    for (int c : {2, 3, 4}) {
      // The entity key is a hundred times the client code (client 2 has entity 200), so the two
      // keys cannot be confused without a test noticing.
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (:e, :c, 'Cliente')"),
           {{QStringLiteral("e"), c * 100}, {QStringLiteral("c"), c}});
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, NOME_FANTAZIA, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE)"
                          " VALUES (:c, 'Cliente', 'Mercado ' || :c, :e, 1)"),
           {{QStringLiteral("e"), c * 100}, {QStringLiteral("c"), c}});
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (:c, :r)"),
           {{QStringLiteral("c"), c}, {QStringLiteral("r"), c == 4 ? 8 : 9}});
    }
    // Client 3 gets an older 'L' and a newer 'B'. Its refusal therefore also shows that an 'L' row
    // somewhere in the history is not enough to let a client through.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                        " VALUES (1, SYSDATE - 2, 'L', 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                        " VALUES (2, SYSDATE - 1, 'B', 3)"));
    // Product 102 is composed of two units of 103.
    for (int p : {101, 102, 103})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
                          " VALUES (:p, :p, 'Produto ' || :p, 'KG')"),
           {{QStringLiteral("p"), p}});
    // The order below has 3 of product 102, so it gives 3 x 2 = 6 of product 103. That is the
    // "103:6" the tests expect, and 102 itself is not listed.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
                        " VALUES (1, 102, 103, 2)"));
    romaneio(1, 1, hoje, {QStringLiteral("SITUACAO='A'")});
    // The order belongs to client 1, while the tests distribute to client 2. A client 2 in the
    // results can therefore only come from the distribution.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " SITUACAO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (11, 511, 1, 1, 1, 'A', 9, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (111, 11, 101, 10, 10, 5)"));
    // The price of 8 differs from the 5 of product 101, which lets the tests tell which order item
    // a distributed price was taken from.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (112, 11, 102, 3, 3, 8)"));
  }
  // The pointer is still null when a test ends before abreTela. The screen is freed ahead of the
  // base teardown because it was created on the fixture's app.
  void TearDown() override {
    if (tela)
      tela->Free();
    BillingTest::TearDown();
  }
  void abreTela() {
    tela = zorda::ui::create<TF_DistribuicaoZudozira>(&app);
    // The load has to be set before Show, since the tests expect the order, the agent and the grid
    // to be filled as soon as the screen is open.
    tela->romaneio = 1;
    tela->Show();
  }
  // "code:quantity" of "A Distribuir".
  QStringList aDistribuir() {
    // Rows keep the order of the grid, and the list is empty when nothing is left to distribute.
    QStringList out;
    for (int r = 0; r < tela->DBGrid1->rowCount(); ++r)
      out << tela->DBGrid1->rowValue(r, QStringLiteral("CODIGO_PRODUTO")).toString() + u':' +
                 tela->DBGrid1->rowValue(r, QStringLiteral("QUANTIDADE")).toString();
    return out;
  }
  void cliente(const QString& codigo) {
    // Setting the text does not stand for leaving the field, so the exit event is called by hand
    // to run the client check.
    tela->Edit_Cliente->setText(codigo);
    tela->Edit_Cliente->OnExit(tela->Edit_Cliente);
  }
  // The item dialog as the user fills it: product, then quantity, then "Grava".
  void item(ScriptedMessages& s, const QString& produto, const QString& qtde, const QString& aviso = QString()) {
    // The callback runs later, when the button click opens the dialog. The strings are captured by
    // value because this method has returned by then; the script is captured by reference and must
    // outlive the click.
    s.expectModal(QStringLiteral("TF_DistribuicaoZudoziraDetalhe"), [this, produto, qtde, aviso, &s](TForm&) {
      auto* d = tela->F_Detalhe;
      // An empty product leaves the field untouched, which is how an existing item is modified.
      if (!produto.isEmpty()) {
        d->DBEdit1->setText(produto);
        d->DBEdit1Exit(d->DBEdit1);
      }
      // The warning is queued only after the product's exit, so it belongs to the quantity step.
      if (!aviso.isEmpty())
        s.expectMessage(TMsgDlgType::mtWarning, aviso);
      d->DBEdit2->setText(qtde);
      d->DBEdit2Exit(d->DBEdit2);
      d->B_Grava->Click();
    });
  }
  QString itens() {
    // Each item reads client:condition:product:quantity:price, in order of item key. The condition
    // is its key and not its code, so code 30 appears as 1. The inner join leaves out
    // distributions without items.
    return committed(QStringLiteral("SELECT LISTAGG(D.CODIGO_CLIENTE || ':' || D.SEQUENCIAL_CONDICAO_PAGAMENTO || ':' ||"
                                    " I.SEQUENCIAL_PRODUTO || ':' || I.QUANTIDADE || ':' || I.VALOR_UNITARIO, ',')"
                                    " WITHIN GROUP (ORDER BY I.ID_DISTRIBUICAO_ZUDOZIRA_ITEM)"
                                    " FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D"
                                    " JOIN ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM I ON I.ID_DISTRIBUICAO_ZUDOZIRA = D.ID_DISTRIBUICAO_ZUDOZIRA"));
  }
  TF_DistribuicaoZudozira* tela = nullptr;
};

TEST_F(DistribuicaoTest, ClientsAndConditionsAreChecked) {
  abreTela();
  EXPECT_EQ(tela->lblPedido->Caption(), QStringLiteral("511"));
  EXPECT_EQ(tela->lblAgente->Caption(), QStringLiteral("9 - Boi Gordo"));
  EXPECT_EQ(aDistribuir(), (QStringList{QStringLiteral("101:10"), QStringLiteral("103:6")}));
  // Two different causes, a blocked client and one of another agent, must give the same message.
  // The trace names the client code when one of them fails.
  for (const char* c : {"3", "4"}) {
    SCOPED_TRACE(c);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
    tela->Edit_Cliente->setText(QString::fromLatin1(c));
    dispatchEvent(tela, [this] { tela->Edit_ClienteExit(tela->Edit_Cliente); });
    EXPECT_EQ(script.verify(), QString());
  }
  cliente(QStringLiteral("2"));
  EXPECT_EQ(tela->Label_Cliente->Caption(), QStringLiteral("Mercado 2"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
  // No condition has code 99. The client was accepted first because the check depends on the
  // client as well.
  tela->Edit_Condicao->setText(QStringLiteral("99"));
  tela->Edit_CondicaoExit(tela->Edit_Condicao);
  EXPECT_EQ(script.verify(), QString());
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  tela->Edit_CondicaoExit(tela->Edit_Condicao);
  EXPECT_EQ(tela->Label_Condicao->Caption(), QStringLiteral("30 dias"));
}

TEST_F(DistribuicaoTest, ItemsStayWithinWhatIsLeft) {
  abreTela();
  cliente(QStringLiteral("2"));
  // This test does not call the condition's exit; the "2:1" in the stored item shows that code 30
  // was still resolved to key 1 when adding.
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  {
    ScriptedMessages script;
    item(script, QStringLiteral("101"), QStringLiteral("12"), QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 10"));
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(itens(), QStringLiteral("2:1:101:10:5"));
  // A product distributed in full leaves the grid instead of staying with zero.
  EXPECT_EQ(aDistribuir(), QStringList{QStringLiteral("103:6")});
  {
    // Nothing of 101 is left: changing the item of 10 takes up to 10; 12 is cut to 10.
    ScriptedMessages script;
    item(script, QString(), QStringLiteral("12"), QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: 10"));
    tela->b_modifica->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(itens(), QStringLiteral("2:1:101:10:5"));
  }
  {
    ScriptedMessages script;
    // 7 is below the 10 available to this item, so no warning is expected. The 3 given back show
    // up as "101:3" at the end.
    item(script, QString(), QStringLiteral("7"));
    tela->b_modifica->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(itens(), QStringLiteral("2:1:101:7:5"));
  }
  // A part of a composed product takes the composed item's price.
  ScriptedMessages script;
  item(script, QStringLiteral("103"), QStringLiteral("6"));
  tela->b_adiciona->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(itens(), QStringLiteral("2:1:101:7:5,2:1:103:6:8"));
  EXPECT_EQ(aDistribuir(), QStringList{QStringLiteral("101:3")});
}

// What is left and what the item held add up on their decimals: with 0.8 kg to distribute, an item of
// 0.1 changed to 0.8 takes it all (0.7 + 0.1 in double is 0.7999999999999999 and refused "0.8").
TEST_F(DistribuicaoTest, AnItemTakesExactlyWhatIsLeftOnTheDecimals) {
  // Runs before the screen opens, so that 0.8 replaces the seeded 10 as the quantity to
  // distribute.
  exec(
      QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 0.8, QUANTIDADE_FATURAR = 0.8 WHERE "
                     "SEQUENCIAL_ITEM_PEDIDO = 111"));
  abreTela();
  cliente(QStringLiteral("2"));
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  {
    ScriptedMessages script;
    item(script, QStringLiteral("101"), QStringLiteral("0,1"));
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Oracle writes a number below one without its leading zero, hence ".1" here against the "0,1"
  // typed on the screen.
  EXPECT_EQ(itens(), QStringLiteral("2:1:101:.1:5"));
  ScriptedMessages script;
  // No warning is passed: a limit even slightly under 0.8 would raise one and fail the verify
  // below.
  item(script, QString(), QStringLiteral("0,8"));
  tela->b_modifica->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(itens(), QStringLiteral("2:1:101:.8:5"));
}

TEST_F(DistribuicaoTest, ADistributionWithoutItemsIsReportedAndDeletedOnLeaving) {
  abreTela();
  cliente(QStringLiteral("2"));
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  {
    ScriptedMessages script;
    item(script, QStringLiteral("101"), QStringLiteral("4"));
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A distribuição de código 1 não possue itens. Verifique."));
    tela->b_exclui->click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Deleting the only item leaves the distribution itself in place; it goes only on leaving the
  // screen.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA")), QStringLiteral("1"));
  {
    ScriptedMessages script;
    // Answering no must keep the screen open, and the second message about empty distributions
    // must not appear.
    script.expectMessage(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrNo);
    tela->B_Sair->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(tela->isVisible());
  }
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."));
  tela->B_Sair->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA")), QStringLiteral("0"));
}

// Distributed on the screen, the load of a company that splits automatically bills into its
// distributions.
TEST_F(DistribuicaoTest, ADistributedLoadBillsIntoItsDistributions) {
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, FORMA_FATURAMENTO) VALUES (1, 'R')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC1D23', UF_PLACA = 'MT', NUMERO_LACRE = 'L1',"
                      " DISTRIBUIR = 'C'"));
  abreTela();
  cliente(QStringLiteral("2"));
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  // These two pairs are exactly what the order offers, 10 of 101 and 6 of 103, so the list ends up
  // empty.
  for (const auto& [produto, qtde] : {std::pair{QStringLiteral("101"), QStringLiteral("10")},
                                      std::pair{QStringLiteral("103"), QStringLiteral("6")}}) {
    ScriptedMessages script;
    item(script, produto, qtde);
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(aDistribuir(), QStringList());
  {
    // Nothing is scripted: with everything distributed, leaving must not ask the question about
    // remaining items.
    ScriptedMessages script;
    tela->B_Sair->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  abre();
  situacoes(true, true, true, true);
  auto* grid = form->cxGrid1DBTableView1;
  // The load is found by its key and ticked, so the test does not depend on its position in the
  // grid.
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == 1)
      grid->toggleCheck(row, 0);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  form->b_faturar->click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(form->distribuido);
  // The invoice is for client 2 although the order is for client 1, which shows that billing
  // followed the distribution.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1 AND CODIGO_CLIENTE = 2")),
            QStringLiteral("1"));
}

// F3 in each code field opens its lookup; the row chosen fills the field and runs its exit.
TEST_F(DistribuicaoTest, F3OpensTheLookupOfEachField) {
  // The lookup is reached through a global pointer, so the form must exist before the first F3.
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  abreTela();
  // The lookup lists `linhas` rows and the user takes the first.
  const auto escolhe = [](ScriptedMessages& s, int linhas, QStringList* valores = nullptr) {
    s.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [linhas, valores](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      EXPECT_EQ(p.Query.recordCount(), linhas);
      if (valores)
        *valores << p.Query.field(0).asString();
      p.B_OK->Click();
    });
  };
  const auto f3 = [](TComponent* campo, TKeyEvent& evento) {
    int key = VK_F3;
    evento(campo, key, Qt::NoModifier);
  };
  {
    ScriptedMessages script;
    escolhe(script, 1);  // client 3 is blocked and client 4 belongs to another agent
    f3(tela->Edit_Cliente, tela->Edit_Cliente->OnKeyDown);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(tela->Edit_Cliente->Text(), QStringLiteral("2"));
    EXPECT_EQ(tela->Label_Cliente->Caption(), QStringLiteral("Mercado 2"));
  }
  {
    ScriptedMessages script;
    escolhe(script, 1);
    f3(tela->Edit_Condicao, tela->Edit_Condicao->OnKeyDown);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(tela->Edit_Condicao->Text(), QStringLiteral("30"));
    EXPECT_EQ(tela->Label_Condicao->Caption(), QStringLiteral("30 dias"));
  }
  {
    // The product lookup of the item dialog lists what is left.
    ScriptedMessages script;
    QStringList produtos;
    // The lookup opens from inside the item dialog, so the dialog is queued first and the lookup
    // after it. The lookup fills produtos before the description is compared.
    script.expectModal(QStringLiteral("TF_DistribuicaoZudoziraDetalhe"), [this, &produtos](TForm&) {
      auto* d = tela->F_Detalhe;
      int key = VK_F3;
      d->DBEdit1->OnKeyDown(d->DBEdit1, key, Qt::NoModifier);
      EXPECT_EQ(tela->Q_ItemDistribuicao.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                QStringLiteral("Produto ") + produtos.value(0));
      // One unit fits within what is left of either product, so no warning comes whichever row is
      // first.
      d->DBEdit2->setText(QStringLiteral("1"));
      d->DBEdit2Exit(d->DBEdit2);
      d->B_Grava->Click();
    });
    // Two rows, because 101 and 103 both still have a quantity left.
    escolhe(script, 2, &produtos);
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Starting from 0 ensures that the 1 checked below comes from the lookup. It lists one row, the
  // distribution created by the item just saved.
  tela->Edit_Distribuicao->setText(QStringLiteral("0"));
  ScriptedMessages script;
  escolhe(script, 1);
  f3(tela->Edit_Distribuicao, tela->Edit_Distribuicao->OnKeyDown);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(tela->Edit_Distribuicao->Text(), QStringLiteral("1"));
  zorda::framework::F_PesquisaGlobal2->Free();
}

int main(int argc, char** argv) {
  // Qt widgets need an application object, so it is built before any test runs.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

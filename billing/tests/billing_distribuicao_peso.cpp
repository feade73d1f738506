// The butcher distribution by weight: what is left with its average weights, the weight suggested
// from the chosen average, the clients of the agents serving the order's client, the collection
// species check, and "Dis&tribuir" of a company distributing by weight.
#include "billingtest.h"

#include "billing/distribution/U_DistribuicaoZudoziraPeso.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"

#include <QApplication>

// Seeds one order with known pieces and kilos, then drives the distribution screen through its own
// event handlers and compares grid, labels and stored rows with hand-worked numbers. A test opens
// the screen with abreTela(), fills the header fields, and registers the item dialog with item()
// before it clicks b_adiciona, because the dialog's steps run inside that click. linha() reads
// what is left from the grid and itens() reads what was saved from the tables. The tests share the
// tela pointer, which TearDown frees.
class DistribuicaoPesoTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DISTRIBUICAO_ZUDOZIRA = 'M'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)"
                        " VALUES (1, '30', '30 dias')"));
    // Allows condition 1 for client situation 1, the situation clients 2 to 5 get below.
    // Edit_CondicaoExit accepts code 30 for them on the strength of this row.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 1)"));
    // The order's client 1 is served by agents 9 and 8. Client 2 of agent 9; client 3 of agent 9,
    // blocked; client 4 of agent 8; client 5 of agent 7 only.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (1, 9)"));
    // The second agent is what makes client 4 acceptable. With agent 9 alone, the tests could not
    // tell "any agent of the order's client" from "the agent on the order".
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (1, 8)"));
    // Entity ids are the client code times 100, so client 4 gets entity 400. The nested
    // conditional further down gives agent 8 to client 4, agent 7 to client 5 and agent 9 to
    // clients 2 and 3.
    for (int c : {2, 3, 4, 5}) {
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES (:e, :c, 'Entidade ' || :c, 'Casa ' || :c)"),
           {{QStringLiteral("e"), c * 100}, {QStringLiteral("c"), c}});
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE)"
                          " VALUES (:c, 'Cliente', 'Açougue ' || :c, :e, 1)"),
           {{QStringLiteral("e"), c * 100}, {QStringLiteral("c"), c}});
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (:c, :r)"),
           {{QStringLiteral("c"), c}, {QStringLiteral("r"), c == 4 ? 8 : c == 5 ? 7 : 9}});
    }
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                        " VALUES (1, SYSDATE - 1, 'B', 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Carteira', 'CA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2, 'Boleto', 'CO')"));
    // Product 101 (45 kg in its registry): 8 pieces weighed at 400 kg.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, PESO_BRUTO)"
                        " VALUES (101, 101, 'Quarto traseiro', 'PC', 45)"));
    romaneio(1, 1, hoje, {QStringLiteral("DISTRIBUIR='C'")});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " SITUACAO, CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (11, 511, 1, 1, 1, 'A', 9, 1)"));
    // The unit value of 5 comes back as the last figure of itens(), since the dialog steps never
    // type a price.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " QUANTIDADE_FATURAR, VALOR_UNITARIO) VALUES (111, 11, 101, 8, 8, 5)"));
    // Two lots of 200 kg make the 400 kg, so the shipped average is 400 / 8 = 50 kg. It differs on
    // purpose from the registry's 45 kg, which lets a test see which average was used.
    for (int l : {1, 2})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO)"
                          " VALUES (:l, 111, 101, 200)"),
           {{QStringLiteral("l"), l}});
  }
  void TearDown() override {
    // Stays null in a test that never calls abreTela(), such as the one going through
    // "Dis&tribuir". The screen goes before the base fixture takes its own things down.
    if (tela)
      tela->Free();
    BillingTest::TearDown();
  }
  void abreTela() {
    tela = zorda::ui::create<TF_DistribuicaoZudoziraPeso>(&app);
    // The load has to be set before Show(), since the screen reads its order while opening.
    tela->romaneio = 1;
    ScriptedMessages script;  // opening shows nothing
    // The script is already in place here, so verify() can report a message shown during the
    // opening.
    tela->Show();
    EXPECT_EQ(script.verify(), QString());
  }
  // Types a client code and runs the field's exit handler by hand, since setText() moves no focus.
  // The handler goes through dispatchEvent, as does the refused save in the species test.
  void cliente(const QString& codigo) {
    tela->Edit_Cliente->setText(codigo);
    dispatchEvent(tela, [this] { tela->Edit_ClienteExit(tela->Edit_Cliente); });
  }
  // "A Distribuir"'s row: quantity, weight left, and the three averages.
  QString linha() {
    // Looks at row 0 alone, which is enough because the order has a single product. Six
    // significant digits turn 290 / 6 into 48.3333, and whole numbers come out without decimals.
    auto* g = tela->DBGrid1;
    QStringList out;
    for (const char* c : {"QUANTIDADE", "PESO_A_DISTRIBUIR", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_DISTRIBUIR"})
      out << QString::number(g->rowValue(0, QString::fromLatin1(c)).toDouble(), 'g', 6);
    return out.join(u' ');
  }
  // The item dialog as the user fills it: product, quantity, then the weight when one is typed.
  void item(ScriptedMessages& s, const QString& produto, const QString& qtde, const QString& peso, double* sugerido = nullptr) {
    // Nothing runs here yet: the steps are kept and played when a later click opens the dialog.
    // The texts are therefore captured by value, while the variable behind sugerido must still be
    // alive at that click.
    s.expectModal(QStringLiteral("TF_DistribuicaoZudoziraDetalhePeso"), [this, produto, qtde, peso, sugerido](TForm&) {
      auto* d = static_cast<TF_DistribuicaoZudoziraDetalhePeso*>(tela->F_Detalhe);
      d->DBEdit1->setText(produto);
      d->DBEdit1Exit(d->DBEdit1);
      d->DBEdit2->setText(qtde);
      // Leaving the quantity is the step after which the suggested weight is read, so it must come
      // before that reading and before a typed weight replaces the suggestion.
      d->DBEdit2Exit(d->DBEdit2);
      if (sugerido)
        *sugerido = tela->Q_ItemDistribuicao.fieldByName(QStringLiteral("PESO_ZUDOZIRA")).asFloat();
      // An empty weight leaves the suggestion in the field, so the item is saved with it.
      if (!peso.isEmpty())
        d->DBEdit4->setText(peso);
      d->B_Grava->Click();
    });
  }
  QString itens() {
    // Builds one entry per item in the form distribution:client:species:quantity:weight:unit
    // value, in item order. NVL shows a distribution without species as 0.
    return committed(QStringLiteral("SELECT LISTAGG(D.ID_DISTRIBUICAO_ZUDOZIRA || ':' || D.CODIGO_CLIENTE || ':' ||"
                                    " NVL(D.ID_ESPECIE_COBRANCA, 0) || ':' || I.QUANTIDADE || ':' || I.PESO_ZUDOZIRA || ':' ||"
                                    " I.VALOR_UNITARIO, ',') WITHIN GROUP (ORDER BY I.ID_DISTRIBUICAO_ZUDOZIRA_ITEM)"
                                    " FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D"
                                    " JOIN ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM I ON I.ID_DISTRIBUICAO_ZUDOZIRA = D.ID_DISTRIBUICAO_ZUDOZIRA"));
  }
  TF_DistribuicaoZudoziraPeso* tela = nullptr;
};

TEST_F(DistribuicaoPesoTest, ClientsOfTheAgentsServingTheOrdersClient) {
  abreTela();
  EXPECT_FALSE(tela->lblAgente->isVisible());
  EXPECT_FALSE(tela->Edit_Distribuicao->isVisible());
  struct Caso {
    const char* codigo;
    const char* mensagem;  // empty: accepted
    const char* razao;
  } casos[] = {
      {"2", "", "Açougue 2"},
      {"4", "", "Açougue 4"},  // another agent of the order's client
      {"3", "Cliente bloqueado!", ""},
      {"5", "Cliente bloqueado!", ""},  // an agent that does not serve the order's client
  };
  // One screen serves the four cases, so each code is typed over the one before it. Clients 3 and
  // 5 get the same message for different reasons: a block in the history, and an agent who does
  // not serve client 1.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    ScriptedMessages script;
    // Without an expected message, verify() below checks that the accepted client brings up none.
    if (*c.mensagem)
      script.expectMessage(QString::fromUtf8(c.mensagem));
    cliente(QString::fromLatin1(c.codigo));
    EXPECT_EQ(script.verify(), QString());
    // The label is compared for accepted clients only; razao is not used for the refused ones.
    if (!*c.mensagem) {
      EXPECT_EQ(tela->Label_Cliente->Caption(), QString::fromUtf8(c.razao));
    }
  }
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
  // No payment condition has code 99. The message is compared with its blanks, the trailing one
  // included.
  tela->Edit_Condicao->setText(QStringLiteral("99"));
  tela->Edit_CondicaoExit(tela->Edit_Condicao);
  EXPECT_EQ(script.verify(), QString());
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  tela->Edit_CondicaoExit(tela->Edit_Condicao);
  EXPECT_EQ(tela->Label_Condicao->Caption(), QStringLiteral("30 dias"));
}

TEST_F(DistribuicaoPesoTest, ACollectionSpeciesOfTypeCOWithoutAccountIsRefused) {
  abreTela();
  // Client and condition are valid here, so the species is the one thing left for the save to
  // refuse.
  cliente(QStringLiteral("2"));
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  tela->Edit_Especie->setText(QStringLiteral("2"));
  tela->Edit_EspecieExit(tela->Edit_Especie);
  // Leaving the field accepts the species and shows its name. The missing account comes up only
  // when an item is added.
  EXPECT_EQ(tela->Label_especie->Caption(), QStringLiteral("Boleto"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por"
                                                                " Espécie de Cobrança! Verifique! "));
    dispatchEvent(tela, [this] { tela->b_adicionaClick(tela->b_adiciona); });
    EXPECT_EQ(script.verify(), QString());
  }
  // The refusal must come before anything is stored, so not even a header row may remain.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA")), QStringLiteral("0"));
  // The exit handler is not called for the new code, yet the saved row must carry species 1. The
  // save therefore has to go by the text in the field and not by the species accepted earlier.
  tela->Edit_Especie->setText(QStringLiteral("1"));
  ScriptedMessages script;
  item(script, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("110"));
  tela->b_adiciona->Click();
  EXPECT_EQ(script.verify(), QString());
  // Reads as distribution 2, client 2, species 1, 2 pieces, 110 kg, unit value 5.
  EXPECT_EQ(itens(), QStringLiteral("2:2:1:2:110:5"));  // the refused save drew number 1
  // The number field is hidden on opening, as the first test checks, and appears once a
  // distribution exists.
  EXPECT_TRUE(tela->Edit_Distribuicao->isVisible());
}

// The first item of a product gets no weight; once a weight is distributed, later items get the
// quantity times the chosen average (a quantity under 1 takes one whole average of what is left).
TEST_F(DistribuicaoPesoTest, WeightsFollowTheChosenAverage) {
  abreTela();
  // 8 pieces and 400 kg are left; the averages are 45 from the registry, 400 / 8 = 50 shipped and
  // 400 / 8 = 50 still to distribute.
  EXPECT_EQ(linha(), QStringLiteral("8 400 45 50 50"));
  cliente(QStringLiteral("2"));
  tela->Edit_Condicao->setText(QStringLiteral("30"));
  {
    ScriptedMessages script;
    // Starts at -1 so that a dialog that never ran is not mistaken for a suggestion of 0.
    double sugerido = -1;
    item(script, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("110"), &sugerido);
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(sugerido, 0);
  }
  // 8 - 2 = 6 pieces and 400 - 110 = 290 kg are left. The shipped average keeps its 50, while the
  // average to distribute falls to 290 / 6.
  EXPECT_EQ(linha(), QStringLiteral("6 290 45 50 48.3333"));
  struct Caso {
    int modo;
    const char* qtde;
    double peso;
  } casos[] = {{0, "2", 90}, {1, "2", 100}, {2, "3", 145}, {2, "0.5", 290.0 / 6}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.qtde);
    tela->cxRadioGroup1->setItemIndex(c.modo);
    ScriptedMessages script;
    double sugerido = -1;
    item(script, QStringLiteral("101"), QString::fromLatin1(c.qtde), QString(), &sugerido);
    // The weight suggested is checked, then the item is undone so each case starts from the same rest.
    tela->b_adiciona->Click();
    EXPECT_EQ(script.verify(), QString());
    // 290 / 6 has no exact binary value, so the weights are compared within a tolerance.
    EXPECT_NEAR(sugerido, c.peso, 1e-6);
    // Item 1 is the one of 110 kg and must stay: without a distributed weight the suggestion would
    // be 0 again.
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM WHERE ID_DISTRIBUICAO_ZUDOZIRA_ITEM > 1"));
    // Makes the screen read the rest again, so the next case starts from 6 pieces and 290 kg.
    tela->Atualiza();
  }
  // Every item went into the client's one distribution.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA")), QStringLiteral("1"));
}

TEST_F(DistribuicaoPesoTest, DistribuirOpensTheDistributionByWeight) {
  abre();
  situacoes(true, true, true, true);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_DistribuicaoZudoziraPeso"), [](TForm& f) {
    auto& tela = static_cast<TF_DistribuicaoZudoziraPeso&>(f);
    // The label shows the order's number, 511, and not its key, 11.
    EXPECT_EQ(tela.lblPedido->Caption(), QStringLiteral("511"));
    // One row for the product, although two lots were weighed.
    EXPECT_EQ(tela.DBGrid1->rowCount(), 1);
    tela.Close();
  });
  form->b_distribuirClick(form->b_distribuir);
  EXPECT_EQ(script.verify(), QString());
}

// The lookups of this screen: the clients of every agent serving the order's client, the species,
// and the client's own distributions.
TEST_F(DistribuicaoPesoTest, LookupsOfTheHeader) {
  // The search form is a global that this test creates before the lookups need it, and frees
  // itself at the end.
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  abreTela();
  const auto f3 = [](TComponent* campo, TKeyEvent& evento) {
    // The key is a named variable so that a handler taking it by reference has something to bind
    // to.
    int key = VK_F3;
    evento(campo, key, Qt::NoModifier);
  };
  struct Caso {
    TEdit* campo;
    QStringList primeiraColuna;
  } casos[] = {
      {tela->Edit_Cliente, {QStringLiteral("2"), QStringLiteral("4")}},
      {tela->Edit_Especie, {QStringLiteral("1"), QStringLiteral("2")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo->objectName().toStdString());
    ScriptedMessages script;
    QStringList lidos;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&lidos](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        lidos << p.Query.field(0).asString();
      // The loop above leaves the query past its last row. Going back to the first makes OK pick
      // client 2 and species 1, whose names are checked after the loop.
      p.Query.first();
      p.B_OK->Click();
    });
    f3(c.campo, c.campo->OnKeyDown);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(lidos, c.primeiraColuna);
  }
  EXPECT_EQ(tela->Label_Cliente->Caption(), QStringLiteral("Açougue 2"));
  EXPECT_EQ(tela->Label_especie->Caption(), QStringLiteral("Carteira"));
  zorda::framework::F_PesquisaGlobal2->Free();
}

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget, so it is built ahead of the tests.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

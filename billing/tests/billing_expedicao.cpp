// The expedition tab: the order look-up and its messages, the item checks before each post, the
// posted item written at once and the conclusion of the order's expedition.
#include "billingtest.h"

#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"

#include <QApplication>

// Plays the user on the expedition tab: orders are stored, a number is looked up, cells are typed,
// the order is concluded, and the screen and the tables are then compared with what is expected.
// Each test inserts its orders with pedidoExpedicao before abre opens the screen, and localiza
// then searches for one of them. A ScriptedMessages object has to exist before the click that
// raises a box, and its verify gives an empty text when the boxes came as scripted. Rows are read
// back with SQL, since the grid also shows proposed values that no post has written.
class ExpedicaoTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 1"));
    // The items inserted by this fixture all point at product 1, so its net weight of 20 drives
    // the proposals: 4 boxes become 4 * 20 = 80 kg and 60 kg become 60 / 20 = 3 boxes.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO)"
                        " VALUES (1, 101, 'Costela', 20)"));
  }
  // An order of company 1 without a load; its items as (unit type, quantity, already expedited).
  void pedidoExpedicao(int seq, const QString& situacao, int expedido, const QList<std::tuple<QString, double, int>>& itens,
                       int empresa = 1) {
    // The key is bound to NUMERO_PEDIDO as well, so a test types the order's key to find it.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SITUACAO, EXPEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:s, :s, :e, 1, :x, :d, 1)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("e"), empresa}, {QStringLiteral("x"), situacao},
          {QStringLiteral("d"), expedido}});
    // Item keys are the order's key times ten plus a counter from 1, so order 7 holds 71, 72 and
    // 73. An eleventh item would get 81, the first key of order 8.
    int n = 0;
    for (const auto& [tipo, quantidade, exp] : itens)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                          " QUANTIDADE, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, EXPEDIDO, QUANTIDADE_FATURAR)"
                          " VALUES (:i, :s, 1, :q, :t, 'B', :x, :q)"),
           {{QStringLiteral("i"), seq * 10 + ++n}, {QStringLiteral("s"), seq}, {QStringLiteral("q"), quantidade},
            {QStringLiteral("t"), tipo}, {QStringLiteral("x"), exp}});
  }
  void localiza(const QString& numero) {
    form->edtPedidoExpedicao->setText(numero);
    form->btnLocalizaPedidos->Click();
  }
  // Finding the column by its field keeps the cell checks valid when columns move.
  int colunaItens(const char* campo) { return form->grdItemPedido->columnOfField(QString::fromLatin1(campo)); }
};

TEST_F(ExpedicaoTest, LookUpMessages) {
  pedidoExpedicao(1, QStringLiteral("F"), 1, {{QStringLiteral("U"), 5, 1}});
  // Expedited but in situation E: it gets the approval warning and not the question about
  // changing, so the situation is judged before the expedited flag.
  pedidoExpedicao(2, QStringLiteral("E"), 1, {{QStringLiteral("U"), 5, 1}});
  pedidoExpedicao(3, QStringLiteral("E"), 0, {{QStringLiteral("U"), 5, 0}});
  pedidoExpedicao(4, QStringLiteral("A"), 1, {{QStringLiteral("U"), 5, 1}});
  pedidoExpedicao(5, QStringLiteral("A"), 1, {{QStringLiteral("U"), 5, 1}}, 2);  // another company
  abre();
  // No tab is chosen by the test, so the expedition tab has to be the one shown on opening.
  ASSERT_EQ(form->pgcPrincipal->currentWidget(), form->tbsExpedicao);
  const QString aprovado = QStringLiteral("Pedido deve estar com situação \"Aprovado\".");
  const QString pergunta = QStringLiteral("Pedido já foi expedido. Deseja alterar os dados de expedição?");
  // The cases share one screen. The accepted look-up is last, so each refusal is checked with no
  // order left open by an earlier case.
  const struct {
    QString numero;
    TMsgDlgType tipo;
    QString mensagem;
    int resposta;
    bool aberto;  // the order stays open, its items focused
  } cases[] = {
      {QString(), TMsgDlgType::mtWarning, QStringLiteral("Informe o número do pedido!"), mrOk, false},
      {QStringLiteral("99"), TMsgDlgType::mtWarning, QStringLiteral("Pedido não encontrado!"), mrOk, false},
      {QStringLiteral("5"), TMsgDlgType::mtWarning, QStringLiteral("Pedido não encontrado!"), mrOk, false},
      {QStringLiteral("1"), TMsgDlgType::mtWarning, QStringLiteral("Pedido já faturado. Nenhuma alteração será permitida."), mrOk,
       false},
      {QStringLiteral("2"), TMsgDlgType::mtWarning, aprovado, mrOk, false},
      {QStringLiteral("3"), TMsgDlgType::mtWarning, aprovado, mrOk, false},
      {QStringLiteral("4"), TMsgDlgType::mtConfirmation, pergunta, mrNo, false},
      {QStringLiteral("4"), TMsgDlgType::mtConfirmation, pergunta, mrYes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.numero + u' ' + c.mensagem).toStdString());
    ScriptedMessages script;
    script.expectMessage(c.tipo, c.mensagem, c.resposta);
    localiza(c.numero);
    EXPECT_EQ(script.verify(), QString());
    // Both queries follow the outcome: a refusal leaves them closed even where the order itself
    // exists, as with orders 1 to 3, or 4 answered with No.
    EXPECT_EQ(form->Q_Pedido.isActive(), c.aberto);
    EXPECT_EQ(form->Q_Item_Pedido.isActive(), c.aberto);
    if (c.aberto) {
      EXPECT_EQ(form->ActiveControl(), form->grdItemPedido);
      EXPECT_EQ(form->grdItemPedido->SelectedIndex(), colunaItens("QUANTIDADE_EXPEDIDO"));
    } else {
      EXPECT_EQ(form->ActiveControl(), form->edtPedidoExpedicao);
    }
  }
}

TEST_F(ExpedicaoTest, ItemsProposeBandsAndWriteEachPost) {
  // Sold by unit: 4 boxes of 20 kg; by weight: 60 kg make 3 boxes.
  pedidoExpedicao(7, QStringLiteral("A"), 0, {{QStringLiteral("U"), 4, 0}, {QStringLiteral("K"), 60, 0}});
  abre();
  {
    ScriptedMessages script;
    localiza(QStringLiteral("7"));
    EXPECT_EQ(script.verify(), QString());
  }
  auto* g = form->grdItemPedido;
  // Two columns without a band, then two for what was sold and two for what is expedited. Column 4
  // therefore has the heading of its band and its own title joined by a slash.
  EXPECT_EQ(g->bands(), (QStringList{QString(), QString(), QStringLiteral("Vendido"), QStringLiteral("Vendido"),
                                     QStringLiteral("Expedido"), QStringLiteral("Expedido")}));
  EXPECT_EQ(g->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Expedido / Quantidade"));
  ASSERT_EQ(g->rowCount(), 2);
  const int qtd = colunaItens("QUANTIDADE_EXPEDIDO"), peso = colunaItens("QUANTIDADE_PESO");
  EXPECT_EQ(g->rowText(0, qtd), QStringLiteral("4,00"));
  EXPECT_EQ(g->rowText(0, peso), QStringLiteral("80,000"));
  EXPECT_EQ(g->rowText(1, qtd), QStringLiteral("3,00"));
  EXPECT_EQ(g->rowText(1, peso), QStringLiteral("60,000"));
  EXPECT_FALSE(g->cellEditable(colunaItens("QUANTIDADE_UND_PEDIDO")));

  // A typed cell is written at once: expedited, to bill, and not expedited until the conclusion.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 71"));
  ScriptedMessages script;
  ASSERT_TRUE(g->setCellText(0, qtd, QStringLiteral("3")));
  EXPECT_EQ(script.verify(), QString());
  // The row was inserted with 4 to bill and flagged as expedited just before the edit. The post
  // leaves 3 expedited, 3 to bill and flag 0. The weight stays at the proposed 80, so a typed
  // quantity does not recompute it to 60.
  EXPECT_EQ(committed(QStringLiteral("SELECT QUANTIDADE_EXPEDIDO || '|' || QUANTIDADE_FATURAR || '|' || QUANTIDADE_PESO || '|'"
                                     " || EXPEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 71")),
            QStringLiteral("3|3|80|0"));
}

TEST_F(ExpedicaoTest, EmptyOrNegativeQuantityAndNegativeWeightRefusedWithFocus) {
  pedidoExpedicao(7, QStringLiteral("A"), 0, {{QStringLiteral("U"), 4, 0}});
  abre();
  localiza(QStringLiteral("7"));
  auto* g = form->grdItemPedido;
  const int qtd = colunaItens("QUANTIDADE_EXPEDIDO"), peso = colunaItens("QUANTIDADE_PESO");
  const QString quantidade = QStringLiteral("A \"quantidade\" não pode ser menor que zero!");
  // An empty quantity is refused with the same text as -1, so it is not taken as zero.
  const struct {
    int coluna;
    QString texto;
    QString mensagem;
    int foco;
  } cases[] = {
      {qtd, QString(), quantidade, qtd},
      {qtd, QStringLiteral("-1"), quantidade, qtd},
      {peso, QStringLiteral("-0,5"), QStringLiteral("O \"peso\" não pode ser menor zero!"), peso},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texto.toStdString());
    // Starting at column 0 makes the later column check prove that the refusal moved the
    // selection.
    g->setSelectedIndex(0);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
    // As the grid's editor finishes: the refusal shows its message and the post does not happen.
    EXPECT_FALSE(g->model()->setData(g->model()->index(0, c.coluna), c.texto, Qt::EditRole));
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(form->ActiveControl(), g);
    EXPECT_EQ(g->SelectedIndex(), c.foco);
    EXPECT_EQ(form->Q_Item_Pedido.state(), zorda::data::DataSetState::Edit);
    // The refused value is still in the edited row; cancelling lets the next case start from the
    // stored one.
    form->Q_Item_Pedido.cancel();
  }
  // The insert left both columns null and NVL shows that as -9, so neither a refusal nor the
  // displayed proposal was written.
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(QUANTIDADE_EXPEDIDO, -9) || '|' || NVL(QUANTIDADE_PESO, -9)"
                                     " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 71")),
            QStringLiteral("-9|-9"));
}

TEST_F(ExpedicaoTest, ConclusionExpeditesEveryItem) {
  pedidoExpedicao(7, QStringLiteral("A"), 0, {{QStringLiteral("U"), 4, 0}, {QStringLiteral("K"), 60, 1}, {QStringLiteral("U"), 1, 0}});
  pedidoExpedicao(8, QStringLiteral("A"), 0, {{QStringLiteral("U"), 4, 0}});
  abre();
  localiza(QStringLiteral("7"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja concluir a expedição do pedido?"), mrNo);
    form->btnConcluirExpedicao->Click();
    EXPECT_EQ(script.verify(), QString());
    // Of the three items one was inserted as expedited, so a sum of 1 means that No changed
    // nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(EXPEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7")),
              QStringLiteral("1"));
  }
  // F5 anywhere on the screen concludes too.
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja concluir a expedição do pedido?"), mrYes);
  int key = VK_F5;
  form->FormKeyDown(form, key, Qt::NoModifier);
  EXPECT_EQ(script.verify(), QString());
  // Items 71 to 73 of order 7 are expedited, including the one that already was, while item 81 of
  // order 8 keeps its 0.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(EXPEDIDO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO)"
                                     " FROM ZORDA_VEN.ITEM_PEDIDO")),
            QStringLiteral("1,1,1,0"));
  EXPECT_FALSE(form->Q_Pedido.isActive());
  EXPECT_EQ(form->edtPedidoExpedicao->Text(), QString());
  EXPECT_EQ(form->ActiveControl(), form->edtPedidoExpedicao);
}

// Widgets need a QApplication, so it is built before the tests run and outlives them.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The order editor raising a price release for the item under the cursor: the release list it
// created unseen, an existing release opened for change, a new one filled from the order and the
// item, and the request emptied afterwards.

#include "orderstest.h"
#include "sales/returns/U_LiberacaoPreco.h"
#include "sales/returns/U_LiberacaoPrecoDetalhe.h"

#include <QApplication>

using zorda::sales::returns::F_LiberacaoPreco;
using zorda::sales::returns::F_LiberacaoPrecoDetalhe;
using zorda::sales::returns::TF_LiberacaoPrecoDetalhe;

namespace {

// Column names such as "Preço Liberado" and the refusal text hold accented letters, so they are
// decoded explicitly as UTF-8.
QString u(const char* s) { return QString::fromUtf8(s); }

// The tests share one starting point: order 7001 on the table with key 4, with item 70011 priced
// at 5 against a table price of 6. That cut is 1/6, about 16.7 %, which lies inside the 0 to 20
// band.
class LiberacaoPrecoPedido : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    // Table 14 prices the product at 6 and negotiates no quantity; the user releases up to 20 %.
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA)"
         " VALUES (4, 14, 'Tabela livre', 'UN', 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (4, 1)");
    exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (4, 1, 6)");
    exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (1, 0, 20, 'P')");
    // USER resolves to the account the test is connected as, so the band is granted without naming
    // a login.
    exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) SELECT 1, USER FROM DUAL");
    pedido(7001, {QStringLiteral("SEQUENCIAL_TABELA_PRECO=4")});
    item(70011, 7001, {QStringLiteral("VALOR_UNITARIO=5")});
  }
  // Opens the editor on order 7001. A test that needs another order, or has to change the list
  // first, runs these three steps itself.
  void abre() {
    criaLista();
    abreLista(7001);
    abreEditor();
  }
  // Stores a release that already exists. The rows differ in id, prices and bound item, while
  // client, representative, table, product and due date are fixed, so several of them compete for
  // the same order item.
  void liberacao(int id, const char* item, double anterior, double liberado) {
    // The item goes into the SQL as bare text, so "NULL" becomes a real NULL and "70021" a number.
    // It fills %4, which is why it is passed last here although it is the second parameter.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                        " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO,"
                        " PESO_MINIMO_LIBERACAO, SEQUENCIAL_ITEM_PEDIDO) VALUES (%1, 1, 900, 1, 4, 1, %2, %3, DATE '2024-03-01', 0, %4)")
             .arg(id)
             .arg(anterior)
             .arg(liberado)
             .arg(u(item)));
  }
};

TEST_F(LiberacaoPrecoPedido, OEditorDoPedidoCriaEFreiaALista) {
  abre();
  ASSERT_NE(F_LiberacaoPreco.get(), nullptr);
  EXPECT_EQ(F_LiberacaoPreco->Owner(), detalhe);
  EXPECT_FALSE(F_LiberacaoPreco->isVisible());
  EXPECT_NE(F_LiberacaoPrecoDetalhe.get(), nullptr);
  // Freeing the owner must take the list with it, and F_LiberacaoPreco is expected to read null
  // afterwards without being reset here.
  detalhe->Free();
  detalhe = nullptr;
  EXPECT_EQ(F_LiberacaoPreco.get(), nullptr);
}

TEST_F(LiberacaoPrecoPedido, NovaLiberacaoPreenchidaDoPedido) {
  abre();
  // The handler is registered before the call because the form is modal: these checks run while
  // LiberacaoPrecoItem() is still waiting, when the request is still filled.
  inesperadas->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
    auto& ed = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
    zorda::data::Query& m = *ed.MainTable;
    auto v = [&](const char* c) { return m.fieldByName(u(c)).asString(); };
    // The request resolved into the stored keys and the table price.
    EXPECT_EQ(v("CODIGO_CLIENTE") + u("|") + v("Cliente") + u("|") + v("CODIGO_REPRESENTANTE") + u("|") + v("SEQUENCIAL_TABELA_PRECO") +
                  u("|") + v("SEQUENCIAL_PRODUTO") + u("|") + v("Produto") + u("|") + v("Preço Anterior") + u("|") + v("Preço Liberado"),
              u("900|Cliente|1|4|1|Alcatra|6|5"));
    // From the order only the released price and the forced sale stay open; one request, one release.
    EXPECT_FALSE(ed.B_Novo->isEnabled());
    // The widget name is added to the failure text, since the loop would otherwise not tell which
    // control stayed enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{ed.DBEdit3, ed.DBEdit1, ed.DBEdit5, ed.DBEdit6, ed.DBEdit2, ed.DBEdit9,
                                                      ed.AdrockDBDateTimeEdit1, ed.SpeedButton1, ed.SpeedButton2, ed.SpeedButton3,
                                                      ed.SpeedButton4, ed.SpeedButton8})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ed.DBEdit4->isEnabled());
    EXPECT_TRUE(ed.chkVendaLiberada->isEnabled());
    EXPECT_EQ(ed.vLiberacaoTelaPedido.size(), 1u);
    ed.B_Grava->Click();
  });
  detalhe->LiberacaoPrecoItem();
  EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
  // The previous price 6 comes from the table and the released 5 from the item's VALOR_UNITARIO.
  // NVL turns the missing payment condition into '-', so an empty column shows in the joined text.
  EXPECT_EQ(committed(QStringLiteral(
                "SELECT CODIGO_EMPRESA || '|' || CODIGO_CLIENTE || '|' || CODIGO_REPRESENTANTE || '|' || SEQUENCIAL_TABELA_PRECO || '|' ||"
                " NVL(TO_CHAR(SEQUENCIAL_CONDICAO_PAGAMENTO), '-') || '|' || SEQUENCIAL_PRODUTO || '|' || PRECO_ANTERIOR || '|' ||"
                " PRECO_LIBERADO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || PESO_MINIMO_LIBERACAO || '|' ||"
                " SEQUENCIAL_ITEM_PEDIDO || '|' || LIBERADO_PRECO_FORA_ALCADA FROM ZORDA_VEN.LIBERACAO_PRECO")),
            QStringLiteral("1|900|1|4|-|1|6|5|08/03/2024|0|70011|0"));
}

TEST_F(LiberacaoPrecoPedido, LiberacaoExistenteSoMudaOPrecoLiberado) {
  pedido(7002, {QStringLiteral("SEQUENCIAL_TABELA_PRECO=4"), QStringLiteral("DATA_EMISSAO=DATE '2024-03-01'")});
  item(70021, 7002, {QStringLiteral("VALOR_UNITARIO=5.2")});
  liberacao(50, "NULL", 6.5, 5.5);
  liberacao(51, "70021", 6.5, 5.8);  // bound to the item: taken first
  liberacao(52, "99999", 6.5, 5.9);  // bound to another item
  criaLista();
  abreLista(7002);
  // A new parameter value takes effect when the query runs again, hence the close and open before
  // the editor is opened. The date matches both the order's issue date and the due date of the
  // stored releases.
  lista->MainTable->paramByName(QStringLiteral("DATA")).setValue(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  lista->MainTable->close();
  lista->MainTable->open();
  abreEditor();
  inesperadas->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm& f) {
    auto& ed = static_cast<TF_LiberacaoPrecoDetalhe&>(f);
    // Release 50 has the lower id and was inserted first, so simply taking the first row would
    // fail here.
    EXPECT_EQ(ed.MainTable->fieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).asInteger(), 51);
    // The item's 5.2 has already replaced the stored 5.8 before anything is saved.
    EXPECT_EQ(ed.MainTable->fieldByName(u("Preço Liberado")).asFloat(), 5.2);
    ed.B_Grava->Click();
  });
  detalhe->LiberacaoPrecoItem();
  EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
  // Release 51 keeps its previous price of 6.5, although the table now says 6, and its due date.
  // Rows 50 and 52 stay untouched, and an extra row would show up in the list.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_LIBERACAO_PRECO || ':' || PRECO_ANTERIOR || '/' || PRECO_LIBERADO || '/' ||"
                                     " TO_CHAR(DATA_VENCIMENTO, 'DD/MM'), ' ') WITHIN GROUP (ORDER BY ID_LIBERACAO_PRECO)"
                                     " FROM ZORDA_VEN.LIBERACAO_PRECO")),
            u("50:6.5/5.5/01/03 51:6.5/5.2/01/03 52:6.5/5.9/01/03"));
}

TEST_F(LiberacaoPrecoPedido, RecusaEErro) {
  // A planned mix not yet reached refuses the release.
  pedido(7003, {QStringLiteral("SEQUENCIAL_TABELA_PRECO=2"), QStringLiteral("QUANTIDADE_PREVISTA=500")});
  item(70031, 7003);
  criaLista();
  abreLista(7003);
  abreEditor();
  // The refusal depends on a remaining mix above zero, so the test stops here if the data does not
  // produce one.
  ASSERT_GT(lista->MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).asFloat(), 0);
  inesperadas->expectMessage(TMsgDlgType::mtError, u("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"));
  detalhe->LiberacaoPrecoItem();
  // Checked at this point so that the message is tied to the refusal and not to the second half of
  // the test.
  EXPECT_EQ(inesperadas->verify(), QString());
  // Both forms are released because abre() builds them again, this time for order 7001.
  detalhe->Free();
  detalhe = nullptr;
  lista->Free();
  lista = nullptr;
  // An error on the way leaves the request empty and the items read again.
  abre();
  // With the sequence gone, raising a new release has to fail. Oracle commits DDL at once, so a
  // rollback would not bring it back.
  exec("DROP SEQUENCE ZORDA_VEN.SQ_LIBERACAO_PRECO");
  detalhe->Q_Item_Pedido.close();
  detalhe->Q_Item_Pedido.open();
  EXPECT_ANY_THROW(detalhe->LiberacaoPrecoItem());
  EXPECT_TRUE(F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.empty());
  EXPECT_TRUE(detalhe->Q_Item_Pedido.isActive());
  // The failed attempt must not leave a partial release behind.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget exists, and it has to outlive the forms the
  // tests create.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

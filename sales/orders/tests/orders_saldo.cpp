// The stock balance query of the order list: allocated, sold and left to sell per product of the
// user's region or team, and its printed page.
#include "platform/printing/printdialogs.h"
#include "platform/printing/reportpage.h"
#include "sales/orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "sales/orders/tests/orderstest.h"

#include <QApplication>

class OrdersSaldoTest : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (2, 7, 'Picanha', 1)");
    exec("INSERT INTO ZORDA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA, DATA) VALUES (1, 1, DATE '2024-03-08')");
    exec("INSERT INTO ZORDA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (1, 1, 1)");
    exec("INSERT INTO ZORDA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (2, 1, 2)");
    exec("INSERT INTO ZORDA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_REGIAO, ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA,"
         " QUANTIDADE_INICIAL, QUANTIDADE_REALOCADA, VENDIDO) VALUES (1, 1, 1, 100, 20, 70)");
    // Nothing allocated at first: not listed, whatever was reallocated or sold.
    exec("INSERT INTO ZORDA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_REGIAO, ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA,"
         " QUANTIDADE_INICIAL, QUANTIDADE_REALOCADA, VENDIDO) VALUES (2, 2, 1, 0, 30, 5)");
    criaLista();
    lista->Data->setDate(hoje);
    lista->ComboCampo->setItemIndex(6);
    lista->Word_Search->setText(QStringLiteral("1"));
  }
  void TearDown() override {
    if (saldo)
      saldo->Free();
    OrdersTest::TearDown();
  }
  TF_DigitacaoPedidoConsultaSaldo* abre() {
    saldo = zorda::ui::create<TF_DigitacaoPedidoConsultaSaldo>(lista);
    saldo->FormShow(saldo);
    return saldo;
  }
  TF_DigitacaoPedidoConsultaSaldo* saldo = nullptr;
};

TEST_F(OrdersSaldoTest, AlocadoVendidoESaldoDaRegiao) {
  abre();
  ASSERT_EQ(saldo->cxGrid1->rowCount(), 1);
  EXPECT_EQ(saldo->cxGrid1->rowValue(0, QStringLiteral("DESCRICAO_PRODUTO")).toString(), QStringLiteral(" 000101-Alcatra"));
  EXPECT_EQ(saldo->cxGrid1->rowValue(0, QStringLiteral("ESTOQUE")).toDouble(), 120);
  EXPECT_EQ(saldo->cxGrid1->rowValue(0, QStringLiteral("VENDIDOS")).toDouble(), 70);
  EXPECT_EQ(saldo->cxGrid1->rowValue(0, QStringLiteral("DISPONIVEL")).toDouble(), 50);
  EXPECT_EQ(saldo->Q_Regiao.fieldByName(QStringLiteral("REGIAO_VENDA")).asString(), QStringLiteral(" 001 - Norte"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  saldo->B_Imprime->Click();
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const QStringList textos = dialogos.reportPreviews.at(0)->pages.at(0).texts();
  for (const char* t : {"Saldo Estoque", "Região de Venda:", " 001 - Norte", "Data:", "08/03/2024", " 000101-Alcatra", "120,000", "70,000",
                        "50,000", "Usuário:"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << textos.join(u'|').toStdString();
}

TEST_F(OrdersSaldoTest, SemRegiaoOuFiltroDesconhecido) {
  lista->Word_Search->setText(QString());
  abre();
  EXPECT_EQ(saldo->cxGrid1->rowCount(), 0) << "region 0";
  saldo->Free();
  saldo = nullptr;
  exec("UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'X'");
  abre();
  EXPECT_EQ(saldo->cxGrid1->rowCount(), 0);
  zorda::printing::ScriptedPrintDialogs dialogos;
  saldo->B_Imprime->Click();
  EXPECT_EQ(dialogos.reportPreviews.size(), 0) << "nothing to print";
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

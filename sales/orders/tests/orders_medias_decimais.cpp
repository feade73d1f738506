// Weights of an order item on decimals: the item dialog's "Peso Médio :" caption (which the price reads
// back as its factor) is the expedited weight per unit, or the stock's average weight, rounded once to
// three places with halves away from zero; a re-invoiced unit item's weight is the decimal product.
#include "sales/orders/tests/orderstest.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class MediasDecimais : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG'");
    pedido(8001);
  }
  void TearDown() override {
    if (F_DigitacaoPedidoDetalheProduto.get())
      F_DigitacaoPedidoDetalheProduto->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    OrdersTest::TearDown();
  }
  // The captions of item `seq` of order 8001 after the averages were worked out in its dialog.
  QString media(int seq) {
    if (!lista) {
      criaLista();
      abreLista(8001);
      abreEditor();
    }
    detalhe->Q_Item_Pedido.close();
    detalhe->Q_Item_Pedido.open();
    EXPECT_TRUE(detalhe->Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), seq));
    if (!F_DigitacaoPedidoDetalheProduto.get()) {
      auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
      F_DigitacaoPedidoDetalheProduto = dlg;
      dlg->MainTable = &detalhe->Q_Item_Pedido;
    }
    TF_DigitacaoPedidoDetalheProduto& dlg = *F_DigitacaoPedidoDetalheProduto;
    detalhe->Q_Item_Pedido.edit();
    dlg.CalculaMedia();
    const QString texto = dlg.lbDescMedia->Caption() + dlg.lbMedia->Caption();
    detalhe->Q_Item_Pedido.cancel();
    return texto;
  }
};

// Items sold by the unit, already expedited: weight ÷ units. 2,001 kg over 2 units is 1,0005 (in
// binary 1,000499…, which showed 1,000); 1 000,10 over 3 is 333,3666… .
TEST_F(MediasDecimais, OPesoMedioDaExpedicaoArredondaOQuocienteExato) {
  const struct {
    const char* peso;
    const char* unidades;
    const char* mostrada;
  } casos[] = {{"2.001", "2", "1,001"}, {"1000.101", "2", "500,051"}, {"2.013", "2", "1,007"}, {"1000.10", "3", "333,367"}, {"8.002", "4", "2,001"}};
  int seq = 80010;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.peso);
    item(++seq, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("EXPEDIDO=1"),
                       QStringLiteral("QUANTIDADE_PESO=%1").arg(QLatin1String(c.peso)),
                       QStringLiteral("QUANTIDADE_EXPEDIDO=%1").arg(QLatin1String(c.unidades))});
    EXPECT_EQ(media(seq), u("Peso Médio :") + QLatin1String(c.mostrada));
  }
}

// The total of an expedited item sold by the unit and priced by the kilogram takes the average weight
// as the quotient it is: 3 units at 100,00 a kilogram of 2,002 kg over 3 units is 200,20 (the average
// first cut to 0,6673 gave 200,19); 4,35 kg over 3 at 1,13 for 3 units is 4,9155, total 4,92; 2,002 kg
// over 3 at 7,50 for 3 units is 15,015 to the digit, the half cent going to the even 15,02 (the average
// cut to twelve places made it 15,01499… and 15,01).
TEST_F(MediasDecimais, OTotalMultiplicaOPesoMedioSemCortarAsCasas) {
  const struct {
    const char* peso;
    const char* unidades;
    const char* unitario;
    const char* quantidade;
    const char* total;
  } casos[] = {{"2.002", "3", "100", "3", "200.2"}, {"4.35", "3", "1.13", "3", "4.92"}, {"1000.1", "3", "0.57", "3", "570.06"},
               {"2.01", "7", "1.14", "7", "2.29"}, {"2.002", "3", "7.5", "3", "15.02"}};
  criaLista();
  abreLista(8001);
  abreEditor();
  int seq = 80020;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.peso);
    item(++seq, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("EXPEDIDO=1"),
                       QStringLiteral("QUANTIDADE_PESO=%1").arg(QLatin1String(c.peso)),
                       QStringLiteral("QUANTIDADE_EXPEDIDO=%1").arg(QLatin1String(c.unidades)),
                       QStringLiteral("VALOR_UNITARIO=%1").arg(QLatin1String(c.unitario)),
                       QStringLiteral("QUANTIDADE=%1").arg(QLatin1String(c.quantidade)), QStringLiteral("DESCONTO=0")});
    detalhe->Q_Item_Pedido.close();
    detalhe->Q_Item_Pedido.open();
    ASSERT_TRUE(detalhe->Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), seq));
    auto* dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
    F_DigitacaoPedidoDetalheProduto = dlg;
    dlg->MainTable = &detalhe->Q_Item_Pedido;
    detalhe->Q_Item_Pedido.edit();
    dlg->Valor_Total();
    EXPECT_EQ(detalhe->Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency().toString(), QLatin1String(c.total));
    detalhe->Q_Item_Pedido.cancel();
    dlg->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
  }
}

// Not expedited, with reserved stock: the stock's average weight per unit, rounded once to three
// places. The mean of 1,001 and 1,000 is 1,0005 (in binary 1,000499…, which showed 1,000).
TEST_F(MediasDecimais, OPesoMedioDoEstoqueArredondaSeusDecimais) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ESTOQUE_RESERVADO = 1");
  const struct {
    const char* primeiro;
    const char* segundo;
    const char* mostrada;
  } casos[] = {{"1.001", "1.000", "1,001"}, {"2.012", "2.013", "2,013"}, {"1000.1", "1000.1", "1.000,100"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.primeiro);
    exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
    item(80011, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("PESO_MEDIO_ESTOQUE=%1").arg(QLatin1String(c.primeiro))});
    item(80012, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("PESO_MEDIO_ESTOQUE=%1").arg(QLatin1String(c.segundo))});
    EXPECT_EQ(media(80011), u("Peso Médio :") + QLatin1String(c.mostrada));
  }
}

// Re-invoicing a unit item: its weight is quantity × the product's weight over the units per package,
// on the decimals, to the three places of its column (3 × 4,225 / 2 is 6,3375, stored 6,338; in binary
// 6,33749…, stored 6,337).
TEST_F(MediasDecimais, ORefaturamentoPesaAUnidadeNosDecimais) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_TABELA_PRECO = 1");
  exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (1, 1, 'Bovinos')");
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_LINHA_PRODUTO = 1 WHERE SEQUENCIAL_PRODUTO = 1");
  exec("INSERT INTO ZORDA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 10)");
  const struct {
    const char* pesoProduto;
    const char* embalagem;
    int quantidade;
    const char* peso;
  } casos[] = {{"4.225", "2", 3, "6.338"}, {"0.141", "2", 3, "0.212"}, {"0.603", "6", 1, "0.101"}, {"1.13", "0", 3, "3.39"}, {"2.001", "2", 1, "1.001"}};
  item(80011, 8001, {QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("QUANTIDADE_EXPEDIDO=5"), QStringLiteral("QUANTIDADE_PESO=10")});
  criaLista();
  abreLista(8001);
  abreEditor(QStringLiteral("BO"));
  zorda::data::Query& itens = detalhe->Q_Item_Pedido;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pesoProduto);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET PESO_LIQUIDO = %1, QUANTIDADE_EMBALAGEM = %2 WHERE SEQUENCIAL_PRODUTO = 1")
             .arg(QLatin1String(c.pesoProduto), QLatin1String(c.embalagem)));
    exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 10");
    itens.close();
    itens.open();
    itens.edit();
    itens.fieldByName(QStringLiteral("QUANTIDADE")).setValue(c.quantidade);
    ScriptedMessages msgs;
    itens.post();
    itens.applyUpdates();
    itens.commitUpdates();
    EXPECT_EQ(msgs.messages.size(), 0u);
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT QUANTIDADE_PESO FROM ZORDA_VEN.ITEM_PEDIDO"));
    q->open();
    EXPECT_EQ(ora::Exact::fromNumber(q->field(0).asFloat()).toString(), QLatin1String(c.peso));
  }
  lista->MainTable->cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

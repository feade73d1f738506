// Cutting an order item: refused while its boxes are in expedition, the three checks of the cut
// dialog, and what the block writes (quantity never below 0, the cut accumulated, the recovery reset).

#include "orderstest.h"
#include "framework/U_ZORDA.h"
#include "sales/orders/U_DigitacaoPedidoCorteProduto.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* kAcima = "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!";

class CorteProduto : public OrdersTest {
 protected:
  void abre(const QStringList& item_ = {}) {
    pedido(8001);
    item(80011, 8001, item_);
    criaLista();
    abreLista(8001);
    abreEditor();
    detalhe->btnCortarProdutoPedido->setEnabled(true);
    ASSERT_TRUE(detalhe->Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 80011));
  }
  // The cut dialog with `quantidade` and `justificativa` typed, "&Cortar Produto" pressed; the
  // message expected (empty: none, the dialog closes).
  void corta(const QString& quantidade, const QString& justificativa, TMsgDlgType tipo = TMsgDlgType::mtWarning, const QString& recusa = QString()) {
    inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoCorteProduto"), [&](TForm& f) {
      auto& c = static_cast<TF_DigitacaoPedidoCorteProduto&>(f);
      c.edtQuantidadeCortar->setText(quantidade);
      c.memJustificativa->setText(justificativa);
      if (!recusa.isEmpty())
        inesperadas->expectMessage(tipo, recusa);
      try {
        c.btnCortarProduto->Click();
      } catch (...) {
        EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
      }
      EXPECT_EQ(c.isVisible(), !recusa.isEmpty());
      if (c.isVisible())
        c.Close();
    });
    detalhe->btnCortarProdutoPedido->Click();
    EXPECT_EQ(inesperadas->verify(), QString());
  }
};

// A kilo item of 10 with 4 already cut: 6.5 and 7 refused, 6 taken; the block writes the rest.
TEST_F(CorteProduto, AteOOriginalMenosOCortado) {
  abre({QStringLiteral("QUANTIDADE_ORIGINAL=10"), QStringLiteral("QUANTIDADE_CORTE=4"), QStringLiteral("QUANTIDADE=6"),
        QStringLiteral("QUANTIDADE_RESGATADA=2")});
  struct Caso {
    const char* quantidade;
    const char* justificativa;
    TMsgDlgType tipo;
    const char* recusa;
  };
  for (const Caso& c : {Caso{"", "falta", TMsgDlgType::mtInformation, "A quantidade à cortar deve ser maior que zero!"},
                        Caso{"2", "  ", TMsgDlgType::mtInformation, "A Justificativa deve ser preenchida!"},
                        Caso{"6,5", "falta", TMsgDlgType::mtWarning, kAcima}, Caso{"7", "falta", TMsgDlgType::mtWarning, kAcima}}) {
    SCOPED_TRACE(c.quantidade);
    corta(u(c.quantidade), u(c.justificativa), c.tipo, u(c.recusa));
  }
  EXPECT_EQ(committed("SELECT QUANTIDADE || '|' || QUANTIDADE_CORTE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 80011"),
            QStringLiteral("6|4"));
  corta(QStringLiteral("6"), QStringLiteral("Sem estoque"));
  EXPECT_EQ(committed("SELECT QUANTIDADE || '|' || QUANTIDADE_CORTE || '|' || QUANTIDADE_RESGATADA || '|' || EXPEDIDO || '|' || JUSTIFICATIVA_CORTE"
                      " || '|' || CASE WHEN USUARIO_CORTE IS NOT NULL AND DATA_CORTE IS NOT NULL THEN 'U' END"
                      " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 80011"),
            QStringLiteral("0|10|0|1|Sem estoque|U"));
  // The editor shows the database's state again.
  EXPECT_EQ(detalhe->Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_CORTE")).asFloat(), 10.0);
}

// Cutting 10 from an item whose quantity is 8 leaves 0 and marks it expedited.
TEST_F(CorteProduto, CorteMaiorQueAQuantidadeDeixaZero) {
  abre({QStringLiteral("TIPO_UNIDADE_MEDIDA='U'"), QStringLiteral("QUANTIDADE_ORIGINAL=10"), QStringLiteral("QUANTIDADE=8")});
  corta(QStringLiteral("10"), QStringLiteral("Quebra"));
  EXPECT_EQ(committed("SELECT QUANTIDADE || '|' || QUANTIDADE_CORTE || '|' || EXPEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 80011"),
            QStringLiteral("0|10|1"));
}

// An item with boxes read for expedition cannot be cut; the message names its product.
TEST_F(CorteProduto, ItemEmExpedicaoNaoCorta) {
  abre({QStringLiteral("QUANTIDADE_ORIGINAL=10")});
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 80011)");
  inesperadas->expectMessage(TMsgDlgType::mtInformation,
                             u("ATENÇÃO: O produto 101 - Alcatra encontra-se em expedição! Não será possível realizar o corte de produtos."));
  detalhe->btnCortarProdutoPedido->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

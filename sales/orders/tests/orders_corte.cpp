// Cutting an order item: refused while its boxes are in expedition, the three checks of the cut
// dialog, and what the block writes (quantity never below 0, the cut accumulated, the recovery reset).

#include "orderstest.h"
#include "framework/U_ZORDA.h"
#include "sales/orders/U_DigitacaoPedidoCorteProduto.h"
#include "sales/orders/U_DigitacaoPedidoListaCortesProdutos.h"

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


// The cut list over the edited order 8001 of client 900: another order of the client (8002) and one
// of another client (8003); product 101 in kilos (material 77, 2 kg a box), 202 in units (material 78).
class ListaCortes : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = 77, CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA)"
         " VALUES (2, 202, 'Picanha', 1, 78, 'UN')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (901, 'Cliente Dois', 3, 'MT', 1)");
    pedido(8001);
    pedido(8002);
    pedido(8003, {QStringLiteral("CODIGO_CLIENTE=901")});
  }
  void estoque(int material, double caixas) {
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = %1").arg(material));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE) VALUES (0, %1, %2)").arg(material).arg(caixas));
  }
  // A cut of `corte` (what was redeemed before: `resgatado`) on an item of `pedidoSeq`.
  void corte(int seq, int pedidoSeq, int produto, const char* tipo, double corte, double pesoMedio, double resgatado = 0) {
    item(seq, pedidoSeq,
         {QStringLiteral("SEQUENCIAL_PRODUTO=%1").arg(produto), QStringLiteral("TIPO_UNIDADE_MEDIDA='%1'").arg(QLatin1String(tipo)),
          QStringLiteral("QUANTIDADE=0"), QStringLiteral("QUANTIDADE_ORIGINAL=%1").arg(corte), QStringLiteral("QUANTIDADE_CORTE=%1").arg(corte),
          QStringLiteral("QUANTIDADE_RESGATADA=%1").arg(resgatado), QStringLiteral("PESO_MEDIO_ESTOQUE=%1").arg(pesoMedio),
          QStringLiteral("DATA_CORTE=SYSDATE - %1").arg(seq % 10), QStringLiteral("USUARIO_CORTE='CORTADOR'"),
          QStringLiteral("JUSTIFICATIVA_CORTE='Falta'"), QStringLiteral("VALOR_UNITARIO=10"), QStringLiteral("EXPEDIDO=1")});
  }
  void editor() {
    criaLista();
    abreLista(8001);
    abreEditor();
    detalhe->btnListaCortesProdutos->setEnabled(true);
  }
  // The list opened from the editor; `act` runs on it while it is shown.
  void comLista(const std::function<void(TF_DigitacaoPedidoListaCortesProdutos&)>& act) {
    inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoListaCortesProdutos"),
                             [&](TForm& f) { act(static_cast<TF_DigitacaoPedidoListaCortesProdutos&>(f)); });
    detalhe->btnListaCortesProdutos->Click();
    EXPECT_EQ(inesperadas->verify(), QString());
  }
  // The rows a grid shows, the texts of the given columns joined by "|".
  static QStringList linhas(TcxGridDBTableView* g, const QStringList& campos) {
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
      QStringList l;
      for (const QString& c : campos)
        l << g->rowText(r, g->columnOfField(c));
      out << l.join(u'|');
    }
    return out;
  }
  static void marca(TF_DigitacaoPedidoListaCortesProdutos& l, int row) {
    l.cxGridPendentes->toggleCheck(row, l.cxGridPendentes->columnOfField(QStringLiteral("FLAG")));
  }
  static void clica(TSpeedButton* b) {
    try {
      b->Click();
    } catch (...) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
    }
  }
  QString itens(int pedidoSeq) {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PRODUTO || ':' || QUANTIDADE || ':' || TIPO_UNIDADE_MEDIDA || ':' || EXPEDIDO, ' ')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                         .arg(pedidoSeq)
                         .toUtf8()
                         .constData());
  }
  QString resgatado(int seq) {
    return committed(QStringLiteral("SELECT NVL(QUANTIDADE_RESGATADA, 0) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = %1")
                         .arg(seq)
                         .toUtf8()
                         .constData());
  }
};

const QStringList kColunas = {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("QTDE_CORTE"),
                              QStringLiteral("PESO_CORTE"), QStringLiteral("CODIGO_UNIDADE_MEDIDO"), QStringLiteral("VALOR_TOTAL_ITEM")};

// Kilos and units derived from the cut, the pending part only, the client's orders or the edited one,
// discarded and fully redeemed cuts apart; the commands follow the pending list.
TEST_F(ListaCortes, PendentesDoClienteOuDoPedido) {
  estoque(77, 50);
  estoque(78, 50);
  item(80010, 8001);
  corte(80011, 8001, 1, "P", 25, 10);      // 25 kg: 3 boxes
  corte(80021, 8002, 2, "U", 3, 9.5);      // 3 units: 28.5 kg
  corte(80022, 8002, 2, "U", 5, 1, 2);     // 3 of 5 still pending, cut a day earlier
  corte(80023, 8002, 2, "U", 4, 1, 4);     // fully redeemed
  corte(80031, 8003, 1, "P", 7, 1);        // another client
  corte(80024, 8002, 1, "P", 6, 2);
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = 'X' WHERE SEQUENCIAL_ITEM_PEDIDO = 80024");
  editor();
  comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    EXPECT_EQ(linhas(l.cxGridPendentes, kColunas),
              QStringList({u("101|8001|3|25,000|KG|250,00"), u("202|8002|3|3,000|UN|30,00"), u("202|8002|3|28,500|UN|30,00")}));
    EXPECT_EQ(l.cxGridPendentes->footerTextOf(QStringLiteral("QTDE_CORTE")), QStringLiteral("9"));
    EXPECT_EQ(linhas(l.cxGridDescartados, {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("QTDE_CORTE"),
                                           QStringLiteral("PESO_CORTE")}),
              QStringList({u("101|8002|3|6,000")}));
    EXPECT_TRUE(l.btnRecuperar->isEnabled());
    l.rdgTipoFiltro->setItemIndex(1);
    l.AbreListas();
    EXPECT_EQ(linhas(l.cxGridPendentes, kColunas), QStringList({u("101|8001|3|25,000|KG|250,00")}));
    EXPECT_TRUE(linhas(l.cxGridDescartados, {QStringLiteral("CODIGO_PRODUTO")}).isEmpty());
    exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = 'X' WHERE SEQUENCIAL_ITEM_PEDIDO = 80011");
    l.AbreListas();
    for (TSpeedButton* b : {l.btnRecuperar, l.btnDescartar, l.btnSelecionarTodos, l.btnDesmarcarTodos, l.btnInverterSelecao})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    l.Close();
  });
}

// Discarding: nothing marked warns; the marked cut leaves the pending list for the discarded one.
TEST_F(ListaCortes, Descarte) {
  estoque(77, 50);
  corte(80011, 8001, 1, "P", 4, 2);
  corte(80021, 8002, 1, "P", 6, 2);
  editor();
  comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    inesperadas->expectMessage(TMsgDlgType::mtWarning, u("Não há itens selecionados para realizar o descarte!"));
    clica(l.btnDescartar);
    marca(l, 1);
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation,
                               u("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"),
                               mrNo);
    clica(l.btnDescartar);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE DATA_DESCARTE IS NOT NULL"), QStringLiteral("0"));
    inesperadas->expectMessage(TMsgDlgType::mtConfirmation,
                               u("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"),
                               mrYes);
    clica(l.btnDescartar);
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(linhas(l.cxGridPendentes, {QStringLiteral("NUMERO_PEDIDO")}), QStringList({QStringLiteral("8001")}));
    EXPECT_EQ(linhas(l.cxGridDescartados, {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("USUARIO_DESCARTE")}),
              QStringList({QStringLiteral("8002|") + committed("SELECT USER FROM DUAL")}));
    l.Close();
  });
}

// Select all, none and invert act on every row the grid shows.
TEST_F(ListaCortes, Marcas) {
  estoque(77, 50);
  corte(80011, 8001, 1, "P", 4, 2);
  corte(80021, 8002, 1, "P", 6, 2);
  editor();
  comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    const QStringList flag = {QStringLiteral("FLAG")};
    const auto marcas = [&] {
      QStringList out;
      for (int r = 0; r < l.cxGridPendentes->rowCount(); ++r)
        out << l.cxGridPendentes->rowValue(r, QStringLiteral("FLAG")).toString();
      return out.join(u',');
    };
    marca(l, 0);
    EXPECT_EQ(marcas(), QStringLiteral("1,0"));
    l.btnInverterSelecao->Click();
    EXPECT_EQ(marcas(), QStringLiteral("0,1"));
    l.btnSelecionarTodos->Click();
    EXPECT_EQ(marcas(), QStringLiteral("1,1"));
    l.btnDesmarcarTodos->Click();
    EXPECT_EQ(marcas(), QStringLiteral("0,0"));
    l.Close();
  });
}

// Recovery into the edited order 8001: what is pending, bounded by the stock (boxes for a unit item,
// kilos for a kilo item), reaches the order's item of the product in its unit or a new item; the
// redeemed part grows by it and a cut fully redeemed leaves the list.
TEST_F(ListaCortes, Recuperacao) {
  struct Caso {
    const char* nome;
    const char* tipoCorte;
    double corte, pesoMedio, resgatadoAntes, caixas;
    const char* alvo;  // the unit of 8001's item of the product; empty: none
    const char* itens8001;
    const char* resgatado;
    int pendentesDepois;
  };
  const Caso casos[] = {
      {"inteiro em item existente", "U", 3, 2, 0, 10, "U", "1:8:U:0", "3", 0},
      {"parcial limitado pelas caixas", "U", 3, 2, 0, 2, "U", "1:7:U:0", "2", 1},
      {"resto de um resgate anterior", "U", 5, 2, 2, 10, "U", "1:8:U:0", "5", 0},
      {"item em kg limitado pelos quilos", "P", 25, 10, 0, 10, "P", "1:25:P:0", "20", 1},
      {"kg para item em unidades", "P", 20, 10, 0, 20, "U", "1:7:U:0", "20", 0},
      {"unidades para item em kg", "U", 3, 2.5, 0, 10, "P", "1:12.5:P:0", "3", 0},
      // A unit cut without an average stock weight converts by the product's net weight (2 kg).
      {"unidades sem peso medio para item em kg", "U", 3, -1, 0, 10, "P", "1:11:P:0", "3", 0},
      // Nor any net weight: the cut is not brought into the kilo item, which stays untouched, and stays
      // pending.
      {"unidades sem peso algum para item em kg", "U", 3, -2, 0, 10, "P", "1:5:P:", "0", 1},
      {"item novo", "U", 3, 2, 0, 10, "", "1:3:U:0", "3", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO");
    estoque(77, c.caixas);
    if (*c.alvo)
      item(80010, 8001, {QStringLiteral("QUANTIDADE=5"), QStringLiteral("TIPO_UNIDADE_MEDIDA='%1'").arg(QLatin1String(c.alvo))});
    corte(80021, 8002, 1, c.tipoCorte, c.corte, c.pesoMedio, c.resgatadoAntes);
    if (c.pesoMedio < 0)
      exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET PESO_MEDIO_ESTOQUE = NULL WHERE SEQUENCIAL_ITEM_PEDIDO = 80021");
    exec(c.pesoMedio < -1 ? "UPDATE ZORDA_VEN.PRODUTO SET PESO_LIQUIDO = NULL WHERE SEQUENCIAL_PRODUTO = 1"
                          : "UPDATE ZORDA_VEN.PRODUTO SET PESO_LIQUIDO = 2 WHERE SEQUENCIAL_PRODUTO = 1");
    editor();
    comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
      marca(l, 0);
      clica(l.btnRecuperar);
      EXPECT_FALSE(l.isVisible());
    });
    EXPECT_EQ(itens(8001), QString::fromLatin1(c.itens8001));
    EXPECT_EQ(resgatado(80021), QString::fromLatin1(c.resgatado));
    comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
      EXPECT_EQ(l.cxGridPendentes->rowCount(), c.pendentesDepois);
      l.Close();
    });
    // The editor shows what the database holds.
    EXPECT_EQ(detalhe->Q_Item_Pedido.recordCount(), 1);
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// The limits come first, even with nothing marked, and a refusal writes nothing; with no mark the
// list warns and stays; marks on rows without stock run the block with nothing to do and close.
TEST_F(ListaCortes, LimitesEMarcasSemEstoque) {
  estoque(77, 10);
  estoque(78, 0);
  item(80010, 8001, {QStringLiteral("QUANTIDADE=5"), QStringLiteral("TIPO_UNIDADE_MEDIDA='U'")});
  corte(80021, 8002, 1, "U", 3, 2);  // 3 boxes of 2 kg at 10 = 60,00
  corte(80022, 8002, 2, "U", 2, 1);  // no stock
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
  exec("UPDATE ZORDA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1, LIMITE_CREDITO = 50 WHERE CODIGO_CLIENTE = 900");
  editor();
  comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    marca(l, 0);
    inesperadas->expectMessage(u("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
    clica(l.btnRecuperar);
    EXPECT_TRUE(l.isVisible());
    l.Close();
  });
  EXPECT_EQ(itens(8001), QStringLiteral("1:5:U:"));
  EXPECT_EQ(resgatado(80021), QStringLiteral("0"));
  exec("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = 1000 WHERE CODIGO_CLIENTE = 900");
  comLista([&](TF_DigitacaoPedidoListaCortesProdutos& l) {
    inesperadas->expectMessage(TMsgDlgType::mtWarning, u("Não há itens selecionados para recuperar!"));
    clica(l.btnRecuperar);
    EXPECT_TRUE(l.isVisible());
    marca(l, 1);  // Picanha, without stock
    clica(l.btnRecuperar);
    EXPECT_FALSE(l.isVisible());
  });
  EXPECT_EQ(itens(8001), QStringLiteral("1:5:U:"));
  EXPECT_EQ(resgatado(80022), QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

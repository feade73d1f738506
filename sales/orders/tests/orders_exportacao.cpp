// Indirect export of an order item: when the "Exportação" tab and its links show, the links written
// through the export editor with their checks, the purchases the lookup offers with their balance, and
// the exported total that must equal the item's quantity before the item is saved.

#include "orderstest.h"
#include "framework/U_ZORDA.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao_sql.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QString diferenca(const char* comparacao, const char* exportada, const char* pedido) {
  return u("Atenção! Na aba exportação, a quantidade informada que será exportada %1 a quantidade do item do Pedido! "
           "Quantidade exportada:%2, Quantidade do pedido:%3.  Por Favor verifique!")
      .arg(u(comparacao), u(exportada), u(pedido));
}

class Exportacao : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_EXPORTACAO = 0");
    exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
    exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = 77 WHERE SEQUENCIAL_PRODUTO = 1");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (40, 'Frigorifico Fornecedor')");
    pedido(9001);
    item(90011, 9001, {QStringLiteral("QUANTIDADE=100"), QStringLiteral("MODO_EMBARQUE='L'")});
    // Purchases of material 77: 1 (1501, 100 kg), 2 (2501, 50 kg), 3 (1102: not an export purchase).
    nota(1, 1501, 100);
    nota(2, 2501, 50);
    nota(3, 1102, 80);
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    F_DigitacaoPedidoDetalheProduto = nullptr;
    OrdersTest::TearDown();
  }
  void nota(int seq, int cfop, double quantidade) {
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL) VALUES (%1)").arg(700 + seq));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ID_NOTA_FISCAL, ESPECIE, SERIE,"
                        " CODIGO_FORNECEDOR, DATA_ENTRADA) VALUES (%1, %2, %3, 'NFE', '1', 40, DATE '2024-03-01')")
             .arg(seq)
             .arg(5000 + seq)
             .arg(700 + seq));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE,"
                        " CODIGO_UNIDADE_MEDIDA, CODIGO_NATUREZA_OPERACAO) VALUES (%1, %1, 77, %2, 'KG', %3)")
             .arg(seq)
             .arg(quantidade)
             .arg(cfop));
  }
  void link(int id, int item, int nota, double quantidade) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (%1, %2, %3, 77, %4, 'RE-%1')")
             .arg(id)
             .arg(item)
             .arg(nota)
             .arg(quantidade));
  }
  void abre() {
    criaLista();
    abreLista(9001);
    abreEditor();
    dlg = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(detalhe);
    F_DigitacaoPedidoDetalheProduto = dlg;
    dlg->MainTable = &detalhe->Q_Item_Pedido;
    ASSERT_TRUE(detalhe->Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 90011));
    detalhe->Q_Item_Pedido.edit();
    dlg->FormShow(dlg);
    dlg->FormActivate(dlg);
  }
  QString armazenado(const QString& sql) {
    QString out;
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    for (q->first(); !q->eof(); q->next()) {
      QStringList cols;
      for (int i = 0; i < q->fieldCount(); ++i)
        cols << q->field(i).asString();
      out += cols.join(u'|') + u';';
    }
    return out;
  }
  // The export check as the save runs it: the refusal's text, empty when it passes.
  QString valida() {
    try {
      dlg->validaQuantidadeExpIndireta();
    } catch (...) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
      return QStringLiteral("recusado");
    }
    return QString();
  }
  TF_DigitacaoPedidoDetalheProduto* dlg = nullptr;
};

// The tab shows for an export category; its links and the forced manual shipping only for an indirect
// export; never while the installation does not use the tab.
TEST_F(Exportacao, AbaPelaCategoriaEConfiguracao) {
  abre();
  EXPECT_TRUE(dlg->TabSheetExport->TabVisible());
  EXPECT_FALSE(dlg->gbExportacaoIndireta->isHidden());
  EXPECT_EQ(detalhe->Q_Item_Pedido.fieldByName(QStringLiteral("MODO_EMBARQUE")).asString(), QStringLiteral("B"));
  EXPECT_FALSE(dlg->rgFormaExpedicao->isEnabled());

  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 0");
  dlg->ConfiguraAbaExportacao();
  EXPECT_TRUE(dlg->TabSheetExport->TabVisible());
  EXPECT_TRUE(dlg->gbExportacaoIndireta->isHidden());

  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1, SUB_OPERACAO = 'VEN'");
  dlg->ConfiguraAbaExportacao();
  EXPECT_FALSE(dlg->TabSheetExport->TabVisible());

  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP'");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_EXPORTACAO = 1");
  dlg->ConfiguraAbaExportacao();
  EXPECT_FALSE(dlg->TabSheetExport->TabVisible());
  EXPECT_TRUE(dlg->gbExportacaoIndireta->isHidden());
}

// An item of 100 kg: links of 60 and 30 are refused ("está menor que"), 60 and 50 too ("está maior
// que"), 60 and 40 pass; a closed order is not compared.
TEST_F(Exportacao, TotalExportadoIgualAoItem) {
  link(1, 90011, 1, 60);
  link(2, 90011, 2, 30);
  abre();
  inesperadas->expectMessage(TMsgDlgType::mtError, diferenca("está menor que", "90", "100"));
  EXPECT_EQ(valida(), QStringLiteral("recusado"));
  // The save stops before writing the item.
  detalhe->Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(7);
  inesperadas->expectMessage(TMsgDlgType::mtError, diferenca("está menor que", "90", "100"));
  try {
    dlg->B_GravaClick(dlg->B_Grava);
  } catch (...) {
    EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
  }
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT VALOR_UNITARIO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 90011")), QStringLiteral("5;"));

  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 50 WHERE ID_ITEM_PEDIDO_EXPORTACAO = 2");
  inesperadas->expectMessage(TMsgDlgType::mtError, diferenca("está maior que", "110", "100"));
  EXPECT_EQ(valida(), QStringLiteral("recusado"));
  EXPECT_EQ(inesperadas->verify(), QString());

  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 40 WHERE ID_ITEM_PEDIDO_EXPORTACAO = 2");
  EXPECT_EQ(valida(), QString());

  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 30 WHERE ID_ITEM_PEDIDO_EXPORTACAO = 2");
  lista->MainTable->fieldByName(QStringLiteral("FECHADO")).setValue(1);
  EXPECT_EQ(valida(), QString());
}

// A unit item counts in kilos by its average weight: 4 units of 25 kg against links of 100.
TEST_F(Exportacao, ItemEmUnidadesPeloPesoMedio) {
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 4, PESO_MEDIO_ESTOQUE = 25 WHERE SEQUENCIAL_ITEM_PEDIDO = 90011");
  link(1, 90011, 1, 100);
  abre();
  EXPECT_EQ(valida(), QString());
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 99.5");
  inesperadas->expectMessage(TMsgDlgType::mtError, diferenca("está menor que", "99,5", "100"));
  EXPECT_EQ(valida(), QStringLiteral("recusado"));
}

// A link through the editor: without R.E. and with quantity 0 refused, then written at once with its
// key from the sequence and the item product's material; the typed key of a purchase that is no export
// purchase is refused with the warning.
TEST_F(Exportacao, LinkPeloEditor) {
  abre();
  detalhe->Q_Item_Pedido.cancel();
  inesperadas->expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProdutoExportacao"), [&](TForm& f) {
    auto& e = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao&>(f);
    auto& q = dlg->Q_ItemPedidoExportacao;
    q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(3);
    inesperadas->expectMessage(TMsgDlgType::mtWarning,
                               u("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"));
    try {
      e.edtChaveNotaExit(e.edtChaveNota);
    } catch (...) {
      EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
    }
    q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(1);
    e.edtChaveNotaExit(e.edtChaveNota);
    EXPECT_EQ(q.fieldByName(QStringLiteral("FORNECEDOR")).asString(), QStringLiteral("40-Frigorifico Fornecedor"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(), QStringLiteral("5001"));
    struct Caso {
      const char* re;
      double quantidade;
      const char* mensagem;
    };
    for (const Caso& c : {Caso{"", 100, "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"},
                          Caso{"RE-1", 0, "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"}}) {
      q.fieldByName(QStringLiteral("NUMERO_RE")).setValue(u(c.re));
      q.fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).setValue(c.quantidade);
      inesperadas->expectMessage(TMsgDlgType::mtError, u(c.mensagem));
      try {
        e.B_Grava->Click();
      } catch (...) {
        EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
      }
      EXPECT_TRUE(e.isVisible());
    }
    q.fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).setValue(100);
    e.B_Grava->Click();
    EXPECT_FALSE(e.isVisible());
  });
  dlg->btnincluiNEEXP->Click();
  EXPECT_EQ(inesperadas->verify(), QString());
  EXPECT_EQ(armazenado(QStringLiteral("SELECT ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE"
                                      " FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO")),
            QStringLiteral("1|1|77|100|RE-1;"));
  // The grid shows the stored link with the purchase's figures; the item now adds up.
  EXPECT_EQ(dlg->Q_ItemPedidoExportacao.recordCount(), 1);
  EXPECT_EQ(dlg->Q_ItemPedidoExportacao.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 100);
  EXPECT_EQ(valida(), QString());
  // Deleting asks first and removes the row at once.
  inesperadas->expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  dlg->btnexcluiItemExp->Click();
  EXPECT_EQ(armazenado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO")), QStringLiteral("0;"));
}

// The lookup's balance: the purchase less what printed standalone invoices and orders not cancelled
// export; purchases used up, of another operation or already linked to this item are not offered.
TEST_F(Exportacao, SaldoDaPesquisa) {
  // Purchase 1 (100): 30 on another open order, 20 on a cancelled order, 10 on a printed standalone
  // invoice and 5 on one not printed yet: balance 60. Purchase 2 (50) used up by another order.
  pedido(9002);
  item(90021, 9002);
  pedido(9003, {QStringLiteral("SITUACAO='C'")});
  item(90031, 9003);
  link(11, 90021, 1, 30);
  link(12, 90031, 1, 20);
  link(13, 90021, 2, 50);
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SITUACAO) VALUES (801, 'I')");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SITUACAO) VALUES (802, 'G')");
  exec("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA) VALUES (8011, 801)");
  exec("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA) VALUES (8021, 802)");
  exec("INSERT INTO ZORDA_MAT.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, QUANTIDADE_EXPORTADA) VALUES (1, 8011, 1, 77, 10)");
  exec("INSERT INTO ZORDA_MAT.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_MATERIAL, QUANTIDADE_EXPORTADA) VALUES (2, 8021, 1, 77, 5)");
  nota(4, 1501, 40);
  auto oferecidas = [&] {
    QStringList out;
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::exportacao::pesquisaNota));
    q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(101);
    q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(90011);
    q->open();
    for (q->first(); !q->eof(); q->next())
      out << q->field(0).asString() + u'|' + q->fieldByName(QStringLiteral("Saldo")).asString();
    out.sort();
    return out.join(u';');
  };
  EXPECT_EQ(oferecidas(), QStringLiteral("1|60;4|40"));
  link(14, 90011, 4, 10);
  EXPECT_EQ(oferecidas(), QStringLiteral("1|60"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

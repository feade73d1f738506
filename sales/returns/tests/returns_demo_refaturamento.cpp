// The re-billing of a returned delivery on the demo plant, as the demo opens the wizard (its launcher
// entry on order 30921, "Refaturamento", "Integral") with the branch plant's database behind the link
// MASTER as the demo set-up makes it: reason, registration, the re-billing order priced against its
// table and saved with its new load, then every shipped box moved across the link onto it. Rows are
// read on both database files.
#include "database/database.h"
#include "database/demofile.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"

#include <QApplication>

#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/U_ExportacaoProdutosExpedidos.h"

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class RefaturamentoDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    link = zorda::database::demoLinkDatabasePath(dir.filePath(QStringLiteral("test.db")));
    zorda::database::registerStandins();
    zorda::database::createDemoLinkDatabase(link);
    qputenv("ZORDA_ENGINE_DBLINK_MASTER", link.toUtf8());
    LibraryTest::SetUp();
    qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
  }
  // What the branch plant's database holds, read on its own file.
  QString noLink(const QString& sql) { return committedValue(link, sql); }

  QString link;
};

}  // namespace

TEST_F(RefaturamentoDemo, ReasonRegistrationOrderLoadAndTheBoxesAcrossTheLink) {
  // Before: the six boxes of order 30921 are at the branch plant, none here.
  ASSERT_EQ(noLink(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L JOIN ZORDA_VEN.ITEM_PEDIDO I"
                                  " ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = 30921")),
            QStringLiteral("6"));
  const ScreenEntry* entrada = ScreenRegistry::instance().find(QStringLiteral("TF_DevolucaoMercadoriaAssistente"));
  ASSERT_NE(entrada, nullptr);

  double novo = 0;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DevolucaoMercadoriaAssistente"), [&](TForm& f) {
    auto& w = static_cast<TF_DevolucaoMercadoriaAssistente&>(f);
    // The reason, then the registration of the return.
    w.CurrencyEdit1->setText(QStringLiteral("3"));
    w.ValidaMotivo();
    EXPECT_EQ(w.lblDescricaoMotivo->text(), u("Cliente ausente no recebimento"));
    w.Paginas[6].avancar->Click();
    msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Confirma atualização do pedido? "), mrYes);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Processamento Concluído!"));
    w.B_GerarPedido->Click();
    ASSERT_TRUE(w.Paginas[0].avancar->isEnabled());
    w.Paginas[0].avancar->Click();
    ASSERT_EQ(w.paginaAtual(), 4);

    // The re-billing order: the header typed, the returned items taken over and priced at the table's
    // price, saved; the close makes the new load.
    msgs.expectModal(QStringLiteral("TF_DevolucaoDigitacaoPedido"), [&](TForm& e) {
      auto& tela = static_cast<TF_DevolucaoDigitacaoPedido&>(e);
      novo = w.pedido;
      auto c = [&w](const char* n, const QVariant& v) { w.Q_Pedido.fieldByName(QLatin1String(n)).setValue(v); };
      c("CODIGO_CLIENTE", 9002);
      c("CODIGO_ENTIDADE_CLIENTE", 9002);
      c("CODIGO_REPRESENTANTE", 9101);
      c("CODIGO_ENTIDADE_REPRESENTANTE", 9101);
      c("SEQUENCIAL_CATEGORIA_PEDIDO", 9001);
      c("NUMERO_TABELA", 10);
      c("CODIGO_CONDICAO_PAGAMENTO", QStringLiteral("28"));
      c("ID_ESPECIE_COBRANCA", 1);
      // The client has other orders today (the demo's): the user goes on.
      msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), mrYes);
      tela.b_adiciona->Click();
      zorda::data::Query& itens = tela.Q_Item_Pedido;
      for (itens.first(); !itens.eof(); itens.next()) {
        if (itens.state() != zorda::data::DataSetState::Edit)
          itens.edit();
        itens.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(25);
        itens.post();
      }
      tela.B_Grava->Click();
    });
    w.b_Pedido->Click();
    ASSERT_NE(novo, 0);
    ASSERT_TRUE(w.Paginas[4].avancar->isEnabled());
    w.Paginas[4].avancar->Click();
    ASSERT_EQ(w.paginaAtual(), 8);

    // Every box of the returned order, confirmed twice, onto the re-billing order.
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       u("Deseja exportar todas as caixas do pedido origem (30921) para o pedido destino (%1) gerado?").arg(novo, 0, 'f', 0),
                       mrYes);
    msgs.expectMessage(u("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"), IDYES);
    w.b_ExpExpedidos->Click();
    w.Paginas[8].avancar->Click();
    EXPECT_EQ(w.paginaAtual(), 11);
    w.Close();
  });
  entrada->open({QStringLiteral("30921"), QStringLiteral("1"), QStringLiteral("1")});
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_NE(novo, 0);
  const QString pedido = QString::number(novo, 'f', 0);

  // The return, kind "R" with its reason; the order linked to it.
  const QString devolucao = committed(QStringLiteral("SELECT ID_DEVOLUCAO_PEDIDO FROM ZORDA_VEN.DEVOLUCAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = 30921"));
  ASSERT_FALSE(devolucao.isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_DEVOLUCAO || '|' || CODIGO_MOTIVO_DEVOLUCAO FROM ZORDA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = ") +
                      devolucao),
            QStringLiteral("R|3"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE ID_DEVOLUCAO_PEDIDO = ") + devolucao),
            pedido);
  // The order's items at the table's price, shipped now; the new load with the delivery's plate, seal and carrier.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PRODUTO || '/' || QUANTIDADE || '/' || VALOR_UNITARIO || '/' || VALOR_UNITARIO_TABELA || '/' ||"
                                     " EXPEDIDO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ") +
                      pedido),
            QStringLiteral("103/40/25/22.5/1 104/24/25/31.5/1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT R.PLACA_VEICULO || '|' || R.NUMERO_LACRE || '|' || R.SEQUENCIAL_TRANSPORTADORA || '|' || P.CODIGO_CLIENTE"
                                     " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                                     " WHERE P.SEQUENCIAL_PEDIDO = ") +
                      pedido),
            QStringLiteral("NPX6G54|LAC-8921|1|9002"));

  // The boxes: here on the re-billing order's items of their products, gone from the branch plant.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(L.NUMERO_CAIXA || ':' || I.SEQUENCIAL_PRODUTO || ':' || L.PESO || ':' || L.USUARIO_CRIACAO, ' ')"
                                     " WITHIN GROUP (ORDER BY L.NUMERO_CAIXA) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L JOIN ZORDA_VEN.ITEM_PEDIDO I"
                                     " ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = ") +
                      pedido),
            QStringLiteral("0921030001:103:10:ZORDA 0921030002:103:10:ZORDA 0921030003:103:10:ZORDA 0921030004:103:10:ZORDA"
                           " 0921040001:104:12:ZORDA 0921040002:104:12:ZORDA"));
  EXPECT_EQ(noLink(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE")), QStringLiteral("0"));
  // One transfer record per box, from the returned order to the new one; none at the branch plant.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '|' || MIN(SEQUENCIAL_PEDIDO_ORIGEM) || '>' || MAX(SEQUENCIAL_PEDIDO_DESTINO) || '|' ||"
                                     " COUNT(DISTINCT NUMERO_CAIXA) FROM ZORDA_VEN.CONTROLE_ETIQUETA WHERE SEQUENCIAL_PEDIDO_DESTINO = ") +
                      pedido),
            QStringLiteral("6|30921>") + pedido + QStringLiteral("|6"));
  EXPECT_EQ(noLink(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CONTROLE_ETIQUETA")), QStringLiteral("0"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

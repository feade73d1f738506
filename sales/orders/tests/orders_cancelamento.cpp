// Cancelling a card order: the void and the link removal go to a stub acquirer on 127.0.0.1, each
// sent once; only an "OK" lets the order's cancellation run.
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"
#include "sales/returns/tests/checkouttest.h"

#include "platform/ui/scripted.h"

using zorda::sales::orders::TF_DigitacaoPedidoCancelamento;
using namespace zorda::ui;

class CancelamentoCartaoTest : public CheckoutTest {
 protected:
  void SetUp() override {
    CheckoutTest::SetUp();
    exec("INSERT INTO ZORDA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) VALUES (1, 'Sistema')");
    exec("INSERT INTO ZORDA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) VALUES (2, 'Cliente desistiu')");
    exec("INSERT INTO ZORDA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) VALUES (3, 'Sem estoque')");
    // The link removal is answered here without a request, so the void is the request to look at.
    exec("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'ExcluirLinkPagamento'");
    exec("UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = 'lk', ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'P'");
    enviado("1234.50");
  }
  void TearDown() override {
    if (dialogo)
      dialogo->Free();
    CheckoutTest::TearDown();
  }
  TF_DigitacaoPedidoCancelamento* abre() {
    dialogo = zorda::ui::create<TF_DigitacaoPedidoCancelamento>(nullptr);
    dialogo->SequencialPedido = 77;
    dialogo->FormShow(dialogo);
    return dialogo;
  }
  TF_DigitacaoPedidoCancelamento* dialogo = nullptr;
};

TEST_F(CancelamentoCartaoTest, MotivosSemOPrimeiroEObrigatorio) {
  abre();
  EXPECT_EQ(dialogo->cbMotivo->Items(), QStringList({QStringLiteral(" "), QStringLiteral("Cliente desistiu"), QStringLiteral("Sem estoque")}));
  EXPECT_EQ(dialogo->cbMotivo->ItemIndex(), 0);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("É Necessário Informar o Motivo de Cancelamento!"));
  dialogo->B_ConfirmarClick(dialogo);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(pedido("SITUACAO"), QStringLiteral("A"));
}

TEST_F(CancelamentoCartaoTest, EstornoOkCancela) {
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/void"), StubAnswer::json(200, R"({"status":3})"));
  abre();
  dialogo->cbMotivo->setItemIndex(2);
  dialogo->B_ConfirmarClick(dialogo);
  ASSERT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(stub.lastRequest().method, QByteArray("PUT"));
  EXPECT_EQ(stub.lastRequest().target, QByteArray("/api/v1/orders/ord-9/void"));
  EXPECT_EQ(committed("SELECT SITUACAO || '|' || SEQUENCIAL_MOTIVO_CANCELAMENTO || '|' || CARTAO_SITUACAO || '|' ||"
                      " TO_CHAR(DATA_CANCELAMENTO, 'YYYY-MM-DD HH24:MI') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 77"),
            QStringLiteral("C|3|C|2026-12-18 10:00"));
  EXPECT_TRUE(dialogo->cancelado);
}

// The void refused: nothing is cancelled, the error names the call and carries the answer, and the
// void was sent once.
TEST_F(CancelamentoCartaoTest, EstornoRecusadoNaoCancela) {
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/void"), StubAnswer::json(200, R"({"status":10})"));
  abre();
  dialogo->cbMotivo->setItemIndex(1);
  try {
    dialogo->B_ConfirmarClick(dialogo);
    FAIL() << "the cancellation went on";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QString::fromUtf8("Erro cancelamento Cielo (CancelarTransacao) \rErro ao cancelar a transação: Status não reconhecido (10)"));
  }
  EXPECT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(pedido("SITUACAO || '|' || CARTAO_SITUACAO || '|' || NVL(TO_CHAR(SEQUENCIAL_MOTIVO_CANCELAMENTO), '-')"), QStringLiteral("A|P|-"));
  EXPECT_FALSE(dialogo->cancelado);
}

// The void went through but the link removal is refused: nothing is cancelled, the error names the
// removal and carries its answer, each call sent once.
TEST_F(CancelamentoCartaoTest, ExclusaoDoLinkRecusadaNaoCancela) {
  exec("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)"
       " VALUES (99, 1, 'ExcluirLinkPagamento', 'v1/links')");
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/void"), StubAnswer::json(200, R"({"status":3})"));
  stub.setAnswer(QStringLiteral("/api/v1/links/lk"), StubAnswer::json(500, "{}"));
  abre();
  dialogo->cbMotivo->setItemIndex(1);
  try {
    dialogo->B_ConfirmarClick(dialogo);
    FAIL() << "the cancellation went on";
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Erro cancelamento Cielo(ExcluirLinkPagamento) \r"
                                R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {}"})"));
  }
  const auto pedidos = stub.requests();
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_EQ(pedidos[0].target, QByteArray("/api/v1/orders/ord-9/void"));
  EXPECT_EQ(pedidos[1].method, QByteArray("DELETE"));
  EXPECT_EQ(pedidos[1].target, QByteArray("/api/v1/links/lk"));
  EXPECT_EQ(pedido("SITUACAO || '|' || NVL(TO_CHAR(SEQUENCIAL_MOTIVO_CANCELAMENTO), '-')"), QStringLiteral("A|-"));
  EXPECT_FALSE(dialogo->cancelado);
}

// Without the card order number the payment by link is asked first; its number is voided.
TEST_F(CancelamentoCartaoTest, SemNumeroConsultaAntes) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NULL");
  stub.setAnswer(QStringLiteral("/api/v1/links/lk/payments"),
                 StubAnswer::json(200, R"({"productId":"p","orders":[{"orderNumber":"ord-7","payment":{"createdDate":)"
                                       R"("2026-12-17T08:00:00","status":"Paid","price":12345}}]})"));
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-7/void"), StubAnswer::json(200, R"({"status":3})"));
  abre();
  dialogo->cbMotivo->setItemIndex(1);
  dialogo->B_ConfirmarClick(dialogo);
  const auto pedidos = stub.requests();
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_EQ(pedidos[0].target, QByteArray("/api/v1/links/lk/payments"));
  EXPECT_EQ(pedidos[1].target, QByteArray("/api/v1/orders/ord-7/void"));
  EXPECT_EQ(pedido("SITUACAO"), QStringLiteral("C"));
}

// A card species without the checkout integration: said, and the order stays.
TEST_F(CancelamentoCartaoTest, EspecieSemIntegracao) {
  exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 0");
  abre();
  dialogo->cbMotivo->setItemIndex(1);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));
  dialogo->B_ConfirmarClick(dialogo);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(pedido("SITUACAO"), QStringLiteral("A"));
}

// Not a card order: cancelled at once, nothing sent.
TEST_F(CancelamentoCartaoTest, SemCartaoCancelaDireto) {
  exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = 'BO'");
  abre();
  dialogo->cbMotivo->setItemIndex(1);
  dialogo->B_ConfirmarClick(dialogo);
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(pedido("SITUACAO || '|' || SEQUENCIAL_MOTIVO_CANCELAMENTO"), QStringLiteral("C|2"));
}

CHECKOUT_TEST_MAIN

// The demo plant's reclassified load billed from the screen: once the webhooks service has an
// address, the billing tells it which boxes left under another product's account.
#include "billingtest.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

class DemoReclassificacaoTest : public BillingDemoTest {
 protected:
  void SetUp() override {
    BillingDemoTest::SetUp();
    // The demo plant's role (37_checkout_cartao_cancelamento.sql), as the deployment sets it.
    qputenv("ZORDA_ROLE_PASSWORD", "papel_demo");
    host.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = '%1', USUARIO = 'demo', SENHA = 'demo'"
                                " WHERE NOME = 'NorvalisWebhooks'")
                     .arg(stub.url(QStringLiteral("/hooks")).toString()));
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
  void TearDown() override {
    BillingDemoTest::TearDown();
    qunsetenv("ZORDA_ROLE_PASSWORD");
  }
  StubHttpServer stub;
};

TEST_F(DemoReclassificacaoTest, BillingTheReclassifiedLoadPostsItsDocument) {
  stub.setAnswer(QStringLiteral("/hooks/reclassificacao"), StubAnswer::json(200, "{\"status\":\"OK\",\"mensagem\":\"recebido\"}"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  listaEMarca(1081);
  form->b_faturar->click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1081")), u"F");
  ASSERT_EQ(stub.requestCount(), 1);
  const QString ontem = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
  EXPECT_EQ(stub.lastRequest().method, QByteArray("POST"));
  EXPECT_EQ(stub.lastRequest().header("Authorization"), QByteArray("Basic ") + QByteArray("demo:demo").toBase64());
  EXPECT_EQ(QString::fromUtf8(stub.lastRequest().body),
            QStringLiteral("{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":1081,\"dados\":"
                           "{\"codigo_empresa\":1,\"data\":\"%1 00:00:00\",\"documento\":\"ROM1081\",\"itens\":"
                           "[{\"codigo_produto_origem\":102,\"codigo_almoxarifado_origem\":1,\"id_endereco_origem\":\" \","
                           "\"codigo_produto_destino\":101,\"codigo_almoxarifado_destino\":1,\"id_endereco_destino\":\" \","
                           "\"quantidade\":2,\"peso\":600}]}}")
                .arg(ontem));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO || '|' || CHAVE FROM ZORDA_MAT.INTEGRACAO_LOG")), u"Integração Concluida|1081");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

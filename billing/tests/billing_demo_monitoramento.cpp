// Trip monitoring on the demo, as a user of it does: company 2's authorised load opens the Trafegus
// screen with its driver, "Envia" registers vehicle, assistant, carrier and trip at the provider's
// stand-in and "Cancela" cancels it; company 3's routed load goes through PathFind's release and its
// revert, and its load without route ids is refused by the route check. No credential reaches a log row.
#include "billingtest.h"
#include "platform/net/testing/stubhttpserver.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;
using zorda::transport::integrations::TF_IntegracaoMonitoramentoViagens;
namespace demo = zorda::transport::integrations::testing;

namespace {

class DemoMonitoramentoTest : public BillingDemoTest {
 protected:
  void SetUp() override {
    BillingDemoTest::SetUp();
    qputenv("ZORDA_TRAFEGUS_APP", demo::kAppTrafegusDemo);
    demo::atendeTrafegus(stub, QStringLiteral("/ws_rest/public/api"));
    demo::atendePathFind(stub, QStringLiteral("/api"));
    demo::atendeRavex(stub, QStringLiteral("/ravex"));
    // The demo's rows name the stand-ins' ports; here they run on the test's stub.
    for (const char* porta : {"8098", "8096", "8094"})
      host.execute(
          QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = REPLACE(URL, '127.0.0.1:%1', '127.0.0.1:%2')")
              .arg(QLatin1String(porta))
              .arg(stub.port()));
  }
  void TearDown() override {
    qunsetenv("ZORDA_TRAFEGUS_APP");
    BillingDemoTest::TearDown();
  }
  void marca(int empresa, int load) {
    if (form) {
      form->Free();
      form = nullptr;
    }
    listaEMarca(load, empresa);
    ASSERT_EQ(form->ContaRomaneiosSelecionados(), 1);
  }
  QString status(int load) {
    return scalar(
        QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, '0') FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1")
            .arg(load));
  }
  QString logs() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")); }
  void semCredenciais() {
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE"
                              " INSTR(JSON_ENVIO || JSON_RETORNO || IDENTIFICADOR || MENSAGEM_RETORNO, :1) > 0"
                              " OR INSTR(JSON_ENVIO || JSON_RETORNO || IDENTIFICADOR || MENSAGEM_RETORNO, :2) > 0"
                              " OR INSTR(JSON_ENVIO || JSON_RETORNO || IDENTIFICADOR || MENSAGEM_RETORNO, :3) > 0")
                   .replace(QStringLiteral(":1"), QStringLiteral("'") + QLatin1String(demo::kSenhaTrafegusDemo) + u'\'')
                   .replace(QStringLiteral(":2"), QStringLiteral("'") + QLatin1String(demo::kSenhaPathFindDemo) + u'\'')
                   .replace(QStringLiteral(":3"), QStringLiteral("'pathfind-demo-token-3652'"))),
        QStringLiteral("0"));
  }
  // Opens the screen from "Monitoramento" and presses the buttons in order ("Cancela" confirmed).
  QStringList pressiona(const QList<QString>& botoes) {
    QStringList linhas;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
      auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
      for (const QString& b : botoes) {
        if (b == QLatin1String("Envia"))
          tela.btn_Envia->click();
        else if (b == QLatin1String("Resolve"))
          tela.btnCorrige->click();
        else
          tela.btnCancela->click();
      }
      linhas = tela.memoRetorno->Lines();
    });
    for (const QString& b : botoes)
      if (b == QLatin1String("Cancela"))
        script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    form->b_Monitoramento->Click();
    EXPECT_EQ(script.verify(), QString());
    return linhas;
  }

  zorda::net::testing::StubHttpServer stub;
};

TEST_F(DemoMonitoramentoTest, TrafegusLoadRegisteredAndCancelled) {
  marca(2, 3601);
  EXPECT_TRUE(form->b_Monitoramento->isVisibleTo(form));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(tela.Caption(), QStringLiteral("Integração Monioramento de Viagem - Trafegus"));
    EXPECT_EQ(tela.DBTextRomaneio->Caption(), QStringLiteral("3601"));
    EXPECT_EQ(tela.DBTextCodigo->Caption(), QStringLiteral("3602"));
    EXPECT_EQ(tela.DBTextNome->Caption(), QStringLiteral("Osmar Teixeira Lobo"));
    EXPECT_EQ(tela.DBTextPlaca->Caption(), QStringLiteral("RTM4B17"));
    tela.btn_Envia->click();
    EXPECT_TRUE(tela.memoRetorno->Lines().contains(QStringLiteral("Viagem Efetivada com sucesso!")));
  });
  form->b_Monitoramento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(status(3601), QStringLiteral("2"));
  QStringList caminhos;
  for (const auto& r : stub.requests()) caminhos << QString::fromLatin1(r.method + ' ' + r.target);
  EXPECT_EQ(caminhos,
            (QStringList{"GET /ws_rest/public/api/veiculo/RTM4B17", "POST /ws_rest/public/api/veiculo/",
                         "GET /ws_rest/public/api/motorista/318.240.597-79",
                         "GET /ws_rest/public/api/ajudante/472.905.136-06", "POST /ws_rest/public/api/ajudante/",
                         "GET /ws_rest/public/api/transportador/16.039.284%2F0001-60",
                         "POST /ws_rest/public/api/transportador/", "POST /ws_rest/public/api/viagem",
                         "PUT /ws_rest/public/api/viagem/5501/status"}));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ID_VIAGEM_TRAFEGUS FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3601")),
      QStringLiteral("5501"));
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT ID_INTEGRACAO_TRAFEGUS FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 3601")),
            QStringLiteral("6001"));
  EXPECT_NE(logs(), QStringLiteral("0"));
  marca(2, 3601);
  pressiona({QStringLiteral("Cancela")});
  EXPECT_EQ(status(3601), QStringLiteral("3"));
  semCredenciais();
}

TEST_F(DemoMonitoramentoTest, PathFindRoutedLoadReleasedAndReverted) {
  marca(3, 3652);
  pressiona({QStringLiteral("Envia")});
  EXPECT_EQ(status(3652), QStringLiteral("2"));
  EXPECT_EQ(stub.requests()[1].body,
            QByteArray("[{\"idRoute\":\"RT-3652\",\"pois\":[\"POI-BOA-CARNE\",\"POI-DEPOSITO-SUL\"]}]"));
  marca(3, 3652);
  pressiona({QStringLiteral("Resolve")});
  EXPECT_EQ(status(3652), QStringLiteral("3"));
  marca(3, 3652);
  pressiona({QStringLiteral("Cancela")});
  EXPECT_EQ(status(3652), QStringLiteral("0"));
  semCredenciais();
}

TEST_F(DemoMonitoramentoTest, PathFindLoadWithoutRouteIdsIsRefused) {
  marca(3, 3651);
  const QString antes = logs();
  QStringList linhas;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_EQ(tela.Caption(), QStringLiteral("Integração Monioramento de Viagem - PathFind"));
    tela.btn_Envia->click();
    linhas = tela.memoRetorno->Lines();
  });
  form->b_Monitoramento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("Atenção, pedido 36511 não possui id de monitoramento informado "),
                                 QString()}));
  EXPECT_EQ(logs(), antes);
  EXPECT_EQ(status(3651), QStringLiteral("0"));
  EXPECT_EQ(stub.requestCount(), 0);
}

// Company 7 is on Ravex: "Monitoramento" opens the screen without "Resolve", "Envia" sends the trip,
// its deliveries, invoices and items and stores their keys, "Cancela" (in Resolve's place) clears them.
TEST_F(DemoMonitoramentoTest, RavexLoadSentAndCancelled) {
  const auto chaves = [this] {
    return scalar(QStringLiteral(
        "SELECT (SELECT NVL(ID_VIAGEM_MONITORAMENTO, '-') FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3701) || '/' ||"
        " (SELECT COUNT(ID_ENTREGA_MONITORAMENTO) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 3701) || '/' ||"
        " (SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (53711, 53712)) || '/' ||"
        " (SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (53711, 53712))"
        " FROM DUAL"));
  };
  marca(7, 3701);
  QStringList linhas;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_IntegracaoMonitoramentoViagens"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(f);
    EXPECT_TRUE(tela.btnCorrige->isHidden());
    EXPECT_EQ(tela.btnCancela->x(), 81);
    tela.btn_Envia->click();
    linhas = tela.memoRetorno->Lines();
  });
  form->b_Monitoramento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(linhas.contains(QStringLiteral("Notas Fiscal Concluída"))) << linhas.join(u'\n').toStdString();
  EXPECT_EQ(chaves(), QStringLiteral("7001/2/2/5"));
  QStringList posts;
  for (const auto& r : stub.requests())
    if (r.method == "POST" && !r.path.endsWith("/token")) posts << r.path;
  EXPECT_EQ(posts, (QStringList{"/ravex/viagemfaturada", "/ravex/entrega", "/ravex/entrega", "/ravex/notafiscal",
                                "/ravex/notafiscal/item", "/ravex/notafiscal/item", "/ravex/notafiscal",
                                "/ravex/notafiscal/item", "/ravex/notafiscal/item", "/ravex/notafiscal/item"}));
  marca(7, 3701);
  linhas = pressiona({QStringLiteral("Cancela")});
  EXPECT_TRUE(linhas.contains(QStringLiteral("Viagem Faturada cancelada com sucesso"))) << linhas.join(u'\n').toStdString();
  EXPECT_EQ(chaves(), QStringLiteral("-/0/0/0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE"
                                  " INSTR(JSON_ENVIO || JSON_RETORNO || IDENTIFICADOR || MENSAGEM_RETORNO, :s) > 0"
                                  " OR INSTR(JSON_ENVIO || JSON_RETORNO || IDENTIFICADOR || MENSAGEM_RETORNO, :t) > 0")
                   .replace(QStringLiteral(":s"), QStringLiteral("'") + QLatin1String(demo::kSenhaRavexDemo) + u'\'')
                   .replace(QStringLiteral(":t"), QStringLiteral("'ravex-demo-token-3701'"))),
            QStringLiteral("0"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

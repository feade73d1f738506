// On the demo plant, the road of load 1021 through the e-document manager with the transport
// integrations installed as PatchFaturamento installs them: billed, sent with one note refused by the
// middleware (the load keeps an invoice to issue, so its trip is not registered), that note sent
// again and authorised, and the trip registered at the route-monitoring service (a stub on 127.0.0.1),
// the manager's log saying so.
#include "edoc/U_eDoc.h"
#include "edoc/testing/stubmanageredoc.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/scripted.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/WSIntegracaoRavex.h"

#include <QApplication>

using namespace zorda::ui;
using zorda::edoc::F_eDoc;
using zorda::edoc::TF_eDoc;
using zorda::edoc::testing::StubManagerEdoc;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

const QString kRioManso = QStringLiteral("52930184000192");

class EdocDemoMonitoramento : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(edoc.port()));
    host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET WEB_SERVICE_URL = '%1' WHERE CODIGO_EMPRESA = 1")
                     .arg(monitoramento.url(QStringLiteral("/sivirafull/Service.asmx")).toString()));
    monitoramento.setAnswer(
        QStringLiteral("/sivirafull/Service.asmx"),
        StubAnswer::xml(200, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                            "<ImportarViagemResponse xmlns=\"%1\"><ImportarViagemResult><Id>5701</Id>"
                                            "<Mensagem>Viagem registrada</Mensagem></ImportarViagemResult>"
                                            "</ImportarViagemResponse></soap:Body></soap:Envelope>")
                                 .arg(zorda::transport::integrations::NamespaceRavex())
                                 .toUtf8()));
    // The demo's middleware refuses the registration of one client once.
    edoc.respostaPorDestinatario.insert(
        kRioManso, {StubManagerEdoc::Desfecho::Rejeitada, QStringLiteral("Rejeicao: IE do destinatario nao cadastrada")});
    edoc.respostaUmaVez.insert(kRioManso);
    zorda::transport::integrations::InstalaMonitoramentoViagemEDoc(&app);
    host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); COMMIT; END;"));
  }
  void TearDown() override {
    zorda::transport::integrations::RemoveMonitoramentoViagemEDoc(&app);
    LibraryTest::TearDown();
  }
  // "Envia" on the load tab with every note the list ticks; the manager's log.
  QStringList envia() {
    ScriptedMessages script;
    zorda::printing::ScriptedPrintDialogs dialogos;
    QStringList log;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      TF_eDoc* f = F_eDoc;
      f->btnEnvia->click();
      log = f->RichProgresso->Lines();
    });
    gerenciar();
    EXPECT_EQ(script.verify(), QString());
    return log;
  }
  // The manager as the billing run opens it on load 1021.
  void gerenciar() {
    zorda::framework::LimpaClausulaIn(14);
    zorda::framework::InsereClausulaIn(14, 1021);
    F_eDoc = zorda::ui::create<TF_eDoc>(&app);
    F_eDoc->gerenciarRomaneio();
    F_eDoc->Free();
    F_eDoc = nullptr;
  }
  QString romaneio(const QString& coluna) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 1021").arg(coluna));
  }

  StubManagerEdoc edoc;
  StubHttpServer monitoramento;
};

TEST_F(EdocDemoMonitoramento, TheTripIsRegisteredOnceEveryInvoiceOfTheLoadIsIssued) {
  const QString inicio = QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 1021");
  QStringList log = envia();
  // One note refused: the load still has an invoice to issue, nothing goes to the service.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1021 AND SITUACAO = 'I'")),
            QStringLiteral("1"));
  EXPECT_FALSE(log.contains(inicio)) << log.join(u'\n').toStdString();
  EXPECT_EQ(monitoramento.requestCount(), 0);
  EXPECT_EQ(romaneio(QStringLiteral("NVL(STATUS_MONITORAMENTO, 'P')")), QStringLiteral("P"));

  // Sent again (the list ticks the note back in typing), the note is authorised and the trip goes.
  log = envia();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1021 AND SITUACAO = 'I'")),
            QStringLiteral("2"));
  const int i = int(log.indexOf(inicio));
  ASSERT_GE(i, 1) << log.join(u'\n').toStdString();
  EXPECT_EQ(log.value(i - 1), QStringLiteral(" "));
  EXPECT_EQ(log.value(i + 1), QStringLiteral("Envio do XML Concluído!"));
  EXPECT_EQ(log.value(i + 2), QStringLiteral("5701 - Viagem registrada"));
  EXPECT_EQ(monitoramento.requestCount(), 1);
  EXPECT_EQ(romaneio(QStringLiteral("STATUS_MONITORAMENTO || '/' || PROTOCOLO_ENVIO_MONI")), QStringLiteral("A/5701"));

  // Registered: "Monitoramento" sends nothing more.
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    TF_eDoc* f = F_eDoc;
    EXPECT_FALSE(f->BtnMonitoramento->isHidden());
    f->BtnMonitoramento->click();
  });
  script.expectMessage(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), mrYes);
  gerenciar();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(monitoramento.requestCount(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

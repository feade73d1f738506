// On the demo plant, the road of load 1021 through the e-document manager with the transport
// integrations installed as PatchFaturamento installs them: billed, sent with one note refused by the
// middleware (the load keeps an invoice to issue, so its trip is not registered), that note sent
// again and authorised, the trip registered at the route-monitoring service and the load's
// traceability posted to the traceability service (the demo's services on a stub on 127.0.0.1, reached
// through the demo's provider library), the manager's log saying so.
#include "edoc/U_eDoc.h"
#include "edoc/testing/stubmanageredoc.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/net/charset.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/scripted.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QApplication>

using namespace zorda::ui;
using zorda::edoc::F_eDoc;
using zorda::edoc::TF_eDoc;
using zorda::edoc::testing::StubManagerEdoc;
using zorda::net::testing::StubHttpServer;
namespace servicos = zorda::transport::integrations::testing;

namespace {

const QString kRioManso = QStringLiteral("52930184000192");

class EdocDemoMonitoramento : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(edoc.port()));
    // The demo's services, both on the stub's port as scripts/run-demo.sh starts them.
    servicos::atendeServicos(monitoramento);
    host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET WEB_SERVICE_URL = '%1', URL_SAFE_TRACE = '%2' WHERE CODIGO_EMPRESA = 1")
                     .arg(monitoramento.url(QString::fromLatin1(servicos::kCaminhoViagens)).toString(),
                          monitoramento.url(QString::fromLatin1(servicos::kCaminhoRastreabilidade)).toString()));
    qputenv("ZORDA_SAFETRACE_LIBRARY", "DLLSafeTraceDemo.so");
    // The demo's middleware refuses the registration of one client once.
    edoc.respostaPorDestinatario.insert(
        kRioManso, {StubManagerEdoc::Desfecho::Rejeitada, QStringLiteral("Rejeicao: IE do destinatario nao cadastrada")});
    edoc.respostaUmaVez.insert(kRioManso);
    zorda::transport::integrations::InstalaMonitoramentoViagemEDoc(&app);
    host.execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1021); COMMIT; END;"));
  }
  void TearDown() override {
    qunsetenv("ZORDA_SAFETRACE_LIBRARY");
    zorda::transport::integrations::RemoveMonitoramentoViagemEDoc(&app);
    LibraryTest::TearDown();
  }
  // "Envia" on the load tab with every note the list ticks; the manager's log.
  QStringList envia(QList<QColor>* cores = nullptr) {
    ScriptedMessages script;
    zorda::printing::ScriptedPrintDialogs dialogos;
    QStringList log;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      TF_eDoc* f = F_eDoc;
      f->btnEnvia->click();
      log = f->RichProgresso->Lines();
      if (cores)
        for (int i = 0; i < log.size(); ++i)
          *cores << f->RichProgresso->lineColor(i);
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
  // The requests the stub received at one of its services.
  QList<zorda::net::testing::RecordedRequest> recebidos(const char* caminho) const {
    QList<zorda::net::testing::RecordedRequest> r;
    for (const auto& q : monitoramento.requests())
      if (q.path == QLatin1String(caminho))
        r << q;
    return r;
  }
  int viagens() const { return int(recebidos(servicos::kCaminhoViagens).size()); }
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
  EXPECT_EQ(viagens(), 0);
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
  EXPECT_EQ(viagens(), 1);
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
  EXPECT_EQ(viagens(), 1);
}

TEST_F(EdocDemoMonitoramento, TheLoadsTraceabilityIsPostedOnceItsSafeTraceClientsNoteIsAuthorised) {
  const QString inicio = QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 1021");
  // Rio Manso, the Safe Trace client, has its note refused: nothing of the load is traced yet.
  QStringList log = envia();
  EXPECT_FALSE(log.contains(inicio)) << log.join(u'\n').toStdString();
  EXPECT_TRUE(recebidos(servicos::kCaminhoRastreabilidade).isEmpty());

  QList<QColor> cores;
  log = envia(&cores);
  const int i = int(log.indexOf(inicio));
  ASSERT_GE(i, 1) << log.join(u'\n').toStdString();
  // After the trip's registration, in the manager's log.
  EXPECT_GT(i, int(log.indexOf(QStringLiteral("5701 - Viagem registrada"))));
  EXPECT_EQ(log.value(i - 1), QStringLiteral(" "));
  EXPECT_EQ(cores.value(i), zorda::edoc::clBlack);
  EXPECT_EQ(log.value(i + 1), QStringLiteral("Envio do XML Concluído!"));
  EXPECT_EQ(cores.value(i + 1), zorda::edoc::clGreen);

  // One message, the order of Rio Manso as stored, posted with the company's credentials.
  const auto r = recebidos(servicos::kCaminhoRastreabilidade);
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].method, QByteArray("POST"));
  EXPECT_EQ(r[0].header("Content-Type"), QByteArray("text/xml; charset=windows-1252"));
  EXPECT_EQ(r[0].header("Authorization"), "Basic " + QByteArray("valecapim:demo-safetrace").toBase64());
  const QString guardado =
      scalar(QStringLiteral("SELECT XML_REMESSA FROM ZORDA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 10212"));
  ASSERT_FALSE(guardado.isEmpty());
  EXPECT_EQ(r[0].body, zorda::net::encodeText(guardado.trimmed() + QStringLiteral("\r\n"), zorda::net::Charset::Windows1252));
  EXPECT_TRUE(r[0].body.startsWith("<?xml version=\"1.0\"?><pedido>")) << r[0].body.toStdString();
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 1021")), QStringLiteral("E"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO WHERE TABELA = 'ZORDA_VEN.SAFETRACE'")), QStringLiteral("0"));
}

TEST_F(EdocDemoMonitoramento, TheDemosLibraryReachesNoServiceOffThisMachine) {
  // An address off this machine: the demo's library posts nothing and answers a failure; the load's
  // traceability stays pending with its notice, and the log has no line of it.
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET URL_SAFE_TRACE = 'http://192.0.2.10/safetrace' WHERE CODIGO_EMPRESA = 1"));
  envia();
  const QStringList log = envia();
  EXPECT_TRUE(log.contains(QStringLiteral("5701 - Viagem registrada"))) << log.join(u'\n').toStdString();
  const int i = int(log.indexOf(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 1021")));
  ASSERT_GE(i, 0) << log.join(u'\n').toStdString();
  EXPECT_NE(log.value(i + 1), QStringLiteral("Envio do XML Concluído!")) << log.join(u'\n').toStdString();
  EXPECT_TRUE(recebidos(servicos::kCaminhoRastreabilidade).isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 1021")), QStringLiteral("P"));
  EXPECT_TRUE(scalar(QStringLiteral("SELECT MENSAGEM FROM ZORDA.NOTIFICACAO WHERE TABELA = 'ZORDA_VEN.SAFETRACE'"))
                  .startsWith(QStringLiteral("O envio da rastreabilidade do romaneio 1021 falhou. Retorno: FALHA: endereço fora do demo")));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

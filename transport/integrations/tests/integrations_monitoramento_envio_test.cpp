#include <QApplication>
#include <QProcess>

#include "platform/ui/controls.h"
#include "transport/integrations/U_MonitoramentoViagemEnvio.h"
#include "transport/integrations/U_SafeTraceEnvio.h"
#include "transport/integrations/tests/monitoramentofixture.h"

using namespace zorda::transport::integrations;
using zorda::net::testing::StubAnswer;
using zorda::net::dc::DataObject;

namespace {

struct Envio {
  QString xmlEnvio, xmlRetorno, mensagem;
  int codigo = 0;
};

class Monitoramento : public MonitoramentoTest {
 protected:
  Envio envia(bool grava = true) {
    Envio e;
    EnviarViagemMonitoramento(e.xmlEnvio, e.xmlRetorno, e.codigo, 1, 9350, grava, e.mensagem);
    return e;
  }
  Envio cancela(int id = 57) {
    Envio e;
    CancelarViagemMonitoramento(id, QStringLiteral("9350"), QString(), 1, e.xmlRetorno, e.codigo, true, e.mensagem);
    return e;
  }
  QString romaneio(const QString& coluna) {
    return scalar("SELECT " + coluna + " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9350");
  }
  QString request() { return QString::fromUtf8(stub.lastRequest().body); }
};

TEST_F(Monitoramento, ImportarViagemRequestOnTheWire) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("ImportarViagem", 57, "ok")));
  const Envio e = envia();
  ASSERT_EQ(e.codigo, 57) << e.mensagem.toStdString();
  const auto r = stub.lastRequest();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.header("SOAPAction"), ('"' + ns() + "/ImportarViagem\"").toUtf8());
  EXPECT_TRUE(r.header("Content-Type").startsWith("text/xml; charset=utf-8"));
  const QString body = request();
  // Operation, credentials and the trip, all in the service namespace.
  EXPECT_TRUE(
      body.contains("xmlns:ns1=\"" + ns() +
                    "\"><soap:Body><ns1:ImportarViagem><ns1:Login>vale.capim</ns1:Login>"
                    "<ns1:Senha>demo-monitoramento</ns1:Senha><ns1:Viagem><ns1:Identificador>9350</ns1:Identificador>"))
      << body.toStdString();
  // Members without a flag always go: integers, Booleans, unset date-times and decimals.
  EXPECT_TRUE(body.contains("<ns1:IdCliente>0</ns1:IdCliente>"));
  EXPECT_TRUE(
      body.contains("<ns1:QtdCaixas>0</ns1:QtdCaixas><ns1:PossuiOrdemEspecial>false</ns1:PossuiOrdemEspecial>"
                    "<ns1:InicioCarregamento>0001-01-01T00:00:00</ns1:InicioCarregamento>"));
  // Text members never assigned stay out.
  EXPECT_FALSE(body.contains("NumeroOrdemCarregamento"));
  EXPECT_FALSE(body.contains("TipoCliente"));
  EXPECT_TRUE(
      body.contains("<ns1:Entregas><ns1:Entrega><ns1:Sequencia>1</ns1:Sequencia><ns1:Codigo>CD-SOR</ns1:Codigo>"));
  EXPECT_TRUE(body.contains("<ns1:Valor>13608.2</ns1:Valor>"));
}

// The whole request of a small trip, byte for byte: members in declaration order, text members only
// when assigned, integers and Booleans always, unset date-times and decimals as the runtime's
// defaults, the array's items named after their type.
TEST_F(Monitoramento, ImportarViagemExactRequest) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("ImportarViagem", 57, "ok")));
  auto viagem = SiviraFullWebServiceSoap::Novo(QStringLiteral("Viagem"));
  viagem->set(QStringLiteral("Identificador"), QStringLiteral("9350"));
  viagem->set(QStringLiteral("Peso"), QStringLiteral("18250.5"));
  auto entrega = SiviraFullWebServiceSoap::Novo(QStringLiteral("Entrega"));
  entrega->set(QStringLiteral("Sequencia"), 1);
  entrega->set(QStringLiteral("Codigo"), QStringLiteral("CD-SOR"));
  std::vector<std::unique_ptr<DataObject>> entregas;
  entregas.push_back(std::move(entrega));
  viagem->setObjects(QStringLiteral("Entregas"), std::move(entregas));
  const auto r = GetSiviraFullWebServiceSoap(false, stub.url(kPath).toString())
                     ->ImportarViagem(QStringLiteral("vale.capim"), QStringLiteral("demo-monitoramento"), *viagem);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->value(QStringLiteral("Id")).toInt(), 57);
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), ('"' + ns() + "/ImportarViagem\"").toUtf8());
  const QString vazio = QStringLiteral("0001-01-01T00:00:00");
  EXPECT_EQ(request(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:ns1=\"" +
                ns() +
                "\"><soap:Body><ns1:ImportarViagem><ns1:Login>vale.capim</ns1:Login>"
                "<ns1:Senha>demo-monitoramento</ns1:Senha><ns1:Viagem><ns1:Identificador>9350</ns1:Identificador>"
                "<ns1:EstimativaInicio>" +
                vazio + "</ns1:EstimativaInicio><ns1:EstimativaFim>" + vazio +
                "</ns1:EstimativaFim><ns1:IdCliente>0</ns1:IdCliente><ns1:IdEmbarcador>0</ns1:IdEmbarcador>"
                "<ns1:IdUnidade>0</ns1:IdUnidade><ns1:IdCooperativa>0</ns1:IdCooperativa>"
                "<ns1:IdTransportadora>0</ns1:IdTransportadora><ns1:TemperaturaMinima>0</ns1:TemperaturaMinima>"
                "<ns1:TemperaturaMaxima>0</ns1:TemperaturaMaxima><ns1:Peso>18250.5</ns1:Peso><ns1:Valor>0</ns1:Valor>"
                "<ns1:Cubagem>0</ns1:Cubagem><ns1:ViagemPrioritaria>0</ns1:ViagemPrioritaria><ns1:Entregas>"
                "<ns1:Entrega><ns1:Sequencia>1</ns1:Sequencia><ns1:Codigo>CD-SOR</ns1:Codigo>"
                "<ns1:Latitude>0</ns1:Latitude><ns1:Longitude>0</ns1:Longitude><ns1:EstimativaInicio>" +
                vazio + "</ns1:EstimativaInicio><ns1:EstimativaFim>" + vazio +
                "</ns1:EstimativaFim><ns1:Peso>0</ns1:Peso><ns1:Cubagem>0</ns1:Cubagem><ns1:Valor>0</ns1:Valor>"
                "<ns1:QtdCaixas>0</ns1:QtdCaixas><ns1:TempoEntrega>0</ns1:TempoEntrega></ns1:Entrega>"
                "</ns1:Entregas><ns1:QtdCaixas>0</ns1:QtdCaixas>"
                "<ns1:PossuiOrdemEspecial>false</ns1:PossuiOrdemEspecial><ns1:InicioCarregamento>" +
                vazio + "</ns1:InicioCarregamento><ns1:FimCarregamento>" + vazio +
                "</ns1:FimCarregamento><ns1:InicioPreFrio>" + vazio +
                "</ns1:InicioPreFrio></ns1:Viagem></ns1:ImportarViagem></soap:Body></soap:Envelope>");
}

TEST_F(Monitoramento, CancelarViagemRequestOnTheWire) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("CancelarViagem", 57, "cancelada")));
  const Envio e = cancela();
  ASSERT_EQ(e.codigo, 57) << e.mensagem.toStdString();
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), ('"' + ns() + "/CancelarViagem\"").toUtf8());
  EXPECT_EQ(request(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:ns1=\"" +
                ns() +
                "\"><soap:Body>"
                "<ns1:CancelarViagem><ns1:Login>vale.capim</ns1:Login><ns1:Senha>demo-monitoramento</ns1:Senha>"
                "<ns1:IdViagem>57</ns1:IdViagem><ns1:Identificador>9350</ns1:Identificador><ns1:Cnpj/>"
                "<ns1:Anomalia>7</ns1:Anomalia></ns1:CancelarViagem></soap:Body></soap:Envelope>");
}

TEST_F(Monitoramento, SendOutcomes) {
  const struct {
    const char* nome;
    int id;
    const char* codigoEsperado;
    const char* status;
    bool protocolo;
  } cases[] = {{"accepted", 57, "57 - ok", "A", true}, {"refused", 0, "0 - ok", "P", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    exec(
        "UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P', PROTOCOLO_ENVIO_MONI = NULL WHERE "
        "SEQUENCIAL_ROMANEIO = 9350");
    stub.setAnswer(kPath, StubAnswer::xml(200, resposta("ImportarViagem", c.id, "ok")));
    const Envio e = envia();
    EXPECT_EQ(e.codigo, c.id);
    EXPECT_EQ(e.mensagem, c.codigoEsperado);
    EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), c.status);
    EXPECT_EQ(romaneio("PROTOCOLO_ENVIO_MONI"), c.protocolo ? "57" : "");
    EXPECT_EQ(romaneio("USUARIO_ENVIO_MONITORAMENTO").isEmpty(), !c.protocolo);
    EXPECT_EQ(romaneio("DATA_ENVIO_MONITORAMENTO").isEmpty(), !c.protocolo);
    EXPECT_EQ(romaneio("XML_ENVIO_MONITORAMENTO"), e.xmlEnvio);
    EXPECT_EQ(romaneio("XML_RETORNO_MONITORAMENTO"), e.xmlRetorno);
    EXPECT_TRUE(e.xmlRetorno.contains(QString("<ImportarViagemResponse><Id>%1</Id><Mensagem>ok</Mensagem>").arg(c.id)))
        << e.xmlRetorno.toStdString();
  }
}

TEST_F(Monitoramento, RequestCopyKeepsTheLoginAndNeverThePassword) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("ImportarViagem", 57, "ok")));
  const Envio e = envia();
  EXPECT_TRUE(e.xmlEnvio.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << e.xmlEnvio.toStdString();
  EXPECT_TRUE(e.xmlEnvio.contains("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""));
  EXPECT_TRUE(e.xmlEnvio.contains("<Body><ImportarViagem xmlns=\"" + QStringLiteral("http://127.0.0.1:") +
                                  QString::number(stub.port()) + kPath +
                                  "\"><Login xmlns=\"\">vale.capim</Login><Senha xmlns=\"\"/><Viagem>"))
      << e.xmlEnvio.toStdString();
  EXPECT_TRUE(e.xmlEnvio.contains("<PossuiOrdemEspecial>False</PossuiOrdemEspecial><InicioCarregamento/>"));
  EXPECT_TRUE(e.xmlEnvio.contains("<Entregas><Entrega><Sequencia>1</Sequencia>"));
  EXPECT_TRUE(e.xmlEnvio.contains("<Valor>13608.2</Valor>"));
  // A date-time present: the workstation's clock reading, "YYYY-MM-DD hh:nn:ss".
  const QString estimativa = QDateTime(QDate::currentDate().addDays(2), QTime(9, 0), Qt::UTC)
                                 .toLocalTime()
                                 .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
  EXPECT_TRUE(e.xmlEnvio.contains("<EstimativaInicio>" + estimativa + "</EstimativaInicio>"))
      << e.xmlEnvio.toStdString();
  for (const QString& t : {e.xmlEnvio, e.xmlRetorno, e.mensagem, romaneio("XML_ENVIO_MONITORAMENTO")})
    EXPECT_FALSE(t.contains("demo-monitoramento"));
}

TEST_F(Monitoramento, ParameterFaultsAndSwitchedOff) {
  const struct {
    const char* ajuste;
    const char* mensagem;
  } cases[] = {
      {"WEB_SERVICE_URL = NULL", "URL do webservice não está parametrizado!"},
      {"WEB_SERVICE_USUARIO = NULL", "O Usuário do webservice não está parametrizado!"},
      {"WEB_SERVICE_SENHA = NULL", "A Senha do webservice não está parametrizado!"},
      {"UTILIZA_MONITORAMENTO_VIAGEM = 0", ""},
      {"LAYOUT_INTEGRACAO = 'T'", ""},
  };
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("ImportarViagem", 57, "ok")));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ajuste);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ") + c.ajuste + " WHERE CODIGO_EMPRESA = 1");
    const Envio e = envia();
    EXPECT_EQ(e.codigo, -1);
    EXPECT_EQ(e.mensagem, c.mensagem);
    EXPECT_TRUE(e.xmlEnvio.isEmpty());
    const Envio k = cancela();
    EXPECT_EQ(k.codigo, -1);
    EXPECT_EQ(k.mensagem, c.mensagem);
    EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "P");
    EXPECT_EQ(romaneio("XML_ENVIO_MONITORAMENTO"), "");
    // Back to the demo's parameters.
    exec(
        "UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', "
        "WEB_SERVICE_USUARIO = 'vale.capim', WEB_SERVICE_SENHA = 'demo-monitoramento', WEB_SERVICE_URL = '" +
        stub.url(kPath).toString() + "' WHERE CODIGO_EMPRESA = 1");
  }
  EXPECT_EQ(stub.requestCount(), 0);
}

TEST_F(Monitoramento, RefusedConnectionKeepsTheRequestCopy) {
  const QString fechado = stub.url(kPath).toString();
  exec(
      "UPDATE ZORDA_VEN.PARAMETROS SET WEB_SERVICE_URL = 'http://127.0.0.1:1/sivirafull/Service.asmx' WHERE "
      "CODIGO_EMPRESA = 1");
  const Envio e = envia();
  EXPECT_EQ(e.codigo, -1);
  EXPECT_TRUE(e.mensagem.startsWith("Falha no envio do XML. Erro: ")) << e.mensagem.toStdString();
  EXPECT_TRUE(e.xmlEnvio.contains("<Identificador>9350</Identificador>"));
  EXPECT_TRUE(e.xmlRetorno.isEmpty());
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "P");
  EXPECT_EQ(romaneio("XML_ENVIO_MONITORAMENTO"), "");
  Q_UNUSED(fechado);
}

TEST_F(Monitoramento, MissingLoadIsNotSent) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("ImportarViagem", 57, "ok")));
  Envio e;
  EnviarViagemMonitoramento(e.xmlEnvio, e.xmlRetorno, e.codigo, 1, 4242, true, e.mensagem);
  EXPECT_EQ(e.codigo, -1);
  EXPECT_EQ(e.mensagem, "Romaneio 4242 não localizado para o envio da viagem.");
  EXPECT_EQ(stub.requestCount(), 0);
}

TEST_F(Monitoramento, CancelOutcomes) {
  exec(
      "UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = 57 WHERE SEQUENCIAL_ROMANEIO = "
      "9350");
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("CancelarViagem", 0, "viagem inexistente")));
  Envio e = cancela();
  EXPECT_EQ(e.codigo, 0);
  EXPECT_EQ(e.mensagem, "0 - viagem inexistente");
  // A refused cancellation changes nothing on the load.
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "A");
  EXPECT_EQ(romaneio("USUARIO_CANCELAMENTO_MONI"), "");

  stub.setAnswer(kPath, StubAnswer::xml(200, resposta("CancelarViagem", 57, "cancelada")));
  e = cancela();
  EXPECT_EQ(e.codigo, 57);
  EXPECT_EQ(e.mensagem, "57 - cancelada");
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "C");
  EXPECT_FALSE(romaneio("DATA_CANCELAMENTO_MONI").isEmpty());
  EXPECT_FALSE(romaneio("USUARIO_CANCELAMENTO_MONI").isEmpty());
  // The answer copy holds CancelarViagemResponse twice: the operation and the record under it.
  EXPECT_EQ(e.xmlRetorno.count("<CancelarViagemResponse"), 2) << e.xmlRetorno.toStdString();
  EXPECT_TRUE(e.xmlRetorno.contains(
      "<CancelarViagemResponse><Id>57</Id><Mensagem>cancelada</Mensagem><Identificador></Identificador>"
      "</CancelarViagemResponse></CancelarViagemResponse>"));
}

TEST_F(Monitoramento, SoapFaultBecomesTheFailureMessage) {
  stub.setAnswer(
      kPath, StubAnswer::xml(500,
                             "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                             "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Login inválido</faultstring>"
                             "</soap:Fault></soap:Body></soap:Envelope>"));
  const Envio e = envia();
  EXPECT_EQ(e.codigo, -1);
  EXPECT_EQ(e.mensagem, "Falha no envio do XML. Erro: Login inválido");
}

TEST_F(Monitoramento, LogLineColourAndWeight) {
  zorda::ui::TRichEdit log(nullptr, nullptr, QStringLiteral("RichLog"));
  AdicionaLinhaLogMonitoramento(&log, QStringLiteral("Enviando viagem"), QColor(Qt::black));
  AdicionaLinhaLogMonitoramento(&log, QStringLiteral("57 - ok"), QColor(0, 128, 0));
  EXPECT_EQ(log.Lines(), QStringList({"Enviando viagem", "57 - ok"}));
  EXPECT_FALSE(log.lineBold(0));
  EXPECT_TRUE(log.lineBold(1));
  EXPECT_EQ(log.lineColor(1), QColor(0, 128, 0));
}

}  // namespace

// The demo's trip-monitoring program: a trip sent to it is registered under the trip id it gives,
// and the registered trip is cancelled there; the load's traceability, posted by the demo's provider
// library to the same port, is received.
TEST_F(Monitoramento, TheDemoServiceRegistersAndCancelsTheTrip) {
  QProcess servico;
  servico.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zorda-monitoramento-stub"), {QStringLiteral("--port"), QStringLiteral("0")});
  ASSERT_TRUE(servico.waitForStarted(10000));
  struct Para {
    QProcess& p;
    ~Para() {
      p.kill();
      p.waitForFinished(5000);
    }
  } para{servico};
  ASSERT_TRUE(servico.waitForReadyRead(10000));
  const QString linha = QString::fromUtf8(servico.readLine()).trimmed();
  ASSERT_TRUE(linha.startsWith(QLatin1String("port "))) << linha.toStdString();
  exec("UPDATE ZORDA_VEN.PARAMETROS SET WEB_SERVICE_URL = 'http://127.0.0.1:" + linha.mid(5) + kPath + "' WHERE CODIGO_EMPRESA = 1");
  const Envio e = envia();
  EXPECT_EQ(e.codigo, 5701) << e.mensagem.toStdString();
  EXPECT_EQ(e.mensagem, u"5701 - Viagem registrada");
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO || '/' || PROTOCOLO_ENVIO_MONI"), u"A/5701");
  const Envio c = cancela(5701);
  EXPECT_EQ(c.codigo, 5701) << c.mensagem.toStdString();
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), u"C");

  exec("UPDATE ZORDA_VEN.PARAMETROS SET URL_SAFE_TRACE = 'http://127.0.0.1:" + linha.mid(5) + "/safetrace' WHERE CODIGO_EMPRESA = 1");
  qputenv("ZORDA_SAFETRACE_LIBRARY", "DLLSafeTraceDemo.so");
  QString mensagem, falha;
  try {
    EnviarIntegracaoSafeTrace(mensagem, true, 1, 9350);
  } catch (const ESafeTrace& e) {
    falha = e.message();
  }
  qunsetenv("ZORDA_SAFETRACE_LIBRARY");
  EXPECT_EQ(falha, QString());
  EXPECT_EQ(scalar("SELECT SITUACAO FROM ZORDA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 9350"), u"E");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), u"0");
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

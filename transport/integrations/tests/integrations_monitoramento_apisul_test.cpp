// ApisulLog's SMP on the trip-monitoring screen: the contract (catalogue, factory, members on the
// wire), the SMP a load becomes, and every outcome of "Envia", "Resolve" and "Cancela" on layout "A"
// against a stub of the service on 127.0.0.1.
#include "monitoramentotest.h"
#include "transport/integrations/ApisulLog.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using zorda::net::dc::DataObject;
using zorda::transport::integrations::testing::respostaApisul;

const QString kCaminho = QStringLiteral("/ApisulLog.Integracao.SMP.svc");

// ---------------------------------------------------------------- the contract

TEST(ApisulContrato, CatalogueFactoryAndMemberOrder) {
  const auto& c = CatalogoApisul();
  EXPECT_EQ(c.classes().size(), 44);
  EXPECT_EQ(c.arrays().size(), 19);
  QStringList ops;
  for (const auto& op : c.service().operations) ops << op.name;
  EXPECT_EQ(ops.join(' '), "InsereSMP BuscaSMP BuscaListaSMP CancelaSMP InserePontoSMP FinalizaSMP BuscaTiposCarga "
                           "BuscaTipoCarga BuscaSMPPlanoViagem AtualizaPreSMPCarregamento ReprogramaSMP InserePreSMP");
  // Every operation takes the token first, a plain int in the service namespace.
  for (const auto& op : c.service().operations) {
    ASSERT_FALSE(op.parameters.isEmpty()) << op.name.toStdString();
    EXPECT_EQ(op.parameters.first().name, "token");
    EXPECT_EQ(op.parameters.first().type.kind, zorda::net::dc::Kind::Int);
    EXPECT_FALSE(op.parameters.first().nillable);
  }
  EXPECT_EQ(c.service().actionOf(*c.service().operation("InsereSMP")), "http://tempuri.org/ISMP/InsereSMP");
  // The members each class declares, in ascending ordinal order of their names.
  for (const auto* k : c.classes()) {
    QStringList proprios;
    const int herdados = k->derivesFrom.isEmpty() ? 0 : int(c.findClass(k->derivesFrom)->members.size());
    for (int i = herdados; i < k->members.size(); ++i) proprios << k->members.at(i).name;
    QStringList ordenados = proprios;
    std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    EXPECT_EQ(proprios, ordenados) << k->name.toStdString();
  }
  // The reply lists its inherited members first.
  QStringList membros;
  for (const auto& m : c.findClass("RetornoInsereSMP2")->members) membros << m.name;
  EXPECT_EQ(membros.join(' '), "MensagensErro TransacaoOk MensagensAviso MensagensSucesso AnoSMP IdSMP NumeroSMP");
  EXPECT_EQ(c.findClass("RetornoInsereSMP2")->members.at(0).ns,
            "http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno");
  EXPECT_EQ(c.findClass("RetornoInsereSMP2")->members.at(4).ns,
            "http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno");
  // The element subclass is the same type.
  EXPECT_EQ(c.findClass("SMPModeloIntegracao"), c.findClass("SMPModeloIntegracao2"));

  qputenv("ZORDA_APISUL_HOST", "https://smp.exemplo.test");
  EXPECT_EQ(GetISMP()->transporte().endpoint.toString(), "https://smp.exemplo.test/ApisulLog.Integracao.SMP.svc");
  const auto wsdl = GetISMP(true);
  EXPECT_EQ(wsdl->transporte().endpoint.toString(), "https://smp.exemplo.test/ApisulLog.Integracao.SMP.svc?wsdl");
  EXPECT_TRUE(wsdl->transporte().useWsdl);
  EXPECT_EQ(wsdl->transporte().wsdlService, "SMP");
  EXPECT_EQ(wsdl->transporte().wsdlPort, "BasicHttpBinding_ISMP");
  // A transport given stays the caller's and is bound to the same endpoint.
  zorda::net::dc::DataContractTransport proprio;
  {
    const auto ismp = GetISMP(false, QString(), &proprio);
    EXPECT_EQ(&ismp->transporte(), &proprio);
  }
  EXPECT_EQ(proprio.endpoint.toString(), "https://smp.exemplo.test/ApisulLog.Integracao.SMP.svc");
  qunsetenv("ZORDA_APISUL_HOST");
}

TEST(ApisulContrato, MembersOnTheWire) {
  auto v = ISMP::Novo("VeiculoModeloIntegracao2");
  v->set("Placa", "ABC1D23");
  v->set("ANTT", "123");
  const auto e = zorda::net::dc::Writer::object(*v, "v", "n");
  ASSERT_EQ(e.children().size(), 2);
  EXPECT_EQ(e.children().at(0).name(), "ANTT");
  EXPECT_EQ(e.children().at(1).name(), "Placa");

  auto p = ISMP::Novo("SMPPontoModeloIntegracao");
  p->appendObject("Cargas").set("ValorCarga", "1234.56");
  const auto pe = zorda::net::dc::Writer::object(*p, "p", "n");
  ASSERT_EQ(pe.children().size(), 1);
  ASSERT_EQ(pe.children().at(0).children().size(), 1);
  EXPECT_EQ(pe.children().at(0).children().at(0).name(), "SMPPontoCargaModeloIntegracao");

  for (const char* membro : {"AnoSMP", "IdTipoOperacao"}) {
    auto smp = ISMP::Novo("SMPModeloIntegracao2");
    EXPECT_THROW(smp->set(membro, 40000), zorda::net::dc::DataContractError) << membro;
  }
  auto r = ISMP::Novo("RastreadorModeloIntegracao2");
  EXPECT_THROW(r->set("IdTipoComunicacao", 256), zorda::net::dc::DataContractError);
  r->set("IdTipoComunicacao", 255);
}

// ---------------------------------------------------------------- the screen

class MonitoramentoApisul : public MonitoramentoTest {
 protected:
  void SetUp() override {
    MonitoramentoTest::SetUp();
    qputenv("ZORDA_APISUL_HOST", stub.url(QString()).toString(QUrl::RemovePath).toUtf8());
    api(10, QStringLiteral("APISUL"), {QStringLiteral("SMP")});
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET TOKEN = '90417' WHERE ID_INTEGRACAO_API = 10"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'A', ID_API_APISUL = 10,"
                        " CNPJ_EMBARCADOR_APISULLOG = '48291357000100'"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Frigorifico Vale', ENDERECO = 'Rodovia MT 10',"
                        " NUMERO = '10', CIDADE = 'Cuiaba', UF = 'MT', CEP = '78000100' WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
                        " VALUES (3, 'Rodofrio', '27051836000171')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (4, 'Truck')"));
    exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 4, RASTREADOR = 'R-77', ID_FABRICANTE = 12,"
                        " ID_TIPO_COMUNICACAO = 3 WHERE CODIGO_EQUIPAMENTO = 501"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'F' WHERE ID_ENTIDADE = 601"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 3, OBSERVACOES = 'Carga fria açaí',"
                        " DATA_SAIDA = TO_DATE('05/03/2024 14:30', 'DD/MM/YYYY HH24:MI') WHERE SEQUENCIAL_ROMANEIO = 9001"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, UF, ENDERECO, NUMERO,"
                        " CEP) VALUES (71, 'Mercado Sol Ltda', 'Mercado Sol', 'MT', 'Rua A', '90417', '78000-200')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, UF, ENDERECO, NUMERO)"
                        " VALUES (72, 'Import SA', 'Import', 'EX', 'Calle B', '5')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " SITUACAO, ORDEM_CARREGAMENTO) VALUES (801, 1, 71, 9001, 'F', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " SITUACAO, ORDEM_CARREGAMENTO) VALUES (802, 1, 72, 9001, 'F', 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO,"
                        " VALOR_TOTAL, SITUACAO) VALUES (8801, 1, 9001, 1000.5, 'I')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO,"
                        " VALOR_TOTAL, SITUACAO) VALUES (8802, 1, 9001, 234.06, 'I')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO,"
                        " VALOR_TOTAL, SITUACAO) VALUES (8803, 1, 9001, 999, 'C')"));
  }
  void TearDown() override {
    qunsetenv("ZORDA_APISUL_HOST");
    MonitoramentoTest::TearDown();
  }
  void smp(const QString& valor) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = :v WHERE SEQUENCIAL_ROMANEIO = 9001"),
         {{QStringLiteral("v"), valor.isEmpty() ? QVariant() : QVariant(valor)}});
  }
  QString romaneio(const char* coluna) {
    return scalar(QStringLiteral("SELECT NVL(TO_CHAR(%1), '-') FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9001")
                      .arg(QLatin1String(coluna)));
  }
  // The log rows in order: "identifier|situation|answer".
  QStringList linhasLog() {
    QStringList out;
    zorda::data::Query q(&host);
    q.sql().setText(QStringLiteral(
        "SELECT IDENTIFICADOR, SITUACAO, JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"));
    for (q.open(); !q.eof(); q.next())
      out << q.field(0).asString() + u'|' + q.field(1).asString() + u'|' + q.field(2).asString();
    return out;
  }
  static StubAnswer resposta(const QString& operacao, const QString& membros) {
    return StubAnswer::xml(200, respostaApisul(operacao, membros));
  }
  static QString sucesso(const QString& codigo, const QString& texto) {
    return QStringLiteral("<b:RetornoMensagem><b:Codigo>%1</b:Codigo><b:Mensagem>%2</b:Mensagem></b:RetornoMensagem>")
        .arg(codigo, texto);
  }
};

// The request "Envia" sends for the load, as the service must receive it.
TEST_F(MonitoramentoApisul, EnviaSendsTheLoadAsAnSMP) {
  stub.setAnswer(kCaminho, resposta("InsereSMP", "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk><b:MensagensAviso/>"
                                                 "<b:MensagensSucesso>" + sucesso("7", "SMP inserida") +
                                                     "</b:MensagensSucesso><a:AnoSMP>2023</a:AnoSMP>"
                                                     "<a:NumeroSMP>4711</a:NumeroSMP>"));
  abre()->btn_EnviaClick(tela);
  ASSERT_EQ(stub.requestCount(), 1);
  const auto r = stub.lastRequest();
  EXPECT_EQ(r.path, kCaminho);
  EXPECT_EQ(r.header("SOAPAction"), "\"http://tempuri.org/ISMP/InsereSMP\"");
  // Written by hand from the load above: the members each in ascending ordinal order, the company's
  // point first with its address and number, the delivery point with the dataset's address (which
  // ends in its number), the abroad order left out, the cargo valued at the load's accounting total
  // (1000,50 + 234,06; the cancelled invoice left out), the departure day at midnight in -03:00.
  const QString esperado = QString::fromUtf8(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:ns1=\"http://tempuri.org/\" xmlns:ns2=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\">"
      "<soap:Body><ns1:InsereSMP><ns1:token>90417</ns1:token><ns1:smp>"
      "<ns2:CNPJEmbarcador>48291357000100</ns2:CNPJEmbarcador>"
      "<ns2:CNPJTransportadora>27051836000171</ns2:CNPJTransportadora>"
      "<ns2:DataInicioViagem>2024-03-05T00:00:00.000-03:00</ns2:DataInicioViagem>"
      "<ns2:IdTipoOperacao>2</ns2:IdTipoOperacao>"
      "<ns2:Motoristas><ns2:MotoristaModeloIntegracao><ns2:IdTipoDocumento>1</ns2:IdTipoDocumento>"
      "<ns2:IdTipoMotorista>1</ns2:IdTipoMotorista><ns2:Nome>Osmar Lobo</ns2:Nome>"
      "<ns2:NumeroDocumento>318.240.597-79</ns2:NumeroDocumento></ns2:MotoristaModeloIntegracao></ns2:Motoristas>"
      "<ns2:Observacao>Carga fria açaí</ns2:Observacao>"
      "<ns2:Pontos><ns2:SMPPontoModeloIntegracao><ns2:Apelido>Frigorifico Vale</ns2:Apelido><ns2:CEP>78000100</ns2:CEP>"
      "<ns2:Cidade>Cuiaba</ns2:Cidade><ns2:Endereco>Rodovia MT 10,10</ns2:Endereco><ns2:Estado>MT</ns2:Estado>"
      "<ns2:IdTipoPontoSMP>1</ns2:IdTipoPontoSMP><ns2:Identificador>1</ns2:Identificador><ns2:Pais>BR</ns2:Pais>"
      "<ns2:TempoPermanencia>1</ns2:TempoPermanencia></ns2:SMPPontoModeloIntegracao>"
      "<ns2:SMPPontoModeloIntegracao><ns2:Apelido>Mercado Sol</ns2:Apelido><ns2:CEP>78000200</ns2:CEP>"
      "<ns2:Cargas><ns2:SMPPontoCargaModeloIntegracao><ns2:Projeto>DEMAIS PERCURSOS</ns2:Projeto>"
      "<ns2:TipoCarga>DIVERSOS</ns2:TipoCarga><ns2:ValorCarga>1234.56</ns2:ValorCarga>"
      "</ns2:SMPPontoCargaModeloIntegracao></ns2:Cargas><ns2:Cidade/><ns2:Endereco>Rua A,90417</ns2:Endereco>"
      "<ns2:Estado>MT</ns2:Estado><ns2:IdTipoPontoSMP>2</ns2:IdTipoPontoSMP><ns2:Identificador>71</ns2:Identificador>"
      "<ns2:Pais>BR</ns2:Pais><ns2:TempoPermanencia>1</ns2:TempoPermanencia></ns2:SMPPontoModeloIntegracao></ns2:Pontos>"
      "<ns2:Veiculos><ns2:VeiculoModeloIntegracao><ns2:Autonomo>true</ns2:Autonomo>"
      "<ns2:EmitenteCNPJ>27051836000171</ns2:EmitenteCNPJ><ns2:IdPerfil>1</ns2:IdPerfil>"
      "<ns2:IdTipoClassificacao>1</ns2:IdTipoClassificacao><ns2:IdTipoFaturamento>2</ns2:IdTipoFaturamento>"
      "<ns2:Placa>ABC1D23</ns2:Placa><ns2:Rastreadores><ns2:RastreadorModeloIntegracao>"
      "<ns2:EmitenteCNPJ>27051836000171</ns2:EmitenteCNPJ><ns2:IdFabricante>12</ns2:IdFabricante>"
      "<ns2:IdTipoComunicacao>3</ns2:IdTipoComunicacao><ns2:Numero>R-77</ns2:Numero></ns2:RastreadorModeloIntegracao>"
      "</ns2:Rastreadores><ns2:TipoVeiculo>Truck</ns2:TipoVeiculo></ns2:VeiculoModeloIntegracao></ns2:Veiculos>"
      "</ns1:smp></ns1:InsereSMP></soap:Body></soap:Envelope>");
  EXPECT_EQ(QString::fromUtf8(r.body), esperado);
  // The hidden memo holds the request as it went.
  EXPECT_EQ(tela->mmRequest->Text().toUtf8(), r.body);
  EXPECT_EQ(romaneio("ID_INTEGRACAO_APISUL"), "4711/2023");
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "7");
  // The log keeps the request with its token masked as an element; the same digits elsewhere stay.
  const QString envio = scalar(QStringLiteral("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'InsereSMP%'"));
  EXPECT_TRUE(envio.contains(QStringLiteral("<ns1:token>********</ns1:token>")));
  EXPECT_TRUE(envio.contains(QStringLiteral("<ns2:Endereco>Rua A,90417</ns2:Endereco>")));
  EXPECT_FALSE(envio.contains(QStringLiteral("<ns1:token>90417")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE"
                                  " INSTR(NVL(JSON_ENVIO, ' ') || NVL(JSON_RETORNO, ' ') || NVL(MENSAGEM_RETORNO, ' ')"
                                  " || IDENTIFICADOR, 'token>90417') > 0")),
            "0");
}

// The outcomes of "Envia" by the service's reply.
TEST_F(MonitoramentoApisul, EnviaOutcomes) {
  const QString ok = QStringLiteral("<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk>");
  const struct Caso {
    const char* nome;
    StubAnswer resposta;
    QStringList linhas;
    QString smp;
    QString status;
    QStringList log;
  } casos[] = {
      {"two success messages: the load updated twice",
       resposta("InsereSMP", ok + "<b:MensagensAviso>" + sucesso("3", "Rota longa") + "</b:MensagensAviso><b:MensagensSucesso>" +
                                 sucesso("5", "Primeira") + sucesso("6", "Segunda") +
                                 "</b:MensagensSucesso><a:AnoSMP>2023</a:AnoSMP><a:NumeroSMP>4711</a:NumeroSMP>"),
       {"Executando Autenticação", "Enviando Romaneio:9001", "Código: 5 - Primeira", "Código: 6 - Segunda",
        "Código: 3 - Rota longa", "SMP Inserido"},
       "4711/2023",
       "6",
       {"InsereSMP INCLUSÃO|Integração Concluida|Executando Autenticação\n\nEnviando Romaneio:9001\n\nCódigo: 5 - "
        "Primeira\n\nCódigo: 6 - Segunda\n\nCódigo: 3 - Rota longa\n\nSMP Inserido\n"}},
      {"registered without a success message: the number still kept",
       resposta("InsereSMP", ok + "<b:MensagensAviso/><b:MensagensSucesso/><a:AnoSMP>2023</a:AnoSMP><a:NumeroSMP>4712</a:NumeroSMP>"),
       {"Executando Autenticação", "Enviando Romaneio:9001", "SMP Inserido"},
       "4712/2023",
       "-",
       {"InsereSMP INCLUSÃO|Integração Concluida|Executando Autenticação\n\nEnviando Romaneio:9001\n\nSMP Inserido\n"}},
      {"refused: the service's errors in red, log 400",
       resposta("InsereSMP", "<b:MensagensErro>" + sucesso("18", "Placa inválida") + sucesso("19", "Motorista bloqueado") +
                                 "</b:MensagensErro><b:TransacaoOk>false</b:TransacaoOk>"),
       {"Executando Autenticação", "Enviando Romaneio:9001", "Código: 18 - Mensagem: Placa inválida",
        "Código: 19 - Mensagem: Motorista bloqueado"},
       "-",
       "-",
       {"InsereSMP INCLUSÃO|Integração Pendente (Cliente)|Executando Autenticação\n\nEnviando Romaneio:9001\n\nCódigo: 18 - "
        "Mensagem: Placa inválida\n\nCódigo: 19 - Mensagem: Motorista bloqueado\n"}},
      {"a fault: two red lines and two log rows",
       StubAnswer::xml(500, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                            "<faultcode>s:Server</faultcode><faultstring>Servico indisponivel</faultstring></s:Fault>"
                            "</s:Body></s:Envelope>"),
       {"Executando Autenticação", "Enviando Romaneio:9001", "Erro: Servico indisponivel", "Erro: Operation aborted"},
       "-",
       "-",
       {"InsereSMP INCLUSÃO|Integração Pendente (Servidor)|Erro: Servico indisponivel",
        "InsereSMP INCLUSÃO|Integração Pendente (Servidor)|Erro: Operation aborted"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = NULL, STATUS_MONITORAMENTO = NULL"));
    stub.setAnswer(kCaminho, c.resposta);
    abre()->btn_EnviaClick(tela);
    EXPECT_EQ(linhas(), c.linhas);
    EXPECT_EQ(romaneio("ID_INTEGRACAO_APISUL"), c.smp);
    EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), c.status);
    EXPECT_EQ(linhasLog(), c.log);
  }
  // Colours: errors red, success green, warnings blue.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = NULL"));
  stub.setAnswer(kCaminho, casos[0].resposta);
  abre()->btn_EnviaClick(tela);
  EXPECT_EQ(cor(2), TF_IntegracaoMonitoramentoViagens::corVerde());
  EXPECT_EQ(cor(4), TF_IntegracaoMonitoramentoViagens::corAzul());
}

// A load with an SMP is refused, a token that is no whole number fails, and nothing reaches the service.
TEST_F(MonitoramentoApisul, EnviaRefusals) {
  smp(QStringLiteral("4711/2023"));
  abre()->btn_EnviaClick(tela);
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Romaneio já possui SMP"}));
  EXPECT_EQ(cor(1), TF_IntegracaoMonitoramentoViagens::corVerde());
  EXPECT_EQ(stub.requestCount(), 0);

  smp(QString());
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET TOKEN = '12a' WHERE ID_INTEGRACAO_API = 10"));
  abre()->btn_EnviaClick(tela);
  // The refusal names the token without its value: the registry's secret reaches no line and no log column.
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Enviando Romaneio:9001",
                                   "Erro: O token de acesso não é um valor inteiro válido"}));
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(linhasLog(),
            QStringList({"InsereSMP INCLUSÃO|Integração Pendente (Servidor)|Erro: O token de acesso não é um valor inteiro válido"}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE"
                                  " INSTR(NVL(JSON_ENVIO, ' ') || NVL(JSON_RETORNO, ' ') || NVL(MENSAGEM_RETORNO, ' ')"
                                  " || IDENTIFICADOR, '12a') > 0")),
            "0");
}

// "Resolve" looks the SMP up and shows its status; "Cancela" clears it.
TEST_F(MonitoramentoApisul, BuscaAndCancela) {
  abre()->btnCorrigeClick(tela);
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Romaneio não possui SMP, necessita ser enviado"}));
  EXPECT_EQ(cor(1), TF_IntegracaoMonitoramentoViagens::corAzul());
  EXPECT_EQ(stub.requestCount(), 0);

  smp(QStringLiteral("4711/2023"));
  stub.setAnswer(kCaminho, resposta("BuscaSMP", "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk><a:SMP>"
                                                "<m:NumeroSMP>4711</m:NumeroSMP><m:Status>Em Monitoramento</m:Status></a:SMP>"));
  abre()->btnCorrigeClick(tela);
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Iniciando Busca Romaneio:9001", "Em Monitoramento"}));
  const QString corpo = QString::fromUtf8(stub.lastRequest().body);
  EXPECT_TRUE(corpo.contains(QStringLiteral("xmlns:ns2=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada\"")));
  EXPECT_TRUE(corpo.contains(QStringLiteral("<ns1:token>90417</ns1:token><ns1:buscaSMPModeloIntegracao><ns2:AnoSMP>2023"
                                            "</ns2:AnoSMP><ns2:NumeroSMP>4711</ns2:NumeroSMP></ns1:buscaSMPModeloIntegracao>")))
      << corpo.toStdString();
  EXPECT_EQ(linhasLog().last(),
            QString::fromUtf8("BuscaSMP INCLUSÃO|Integração Concluida|Executando Autenticação\n\nIniciando Busca Romaneio:9001\n"));

  // Cancelled at the service: the load cleared.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '7'"));
  stub.setAnswer(kCaminho, resposta("CancelaSMP", "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk>"
                                                  "<a:SMPCancelada>false</a:SMPCancelada>"));
  ScriptedMessages script;
  for (int i = 0; i < 2; ++i)
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
  const QString logsAntes = logs();
  abre()->btnCancelaClick(tela);
  // Not cancelled: nothing changes, no log row.
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Cancelando Romaneio:9001"}));
  EXPECT_EQ(romaneio("ID_INTEGRACAO_APISUL"), "4711/2023");
  EXPECT_EQ(logs(), logsAntes);

  stub.setAnswer(kCaminho, resposta("CancelaSMP", "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk>"
                                                  "<a:SMPCancelada>true</a:SMPCancelada>"));
  abre()->btnCancelaClick(tela);
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Cancelando Romaneio:9001", "Cancelamento SMP Concluído"}));
  EXPECT_EQ(romaneio("ID_INTEGRACAO_APISUL"), "-");
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "0");
  EXPECT_EQ(linhasLog().last().section(u'|', 0, 1), QString::fromUtf8("CancelamentoSMP INCLUSÃO|Integração Concluida"));
  EXPECT_EQ(script.verify(), QString());
}

// "Cancela" without an SMP asks nothing of the service.
TEST_F(MonitoramentoApisul, CancelaWithoutSMP) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
  abre()->btnCancelaClick(tela);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhas(), QStringList({"Executando Autenticação", "Romaneio não possui SMP, necessita ser enviado"}));
  EXPECT_EQ(cor(1), TF_IntegracaoMonitoramentoViagens::corAzul());
  EXPECT_EQ(stub.requestCount(), 0);
}

// A load whose every order goes abroad sends the company alone: the origin, without cargo.
TEST_F(MonitoramentoApisul, OnlyTheCompanyWhenEveryOrderGoesAbroad) {
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 801"));
  stub.setAnswer(kCaminho, resposta("InsereSMP", "<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk>"));
  abre()->btn_EnviaClick(tela);
  ASSERT_EQ(stub.requestCount(), 1);
  const QString corpo = QString::fromUtf8(stub.lastRequest().body);
  EXPECT_EQ(corpo.count(QStringLiteral("<ns2:SMPPontoModeloIntegracao>")), 1);
  EXPECT_TRUE(corpo.contains(QStringLiteral("<ns2:IdTipoPontoSMP>1</ns2:IdTipoPontoSMP>")));
  EXPECT_FALSE(corpo.contains(QStringLiteral("Cargas")));
}

// A failing look-up: its own line and row, then the action's report of the silent abort.
TEST_F(MonitoramentoApisul, BuscaFailure) {
  smp(QStringLiteral("4711/2023"));
  stub.setAnswer(kCaminho, StubAnswer::text(503, "fora do ar"));
  abre()->btnCorrigeClick(tela);
  ASSERT_GE(linhas().size(), 3);
  EXPECT_EQ(linhas().at(2).left(6), "Erro: ");
  EXPECT_EQ(cor(2), TF_IntegracaoMonitoramentoViagens::corVermelho());
  EXPECT_EQ(linhas().last(), "Operation aborted");
  EXPECT_EQ(linhasLog().size(), 2);
  EXPECT_EQ(linhasLog().at(0).section(u'|', 0, 1), QString::fromUtf8("BuscaSMP INCLUSÃO|Integração Pendente (Servidor)"));
}

// The demo's service end to end: registered, looked up, cancelled.
TEST_F(MonitoramentoApisul, DemoServiceRoad) {
  zorda::transport::integrations::testing::atendeApisul(stub, kCaminho);
  abre()->btn_EnviaClick(tela);
  EXPECT_EQ(romaneio("ID_INTEGRACAO_APISUL"), "4711/2026");
  EXPECT_EQ(romaneio("STATUS_MONITORAMENTO"), "1");
  abre()->btnCorrigeClick(tela);
  EXPECT_EQ(linhas().last(), "Em Monitoramento");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
  abre()->btnCancelaClick(tela);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhas().last(), "Cancelamento SMP Concluído");
  EXPECT_EQ(romaneio("ID_INTEGRACAO_APISUL"), "-");
  EXPECT_EQ(stub.requestCount(), 3);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The trip-monitoring providers at a scripted stub: the authentication step of each layout, PathFind's
// confirmation, release and release query, Trafegus' look-up-then-insert chain and trip status, the
// bytes each request carried and the rows written.
#include "monitoramentotest.h"

#include "transport/integrations/testing/servicomonitoramento.h"

#include <QDateTime>

using zorda::transport::integrations::testing::ProvedorMonitoramento;
using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

namespace {

class Provedores : public MonitoramentoTest {
 protected:
  void SetUp() override {
    MonitoramentoTest::SetUp();
    qputenv("ZORDA_TRAFEGUS_APP", "731");
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/login' WHERE ID_INTEGRACAO_RECURSO = 70"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/token' WHERE ID_INTEGRACAO_RECURSO = 90"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/viagem' WHERE ID_INTEGRACAO_RECURSO = 81"));
    recurso(7, QStringLiteral("confirmarCarregamento"), QStringLiteral("/confirm"));
    for (const char* r : {"consultarliberacaoViagem", "liberarViagem", "consultaliberacaoViagem"})
      recurso(7, QString::fromLatin1(r), QStringLiteral("/routes/:idRoute/release"));
    for (const char* r : {"BuscarVeiculo", "BuscarMotorista", "BuscarAjudante", "BuscarTransportador"})
      recurso(8, QString::fromLatin1(r), QStringLiteral("/") + QString::fromLatin1(r + 6).toLower() + u'/');
    for (const char* r : {"EnviarVeiculo", "EnviarMotorista", "EnviarAjudante", "EnviarTransportador"})
      recurso(8, QString::fromLatin1(r), QStringLiteral("/") + QString::fromLatin1(r + 6).toLower());
    recurso(8, QStringLiteral("AtualizarViagem"), QStringLiteral("/viagem/:id_viagem/status"));
    recurso(8, QStringLiteral("cancelarViagem"), QStringLiteral("/viagem/:id_viagem/status"));
    // The load's people, carrier and invoice.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (602, 'Caio Leite', '472.905.136-06')"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CODIGO_EMPRESA, ID_ENTIDADE)"
                        " VALUES (62, 'Caio Leite', 1, 602)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
                        " VALUES (1, 'Transportes Cerrado Frio Ltda', '16.039.284/0001-60')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                        " SEQUENCIAL_ROMANEIO, VALOR_TOTAL, UF, UF_DEST) VALUES (801, 11, 1, 9001, 1234.5, 'MT', 'MT')"));
  }
  void TearDown() override {
    qunsetenv("ZORDA_TRAFEGUS_APP");
    MonitoramentoTest::TearDown();
  }
  void recurso(int api, const QString& nome, const QString& caminho) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                        " STORED_PROCEDURE, PONTEIRO_INTEGRACAO) VALUES (:r, :i, :n, :s, '01/01/2020 00:00:00')"),
         {{QStringLiteral("r"), ++m_recurso}, {QStringLiteral("i"), api}, {QStringLiteral("n"), nome},
          {QStringLiteral("s"), caminho}});
  }
  // "METHOD target" of every request the stub received.
  QStringList pedidos() const {
    QStringList out;
    for (const auto& r : stub.requests())
      out << QString::fromLatin1(r.method + ' ' + r.target);
    return out;
  }
  QString logRows() {
    return scalar(QStringLiteral("SELECT LISTAGG(IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO, ';') WITHIN GROUP"
                                 " (ORDER BY ID_INTEGRACAO_LOG) FROM ZORDA_MAT.INTEGRACAO_LOG"));
  }
  QString statusRomaneio() { return scalar(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, '0') FROM ZORDA_VEN.ROMANEIO")); }
  void pathfind() {
    configura(QStringLiteral("P"), {QStringLiteral("P")});
    pedido(11, QStringLiteral("R/1"), QStringLiteral("POI-1"));
    pedido(12, QStringLiteral("R/1"), QStringLiteral("POI-2"));
  }
  void trafegus(bool ajudante = true) {
    configura(QStringLiteral("T"), {QStringLiteral("T"), QStringLiteral("PGR")});
    pedido(11, QStringLiteral("R1"));
    if (ajudante)
      exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = 62"));
  }

  ProvedorMonitoramento provedor{stub};
  int m_recurso = 200;
};

QByteArray basica() { return "Basic " + QByteArray("integra:segredo-123").toBase64(); }

// ---------------------------------------------------------------- authentication

TEST_F(Provedores, PathFindLoginBodyTokenStoredAndMasked) {
  pathfind();
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"novo-token-77\"}"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 7));
  ASSERT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(stub.lastRequest().body, QByteArray("{\"operationCode\":\"op\",\"userCode\":\"integra\",\"uuid\":\"segredo-123\"}"));
  EXPECT_TRUE(stub.lastRequest().header("Content-Type").startsWith("application/json"));
  EXPECT_EQ(tela->accessToken, QStringLiteral("novo-token-77"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT TOKEN FROM ZORDA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 7")),
            QStringLiteral("novo-token-77"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || CHAVE || '|' || JSON_ENVIO || '|' || JSON_RETORNO"
                                  " FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("Atualização Token INCLUSÃO|9001|{\"operationCode\":\"op\",\"userCode\":\"integra\",\"uuid\":"
                           "\"********\"}|{\"token\":\"********\"}"));
  EXPECT_NE(scalar(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 70")),
            QStringLiteral("01/01/2020 00:00:00"));
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("Executando Autenticação")});
}

// The stored token is trusted up to 120 minutes after the pointer, inclusive; one second later a new
// one is asked for.
TEST_F(Provedores, CachedTokenUpToTwoHoursInclusive) {
  pathfind();
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"novo\"}"));
  auto ponteiro = [&](qint64 segundosAtras) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p WHERE ID_INTEGRACAO_RECURSO = 70"),
         {{QStringLiteral("p"),
           QDateTime::currentDateTime().addSecs(-segundosAtras).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}});
  };
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    const qint64 antes = QDateTime::currentSecsSinceEpoch();
    ponteiro(120 * 60);
    abre();
    const bool ok = tela->Autenticacao(QStringLiteral("Authenticate"), 7);
    if (QDateTime::currentSecsSinceEpoch() != antes)
      continue;  // the clock moved on during the call: the boundary was not what was asked
    EXPECT_TRUE(ok);
    EXPECT_EQ(stub.requestCount(), 0);
    EXPECT_EQ(tela->accessToken, QString::fromLatin1(kToken));
    break;
  }
  ponteiro(120 * 60 + 1);
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 7));
  EXPECT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(tela->accessToken, QStringLiteral("novo"));
}

// A login answer without its token: red line, false, the stored token and the pointer unchanged, a
// masked failure row; the action then stops without another request.
TEST_F(Provedores, LoginWithoutTokenIsNotTrusted) {
  const struct {
    QString layout;
    int api;
    QString caminho;
    QByteArray resposta;
  } cases[] = {
      {QStringLiteral("P"), 7, QStringLiteral("/api/login"), "{\"mensagem\":\"sem token\"}"},
      {QStringLiteral("P"), 7, QStringLiteral("/api/login"), "<html>erro</html>"},
      {QStringLiteral("X"), 9, QStringLiteral("/api/token"), "{\"erro\":\"sem acesso\"}"},
  };
  pedido(11, QStringLiteral("R1"), QStringLiteral("POI-1"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resposta.toStdString());
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    stub.clearRequests();
    configura(c.layout, {c.layout});
    provedor.roteiro("POST", c.caminho, StubAnswer::json(200, c.resposta));
    abre();
    tela->btn_EnviaClick(tela);
    EXPECT_EQ(stub.requestCount(), 1);
    const QStringList l = linhas();
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[1], QStringLiteral("Erro ao executar ") + QString::fromUtf8(c.resposta));
    EXPECT_EQ(cor(1), TF_IntegracaoMonitoramentoViagens::corVermelho());
    EXPECT_TRUE(tela->vErro);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TOKEN FROM ZORDA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = %1").arg(c.api)),
              QString::fromLatin1(kToken));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = %1")
                         .arg(c.api * 10)),
              QStringLiteral("01/01/2020 00:00:00"));
    EXPECT_EQ(logRows(), QStringLiteral("Atualização Token Falha INCLUSÃO|9001|Integração Pendente (Falha)"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE '%segredo%'"
                                    " OR JSON_RETORNO LIKE '%segredo%' OR IDENTIFICADOR LIKE '%segredo%'")),
              QStringLiteral("0"));
  }
  // Ravex: the password grant's form fields.
  EXPECT_EQ(stub.lastRequest().body, QByteArray("password=segredo-123&username=integra&grant_type=password"));
}

TEST_F(Provedores, MissingCredentialsAndResourceShowBothLinesAndSendNothing) {
  pathfind();
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 70"));
  abre();
  tela->btn_EnviaClick(tela);
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("Executando Autenticação"),
                                   QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"),
                                   QStringLiteral("Atenção, recurso Authenticate não parametrizado na API 7, verifique no "
                                                  "console de Integração."),
                                   QString()}));
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(logs(), QStringLiteral("0"));
  EXPECT_EQ(statusRomaneio(), QStringLiteral("0"));
}

// ---------------------------------------------------------------- PathFind

TEST_F(Provedores, PathFindSendResolveCancel) {
  pathfind();
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/routes/:idRoute/revert'"
                      " WHERE NOME_RECURSO = 'reverterliberacaoViagem'"));
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"pf-1\"}"));
  provedor.roteiro("POST", QStringLiteral("/api/confirm"), StubAnswer::json(200, "{}"));
  provedor.roteiro("POST", QStringLiteral("/api/routes/R/1/release"), StubAnswer::json(202, "{}"));
  provedor.roteiro("GET", QStringLiteral("/api/routes/R/1/release"),
                   {StubAnswer::json(200, "{\"status\":\"RUNNING\"}"), StubAnswer::json(200, "{\"status\":\"DONE\"}")});
  provedor.roteiro("POST", QStringLiteral("/api/routes/R/1/revert"), StubAnswer::json(200, "{\"status\":\"REVERTED\"}"));
  abre();
  tela->btn_EnviaClick(tela);
  EXPECT_EQ(statusRomaneio(), QStringLiteral("2"));
  EXPECT_EQ(pedidos(), (QStringList{QStringLiteral("POST /api/login"), QStringLiteral("POST /api/confirm"),
                                    QStringLiteral("POST /api/routes/R%2F1/release")}));
  const auto r = stub.requests();
  EXPECT_EQ(r[1].body, QByteArray("[{\"idRoute\":\"R/1\",\"pois\":[\"POI-1\",\"POI-2\"]}]"));
  EXPECT_EQ(r[1].header("Authorization"), QByteArray("Bearer pf-1"));
  EXPECT_EQ(r[2].body, QByteArray("{}"));
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("Executando Autenticação"), QStringLiteral("Integração Monitoramento de Viagens.."),
                                   QStringLiteral("Enviando Carregamento dos Pedidos"), QStringLiteral("Carregamento de Pedidos confirmado"),
                                   QStringLiteral("Enviando Liberação de Viagem"),
                                   QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a "
                                                  "Viagem foi Liberada pelo sistema de monitoramento")}));
  EXPECT_EQ(logRows(), QStringLiteral("Atualização Token INCLUSÃO|9001|Integração Concluida;"
                                      "Confirmação de Careregamento Concluído INCLUSÃO|9001|Integração Concluida;"
                                      "Liberação de Viagem Concluído INCLUSÃO|9001|Integração Concluida"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")),
            stub.url(QStringLiteral("/api/routes/R%2F1/release")).toString());

  // Resolve at 2: still running, then done. The token of the send is reused.
  tela->memoRetorno->Clear();
  tela->btnCorrigeClick(tela);
  EXPECT_EQ(statusRomaneio(), QStringLiteral("2"));
  EXPECT_EQ(linhas().last(), QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"));
  EXPECT_EQ(logs(), QStringLiteral("3"));
  tela->btnCorrigeClick(tela);
  EXPECT_EQ(statusRomaneio(), QStringLiteral("3"));
  EXPECT_EQ(linhas().last(), QStringLiteral("Processo de Liberação de Viagem Concluído"));
  EXPECT_EQ(logs(), QStringLiteral("4"));
  EXPECT_EQ(stub.requests().last().method, QByteArray("GET"));
  EXPECT_EQ(stub.requests().last().body, QByteArray("{}"));

  // Cancela reverts 3 to 0.
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
  tela->btnCancelaClick(tela);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(statusRomaneio(), QStringLiteral("0"));
  EXPECT_EQ(stub.requestCount(), 6);
}

// A release answered 200 is no release: status 1, the failure logged, and nothing is released twice
// by the same run.
TEST_F(Provedores, PathFindReleaseAnswered200IsAFailure) {
  pathfind();
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"pf-1\"}"));
  provedor.roteiro("POST", QStringLiteral("/api/confirm"), StubAnswer::json(200, "{}"));
  provedor.roteiro("POST", QStringLiteral("/api/routes/R/1/release"), StubAnswer::json(200, "{\"ok\":true}"));
  abre();
  tela->btn_EnviaClick(tela);
  EXPECT_EQ(statusRomaneio(), QStringLiteral("1"));
  EXPECT_EQ(stub.requestCount(), 3);
  const QStringList l = linhas();
  EXPECT_EQ(l[l.size() - 2], QStringLiteral("Atenção! Falha na Liberação da Viagem - {\"ok\":true}"));
  EXPECT_EQ(l.last(), QString());  // the silent abort's empty red line
  EXPECT_EQ(scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || JSON_ENVIO || '|' || SITUACAO FROM ZORDA_MAT.INTEGRACAO_LOG"
                                  " ORDER BY ID_INTEGRACAO_LOG DESC")),
            QStringLiteral("Liberação de Viagem Pendente INCLUSÃO|Apenas url: ") +
                stub.url(QStringLiteral("/api/routes/R%2F1/release")).toString() + QStringLiteral("|Integração Concluida"));
}

// ---------------------------------------------------------------- Trafegus

const QByteArray kNaoEncontrado = "{\"mensagem\":[\"nao encontrado\"]}";

TEST_F(Provedores, TrafegusChainByStubScript) {
  const QString veiculo = QStringLiteral("/api/veiculo/ABC1D23"), motorista = QStringLiteral("/api/motorista/318.240.597-06"),
                ajudante = QStringLiteral("/api/ajudante/472.905.136-06"),
                transportador = QStringLiteral("/api/transportador/16.039.284/0001-60");
  struct Roteiro {
    QByteArray metodo;
    QString caminho;
    int status;
    QByteArray corpo;
  };
  const QList<Roteiro> encontrados = {
      {"GET", veiculo, 200, "{\"dados\":{\"codigo\":\"301\"}}"},
      {"GET", motorista, 200, "{\"codigo\":\"401\"}"},
      {"GET", ajudante, 200, "{\"codigo\":\"402\"}"},
      {"GET", transportador, 200, "{\"codigo\":\"501\"}"},
      {"POST", QStringLiteral("/api/viagem"), 200, "{\"viagem\":{\"cod_viagem\":\"5501\"},\"mensagem\":[\"ok\"]}"},
      {"PUT", QStringLiteral("/api/viagem/5501/status"), 201, "{}"},
  };
  const struct {
    const char* nome;
    QList<Roteiro> roteiro;
    QStringList pedidos;
    QString status;
    QString veiculo, motorista, ajudante;
    QString logs;
    QString ultimaLinha;
  } cases[] = {
      {"all found", encontrados,
       {"GET /api/veiculo/ABC1D23", "GET /api/motorista/318.240.597-06", "GET /api/ajudante/472.905.136-06",
        "GET /api/transportador/16.039.284%2F0001-60", "POST /api/viagem", "PUT /api/viagem/5501/status"},
       "2", "301", "401", "402",
       "BuscarVeiculo Placa: ABC1D23 CONSULTA|9001|Integração Concluida;BuscarMotorista Romaneio: 9001 CONSULTA|601|"
       "Integração Concluida;BuscarAjudante Romaneio:9001 CONSULTA|602|Integração Concluida;BuscarTransportador Romaneio: "
       "9001 CONSULTA|16.039.284/0001-60|Integração Concluida;InserirViagem Romaneio: 9001 INCLUSÃO|9001|Integração "
       "Concluida;Efetivando viagem INCLUSÃO|9001|Integração Concluida",
       "Viagem Efetivada com sucesso!"},
      {"vehicle unknown",
       QList<Roteiro>{{"GET", veiculo, 200, kNaoEncontrado}, {"POST", QStringLiteral("/api/veiculo"), 200, "{\"codigo_veiculo\":\"302\"}"}} +
           encontrados.mid(1),
       {"GET /api/veiculo/ABC1D23", "POST /api/veiculo", "GET /api/motorista/318.240.597-06",
        "GET /api/ajudante/472.905.136-06", "GET /api/transportador/16.039.284%2F0001-60", "POST /api/viagem",
        "PUT /api/viagem/5501/status"},
       "2", "302", "401", "402", QString(), "Viagem Efetivada com sucesso!"},
      {"driver refused",
       QList<Roteiro>{encontrados[0], {"GET", motorista, 200, kNaoEncontrado},
                      {"POST", QStringLiteral("/api/motorista"), 200, "{\"error\":[\"CPF inválido\"]}"}},
       {"GET /api/veiculo/ABC1D23", "GET /api/motorista/318.240.597-06", "POST /api/motorista"}, "0", "301", QString(),
       QString(),
       "BuscarVeiculo Placa: ABC1D23 CONSULTA|9001|Integração Concluida;EnviarMotorista Romaneio: 9001 INCLUSÃO|601|"
       "Integração Pendente (Falha)",
       "Falha! [\"CPF inválido\"]"},
      {"assistant refused",
       QList<Roteiro>{encontrados[0], encontrados[1], {"GET", ajudante, 200, kNaoEncontrado},
                      {"POST", QStringLiteral("/api/ajudante"), 200, "{\"error\":[\"recusado\"]}"}} +
           encontrados.mid(3),
       {"GET /api/veiculo/ABC1D23", "GET /api/motorista/318.240.597-06", "GET /api/ajudante/472.905.136-06",
        "POST /api/ajudante", "GET /api/transportador/16.039.284%2F0001-60", "POST /api/viagem",
        "PUT /api/viagem/5501/status"},
       "2", "301", "401", QString(), QString(), "Viagem Efetivada com sucesso!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL, ID_VIAGEM_TRAFEGUS = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = NULL"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO"));
    trafegus();
    stub.clearRequests();
    for (const Roteiro& r : c.roteiro)
      provedor.roteiro(r.metodo, r.caminho, StubAnswer::json(r.status, r.corpo));
    abre();
    tela->btn_EnviaClick(tela);
    EXPECT_EQ(pedidos(), c.pedidos);
    for (const auto& r : stub.requests()) {
      EXPECT_EQ(r.header("Authorization"), basica());
      EXPECT_EQ(r.header("X-App-Trafegus"), QByteArray("731"));
      if (r.method == "GET")
        EXPECT_EQ(r.body, QByteArray("{}"));
    }
    EXPECT_EQ(statusRomaneio(), c.status);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INTEGRACAO_TRAFEGUS FROM ZORDA_FRO.EQUIPAMENTO")), c.veiculo);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 61")), c.motorista);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 62")), c.ajudante);
    if (!c.logs.isEmpty())
      EXPECT_EQ(logRows(), c.logs);
    EXPECT_EQ(linhas().last(), c.ultimaLinha);
    EXPECT_EQ(tela->vViagemFaturada, c.status == QLatin1String("2"));
  }
  // The inserts' bodies: one object wrapped in its array.
  EXPECT_EQ(stub.requests()[3].body, QByteArray("{\"ajudante\":[{\"cpf_ajudante\":\"472.905.136-06\",\"nome\":\"Caio Leite\"}]}"));
}

TEST_F(Provedores, TrafegusLookUp401IsShownAndLogged) {
  trafegus(false);
  provedor.roteiro("GET", QStringLiteral("/api/veiculo/ABC1D23"), StubAnswer::json(401, "{\"error\":[\"negado\"]}"));
  abre();
  tela->btn_EnviaClick(tela);
  const QStringList l = linhas();
  EXPECT_EQ(l[l.size() - 2], QStringLiteral("Atenção! Falha na Busca de Veículo - {\"error\":[\"negado\"]}"));
  EXPECT_EQ(l.last(), QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || JSON_RETORNO || '|' || SITUACAO || '|' || MENSAGEM_RETORNO"
                                  " FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("BuscarVeiculo Placa: ABC1D23 INCLUSÃO|Acesso não Autorizado, verifique as Credenciais no Cadastro "
                           "de API|Integração Pendente (Cliente)|Falha"));
  EXPECT_EQ(stub.requestCount(), 1);
}

TEST_F(Provedores, TrafegusTripStatusChanges) {
  trafegus(false);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_VIAGEM_TRAFEGUS = 5501"));
  const struct {
    QString status;
    bool cancela;
    int resposta;
    QString depois;
    QString log;
  } cases[] = {
      {QStringLiteral("1"), false, 201, QStringLiteral("2"), QStringLiteral("Efetivando viagem INCLUSÃO|9001|Integração Concluida")},
      {QStringLiteral("2"), true, 201, QStringLiteral("3"), QStringLiteral("Cancelamento viagem INCLUSÃO|9001|Integração Concluida")},
      {QStringLiteral("1"), true, 500, QStringLiteral("1"), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depois.toStdString());
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    status(c.status);
    stub.clearRequests();
    provedor.roteiro("PUT", QStringLiteral("/api/viagem/5501/status"), StubAnswer::json(c.resposta, "{\"erro\":\"x\"}"));
    abre();
    ScriptedMessages script;
    if (c.cancela) {
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
      tela->btnCancelaClick(tela);
    } else {
      tela->btnCorrigeClick(tela);
    }
    EXPECT_EQ(script.verify(), QString());
    ASSERT_EQ(stub.requestCount(), 1);
    EXPECT_EQ(stub.lastRequest().body, QByteArray(" {\"status_viagem\":{\"id_novo_status\":") + (c.cancela ? "2" : "1") + "}}");
    EXPECT_EQ(statusRomaneio(), c.depois);
    EXPECT_EQ(logRows(), c.log);
  }
}

// A plate holding "/" and "?" reaches the peer inside one path segment.
TEST_F(Provedores, PlateIsOnePathSegment) {
  trafegus(false);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET PLACA_VEICULO = 'AB/C?1'"));
  provedor.roteiro("GET", QStringLiteral("/api/veiculo/AB/C?1"), StubAnswer::json(401, "{}"));
  abre();
  tela->btn_EnviaClick(tela);
  ASSERT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(stub.lastRequest().target, QByteArray("/api/veiculo/AB%2FC%3F1"));
  EXPECT_EQ(stub.lastRequest().rawQuery, QByteArray());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

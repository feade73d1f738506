// The trip-monitoring providers at a scripted stub: the authentication step of each layout, PathFind's
// confirmation, release and release query, Trafegus' look-up-then-insert chain and trip status, the
// bytes each request carried and the rows written.
#include "monitoramentotest.h"

#include "platform/net/json.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QDateTime>
#include <QRegularExpression>

using zorda::net::JsonValue;
using zorda::transport::integrations::testing::ProvedorMonitoramento;
using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

namespace {

class Provedores : public MonitoramentoTest {
 protected:
  void SetUp() override {
    MonitoramentoTest::SetUp();
    qputenv("ZORDA_TRAFEGUS_APP", "731");
    exec(QStringLiteral(
        "UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/login' WHERE ID_INTEGRACAO_RECURSO = 70"));
    exec(QStringLiteral(
        "UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/token' WHERE ID_INTEGRACAO_RECURSO = 90"));
    exec(QStringLiteral(
        "UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/viagem' WHERE ID_INTEGRACAO_RECURSO = 81"));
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
    exec(QStringLiteral(
        "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (602, 'Caio Leite', '472.905.136-06')"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CODIGO_EMPRESA, ID_ENTIDADE)"
                       " VALUES (62, 'Caio Leite', 1, 602)"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
                       " VALUES (1, 'Transportes Cerrado Frio Ltda', '16.039.284/0001-60')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 1"));
    exec(QStringLiteral(
        "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
        " SEQUENCIAL_ROMANEIO, VALOR_TOTAL, UF, UF_DEST) VALUES (801, 11, 1, 9001, 1234.5, 'MT', 'MT')"));
  }
  void TearDown() override {
    qunsetenv("ZORDA_TRAFEGUS_APP");
    MonitoramentoTest::TearDown();
  }
  void recurso(int api, const QString& nome, const QString& caminho) {
    exec(QStringLiteral(
             "INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
             " STORED_PROCEDURE, PONTEIRO_INTEGRACAO) VALUES (:r, :i, :n, :s, '01/01/2020 00:00:00')"),
         {{QStringLiteral("r"), ++m_recurso},
          {QStringLiteral("i"), api},
          {QStringLiteral("n"), nome},
          {QStringLiteral("s"), caminho}});
  }
  // "METHOD target" of every request the stub received.
  QStringList pedidos() const {
    QStringList out;
    for (const auto& r : stub.requests()) out << QString::fromLatin1(r.method + ' ' + r.target);
    return out;
  }
  QString logRows() {
    return scalar(
        QStringLiteral("SELECT LISTAGG(IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO, ';') WITHIN GROUP"
                       " (ORDER BY ID_INTEGRACAO_LOG) FROM ZORDA_MAT.INTEGRACAO_LOG"));
  }
  QString statusRomaneio() {
    return scalar(QStringLiteral("SELECT NVL(STATUS_MONITORAMENTO, '0') FROM ZORDA_VEN.ROMANEIO"));
  }
  void pathfind() {
    configura(QStringLiteral("P"), {QStringLiteral("P")});
    pedido(11, QStringLiteral("R/1"), QStringLiteral("POI-1"));
    pedido(12, QStringLiteral("R/1"), QStringLiteral("POI-2"));
  }
  void trafegus(bool ajudante = true) {
    configura(QStringLiteral("T"), {QStringLiteral("T"), QStringLiteral("PGR")});
    pedido(11, QStringLiteral("R1"));
    if (ajudante) exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = 62"));
  }

  ProvedorMonitoramento provedor{stub};
  int m_recurso = 200;
};

QByteArray basica() {
  return "Basic " + QByteArray("integra:segredo-123").toBase64();
}

// ---------------------------------------------------------------- authentication

TEST_F(Provedores, PathFindLoginBodyTokenStoredAndMasked) {
  pathfind();
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"novo-token-77\"}"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 7));
  // The token cache row as the step read it: the stored token stopped being trusted two hours after
  // the pointer.
  EXPECT_EQ(tela->Q_ValidaToken.fieldByName(QStringLiteral("ponteiro")).asString(),
            QStringLiteral("01/01/2020 00:00:00"));
  EXPECT_EQ(tela->Q_ValidaToken.fieldByName(QStringLiteral("validade_token")).asString(),
            QStringLiteral("01/01/2020 02:00:00"));
  ASSERT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(stub.lastRequest().body,
            QByteArray("{\"operationCode\":\"op\",\"userCode\":\"integra\",\"uuid\":\"segredo-123\"}"));
  EXPECT_TRUE(stub.lastRequest().header("Content-Type").startsWith("application/json"));
  EXPECT_EQ(tela->accessToken, QStringLiteral("novo-token-77"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT TOKEN FROM ZORDA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 7")),
            QStringLiteral("novo-token-77"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || CHAVE || '|' || JSON_ENVIO || '|' || JSON_RETORNO"
                            " FROM ZORDA_MAT.INTEGRACAO_LOG")),
      QStringLiteral("Atualização Token INCLUSÃO|9001|{\"operationCode\":\"op\",\"userCode\":\"integra\",\"uuid\":"
                     "\"********\"}|{\"token\":\"********\"}"));
  EXPECT_NE(scalar(QStringLiteral(
                "SELECT PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 70")),
            QStringLiteral("01/01/2020 00:00:00"));
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("Executando Autenticação")});
}

// The stored token is trusted up to 120 minutes after the pointer, inclusive; one second later a new
// one is asked for.
TEST_F(Provedores, CachedTokenUpToTwoHoursInclusive) {
  pathfind();
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"novo\"}"));
  auto ponteiro = [&](qint64 segundosAtras) {
    exec(QStringLiteral(
             "UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p WHERE ID_INTEGRACAO_RECURSO = 70"),
         {{QStringLiteral("p"),
           QDateTime::currentDateTime().addSecs(-segundosAtras).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}});
  };
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    // An attempt the clock spoilt may have asked for and stored a new token: each one starts from the
    // stored token and counts only its own requests.
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET TOKEN = :t WHERE ID_INTEGRACAO_API = 7"),
         {{QStringLiteral("t"), QString::fromLatin1(kToken)}});
    const int pedidosAntes = stub.requestCount();
    const qint64 antes = QDateTime::currentSecsSinceEpoch();
    ponteiro(120 * 60);
    abre();
    const bool ok = tela->Autenticacao(QStringLiteral("Authenticate"), 7);
    if (QDateTime::currentSecsSinceEpoch() != antes)
      continue;  // the clock moved on during the call: the boundary was not what was asked
    EXPECT_TRUE(ok);
    EXPECT_EQ(stub.requestCount(), pedidosAntes);
    EXPECT_EQ(tela->accessToken, QString::fromLatin1(kToken));
    break;
  }
  const int pedidosAntes = stub.requestCount();
  ponteiro(120 * 60 + 1);
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 7));
  EXPECT_EQ(stub.requestCount(), pedidosAntes + 1);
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
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT TOKEN FROM ZORDA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = %1").arg(c.api)),
        QString::fromLatin1(kToken));
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = %1")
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
  EXPECT_EQ(linhas(),
            (QStringList{QStringLiteral("Executando Autenticação"),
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
  exec(
      QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/routes/:idRoute/revert'"
                     " WHERE NOME_RECURSO = 'reverterliberacaoViagem'"));
  provedor.roteiro("POST", QStringLiteral("/api/login"), StubAnswer::json(200, "{\"token\":\"pf-1\"}"));
  provedor.roteiro("POST", QStringLiteral("/api/confirm"), StubAnswer::json(200, "{}"));
  provedor.roteiro("POST", QStringLiteral("/api/routes/R/1/release"), StubAnswer::json(202, "{}"));
  provedor.roteiro("GET", QStringLiteral("/api/routes/R/1/release"),
                   {StubAnswer::json(200, "{\"status\":\"RUNNING\"}"), StubAnswer::json(200, "{\"status\":\"DONE\"}")});
  provedor.roteiro("POST", QStringLiteral("/api/routes/R/1/revert"),
                   StubAnswer::json(200, "{\"status\":\"REVERTED\"}"));
  abre();
  tela->btn_EnviaClick(tela);
  EXPECT_EQ(statusRomaneio(), QStringLiteral("2"));
  EXPECT_EQ(pedidos(), (QStringList{QStringLiteral("POST /api/login"), QStringLiteral("POST /api/confirm"),
                                    QStringLiteral("POST /api/routes/R%2F1/release")}));
  const auto r = stub.requests();
  EXPECT_EQ(r[1].body, QByteArray("[{\"idRoute\":\"R/1\",\"pois\":[\"POI-1\",\"POI-2\"]}]"));
  EXPECT_EQ(r[1].header("Authorization"), QByteArray("Bearer pf-1"));
  EXPECT_EQ(r[2].body, QByteArray("{}"));
  EXPECT_EQ(
      linhas(),
      (QStringList{QStringLiteral("Executando Autenticação"), QStringLiteral("Integração Monitoramento de Viagens.."),
                   QStringLiteral("Enviando Carregamento dos Pedidos"),
                   QStringLiteral("Carregamento de Pedidos confirmado"), QStringLiteral("Enviando Liberação de Viagem"),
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
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || JSON_ENVIO || '|' || SITUACAO FROM ZORDA_MAT.INTEGRACAO_LOG"
                            " ORDER BY ID_INTEGRACAO_LOG DESC")),
      QStringLiteral("Liberação de Viagem Pendente INCLUSÃO|Apenas url: ") +
          stub.url(QStringLiteral("/api/routes/R%2F1/release")).toString() + QStringLiteral("|Integração Concluida"));
}

// ---------------------------------------------------------------- Trafegus

const QByteArray kNaoEncontrado = "{\"mensagem\":[\"nao encontrado\"]}";

TEST_F(Provedores, TrafegusChainByStubScript) {
  const QString veiculo = QStringLiteral("/api/veiculo/ABC1D23"),
                motorista = QStringLiteral("/api/motorista/318.240.597-79"),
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
      {"all found",
       encontrados,
       {"GET /api/veiculo/ABC1D23", "GET /api/motorista/318.240.597-79", "GET /api/ajudante/472.905.136-06",
        "GET /api/transportador/16.039.284%2F0001-60", "POST /api/viagem", "PUT /api/viagem/5501/status"},
       "2",
       "301",
       "401",
       "402",
       "BuscarVeiculo Placa: ABC1D23 CONSULTA|9001|Integração Concluida;BuscarMotorista Romaneio: 9001 CONSULTA|601|"
       "Integração Concluida;BuscarAjudante Romaneio:9001 CONSULTA|602|Integração Concluida;BuscarTransportador "
       "Romaneio: "
       "9001 CONSULTA|16.039.284/0001-60|Integração Concluida;InserirViagem Romaneio: 9001 INCLUSÃO|9001|Integração "
       "Concluida;Efetivando viagem INCLUSÃO|9001|Integração Concluida",
       "Viagem Efetivada com sucesso!"},
      {"vehicle unknown",
       QList<Roteiro>{{"GET", veiculo, 200, kNaoEncontrado},
                      {"POST", QStringLiteral("/api/veiculo"), 200, "{\"codigo_veiculo\":\"302\"}"}} +
           encontrados.mid(1),
       {"GET /api/veiculo/ABC1D23", "POST /api/veiculo", "GET /api/motorista/318.240.597-79",
        "GET /api/ajudante/472.905.136-06", "GET /api/transportador/16.039.284%2F0001-60", "POST /api/viagem",
        "PUT /api/viagem/5501/status"},
       "2",
       "302",
       "401",
       "402",
       QString(),
       "Viagem Efetivada com sucesso!"},
      {"driver refused",
       QList<Roteiro>{encontrados[0],
                      {"GET", motorista, 200, kNaoEncontrado},
                      {"POST", QStringLiteral("/api/motorista"), 200, "{\"error\":[\"CPF inválido\"]}"}},
       {"GET /api/veiculo/ABC1D23", "GET /api/motorista/318.240.597-79", "POST /api/motorista"},
       "0",
       "301",
       QString(),
       QString(),
       "BuscarVeiculo Placa: ABC1D23 CONSULTA|9001|Integração Concluida;EnviarMotorista Romaneio: 9001 INCLUSÃO|601|"
       "Integração Pendente (Falha)",
       "Falha! [\"CPF inválido\"]"},
      {"assistant refused",
       QList<Roteiro>{encontrados[0],
                      encontrados[1],
                      {"GET", ajudante, 200, kNaoEncontrado},
                      {"POST", QStringLiteral("/api/ajudante"), 200, "{\"error\":[\"recusado\"]}"}} +
           encontrados.mid(3),
       {"GET /api/veiculo/ABC1D23", "GET /api/motorista/318.240.597-79", "GET /api/ajudante/472.905.136-06",
        "POST /api/ajudante", "GET /api/transportador/16.039.284%2F0001-60", "POST /api/viagem",
        "PUT /api/viagem/5501/status"},
       "2",
       "301",
       "401",
       QString(),
       QString(),
       "Viagem Efetivada com sucesso!"},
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
    for (const Roteiro& r : c.roteiro) provedor.roteiro(r.metodo, r.caminho, StubAnswer::json(r.status, r.corpo));
    abre();
    tela->btn_EnviaClick(tela);
    EXPECT_EQ(pedidos(), c.pedidos);
    for (const auto& r : stub.requests()) {
      EXPECT_EQ(r.header("Authorization"), basica());
      EXPECT_EQ(r.header("X-App-Trafegus"), QByteArray("731"));
      if (r.method == "GET") EXPECT_EQ(r.body, QByteArray("{}"));
    }
    EXPECT_EQ(statusRomaneio(), c.status);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INTEGRACAO_TRAFEGUS FROM ZORDA_FRO.EQUIPAMENTO")), c.veiculo);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 61")),
        c.motorista);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 62")),
        c.ajudante);
    if (!c.logs.isEmpty()) EXPECT_EQ(logRows(), c.logs);
    EXPECT_EQ(linhas().last(), c.ultimaLinha);
    EXPECT_EQ(tela->vViagemFaturada, c.status == QLatin1String("2"));
  }
  // The inserts' bodies: one object wrapped in its array.
  EXPECT_EQ(stub.requests()[3].body,
            QByteArray("{\"ajudante\":[{\"cpf_ajudante\":\"472.905.136-06\",\"nome\":\"Caio Leite\"}]}"));
}

TEST_F(Provedores, TrafegusLookUp401IsShownAndLogged) {
  trafegus(false);
  provedor.roteiro("GET", QStringLiteral("/api/veiculo/ABC1D23"), StubAnswer::json(401, "{\"error\":[\"negado\"]}"));
  abre();
  tela->btn_EnviaClick(tela);
  const QStringList l = linhas();
  EXPECT_EQ(l[l.size() - 2], QStringLiteral("Atenção! Falha na Busca de Veículo - {\"error\":[\"negado\"]}"));
  EXPECT_EQ(l.last(), QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || JSON_RETORNO || '|' || SITUACAO || '|' || MENSAGEM_RETORNO"
                            " FROM ZORDA_MAT.INTEGRACAO_LOG")),
      QStringLiteral(
          "BuscarVeiculo Placa: ABC1D23 INCLUSÃO|Acesso não Autorizado, verifique as Credenciais no Cadastro "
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
      {QStringLiteral("1"), false, 201, QStringLiteral("2"),
       QStringLiteral("Efetivando viagem INCLUSÃO|9001|Integração Concluida")},
      {QStringLiteral("2"), true, 201, QStringLiteral("3"),
       QStringLiteral("Cancelamento viagem INCLUSÃO|9001|Integração Concluida")},
      {QStringLiteral("1"), true, 500, QStringLiteral("1"), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depois.toStdString());
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    status(c.status);
    stub.clearRequests();
    provedor.roteiro("PUT", QStringLiteral("/api/viagem/5501/status"),
                     StubAnswer::json(c.resposta, "{\"erro\":\"x\"}"));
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
    EXPECT_EQ(stub.lastRequest().body,
              QByteArray(" {\"status_viagem\":{\"id_novo_status\":") + (c.cancela ? "2" : "1") + "}}");
    EXPECT_EQ(statusRomaneio(), c.depois);
    EXPECT_EQ(logRows(), c.log);
  }
}

// A look-up whose resource the registry lacks names it, as every operation does: the vehicle's ends
// silently, the driver's raises the text, which the send action shows. Nothing is sent.
TEST_F(Provedores, LookUpWithoutItsResourceNamesIt) {
  const struct {
    const char* recurso;
    QStringList linhas;
  } cases[] = {
      {"BuscarVeiculo",
       {QStringLiteral("Executando Autenticação"), QStringLiteral("Buscando veículo"),
        QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"),
        QStringLiteral("Atenção, recurso BuscarVeiculo não parametrizado na API 8, verifique no console de Integração."),
        QString()}},
      {"BuscarMotorista",
       {QStringLiteral("Executando Autenticação"), QStringLiteral("Buscando veículo"),
        QStringLiteral("Veículo encontrado, iniciando atualização do veículo"), QStringLiteral("Buscando motorista"),
        QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"),
        QStringLiteral(
            "Atenção, recurso BuscarMotorista não parametrizado na API 8, verifique no console de Integração.")}},
  };
  trafegus(false);
  provedor.roteiro("GET", QStringLiteral("/api/veiculo/ABC1D23"), StubAnswer::json(200, "{\"codigo\":\"301\"}"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recurso);
    exec(QStringLiteral(
        "DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO IN ('BuscarVeiculo', 'BuscarMotorista')"));
    for (const char* outro : {"BuscarVeiculo", "BuscarMotorista"})
      if (qstrcmp(outro, c.recurso) != 0)
        recurso(8, QString::fromLatin1(outro), QStringLiteral("/") + QString::fromLatin1(outro + 6).toLower() + u'/');
    stub.clearRequests();
    abre();
    tela->btn_EnviaClick(tela);
    EXPECT_EQ(linhas(), c.linhas);
    EXPECT_EQ(cor(c.linhas.size() - 1), TF_IntegracaoMonitoramentoViagens::corVermelho());
    EXPECT_EQ(tela->vIdentificador, QStringLiteral("Recurso Pendente"));
    EXPECT_EQ(tela->vStatusCode, 999);
    EXPECT_EQ(stub.requestCount(), QLatin1String(c.recurso) == QLatin1String("BuscarVeiculo") ? 0 : 1);
  }
}

// An insert that gets no answer: its red line carries the answer's error text (none here), the
// action ends silently, the failure context names the insert, and the request went once.
TEST_F(Provedores, InsertWithoutAnswerEndsTheAction) {
  trafegus(false);
  provedor.roteiro("GET", QStringLiteral("/api/veiculo/ABC1D23"), StubAnswer::json(200, kNaoEncontrado));
  provedor.roteiro("POST", QStringLiteral("/api/veiculo"), StubAnswer::hangUp());
  abre();
  tela->btn_EnviaClick(tela);
  EXPECT_EQ(pedidos(), (QStringList{QStringLiteral("GET /api/veiculo/ABC1D23"), QStringLiteral("POST /api/veiculo")}));
  const QStringList l = linhas();
  ASSERT_GE(l.size(), 3);
  EXPECT_EQ(l.mid(l.size() - 3), (QStringList{QStringLiteral("Enviando veículo"),
                                              QStringLiteral("Atenção! Falha no Envio de Veículo - "), QString()}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || JSON_ENVIO || '|' || MENSAGEM_RETORNO"
                                  " FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("EnviarVeiculo Placa: ABC1D23 INCLUSÃO|{\"veiculo\":[{\"placa\":\"ABC1D23\",\"tipo_veiculo\":"
                           "\"2\"}]}|Falha"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INTEGRACAO_TRAFEGUS FROM ZORDA_FRO.EQUIPAMENTO")), QString());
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

// The updates (no action calls them) and the delivery assistant's look-up store a code only when the
// answer carries the member they read: an absent one leaves the stored code as it is.
TEST_F(Provedores, AbsentCodeLeavesTheStoredOne) {
  trafegus();
  recurso(8, QStringLiteral("AtualizarAjudante"), QStringLiteral("/ajudante/"));
  recurso(8, QStringLiteral("AtualizarMotorista"), QStringLiteral("/motorista/"));
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = 77"));
  provedor.roteiro("GET", QStringLiteral("/api/ajudante/472.905.136-06"),
                   StubAnswer::json(200, "{\"dados\":{\"codigo\":\"402\"}}"));
  provedor.roteiro("PUT", QStringLiteral("/api/ajudante/472.905.136-06"),
                   StubAnswer::json(200, "{\"dados\":{\"codigo_embarcador\":\"9\"}}"));
  provedor.roteiro("PUT", QStringLiteral("/api/motorista/77"), StubAnswer::json(200, "{\"codigo\":\"78\"}"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 8));
  EXPECT_TRUE(tela->BuscarAjudante(QStringLiteral("BuscarAjudante"), 8));
  EXPECT_TRUE(tela->AtualizarAjudante(QStringLiteral("AtualizarAjudante"), 8));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 62")),
      QStringLiteral("77"));
  EXPECT_TRUE(tela->AtualizarMotorista(QStringLiteral("AtualizarMotorista"), 8));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ID_MOTORISTA_TRAFEGUS FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 61")),
      QStringLiteral("78"));
  EXPECT_EQ(stub.lastRequest().body, QByteArray("{\"cpf_motorista\":\"318.240.597-79\",\"nome\":\"Osmar Lobo\"}"));
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT IDENTIFICADOR || '|' || CHAVE FROM ZORDA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")),
            QStringLiteral("9001 ALTERAÇÃO|601"));
}

// The risk-management layout only checks its "SMP" row, which stays open; nothing is sent.
TEST_F(Provedores, RiskManagementChecksOnly) {
  configura(QStringLiteral("A"), {});
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_API_APISUL = 8"));
  recurso(8, QStringLiteral("SMP"), QStringLiteral("/smp"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("SMP"), 8));
  EXPECT_EQ(tela->Q_ParametrosIntegracao.fieldByName(QStringLiteral("nome_recurso")).asString(), QStringLiteral("SMP"));
  EXPECT_EQ(stub.requestCount(), 0);
}

// ---------------------------------------------------------------- Trafegus trip registration

class RegistroViagem : public Provedores {
 protected:
  void SetUp() override {
    Provedores::SetUp();
    trafegus(false);
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO"));
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral(
        "UPDATE ZORDA_FIS.EMPRESA SET NOME_FANTASIA = 'Frigo Vale', ENDERECO = 'Rod. BR-163', NUMERO = 'km 10',"
        " BAIRRO = 'Distrito', CIDADE = 'Sorriso', UF = 'MT', CEP = '78890-000'"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, "
                       "'Cuiabá', 'MT', 5103403)"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, "
                       "'Sinop', 'MT', 5107909)"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC, LATITUDE, LONGITUDE) VALUES (9100, "
                       "'Frigo', '1', -12.5, -55.75)"));
    exec(QStringLiteral(
        "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, NOME_FANTAZIA, CGC, ENDERECO, NUMERO, BAIRRO, CEP, UF,"
        " ID_CIDADE, LATITUDE, LONGITUDE) VALUES (9101, 'Açougue', 'AÇOUGUE SÃO JOÃO', '31.827.465/0001-44',"
        " 'AVENIDA CORONEL ESCOLASTICO DA CONCEIÇÃO MOREIRA', '1234', 'Centro', '78000-100', 'MT', 1,"
        " -15.60145678, -56.09712345)"));
    exec(QStringLiteral(
        "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, NOME_FANTAZIA, CGC, ENDERECO, NUMERO, UF, ID_CIDADE)"
        " VALUES (9102, 'Mercado', 'Mercado Norte', '2', 'Rua B', '10', 'MT', 2)"));
    exec(QStringLiteral(
        "INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO,"
        " CIDADE, CEP, UF) VALUES (1, 9102, 'AVENIDA PRINCIPAL DO DISTRITO INDUSTRIAL', '500', 'Industrial',"
        " 'Sinop', '78550-000', 'MT')"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, NOME_FANTAZIA, CGC, ENDERECO, NUMERO, UF)"
                       " VALUES (9103, 'Export', 'Export Co', '3', 'Harbour St', '1', 'EX')"));
    auto pedidoCliente = [&](int seq, int cliente, int ordem, const QString& local) {
      exec(QStringLiteral(
               "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
               " SITUACAO, ORDEM_CARREGAMENTO, SEQUENCIAL_LOCAL_ENTREGA, ROTA_MONITORAMENTO_ID) VALUES (%1, 1, %2,"
               " 9001, 'F', %3, %4, 'R1')")
               .arg(seq)
               .arg(cliente)
               .arg(ordem)
               .arg(local));
    };
    pedidoCliente(11, 9101, 1, QStringLiteral("NULL"));
    pedidoCliente(12, 9102, 2, QStringLiteral("1"));
    pedidoCliente(13, 9103, 3, QStringLiteral("NULL"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, VALOR_TOTAL) VALUES (901, "
                       "5001, 1000.25)"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, VALOR_TOTAL) VALUES (902, "
                       "5002, 234.25)"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
                       "SEQUENCIAL_ROMANEIO,"
                       " CODIGO_CLIENTE, VALOR_TOTAL, UF, UF_DEST, ID_NOTA_FISCAL) VALUES (801, 11, 1, 9001, 9101, "
                       "1000.25, 'MT', 'MT', 901)"));
    exec(
        QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
                       "SEQUENCIAL_ROMANEIO,"
                       " CODIGO_CLIENTE, VALOR_TOTAL, UF, UF_DEST, ID_NOTA_FISCAL) VALUES (802, 12, 1, 9001, 9102, "
                       "234.25, 'MT', 'MT', 902)"));
    // Two authorised CT-e for the first place, a cancelled one for the second.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM) VALUES (1)"));
    const struct {
      int id, numero;
      const char* situacao;
      const char* valor;
      int nota;
    } ctes[] = {{701, 3001, "A", "150.5", 801}, {702, 3002, "A", "80", 801}, {703, 3003, "C", "90", 802}};
    for (const auto& c : ctes) {
      exec(
          QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, SITUACAO, NUMERO_DOCUMENTO, VALOR_PRESTACAO_SERVICO_TOTAL)"
                         " VALUES (%1, '%2', %3, %4)")
              .arg(c.id)
              .arg(QLatin1String(c.situacao))
              .arg(c.numero)
              .arg(QLatin1String(c.valor)));
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE, "
                          "SEQUENCIAL_NOTA_SAIDA)"
                          " VALUES (%1, 1, %1, %2)")
               .arg(c.id)
               .arg(c.nota));
    }
  }
  // The body sent, its two forecast dates checked and taken out.
  JsonValue corpoEnviado() {
    const QByteArray corpo = stub.lastRequest().body;
    EXPECT_TRUE(corpo.startsWith("{\n    \"viagem\": [\n        {\n"));
    JsonValue v = JsonValue::parse(corpo);
    JsonValue viagem = v.value(QStringLiteral("viagem")).at(0);
    static const QRegularExpression iso(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}[+-]\\d\\d:\\d\\d$"));
    for (const char* data : {"viag_previsao_inicio", "viag_previsao_fim"}) {
      EXPECT_TRUE(iso.match(viagem.value(QString::fromLatin1(data)).toString()).hasMatch()) << data;
      viagem.remove(QString::fromLatin1(data));
    }
    JsonValue lista = JsonValue::array();
    lista.append(viagem);
    v.insert(QStringLiteral("viagem"), lista);
    return v;
  }
};

TEST_F(RegistroViagem, BodyOfTheTripAndItsCode) {
  provedor.roteiro("POST", QStringLiteral("/api/viagem"),
                   StubAnswer::json(200, "{\"dados\":{\"cod_viagem\":\"5501\"}}"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 8));
  EXPECT_TRUE(tela->InserirViagem(QStringLiteral("InserirViagem"), 8));
  const QString lugar1 = QStringLiteral(
      "{\"vloc_descricao\":\"ACOUGUE SAO JOAO\",\"logradouro\":\"AVENIDA CORONEL ESCOLASTICO DA CONCEICAO MOR,1234\","
      "\"complemento\":\"\",\"cep\":\"78000100\",\"numero\":\"1234\",\"bairro\":\"Centro\",\"cida_descricao_ibge\":"
      "\"5103403\","
      "\"sigla_estado\":\"MT\",\"pais\":\"\",\"refe_latitude\":\"-15.601456\",\"refe_longitude\":\"-56.097123\","
      "\"conhecimentos\":[{\"vlco_numero\":\"3001\",\"vlco_valor\":\"150.5\",\"notas_fiscais\":[{\"vnfi_numero\":"
      "\"5001\","
      "\"vnfi_pedido\":\"11\",\"vnfi_valor\":\"1000.25\"}]},{\"vlco_numero\":\"3002\",\"vlco_valor\":\"80\",\"notas_"
      "fiscais\":"
      "[{\"vnfi_numero\":\"5001\",\"vnfi_pedido\":\"11\",\"vnfi_valor\":\"1000.25\"}]}]}");
  const QString lugar2 = QStringLiteral(
      "{\"vloc_descricao\":\"Mercado Norte\",\"logradouro\":\"AVENIDA PRINCIPAL DO DISTRITO INDUSTRIAL,500\","
      "\"complemento\":\"\",\"cep\":\"78550000\",\"numero\":\"500\",\"bairro\":\"Industrial\",\"cida_descricao_ibge\":"
      "\"5107909\","
      "\"sigla_estado\":\"MT\",\"pais\":\"\",\"refe_latitude\":\"\",\"refe_longitude\":\"\"}");
  const QString destino =
      lugar1.left(lugar1.indexOf(QStringLiteral(",{\"vlco_numero\":\"3002\""))) + QStringLiteral("]}");
  const JsonValue esperado = JsonValue::parse(
      QStringLiteral(
          "{\"viagem\":[{\"viag_codigo_externo\":\"9001\",\"viag_ttra_codigo\":\"1\",\"viag_pgpg_codigo\":\"1021\","
          "\"documento_transportador\":\"16.039.284/0001-60\",\"viag_valor_carga\":\"1234.5\","
          "\"veiculos\":[{\"placa\":\"ABC 1D23\"}],\"motoristas\":[{\"cpf_moto\":\"318.240.597-79\"}],"
          "\"coordenadas\":\"\",\"origem\":{\"vloc_descricao\":\"Frigo Vale\",\"logradouro\":\"Rod. BR-163\","
          "\"complemento\":\"\",\"cep\":\"78890-000\",\"numero\":\"km 10\",\"bairro\":\"Distrito\","
          "\"cida_descricao_ibge\":\"Sorriso\",\"sigla_estado\":\"MT\",\"pais\":\"\",\"refe_latitude\":\"-12.5\","
          "\"refe_longitude\":\"-55.75\"},\"locais\":[") +
      lugar1 + u',' + lugar2 + QStringLiteral("],\"destino\":") + destino + QStringLiteral("}]}"));
  const JsonValue enviado = corpoEnviado();
  EXPECT_EQ(enviado.toText(), esperado.toText());
  EXPECT_EQ(statusRomaneio(), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_VIAGEM_TRAFEGUS FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("5501"));
  EXPECT_TRUE(tela->vViagemFaturada);
  EXPECT_EQ(linhas().last(), QStringLiteral("Viagem enviado com sucesso!"));
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT IDENTIFICADOR || '|' || SITUACAO || '|' || MENSAGEM_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("InserirViagem Romaneio: 9001 INCLUSÃO|Integração Concluida|Sucesso"));

  // Company 0 stands for any company in the trip header.
  tela->Q_InserirViagemTrafegus.close();
  tela->Q_InserirViagemTrafegus.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(0);
  tela->Q_InserirViagemTrafegus.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(9001);
  tela->Q_InserirViagemTrafegus.open();
  EXPECT_EQ(tela->Q_InserirViagemTrafegus.fieldByName(QStringLiteral("viag_codigo_externo")).asString(),
            QStringLiteral("9001"));

  // One interstate invoice makes the trip interstate.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET UF_DEST = 'GO' WHERE SEQUENCIAL_NOTA_SAIDA = 802"));
  EXPECT_TRUE(tela->InserirViagem(QStringLiteral("InserirViagem"), 8));
  EXPECT_EQ(corpoEnviado().value(QStringLiteral("viagem")).at(0).value(QStringLiteral("viag_ttra_codigo")).toString(),
            QStringLiteral("2"));
}

// Every place abroad: no "locais", and "destino" keeps a place's members, empty, with the freight
// bill of the last delivery.
TEST_F(RegistroViagem, EveryPlaceAbroadLeavesAnEmptyDestination) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET UF = 'EX'"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.LOCAL_ENTREGA SET UF = 'EX'"));
  provedor.roteiro("POST", QStringLiteral("/api/viagem"), StubAnswer::json(200, "{\"cod_viagem\":\"5502\"}"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 8));
  EXPECT_TRUE(tela->InserirViagem(QStringLiteral("InserirViagem"), 8));
  const JsonValue viagem = corpoEnviado().value(QStringLiteral("viagem")).at(0);
  EXPECT_EQ(viagem.value(QStringLiteral("locais")).toText(), QStringLiteral("[]"));
  EXPECT_EQ(viagem.value(QStringLiteral("destino")).toText(),
            QStringLiteral("{\"vloc_descricao\":\"\",\"logradouro\":\"\",\"complemento\":\"\",\"cep\":\"\",\"numero\":"
                           "\"\",\"bairro\":\"\",\"cida_descricao_ibge\":\"\",\"sigla_estado\":\"\",\"pais\":\"\","
                           "\"refe_latitude\":\"\",\"refe_longitude\":\"\",\"conhecimentos\":[{\"vlco_numero\":"
                           "\"3001\",\"vlco_valor\":\"150.5\",\"notas_fiscais\":[{\"vnfi_numero\":\"5001\","
                           "\"vnfi_pedido\":\"11\",\"vnfi_valor\":\"1000.25\"}]}]}"));
}

TEST_F(RegistroViagem, NoTripCodeIsARefusalAndNoInvoicesAnEmptyTrip) {
  provedor.roteiro("POST", QStringLiteral("/api/viagem"),
                   StubAnswer::json(200, "{\"mensagem\":[\"Placa não cadastrada\"]}"));
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
  abre();
  EXPECT_TRUE(tela->Autenticacao(QStringLiteral("Authenticate"), 8));
  EXPECT_TRUE(tela->InserirViagem(QStringLiteral("InserirViagem"), 8));
  EXPECT_EQ(stub.lastRequest().body, QByteArray("{\n    \"viagem\": [\n        {}\n    ]\n}"));
  EXPECT_EQ(linhas().last(), QStringLiteral("[\"Placa não cadastrada\"]"));
  EXPECT_EQ(cor(linhas().size() - 1), TF_IntegracaoMonitoramentoViagens::corVermelho());
  EXPECT_TRUE(tela->vErro);
  EXPECT_FALSE(tela->vViagemFaturada);
  EXPECT_EQ(statusRomaneio(), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT IDENTIFICADOR || '|' || SITUACAO || '|' || MENSAGEM_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            QStringLiteral("InserirViagem Romaneio: 9001 INCLUSÃO|Integração Pendente (Falha)|Falha"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

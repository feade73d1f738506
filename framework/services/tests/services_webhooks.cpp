// The webhooks client: status table, pending rows settled by later calls, the log on its own connection.

#include "framework/services/Webhooks_API_Conn.h"
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "servicestest.h"

using namespace zorda::framework::services;
using namespace zorda::ui;

class WebhooksTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    qputenv("ZORDA_ROLE_PASSWORD", "papel");
    host.execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
                                "VALUES (1, 'NorvalisWebhooks', '%1', ' api ', ' segredo ')")
                     .arg(stub.url(QStringLiteral("/hooks/")).toString()));
    host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
                                "STORED_PROCEDURE) VALUES (7, 1, 'Reclassificacao', 'reclassificacao')"));
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
  void TearDown() override {
    ServicesTest::TearDown();
    qunsetenv("ZORDA_ROLE_PASSWORD");
  }
  QString post(const QString& id = QStringLiteral("55")) {
    TConexao c;
    int status = 0;
    try {
      return c.RequestJson(QStringLiteral("NorvalisWebhooks"), QStringLiteral("I"), QStringLiteral("reclassificacao"), id,
                           TConexao::RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("insert"), id), status,
                           QStringLiteral("I"), QStringLiteral("N"));
    } catch (const Error& e) {
      return QStringLiteral("raised: ") + e.text();
    }
  }
  StubHttpServer stub;
};

TEST_F(WebhooksTest, StatusTable) {
  struct Case {
    int status;
    const char* situacao;
    int resolve;
  } cases[] = {{200, "Integração Concluida", 0},          {299, "Integração Concluida", 0},
               {300, "Integração Pendente (Cliente)", 1}, {414, "Integração Pendente (Cliente)", 1},
               {415, "ERRO DESCONHECIDO", 1},             {500, "Integração Pendente (Servidor)", 1},
               {511, "Integração Pendente (Servidor)", 1}, {512, "ERRO DESCONHECIDO", 1},
               {10061, "Conexão Recusada (Servidor não está online)", 1}, {404, "Integração Pendente (Cliente)", 1}};
  for (const Case& k : cases) {
    EXPECT_EQ(TConexao::situacaoPorStatus(k.status).situacao, QString::fromUtf8(k.situacao)) << k.status;
    EXPECT_EQ(TConexao::situacaoPorStatus(k.status).resolve, k.resolve) << k.status;
  }
  EXPECT_EQ(TConexao::situacaoPorStatus(10061).ultimaMensagem, QStringLiteral("Não Houve Integração"));
  EXPECT_EQ(TConexao::situacaoPorStatus(201).ultimaMensagem, QStringLiteral("Integração OK"));
}

TEST_F(WebhooksTest, ThreeFailuresThenASuccessInsideARolledBackTransaction) {
  quint16 dead = 0;
  {
    StubHttpServer gone;
    dead = gone.port();
  }
  host.startTransaction();  // the caller's own work, around the calls
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'trabalho do faturamento')"));
  stub.setAnswers(QStringLiteral("/hooks/reclassificacao"),
                  {StubAnswer::json(500, "{\"status\":\"Erro\",\"message\":\"fora\"}"),
                   StubAnswer::json(200, "{\"status\":\"Erro\",\"mensagem\":\"produto sem saldo\"}"),
                   StubAnswer::json(403, ""), StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}")});
  EXPECT_EQ(post(), QStringLiteral("{\"status\":\"Erro\",\"message\":\"fora\"}"));
  EXPECT_EQ(post(), QStringLiteral("raised: produto sem saldo"));
  EXPECT_EQ(post(), QStringLiteral("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"403 : Permissão negada\"}"));
  const QString ponteiro = scalar(QStringLiteral("SELECT PONTEIRO_INTEGRACAO || ' ' || ULTIMA_MENSAGEM FROM ZORDA_MAT.INTEGRACAO_RECURSO"));
  EXPECT_TRUE(ponteiro.endsWith(QStringLiteral(" Integração com pendências"))) << ponteiro.toStdString();
  EXPECT_EQ(post(), QStringLiteral("OK"));
  host.rollback();  // the caller abandons its work: the log stays

  const auto& r = stub.lastRequest();
  EXPECT_EQ(r.method, QByteArray("POST"));
  EXPECT_EQ(r.header("Authorization"), QByteArray("Basic ") + QByteArray("api:segredo").toBase64());
  EXPECT_EQ(r.header("User-Agent"), QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
  EXPECT_EQ(r.body, QByteArray("{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":55}"));

  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")), 0);
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT LISTAGG(SITUACAO || ':' || RESOLVE_INTEGRACAO || ':' || NVL(TO_CHAR(ID_RESOLVE_INTEGRACAO - ID_INTEGRACAO_LOG), '-'), '|') "
                "WITHIN GROUP (ORDER BY ID_INTEGRACAO_LOG) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = '55' AND IDENTIFICADOR = 'INCLUSÃO'")),
            QStringLiteral("Integração Pendente (Servidor):0:1|Integração Concluida:0:-|Integração Pendente (Cliente):0:1|"
                           "Integração Pendente (Cliente):0:1|Integração Concluida:0:-"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT PONTEIRO_INTEGRACAO || ' ' || ULTIMA_MENSAGEM FROM ZORDA_MAT.INTEGRACAO_RECURSO")), ponteiro)
      << "later calls found a pending row";
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE JSON_RETORNO LIKE '%segredo%' "
                                  "OR JSON_ENVIO LIKE '%segredo%' OR MENSAGEM_RETORNO LIKE '%segredo%'")),
            0);

  // A refused connection.
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:%1'").arg(dead));
  host.commit();
  EXPECT_TRUE(post(QStringLiteral("56")).startsWith(QStringLiteral("raised: Socket Error # 10061")));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = '56'")),
            QStringLiteral("Conexão Recusada (Servidor não está online)"));
}

TEST_F(WebhooksTest, RegistryLookupsAndAnswersOutOfForm) {
  TConexao c;
  EXPECT_TRUE(c.RecursoHabilitado(QStringLiteral("norvalis"), QStringLiteral("RECLASSIFICACAO")));
  EXPECT_FALSE(c.RecursoHabilitado(QStringLiteral("Outra"), QStringLiteral("Reclassificacao")));
  EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Reclassificacao")), QStringLiteral("reclassificacao"));
  EXPECT_EQ(c.RetornaNomeServico(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Nada")), QStringLiteral("Nada"));
  EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("delete")), QStringLiteral("delete"));
  EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("I")), QStringLiteral("insert"));
  EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("x")), QStringLiteral("update"));
  int status = 0;
  EXPECT_EQ(c.RequestJson(QStringLiteral("Norvalis"), QStringLiteral("I"), QStringLiteral("reclassificacao"), QStringLiteral("1"),
                          zorda::net::JsonValue::object(), status, QStringLiteral("I"), QStringLiteral("N")),
            QStringLiteral("{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"URL API não informado.\"}"));
  stub.setAnswer(QStringLiteral("/hooks/reclassificacao"), StubAnswer::json(200, "{\"ok\":true}"));
  for (const char* op : {"I", "X"}) {
    try {
      c.RequestJson(QStringLiteral("NorvalisWebhooks"), QString::fromLatin1(op), QStringLiteral("reclassificacao"), QStringLiteral("2"),
                    zorda::net::JsonValue::object(), status, QStringLiteral("Z"), QStringLiteral("N"));
      ADD_FAILURE() << op;
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Atenção Json fora do padrão esperado pelo Norvalis ERP! Campos esperados: status e message, "
                                         "por favor verifique!"));
    }
  }
  EXPECT_EQ(stub.requestCount(), 1) << "another operation letter sends nothing";
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(IDENTIFICADOR || ':' || JSON_RETORNO, '|') WITHIN GROUP (ORDER BY ID_INTEGRACAO_LOG) "
                                  "FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = '2'")),
            QStringLiteral("PATCH:{\"ok\":true}|PATCH:"));
  // The key between the registry's tables holds in their own file.
  EXPECT_THROW(c.Conexao.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                                                "NOME_RECURSO) VALUES (8, 99, 'X')")),
               std::exception);
}

TEST_F(WebhooksTest, PostReclassificacaoSendsTheDocument) {
  ScriptedMessages script;
  stub.setAnswer(QStringLiteral("/hooks/reclassificacao"), StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"ok\"}"));
  TReclassificacao r;
  r.Cabecalho.sql().setText(QStringLiteral(
      "SELECT 1 \"codigo_empresa\", DATE '2024-03-05' \"data\", 'ROM' || :id_reclassificacao \"documento\" FROM DUAL WHERE :tipo = 'FAT'"));
  r.TItemReclassificacao.sql().setText(QStringLiteral(
      "SELECT 10 \"codigo_produto_origem\", 3 \"codigo_almoxarifado_origem\", ' ' \"id_endereco_origem\", 20 \"codigo_produto_destino\", "
      "3 \"codigo_almoxarifado_destino\", ' ' \"id_endereco_destino\", 2 \"quantidade\", 12.5 \"peso\" FROM DUAL "
      "WHERE :tipo = 'FAT' AND :id_reclassificacao = 900"));
  EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("900"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")), QStringLiteral("OK"));
  EXPECT_EQ(stub.lastRequest().body,
            QByteArray("{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":900,\"dados\":{\"codigo_empresa\":1,"
                       "\"data\":\"2024-03-05 00:00:00\",\"documento\":\"ROM900\",\"itens\":[{\"codigo_produto_origem\":10,"
                       "\"codigo_almoxarifado_origem\":3,\"id_endereco_origem\":\" \",\"codigo_produto_destino\":20,"
                       "\"codigo_almoxarifado_destino\":3,\"id_endereco_destino\":\" \",\"quantidade\":2,\"peso\":12.5}]}}"));
  EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("901"), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")),
            QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: 901"));
  EXPECT_EQ(r.Post_Reclassificacao(QStringLiteral("900"), QStringLiteral("I"), QStringLiteral("NF"), QStringLiteral("N")), QStringLiteral("OK"))
      << "no header: nothing to send";
  EXPECT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(script.verify(), QString());
}

SERVICES_TEST_MAIN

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

// The module's own statements over the production, stock and product-account tables: one document
// per kind, with the rows that make it (a product reclassified into itself is left out).
TEST_F(WebhooksTest, PostReclassificacaoReadsEachKindFromTheTables) {
  ScriptedMessages script;
  stub.setAnswer(QStringLiteral("/hooks/reclassificacao"), StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"ok\"}"));
  for (const char* sql : {
           "INSERT INTO ZORDA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (4, '04', 'Produto Acabado')",
           "INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (500, 'Costela', 4)",
           "INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (510, 'Dianteiro', 4)",
           "INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (520, 'Acém')",
           "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (1, 101, 'Costela', 500)",
           "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (2, 102, 'Dianteiro', 510)",
           "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, APURACAO_QUANTIDADE_EXPEDIDA)"
           " VALUES (3, 103, 'Acém', 520, 1)",
           // Cutting table 40 of company 1, warehouse 6: order 41 cuts product 2 into boxes of 1 and 3 (3 has no
           // fiscal item type) and one box of 2 itself.
           "INSERT INTO ZORDA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_CRIACAO, OPERACAO, CODIGO_ALMOXARIFADO)"
           " VALUES (40, 1, TIMESTAMP '2024-05-02 07:30:00', 'C', 6)",
           "INSERT INTO ZORDA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (41, 40, 2)",
           "INSERT INTO ZORDA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (1, 40, 1)",
           "INSERT INTO ZORDA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (2, 40, 2)",
           "INSERT INTO ZORDA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (3, 40, 3)",
           "INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_ORDEM_PRODUCAO, PESO)"
           " VALUES (401, 1, 40, 41, 10.25)",
           "INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_ORDEM_PRODUCAO, PESO)"
           " VALUES (402, 1, 40, 41, 9.5)",
           "INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_ORDEM_PRODUCAO, PESO)"
           " VALUES (403, 3, 40, 41, 8)",
           "INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, ID_TABELA_PCP, ID_ORDEM_PRODUCAO, PESO)"
           " VALUES (404, 2, 40, 41, 30)",
           // Boning table 50 (not a cutting): order 51 makes product 1 of the boxes 404 of product 2, composed of 3
           // and 1, which left the product account by a reclassification exit; box 403 left by a sale.
           "INSERT INTO ZORDA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_CRIACAO, OPERACAO) VALUES (50, 1, DATE '2024-05-03', 'D')",
           "INSERT INTO ZORDA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO) VALUES (51, 50, 1)",
           "INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
           " VALUES (1, 2, 1, 3, 2)",
           "INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
           " VALUES (2, 2, 1, 1, 1)",
           "INSERT INTO ZORDA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, PESO) VALUES (1, 51, 404, 29.75)",
           "INSERT INTO ZORDA_VEN.TIPO_MOVIMENTO_PRODUTO (ID_TIPO_MOVIMENTO_PRODUTO, DESCRICAO, CLASSIFICACAO) VALUES (1, 'Reclassificação', 'R')",
           "INSERT INTO ZORDA_VEN.TIPO_MOVIMENTO_PRODUTO (ID_TIPO_MOVIMENTO_PRODUTO, DESCRICAO, CLASSIFICACAO) VALUES (2, 'Venda', 'V')",
           "INSERT INTO ZORDA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, TIPO_MOVIMENTO,"
           " ID_TIPO_MOVIMENTO_PRODUTO, ID_LOTE_ENTRADA) VALUES (61, 2, 6, 'S', 1, 404)",
           // Inbound invoice 70 buying material 510 (product 2) into warehouse 8, received as products 3 and 1.
           "INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA) VALUES (71, 1)",
           "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA, ID_RECEPCAO_PRODUTO)"
           " VALUES (70, 1, DATE '2024-05-04', 71)",
           "INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE,"
           " CODIGO_ALMOXARIFADO) VALUES (1, 70, 510, 1, 8)",
           "INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
           " SEQUENCIAL_PRODUTO, PESO) VALUES (1, 71, 520, 4, 3, 12.5)",
           "INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
           " SEQUENCIAL_PRODUTO, PESO) VALUES (2, 71, 500, 3, 1, 6)",
           "INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
           " SEQUENCIAL_PRODUTO, PESO) VALUES (3, 71, 520, NULL, 3, 1.5)",
       })
    host.execute(QString::fromUtf8(sql));
  const struct {
    const char* tipo;
    const char* id;
    const char* dados;  // the "dados" member sent; null: nothing sent, "OK"
  } casos[] = {
      {"OP", "40",
       "{\"codigo_empresa\":1,\"data\":\"2024-05-02 07:30:00\",\"documento\":\"OP40\",\"itens\":["
       "{\"codigo_produto_origem\":102,\"codigo_almoxarifado_origem\":6,\"id_endereco_origem\":\" \",\"codigo_produto_destino\":101,"
       "\"codigo_almoxarifado_destino\":6,\"id_endereco_destino\":\" \",\"quantidade\":2,\"peso\":19.75}]}"},
      {"EP", "50",
       "{\"codigo_empresa\":1,\"data\":\"2024-05-03 00:00:00\",\"documento\":\"EP50\",\"itens\":["
       "{\"codigo_produto_origem\":103,\"codigo_almoxarifado_origem\":6,\"id_endereco_origem\":\" \",\"codigo_produto_destino\":101,"
       "\"codigo_almoxarifado_destino\":6,\"id_endereco_destino\":\" \",\"quantidade\":1,\"peso\":29.75}]}"},
      {"NF", "70",
       "{\"codigo_empresa\":1,\"data\":\"2024-05-04 00:00:00\",\"documento\":\"NE70\",\"itens\":["
       "{\"codigo_produto_origem\":510,\"codigo_almoxarifado_origem\":8,\"id_endereco_origem\":\" \",\"codigo_produto_destino\":500,"
       "\"codigo_almoxarifado_destino\":8,\"id_endereco_destino\":\" \",\"quantidade\":1,\"peso\":6},"
       "{\"codigo_produto_origem\":510,\"codigo_almoxarifado_origem\":8,\"id_endereco_origem\":\" \",\"codigo_produto_destino\":520,"
       "\"codigo_almoxarifado_destino\":8,\"id_endereco_destino\":\" \",\"quantidade\":5,\"peso\":14}]}"},
      {"OP", "50", nullptr},   // not a cutting table
      {"EP", "40", nullptr},   // no boning weighing
      {"NF", "40", nullptr},
      {"FAT", "40", nullptr},  // no order on a load 40
  };
  int enviados = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + c.id);
    EXPECT_EQ(TReclassificacao().Post_Reclassificacao(QLatin1String(c.id), QStringLiteral("I"), QLatin1String(c.tipo),
                                                       QStringLiteral("N")),
              QStringLiteral("OK"));
    if (!c.dados) {
      EXPECT_EQ(stub.requestCount(), enviados);
      continue;
    }
    ASSERT_EQ(stub.requestCount(), ++enviados);
    EXPECT_EQ(stub.lastRequest().body,
              QByteArray("{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":") + c.id +
                  ",\"dados\":" + c.dados + "}");
  }
  EXPECT_EQ(script.verify(), QString());
}

SERVICES_TEST_MAIN

// The trip-monitoring screen's shared services: the integration log row, status codes, the JSON
// look-up, sequences, the vehicle and order checks, and PathFind's release revert at a stub.
#include "monitoramentotest.h"

using zorda::ui::ScriptedMessages;

namespace {

class MonitoramentoServicos : public MonitoramentoTest {
 protected:
  void SetUp() override {
    MonitoramentoTest::SetUp();
    configura(QStringLiteral("P"), {QStringLiteral("P")});
  }
  // Columns of the newest log row, joined by "|".
  QString ultimoLog(const QString& colunas) {
    return scalar(QStringLiteral("SELECT ") + colunas +
                  QStringLiteral(" FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = (SELECT MAX(ID_INTEGRACAO_LOG)"
                                 " FROM ZORDA_MAT.INTEGRACAO_LOG)"));
  }
  QString ponteiro(int recurso) {
    return scalar(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = ") +
                  QString::number(recurso));
  }
};

TEST_F(MonitoramentoServicos, LogSituationByStatusCode) {
  abre();
  const struct {
    int status;
    QString situacao;
    QString resolve;
  } cases[] = {
      {200, QStringLiteral("Integração Concluida"), QStringLiteral("0")},
      {299, QStringLiteral("Integração Concluida"), QStringLiteral("0")},
      {300, QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("1")},
      {414, QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("1")},
      {415, QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("1")},
      {500, QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("1")},
      {511, QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("1")},
      {512, QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("1")},
      {999, QStringLiteral("Integração Pendente (Falha)"), QStringLiteral("1")},
      {199, QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    tela->GravaLogIntegracao(QStringLiteral("Authenticate"), 2, QStringLiteral("Busca"), QStringLiteral("{}"),
                             QStringLiteral("{\"a\":1}"), QStringLiteral("9001"), c.status, 7);
    EXPECT_EQ(ultimoLog(QStringLiteral("SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || ID_INTEGRACAO_RECURSO")),
              c.situacao + u'|' + c.resolve + QStringLiteral("|70"));
  }
}

TEST_F(MonitoramentoServicos, LogIdentifierByOperationKind) {
  abre();
  const struct {
    int tipo;
    QString identificador;
    QString gravado;
  } cases[] = {
      {0, QStringLiteral("Envio"), QStringLiteral("Envio INCLUSÃO")},
      {1, QStringLiteral("Envio"), QStringLiteral("Envio ALTERAÇÃO")},
      {2, QStringLiteral("Envio"), QStringLiteral("Envio CONSULTA")},
      {3, QStringLiteral("Envio"), QStringLiteral("Envio EXCLUSÃO")},
      {4, QStringLiteral("Envio"), QStringLiteral("Envio PATCH")},
      {5, QStringLiteral("Envio"), QStringLiteral("Envio")},
      {0, QString(), QStringLiteral("INCLUSÃO")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tipo);
    tela->GravaLogIntegracao(QStringLiteral("Authenticate"), c.tipo, c.identificador, QStringLiteral("ok"),
                             QStringLiteral("{}"), QStringLiteral("9001"), 200, 7);
    EXPECT_EQ(ultimoLog(QStringLiteral("IDENTIFICADOR || '|' || CHAVE")), c.gravado + QStringLiteral("|9001"));
  }
}

TEST_F(MonitoramentoServicos, LogCutsTheAnswerAndKeepsTheRequest) {
  const QString resposta = QString(2500, u'r');
  const QString envio = QString(2500, u'e');
  // Outside the Trafegus layout the message is the cut answer; for Trafegus, the result word.
  const struct {
    QString layout;
    QString msgRetorno;
    int mensagem;
  } cases[] = {{QStringLiteral("P"), QString(), 2000}, {QStringLiteral("T"), QStringLiteral("Falha"), 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout.toStdString());
    configura(c.layout, {QStringLiteral("P")});
    abre();
    tela->vMsgRetorno = c.msgRetorno;
    tela->GravaLogIntegracao(QStringLiteral("authenticate"), 0, QStringLiteral("Envio"), resposta, envio,
                             QStringLiteral("9001"), 200, 7);
    EXPECT_EQ(ultimoLog(QStringLiteral("LENGTH(JSON_RETORNO) || '|' || LENGTH(JSON_ENVIO) || '|' || LENGTH(MENSAGEM_RETORNO)")),
              QStringLiteral("2000|2500|") + QString::number(c.mensagem));
  }
  EXPECT_EQ(ultimoLog(QStringLiteral("MENSAGEM_RETORNO")), QStringLiteral("Falha"));
}

TEST_F(MonitoramentoServicos, LogResourceByNameAndPointer) {
  abre();
  // A lower-case name finds the resource; the pointer of a logged resource becomes now, except for
  // "obterRotas" written exactly so.
  const struct {
    QString recurso;
    int id;
    bool avanca;
  } cases[] = {
      {QStringLiteral("authenticate"), 70, true},
      {QStringLiteral("obterRotas"), 72, false},
      {QStringLiteral("OBTERROTAS"), 72, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recurso.toStdString());
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '01/01/2020 00:00:00'"));
    tela->GravaLogIntegracao(c.recurso, 0, QStringLiteral("x"), QString(), QString(), QStringLiteral("9001"), 200, 7);
    EXPECT_EQ(ultimoLog(QStringLiteral("ID_INTEGRACAO_RECURSO")), QString::number(c.id));
    if (c.avanca)
      EXPECT_NE(ponteiro(c.id), QStringLiteral("01/01/2020 00:00:00"));
    else
      EXPECT_EQ(ponteiro(c.id), QStringLiteral("01/01/2020 00:00:00"));
  }
  // A resource the registry does not know for the API: nothing is written.
  const QString antes = logs();
  tela->GravaLogIntegracao(QStringLiteral("InserirViagem"), 0, QStringLiteral("x"), QString(), QString(), QString(), 200, 7);
  EXPECT_EQ(logs(), antes);
}

TEST_F(MonitoramentoServicos, LogWritesNoCredential) {
  abre();
  tela->accessToken = QStringLiteral("bearer-789");
  const QString envio = QStringLiteral("{\"operationCode\":\"op\",\"userCode\":\"integra\",\"uuid\":\"segredo-123\"}");
  const QString resposta = QStringLiteral("{\"token\":\"novo-000\",\"access_token\":\"tok-456\",\"aviso\":\"Bearer bearer-789\"}");
  tela->GravaLogIntegracao(QStringLiteral("Authenticate"), 0, QStringLiteral("Atualização Token segredo-123"), resposta, envio,
                           QStringLiteral("9001 tok-456"), 200, 7);
  const QString linha = ultimoLog(QStringLiteral(
      "IDENTIFICADOR || '|' || CHAVE || '|' || JSON_ENVIO || '|' || JSON_RETORNO || '|' || MENSAGEM_RETORNO"));
  for (const char* segredo : {"segredo-123", "tok-456", "novo-000", "bearer-789"})
    EXPECT_FALSE(linha.contains(QString::fromLatin1(segredo))) << segredo;
  EXPECT_TRUE(linha.contains(QStringLiteral("{\"operationCode\":\"op\",\"userCode\":\"integra\",\"uuid\":\"********\"}")));
  EXPECT_TRUE(linha.contains(QStringLiteral("\"token\":\"********\"")));
}

TEST_F(MonitoramentoServicos, StatusCodeFailures) {
  const struct {
    int status;
    QString texto;  // empty: no failure
  } cases[] = {
      {400, QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API")},
      {404, QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API")},
      {401, QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API")},
      {403, QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet")},
      {402, QStringLiteral("Falha de Comunicação")},
      {499, QStringLiteral("Falha de Comunicação")},
      {200, QString()},
      {302, QString()},
      {500, QString()},
      {999, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    QString texto;
    try {
      TF_IntegracaoMonitoramentoViagens::ValidaStatusCode(c.status);
    } catch (const zorda::ui::Error& e) {
      texto = e.text();
    }
    EXPECT_EQ(texto, c.texto);
  }
}

TEST_F(MonitoramentoServicos, JsonMemberLookUp) {
  const struct {
    QString json;
    QString campo;
    QString valor;
  } cases[] = {
      {QStringLiteral("{\"data\": {\"codigo\": 12}}"), QStringLiteral("codigo"), QStringLiteral("12")},
      {QStringLiteral("{\"lista\": [{\"codigo\": \"A\"}, {\"codigo\": \"B\"}]}"), QStringLiteral("codigo"), QStringLiteral("A")},
      {QStringLiteral("{\"lista\": [\"x\"]}"), QStringLiteral("codigo"), QString()},
      {QStringLiteral("{\"lista\": [], \"codigo\": \"1\"}"), QStringLiteral("codigo"), QString()},
      {QStringLiteral("não é JSON"), QStringLiteral("codigo"), QString()},
      {QStringLiteral("[{\"codigo\": 1}]"), QStringLiteral("codigo"), QString()},
      {QStringLiteral("{\"mensagem\": \"Viagem já cadastrada, ação inválida\"}"), QStringLiteral("MENSAGEM"),
       QStringLiteral("Viagem já cadastrada, ação inválida")},
      {QStringLiteral("{\" sucesso \": true}"), QStringLiteral("sucesso"), QStringLiteral("true")},
      {QStringLiteral("{\"a\": {\"codigo\": \"\"}, \"codigo\": \"Z\"}"), QStringLiteral("codigo"), QStringLiteral("Z")},
      {QStringLiteral("{\"codigo\": {\"x\": 1}, \"y\": 2}"), QStringLiteral("codigo"), QString()},
      {QStringLiteral("{\"valor\": 12.50}"), QStringLiteral("valor"), QStringLiteral("12.50")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.toStdString());
    EXPECT_EQ(TF_IntegracaoMonitoramentoViagens::getCamposJsonString(c.json, c.campo), c.valor);
  }
}

TEST_F(MonitoramentoServicos, SequenceAndItsFailure) {
  const double primeiro = TF_IntegracaoMonitoramentoViagens::Sequence(QStringLiteral(" zorda_mat.sq_integracao_log "));
  EXPECT_EQ(TF_IntegracaoMonitoramentoViagens::Sequence(QStringLiteral("zorda_mat.sq_integracao_log")), primeiro + 1);
  const struct {
    QString nome;
    QString texto;
  } cases[] = {
      {QStringLiteral(" zorda_mat.sq_nao_existe "), QStringLiteral("Sequence zorda_mat.sq_nao_existe não existe!")},
      {QStringLiteral("1 +"), QStringLiteral("Sequence 1 + não existe!")},
  };
  for (const auto& c : cases) {
    QString texto;
    try {
      TF_IntegracaoMonitoramentoViagens::Sequence(c.nome);
    } catch (const zorda::ui::Error& e) {
      texto = e.text();
    }
    EXPECT_EQ(texto, c.texto);
  }
}

TEST_F(MonitoramentoServicos, VehicleByPlate) {
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (502, 'XYZ-9K88', 'A')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (503, 'QQQ1111', 'I')"));
  abre();
  const struct {
    QString placa;
    double codigo;
  } cases[] = {
      {QStringLiteral("ABC-1D23"), 501}, {QStringLiteral("ABC1D23"), 501}, {QStringLiteral(" ABC 1D23 "), 501},
      {QStringLiteral("XYZ9K88"), 502},  {QStringLiteral("XYZ 9K88"), 502},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placa.toStdString());
    EXPECT_EQ(tela->VerificaVeiculoPlaca(c.placa, 1, 9001), c.codigo);
  }
  EXPECT_EQ(linhas(), QStringList());

  // An unknown (or inactive) plate: the inconsistency row is committed, the line shown, the run aborted.
  dm->Database1.startTransaction();
  EXPECT_THROW(tela->VerificaVeiculoPlaca(QStringLiteral("QQQ-1111"), 1, 9001), zorda::ui::EAbort);
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO || '|' || DESCRICAO_INCONSISTENCIA || '|' || CODIGO_EMPRESA"
                                     " || '|' || SEQUENCIAL_PEDIDO || '|' || PLACA || '|' || NVL2(DATA_IMPORTACAO, 'D', '-')"
                                     " FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")),
            QStringLiteral("9001|Veículo não cadastrado.|1|0|QQQ-1111|D"));
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração")});
  EXPECT_EQ(cor(0), TF_IntegracaoMonitoramentoViagens::corVermelho());
}

TEST_F(MonitoramentoServicos, OrderChecks) {
  pedido(11, QStringLiteral("R1"));                                              // this company's, on load 9001
  pedido(21, QString(), QString(), 0, 2);                                         // another company's
  pedido(31, QString(), QString(), 0, 1, QStringLiteral("C"));                    // cancelled, on no load
  pedido(32, QString(), QString(), 0, 1, QStringLiteral("R"));
  pedido(33, QString(), QString(), 0, 1, QStringLiteral("A"));
  abre();
  enum Check { DaEmpresa, EmRomaneio, Cancelado };
  const struct {
    Check check;
    double pedido;
    bool resultado;
    QString linha;
  } cases[] = {
      {DaEmpresa, 11, false, QString()},
      {DaEmpresa, 21, true, QStringLiteral("Pedido não é da empresa corrente")},
      {EmRomaneio, 11, true, QStringLiteral("Pedido já está vinculado a um romaneio")},
      {EmRomaneio, 33, false, QString()},
      {Cancelado, 31, true, QStringLiteral("O Pedido 31 está cancelado e não será vinculado ao Romaneio 9001")},
      {Cancelado, 32, true, QStringLiteral("O Pedido 32 está cancelado e não será vinculado ao Romaneio 9001")},
      {Cancelado, 33, false, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pedido);
    tela->memoRetorno->Clear();
    bool r = false;
    if (c.check == DaEmpresa)
      r = tela->PedidoDaEmpresa(QStringLiteral("rota"), 1, c.pedido);
    else if (c.check == EmRomaneio)
      r = tela->PedidoEmRomaneio(QStringLiteral("rota"), 1, c.pedido);
    else
      r = tela->PedidoCancelado(QStringLiteral("rota"), 1, c.pedido, 9001);
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(linhas(), c.linha.isEmpty() ? QStringList() : QStringList{c.linha});
  }
}

// PathFind's release revert at a stub: the exact request, then the answer's "status".
TEST_F(MonitoramentoServicos, ReleaseRevert) {
  pedido(11, QStringLiteral("R 7/9"), QStringLiteral("POI"));
  const QByteArray caminho = "/api/routes/R%207%2F9/revert";
  const struct {
    QByteArray resposta;
    bool resultado;
    QString status;
    QString linha;
    QString log;
  } cases[] = {
      {"{\"status\":\"REVERTED\"}", true, QStringLiteral("0"), QStringLiteral("Liberação de Viagem Cancelada"),
       QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO|Integração Concluida")},
      {"{\"status\":\"PENDING\"}", true, QStringLiteral("3"),
       QStringLiteral("statuscode: 200 error: {\"status\":\"PENDING\"}"), QString()},
      {"falhou", false, QStringLiteral("3"),
       QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - falhou"), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resposta.toStdString());
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    status(QStringLiteral("3"));
    stub.clearRequests();
    stub.setAnswer(QUrl::fromPercentEncoding(caminho), StubAnswer::json(200, c.resposta));
    abre();
    EXPECT_EQ(tela->ReverterLiberacaoViagem(QStringLiteral("reverterliberacaoViagem"), 7), c.resultado);
    ASSERT_EQ(stub.requestCount(), 1);
    const auto pedidoHttp = stub.lastRequest();
    EXPECT_EQ(pedidoHttp.method, "POST");
    EXPECT_EQ(pedidoHttp.target, caminho);
    EXPECT_EQ(pedidoHttp.body, "{}");
    EXPECT_TRUE(pedidoHttp.header("Content-Type").startsWith("application/json"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_MONITORAMENTO FROM ZORDA_VEN.ROMANEIO")), c.status);
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("Cancelando Liberação de Viagem"), c.linha}));
    EXPECT_EQ(logs(), c.log.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    if (!c.log.isEmpty()) {
      EXPECT_EQ(ultimoLog(QStringLiteral("IDENTIFICADOR || '|' || SITUACAO")), c.log);
      EXPECT_EQ(ultimoLog(QStringLiteral("JSON_ENVIO")), stub.url(QStringLiteral("/api")).toString() +
                                                             QStringLiteral("/routes/R%207%2F9/revert"));
    }
  }
}

TEST_F(MonitoramentoServicos, ReleaseRevertWithoutLoginOrResource) {
  pedido(11, QStringLiteral("R1"), QStringLiteral("POI"));
  const struct {
    QString recurso;
    QString update;
    QString identificador;
    QString linha;
  } cases[] = {
      {QStringLiteral("reverterliberacaoViagem"), QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET SENHA = NULL"),
       QStringLiteral("Autenticação Pendente"),
       QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração")},
      {QStringLiteral("reverterliberacaoViagem"), QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET USUARIO = '   '"),
       QStringLiteral("Autenticação Pendente"),
       QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração")},
      // The database keeps "ß" in upper case where the screen writes "SS": the row found is not the
      // resource asked for.
      {QStringLiteral("reverterStraße"),
       QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                      " STORED_PROCEDURE) VALUES (75, 7, 'reverterStraße', '/routes/:idRoute/revert')"),
       QStringLiteral("Recurso Pendente"),
       QStringLiteral("Atenção, recurso reverterStraße não parametrizado na API 7, verifique no console de Integração.")},
      // A resource the registry does not know has no row, so no login either: the login check speaks first.
      {QStringLiteral("reverterLiberacao"), QString(), QStringLiteral("Autenticação Pendente"),
       QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.identificador.toStdString());
    if (!c.update.isEmpty())
      exec(c.update);
    abre();
    EXPECT_THROW(tela->ReverterLiberacaoViagem(c.recurso, 7), zorda::ui::EAbort);
    EXPECT_EQ(tela->vStatusCode, 999);
    EXPECT_EQ(tela->vRecurso, QStringLiteral("ReverterLiberacaoViagem"));
    EXPECT_EQ(tela->vJsonEnvio, QString());
    EXPECT_EQ(tela->vIdentificador, c.identificador);
    EXPECT_EQ(linhas(), (QStringList{QStringLiteral("Cancelando Liberação de Viagem"), c.linha}));
    EXPECT_EQ(stub.requestCount(), 0);
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET SENHA = 'segredo-123', USUARIO = ' integra '"));
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 75"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

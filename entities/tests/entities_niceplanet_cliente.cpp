// The rural-monitoring client against a stub on 127.0.0.1: resources by name under the configured
// main API, the token per operation, the bytes of JSON and multipart requests, the integration log
// rows (never the password), the record operations' answer rules, the lookups and the monitoring
// request and consultation.

#include "entities/ruralproperty/tNicePlanetAPI.h"
#include "entities/tests/niceplanettest.h"
#include "framework/tests/librarytest.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace zorda::entities;
using zorda::net::JsonValue;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

// Decodes as UTF-8 because the expected texts carry accents: through QLatin1String the two bytes
// of "ú" would become two characters and no comparison would match.
QString u(const char* s) { return QString::fromUtf8(s); }

class NicePlanetCliente : public LibraryTest {
 protected:
  // The base set-up runs first, since the callback given to registraSmgeo writes its rows through
  // host. The base address ends in /smgeo, which is why the paths scripted on the stub begin with
  // it.
  void SetUp() override {
    LibraryTest::SetUp();
    registraSmgeo([this](const QString& s) { host.execute(s); }, stub.url(QStringLiteral("/smgeo")).toString());
  }
  void exec(const QString& s) { host.execute(s); }
  // The stub answers the login with a token; other paths as each test scripts them.
  void autentica() { stub.setAnswer(QStringLiteral("/smgeo/auth/login"), StubAnswer::json(200, R"({"X-Token":"tk-9"})")); }
  // Reads one column of one log row, counted back from the newest: n = 0 asks for RN = 1, the
  // highest ID_INTEGRACAO_LOG, and n = 1 for the row written before it. The row number is computed
  // in the subquery because a WHERE cannot filter on a window function of its own level. The
  // column name is spliced into the text as it stands.
  QString log(const QString& coluna, int n = 0) {
    return scalar(QStringLiteral("SELECT %1 FROM (SELECT L.*, ROW_NUMBER() OVER (ORDER BY ID_INTEGRACAO_LOG DESC) RN"
                                 " FROM ZORDA_MAT.INTEGRACAO_LOG L) WHERE RN = %2")
                      .arg(coluna)
                      .arg(n + 1));
  }
  int logs() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")).toInt(); }
  // Keeps the requests for one exact path, in the order the stub holds them, so that a test can
  // index its own calls without counting the logins in between.
  QList<zorda::net::testing::RecordedRequest> para(const QString& caminho) {
    QList<zorda::net::testing::RecordedRequest> r;
    for (const auto& q : stub.requests())
      if (q.path == caminho)
        r << q;
    return r;
  }

  // Built with the fixture object, hence before SetUp asks it for its address. Googletest makes a
  // new fixture for each test, so scripted answers and recorded requests do not pass from one test
  // to the next.
  StubHttpServer stub;
};

// ------------------------------------------------------------------ endpoint, resources, token

TEST_F(NicePlanetCliente, AResourceNamedInAnotherCaseResolvesUnderTheMainApi) {
  // The resource is looked up in upper case although the other tests address its row as
  // 'autenticacao'. The address is the API's URL followed by the resource's stored path: /smgeo
  // plus /auth/login.
  tNicePlanetAPI api(&dm->Database1);
  EXPECT_EQ(api.host(), stub.url(QStringLiteral("/smgeo")).toString());
  EXPECT_TRUE(api.buscarRecurso(QStringLiteral("AUTENTICACAO")));
  EXPECT_EQ(api.servicoHost(), stub.url(QStringLiteral("/smgeo/auth/login")).toString());
  EXPECT_EQ(api.servicoIdRecurso(), idRecursoSmgeo("autenticacao"));
}

TEST_F(NicePlanetCliente, AResourceOfAnApiBelowTheMainOneTakesItsOwnUrlAndLogin) {
  // A second server makes the routing visible: the login has to arrive here, while the request
  // count of the main stub stays at 0.
  StubHttpServer outro;
  outro.setAnswer(QStringLiteral("/v2/login"), StubAnswer::json(200, R"({"X-Token":"tk-outro"})"));
  // Row 71 hangs below API 70 through ID_INTEGRACAO_API_PRINCIPAL and has its own URL, user,
  // password and domain, each different from the main API's, so a value taken from the wrong row
  // shows up in the login body.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, ID_INTEGRACAO_API_PRINCIPAL, NOME, URL, USUARIO, SENHA,"
                      " DOMINIO) VALUES (71, 70, 'SMGEO V2', '%1', 'v2@agri.example', 'outra-senha', 'agri-v2')")
           .arg(outro.url(QStringLiteral("/v2")).toString()));
  // Moves only the login resource to API 71. Its address becomes that API's /v2 plus /login, the
  // path scripted above.
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET ID_INTEGRACAO_API = 71, STORED_PROCEDURE = '/login'"
                      " WHERE NOME_RECURSO = 'autenticacao'"));
  tNicePlanetAPI api(&dm->Database1);
  const TAutenticacao a = api.autenticacao(QStringLiteral("12"), QStringLiteral("PEC"));
  EXPECT_EQ(a.token, QStringLiteral("tk-outro"));
  EXPECT_EQ(a.status, QStringLiteral("Autenticado"));
  ASSERT_EQ(outro.requestCount(), 1);
  // Compares bytes, so the order of the members and the absence of spaces are part of what is
  // checked.
  EXPECT_EQ(outro.lastRequest().body, QByteArray(R"({"email":"v2@agri.example","senha":"outra-senha","dominio":"agri-v2"})"));
  EXPECT_EQ(outro.lastRequest().header("Content-Type"), QByteArray("application/json"));
  // The login is the request that obtains the token, so it must go out without the header the
  // later requests carry.
  EXPECT_FALSE(outro.lastRequest().hasHeader("X-Token"));
  EXPECT_EQ(stub.requestCount(), 0);
  // Both texts come from the two arguments: type PEC and id 12 give "PEC 12" as the key and "PEC -
  // 12" as the identifier.
  EXPECT_EQ(log(QStringLiteral("CHAVE")), QStringLiteral("PEC 12"));
  EXPECT_EQ(log(QStringLiteral("IDENTIFICADOR")), QStringLiteral("PEC - 12"));
  EXPECT_EQ(log(QStringLiteral("SITUACAO")), QStringLiteral("Executada"));
}

TEST_F(NicePlanetCliente, AnEmptyTokenIsNoTokenAndThePasswordIsNeverLogged) {
  // The HTTP status is 200 on purpose: the login is judged by its token, so an X-Token member that
  // is present but empty must still count as a failure and pass on the service's message.
  stub.setAnswer(QStringLiteral("/smgeo/auth/login"), StubAnswer::json(200, u(R"({"X-Token":"","message":"Usuário bloqueado"})").toUtf8()));
  tNicePlanetAPI api(&dm->Database1);
  const TAutenticacao a = api.autenticacao(QStringLiteral("5"), QStringLiteral("OC"));
  // A null and an empty QString compare equal, so this accepts either form of "no token".
  EXPECT_EQ(a.token, QString());
  EXPECT_EQ(a.status, QString());
  EXPECT_EQ(a.smessage, u("Usuário bloqueado"));
  EXPECT_EQ(log(QStringLiteral("SITUACAO")), u("Falha na Execução"));
  EXPECT_EQ(log(QStringLiteral("MENSAGEM_RETORNO")), u("Usuário bloqueado"));
  // The wire carries the password; no column of the log does, for this or any later operation.
  EXPECT_TRUE(stub.lastRequest().body.contains(zorda::net::testing::smgeo::senhaDemo()));
  // The logged copy keeps user and domain and replaces only the password, by eight asterisks.
  EXPECT_EQ(log(QStringLiteral("JSON_ENVIO")),
            QStringLiteral(R"({"email":"%1","senha":"********","dominio":"agri-demo"})").arg(QLatin1String(zorda::net::testing::smgeo::usuarioDemo())));
  QString saida;
  // The operation needs a token of its own and the stub still refuses one, so the refusal's
  // message must reach the caller through saida, again without the password.
  api.inserirPecuarista(QStringLiteral("3"), QStringLiteral(R"({"cpf":"1"})"), saida);
  EXPECT_TRUE(saida.contains(u("Usuário bloqueado"))) << saida.toStdString();
  EXPECT_FALSE(saida.contains(QLatin1String(zorda::net::testing::smgeo::senhaDemo())));
  const QString senha = QLatin1String(zorda::net::testing::smgeo::senhaDemo());
  // Joins the five text columns and searches them at once, over all rows rather than just the
  // newest, so a password in any of them raises the count above 0.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE INSTR(JSON_ENVIO || JSON_RETORNO || MENSAGEM_RETORNO"
                                  " || CHAVE || IDENTIFICADOR, '%1') > 0").arg(senha)),
            QStringLiteral("0"));
  // Three rows stand for one direct login and one record operation, so the search above did have
  // entries of both to look through.
  EXPECT_EQ(logs(), 3);
}

TEST_F(NicePlanetCliente, AResourceNotConfiguredSendsNothingToTheOneResolvedBefore) {
  autentica();
  // Takes away only the request's own resource. The login resolves before it, so an address left
  // over from that step would send the monitoring request to /auth/login.
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'solicitacao'"));
  // Property 40 and its rancher both get service ids (801 and 501), so the call passes the id
  // lookups and stops at the missing resource and not earlier.
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO)"
                      " VALUES (40, 4, 'PA-1', '801')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, ID_INTEGRACAO) VALUES (4, 4, '501')"));
  tNicePlanetAPI api(&dm->Database1);
  const TMonitoramento m = api.obterMonitoramento(QStringLiteral("PA-1"), QStringLiteral("UN"), QStringLiteral("0"), QString(), false,
                                                  QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("40"));
  EXPECT_EQ(m.smessage, u("Recurso solicitacao não parametrizado na NorvalisAPI! Por farvor verifique"));
  EXPECT_EQ(m.status_solicitacao, QStringLiteral("3"));
  EXPECT_EQ(stub.requestCount(), 1) << "only the login went out";
  // The failed lookup must also clear what the login had resolved: empty address and id 0, not the
  // values of the previous resource.
  EXPECT_EQ(api.servicoHost(), QString());
  EXPECT_EQ(api.servicoIdRecurso(), 0);
  // Without an SMGEO row no text is raised: the empty address fails the exchange itself.
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET NOME = 'OUTRA'"));
  // The same missing resource now just answers false: the message seen above depends on the row
  // named SMGEO, which the update has renamed.
  EXPECT_FALSE(api.buscarRecurso(QStringLiteral("solicitacao")));
  EXPECT_EQ(api.servicoHost(), QString());
}

TEST_F(NicePlanetCliente, MultipartSendsEachMemberButTheFileAsAFieldAndTheFileAsItsPart) {
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("car.pdf"));
  {
    // The inner block ends the life of the file object, whose destructor flushes and closes it.
    // Without that the client could read the PDF before its bytes were on disk.
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 car");
  }
  stub.setAnswer(QStringLiteral("/up"), StubAnswer::json(200, "{}"));
  tNicePlanetAPI api(&dm->Database1);
  JsonValue j = JsonValue::object();
  // The value of "file" is a path, not content: the client opens it and sends the bytes under the
  // bare name car.pdf, without the temporary directory.
  j.insert(QStringLiteral("file"), caminho);
  j.insert(QStringLiteral("tipo"), QStringLiteral("7"));
  // Differs from "file" only in case and is sent neither as a field nor as a second file. That is
  // why three members give two parts below.
  j.insert(QStringLiteral("File"), QStringLiteral("nao vai"));
  QString resposta;
  // Takes a complete address and a ready token, so it works with a path that belongs to no
  // configured resource.
  api.enviarMultipart(stub.url(QStringLiteral("/up")).toString(), j.toText(), resposta, tMetodo::POST, QStringLiteral("tk-3"));
  EXPECT_EQ(resposta, QStringLiteral("{}"));
  const auto r = stub.lastRequest();
  EXPECT_EQ(r.method, QByteArray("POST"));
  EXPECT_EQ(r.header("X-Token"), QByteArray("tk-3"));
  EXPECT_EQ(r.header("Content-Encoding"), QByteArray("multipart/form-data"));
  EXPECT_TRUE(r.header("Content-Type").startsWith("multipart/form-data; boundary="));
  EXPECT_EQ(r.body.count("Content-Disposition: form-data; name=\""), 2);
  // Pins the whole text part: the header line, the blank line that ends the headers, and the value
  // 7 closed by its line break.
  EXPECT_TRUE(r.body.contains("name=\"tipo\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n7\r\n"));
  EXPECT_TRUE(r.body.contains("name=\"file\"; filename=\"car.pdf\""));
  EXPECT_TRUE(r.body.contains("Content-Type: application/pdf"));
  EXPECT_TRUE(r.body.contains("%PDF-1.4 car"));
  EXPECT_FALSE(r.body.contains("nao vai"));
  // A text that is no JSON object sends nothing.
  api.enviarMultipart(stub.url(QStringLiteral("/up")).toString(), QString(), resposta, tMetodo::POST, QString());
  // resposta still held "{}" from the first call, so an empty value here shows that the second
  // call cleared it. The request count staying at 1 shows that nothing was sent.
  EXPECT_EQ(resposta, QString());
  EXPECT_EQ(stub.requestCount(), 1);
}

TEST_F(NicePlanetCliente, TextUtilities) {
  // The cut comes after the last closing brace, not the first: the inner object's brace does not
  // end the text, and only the line break and <fim> are dropped. A text without a brace gives an
  // empty string, not the text itself.
  EXPECT_EQ(tNicePlanetAPI::cortarResposta(QStringLiteral("{\"a\":{\"b\":1}}\r\n<fim>")), QStringLiteral("{\"a\":{\"b\":1}}"));
  EXPECT_EQ(tNicePlanetAPI::cortarResposta(QStringLiteral("sem chave")), QString());
  // A message with quotes and a line break stays one valid JSON object.
  const QString erro = tNicePlanetAPI::montarJSONErro(u("Falha \"grave\"\nno serviço"));
  // In the raw literal \" and \n are the escapes as they stand in the JSON text. The next check
  // parses them back into a real quote and a real line break.
  EXPECT_EQ(erro, u(R"({"Erro":"Falha \"grave\"\nno serviço"})"));
  EXPECT_EQ(JsonValue::parse(erro).value(QStringLiteral("Erro")).toString(), u("Falha \"grave\"\nno serviço"));
  // Only the date part is reordered, from year-month-day to day/month/year, while the time is
  // kept. Blanks alone count as no date and give an empty text.
  EXPECT_EQ(tNicePlanetAPI::converterData(QStringLiteral("2024-03-05 14:07:09")), QStringLiteral("05/03/2024 14:07:09"));
  EXPECT_EQ(tNicePlanetAPI::converterData(QStringLiteral("   ")), QString());
  EXPECT_EQ(niceplanet::dataServico(QStringLiteral("2024-03-05 14:07:09")), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
  // A missing or unreadable date becomes an invalid QDateTime rather than an exception, and the
  // monitoring tests rely on this through isValid.
  EXPECT_FALSE(niceplanet::dataServico(QString()).isValid());
  EXPECT_FALSE(niceplanet::dataServico(QStringLiteral("ontem")).isValid());
}

// ------------------------------------------------------------------ record operations

TEST_F(NicePlanetCliente, RecordOperationsReadTheirAnswersByTheirRules) {
  autentica();
  // One row holds the call, the scripted answer and every expectation. TArquivo serves as the
  // common result because it has an id, a status and a URL; the wrappers below copy the other
  // record types into it and leave the URL empty.
  struct Caso {
    const char* nome;
    std::function<TArquivo(tNicePlanetAPI&, const QString&, const QString&, QString&)> chama;
    const char* caminho;  // nullptr: nothing sent after the login
    const char* resposta;
    const char* id;
    const char* envio;
    // An insertion answers with an id of its own, in dados or as insert_id, and the number 4521 is
    // expected as text. A change answers without one, so on success the id passed in comes back
    // (16 gives 16), and on failure the id is empty.
    const char* esperadoId;
    // Either the status the service gave ("A") or, for a failed operation, the failure text. An
    // error flag alone does not make a failure under rule A: with a record in dados, the id and
    // status are taken from it.
    const char* esperadoStatus;
    const char* esperadoUrl;
    const char* situacao;
    // nullptr marks the case that writes no log row. The empty-id case does log, with nothing
    // after the prefix: "PEC ".
    const char* chave;
    const char* identificador;
    const char* metodo;
    bool cortada = false;  // the answer handed back cut after its last brace
  };
  // Takes a pointer to a member function and returns a closure that calls it, so one wrapper
  // serves each operation that answers with the same record type. pro and arq do the same for
  // theirs.
  const auto pec = [](auto f) {
    return [f](tNicePlanetAPI& a, const QString& i, const QString& j, QString& r) {
      const auto x = (a.*f)(i, j, r);
      return TArquivo{x.idPecuarista, QString(), x.status};
    };
  };
  const auto pro = [](auto f) {
    return [f](tNicePlanetAPI& a, const QString& i, const QString& j, QString& r) {
      const auto x = (a.*f)(i, j, r);
      return TArquivo{x.idPropriedade, QString(), x.status};
    };
  };
  const auto gta = [](tNicePlanetAPI& a, const QString& i, const QString& j, QString& r) {
    const auto x = a.inserirGTA(i, j, r);
    return TArquivo{x.idGTA, QString(), x.status};
  };
  const auto nfe = [](tNicePlanetAPI& a, const QString& i, const QString& j, QString& r) {
    const auto x = a.alterarNFe(i, j, r);
    return TArquivo{x.idNFe, QString(), x.status};
  };
  const auto arq = [](auto f) {
    return [f](tNicePlanetAPI& a, const QString& i, const QString& j, QString& r) { return (a.*f)(i, j, r); };
  };
  const Caso casos[] = {
      {"rule A, error with dados", pec(&tNicePlanetAPI::inserirPecuarista), "/smgeo/pecuaristas/novo",
       R"({"error":true,"message":"ja existe","dados":[{"id":77,"status":"A"}]})", "10", R"({"cpf":"1"})", "77", "A", "", "Executada",
       "PEC 10", "Pecuarista - 10", "POST"},
      {"rule A, insert_id", pro(&tNicePlanetAPI::inserirPropriedade), "/smgeo/propriedades/nova", R"({"error":false,"insert_id":4521})", "11",
       R"({"car":"x"})", "4521", "", "", "Executada", "PRO 11", "Propriedade - 11", "POST"},
      {"rule A, error without dados", pec(&tNicePlanetAPI::inserirPecuarista), "/smgeo/pecuaristas/novo",
       R"({"error":true,"message":"CPF inválido"})", "12", R"({"cpf":"1"})", "", "CPF inválido", "", "Falha", "PEC 12", "Pecuarista - 12",
       "POST"},
      {"rule B, cut after the last brace", gta, "/smgeo/gtas/nova", "{\"insert_id\":88}\r\n<!-- x -->", "13", R"({"gta":"1"})", "88", "", "",
       "Executada", "GTA 13", "GTA - 13", "POST", true},
      {"rule C, backslashes inside dados", arq(&tNicePlanetAPI::inserirArquivoPecuarista), "/smgeo/pecuaristas/arquivos",
       R"({"error":false,"dados":{"insert_id":12,"url":"http:\\/\\/smgeo.example\\/arq\\/12.pdf"}})", "14", R"({"tipo":"1"})", "12", "",
       "http://smgeo.example/arq/12.pdf", "Executada", "APC 14", "Arquivo Pecuarista - 14", "POST"},
      {"rule D, error", pro(&tNicePlanetAPI::alterarPropriedade), "/smgeo/propriedades/editar",
       R"({"error":true,"message":"Propriedade inexistente"})", "15", R"({"car":"x"})", "", "Propriedade inexistente", "", "Falha", "PRO 15",
       "Propriedade - 15", "PUT"},
      {"rule D, success keeps the given id", nfe, "/smgeo/nfes/editar", "{\"error\":false} resto", "16", R"({"nfe":"1"})", "16", "", "",
       "Executada", "NFe 16", "NFe - 16", "PUT", true},
      {"file change, its own label", arq(&tNicePlanetAPI::alterarArquivoPropriedade), "/smgeo/propriedades/arquivos/editar", R"({"error":false})",
       "17", R"({"tipo":"1"})", "17", "", "", "Executada", "APR 17", "Arquivo Proprietario - 17", "PUT"},
      {"empty jsonEnvio", pec(&tNicePlanetAPI::inserirPecuarista), nullptr, "", "18", "", "", "JSON de Envio está vazio.", "", "Falha", nullptr,
       nullptr, nullptr},
      {"empty id authenticates and sends nothing", pec(&tNicePlanetAPI::inserirPecuarista), nullptr, "", "", R"({"cpf":"1"})", "", "", "",
       "Executada", "PEC ", "Pecuarista - ", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Drops the recorded requests of the previous case but leaves the scripted login in place, so
    // the indexes 0 and 1 below always mean this case's login and operation.
    stub.clearRequests();
    if (c.caminho)
      stub.setAnswer(QLatin1String(c.caminho), StubAnswer::json(200, u(c.resposta).toUtf8()));
    // Taken before the call, since the rows of earlier cases stay in the log and only the
    // difference tells whether this one wrote anything.
    const int antes = logs();
    // A new client for each case, so no resolved resource or token is carried over from the case
    // before.
    tNicePlanetAPI api(&dm->Database1);
    QString retorno;
    const TArquivo r = c.chama(api, QLatin1String(c.id), u(c.envio), retorno);
    EXPECT_EQ(r.idArquivo, QLatin1String(c.esperadoId));
    EXPECT_EQ(r.status, u(c.esperadoStatus));
    EXPECT_EQ(r.url, QLatin1String(c.esperadoUrl));
    const auto enviados = stub.requests();
    // With a path, exactly two requests are expected; the ASSERT stops the test before enviados[1]
    // could be read out of range. Without one, an empty jsonEnvio ends before the login (0
    // requests) and an empty id ends after it (1 request).
    if (c.caminho) {
      ASSERT_EQ(enviados.size(), 2);
      EXPECT_EQ(enviados[1].path, QLatin1String(c.caminho));
      EXPECT_EQ(enviados[1].method, QByteArray(c.metodo));
      EXPECT_EQ(enviados[1].header("X-Token"), QByteArray("tk-9"));
      // A multipart body contains a generated boundary and part headers, so it cannot equal the
      // JSON text the caller passed in. The other bodies must be that text unchanged.
      if (!enviados[1].header("Content-Type").startsWith("multipart/"))
        EXPECT_EQ(enviados[1].body, u(c.envio).toUtf8());
    } else
      EXPECT_EQ(enviados.size(), QString::fromUtf8(c.envio).isEmpty() ? 0 : 1);
    // Leaves the loop early because log() would read the row of the previous case here. The caller
    // gets the failure as a JSON object, the same text that stands in the status.
    if (!c.chave) {
      EXPECT_EQ(logs(), antes) << "nothing resolved, nothing logged";
      EXPECT_EQ(retorno, tNicePlanetAPI::montarJSONErro(u("JSON de Envio está vazio.")));
      continue;
    }
    EXPECT_EQ(log(QStringLiteral("SITUACAO")), u(c.situacao));
    EXPECT_EQ(log(QStringLiteral("CHAVE")), QLatin1String(c.chave));
    EXPECT_EQ(log(QStringLiteral("IDENTIFICADOR")), QLatin1String(c.identificador));
    // A failure logs the text that is also returned as the status; a success logs a fixed
    // sentence, whatever the service said. In the first row "ja existe" therefore appears nowhere
    // in the log.
    EXPECT_EQ(log(QStringLiteral("MENSAGEM_RETORNO")), QLatin1String(c.situacao) == QLatin1String("Falha") ? u(c.esperadoStatus)
                                                                                                          : u("Operação realizada com sucesso!"));
    // The caller receives the service's answer as it came, cut only in the rows marked cortada.
    // The comparison uses the client's own cortarResposta, whose behaviour TextUtilities pins
    // separately.
    if (c.caminho)
      EXPECT_EQ(retorno, c.cortada ? tNicePlanetAPI::cortarResposta(u(c.resposta)) : u(c.resposta));
  }
}

TEST_F(NicePlanetCliente, ATransportFailureIsTheOperationsFailureText) {
  autentica();
  stub.setAnswer(QStringLiteral("/smgeo/pecuaristas/novo"), StubAnswer::text(503, "fora"));
  tNicePlanetAPI api(&dm->Database1);
  QString retorno;
  // "{}" is an empty object but not an empty text, so it passes the check on jsonEnvio and the
  // request really goes out.
  const TPecuarista p = api.inserirPecuarista(QStringLiteral("20"), QStringLiteral("{}"), retorno);
  EXPECT_EQ(p.status, QStringLiteral("HTTP 503 Status"));
  EXPECT_EQ(retorno, tNicePlanetAPI::montarJSONErro(QStringLiteral("HTTP 503 Status")));
  EXPECT_EQ(log(QStringLiteral("MENSAGEM_RETORNO")), QStringLiteral("HTTP 503 Status"));
  // Here the connection ends without any HTTP status, so the text has to come from the transport
  // and not from a status code.
  stub.setAnswer(QStringLiteral("/smgeo/pecuaristas/novo"), StubAnswer::hangUp());
  const TPecuarista q = api.inserirPecuarista(QStringLiteral("21"), QStringLiteral("{}"), retorno);
  EXPECT_EQ(q.status, QStringLiteral("Connection Closed Gracefully."));
  // Two operations with one login each make four. A repeated attempt after the 503 or the dropped
  // connection would raise the count, and could file a record twice at a real service.
  EXPECT_EQ(stub.requestCount(), 4) << "each request went out once";
}

// ------------------------------------------------------------------ lookups

TEST_F(NicePlanetCliente, ListarPecuaristaByItsAnswer) {
  autentica();
  // Three kinds of answer are told apart. A bare false means not found, an array gives its first
  // element (501, not 502), and an object with a message is a refusal.
  struct Caso {
    const char* resposta;
    const char* id;
    const char* status;
    const char* situacao;
    // The two failures report in different places: false leaves the status empty and puts its text
    // in the log, while a refusal puts its text in the status, with the CPF added, and leaves the
    // log message empty.
    const char* mensagem;
  } casos[] = {
      {"false", "", "", "Falha na Execução", "Pecuarista não localizado!"},
      {R"([{"id":501,"status":"A"},{"id":502,"status":"B"}])", "501", "A", "Executada", ""},
      {R"({"message":"Domínio sem acesso"})", "", "Listar Pecuarista - Domínio sem acesso - CPF: 111", "Falha na Execução", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta);
    stub.setAnswer(QStringLiteral("/smgeo/pecuaristas/busca"), StubAnswer::json(200, u(c.resposta).toUtf8()));
    tNicePlanetAPI api(&dm->Database1);
    const TPecuarista p = api.listarPecuarista(QStringLiteral("111"), QStringLiteral("9"));
    EXPECT_EQ(p.idPecuarista, QLatin1String(c.id));
    EXPECT_EQ(p.status, u(c.status));
    EXPECT_EQ(log(QStringLiteral("SITUACAO")), u(c.situacao));
    EXPECT_EQ(log(QStringLiteral("MENSAGEM_RETORNO")), u(c.mensagem));
    EXPECT_EQ(log(QStringLiteral("CHAVE")), QStringLiteral("OC 9"));
    EXPECT_EQ(log(QStringLiteral("IDENTIFICADOR")), QStringLiteral("Ordem Compra Gado - 9"));
    EXPECT_EQ(log(QStringLiteral("JSON_ENVIO")), QStringLiteral(R"({"cpf":"111"})"));
  }
  tNicePlanetAPI api(&dm->Database1);
  // A missing CPF is reported in the status without an exception.
  EXPECT_EQ(api.listarPecuarista(QString(), QStringLiteral("9")).status, u("CPF não Informado"));
  // An empty body with status 200 is neither false nor a JSON answer, and unlike those it raises.
  // Callers therefore have to handle both a status text and an exception.
  stub.setAnswer(QStringLiteral("/smgeo/pecuaristas/busca"), StubAnswer::json(200, ""));
  EXPECT_THROW(api.listarPecuarista(QStringLiteral("111"), QStringLiteral("9")), ErroNicePlanet);
}

TEST_F(NicePlanetCliente, ListarPropriedadeRaisesOnFalseAndFindsTheRancherThroughTheLinks) {
  zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  tNicePlanetAPI api(&dm->Database1);
  try {
    // The property lookup raises where the rancher lookup returned a record. A try block is used
    // because the text is checked as well, and ADD_FAILURE catches the case where nothing is
    // thrown.
    api.listarPropriedade(QStringLiteral("MT-123"), QStringLiteral("0"), QString());
    ADD_FAILURE() << "no failure";
  } catch (const ErroNicePlanet& e) {
    EXPECT_EQ(e.mensagem(), u("Propriedade não encontrada para o car MT-123! Por forvor verifique"));
  }
  // No purchase order: no owner's document, so the rancher comes from the property's links.
  stub.clearRequests();
  // A token is passed in, so no login is expected: the two requests are the property search and
  // then the links of property 801.
  const TPropriedade p = api.listarPropriedade(QStringLiteral("PA-77"), QStringLiteral("0"), QStringLiteral("tk-dado"));
  EXPECT_EQ(p.idPropriedade, QStringLiteral("801"));
  EXPECT_EQ(p.pecuarista.idPecuarista, QStringLiteral("501"));
  const auto r = stub.requests();
  ASSERT_EQ(r.size(), 2) << "the token given is used; an empty document is not looked up";
  EXPECT_EQ(r[0].header("X-Token"), QByteArray("tk-dado"));
  EXPECT_EQ(r[1].method, QByteArray("GET"));
  EXPECT_EQ(r[1].path, QStringLiteral("/smgeo/vinculos/801"));
  // A GET has no body to record, so the log keeps the piece added to the resource's address
  // instead.
  EXPECT_EQ(log(QStringLiteral("JSON_ENVIO")), QStringLiteral("/801"));
  EXPECT_EQ(log(QStringLiteral("SITUACAO")), QStringLiteral("Executada"));
}

TEST_F(NicePlanetCliente, OfflineLookupsReadTheStoredServiceIds) {
  // Entity 31 has a stored service id and entity 32 has none. Properties 41 and 42 below repeat
  // the pair, giving one complete and one empty case.
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, ID_INTEGRACAO) VALUES (1, 31, '501')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (2, 32)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, CODIGO_FAZENDA_INTEGRACAO,"
                      " ID_INTEGRACAO_VINCULO) VALUES (41, 31, '801', '61')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE) VALUES (42, 32)"));
  // Order 5 points to property 41 and owner 31. Asked with order 5 and property 42, the lookup
  // must follow the order and answer 801, whereas 42 alone has no id at all.
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO)"
                      " VALUES (5, 41, 31)"));
  tNicePlanetAPI api(&dm->Database1);
  // Order "0" means that no purchase order is given, so the property named in the second argument
  // decides.
  const TPropriedade comIds = api.listarPropriedadeOffline(QStringLiteral("0"), QStringLiteral("41"));
  EXPECT_EQ(comIds.idPropriedade, QStringLiteral("801"));
  EXPECT_EQ(comIds.idVinculo, QStringLiteral("61"));
  EXPECT_EQ(comIds.pecuarista.idPecuarista, QStringLiteral("501"));
  // Through the purchase order, whatever property is named.
  EXPECT_EQ(api.listarPropriedadeOffline(QStringLiteral("5"), QStringLiteral("42")).idPropriedade, QStringLiteral("801"));
  // Missing ids do not raise: the property and its rancher each carry their own text in their
  // status, and the id stays empty.
  const TPropriedade semIds = api.listarPropriedadeOffline(QStringLiteral("0"), QStringLiteral("42"));
  EXPECT_EQ(semIds.idPropriedade, QString());
  EXPECT_EQ(semIds.status, u("Propriedade Rural não encontrado para este domínio!"));
  EXPECT_EQ(semIds.pecuarista.status, u("Pecuarista não encontrado para este domínio!"));
  // An order that is not a number raises, in contrast to ids that are merely missing.
  EXPECT_THROW(api.listarPecuaristaOffline(QStringLiteral("x"), QStringLiteral("41")), ErroNicePlanet);
  // All the lookups above were answered from the database alone.
  EXPECT_EQ(stub.requestCount(), 0);
}

// ------------------------------------------------------------------ monitoring

class NicePlanetMonitoramento : public NicePlanetCliente {
 protected:
  void SetUp() override {
    NicePlanetCliente::SetUp();
    // Entity 31 and property 41 form the complete pair that a request needs: rancher 501 and
    // property 801.
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, ID_INTEGRACAO) VALUES (1, 31, '501')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO)"
                        " VALUES (41, 31, 'PA-1', '801')"));
    // Has a CAR but no service id, for the failure in which the property was never registered at
    // the service.
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_CAR) VALUES (42, 31, 'PA-2')"));
    // Has a service id, but its entity 33 has no PECUARISTA row, so only the rancher's id is
    // missing.
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NUMERO_CAR, CODIGO_FAZENDA_INTEGRACAO)"
                        " VALUES (43, 33, 'PA-3', '803')"));
  }
  // An empty solicitacao files a new request, any other consults that one. Each call uses a new
  // client, so what changes between two calls comes from the database and the stub, not from state
  // kept in the object.
  TMonitoramento obtem(const QString& car, const QString& solicitacao, const QString& propriedade = QStringLiteral("41")) {
    tNicePlanetAPI api(&dm->Database1);
    return api.obterMonitoramento(car, QStringLiteral("UN-AGRI-01"), QStringLiteral("0"), solicitacao, false, QStringLiteral("1"),
                                  u("Urgente: compra amanhã"), propriedade);
  }
};

TEST_F(NicePlanetMonitoramento, ANewRequestIsFiledWithTheStoredServiceIds) {
  zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  const TMonitoramento m = obtem(QStringLiteral("PA-1"), QString());
  EXPECT_EQ(m.smessage, QString());
  EXPECT_EQ(m.idSolicitacao, QStringLiteral("7101"));
  EXPECT_EQ(m.status_solicitacao, QStringLiteral("0"));
  EXPECT_EQ(m.status_solicitacao_descricao, QStringLiteral("Em Aberto"));
  EXPECT_EQ(m.status_servico, QStringLiteral("Recebida"));
  EXPECT_TRUE(m.data_solicitacao.isValid());
  EXPECT_FALSE(m.data_conclusao.isValid());
  // Filtered by path because the login is among the recorded requests too.
  const auto r = para(QStringLiteral("/smgeo/monitoramento/solicitacoes"));
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r[0].body, u(R"({"pecuarista":"501","propriedade":"801","unidade_origem":"UN-AGRI-01","prioridade":"1","observacoes":"Urgente: compra amanhã"})")
                           .toUtf8());
  // Once the service has given a number, the log row is keyed by it; a request that fails before
  // that keeps the purchase order as its key, "OC 0" in the next test.
  EXPECT_EQ(log(QStringLiteral("CHAVE")), QStringLiteral("idSolicitacao: 7101"));
  EXPECT_EQ(log(QStringLiteral("SITUACAO")), QStringLiteral("Executada"));
  EXPECT_EQ(log(QStringLiteral("ID_INTEGRACAO_RECURSO")), QString::number(idRecursoSmgeo("solicitacao")));
}

TEST_F(NicePlanetMonitoramento, FailuresEndInTheRecordNeverInAnException) {
  zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  struct Caso {
    const char* nome;
    const char* car;
    const char* propriedade;
    // Runs just before the case's call, and its change is not undone for the cases after it. The
    // wrong password therefore comes last, as no later case could log in.
    std::function<void()> prepara;
    const char* mensagem;
  } casos[] = {
      {"CAR empty", "", "41", [] {}, "Monitoramento Propriedade Rural - CAR não Informado"},
      {"no property id", "PA-2", "42", [] {}, "Propriedade Rural não encontrado para este domínio!"},
      {"no rancher id", "PA-3", "43", [] {}, "Vínculo não localizado para a propriedade CAR PA-3"},
      {"error true", "PA-1", "41",
       [this] { exec(QStringLiteral("UPDATE ZORDA_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = '899' WHERE ID_PROPRIEDADE_RURAL = 41")); },
       "Propriedade bloqueada para solicitações"},
      {"no token", "PA-1", "41", [this] { exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET SENHA = 'errada'")); },
       "Usuário ou senha inválidos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.prepara();
    const TMonitoramento m = obtem(QLatin1String(c.car), QString(), QLatin1String(c.propriedade));
    // The message is expected twice, in smessage and in status_servico, next to state "3" and an
    // empty request id, so a caller can recognise a failure without catching anything.
    EXPECT_EQ(m.smessage, u(c.mensagem));
    EXPECT_EQ(m.status_servico, u(c.mensagem));
    EXPECT_EQ(m.idSolicitacao, QString());
    EXPECT_EQ(m.status_solicitacao, QStringLiteral("3"));
    EXPECT_EQ(m.status_solicitacao_descricao, QString());
    EXPECT_EQ(m.status_monitoramento, QStringLiteral("0"));
    // With an empty CAR only the returned record is checked; the log expectations apply to the
    // other cases.
    if (*c.car) {
      EXPECT_EQ(log(QStringLiteral("SITUACAO")), QStringLiteral("Falha"));
      EXPECT_EQ(log(QStringLiteral("MENSAGEM_RETORNO")), u(c.mensagem));
      EXPECT_EQ(log(QStringLiteral("CHAVE")), QStringLiteral("OC 0"));
    }
  }
}

TEST_F(NicePlanetMonitoramento, AConsultationFollowsTheRequestUntilItIsAnswered) {
  zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  const QString id = obtem(QStringLiteral("PA-1"), QString()).idSolicitacao;
  // This call and the next have the same arguments. The stub moves the request on with each
  // consultation, so the first sees it open and the second answered, and their order cannot be
  // changed.
  const TMonitoramento aberto = obtem(QStringLiteral("PA-1"), id);
  EXPECT_EQ(aberto.status_solicitacao, QStringLiteral("1"));
  EXPECT_EQ(aberto.smessage, u("Monitoramento não localizado!"));
  EXPECT_EQ(aberto.idSolicitacao, id);
  const TMonitoramento pronto = obtem(QStringLiteral("PA-1"), id);
  EXPECT_EQ(pronto.smessage, QString());
  EXPECT_EQ(pronto.status_solicitacao, QStringLiteral("2"));
  EXPECT_EQ(pronto.status_solicitacao_descricao, QStringLiteral("Respondida"));
  EXPECT_EQ(pronto.status_monitoramento, QStringLiteral("1"));
  EXPECT_EQ(pronto.status_monitoramento_descricao, QStringLiteral("Liberado"));
  EXPECT_EQ(pronto.monitoramento, QStringLiteral("16101"));
  EXPECT_EQ(pronto.bioma, u("Amazônia"));
  EXPECT_EQ(pronto.pdf, stub.url(QStringLiteral("/smgeo/retorno/monitoramento-7101.pdf")).toString());
  EXPECT_EQ(pronto.parecer, u("Sem restrições socioambientais"));
  EXPECT_TRUE(pronto.data_conclusao.isValid());
  // Two entries for two consultations: the result is asked for even while the request is still
  // open.
  const auto r = para(QStringLiteral("/smgeo/monitoramento/resultados/") + id);
  ASSERT_EQ(r.size(), 2);
  EXPECT_EQ(r[1].method, QByteArray("GET"));
  // tk-3 fits one login per obtem call: the filing, the open consultation and this one.
  EXPECT_EQ(r[1].header("X-Token"), QByteArray("tk-3"));
  EXPECT_EQ(log(QStringLiteral("JSON_ENVIO")), QStringLiteral("idSolicitacao: ") + id);
  // Each consultation leaves two exchanges in the log. The newest row belongs to the result, so
  // the consultation itself is found one row further back.
  EXPECT_EQ(log(QStringLiteral("JSON_ENVIO"), 1), QStringLiteral("idSolicitacao: ") + id) << "the consultation's own entry";
  EXPECT_EQ(log(QStringLiteral("ID_INTEGRACAO_RECURSO"), 1), QString::number(idRecursoSmgeo("solicitacao_consulta")));
}

TEST_F(NicePlanetMonitoramento, ConsultationStatesAndResultMembers) {
  autentica();
  // consulta answers the state of the request and resultado the monitoring itself. Both are
  // arrays, and an empty resultado leaves status_monitoramento at "0".
  struct Caso {
    const char* nome;
    const char* consulta;
    const char* resultado;
    const char* estado;
    // For state 3 the service's parecer becomes the message if there is one; otherwise the general
    // "not found" text is used, as for state 0. An answered request has no message.
    const char* mensagem;
    const char* pdf;
    // situacao arrives as the number 3 in one row and as the text "2" in another, and both must be
    // read to the same kind of value.
    const char* monitoramento;
  } casos[] = {
      {"state 0", R"([{"status":"ok","status_solicitacao":"0"}])", "[]", "0", "Monitoramento não localizado!", "", "0"},
      {"state 3 with parecer", R"([{"status_solicitacao":"3","parecer":"CAR cancelado"}])", "[]", "3", "CAR cancelado", "", "0"},
      {"state 3 without parecer", R"([{"status_solicitacao":"3"}])", "[]", "3", "Monitoramento não localizado!", "", "0"},
      {"answered without PDF", R"([{"status_solicitacao":"2","data_conclusao":"2024-03-05 14:07:09"}])",
       R"([{"situacao":3,"id":44,"data_monitoramento":""}])", "2", "", "", "3"},
      {"answered with a PDF", R"([{"status_solicitacao":"2"}])", R"([{"situacao":"2","id":45,"PDF":"https:\\/\\/x.example\\/r.pdf"}])", "2", "",
       "https://x.example/r.pdf", "2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The request id is 55 in each case, so both answers are replaced on every turn; otherwise the
    // previous case's result would still be served.
    stub.setAnswer(QStringLiteral("/smgeo/monitoramento/solicitacoes/55"), StubAnswer::json(200, c.consulta));
    stub.setAnswer(QStringLiteral("/smgeo/monitoramento/resultados/55"), StubAnswer::json(200, c.resultado));
    const TMonitoramento m = obtem(QStringLiteral("PA-1"), QStringLiteral("55"));
    EXPECT_EQ(m.status_solicitacao, QLatin1String(c.estado));
    EXPECT_EQ(m.smessage, u(c.mensagem));
    EXPECT_EQ(m.pdf, QLatin1String(c.pdf));
    EXPECT_EQ(m.status_monitoramento, QLatin1String(c.monitoramento));
    EXPECT_EQ(m.idSolicitacao, QStringLiteral("55"));
    EXPECT_EQ(log(QStringLiteral("CHAVE")), QStringLiteral("idSolicitacao: 55"));
    // Wrapping the name in a QByteArray compares the characters; two bare const char pointers
    // would be compared by address.
    if (QByteArray(c.nome) == "answered without PDF") {
      EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
      // The result held an empty data_monitoramento, which has to stay an invalid date and not
      // become some default.
      EXPECT_FALSE(m.data_monitoramento.isValid());
      EXPECT_EQ(m.status_monitoramento_descricao, QStringLiteral("Bloqueado"));
    }
  }
}

// ------------------------------------------------------------------ the demo plant

class NicePlanetDemo : public LibraryTest {
 protected:
  // Asks the base fixture for the demo rows, on which the ids 8701, 8702 and 8501 below depend.
  bool demoData() const override { return true; }
};

TEST_F(NicePlanetDemo, TheDemoPropertiesAnswerAtTheDemoService) {
  StubHttpServer stub;
  zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  // Points the demo installation's service at the stub. It comes before the client is used, so
  // that the addresses it resolves already lead there.
  host.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = '%1' WHERE NOME = 'SMGEO'").arg(stub.url(QStringLiteral("/smgeo")).toString()));
  tNicePlanetAPI api(&dm->Database1);
  const QString car = scalar(QStringLiteral("SELECT NUMERO_CAR FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8701"));
  const QString aberta = scalar(QStringLiteral("SELECT ID_SOLICITACAO FROM ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_PROPRIEDADE_RURAL = 8701"));
  EXPECT_EQ(aberta, QStringLiteral("7001"));
  // Captures by reference, so both calls go through the same client, unlike obtem, which builds
  // one per call. The answer still moves from "1" to "2", so the client must ask again each time.
  const auto consulta = [&] {
    return api.obterMonitoramento(car, QStringLiteral("UN-AGRI-03"), QStringLiteral("0"), aberta, false, QStringLiteral("0"), QStringLiteral(" "),
                                  QStringLiteral("8701"));
  };
  EXPECT_EQ(consulta().status_solicitacao, QStringLiteral("1"));
  const TMonitoramento pronto = consulta();
  EXPECT_EQ(pronto.status_solicitacao, QStringLiteral("2"));
  EXPECT_EQ(pronto.pdf, stub.url(QStringLiteral("/smgeo/retorno/monitoramento-7001.pdf")).toString());
  // Property 8702 has a CAR but no service id, so the request ends with the same text as PA-2
  // above.
  const TMonitoramento semIds =
      api.obterMonitoramento(scalar(QStringLiteral("SELECT NUMERO_CAR FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8702")),
                             QStringLiteral("UN-AGRI-03"), QStringLiteral("0"), QString(), false, QStringLiteral("0"), QStringLiteral(" "),
                             QStringLiteral("8702"));
  EXPECT_EQ(semIds.smessage, u("Propriedade Rural não encontrado para este domínio!"));
  // Same property as the consultations, but with an empty request id: a new request is filed and
  // gets its own number, 7101, instead of continuing 7001.
  const TMonitoramento nova = api.obterMonitoramento(car, QStringLiteral("UN-AGRI-03"), QStringLiteral("0"), QString(), false,
                                                     QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("8701"));
  EXPECT_EQ(nova.smessage, QString());
  EXPECT_EQ(nova.idSolicitacao, QStringLiteral("7101"));
}

// The customer form shows its "Informações" tab only where the installation keeps suppliers'
// information: the demo plant does, so the customer's supplier items can be reached there.
TEST_F(NicePlanetDemo, TheDemoCustomerFormKeepsItsSupplierInformation) {
  // Two conditions are needed together: the switch must be "1", and customer 8501 must own items,
  // or the tab would be shown with nothing in it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CLIENTE_FORNECEDOR FROM ZORDA.CONFIG_ZORDA")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_FORNECEDOR WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("2"));
}

}  // namespace

int main(int argc, char** argv) {
  // The application object is created before any test and lives until main returns, since Qt
  // classes used by the tests may need it. It keeps a reference to argc, which main's own
  // parameter satisfies.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The value is non-zero when a test fails, so returning it as the exit code is what lets a build
  // notice.
  return RUN_ALL_TESTS();
}

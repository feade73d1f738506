// The middleware client: the bytes each request puts on the wire, the connection set-up from the
// company's parameters, the exception convention and the failures of the transport.
#include "edoc/tests/edoctest.h"

#include "platform/net/neterror.h"

#include "platform/net/testing/testcertificates.h"

#include <QTcpServer>

namespace {
const QByteArray kCookie = "ManagerAPIWeb=cnpj=11222333000181&grupo=G1&usuario=edoc&senha=s3cr3t;";
}

class EdocClienteTest : public EdocTest {};

TEST_F(EdocClienteTest, RequestsCarryTheCookieAndTheFixedHeaders) {
  nota(10, QStringLiteral("A"));
  abreNaNota(10)->configurarConexao();
  struct Caso {
    const char* path;
    QByteArray target;
  } casos[] = {
      {"/ManagerAPIWeb/nfe/modo?getconfig", "/ManagerAPIWeb/nfe/modo?getconfig"},
      {"/ManagerAPIWeb/nfe/status", "/ManagerAPIWeb/nfe/status"},
      {"/ManagerAPIWeb/nfe/modo?Modo=FSDA", "/ManagerAPIWeb/nfe/modo?Modo=FSDA"},
      {"/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=G1&CNPJ=11222333000181",
       "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=G1&CNPJ=11222333000181"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.path);
    form->requisitarGet(QString::fromLatin1(c.path));
    const auto r = stub.server().lastRequest();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, c.target);
    EXPECT_EQ(r.header("Cookie"), kCookie);
    EXPECT_EQ(r.header("Content-Language"), "pt-br");
    EXPECT_EQ(r.header("Accept"), "*/*");
    EXPECT_EQ(r.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(r.header("Content-Type"), "text/html");
  }
}

TEST_F(EdocClienteTest, CookieOfAnotherCnpjAndCookiesTheMiddlewareSet) {
  nota(10, QStringLiteral("A"));
  abreNaNota(10)->configurarConexao(QStringLiteral("99888777000100"));
  stub.setCookie = "SESSAO=abc123";
  form->requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
  EXPECT_EQ(stub.server().lastRequest().header("Cookie"),
            "ManagerAPIWeb=cnpj=99888777000100&grupo=G1&usuario=edoc&senha=s3cr3t;");
  form->requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
  EXPECT_EQ(stub.server().lastRequest().header("Cookie"),
            "ManagerAPIWeb=cnpj=99888777000100&grupo=G1&usuario=edoc&senha=s3cr3t; SESSAO=abc123");
}

TEST_F(EdocClienteTest, PostJoinsTheLinesAsTheyStand) {
  nota(10, QStringLiteral("A"));
  abreNaNota(10)->configurarConexao();
  form->requisitarPost(QStringLiteral("/ManagerAPIWeb/nfe/cancela"),
                       {QStringLiteral("ChaveNota=123&Justificativa=erro de digitacao"), QStringLiteral("CNPJ=1"),
                        QStringLiteral("Grupo=G1")});
  const auto r = stub.server().lastRequest();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.body, "ChaveNota=123&Justificativa=erro de digitacao&CNPJ=1&Grupo=G1");
  EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(EdocClienteTest, AddressKeepsAGivenSchemeAndEncodesQueryValues) {
  EXPECT_EQ(ManagerClient::serverUrl(QStringLiteral("edoc.local"), QStringLiteral("8080")), QStringLiteral("http://edoc.local:8080"));
  EXPECT_EQ(ManagerClient::serverUrl(QStringLiteral("https://edoc.local"), QStringLiteral("443")), QStringLiteral("https://edoc.local:443"));
  EXPECT_EQ(ManagerClient::serverUrl(QStringLiteral("http://10.0.0.1"), QStringLiteral("80")), QStringLiteral("http://10.0.0.1:80"));
  EXPECT_EQ(ManagerClient::encodeQueryValue(QStringLiteral("35240311222333000181550010000000101000000103")),
            QStringLiteral("35240311222333000181550010000000101000000103"));
  EXPECT_EQ(ManagerClient::encodeQueryValue(QStringLiteral("Grupo A&B=1")), QStringLiteral("Grupo%20A%26B%3D1"));
}

// A host given with "https://" keeps it, and the middleware's certificate is checked.
TEST_F(EdocClienteTest, HttpsHostIsVerified) {
  zorda::net::testing::StubHttpServer seguro;
  seguro.useTls(zorda::net::testing::testServerCertificate(), zorda::net::testing::testServerKey());
  seguro.setAnswer(QStringLiteral("/ManagerAPIWeb/nfe/status"), zorda::net::testing::StubAnswer::text(200, "MODOATUAL=Normal"));
  nota(10, QStringLiteral("A"));
  parametro(QStringLiteral("EDOC_HOST"), QStringLiteral("'https://localhost'"));
  parametro(QStringLiteral("EDOC_PORTA"), QString::number(seguro.port()));
  abreNaNota(10)->configurarConexao();
  EXPECT_EQ(form->ServerURL(), QStringLiteral("https://localhost:%1").arg(seguro.port()));
  // Not trusted: a failure, and nothing of the answer.
  EXPECT_THROW(form->requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status")), Error);
  ManagerSettings confia;
  confia.extraCaCertificates = {zorda::net::testing::testCaCertificate()};
  form->cliente().setSettings(confia);
  EXPECT_EQ(form->requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status")), QStringLiteral("MODOATUAL=Normal"));
  EXPECT_EQ(seguro.lastRequest().header("Cookie"), kCookie);
}

TEST_F(EdocClienteTest, MissingParametersAreNamedInOrderAndTheScreenGoesOn) {
  nota(10, QStringLiteral("A"));
  struct Caso {
    const char* coluna;
    const char* mensagem;
  } casos[] = {
      {"EDOC_HOST", "Atenção! Host não configurado!"},       {"EDOC_PORTA", "Atenção! Porta não configurada!"},
      {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},     {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
      {"EDOC_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
  };
  // Each column missing together with every later one: the first in order is named.
  for (size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.coluna);
    exec(QStringLiteral("DELETE FROM ZORDA_NFE.PARAMETROS"));
    parametrosNFe(1);
    for (size_t j = i; j < std::size(casos); ++j)
      parametro(QString::fromLatin1(casos[j].coluna), QStringLiteral("NULL"));
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                         QString::fromUtf8(c.mensagem));
    abreNaNota(10)->configurarConexao();
    EXPECT_EQ(script.verify(), QString());
    ASSERT_FALSE(script.messages.isEmpty());
    EXPECT_EQ(script.messages.first().caption, QStringLiteral("Gerenciador e-Doc"));
    form->Free();
    form = nullptr;
  }
}

TEST_F(EdocClienteTest, WithAParameterMissingTheScreenStillOpens) {
  nota(10, QStringLiteral("A"));
  parametro(QStringLiteral("EDOC_HOST"), QStringLiteral("NULL"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                                      "Atenção! Host não configurado!"));
  bool aberta = false, semControle = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    aberta = true;
    semControle = form->semControle();
  });
  abre()->gerenciarNFe(10);
  // The certificate request could not go anywhere: its own box comes before the screen.
  ASSERT_GE(script.messages.size(), 2);
  EXPECT_TRUE(script.messages.at(1).text.startsWith(
      QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r")));
  EXPECT_TRUE(aberta);
  EXPECT_TRUE(semControle);
  EXPECT_EQ(stub.server().requestCount(), 0);
}

TEST_F(EdocClienteTest, ACookieValueWithALineBreakIsRefusedLikeAMissingOne) {
  nota(10, QStringLiteral("A"));
  parametro(QStringLiteral("EDOC_SENHA"), QStringLiteral("'abc' || CHR(13) || CHR(10) || 'X-Injetado: 1'"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
                                      "Atenção! Senha não configurada!"));
  abreNaNota(10)->configurarConexao();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(form->cliente().configured());
}

TEST_F(EdocClienteTest, ExceptionAnswers) {
  nota(10, QStringLiteral("A"));
  abreNaNota(10)->configurarConexao();
  const auto erro = [this](const QString& retorno) -> QString {
    try {
      form->validaException(retorno);
    } catch (const std::exception& e) {
      return exceptionText(e);
    }
    return QStringLiteral("(nenhum)");
  };
  EXPECT_EQ(erro(QStringLiteral("EXCEPTION,EspdManNFeHandleNotFoundException,Nota não encontrada")),
            QStringLiteral("EspdManNFeHandleNotFoundException Nota não encontrada"));
  EXPECT_EQ(erro(QStringLiteral("Falha,EspdManException,houve uma exception no envio")),
            QStringLiteral("EspdManException houve uma exception no envio"));
  EXPECT_EQ(erro(QStringLiteral("OK,Modo alterado")), QStringLiteral("(nenhum)"));
  EXPECT_TRUE(form->validaExceptionSemRetornarExcecao(QStringLiteral("x,exception,y")));
  EXPECT_FALSE(form->validaExceptionSemRetornarExcecao(QStringLiteral("OK")));
}

// At show the middleware cannot be read: the failure panel names the client's error and the
// screen opens without control of the middleware.
TEST_F(EdocClienteTest, FailuresAtShowOpenTheFailurePanel) {
  nota(10, QStringLiteral("A"));
  quint16 fechada = 0;
  {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    fechada = s.serverPort();
  }
  const QString modo = QStringLiteral("/ManagerAPIWeb/nfe/modo");
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    QString mensagem;
  } casos[] = {
      {"recusada", [&] { parametro(QStringLiteral("EDOC_PORTA"), QString::number(fechada)); },
       zorda::net::NetError::connectionRefused().message()},
      {"status 500", [&] { stub.falharComStatus(modo, 500); }, QStringLiteral("HTTP/1.1 500 Internal Server Error")},
      {"desligada no meio", [&] { stub.desligarNoMeio(modo); }, QStringLiteral("Connection Closed Gracefully.")},
      {"tempo esgotado", [&] { qputenv("ZORDA_EDOC_READ_TIMEOUT_MS", "200"); stub.responderDevagar(modo, 3000); },
       zorda::net::NetError::readTimeout().message()},
  };
  for (Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.prepara();
    ScriptedMessages script;
    // The certificate request fails the same way before the screen shows.
    script.expectMessage(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r") +
                           c.mensagem);
    QString painel;
    bool semControle = false, visivel = false;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      painel = form->MemoMensagemFalhaComunicacao->Text();
      semControle = form->semControle();
      visivel = form->pnlStatusComunicacaoManager->isVisibleTo(form);
    });
    abre()->gerenciarNFe(10);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(semControle);
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(painel.contains(QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")))
        << painel.toStdString();
    if (!c.mensagem.isEmpty()) {
      QString esperado = c.mensagem;
      esperado.replace(QLatin1String("\r\n"), QLatin1String("\n"));  // the memo shows lines
      EXPECT_TRUE(painel.endsWith(u'[' + esperado + u']')) << painel.toStdString();
    }
    EXPECT_FALSE(form->btnEnvia->isEnabled());
    EXPECT_FALSE(painel.contains(QStringLiteral("s3cr3t")));
    form->Free();
    form = nullptr;
    stub.normalizar(modo);
    qunsetenv("ZORDA_EDOC_READ_TIMEOUT_MS");
    parametro(QStringLiteral("EDOC_PORTA"), QString::number(stub.port()));
  }
}

EDOC_TEST_MAIN

/*
 * Runs an HttpClient against scripted StubHttpServer peers and checks both ends of a call: the
 * request the stub recorded, and the response or NetError the caller got. A typical test scripts
 * an answer for a path, sends a request, then reads lastRequest() or requestCount(). HTTP statuses
 * such as 401 or 500 are expected back as ordinary responses, while transport failures are
 * expected as NetError and go through expectNetError. Recorded requests and client settings
 * persist within a test, so loops that count requests clear them first. Tests over TLS use a
 * second stub, and the client must be given the test CA before such a call can succeed.
 */
#include "platform/net/httpclient.h"
#include "platform/net/json.h"
#include "platform/net/multipart.h"
#include "platform/net/neterror.h"
#include "platform/net/oauth2.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/testapplication.h"
#include "platform/net/testing/testcertificates.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::testing;

namespace {

// GoogleTest builds a new fixture object per test, so the settings, scripted answers and request
// counts of one test do not reach the next.
class HttpClientTest : public ::testing::Test {
 protected:
  // Runs once before the first fixture object exists, so the application is set up before any stub
  // or client is constructed.
  static void SetUpTestSuite() { ensureApplication(); }

  // Expects the call to fail with a transport error of that kind; returns it.
  template <typename F>
  NetError expectNetError(F&& call, NetError::Kind kind) {
    // Only NetError is caught here. Another exception type passes through and GoogleTest reports
    // it as a failure of the test.
    try {
      call();
    } catch (const NetError& e) {
      // A wrong kind is a non-fatal failure: the error is still returned, so the caller's checks
      // on code and message run too. The casts to int let GoogleTest print both kinds.
      EXPECT_EQ(int(e.kind()), int(kind)) << e.message().toStdString();
      return e;
    }
    // Reached when the call returned normally. ADD_FAILURE does not leave the function, so a
    // placeholder error follows to give the caller something to read.
    ADD_FAILURE() << "no NetError thrown";
    return NetError(NetError::Kind::Other, {});
  }

  // Declared before the client and therefore destroyed after it: the server is still there while
  // the client shuts down.
  StubHttpServer stub;
  HttpClient client;
};

// All cases get a 401, so a client that held the credentials back until challenged would need a
// second request and push the final count above three.
TEST_F(HttpClientTest, AuthenticationGoesOutWithTheFirstRequest) {
  struct Case {
    const char* name;
    std::function<void(HttpRequest&)> set;
    QByteArray expected;
  };
  // The basic case has a non-ASCII user name and a colon in the password. The pair is joined as
  // "usuário:s3nh@:x", encoded as UTF-8 and then as Base64; the first colon is the separator, and
  // the later one belongs to the password.
  const Case cases[] = {
      {"basic", [](HttpRequest& r) { r.setBasicAuth("usuário", "s3nh@:x"); },
       "Basic " + QString("usuário:s3nh@:x").toUtf8().toBase64()},
      {"bearer", [](HttpRequest& r) { r.setBearerToken("abc.def"); }, "Bearer abc.def"},
      {"none", [](HttpRequest&) {}, ""},
  };
  stub.setAnswer("/api", StubAnswer::text(401, "negado"));
  for (const Case& c : cases) {
    HttpRequest request("GET", stub.url("/api"));
    c.set(request);
    const HttpResponse response = client.send(request);
    EXPECT_EQ(response.status, 401) << c.name;
    EXPECT_EQ(response.body, "negado") << c.name;
    EXPECT_EQ(stub.lastRequest().header("Authorization"), c.expected) << c.name;
  }
  EXPECT_EQ(stub.requestCount(), 3);  // no challenge round trips
}

TEST_F(HttpClientTest, CustomHeadersAndRawCookieAreSentAsGiven) {
  stub.setAnswer("/ManagerAPIWeb/nfe/envia", StubAnswer::text(200, "ok"));
  HttpRequest request("POST", stub.url("/ManagerAPIWeb/nfe/envia"));
  request.setHeader("encode", "true");
  request.setHeader("X-Token", "t0k3n");
  // Two cookies in one ready-made string: it must arrive as a single Cookie header with the same
  // text, not parsed and rebuilt.
  request.setCookieHeader("usuario=admin; grupo=01");
  request.setTextBody("INCLUIRPARTE=A", "text/plain", Charset::Utf8);
  client.send(request);

  const RecordedRequest got = stub.lastRequest();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.header("encode"), "true");
  EXPECT_EQ(got.header("X-Token"), "t0k3n");
  EXPECT_EQ(got.header("Cookie"), "usuario=admin; grupo=01");
  EXPECT_EQ(got.body, "INCLUIRPARTE=A");
}

TEST_F(HttpClientTest, QueryValuesArriveExactlyAsGiven) {
  const QList<QPair<QString, QString>> values = {
      {"grupo", "01"},
      {"nome", "São João & Cia = 100% + 1"},
      {"path", "a/b?c#d"},
      {"vazio", ""},
  };
  // The URL already has a query, so the added items must extend fixo=1 and not replace it.
  HttpRequest request("GET", stub.url("/consulta?fixo=1"));
  for (const auto& v : values) request.addQueryItem(v.first, v.second);
  client.send(request);

  const RecordedRequest got = stub.lastRequest();
  EXPECT_EQ(got.path, "/consulta");
  EXPECT_EQ(got.queryValue("fixo"), "1");
  for (const auto& v : values) EXPECT_EQ(got.queryValue(v.first), v.second) << v.first.toStdString();
  // The decoded values above could match even if client and stub shared a mistake, so the raw text
  // is checked as well. A bare & in "São João & Cia" would start a new item, and a bare + is read
  // as a space by form-style decoders, hence %26 and %2B.
  EXPECT_FALSE(got.rawQuery.contains(' '));
  EXPECT_TRUE(got.rawQuery.contains("%26")) << got.rawQuery.constData();
  EXPECT_TRUE(got.rawQuery.contains("%2B")) << got.rawQuery.constData();
}

// GET and DELETE are in the list on purpose: a body on these methods must be sent just like one on
// POST.
TEST_F(HttpClientTest, JsonBodyGoesWithEveryMethod) {
  stub.setAnswer("/api/v1/boletos", StubAnswer::json(200, R"({"status":"OK","message":"x"})"));
  JsonValue body = JsonValue::object();
  body.insert("documento", "Reclassificacao");
  body.insert("id_integracao", 15);
  for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
    HttpRequest request(method, stub.url("/api/v1/boletos"));
    request.setJsonBody(body);
    const HttpResponse response = client.send(request);
    EXPECT_EQ(response.status, 200) << method.constData();
    EXPECT_EQ(JsonValue::parse(response.body).value("status").toString(), "OK");
    const RecordedRequest got = stub.lastRequest();
    EXPECT_EQ(got.method, method);
    // Compared byte for byte, so the member order and the lack of spaces are part of the
    // expectation.
    EXPECT_EQ(got.body, R"({"documento":"Reclassificacao","id_integracao":15})") << method.constData();
    // Only the start is compared, which leaves room for a charset parameter after the media type.
    EXPECT_TRUE(got.header("Content-Type").startsWith("application/json")) << method.constData();
  }
}

// A server may refuse a POST that declares no length, so an empty body still has to be announced
// as 0.
TEST_F(HttpClientTest, EmptyPostCarriesZeroContentLength) {
  client.send(HttpRequest("POST", stub.url("/token")));
  EXPECT_EQ(stub.lastRequest().header("Content-Length"), "0");
}

TEST_F(HttpClientTest, FormBodyIsUrlEncodedInOrder) {
  HttpRequest request("POST", stub.url("/oauth/token"));
  // The fields are deliberately not in alphabetical order, to show that the order given is kept.
  // Form encoding turns "a&b=c d" into a%26b%3Dc+d, with the space as a plus, and ã into its two
  // UTF-8 bytes %C3%A3.
  request.setFormBody({{"password", "a&b=c d"}, {"username", "joão"}, {"grant_type", "password"}});
  client.send(request);
  const RecordedRequest got = stub.lastRequest();
  EXPECT_EQ(got.body, "password=a%26b%3Dc+d&username=jo%C3%A3o&grant_type=password");
  EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, Windows1252BodiesBothWays) {
  // In windows-1252 the byte 0x80 is the euro sign; ISO 8859-1 has a control character there, so
  // decoding with that charset would fail the test. A hex escape swallows all hex digits that
  // follow it, so the character after one must not be 0-9 or a-f.
  stub.setAnswer("/txt", StubAnswer::text(200, QByteArray("Ra\xE7\xE3o \x80 5"), "text/plain; charset=windows-1252"));
  HttpRequest request("POST", stub.url("/txt"));
  request.setTextBody(QString::fromUtf8("Ação € “x”"), "text/plain", Charset::Windows1252);
  const HttpResponse response = client.send(request);

  // The curly quotes become 0x93 and 0x94, one byte each. Had the text gone out as UTF-8, each
  // would take three bytes.
  EXPECT_EQ(stub.lastRequest().body, QByteArray("A\xE7\xE3o \x80 \x93x\x94"));
  EXPECT_EQ(stub.lastRequest().header("Content-Type"), "text/plain; charset=windows-1252");
  EXPECT_EQ(response.text(), QString::fromUtf8("Ração € 5"));
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerWithHeadersAndBody) {
  StubAnswer answer = StubAnswer::json(500, R"({"erro":"falhou"})");
  answer.headers.append(qMakePair(QByteArray("X-Request-Id"), QByteArray("42")));
  stub.setAnswer("/falha", answer);
  const HttpResponse response = client.get(stub.url("/falha"));
  EXPECT_EQ(response.status, 500);
  EXPECT_FALSE(response.isSuccess());
  EXPECT_EQ(response.body, R"({"erro":"falhou"})");
  // The header was sent as X-Request-Id and is asked for in lower case: the lookup must ignore
  // case, as HTTP header names do.
  EXPECT_EQ(response.header("x-request-id"), "42");
}

TEST_F(HttpClientTest, ReadTimeOutIsReported) {
  // The scripted silence is twenty times the read limit set below, so the client has to give up
  // long before the stub would act.
  stub.setAnswer("/lento", StubAnswer::silence(3000));
  HttpSettings settings;
  settings.readTimeoutMs = 150;
  client.setSettings(settings);
  expectNetError([&] { client.get(stub.url("/lento")); }, NetError::Kind::ReadTimeout);
}

TEST_F(HttpClientTest, StalledTlsHandshakeIsAConnectTimeOut) {
  // The plain stub never answers a TLS hello, so the connection is never established.
  HttpSettings settings;
  settings.connectTimeoutMs = 150;
  client.setSettings(settings);
  // Only the scheme changes. Host and port still lead to the plain stub, so the TCP connection
  // succeeds and the stall comes in the TLS handshake.
  QUrl url = stub.url("/x");
  url.setScheme("https");
  const NetError e = expectNetError([&] { client.get(url); }, NetError::Kind::ConnectTimeout);
  EXPECT_EQ(e.socketErrorCode(), 10060);
}

TEST_F(HttpClientTest, RefusedConnectionCarriesCode10061) {
  // Port 0 lets the system pick a free port. Closing the listener leaves a port number nobody
  // listens on, so connecting to it is refused.
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();

  const NetError e = expectNetError([&] { client.get(QUrl(QString("http://127.0.0.1:%1/").arg(port))); },
                                    NetError::Kind::ConnectionRefused);
  EXPECT_EQ(e.socketErrorCode(), 10061);
  // Callers read the code at characters 16 to 20 of the trimmed message.
  EXPECT_EQ(e.message().trimmed().mid(15, 5), "10061");
}

TEST_F(HttpClientTest, PeerClosingWithoutAnswer) {
  stub.setAnswer("/fecha", StubAnswer::hangUp());
  expectNetError([&] { client.get(stub.url("/fecha")); }, NetError::Kind::ConnectionClosed);
}

// Part of the body has arrived when the peer closes. The client must fail the call and not pass
// off the shortened body as a complete answer.
TEST_F(HttpClientTest, PeerClosingMidBody) {
  stub.setAnswer("/metade", StubAnswer::truncated("0123456789", 4));
  expectNetError([&] { client.get(stub.url("/metade")); }, NetError::Kind::ConnectionClosed);
}

// A peer that reads the request and then closes or resets the connection without answering may
// have acted on it: the call fails, and the request reaches the peer exactly once, over plain
// connections and over TLS, whatever the method.
TEST_F(HttpClientTest, ARequestLostAnswerIsNeverSentAgain) {
  StubHttpServer secure;
  secure.useTls(testServerCertificate(), testServerKey());
  HttpSettings settings;
  // Without this CA the TLS calls would fail during the handshake, and the secure stub would
  // record no request at all.
  settings.extraCaCertificates = {testCaCertificate()};
  client.setSettings(settings);
  const struct {
    const char* caso;
    StubAnswer answer;
  } casos[] = {{"closed", StubAnswer::hangUp()}, {"reset", StubAnswer::reset()}};
  // Two answers, two peers and three methods make twelve calls, all through the same client.
  for (const auto& c : casos)
    for (StubHttpServer* peer : {&stub, &secure})
      for (const QByteArray method : {QByteArray("POST"), QByteArray("GET"), QByteArray("PUT")}) {
        SCOPED_TRACE(std::string(c.caso) + " " + method.toStdString() + (peer == &secure ? " tls" : ""));
        // Each combination starts from zero, so a count of 1 means this call alone was sent once.
        peer->clearRequests();
        peer->setAnswer("/nfe/envia", c.answer);
        HttpRequest request(method, peer->url("/nfe/envia"));
        if (method != "GET") request.setBody("lote=1", "application/x-www-form-urlencoded");
        // Both a clean close and a reset must surface as ConnectionClosed; callers see no
        // difference.
        expectNetError([&] { client.send(request); }, NetError::Kind::ConnectionClosed);
        EXPECT_EQ(peer->requestCount(), 1);
        // The count check above does not stop the test, so lastRequest() is read only when there
        // is exactly one request. GET is left out because it was given no body.
        if (peer->requestCount() == 1 && method != "GET") {
          EXPECT_EQ(peer->lastRequest().body, "lote=1");
        }
      }
  // The next call goes out on a connection of its own and is answered.
  stub.setAnswer("/nfe/envia", StubAnswer::text(200, "ok"));
  // The stub still holds the last GET of the loop, which would spoil the count below.
  stub.clearRequests();
  EXPECT_EQ(client.get(stub.url("/nfe/envia")).body, "ok");
  EXPECT_EQ(stub.requestCount(), 1);
}

TEST_F(HttpClientTest, AnswersEndingWithTheConnectionOrWithoutABody) {
  // The lambda is called on the spot, to set the flag on the answer before it is handed over. With
  // no declared length, the closing of the connection marks the end of the body, so here it must
  // count as success.
  stub.setAnswer("/ate-fechar", [] {
    StubAnswer a = StubAnswer::text(200, "sem tamanho");
    a.withoutLength = true;
    return a;
  }());
  EXPECT_EQ(client.get(stub.url("/ate-fechar")).body, "sem tamanho");
  // A 204 has no body by definition, so the client must finish without waiting for one.
  StubAnswer vazio = StubAnswer::text(204, {});
  stub.setAnswer("/vazio", vazio);
  const HttpResponse r = client.send(HttpRequest("DELETE", stub.url("/vazio")));
  EXPECT_EQ(r.status, 204);
  EXPECT_TRUE(r.body.isEmpty());
}

TEST_F(HttpClientTest, HeaderValuesThatWouldBreakTheMessageAreRefusedUnsent) {
  // The first value would end the header line and smuggle in X-Outro as a header of its own. A
  // lone line feed is tried too, since lenient parsers accept it as a line end.
  for (const QByteArray value : {QByteArray("a\r\nX-Outro: 1"), QByteArray("a\nb")}) {
    HttpRequest request("GET", stub.url("/x"));
    // Set outside the checked call, so the refusal has to come from send(); an exception thrown
    // here would fail the test.
    request.setHeader("X-Token", value);
    expectNetError([&] { client.send(request); }, NetError::Kind::Other);
  }
  HttpRequest request("GET", stub.url("/x"));
  // Here the name is the invalid part: HTTP header names cannot contain a space.
  request.setHeader("X Token", "1");
  expectNetError([&] { client.send(request); }, NetError::Kind::Other);
  // Covers all three attempts: the error must come before anything goes out.
  EXPECT_EQ(stub.requestCount(), 0);
}

TEST_F(HttpClientTest, StubHandlerAnswersFromTheRequest) {
  int n = 0;
  stub.setAnswer("/eco", StubAnswer::text(200, "roteiro"));
  // The path has both a fixed answer and a handler, and the handler wins: "roteiro" must not come
  // back. The counter is captured by reference, so requests to this path have to stay within the
  // test body.
  stub.setHandler("/eco", [&n](const RecordedRequest& r) {
    return StubAnswer::text(200, r.queryValue("v").toUtf8() + QByteArray::number(++n));
  });
  EXPECT_EQ(client.get(stub.url("/eco?v=a")).body, "a1");
  EXPECT_EQ(client.get(stub.url("/eco?v=b")).body, "b2");
  EXPECT_EQ(stub.requestCount(), 2);
}

TEST_F(HttpClientTest, RedirectOnSameHostKeepsCredentials) {
  // The Location is relative, so the client must resolve it against the stub's address and split
  // off the query: path /novo, x=1.
  stub.setAnswer("/velho", StubAnswer::redirect(302, "/novo?x=1"));
  stub.setAnswer("/novo", StubAnswer::text(200, "cheguei"));
  HttpRequest request("GET", stub.url("/velho"));
  request.setBasicAuth("u", "p");
  request.setCookieHeader("sessao=1");
  const HttpResponse response = client.send(request);

  EXPECT_EQ(response.body, "cheguei");
  // The response carries the address that finally answered, not the one first asked for.
  EXPECT_EQ(response.url.path(), "/novo");
  // Fatal on purpose: at(1) below needs a second recorded request.
  ASSERT_EQ(stub.requestCount(), 2);
  const RecordedRequest second = stub.requests().at(1);
  EXPECT_EQ(second.queryValue("x"), "1");
  EXPECT_EQ(second.header("Authorization"), "Basic " + QByteArray("u:p").toBase64());
  EXPECT_EQ(second.header("Cookie"), "sessao=1");
}

// A redirect leaves the origin only as the peer's answer: another port, host or scheme is never
// asked, whatever the method, and the caller gets the 3xx with its Location.
TEST_F(HttpClientTest, RedirectToAnotherOriginIsNotFollowed) {
  // A second server on another port, so it counts as another origin.
  StubHttpServer other;
  other.setAnswer("/destino", StubAnswer::text(200, "outro"));
  const QByteArray outraPorta = other.url("/destino").toEncoded();
  // Same host and port as the stub, with only the scheme changed.
  QUrl outroEsquema = stub.url("/destino");
  outroEsquema.setScheme(QStringLiteral("https"));
  const struct {
    int status;
    QByteArray location;
  } casos[] = {
      {301, outraPorta}, {302, outraPorta}, {303, outraPorta}, {307, outraPorta}, {308, outraPorta},
      {302, "http://169.254.169.254/latest/meta-data/"}, {307, outroEsquema.toEncoded()},
  };
  // The five redirect statuses each point to the other port, then one case changes the host and
  // one the scheme. The second server can reveal only the port cases; for the other two the proof
  // is the 3xx coming back with its Location.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.location.toStdString());
    stub.clearRequests();
    stub.setAnswer("/sai", StubAnswer::redirect(c.status, c.location));
    HttpRequest request("POST", stub.url("/sai"));
    // The token and the JSON body are what a followed redirect could carry to a foreign origin.
    request.setBearerToken("segredo");
    request.setJsonBody(QByteArray("{\"valor\":1}"));
    const HttpResponse response = client.send(request);

    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.header("Location"), c.location);
    EXPECT_EQ(stub.requestCount(), 1);
    EXPECT_EQ(other.requestCount(), 0);
  }
}

TEST_F(HttpClientTest, EndlessRedirectsStop) {
  // The path redirects to itself, so only a cap on the number of redirects can end the call.
  stub.setAnswer("/loop", StubAnswer::redirect(302, "/loop"));
  expectNetError([&] { client.get(stub.url("/loop")); }, NetError::Kind::TooManyRedirects);
}

TEST_F(HttpClientTest, TlsCertificateIsChecked) {
  StubHttpServer secure;
  secure.useTls(testServerCertificate(), testServerKey());
  secure.setAnswer("/seguro", StubAnswer::text(200, "ok"));

  // Unknown authority: refused, and the request never reaches the peer.
  const NetError e = expectNetError([&] { client.get(secure.url("/seguro")); }, NetError::Kind::TlsFailure);
  EXPECT_TRUE(e.message().startsWith("Error connecting with SSL.")) << e.message().toStdString();
  // The handshake fails before any HTTP is written, so the stub has no request to record.
  EXPECT_EQ(secure.requestCount(), 0);

  // The test CA trusted: accepted.
  HttpSettings settings;
  settings.extraCaCertificates = {testCaCertificate()};
  // The same client is used again: new settings must apply to the calls that follow, even after a
  // failed one.
  client.setSettings(settings);
  EXPECT_EQ(client.get(secure.url("/seguro")).body, "ok");
  EXPECT_EQ(secure.requestCount(), 1);
}

TEST_F(HttpClientTest, TlsCertificateForAnotherHostIsRefusedEvenFromTrustedCa) {
  StubHttpServer secure;
  secure.useTls(testWrongHostCertificate(), testServerKey());
  HttpSettings settings;
  // The CA is trusted here so that the host name is the only thing left to cause the refusal.
  settings.extraCaCertificates = {testCaCertificate()};
  client.setSettings(settings);
  expectNetError([&] { client.get(secure.url("/")); }, NetError::Kind::TlsFailure);
  EXPECT_EQ(secure.requestCount(), 0);
}

TEST_F(HttpClientTest, DownloadWritesTheFileOnlyOnSuccess) {
  QTemporaryDir dir;
  const QString path = dir.filePath("boleto.pdf");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // Marks the earlier contents, so a failed download that touched the file would show.
  old.write("anterior");
  old.close();

  stub.setAnswer("/falta", StubAnswer::text(404, "nao achei"));
  const HttpResponse missing = client.download(HttpRequest("GET", stub.url("/falta")), path);
  EXPECT_EQ(missing.status, 404);
  // The body of an unsuccessful answer is returned in the response and kept out of the file, so
  // the caller can still read the error text.
  EXPECT_EQ(missing.body, "nao achei");

  QFile check(path);
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), "anterior");
  check.close();

  const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(200000, 'x');
  stub.setAnswer("/pdf", StubAnswer::text(200, pdf, "application/pdf"));
  const HttpResponse ok = client.download(HttpRequest("GET", stub.url("/pdf")), path);
  EXPECT_EQ(ok.status, 200);
  // On success the bytes go to the file and the response body stays empty.
  EXPECT_TRUE(ok.body.isEmpty());
  // Opened again by path after the download, so it reads whatever file now has that name.
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), pdf);
}

// The file a download must leave alone when the call fails, and what the directory holds after.
class DownloadTarget {
 public:
  DownloadTarget() {
    // The local QFile is closed when the constructor ends, which flushes the text to disk before
    // any test reads it.
    QFile old(path());
    old.open(QIODevice::WriteOnly);
    old.write("anterior");
  }
  QString path() const { return m_dir.filePath("boleto.pdf"); }
  // A missing file gives an empty array, just like an empty one; entries() tells the two apart.
  QByteArray contents() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Hidden files are listed too, so a leftover temporary file with a leading dot would be noticed.
  QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

 private:
  // Removes the directory with its contents on destruction.
  QTemporaryDir m_dir;
};

TEST_F(HttpClientTest, PeerTricklingPastTheTotalDeadlineFailsTheWholeCall) {
  // A byte every 20 ms never leaves the peer silent for the 200 ms read time-out.
  stub.setAnswer("/lento", StubAnswer::trickle(QByteArray(500, 'x'), 20));
  // 500 bytes at 20 ms each would take about 10 s, so the total limit of 300 ms runs out while the
  // body is still arriving.
  HttpSettings settings;
  settings.readTimeoutMs = 200;
  settings.totalTimeoutMs = 300;
  client.setSettings(settings);

  const NetError e = expectNetError([&] { client.get(stub.url("/lento")); }, NetError::Kind::TotalTimeout);
  EXPECT_EQ(e.message(), QString::fromUtf8("Tempo esgotado: a resposta não terminou em 300 ms."));
  EXPECT_TRUE(e.isTimeout());

  // The same deadline hits a download halfway: the old file must be intact, and no partial file
  // may be left beside it.
  DownloadTarget target;
  expectNetError([&] { client.download(HttpRequest("GET", stub.url("/lento")), target.path()); },
                 NetError::Kind::TotalTimeout);
  EXPECT_EQ(target.contents(), "anterior");
  EXPECT_EQ(target.entries(), QStringList{"boleto.pdf"});

  // The deadline spans the redirects of a call.
  stub.setAnswer("/desvio", StubAnswer::redirect(302, "/lento"));
  expectNetError([&] { client.get(stub.url("/desvio")); }, NetError::Kind::TotalTimeout);
}

TEST_F(HttpClientTest, TricklingAnswerWithinTheDeadlineArrivesWhole) {
  stub.setAnswer("/lento", StubAnswer::trickle("abcd", 20));
  // Four bytes at 20 ms need roughly 80 ms. The limits are far above that, so a slow machine does
  // not fail the test.
  HttpSettings settings;
  settings.readTimeoutMs = 2000;
  settings.totalTimeoutMs = 20000;
  client.setSettings(settings);
  EXPECT_EQ(client.get(stub.url("/lento")).body, "abcd");
}

TEST_F(HttpClientTest, BodyPastTheLimitFailsWithNothingHandedOver) {
  // The limit is inclusive: 300000 bytes pass and 300001 fail.
  constexpr qint64 limit = 300000;
  struct Case {
    const char* name;
    int status;
    bool withoutLength;
    qint64 size;
    bool tooLarge;
  };
  // With a declared length the excess is known from the headers; without one it shows only by
  // counting the bytes as they arrive. The last case applies the limit to error answers too: the
  // caller gets an exception in place of the 500 response.
  const Case cases[] = {
      {"declared length at the limit", 200, false, limit, false},
      {"declared length past the limit", 200, false, limit + 1, true},
      {"counted body at the limit", 200, true, limit, false},
      {"counted body past the limit", 200, true, limit + 1, true},
      {"error status past the limit", 500, true, limit + 1, true},
  };
  HttpSettings settings;
  settings.maxResponseBytes = limit;
  client.setSettings(settings);
  for (const Case& c : cases) {
    const QByteArray body(c.size, 'z');
    StubAnswer answer = StubAnswer::text(c.status, body, "application/pdf");
    answer.withoutLength = c.withoutLength;
    stub.setAnswer("/grande", answer);

    // A new target for each case, so the old contents are in place again before the download.
    DownloadTarget target;
    if (c.tooLarge) {
      const NetError e = expectNetError([&] { client.get(stub.url("/grande")); }, NetError::Kind::ResponseTooLarge);
      EXPECT_EQ(e.message(), "Resposta grande demais: passa do limite de 300000 bytes.") << c.name;
      expectNetError([&] { client.download(HttpRequest("GET", stub.url("/grande")), target.path()); },
                     NetError::Kind::ResponseTooLarge);
      EXPECT_EQ(target.contents(), "anterior") << c.name;
    } else {
      EXPECT_EQ(client.get(stub.url("/grande")).body, body) << c.name;
      client.download(HttpRequest("GET", stub.url("/grande")), target.path());
      EXPECT_EQ(target.contents(), body) << c.name;
    }
    // Holds for both outcomes: one file under its final name and nothing left beside it.
    EXPECT_EQ(target.entries(), QStringList{"boleto.pdf"}) << c.name;
  }
}

TEST_F(HttpClientTest, MultipartBodyReachesThePeer) {
  // A fixed boundary makes the whole body predictable, so it can be compared byte for byte.
  MultipartBody multipart("XyZ");
  multipart.addField("lote", "Açaí");
  multipart.addFile("arquivo", "nota.xml", "text/xml", "<NFe/>");
  HttpRequest request("POST", stub.url("/upload"));
  request.setMultipartBody(multipart);
  client.send(request);

  const RecordedRequest got = stub.lastRequest();
  EXPECT_EQ(got.header("Content-Type"), "multipart/form-data; boundary=XyZ");
  // Each part ends with CRLF before the next delimiter, and two extra dashes close the last one.
  // The non-ASCII value is joined in as UTF-8 bytes, matching the charset its part declares.
  EXPECT_EQ(got.body,
            "--XyZ\r\n"
            "Content-Disposition: form-data; name=\"lote\"\r\n"
            "Content-Type: text/plain; charset=utf-8\r\n\r\n" +
                QString("Açaí").toUtf8() +
                "\r\n"
                "--XyZ\r\n"
                "Content-Disposition: form-data; name=\"arquivo\"; filename=\"nota.xml\"\r\n"
                "Content-Type: text/xml\r\n\r\n"
                "<NFe/>\r\n"
                "--XyZ--\r\n");
}

TEST_F(HttpClientTest, OAuth2PasswordGrant) {
  // The answers are used up in order, one per request, so the three grant calls below must keep
  // this sequence.
  stub.setAnswers("/token", {StubAnswer::json(200, R"({"access_token":"tk1","token_type":"bearer","expires_in":3600})"),
                             StubAnswer::json(200, R"({"erro":"sem token"})"),
                             StubAnswer::json(401, R"({"error":"invalid_grant"})")});
  OAuth2PasswordGrant grant;
  grant.tokenUrl = stub.url("/token");
  grant.username = "ravex";
  grant.password = "p&ss w";

  const OAuth2Result first = requestPasswordGrant(client, grant);
  EXPECT_TRUE(first.ok());
  EXPECT_EQ(first.token.accessToken, "tk1");
  EXPECT_EQ(first.token.tokenType, "bearer");
  EXPECT_EQ(first.token.expiresIn, 3600);
  const RecordedRequest got = stub.lastRequest();
  EXPECT_EQ(got.method, "POST");
  // Field order and encoding are fixed: password comes first, and "p&ss w" becomes p%26ss+w.
  EXPECT_EQ(got.body, "password=p%26ss+w&username=ravex&grant_type=password");
  // The user's credentials travel in the body alone and must not be repeated as an Authorization
  // header.
  EXPECT_FALSE(got.hasHeader("Authorization"));

  // A 200 without an access_token is not a success: ok() must depend on the token as well as the
  // status.
  const OAuth2Result noToken = requestPasswordGrant(client, grant);
  EXPECT_FALSE(noToken.ok());
  EXPECT_EQ(noToken.response.status, 200);

  // A refused grant is returned, not thrown, so the caller can still read the status and the
  // server's error body.
  const OAuth2Result refused = requestPasswordGrant(client, grant);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.response.status, 401);
  EXPECT_EQ(refused.response.body, R"({"error":"invalid_grant"})");
}

}  // namespace

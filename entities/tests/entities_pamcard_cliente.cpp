// The road-freight card client against a stub provider on 127.0.0.1: the pairs a request carries
// (empty values dropped, freight items numbered, the card key shared by two fields), the exact body
// sent, the answers read (three pairs, none, a result code that is not a number), a refused
// connection, and the refusal before any call when the provider is not configured.

#include "entities/carrier/U_ComunicacaoPamCard.h"
#include "entities/carrier/WS_PamCard.h"
#include "platform/net/neterror.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/ui/component.h"
#include "tools/pamcard-stub/pamcard_respostas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTcpServer>

using namespace zorda::entities;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;
namespace pc = zorda::testing::pamcard;

namespace {

// Starts with a slash because the base address set in the fixture has none at its end. Stub
// answers are registered under this path, and the envelope test compares it with the path
// received.
const QString kCaminho = QStringLiteral("/sistemapamcard/services/WSTransacional");

// GoogleTest builds a new fixture for each test, so every test has its own stub and its own
// request count. The client is pointed at that stub only through environment variables, which must
// be set before getPamCard runs.
class ClientePamCard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The URL built for "/" ends in a slash; chopped(1) removes it, so that joining the service
    // path gives one slash and not two.
    qputenv("ZORDA_PAMCARD_URL_BASE", stub.url(QStringLiteral("/")).toString().chopped(1).toUtf8());
    qputenv("ZORDA_PAMCARD_NAMESPACE", pc::kNamespaceDemo.toUtf8());
  }
  // The environment belongs to the process and outlives the fixture. Without this, a later test
  // could inherit the address of a stub that is already destroyed.
  void TearDown() override {
    qunsetenv("ZORDA_PAMCARD_URL_BASE");
    qunsetenv("ZORDA_PAMCARD_NAMESPACE");
  }
  // Decodes the latest request the stub received, so call it after getPamCard. The context is
  // written through the pointer when the caller wants it too.
  pc::Pares enviados(QString* contexto = nullptr) { return pc::paresDoPedido(stub.lastRequest().body, contexto); }
  StubHttpServer stub;
};

}  // namespace

TEST_F(ClientePamCard, TheBuilderSendsThePairsInOrderWithoutEmptyValuesAndNumbersTheFreightItems) {
  stub.setAnswer(kCaminho, StubAnswer::xml(200, pc::envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("0")}})));
  // The expected pairs are an ordered list that may repeat a key; a map would lose both the order
  // and the duplicate viagem.cartao.numero.
  struct Caso {
    const char* nome;
    ARFields entrada;
    pc::Pares esperados;
  };
  const auto par = [](const char* k, const char* v) { return qMakePair(QString::fromUtf8(k), QString::fromUtf8(v)); };
  // In the freight case the value 5 comes before any type and goes out as item0. Type A raises the
  // number to 1, so 10,50 goes under item1; type B raises it to 2, so 20 goes under item2. Only
  // empty values are dropped: " M " keeps its spaces.
  const std::vector<Caso> casos = {
      {"order kept",
       {{fCartaoNum, QStringLiteral("123")}, {fContratanteDocNum, QStringLiteral("02.345")}},
       {par("viagem.cartao.numero", "123"), par("viagem.contratante.documento.numero", "02.345")}},
      {"an empty value sends nothing",
       {{fContratanteDocNum, QStringLiteral("1")}, {fCartaoPortadorRg, QString()}, {fCartaoPortadorSexo, QStringLiteral(" M ")}},
       {par("viagem.contratante.documento.numero", "1"), par("viagem.cartao.portador.sexo", " M ")}},
      {"freight items numbered from 1, a value before any type 0",
       {{fFreteItemValor, QStringLiteral("5")},
        {fFreteItemTipo, QStringLiteral("A")},
        {fFreteItemValor, QStringLiteral("10,50")},
        {fFreteItemTipo, QStringLiteral("B")},
        {fFreteItemValor, QStringLiteral("20")}},
       {par("viagem.frete.item0.valor", "5"), par("viagem.frete.item1.tipo", "A"), par("viagem.frete.item1.valor", "10,50"),
        par("viagem.frete.item2.tipo", "B"), par("viagem.frete.item2.valor", "20")}},
      {"an empty type does not count an item",
       {{fFreteItemTipo, QString()}, {fFreteItemTipo, QStringLiteral("A")}},
       {par("viagem.frete.item1.tipo", "A")}},
      {"ordinals 3 and 20 send one key",
       {{fCartaoNum, QStringLiteral("1")}, {fCartaoNumero, QStringLiteral("2")}},
       {par("viagem.cartao.numero", "1"), par("viagem.cartao.numero", "2")}},
      {"nothing to send", {{fCartaoNum, QString()}}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new client for each case, so freight numbering starts afresh.
    TTComunicacaoPamCard().getPamCard(TContext::cInsertFreightContract, c.entrada);
    QString contexto;
    // This call also fills contexto, so it has to come before the check below.
    EXPECT_EQ(enviados(&contexto), c.esperados);
    EXPECT_EQ(contexto, QStringLiteral("InsertFreightContract"));
  }
  // The case with nothing to send counts as well: the request still goes out, with its context and
  // no pairs.
  EXPECT_EQ(stub.requestCount(), int(casos.size())) << "one call each";
}

TEST_F(ClientePamCard, TheTablesNameTheOperationsAndTheKeys) {
  const std::pair<TContext, const char*> contextos[] = {
      {TContext::cFinCard, "FindCard"},
      {TContext::cFindFavored, "FindFavored"},
      {TContext::cFindRNTRC, "FindRNTRC"},
      {TContext::cFindFleet, "FindFleet"},
      {TContext::cInsertCardFreight, "InsertCardFreight"},
      {TContext::cInsertFreightContract, "InsertFreightContract"},
      {TContext::cCancelTrip, "CancelTrip"},
      {TContext::cCloseFreightContract, "CloseFreightContract"}};
  for (const auto& [c, nome] : contextos) EXPECT_EQ(TTComunicacaoPamCard::contextTitle(c), QLatin1String(nome));
  // Enumerator names and keys don't always match in spelling, so the literal text is what counts.
  // The %s in the two freight keys is where the item number goes, as in viagem.frete.item1.tipo.
  const std::pair<TFields, const char*> chaves[] = {
      {fContratanteDocNum, "viagem.contratante.documento.numero"},
      {fCartaoNumerocontrole, "viagem.cartao.numero.controle"},
      {fCartaoPortadorEndCocomplemento, "viagem.cartao.portador.endereco.complemento"},
      {fCartaoEmpresaRntrc, "viagem.cartao.empresa.rntrc"},
      {FCargaPerfil, "viagem.carga.perfil.id"},
      {fFarcela1Data, "viagem.parcela1.data"},
      {fFarcela2SubTipo, "viagem.parcela2.subtipo"},
      {fAnttCancelamentoMotivo, "viagem.antt.cancelamento.motivo"},
      {fFreteItemTipo, "viagem.frete.item%s.tipo"},
      {fFreteItemValor, "viagem.frete.item%s.valor"}};
  for (const auto& [f, chave] : chaves) EXPECT_EQ(TTComunicacaoPamCard::fieldsTitle(f), QLatin1String(chave)) << int(f);
  // Walks each ordinal from 0 to kTFieldsCount - 1, so a field added without a proper title fails
  // here even if it is not in the list above.
  for (int i = 0; i < kTFieldsCount; ++i)
    EXPECT_TRUE(TTComunicacaoPamCard::fieldsTitle(TFields(i)).startsWith(QLatin1String("viagem."))) << i;
  EXPECT_EQ(TTComunicacaoPamCard().getFields(TContext::cFinCard),
            (AFields{fContratanteDocNum, fUnidadeDocTipo, fUnidadeDocNum, fCartaoNum}));
  EXPECT_TRUE(TTComunicacaoPamCard().getFields(TContext::cCancelTrip).isEmpty());
  // The key that holds the status depends on the operation; an operation without one gives an
  // empty string.
  EXPECT_EQ(TReturnPamCard::status(TContext::cFinCard), QStringLiteral("viagem.cartao.status.descricao"));
  EXPECT_EQ(TReturnPamCard::status(TContext::cInsertCardFreight), QString());
  // Points and commas trade places in one go. Replacing one and then the other over the whole text
  // would turn both into the same sign.
  EXPECT_EQ(TReturnPamCard::TrocaVirgPPto(QStringLiteral("1.234.567,89")), QStringLiteral("1,234,567.89"));
  EXPECT_EQ(TReturnPamCard::TrocaVirgPPto(QStringLiteral("R$ 100")), QStringLiteral("R$ 100"));
}

TEST_F(ClientePamCard, TheBodyIsTheProvidersEnvelope) {
  stub.setAnswer(kCaminho, StubAnswer::xml(200, pc::envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("0")}})));
  // The ampersand checks escaping: it must travel as &amp; inside the value.
  TTComunicacaoPamCard().getPamCard(TContext::cFinCard,
                                     {{fContratanteDocNum, QStringLiteral("02345678000131")}, {fCartaoNum, QStringLiteral("5041 & 7")}});
  const auto pedido = stub.lastRequest();
  EXPECT_EQ(pedido.method, QByteArray("POST"));
  EXPECT_EQ(pedido.path, kCaminho);
  EXPECT_EQ(pedido.header("SOAPAction"), QByteArray("\"\""));
  EXPECT_TRUE(pedido.header("Content-Type").startsWith("text/xml")) << pedido.header("Content-Type").constData();
  EXPECT_FALSE(pedido.hasHeader("Authorization")) << "no credentials are sent";
  // Compared byte for byte, so whitespace, attribute order and prefixes all matter. The ns1
  // address is the namespace the fixture puts in the environment, written out here; if that
  // constant changes, this text must too.
  const QByteArray esperado =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
      " xmlns:ns1=\"http://webservice.demo.pamcard.invalid/\">"
      "<soap:Body>"
      "<ns1:execute>"
      "<arg0>"
      "<context>FindCard</context>"
      "<fields><key>viagem.contratante.documento.numero</key><value>02345678000131</value></fields>"
      "<fields><key>viagem.cartao.numero</key><value>5041 &amp; 7</value></fields>"
      "</arg0>"
      "</ns1:execute>"
      "</soap:Body>"
      "</soap:Envelope>";
  EXPECT_EQ(pedido.body, esperado) << pedido.body.constData();
}

TEST_F(ClientePamCard, TheAnswerIsReadInOrder) {
  // Three pairs.
  stub.setAnswer(kCaminho, StubAnswer::xml(200, pc::envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("7")},
                                                              {QStringLiteral("mensagem.descricao"), QStringLiteral("Recusado")},
                                                              {QStringLiteral("viagem.id"), QStringLiteral("88")}})));
  // Result code 7 comes back as data: a refusal by the provider does not raise.
  auto r = TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {});
  ASSERT_EQ(r->Return().size(), 3);
  EXPECT_EQ(r->Return().at(2).codigo, QStringLiteral("viagem.id"));
  EXPECT_EQ(r->codigoResultado(), 7);
  EXPECT_EQ(r->codigoStatus(), 0);
  EXPECT_EQ(r->toString(), QStringLiteral("\rmensagem.codigo - 7\rmensagem.descricao - Recusado\rviagem.id - 88"));
  // valor counts from 1 while Return() is indexed from 0, so valor(2) is the second pair and at(2)
  // above is the third.
  EXPECT_EQ(r->valor(2), QStringLiteral("Recusado"));
  EXPECT_EQ(r->valor(7), QString()) << "a shorter answer reads as empty, never past its end";
  // None.
  stub.setAnswer(kCaminho, StubAnswer::xml(200, pc::envelope({})));
  r = TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {});
  EXPECT_TRUE(r->Return().isEmpty());
  // With no pair to read a code from, the result is 0 and not an error.
  EXPECT_EQ(r->codigoResultado(), 0);
  // Each pair brings its own leading carriage return, so no pairs means an empty text.
  EXPECT_EQ(r->toString(), QString());
  // Without "return" at all.
  stub.setAnswer(kCaminho, StubAnswer::xml(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                                "<ns2:executeResponse xmlns:ns2=\"x\"/></soap:Body></soap:Envelope>"));
  EXPECT_TRUE(TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {})->Return().isEmpty());
  // A result code that is not a whole number: named in the error.
  stub.setAnswer(kCaminho, StubAnswer::xml(200, pc::envelope({{QStringLiteral("mensagem.codigo"), QStringLiteral("E-12")}})));
  // The result is never touched, so the error has to come from getPamCard itself. A plain throw
  // assertion would not let the message be compared.
  try {
    TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {});
    ADD_FAILURE() << "no error";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QString::fromUtf8("A PamCard respondeu com o código de resultado \"E-12\", que não é um número inteiro."));
  }
}

TEST_F(ClientePamCard, FailuresRaise) {
  // A fault.
  stub.setAnswer(kCaminho, StubAnswer::xml(500, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                                "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Falha interna</faultstring>"
                                                "</soap:Fault></soap:Body></soap:Envelope>"));
  EXPECT_ANY_THROW(TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {}));
  // A refused connection.
  quint16 livre = 0;
  {
    // The system picks a free port; the server closes at the end of this block, so the later
    // connection finds no listener.
    QTcpServer s;
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost));
    livre = s.serverPort();
  }
  // Replaces the address from SetUp, again without a trailing slash. It works because the client
  // reads the setting after this point.
  qputenv("ZORDA_PAMCARD_URL_BASE", QByteArray("http://127.0.0.1:") + QByteArray::number(livre));
  try {
    TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {{fCartaoNum, QStringLiteral("1")}});
    ADD_FAILURE() << "no error";
  } catch (const zorda::net::NetError& e) {
    // The kind separates a refused connection from other network errors, which a check on the type
    // alone would let through.
    EXPECT_EQ(e.kind(), zorda::net::NetError::Kind::ConnectionRefused);
  }
}

TEST_F(ClientePamCard, WithoutTheProvidersSettingsNothingIsSent) {
  // A good answer is ready, so a call sent by mistake would succeed and show up both as a missing
  // error and in the count at the end.
  stub.setAnswer(kCaminho, StubAnswer::xml(200, pc::envelope({})));
  qunsetenv("ZORDA_PAMCARD_URL_BASE");
  try {
    TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {{fCartaoNum, QStringLiteral("1")}});
    ADD_FAILURE() << "no error";
  } catch (const zorda::ui::Error& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("ZORDA_PAMCARD_URL_BASE"))) << e.what();
  }
  // Puts the address back so that the namespace is the only setting missing, and the error must
  // name that one.
  qputenv("ZORDA_PAMCARD_URL_BASE", stub.url(QStringLiteral("/")).toString().chopped(1).toUtf8());
  qunsetenv("ZORDA_PAMCARD_NAMESPACE");
  try {
    TTComunicacaoPamCard().getPamCard(TContext::cFinCard, {});
    ADD_FAILURE() << "no error";
  } catch (const zorda::ui::Error& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("ZORDA_PAMCARD_NAMESPACE"))) << e.what();
  }
  // Covers both attempts: each must stop before anything reaches the stub.
  EXPECT_EQ(stub.requestCount(), 0);
}

int main(int argc, char** argv) {
  // Created before any test because Qt's networking needs an application object, and it lives
  // until main returns. Qt takes its own arguments out first, then GoogleTest reads the rest.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

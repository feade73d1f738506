#include "platform/net/neterror.h"
#include "platform/net/soapclient.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/testapplication.h"
#include "platform/net/xsd.h"

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::testing;

namespace {

const QString kService = "http://tempuri.org/";
const QString kCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
const QString kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

const SoapVersion kVersions[] = {SoapVersion::Soap11, SoapVersion::Soap12};

QByteArray hundredBytes() {
  QByteArray b;
  for (int i = 0; i < 100; ++i) b.append(char(i * 7));
  return b;
}

TEST(SoapEnvelope, DocumentLiteralRoundTripInBothVersions) {
  for (const SoapVersion version : kVersions) {
    SCOPED_TRACE(version == SoapVersion::Soap11 ? "1.1" : "1.2");
    SoapElement token("Token", kService);
    token.add(SoapElement::string("Valor", "abc&<def>", kService));

    SoapElement protocolos("protocolo", kService);
    protocolos.add(SoapElement::integer("protocoloIntegracaoCarga", 0, kCarga));
    protocolos.add(SoapElement::nil("Veiculo", kCarga));
    protocolos.add(SoapElement::stringArray("Lacres", kCarga, "string", kArrays, {"L1", QString::fromUtf8("Lç2")}));
    protocolos.add(SoapElement::dateTime("Data", QDateTime(QDate(2024, 5, 31), QTime(14, 3), Qt::UTC), kCarga));
    SoapElement op("EnviarArquivoXMLNFe", kService);
    op.add(protocolos);
    op.add(SoapElement::base64("arquivo", hundredBytes(), kService));
    op.add(SoapElement::base64("vazio", {}, kService));

    const QByteArray wire = SoapEnvelope::write(version, SoapStyle::DocumentLiteral, {token}, {op});
    EXPECT_TRUE(wire.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"));
    EXPECT_TRUE(wire.contains("xmlns:soap=\"" + soap::envelopeNamespace(version).toUtf8() + '"'));
    EXPECT_FALSE(wire.contains("xsi:type"));  // literal: no encoding types
    EXPECT_FALSE(wire.contains("encodingStyle"));

    // base64: 100 bytes are 136 characters on two lines of 76 and 60.
    const QByteArray b64 = xsd::base64Lines(hundredBytes());
    EXPECT_EQ(b64.size(), 136 + 2);
    EXPECT_EQ(b64.indexOf("\r\n"), 76);
    EXPECT_TRUE(wire.contains(b64));

    const SoapEnvelope env = SoapEnvelope::read(wire, version);
    EXPECT_EQ(env.header().text("Token/Valor"), "abc&<def>");
    const XmlNode body = env.response();
    EXPECT_EQ(body.name(), "EnviarArquivoXMLNFe");
    EXPECT_EQ(body.namespaceUri(), kService);
    const XmlNode p = body.child("protocolo");
    EXPECT_EQ(p.namespaceUri(), kService);
    EXPECT_EQ(p.child("protocoloIntegracaoCarga").namespaceUri(), kCarga);
    EXPECT_EQ(p.text("protocoloIntegracaoCarga"), "0");
    EXPECT_TRUE(p.child("Veiculo").isNil());
    const QList<XmlNode> lacres = p.children("Lacres/string");
    ASSERT_EQ(lacres.size(), 2);
    EXPECT_EQ(lacres[1].text(), QString::fromUtf8("Lç2"));
    EXPECT_EQ(lacres[1].namespaceUri(), kArrays);
    EXPECT_EQ(xsd::parseDateTime(p.text("Data")), QDateTime(QDate(2024, 5, 31), QTime(14, 3), Qt::UTC));
    EXPECT_EQ(p.text("Data"), "2024-05-31T14:03:00Z");
    EXPECT_EQ(QByteArray::fromBase64(body.text("arquivo").toLatin1()), hundredBytes());
    EXPECT_TRUE(body.child("vazio").isNil());
  }
}

TEST(SoapEnvelope, RpcEncodedCarriesTypesAndArrayTypes) {
  const QString urn = "urn:U_QBZ-IQBZCep";
  const QString aws = "urn:ActionWebService";
  for (const SoapVersion version : kVersions) {
    SCOPED_TRACE(version == SoapVersion::Soap11 ? "1.1" : "1.2");
    SoapElement cep("item");
    cep.setType({aws, "CepStruct"});
    cep.add(SoapElement::string("cep", "01001000"));
    SoapElement op("ConsultaEndereco", urn);
    op.add(SoapElement::string("uf", "SP"));
    op.add(SoapElement::integer("limit", 30));
    op.add(SoapElement::boolean("ativo", true));
    op.add(SoapElement::array("lista", {}, "item", {}, {aws, "CepStruct"}, {cep, cep}));

    const QString wire = QString::fromUtf8(SoapEnvelope::write(version, SoapStyle::RpcEncoded, {}, {op}));
    const QString enc = soap::encodingNamespace(version);
    EXPECT_TRUE(wire.contains(QString("xmlns:soapenc=\"%1\"").arg(enc)));
    EXPECT_TRUE(wire.contains(QString("<ns1:ConsultaEndereco soap:encodingStyle=\"%1\">").arg(enc)))
        << wire.toStdString();
    EXPECT_TRUE(wire.contains("<uf xsi:type=\"xsd:string\">SP</uf>"));
    EXPECT_TRUE(wire.contains("<limit xsi:type=\"xsd:int\">30</limit>"));
    EXPECT_TRUE(wire.contains("<ativo xsi:type=\"xsd:boolean\">true</ativo>"));
    EXPECT_TRUE(wire.contains("<item xsi:type=\"ns2:CepStruct\"><cep xsi:type=\"xsd:string\">01001000</cep></item>"));
    if (version == SoapVersion::Soap11)
      EXPECT_TRUE(wire.contains("<lista xsi:type=\"soapenc:Array\" soapenc:arrayType=\"ns2:CepStruct[2]\">"));
    else
      EXPECT_TRUE(wire.contains("<lista soapenc:itemType=\"ns2:CepStruct\" soapenc:arraySize=\"2\">"));

    const XmlNode back = SoapEnvelope::read(wire.toUtf8(), version).response();
    EXPECT_EQ(back.text("lista/item[2]/cep"), "01001000");
    EXPECT_EQ(back.text("limit"), "30");
  }
}

TEST(SoapEnvelope, WrongVersionIsRefused) {
  const QByteArray wire = SoapEnvelope::write(SoapVersion::Soap12, SoapStyle::DocumentLiteral, {}, {SoapElement("x")});
  EXPECT_THROW(SoapEnvelope::read(wire, SoapVersion::Soap11), XmlError);
}

TEST(Xsd, DateTimeForms) {
  EXPECT_EQ(xsd::dateTime(QDateTime(QDate(2024, 5, 31), QTime(14, 3, 0, 250), Qt::OffsetFromUTC, -3 * 3600)),
            "2024-05-31T14:03:00.250-03:00");
  EXPECT_EQ(xsd::parseDateTime("2024-05-31T14:03:00.1234567-03:00"),
            QDateTime(QDate(2024, 5, 31), QTime(14, 3, 0, 123), Qt::OffsetFromUTC, -3 * 3600));
  EXPECT_EQ(xsd::parseDateTime("2024-05-31T14:03:00"), QDateTime(QDate(2024, 5, 31), QTime(14, 3), Qt::LocalTime));
  EXPECT_FALSE(xsd::parseDateTime("31/05/2024").isValid());
}

class SoapClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }

  QByteArray answer(SoapVersion version, const QByteArray& body) {
    const QByteArray ns = soap::envelopeNamespace(version).toUtf8();
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"" + ns + "\"><s:Body>" + body + "</s:Body></s:Envelope>";
  }

  StubHttpServer stub;
  HttpClient http;
};

TEST_F(SoapClientTest, CallsCarryActionHeaderAndParameters) {
  for (const SoapVersion version : kVersions) {
    SCOPED_TRACE(version == SoapVersion::Soap11 ? "1.1" : "1.2");
    stub.setAnswer("/SGT.WebService/NFe.svc",
                   StubAnswer::xml(
                       200, answer(version,
                                   "<r:IntegrarResponse xmlns:r=\"http://tempuri.org/\"><r:IntegrarResult>"
                                   "<a:Status xmlns:a=\"x\">true</a:Status></r:IntegrarResult></r:IntegrarResponse>")));
    SoapClient client(
        http, {stub.url("/SGT.WebService/NFe.svc"), version, SoapStyle::DocumentLiteral, kService, kService + "INFe/"});
    SoapElement token("Token", "Token");
    token.add(SoapElement::string("Valor", "tkn"));
    client.setHeaderElements({token});

    const XmlNode result = client.call("IntegrarNotasFiscais", {SoapElement::string("protocolo", "77")});
    EXPECT_EQ(result.name(), "IntegrarResponse");
    EXPECT_EQ(result.text("IntegrarResult/Status"), "true");

    const RecordedRequest got = stub.lastRequest();
    EXPECT_EQ(got.method, "POST");
    if (version == SoapVersion::Soap11) {
      EXPECT_EQ(got.header("SOAPAction"), "\"http://tempuri.org/INFe/IntegrarNotasFiscais\"");
      EXPECT_EQ(got.header("Content-Type"), "text/xml; charset=utf-8");
    } else {
      EXPECT_FALSE(got.hasHeader("SOAPAction"));
      EXPECT_EQ(got.header("Content-Type"),
                "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/INFe/IntegrarNotasFiscais\"");
    }
    EXPECT_EQ(got.body, client.lastRequest());
    const SoapEnvelope sent = SoapEnvelope::read(got.body, version);
    EXPECT_EQ(sent.header().text("Token/Valor"), "tkn");
    EXPECT_EQ(sent.response().child("protocolo").namespaceUri(), kService);  // literal: qualified
    EXPECT_EQ(sent.response().text("protocolo"), "77");
  }
}

TEST_F(SoapClientTest, RequestGoesOutInTheBindingsCharset) {
  stub.setAnswer("/index.soap", StubAnswer::xml(200, answer(SoapVersion::Soap11, "<r:OpResponse xmlns:r=\"urn:S\"><x>ok</x></r:OpResponse>")));
  SoapBinding binding{stub.url("/index.soap"), SoapVersion::Soap11, SoapStyle::RpcEncoded, "urn:S", "urn:S#"};
  binding.charset = Charset::Latin1;
  SoapClient client(http, binding);
  client.call("Op", {SoapElement::string("texto", QString::fromUtf8("Ação <ç> 5\u20AC"))});

  const RecordedRequest got = stub.lastRequest();
  EXPECT_EQ(got.header("Content-Type"), "text/xml; charset=ISO-8859-1");
  EXPECT_TRUE(got.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << got.body.toStdString();
  // Latin-1 letters as single bytes; a character outside the set as a character reference.
  EXPECT_TRUE(got.body.contains(QByteArray("A\xE7\xE3o &lt;\xE7&gt; 5&#8364;</texto>"))) << got.body.toStdString();
  EXPECT_EQ(client.lastRequest(), got.body);

  // UTF-8 stays the default.
  SoapClient utf8(http, {stub.url("/index.soap"), SoapVersion::Soap11, SoapStyle::RpcEncoded, "urn:S", "urn:S#"});
  utf8.call("Op", {SoapElement::string("texto", QString::fromUtf8("ç"))});
  EXPECT_EQ(stub.lastRequest().header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_TRUE(stub.lastRequest().body.contains(QByteArray("\xC3\xA7</texto>")));
}

TEST_F(SoapClientTest, FaultsOfBothVersionsBecomeSoapFault) {
  struct Case {
    SoapVersion version;
    int status;
    QByteArray fault;
    QString code;
  };
  const Case cases[] = {
      {SoapVersion::Soap11, 500,
       "<s:Fault><faultcode>s:Client</faultcode><faultstring>Token inválido</faultstring><detail>d1</detail></s:Fault>",
       "s:Client"},
      {SoapVersion::Soap12, 400,
       "<s:Fault><s:Code><s:Value>s:Sender</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt\">Token inválido</s:Text>"
       "</s:Reason><s:Detail>d1</s:Detail></s:Fault>",
       "s:Sender"},
  };
  for (const Case& c : cases) {
    stub.setAnswer("/ws", StubAnswer::xml(c.status, answer(c.version, c.fault)));
    SoapClient client(http, {stub.url("/ws"), c.version, SoapStyle::RpcEncoded, "urn:x", "urn:x#"});
    try {
      client.call("ConsultaCep", {SoapElement::string("cep", "01001000")});
      ADD_FAILURE() << "no fault";
    } catch (const SoapFault& f) {
      EXPECT_EQ(f.code(), c.code);
      EXPECT_EQ(f.reason(), QString::fromUtf8("Token inválido"));
      EXPECT_EQ(f.detail(), "d1");
      EXPECT_STREQ(f.what(), "Token inválido");
    }
    EXPECT_EQ(client.lastStatus(), c.status);
    EXPECT_TRUE(client.lastResponse().contains("Fault"));
  }
}

TEST_F(SoapClientTest, ErrorStatusWithoutFaultIsAProtocolError) {
  stub.setAnswer("/ws", StubAnswer::text(503, "<html>fora do ar</html>", "text/html"));
  SoapClient client(http, {stub.url("/ws"), SoapVersion::Soap11, SoapStyle::DocumentLiteral, kService, kService});
  try {
    client.call("Op", {});
    ADD_FAILURE() << "no error";
  } catch (const NetError& e) {
    EXPECT_EQ(int(e.kind()), int(NetError::Kind::Protocol));
    EXPECT_TRUE(e.message().startsWith("HTTP/1.1 503")) << e.message().toStdString();
  }
  EXPECT_EQ(client.lastResponse(), "<html>fora do ar</html>");
}

}  // namespace

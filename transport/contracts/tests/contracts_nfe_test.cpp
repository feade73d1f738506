// The NF-e service client against the platform's stub: endpoints, golden requests, replies and
// every operation of the service.
#include "platform/net/neterror.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/INFe.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "operacoes_stub.h"


#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::dc;
using namespace zorda::transport::contracts;
using zorda::transport::contracts::testing::StubPlatformServer;

namespace {

const QString kPath = QStringLiteral("/SGT.WebService/NFe.svc");
// Sent in the header of the fixture's requests; the fault test also checks that it doesn't show up
// in an error message.
const QByteArray kToken = "tok-77e1";

// Fixture holding a SOAP 1.1 stub, a transport that carries the Token header, and a client bound
// to both. GoogleTest builds a new one for each test, so results and recorded requests don't carry
// over from one test to the next.
class NFe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }

  NFe() : stub(SoapVersion::Soap11, kPath) {
    // The service and port names have to equal those of the contract, since the client that reads
    // the service description looks its endpoint up by them.
    stub.describeService("NFe", "BasicHttpBinding_INFe");
    // The integration's header: <Token xmlns="Token">.
    t.headerElements = {SoapElement::string("Token", QString::fromUtf8(kToken)).setAttribute("xmlns", "Token")};
    // The client works through the fixture's transport, so headers set on t go out with its calls,
    // and t shows the last request and response.
    nfe = GetINFe(false, stub.endpoint(), &t);
  }

  static QByteArray body(const QByteArray& request) {
    // 11 is the length of the opening tag, so the result starts just after it and ends before the
    // closing tag. Both tags are expected in the request.
    const int from = request.indexOf("<soap:Body>") + 11;
    return request.mid(from, request.indexOf("</soap:Body>") - from);
  }

  // Members are destroyed in reverse order: the client goes first, then the transport it uses,
  // then the server. Reordering these declarations would change that.
  StubPlatformServer stub;
  DataContractTransport t;
  std::unique_ptr<INFe> nfe;
};

TEST_F(NFe, DefaultAndDescribedEndpoints) {
  // With an empty address the host comes from this variable, so it must be set before GetINFe is
  // called.
  qputenv("ZORDA_CARGAS_HOST", "plataforma.exemplo");
  DataContractTransport own;
  // The returned client is dropped at once. What is checked is what GetINFe wrote into the
  // transport, which belongs to the caller.
  GetINFe(false, QString(), &own);
  EXPECT_EQ(own.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/NFe.svc"));
  EXPECT_FALSE(own.useWsdl);
  // The same transport is configured a second time: asking for the description adds ?wsdl to the
  // address and records the service and port to look for.
  GetINFe(true, QString(), &own);
  EXPECT_EQ(own.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/NFe.svc?wsdl"));
  EXPECT_TRUE(own.useWsdl);
  EXPECT_EQ(own.wsdlService, "NFe");
  EXPECT_EQ(own.wsdlPort, "BasicHttpBinding_INFe");
  // The variable belongs to the whole process and would otherwise stay set for the tests that run
  // later.
  qunsetenv("ZORDA_CARGAS_HOST");

  // The port of the service description gives the endpoint; the caller's transport outlives it.
  auto described = GetINFe(true, stub.wsdlAddress(), &own);
  described->call("SolicitarNotasFiscais", {QVariant(5)});
  // Drops the client before own is read below, which shows that the last request is kept in the
  // caller's transport.
  described.reset();
  const auto requests = stub.requests();
  // One GET for the description and one POST for the call. The POST goes to the address without
  // ?wsdl, as the port gives it.
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/SGT.WebService/NFe.svc?wsdl");
  EXPECT_EQ(requests[1].target, "/SGT.WebService/NFe.svc");
  EXPECT_EQ(requests[1].header("SOAPAction"), "\"http://tempuri.org/INFe/SolicitarNotasFiscais\"");
  EXPECT_EQ(body(own.lastRequest()), body(requests[1].body));
  // Without a transport argument the client has to manage with one of its own.
  EXPECT_NO_THROW(GetINFe(false, stub.endpoint())->call("SolicitarNotasFiscais", {QVariant(6)}));
}

// Golden requests: each written by hand from the wire conventions of the contract.
TEST_F(NFe, GoldenRequests) {
  // Reading an enumeration that was never assigned gives the name of ordinal 0, but the member
  // isn't marked as specified. The first case below therefore expects an empty tokenXML element.
  auto fresh = nfe->createObject("TokenNF2");
  EXPECT_EQ(fresh->text("TipoNotaFiscalIntegrada"), "Faturamento");  // ordinal 0, yet never written

  auto canhoto = nfe->createObject("Canhoto2");
  // Enumerations take an ordinal or a name. 2 is written as AgAprovocao and the 8 below as
  // Cancelado, and the two come out in member order, not in the order set here.
  canhoto->set("SituacaoDigitalizacaoCanhoto", 2);
  canhoto->set("SituacaoCanhoto", 8);

  auto vazio = nfe->createObject("Protocolos4");
  // Assigning a value marks the member as specified even when the value is empty. The empty text
  // gives an empty element, 0 gives "0" and the null object gives xsi:nil, while members left
  // alone are omitted.
  vazio->set("RastreamentoPedido", "");
  vazio->set("protocoloIntegracaoCarga", 0);
  vazio->setObject("Remetente", nullptr);

  // Members set out of order go in ordinal order.
  auto ordem = nfe->createObject("Protocolos4");
  // create() attaches the child to ordem and returns a reference to it, so ordem has to outlive
  // each use of destinatario.
  DataObject& destinatario = ordem->create("Destinatario");
  destinatario.set("Cliente", false);
  destinatario.set("CPFCNPJ", "11222333000181");
  destinatario.set("CNAE", "1011201");

  // The binding the screen makes: only the two protocols, one token.
  auto protocolo = nfe->createObject("Protocolos4");
  protocolo->set("protocoloIntegracaoCarga", 123);
  protocolo->set("protocoloIntegracaoPedido", 456);
  auto token = nfe->createObject("TokenNF2");
  token->set("Token", "a1b2");
  // Assigning Faturamento matters although it is also what a fresh object reads: without the
  // assignment the element would be missing from the request.
  token->set("TipoNotaFiscalIntegrada", "Faturamento");

  // 100 bytes make 34 groups of three, the last one padded, hence 34 × 4 = 136 Base64 characters.
  // The line breaks after 76, which leaves 60.
  const QByteArray cem(100, 'x');
  const QByteArray cemBase64 = cem.toBase64();

  auto pedido = nfe->createObject("Pedido2");
  pedido->set("TipoRateio", 2);
  // The list decides the class of the new item: ProdutosPedido takes a Produto with CodigoProduto,
  // while Produtos takes a CargaPedidoProduto with Produto. The two item types lie in different
  // namespaces, ns4 and ns3 in the expected body.
  pedido->appendObject("ProdutosPedido").set("CodigoProduto", "P-1");
  pedido->appendObject("Produtos").set("Produto", "P-1");

  // Three deep: bank data, its holder, the holder's bank data; non-ASCII value names in UTF-8.
  auto arvore = nfe->createObject("Protocolos4");
  DataObject& banco = arvore->create("Destinatario").create("DadosBancarios");
  banco.set("Agencia", "0001");
  // PortadorConta contains a DadosBancarios of its own, the same element name as its grandparent,
  // so the tree passes through one type twice.
  DataObject& portador = banco.create("PortadorConta");
  portador.set("RazaoSocial", "Portador");
  portador.create("DadosBancarios").set("TipoContaBanco", 2);
  auto viagem = nfe->createObject("Pedido2");
  viagem->create("Viagem").create("Navio").set("TipoEmbarcacao", 50);

  auto nota3 = nfe->createObject("NotaFiscal3");
  DataObject& produto = nota3->appendObject("Produtos");
  DataObject& filial1 = produto.appendObject("Filiais");
  filial1.set("CodigoIntegracao", "F1");
  // Ordinal 0 assigned on purpose is written, as SemSitaucao, unlike the untouched enumeration of
  // the fresh token.
  filial1.set("Situacao", 0);
  produto.appendObject("Filiais").set("Situacao", "RecibidoDeMRDR");
  nota3->set("Chave", "K3");
  auto nota3Vazia = nfe->createObject("NotaFiscal3");
  // A null QVariant is an assignment too: the member goes out as nil, where an untouched one would
  // be left out.
  nota3Vazia->set("DataEmissao", QVariant());
  nota3Vazia->set("Peso", QVariant());
  auto nota4 = nfe->createObject("NotaFiscal4");
  nota4->set("Chave", "K4");
  auto nota4b = nfe->createObject("NotaFiscal4");
  nota4b->set("ModalidadeFrete", 1);

  // Arguments hold plain pointers to the objects above, so those must live until the loop ends. In
  // the expected bodies ns1 is the service, and the other prefixes are numbered afresh for each
  // request: the Embarcador.NFe namespace is ns3 for the token list but ns2 for the full invoices.
  const struct {
    const char* what;
    const char* operation;
    // Arguments are matched by position, and a shorter list is allowed. Trailing parameters still
    // appear: 0 for plain numbers, nil for the others.
    QList<Argument> arguments;
    QByteArray expected;
  } cases[] = {
      {"a fresh object: an empty parameter element", "IntegrarNotaFiscal", {fresh.get()},
       "<ns1:IntegrarNotaFiscal><ns1:tokenXML/></ns1:IntegrarNotaFiscal>"},
      {"an empty text, 0 and no object are written", "ConfirmarRecebimentoCargaAguardandoNotasFiscais",
       {vazio.get()},
       "<ns1:ConfirmarRecebimentoCargaAguardandoNotasFiscais><ns1:protocolo><ns2:RastreamentoPedido/>"
       "<ns2:Remetente xsi:nil=\"true\"/><ns2:protocoloIntegracaoCarga>0</ns2:protocoloIntegracaoCarga>"
       "</ns1:protocolo>"
       "</ns1:ConfirmarRecebimentoCargaAguardandoNotasFiscais>"},
      {"CNAE, CPFCNPJ, Cliente in that order", "ConfirmarRecebimentoCargaAguardandoNotasFiscais", {ordem.get()},
       "<ns1:ConfirmarRecebimentoCargaAguardandoNotasFiscais><ns1:protocolo><ns2:Destinatario><ns3:CNAE>1011201"
       "</ns3:CNAE><ns3:CPFCNPJ>11222333000181</ns3:CPFCNPJ><ns3:Cliente>false</ns3:Cliente></ns2:Destinatario>"
       "</ns1:protocolo></ns1:ConfirmarRecebimentoCargaAguardandoNotasFiscais>"},
      {"the binding of an uploaded NF-e", "IntegrarNotasFiscais",
       {protocolo.get(), Argument::sequence(QList<const DataObject*>{token.get()})},
       "<ns1:IntegrarNotasFiscais><ns1:protocolo><ns2:protocoloIntegracaoCarga>123</ns2:protocoloIntegracaoCarga>"
       "<ns2:protocoloIntegracaoPedido>456</ns2:protocoloIntegracaoPedido></ns1:protocolo>"
       "<ns1:TokensXMLNotasFiscais><ns3:TokenNF><ns3:TipoNotaFiscalIntegrada>Faturamento"
       "</ns3:TipoNotaFiscalIntegrada><ns3:Token>a1b2</ns3:Token></ns3:TokenNF></ns1:TokensXMLNotasFiscais>"
       "</ns1:IntegrarNotasFiscais>"},
      {"100 bytes: 136 characters on lines of 76 and 60", "EnviarArquivoXMLNFe", {QVariant(cem)},
       "<ns1:EnviarArquivoXMLNFe><ns1:arquivo>" + cemBase64.left(76) + "\r\n" + cemBase64.mid(76) +
           "</ns1:arquivo></ns1:EnviarArquivoXMLNFe>"},
      {"no bytes: nil", "EnviarArquivoXMLNFe", {QVariant(QByteArray())},
       "<ns1:EnviarArquivoXMLNFe><ns1:arquivo xsi:nil=\"true\"/></ns1:EnviarArquivoXMLNFe>"},
      {"no argument at all: nil", "EnviarXMLNotaFiscal", {},
       "<ns1:EnviarXMLNotaFiscal><ns1:arquivo xsi:nil=\"true\"/></ns1:EnviarXMLNotaFiscal>"},
      {"ints always written, the date-time nillable", "EnviarImagemCanhoto", {QVariant("-27.1"), QVariant("-52.6")},
       "<ns1:EnviarImagemCanhoto><ns1:latitude>-27.1</ns1:latitude><ns1:longitude>-52.6</ns1:longitude>"
       "<ns1:usuario>0</ns1:usuario><ns1:canhoto>0</ns1:canhoto><ns1:tokenImagem xsi:nil=\"true\"/>"
       "<ns1:dataEntregaNotaCliente xsi:nil=\"true\"/><ns1:chaveNFe xsi:nil=\"true\"/><ns1:numeroNota>0"
       "</ns1:numeroNota><ns1:serieNota>0</ns1:serieNota><ns1:cnpjCpfEmissor xsi:nil=\"true\"/>"
       "</ns1:EnviarImagemCanhoto>"},
      {"a plain decimal and two string lists", "EnvioNFeColeta",
       {QVariant("OS-9"), QVariant("MSCU1234565"), QVariant("2200.50"), Argument::sequence(QVariantList{"L1", "L2"}),
        Argument::sequence(QVariantList{"4326"})},
       "<ns1:EnvioNFeColeta><ns1:numeroOS>OS-9</ns1:numeroOS><ns1:numeroContainer>MSCU1234565</ns1:numeroContainer>"
       "<ns1:taraContainer>2200.50</ns1:taraContainer><ns1:listaLacres><ns2:string>L1</ns2:string><ns2:string>L2"
       "</ns2:string></ns1:listaLacres><ns1:listaChaves><ns2:string>4326</ns2:string></ns1:listaChaves>"
       "</ns1:EnvioNFeColeta>"},
      {"a plain decimal given no value: 0, never nil", "EnvioNFeColeta", {},
       "<ns1:EnvioNFeColeta><ns1:numeroOS xsi:nil=\"true\"/><ns1:numeroContainer xsi:nil=\"true\"/>"
       "<ns1:taraContainer>0</ns1:taraContainer><ns1:listaLacres xsi:nil=\"true\"/><ns1:listaChaves "
       "xsi:nil=\"true\"/></ns1:EnvioNFeColeta>"},
      {"the two product lists of an order, an enumeration by name", "IntegrarNotaFiscalPorPedido", {pedido.get()},
       "<ns1:IntegrarNotaFiscalPorPedido><ns1:Pedido><ns2:Produtos><ns3:CargaPedidoProduto><ns3:Produto>P-1"
       "</ns3:Produto></ns3:CargaPedidoProduto></ns2:Produtos><ns2:ProdutosPedido><ns4:Produto><ns4:CodigoProduto>"
       "P-1</ns4:CodigoProduto></ns4:Produto></ns2:ProdutosPedido><ns2:TipoRateio>EmitePorNotaFiscalAgrupada"
       "</ns2:TipoRateio></ns1:Pedido><ns1:TokenXMLNotaFiscal xsi:nil=\"true\"/></ns1:IntegrarNotaFiscalPorPedido>"},
      {"a tree three deep, Poupança in UTF-8", "ConfirmarRecebimentoCargaAguardandoNotasFiscais", {arvore.get()},
       "<ns1:ConfirmarRecebimentoCargaAguardandoNotasFiscais><ns1:protocolo><ns2:Destinatario><ns3:DadosBancarios>"
       "<ns3:Agencia>0001</ns3:Agencia><ns3:PortadorConta><ns3:DadosBancarios><ns3:TipoContaBanco>Poupan\xc3\xa7"
       "a</ns3:TipoContaBanco></ns3:DadosBancarios><ns3:RazaoSocial>Portador</ns3:RazaoSocial></ns3:PortadorConta>"
       "</ns3:DadosBancarios></ns2:Destinatario></ns1:protocolo></ns1:ConfirmarRecebimentoCargaAguardandoNotasFiscais>"},
      {"LançamentoDeLinhas in UTF-8", "IntegrarNotaFiscalPorPedido", {viagem.get()},
       "<ns1:IntegrarNotaFiscalPorPedido><ns1:Pedido><ns2:Viagem><ns3:Navio><ns3:TipoEmbarcacao>Lan\xc3\xa7"
       "amentoDeLinhas</ns3:TipoEmbarcacao></ns3:Navio></ns2:Viagem></ns1:Pedido><ns1:TokenXMLNotaFiscal "
       "xsi:nil=\"true\"/></ns1:IntegrarNotaFiscalPorPedido>"},
      {"the short invoice, its branches, SemSitaucao", "RemoverNotaFiscal", {nota3.get()},
       "<ns1:RemoverNotaFiscal><ns1:notaFiscal><ns2:Chave>K3</ns2:Chave><ns2:Produtos><ns3:Produto><ns3:Filiais>"
       "<ns4:Filiais><ns4:CodigoIntegracao>F1</ns4:CodigoIntegracao><ns4:Situacao>SemSitaucao</ns4:Situacao>"
       "</ns4:Filiais><ns4:Filiais><ns4:Situacao>RecibidoDeMRDR</ns4:Situacao></ns4:Filiais></ns3:Filiais>"
       "</ns3:Produto></ns2:Produtos></ns1:notaFiscal></ns1:RemoverNotaFiscal>"},
      {"a date and a decimal set to nothing: nil, whatever their flags", "RemoverNotaFiscal", {nota3Vazia.get()},
       "<ns1:RemoverNotaFiscal><ns1:notaFiscal><ns2:DataEmissao xsi:nil=\"true\"/><ns2:Peso xsi:nil=\"true\"/>"
       "</ns1:notaFiscal></ns1:RemoverNotaFiscal>"},
      {"the full invoice in its own namespace", "InformarDadosContabeisNotaFiscal",
       {Argument::sequence(QList<const DataObject*>{nota4.get(), nota4b.get()})},
       "<ns1:InformarDadosContabeisNotaFiscal><ns1:notasFiscais><ns2:NotaFiscal><ns2:Chave>K4</ns2:Chave>"
       "</ns2:NotaFiscal><ns2:NotaFiscal><ns2:ModalidadeFrete>A_Pagar</ns2:ModalidadeFrete></ns2:NotaFiscal>"
       "</ns1:notasFiscais></ns1:InformarDadosContabeisNotaFiscal>"},
      {"value names as the platform spells them", "EnviarDigitalizacaoCanhoto", {canhoto.get()},
       "<ns1:EnviarDigitalizacaoCanhoto><ns1:canhotoIntegracao><ns2:SituacaoCanhoto>Cancelado</ns2:SituacaoCanhoto>"
       "<ns2:SituacaoDigitalizacaoCanhoto>AgAprovocao</ns2:SituacaoDigitalizacaoCanhoto></ns1:canhotoIntegracao>"
       "</ns1:EnviarDigitalizacaoCanhoto>"},
      {"an assigned empty list, a list never given", "IntegrarDadosNotasFiscais",
       {Argument(), Argument::sequence(QList<const DataObject*>{})},
       "<ns1:IntegrarDadosNotasFiscais><ns1:protocolo xsi:nil=\"true\"/><ns1:notasFiscais/>"
       "</ns1:IntegrarDadosNotasFiscais>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the earlier cases' requests, so that index 0 below is the request of this case.
    stub.http().clearRequests();
    nfe->call(c.operation, c.arguments);
    // value(0) gives a default-constructed request if nothing arrived, so the comparisons below
    // fail normally instead of reading past the list.
    const auto r = stub.requests().value(0);
    // SOAP 1.1 carries the action in its own header, with the quotes as part of the value.
    EXPECT_EQ(r.header("SOAPAction"), "\"http://tempuri.org/INFe/" + QByteArray(c.operation) + '"');
    EXPECT_EQ(r.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(body(r.body).toStdString(), c.expected.toStdString());
    EXPECT_TRUE(r.body.contains("<soap:Header><Token xmlns=\"Token\">" + kToken + "</Token></soap:Header>"));
  }
}

// The namespaces the envelope declares for the upload and the binding.
TEST_F(NFe, TheUploadAndTheBindingWhole) {
  // The text is what goes inside the result element. It uses the prefix a without declaring it, so
  // the binding has to come from the stub's reply around it.
  stub.setResult("EnviarArquivoXMLNFe",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>OK</a:Mensagem><a:Objeto>tk-1</a:Objeto>"
                 "<a:Status>true</a:Status>");
  // Ten bytes encode to 16 characters ending in "==", well under the 76 of a line, so no line
  // break is expected.
  auto r = nfe->call("EnviarArquivoXMLNFe", {QVariant(QByteArray("<nfeProc/>"))});
  // Compares the complete bytes, declaration included. No ns2 appears because the stream parameter
  // brings in no data contract type, while xsi and xsd are declared although this body uses
  // neither.
  EXPECT_EQ(stub.requests().value(0).body,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:ns1=\"http://tempuri.org/\"><soap:Header><Token xmlns=\"Token\">" + kToken +
                "</Token></soap:Header><soap:Body><ns1:EnviarArquivoXMLNFe><ns1:arquivo>PG5mZVByb2MvPg=="
                "</ns1:arquivo></ns1:EnviarArquivoXMLNFe></soap:Body></soap:Envelope>");
  // A call may return null when the reply has no result element, so this has to hold before r is
  // dereferenced.
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type().name, "RetornoOfstring2");
  // Values come back converted to the member's type: the text 200 equals the integer 200.
  EXPECT_EQ(r->value("CodigoMensagem"), QVariant(200));
  EXPECT_EQ(r->text("Objeto"), "tk-1");
  EXPECT_TRUE(r->isSpecified("Objeto"));
  // The client reports the same last exchange as the transport it was given.
  EXPECT_EQ(nfe->lastResponse(), t.lastResponse());
  EXPECT_EQ(nfe->lastRequest(), stub.requests().value(0).body);
}

// The loads stub serving the NF-e service on its port as well, as the demo's platform does.
TEST_F(NFe, BothServicesOnOneStub) {
  zorda::transport::contracts::testing::StubCargasServer plataforma;
  // The stub's own path is that of the loads service, so the NF-e path must be added before a
  // client calls it.
  plataforma.alsoServe(kPath);
  plataforma.setResult("IntegrarNotasFiscais", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto>"
                                               "<a:Status>true</a:Status>");
  // Replaces just the path, which keeps the host and the port the stub listens on.
  const QString address = plataforma.endpoint().replace("/SGT.WebService/Cargas.svc", kPath);
  // The client is a temporary that ends with this statement, yet the reply stays usable because
  // the caller owns it.
  auto r = GetINFe(false, address, &t)->call("IntegrarNotasFiscais", {});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type().name, "RetornoOfboolean2");
  EXPECT_EQ(r->value("Objeto"), QVariant(true));
  EXPECT_TRUE(r->isSpecified("Objeto"));
  EXPECT_EQ(r->value("Status"), QVariant(true));
  // Shows that the request reached the NF-e path and not the loads path of the same server.
  EXPECT_EQ(plataforma.requests().value(0).target, kPath);
  EXPECT_EQ(body(plataforma.requests().value(0).body),
            "<ns1:IntegrarNotasFiscais><ns1:protocolo xsi:nil=\"true\"/><ns1:TokensXMLNotasFiscais "
            "xsi:nil=\"true\"/></ns1:IntegrarNotasFiscais>");
}

TEST_F(NFe, Replies) {
  // Without Objeto: empty, flag clear.
  stub.setResult("EnviarArquivoXMLNFe", "<a:CodigoMensagem>400</a:CodigoMensagem><a:Mensagem>XML inv\xc3\xa1lido"
                                        "</a:Mensagem><a:Status>false</a:Status>");
  auto r = nfe->call("EnviarArquivoXMLNFe", {QVariant(QByteArray("x"))});
  // An absent text reads as empty, so isSpecified() is what distinguishes a missing Objeto from
  // one sent empty.
  EXPECT_EQ(r->text("Objeto"), "");
  EXPECT_FALSE(r->isSpecified("Objeto"));
  EXPECT_EQ(r->text("Mensagem"), QString::fromUtf8("XML inválido"));
  EXPECT_EQ(r->value("Status"), QVariant(false));

  stub.setResult("SolicitarCancelamentoDoPedido", "<a:CodigoMensagem>200</a:CodigoMensagem>"
                                                  "<a:Objeto>EmCancelamento</a:Objeto>");
  r = nfe->call("SolicitarCancelamentoDoPedido", {QVariant(9), QVariant("Erro")});
  EXPECT_EQ(r->type().name, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2");
  // The reply carries the name EmCancelamento, and ordinal() gives its position in the
  // enumeration's values.
  EXPECT_EQ(r->ordinal("Objeto"), 1);
  EXPECT_TRUE(r->isSpecified("Objeto"));

  // The prefixes b and c are declared inside the payload, on Itens and on Produtos, so elements
  // must be resolved through the declarations in scope. The second invoice mixes nil, empty and
  // filled elements to show that the first two don't disturb reading Numero.
  stub.setResult("BuscarNotasFiscaisVinculadas",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/"
                 "2004/07/Dominio.ObjetosDeValor.Embarcador.NFe\"><b:NotaFiscal><b:Chave>K1</b:Chave><b:Produtos "
                 "xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\">"
                 "<c:Produto><c:CodigoProduto>P1</c:CodigoProduto></c:Produto></b:Produtos></b:NotaFiscal>"
                 "<b:NotaFiscal><b:Canhoto i:nil=\"true\"/><b:Chave>K2</b:Chave><b:Contabilizacao/><b:Cubagem/><b:Numero>77</b:Numero>"
                 "<b:Valor i:nil=\"true\"/>"
                 "</b:NotaFiscal></a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto>");
  // The third argument is a null QVariant and gives a nil chaveCTe, while the 0 for inicio is
  // written as a value.
  r = nfe->call("BuscarNotasFiscaisVinculadas", {QVariant(1), QVariant(2), QVariant(), QVariant(0), QVariant(50)});
  // last() and not value(0), because this test doesn't clear the requests of the two calls before.
  EXPECT_EQ(body(stub.requests().last().body),
            "<ns1:BuscarNotasFiscaisVinculadas><ns1:protocoloCarga>1</ns1:protocoloCarga><ns1:protocoloPedido>2"
            "</ns1:protocoloPedido><ns1:chaveCTe xsi:nil=\"true\"/><ns1:inicio>0</ns1:inicio><ns1:limite>50"
            "</ns1:limite></ns1:BuscarNotasFiscaisVinculadas>");
  // Points into the reply and doesn't own the page, so it is valid only as long as r holds this
  // object.
  const DataObject* pagina = r->object("Objeto");
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->type().name, "PaginacaoOfNotaFiscal6G1AQy_Sx2");
  EXPECT_EQ(pagina->value("NumeroTotalDeRegistro"), QVariant(2));
  const auto notas = pagina->objects("Itens");
  ASSERT_EQ(notas.size(), 2);
  EXPECT_EQ(notas[0]->type().name, "NotaFiscal4");
  EXPECT_EQ(notas[0]->text("Chave"), "K1");
  EXPECT_EQ(notas[0]->objects("Produtos").value(0)->text("CodigoProduto"), "P1");
  EXPECT_EQ(notas[1]->value("Numero"), QVariant(77));
  // A nil or empty object element: no object, and its flag stays clear.
  EXPECT_EQ(notas[1]->object("Canhoto"), nullptr);
  EXPECT_FALSE(notas[1]->isSpecified("Canhoto"));
  EXPECT_EQ(notas[1]->object("Contabilizacao"), nullptr);
  EXPECT_FALSE(notas[1]->isSpecified("Contabilizacao"));
  // An empty element for a plain value counts as not given, just like the nil Valor below.
  EXPECT_FALSE(notas[1]->isSpecified("Cubagem"));
  EXPECT_FALSE(notas[1]->isSpecified("Valor"));
  EXPECT_TRUE(notas[1]->value("Valor").isNull());
  // This invoice has no Produtos element at all, and the list's flag stays clear as well.
  EXPECT_FALSE(notas[1]->isSpecified("Produtos"));
  // After this line pagina and the pointers in notas dangle and must not be used.
  r.reset();  // the page, its array and both invoices go with the wrapper

  // A nil Objeto never reads as a value.
  stub.setResult("BuscarCanhoto", "<a:CodigoMensagem>404</a:CodigoMensagem><a:Objeto i:nil=\"true\"/>");
  // A CodigoMensagem of 404 is ordinary data in the reply: the call returns its wrapper and
  // doesn't throw.
  r = nfe->call("BuscarCanhoto", {QVariant(3)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->object("Objeto"), nullptr);
  EXPECT_FALSE(r->isSpecified("Objeto"));

  // A value that does not convert names class, member and text.
  stub.setResult("IntegrarNotaFiscal", "<a:Objeto>doze</a:Objeto>");
  try {
    nfe->call("IntegrarNotaFiscal", {});
    // Without this the test would pass silently if the call returned normally, as the check of the
    // message sits in the handler.
    ADD_FAILURE() << "no error";
  } catch (const DataContractError& e) {
    // The message uses the contract's class name, RetornoOfint2 with its digit, not the XML name.
    EXPECT_EQ(e.message(), QString::fromUtf8("Resposta inválida: RetornoOfint2.Objeto com o valor \"doze\""));
  }
  // No result element: no object, no error.
  stub.setResponseContent("SolicitarNotasFiscais", "");
  EXPECT_EQ(nfe->call("SolicitarNotasFiscais", {QVariant(1)}), nullptr);
}

TEST_F(NFe, FaultsAndRefusals) {
  stub.setFault("IntegrarNotasFiscais", "Server", "Token inexistente");
  try {
    nfe->call("IntegrarNotasFiscais", {});
    ADD_FAILURE() << "no fault";
  } catch (const SoapFault& f) {
    EXPECT_EQ(QString::fromUtf8(f.what()), "Token inexistente");
    // The request did carry the token in its header, so this checks that the error text doesn't
    // repeat it.
    EXPECT_FALSE(QString::fromUtf8(f.what()).contains(QString::fromUtf8(kToken)));
  }
  stub.setHttpError("BuscarCanhoto", 503);
  // An HTTP error status surfaces as a NetError, unlike the SOAP fault above, which carries the
  // server's own text.
  EXPECT_THROW(nfe->call("BuscarCanhoto", {QVariant(1)}), NetError);
  EXPECT_THROW(nfe->call("AdicionarCarga", {}), DataContractError);  // not an NF-e operation
  // The class isn't one of the NF-e contract's types, so the name is refused when the object is
  // created and not later at the call.
  EXPECT_THROW(nfe->createObject("CargaIntegracao2"), DataContractError);
  // A stream takes bytes only; an object of another class is refused before anything is sent.
  stub.http().clearRequests();
  EXPECT_THROW(nfe->call("EnviarArquivoXMLNFe", {QVariant(12)}), DataContractError);
  auto outro = nfe->createObject("Canhoto2");
  // The parameter expects a TokenNF2. The argument's class is compared with the contract's before
  // the envelope goes out.
  EXPECT_THROW(nfe->call("IntegrarNotaFiscal", {outro.get()}), DataContractError);
  EXPECT_TRUE(stub.requests().isEmpty());
}

// Every operation of the service: its parameters written in order, its reply read into its wrapper.
TEST_F(NFe, EveryOperationAgainstTheStub) {
  zorda::transport::contracts::testing::callEveryOperation(*nfe, stub);
  // One request per operation, the same 34 that the catalog test counts. An added or removed
  // operation means changing both numbers.
  EXPECT_EQ(stub.requests().size(), 34);
}

}  // namespace

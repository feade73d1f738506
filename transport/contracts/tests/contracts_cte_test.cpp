// The CT-e and MDF-e service clients against the platform's stub: endpoints, golden requests,
// replies read by their declared types, faults and every operation of both services.
#include "operacoes_stub.h"
#include "platform/net/neterror.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/ICTe.h"
#include "transport/contracts/IMDFe.h"
#include "transport/contracts/testing/stubcargasserver.h"

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::dc;
using namespace zorda::transport::contracts;
using zorda::transport::contracts::testing::StubPlatformServer;

namespace {

const QString kCTePath = QStringLiteral("/SGT.WebService/CTe.svc");
const QString kMDFePath = QStringLiteral("/SGT.WebService/MDFe.svc");
const QByteArray kToken = "tok-5c1a";
const QByteArray kWs = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
const QByteArray kEmb = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe";

// One stub serving both services, as the platform does on one host.
class Documentos : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }

  Documentos() : stub(SoapVersion::Soap11, kCTePath) {
    stub.describeService("CTe", "BasicHttpBinding_ICTe");
    stub.alsoServe(kMDFePath);
    // The integration's header, on each service's own transport (a transport holds one endpoint).
    t.headerElements = {SoapElement::string("Token", QString::fromUtf8(kToken)).setAttribute("xmlns", "Token")};
    tm.headerElements = t.headerElements;
    cte = GetICTe(false, stub.endpoint(), &t);
    mdfe = GetIMDFe(false, stub.endpoint().replace(kCTePath, kMDFePath), &tm);
  }

  static QByteArray body(const QByteArray& request) {
    const int from = request.indexOf("<soap:Body>") + 11;
    return request.mid(from, request.indexOf("</soap:Body>") - from);
  }

  StubPlatformServer stub;
  DataContractTransport t;
  DataContractTransport tm;
  std::unique_ptr<ICTe> cte;
  std::unique_ptr<IMDFe> mdfe;
};

TEST_F(Documentos, DefaultAndDescribedEndpoints) {
  qputenv("ZORDA_CARGAS_HOST", "plataforma.exemplo");
  DataContractTransport own;
  GetICTe(false, QString(), &own);
  EXPECT_EQ(own.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/CTe.svc"));
  EXPECT_FALSE(own.useWsdl);
  GetICTe(true, QString(), &own);
  EXPECT_EQ(own.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/CTe.svc?wsdl"));
  EXPECT_TRUE(own.useWsdl);
  EXPECT_EQ(own.wsdlService, "CTe");
  EXPECT_EQ(own.wsdlPort, "BasicHttpBinding_ICTe");
  GetIMDFe(false, QString(), &own);
  EXPECT_EQ(own.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/MDFe.svc"));
  GetIMDFe(true, QString(), &own);
  EXPECT_EQ(own.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/MDFe.svc?wsdl"));
  EXPECT_EQ(own.wsdlService, "MDFe");
  EXPECT_EQ(own.wsdlPort, "BasicHttpBinding_IMDFe");
  qunsetenv("ZORDA_CARGAS_HOST");

  // The port of the service description gives the endpoint; the caller's transport outlives it.
  auto described = GetICTe(true, stub.wsdlAddress(), &own);
  described->call("ReemitirCTesRejeitados", {QVariant(5)});
  described.reset();
  const auto requests = stub.requests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/SGT.WebService/CTe.svc?wsdl");
  EXPECT_EQ(requests[1].target, "/SGT.WebService/CTe.svc");
  EXPECT_EQ(requests[1].header("SOAPAction"), "\"http://tempuri.org/ICTe/ReemitirCTesRejeitados\"");
  EXPECT_EQ(body(own.lastRequest()), body(requests[1].body));

  StubPlatformServer mdfeStub(SoapVersion::Soap11, kMDFePath);
  mdfeStub.describeService("MDFe", "BasicHttpBinding_IMDFe");
  GetIMDFe(true, mdfeStub.wsdlAddress(), &own)->call("SolicitarEncerramentoMDFePorChaveCTe", {QVariant("K")});
  EXPECT_EQ(mdfeStub.requests().value(1).target, kMDFePath);
  EXPECT_EQ(mdfeStub.requests().value(1).header("SOAPAction"),
            "\"http://tempuri.org/IMDFe/SolicitarEncerramentoMDFePorChaveCTe\"");
}

// Golden requests: each written by hand from the wire conventions of the contracts.
TEST_F(Documentos, GoldenRequests) {
  const QByteArray cem(100, 'x');
  const QByteArray cemBase64 = cem.toBase64();

  // A CT-e sent to the platform: its references before its key, the passage ports Cinco first and
  // Um last, a handling code 99 at ordinal 15.
  auto enviado = cte->createObject("CTe3");
  enviado->set("Chave", "43261211222333000181570010000000011000000017");
  DataObject& modal = enviado->create("InformacaoModal");
  modal.set("PortoPassagemUm", 1);
  modal.set("PortoPassagemCinco", 5);
  modal.set("PortoPassagemDois", 2);
  enviado->create("CTeSubstituicao").set("Emitente", 1.5);
  enviado->create("CTeComplementar").set("ChaveCTeComplementado", "KC");
  enviado->create("CTeAnulacao").set("ChaveCTeAnulado", "KA");
  enviado->create("ModalAereo").appendObject("Manuseios").set("InformacaoManuseio", 15);
  enviado->set("Serie", "1");

  // A driver of the road group in the road group's namespace.
  auto rodoviario = cte->createObject("CTe3");
  DataObject& motorista = rodoviario->create("ModalRodoviario").appendObject("Motoristas");
  motorista.set("Nome", "Jo\xc3\xa3o");
  motorista.set("Codigo", 0);

  // The manual MDF-e request: its four lists with their item elements.
  auto manual = mdfe->createObject("MDFeManual2");
  manual->appendObject("ListaCIOT").set("Numero", "123456789012");
  manual->appendObject("ListaValePedagio").set("NumeroComprovante", "VP-1");
  manual->appendObject("Motoristas").set("CPF", "12345678909");
  manual->setItems("ProtocolosDasCargas", {7001, 7002});

  const QDateTime evento(QDate(2026, 12, 20), QTime(9, 15, 30), Qt::UTC);

  const struct {
    const char* what;
    ServiceContract* service;
    const char* operation;
    QList<Argument> arguments;
    QByteArray expected;
  } cases[] = {
      {"the screen's search: four elements in order, Todos by name",
       cte.get(),
       "BuscarCTesPorCarga",
       {QVariant(7001), QVariant(3), QVariant(0), QVariant(3)},
       "<ns1:BuscarCTesPorCarga><ns1:protocoloIntegracaoCarga>7001</ns1:protocoloIntegracaoCarga>"
       "<ns1:tipoDocumentoRetorno>Todos</ns1:tipoDocumentoRetorno><ns1:inicio>0</ns1:inicio>"
       "<ns1:limite>3</ns1:limite></ns1:BuscarCTesPorCarga>"},
      {"no arguments: the ints at 0",
       cte.get(),
       "BuscarCTesPorCarga",
       {},
       "<ns1:BuscarCTesPorCarga><ns1:protocoloIntegracaoCarga>0</ns1:protocoloIntegracaoCarga>"
       "<ns1:tipoDocumentoRetorno>Nenhum</ns1:tipoDocumentoRetorno><ns1:inicio>0</ns1:inicio>"
       "<ns1:limite>0</ns1:limite></ns1:BuscarCTesPorCarga>"},
      {"decimals plain",
       cte.get(),
       "QuitarTituloCTe",
       {QVariant(11), QVariant("2026-12-20"), QVariant("Pago"), QVariant("1.50"), QVariant("0.25")},
       "<ns1:QuitarTituloCTe><ns1:codigoTitulo>11</ns1:codigoTitulo>"
       "<ns1:dataPagamento>2026-12-20</ns1:dataPagamento><ns1:observacao>Pago</ns1:observacao>"
       "<ns1:valorAcrescimo>1.50</ns1:valorAcrescimo><ns1:valorDesconto>0.25</ns1:valorDesconto>"
       "</ns1:QuitarTituloCTe>"},
      {"decimals given no value: 0, never nil",
       cte.get(),
       "QuitarTituloCTe",
       {QVariant(11)},
       "<ns1:QuitarTituloCTe><ns1:codigoTitulo>11</ns1:codigoTitulo>"
       "<ns1:dataPagamento xsi:nil=\"true\"/><ns1:observacao xsi:nil=\"true\"/>"
       "<ns1:valorAcrescimo>0</ns1:valorAcrescimo><ns1:valorDesconto>0</ns1:valorDesconto>"
       "</ns1:QuitarTituloCTe>"},
      {"Sustituicao as the platform spells it",
       cte.get(),
       "AnularCTe",
       {QVariant(5), QVariant("2026-12-01"), QVariant("1234.56"), QVariant("11222333000181"), QVariant("Desacordo"),
        QVariant("Substituto")},

       "<ns1:AnularCTe><ns1:protocoloCTe>5</ns1:protocoloCTe>"
       "<ns1:dataEventoDesacordo>2026-12-01</ns1:dataEventoDesacordo>"
       "<ns1:valorCTeSustituicao>1234.56</ns1:valorCTeSustituicao>"
       "<ns1:cnpjTomador>11222333000181</ns1:cnpjTomador>"
       "<ns1:observacaoCTeAnulacao>Desacordo</ns1:observacaoCTeAnulacao>"
       "<ns1:observacaoCTeSustituicao>Substituto</ns1:observacaoCTeSustituicao></ns1:AnularCTe>"},
      {"keys as string items",
       cte.get(),
       "VerificarSituacaoCTe",
       {Argument::sequence(QVariantList{"K1", "K2"})},
       "<ns1:VerificarSituacaoCTe><ns1:chavesCTe><ns2:string>K1</ns2:string><ns2:string>K2</ns2:string>"
       "</ns1:chavesCTe></ns1:VerificarSituacaoCTe>"},
      {"100 bytes in base64",
       cte.get(),
       "EnviarArquivoXMLCTe",
       {QVariant(cem)},
       "<ns1:EnviarArquivoXMLCTe>"
       "<ns1:arquivo>"
       "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4\r\neHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh"
       "4eHh4eHh4eHh4eHh4eHh4eHh4eA==</ns1:arquivo>"
       "</ns1:EnviarArquivoXMLCTe>"},
      {"no bytes: nil",
       cte.get(),
       "EnviarArquivoXMLCTe",
       {QVariant(QByteArray())},
       "<ns1:EnviarArquivoXMLCTe><ns1:arquivo xsi:nil=\"true\"/></ns1:EnviarArquivoXMLCTe>"},
      {"a CT-e sent",
       cte.get(),
       "EnviarCTe",
       {enviado.get(), QVariant(7001)},
       "<ns1:EnviarCTe><ns1:cte><ns2:CTeAnulacao><ns2:ChaveCTeAnulado>KA</ns2:ChaveCTeAnulado>"
       "</ns2:CTeAnulacao><ns2:CTeComplementar><ns2:ChaveCTeComplementado>KC</ns2:ChaveCTeComplementado>"
       "</ns2:CTeComplementar><ns2:CTeSubstituicao><ns2:Emitente>1.5</ns2:Emitente>"
       "</ns2:CTeSubstituicao><ns2:Chave>43261211222333000181570010000000011000000017</ns2:Chave>"
       "<ns2:InformacaoModal><ns2:PortoPassagemCinco>5</ns2:PortoPassagemCinco>"
       "<ns2:PortoPassagemDois>2</ns2:PortoPassagemDois><ns2:PortoPassagemUm>1</ns2:PortoPassagemUm>"
       "</ns2:InformacaoModal><ns2:ModalAereo><ns2:Manuseios><ns2:ModalAereoManuseio>"
       "<ns2:InformacaoManuseio>Im99</ns2:InformacaoManuseio></ns2:ModalAereoManuseio></ns2:Manuseios>"
       "</ns2:ModalAereo><ns2:Serie>1</ns2:Serie></ns1:cte><ns1:protocoloCarga>7001</ns1:protocoloCarga>"
       "</ns1:EnviarCTe>"},
      {"a road group's driver",
       cte.get(),
       "EnviarCTe",
       {rodoviario.get(), QVariant(7001)},
       "<ns1:EnviarCTe><ns1:cte><ns2:ModalRodoviario><ns2:Motoristas><ns3:Motorista>"
       "<ns3:Codigo>0</ns3:Codigo><ns3:Nome>Jo\xc3\xa3"
       "o</ns3:Nome></ns3:Motorista></ns2:Motoristas>"
       "</ns2:ModalRodoviario></ns1:cte><ns1:protocoloCarga>7001</ns1:protocoloCarga></ns1:EnviarCTe>"},
      {"the MDF-e search: PDF by name",
       mdfe.get(),
       "BuscarMDFesPorCarga",
       {QVariant(7001), QVariant(1), QVariant(0), QVariant(3)},
       "<ns1:BuscarMDFesPorCarga><ns1:protocoloIntegracaoCarga>7001</ns1:protocoloIntegracaoCarga>"
       "<ns1:tipoDocumentoRetorno>PDF</ns1:tipoDocumentoRetorno><ns1:inicio>0</ns1:inicio>"
       "<ns1:limite>3</ns1:limite></ns1:BuscarMDFesPorCarga>"},
      {"a status by name, a plain date-time",
       mdfe.get(),
       "AtualizarSituacaoMDFeAquaviario",
       {QVariant("K-MDFE"), QVariant(6), QVariant("P-1"), QVariant(evento), QVariant("Encerrado"), QVariant("Fim")},

       "<ns1:AtualizarSituacaoMDFeAquaviario><ns1:chaveMDFe>K-MDFE</ns1:chaveMDFe>"
       "<ns1:statusMDFe>Encerrado</ns1:statusMDFe><ns1:protocolo>P-1</ns1:protocolo>"
       "<ns1:dataEvento>2026-12-20T09:15:30Z</ns1:dataEvento>"
       "<ns1:mensagemRetornoSefaz>Encerrado</ns1:mensagemRetornoSefaz><ns1:motivo>Fim</ns1:motivo>"
       "</ns1:AtualizarSituacaoMDFeAquaviario>"},
      {"the manual request's lists",
       mdfe.get(),
       "SolicitarEmissaoMDFe",
       {manual.get()},
       "<ns1:SolicitarEmissaoMDFe><ns1:mdfeManual><ns2:ListaCIOT><ns3:CIOT>"
       "<ns3:Numero>123456789012</ns3:Numero></ns3:CIOT></ns2:ListaCIOT><ns2:ListaValePedagio>"
       "<ns3:ValePedagio><ns3:NumeroComprovante>VP-1</ns3:NumeroComprovante></ns3:ValePedagio>"
       "</ns2:ListaValePedagio><ns2:Motoristas><ns4:Motorista><ns4:CPF>12345678909</ns4:CPF>"
       "</ns4:Motorista></ns2:Motoristas><ns2:ProtocolosDasCargas><ns5:int>7001</ns5:int>"
       "<ns5:int>7002</ns5:int></ns2:ProtocolosDasCargas></ns1:mdfeManual></ns1:SolicitarEmissaoMDFe>"},
      {"an MDF-e upload without bytes: nil",
       mdfe.get(),
       "EnviarArquivoXMLMDFe",
       {QVariant(QByteArray())},
       "<ns1:EnviarArquivoXMLMDFe><ns1:arquivo xsi:nil=\"true\"/></ns1:EnviarArquivoXMLMDFe>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stub.http().clearRequests();
    c.service->call(c.operation, c.arguments);
    const auto r = stub.requests().value(0);
    EXPECT_EQ(r.target, c.service->service().path);
    EXPECT_EQ(r.header("SOAPAction"),
              "\"http://tempuri.org/" + c.service->service().name.toUtf8() + '/' + QByteArray(c.operation) + '"');
    EXPECT_EQ(body(r.body).toStdString(), c.expected.toStdString());
    EXPECT_TRUE(r.body.contains("<soap:Header><Token xmlns=\"Token\">" + kToken + "</Token></soap:Header>"));
  }
}

// The namespaces a request declares: the record sent in Embarcador.CTe, the road group's drivers in
// ObjetosDeValor, the manual MDF-e's lists in theirs.
TEST_F(Documentos, NamespacesOfTheRequests) {
  auto rodoviario = cte->createObject("CTe3");
  rodoviario->create("ModalRodoviario").appendObject("Motoristas").set("Nome", "Ana");
  cte->call("EnviarCTe", {rodoviario.get(), QVariant(1)});
  const QByteArray enviado = stub.requests().last().body;
  EXPECT_TRUE(enviado.contains("xmlns:ns1=\"http://tempuri.org/\"")) << enviado.toStdString();
  EXPECT_TRUE(enviado.contains("xmlns:ns2=\"" + kEmb + "\"")) << enviado.toStdString();
  EXPECT_TRUE(enviado.contains("xmlns:ns3=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor\""))
      << enviado.toStdString();

  auto manual = mdfe->createObject("MDFeManual2");
  manual->appendObject("ListaCIOT").set("Numero", "1");
  manual->appendObject("Motoristas").set("CPF", "2");
  manual->setItems("ProtocolosDasCargas", {3});
  mdfe->call("SolicitarEmissaoMDFe", {manual.get()});
  const QByteArray pedido = stub.requests().last().body;
  EXPECT_EQ(stub.requests().last().target, kMDFePath);
  for (const QByteArray ns :
       {QByteArray("xmlns:ns2=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe\""),
        QByteArray("xmlns:ns3=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe\""),
        QByteArray("xmlns:ns4=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\""),
        QByteArray("xmlns:ns5=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"")})
    EXPECT_TRUE(pedido.contains(ns)) << ns.toStdString() << "\n" << pedido.toStdString();
}

// The CT-e page the screen reads: items as CTe4 with their flags, one without its situation.
TEST_F(Documentos, APageOfCTe) {
  stub.setResult("BuscarCTesPorCarga",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"" + kWs +
                     "\"><b:CTe><b:Chave>K1</b:Chave><b:DataEmissao>20/12/2026 08:00:00</b:DataEmissao>"
                     "<b:Motoristas xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor."
                     "Embarcador.Carga\"><c:Motorista><c:Nome>Ana</c:Nome></c:Motorista></b:Motoristas>"
                     "<b:Numero>101</b:Numero><b:ObservacoesContribuinte xmlns:d=\"http://schemas.datacontract.org/"
                     "2004/07/Dominio.ObjetosDeValor.CTe\"><d:Observacao><d:Descricao>Frete pago</d:Descricao>"
                     "<d:Identificador>OBS1</d:Identificador></d:Observacao></b:ObservacoesContribuinte>"
                     "<b:PDF>JVBERi0=</b:PDF><b:ProtocolosDePedidos xmlns:e=\"http://schemas.microsoft.com/2003/10/"
                     "Serialization/Arrays\"><e:int>7101</e:int><e:int>7102</e:int></b:ProtocolosDePedidos>"
                     "<b:Serie>1</b:Serie><b:SituacaoCTeSefaz>Cancelada</b:SituacaoCTeSefaz><b:XML>&lt;cteProc/&gt;"
                     "</b:XML></b:CTe><b:CTe><b:Chave>K2</b:Chave><b:Numero>102</b:Numero><b:Serie>2</b:Serie>"
                     "</b:CTe></a:Itens><a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto>"
                     "<a:Status>true</a:Status>");
  auto r = cte->call("BuscarCTesPorCarga", {QVariant(7001), QVariant(3), QVariant(0), QVariant(2)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type().name, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2");
  const DataObject* pagina = r->object("Objeto");
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->value("NumeroTotalDeRegistro"), QVariant(2));
  const auto itens = pagina->objects("Itens");
  ASSERT_EQ(itens.size(), 2);
  const DataObject& a = *itens[0];
  EXPECT_EQ(a.type().name, "CTe4");
  EXPECT_EQ(a.items("ProtocolosDePedidos"), QVariantList({7101, 7102}));
  EXPECT_EQ(a.value("Numero"), QVariant(101));
  EXPECT_EQ(a.value("Serie"), QVariant(1));
  EXPECT_EQ(a.text("Chave"), "K1");
  EXPECT_EQ(a.text("DataEmissao"), "20/12/2026 08:00:00");
  EXPECT_EQ(a.ordinal("SituacaoCTeSefaz"), 1);
  EXPECT_EQ(a.text("XML"), "<cteProc/>");
  EXPECT_EQ(a.text("PDF"), "JVBERi0=");
  for (const char* m :
       {"ProtocolosDePedidos", "Numero", "Serie", "Chave", "DataEmissao", "SituacaoCTeSefaz", "XML", "PDF"})
    EXPECT_TRUE(a.isSpecified(m)) << m;
  const auto observacoes = a.objects("ObservacoesContribuinte");
  ASSERT_EQ(observacoes.size(), 1);
  EXPECT_EQ(observacoes[0]->type().name, "Observacao4");
  EXPECT_EQ(observacoes[0]->text("Identificador"), "OBS1");
  ASSERT_EQ(a.objects("Motoristas").size(), 1);
  EXPECT_EQ(a.objects("Motoristas")[0]->type().name, "Motorista4");
  EXPECT_EQ(a.objects("Motoristas")[0]->text("Nome"), "Ana");
  // Absent members: unset, their flags clear; an absent situation reads as Autorizada.
  const DataObject& b = *itens[1];
  EXPECT_FALSE(b.isSpecified("SituacaoCTeSefaz"));
  EXPECT_EQ(b.ordinal("SituacaoCTeSefaz"), 0);
  EXPECT_EQ(b.text("SituacaoCTeSefaz"), "Autorizada");
  EXPECT_FALSE(b.isSpecified("TipoCTE"));
  EXPECT_FALSE(b.isSpecified("ProtocolosDePedidos"));
  EXPECT_TRUE(b.items("ProtocolosDePedidos").isEmpty());
  EXPECT_FALSE(b.isSpecified("PDF"));
  EXPECT_EQ(b.value("Serie"), QVariant(2));
}

// Single objects and lists read by the type each reply declares.
TEST_F(Documentos, RepliesByTheirDeclaredTypes) {
  // BuscarCTePorChave: a CTe3, its Serie text and its dates date-times, the road group's drivers
  // as Motorista3.
  stub.setResult("BuscarCTePorChave",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"" + kEmb +
                     "\"><b:Chave>K9</b:Chave><b:DataEmissao>2026-12-19T10:20:30</b:DataEmissao><b:ModalRodoviario>"
                     "<b:Motoristas xmlns:c=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor\">"
                     "<c:Motorista><c:CPF>12345678909</c:CPF><c:Codigo>4</c:Codigo></c:Motorista></b:Motoristas>"
                     "</b:ModalRodoviario><b:Serie>A1</b:Serie></a:Objeto>");
  auto r = cte->call("BuscarCTePorChave", {QVariant("K9")});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type().name, "RetornoOfCTe_S2VakUsz2");
  const DataObject* registro = r->object("Objeto");
  ASSERT_NE(registro, nullptr);
  EXPECT_EQ(registro->type().name, "CTe3");
  EXPECT_EQ(registro->text("Serie"), "A1");
  EXPECT_EQ(registro->value("DataEmissao").toDateTime().date(), QDate(2026, 12, 19));
  const DataObject* rodoviario = registro->object("ModalRodoviario");
  ASSERT_NE(rodoviario, nullptr);
  ASSERT_EQ(rodoviario->objects("Motoristas").size(), 1);
  EXPECT_EQ(rodoviario->objects("Motoristas")[0]->type().name, "Motorista3");
  EXPECT_EQ(rodoviario->objects("Motoristas")[0]->value("Codigo"), QVariant(4));

  // BuscarCTePorProtocolo: a CTe4.
  stub.setResult("BuscarCTePorProtocolo", "<a:Objeto xmlns:b=\"" + kWs + "\"><b:Serie>3</b:Serie></a:Objeto>");
  r = cte->call("BuscarCTePorProtocolo", {QVariant(9), QVariant(3)});
  ASSERT_NE(r->object("Objeto"), nullptr);
  EXPECT_EQ(r->object("Objeto")->type().name, "CTe4");
  EXPECT_EQ(r->object("Objeto")->value("Serie"), QVariant(3));

  // Lists inside Objeto.
  stub.setResult("VerificarSituacaoCTe",
                 "<a:Objeto xmlns:b=\"" + kWs +
                     "\"><b:SituacaoCTe><b:ChaveCTe>K1</b:ChaveCTe><b:SituacaoDocumento>Aprovado</b:SituacaoDocumento>"
                     "</b:SituacaoCTe><b:SituacaoCTe><b:ChaveCTe>K2</b:ChaveCTe><b:ProtocoloCTe>8</b:ProtocoloCTe>"
                     "<b:SituacaoDocumento>NaoLocalizado</b:SituacaoDocumento></b:SituacaoCTe></a:Objeto>");
  r = cte->call("VerificarSituacaoCTe", {Argument::sequence(QVariantList{"K1", "K2"})});
  EXPECT_EQ(r->type().name, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2");
  auto situacoes = r->objects("Objeto");
  ASSERT_EQ(situacoes.size(), 2);
  EXPECT_EQ(situacoes[0]->type().name, "SituacaoCTe2");
  EXPECT_EQ(situacoes[0]->ordinal("SituacaoDocumento"), 1);
  EXPECT_EQ(situacoes[1]->value("ProtocoloCTe"), QVariant(8));

  stub.setResult("BuscarDadosAverbacao",
                 "<a:Objeto xmlns:b=\"" + kEmb +
                     "\"><b:DadosAverbacao><b:NummeroBooking>BK-1</b:NummeroBooking><b:SeguradoraAverbacao>Quorum"
                     "</b:SeguradoraAverbacao><b:Status>Todos</b:Status><b:tentativasIntegracao>3"
                     "</b:tentativasIntegracao></b:DadosAverbacao></a:Objeto>");
  r = cte->call("BuscarDadosAverbacao", {QVariant("K1")});
  EXPECT_EQ(r->type().name, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2");
  auto averbacoes = r->objects("Objeto");
  ASSERT_EQ(averbacoes.size(), 1);
  EXPECT_EQ(averbacoes[0]->type().name, "DadosAverbacao2");
  EXPECT_EQ(averbacoes[0]->text("NummeroBooking"), "BK-1");
  EXPECT_EQ(averbacoes[0]->ordinal("SeguradoraAverbacao"), 2);
  EXPECT_EQ(averbacoes[0]->ordinal("Status"), 7);
  EXPECT_EQ(averbacoes[0]->value("tentativasIntegracao"), QVariant(3));

  // The MDF-e status by its name.
  stub.setResult("ConsultaStatusMDFePorChaveCTe",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>Autorizado"
                 "</a:Objeto><a:Status>true</a:Status>");
  r = mdfe->call("ConsultaStatusMDFePorChaveCTe", {QVariant("K1")});
  EXPECT_EQ(r->type().name, "RetornoOfStatusMDFeCgwIm_SdB2");
  EXPECT_EQ(r->ordinal("Objeto"), 4);
  EXPECT_TRUE(r->isSpecified("Objeto"));

  // The MDF-e page the screen reads.
  stub.setResult("BuscarMDFesPorCarga",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract."
                 "org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe\"><b:MDFe><b:Chave>KM</b:Chave><b:DataEmissao>"
                 "20/12/2026</b:DataEmissao><b:Numero>55</b:Numero><b:PDF>JVBERi0=</b:PDF><b:Serie>1</b:Serie>"
                 "<b:StatusMDFe>Encerrado</b:StatusMDFe></b:MDFe></a:Itens><a:NumeroTotalDeRegistro>1"
                 "</a:NumeroTotalDeRegistro></a:Objeto>");
  r = mdfe->call("BuscarMDFesPorCarga", {QVariant(7001), QVariant(1), QVariant(0), QVariant(1)});
  ASSERT_NE(r->object("Objeto"), nullptr);
  const auto mdfes = r->object("Objeto")->objects("Itens");
  ASSERT_EQ(mdfes.size(), 1);
  EXPECT_EQ(mdfes[0]->type().name, "MDFe2");
  EXPECT_EQ(mdfes[0]->text("Chave"), "KM");
  EXPECT_EQ(mdfes[0]->value("Numero"), QVariant(55));
  EXPECT_EQ(mdfes[0]->value("Serie"), QVariant(1));
  EXPECT_EQ(mdfes[0]->text("PDF"), "JVBERi0=");
  EXPECT_EQ(mdfes[0]->ordinal("StatusMDFe"), 6);
  EXPECT_FALSE(mdfes[0]->isSpecified("DataAutorizacao"));

  // A CTe4 whose Serie is not a number fails the call, naming the member and the text.
  stub.setResult("BuscarCTes", "<a:Objeto><a:Itens xmlns:b=\"" + kWs +
                                   "\"><b:CTe><b:Serie>A1</b:Serie></b:CTe>"
                                   "</a:Itens></a:Objeto>");
  try {
    cte->call("BuscarCTes", {});
    ADD_FAILURE() << "no error";
  } catch (const DataContractError& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("Resposta inválida: CTe4.Serie com o valor \"A1\""));
  }
}

TEST_F(Documentos, FaultsAndRefusals) {
  stub.setFault("BuscarCTesPorCarga", "Server", "Token inexistente");
  try {
    cte->call("BuscarCTesPorCarga", {QVariant(1)});
    ADD_FAILURE() << "no fault";
  } catch (const SoapFault& f) {
    EXPECT_EQ(QString::fromUtf8(f.what()), "Token inexistente");
    EXPECT_FALSE(QString::fromUtf8(f.what()).contains(QString::fromUtf8(kToken)));
  }
  stub.setHttpError("BuscarMDFesPorCarga", 503);
  EXPECT_THROW(mdfe->call("BuscarMDFesPorCarga", {QVariant(1)}), NetError);
  EXPECT_THROW(cte->call("BuscarMDFesPorCarga", {}), DataContractError);  // not a CT-e operation
  EXPECT_THROW(mdfe->call("BuscarCTesPorCarga", {}), DataContractError);
  EXPECT_THROW(mdfe->createObject("CTe4"), DataContractError);
  stub.http().clearRequests();
  EXPECT_THROW(cte->call("BuscarCTesPorCarga", {QVariant(1), QVariant("Algum")}), DataContractError);
  auto outro = cte->createObject("CTe4");
  EXPECT_THROW(cte->call("EnviarCTe", {outro.get()}), DataContractError);  // the record sent is a CTe3
  EXPECT_TRUE(stub.requests().isEmpty());
}

// Every operation of both services: its parameters written in order, its reply read into its wrapper.
TEST_F(Documentos, EveryOperationAgainstTheStub) {
  zorda::transport::contracts::testing::callEveryOperation(*cte, stub);
  zorda::transport::contracts::testing::callEveryOperation(*mdfe, stub);
  EXPECT_EQ(stub.requests().size(), 53);
}

}  // namespace

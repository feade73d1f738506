#include "platform/net/neterror.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/ICargas.h"
#include "transport/contracts/testing/stubcargasserver.h"

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::dc;
using namespace zorda::transport::contracts;
using zorda::net::testing::StubAnswer;
using zorda::transport::contracts::testing::StubCargasServer;

namespace {

const SoapVersion kVersions[] = {SoapVersion::Soap11, SoapVersion::Soap12};
const QByteArray kToken = "tok-3f9a";

class Cargas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }

  // The body of a request, its envelope's namespace declarations taken out.
  static QByteArray body(const QByteArray& request) {
    const int from = request.indexOf("<soap:Body>") + 11;
    return request.mid(from, request.indexOf("</soap:Body>") - from);
  }

  // The transport the integration sets up: the token in the SOAP header, the texts kept.
  static void integrationTransport(DataContractTransport& t, SoapVersion version) {
    t.version = version;
    // A default namespace of its own, as the platform reads it: <Token xmlns="Token">.
    const SoapElement token = SoapElement::string("Token", QString::fromUtf8(kToken)).setAttribute("xmlns", "Token");
    t.headerElements = {token};
  }
};

TEST_F(Cargas, DefaultAndDescribedEndpoints) {
  qputenv("ZORDA_CARGAS_HOST", "plataforma.exemplo");
  DataContractTransport t;
  GetICargas(false, QString(), &t);
  EXPECT_EQ(t.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/Cargas.svc"));
  EXPECT_FALSE(t.useWsdl);
  GetICargas(true, QString(), &t);
  EXPECT_EQ(t.endpoint, QUrl("https://plataforma.exemplo/SGT.WebService/Cargas.svc?wsdl"));
  EXPECT_EQ(t.wsdlService, "Cargas");
  EXPECT_EQ(t.wsdlPort, "BasicHttpBinding_ICargas");
  qunsetenv("ZORDA_CARGAS_HOST");

  // The described endpoint: the port of the service description, read once.
  StubCargasServer stub;
  auto cargas = GetICargas(true, stub.wsdlAddress(), &t);
  cargas->call("FecharCarga", {QVariant(5)});
  cargas->call("FecharCarga", {QVariant(6)});
  const auto requests = stub.requests();
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, "/SGT.WebService/Cargas.svc?wsdl");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].target, "/SGT.WebService/Cargas.svc");
  EXPECT_EQ(requests[2].method, "POST");

  // A transport given by the caller outlives the binding.
  cargas.reset();
  EXPECT_NO_THROW(GetICargas(false, stub.endpoint(), &t)->call("FecharCarga", {QVariant(7)}));
  // Without one the binding makes its own.
  EXPECT_NO_THROW(GetICargas(false, stub.endpoint())->call("FecharCarga", {QVariant(8)}));
}

// Golden requests for the edge cases of the binding and the wire conventions.
TEST_F(Cargas, GoldenRequests) {
  StubCargasServer stub;
  DataContractTransport t;
  auto cargas = GetICargas(false, stub.endpoint(), &t);

  auto protocolos = ICargas::create("Protocolos4");
  protocolos->set("protocoloIntegracaoCarga", 0);
  auto booking = ICargas::create("Booking2");
  booking->create("Status");
  auto carga = ICargas::create("CargaIntegracao2");
  carga->setItems("Lacres", {"L-1", "L-2"});
  auto produto = ICargas::create("Produto3");
  produto->setObjects("ProdutoLotes", {});

  const struct {
    const char* operation;
    QList<Argument> arguments;
    QByteArray expected;
  } cases[] = {
      {"BuscarCargasPorTransportador", {}, "<ns1:BuscarCargasPorTransportador/>"},
      {"AgruparCargas",
       {Argument::sequence(QVariantList{10, 20})},
       "<ns1:AgruparCargas><ns1:ProtocoloCargas><ns2:int>10</ns2:int><ns2:int>20</ns2:int></ns1:ProtocoloCargas>"
       "</ns1:AgruparCargas>"},
      {"AverbarCarga",
       {QVariant(1), QVariant(2), QVariant("B"), QVariant(3), QVariant("OS"), QVariant(), QVariant("1500.50")},
       "<ns1:AverbarCarga><ns1:protocoloIntegracaoCarga>1</ns1:protocoloIntegracaoCarga><ns1:codigoBooking>2"
       "</ns1:codigoBooking><ns1:numeroBooking>B</ns1:numeroBooking><ns1:codigoOrdemServico>3</ns1:codigoOrdemServico>"
       "<ns1:numeroOrgemServico>OS</ns1:numeroOrgemServico><ns1:forma>Definitiva</ns1:forma><ns1:novoValorMercadoria>"
       "1500.50</ns1:novoValorMercadoria></ns1:AverbarCarga>"},
      {"AverbarCarga",
       {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant("Provisoria")},
       "<ns1:AverbarCarga><ns1:protocoloIntegracaoCarga>0</ns1:protocoloIntegracaoCarga><ns1:codigoBooking>0"
       "</ns1:codigoBooking><ns1:numeroBooking xsi:nil=\"true\"/><ns1:codigoOrdemServico>0</ns1:codigoOrdemServico>"
       "<ns1:numeroOrgemServico xsi:nil=\"true\"/><ns1:forma>Provisoria</ns1:forma><ns1:novoValorMercadoria "
       "xsi:nil=\"true\"/></ns1:AverbarCarga>"},
      {"BuscarSituacaoCarga",
       {protocolos.get()},
       "<ns1:BuscarSituacaoCarga><ns1:protocolo><ns2:protocoloIntegracaoCarga>0</ns2:protocoloIntegracaoCarga>"
       "</ns1:protocolo></ns1:BuscarSituacaoCarga>"},
      {"BuscarSituacaoCarga", {}, "<ns1:BuscarSituacaoCarga><ns1:protocolo xsi:nil=\"true\"/></ns1:BuscarSituacaoCarga>"},
      {"RecebimentoBooking",
       {booking.get()},
       "<ns1:RecebimentoBooking><ns1:booking><ns2:ProtocolReferenceIntegration/><ns2:ClientReference/>"
       "<ns2:Reference/><ns2:ModeOfTransport>0</ns2:ModeOfTransport>"
       "<ns2:TypeOfTransport>0</ns2:TypeOfTransport><ns2:Status><ns2:ShipmentStatus>0</ns2:ShipmentStatus>"
       "<ns2:StatusMaritme xsi:nil=\"true\"/><ns2:StatusAir xsi:nil=\"true\"/></ns2:Status><ns2:Portage "
       "xsi:nil=\"true\"/><ns2:Container xsi:nil=\"true\"/></ns1:booking></ns1:RecebimentoBooking>"},
      {"AdicionarCarga",
       {carga.get()},
       "<ns1:AdicionarCarga><ns1:cargaIntegracao><ns2:Lacres><ns3:string>L-1</ns3:string><ns3:string>L-2"
       "</ns3:string></ns2:Lacres></ns1:cargaIntegracao></ns1:AdicionarCarga>"},
      {"SalvarProduto",
       {produto.get()},
       "<ns1:SalvarProduto><ns1:produto><ns2:ProdutoLotes/></ns1:produto></ns1:SalvarProduto>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    stub.http().clearRequests();
    cargas->call(c.operation, c.arguments);
    const auto r = stub.requests().value(0);
    EXPECT_EQ(r.header("SOAPAction"), "\"http://tempuri.org/ICargas/" + QByteArray(c.operation) + '"');
    EXPECT_EQ(r.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(body(r.body).toStdString(), c.expected.toStdString());
  }
}

TEST_F(Cargas, NamespacesOfTheWholeEnvelope) {
  StubCargasServer stub;
  DataContractTransport t;
  integrationTransport(t, SoapVersion::Soap11);
  auto p = ICargas::create("Protocolos4");
  p->set("protocoloIntegracaoCarga", 41);
  GetICargas(false, stub.endpoint(), &t)->call("BuscarSituacaoCarga", {p.get()});
  EXPECT_EQ(stub.requests().value(0).body,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:ns1=\"http://tempuri.org/\" "
            "xmlns:ns2=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
            "<soap:Header><Token xmlns=\"Token\">" + kToken + "</Token></soap:Header><soap:Body>"
            "<ns1:BuscarSituacaoCarga><ns1:protocolo><ns2:protocoloIntegracaoCarga>41</ns2:protocoloIntegracaoCarga>"
            "</ns1:protocolo></ns1:BuscarSituacaoCarga></soap:Body></soap:Envelope>");
}

TEST_F(Cargas, RepliesReadIntoTheirWrappers) {
  StubCargasServer stub;
  DataContractTransport t;
  auto cargas = GetICargas(false, stub.endpoint(), &t);

  // The two "Pedido" types are told apart by namespace: Carga4 holds Pedido7, Carga3 Pedido6.
  stub.setResult("BuscarCargaPorTransportador",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/"
                 "Dominio.ObjetosDeValor.WebService.Carga\"><b:Pedidos><b:Pedido><b:NumeroPedidoEmbarcador>P1"
                 "</b:NumeroPedidoEmbarcador></b:Pedido></b:Pedidos></a:Objeto>");
  auto r = cargas->call("BuscarCargaPorTransportador", {QVariant(1)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type().name, "RetornoOfCargaVQbIXuKl2");
  const auto pedidos = r->object("Objeto")->objects("Pedidos");
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0]->type().name, "Pedido7");
  EXPECT_EQ(pedidos[0]->text("NumeroPedidoEmbarcador"), "P1");

  stub.setResult("BuscarResumoCargaPorCodigosIntegracao",
                 "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga."
                 "Resumo\"><b:Pedidos><b:Pedido><b:NumeroPedidoEmbarcador>P2</b:NumeroPedidoEmbarcador></b:Pedido>"
                 "</b:Pedidos></a:Objeto>");
  r = cargas->call("BuscarResumoCargaPorCodigosIntegracao", {});
  EXPECT_EQ(r->object("Objeto")->objects("Pedidos").value(0)->type().name, "Pedido6");
  // Left out: flag clear, initial value.
  EXPECT_FALSE(r->isSpecified("CodigoMensagem"));
  EXPECT_EQ(r->value("CodigoMensagem"), QVariant(0));

  // A wrapper without Objeto: the value of ordinal 0, flag clear.
  stub.setResult("SolicitarCancelamentoDaCarga", "<a:CodigoMensagem>200</a:CodigoMensagem>");
  r = cargas->call("SolicitarCancelamentoDaCarga", {QVariant(9), QVariant("m"), QVariant("u")});
  EXPECT_EQ(r->text("Objeto"), "Cancelada");
  EXPECT_FALSE(r->isSpecified("Objeto"));
  EXPECT_TRUE(r->isSpecified("CodigoMensagem"));

  // Arrays of scalars in the arrays namespace.
  stub.setResult("BuscarListaReciboValePedagio",
                 "<a:Objeto xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"><b:string>R1"
                 "</b:string><b:string>R2</b:string></a:Objeto>");
  EXPECT_EQ(cargas->call("BuscarListaReciboValePedagio", {QVariant(1)})->items("Objeto"), QVariantList({"R1", "R2"}));

  // A reply without the result element: no object and no error.
  stub.setResponseContent("FecharCarga", "");
  EXPECT_EQ(cargas->call("FecharCarga", {QVariant(1)}), nullptr);
}

TEST_F(Cargas, FailuresOfACall) {
  StubCargasServer stub;
  HttpSettings quick;
  quick.connectTimeoutMs = 2000;
  quick.readTimeoutMs = 200;
  DataContractTransport t(quick);
  integrationTransport(t, SoapVersion::Soap11);
  auto cargas = GetICargas(false, stub.endpoint(), &t);
  stub.setFault("FecharCarga", "Server", "Carga inexistente");
  stub.setHttpError("LiberarEmissaoSemNFe", 404, "nada");
  stub.setAnswer("ConfirmarImpressaoCarga", StubAnswer::hangUp());
  stub.setAnswer("ConfirmarIntegracaoCarregamento", StubAnswer::silence(2000));
  stub.setResult("LiberarCargaFilaCarregamento", "<a:CodigoMensagem>duzentos</a:CodigoMensagem>");
  const struct {
    const char* operation;
    QString message;
  } cases[] = {
      {"FecharCarga", "Carga inexistente"},
      {"LiberarEmissaoSemNFe", "HTTP/1.1 404 Not Found"},
      {"ConfirmarImpressaoCarga", ""},
      {"ConfirmarIntegracaoCarregamento", ""},
      {"LiberarCargaFilaCarregamento",
       QString::fromUtf8("Resposta inválida: RetornoOfboolean2.CodigoMensagem com o valor \"duzentos\"")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operation);
    try {
      cargas->call(c.operation, {QVariant(1)});
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      const QString text = QString::fromUtf8(e.what());
      if (!c.message.isEmpty()) {
        EXPECT_EQ(text, c.message);
      }
      EXPECT_FALSE(text.contains(QString::fromUtf8(kToken)));
    }
    // The request went, with the token in the header, and is kept.
    EXPECT_TRUE(t.lastRequest().contains("<Token xmlns=\"Token\">" + kToken + "</Token>"));
  }
  EXPECT_THROW(cargas->call("Inexistente", {}), DataContractError);
}

// The load record the integration fills, its 19 members in wire order.
std::unique_ptr<DataObject> integrationRecord() {
  auto c = ICargas::create("CargaIntegracao2");
  c->create("Destinatario").set("CPFCNPJ", "11222333000181");
  c->set("Distancia", "152.5");
  c->set("FecharCargaAutomaticamente", true);
  c->create("Filial").set("CodigoIntegracao", "1");
  c->create("ModeloVeicular").set("CodigoIntegracao", "TRUCK");
  c->appendObject("Motoristas").set("Nome", "Jo\xc3\xa3o");
  c->set("NumeroCarga", "9001");
  c->set("NumeroPedidoEmbarcador", "9001-1");
  c->set("OrdemEntrega", 1);
  c->set("PesoBruto", "1000.000");
  c->set("PesoLiquido", "980.5");
  c->appendObject("Produtos").set("CodigoProduto", "P-1");
  c->create("Remetente").set("CPFCNPJ", "99888777000100");
  c->create("TipoCargaEmbarcador").set("CodigoIntegracao", "RESFRIADO");
  c->create("TipoOperacao").set("CodigoIntegracao", "VENDA");
  c->set("TipoPagamento", "Pago");
  c->set("TipoTomador", "Remetente");
  c->create("TransportadoraEmitente").set("CNPJ", "55444333000100");
  c->create("Veiculo").set("Placa", "ABC1D23");
  return c;
}

const QByteArray kRecord =
    "<ns1:AdicionarCarga><ns1:cargaIntegracao>"
    "<ns2:Destinatario><ns3:CPFCNPJ>11222333000181</ns3:CPFCNPJ></ns2:Destinatario>"
    "<ns2:Distancia>152.5</ns2:Distancia>"
    "<ns2:FecharCargaAutomaticamente>true</ns2:FecharCargaAutomaticamente>"
    "<ns2:Filial><ns4:CodigoIntegracao>1</ns4:CodigoIntegracao></ns2:Filial>"
    "<ns2:ModeloVeicular><ns5:CodigoIntegracao>TRUCK</ns5:CodigoIntegracao></ns2:ModeloVeicular>"
    "<ns2:Motoristas><ns5:Motorista><ns5:Nome>Jo\xc3\xa3o</ns5:Nome></ns5:Motorista></ns2:Motoristas>"
    "<ns2:NumeroCarga>9001</ns2:NumeroCarga>"
    "<ns2:NumeroPedidoEmbarcador>9001-1</ns2:NumeroPedidoEmbarcador>"
    "<ns2:OrdemEntrega>1</ns2:OrdemEntrega>"
    "<ns2:PesoBruto>1000.000</ns2:PesoBruto>"
    "<ns2:PesoLiquido>980.5</ns2:PesoLiquido>"
    "<ns2:Produtos><ns6:Produto><ns6:CodigoProduto>P-1</ns6:CodigoProduto></ns6:Produto></ns2:Produtos>"
    "<ns2:Remetente><ns3:CPFCNPJ>99888777000100</ns3:CPFCNPJ></ns2:Remetente>"
    "<ns2:TipoCargaEmbarcador><ns5:CodigoIntegracao>RESFRIADO</ns5:CodigoIntegracao></ns2:TipoCargaEmbarcador>"
    "<ns2:TipoOperacao><ns5:CodigoIntegracao>VENDA</ns5:CodigoIntegracao></ns2:TipoOperacao>"
    "<ns2:TipoPagamento>Pago</ns2:TipoPagamento>"
    "<ns2:TipoTomador>Remetente</ns2:TipoTomador>"
    "<ns2:TransportadoraEmitente><ns3:CNPJ>55444333000100</ns3:CNPJ></ns2:TransportadoraEmitente>"
    "<ns2:Veiculo><ns7:Placa>ABC1D23</ns7:Placa></ns2:Veiculo>"
    "</ns1:cargaIntegracao></ns1:AdicionarCarga>";

// The integration's four operations in both SOAP versions: golden requests and replies.
TEST_F(Cargas, IntegrationOperationsInBothVersions) {
  for (const SoapVersion version : kVersions) {
    SCOPED_TRACE(version == SoapVersion::Soap11 ? "1.1" : "1.2");
    StubCargasServer stub(version);
    DataContractTransport t;
    integrationTransport(t, version);
    QByteArray before;
    QByteArray after;
    t.beforeExecute = [&](const QByteArray& b) { before = b; };
    t.afterExecute = [&](const QByteArray& b) { after = b; };
    auto cargas = GetICargas(false, stub.endpoint(), &t);

    stub.setResult("AdicionarCarga",
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>18/12/2026</a:DataRetorno><a:Mensagem>OK"
                   "</a:Mensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor."
                   "WebService.Carga\"><b:protocoloIntegracaoCarga>123</b:protocoloIntegracaoCarga>"
                   "<b:protocoloIntegracaoPedido>456</b:protocoloIntegracaoPedido></a:Objeto><a:Status>true</a:Status>");
    stub.setResult("BuscarSituacaoCarga",
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/"
                   "Dominio.ObjetosDeValor.WebService.Carga\"><b:CargaSituacao><b:SituacaoCarga>AgNFe</b:SituacaoCarga>"
                   "</b:CargaSituacao></a:Objeto>");
    stub.setResult("SolicitarCancelamentoDaCarga",
                   "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Recusado</a:Mensagem>"
                   "<a:Objeto>EmCancelamento</a:Objeto>");
    stub.setResult("ConsultarDetalhesCancelamentoDaCarga",
                   "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/"
                   "07/Dominio.ObjetosDeValor.WebService.Carga\"><b:DataCancelamento>17/12/2026</b:DataCancelamento>"
                   "<b:MotivoCancelamento>Erro</b:MotivoCancelamento><b:MotivoRejeicaoCancelamento i:nil=\"true\"/>"
                   "<b:SituacaoCancelamento>CancelamentoRejeitado</b:SituacaoCancelamento><b:UsuarioERP>ZORDA"
                   "</b:UsuarioERP></a:Objeto>");

    const auto record = integrationRecord();
    auto r = cargas->call("AdicionarCarga", {record.get()});
    EXPECT_EQ(body(stub.requests().last().body), kRecord);
    EXPECT_EQ(before, t.lastRequest());
    EXPECT_EQ(after, t.lastResponse());
    EXPECT_EQ(r->value("CodigoMensagem"), QVariant(200));
    EXPECT_EQ(r->object("Objeto")->value("protocoloIntegracaoCarga"), QVariant(123));
    EXPECT_EQ(r->object("Objeto")->value("protocoloIntegracaoPedido"), QVariant(456));

    auto p = ICargas::create("Protocolos4");
    p->set("protocoloIntegracaoCarga", 123);
    r = cargas->call("BuscarSituacaoCarga", {p.get()});
    EXPECT_EQ(r->objects("Objeto").value(0)->text("SituacaoCarga"), "AgNFe");

    r = cargas->call("SolicitarCancelamentoDaCarga", {QVariant(123), QVariant("Erro"), QVariant("ZORDA")});
    EXPECT_EQ(body(stub.requests().last().body),
              "<ns1:SolicitarCancelamentoDaCarga><ns1:protocoloIntegracaoCarga>123</ns1:protocoloIntegracaoCarga>"
              "<ns1:motivoDoCancelamento>Erro</ns1:motivoDoCancelamento><ns1:usuarioERPSolicitouCancelamento>ZORDA"
              "</ns1:usuarioERPSolicitouCancelamento></ns1:SolicitarCancelamentoDaCarga>");
    EXPECT_EQ(r->value("CodigoMensagem"), QVariant(300));
    EXPECT_EQ(r->text("Mensagem"), "Recusado");
    EXPECT_EQ(r->ordinal("Objeto"), 1);

    r = cargas->call("ConsultarDetalhesCancelamentoDaCarga", {QVariant(123)});
    EXPECT_EQ(body(stub.requests().last().body),
              "<ns1:ConsultarDetalhesCancelamentoDaCarga><ns1:protocoloIntegracaoCarga>123"
              "</ns1:protocoloIntegracaoCarga></ns1:ConsultarDetalhesCancelamentoDaCarga>");
    const DataObject* cancelamento = r->object("Objeto");
    ASSERT_NE(cancelamento, nullptr);
    EXPECT_EQ(cancelamento->text("DataCancelamento"), "17/12/2026");
    EXPECT_EQ(cancelamento->text("MotivoCancelamento"), "Erro");
    EXPECT_EQ(cancelamento->text("MotivoRejeicaoCancelamento"), "");
    EXPECT_EQ(cancelamento->ordinal("SituacaoCancelamento"), 2);
    EXPECT_EQ(cancelamento->text("UsuarioERP"), "ZORDA");

    for (const auto& req : stub.requests()) {
      const QByteArray action = "http://tempuri.org/ICargas/" + StubCargasServer::operationOf(req).toUtf8();
      if (version == SoapVersion::Soap11) {
        EXPECT_EQ(req.header("SOAPAction"), '"' + action + '"');
      } else {
        EXPECT_FALSE(req.hasHeader("SOAPAction"));
        EXPECT_EQ(req.header("Content-Type"), "application/soap+xml; charset=utf-8; action=\"" + action + '"');
      }
      EXPECT_TRUE(req.body.contains("<soap:Header><Token xmlns=\"Token\">" + kToken + "</Token></soap:Header>"));
    }
  }
}

// Every operation of the service: its parameters written in order, its reply read into its wrapper.
TEST_F(Cargas, EveryOperationAgainstTheStub) {
  StubCargasServer stub;
  DataContractTransport t;
  auto cargas = GetICargas(false, stub.endpoint(), &t);
  const ServiceDef& service = cargasCatalog().service();
  for (const OperationDef& op : service.operations) {
    SCOPED_TRACE(op.name.toStdString());
    std::vector<std::unique_ptr<DataObject>> keep;
    QList<Argument> arguments;
    for (const ParameterDef& p : op.parameters) {
      switch (p.type.kind) {
        case Kind::Object:
          keep.push_back(std::make_unique<DataObject>(*p.type.cls));
          arguments.append(keep.back().get());
          break;
        case Kind::Array: arguments.append(Argument::sequence(QVariantList())); break;
        case Kind::Enum: arguments.append(QVariant(p.type.enumeration->values.last())); break;
        case Kind::Boolean: arguments.append(QVariant(true)); break;
        case Kind::Decimal: arguments.append(QVariant("2.50")); break;
        case Kind::String: arguments.append(QVariant("x")); break;
        default: arguments.append(QVariant(7));
      }
    }
    stub.setResult(op.name, "<a:CodigoMensagem>201</a:CodigoMensagem>");
    const auto r = cargas->call(op.name, arguments);
    const auto req = stub.requests().last();
    EXPECT_EQ(StubCargasServer::operationOf(req), op.name);
    const QByteArray b = body(req.body);
    EXPECT_TRUE(b.startsWith("<ns1:" + op.name.toUtf8() + (op.parameters.isEmpty() ? "/>" : ">")));
    // The parameter elements in table order.
    qsizetype at = 0;
    for (const ParameterDef& p : op.parameters) {
      const qsizetype next = b.indexOf("<ns1:" + p.name.toUtf8(), at);
      EXPECT_GT(next, at) << p.name.toStdString();
      at = next;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type().name, op.result->name);
    EXPECT_EQ(r->value("CodigoMensagem"), QVariant(201));
  }
  EXPECT_EQ(stub.requests().size(), 101);
}

}  // namespace

// The SOAP contracts of the transport services as the load step registers them: the bytes each one
// puts on the wire at a stub on 127.0.0.1 (SOAPAction, declaration, root element and namespaces,
// parameter order and qualification), the answers read back, and the registrations of the
// risk-management contract against its tables.
#include "platform/net/datacontract.h"
#include "platform/net/testing/stubhttpserver.h"
#include "transport/integrations/ApisulLog.h"
#include "transport/integrations/RegistroContratos.h"
#include "transport/integrations/WSIntegracaoRavex.h"

#include <QApplication>
#include <QSet>

#include <gtest/gtest.h>

using namespace zorda::transport::integrations;
namespace dc = zorda::net::dc;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QString kM = kDc + QStringLiteral("ApisulLog.Integracao.Modelo");
const QString kC = kDc + QStringLiteral("ApisulLog.Integracao.Modelo.Chamada");
const QString kR = kDc + QStringLiteral("ApisulLog.Integracao.Modelo.Retorno");
const QString kP = kDc + QStringLiteral("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
const QString kNR = kDc + QStringLiteral("ApisulLog.Negocio.Integracao.Modelo.Retorno");
const QString kMR = kDc + QStringLiteral("ApisulLog.Modelo.Retorno");
const QString kF = kDc + QStringLiteral("ApisulLog.Modelo.Filtro.SMPPlanoViagem");

const QByteArray kEnvelope =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

QByteArray resposta(const QByteArray& corpo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + kEnvelope + "><soap:Body>" + corpo + "</soap:Body></soap:Envelope>";
}

QString corpo(const StubHttpServer& stub) { return QString::fromUtf8(stub.lastRequest().body); }

// The values of a call, in order.
QList<dc::Argument> valores(std::initializer_list<QVariant> v) {
  QList<dc::Argument> out;
  for (const QVariant& x : v) out.append(dc::Argument(x));
  return out;
}

// ---------------------------------------------------------------- registration

TEST(ContratosSoap, RegisteredOnceWhileLoadedAndDroppedByTheLastExit) {
  // Whatever ran before in this program, start from nothing registered.
  for (int i = 0; i < 8; ++i) RemoveContratosTransporte();
  ASSERT_EQ(dc::Registry::global().find(kContratoRavex), nullptr);
  const int antes = RegistrosContratosTransporte();
  RegistraContratosTransporte();
  RegistraContratosTransporte();  // the host's second initialisation
  EXPECT_EQ(RegistrosContratosTransporte(), antes + 1);
  const auto apisul = dc::Registry::global().find(kContratoApisul);
  ASSERT_NE(apisul, nullptr);
  EXPECT_EQ(dc::Registry::global().names(),
            (QStringList{kContratoApisul, kContratoSafeTrace, kContratoRavex, kContratoVisiLog}));
  RemoveContratosTransporte();
  EXPECT_EQ(dc::Registry::global().find(kContratoApisul), apisul) << "still loaded: nothing undone";
  EXPECT_EQ(&CatalogoApisul(), apisul.get());
  RemoveContratosTransporte();
  EXPECT_TRUE(dc::Registry::global().names().isEmpty());
  // A program without the load step gets them at its first look-up.
  EXPECT_EQ(CatalogoRavex().service().name, kContratoRavex);
  EXPECT_EQ(RegistrosContratosTransporte(), antes + 2);
  EXPECT_THROW(dc::Registry::global().add(kContratoRavex, apisul), dc::DataContractError);
}

// ---------------------------------------------------------------- traceability and route planner

TEST(ContratosSoap, LeitorCarnesWSOnTheWire) {
  StubHttpServer stub;
  stub.setAnswer(QStringLiteral("/LeitorCarnesWS"),
                 StubAnswer::xml(200, resposta("<xmlResponse xmlns=\"http://" + qgetenv("ZORDA_SAFETRACE_HOST") +
                                               "/\"><xmlResult>Recebido com sucesso</xmlResult></xmlResponse>")));
  const dc::Catalog& c = ContratoTransporte(kContratoSafeTrace);
  EXPECT_EQ(c.service().ns, QStringLiteral("http://rastreio.exemplo.test/"));
  // Declared only: a binding of the test's own shows the wire.
  dc::ContractBinding b(c, c.service(), false, stub.url(QStringLiteral("/LeitorCarnesWS")));
  const auto r = b.call(QStringLiteral("xml"), valores({QStringLiteral("<romaneio/>"), QStringLiteral("1"), QStringLiteral("s3gr3d0")}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->text(QStringLiteral("xmlResult")), QStringLiteral("Recebido com sucesso"));
  const auto req = stub.lastRequest();
  ASSERT_TRUE(req.hasHeader("SOAPAction"));
  EXPECT_EQ(req.header("SOAPAction"), "\"\"");
  EXPECT_EQ(req.header("Content-Type"), "text/xml; charset=UTF-8");
  EXPECT_EQ(corpo(stub), QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + kEnvelope +
                                           " xmlns:ns1=\"http://rastreio.exemplo.test/\"><soap:Body><ns1:xml>"
                                           "<ns1:xml>&lt;romaneio/&gt;</ns1:xml><ns1:codigoEmpresa>1</ns1:codigoEmpresa>"
                                           "<ns1:senha>s3gr3d0</ns1:senha></ns1:xml></soap:Body></soap:Envelope>"));
}

// The traceability host belongs to the deployment: without it the other contracts register as
// ever and the traceability contract's look-up refuses, naming the setting.
TEST(ContratosSoap, LeitorCarnesWSRefusedWithoutTheHost) {
  for (int i = 0; i < 8; ++i) RemoveContratosTransporte();
  const QByteArray host = qgetenv("ZORDA_SAFETRACE_HOST");
  qunsetenv("ZORDA_SAFETRACE_HOST");
  RegistraContratosTransporte();
  EXPECT_EQ(dc::Registry::global().names(), (QStringList{kContratoApisul, kContratoRavex, kContratoVisiLog}));
  for (int vez = 0; vez < 2; ++vez) {
    try {
      ContratoTransporte(kContratoSafeTrace);
      ADD_FAILURE() << "registered without a host";
    } catch (const dc::DataContractError& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()),
                QString::fromUtf8("Contrato LeitorCarnesWS não registrado: falta o servidor da Safe Trace "
                                  "(ZORDA_SAFETRACE_HOST ou safetrace/host)."));
    }
  }
  // The refused look-ups left the count alone: one exit step drops them all.
  RemoveContratosTransporte();
  EXPECT_TRUE(dc::Registry::global().names().isEmpty());
  qputenv("ZORDA_SAFETRACE_HOST", host);
  EXPECT_EQ(ContratoTransporte(kContratoSafeTrace).service().ns, QStringLiteral("http://") + QString::fromUtf8(host) + '/');
}

// A contract that does not read registers nothing (the others neither), is reported by each
// look-up until it reads, and leaves the exit step nothing to drop.
TEST(ContratosSoap, AContractThatDoesNotReadRegistersNothing) {
  for (int i = 0; i < 8; ++i) RemoveContratosTransporte();
  qputenv("ZORDA_APISUL_SERVICE_NAMESPACE", "http://servico sem espaco/");
  const int antes = RegistrosContratosTransporte();
  EXPECT_THROW(RegistraContratosTransporte(), dc::DataContractError);
  EXPECT_TRUE(dc::Registry::global().names().isEmpty());
  EXPECT_THROW(ContratoTransporte(kContratoRavex), dc::DataContractError);
  EXPECT_THROW(CatalogoApisul(), dc::DataContractError);
  RemoveContratosTransporte();  // the exit step after a failed load
  EXPECT_EQ(RegistrosContratosTransporte(), antes);
  qunsetenv("ZORDA_APISUL_SERVICE_NAMESPACE");
  EXPECT_EQ(CatalogoApisul().service().ns, QStringLiteral("http://tempuri.org/"));
  EXPECT_EQ(RegistrosContratosTransporte(), antes + 1);
  EXPECT_EQ(dc::Registry::global().names().size(), 4);
}

TEST(ContratosSoap, VisiLogActionsAndRequest) {
  const dc::Catalog& c = ContratoTransporte(kContratoVisiLog);
  const dc::ServiceDef& s = c.service();
  EXPECT_EQ(s.ns, QStringLiteral("http://tempuri.org/"));
  EXPECT_EQ(s.encoding, QStringLiteral("utf-8"));
  const QList<std::pair<QString, QString>> ops{
      {QStringLiteral("getRotas"), QStringLiteral("SeacAut Lote status codRota date")},
      {QStringLiteral("deletePedidosLote"), QStringLiteral("SeacAut Lote Justificativa")},
      {QStringLiteral("getRotasPer"), QStringLiteral("SeacAut Lote status codRota dateI dateF")}};
  ASSERT_EQ(s.operations.size(), ops.size());
  for (const auto& [nome, parametros] : ops) {
    const dc::OperationDef* op = s.operation(nome);
    ASSERT_NE(op, nullptr) << nome.toStdString();
    EXPECT_EQ(s.actionOf(*op), QStringLiteral("http://tempuri.org/") + nome);
    QStringList p;
    for (const auto& d : op->parameters) {
      p << d.name;
      EXPECT_EQ(d.type.kind, dc::Kind::String);
    }
    EXPECT_EQ(p.join(QLatin1Char(' ')), parametros);
    EXPECT_TRUE(op->resultIsScalar);
  }
  StubHttpServer stub;
  stub.setAnswer(QStringLiteral("/rotas.asmx"),
                 StubAnswer::xml(200, resposta("<getRotasResponse xmlns=\"http://tempuri.org/\"><getRotasResult>"
                                               "&lt;rotas/&gt;</getRotasResult></getRotasResponse>")));
  dc::ContractBinding b(c, s, false, stub.url(QStringLiteral("/rotas.asmx")));
  const auto r = b.call(QStringLiteral("getRotas"), valores({QStringLiteral("chave"), QStringLiteral("L7"), QStringLiteral("A"),
                                                              QStringLiteral("R1"), QStringLiteral("2024-03-05")}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->text(QStringLiteral("getRotasResult")), QStringLiteral("<rotas/>"));
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), "\"http://tempuri.org/getRotas\"");
  EXPECT_EQ(stub.lastRequest().header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_TRUE(corpo(stub).endsWith(
      " xmlns:ns1=\"http://tempuri.org/\"><soap:Body><ns1:getRotas><ns1:SeacAut>chave</ns1:SeacAut><ns1:Lote>L7</ns1:Lote>"
      "<ns1:status>A</ns1:status><ns1:codRota>R1</ns1:codRota><ns1:date>2024-03-05</ns1:date></ns1:getRotas>"
      "</soap:Body></soap:Envelope>"))
      << corpo(stub).toStdString();
}

// ---------------------------------------------------------------- trip monitoring

TEST(ContratosSoap, RavexRetornoAtTheTopAndNested) {
  const dc::Catalog& c = CatalogoRavex();
  const QString ns = NamespaceRavex();
  // The reply element Retorno is the element class; the type Retorno derives from it, both written Retorno.
  EXPECT_EQ(c.findClass(ns, QStringLiteral("Retorno"))->name, QStringLiteral("Retorno2"));
  EXPECT_EQ(c.findClass(QStringLiteral("Retorno"))->base, QStringLiteral("Retorno2"));
  const QByteArray retorno = "<Id>12</Id><Mensagem>ok</Mensagem>";
  const auto soap = dc::Reader::reply(resposta("<AutenticarResponse xmlns=\"" + ns.toUtf8() + "\"><AutenticarResult>" +
                                               retorno + "</AutenticarResult></AutenticarResponse>"),
                                      zorda::net::SoapVersion::Soap11, *c.service().operation(QStringLiteral("Autenticar")), c);
  ASSERT_NE(soap, nullptr);
  EXPECT_EQ(soap->type().name, QStringLiteral("Retorno2"));
  const dc::ServiceDef* get = c.service(QStringLiteral("SiviraFullWebServiceHttpGet"));
  ASSERT_NE(get, nullptr);
  const auto http = dc::Reader::reply(resposta("<AutenticarResponse xmlns=\"" + ns.toUtf8() + "\"><AutenticarResult>" +
                                               retorno + "</AutenticarResult></AutenticarResponse>"),
                                      zorda::net::SoapVersion::Soap11, *get->operation(QStringLiteral("Autenticar")), c);
  ASSERT_NE(http, nullptr);
  EXPECT_EQ(http->type().name, QStringLiteral("Retorno"));
  EXPECT_EQ(http->value(QStringLiteral("Id")).toInt(), 12);
  EXPECT_EQ(http->text(QStringLiteral("Mensagem")), QStringLiteral("ok"));
}

TEST(ContratosSoap, RavexTwoRecipientsAndTheHttpTwinsWithAnEmptyAction) {
  auto p = SiviraFullWebServiceSoap::Novo(QStringLiteral("programacao"));
  p->appendObject(QStringLiteral("destinatarios")).set(QStringLiteral("dsCliDestino"), QStringLiteral("Mercado Sol"));
  p->appendObject(QStringLiteral("destinatarios")).set(QStringLiteral("dsCliDestino"), QStringLiteral("Casa Rio"));
  const QString ns = NamespaceRavex();
  const zorda::net::SoapElement e = dc::Writer::object(*p, QStringLiteral("programacao"), ns);
  int destinatarios = 0;
  for (const auto& filho : e.children()) {
    if (filho.name() != QLatin1String("destinatarios")) continue;
    ++destinatarios;
    ASSERT_EQ(filho.children().size(), 2);
    for (const auto& item : filho.children()) EXPECT_EQ(item.name(), QStringLiteral("DestinatarioProgramacao"));
  }
  EXPECT_EQ(destinatarios, 1);

  StubHttpServer stub;
  stub.setAnswer(QStringLiteral("/sivirafull/Service.asmx"),
                 StubAnswer::xml(200, resposta("<CancelarViagemResponse xmlns=\"" + ns.toUtf8() +
                                               "\"><CancelarViagemResult><Id>3</Id></CancelarViagemResult>"
                                               "</CancelarViagemResponse>")));
  const dc::Catalog& c = CatalogoRavex();
  for (const QString& twin : {QStringLiteral("SiviraFullWebServiceHttpGet"), QStringLiteral("SiviraFullWebServiceHttpPost")}) {
    const dc::ServiceDef* s = c.service(twin);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->encoding, QStringLiteral("utf-8"));
    for (const auto& op : s->operations) {
      EXPECT_EQ(s->actionOf(op), QString()) << op.name.toStdString();
      for (const auto& parametro : op.parameters) EXPECT_EQ(parametro.type.kind, dc::Kind::String);
    }
    dc::ContractBinding b(c, *s, false, stub.url(QStringLiteral("/sivirafull/Service.asmx")));
    const auto r = b.call(QStringLiteral("CancelarViagem"), valores({QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("3"),
                                                                     QStringLiteral("9350"), QString(), QString()}));
    ASSERT_NE(r, nullptr);
    // Registered with an empty action: the header goes, empty.
    ASSERT_TRUE(stub.lastRequest().hasHeader("SOAPAction")) << twin.toStdString();
    EXPECT_EQ(stub.lastRequest().header("SOAPAction"), "\"\"") << twin.toStdString();
    // In the default (RPC) style: the operation in the namespace with the SOAP encoding style, each
    // parameter unqualified and typed as text.
    const QString corpo = QString::fromUtf8(stub.lastRequest().body);
    EXPECT_TRUE(corpo.contains(QStringLiteral(":CancelarViagem soap:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"")))
        << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<Login xsi:type=\"xsd:string\">u</Login>"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<IdViagem xsi:type=\"xsd:string\">3</IdViagem>"))) << corpo.toStdString();
  }
  // The SOAP interface itself sends one, the namespace + "/" + the operation.
  dc::ContractBinding soap(c, c.service(), false, stub.url(QStringLiteral("/sivirafull/Service.asmx")));
  soap.call(QStringLiteral("CancelarViagem"),
            valores({QStringLiteral("u"), QStringLiteral("p"), 3, QStringLiteral("9350"), QString(), QString()}));
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), ('"' + ns + QStringLiteral("/CancelarViagem\"")).toUtf8());
  // Document/literal: no encoding style, the parameters in the namespace, untyped.
  const QString literal = QString::fromUtf8(stub.lastRequest().body);
  EXPECT_FALSE(literal.contains(QStringLiteral("encodingStyle"))) << literal.toStdString();
  EXPECT_FALSE(literal.contains(QStringLiteral("<Login"))) << literal.toStdString();
  EXPECT_TRUE(literal.contains(QStringLiteral(":Login>u</"))) << literal.toStdString();
}

// ---------------------------------------------------------------- risk management

TEST(ContratosSoap, ApisulOperationsAsRegistered) {
  const dc::Catalog& c = CatalogoApisul();
  const dc::ServiceDef& s = c.service();
  EXPECT_EQ(s.ns, QStringLiteral("http://tempuri.org/"));
  EXPECT_EQ(s.encoding, QStringLiteral("utf-8"));
  struct Caso {
    const char* op;
    const char* parametro;
    const char* classe;
    QString ns;
    const char* resultado;
    QString resultadoNs;
  };
  const QList<Caso> casos{
      {"InsereSMP", "smp", "SMPModeloIntegracao2", kM, "RetornoInsereSMP2", kR},
      {"BuscaSMP", "buscaSMPModeloIntegracao", "BuscaSMPModeloIntegracao2", kC, "RetornoBuscaSMP2", kR},
      {"BuscaListaSMP", nullptr, nullptr, QString(), "RetornoBuscaListaSMP2", kR},
      {"CancelaSMP", "cancelaSMPModeloIntegracao", "CancelaSMPModeloIntegracao2", kC, "RetornoCancelaSMP2", kR},
      {"InserePontoSMP", "listPontoSMP", nullptr, kM, "RetornoInserePontoSMP2", kR},
      {"FinalizaSMP", "finalizaSMPModeloIntegracao", "FinalizaSMPModeloIntegracao2", kC, "RetornoFinalizaSMP2", kR},
      {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", "BuscaTiposCargaModeloIntegracao2", kC, "RetornoBuscaTiposCarga2", kR},
      {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", "BuscaTipoCargaModeloIntegracao2", kC, "RetornoBuscaTipoCarga2", kR},
      {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", "BuscaSMPPlanoViagemModeloIntegracao2", kC, "RetornoBuscaSMPPlanoViagem2", kR},
      {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", "PreSMPCarregamentoModeloIntegracao2", kM,
       "RetornoAtualizaPreSMPCarregamento2", kR},
      {"ReprogramaSMP", "reprogramacaoModeloIntegracao", "ReprogramaSMPModeloIntegracao2", kM, "RetornoReprogramaSMP2", kR},
      {"InserePreSMP", "preSMP", "PreSMPModeloIntegracao2", kP, "RetornoInserePreSMP2", kNR}};
  ASSERT_EQ(s.operations.size(), casos.size());
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.op);
    const dc::OperationDef* op = s.operation(QString::fromLatin1(k.op));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(s.actionOf(*op), QStringLiteral("http://tempuri.org/ISMP/") + QString::fromLatin1(k.op));
    ASSERT_NE(op->result, nullptr);
    EXPECT_EQ(op->result->name, QString::fromLatin1(k.resultado));
    EXPECT_EQ(op->result->ns, k.resultadoNs);
    EXPECT_FALSE(op->resultIsArray || op->resultIsScalar);
    EXPECT_EQ(op->parameters.first().name, QStringLiteral("token"));
    if (!k.parametro) {
      EXPECT_EQ(op->parameters.size(), 1);
      continue;
    }
    const dc::ParameterDef& p = op->parameters.at(1);
    EXPECT_EQ(p.name, QString::fromLatin1(k.parametro));
    EXPECT_TRUE(p.nillable);
    if (k.classe) {
      ASSERT_NE(p.type.cls, nullptr);
      EXPECT_EQ(p.type.cls->name, QString::fromLatin1(k.classe));
      EXPECT_EQ(p.type.cls->ns, k.ns);
    } else {
      ASSERT_NE(p.type.array, nullptr);
      EXPECT_EQ(p.type.array->ns, k.ns);
      EXPECT_EQ(p.itemName, QStringLiteral("SMPPontoModeloIntegracao"));
      ASSERT_EQ(op->parameters.size(), 3);
      EXPECT_EQ(op->parameters.at(2).name, QStringLiteral("idSMP"));
      EXPECT_EQ(op->parameters.at(2).type.kind, dc::Kind::Long);
      EXPECT_FALSE(op->parameters.at(2).nillable);
    }
  }
}

TEST(ContratosSoap, ApisulTypesArraysAndItemNames) {
  const dc::Catalog& c = CatalogoApisul();
  const QList<std::pair<QString, QStringList>> porNamespace{
      {kM, {"BaseModeloIntegracao", "Coordenada", "MotoristaModeloIntegracao", "PreSMPCarregamentoModeloIntegracao",
            "RastreadorModeloIntegracao", "ReprogramaSMPModeloIntegracao", "SMPModeloIntegracao",
            "SMPPlanoViagemModeloIntegracao", "SMPPlanoViagemPontoInteresseModeloIntegracao", "SMPPontoCargaModeloIntegracao",
            "SMPPontoDocumentoSMPModeloIntegracao", "SMPPontoModeloIntegracao", "SMPPontoReprogramacaoModeloIntegracao",
            "SMPResumidaModeloIntegracao", "TipoCargaModeloIntegracao", "VeiculoModeloIntegracao"}},
      {kC, {"BuscaSMPModeloIntegracao", "BuscaSMPPlanoViagemModeloIntegracao", "BuscaTipoCargaModeloIntegracao",
            "BuscaTiposCargaModeloIntegracao", "CancelaSMPModeloIntegracao", "FinalizaSMPModeloIntegracao"}},
      {kR, {"RetornoAtualizaPreSMPCarregamento", "RetornoBuscaListaSMP", "RetornoBuscaSMP", "RetornoBuscaSMPPlanoViagem",
            "RetornoBuscaTipoCarga", "RetornoBuscaTiposCarga", "RetornoCancelaSMP", "RetornoFinalizaSMP",
            "RetornoInserePontoSMP", "RetornoInsereSMP", "RetornoReprogramaSMP"}},
      {kP, {"PreSMPModeloIntegracao", "PreSMPMotoristaModeloIntegracao", "PreSMPPontoCargaModeloIntegracao",
            "PreSMPPontoModeloIntegracao", "PreSMPRastreadorModeloIntegracao", "PreSMPVeiculoModeloIntegracao"}},
      {kNR, {"RetornoInserePreSMP"}},
      {kMR, {"RetornoMensagem", "RetornoMensagemModelo", "RetornoModelo"}},
      {kF, {"FiltroBuscaSMPPlanoViagem"}}};
  int tipos = 0;
  for (const auto& [ns, nomes] : porNamespace) {
    for (const QString& x : nomes) {
      SCOPED_TRACE(x.toStdString());
      ++tipos;
      const dc::ClassType* elemento = c.findClass(x + QLatin1Char('2'));
      ASSERT_NE(elemento, nullptr);
      EXPECT_EQ(c.findClass(x), elemento) << "the type class X is the element class X2 on the wire";
      EXPECT_EQ(elemento->xmlName, x);
      EXPECT_EQ(elemento->ns, ns);
      EXPECT_EQ(elemento->elementName, x);
      EXPECT_EQ(c.findClass(ns, x), elemento);
    }
  }
  EXPECT_EQ(tipos, 44);
  EXPECT_EQ(c.classes().size(), 44);

  QHash<QString, QString> arrays;
  for (const dc::ArrayType* a : c.arrays()) arrays.insert(a->name, a->ns);
  const QList<std::pair<QString, QStringList>> arraysPorNamespace{
      {kP, {"ArrayOfPreSMPPontoModeloIntegracao", "ArrayOfPreSMPVeiculoModeloIntegracao", "ArrayOfPreSMPRastreadorModeloIntegracao",
            "ArrayOfPreSMPMotoristaModeloIntegracao", "ArrayOfPreSMPPontoCargaModeloIntegracao"}},
      {kM, {"ArrayOfSMPPlanoViagemModeloIntegracao", "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao",
            "ArrayOfSMPResumidaModeloIntegracao", "ArrayOfTipoCargaModeloIntegracao", "ArrayOfSMPPontoReprogramacaoModeloIntegracao",
            "ArrayOfMotoristaModeloIntegracao", "ArrayOfSMPPontoModeloIntegracao", "ArrayOfVeiculoModeloIntegracao",
            "ArrayOfRastreadorModeloIntegracao", "ArrayOfSMPPontoCargaModeloIntegracao",
            "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", "ArrayOfCoordenada"}},
      {kF, {"ArrayOfFiltroBuscaSMPPlanoViagem"}},
      {kMR, {"ArrayOfRetornoMensagem"}}};
  int total = 0;
  for (const auto& [ns, nomes] : arraysPorNamespace)
    for (const QString& a : nomes) {
      ++total;
      EXPECT_EQ(arrays.value(a, QStringLiteral("-")), ns) << a.toStdString();
      EXPECT_EQ(c.findArray(a)->xmlName, a);
    }
  EXPECT_EQ(total, 19);
  EXPECT_EQ(arrays.size(), 19);

  const QStringList itens{
      "SMPModeloIntegracao.Motoristas=MotoristaModeloIntegracao", "SMPModeloIntegracao.Pontos=SMPPontoModeloIntegracao",
      "SMPModeloIntegracao.Rastreadores=RastreadorModeloIntegracao", "SMPModeloIntegracao.Veiculos=VeiculoModeloIntegracao",
      "ReprogramaSMPModeloIntegracao.Pontos=SMPPontoReprogramacaoModeloIntegracao",
      "PreSMPCarregamentoModeloIntegracao.Pontos=SMPPontoModeloIntegracao",
      "PreSMPCarregamentoModeloIntegracao.Veiculos=VeiculoModeloIntegracao",
      "SMPPlanoViagemModeloIntegracao.Motoristas=MotoristaModeloIntegracao",
      "SMPPlanoViagemModeloIntegracao.Pontos=SMPPontoModeloIntegracao",
      "SMPPlanoViagemModeloIntegracao.PontosInteresse=SMPPlanoViagemPontoInteresseModeloIntegracao",
      "SMPPlanoViagemModeloIntegracao.Veiculos=VeiculoModeloIntegracao",
      "PreSMPModeloIntegracao.Motoristas=PreSMPMotoristaModeloIntegracao", "PreSMPModeloIntegracao.Pontos=PreSMPPontoModeloIntegracao",
      "PreSMPModeloIntegracao.Rastreadores=PreSMPRastreadorModeloIntegracao",
      "PreSMPModeloIntegracao.Veiculos=PreSMPVeiculoModeloIntegracao", "VeiculoModeloIntegracao.Rastreadores=RastreadorModeloIntegracao",
      "SMPPontoDocumentoSMPModeloIntegracao.ListDocumentoSMP=SMPPontoDocumentoSMPModeloIntegracao",
      "SMPPontoModeloIntegracao.Cargas=SMPPontoCargaModeloIntegracao", "SMPPontoModeloIntegracao.Coordenadas=Coordenada",
      "SMPPontoModeloIntegracao.Documentos=SMPPontoDocumentoSMPModeloIntegracao",
      "PreSMPPontoModeloIntegracao.Cargas=PreSMPPontoCargaModeloIntegracao", "PreSMPPontoModeloIntegracao.Coordenadas=Coordenada",
      "BuscaSMPPlanoViagemModeloIntegracao.BuscaSMPPlanoViagem=FiltroBuscaSMPPlanoViagem",
      "RetornoModelo.MensagensErro=RetornoMensagem", "RetornoMensagemModelo.MensagensAviso=RetornoMensagem",
      "RetornoMensagemModelo.MensagensSucesso=RetornoMensagem", "RetornoBuscaTiposCarga.TiposCarga=TipoCargaModeloIntegracao",
      "RetornoBuscaSMPPlanoViagem.ListaSMPPlanoViagem=SMPPlanoViagemModeloIntegracao",
      "RetornoBuscaListaSMP.ListaResumidaSMPs=SMPResumidaModeloIntegracao"};
  EXPECT_EQ(itens.size(), 29);
  QSet<QString> declarados;
  for (const dc::ClassType* k : c.classes()) {
    const int herdados = k->derivesFrom.isEmpty() ? 0 : int(c.findClass(k->derivesFrom)->members.size());
    for (int i = herdados; i < k->members.size(); ++i)
      if (k->members.at(i).type.kind == dc::Kind::Array)
        declarados.insert(k->xmlName + QLatin1Char('.') + k->members.at(i).name + QLatin1Char('=') + k->members.at(i).itemName);
  }
  EXPECT_EQ(declarados, QSet<QString>(itens.begin(), itens.end()));

  // The hierarchy the registrations rely on.
  const QList<std::pair<const char*, const char*>> bases{
      {"SMPModeloIntegracao2", "BaseModeloIntegracao2"}, {"ReprogramaSMPModeloIntegracao2", "BaseModeloIntegracao2"},
      {"PreSMPCarregamentoModeloIntegracao2", "BaseModeloIntegracao2"}, {"PreSMPModeloIntegracao2", "BaseModeloIntegracao2"},
      {"MotoristaModeloIntegracao2", "BaseModeloIntegracao2"}, {"RastreadorModeloIntegracao2", "BaseModeloIntegracao2"},
      {"VeiculoModeloIntegracao2", "BaseModeloIntegracao2"}, {"SMPPontoModeloIntegracao2", "BaseModeloIntegracao2"},
      {"SMPPontoCargaModeloIntegracao2", "BaseModeloIntegracao2"}, {"SMPPontoDocumentoSMPModeloIntegracao2", "BaseModeloIntegracao2"},
      {"PreSMPMotoristaModeloIntegracao2", "BaseModeloIntegracao2"}, {"PreSMPRastreadorModeloIntegracao2", "BaseModeloIntegracao2"},
      {"PreSMPVeiculoModeloIntegracao2", "BaseModeloIntegracao2"}, {"PreSMPPontoModeloIntegracao2", "BaseModeloIntegracao2"},
      {"PreSMPPontoCargaModeloIntegracao2", "BaseModeloIntegracao2"},
      {"SMPPontoReprogramacaoModeloIntegracao2", "SMPPontoModeloIntegracao2"},
      {"RetornoMensagemModelo2", "RetornoModelo2"}, {"RetornoFinalizaSMP2", "RetornoModelo2"},
      {"RetornoBuscaTiposCarga2", "RetornoModelo2"}, {"RetornoBuscaSMPPlanoViagem2", "RetornoModelo2"},
      {"RetornoBuscaTipoCarga2", "RetornoModelo2"}, {"RetornoCancelaSMP2", "RetornoModelo2"},
      {"RetornoBuscaListaSMP2", "RetornoModelo2"}, {"RetornoBuscaSMP2", "RetornoModelo2"},
      {"RetornoInserePreSMP2", "RetornoMensagemModelo2"}, {"RetornoReprogramaSMP2", "RetornoMensagemModelo2"},
      {"RetornoAtualizaPreSMPCarregamento2", "RetornoMensagemModelo2"}, {"RetornoInserePontoSMP2", "RetornoMensagemModelo2"},
      {"RetornoInsereSMP2", "RetornoMensagemModelo2"}};
  QSet<QString> derivados;
  for (const auto& [classe, base] : bases) {
    derivados.insert(QString::fromLatin1(classe));
    EXPECT_EQ(c.findClass(QString::fromLatin1(classe))->derivesFrom, QString::fromLatin1(base)) << classe;
  }
  for (const dc::ClassType* k : c.classes())
    if (!derivados.contains(k->name)) EXPECT_EQ(k->derivesFrom, QString()) << k->name.toStdString();
}

class ApisulNoFio : public ::testing::Test {
 protected:
  StubHttpServer stub;
  const QString kCaminho = QStringLiteral("/ApisulLog.Integracao.SMP.svc");
  std::unique_ptr<ISMP> ismp() { return GetISMP(false, stub.url(kCaminho).toString()); }
  QString body() { return corpo(stub); }
};

TEST_F(ApisulNoFio, CancelaSMPActionNamespacesAndAnswer) {
  stub.setAnswer(kCaminho, StubAnswer::xml(200, resposta(
      "<CancelaSMPResponse xmlns=\"http://tempuri.org/\"><CancelaSMPResult xmlns:a=\"" + kR.toUtf8() +
      "\" xmlns:b=\"" + kMR.toUtf8() + "\"><b:MensagensErro><b:RetornoMensagem><b:Codigo>7</b:Codigo>"
      "<b:Mensagem>SMP já iniciada</b:Mensagem></b:RetornoMensagem><b:RetornoMensagem><b:Codigo>9</b:Codigo>"
      "<b:Mensagem>Prazo vencido</b:Mensagem></b:RetornoMensagem></b:MensagensErro><b:TransacaoOk>false</b:TransacaoOk>"
      "<a:SMPCancelada>false</a:SMPCancelada></CancelaSMPResult></CancelaSMPResponse>")));
  auto cancela = ISMP::Novo(QStringLiteral("CancelaSMPModeloIntegracao"));
  cancela->set(QStringLiteral("AnoSMP"), 2024);
  cancela->set(QStringLiteral("NumeroSMP"), 5512);
  const auto r = ismp()->CancelaSMP(90417, *cancela);
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), "\"http://tempuri.org/ISMP/CancelaSMP\"");
  // The parameter element in the service namespace, its members in the namespace of its type.
  EXPECT_TRUE(body().endsWith(
      " xmlns:ns1=\"http://tempuri.org/\" xmlns:ns2=\"" + kC +
      "\"><soap:Body><ns1:CancelaSMP><ns1:token>90417</ns1:token><ns1:cancelaSMPModeloIntegracao>"
      "<ns2:AnoSMP>2024</ns2:AnoSMP><ns2:NumeroSMP>5512</ns2:NumeroSMP></ns1:cancelaSMPModeloIntegracao>"
      "</ns1:CancelaSMP></soap:Body></soap:Envelope>"))
      << body().toStdString();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type().name, QStringLiteral("RetornoCancelaSMP2"));
  EXPECT_FALSE(r->value(QStringLiteral("SMPCancelada")).toBool());
  EXPECT_TRUE(r->isSpecified(QStringLiteral("SMPCancelada")));
  const auto erros = r->objects(QStringLiteral("MensagensErro"));
  ASSERT_EQ(erros.size(), 2);
  EXPECT_EQ(erros.at(0)->type().name, QStringLiteral("RetornoMensagem2"));
  EXPECT_EQ(erros.at(0)->text(QStringLiteral("Mensagem")), QString::fromUtf8("SMP já iniciada"));
  EXPECT_EQ(erros.at(1)->value(QStringLiteral("Codigo")).toInt(), 9);
}

TEST_F(ApisulNoFio, InserePontoSMPThreePointsAndANilParameter) {
  stub.setAnswer(kCaminho, StubAnswer::xml(200, resposta("<InserePontoSMPResponse xmlns=\"http://tempuri.org/\">"
                                                         "<InserePontoSMPResult i:nil=\"true\" xmlns:i="
                                                         "\"http://www.w3.org/2001/XMLSchema-instance\"/>"
                                                         "</InserePontoSMPResponse>")));
  std::vector<std::unique_ptr<DataObject>> pontos;
  QList<const DataObject*> lista;
  for (const char* apelido : {"CD", "Loja 1", "Loja 2"}) {
    pontos.push_back(ISMP::Novo(QStringLiteral("SMPPontoModeloIntegracao2")));
    pontos.back()->set(QStringLiteral("Apelido"), QString::fromLatin1(apelido));
    lista.append(pontos.back().get());
  }
  const auto r = ismp()->Chama(QStringLiteral("InserePontoSMP"),
                               {dc::Argument(QVariant(90417)), dc::Argument::sequence(lista), dc::Argument(QVariant(qlonglong(8800000001LL)))});
  EXPECT_EQ(r, nullptr) << "a nil result";
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), "\"http://tempuri.org/ISMP/InserePontoSMP\"");
  EXPECT_TRUE(body().contains(
      "<ns1:InserePontoSMP><ns1:token>90417</ns1:token><ns1:listPontoSMP>"
      "<ns2:SMPPontoModeloIntegracao><ns2:Apelido>CD</ns2:Apelido></ns2:SMPPontoModeloIntegracao>"
      "<ns2:SMPPontoModeloIntegracao><ns2:Apelido>Loja 1</ns2:Apelido></ns2:SMPPontoModeloIntegracao>"
      "<ns2:SMPPontoModeloIntegracao><ns2:Apelido>Loja 2</ns2:Apelido></ns2:SMPPontoModeloIntegracao>"
      "</ns1:listPontoSMP><ns1:idSMP>8800000001</ns1:idSMP></ns1:InserePontoSMP>"))
      << body().toStdString();
  EXPECT_TRUE(body().contains("xmlns:ns2=\"" + kM + "\"")) << body().toStdString();

  // A null request parameter goes out nil, never left out.
  stub.setAnswer(kCaminho, StubAnswer::xml(200, resposta("<BuscaSMPResponse xmlns=\"http://tempuri.org/\"/>")));
  ismp()->Chama(QStringLiteral("BuscaSMP"), {dc::Argument(QVariant(90417)), dc::Argument()});
  EXPECT_TRUE(body().contains("<ns1:BuscaSMP><ns1:token>90417</ns1:token><ns1:buscaSMPModeloIntegracao xsi:nil=\"true\"/>"
                              "</ns1:BuscaSMP>"))
      << body().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  // The traceability host as a deployment sets it, before the contracts are registered.
  qputenv("ZORDA_SAFETRACE_HOST", "rastreio.exemplo.test");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

/*
 * Pins down the data-contract layer from contract text to wire: parsing a catalog, holding values
 * in a DataObject, writing SOAP elements, reading replies and making a call over HTTP. Most tests
 * parse a contract kept as a raw string, look its types up by name, and compare either a compact
 * text of the written elements or the values read back. Faulty contracts, values and replies stand
 * in tables beside the exact message expected. One test talks to the HTTP stub, for which the
 * fixture creates the application object first.
 */
#include "platform/net/datacontract.h"
#include "platform/net/neterror.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/testapplication.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::dc;

namespace {

// A small contract in the text form: one class of every presence, an enumeration, an object
// array, a scalar array and an operation.
const char* kContract = R"(
prefix http://x/
enum Cor Cor Seg.Enum : Azul Verde Vermelho
enum Livre Livre Seg.Enum open :
array ArrayOfint int
array ArrayOfanyType anyType
array ArrayOfItem Item2
class Item2 Item Seg.A
  Codigo int o
class Item3 Item Seg.B   # the same XML name in another segment
  Nome string o
class Caixa2 Caixa Seg.A
  Ativo boolean o
  Cor Cor o
  Data dateTime on
  Inteiros ArrayOfint on int
  Item Item2 on
  Itens ArrayOfItem on Item
  Livre Livre o
  Numero int o
  Obrigatorio Item2 r
  Opcional Item2 o
  Quanto decimal o
  Qualquer anyType o
  Somente Item2 n
  Texto string on
service IServico http://tempuri.org/ Servico Porta /svc
op Enviar Caixa2 caixa:Caixa2:n cor:Cor:r numero:int:r texto:string:n lista:ArrayOfint:n:int
)";

// Parses kContract anew for each test, so no test sees another's catalog. caixa() relies on Caixa2
// being declared in that text.
class DataContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }
  DataContract() : catalog(Catalog::parse(QString::fromUtf8(kContract))) {}
  std::unique_ptr<Catalog> catalog;
  const ClassType& caixa() const { return *catalog->findClass("Caixa2"); }

  // The children of the written object, without the envelope's prefixes: "name=text" or
  // "name:nil" or "name[children]".
  static QString shape(const SoapElement& e) {
    QStringList parts;
    for (const SoapElement& c : e.children()) {
      // The order of the cases matters. Nil is asked first, since a nil element has neither
      // children nor text and would otherwise print as brackets. Having text, even empty, is what
      // separates an empty string, "Texto=", from an empty sequence, "Inteiros[]".
      if (c.isNil())
        parts << c.name() + ":nil";
      else if (!c.children().isEmpty() || !c.hasText())
        parts << c.name() + "[" + shape(c) + "]";
      else
        parts << c.name() + "=" + c.text();
    }
    return parts.join(' ');
  }
};

TEST_F(DataContract, CatalogResolvesTypesAndWireIdentity) {
  // Both classes are called Item on the wire; the namespace, made of the prefix and the segment,
  // tells them apart.
  EXPECT_EQ(catalog->findClass("http://x/Seg.A", "Item")->name, "Item2");
  EXPECT_EQ(catalog->findClass("http://x/Seg.B", "Item")->name, "Item3");
  const ArrayType* a = catalog->findArray("ArrayOfItem");
  // An array of a class lives in the namespace of its item class, while an array of a scalar goes
  // to the shared arrays namespace.
  EXPECT_EQ(a->ns, "http://x/Seg.A");
  EXPECT_EQ(a->xmlName, "ArrayOfItem");
  EXPECT_EQ(catalog->findArray("ArrayOfint")->ns, kArraysNamespace);
  const OperationDef* op = catalog->service().operation("Enviar");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->parameters.size(), 5);
  // The contract marks caixa with n and cor with r; nillable reflects that letter.
  EXPECT_TRUE(op->parameters[0].nillable);
  EXPECT_FALSE(op->parameters[1].nillable);
}

// Names in braces are filled in from the map, and the segment is appended to the resulting prefix:
// {base}2004/07/ and Seg join into the namespace of A2. The arrays line replaces the namespace
// that scalar arrays get otherwise.
TEST_F(DataContract, CatalogTakesNamespaceBasesAsVariables) {
  const auto c = Catalog::parse("prefix {base}2004/07/\narrays {ser}Arrays\narray ArrayOfint int\nclass A2 A Seg\n  X int o\n"
                                "service I {svc} S P /p\nop Op A2 lista:ArrayOfint:n:int\n",
                                {{"base", "http://b/"}, {"ser", "http://s/"}, {"svc", "urn:svc/"}});
  EXPECT_EQ(c->findClass("A2")->ns, "http://b/2004/07/Seg");
  EXPECT_EQ(c->findArray("ArrayOfint")->ns, "http://s/Arrays");
  EXPECT_EQ(c->service().ns, "urn:svc/");
}

TEST_F(DataContract, CatalogRefusesFaultyText) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"class A2 A S\n  X Nada o\n", "Contrato, linha 0: tipo desconhecido Nada"},
      {"class A2 A S\n  X int o\n  X int o\n", "Contrato, linha 3: membro repetido X"},
      {"class A2 A S\n  X int o\nclass B2 A S\n  Y int o\n", "Contrato, linha 3: tipo repetido A"},
      {"class A2 A S\n  X int x\n", "Contrato, linha 2: presença desconhecida x"},
      {"klass A2 A S\n", "Contrato, linha 1: declaração desconhecida klass"},
      {"array ArrayOfint int\nclass A2 A S\n  X ArrayOfint o\n", "Contrato, linha 0: elemento dos itens de A2.X"},
      {"action http://x/%operationName%\n", "Contrato, linha 1: action antes de um serviço"},
      {"service S http://x/ - - - noaction\naction http://x/\n", "Contrato, linha 2: ação em serviço sem SOAPAction S"},
      {"service S http://x/ - - -\nencoding latin1\n", "Contrato, linha 2: codificação desconhecida latin1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A text that parses without complaint must fail the test too, hence the failure right behind
    // the call. The loop then goes on, with the trace naming the text at fault.
    try {
      Catalog::parse(QString::fromUtf8(c.text));
      ADD_FAILURE() << "accepted";
    } catch (const DataContractError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
  }
}

TEST_F(DataContract, NewObjectHoldsInitialValuesAndClearFlags) {
  DataObject o(caixa());
  // A scalar starts with a value of its own although nothing was assigned: 0, false, an empty
  // text, or the first name of an enumeration. A decimal differs and starts null, so it can be
  // told from an assigned 0.
  EXPECT_EQ(o.value("Numero"), QVariant(0));
  EXPECT_EQ(o.value("Ativo"), QVariant(false));
  EXPECT_EQ(o.value("Texto"), QVariant(QString("")));
  EXPECT_EQ(o.value("Cor"), QVariant("Azul"));
  EXPECT_EQ(o.ordinal("Cor"), 0);
  EXPECT_TRUE(o.value("Quanto").isNull());
  EXPECT_EQ(o.object("Item"), nullptr);
  // A sequence never assigned reads as an empty list, whereas an object never assigned reads as a
  // null pointer.
  EXPECT_TRUE(o.items("Inteiros").isEmpty());
  EXPECT_FALSE(o.isStored("Numero"));
  EXPECT_TRUE(o.isStored("Obrigatorio"));  // no flag: always stored
  EXPECT_TRUE(o.isStored("Somente"));
  // Assigning 0 sets the flag all the same.
  o.set("Numero", 0);
  EXPECT_TRUE(o.isStored("Numero"));
}

TEST_F(DataContract, UnknownMembersAndWrongValuesAreRefusedAtOnce) {
  DataObject o(caixa());
  // Each action is a lambda so that it runs inside the try block below. They share one object,
  // which works because each assignment is expected to be refused.
  const struct {
    std::function<void()> action;
    const char* message;
  } cases[] = {
      {[&] { o.set("Nada", 1); }, "Caixa2 não tem o membro Nada"},
      {[&] { o.set("Numero", "x"); }, "Valor inválido para Caixa2.Numero: \"x\""},
      {[&] { o.set("Cor", "Roxo"); }, "Valor inválido para Caixa2.Cor: \"Roxo\""},
      {[&] { o.set("Cor", 3); }, "Valor inválido para Caixa2.Cor: \"3\""},
      {[&] { o.set("Quanto", "1,5"); }, "Valor inválido para Caixa2.Quanto: \"1,5\""},
      {[&] { o.set("Item", 1); }, "Caixa2.Item não é um valor simples"},
      {[&] { o.setObject("Item", std::make_unique<DataObject>(*catalog->findClass("Item3"))); },
       "Caixa2.Item não aceita Item3"},
      {[&] { o.setItems("Itens", {1}); }, "Caixa2.Itens guarda objetos"},
  };
  // Cor has three names with ordinals 0 to 2, so 3 is the first number out of range. "1,5" fails
  // because decimals take a point. Item3 is refused although its XML name equals that of Item2:
  // the class counts, not the wire name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.action();
      ADD_FAILURE() << "accepted";
    } catch (const DataContractError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
  }
}

TEST_F(DataContract, WritesMembersByPresence) {
  // Nothing is assigned here, so what appears are the members written without regard to a flag.
  DataObject untouched(caixa());
  // Required and nillable-only members always go; the required object holding nothing goes nil.
  EXPECT_EQ(shape(Writer::object(untouched, "c", "n")), "Obrigatorio:nil Somente:nil");

  DataObject o(caixa());
  o.set("Numero", 0);
  o.set("Cor", "Vermelho");
  o.set("Ativo", false);
  // Given as text because a double could not hold these 19 digits; the expected output repeats
  // them unchanged.
  o.set("Quanto", "1234567890.123456789");
  // The offset of minus three hours must reach the wire as -03:00 rather than be converted to UTC,
  // and the seconds not given here appear as 00.
  o.set("Data", QDateTime(QDate(2024, 5, 31), QTime(14, 3), QTimeZone(-3 * 3600)));
  o.setItems("Inteiros", {});  // an empty sequence: an element without children
  o.setObject("Item", nullptr);  // optional and nillable, assigned nothing: nil
  o.setObject("Opcional", nullptr);  // optional only, assigned nothing: absent
  o.create("Obrigatorio").set("Codigo", 7);
  o.appendObject("Itens").set("Codigo", 1);
  // A second item with nothing assigned: it still counts as an item and is written as an empty
  // Item element, since its Codigo was never set.
  o.appendObject("Itens");
  o.set("Qualquer", 5);
  // A null QString is written as empty text, not as nil, although Texto is nillable.
  o.set("Texto", QString());
  // Members come out in the order of the contract, whatever the order of assignment above. Livre
  // was never assigned and Opcional holds nothing, so both are missing.
  EXPECT_EQ(shape(Writer::object(o, "c", "n")),
            "Ativo=false Cor=Vermelho Data=2024-05-31T14:03:00-03:00 Inteiros[] Item:nil "
            "Itens[Item[Codigo=1] Item[]] Numero=0 Obrigatorio[Codigo=7] Quanto=1234567890.123456789 "
            "Qualquer=5 Somente:nil Texto=");

  const SoapElement w = Writer::object(o, "c", "n");
  // Member elements stand in the declaring class's namespace, array items in the array's.
  EXPECT_EQ(w.children().at(0).ns(), "http://x/Seg.A");
  // Index 9 holds because Livre and Opcional are absent; the name is asserted first, so that a
  // shifted order fails clearly. A member of type anyType has to carry its actual type as an
  // attribute, or the reader could not tell an int from a text.
  const SoapElement& any = w.children().at(9);
  ASSERT_EQ(any.name(), "Qualquer");
  ASSERT_EQ(any.attributes().size(), 1);
  EXPECT_EQ(any.attributes()[0].value, "xsd:int");
}

TEST_F(DataContract, WritesOperationParameters) {
  const OperationDef& op = *catalog->service().operation("Enviar");
  // Nothing given: nil for the nillable parameters, initial values for the others.
  EXPECT_EQ(shape(Writer::operation(catalog->service(), op, {})), "caixa:nil cor=Azul numero=0 texto:nil lista:nil");
  DataObject c(caixa());
  c.set("Numero", 3);
  // Arguments go by position. The 2 for cor is an ordinal and becomes Vermelho, the empty string
  // stays an empty element instead of nil, and the sequence writes one element per number, named
  // int as the contract's last field says.
  const SoapElement e = Writer::operation(catalog->service(), op, {&c, QVariant(2), QVariant(10), QVariant(QString("")), Argument::sequence(QVariantList{10, 20})});
  EXPECT_EQ(shape(e), "caixa[Numero=3 Obrigatorio:nil Somente:nil] cor=Vermelho numero=10 texto= lista[int=10 int=20]");
  EXPECT_EQ(e.ns(), "http://tempuri.org/");
  // The items of a scalar array stand in the arrays namespace even though the parameter around
  // them is in the service's.
  EXPECT_EQ(e.children().at(4).children().at(0).ns(), kArraysNamespace);
}

// Wraps a result in the SOAP 1.1 envelope that answers Enviar. The default namespace declared on
// the response also applies to elements in the result that carry no prefix.
QByteArray reply(const QByteArray& result) {
  return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
         "<EnviarResponse xmlns=\"http://tempuri.org/\">" +
         result + "</EnviarResponse></s:Body></s:Envelope>";
}

TEST_F(DataContract, ReadsRepliesIntoObjects) {
  const OperationDef& op = *catalog->service().operation("Enviar");
  // The reply departs from the contract on purpose. Novo is no member and has to be skipped,
  // Numero comes after members declared behind it, and the type x:int is resolved through a prefix
  // bound to the schema namespace rather than by its spelling.
  const QByteArray r = reply(
      "<EnviarResult xmlns:a=\"http://x/Seg.A\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\" "
      "xmlns:x=\"http://www.w3.org/2001/XMLSchema\">"
      "<a:Ativo>true</a:Ativo><a:Cor>Verde</a:Cor><a:Data>2024-05-31T14:03:00-03:00</a:Data>"
      "<a:Inteiros><b:int>4</b:int><b:int>5</b:int></a:Inteiros><a:Item i:nil=\"true\"/>"
      "<a:Itens><a:Item><a:Codigo>9</a:Codigo></a:Item></a:Itens><a:Livre>Qualquer</a:Livre>"
      "<a:Novo>ignorado</a:Novo><a:Quanto>0.10</a:Quanto><a:Qualquer i:type=\"x:int\">12</a:Qualquer>"
      "<a:Numero i:nil=\"true\"/><a:Texto>a &amp; b</a:Texto></EnviarResult>");
  const auto o = Reader::reply(r, SoapVersion::Soap11, op, *catalog);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->value("Ativo"), QVariant(true));
  EXPECT_EQ(o->ordinal("Cor"), 1);
  EXPECT_EQ(o->value("Data").toDateTime().offsetFromUtc(), -3 * 3600);
  EXPECT_EQ(o->items("Inteiros"), QVariantList({4, 5}));
  // An object sent as nil counts as stored while holding nothing, which keeps "sent as nil" apart
  // from "left out".
  EXPECT_TRUE(o->isStored("Item"));
  EXPECT_EQ(o->object("Item"), nullptr);
  ASSERT_EQ(o->objects("Itens").size(), 1);
  EXPECT_EQ(o->objects("Itens")[0]->value("Codigo"), QVariant(9));
  // Livre is declared open and without names, so an unknown text is kept; the closed Cor refuses
  // one.
  EXPECT_EQ(o->text("Livre"), "Qualquer");
  EXPECT_EQ(o->text("Quanto"), "0.10");  // the exact text
  EXPECT_EQ(o->value("Qualquer"), QVariant(12));
  EXPECT_EQ(o->text("Texto"), "a & b");
  // Nil: flag set, initial value.
  EXPECT_TRUE(o->isStored("Numero"));
  EXPECT_EQ(o->value("Numero"), QVariant(0));
  // Left out: flag clear, initial value.
  EXPECT_FALSE(o->isStored("Opcional"));
  EXPECT_EQ(o->object("Opcional"), nullptr);
}

TEST_F(DataContract, RepliesThatDoNotFitFail) {
  const OperationDef& op = *catalog->service().operation("Enviar");
  // A missing result and a nil result both read as a null pointer and not as an error, so callers
  // have to test the pointer.
  EXPECT_EQ(Reader::reply(reply(""), SoapVersion::Soap11, op, *catalog), nullptr);  // no result element
  EXPECT_EQ(Reader::reply(reply("<EnviarResult xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>"),
                          SoapVersion::Soap11, op, *catalog),
            nullptr);
  // The members here have no prefix and so fall into the service's namespace, yet the messages
  // name them: a foreign namespace does not keep a member from being read. For a nested object the
  // message names the inner class, Item2.Codigo, not the path to it.
  const struct {
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {reply("<EnviarResult><Numero>12a</Numero></EnviarResult>"),
       "Resposta inválida: Caixa2.Numero com o valor \"12a\""},
      {reply("<EnviarResult><Cor>Roxo</Cor></EnviarResult>"), "Resposta inválida: Caixa2.Cor com o valor \"Roxo\""},
      {reply("<EnviarResult><Itens><Item><Codigo>x</Codigo></Item></Itens></EnviarResult>"),
       "Resposta inválida: Item2.Codigo com o valor \"x\""},
      {"<!DOCTYPE s [<!ENTITY e \"1\">]>" + reply("<EnviarResult><Numero>&e;</Numero></EnviarResult>"),
       "Resposta com declaração de tipo de documento recusada."},
      {reply("<EnviarResult><Numero>&e;</Numero></EnviarResult>"), nullptr},
      {"<a/>", "A resposta não é um envelope SOAP."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.constData());
    try {
      Reader::reply(c.bytes, SoapVersion::Soap11, op, *catalog);
      ADD_FAILURE() << "accepted";
    } catch (const DataContractError& e) {
      // A value that does not fit its member raises DataContractError; a document that is no
      // acceptable envelope raises XmlError.
      EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    } catch (const XmlError& e) {
      // A null message stands for wording that comes from the XML parser: there the kind of
      // exception is checked and its text is left open.
      if (c.message) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
      }
    }
  }
}

TEST_F(DataContract, FaultsOfBothVersions) {
  const OperationDef& op = *catalog->service().operation("Enviar");
  try {
    // In SOAP 1.2 the code sits in Code/Value and the text in Reason/Text. The code is reported as
    // written, with its prefix.
    Reader::reply("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><s:Fault><s:Code><s:Value>"
                  "s:Receiver</s:Value></s:Code><s:Reason><s:Text>Falhou</s:Text></s:Reason></s:Fault></s:Body>"
                  "</s:Envelope>",
                  SoapVersion::Soap12, op, *catalog);
    ADD_FAILURE();
  } catch (const SoapFault& f) {
    EXPECT_EQ(f.reason(), "Falhou");
    EXPECT_EQ(f.code(), "s:Receiver");
  }
}

TEST_F(DataContract, ServiceDescriptionPortAddress) {
  const QByteArray wsdl =
      "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:s12=\"http://schemas.xmlsoap.org/wsdl/soap12/\">"
      "<service name=\"Servico\"><port name=\"Outra\"><s12:address location=\"http://a/1\"/></port>"
      "<port name=\"Porta\"><s12:address location=\"http://a/2\"/></port></service></definitions>";
  // The service has two ports, and the wanted one is second, so taking the first address found
  // would fail here.
  EXPECT_EQ(portAddress(wsdl, "Servico", "Porta"), QUrl("http://a/2"));
  EXPECT_THROW(portAddress(wsdl, "Servico", "Nenhuma"), XmlError);
  // The description is the one just read successfully with a document type put in front, so the
  // refusal can come from nothing but that declaration.
  EXPECT_THROW(portAddress("<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + wsdl, "Servico", "Porta"),
               XmlError);
}

// The ASMX profile: one namespace for every type, subclasses sharing their base's wire type, members
// without a flag always written (an unset decimal or dateTime as the runtime's defaults), operations
// without result or answering an array, the action namespace + "/" + operation, an interface
// without SOAPAction.
const char* kAsmx = R"(
profile asmx
prefix urn:svc
class Ret2 Retorno
  Id int r
  Texto string o
class Ret Retorno : Ret2
class Reg Reg
  Nome string o
  Quando dateTime r
  Quanto decimal r
  Lista ArrayOfReg o Reg
array ArrayOfReg Reg
service Soap urn:svc Servico Porta /svc.asmx
op Registrar Ret2 Login:string:r Reg:Reg:r
op Registrar2 - Texto:string:r
op Listar ArrayOfReg Login:string:r
service Http urn:svc - - - noaction
op Registrar Ret Texto:string:r
)";

TEST_F(DataContract, AsmxProfile) {
  const auto c = Catalog::parse(QString::fromUtf8(kAsmx));
  EXPECT_EQ(c->profile(), Profile::Asmx);
  // Class lines in this profile have no segment, so the prefix as it stands is the namespace.
  EXPECT_EQ(c->findClass("Reg")->ns, "urn:svc");
  // Ret2 and Ret share the wire name Retorno. A lookup by wire name has to give the base, while a
  // lookup by class name still finds Ret, whose two members are both inherited.
  EXPECT_EQ(c->findClass("urn:svc", "Retorno")->name, "Ret2");
  EXPECT_EQ(c->findClass("Ret")->members.size(), 2);
  const ServiceDef& soap = c->service();
  EXPECT_EQ(soap.actionOf(*soap.operation("Registrar")), "urn:svc/Registrar");
  // A dash in place of the result type means the operation returns nothing, which shows as a null
  // result.
  EXPECT_EQ(soap.operation("Registrar2")->result, nullptr);
  EXPECT_TRUE(soap.operation("Listar")->resultIsArray);
  const ServiceDef* http = c->service("Http");
  ASSERT_NE(http, nullptr);
  EXPECT_FALSE(http->soapAction);
  EXPECT_EQ(http->operation("Registrar")->result->name, "Ret");
  // A service marked noaction yields an empty action instead of one built from its namespace.
  EXPECT_EQ(http->actionOf(*http->operation("Registrar")), "");

  DataObject reg(*c->findClass("Reg"));
  // Quando and Quanto are marked r and appear with default values; Nome and Lista are marked o and
  // stay away until assigned.
  EXPECT_EQ(shape(Writer::object(reg, "Reg", "urn:svc")), "Quando=0001-01-01T00:00:00 Quanto=0");
  reg.set("Nome", "");
  reg.set("Quanto", "12.50");
  // The new item is left untouched on purpose: the defaults must also be written for objects
  // nested in a list.
  reg.appendObject("Lista");
  EXPECT_EQ(shape(Writer::object(reg, "Reg", "urn:svc")),
            "Nome= Quando=0001-01-01T00:00:00 Quanto=12.50 Lista[Reg[Quando=0001-01-01T00:00:00 Quanto=0]]");

  const QByteArray lista =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ListarResponse xmlns=\"urn:svc\">"
      "<ListarResult><Reg><Nome>a</Nome></Reg><Reg><Nome>b</Nome></Reg></ListarResult></ListarResponse></soap:Body>"
      "</soap:Envelope>";
  const auto r = Reader::reply(lista, SoapVersion::Soap11, *soap.operation("Listar"), *c);
  ASSERT_NE(r, nullptr);
  // The reader always returns one object, so an array result is wrapped: the items are found under
  // a member named after the result element, ListarResult.
  const auto itens = r->objects("ListarResult");
  ASSERT_EQ(itens.size(), 2);
  EXPECT_EQ(itens.at(1)->text("Nome"), "b");
  // A response element without content is the normal answer of an operation that returns nothing,
  // and gives a null pointer.
  EXPECT_EQ(Reader::reply("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                          "<Registrar2Response xmlns=\"urn:svc\"/></soap:Body></soap:Envelope>",
                          SoapVersion::Soap11, *soap.operation("Registrar2"), *c),
            nullptr);
}

TEST_F(DataContract, AsmxCallSendsItsAction) {
  const auto c = Catalog::parse(QString::fromUtf8(kAsmx));
  zorda::net::testing::StubHttpServer stub;
  // Only this path has an answer; a call to another one would get the stub's 404 and fail.
  stub.setAnswer("/svc.asmx", zorda::net::testing::StubAnswer::xml(
                                  200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                       "<RegistrarResponse xmlns=\"urn:svc\"><RegistrarResult><Id>5</Id></RegistrarResult>"
                                       "</RegistrarResponse></soap:Body></soap:Envelope>"));
  DataContractTransport t;
  t.endpoint = stub.url("/svc.asmx");
  DataObject reg(*c->findClass("Reg"));
  const DataObject* registro = &reg;
  // The stub works on this same thread, so call() has to let events run while it waits for the
  // reply.
  const auto r = t.call(*c, *c->service().operation("Registrar"), {Argument(QString("eu")), Argument(registro)});
  EXPECT_EQ(r->value("Id").toInt(), 5);
  // SOAP 1.1 sends the action as a quoted string, so the quotes belong to the expected header
  // value.
  EXPECT_EQ(stub.lastRequest().header("SOAPAction"), "\"urn:svc/Registrar\"");
  // Compares the raw bytes, which fixes what the element tests cannot see: the prefix ns1, its
  // single declaration on the envelope, and the parameters in the order of the contract. The
  // untouched Reg contributes its two default values.
  EXPECT_TRUE(stub.lastRequest().body.contains(
      "xmlns:ns1=\"urn:svc\"><soap:Body><ns1:Registrar><ns1:Login>eu</ns1:Login><ns1:Reg><ns1:Quando>0001-01-01T00:00:00"
      "</ns1:Quando><ns1:Quanto>0</ns1:Quanto></ns1:Reg></ns1:Registrar>"))
      << stub.lastRequest().body.toStdString();
}

}  // namespace

namespace {

// Classes deriving from classes with members of their own, the integer ranges and element names.
const char* kDerived = R"(
prefix http://x/
array ArrayOfMsg Msg2
class Msg2 Msg Seg.R
  Codigo int o
class Base2 Base Seg.R
  Erros ArrayOfMsg o Msg
  Ok boolean o
class Meio2 Meio Seg.R
  Avisos ArrayOfMsg o Msg
class Fim2 Fim Seg.F : Meio2
  Ano short o
  Id long o
  Tipo unsignedByte o
class Meio2Pai MeioPai Seg.R
element Fim Fim2
service IS http://tempuri.org/ S P /s
op Busca Fim2 token:int:r
)";

}  // namespace

// The replacement makes Meio2 a subclass of Base2 in a segment of its own. That gives a chain of
// three, Base2, Meio2 and Fim2, with a different namespace at each step, so a member filed under
// the wrong class shows at once.
TEST_F(DataContract, DerivedClassesWriteBaseMembersFirstInTheirNamespaces) {
  // Meio2 derives from Base2 (declared after its user on purpose: order is free).
  const auto c = Catalog::parse(QString::fromUtf8(kDerived).replace("class Meio2 Meio Seg.R", "class Meio2 Meio Seg.M : Base2"));
  const ClassType& fim = *c->findClass("Fim2");
  QStringList names;
  for (const MemberDef& m : fim.members) names << m.name + "@" + m.ns;
  // The furthest base comes first, then each class down the chain. A member keeps the namespace of
  // the class that declares it, not that of the class it is read through.
  EXPECT_EQ(names.join(' '), "Erros@http://x/Seg.R Ok@http://x/Seg.R Avisos@http://x/Seg.M Ano@http://x/Seg.F "
                             "Id@http://x/Seg.F Tipo@http://x/Seg.F");
  // The element subclass is the same type under another name.
  EXPECT_EQ(c->findClass("Fim"), &fim);
  EXPECT_EQ(c->findClass("http://x/Seg.F", "Fim"), &fim);

  DataObject o(fim);
  o.set("Tipo", 2);
  o.set("Ok", true);
}

TEST_F(DataContract, DerivedClassesOnTheWireAndRanges) {
  const auto c = Catalog::parse(QString::fromUtf8(kDerived).replace("class Meio2 Meio Seg.R", "class Meio2 Meio Seg.M : Base2"));
  const ClassType& fim = *c->findClass("Fim2");
  DataObject o(fim);
  // Assigned in reverse on purpose: Tipo belongs to the last class of the chain, Ok to the first.
  // The written order must follow the chain.
  o.set("Tipo", 2);
  o.set("Ok", true);
  o.appendObject("Avisos").set("Codigo", 5);
  const SoapElement w = Writer::object(o, "f", "n");
  // Three of the six members were assigned. Erros, Ano and Id have clear flags and are not
  // written.
  ASSERT_EQ(w.children().size(), 3);
  EXPECT_EQ(w.children().at(0).name() + "@" + w.children().at(0).ns(), "Ok@http://x/Seg.R");
  EXPECT_EQ(w.children().at(1).name() + "@" + w.children().at(1).ns(), "Avisos@http://x/Seg.M");
  EXPECT_EQ(w.children().at(1).children().at(0).ns(), "http://x/Seg.R");  // the item in its class's
  EXPECT_EQ(w.children().at(2).name() + "@" + w.children().at(2).ns(), "Tipo@http://x/Seg.F");

  // The table sits on the edges of each type: short runs from -32768 to 32767 and unsignedByte
  // from 0 to 255. The Id 9007199254740993 is 2^53 + 1, which a double would round to an even
  // neighbour, so it proves that whole numbers do not pass through one. 1e19 is beyond the signed
  // 64-bit limit of about 9.22e18, and 2.5 is not whole.
  const struct {
    const char* member;
    QVariant value;
    bool ok;
  } sets[] = {{"Ano", 32767, true},     {"Ano", -32768, true},   {"Ano", 40000, false}, {"Ano", -32769, false},
              {"Tipo", 255, true},      {"Tipo", 0, true},       {"Tipo", 256, false},  {"Tipo", -1, false},
              {"Id", qlonglong(9007199254740993LL), true},       {"Id", 1e19, false},   {"Id", 2.5, false},
              {"Ano", QString("12a"), false}};
  for (const auto& s : sets) {
    SCOPED_TRACE(std::string(s.member) + "=" + s.value.toString().toStdString());
    // A new object for each row, so that no value carries over.
    DataObject x(fim);
    bool ok = true;
    try {
      x.set(s.member, s.value);
    } catch (const DataContractError& e) {
      ok = false;
      EXPECT_EQ(e.message(), QString("Valor inválido para Fim2.%1: \"%2\"").arg(s.member, s.value.toString()));
    }
    EXPECT_EQ(ok, s.ok);
  }

  // A reply value out of range fails naming the member; base members in the base's namespace read.
  const OperationDef& op = *c->service().operation("Busca");
  // Binds one prefix to each segment, r for the base, m for the middle class and f for the last,
  // so that a reply can place every member in the namespace of its declaring class.
  auto envelope = [](const QString& inner) {
    return ("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<BuscaResponse xmlns=\"http://tempuri.org/\"><BuscaResult xmlns:r=\"http://x/Seg.R\" "
            "xmlns:m=\"http://x/Seg.M\" xmlns:f=\"http://x/Seg.F\">" + inner +
            "</BuscaResult></BuscaResponse></s:Body></s:Envelope>").toUtf8();
  };
  // Msg stands in r although the list around it is in m: items follow their own class, as they do
  // when written.
  const auto r = Reader::reply(envelope("<r:Erros/><r:Ok>true</r:Ok><m:Avisos><r:Msg><r:Codigo>3</r:Codigo></r:Msg>"
                                        "</m:Avisos><f:Ano>2023</f:Ano><f:Id>9007199254740993</f:Id>"),
                               SoapVersion::Soap11, op, *c);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->value("Ok"), QVariant(true));
  EXPECT_EQ(r->objects("Avisos").at(0)->value("Codigo"), QVariant(3));
  EXPECT_EQ(r->value("Ano"), QVariant(2023));
  EXPECT_EQ(r->value("Id"), QVariant(qlonglong(9007199254740993LL)));
  // Each value passes as a number but exceeds its member's range: 40000 for a short, 300 for an
  // unsigned byte, and twenty nines for 64 bits. Wrapping around without a word would turn 300
  // into 44.
  for (const char* bad : {"<f:Ano>40000</f:Ano>", "<f:Tipo>300</f:Tipo>", "<f:Id>99999999999999999999</f:Id>"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Reader::reply(envelope(bad), SoapVersion::Soap11, op, *c), DataContractError);
  }
  // Checks the message alone; that this input throws is already established by the loop above.
  try {
    Reader::reply(envelope("<f:Ano>40000</f:Ano>"), SoapVersion::Soap11, op, *c);
  } catch (const DataContractError& e) {
    EXPECT_EQ(e.message(), "Resposta inválida: Fim2.Ano com o valor \"40000\"");
  }
}

TEST_F(DataContract, DerivedClassFaults) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"prefix p/\nclass A2 A S : Nada\n", "Contrato, linha 2: classe base desconhecida Nada"},
      {"prefix p/\nclass A2 A S : B2\nclass B2 B S : A2\n", "Contrato, linha 2: herança circular em A2"},
      {"prefix p/\nclass A2 A S\n  X int o\nclass B2 B S : A2\n  X int o\n", "Contrato, linha 0: membro repetido B2.X"},
      {"prefix p/\nelement A Nada\n", "Contrato, linha 2: classe desconhecida Nada"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    try {
      Catalog::parse(QString::fromUtf8(k.text));
      ADD_FAILURE() << "accepted";
    } catch (const DataContractError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(k.message));
    }
  }
}

namespace {

// Two texts as one contract: a shared one whose declarations name the contracts declaring them, and
// a service's own.
const char* kShared = R"(
prefix http://x/
stream Corpo http://s/Message @a @b
enum Tipo Tipo Seg.E : Um Dois @a @b=Tipo2
class Parte3 Parte Seg.P @a @b=Parte2/Parte4
  Nome string on
  Tipo Tipo o
class Outra2 Outra Seg.P @b
  X int o
array ArrayOfParte Parte3 @a @b
class Caixa2 Caixa Seg.C @a @b
  Partes ArrayOfParte on Parte
  Principal Parte3 on
)";
// Nota3 and Nota4 share the XML name Nota in two segments. As element names must differ, Nota3
// takes Nota by the rule and Nota4 is given Nota2 explicitly. The text calls the shared type
// Parte3, its name in contract a.
const char* kOwn = R"(
elements
class Nota3 Nota Seg.N
  Parte Parte3 on
class Nota4 Nota Seg.M
element Nota2 Nota4
service ISvc http://tempuri.org/ Svc Porta /Svc.svc
op Enviar Nota3 arquivo:Corpo:r
)";

TEST(DataContractShared, EachContractTakesItsOwnTypesUnderItsNames) {
  const auto a = Catalog::parse(QStringList{kShared, kOwn}, {}, QStringLiteral("a"));
  // Parte3 and Caixa2 from the shared text, Nota3 and Nota4 from the service's own. Outra2 is
  // marked for b alone and must not be counted.
  EXPECT_EQ(a->classes().size(), 4);
  EXPECT_EQ(a->findClass(QStringLiteral("Outra2")), nullptr);
  EXPECT_EQ(a->findClass("http://x/Seg.P", "Parte")->name, "Parte3");
  // Element class names: by rule the XML name, else as declared.
  EXPECT_EQ(a->findClass("Parte")->name, "Parte3");
  EXPECT_EQ(a->findClass("Nota")->name, "Nota3");
  EXPECT_EQ(a->findClass("Nota2")->name, "Nota4");
  EXPECT_EQ(a->findClass("Nota4")->elementName, "Nota2");

  // The other contract: renamed types, and the members naming them follow.
  QString own = QString::fromUtf8(kOwn);
  // In b the shared type is called Parte2, so the service's own text has to use that name. The
  // shared text stays as it is and still says Parte3 inside; those references are what the parser
  // has to translate.
  own.replace("Parte3", "Parte2");
  const auto b = Catalog::parse(QStringList{kShared, own}, {}, QStringLiteral("b"));
  const ClassType* parte = b->findClass("http://x/Seg.P", "Parte");
  EXPECT_EQ(parte->name, "Parte2");
  // In Parte2/Parte4 the part before the slash is the class name and the part behind it the
  // element name. Both lead to the same type.
  EXPECT_EQ(parte->elementName, "Parte4");
  EXPECT_EQ(b->findClass("Parte4"), parte);
  EXPECT_EQ(parte->members.at(1).type.enumeration->name, "Tipo2");
  // Compared by address: the array and the member of Caixa2 must point to the renamed class
  // itself, not to a second copy.
  EXPECT_EQ(b->findArray("ArrayOfParte")->itemClass, parte);
  const ClassType* caixa = b->findClass("Caixa2");
  EXPECT_EQ(caixa->members.at(1).type.cls, parte);
  EXPECT_NE(b->findClass("Outra2"), nullptr);
  // The enumeration is called Tipo2 here, and its name from the other contract must no longer find
  // it.
  EXPECT_EQ(b->findEnum("Tipo"), nullptr);
}

TEST(DataContractShared, StreamBodiesGoAsBase64Lines) {
  const auto a = Catalog::parse(QStringList{kShared, kOwn}, {}, QStringLiteral("a"));
  const ServiceDef& s = a->service();
  const OperationDef& op = *s.operation("Enviar");
  EXPECT_EQ(op.parameters.at(0).type.kind, Kind::Stream);
  // 58 bytes make 20 groups of three, the last one padded, so 80 characters: one full line of 76
  // and a rest of 4. That is just enough to show the line break.
  const QByteArray bytes(58, '\x01');  // 80 characters of base64
  const SoapElement e = Writer::operation(s, op, {QVariant(bytes)});
  const SoapElement& arquivo = e.children().at(0);
  EXPECT_EQ(arquivo.ns(), "http://tempuri.org/");
  // The break stands between lines only; no CRLF follows the last one.
  EXPECT_EQ(arquivo.text(), QString::fromLatin1(bytes.toBase64().left(76) + "\r\n" + bytes.toBase64().mid(76)));
  // Empty content is sent as nil, the same as an argument not given.
  EXPECT_TRUE(Writer::operation(s, op, {QVariant(QByteArray())}).children().at(0).isNil());
  EXPECT_TRUE(Writer::operation(s, op, {}).children().at(0).isNil());
  // A text is not quietly turned into bytes: the caller has to choose an encoding and pass a
  // QByteArray.
  EXPECT_THROW(Writer::operation(s, op, {QVariant("texto")}), DataContractError);
}

TEST(DataContractShared, FaultsNameTheTextAndLine) {
  // Each text counts its lines from 1, and the second one is called "Contrato 2". The second case
  // also shows that a class left open at the end of one text does not reach into the next. In the
  // first, the class name A collides with the element name that A2 receives by rule.
  const struct {
    QStringList texts;
    const char* message;
  } cases[] = {
      {{"class A2 A S\n", "elements\nclass A B S\n"}, "Contrato, linha 0: o elemento A de A2 já é outro nome"},
      {{"class A2 A S\n", "\n  X int o\n"}, "Contrato 2, linha 2: membro fora de uma classe"},
      {{"class A2 A S @a\n  X Nada o\n", ""}, "Contrato, linha 0: tipo desconhecido Nada"},
      {{"class A2 A S\nelement B A2\nelement C A2\n"}, "Contrato, linha 3: segundo elemento de A2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      Catalog::parse(c.texts, {}, QStringLiteral("a"));
      ADD_FAILURE() << "accepted";
    } catch (const DataContractError& e) {
      EXPECT_EQ(e.message().toStdString(), c.message);
    }
  }
  // A declaration for other contracts only is not read at all.
  EXPECT_NO_THROW(Catalog::parse(QStringList{"class A2 A S @b\n  X Nada o\n"}, {}, QStringLiteral("a")));
}

// The document services' rules: a nil or empty object element read leaves its member unset; a
// plain decimal parameter given nothing goes out "0". Without the declarations the same text keeps
// the layer's own rules (flag set, nil).
TEST(DataContractShared, DocumentRulesForEmptyObjectsAndPlainDecimals) {
  const QString text = QStringLiteral(R"(
prefix http://x/
class Item2 Item Seg.A
  Codigo int o
class Caixa2 Caixa Seg.A
  Cheio Item2 on
  Nulo Item2 on
  Quanto decimal o
  Vazio Item2 on
service ISvc http://tempuri.org/ Svc Porta /Svc.svc
op Enviar Caixa2 tara:decimal:r
)");
  const QByteArray bytes = reply(
      "<EnviarResult xmlns:a=\"http://x/Seg.A\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
      "<a:Cheio><a:Codigo>4</a:Codigo></a:Cheio><a:Nulo i:nil=\"true\"/><a:Quanto/><a:Vazio/></EnviarResult>");
  // The rules come as a text of their own in front, so both catalogs are built from the same
  // contract and differ by these three declarations alone.
  const auto documento = Catalog::parse(QStringList{QStringLiteral("empty objects unset\nempty members nil\nplain decimals zero\n"), text},
                                        {}, QStringLiteral("a"));
  const auto proprio = Catalog::parse(text);

  const auto lido = Reader::reply(bytes, SoapVersion::Soap11, *documento->service().operation("Enviar"), *documento);
  ASSERT_NE(lido, nullptr);
  EXPECT_TRUE(lido->isStored("Cheio"));
  EXPECT_EQ(lido->object("Cheio")->value("Codigo"), QVariant(4));
  // Nil and empty give the same result under these rules, so a reader of the object cannot tell
  // them apart. An element with content, Cheio, is stored as usual.
  EXPECT_FALSE(lido->isStored("Nulo"));
  EXPECT_EQ(lido->object("Nulo"), nullptr);
  EXPECT_FALSE(lido->isStored("Vazio"));
  EXPECT_EQ(lido->object("Vazio"), nullptr);
  EXPECT_FALSE(lido->isStored("Quanto"));
  // (An empty decimal element does not read there: it is no decimal.)
  const auto antigo = Reader::reply(QByteArray(bytes).replace("<a:Quanto/>", ""), SoapVersion::Soap11, *proprio->service().operation("Enviar"), *proprio);
  EXPECT_TRUE(antigo->isStored("Nulo"));
  EXPECT_EQ(antigo->object("Nulo"), nullptr);
  EXPECT_TRUE(antigo->isStored("Vazio"));

  // A decimal set to nothing: nil, although its flags do not make it nillable.
  DataObject caixa(*documento->findClass("Caixa2"));
  // Quanto is the one member assigned, so it is child 0 when it is written at all.
  caixa.set("Quanto", QVariant());
  EXPECT_TRUE(Writer::object(caixa, "c", "http://x/").children().at(0).isNil());
  DataObject caixaPropria(*proprio->findClass("Caixa2"));
  caixaPropria.set("Quanto", QVariant());
  // Under the layer's own rules the same assignment writes nothing, since Quanto is optional but
  // not nillable.
  EXPECT_TRUE(Writer::object(caixaPropria, "c", "http://x/").children().isEmpty());

  const ServiceDef& s = documento->service();
  const SoapElement semValor = Writer::operation(s, *s.operation("Enviar"), {});
  EXPECT_FALSE(semValor.children().at(0).isNil());
  EXPECT_EQ(semValor.children().at(0).text(), "0");
  // The zero stands in for a missing argument and does not touch one that is given.
  EXPECT_EQ(Writer::operation(s, *s.operation("Enviar"), {QVariant("12.5")}).children().at(0).text(), "12.5");
  EXPECT_TRUE(Writer::operation(proprio->service(), *proprio->service().operation("Enviar"), {}).children().at(0).isNil());
}

}  // namespace

// The typed classes of the document services against the platform's stub: what a call built from
// them sends, and what they read of the stub's answers.
#include "platform/net/neterror.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/DocumentosTipos.h"
#include "transport/contracts/testing/stubcargasserver.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace zorda::net;
using namespace zorda::net::dc;
using namespace zorda::transport::contracts;
using zorda::transport::contracts::testing::StubPlatformServer;

namespace {

// The stub is built on kNFePath, and the fixture finds that same text in the stub's endpoint to
// derive the other two addresses. The three constants must therefore stay exact paths, leading
// slash and case included.
const QString kNFePath = QStringLiteral("/SGT.WebService/NFe.svc");
const QString kCTePath = QStringLiteral("/SGT.WebService/CTe.svc");
const QString kMDFePath = QStringLiteral("/SGT.WebService/MDFe.svc");
// The canned replies declare these namespaces themselves, under the prefixes b and e, for the
// members inside a page's items and for the elements of a list.
const QByteArray kWsCTe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
const QByteArray kWsMDFe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe";
const QByteArray kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

// One stub answers for all three services, while each service object has a transport of its own.
// Every test gets a fresh fixture, so recorded requests and prepared answers do not carry over
// from one test to the next.
class DocumentosTipos : public ::testing::Test {
 protected:
  // Qt's networking needs an application object, so it is made once, before the first test of the
  // suite builds the fixture. The plain TEST cases further down make no calls and do without it.
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }

  DocumentosTipos() : stub(SoapVersion::Soap11, kNFePath) {
    stub.alsoServe(kCTePath);
    stub.alsoServe(kMDFePath);
    nfe = GetINFe(false, stub.endpoint(), &tn);
    // QString::replace edits in place, so it works on a temporary copy. An endpoint ending in
    // /SGT.WebService/NFe.svc becomes one ending in /SGT.WebService/CTe.svc. Were kNFePath not
    // found, the address would stay unchanged and the calls would go to the NF-e path.
    cte = GetICTe(false, QString(stub.endpoint()).replace(kNFePath, kCTePath), &tc);
    mdfe = GetIMDFe(false, QString(stub.endpoint()).replace(kNFePath, kMDFePath), &tm);
  }

  // Cuts out what stands between the Body tags, so that tests compare the operation alone and not
  // the envelope around it.
  static QByteArray body(const QByteArray& request) {
    // 11 is the length of "<soap:Body>". The tag must appear exactly so, with the soap prefix and
    // no attributes; a change in how the envelope is written has to be followed here.
    const int from = request.indexOf("<soap:Body>") + 11;
    return request.mid(from, request.indexOf("</soap:Body>") - from);
  }

  StubPlatformServer stub;
  // The transports are declared before the service objects that were given their addresses.
  // Members are destroyed in reverse order, so each transport outlives its user; keep this order.
  DataContractTransport tn, tc, tm;
  std::unique_ptr<INFe> nfe;
  std::unique_ptr<ICTe> cte;
  std::unique_ptr<IMDFe> mdfe;
};

// The binding as the screen builds it: the NF-e's own Protocolos4 with the two protocols, one
// TokenNF2 with its type and token in that order, no endorsement.
TEST_F(DocumentosTipos, TheBindingSendsTheTypedObjects) {
  // The answer is stored under the operation's name and has to be in place before the call. Its
  // members carry the prefix a, which this text uses without declaring.
  stub.setResult("IntegrarNotasFiscais", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>Vinculada</a:Mensagem>"
                                         "<a:Objeto>true</a:Objeto><a:Status>true</a:Status>");
  // The call receives pointers to this object's data and to the token, not the objects themselves,
  // so both are locals that live until the call has returned.
  nfe::Protocolos4 protocolos;
  protocolos.setprotocoloIntegracaoCarga(123);
  protocolos.setprotocoloIntegracaoPedido(456);
  nfe::TokenNF2 token;
  // The token is set before the type on purpose: the expected body has the type first, which shows
  // that the order on the wire does not come from the order of the setters.
  token.setToken(QStringLiteral("a1b2"));
  token.setTipoNotaFiscalIntegrada(nfe::TipoNotaFiscalIntegrada::Faturamento);
  nfe::RetornoOfboolean2 r(nfe->call(QStringLiteral("IntegrarNotasFiscais"),
                                     {&protocolos.dados(), nfe::ArrayOfTokenNF({&token})}));
  // A fatal check, because the next statement indexes the first request.
  ASSERT_EQ(stub.requests().size(), 1);
  // The whole body is compared, so an extra element fails the test too, such as an empty
  // endorsement written for a member that was never set.
  EXPECT_EQ(body(stub.requests()[0].body),
            "<ns1:IntegrarNotasFiscais><ns1:protocolo><ns2:protocoloIntegracaoCarga>123</ns2:protocoloIntegracaoCarga>"
            "<ns2:protocoloIntegracaoPedido>456</ns2:protocoloIntegracaoPedido></ns1:protocolo>"
            "<ns1:TokensXMLNotasFiscais><ns3:TokenNF><ns3:TipoNotaFiscalIntegrada>Faturamento"
            "</ns3:TipoNotaFiscalIntegrada><ns3:Token>a1b2</ns3:Token></ns3:TokenNF></ns1:TokensXMLNotasFiscais>"
            "</ns1:IntegrarNotasFiscais>");
  EXPECT_EQ(r.CodigoMensagem(), 200);
  EXPECT_EQ(r.Mensagem(), "Vinculada");
  EXPECT_TRUE(r.Objeto());
  EXPECT_TRUE(r.Status());
}

// A type never set is written nowhere, though it reads as Faturamento; an endorsement set goes out.
TEST_F(DocumentosTipos, ATokenWithoutTypeAndOneWithEndorsement) {
  stub.setResult("IntegrarNotasFiscais", "<a:CodigoMensagem>200</a:CodigoMensagem>");
  nfe::TokenNF2 sem;
  sem.setToken(QStringLiteral("t1"));
  // The getter alone cannot tell an unset type from a chosen Faturamento; only isSpecified can.
  // Code that cares about the difference must ask for the flag.
  EXPECT_EQ(sem.TipoNotaFiscalIntegrada(), nfe::TipoNotaFiscalIntegrada::Faturamento);
  EXPECT_FALSE(sem.isSpecified(QStringLiteral("TipoNotaFiscalIntegrada")));
  EXPECT_FALSE(sem.AverbacaoNF().has_value());
  nfe::TokenNF2 com;
  com.setTipoNotaFiscalIntegrada(nfe::TipoNotaFiscalIntegrada::RemessaPallet);
  // The create call returns a wrapper over the endorsement now held by the token, so the chained
  // setter changes the token itself, as the read two lines below confirms.
  com.criaAverbacaoNF().setNumeroAverbacao(QStringLiteral("AV-9"));
  ASSERT_TRUE(com.AverbacaoNF().has_value());
  EXPECT_EQ(com.AverbacaoNF()->NumeroAverbacao(), "AV-9");
  // A default Argument stands for a null parameter. It is still written, as an element with
  // xsi:nil, whereas an unset member of an object is left out altogether.
  nfe->call(QStringLiteral("IntegrarNotasFiscais"), {Argument(), nfe::ArrayOfTokenNF({&sem, &com})});
  // The prefixes are numbered as namespaces come into use: with a nil protocolo the token's
  // namespace gets ns2, where the previous test had ns3. value(0) yields an empty request if none
  // was recorded, so the comparison fails without reading outside the list.
  EXPECT_EQ(body(stub.requests().value(0).body),
            "<ns1:IntegrarNotasFiscais><ns1:protocolo xsi:nil=\"true\"/><ns1:TokensXMLNotasFiscais><ns2:TokenNF>"
            "<ns2:Token>t1</ns2:Token></ns2:TokenNF><ns2:TokenNF><ns2:AverbacaoNF><ns3:NumeroAverbacao>AV-9"
            "</ns3:NumeroAverbacao></ns2:AverbacaoNF><ns2:TipoNotaFiscalIntegrada>RemessaPallet"
            "</ns2:TipoNotaFiscalIntegrada></ns2:TokenNF></ns1:TokensXMLNotasFiscais></ns1:IntegrarNotasFiscais>");
}

// The upload's reply read through the text wrapper: its token, or no token at all.
TEST_F(DocumentosTipos, TheUploadReply) {
  stub.setResult("EnviarArquivoXMLNFe", "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>tk-1</a:Objeto>");
  nfe::RetornoOfstring2 r(nfe->call(QStringLiteral("EnviarArquivoXMLNFe"), {QVariant(QByteArray("<nfeProc/>"))}));
  EXPECT_EQ(r.CodigoMensagem(), 200);
  EXPECT_EQ(r.Objeto(), "tk-1");
  EXPECT_TRUE(r.isSpecified(QStringLiteral("Objeto")));

  // Replaces the answer given above for the same operation; this one leaves Objeto out.
  stub.setResult("EnviarArquivoXMLNFe", "<a:CodigoMensagem>201</a:CodigoMensagem><a:Mensagem>Sem token</a:Mensagem>");
  nfe::RetornoOfstring2 semObjeto(nfe->call(QStringLiteral("EnviarArquivoXMLNFe"), {QVariant(QByteArray("x"))}));
  EXPECT_EQ(semObjeto.Mensagem(), "Sem token");
  // An absent text reads as empty, so the flag is what separates "no token sent" from an empty
  // token.
  EXPECT_FALSE(semObjeto.isSpecified(QStringLiteral("Objeto")));
  EXPECT_TRUE(semObjeto.Objeto().isEmpty());
}

// A reply of another class, or none, is refused by the wrapper, never read as this one.
TEST_F(DocumentosTipos, AWrapperRefusesAnotherClassOrNoReply) {
  stub.setResult("IntegrarNotasFiscais", "<a:CodigoMensagem>200</a:CodigoMensagem>");
  // This operation answers with the boolean class, as the first test shows, so its reply is a real
  // object of the wrong type for the text wrapper.
  auto booleano = nfe->call(QStringLiteral("IntegrarNotasFiscais"), {});
  EXPECT_THROW(nfe::RetornoOfstring2(std::move(booleano)), DataContractError);
  EXPECT_THROW(nfe::RetornoOfstring2(std::unique_ptr<DataObject>()), DataContractError);
  // The loads service's Protocolos4 is not the NF-e's.
  nfe::Protocolos4 p;
  // Types are compared by the address of their catalog entry. An equal name in another service's
  // catalog is therefore still a different type.
  EXPECT_EQ(&p.dados().type(), nfeCatalog().findClass(QStringLiteral("Protocolos4")));
  EXPECT_NE(&p.dados().type(), cargasCatalog().findClass(QStringLiteral("Protocolos4")));
}

// The CT-e page as the screen reads it: the eight members, their flags, the page's count.
TEST_F(DocumentosTipos, APageOfCTe) {
  // The first item fills every member that is read; the second has only Chave, Numero and Serie,
  // to show what the absent ones give.
  stub.setResult("BuscarCTesPorCarga",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem>OK</a:Mensagem><a:Objeto><a:Itens xmlns:b=\"" +
                     kWsCTe +
                     "\"><b:CTe><b:Chave>K1</b:Chave><b:DataEmissao>2026-12-20T08:00:00</b:DataEmissao>"
                     "<b:Numero>101</b:Numero><b:PDF>JVBERi0=</b:PDF><b:ProtocolosDePedidos xmlns:e=\"" +
                     kArrays +
                     "\"><e:int>7101</e:int><e:int>7102</e:int></b:ProtocolosDePedidos>"
                     "<b:Serie>1</b:Serie><b:SituacaoCTeSefaz>Cancelada</b:SituacaoCTeSefaz><b:XML>&lt;cteProc/&gt;"
                     "</b:XML></b:CTe><b:CTe><b:Chave>K2</b:Chave><b:Numero>102</b:Numero><b:Serie>2</b:Serie>"
                     "</b:CTe></a:Itens><a:NumeroTotalDeRegistro>5</a:NumeroTotalDeRegistro></a:Objeto>");
  cte::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 r(cte->call(
      QStringLiteral("BuscarCTesPorCarga"),
      {QVariant(7001), QVariant(static_cast<int>(cte::TipoDocumentoRetorno::Todos)), QVariant(0), QVariant(2)}));
  EXPECT_TRUE(body(stub.requests().value(0).body).contains("<ns1:tipoDocumentoRetorno>Todos</ns1:tipoDocumentoRetorno>"));
  EXPECT_EQ(r.CodigoMensagem(), 200);
  EXPECT_EQ(r.Mensagem(), "OK");
  ASSERT_TRUE(r.Objeto().has_value());
  // The total is independent of the page's length: it says 5 while the page holds 2 items.
  EXPECT_EQ(r.Objeto()->NumeroTotalDeRegistro(), 5);
  const auto itens = r.Objeto()->Itens();
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].Chave(), "K1");
  EXPECT_EQ(itens[0].DataEmissao(), "2026-12-20T08:00:00");
  EXPECT_EQ(itens[0].Numero(), 101);
  EXPECT_EQ(itens[0].Serie(), 1);
  // PDF() hands over the base64 text as received; decoding is left to the caller. Here JVBERi0=
  // gives the five bytes %PDF-.
  EXPECT_EQ(QByteArray::fromBase64(itens[0].PDF().toLatin1()), "%PDF-");
  EXPECT_EQ(itens[0].ProtocolosDePedidos(), (QList<int>{7101, 7102}));
  EXPECT_EQ(itens[0].SituacaoCTeSefaz(), cte::SituacaoCTeSefaz::Cancelada);
  // The reply carries the document escaped as text, and the getter returns it with the escapes
  // resolved.
  EXPECT_EQ(itens[0].XML(), "<cteProc/>");
  // Absent situation: flag clear, reads as Autorizada; absent lists and texts read empty.
  EXPECT_FALSE(itens[1].isSpecified(QStringLiteral("SituacaoCTeSefaz")));
  EXPECT_EQ(itens[1].SituacaoCTeSefaz(), cte::SituacaoCTeSefaz::Autorizada);
  EXPECT_TRUE(itens[1].ProtocolosDePedidos().isEmpty());
  EXPECT_TRUE(itens[1].PDF().isEmpty());
  EXPECT_FALSE(itens[1].isSpecified(QStringLiteral("XML")));
}

// A refused search with a nil page: no page object, the code and message read.
TEST_F(DocumentosTipos, ARefusedSearchHasNoPage) {
  // The nil attribute needs its own namespace, so the element declares the prefix i itself.
  stub.setResult("BuscarCTesPorCarga", "<a:CodigoMensagem>404</a:CodigoMensagem><a:Mensagem>Carga inexistente"
                                       "</a:Mensagem><a:Objeto i:nil=\"true\" xmlns:i=\"http://www.w3.org/2001/"
                                       "XMLSchema-instance\"/>");
  cte::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 r(cte->call(QStringLiteral("BuscarCTesPorCarga"), {}));
  EXPECT_EQ(r.CodigoMensagem(), 404);
  EXPECT_EQ(r.Mensagem(), "Carga inexistente");
  // A nil page counts as no page, so callers must test the optional before reaching for its items
  // or total.
  EXPECT_FALSE(r.Objeto().has_value());
}

// The MDF-e page: the members the screen stores and the others of the class.
TEST_F(DocumentosTipos, APageOfMDFe) {
  stub.setResult("BuscarMDFesPorCarga",
                 "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"" + kWsMDFe +
                     "\"><b:MDFe><b:Chave>M1</b:Chave><b:ChavesDeCTe xmlns:e=\"" + kArrays +
                     "\"><e:string>K1</e:string></b:ChavesDeCTe><b:DataEmissao>20/12/2026 09:30:00</b:DataEmissao>"
                     "<b:Numero>55</b:Numero><b:PDF>JVBERi0=</b:PDF><b:Protocolo>9</b:Protocolo>"
                     "<b:Serie>3</b:Serie><b:StatusMDFe>Encerrado</b:StatusMDFe><b:UFDestino>SP</b:UFDestino>"
                     "<b:UFOrigem>PR</b:UFOrigem></b:MDFe><b:MDFe><b:Numero>56</b:Numero></b:MDFe></a:Itens>"
                     "<a:NumeroTotalDeRegistro>2</a:NumeroTotalDeRegistro></a:Objeto>");
  mdfe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 r(mdfe->call(
      QStringLiteral("BuscarMDFesPorCarga"),
      {QVariant(7001), QVariant(static_cast<int>(mdfe::TipoDocumentoRetorno::PDF)), QVariant(0), QVariant(3)}));
  EXPECT_TRUE(body(stub.requests().value(0).body).contains("<ns1:tipoDocumentoRetorno>PDF</ns1:tipoDocumentoRetorno>"));
  ASSERT_TRUE(r.Objeto().has_value());
  const auto itens = r.Objeto()->Itens();
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].Chave(), "M1");
  EXPECT_EQ(itens[0].ChavesDeCTe(), QStringList{"K1"});
  // The date is plain text here, kept just as sent: day first, unlike the ISO form in the CT-e
  // page.
  EXPECT_EQ(itens[0].DataEmissao(), "20/12/2026 09:30:00");
  EXPECT_EQ(itens[0].Numero(), 55);
  EXPECT_EQ(itens[0].Protocolo(), 9);
  EXPECT_EQ(itens[0].Serie(), 3);
  EXPECT_EQ(itens[0].StatusMDFe(), mdfe::StatusMDFe::Encerrado);
  EXPECT_EQ(itens[0].UFDestino(), "SP");
  EXPECT_EQ(itens[0].UFOrigem(), "PR");
  EXPECT_EQ(QByteArray::fromBase64(itens[0].PDF().toLatin1()), "%PDF-");
  EXPECT_FALSE(itens[0].isSpecified(QStringLiteral("DataAutorizacao")));
  // An absent object member reads as a null pointer, to be tested before use.
  EXPECT_EQ(itens[0].TransportadoraEmitente(), nullptr);
  EXPECT_FALSE(itens[1].isSpecified(QStringLiteral("StatusMDFe")));
  EXPECT_EQ(itens[1].Numero(), 56);
}

// Built by hand (as the demo's platform answers), each member set marks only itself.
TEST(DocumentosTiposNovos, SettersMarkTheirMember) {
  cte::CTe4 c;
  c.setProtocolosDePedidos({1, 2});
  c.setSituacaoCTeSefaz(cte::SituacaoCTeSefaz::AnuladoGerencialmente);
  QStringList marcados;
  // Only members that keep a flag can be asked about. The names are gathered in the order of the
  // type's member list, so the expected list follows that order and not the order of the setters.
  for (const auto& m : c.dados().type().members)
    if (m.keepsFlag() && c.isSpecified(m.name)) marcados << m.name;
  EXPECT_EQ(marcados, (QStringList{"ProtocolosDePedidos", "SituacaoCTeSefaz"}));
  EXPECT_EQ(c.SituacaoCTeSefaz(), cte::SituacaoCTeSefaz::AnuladoGerencialmente);

  mdfe::PaginacaoOfMDFeUBGeyIFJ2 p;
  // Adding an item returns a wrapper over the one stored in the page, so the status set through it
  // is seen when Itens() is read back.
  p.adicionaItens().setStatusMDFe(mdfe::StatusMDFe::EventoInclusaoMotoristaEnviado);
  p.setNumeroTotalDeRegistro(1);
  ASSERT_EQ(p.Itens().size(), 1u);
  EXPECT_EQ(p.Itens()[0].StatusMDFe(), mdfe::StatusMDFe::EventoInclusaoMotoristaEnviado);
  mdfe::MDFe2 m;
  // 10:00 at three hours behind UTC is 13:00 UTC. QDateTime equality compares instants, so the
  // check holds whichever of the two zones the value is kept in.
  m.setDataAutorizacao(QDateTime(QDate(2026, 12, 20), QTime(10, 0), QTimeZone(-3 * 3600)));
  EXPECT_EQ(m.DataAutorizacao(), QDateTime(QDate(2026, 12, 20), QTime(13, 0), QTimeZone::utc()));
}

}  // namespace

namespace {

// The C++ enumerations stand in the contract's declaration order: an ordinal is the value's.
TEST(DocumentosTiposEnumeracoes, OrdinalsAreTheContracts) {
  // The count catches a value added or removed, the index one that moved. Despite the parameter's
  // name, the value need not be the last: two different ones are checked for SituacaoCTeSefaz. The
  // fatal check leaves only the lambda, so the later calls still run.
  const auto confere = [](const Catalog& c, const char* nome, int quantos, const char* ultimo, int ordinalUltimo) {
    const auto* e = c.findEnum(QString::fromLatin1(nome));
    ASSERT_NE(e, nullptr) << nome;
    EXPECT_EQ(e->values.size(), quantos) << nome;
    EXPECT_EQ(e->values.indexOf(QString::fromLatin1(ultimo)), ordinalUltimo) << nome;
  };
  confere(nfeCatalog(), "TipoNotaFiscalIntegrada", 2, "RemessaPallet", static_cast<int>(nfe::TipoNotaFiscalIntegrada::RemessaPallet));
  confere(cteCatalog(), "SituacaoCTeSefaz", 18, "AnuladoGerencialmente", static_cast<int>(cte::SituacaoCTeSefaz::AnuladoGerencialmente));
  confere(cteCatalog(), "SituacaoCTeSefaz", 18, "EmDigitacao", static_cast<int>(cte::SituacaoCTeSefaz::EmDigitacao));
  confere(cteCatalog(), "TipoDocumentoRetorno", 4, "Todos", static_cast<int>(cte::TipoDocumentoRetorno::Todos));
  confere(mdfeCatalog(), "StatusMDFe", 13, "EventoInclusaoMotoristaEnviado", static_cast<int>(mdfe::StatusMDFe::EventoInclusaoMotoristaEnviado));
  confere(mdfeCatalog(), "StatusMDFe", 13, "Rejeicao", static_cast<int>(mdfe::StatusMDFe::Rejeicao));
  // The value name back from a typed value; an ordinal outside the list has none.
  EXPECT_EQ(nomeValor(cteCatalog(), "SituacaoCTeSefaz", static_cast<int>(cte::SituacaoCTeSefaz::Denegada)), "Denegada");
  EXPECT_EQ(nomeValor(mdfeCatalog(), "StatusMDFe", static_cast<int>(mdfe::StatusMDFe::Encerrado)), "Encerrado");
  // With 13 values the valid ordinals are 0 to 12, so 13 is the first one outside. An unknown
  // enumeration name, in the next check, gives an empty text as well.
  EXPECT_EQ(nomeValor(mdfeCatalog(), "StatusMDFe", 13), QString());
  EXPECT_EQ(nomeValor(nfeCatalog(), "NaoHa", 0), QString());
}

}  // namespace

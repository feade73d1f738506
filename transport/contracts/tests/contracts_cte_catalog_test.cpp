// The CT-e and MDF-e contracts as data: counts, the namespace of every CT-e type, the wire names
// that stand in two namespaces, element names, member order, item elements, and the wire types
// shared with the loads and NF-e contracts, member by member.
#include "transport/contracts/ICTe.h"
#include "transport/contracts/ICargas.h"
#include "transport/contracts/IMDFe.h"
#include "transport/contracts/INFe.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorda::net::dc;
using namespace zorda::transport::contracts;

namespace {

const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");

TEST(DocumentCatalogs, CountsAndServices) {
  const struct {
    const Catalog& catalog;
    const char* name;
    const char* service;
    const char* port;
    const char* path;
    int operations, classes, enums, arrays;
    const char* first;
    const char* last;
  } cases[] = {
      {cteCatalog(), "ICTe", "CTe", "BasicHttpBinding_ICTe", "/SGT.WebService/CTe.svc", 42, 119, 62, 49,
       "BuscarAverbacaoCTes", "EnviarCTe"},
      {mdfeCatalog(), "IMDFe", "MDFe", "BasicHttpBinding_IMDFe", "/SGT.WebService/MDFe.svc", 11, 47, 32, 17,
       "BuscarMDFes", "AtualizarSituacaoMDFeAquaviario"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.catalog.classes().size(), k.classes);
    EXPECT_EQ(k.catalog.enums().size(), k.enums);
    EXPECT_EQ(k.catalog.arrays().size(), k.arrays);
    const ServiceDef& s = k.catalog.service();
    EXPECT_EQ(s.name, k.name);
    EXPECT_EQ(s.service, k.service);
    EXPECT_EQ(s.port, k.port);
    EXPECT_EQ(s.path, k.path);
    ASSERT_EQ(s.operations.size(), k.operations);
    EXPECT_EQ(s.operations.first().name, k.first);
    EXPECT_EQ(s.operations.last().name, k.last);
    EXPECT_EQ(s.actionOf(s.operations.first()),
              QStringLiteral("http://tempuri.org/%1/%2").arg(QLatin1String(k.name), QLatin1String(k.first)));
    // Every class with its element class: twice as many names.
    std::set<QString> names;
    for (const ClassType* c : k.catalog.classes()) {
      names.insert(c->name);
      names.insert(c->elementName);
    }
    EXPECT_EQ(int(names.size()), 2 * k.classes);
  }
  // 349 types registered in the CT-e contract: each class twice (with its element class), each
  // enumeration and array once.
  EXPECT_EQ(2 * cteCatalog().classes().size() + cteCatalog().enums().size() + cteCatalog().arrays().size(), 349u);
}

// Every type of the CT-e contract in its namespace, row by row: each class (found by its class
// name, its element class in the same namespace), enumeration and array once, and nothing else.
TEST(CTeCatalog, EveryTypeInItsNamespace) {
  const Catalog& c = cteCatalog();
  const QString datacontract = QStringLiteral("http://schemas.datacontract.org/");
  const QString serialization = QStringLiteral("http://schemas.microsoft.com/");
  const struct {
    const QString& base;
    const char* path;
    const char* classes;
    const char* enums;
    const char* arrays;
  } rows[] = {
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.CTe",
       "ModalDutoviario2 InformacaoModal2 Observacao3 InformacaoCarga2 Duplicata2 CTeAnulacao2 CTeComplementar4 "
       "CTeSubstituicao2 ProdutoPerigoso2 QuantidadeCarga2 UnidadeMedida3 OutroDocumento2 "
       "ModalMultimodalContainerDocumento2 NFe2 NotaFiscal2 ApoliceSeguro2 Seguradora2 DadosAverbacao2 Seguro2 "
       "TokenCte2 DocumentoAnterior2 DocumentoAnteriorPapel2 ModalAereo2 ModalAquaviarioContainerDocumento2 CTe3 "
       "ModalAquaviarioContainer2 ModalFerroviarioFerrovia2 ModalMultimodal2 ModalMultimodalContainer2 "
       "ModalFerroviario2 ModalAereoManuseio2 ModalAquaviario2 ModalAquaviarioBalsa2 ModalRodoviario2",
       "",
       "ArrayOfOutroDocumento ArrayOfProdutoPerigoso ArrayOfQuantidadeCarga ArrayOfNFe ArrayOfNotaFiscal "
       "ArrayOfObservacao ArrayOfCTe2 ArrayOfDocumentoAnterior ArrayOfDocumentoAnteriorPapel "
       "ArrayOfModalAquaviarioContainer ArrayOfDadosAverbacao ArrayOfTokenCte ArrayOfModalMultimodalContainerDocumento "
       "ArrayOfModalAereoManuseio ArrayOfSeguro ArrayOfModalAquaviarioContainerDocumento "
       "ArrayOfModalMultimodalContainer ArrayOfModalFerroviarioFerrovia ArrayOfModalAquaviarioBalsa"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.WebService.CTe",
       "CamposCCe2 DadosDoMercante2 CTeAnteriorNota2 DocumentosCTe2 FaturasCTe2 RequestAnulacaoGerencial2 "
       "CTeAverbacao2 CCe2 CTeComplementar3 CampoCCe2 CTeAnterior2 Faturas2 CTeFatura2 Titulo2 SituacaoCTe2 DadosCTes2 "
       "CTe4",
       "",
       "ArrayOfCTeAnterior ArrayOfDocumentosCTe ArrayOfCTeAnteriorNota ArrayOfCampoCCe ArrayOfCTeComplementar "
       "ArrayOfCTeAverbacao ArrayOfCTe ArrayOfCTeFatura ArrayOfTitulo ArrayOfSituacaoCTe ArrayOfFaturas"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores", "",
       "SeguradoraAverbacao SituacaoAverbacaoFechamento ResponsavelSeguro TipoContaBanco TipoServicoMultimodal "
       "IndicadorIE ParametroRateioFormula TipoPropostaMultimodal TipoModeloVeicularCarga ModalPropostaMultimodal "
       "TipoCobrancaMultimodal SituacaoFatura DirecaoViagemMultimodal TipoEmbarcacao StatusTitulo "
       "TipoPropriedadeVeiculo TipoRodado ModoCompraValePedagioTarget ModeloNotaFiscal TipoOutroDocumento "
       "UnidadeDeMedidaCTeAereo TipoTrafego SituacaoDocumento InformacaoManuseio FerroviaResponsavel TipoCarroceria "
       "TipoDocumentoRetorno TipoPropriedadeContainer Escolaridade TipoPagamentoCIOT RegimeTributario "
       "TipoEmissaoCTeDocumentos TipoFavorecidoCIOT TipoModal TipoComponenteFrete TipoVeiculo SituacaoCTeSefaz "
       "EstadoCivil TipoParentesco TipoMotorista",
       ""},
      {datacontract, "2004/07/SGT.WebService",
       "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 PaginacaoOfCTepIzbOyUQ2 RetornoOfboolean2 "
       "PaginacaoOfCTeComplementarpIzbOyUQ2 RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 PaginacaoOfCTeAverbacaopIzbOyUQ2 "
       "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 PaginacaoOfCTeFaturapIzbOyUQ2 "
       "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 RetornoOfDocumentosCTepIzbOyUQ2 RetornoOfFaturasCTepIzbOyUQ2 "
       "PaginacaoOfTitulopIzbOyUQ2 RetornoOfPaginacaoOfint51p1vPsU2 RetornoOfCTepIzbOyUQ2 "
       "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 PaginacaoOfint2 RetornoOfstring2 "
       "RetornoOfArrayOfSituacaoCTepIzbOyUQ2 RetornoOfCTe_S2VakUsz2 RetornoOfArrayOfDadosAverbacao_S2VakUsz2",
       "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Carga",
       "Anexo2 TipoOperacao2 Schedule2 TipoContainer2 DivisaoCapacidadeModeloVeicular2 ModeloVeicular2 "
       "UnidadeDeMedida2 TerminalPorto2 Porto2 Viagem2 Navio2 Container2 MotoristaContato2 Motorista4",
       "",
       "ArrayOfModeloVeicular ArrayOfSchedule ArrayOfAnexo ArrayOfTipoOperacao ArrayOfContainer "
       "ArrayOfDivisaoCapacidadeModeloVeicular ArrayOfMotoristaContato ArrayOfMotorista"},
      {datacontract, "2004/07/Dominio.Enumeradores", "",
       "TipoImpressao TipoPagamento FormaAverbacaoCTE TipoAmbiente TipoDocumentoCTe TipoPropostaFeeder TipoSeguro "
       "IntegradoraAverbacao StatusAverbacaoCTe TipoAverbacaoCTe TipoDocumentoAnulacao UnidadeMedida2 TipoPessoa "
       "StatusMDFe TipoCampoCCe StatusCCe OpcaoSimNao TipoProprietarioVeiculo TipoCTE TipoServico TipoTomador",
       ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Frota",
       "TipoComunicacaoRastreador2 Equipamento2 Marca2 TecnologiaRastreador2 Proprietario2 SegmentoVeiculo2 Modelo2 "
       "Veiculo2",
       "", "ArrayOfVeiculo ArrayOfEquipamento"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas",
       "DadosBancarios2 Empresa2 Pessoa2 Certificado2 Banco2 GrupoPessoa2", "", "ArrayOfDadosBancarios"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade",
       "Regiao2 Pais2 EnderecoDadosComplementares2 Endereco2", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional2 Componente2 FreteValor2",
       "", "ArrayOfComponenteAdicional"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor", "Localidade2 Motorista3", "", "ArrayOfMotorista2"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia", "Ocorrencia2 Pedido2", "",
       "ArrayOfPedido"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil",
       "CentroResultado3 ContaContabil2", "", "ArrayOfContaContabil"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.CTe", "Observacao4", "", "ArrayOfObservacao2"},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.WebService", "MesoRegiao2", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Escrituracao", "RetornoIntegracaoPagamento2", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.WebService.Carga", "Protocolos2", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS2", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.ISS", "ISS2", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado4", "", ""},
      {datacontract, "2004/07/Dominio.ObjetosDeValor.Enumerador", "", "OrgaoEmissorRG", ""},
      {serialization, "2003/10/Serialization/Arrays", "", "", "ArrayOfstring ArrayOfint"},
      {serialization, "Message", "", "", "StreamBody"},
  };
  std::set<QString> classes, enums, arrays;
  for (const auto& row : rows) {
    const QString ns = row.base + QLatin1String(row.path);
    SCOPED_TRACE(ns.toStdString());
    for (const QString& name : QString::fromLatin1(row.classes).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const ClassType* k = c.findClass(name);
      ASSERT_NE(k, nullptr) << name.toStdString();
      EXPECT_EQ(k->name, name);
      EXPECT_EQ(k->ns, ns) << name.toStdString();
      EXPECT_EQ(c.findClass(k->elementName), k);
      EXPECT_TRUE(classes.insert(name).second) << name.toStdString();
    }
    for (const QString& name : QString::fromLatin1(row.enums).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const EnumType* e = c.findEnum(name);
      ASSERT_NE(e, nullptr) << name.toStdString();
      EXPECT_EQ(e->ns, ns) << name.toStdString();
      EXPECT_TRUE(enums.insert(name).second) << name.toStdString();
    }
    for (const QString& name : QString::fromLatin1(row.arrays).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const ArrayType* a = c.findArray(name);
      ASSERT_NE(a, nullptr) << name.toStdString();
      EXPECT_EQ(a->ns, ns) << name.toStdString();
      EXPECT_TRUE(arrays.insert(name).second) << name.toStdString();
    }
  }
  EXPECT_EQ(classes.size(), size_t(c.classes().size()));
  EXPECT_EQ(enums.size(), size_t(c.enums().size()));
  EXPECT_EQ(arrays.size(), size_t(c.arrays().size()));
}

// The nine wire names that stand in two namespaces: each namespace gives its own type.
TEST(CTeCatalog, WireNamesToldApartByNamespace) {
  const Catalog& c = cteCatalog();
  auto arrayAt = [&](const QString& ns, const QString& xml) -> QString {
    for (const ArrayType* a : c.arrays())
      if (a->ns == ns && a->xmlName == xml) return a->name;
    return QString();
  };
  auto classAt = [&](const QString& ns, const QString& xml) -> QString {
    const ClassType* k = c.findClass(ns, xml);
    return k ? k->name : QString();
  };
  const struct {
    const char* wire;
    const char* first;
    const char* firstNs;
    const char* second;
    const char* secondNs;
  } cases[] = {
      {"CTe", "CTe3", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe4", "Dominio.ObjetosDeValor.WebService.CTe"},
      {"ArrayOfCTe", "ArrayOfCTe2", "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfCTe",
       "Dominio.ObjetosDeValor.WebService.CTe"},
      {"CTeComplementar", "CTeComplementar4", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar3",
       "Dominio.ObjetosDeValor.WebService.CTe"},
      {"Observacao", "Observacao3", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao4",
       "Dominio.ObjetosDeValor.CTe"},
      {"ArrayOfObservacao", "ArrayOfObservacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "ArrayOfObservacao2",
       "Dominio.ObjetosDeValor.CTe"},
      {"Motorista", "Motorista3", "Dominio.ObjetosDeValor", "Motorista4", "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"ArrayOfMotorista", "ArrayOfMotorista2", "Dominio.ObjetosDeValor", "ArrayOfMotorista",
       "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"CentroResultado", "CentroResultado3", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil",
       "CentroResultado4", "Dominio.ObjetosDeValor.Embarcador.Financeiro"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.wire);
    const QString wire = QString::fromLatin1(k.wire);
    const bool isArray = wire.startsWith(QLatin1String("ArrayOf"));
    const auto at = [&](const char* ns) { return isArray ? arrayAt(kBase + ns, wire) : classAt(kBase + ns, wire); };
    EXPECT_EQ(at(k.firstNs), k.first);
    EXPECT_EQ(at(k.secondNs), k.second);
  }
  // "UnidadeMedida": an enumeration in one namespace, a class in the other, one of each in
  // QuantidadeCarga2.
  EXPECT_EQ(c.findEnum("UnidadeMedida2")->xmlName, "UnidadeMedida");
  EXPECT_EQ(c.findEnum("UnidadeMedida2")->ns, kBase + "Dominio.Enumeradores");
  EXPECT_EQ(classAt(kBase + "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida"), "UnidadeMedida3");
  const ClassType* quantidade = c.findClass("QuantidadeCarga2");
  EXPECT_EQ(quantidade->members.at(quantidade->indexOf("Unidade")).type.enumeration->name, "UnidadeMedida2");
  EXPECT_EQ(quantidade->members.at(quantidade->indexOf("UnidadeMedida")).type.cls->name, "UnidadeMedida3");
}

// Element classes that bear a digit, found as their classes' wire names; the four external names.
TEST(CTeCatalog, ElementClassesAndExternalNames) {
  const Catalog& c = cteCatalog();
  const struct {
    const char* element;
    const char* cls;
    const char* wire;
  } elements[] = {{"CTe2", "CTe4", "CTe"},
                  {"Motorista2", "Motorista4", "Motorista"},
                  {"CTeComplementar2", "CTeComplementar4", "CTeComplementar"},
                  {"Observacao2", "Observacao4", "Observacao"},
                  {"CentroResultado2", "CentroResultado4", "CentroResultado"},
                  {"CTe", "CTe3", "CTe"},
                  {"Motorista", "Motorista3", "Motorista"},
                  {"CTeComplementar", "CTeComplementar3", "CTeComplementar"},
                  {"Observacao", "Observacao3", "Observacao"},
                  {"CentroResultado", "CentroResultado3", "CentroResultado"}};
  for (const auto& e : elements) {
    SCOPED_TRACE(e.element);
    const ClassType* k = c.findClass(QString::fromLatin1(e.element));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->name, e.cls);
    EXPECT_EQ(k->elementName, e.element);
    EXPECT_EQ(k->xmlName, e.wire);
  }
  EXPECT_EQ(c.findArray("ArrayOfMotorista2")->xmlName, "ArrayOfMotorista");
  EXPECT_EQ(c.findArray("ArrayOfCTe2")->xmlName, "ArrayOfCTe");
  EXPECT_EQ(c.findArray("ArrayOfObservacao2")->xmlName, "ArrayOfObservacao");
  EXPECT_EQ(c.findArray("ArrayOfCTe2")->itemClass->name, "CTe3");
  EXPECT_EQ(c.findArray("ArrayOfCTe")->itemClass->name, "CTe4");
  // Shared types under the CT-e's class names.
  EXPECT_EQ(c.findClass(kBase + "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos")->name, "Protocolos2");
  EXPECT_EQ(c.findClass(kBase + "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa")->name, "Empresa2");
}

// The array members of the CT-e classes, each with its item element: the item type's wire name.
TEST(CTeCatalog, ArrayMembersAndTheirItems) {
  const Catalog& c = cteCatalog();
  int members = 0;
  for (const ClassType* k : c.classes())
    for (const MemberDef& m : k->members) {
      if (m.type.kind != Kind::Array) continue;
      ++members;
      const ArrayType& a = *m.type.array;
      EXPECT_EQ(m.itemName, a.itemClass ? a.itemClass->xmlName : a.itemTypeName)
          << k->name.toStdString() << "." << m.name.toStdString();
    }
  EXPECT_EQ(members, 53);
  const ClassType* cte4 = c.findClass("CTe4");
  const ClassType* cte3 = c.findClass("CTe3");
  EXPECT_EQ(cte4->members.size(), 127);
  EXPECT_EQ(cte3->members.size(), 67);
  const auto item = [](const ClassType* k, const char* member) {
    const MemberDef& m = k->members.at(k->indexOf(QString::fromLatin1(member)));
    return m.type.array->itemClass ? m.type.array->itemClass->name : m.type.array->itemTypeName;
  };
  EXPECT_EQ(item(cte4, "ObservacoesContribuinte"), "Observacao4");
  EXPECT_EQ(item(cte4, "Motoristas"), "Motorista4");
  EXPECT_EQ(item(cte4, "ProtocolosDePedidos"), "int");
  EXPECT_EQ(item(cte3, "ObservacoesContribuinte"), "Observacao3");
  EXPECT_EQ(item(cte3, "ObservacoesFisco"), "Observacao3");
  EXPECT_EQ(item(c.findClass("ModalRodoviario2"), "Motoristas"), "Motorista3");
  // The peer's spellings, letter for letter, and the types that differ between the two records.
  for (const char* name : {"InticativoRetencaoIss", "FlagIsendoContribuicoes"}) EXPECT_GE(cte4->indexOf(name), 0);
  EXPECT_EQ(cte4->members.at(cte4->indexOf("Serie")).type.kind, Kind::Int);
  EXPECT_EQ(cte4->members.at(cte4->indexOf("DataEmissao")).type.kind, Kind::String);
  EXPECT_EQ(cte3->members.at(cte3->indexOf("Serie")).type.kind, Kind::String);
  EXPECT_EQ(cte3->members.at(cte3->indexOf("DataEmissao")).type.kind, Kind::DateTime);
  const ClassType* averbacao = c.findClass("DadosAverbacao2");
  EXPECT_EQ(averbacao->members.last().name, "tentativasIntegracao");
  EXPECT_GE(averbacao->indexOf("NummeroBooking"), 0);
  EXPECT_EQ(averbacao->members.at(averbacao->indexOf("SeguradoraAverbacao")).type.enumeration->name,
            "IntegradoraAverbacao");
  const ClassType* apolice = c.findClass("ApoliceSeguro2");
  EXPECT_EQ(apolice->members.at(apolice->indexOf("SeguradoraAverbacao")).type.enumeration->name, "SeguradoraAverbacao");
  const ClassType* seguro = c.findClass("Seguro2");
  EXPECT_EQ(seguro->members.at(seguro->indexOf("ResponsavelSeguro")).type.enumeration->name, "TipoSeguro");
  EXPECT_GE(c.findClass("RetornoIntegracaoPagamento2")->indexOf("ProtolocoIntegracao"), 0);
  EXPECT_GE(c.findClass("DadosDoMercante2")->indexOf("ChaveCte"), 0);
  EXPECT_GE(c.findClass("CCe2")->indexOf("ChaveCTe"), 0);
  EXPECT_GE(c.findClass("DadosCTes2")->indexOf("ListaCte"), 0);
  EXPECT_EQ(c.findEnum("SituacaoFatura")->values.at(0), "EmAntamento");
  EXPECT_EQ(c.findEnum("StatusTitulo")->values.at(2), "Atrazada");
  EXPECT_EQ(c.findEnum("InformacaoManuseio")->values.indexOf("Im99"), 15);
  EXPECT_EQ(c.findEnum("OrgaoEmissorRG")->ns, kBase + "Dominio.ObjetosDeValor.Enumerador");
}

// The MDF-e's own types and the shared ones under its class names.
TEST(MDFeCatalog, OwnTypesAndSharedNames) {
  const Catalog& c = mdfeCatalog();
  const ClassType* mdfe = c.findClass(kBase + "Dominio.ObjetosDeValor.WebService.MDFe", "MDFe");
  ASSERT_NE(mdfe, nullptr);
  EXPECT_EQ(mdfe->name, "MDFe2");
  EXPECT_EQ(mdfe->members.at(mdfe->indexOf("TransportadoraEmitente")).type.cls->name, "Empresa4");
  const ClassType* aquaviario = c.findClass("MDFeAquaviario2");
  EXPECT_EQ(aquaviario->members.at(aquaviario->indexOf("TransportadoraEmitente")).type.cls->ns,
            kBase + "Dominio.ObjetosDeValor");
  EXPECT_EQ(c.findClass("CIOT2")->ns, kBase + "Dominio.ObjetosDeValor.MDFe");
  EXPECT_EQ(c.findArray("ArrayOfValePedagio")->ns, kBase + "Dominio.ObjetosDeValor.MDFe");
  EXPECT_EQ(c.findArray("ArrayOfTerminalPorto")->ns, kBase + "Dominio.ObjetosDeValor.Embarcador.Carga");
  EXPECT_EQ(c.findEnum("TipoModalMDFe")->values, QStringList({"Todos", "Rodoviario", "Aquaviario"}));
  const ClassType* status = c.findClass("RetornoOfStatusMDFeCgwIm_SdB2");
  EXPECT_EQ(status->members.at(status->indexOf("Objeto")).type.enumeration->name, "StatusMDFe");
  EXPECT_EQ(c.findClass("InvoiceCareServicesSoap"), nullptr);
}

}  // namespace

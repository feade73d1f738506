// The NF-e contract and the shared document types as data: counts per contract, lookups by wire
// identity and by element name, member order, item elements, wrapper names, and the types the NF-e
// and loads contracts both declare, member by member.
#include "transport/contracts/ICTe.h"
#include "transport/contracts/ICargas.h"
#include "transport/contracts/IMDFe.h"
#include "transport/contracts/INFe.h"

#include <gtest/gtest.h>

using namespace zorda::net::dc;
using namespace zorda::transport::contracts;

namespace {

// Tests below write namespaces without this prefix and prepend it for lookups, while suffixOf cuts
// it off again before its table lookup.
const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");

// The suffix of a payload's namespace in the names of the reply and page wrappers.
QString suffixOf(const QString& ns) {
  // Keys are namespaces with kBase removed. The suffix depends on the namespace alone, so every
  // payload from one namespace ends the same way in a wrapper's name.
  static const QHash<QString, QString> suffixes = {
      {QStringLiteral("SGT.WebService"), QStringLiteral("51p1vPsU")},
      {QStringLiteral("Dominio.ObjetosDeValor.Embarcador.NFe"), QStringLiteral("6G1AQy_Sx")},
      {QStringLiteral("Dominio.ObjetosDeValor.WebService.Carga"), QStringLiteral("VQbIXuKl")},
      {QStringLiteral("Dominio.ObjetosDeValor.WebService.NFe"), QStringLiteral("gj5B5PAD")},
      {QStringLiteral("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), QStringLiteral("TRAZTvlX")},
      {QStringLiteral("Dominio.ObjetosDeValor.WebService.CTe"), QStringLiteral("pIzbOyUQ")},
      {QStringLiteral("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("_S2VakUsz")},
      {QStringLiteral("Dominio.ObjetosDeValor.WebService.MDFe"), QStringLiteral("UBGeyIFJ")},
      {QStringLiteral("Dominio.Enumeradores"), QStringLiteral("CgwIm_SdB")}};
  // A namespace outside kBase and one missing from the table both give "?". The computed wrapper
  // name then fails to match the contract's, so a payload from a new namespace needs a row here
  // before the convention test can pass.
  if (!ns.startsWith(kBase)) return QStringLiteral("?");
  return suffixes.value(ns.mid(kBase.size()), QStringLiteral("?"));
}

// The XML name of a payload and its suffix: plain values have none.
QString payloadName(const MemberType& t) {
  // NotaFiscal from the Embarcador.NFe namespace becomes "NotaFiscal6G1AQy_Sx", the middle part of
  // PaginacaoOfNotaFiscal6G1AQy_Sx2. A string payload stays "string", as in RetornoOfstring2.
  switch (t.kind) {
    case Kind::Object: return t.cls->xmlName + suffixOf(t.cls->ns);
    case Kind::Enum: return t.enumeration->xmlName + suffixOf(t.enumeration->ns);
    case Kind::Array: return t.array->xmlName + suffixOf(t.array->ns);
    default: return t.typeName;
  }
}

// What a member is on the wire, whatever the class names of the contract.
QString wireOf(const MemberDef& m) {
  // Indexed by the numeric value of the member's presence, so the entries have to follow the order
  // of that enumeration and cover each of its values.
  static const char* presence[] = {"o", "on", "n", "r"};
  QString type;
  // Types are described by namespace and XML name because class names differ between contracts:
  // the same Empresa is Empresa2 in the CT-e and Empresa4 in the MDF-e. Comparing class names
  // would report differences that the wire doesn't have.
  switch (m.type.kind) {
    case Kind::Object: type = m.type.cls->ns + QLatin1Char('|') + m.type.cls->xmlName; break;
    case Kind::Enum: type = m.type.enumeration->ns + QLatin1Char('|') + m.type.enumeration->xmlName; break;
    case Kind::Array: {
      const ArrayType& a = *m.type.array;
      // The item type goes between angle brackets, so two arrays with the same name but different
      // items still produce different text.
      type = a.ns + QLatin1Char('|') + a.xmlName + QLatin1Char('<') +
             (a.itemClass ? a.itemClass->ns + QLatin1Char('|') + a.itemClass->xmlName : a.itemTypeName) +
             QLatin1Char('>');
      break;
    }
    default: type = m.type.typeName;
  }
  return m.name + QLatin1Char(' ') + type + QLatin1Char(' ') + QLatin1String(presence[int(m.presence)]) +
         QLatin1Char(' ') + m.itemName;
}

TEST(NFeCatalog, CountsAndTheService) {
  const Catalog& c = nfeCatalog();
  EXPECT_EQ(c.classes().size(), 87);
  EXPECT_EQ(c.enums().size(), 50);
  EXPECT_EQ(c.arrays().size(), 30);
  const ServiceDef& s = c.service();
  EXPECT_EQ(s.name, "INFe");
  EXPECT_EQ(s.service, "NFe");
  EXPECT_EQ(s.port, "BasicHttpBinding_INFe");
  EXPECT_EQ(s.path, "/SGT.WebService/NFe.svc");
  // Stops the test here on a wrong count, since the fixed positions read below rely on the list's
  // length.
  ASSERT_EQ(s.operations.size(), 34);
  EXPECT_EQ(s.operations.first().name, "BuscarNotasFiscaisVinculadas");
  EXPECT_EQ(s.operations.at(6).name, "EnviarArquivoXMLNFe");
  EXPECT_EQ(s.operations.at(7).name, "IntegrarNotasFiscais");
  EXPECT_EQ(s.operations.last().name, "VincularNotaFiscal");
  EXPECT_EQ(s.actionOf(s.operations.at(7)), "http://tempuri.org/INFe/IntegrarNotasFiscais");
  const ArrayType* stream = c.findArray("StreamBody");
  ASSERT_NE(stream, nullptr);
  // StreamBody is held among the array types, and isStream() is what tells it apart from a list of
  // items.
  EXPECT_TRUE(stream->isStream());
  EXPECT_EQ(stream->ns, "http://schemas.microsoft.com/Message");
}

// Each class by its wire identity and by its element class's name; members in ascending ordinal
// order; item elements named after the item type; wrapper names computed from their payloads. The
// same over the three document services.
TEST(NFeCatalog, EveryClassFollowsTheConventions) {
  for (const Catalog* catalog : {&nfeCatalog(), &cteCatalog(), &mdfeCatalog()}) {
  const Catalog& c = *catalog;
  SCOPED_TRACE(c.service().name.toStdString());
  for (const ClassType* k : c.classes()) {
    SCOPED_TRACE(k->name.toStdString());
    // Compares pointers, not contents. If two classes shared a namespace and XML name, the lookup
    // could return just one of them and the other would fail here.
    EXPECT_EQ(c.findClass(k->ns, k->xmlName), k);
    EXPECT_FALSE(k->elementName.isEmpty());
    // The one-argument lookup goes by element name, so this also requires element names to be
    // unique within a contract.
    EXPECT_EQ(c.findClass(k->elementName), k);
    // Strictly ascending, so a repeated member fails as well. QString compares by character code,
    // which puts capitals before lower case: CNAE, CPFCNPJ, Cliente, and protocoloIntegracaoCarga
    // after Remetente.
    for (int i = 1; i < k->members.size(); ++i)
      EXPECT_LT(k->members.at(i - 1).name, k->members.at(i).name) << k->members.at(i).name.toStdString();
    for (const MemberDef& m : k->members) {
      if (m.type.kind != Kind::Array) continue;
      const ArrayType& a = *m.type.array;
      EXPECT_EQ(m.itemName, a.itemClass ? a.itemClass->xmlName : a.itemTypeName) << m.name.toStdString();
    }
    // A reply wrapper has five members, and its payload is the one at index 3. The expected name
    // comes from that member's type, so a payload switched to another type without renaming the
    // wrapper fails.
    if (k->name.startsWith(QLatin1String("RetornoOf"))) {
      ASSERT_EQ(k->members.size(), 5);
      EXPECT_EQ(k->xmlName, QStringLiteral("RetornoOf") + payloadName(k->members.at(3).type));
      EXPECT_EQ(k->name, k->xmlName + QLatin1Char('2'));
    } else if (k->name.startsWith(QLatin1String("PaginacaoOf"))) {
      ASSERT_EQ(k->members.size(), 2);
      // The list sorts ahead of the total, so it is member 0. A page is named after the item type
      // and not after the array: ArrayOfNotaFiscal gives PaginacaoOfNotaFiscal plus the suffix.
      const ArrayType& items = *k->members.at(0).type.array;
      EXPECT_EQ(k->xmlName, QStringLiteral("PaginacaoOf") + (items.itemClass ? items.itemClass->xmlName +
                                                                                  suffixOf(items.itemClass->ns)
                                                                            : items.itemTypeName));
    }
  }
  }
}

TEST(NFeCatalog, NamesTheDataGives) {
  const Catalog& c = nfeCatalog();
  // Each row holds the element name, the class it must lead to and the namespace after kBase.
  // NotaFiscal and Empresa each exist in two namespaces, and the digit in the element name
  // separates them within the contract.
  const struct {
    const char* name;
    const char* cls;
    const char* ns;
  } cases[] = {
      {"NotaFiscal2", "NotaFiscal4", "Dominio.ObjetosDeValor.Embarcador.NFe"},
      {"NotaFiscal", "NotaFiscal3", "Dominio.ObjetosDeValor.WebService.Carga"},
      {"Empresa2", "Empresa4", "Dominio.ObjetosDeValor"},
      {"Empresa", "Empresa3", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
      {"Volume", "Volume2", "Dominio.ObjetosDeValor.Embarcador.NFe"},
      {"TokenNF", "TokenNF2", "Dominio.ObjetosDeValor.Embarcador.NFe"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const ClassType* byElement = c.findClass(QString::fromLatin1(k.name));
    ASSERT_NE(byElement, nullptr);
    EXPECT_EQ(byElement->name, k.cls);
    EXPECT_EQ(byElement->ns, kBase + QLatin1String(k.ns));
  }
  // The position in values is the ordinal that callers may set, so 2 has to stay Poupança. The
  // golden requests depend on the same numbers.
  EXPECT_EQ(c.findEnum("TipoContaBanco")->values.at(2), QString::fromUtf8("Poupança"));
  EXPECT_EQ(c.findEnum("TipoEmbarcacao")->values.at(50), QString::fromUtf8("LançamentoDeLinhas"));
  EXPECT_EQ(c.findEnum("OrgaoEmissorRG")->ns, kBase + "Dominio.ObjetosDeValor.Enumerador");
  // Arrays are looked up by the contract's own name, which can carry a digit that the XML name
  // lacks.
  EXPECT_EQ(c.findArray("ArrayOfNotaFiscal2")->xmlName, "ArrayOfNotaFiscal");
  EXPECT_EQ(c.findArray("ArrayOfNotaFiscal2")->ns, kBase + "Dominio.ObjetosDeValor.WebService.Carga");
  // Only the NF-e's own types: the CT-e and MDF-e ones stay out.
  EXPECT_EQ(c.findEnum("StatusMDFe"), nullptr);
  EXPECT_EQ(c.findArray("ArrayOfint"), nullptr);
}

// The shared declarations as each of the other contracts receives them.
TEST(NFeCatalog, SharedTypesUnderEachContractsNames) {
  // Both calls read the same declarations, and the second argument selects the contract whose
  // names and types apply.
  const auto cte = loadContract({QStringLiteral("documentos.contract")}, QStringLiteral("cte"));
  const auto mdfe = loadContract({QStringLiteral("documentos.contract")}, QStringLiteral("mdfe"));
  const QString pessoas = kBase + "Dominio.ObjetosDeValor.Embarcador.Pessoas";
  EXPECT_EQ(cte->findClass(pessoas, "Empresa")->name, "Empresa2");
  EXPECT_EQ(mdfe->findClass(pessoas, "Empresa")->name, "Empresa4");
  EXPECT_EQ(mdfe->findClass(pessoas, "Empresa")->elementName, "Empresa2");
  EXPECT_EQ(mdfe->findClass(kBase + "Dominio.ObjetosDeValor", "Empresa")->name, "Empresa3");
  // A shared type that a contract doesn't take is absent from its catalog, and the lookup returns
  // null.
  EXPECT_EQ(cte->findClass(kBase + "Dominio.ObjetosDeValor", "Empresa"), nullptr);
  // A member naming a shared type takes the contract's class of it.
  const ClassType* veiculo = mdfe->findClass(QStringLiteral("Veiculo2"));
  EXPECT_EQ(veiculo->members.at(veiculo->indexOf("Transportador")).type.cls->name, "Empresa4");
  const ClassType* motoristaCte = cte->findClass(kBase + "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista");
  EXPECT_EQ(motoristaCte->name, "Motorista4");
  EXPECT_EQ(motoristaCte->elementName, "Motorista2");
  // The array must point to the very class object that the lookup returns, not to a second copy of
  // it.
  EXPECT_EQ(cte->findArray("ArrayOfMotorista")->itemClass, motoristaCte);
  EXPECT_EQ(cte->findClass(kBase + "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado")->name,
            "CentroResultado4");
  EXPECT_EQ(cte->findEnum("UnidadeMedida2")->xmlName, "UnidadeMedida");
  // Enumerations are found by the contract's name, here UnidadeMedida2; the bare XML name finds
  // nothing.
  EXPECT_EQ(cte->findEnum("UnidadeMedida"), nullptr);
  EXPECT_NE(cte->findEnum("StatusMDFe"), nullptr);
  EXPECT_EQ(cte->findEnum("TipoCompraValePedagio"), nullptr);
  EXPECT_NE(mdfe->findArray("ArrayOfint"), nullptr);
  EXPECT_EQ(mdfe->findClass(kBase + "Dominio.ObjetosDeValor.Embarcador.Carga", "Container"), nullptr);
}

// The wire types that two of the platform's contracts (loads, NF-e, CT-e, MDF-e) both declare are
// the same types, member by member, value by value.
TEST(NFeCatalog, TypesSharedWithTheLoadsContractAreIdentical) {
  const Catalog* catalogs[] = {&cargasCatalog(), &nfeCatalog(), &cteCatalog(), &mdfeCatalog()};
  QStringList differences;
  int compared = 0;
  // Starting j after i visits each unordered pair once, which makes six pairs for four catalogs.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const Catalog& mine = *catalogs[j];
      const Catalog& other = *catalogs[i];
      const QString pair = other.service().name + QLatin1Char('/') + mine.service().name + QLatin1String(" ");
      for (const ClassType* k : mine.classes()) {
        const ClassType* o = other.findClass(k->ns, k->xmlName);
        // A type that just one contract of the pair declares is no difference and isn't counted.
        if (!o) continue;
        ++compared;
        QStringList a;
        QStringList b;
        for (const MemberDef& m : k->members) a.append(wireOf(m));
        for (const MemberDef& m : o->members) b.append(wireOf(m));
        // Runs to the longer list. value(n) gives an empty string past the end of the shorter one,
        // so an extra or missing member is reported too.
        for (int n = 0; n < std::max(a.size(), b.size()); ++n)
          if (a.value(n) != b.value(n))
            differences.append(pair + k->xmlName + QLatin1String(": ") + a.value(n) + QLatin1String(" / ") + b.value(n));
      }
      // The value lists are compared in order, because a swap would change which name an ordinal
      // stands for.
      for (const EnumType* e : mine.enums())
        for (const EnumType* o : other.enums())
          if (o->ns == e->ns && o->xmlName == e->xmlName && o->values != e->values)
            differences.append(pair + e->xmlName + QLatin1String(": valores"));
    }
  // Without this floor the test would also pass if the lookups matched nothing and no member were
  // ever compared.
  EXPECT_GT(compared, 100);
  EXPECT_TRUE(differences.isEmpty()) << differences.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

#include "transport/contracts/ICargas.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace zorda::net::dc;
using zorda::transport::contracts::cargasCatalog;

namespace {

const QString kPrefix = "http://schemas.datacontract.org/2004/07/";

// The facts of the loads contract that the client and the platform's serializer rely on.
TEST(CargasCatalog, Facts) {
  const Catalog& c = cargasCatalog();
  int ownsObjects = 0;
  int itemEntries = 0;
  for (const ClassType* k : c.classes()) {
    SCOPED_TRACE(k->name.toStdString());
    // Found by its wire identity; class name = XML name and a number.
    EXPECT_EQ(c.findClass(k->ns, k->xmlName), k);
    EXPECT_TRUE(k->ns.startsWith(kPrefix));
    EXPECT_TRUE(k->name.startsWith(k->xmlName));
    EXPECT_FALSE(k->members.isEmpty());
    QSet<QString> names;
    bool owns = false;
    for (const MemberDef& m : k->members) {
      EXPECT_FALSE(names.contains(m.name)) << m.name.toStdString();
      names.insert(m.name);
      if (m.type.kind == Kind::Object || m.type.kind == Kind::Decimal || m.type.kind == Kind::DateTime) owns = true;
      if (m.type.kind == Kind::Array) {
        ++itemEntries;
        EXPECT_EQ(m.itemName, m.type.array->itemXmlName) << m.name.toStdString();
        if (m.type.array->itemKind == Kind::Object) owns = true;
      }
      // Nillable-only and required members occur only in the Booking classes.
      if (!m.keepsFlag()) {
        EXPECT_TRUE(k->name.startsWith("Booking")) << m.name.toStdString();
      }
    }
    if (owns) ++ownsObjects;
  }
  int enumArrays = 0;
  for (const ArrayType* a : c.arrays()) {
    SCOPED_TRACE(a->name.toStdString());
    EXPECT_TRUE(a->name.startsWith(a->xmlName));
    EXPECT_EQ(a->xmlName, "ArrayOf" + a->itemXmlName);
    if (a->itemKind == Kind::Enum) ++enumArrays;
    if (a->itemKind != Kind::Object && a->itemKind != Kind::Enum) {
      EXPECT_EQ(a->ns, kArraysNamespace);
    }
  }
  int wrappers = 0;
  for (const ClassType* k : c.classes())
    if (k->ns == kPrefix + "SGT.WebService") ++wrappers;

  const ServiceDef& s = c.service();
  const struct {
    const char* what;
    qsizetype got;
    qsizetype expected;
  } counts[] = {
      {"classes", c.classes().size(), 234},
      {"enumerations", c.enums().size(), 91},
      {"arrays", c.arrays().size(), 89},
      {"item names", itemEntries, 117},
      {"classes owning objects", ownsObjects, 147},
      {"arrays of enumerations", enumArrays, 1},
      {"reply and page wrappers", wrappers, 38},
      {"operations", s.operations.size(), 101},
  };
  for (const auto& n : counts) EXPECT_EQ(n.got, n.expected) << n.what;
  EXPECT_EQ(s.ns, "http://tempuri.org/");
  EXPECT_EQ(s.service, "Cargas");
  EXPECT_EQ(s.port, "BasicHttpBinding_ICargas");
  EXPECT_EQ(s.path, "/SGT.WebService/Cargas.svc");
}

TEST(CargasCatalog, OperationsAndWrappers) {
  const Catalog& c = cargasCatalog();
  static const QHash<QString, QString> suffixes = {
      {"Dominio.ObjetosDeValor.WebService.Carga", "VQbIXuKl"},
      {"Dominio.ObjetosDeValor.Embarcador.Carga", "YCIsJlsP"},
      {"Dominio.ObjetosDeValor.Embarcador.Documentos", "oGuvdyq5"},
      {"Dominio.ObjetosDeValor.WebService.Pedido", "R2jBdO9H"},
      {"Dominio.ObjetosDeValor.Embarcador.Pedido", "knUzgH84"},
      {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "pqvO6z3K"},
      {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", "g6I2ue_Sm"},
      {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TRAZTvlX"},
      {"SGT.WebService", "51p1vPsU"},
  };
  for (const OperationDef& op : c.service().operations) {
    SCOPED_TRACE(op.name.toStdString());
    ASSERT_NE(op.result, nullptr);
    EXPECT_TRUE(op.result->name.startsWith("RetornoOf"));
    for (const ParameterDef& p : op.parameters) {
      if (p.type.kind == Kind::Array) {
        EXPECT_EQ(p.itemName, p.type.array->itemXmlName);
      }
      if (p.type.kind == Kind::Object || p.type.kind == Kind::Array || p.type.kind == Kind::String) {
        EXPECT_TRUE(p.nillable) << p.name.toStdString();
      }
    }
  }
  // Every wrapper's XML name: "RetornoOf"/"PaginacaoOf", the carried XML name, the suffix of the
  // carried type's namespace (none for the scalars), and the class name is it followed by "2".
  for (const ClassType* k : c.classes()) {
    if (k->ns != kPrefix + "SGT.WebService") continue;
    SCOPED_TRACE(k->name.toStdString());
    EXPECT_EQ(k->name, k->xmlName + "2");
    const bool reply = k->xmlName.startsWith("RetornoOf");
    const MemberDef& carried = k->members.at(reply ? 3 : 0);
    EXPECT_EQ(carried.name, reply ? "Objeto" : "Itens");
    QString xml;
    QString ns;
    switch (carried.type.kind) {
      case Kind::Object: xml = carried.type.cls->xmlName; ns = carried.type.cls->ns; break;
      case Kind::Enum: xml = carried.type.enumeration->xmlName; ns = carried.type.enumeration->ns; break;
      case Kind::Array:
        xml = reply ? carried.type.array->xmlName : carried.type.array->itemXmlName;
        ns = carried.type.array->ns;
        break;
      default: xml = carried.type.typeName;
    }
    QString suffix;
    if (ns == kArraysNamespace)
      suffix = reply ? "uHEDJ7Dj" : "";
    else if (!ns.isEmpty())
      suffix = suffixes.value(ns.mid(kPrefix.size()));
    EXPECT_EQ(k->xmlName, (reply ? "RetornoOf" : "PaginacaoOf") + xml + suffix);
  }
}

TEST(CargasCatalog, NamesTheWireNeeds) {
  const Catalog& c = cargasCatalog();
  const QString carga = kPrefix + "Dominio.ObjetosDeValor.WebService.Carga";
  const QString resumo = kPrefix + "Dominio.ObjetosDeValor.WebService.Carga.Resumo";
  EXPECT_EQ(c.findClass(carga, "Pedido")->name, "Pedido7");
  EXPECT_EQ(c.findClass(resumo, "Pedido")->name, "Pedido6");
  EXPECT_EQ(c.findClass("Protocolos4")->members.size(), 6);
  EXPECT_EQ(c.findClass("CargaIntegracao2")->members.size(), 269);
  EXPECT_EQ(c.findEnum("UnidadeMedida2")->xmlName, "UnidadeMedida");
  EXPECT_EQ(c.findEnum("OpcaoSimNao")->ordinal("Todos"), 2);
  EXPECT_EQ(c.findEnum("StatusMDFe")->ordinal("Todos"), 0);
  EXPECT_EQ(c.findEnum("TipoContaBanco")->values.value(2), QString::fromUtf8("Poupança"));
  EXPECT_EQ(c.findArray("ArrayOfDiaSemana")->itemXmlName, "DiaSemana");
  EXPECT_EQ(c.findArray("ArrayOfPedido4")->xmlName, "ArrayOfPedido");
  // CargaIntegracao2 members in ordinal order of their names: upper case before lower case.
  const auto& m = c.findClass("CargaIntegracao2")->members;
  for (int i = 1; i < m.size(); ++i) EXPECT_LT(m[i - 1].name.toLatin1(), m[i].name.toLatin1());
}

}  // namespace

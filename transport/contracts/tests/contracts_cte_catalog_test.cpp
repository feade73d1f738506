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
  EXPECT_EQ(cteCatalog().classes().size() + cteCatalog().enums().size() + cteCatalog().arrays().size(), 230u);
}

}  // namespace

#include "platform/net/xmldocument.h"

#include <gtest/gtest.h>

using namespace zorda::net;

namespace {

const char kConsCad[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<retConsCad xmlns="http://www.portalfiscal.inf.br/nfe" versao="2.00">
  <infCons>
    <cStat>112</cStat>
    <xMotivo>Consulta cadastro com mais de uma ocorrência</xMotivo>
    <infCad><IE>111</IE><cSit>0</cSit><xFant>Loja A</xFant></infCad>
    <infCad><IE>222</IE><cSit>1</cSit><ender><xLgr>Rua Um</xLgr><nro>10</nro></ender></infCad>
    <infCad><IE>333</IE><cSit>0</cSit></infCad>
  </infCons>
</retConsCad>)";

TEST(Xml, PathsReadTextAndMissingNodesAreEmpty) {
  const XmlDocument doc = XmlDocument::parse(QByteArray(kConsCad));
  struct Case {
    const char* path;
    QString text;
  };
  const Case cases[] = {
      {"retConsCad/infCons/cStat", "112"},
      {"retConsCad/infCons/xMotivo", QString::fromUtf8("Consulta cadastro com mais de uma ocorrência")},
      {"retConsCad/infCons/infCad/IE", "111"},  // first match
      {"retConsCad/infCons/infCad[2]/IE", "222"},
      {"retConsCad/infCons/infCad[2]/ender/xLgr", "Rua Um"},
      {"retConsCad/infCons/infCad/ender/nro", "10"},  // first infCad that has it
      {"retConsCad/infCons/infCad[1]/ender/nro", ""},
      {"retConsCad/infCons/infCad[3]/xFant", ""},
      {"retConsCad/infCons/nfe:cStat", "112"},  // prefixes do not matter
      {"retConsCad/*/cStat", "112"},
      {"retConsCad/infCons/ausente/x", ""},
      {"outraRaiz/infCons/cStat", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(doc.text(c.path), c.text) << c.path;

  const QList<XmlNode> blocks = doc.nodes("retConsCad/infCons/infCad");
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_EQ(blocks[1].text("cSit"), "1");
  EXPECT_EQ(blocks[2].text("xFant"), "");
  EXPECT_EQ(doc.root().attribute("versao"), "2.00");
  EXPECT_EQ(doc.root().descendant("nro").text(), "10");
  EXPECT_TRUE(doc.node("retConsCad/nada").isNull());
}

TEST(Xml, DeclaredWindows1252AndLatin1AreDecoded) {
  for (const char* encoding : {"windows-1252", "ISO-8859-1"}) {
    const QByteArray bytes = QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding +
                             "\"?><nota><xNome>A\xE7\xFA"
                             "car Uni\xE3o</xNome></nota>";
    EXPECT_EQ(XmlDocument::parse(bytes).text("nota/xNome"), QString::fromUtf8("Açúcar União")) << encoding;
  }
  // The euro sign exists only in Windows-1252.
  const QByteArray euro("<?xml version=\"1.0\" encoding=\"windows-1252\"?><v>\x80 5</v>");
  EXPECT_EQ(XmlDocument::parse(euro).text("v"), QString::fromUtf8("€ 5"));
}

TEST(Xml, MalformedTextIsRefused) {
  EXPECT_THROW(XmlDocument::parse(QByteArray("<a><b></a>")), XmlError);
  EXPECT_THROW(XmlDocument::parse(QByteArray("")), XmlError);
  EXPECT_THROW(XmlDocument::parse(QByteArray("<?xml version=\"1.0\" encoding=\"ebcdic\"?><a/>")), XmlError);
}

TEST(Xml, NestingPastTheLimitIsRefused) {
  auto nested = [](int depth) { return QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth); };
  EXPECT_EQ(XmlDocument::parse(nested(XmlDocument::maxDepth)).root().text(), "x");
  try {
    XmlDocument::parse(nested(XmlDocument::maxDepth + 1));
    ADD_FAILURE() << "accepted";
  } catch (const XmlError& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("XML inválido (linha 1, coluna 1539): aninhamento profundo demais"));
  }
}

}  // namespace

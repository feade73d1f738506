// XMLTYPE and EXTRACTVALUE on stored documents, through Oracle SQL text as a screen sends it.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ora;

namespace {

const QString kCte = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe><infCte Id=\"CTe1\" versao=\"3.00\">"
    "<emit><CNPJ>11222333000181</CNPJ><xNome>Transportes S&amp;A Ltda</xNome></emit>"
    "<vPrest><vTPrest>1520.75</vTPrest><Comp><xNome>FRETE</xNome></Comp><Comp><xNome>PEDAGIO</xNome></Comp></vPrest>"
    "</infCte></CTe></cteProc>");

class XmlExtraction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = Database::open(dir.filePath(QStringLiteral("test.db")));
    s = db->connectOwner();
    s->execute(QStringLiteral("CREATE TABLE ZORDA_FIS.DOC (ID NUMBER(10), TEXTO CLOB)"));
  }
  void store(int id, const QString& text) {
    s->execute(QStringLiteral("INSERT INTO ZORDA_FIS.DOC (ID, TEXTO) VALUES (:ID, :TEXTO)"),
               {{QStringLiteral("ID"), Value::integer(id)}, {QStringLiteral("TEXTO"), text.isNull() ? Value() : Value::text(text)}});
  }
  // The expression over the document of the row, as text ("NULL" for none), or the error text.
  QString value(int id, const QString& expression) {
    try {
      auto st = s->prepare(QStringLiteral("SELECT %1 FROM ZORDA_FIS.DOC D WHERE D.ID = :ID").arg(expression));
      st->bind(QStringLiteral("ID"), Value::integer(id));
      st->execute();
      if (!st->next()) return QStringLiteral("(no row)");
      return st->value(0).isNull() ? QStringLiteral("NULL") : st->value(0).debugText();
    } catch (const OraError& e) {
      return e.text();
    }
  }
  static QString extract(const QString& path, const QString& ns = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/cte\"")) {
    return QStringLiteral("EXTRACTVALUE(XMLTYPE(D.TEXTO), '%1', '%2')").arg(path, ns);
  }

  QTemporaryDir dir;
  std::shared_ptr<Database> db;
  std::unique_ptr<Session> s;
};

TEST_F(XmlExtraction, ElementStepsUnderTheNamespaceMapping) {
  store(1, kCte);
  const struct {
    QString expression, expected;
  } cases[] = {
      {extract(QStringLiteral("//cteProc/CTe/infCte/emit/CNPJ")), QStringLiteral("11222333000181")},
      {extract(QStringLiteral("/cteProc/CTe/infCte/emit/xNome")), QStringLiteral("Transportes S&A Ltda")},
      {extract(QStringLiteral("//vPrest/vTPrest")), QStringLiteral("1520.75")},
      {extract(QStringLiteral("//emit/CNPJ/text()")), QStringLiteral("11222333000181")},
      {extract(QStringLiteral("/cteProc/*/infCte/emit/CNPJ")), QStringLiteral("11222333000181")},
      {extract(QStringLiteral("//c:emit/c:CNPJ"), QStringLiteral("xmlns:c=\"http://www.portalfiscal.inf.br/cte\"")),
       QStringLiteral("11222333000181")},
      // Without the mapping the names are in no namespace: nothing matches.
      {QStringLiteral("EXTRACTVALUE(XMLTYPE(D.TEXTO), '//cteProc/CTe/infCte/emit/CNPJ')"), QStringLiteral("NULL")},
      {extract(QStringLiteral("//emit/IE")), QStringLiteral("NULL")},
      {extract(QStringLiteral("/CTe/infCte/emit/CNPJ")), QStringLiteral("NULL")},
      {extract(QStringLiteral("//Comp/xNome")), QStringLiteral("ORA-19025: EXTRACTVALUE returns value of only one node")},
      {extract(QStringLiteral("//emit")), QStringLiteral("ORA-19025: EXTRACTVALUE returns value of only one node")},
      {extract(QStringLiteral("//emit/@CNPJ")), QStringLiteral("ORA-31013: Invalid XPATH expression")},
      {extract(QStringLiteral("//emit[1]/CNPJ")), QStringLiteral("ORA-31013: Invalid XPATH expression")},
      {extract(QStringLiteral("emit/CNPJ")), QStringLiteral("ORA-31013: Invalid XPATH expression")},
      {extract(QStringLiteral("//x:emit")), QStringLiteral("ORA-31013: Invalid XPATH expression")},
      {QStringLiteral("NVL(%1, 'x')").arg(extract(QStringLiteral("//emit/IE"))), QStringLiteral("x")},
  };
  for (const auto& c : cases) EXPECT_EQ(value(1, c.expression), c.expected) << c.expression.toStdString();
}

TEST_F(XmlExtraction, MalformedStoredTextRaisesOra31011) {
  const QString refused[] = {
      QStringLiteral("<cteProc><CTe></cteProc>"),
      QStringLiteral("not xml at all"),
      QStringLiteral("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"),
      QStringLiteral("<a>&unknown;</a>"),
      QStringLiteral("<a/><b/>"),
      QString(300, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("<a>")),
      QString(257, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("<a>")) + QString(257, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("</a>")),
      QStringLiteral("<a x=\"1\" x=\"2\"/>"),
      QStringLiteral("<a x=1/>"),
      QStringLiteral("<a x=\"<\"/>"),
      QStringLiteral("<p:a/>"),
      QStringLiteral("<a><p:b xmlns:p=\"urn:p\"/><p:c/></a>"),
      QStringLiteral("<a>\x01</a>"),
      QStringLiteral("<a>]]></a>"),
      QStringLiteral("<a>&amp</a>"),
      QStringLiteral("<a><b></a></b>"),
      QStringLiteral("<a/>x"),
      QStringLiteral("<a>"),
      QStringLiteral("<?xml version=\"1.0\"?><a></a"),
  };
  int id = 100;
  for (const QString& text : refused) {
    store(id, text);
    EXPECT_EQ(value(id, QStringLiteral("XMLTYPE(D.TEXTO)")), QStringLiteral("ORA-31011: XML parsing failed")) << text.left(60).toStdString();
    EXPECT_EQ(value(id, extract(QStringLiteral("//a"))), QStringLiteral("ORA-31011: XML parsing failed"));
    ++id;
  }
  // A NULL document gives NULL, and a well-formed one nested within the limit passes whole.
  store(30, QString());
  EXPECT_EQ(value(30, extract(QStringLiteral("//a"))), QStringLiteral("NULL"));
  QString deep;
  for (int i = 0; i < 200; ++i) deep += QStringLiteral("<a>");
  deep += QStringLiteral("v");
  for (int i = 0; i < 200; ++i) deep += QStringLiteral("</a>");
  store(31, deep);
  EXPECT_EQ(value(31, QStringLiteral("LENGTH(XMLTYPE(D.TEXTO))")), QString::number(deep.size()));
}

// Comments, CDATA sections, character references and carriage returns send a document through the
// full stream reader; the plain documents around them must read the same without them.
TEST_F(XmlExtraction, PlainDocumentsReadAsTheFullReaderReadsThem) {
  const QString plain[] = {
      kCte,
      QStringLiteral("<?xml version='1.0' encoding='utf-8' standalone='yes'?>\n"
                     "<c:cteProc xmlns:c=\"http://www.portalfiscal.inf.br/cte\">\n  <c:CTe>\n    <c:infCte Id=\"CTe2\">\n"
                     "      <c:emit>\n        <c:CNPJ>44555666000181</c:CNPJ>\n        <c:IE/>\n"
                     "        <c:xNome>Log\u00edstica &quot;Cora\u00e7\u00e3o&quot; &lt;GO&gt; &apos;1&apos;</c:xNome>\n"
                     "      </c:emit>\n      <vPrest xmlns=\"\"><vTPrest>0.10</vTPrest></vPrest>\n"
                     "      <c:vPrest><c:vTPrest>77.00</c:vTPrest></c:vPrest>\n    </c:infCte>\n  </c:CTe>\n</c:cteProc>\n"),
      QStringLiteral("<cteProc xmlns=\"urn:other\"><CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte a=\"1\" b=\"&amp;\">"
                     "<emit><CNPJ>55</CNPJ><xNome>A</xNome><xNome>B</xNome></emit></infCte></CTe>"
                     "<CTe><infCte><emit><CNPJ>66</CNPJ></emit></infCte></CTe></cteProc>"),
  };
  const QString paths[] = {
      QStringLiteral("//cteProc/CTe/infCte/emit/CNPJ"), QStringLiteral("//CTe/infCte/emit/xNome"), QStringLiteral("//emit/IE"),
      QStringLiteral("//infCte/vPrest/vTPrest"),        QStringLiteral("//*/vTPrest"),               QStringLiteral("//emit"),
      QStringLiteral("/*/*/*/emit/CNPJ/text()"),
  };
  const auto throughTheFullReader = [](const QString& text) {
    const qsizetype root = text.indexOf(QLatin1Char('<'), text.startsWith(QLatin1String("<?")) ? 2 : 0);
    return QString(text).insert(root, QStringLiteral("<!-- lido -->"));
  };
  int id = 1;
  for (const QString& text : plain) {
    store(id, text);
    store(id + 50, throughTheFullReader(text));
    for (const QString& path : paths)
      EXPECT_EQ(value(id, extract(path)), value(id + 50, extract(path))) << id << ' ' << path.toStdString();
    ++id;
  }
  EXPECT_EQ(value(2, extract(QStringLiteral("//c:emit/c:xNome"), QStringLiteral("xmlns:c=\"http://www.portalfiscal.inf.br/cte\""))),
            QStringLiteral("Log\u00edstica \"Cora\u00e7\u00e3o\" <GO> '1'"));
  EXPECT_EQ(value(2, QStringLiteral("EXTRACTVALUE(XMLTYPE(D.TEXTO), '//vPrest/vTPrest')")), QStringLiteral("0.10"));
  EXPECT_EQ(value(3, extract(QStringLiteral("//CTe/infCte/emit/CNPJ"))), QStringLiteral("55"));
  EXPECT_EQ(value(3, QStringLiteral("EXTRACTVALUE(XMLTYPE(D.TEXTO), '//c:CTe/c:infCte/c:emit/c:CNPJ', 'xmlns:c=\"urn:other\"')")),
            QStringLiteral("66"));
}

TEST_F(XmlExtraction, ScalarSubqueryOverTheFirstStoredDocument) {
  store(1, kCte);
  s->execute(QStringLiteral("CREATE TABLE ZORDA_FIS.FILA (ID NUMBER(10), DOC NUMBER(10), CNPJ VARCHAR2(20))"));
  s->execute(QStringLiteral("INSERT INTO ZORDA_FIS.FILA (ID, DOC, CNPJ) VALUES (1, 1, '999')"));
  s->execute(QStringLiteral("INSERT INTO ZORDA_FIS.FILA (ID, DOC, CNPJ) VALUES (2, 5, '888')"));
  auto st = s->prepare(QStringLiteral(
      "SELECT F.ID, NVL((SELECT EXTRACTVALUE(XMLTYPE(D.TEXTO), '//cteProc/CTe/infCte/emit/CNPJ', "
      "'xmlns=\"http://www.portalfiscal.inf.br/cte\"') FROM ZORDA_FIS.DOC D WHERE D.ID = F.DOC AND ROWNUM = 1), F.CNPJ) CNPJ "
      "FROM ZORDA_FIS.FILA F ORDER BY F.ID"));
  st->execute();
  QStringList got;
  while (st->next()) got << st->value(0).debugText() + QLatin1Char('|') + st->value(1).debugText();
  EXPECT_EQ(got, (QStringList{QStringLiteral("1|11222333000181"), QStringLiteral("2|888")}));
}

}  // namespace

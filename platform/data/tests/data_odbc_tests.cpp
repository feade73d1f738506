// The ODBC driver: against a local ODBC source (SQLite's ODBC driver) with neutral SQL for binding,
// types and transactions, and with a fake backend to see exactly what reaches the ODBC boundary.

#include "platform/data/odbcdriver.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"

#include <QCoreApplication>

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

// Creates the Qt application on the first call and returns the same one afterwards. argc and argv
// are static because QCoreApplication keeps referring to them for as long as it lives, and name is
// an array because argv needs writable text.
QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "data_odbc_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication a(argc, argv);
  return a;
}

class OdbcSqlite : public ::testing::Test {
 protected:
  // Each test gets its own database file in a new temporary directory, so rows and keys from one
  // test can't clash with another's.
  void SetUp() override {
    app();
    conn = std::make_unique<Connection>(QStringLiteral("Data_Base"), QStringLiteral("odbc"));
    conn->setDriverName(QStringLiteral("ODBC"));
    // The server name here is a whole ODBC connection string, with '=' signs of its own, so the
    // parameter must be split at its first '=' only.
    conn->setParams({QStringLiteral("SERVER NAME=DRIVER=SQLite3;Database=") + dir.filePath(QStringLiteral("odbc.db")),
                     QStringLiteral("USER NAME=teste"), QStringLiteral("PASSWORD=segredo")});
    conn->open();
    conn->execute(QStringLiteral(
        "CREATE TABLE PRODUTO (ID INTEGER PRIMARY KEY, NOME VARCHAR(30), PRECO NUMERIC(15,2), PESO DOUBLE, "
        "CRIADO TIMESTAMP)"));
  }
  // Declared before conn so that the connection is destroyed first and the file is no longer in
  // use when the directory is removed.
  QTemporaryDir dir;
  std::unique_ptr<Connection> conn;
};

// Records what the layer hands to ODBC.
struct FakeLog {
  QStringList prepared;
  // One list per execution, holding the values in the order they were bound.
  QList<QVariantList> binds;
  QStringList calls;
};

// Acts as a select that returns one row whatever text it is given. It holds a reference to the
// log, which must outlive it.
class FakeStatement : public OdbcStatement {
 public:
  explicit FakeStatement(FakeLog& l) : log(l) {}
  void prepare(const QString& text) override { log.prepared << text; }
  // Position 0 starts a new list, so binds must arrive from 0 upwards; last() needs that first
  // list to exist.
  void bind(int position, const QVariant& value, ParamDirection) override {
    if (position == 0)
      log.binds << QVariantList();
    log.binds.last() << value;
  }
  void execute() override { log.calls << QStringLiteral("execute"); }
  bool isSelect() const override { return true; }
  std::vector<ColumnDesc> columns() const override {
    return {{QStringLiteral("VALOR"), oraTypeOfOdbc(3, 15, 2, true)}, {QStringLiteral("QTDE"), oraTypeOfOdbc(4, 10, 0, false)}};
  }
  // True once, then false: rows goes from 1 to 0 and on below zero, never back above it.
  bool next() override { return rows-- > 0; }
  // The first column gives its number as text with a decimal point, so the layer above has to
  // convert it without using the comma of the Brazilian settings.
  QVariant value(int column) const override { return column == 0 ? QVariant(QStringLiteral("12.5")) : QVariant(3); }
  qint64 rowsAffected() const override { return 0; }
  QVariant boundValue(int) const override { return {}; }
  void finish() override {}
  FakeLog& log;
  int rows = 1;
};

class FakeBackend : public OdbcBackend {
 public:
  explicit FakeBackend(FakeLog& l) : log(l) {}
  // The third argument is left unnamed and stays out of the log; source and user are enough to
  // check what was passed.
  void open(const QString& source, const QString& user, const QString&) override {
    log.calls << QStringLiteral("open %1 %2").arg(source, user);
    opened = true;
  }
  void close() override { opened = false; }
  bool isOpen() const override { return opened; }
  void begin() override { log.calls << QStringLiteral("begin"); }
  void commit() override { log.calls << QStringLiteral("commit"); }
  void rollback() override { log.calls << QStringLiteral("rollback"); }
  // Every statement writes to the backend's log, so calls from both end up in one sequence.
  std::unique_ptr<OdbcStatement> createStatement() override { return std::make_unique<FakeStatement>(log); }
  FakeLog& log;
  bool opened = false;
};

}  // namespace

// One prepared insert is run twice with new values, the second time with nulls, and the rows are
// read back to check field classes and contents.
TEST_F(OdbcSqlite, BindingTypesAndValues) {
  Query ins(conn.get());
  ins.sql().setText(QStringLiteral("INSERT INTO PRODUTO (ID, NOME, PRECO, PESO, CRIADO) VALUES (:ID, :NOME, :PRECO, :PESO, :CRIADO)"));
  const QDateTime when(QDate(2024, 1, 31), QTime(8, 30));
  const QList<QVariantList> rows = {{1, QStringLiteral("Picanha"), 59.9, 1.25, when},
                                    {2, QStringLiteral("Alcatra"), 42.5, QVariant(), QVariant()}};
  for (const auto& r : rows) {
    ins.paramByName(QStringLiteral("ID")).setValue(r[0]);
    ins.paramByName(QStringLiteral("NOME")).setValue(r[1]);
    ins.paramByName(QStringLiteral("PRECO")).setValue(r[2]);
    Param& peso = ins.paramByName(QStringLiteral("PESO"));
    // A null value carries no type, so the type is set on the parameter itself; the second row
    // binds PESO and CRIADO as null.
    peso.setDataType(FieldType::Float);
    peso.setValue(r[3]);
    Param& criado = ins.paramByName(QStringLiteral("CRIADO"));
    criado.setDataType(FieldType::DateTime);
    criado.setValue(r[4]);
    ins.execSql();
    EXPECT_EQ(ins.rowsAffected(), 1);
  }
  Query q(conn.get());
  // :ID occurs twice but is assigned once. With 1 it selects ID 1 and ID 1 + 1, that is, both
  // rows.
  q.sql().setText(QStringLiteral("SELECT ID, NOME, PRECO, PESO, CRIADO FROM PRODUTO WHERE ID = :ID OR ID = :ID + 1 ORDER BY ID"));
  q.paramByName(QStringLiteral("ID")).setValue(1);
  q.open();
  ASSERT_EQ(q.recordCount(), 2);
  EXPECT_STREQ(q.fieldByName(QStringLiteral("ID")).className(), "TFloatField") << "every number is a float field";
  EXPECT_STREQ(q.fieldByName(QStringLiteral("NOME")).className(), "TStringField");
  EXPECT_STREQ(q.fieldByName(QStringLiteral("PRECO")).className(), "TFloatField");
  EXPECT_STREQ(q.fieldByName(QStringLiteral("CRIADO")).className(), "TDateTimeField");
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Picanha"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("PRECO")).asFloat(), 59.9);
  EXPECT_EQ(q.fieldByName(QStringLiteral("PESO")).asFloat(), 1.25);
  EXPECT_EQ(q.fieldByName(QStringLiteral("CRIADO")).asDateTime(), when);
  q.next();
  EXPECT_TRUE(q.fieldByName(QStringLiteral("PESO")).isNull());
  EXPECT_TRUE(q.fieldByName(QStringLiteral("CRIADO")).isNull());
}

// Row 1 is inserted and rolled back, row 2 is inserted and committed. Finding row 2 alone shows
// that both calls reached the database.
TEST_F(OdbcSqlite, TransactionsCommitAndRollBack) {
  conn->startTransaction();
  EXPECT_TRUE(conn->inTransaction());
  conn->execute(QStringLiteral("INSERT INTO PRODUTO (ID, NOME) VALUES (1, 'desfeito')"));
  conn->rollback();
  conn->startTransaction();
  conn->execute(QStringLiteral("INSERT INTO PRODUTO (ID, NOME) VALUES (2, 'gravado')"));
  conn->commit();
  EXPECT_FALSE(conn->inTransaction());
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT NOME FROM PRODUTO"));
  q.open();
  ASSERT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.field(0).asString(), QStringLiteral("gravado"));
}

TEST_F(OdbcSqlite, CachedUpdatesThroughAnUpdateObject) {
  conn->execute(QStringLiteral("INSERT INTO PRODUTO (ID, NOME) VALUES (1, 'antigo')"));
  UpdateSql upd;
  // :NOME takes the edited value and :OLD_ID the key as it was before the edit, so the row would
  // still be found if the key itself had been changed.
  upd.modifySql().setText(QStringLiteral("UPDATE PRODUTO SET NOME = :NOME WHERE ID = :OLD_ID"));
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT ID, NOME FROM PRODUTO"));
  q.setCachedUpdates(true);
  q.setUpdateObject(&upd);
  q.open();
  q.edit();
  q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("novo"));
  q.post();
  // applyUpdates sends the cached change inside the transaction. commitUpdates comes after the
  // commit because it drops the cached changes, which would still be needed if the commit failed.
  conn->startTransaction();
  q.applyUpdates();
  conn->commit();
  q.commitUpdates();
  // Reopening reads the table again, so the value checked comes from the database and not from the
  // cache.
  q.close();
  q.open();
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("novo"));
}

TEST_F(OdbcSqlite, ErrorsCarryTheDriversTextWithoutThePassword) {
  Query q(conn.get());
  q.sql().setText(QStringLiteral("SELECT * FROM NAO_EXISTE"));
  const QString text = errorText([&] { q.open(); });
  EXPECT_TRUE(text.contains(QStringLiteral("NAO_EXISTE"))) << text.toStdString();
  Connection bad;
  bad.setDriverName(QStringLiteral("ODBC"));
  // The password stands both inside the connection string and in its own parameter, so the error
  // text must leave it out whichever of the two the driver repeats.
  bad.setParams({QStringLiteral("SERVER NAME=DRIVER=NaoExiste;PWD=segredo"), QStringLiteral("PASSWORD=segredo")});
  const QString openText = errorText([&] { bad.open(); });
  EXPECT_FALSE(openText.isEmpty());
  EXPECT_FALSE(openText.contains(QStringLiteral("segredo"))) << openText.toStdString();
}

TEST(OdbcFake, NamedParametersBecomePositionalOneBindPerOccurrence) {
  FakeLog log;
  // The log is declared before the driver that owns the backend, so it outlives everything that
  // writes to it.
  OdbcDriver odbc(std::make_unique<FakeBackend>(log));
  odbc.open(QStringLiteral("ORCL"), QStringLiteral("ZORDA"), QStringLiteral("x"));
  auto r = odbc.createResult();
  // :A occurs twice and :B once, so the two values given become three binds: 1, "b", 1. The colons
  // in the quoted text and in the comment are left alone, and the doubled colon before F comes out
  // as a single one without becoming a parameter.
  r->prepare(parseSql(QStringLiteral("SELECT VALOR, QTDE FROM T WHERE A = :A AND (B = :B OR B2 = :A) AND C = 'x::y' /* :D */ AND E = ::F")));
  r->execute({{QVariant(1), FieldType::Integer, ParamDirection::Input}, {QVariant(QStringLiteral("b")), FieldType::String, ParamDirection::Input}});
  EXPECT_EQ(log.prepared.last(),
            QStringLiteral("SELECT VALOR, QTDE FROM T WHERE A = ? AND (B = ? OR B2 = ?) AND C = 'x::y' /* :D */ AND E = :F"));
  EXPECT_EQ(log.binds.last(), (QVariantList{1, QStringLiteral("b"), 1}));
  ASSERT_TRUE(r->next());
  EXPECT_EQ(r->value(0, FieldType::Float).toDouble(), 12.5) << "numbers read with a decimal point";
  EXPECT_EQ(r->columns()[1].type.precision, 10);
  EXPECT_FALSE(r->columns()[1].type.nullable);
  odbc.startTransaction();
  EXPECT_TRUE(odbc.inTransaction());
  odbc.commit();
  // The select runs before any begin: a transaction starts only when asked for.
  EXPECT_EQ(log.calls, (QStringList{"open ORCL ZORDA", "execute", "begin", "commit"}));
}

TEST(OdbcFake, ColumnTypesMapLikeTheEngines) {
  struct Case {
    int sqlType, size, decimals;
    const char* allFloat;
    const char* fireDac;
  };
  // Under the first mapping every numeric type gives a float field. Under the other, size and
  // decimals decide: with no decimals, 4 digits give a smallint, 8 an integer and 10 a BCD field,
  // while 15 with 2 decimals gives a float. Text, date and blob types come out the same in both.
  const std::vector<Case> cases = {
      {3, 10, 0, "TFloatField", "TBCDField"},   {3, 15, 2, "TFloatField", "TFloatField"},
      {3, 4, 0, "TFloatField", "TSmallintField"}, {2, 8, 0, "TFloatField", "TIntegerField"},
      {8, 0, 0, "TFloatField", "TFloatField"},  {12, 40, 0, "TStringField", "TStringField"},
      {93, 0, 0, "TDateTimeField", "TDateTimeField"}, {-10, 0, 0, "TMemoField", "TMemoField"},
      {-4, 0, 0, "TBlobField", "TBlobField"},
  };
  for (const auto& c : cases) {
    const ora::OraType t = oraTypeOfOdbc(c.sqlType, c.size, c.decimals, true);
    EXPECT_STREQ(createField(describeColumn(t, FieldMapping::AllNumbersFloat).type, QStringLiteral("X"))->className(), c.allFloat)
        << c.sqlType << "," << c.size;
    // The size is taken from the description along with the type, since the mapping works out
    // both.
    const FieldDescription d = describeColumn(t, FieldMapping::FireDacRules);
    EXPECT_STREQ(createField(d.type, QStringLiteral("X"), d.size)->className(), c.fireDac) << c.sqlType << "," << c.size;
  }
}

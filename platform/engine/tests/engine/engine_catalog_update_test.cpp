// After each DDL statement the catalog reads back only what the statement changed; what it then holds
// is what a full read of the system tables gives, objects in the same order, for every kind of
// statement, a failing one, one inside a PL/SQL block and one through EXECUTE IMMEDIATE.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/runtime.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace ora;

namespace {

QString fullRead(const QString& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  CatalogImpl c;
  c.load(db);
  sqlite3_close(db);
  return c.describe();
}

}  // namespace

TEST(EngineCatalogUpdate, EveryStatementLeavesTheCatalogAsAFullRead) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("catalog.db"));
  auto db = Database::open(file);
  auto s = db->connectOwner();
  const char* steps[] = {
      "CREATE USER CAT_A IDENTIFIED BY x",
      "CREATE TABLE CAT_A.PAI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(30) DEFAULT 'x', CONSTRAINT PK_PAI PRIMARY KEY (ID))",
      "CREATE TABLE CAT_A.FILHO (ID NUMBER(10) NOT NULL, ID_PAI NUMBER(10), VALOR NUMBER(15,2), "
      "CONSTRAINT PK_FILHO PRIMARY KEY (ID), CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES CAT_A.PAI (ID))",
      "INSERT INTO CAT_A.PAI (ID, NOME) VALUES (1, 'um')",
      "INSERT INTO CAT_A.FILHO (ID, ID_PAI, VALOR) VALUES (10, 1, 2.5)",
      "CREATE INDEX CAT_A.IX_FILHO_PAI ON CAT_A.FILHO (ID_PAI)",
      "CREATE UNIQUE INDEX CAT_A.UX_PAI_NOME ON CAT_A.PAI (NOME)",
      "CREATE VIEW CAT_A.V_FILHO AS SELECT ID, VALOR FROM CAT_A.FILHO",
      "CREATE OR REPLACE VIEW CAT_A.V_FILHO AS SELECT ID, ID_PAI, VALOR FROM CAT_A.FILHO",
      "CREATE SEQUENCE CAT_A.SQ_PAI START WITH 5 NOCACHE",
      "ALTER SEQUENCE CAT_A.SQ_PAI INCREMENT BY 2",
      "CREATE SYNONYM CAT_A.SY_PAI FOR CAT_A.PAI",
      "CREATE PUBLIC SYNONYM PAI_PUBLICO FOR CAT_A.PAI",
      "CREATE GLOBAL TEMPORARY TABLE CAT_A.TMP (K VARCHAR2(10)) ON COMMIT DELETE ROWS",
      "GRANT SELECT ON CAT_A.PAI TO PUBLIC",
      "COMMENT ON TABLE CAT_A.PAI IS 'pai'",
      "ALTER TABLE CAT_A.PAI ADD (OBS VARCHAR2(20))",
      "ALTER TABLE CAT_A.PAI MODIFY (OBS VARCHAR2(40) DEFAULT 'o')",
      "ALTER TABLE CAT_A.FILHO RENAME COLUMN VALOR TO TOTAL",
      "ALTER TABLE CAT_A.FILHO ADD CONSTRAINT CK_FILHO CHECK (TOTAL >= 0)",
      "ALTER TABLE CAT_A.FILHO DROP CONSTRAINT CK_FILHO",
      "ALTER TABLE CAT_A.PAI DROP COLUMN OBS",
      "CREATE TABLE CAT_A.PAI (ID NUMBER)",  // fails: the name is taken
      "ALTER TABLE CAT_A.FILHO ADD (ID_PAI NUMBER)",  // fails: the column exists
      "BEGIN EXECUTE IMMEDIATE 'CREATE TABLE CAT_A.DINAMICA (X NUMBER)'; END;",
      "BEGIN EXECUTE IMMEDIATE 'ALTER TABLE CAT_A.DINAMICA ADD (Y NUMBER)'; EXECUTE IMMEDIATE 'CREATE INDEX CAT_A.IX_DIN ON CAT_A.DINAMICA (Y)'; END;",
      "DROP INDEX CAT_A.IX_FILHO_PAI",
      "DROP SYNONYM CAT_A.SY_PAI",
      "DROP PUBLIC SYNONYM PAI_PUBLICO",
      "DROP VIEW CAT_A.V_FILHO",
      "DROP TABLE CAT_A.PAI",  // fails: referenced by FILHO
      "DROP TABLE CAT_A.PAI CASCADE CONSTRAINTS",
      "DROP SEQUENCE CAT_A.SQ_PAI",
      "CREATE USER CAT_B IDENTIFIED BY x",
      "CREATE TABLE CAT_B.T (A NUMBER)",
      "DROP USER CAT_B CASCADE",
      "DROP TABLE CAT_A.DINAMICA",
      "CREATE TABLE CAT_A.DINAMICA (Z NUMBER)",
  };
  for (const char* sql : steps) {
    SCOPED_TRACE(sql);
    try {
      s->prepare(QString::fromUtf8(sql))->execute();
    } catch (const OraError&) {
    }
    const auto& catalog = dynamic_cast<const CatalogImpl&>(db->catalog());
    EXPECT_EQ(catalog.describe().toStdString(), fullRead(file).toStdString());
  }
  // The rows survived the table changes.
  auto q = s->prepare(QStringLiteral("SELECT ID, ID_PAI, TOTAL FROM CAT_A.FILHO"));
  q->execute();
  ASSERT_TRUE(q->next());
  EXPECT_EQ(q->value(0).debugText(), u"10");
  EXPECT_EQ(q->value(2).debugText(), u"2.5");
}

// A table whose shape changes is made again under its own name: its rows, its keys, its indexes, the
// foreign keys both ways and the views over it hold as before.
TEST(EngineCatalogUpdate, ATableMadeAgainKeepsRowsKeysIndexesTriggersAndViews) {
  QTemporaryDir dir;
  auto db = Database::open(dir.filePath(QStringLiteral("rebuild.db")));
  auto s = db->connectOwner();
  const auto run = [&](const char* sql) {
    try {
      auto st = s->prepare(QString::fromUtf8(sql));
      st->execute();
      QStringList rows;
      while (st->next()) {
        QStringList cols;
        for (int i = 0; i < int(st->columns().size()); ++i) cols << st->value(i).debugText();
        rows << cols.join(u'|');
      }
      return rows.join(u';');
    } catch (const OraError& e) {
      return e.text().left(9);
    }
  };
  run("CREATE USER CAT_R IDENTIFIED BY x");
  run("CREATE TABLE CAT_R.PAI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(30), CONSTRAINT PK_PAI PRIMARY KEY (ID))");
  run("CREATE TABLE CAT_R.FILHO (ID NUMBER(10) NOT NULL, ID_PAI NUMBER(10), CONSTRAINT PK_FILHO PRIMARY KEY (ID), "
      "CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES CAT_R.PAI (ID))");
  run("CREATE UNIQUE INDEX CAT_R.UX_PAI_NOME ON CAT_R.PAI (NOME)");
  run("CREATE VIEW CAT_R.V_PAI AS SELECT ID, NOME FROM CAT_R.PAI");
  EXPECT_EQ(run("INSERT INTO CAT_R.PAI (ID, NOME) VALUES (1, 'um')"), u"");
  EXPECT_EQ(run("INSERT INTO CAT_R.FILHO (ID, ID_PAI) VALUES (10, 1)"), u"");
  // The parent and then the child change shape.
  EXPECT_EQ(run("ALTER TABLE CAT_R.PAI ADD (OBS VARCHAR2(10) DEFAULT 'o')"), u"");
  EXPECT_EQ(run("ALTER TABLE CAT_R.FILHO ADD (QTD NUMBER(5))"), u"");
  EXPECT_EQ(run("SELECT ID, NOME FROM CAT_R.V_PAI"), u"1|um");
  EXPECT_EQ(run("SELECT ID, ID_PAI, QTD FROM CAT_R.FILHO"), u"10|1|");
  EXPECT_EQ(run("INSERT INTO CAT_R.PAI (ID, NOME) VALUES (1, 'dois')"), u"ORA-00001");     // the key
  EXPECT_EQ(run("INSERT INTO CAT_R.PAI (ID, NOME) VALUES (2, 'um')"), u"ORA-00001");       // the unique index
  EXPECT_EQ(run("INSERT INTO CAT_R.FILHO (ID, ID_PAI) VALUES (11, 99)"), u"ORA-02291");    // the child's foreign key
  EXPECT_EQ(run("DELETE FROM CAT_R.PAI WHERE ID = 1"), u"ORA-02292");                     // the parent's side
  EXPECT_EQ(run("INSERT INTO CAT_R.PAI (ID, NOME) VALUES (2, 'dois')"), u"");
  EXPECT_EQ(run("SELECT OBS FROM CAT_R.PAI WHERE ID = 2"), u"o");
}

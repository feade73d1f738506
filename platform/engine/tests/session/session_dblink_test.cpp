// Database links: "name@LINK" on tables, sequences and stand-ins reaches a second database file of the
// same layout named by ZORDA_ENGINE_DBLINK_<LINK>, inside the session's one transaction.

#define SQLITE_ENABLE_SESSION
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/registry.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ora;

namespace {

const char* const kLayout[] = {
    "CREATE TABLE ZORDA_VEN.CAIXA (ID NUMBER(10) PRIMARY KEY, NUMERO VARCHAR2(20) NOT NULL, PESO NUMBER(12,3))",
    "CREATE SEQUENCE ZORDA_VEN.SQ_CAIXA START WITH 1 INCREMENT BY 1",
};

QStringList rows(Session& s, const QString& sql) {
  auto st = s.prepare(sql);
  st->execute();
  QStringList out;
  while (st->next()) {
    QStringList cols;
    for (int i = 0; i < int(st->columns().size()); ++i) cols << st->value(i).debugText();
    out << cols.join(QLatin1Char('|'));
  }
  return out;
}

QString errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const OraError& e) {
    return e.text();
  }
  return QStringLiteral("(no error)");
}

// A stand-in that writes a box in whichever database it runs on and keeps a package variable.
void registerProbe() {
  static const bool once = [] {
    Routine r;
    r.fullName = QStringLiteral("ZORDA_VEN.PKG_LINK_PROBE.GRAVA");
    r.params = {{QStringLiteral("P_NUMERO"), ParamMode::In, OraType::varchar2(20)}};
    r.body = [](CallContext& c) {
      c.session.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA (ID, NUMERO) VALUES (ZORDA_VEN.SQ_CAIXA.NEXTVAL, :n)"),
                        {{QStringLiteral("N"), c.arg(0)}});
      c.session.packageState()[QStringLiteral("ZORDA_VEN.PKG_LINK_PROBE.N")] = c.arg(0);
    };
    Registry::global().add(r);
    Routine f;
    f.fullName = QStringLiteral("ZORDA_VEN.PKG_LINK_PROBE.ULTIMO");
    f.isFunction = true;
    f.returnType = OraType::varchar2(20);
    f.body = [](CallContext& c) { c.result = c.session.packageState().value(QStringLiteral("ZORDA_VEN.PKG_LINK_PROBE.N")); };
    Registry::global().add(f);
    Routine fail;
    fail.fullName = QStringLiteral("ZORDA_VEN.PKG_LINK_PROBE.FALHA");
    fail.body = [](CallContext&) { throw OraError(20001, QStringLiteral("falha do outro lado")); };
    Registry::global().add(fail);
    return true;
  }();
  (void)once;
}

class DatabaseLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    registerProbe();
    remotePath = dir.filePath(QStringLiteral("master.db"));
    {
      auto remote = Database::open(remotePath);
      auto s = remote->connectOwner();
      for (const char* ddl : kLayout) s->execute(QString::fromLatin1(ddl));
      // The far side has issued two numbers already: its sequence is its own.
      s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA (ID, NUMERO, PESO) VALUES (ZORDA_VEN.SQ_CAIXA.NEXTVAL, 'R1', 10.5)"));
      s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA (ID, NUMERO, PESO) VALUES (ZORDA_VEN.SQ_CAIXA.NEXTVAL, 'R2', 7)"));
    }
    qputenv("ZORDA_ENGINE_DBLINK_MASTER", remotePath.toUtf8());
    db = Database::open(dir.filePath(QStringLiteral("local.db")));
    qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
    s = db->connectOwner();
    for (const char* ddl : kLayout) s->execute(QString::fromLatin1(ddl));
    s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA (ID, NUMERO, PESO) VALUES (ZORDA_VEN.SQ_CAIXA.NEXTVAL, 'L1', 3)"));
  }
  // The far database's rows as a session of its own sees them.
  QStringList remoteRows(const QString& sql) {
    auto remote = Database::open(remotePath, false);
    auto r = remote->connectOwner();
    return rows(*r, sql);
  }

  QTemporaryDir dir;
  QString remotePath;
  std::shared_ptr<Database> db;
  std::unique_ptr<Session> s;
};

TEST_F(DatabaseLinkTest, TablesBehindTheLinkAreTheOtherFilesRows) {
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT NUMERO, PESO FROM ZORDA_VEN.CAIXA@MASTER ORDER BY ID")),
            (QStringList{QStringLiteral("R1|10.5"), QStringLiteral("R2|7")}));
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("L1")});
  // A name without its schema resolves under the current schema, as on this side; the link's name in
  // any case; a join across the two databases.
  s->execute(QStringLiteral("ALTER SESSION SET CURRENT_SCHEMA = ZORDA_VEN"));
  EXPECT_EQ(rows(*s, QStringLiteral("select count(*) from caixa@master")), QStringList{QStringLiteral("2")});
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT L.NUMERO || '-' || R.NUMERO FROM CAIXA L, CAIXA@Master R WHERE R.ID = L.ID")),
            QStringList{QStringLiteral("L1-R1")});
}

TEST_F(DatabaseLinkTest, WritesAndSequencesGoToTheLinksDatabase) {
  // A box copied across with the far side's next number and deleted here.
  s->execute(QStringLiteral("BEGIN "
                            "  INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO, PESO) "
                            "    SELECT ZORDA_VEN.SQ_CAIXA.NEXTVAL@MASTER, NUMERO, PESO FROM ZORDA_VEN.CAIXA WHERE NUMERO = 'L1'; "
                            "  DELETE FROM ZORDA_VEN.CAIXA WHERE NUMERO = 'L1'; "
                            "  UPDATE ZORDA_VEN.CAIXA@MASTER SET PESO = PESO + 1 WHERE NUMERO = 'R2'; "
                            "END;"));
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT ID, NUMERO, PESO FROM ZORDA_VEN.CAIXA ORDER BY ID")),
            (QStringList{QStringLiteral("1|R1|10.5"), QStringLiteral("2|R2|8"), QStringLiteral("3|L1|3")}));
  // The local sequence went on from its own last number; CURRVAL is kept per side.
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT ZORDA_VEN.SQ_CAIXA.NEXTVAL FROM DUAL")), QStringList{QStringLiteral("2")});
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT ZORDA_VEN.SQ_CAIXA.CURRVAL@MASTER, ZORDA_VEN.SQ_CAIXA.CURRVAL FROM DUAL")),
            QStringList{QStringLiteral("3|2")});
}

TEST_F(DatabaseLinkTest, AStandInCalledThroughTheLinkWorksOnTheOtherSide) {
  s->execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_LINK_PROBE.GRAVA@MASTER('REMOTA'); ZORDA_VEN.PKG_LINK_PROBE.GRAVA('LOCAL'); END;"));
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT ID, NUMERO FROM ZORDA_VEN.CAIXA WHERE NUMERO = 'REMOTA'")),
            QStringList{QStringLiteral("3|REMOTA")});
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT ID, NUMERO FROM ZORDA_VEN.CAIXA ORDER BY ID")),
            (QStringList{QStringLiteral("1|L1"), QStringLiteral("2|LOCAL")}));
  // Package state is each side's own, and a function answers through the link too.
  auto st = s->prepare(QStringLiteral("DECLARE a VARCHAR2(20); b VARCHAR2(20); "
                                      "BEGIN a := ZORDA_VEN.PKG_LINK_PROBE.ULTIMO@MASTER; b := ZORDA_VEN.PKG_LINK_PROBE.ULTIMO; "
                                      ":r := a || '/' || b; END;"));
  st->bind(QStringLiteral("R"), Value::text(QString()));
  st->execute();
  EXPECT_EQ(st->boundValue(QStringLiteral("R")).asText(), QStringLiteral("REMOTA/LOCAL"));
  // After a failure behind the link the session is back on its own side.
  EXPECT_EQ(errorOf([&] { s->execute(QStringLiteral("BEGIN ZORDA_VEN.PKG_LINK_PROBE.FALHA@MASTER; END;")); }),
            QStringLiteral("ORA-20001: falha do outro lado"));
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("2")});
}

TEST_F(DatabaseLinkTest, OneTransactionSpansBothFiles) {
  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO) VALUES (9, 'X')"));
  s->execute(QStringLiteral("DELETE FROM ZORDA_VEN.CAIXA"));
  s->rollback();
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("L1")});
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("2")});

  // A failing block undoes what it wrote on both sides.
  EXPECT_EQ(errorOf([&] {
              s->execute(QStringLiteral("BEGIN INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO) VALUES (9, 'X'); "
                                        "DELETE FROM ZORDA_VEN.CAIXA; "
                                        "INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO) VALUES (1, 'DUPLICADA'); END;"));
            }).left(10),
            QStringLiteral("ORA-00001:"));
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("L1")});
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("2")});

  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO) VALUES (9, 'X')"));
  s->execute(QStringLiteral("DELETE FROM ZORDA_VEN.CAIXA"));
  s->commit();
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA")), QStringList{QStringLiteral("3")});
}

// A commit across both files leaves no record of itself behind once both files have it.
TEST_F(DatabaseLinkTest, ACommitAcrossBothFilesLeavesNoRecord) {
  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO) VALUES (9, 'X')"));
  s->execute(QStringLiteral("UPDATE ZORDA_VEN.CAIXA SET PESO = 4"));
  s->commit();
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT NUMERO FROM ZORDA_VEN.CAIXA WHERE ID = 9")), QStringList{QStringLiteral("X")});
  sqlite3* local = nullptr;
  ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("local.db")).toUtf8().constData(), &local), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(local, "SELECT COUNT(*) FROM \"SYS.CROSS_COMMITS\"", -1, &q, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(q, 0), 0);
  sqlite3_finalize(q);
  sqlite3_close(local);
}

// The link's part of a commit that a stop kept from the link's file (its record in this file, no mark
// in the link's) is applied to the link's file when this database opens again.
TEST_F(DatabaseLinkTest, TheLinksPartOfACommitCutBetweenTheFilesIsAppliedAtTheNextOpen) {
  // The part, as the session extension keeps it: box 9 inserted on the far side, then undone there.
  QByteArray parte;
  {
    sqlite3* remote = nullptr;
    ASSERT_EQ(sqlite3_open(remotePath.toUtf8().constData(), &remote), SQLITE_OK);
    sqlite3_session* sessao = nullptr;
    ASSERT_EQ(sqlite3session_create(remote, "main", &sessao), SQLITE_OK);
    ASSERT_EQ(sqlite3session_attach(sessao, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(remote, "BEGIN; INSERT INTO \"ZORDA_VEN.CAIXA\" (ID, NUMERO, PESO) VALUES (9, 'X', 1.5);"
                                   " UPDATE \"ZORDA_VEN.CAIXA\" SET PESO = 11 WHERE NUMERO = 'R1'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    int n = 0;
    void* dados = nullptr;
    ASSERT_EQ(sqlite3session_changeset(sessao, &n, &dados), SQLITE_OK);
    parte = QByteArray(static_cast<const char*>(dados), n);
    sqlite3_free(dados);
    sqlite3session_delete(sessao);
    ASSERT_EQ(sqlite3_exec(remote, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(remote);
  }
  s.reset();
  db.reset();
  {
    sqlite3* local = nullptr;
    ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("local.db")).toUtf8().constData(), &local), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(local, "CREATE TABLE IF NOT EXISTS \"SYS.CROSS_COMMITS\"(ID TEXT NOT NULL, LINK TEXT NOT NULL,"
                                  " CHANGESET BLOB NOT NULL, PRIMARY KEY(ID, LINK))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* ins = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(local, "INSERT INTO \"SYS.CROSS_COMMITS\" VALUES ('c1', 'MASTER', ?1)", -1, &ins, nullptr), SQLITE_OK);
    sqlite3_bind_blob(ins, 1, parte.constData(), int(parte.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(ins), SQLITE_DONE);
    sqlite3_finalize(ins);
    sqlite3_close(local);
  }
  EXPECT_EQ(remoteRows(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CAIXA WHERE ID = 9")), QStringList{QStringLiteral("0")});
  qputenv("ZORDA_ENGINE_DBLINK_MASTER", remotePath.toUtf8());
  db = Database::open(dir.filePath(QStringLiteral("local.db")));
  qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
  s = db->connectOwner();
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT NUMERO || '|' || PESO FROM ZORDA_VEN.CAIXA@MASTER ORDER BY ID")),
            (QStringList{QStringLiteral("R1|11"), QStringLiteral("R2|7"), QStringLiteral("X|1.5")}));
  // Applied once: the record is gone, and a second open changes nothing.
  s->execute(QStringLiteral("UPDATE ZORDA_VEN.CAIXA@MASTER SET PESO = 12 WHERE NUMERO = 'R1'"));
  s.reset();
  db.reset();
  qputenv("ZORDA_ENGINE_DBLINK_MASTER", remotePath.toUtf8());
  db = Database::open(dir.filePath(QStringLiteral("local.db")));
  qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
  s = db->connectOwner();
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT PESO FROM ZORDA_VEN.CAIXA@MASTER WHERE NUMERO = 'R1'")), QStringList{QStringLiteral("12")});
}

// Opening the database again, once it has made commits across the link, neither takes nor waits for
// a write lock while another session holds one: with nothing left to make whole it only reads.
TEST_F(DatabaseLinkTest, AnOpenWhileAnotherSessionWritesWaitsForNothing) {
  s->startTransaction();
  s->execute(QStringLiteral("INSERT INTO ZORDA_VEN.CAIXA@MASTER (ID, NUMERO) VALUES (9, 'X')"));
  s->execute(QStringLiteral("UPDATE ZORDA_VEN.CAIXA SET PESO = 4"));
  s->commit();
  s->startTransaction();
  s->execute(QStringLiteral("UPDATE ZORDA_VEN.CAIXA@MASTER SET PESO = 5 WHERE ID = 9"));
  s->execute(QStringLiteral("UPDATE ZORDA_VEN.CAIXA SET PESO = 6"));
  QElapsedTimer relogio;
  relogio.start();
  std::shared_ptr<Database> outra;
  qputenv("ZORDA_ENGINE_DBLINK_MASTER", remotePath.toUtf8());
  EXPECT_EQ(errorOf([&] { outra = Database::open(dir.filePath(QStringLiteral("local.db"))); }), QStringLiteral("(no error)"));
  qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
  EXPECT_LT(relogio.elapsed(), 1000);
  s->commit();
  ASSERT_TRUE(outra);
  auto r = outra->connectOwner();
  EXPECT_EQ(rows(*r, QStringLiteral("SELECT PESO FROM ZORDA_VEN.CAIXA@MASTER WHERE ID = 9")), QStringList{QStringLiteral("5")});
}

TEST_F(DatabaseLinkTest, ALinkWithoutItsSettingIsRefused) {
  const QString refused = QStringLiteral("ORA-02019: connection description for remote database not found");
  for (const char* sql : {"SELECT * FROM ZORDA_VEN.CAIXA@OUTRO", "SELECT ZORDA_VEN.SQ_CAIXA.NEXTVAL@OUTRO FROM DUAL",
                          "DELETE FROM CAIXA@OUTRO", "BEGIN ZORDA_VEN.PKG_LINK_PROBE.GRAVA@OUTRO('X'); END;"}) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(errorOf([&] { s->execute(QString::fromLatin1(sql)); }), refused);
  }
  // A database opened without any link setting knows none.
  auto plain = Database::open(dir.filePath(QStringLiteral("plain.db")));
  auto p = plain->connectOwner();
  for (const char* ddl : kLayout) p->execute(QString::fromLatin1(ddl));
  EXPECT_EQ(errorOf([&] { rows(*p, QStringLiteral("SELECT * FROM ZORDA_VEN.CAIXA@MASTER")); }), refused);
}

}  // namespace

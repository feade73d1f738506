// Sessions, transactions, sequences, users, locks and constraint errors through the public API.

#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/registry.h"
#include "platform/engine/tests/buildfolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <chrono>
#include <functional>
#include <limits>
#include <future>
#include <gtest/gtest.h>
#include <malloc.h>
#include <thread>

using namespace ora;

namespace {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = Database::open(dir.filePath(QStringLiteral("test.db")));
    owner = db->connectOwner();
  }
  // Every row, columns joined by '|', values as debug text.
  static QStringList rows(Session& s, const QString& sql) {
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
  static QString errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const OraError& e) {
      return e.text();
    }
    return QStringLiteral("(no error)");
  }
  void createT(Session& s) { s.execute(QStringLiteral("CREATE TABLE ZORDA.T (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(20))")); }
  static QStringList ids(Session& s) { return rows(s, QStringLiteral("SELECT ID FROM ZORDA.T ORDER BY ID")); }

  QTemporaryDir dir;
  std::shared_ptr<Database> db;
  std::unique_ptr<Session> owner;
};

TEST_F(SessionTest, DualHasOneRow) {
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT DUMMY FROM DUAL")), QStringList{QStringLiteral("X")});
  EXPECT_EQ(rows(*owner, QStringLiteral("select dummy from zorda.dual")), QStringList{QStringLiteral("X")});
  EXPECT_EQ(owner->user(), QStringLiteral("ZORDA"));
  EXPECT_EQ(owner->currentSchema(), QStringLiteral("ZORDA"));
}

TEST_F(SessionTest, ValuesRoundTripWithTheirTypes) {
  owner->execute(QStringLiteral("CREATE TABLE ZORDA_VEN.T (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40), DT DATE, "
                                "CONSTRAINT PK_T PRIMARY KEY (ID))"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA_VEN.T (ID, NOME, DT) VALUES (:id, :nome, :dt)"),
                 {{QStringLiteral("ID"), Value::integer(1)}, {QStringLiteral("NOME"), Value::text(QStringLiteral("a"))},
                  {QStringLiteral("DT"), Value::date(makeDateTime(2026, 1, 2, 3, 4, 5))}});
  auto st = owner->prepare(QStringLiteral("SELECT ID, NOME, DT FROM ZORDA_VEN.T"));
  ASSERT_EQ(st->columns().size(), 3u);
  EXPECT_EQ(st->columns()[2].type.kind, OraKind::Date);
  st->execute();
  ASSERT_TRUE(st->next());
  EXPECT_EQ(st->value(0).asInteger(), 1);
  EXPECT_EQ(st->value(1).asText(), QStringLiteral("a"));
  EXPECT_EQ(st->value(2).type(), Value::Type::Date);
  EXPECT_EQ(st->value(2).asDate(), makeDateTime(2026, 1, 2, 3, 4, 5));
  EXPECT_FALSE(st->next());
  // The same statement runs again with other binds.
  st->execute();
  EXPECT_TRUE(st->next());
}

TEST_F(SessionTest, BindErrors) {
  createT(*owner);
  auto st = owner->prepare(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (:ID, :NOME)"));
  EXPECT_EQ(st->parameterNames(), (QStringList{QStringLiteral("ID"), QStringLiteral("NOME")}));
  st->bind(QStringLiteral("ID"), Value::integer(1));
  EXPECT_EQ(errorOf([&] { st->execute(); }), QStringLiteral("ORA-01008: not all variables bound"));
  EXPECT_EQ(errorOf([&] { st->bind(QStringLiteral("OUTRO"), Value()); }).left(9), QStringLiteral("ORA-01036"));
  st->bind(QStringLiteral(":nome"), Value::text(QStringLiteral("x")));
  st->execute();
  EXPECT_EQ(st->rowsAffected(), 1);
}

TEST_F(SessionTest, AutocommitAndExplicitTransactions) {
  createT(*owner);
  auto other = db->connectOwner();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)"));
  EXPECT_EQ(ids(*other), QStringList{QStringLiteral("1")});
  owner->startTransaction();
  EXPECT_TRUE(owner->inTransaction());
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (2)"));
  EXPECT_EQ(ids(*other), QStringList{QStringLiteral("1")});
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  owner->rollback();
  EXPECT_FALSE(owner->inTransaction());
  EXPECT_EQ(ids(*owner), QStringList{QStringLiteral("1")});
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (3)"));
  owner->commit();
  EXPECT_EQ(ids(*other), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
}

TEST_F(SessionTest, CommitInsideBlockKeepsTheExplicitTransaction) {
  createT(*owner);
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)"));
  owner->execute(QStringLiteral("BEGIN INSERT INTO ZORDA.T (ID) VALUES (2); COMMIT; END;"));
  EXPECT_TRUE(owner->inTransaction());
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (3)"));
  owner->rollback();
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(SessionTest, LabelledBlockRunsAsABlock) {
  createT(*owner);
  owner->execute(QStringLiteral("<<principal>> BEGIN INSERT INTO ZORDA.T (ID) VALUES (7); END;"));
  EXPECT_EQ(ids(*owner), QStringList{QStringLiteral("7")});
}

TEST_F(SessionTest, StatementLevelAtomicityInBlocks) {
  createT(*owner);
  owner->execute(QStringLiteral(
      "BEGIN\n"
      "  INSERT INTO ZORDA.T (ID) VALUES (1);\n"
      "  BEGIN INSERT INTO ZORDA.T (ID) VALUES (1); EXCEPTION WHEN OTHERS THEN NULL; END;\n"
      "  INSERT INTO ZORDA.T (ID) VALUES (3);\n"
      "END;"));
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
  // A block whose error leaves it undoes its own work.
  EXPECT_EQ(errorOf([&] {
              owner->execute(QStringLiteral("BEGIN INSERT INTO ZORDA.T (ID) VALUES (5); INSERT INTO ZORDA.T (ID) VALUES (1); END;"));
            }),
            QStringLiteral("ORA-00001: unique constraint (ZORDA.SYS_C0007001) violated"));
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
  // Inside an explicit transaction, earlier work stays.
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (7)"));
  EXPECT_NE(errorOf([&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (7)")); }), QStringLiteral("(no error)"));
  owner->commit();
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7")}));
}

TEST_F(SessionTest, FailingStatementIsUndoneWholeInsideATransaction) {
  createT(*owner);
  for (int i = 1; i <= 3; ++i) owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (%1)").arg(i));
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (4)"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("UPDATE ZORDA.T SET NOME = 'n' || (1 / (ID - 2))")); }),
            QStringLiteral("ORA-01476: divisor is equal to zero"));
  owner->commit();
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*), COUNT(NOME) FROM ZORDA.T")), QStringList{QStringLiteral("4|0")});
}

TEST_F(SessionTest, IndependentConnectionCommitsDuringAnOpenTransaction) {
  createT(*owner);
  owner->execute(QStringLiteral("CREATE TABLE ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG NUMBER PRIMARY KEY, CHAVE VARCHAR2(50))"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.LOG_ZORDA (USUARIO VARCHAR2(30), OBSERVACAO VARCHAR2(200))"));
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.LOG_ZORDA (USUARIO) VALUES ('ZORDA')"));
  auto logger = db->connectOwner();
  logger->execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, CHAVE) VALUES (1, 'K')"));
  // The main file is another matter: a write there waits for the holder, which (on this same thread)
  // cannot commit within the wait.
  db->setLockWaitMs(50);
  EXPECT_EQ(errorOf([&] { logger->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (2)")); }),
            QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"));
  owner->rollback();
  EXPECT_EQ(ids(*owner), QStringList());
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT CHAVE FROM ZORDA_MAT.INTEGRACAO_LOG")), QStringList{QStringLiteral("K")});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA")), QStringList{QStringLiteral("0")});
  logger->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (2)"));
  EXPECT_EQ(ids(*owner), QStringList{QStringLiteral("2")});
}

TEST_F(SessionTest, LockTableHoldsTheWriteLockUntilTheTransactionEnds) {
  createT(*owner);
  db->setLockWaitMs(50);
  auto other = db->connectOwner();
  owner->startTransaction();
  owner->execute(QStringLiteral("LOCK TABLE ZORDA.T IN EXCLUSIVE MODE NOWAIT"));
  const QString busy = QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
  EXPECT_EQ(errorOf([&] { other->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)")); }), busy);
  // Without NOWAIT the lock waits for the holder, which (on this same thread) cannot commit within
  // the wait; with NOWAIT it is refused at once.
  EXPECT_EQ(errorOf([&] { other->execute(QStringLiteral("LOCK TABLE ZORDA.T IN EXCLUSIVE MODE")); }), busy);
  EXPECT_EQ(errorOf([&] { other->execute(QStringLiteral("LOCK TABLE ZORDA.T IN ROW EXCLUSIVE MODE NOWAIT")); }), busy);
  // Reading is not blocked.
  EXPECT_EQ(ids(*other), QStringList());
  owner->commit();
  other->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)"));
  EXPECT_EQ(ids(*owner), QStringList{QStringLiteral("1")});
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("LOCK TABLE ZORDA.NAO_EXISTE IN EXCLUSIVE MODE")); }),
            QStringLiteral("ORA-00942: table or view does not exist"));
}

// Another workstation: a database object of its own on the file, on a thread of its own, holding a
// write transaction (one row of ZORDA.T, after a lock of the table when asked) from its construction
// until it is released.
class OutraEstacao {
 public:
  OutraEstacao(const QString& path, int id, bool travaAntes = false) {
    std::promise<void> escreveu;
    std::future<void> pronto = escreveu.get_future();
    thread_ = std::thread([this, path, id, travaAntes, escreveu = std::move(escreveu), solto = solta_.get_future()]() mutable {
      bool avisou = false;
      try {
        auto db = Database::open(path, false);
        auto s = db->connectOwner();
        s->startTransaction();
        if (travaAntes) s->execute(QStringLiteral("LOCK TABLE ZORDA.T IN EXCLUSIVE MODE"));
        s->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (%1)").arg(id));
        avisou = true;
        escreveu.set_value();
        solto.wait();
        s->commit();
      } catch (const std::exception& e) {
        if (!avisou) {
          erro_ = QString::fromUtf8(e.what());
          escreveu.set_value();
        }
      }
    });
    pronto.wait();
  }
  // Commits after the given delay, while the caller goes on.
  void commitAfter(int ms) {
    temporizador_ = std::thread([this, ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      solta();
    });
  }
  void solta() {
    std::call_once(uma_, [this] { solta_.set_value(); });
  }
  ~OutraEstacao() {
    solta();
    thread_.join();
    if (temporizador_.joinable()) temporizador_.join();
  }
  QString erro_;

 private:
  std::promise<void> solta_;
  std::once_flag uma_;
  std::thread thread_, temporizador_;
};

// While another session holds a write transaction, a write elsewhere waits for it (up to the
// database's limit) instead of failing at once, as Oracle's row locks let it go through: a single
// statement, a write in an explicit transaction and a block that reads before it writes. LOCK TABLE
// without NOWAIT waits the same way (the invoice number lock: a second workstation drawing a number
// waits for the first to commit, then reads what it committed), also in a block that has read
// before; with NOWAIT it is refused at once. A holder that keeps its transaction past the limit
// gets ORA-00054.
TEST_F(SessionTest, AWriteWaitsForAnotherSessionsTransactionWithinTheLimit) {
  createT(*owner);
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.U (ID NUMBER(10) PRIMARY KEY)"));
  const QString path = dir.filePath(QStringLiteral("test.db"));
  const QString busy = QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
  EXPECT_EQ(db->lockWaitMs(), Database::kDefaultLockWaitMs);
  const struct {
    const char* nome;
    std::function<void()> escreve;
    bool outraTrava = false;
  } escritas[] = {
      {"one statement", [&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.U (ID) VALUES (1)")); }},
      {"an explicit transaction",
       [&] {
         owner->startTransaction();
         owner->execute(QStringLiteral("INSERT INTO ZORDA.U (ID) VALUES (2)"));
         owner->commit();
       }},
      {"a block reading first",
       [&] {
         owner->execute(QStringLiteral("DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM ZORDA.U; "
                                       "INSERT INTO ZORDA.U (ID) VALUES (n + 1); END;"));
       }},
      {"the number lock against another's",
       [&] { owner->execute(QStringLiteral("Begin \nlock table zorda.t in exclusive mode; \nEnd; ")); }, true},
      {"a lock in an explicit transaction, then what the other committed",
       [&] {
         owner->startTransaction();
         owner->execute(QStringLiteral("LOCK TABLE ZORDA.T IN EXCLUSIVE MODE"));
         owner->execute(QStringLiteral("INSERT INTO ZORDA.U (ID) SELECT MAX(ID) FROM ZORDA.T"));
         owner->commit();
       }},
      {"a lock in a block reading first",
       [&] {
         owner->execute(QStringLiteral("DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM ZORDA.T; "
                                       "LOCK TABLE ZORDA.T IN SHARE ROW EXCLUSIVE MODE; "
                                       "SELECT MAX(ID) INTO n FROM ZORDA.T; INSERT INTO ZORDA.U (ID) VALUES (n); END;"));
       }},
  };
  int id = 100;
  for (const auto& e : escritas) {
    SCOPED_TRACE(e.nome);
    OutraEstacao outra(path, ++id, e.outraTrava);
    ASSERT_EQ(outra.erro_, QString());
    outra.commitAfter(300);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(errorOf(e.escreve), QStringLiteral("(no error)"));
    EXPECT_GE(relogio.elapsed(), 250);
    EXPECT_LT(relogio.elapsed(), Database::kDefaultLockWaitMs);
  }
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT ID FROM ZORDA.U ORDER BY ID")),
            (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("105"),
                         QStringLiteral("106")}));
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                      QStringLiteral("104"), QStringLiteral("105"), QStringLiteral("106")}));

  OutraEstacao outra(path, 200, true);
  for (const char* lock : {"LOCK TABLE ZORDA.U IN EXCLUSIVE MODE NOWAIT",
                           "Begin \nlock table zorda.u in exclusive mode nowait; \nEnd; "}) {
    SCOPED_TRACE(lock);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(errorOf([&] { owner->execute(QString::fromUtf8(lock)); }), busy);
    EXPECT_LT(relogio.elapsed(), 1000);
  }
  // Past the limit the write and the lock give up.
  db->setLockWaitMs(200);
  for (const char* escrita : {"INSERT INTO ZORDA.U (ID) VALUES (9)", "LOCK TABLE ZORDA.U IN EXCLUSIVE MODE",
                              "Begin \nlock table zorda.u in exclusive mode; \nEnd; "}) {
    SCOPED_TRACE(escrita);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(errorOf([&] { owner->execute(QString::fromUtf8(escrita)); }), busy);
    EXPECT_GE(relogio.elapsed(), 190);
    EXPECT_LT(relogio.elapsed(), 2000);
  }
  outra.solta();
}

TEST_F(SessionTest, SequencesLiveOutsideTransactions) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_T"));
  auto other = db->connectOwner();
  EXPECT_EQ(errorOf([&] { owner->currval(QStringLiteral("ZORDA"), QStringLiteral("SQ_T")); }),
            QStringLiteral("ORA-08002: sequence SQ_T.CURRVAL is not yet defined in this session"));
  EXPECT_EQ(owner->nextval(QStringLiteral("ZORDA"), QStringLiteral("SQ_T")), 1);
  EXPECT_EQ(other->nextval(QString(), QStringLiteral("sq_t")), 2);
  EXPECT_EQ(owner->currval(QStringLiteral("ZORDA"), QStringLiteral("SQ_T")), 1);
  owner->startTransaction();
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT zorda.sq_t.nextval FROM DUAL")), QStringList{QStringLiteral("3")});
  owner->rollback();
  EXPECT_EQ(rows(*other, QStringLiteral("SELECT SQ_T.NEXTVAL, SQ_T.CURRVAL FROM DUAL")), QStringList{QStringLiteral("4|4")});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT SQ_T.CURRVAL FROM DUAL")), QStringList{QStringLiteral("3")});
  EXPECT_EQ(errorOf([&] { owner->nextval(QStringLiteral("ZORDA"), QStringLiteral("NAO_EXISTE")); }),
            QStringLiteral("ORA-02289: sequence does not exist"));
  // The numbers survive a reopening of the database.
  other.reset();
  owner.reset();
  db.reset();
  db = Database::open(dir.filePath(QStringLiteral("test.db")), false);
  EXPECT_EQ(db->connectOwner()->nextval(QStringLiteral("ZORDA"), QStringLiteral("SQ_T")), 5);
}

TEST_F(SessionTest, SequenceOptions) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_A START WITH 10 INCREMENT BY 5 NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_B MINVALUE 1 MAXVALUE 2 CYCLE CACHE 20"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_C MAXVALUE 1 NOCYCLE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_D INCREMENT BY -1 START WITH 3"));
  auto next = [&](const char* name) { return owner->nextval(QStringLiteral("ZORDA"), QLatin1String(name)); };
  EXPECT_EQ(next("SQ_A"), 10);
  EXPECT_EQ(next("SQ_A"), 15);
  EXPECT_EQ(next("SQ_B"), 1);
  EXPECT_EQ(next("SQ_B"), 2);
  EXPECT_EQ(next("SQ_B"), 1);
  EXPECT_EQ(next("SQ_C"), 1);
  EXPECT_EQ(errorOf([&] { next("SQ_C"); }), QStringLiteral("ORA-08004: sequence SQ_C.NEXTVAL exceeds MAXVALUE and cannot be instantiated"));
  EXPECT_EQ(next("SQ_D"), 3);
  EXPECT_EQ(next("SQ_D"), 2);
  owner->execute(QStringLiteral("DROP SEQUENCE ZORDA.SQ_A"));
  EXPECT_EQ(errorOf([&] { next("SQ_A"); }), QStringLiteral("ORA-02289: sequence does not exist"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_A"));
  EXPECT_EQ(next("SQ_A"), 1);
}

// A test program started by hand from the build's program folder, without ctest's environment, finds
// the source tree (its fixtures, the scripts it runs) all the same, from any working folder.
TEST(BuildFolder, TheSourceTreeIsFoundWithoutCtestsEnvironment) {
  const QByteArray named = qgetenv("ZORDA_SOURCE_DIR");
  qunsetenv("ZORDA_SOURCE_DIR");
  const QString folder = zorda::testing::sourceFolder();
  if (!named.isNull()) qputenv("ZORDA_SOURCE_DIR", named);
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/platform/engine/tests/buildfolder.h"))) << folder.toStdString();
  if (!named.isNull()) {
    EXPECT_EQ(QFileInfo(folder).canonicalFilePath(), QFileInfo(QString::fromLocal8Bit(named)).canonicalFilePath());
  }
}

// Another workstation on the same files: a process that takes numbers and is killed holding them.
// Prints one line per sequence; empty when it could not start or answered nothing.
QStringList numbersOfAKilledWorkstation(const QString& path, const QStringList& sequences) {
  QProcess p;
  p.start(zorda::testing::besideThisProgram(QStringLiteral(ZORDA_SEQUENCE_HOLDER)), QStringList{path} + sequences);
  QStringList lines;
  if (!p.waitForStarted(10000)) return lines;
  while (lines.size() < sequences.size()) {
    if (!p.canReadLine() && !p.waitForReadyRead(10000)) break;
    while (p.canReadLine()) lines << QString::fromLatin1(p.readLine()).trimmed();
  }
  p.kill();  // SIGKILL: no destructor, no clean close
  p.waitForFinished(10000);
  return lines;
}

TEST_F(SessionTest, CachedSequencesHandOutBlocksNeverTwiceAcrossWorkstationsAndACrash) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_C20"));  // the default cache: 20
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_C5 START WITH 100 INCREMENT BY 10 CACHE 5"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_NC NOCACHE"));
  auto other = db->connectOwner();
  auto next = [](Session& s, const char* name) { return s.nextval(QStringLiteral("ZORDA"), QLatin1String(name)); };
  // The sessions of one workstation share its blocks: consecutive numbers.
  EXPECT_EQ(next(*owner, "SQ_C20"), 1);
  EXPECT_EQ(next(*other, "SQ_C20"), 2);
  EXPECT_EQ(next(*owner, "SQ_C5"), 100);
  // A second workstation on the same files takes the blocks after them.
  auto second = Database::open(dir.filePath(QStringLiteral("test.db")), false);
  auto there = second->connectOwner();
  EXPECT_EQ(next(*there, "SQ_C20"), 21);
  EXPECT_EQ(next(*there, "SQ_C5"), 150);
  EXPECT_EQ(next(*owner, "SQ_C20"), 3);
  EXPECT_EQ(next(*owner, "SQ_C5"), 110);
  // NOCACHE: one number at a time from the file, whoever asks.
  EXPECT_EQ(next(*owner, "SQ_NC"), 1);
  EXPECT_EQ(next(*there, "SQ_NC"), 2);
  EXPECT_EQ(next(*other, "SQ_NC"), 3);

  // A third workstation takes a block of each and is killed holding them: their rest is lost, no
  // number of them comes again, and a NOCACHE sequence loses nothing.
  const QStringList killed = numbersOfAKilledWorkstation(dir.filePath(QStringLiteral("test.db")),
                                                         {QStringLiteral("ZORDA.SQ_C20"), QStringLiteral("ZORDA.SQ_C5"),
                                                          QStringLiteral("ZORDA.SQ_NC")});
  ASSERT_EQ(killed, (QStringList{QStringLiteral("41"), QStringLiteral("200"), QStringLiteral("4")}));
  auto afterCrash = Database::open(dir.filePath(QStringLiteral("test.db")), false);
  auto late = afterCrash->connectOwner();
  EXPECT_EQ(next(*late, "SQ_C20"), 61);
  EXPECT_EQ(next(*late, "SQ_C5"), 250);
  EXPECT_EQ(next(*late, "SQ_NC"), 5);

  // Everyone draws on: no number twice among all of them.
  QSet<qint64> seen = {1, 2, 3, 21, 41, 61};
  Session* sessions[] = {owner.get(), other.get(), there.get(), late.get()};
  for (int round = 0; round < 60; ++round)
    for (Session* s : sessions) {
      const qint64 v = next(*s, "SQ_C20");
      EXPECT_FALSE(seen.contains(v)) << v;
      seen.insert(v);
      EXPECT_TRUE(v < 41 || v > 60) << v;  // the killed workstation's block stays lost
    }
  QSet<qint64> seenC5 = {100, 110, 150, 200, 250};
  for (int round = 0; round < 10; ++round)
    for (Session* s : sessions) {
      const qint64 v = next(*s, "SQ_C5");
      EXPECT_FALSE(seenC5.contains(v)) << v;
      EXPECT_EQ((v - 100) % 10, 0) << v;
      seenC5.insert(v);
    }
}

TEST_F(SessionTest, AClosedWorkstationGivesBackTheRestOfItsBlockUnlessOthersTookNumbersAfterIt) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_T"));
  const QString path = dir.filePath(QStringLiteral("test.db"));
  auto next = [](Session& s) { return s.nextval(QStringLiteral("ZORDA"), QStringLiteral("SQ_T")); };
  {
    auto first = Database::open(path, false);
    EXPECT_EQ(next(*first->connectOwner()), 1);  // 2 to 20 held
  }
  EXPECT_EQ(next(*owner), 2);  // given back at the close: this workstation now holds 3 to 21
  {
    auto first = Database::open(path, false);
    EXPECT_EQ(next(*first->connectOwner()), 22);
    EXPECT_EQ(next(*owner), 3);
    EXPECT_EQ(next(*Database::open(path, false)->connectOwner()), 42);  // closed at once: 43 to 61 back
  }
  // The block of 23 to 41 was followed by others' numbers: it is not given back.
  EXPECT_EQ(next(*Database::open(path, false)->connectOwner()), 43);
}

// A closed workstation's block is given back only while no one wrote the file's row after it: a CYCLE
// sequence that came round to the same value since does not take back numbers another one holds.
TEST_F(SessionTest, AClosedWorkstationGivesNothingBackOnceACycleCameRoundToItsBlock) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_R MAXVALUE 30 CYCLE"));
  const QString path = dir.filePath(QStringLiteral("test.db"));
  auto next = [](Database& d) { return d.connectOwner()->nextval(QStringLiteral("ZORDA"), QStringLiteral("SQ_R")); };
  auto a = Database::open(path, false);
  auto b = Database::open(path, false);
  auto c = Database::open(path, false);
  EXPECT_EQ(next(*a), 1);   // holds 2 to 20
  EXPECT_EQ(next(*b), 21);  // holds 22 to 30
  EXPECT_EQ(next(*c), 1);   // round again: holds 2 to 20 of this round
  a.reset();
  auto d = Database::open(path, false);
  EXPECT_EQ(next(*c), 2);
  EXPECT_EQ(next(*d), 21);  // not 2, which c hands out in this round
}

// A block that would run past MAXVALUE (or MINVALUE) ends on the sequence's last step before it, even
// when the bound is not one of its steps.
TEST_F(SessionTest, ABlockEndsOnTheLastStepWithinTheBounds) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_UP INCREMENT BY 10 MAXVALUE 25"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_DOWN INCREMENT BY -10 START WITH -1 MINVALUE -25"));
  for (const auto& [name, values] : {std::pair{"SQ_UP", std::vector<qint64>{1, 11, 21}}, {"SQ_DOWN", std::vector<qint64>{-1, -11, -21}}}) {
    SCOPED_TRACE(name);
    for (qint64 v : values) EXPECT_EQ(owner->nextval(QStringLiteral("ZORDA"), QLatin1String(name)), v);
    try {
      const qint64 v = owner->nextval(QStringLiteral("ZORDA"), QLatin1String(name));
      ADD_FAILURE() << "handed out " << v;
    } catch (const OraError& e) {
      EXPECT_EQ(e.code(), 8004);
    }
  }
}

// A NOCACHE sequence at its bounds: the number within them, then the turn of a cycle or the refusal,
// in either direction, and the same numbers for a second workstation on the same files. Without a
// bound of its own the end of the 64-bit range is its bound: its last number is handed out once.
TEST_F(SessionTest, ANocacheSequenceStopsOrTurnsAtItsBounds) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_NC_UP MAXVALUE 3 NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_NC_CYCLE MINVALUE 1 MAXVALUE 3 CYCLE NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_NC_DOWN INCREMENT BY -2 START WITH 5 MINVALUE 1 NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TOP START WITH 9223372036854775805 NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TOP_MAX START WITH 9223372036854775806 MAXVALUE 9223372036854775807 NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TOP_CYCLE START WITH 9223372036854775806 MINVALUE 9223372036854775800 CYCLE NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_BOTTOM INCREMENT BY -1 START WITH -9223372036854775807"
                                " MINVALUE -9223372036854775808 NOCACHE"));
  auto second = Database::open(dir.filePath(QStringLiteral("test.db")), false);
  auto there = second->connectOwner();
  const qint64 top = std::numeric_limits<qint64>::max(), bottom = std::numeric_limits<qint64>::min();
  const struct {
    const char* name;
    std::vector<qint64> values;
    const char* refusal;
  } cases[] = {
      {"SQ_NC_UP", {1, 2, 3}, "ORA-08004: sequence SQ_NC_UP.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
      {"SQ_NC_CYCLE", {1, 2, 3, 1, 2, 3, 1}, nullptr},
      {"SQ_NC_DOWN", {5, 3, 1}, "ORA-08004: sequence SQ_NC_DOWN.NEXTVAL goes below MINVALUE and cannot be instantiated"},
      {"SQ_TOP", {top - 2, top - 1, top}, "ORA-08004: sequence SQ_TOP.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
      {"SQ_TOP_MAX", {top - 1, top}, "ORA-08004: sequence SQ_TOP_MAX.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
      {"SQ_TOP_CYCLE", {top - 1, top, top - 7, top - 6}, nullptr},
      {"SQ_BOTTOM", {bottom + 1, bottom}, "ORA-08004: sequence SQ_BOTTOM.NEXTVAL goes below MINVALUE and cannot be instantiated"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      Session& s = i % 2 == 0 ? *owner : *there;  // turns between the two workstations
      EXPECT_EQ(s.nextval(QStringLiteral("ZORDA"), QLatin1String(c.name)), c.values[i]);
    }
    if (c.refusal) {
      EXPECT_EQ(errorOf([&] { owner->nextval(QStringLiteral("ZORDA"), QLatin1String(c.name)); }), QLatin1String(c.refusal));
      EXPECT_EQ(errorOf([&] { there->nextval(QStringLiteral("ZORDA"), QLatin1String(c.name)); }), QLatin1String(c.refusal));
    }
  }
}

// A block that ends on the last number of the 64-bit range is given back at a close like any other,
// and that number is handed out once, after a reopening too.
TEST_F(SessionTest, ABlockEndingOnTheLastNumberOfTheRangeHandsItOutOnce) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_TOP_BLOCK START WITH 9223372036854775804 CACHE 4"));
  const QString path = dir.filePath(QStringLiteral("test.db"));
  auto second = Database::open(path, false);
  auto there = second->connectOwner();
  const qint64 top = std::numeric_limits<qint64>::max();
  // A block of the last four numbers, given back at the close and handed out from where it stopped.
  auto next = [](Session& s) { return s.nextval(QStringLiteral("ZORDA"), QStringLiteral("SQ_TOP_BLOCK")); };
  EXPECT_EQ(next(*there), top - 3);
  there.reset();
  second.reset();
  EXPECT_EQ(next(*owner), top - 2);
  EXPECT_EQ(next(*owner), top - 1);
  EXPECT_EQ(next(*owner), top);
  EXPECT_EQ(errorOf([&] { next(*owner); }), QStringLiteral("ORA-08004: sequence SQ_TOP_BLOCK.NEXTVAL exceeds MAXVALUE and cannot be instantiated"));
  owner.reset();
  db.reset();
  db = Database::open(path, false);
  owner = db->connectOwner();
  EXPECT_EQ(errorOf([&] { next(*owner); }), QStringLiteral("ORA-08004: sequence SQ_TOP_BLOCK.NEXTVAL exceeds MAXVALUE and cannot be instantiated"));
}

// A take waits for another workstation's write on the sequence file and is refused once the wait is
// over, taking nothing; between takes it holds neither a lock nor a read of the file, so another
// workstation writes it and checkpoints its log to the end at once.
TEST_F(SessionTest, ASequenceTakeWaitsForTheFileAndHoldsNothingBetweenTakes) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_W NOCACHE"));
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_WC"));
  auto next = [&](const char* name) { return owner->nextval(QStringLiteral("ZORDA"), QLatin1String(name)); };
  EXPECT_EQ(next("SQ_W"), 1);
  EXPECT_EQ(next("SQ_WC"), 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.filePath(QStringLiteral("test.db.seq")).toUtf8().constData(), &other), SQLITE_OK);
  const auto holdsNothing = [&] {
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE SEQ SET TAKE = TAKE WHERE 0; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    int log = -1, done = -1;
    EXPECT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &done), SQLITE_OK);
  };
  holdsNothing();
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  QElapsedTimer relogio;
  relogio.start();
  EXPECT_EQ(errorOf([&] { next("SQ_W"); }), QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"));
  EXPECT_GE(relogio.elapsed(), 1900);
  EXPECT_EQ(next("SQ_WC"), 2);  // from the block held in memory: no wait
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(next("SQ_W"), 2);
  EXPECT_EQ(next("SQ_W"), 3);
  holdsNothing();
  sqlite3_close(other);
}

// ALTER SEQUENCE: the numbers held are lost and the new cache size holds from the next number on.
TEST_F(SessionTest, AlterSequenceCacheTakesEffectAtOnce) {
  owner->execute(QStringLiteral("CREATE SEQUENCE ZORDA.SQ_AC"));
  const QString path = dir.filePath(QStringLiteral("test.db"));
  auto a = Database::open(path, false);
  auto sa = a->connectOwner();
  auto next = [](Session& s) { return s.nextval(QStringLiteral("ZORDA"), QStringLiteral("SQ_AC")); };
  EXPECT_EQ(next(*sa), 1);  // holds 2 to 20
  sa->execute(QStringLiteral("ALTER SEQUENCE ZORDA.SQ_AC NOCACHE"));
  auto b = Database::open(path, false);
  auto sb = b->connectOwner();
  EXPECT_EQ(next(*sa), 21);
  EXPECT_EQ(next(*sb), 22);
  EXPECT_EQ(next(*sa), 23);
  sa->execute(QStringLiteral("ALTER SEQUENCE ZORDA.SQ_AC CACHE 5"));
  EXPECT_EQ(next(*sa), 24);  // holds 25 to 28
  auto c = Database::open(path, false);
  EXPECT_EQ(next(*c->connectOwner()), 29);
}

TEST_F(SessionTest, GlobalTemporaryTablesArePrivateToEachSession) {
  owner->execute(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ZORDA.CLAUSULA_IN (CHAVE VARCHAR2(30), VALOR VARCHAR2(100)) "
                                "ON COMMIT PRESERVE ROWS"));
  owner->execute(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ZORDA.TMP_D (N NUMBER) ON COMMIT DELETE ROWS"));
  auto other = db->connectOwner();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, VALOR) VALUES ('K', 'a')"));
  other->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, VALOR) VALUES ('K', 'b')"));
  other->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, VALOR) VALUES ('K', 'c')"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT VALOR FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 'K'")), QStringList{QStringLiteral("a")});
  EXPECT_EQ(rows(*other, QStringLiteral("SELECT VALOR FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 'K' ORDER BY VALOR")),
            (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
  EXPECT_EQ(rows(*db->connectOwner(), QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN")), QStringList{QStringLiteral("0")});
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.TMP_D (N) VALUES (1)"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.TMP_D")), QStringList{QStringLiteral("1")});
  owner->commit();
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.TMP_D")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN")), QStringList{QStringLiteral("1")});
  // A private copy first made inside a transaction that is rolled back is made again.
  auto third = db->connectOwner();
  third->startTransaction();
  third->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE) VALUES ('X')"));
  third->rollback();
  third->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE) VALUES ('Y')"));
  EXPECT_EQ(rows(*third, QStringLiteral("SELECT CHAVE FROM ZORDA.CLAUSULA_IN")), QStringList{QStringLiteral("Y")});
}

TEST_F(SessionTest, ViewsOverTemporaryAndLogTables) {
  owner->execute(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ZORDA.CLAUSULA_IN (CHAVE VARCHAR2(30), VALOR VARCHAR2(100))"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.LOG_ZORDA (USUARIO VARCHAR2(30), OBSERVACAO VARCHAR2(200))"));
  owner->execute(QStringLiteral("CREATE VIEW ZORDA.V_CLAUSULA AS SELECT CHAVE, VALOR FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 'K'"));
  owner->execute(QStringLiteral("CREATE OR REPLACE VIEW ZORDA.V_LOG AS SELECT USUARIO FROM ZORDA.LOG_ZORDA"));
  auto other = db->connectOwner();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, VALOR) VALUES ('K', 'a')"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.LOG_ZORDA (USUARIO) VALUES ('U')"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT VALOR FROM ZORDA.V_CLAUSULA")), QStringList{QStringLiteral("a")});
  EXPECT_EQ(rows(*other, QStringLiteral("SELECT COUNT(*) FROM ZORDA.V_CLAUSULA")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(rows(*other, QStringLiteral("SELECT USUARIO FROM ZORDA.V_LOG")), QStringList{QStringLiteral("U")});
  owner->execute(QStringLiteral("DROP VIEW ZORDA.V_CLAUSULA"));
  EXPECT_EQ(errorOf([&] { rows(*owner, QStringLiteral("SELECT * FROM ZORDA.V_CLAUSULA")); }),
            QStringLiteral("ORA-00942: table or view does not exist"));
}

TEST_F(SessionTest, UsersAndPasswords) {
  owner->execute(QStringLiteral("CREATE USER VENDEDOR IDENTIFIED BY Segredo1 DEFAULT TABLESPACE USERS QUOTA UNLIMITED ON USERS"));
  auto s = db->connect(QStringLiteral("vendedor"), QStringLiteral("Segredo1"));
  EXPECT_EQ(s->user(), QStringLiteral("VENDEDOR"));
  EXPECT_EQ(rows(*s, QStringLiteral("SELECT USER FROM DUAL")), QStringList{QStringLiteral("VENDEDOR")});
  const QString denied = QStringLiteral("ORA-01017: invalid username/password; logon denied");
  EXPECT_EQ(errorOf([&] { db->connect(QStringLiteral("VENDEDOR"), QStringLiteral("segredo1")); }), denied);
  EXPECT_EQ(errorOf([&] { db->connect(QStringLiteral("NINGUEM"), QStringLiteral("x")); }), denied);
  EXPECT_EQ(errorOf([&] { db->connect(QStringLiteral("ZORDA"), QString()); }), denied);
  owner->execute(QStringLiteral("ALTER USER VENDEDOR IDENTIFIED BY \"Nova Senha\""));
  EXPECT_EQ(errorOf([&] { db->connect(QStringLiteral("VENDEDOR"), QStringLiteral("Segredo1")); }), denied);
  EXPECT_EQ(db->connect(QStringLiteral("VENDEDOR"), QStringLiteral("Nova Senha"))->user(), QStringLiteral("VENDEDOR"));
  owner->execute(QStringLiteral("ALTER USER VENDEDOR ACCOUNT LOCK"));
  EXPECT_EQ(errorOf([&] { db->connect(QStringLiteral("VENDEDOR"), QStringLiteral("Nova Senha")); }),
            QStringLiteral("ORA-28000: the account is locked"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("CREATE USER VENDEDOR IDENTIFIED BY x")); }),
            QStringLiteral("ORA-01920: user name 'VENDEDOR' conflicts with another user or role name"));
  owner->execute(QStringLiteral("DROP USER VENDEDOR CASCADE"));
  EXPECT_EQ(errorOf([&] { db->connect(QStringLiteral("VENDEDOR"), QStringLiteral("Nova Senha")); }), denied);
}

TEST_F(SessionTest, AllUsersShowsTheStoreWithoutHashes) {
  owner->execute(QStringLiteral("CREATE USER CAIXA IDENTIFIED BY abc"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT USERNAME FROM ALL_USERS WHERE USERNAME IN ('CAIXA', 'ZORDA') ORDER BY USERNAME")),
            (QStringList{QStringLiteral("CAIXA"), QStringLiteral("ZORDA")}));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT ACCOUNT_STATUS FROM DBA_USERS WHERE USERNAME = 'CAIXA'")),
            QStringList{QStringLiteral("OPEN")});
  auto st = owner->prepare(QStringLiteral("SELECT * FROM ALL_USERS"));
  QStringList names;
  for (const ColumnInfo& c : st->columns()) names << c.name;
  EXPECT_EQ(names, (QStringList{QStringLiteral("USERNAME"), QStringLiteral("USER_ID"), QStringLiteral("CREATED")}));
}

TEST_F(SessionTest, SetRoleChecksThePassword) {
  owner->execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY RolePwd"));
  owner->execute(QStringLiteral("CREATE ROLE LEITOR"));
  owner->execute(QStringLiteral("GRANT ZORDA_USER, LEITOR TO ZORDA"));
  owner->execute(QStringLiteral("SET ROLE ZORDA_USER IDENTIFIED BY RolePwd"));
  EXPECT_EQ(owner->enabledRoles(), QStringList{QStringLiteral("ZORDA_USER")});
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("SET ROLE ZORDA_USER IDENTIFIED BY rolepwd")); }),
            QStringLiteral("ORA-01979: missing or invalid password for role 'ZORDA_USER'"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("SET ROLE ZORDA_USER")); }),
            QStringLiteral("ORA-01979: missing or invalid password for role 'ZORDA_USER'"));
  EXPECT_EQ(owner->enabledRoles(), QStringList{QStringLiteral("ZORDA_USER")});
  owner->execute(QStringLiteral("SET ROLE LEITOR"));
  EXPECT_EQ(owner->enabledRoles(), QStringList{QStringLiteral("LEITOR")});
  owner->execute(QStringLiteral("SET ROLE NONE"));
  EXPECT_TRUE(owner->enabledRoles().isEmpty());
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("SET ROLE NAO_EXISTE")); }),
            QStringLiteral("ORA-01924: role 'NAO_EXISTE' not granted or does not exist"));
}

TEST_F(SessionTest, PinnedClock) {
  const DateTimeUs at = makeDateTime(2026, 3, 15, 10, 30, 0);
  db->clock().pin(at);
  EXPECT_EQ(owner->sysdate(), at);
  auto st = owner->prepare(QStringLiteral("SELECT SYSDATE FROM DUAL"));
  st->execute();
  ASSERT_TRUE(st->next());
  EXPECT_EQ(st->value(0).asDate(), at);
  st->reset();
  db->clock().unpin();
  EXPECT_NE(owner->sysdate(), at);
}

TEST_F(SessionTest, UnpinnedClockIsTheLocalWallClock) {
  // Local time, not UTC, to the millisecond; read twice so that a cached zone offset is used too.
  for (int i = 0; i < 2; ++i) {
    const DateTimeUs before = fromQDateTime(QDateTime::currentDateTime());
    const DateTimeUs now = db->clock().now();
    const DateTimeUs after = fromQDateTime(QDateTime::currentDateTime());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now % 1000, 0);
  }
}

TEST_F(SessionTest, StatementOfATextSeenBefore) {
  createT(*owner);
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (1, 'um')"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (2, 'dois')"));
  const QString all = QStringLiteral("SELECT * FROM ZORDA.T ORDER BY ID");
  EXPECT_EQ(rows(*owner, all), (QStringList{QStringLiteral("1|um"), QStringLiteral("2|dois")}));

  // Two statements of one text open at once read independently, also after the first is gone.
  const QString byId = QStringLiteral("SELECT NOME FROM ZORDA.T WHERE ID >= :ID ORDER BY ID");
  auto a = owner->prepare(byId);
  auto b = owner->prepare(byId);
  a->bind(0, Value::integer(1));
  b->bind(0, Value::integer(2));
  a->execute();
  b->execute();
  ASSERT_TRUE(a->next());
  ASSERT_TRUE(b->next());
  EXPECT_EQ(a->value(0).asText(), QStringLiteral("um"));
  EXPECT_EQ(b->value(0).asText(), QStringLiteral("dois"));
  a.reset();
  EXPECT_FALSE(b->next());
  b.reset();
  auto c = owner->prepare(byId);
  EXPECT_EQ(errorOf([&] { c->execute(); }), QStringLiteral("ORA-01008: not all variables bound"));
  c->bind(0, Value::integer(2));
  c->execute();
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->value(0).asText(), QStringLiteral("dois"));
  c.reset();

  // The table changes between two statements of the same text, in this session or in another.
  owner->execute(QStringLiteral("ALTER TABLE ZORDA.T ADD (QTD NUMBER(5) DEFAULT 7)"));
  EXPECT_EQ(rows(*owner, all), (QStringList{QStringLiteral("1|um|7"), QStringLiteral("2|dois|7")}));
  auto other = db->connectOwner();
  other->execute(QStringLiteral("DROP TABLE ZORDA.T"));
  other->execute(QStringLiteral("CREATE TABLE ZORDA.T (ID NUMBER(10), DT DATE)"));
  other->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, DT) VALUES (3, DATE '2026-02-01')"));
  EXPECT_EQ(rows(*owner, all), QStringList{QStringLiteral("3|01/02/2026 00:00:00")});
  other->execute(QStringLiteral("DROP TABLE ZORDA.T"));
  EXPECT_EQ(errorOf([&] { rows(*owner, all); }), QStringLiteral("ORA-00942: table or view does not exist"));
}

TEST_F(SessionTest, ConstraintNamesInErrors) {
  owner->execute(QStringLiteral(
      "CREATE TABLE ZORDA_VEN.PAI (ID NUMBER(5) CONSTRAINT PK_PAI PRIMARY KEY, COD VARCHAR2(5), "
      "CONSTRAINT UK_PAI_COD UNIQUE (COD)) TABLESPACE USERS PCTFREE 10"));
  owner->execute(QStringLiteral(
      "CREATE TABLE ZORDA_VEN.FILHO (ID NUMBER(5) NOT NULL, ID_PAI NUMBER(5), NOME VARCHAR2(20) NOT NULL, "
      "QTD NUMBER(5) DEFAULT 0, CONSTRAINT PK_FILHO PRIMARY KEY (ID) USING INDEX TABLESPACE IDX, "
      "CONSTRAINT CK_FILHO_QTD CHECK (QTD >= 0), "
      "CONSTRAINT FK_FILHO_PAI FOREIGN KEY (ID_PAI) REFERENCES ZORDA_VEN.PAI (ID))"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA_VEN.PAI (ID, COD) VALUES (1, 'A')"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA_VEN.FILHO (ID, ID_PAI, NOME) VALUES (1, 1, 'x')"));
  struct Case {
    const char* sql;
    const char* error;
  } cases[] = {
      {"INSERT INTO ZORDA_VEN.PAI (ID, COD) VALUES (1, 'B')", "ORA-00001: unique constraint (ZORDA_VEN.PK_PAI) violated"},
      {"INSERT INTO ZORDA_VEN.PAI (ID, COD) VALUES (2, 'A')", "ORA-00001: unique constraint (ZORDA_VEN.UK_PAI_COD) violated"},
      {"INSERT INTO ZORDA_VEN.FILHO (ID, ID_PAI) VALUES (2, 1)",
       "ORA-01400: cannot insert NULL into (\"ZORDA_VEN\".\"FILHO\".\"NOME\")"},
      {"INSERT INTO ZORDA_VEN.FILHO (ID, ID_PAI, NOME, QTD) VALUES (2, 1, 'y', -1)",
       "ORA-02290: check constraint (ZORDA_VEN.CK_FILHO_QTD) violated"},
      {"INSERT INTO ZORDA_VEN.FILHO (ID, ID_PAI, NOME) VALUES (2, 9, 'y')",
       "ORA-02291: integrity constraint (ZORDA_VEN.FK_FILHO_PAI) violated - parent key not found"},
      {"UPDATE ZORDA_VEN.FILHO SET ID_PAI = 9", "ORA-02291: integrity constraint (ZORDA_VEN.FK_FILHO_PAI) violated - parent key not found"},
      {"DELETE FROM ZORDA_VEN.PAI WHERE ID = 1", "ORA-02292: integrity constraint (ZORDA_VEN.FK_FILHO_PAI) violated - child record found"},
      {"UPDATE ZORDA_VEN.PAI SET ID = 5", "ORA-02292: integrity constraint (ZORDA_VEN.FK_FILHO_PAI) violated - child record found"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf([&] { owner->execute(QString::fromUtf8(c.sql)); }), QString::fromUtf8(c.error)) << c.sql;
  // A NULL foreign key needs no parent; nothing of the failed statements was kept.
  owner->execute(QStringLiteral("INSERT INTO ZORDA_VEN.FILHO (ID, ID_PAI, NOME) VALUES (3, NULL, 'z')"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT ID, ID_PAI, QTD FROM ZORDA_VEN.FILHO ORDER BY ID")),
            (QStringList{QStringLiteral("1|1|0"), QStringLiteral("3||0")}));
}

TEST_F(SessionTest, ForeignKeyCascadeAndSetNull) {
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.P (ID NUMBER PRIMARY KEY)"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.C1 (ID NUMBER, ID_P NUMBER REFERENCES ZORDA.P ON DELETE CASCADE)"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.C2 (ID NUMBER, ID_P NUMBER, "
                                "CONSTRAINT FK_C2 FOREIGN KEY (ID_P) REFERENCES ZORDA.P (ID) ON DELETE SET NULL)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.P (ID) VALUES (1)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.C1 (ID, ID_P) VALUES (10, 1)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.C2 (ID, ID_P) VALUES (20, 1)"));
  owner->execute(QStringLiteral("DELETE FROM ZORDA.P"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.C1")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT ID, ID_P FROM ZORDA.C2")), QStringList{QStringLiteral("20|")});
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("DROP TABLE ZORDA.P")); }),
            QStringLiteral("ORA-02449: unique/primary keys in table referenced by foreign keys"));
  owner->execute(QStringLiteral("DROP TABLE ZORDA.P CASCADE CONSTRAINTS PURGE"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.C2 (ID, ID_P) VALUES (21, 7)"));
}

TEST_F(SessionTest, DdlForms) {
  const char* statements[] = {
      "CREATE TABLE ZORDA.TIPOS (N NUMBER, N52 NUMBER(5,2), NI INTEGER, NF FLOAT, V VARCHAR2(10 BYTE), V2 VARCHAR2(10 CHAR), "
      "VV VARCHAR(5), C CHAR(2), NV NVARCHAR2(5), D DATE DEFAULT SYSDATE, TS TIMESTAMP(6), CL CLOB, BL BLOB, L LONG, R RAW(16), "
      "S VARCHAR2(1) DEFAULT 'S' NOT NULL CONSTRAINT CK_TIPOS_S CHECK (S IN ('S', 'N'))) "
      "TABLESPACE DADOS PCTFREE 10 INITRANS 1 STORAGE (INITIAL 64K NEXT 1M) LOGGING NOCOMPRESS",
      "CREATE UNIQUE INDEX ZORDA.IX_TIPOS_V ON ZORDA.TIPOS (V) TABLESPACE IDX",
      "CREATE INDEX ZORDA.IX_TIPOS_N ON ZORDA.TIPOS (N DESC, NI)",
      "CREATE OR REPLACE VIEW ZORDA.V_TIPOS AS SELECT N, V FROM ZORDA.TIPOS WHERE S = 'S'",
      "CREATE OR REPLACE VIEW ZORDA.V_TIPOS (NUMERO, TEXTO) AS SELECT N, V FROM ZORDA.TIPOS",
      "CREATE PUBLIC SYNONYM TIPOS FOR ZORDA.TIPOS",
      "COMMENT ON TABLE ZORDA.TIPOS IS 'Tipos de coluna'",
      "COMMENT ON COLUMN ZORDA.TIPOS.N IS 'Número'",
      "GRANT SELECT, INSERT ON ZORDA.TIPOS TO PUBLIC",
      "ALTER TABLE ZORDA.TIPOS ADD (EXTRA VARCHAR2(5) DEFAULT 'e', OUTRA NUMBER)",
      "ALTER TABLE ZORDA.TIPOS ADD CONSTRAINT UK_TIPOS_NI UNIQUE (NI)",
      "ALTER TABLE ZORDA.TIPOS MODIFY (V VARCHAR2(20) NOT NULL)",
      "ALTER TABLE ZORDA.TIPOS MODIFY OUTRA DEFAULT 1",
      "ALTER TABLE ZORDA.TIPOS DROP COLUMN L",
      "ALTER TABLE ZORDA.TIPOS RENAME COLUMN OUTRA TO OUTRA2",
      "REVOKE INSERT ON ZORDA.TIPOS FROM PUBLIC",
  };
  for (const char* sql : statements) {
    const QString error = errorOf([&] { owner->execute(QString::fromUtf8(sql)); });
    EXPECT_EQ(error, QStringLiteral("(no error)")) << sql;
  }
  owner->execute(QStringLiteral("INSERT INTO ZORDA.TIPOS (N, V, NI) VALUES (1, 'a', 1)"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT N, V, S, EXTRA FROM TIPOS")), QStringList{QStringLiteral("1|a|S|e")});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT NUMERO, TEXTO FROM ZORDA.V_TIPOS")), QStringList{QStringLiteral("1|a")});
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.TIPOS (N, V, NI) VALUES (2, 'a', 2)")); }),
            QStringLiteral("ORA-00001: unique constraint (ZORDA.IX_TIPOS_V) violated"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.TIPOS (N, V, NI) VALUES (2, 'b', 1)")); }),
            QStringLiteral("ORA-00001: unique constraint (ZORDA.UK_TIPOS_NI) violated"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.TIPOS (N, V, S) VALUES (2, 'b', 'X')")); }),
            QStringLiteral("ORA-02290: check constraint (ZORDA.CK_TIPOS_S) violated"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.TIPOS (N) VALUES (3)")); }),
            QStringLiteral("ORA-01400: cannot insert NULL into (\"ZORDA\".\"TIPOS\".\"V\")"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.TIPOS (N, V, OUTRA2) VALUES (2, 'b', 7)"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.TIPOS")), QStringList{QStringLiteral("2")});
  owner->execute(QStringLiteral("TRUNCATE TABLE ZORDA.TIPOS"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.TIPOS")), QStringList{QStringLiteral("0")});
  for (const char* sql : {"DROP INDEX ZORDA.IX_TIPOS_N", "DROP VIEW ZORDA.V_TIPOS", "DROP PUBLIC SYNONYM TIPOS",
                          "DROP TABLE ZORDA.TIPOS PURGE"})
    EXPECT_EQ(errorOf([&] { owner->execute(QString::fromUtf8(sql)); }), QStringLiteral("(no error)")) << sql;
  EXPECT_EQ(errorOf([&] { rows(*owner, QStringLiteral("SELECT * FROM ZORDA.TIPOS")); }).left(9), QStringLiteral("ORA-00942"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("DROP TABLE ZORDA.TIPOS")); }),
            QStringLiteral("ORA-00942: table or view does not exist"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("CREATE TABLE ZORDA.X (A NUMBER")); }).left(9), QStringLiteral("ORA-00900"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("CREATE TABLE ZORDA.X (A FOO)")); }),
            QStringLiteral("ORA-00902: invalid datatype (FOO)"));
}

// A blob written from hex digits in a script, read back as its bytes; a bad digit writes nothing.
TEST_F(SessionTest, HextorawWritesBytesIntoABlob) {
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.FOTO (ID NUMBER(10), FOTO BLOB)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.FOTO (ID, FOTO) VALUES (1, HEXTORAW('FFD8ffd9'))"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT FOTO, DBMS_LOB.GETLENGTH(FOTO) FROM ZORDA.FOTO")),
            QStringList{QStringLiteral("ffd8ffd9|4")});
  auto st = owner->prepare(QStringLiteral("SELECT HEXTORAW('0A0B0C') FROM DUAL"));
  st->execute();
  EXPECT_EQ(st->columns()[0].type.toString(), QStringLiteral("RAW(3)"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("INSERT INTO ZORDA.FOTO (ID, FOTO) VALUES (2, HEXTORAW('FFD8 FFD9'))")); }),
            QStringLiteral("ORA-01465: invalid hex number"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.FOTO")), QStringList{QStringLiteral("1")});
}

TEST_F(SessionTest, DdlCommitsOpenWork) {
  createT(*owner);
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.OUTRA (A NUMBER)"));
  owner->rollback();
  EXPECT_EQ(ids(*owner), QStringList{QStringLiteral("1")});
}

TEST_F(SessionTest, AlterSessionAndSavepoints) {
  createT(*owner);
  owner->execute(QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY' NLS_NUMERIC_CHARACTERS = ',.'"));
  EXPECT_EQ(owner->nls().dateFormat, QStringLiteral("DD/MM/YYYY"));
  EXPECT_EQ(owner->nls().decimalChar, QLatin1Char(','));
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (1)"));
  owner->execute(QStringLiteral("SAVEPOINT A"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID) VALUES (2)"));
  owner->execute(QStringLiteral("ROLLBACK TO SAVEPOINT A"));
  owner->commit();
  EXPECT_EQ(ids(*owner), QStringList{QStringLiteral("1")});
  owner->execute(QStringLiteral("SET TRANSACTION READ WRITE"));
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("FOO BAR")); }).left(9), QStringLiteral("ORA-00900"));
}

}  // namespace

TEST_F(SessionTest, RowFunctionsFeedTableQueries) {
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE.LINHAS");
  r.isFunction = true;
  r.isRowFunction = true;
  RoutineParam n;
  n.name = QStringLiteral("P_QUANTIDADE");
  n.type = OraType::number();
  r.params.push_back(n);
  r.rowColumns = {ColumnInfo{QStringLiteral("ID"), OraType::number()},
                  ColumnInfo{QStringLiteral("NOME"), OraType::varchar2(20)}};
  r.body = [](CallContext& ctx) {
    for (qint64 i = 1; i <= ctx.arg(0).asInteger(); ++i)
      ctx.rows.push_back({Value::integer(i), Value::text(QStringLiteral("linha %1").arg(i))});
  };
  Registry::global().add(r);

  auto st = owner->prepare(QStringLiteral("SELECT ID, NOME FROM TABLE(ZORDA.PKG_TESTE.LINHAS(:n)) ORDER BY ID DESC"));
  for (int quantidade : {3, 1, 0}) {
    st->bind(QStringLiteral("N"), Value::integer(quantidade));
    st->execute();
    QStringList rows;
    while (st->next()) rows << st->value(0).debugText() + QLatin1Char('|') + st->value(1).debugText();
    QStringList expected;
    for (int i = quantidade; i >= 1; --i) expected << QStringLiteral("%1|linha %1").arg(i);
    EXPECT_EQ(rows, expected) << quantidade;
  }
}

TEST_F(SessionTest, KeptStatementsAnswerLikeFreshOnes) {
  createT(*owner);
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (1, 'um')"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (2, 'dois')"));
  const QString sql = QStringLiteral("SELECT NOME FROM ZORDA.T WHERE ID = :ID");
  const auto nome = [&](qint64 id, const QString& text) {
    auto st = owner->takeStatement(text);
    st->bind(QStringLiteral("ID"), Value::integer(id));
    st->execute();
    const QString v = st->next() ? st->value(0).debugText() : QStringLiteral("(none)");
    owner->keepStatement(text, std::move(st));
    return v;
  };
  EXPECT_EQ(nome(1, sql), QStringLiteral("um"));
  EXPECT_EQ(nome(2, sql), QStringLiteral("dois"));
  // The same text in a string of its own finds the kept statement.
  EXPECT_EQ(nome(3, QString(sql.constData(), sql.size())), QStringLiteral("(none)"));
  {
    // A call nested inside a use of the statement gets its own.
    auto outer = owner->takeStatement(sql);
    outer->bind(QStringLiteral("ID"), Value::integer(1));
    outer->execute();
    ASSERT_TRUE(outer->next());
    EXPECT_EQ(nome(2, sql), QStringLiteral("dois"));
    EXPECT_EQ(outer->value(0).debugText(), QStringLiteral("um"));
    owner->keepStatement(sql, std::move(outer));
  }
  // Rows changed between calls are seen; a changed table is read anew.
  owner->execute(QStringLiteral("UPDATE ZORDA.T SET NOME = 'one' WHERE ID = 1"));
  EXPECT_EQ(nome(1, sql), QStringLiteral("one"));
  owner->execute(QStringLiteral("DROP TABLE ZORDA.T"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.T (NOME VARCHAR2(20), ID NUMBER(10))"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (NOME, ID) VALUES ('novo', 1)"));
  EXPECT_EQ(nome(1, sql), QStringLiteral("novo"));
}

TEST_F(SessionTest, StatementsKeptBetweenCallsCarryNothingOfTheLastCall) {
  createT(*owner);
  const QString insere = QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (:ID, :NOME)");
  owner->execute(insere, {{QStringLiteral("ID"), Value::integer(1)}, {QStringLiteral("NOME"), Value::text(QStringLiteral("um"))}});
  // A call that leaves a parameter out is refused, not run with the last call's value.
  EXPECT_EQ(errorOf([&] { owner->execute(insere, {{QStringLiteral("ID"), Value::integer(2)}}); }),
            QStringLiteral("ORA-01008: not all variables bound"));
  owner->execute(insere, {{QStringLiteral(":Id"), Value::integer(3)}, {QStringLiteral("NOME"), Value()}});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT ID, NOME FROM ZORDA.T ORDER BY ID")),
            (QStringList{QStringLiteral("1|um"), QStringLiteral("3|")}));

  // Undone work leaves the kept statement as good as new.
  owner->startTransaction();
  owner->execute(insere, {{QStringLiteral("ID"), Value::integer(4)}, {QStringLiteral("NOME"), Value::text(QStringLiteral("x"))}});
  owner->rollback();
  owner->execute(insere, {{QStringLiteral("ID"), Value::integer(5)}, {QStringLiteral("NOME"), Value::text(QStringLiteral("cinco"))}});
  EXPECT_EQ(ids(*owner), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));

  // A stand-in that calls itself through the same text: each call has a statement of its own.
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE.GRAVA_ATE");
  r.isFunction = false;
  RoutineParam n;
  n.name = QStringLiteral("P_N");
  n.type = OraType::number();
  r.params.push_back(n);
  const QString chamada = QStringLiteral("BEGIN ZORDA.PKG_TESTE.GRAVA_ATE(:N); END;");
  r.body = [&](CallContext& ctx) {
    const qint64 v = ctx.arg(0).asInteger();
    if (v % 10 != 0) ctx.session.execute(chamada, {{QStringLiteral("N"), Value::integer(v - 1)}});
    ctx.session.execute(insere, {{QStringLiteral("ID"), Value::integer(v)}, {QStringLiteral("NOME"), Value::text(QStringLiteral("n%1").arg(v))}});
  };
  Registry::global().add(r);
  owner->execute(QStringLiteral("DELETE FROM ZORDA.T"));
  owner->execute(chamada, {{QStringLiteral("N"), Value::integer(12)}});
  owner->execute(chamada, {{QStringLiteral("N"), Value::integer(22)}});
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT NOME FROM ZORDA.T ORDER BY ID")),
            (QStringList{QStringLiteral("n10"), QStringLiteral("n11"), QStringLiteral("n12"), QStringLiteral("n20"),
                         QStringLiteral("n21"), QStringLiteral("n22")}));
}

TEST_F(SessionTest, AStatementTakenBeforeAChangeOfTheTablesIsNotKeptAfterIt) {
  createT(*owner);
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (1, 'um')"));
  const QString todas = QStringLiteral("SELECT * FROM ZORDA.T WHERE ID = :ID");
  const auto colunas = [&] {
    auto st = owner->takeStatement(todas);
    st->bind(QStringLiteral("ID"), Value::integer(1));
    st->execute();
    QStringList out;
    if (st->next())
      for (int i = 0; i < int(st->columns().size()); ++i) out << st->columns()[size_t(i)].name + QLatin1Char('=') + st->value(i).debugText();
    owner->keepStatement(todas, std::move(st));
    return out.join(QLatin1Char(' '));
  };
  EXPECT_EQ(colunas(), QStringLiteral("ID=1 NOME=um"));
  // Taken before the table changes (by this session or another) and given back after other
  // statements were run against the changed table.
  for (int vez = 0; vez < 2; ++vez) {
    auto tomada = owner->takeStatement(todas);
    auto outra = db->connectOwner();
    (vez == 0 ? *owner : *outra)
        .execute(QStringLiteral("ALTER TABLE ZORDA.T ADD (C%1 NUMBER(5) DEFAULT %1)").arg(vez));
    owner->execute(QStringLiteral("UPDATE ZORDA.T SET NOME = :NOME WHERE ID = 1"), {{QStringLiteral("NOME"), Value::text(QStringLiteral("v%1").arg(vez))}});
    owner->keepStatement(todas, std::move(tomada));
    EXPECT_EQ(colunas(), vez == 0 ? QStringLiteral("ID=1 NOME=v0 C0=0") : QStringLiteral("ID=1 NOME=v1 C0=0 C1=1"));
  }

  // The same through a block: its statement read before the change is not handed to the next block.
  const QString bloco = QStringLiteral(
      "DECLARE v ZORDA.T%ROWTYPE; BEGIN SELECT * INTO v FROM ZORDA.T WHERE ID = 1; :NOME := v.NOME; %1 END;");
  auto st = owner->prepare(bloco.arg(QStringLiteral(
      "EXECUTE IMMEDIATE 'ALTER TABLE ZORDA.T ADD (C9 VARCHAR2(5) DEFAULT ''nove'')'; UPDATE ZORDA.T SET NOME = 'depois';")));
  st->bind(QStringLiteral("NOME"), Value());
  st->execute();
  EXPECT_EQ(st->boundValue(QStringLiteral("NOME")).debugText(), QStringLiteral("v1"));
  auto depois = owner->prepare(QStringLiteral(
      "DECLARE v ZORDA.T%ROWTYPE; BEGIN SELECT * INTO v FROM ZORDA.T WHERE ID = 1; :NOME := v.NOME || '/' || v.C9; END;"));
  depois->bind(QStringLiteral("NOME"), Value());
  depois->execute();
  EXPECT_EQ(depois->boundValue(QStringLiteral("NOME")).debugText(), QStringLiteral("depois/nove"));
}

TEST_F(SessionTest, DeterministicFunctionsAnswerOncePerStatementWhileNothingIsWritten) {
  createT(*owner);
  for (int i = 1; i <= 3; ++i)
    owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (%1, 'nome %1')").arg(i));
  int chamadas = 0;
  const auto registra = [&](const QString& nome, bool deterministica) {
    Routine r;
    r.fullName = nome;
    r.isFunction = true;
    r.returnType = OraType::varchar2(20);
    RoutineParam id;
    id.name = QStringLiteral("P_ID");
    id.type = OraType::number();
    r.params.push_back(id);
    r.deterministic = deterministica;
    r.body = [&chamadas](CallContext& ctx) {
      ++chamadas;
      auto st = ctx.session.prepare(QStringLiteral("SELECT NOME FROM ZORDA.T WHERE ID = :ID"));
      st->bind(QStringLiteral("ID"), ctx.arg(0));
      st->execute();
      if (st->next()) ctx.result = st->value(0);
    };
    Registry::global().add(r);
  };
  registra(QStringLiteral("ZORDA.PKG_TESTE.NOME_FIXO"), true);
  registra(QStringLiteral("ZORDA.PKG_TESTE.NOME_VARIAVEL"), false);

  const QString consulta = QStringLiteral(
      "SELECT ZORDA.PKG_TESTE.NOME_FIXO(1), ZORDA.PKG_TESTE.NOME_FIXO(1), ZORDA.PKG_TESTE.NOME_FIXO(ID) FROM ZORDA.T ORDER BY ID");
  const QStringList esperado{QStringLiteral("nome 1|nome 1|nome 1"), QStringLiteral("nome 1|nome 1|nome 2"),
                             QStringLiteral("nome 1|nome 1|nome 3")};
  EXPECT_EQ(rows(*owner, consulta), esperado);
  EXPECT_EQ(chamadas, 3);  // 1, then 2 and 3 of the last column
  // Not kept from one statement to the next.
  EXPECT_EQ(rows(*owner, consulta), esperado);
  EXPECT_EQ(chamadas, 6);

  // Other functions run on every call.
  chamadas = 0;
  rows(*owner, QStringLiteral("SELECT ZORDA.PKG_TESTE.NOME_VARIAVEL(1), ZORDA.PKG_TESTE.NOME_VARIAVEL(1) FROM ZORDA.T"));
  EXPECT_EQ(chamadas, 6);

  // A row written in between: the function runs again and reads it.
  owner->execute(QStringLiteral(
      "DECLARE a VARCHAR2(20); b VARCHAR2(20); c VARCHAR2(20);\n"
      "BEGIN\n"
      "  SELECT ZORDA.PKG_TESTE.NOME_FIXO(1) INTO a FROM DUAL;\n"
      "  SELECT ZORDA.PKG_TESTE.NOME_FIXO(1) INTO b FROM DUAL;\n"
      "  UPDATE ZORDA.T SET NOME = 'novo' WHERE ID = 1;\n"
      "  SELECT ZORDA.PKG_TESTE.NOME_FIXO(1) INTO c FROM DUAL;\n"
      "  INSERT INTO ZORDA.T (ID, NOME) VALUES (10, a || '/' || b || '/' || c);\n"
      "END;"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT NOME FROM ZORDA.T WHERE ID = 10")), QStringList{QStringLiteral("nome 1/nome 1/novo")});
}

// A routine's statement memo lives as long as the answers of deterministic routines: through the rows
// of one statement, not into the next statement nor past a row written.
TEST_F(SessionTest, StatementMemoIsForgottenWithANewStatementOrAWrite) {
  createT(*owner);
  for (int i = 1; i <= 3; ++i)
    owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (%1, 'nome %1')").arg(i));
  static const int tag = 0;
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE.CHAMADA_NO_COMANDO");
  r.isFunction = true;
  r.returnType = OraType::number();
  RoutineParam id;
  id.name = QStringLiteral("P_ID");
  id.type = OraType::number();
  r.params.push_back(id);
  r.body = [](CallContext& ctx) {
    auto vezes = std::static_pointer_cast<int>(statementMemo(ctx.session, &tag));
    if (!vezes) {
      vezes = std::make_shared<int>(0);
      setStatementMemo(ctx.session, &tag, vezes);
    }
    ctx.result = Value::integer(++*vezes);
  };
  Registry::global().add(r);

  const QString consulta = QStringLiteral("SELECT ZORDA.PKG_TESTE.CHAMADA_NO_COMANDO(ID) FROM ZORDA.T ORDER BY ID");
  const QStringList esperado{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  EXPECT_EQ(rows(*owner, consulta), esperado);
  EXPECT_EQ(rows(*owner, consulta), esperado);
  owner->execute(QStringLiteral(
      "DECLARE a NUMBER; b NUMBER; c NUMBER;\n"
      "BEGIN\n"
      "  SELECT ZORDA.PKG_TESTE.CHAMADA_NO_COMANDO(1) INTO a FROM DUAL;\n"
      "  SELECT ZORDA.PKG_TESTE.CHAMADA_NO_COMANDO(1) INTO b FROM DUAL;\n"
      "  UPDATE ZORDA.T SET NOME = 'novo' WHERE ID = 1;\n"
      "  SELECT ZORDA.PKG_TESTE.CHAMADA_NO_COMANDO(1) INTO c FROM DUAL;\n"
      "  INSERT INTO ZORDA.T (ID, NOME) VALUES (10, a || '/' || b || '/' || c);\n"
      "END;"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT NOME FROM ZORDA.T WHERE ID = 10")), QStringList{QStringLiteral("1/2/1")});
}

// A routine's transaction memo lives while the session's transaction reads the same rows: through
// writes to its temporary tables, not past a stored row written, a failed statement, a savepoint rolled
// back to or the transaction's end; never outside a transaction.
TEST_F(SessionTest, TransactionMemoLastsWhileTheTransactionSeesTheSameRows) {
  createT(*owner);
  owner->execute(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ZORDA.TMP_M (N NUMBER)"));
  static const int tag = 0;
  const auto keep = [this] { setTransactionMemo(*owner, &tag, std::make_shared<int>(1)); };
  const auto kept = [this] { return transactionMemo(*owner, &tag) != nullptr; };
  struct Step {
    const char* sql;  // run after the memo is kept; empty: none
    bool kept;
  };
  const Step steps[] = {
      {"", true},
      {"INSERT INTO ZORDA.TMP_M (N) VALUES (1)", true},
      {"SELECT COUNT(*) FROM ZORDA.T", true},
      {"BEGIN INSERT INTO ZORDA.TMP_M (N) VALUES (2); END;", true},
      {"INSERT INTO ZORDA.T (ID, NOME) VALUES (1, 'um')", false},
      {"BEGIN INSERT INTO ZORDA.T (ID, NOME) VALUES (2, 'dois'); END;", false},
      {"INSERT INTO ZORDA.TMP_M (N) VALUES (TO_NUMBER('x'))", false},
      {"ROLLBACK TO SAVEPOINT antes", false},
  };
  owner->startTransaction();
  owner->execute(QStringLiteral("SAVEPOINT antes"));
  for (const Step& st : steps) {
    keep();
    const QString sql = QString::fromUtf8(st.sql);
    if (!sql.isEmpty()) {
      try {
        owner->execute(sql);
      } catch (const OraError&) {
      }
    }
    EXPECT_EQ(kept(), st.kept) << st.sql;
  }
  keep();
  owner->commit();
  EXPECT_FALSE(kept());
  keep();
  EXPECT_FALSE(kept());
}

// A memo a routine keeps while a statement that writes calls it row after row is not the rows that
// statement left: it is gone once the statement has written.
TEST_F(SessionTest, TransactionMemoKeptDuringAWriteIsForgottenAfterIt) {
  createT(*owner);
  static const int tag = 0;
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE.CONTA_T");
  r.isFunction = true;
  r.returnType = OraType::number();
  RoutineParam id;
  id.name = QStringLiteral("P_ID");
  id.type = OraType::number();
  r.params.push_back(id);
  r.body = [](CallContext& ctx) {
    auto n = std::static_pointer_cast<Value>(transactionMemo(ctx.session, &tag));
    if (!n) {
      auto st = ctx.session.prepare(QStringLiteral("SELECT COUNT(*) FROM ZORDA.T"));
      st->execute();
      st->next();
      n = std::make_shared<Value>(st->value(0));
      setTransactionMemo(ctx.session, &tag, n);
    }
    ctx.result = *n;
  };
  Registry::global().add(r);
  const QString conta = QStringLiteral("SELECT ZORDA.PKG_TESTE.CONTA_T(0) FROM DUAL");
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) VALUES (1, 'um')"));
  EXPECT_EQ(rows(*owner, conta), QStringList{QStringLiteral("1")});
  owner->execute(QStringLiteral("INSERT INTO ZORDA.T (ID, NOME) SELECT 2, TO_CHAR(ZORDA.PKG_TESTE.CONTA_T(0)) FROM DUAL"));
  EXPECT_EQ(rows(*owner, conta), QStringList{QStringLiteral("2")});
  owner->execute(QStringLiteral("DELETE FROM ZORDA.T WHERE ID = ZORDA.PKG_TESTE.CONTA_T(ID)"));
  EXPECT_EQ(rows(*owner, conta), QStringList{QStringLiteral("1")});
  owner->execute(QStringLiteral("BEGIN INSERT INTO ZORDA.T (ID, NOME) VALUES (3, TO_CHAR(ZORDA.PKG_TESTE.CONTA_T(0))); END;"));
  EXPECT_EQ(rows(*owner, conta), QStringList{QStringLiteral("2")});
  owner->commit();
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT ID, NOME FROM ZORDA.T ORDER BY ID")),
            (QStringList{QStringLiteral("1|um"), QStringLiteral("3|1")}));
}

TEST_F(SessionTest, TruncAndRoundOfABindFollowTheBoundType) {
  createT(*owner);
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.D (ID NUMBER(10), DIA DATE)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.D (ID, DIA) VALUES (1, TO_DATE('2026-12-18', 'YYYY-MM-DD'))"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.D (ID, DIA) VALUES (2, TO_DATE('2026-12-19', 'YYYY-MM-DD'))"));
  auto st = owner->prepare(QStringLiteral("SELECT ID FROM ZORDA.D WHERE DIA = TRUNC(:DIA)"));
  st->bind(QStringLiteral("DIA"), Value::date(makeDateTime(2026, 12, 18, 15, 42, 7)));
  st->execute();
  QStringList ids;
  while (st->next()) ids << st->value(0).debugText();
  EXPECT_EQ(ids, QStringList{QStringLiteral("1")});

  auto n = owner->prepare(QStringLiteral("SELECT TRUNC(:V), ROUND(:V, 1), TRUNC(:V, 1) FROM DUAL"));
  n->bind(QStringLiteral("V"), Value::real(12.56));
  n->execute();
  ASSERT_TRUE(n->next());
  EXPECT_EQ(n->value(0).debugText(), QStringLiteral("12"));
  EXPECT_EQ(n->value(1).debugText(), QStringLiteral("12.6"));
  EXPECT_EQ(n->value(2).debugText(), QStringLiteral("12.5"));

  auto m = owner->prepare(QStringLiteral("SELECT COUNT(*) FROM ZORDA.D WHERE DIA BETWEEN TRUNC(:A, 'MM') AND ROUND(:B)"));
  m->bind(QStringLiteral("A"), Value::date(makeDateTime(2026, 12, 5)));
  m->bind(QStringLiteral("B"), Value::date(makeDateTime(2026, 12, 18, 13, 0, 0)));  // past noon: the 19th
  m->execute();
  ASSERT_TRUE(m->next());
  EXPECT_EQ(m->value(0).debugText(), QStringLiteral("2"));
}

// A statement's texts read row after row, repeated, changed, accented, empty or null, and again after
// a new execution with other binds: each row reads its own text, and a text read before stays as it was.
TEST_F(SessionTest, RepeatedTextsReadAsEachRowHoldsThem) {
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.TX (ID NUMBER(10) PRIMARY KEY, GRUPO NUMBER(1), NOME VARCHAR2(400), COR VARCHAR2(10))"));
  const QStringList nomes = {QStringLiteral("Frigorífico"), QStringLiteral("Frigorífico"), QStringLiteral("Frigorífico"),
                             QStringLiteral("Frigorifico"), QString(),  QStringLiteral("Ração"),
                             QStringLiteral("Ração"),      QStringLiteral("Ração"),      QStringLiteral("a"),
                             QStringLiteral("b"),          QStringLiteral("c"),          QStringLiteral("d"),
                             QStringLiteral("e"),          QStringLiteral("f"),          QStringLiteral("g"),
                             QStringLiteral("h"),          QStringLiteral("i"),          QStringLiteral("i"),
                             QStringLiteral("Ração"),      QStringLiteral("Ração"),      QString(300, QLatin1Char('x')),
                             QString(300, QLatin1Char('x')), QString(299, QLatin1Char('x')) + QStringLiteral("y")};
  auto ins = owner->prepare(QStringLiteral("INSERT INTO ZORDA.TX (ID, GRUPO, NOME, COR) VALUES (:1, :2, :3, :4)"));
  for (int i = 0; i < nomes.size(); ++i) {
    ins->bind(0, Value::integer(i + 1));
    ins->bind(1, Value::integer(i < 10 ? 1 : 2));
    ins->bind(2, nomes[i].isNull() ? Value() : Value::text(nomes[i]));
    ins->bind(3, Value::text(i % 2 ? QStringLiteral("azul") : QStringLiteral("verde")));
    ins->execute();
  }
  auto st = owner->prepare(QStringLiteral("SELECT NOME, COR FROM ZORDA.TX WHERE GRUPO >= :G ORDER BY ID"));
  for (int grupo : {1, 2, 1}) {
    SCOPED_TRACE(grupo);
    st->bind(0, Value::integer(grupo));
    st->execute();
    QStringList lidos, cores;
    QString primeiro;
    while (st->next()) {
      const Value v = st->value(0);
      lidos << (v.isNull() ? QStringLiteral("<null>") : v.asText());
      cores << st->value(1).asText();
      if (primeiro.isNull()) primeiro = v.asText();
    }
    QStringList esperados, coresEsperadas;
    for (int i = grupo == 1 ? 0 : 10; i < nomes.size(); ++i) {
      esperados << (nomes[i].isNull() ? QStringLiteral("<null>") : nomes[i]);
      coresEsperadas << (i % 2 ? QStringLiteral("azul") : QStringLiteral("verde"));
    }
    EXPECT_EQ(lidos, esperados);
    EXPECT_EQ(cores, coresEsperadas);
    EXPECT_EQ(primeiro, esperados.first());
  }
}

// A column of many short texts: a few dozen repeated (more than are kept at once, so kept ones give way
// to others), then a long run of new ones (the column stops keeping), then repeated ones again; each row
// reads its own text, and a new execution keeps texts again from its first row.
TEST_F(SessionTest, ManyRepeatedAndNewTextsReadAsEachRowHoldsThem) {
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.TY (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40))"));
  QStringList nomes;
  for (int i = 0; i < 400; ++i) nomes << QStringLiteral("CAMPO_%1").arg(i * 7 % 90);
  for (int i = 0; i < 400; ++i) nomes << QStringLiteral("Valor %1").arg(i);
  for (int i = 0; i < 400; ++i) nomes << (i % 3 ? QStringLiteral("ZORDA_FIN.CLIENTE") : QStringLiteral("ZORDA_VEN.ENTIDADE%1").arg(i % 17));
  auto ins = owner->prepare(QStringLiteral("INSERT INTO ZORDA.TY (ID, NOME) VALUES (:1, :2)"));
  for (int i = 0; i < nomes.size(); ++i) {
    ins->bind(0, Value::integer(i + 1));
    ins->bind(1, Value::text(nomes[i]));
    ins->execute();
  }
  auto st = owner->prepare(QStringLiteral("SELECT NOME FROM ZORDA.TY WHERE ID >= :P ORDER BY ID"));
  for (int primeiro : {1, 401, 1}) {
    SCOPED_TRACE(primeiro);
    st->bind(0, Value::integer(primeiro));
    st->execute();
    QStringList lidos;
    while (st->next()) lidos << st->value(0).asText();
    EXPECT_EQ(lidos, nomes.mid(primeiro - 1));
  }
}

// A column of new texts whose last text of a judged run repeats the one before: the column stops keeping
// texts on that very row, and the row still reads its text (freed memory is filled by the allocator here,
// so a text read from a let-go slot would not be this one).
TEST_F(SessionTest, TheRowOnWhichAColumnStopsKeepingTextsReadsItsOwn) {
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.TZ (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40))"));
  QStringList nomes;
  for (int i = 1; i <= 63; ++i) nomes << QStringLiteral("Documento %1").arg(i);
  for (int i = 0; i < 10; ++i) nomes << QStringLiteral("Documento 63");
  auto ins = owner->prepare(QStringLiteral("INSERT INTO ZORDA.TZ (ID, NOME) VALUES (:1, :2)"));
  for (int i = 0; i < nomes.size(); ++i) {
    ins->bind(0, Value::integer(i + 1));
    ins->bind(1, Value::text(nomes[i]));
    ins->execute();
  }
  mallopt(M_PERTURB, 0xA5);
  auto st = owner->prepare(QStringLiteral("SELECT NOME FROM ZORDA.TZ ORDER BY ID"));
  QStringList lidos;
  for (int run = 0; run < 2; ++run) {
    st->execute();
    while (st->next()) lidos << st->value(0).asText();
  }
  mallopt(M_PERTURB, 0);
  EXPECT_EQ(lidos, nomes + nomes);
}

namespace {

// A stand-in row trigger keeping ZORDA.TOTAL_MOV (one row per account) equal to the sum of the
// account's ZORDA.MOV rows; it refuses a negative amount.
void registraTotalMov() {
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE.TRG_TOTAL_MOV");
  r.isFunction = true;
  r.returnType = OraType::number();
  for (const char* nome : {"NEW_CONTA", "NEW_VALOR", "OLD_CONTA", "OLD_VALOR"}) {
    RoutineParam p;
    p.name = QString::fromLatin1(nome);
    p.type = OraType::number();
    r.params.push_back(p);
  }
  r.body = [](CallContext& ctx) {
    if (!ctx.arg(1).isNull() && ctx.arg(1).asDouble() < 0) throw OraError(20001, QStringLiteral("Valor negativo."));
    for (int i : {0, 2}) {
      if (ctx.arg(i).isNull()) continue;
      ctx.session.execute(QStringLiteral("UPDATE ZORDA.TOTAL_MOV SET SOMA = (SELECT NVL(SUM(M.VALOR), 0) FROM ZORDA.MOV M"
                                         " WHERE M.CONTA = :C) WHERE CONTA = :C"),
                          {{QStringLiteral("C"), ctx.arg(i)}});
    }
  };
  Registry::global().add(r);
  Registry::global().addRowTrigger({QStringLiteral("ZORDA.MOV"), {QStringLiteral("CONTA"), QStringLiteral("VALOR")}, r.fullName});
}

}  // namespace

// Row triggers of the stand-ins: after each row inserted, changed or deleted the routine writes in the
// same session and transaction; its error fails the statement, which is undone with what the routine
// wrote; a rollback undoes both; a table rebuilt by ALTER keeps them.
TEST_F(SessionTest, RowTriggersOfTheStandinsWriteInTheStatement) {
  registraTotalMov();
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.TOTAL_MOV (CONTA NUMBER(10) PRIMARY KEY, SOMA NUMBER(12,2))"));
  owner->execute(QStringLiteral("CREATE TABLE ZORDA.MOV (ID NUMBER(10) PRIMARY KEY, CONTA NUMBER(10), VALOR NUMBER(12,2), OBS VARCHAR2(10))"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.TOTAL_MOV (CONTA, SOMA) SELECT 1, 0 FROM DUAL UNION ALL SELECT 2, 0 FROM DUAL"));
  const QString totais = QStringLiteral("SELECT CONTA, SOMA FROM ZORDA.TOTAL_MOV ORDER BY CONTA");
  owner->execute(QStringLiteral("INSERT INTO ZORDA.MOV (ID, CONTA, VALOR) VALUES (1, 1, 10.25)"));
  owner->execute(QStringLiteral("INSERT INTO ZORDA.MOV (ID, CONTA, VALOR) SELECT 2, 1, 0.75 FROM DUAL UNION ALL SELECT 3, 2, 5 FROM DUAL"));
  EXPECT_EQ(rows(*owner, totais), (QStringList{QStringLiteral("1|11"), QStringLiteral("2|5")}));
  owner->execute(QStringLiteral("UPDATE ZORDA.MOV SET CONTA = 2 WHERE ID = 2"));
  EXPECT_EQ(rows(*owner, totais), (QStringList{QStringLiteral("1|10.25"), QStringLiteral("2|5.75")}));
  owner->execute(QStringLiteral("DELETE FROM ZORDA.MOV WHERE ID = 3"));
  EXPECT_EQ(rows(*owner, totais), (QStringList{QStringLiteral("1|10.25"), QStringLiteral("2|0.75")}));

  // Refused on the second row: the statement is undone whole, the first row's total included.
  EXPECT_EQ(errorOf([&] {
              owner->execute(QStringLiteral("INSERT INTO ZORDA.MOV (ID, CONTA, VALOR) SELECT 4, 1, 1 FROM DUAL UNION ALL SELECT 5, 1, -1 FROM DUAL"));
            }),
            QStringLiteral("ORA-20001: Valor negativo."));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ZORDA.MOV")), QStringList{QStringLiteral("2")});
  EXPECT_EQ(rows(*owner, totais), (QStringList{QStringLiteral("1|10.25"), QStringLiteral("2|0.75")}));

  // In a transaction: a second session sees nothing until the commit; a rollback undoes both.
  auto outra = db->connectOwner();
  owner->startTransaction();
  owner->execute(QStringLiteral("INSERT INTO ZORDA.MOV (ID, CONTA, VALOR) VALUES (6, 1, 100)"));
  EXPECT_EQ(rows(*owner, totais), (QStringList{QStringLiteral("1|110.25"), QStringLiteral("2|0.75")}));
  EXPECT_EQ(rows(*outra, totais), (QStringList{QStringLiteral("1|10.25"), QStringLiteral("2|0.75")}));
  owner->rollback();
  EXPECT_EQ(rows(*owner, totais), (QStringList{QStringLiteral("1|10.25"), QStringLiteral("2|0.75")}));
  // From a block, and after the table was rebuilt by ALTER.
  owner->execute(QStringLiteral("ALTER TABLE ZORDA.MOV DROP COLUMN OBS"));
  owner->execute(QStringLiteral("BEGIN INSERT INTO ZORDA.MOV (ID, CONTA, VALOR) VALUES (7, 2, 1); END;"));
  EXPECT_EQ(rows(*outra, totais), (QStringList{QStringLiteral("1|10.25"), QStringLiteral("2|1.75")}));
}

// A row trigger naming a column its table lacks is refused when the table is made.
TEST_F(SessionTest, RowTriggerOfAMissingColumnIsRefused) {
  Routine r;
  r.fullName = QStringLiteral("ZORDA.PKG_TESTE.TRG_SEM_COLUNA");
  r.isFunction = true;
  r.returnType = OraType::number();
  RoutineParam a, b;
  a.name = QStringLiteral("A");
  a.type = OraType::number();
  b.name = QStringLiteral("B");
  b.type = OraType::number();
  r.params = {a, b};
  r.body = [](CallContext&) {};
  Registry::global().add(r);
  Registry::global().addRowTrigger({QStringLiteral("ZORDA.SEM_COLUNA"), {QStringLiteral("FALTA")}, r.fullName});
  EXPECT_EQ(errorOf([&] { owner->execute(QStringLiteral("CREATE TABLE ZORDA.SEM_COLUNA (ID NUMBER(10))")); }),
            QStringLiteral("ORA-00904: \"FALTA\": invalid identifier (row trigger ZORDA.PKG_TESTE.TRG_SEM_COLUNA of ZORDA.SEM_COLUNA)"));
  EXPECT_EQ(rows(*owner, QStringLiteral("SELECT COUNT(*) FROM ALL_TABLES WHERE TABLE_NAME = 'SEM_COLUNA'")), QStringList{QStringLiteral("0")});
}

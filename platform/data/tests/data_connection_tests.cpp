// Connections: parameters, the registry, after-connect, adopting the host's link, transactions,
// second and independent connections, and passwords kept out of error texts.

#include "platform/data/dataerror.h"
#include "platform/data/driver.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

// Returns the first column of the first row. The query is local, so no dataset of it stays on the
// connection after the call.
int count(Connection& c, const QString& sql) {
  Query q(&c);
  q.sql().add(sql);
  q.open();
  return q.field(0).asInteger();
}

}  // namespace

TEST(ConnectionParams, KeyValueLines) {
  Connection c(QStringLiteral("Params"), QStringLiteral("tests"));
  // Line ends come as CR LF, LF and a lone CR. If the lone CR did not end a line, the password
  // would swallow the "USER NAME=OUTRO" after it. The key "user name" is found in capitals, and
  // the line with no '=' does no harm to the others.
  c.setParamsText(QStringLiteral("SERVER NAME=/tmp/x.db\r\nuser name=ZORDA\nPASSWORD=a=b\rUSER NAME=OUTRO\nSEM IGUAL\n"));
  EXPECT_EQ(c.param(QStringLiteral("SERVER NAME")), QStringLiteral("/tmp/x.db"));
  EXPECT_EQ(c.param(QStringLiteral("USER NAME")), QStringLiteral("ZORDA")) << "the first line of a key counts";
  EXPECT_EQ(c.param(QStringLiteral("PASSWORD")), QStringLiteral("a=b")) << "a value may hold '='";
  EXPECT_EQ(c.param(QStringLiteral("DEFAULT COMPANY")), QString());
  // Setting a key that has no line yet adds one at the end of the list.
  c.setParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("3"));
  EXPECT_EQ(c.params().last(), QStringLiteral("DEFAULT COMPANY=3"));
}

TEST(ConnectionRegistryTest, FindsConnectionsByScopeAndName) {
  // Constructing a connection is enough to register it, and find hands back the address of that
  // very object, so a pointer from it is good only while the connection lives. The two share a
  // name and are told apart by scope alone; the name matches in any case.
  Connection a(QStringLiteral("Data_Base"), QStringLiteral("PatchFaturamento"));
  Connection b(QStringLiteral("Data_Base"), QStringLiteral("PatchTransporte"));
  auto& r = ConnectionRegistry::instance();
  EXPECT_EQ(r.find(QStringLiteral("DATA_BASE"), QStringLiteral("PatchFaturamento")), &a);
  EXPECT_EQ(r.find(QStringLiteral("data_base"), QStringLiteral("PatchTransporte")), &b);
  EXPECT_EQ(r.find(QStringLiteral("Data_Base"), QStringLiteral("PatchVendas")), nullptr);
}

TEST(ConnectionOpen, MissingDatabaseFileIsAnError) {
  Connection c;
  // The directory is missing too, so the open cannot succeed by creating the file.
  c.setParams({QStringLiteral("SERVER NAME=/nonexistent/zorda.db")});
  EXPECT_EQ(errorText([&] { c.open(); }),
            QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified"));
  EXPECT_FALSE(c.isOpen());
}

TEST(ConnectionOpen, AfterConnectRunsWhenOpeningButNotWhenAdopting) {
  TempDatabase db;
  int runs = 0;
  Connection host(QStringLiteral("Host"));
  host.setParams({QStringLiteral("SERVER NAME=") + db.path});
  // The hook gets the connection being opened and runs a statement on it, so the link must already
  // be usable when it is called.
  host.afterConnect = [&](Connection& c) {
    ++runs;
    c.execute(QStringLiteral("CREATE TABLE T_CONN (ID NUMBER(10))"));
  };
  host.open();
  EXPECT_EQ(runs, 1);
  Connection lib(QStringLiteral("Data_Base"), QStringLiteral("lib"));
  // Both hooks raise the same counter; a count still at 1 after adopt shows that this one did not
  // run. Session setup belongs to whoever opened the link.
  lib.afterConnect = [&](Connection&) { ++runs; };
  lib.adopt(host.handle());
  EXPECT_TRUE(lib.isOpen());
  EXPECT_TRUE(lib.isAdopted());
  EXPECT_EQ(runs, 1);
}

TEST(ConnectionOpen, ErrorInAfterConnectReachesTheCallerAndClosesTheLink) {
  TempDatabase db;
  Connection c;
  c.setParams({QStringLiteral("SERVER NAME=") + db.path});
  // The link is already up when this statement fails. open must pass the error on and also take
  // the link down, or the caller would hold an open connection whose setup stopped halfway.
  c.afterConnect = [](Connection& c) { c.execute(QStringLiteral("BEGIN ZORDA.NAO_EXISTE; END;")); };
  EXPECT_TRUE(errorText([&] { c.open(); }).startsWith(QStringLiteral("ORA-")));
  EXPECT_FALSE(c.isOpen());
}

TEST(ConnectionAdopt, LibraryRunsInTheHostsTransactionAndNeverClosesIt) {
  TempDatabase db;
  auto host = db.connect(QStringLiteral("Host"));
  host->execute(QStringLiteral("CREATE TABLE T_ADOPT (ID NUMBER(10))"));
  Connection lib(QStringLiteral("Data_Base"), QStringLiteral("lib"));
  lib.adopt(host->handle());

  // The transaction is started on the host and the insert goes through the library. As both use
  // one session, the host counts the row before any commit, and its rollback takes away the
  // library's insert.
  host->startTransaction();
  EXPECT_TRUE(lib.inTransaction()) << "one session, one transaction";
  lib.execute(QStringLiteral("INSERT INTO T_ADOPT VALUES (1)"));
  EXPECT_EQ(count(*host, QStringLiteral("SELECT COUNT(*) FROM T_ADOPT")), 1) << "the host sees uncommitted work";
  host->rollback();
  EXPECT_EQ(count(lib, QStringLiteral("SELECT COUNT(*) FROM T_ADOPT")), 0);

  // Closing an adopted connection only lets go of the shared link; the host must still be open and
  // able to run a query.
  lib.close();
  EXPECT_TRUE(host->isOpen());
  EXPECT_EQ(count(*host, QStringLiteral("SELECT COUNT(*) FROM T_ADOPT")), 0);
}

TEST(ConnectionAdopt, UnknownHandleIsAnError) {
  Connection lib;
  // No connection here gave out this handle, so adopt has nothing to share and must fail at once
  // instead of at the first statement.
  EXPECT_EQ(errorText([&] { lib.adopt(987654); }), QStringLiteral("Conexão do aplicativo hospedeiro inválida"));
}

TEST(ConnectionTransactions, StartOnlyWhenNoneAndEndOnlyWhenOne) {
  TempDatabase db;
  auto c = db.connect();
  EXPECT_FALSE(c->inTransaction());
  EXPECT_EQ(errorText([&] { c->commit(); }), QStringLiteral("Nenhuma transação ativa"));
  EXPECT_EQ(errorText([&] { c->rollback(); }), QStringLiteral("Nenhuma transação ativa"));
  c->startTransaction();
  // The refused second start must leave the first transaction alive: the commit that follows still
  // finds it.
  EXPECT_EQ(errorText([&] { c->startTransaction(); }), QStringLiteral("Transação já está ativa"));
  c->commit();
  EXPECT_FALSE(c->inTransaction());
}

TEST(ConnectionTransactions, CommitInsideABlockKeepsTheTransactionOpen) {
  TempDatabase db;
  auto c = db.connect();
  c->execute(QStringLiteral("CREATE TABLE T_BLK (ID NUMBER(10))"));
  c->startTransaction();
  c->execute(QStringLiteral("INSERT INTO T_BLK VALUES (1)"));
  // The COMMIT inside the block ends the work so far, yet the connection goes on counting as in a
  // transaction. The insert of 3 is therefore not committed by itself, and the rollback removes it
  // alone.
  c->execute(QStringLiteral("BEGIN INSERT INTO T_BLK VALUES (2); COMMIT; END;"));
  EXPECT_TRUE(c->inTransaction());
  c->execute(QStringLiteral("INSERT INTO T_BLK VALUES (3)"));
  c->rollback();
  EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM T_BLK")), 2) << "the block's commit made 1 and 2 permanent";
}

TEST(ConnectionSecond, AnotherUserWithItsPasswordIsChecked) {
  TempDatabase db;
  auto owner = db.connect();
  owner->execute(QStringLiteral("CREATE USER CONFERENTE IDENTIFIED BY Segredo123"));
  // In Oracle's model a user needs this privilege to log on; without it the second open would fail
  // for a reason other than the password.
  owner->execute(QStringLiteral("GRANT CREATE SESSION TO CONFERENTE"));

  Connection second(QStringLiteral("Confirmacao"));
  QStringList params = owner->params();
  // The first line of a key counts, so lines added at the end take effect only where the copied
  // list does not already hold that key.
  params << QStringLiteral("USER NAME=CONFERENTE") << QStringLiteral("PASSWORD=Errada999");
  second.setParams(params);
  const QString text = errorText([&] { second.open(); });
  EXPECT_TRUE(text.startsWith(QStringLiteral("ORA-01017"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Errada999")));
  // The key is already there, so setParam must replace its line; a second line at the end would
  // lose to the wrong password before it.
  second.setParam(QStringLiteral("PASSWORD"), QStringLiteral("Segredo123"));
  second.open();
  Query q(&second);
  // Asks the server who the session belongs to, which proves the login used the new user and not
  // the owner's.
  q.sql().add(QStringLiteral("SELECT USER FROM DUAL"));
  q.open();
  EXPECT_EQ(q.field(0).asString(), QStringLiteral("CONFERENTE"));
}

TEST(ConnectionRole, PasswordIsQuotedSoNoCharacterChangesTheStatement) {
  TempDatabase db;
  auto owner = db.connect();
  const QString senha = QStringLiteral("abc def; DROP TABLE X");
  // quotedPassword supplies the double quotes for the statement. Unquoted, the password would end
  // at the first space, and the text after the semicolon would read as a statement of its own.
  owner->execute(QStringLiteral("CREATE ROLE PAPEL_TESTE IDENTIFIED BY ") + quotedPassword(senha));
  setRole(*owner, QStringLiteral("PAPEL_TESTE"), senha);  // the whole text is the password

  // This is the real password up to its semicolon. Its refusal shows that the role was created
  // with the whole text and not just the start.
  const QString wrong = errorText([&] { setRole(*owner, QStringLiteral("PAPEL_TESTE"), QStringLiteral("abc def")); });
  EXPECT_FALSE(wrong.isEmpty());
  EXPECT_FALSE(wrong.contains(QStringLiteral("abc def"))) << wrong.toStdString();
  // Double quotes, a line break and an empty text cannot be put between quotes as a password, so
  // setRole answers with a fixed text that does not repeat the value.
  for (const QString& bad : {QStringLiteral("a\"b"), QStringLiteral("a\nb"), QString()}) {
    const QString text = errorText([&] { setRole(*owner, QStringLiteral("PAPEL_TESTE"), bad); });
    EXPECT_EQ(text, QStringLiteral("A senha configurada não pode ser usada: vazia ou com aspas duplas ou quebra de linha."));
  }
  // The quoted form is replaced together with its quotes and the bare one by itself, both by the
  // same eight asterisks, so the length of the password does not show.
  EXPECT_EQ(hidePassword(QStringLiteral("ORA-01979: \"ab\" near ab"), QStringLiteral("ab")),
            QStringLiteral("ORA-01979: ******** near ********"));
}

namespace {
// A driver whose open fails with a text that echoes the password it was given.
class EchoDriver : public Driver {
 public:
  QString name() const override { return QStringLiteral("ECHO"); }
  // The first letter of the password picks the exception: 'd' gives a plain DataError with the
  // password bare at the end, others a DatabaseError with a code and the password in quotes.
  // Connection::open has to hide it in both kinds.
  void open(const QString&, const QString&, const QString& password) override {
    if (password.startsWith(QLatin1Char('d')))
      throw DataError(QStringLiteral("falha com ") + password);
    throw DatabaseError(QStringLiteral("ORA-01017: senha \"") + password + QStringLiteral("\" recusada"), 1017);
  }
  void close() override {}
  bool isOpen() const override { return false; }
  // open leaves by an exception on both paths, so no result is ever asked of this driver; this
  // member and its neighbours only complete the interface.
  std::unique_ptr<Result> createResult() override { return nullptr; }
  bool inTransaction() const override { return false; }
  void startTransaction() override {}
  void commit() override {}
  void rollback() override {}
};
}  // namespace

TEST(ConnectionOpen, AnyNonEmptyPasswordIsHiddenFromTheErrorText) {
  ConnectionRegistry::instance().registerDriver(QStringLiteral("ECHO"), [] { return std::make_unique<EchoDriver>(); });
  const std::pair<const char*, const char*> cases[] = {
      {"Q", "ORA-01017: senha ******** recusada"},
      {"Zy", "ORA-01017: senha ******** recusada"},
      {"Segredo123", "ORA-01017: senha ******** recusada"},
      {"d", "falha com ********"},
      {"", "ORA-01017: senha \"\" recusada"},
  };
  for (const auto& [password, expected] : cases) {
    Connection c(QStringLiteral("Eco"));
    // The driver is created by the registered factory under this name, so the name has to be set
    // before open.
    c.setDriverName(QStringLiteral("ECHO"));
    c.setParams({QStringLiteral("PASSWORD=") + QString::fromUtf8(password)});
    EXPECT_EQ(errorText([&] { c.open(); }), QString::fromUtf8(expected)) << password;
  }
}

TEST(ConnectionIndependent, OwnCommitSurvivesTheSharedConnectionsRollback) {
  // The engine keeps the tables that independent connections write (the integration log) in a file
  // of their own, so they can commit while the shared connection holds its transaction.
  TempDatabase db;
  auto shared = db.connect();
  shared->execute(QStringLiteral("CREATE TABLE ZORDA_MAT.INTEGRACAO_LOG (ID NUMBER(10))"));
  shared->execute(QStringLiteral("CREATE TABLE T_WORK (ID NUMBER(10))"));
  // A link of its own, unlike an adopted one: it has a separate session and so separate
  // transactions.
  auto own = db.connect(QStringLiteral("Conexao"));
  // The shared transaction is already open and has written when the other connection inserts, so
  // that insert must go through without waiting for it. Rolling back afterwards then removes only
  // the row of T_WORK.
  shared->startTransaction();
  shared->execute(QStringLiteral("INSERT INTO T_WORK VALUES (1)"));
  own->execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_LOG VALUES (1)"));  // commits on its own
  shared->rollback();
  EXPECT_EQ(count(*shared, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")), 1);
  EXPECT_EQ(count(*shared, QStringLiteral("SELECT COUNT(*) FROM T_WORK")), 0);
}

TEST(ConnectionClose, ClosingClosesItsDatasets) {
  TempDatabase db;
  auto c = db.connect();
  // The query is declared after the connection and so destroyed first, while the connection it
  // points to still exists.
  Query q(c.get());
  q.sql().add(QStringLiteral("SELECT 1 X FROM DUAL"));
  q.open();
  // Closing deactivates the query but leaves its SQL text, which is why the later open needs no
  // new setup.
  c->close();
  EXPECT_FALSE(q.isActive());
  c->open();
  q.open();  // prepared again on the new link
  EXPECT_EQ(q.field(0).asInteger(), 1);
}

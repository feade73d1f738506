// zsql on a server reached through ODBC, run as a process against a local ODBC source (SQLite's ODBC
// driver, reached by a connection string): what a user sees on standard output and standard error.
#include "platform/engine/tests/buildfolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The default for zsql()'s password argument, so a run that passes none of its own gets this text
// in its environment. The password test searches both output streams for it.
const QString kPassword = QStringLiteral("Segr3do-ODBC");

// What one finished run leaves behind. The exit code starts at -1, so an Outcome that was never
// filled cannot pass for a success.
struct Outcome {
  QString out;
  QString err;
  int code = -1;
};

class ZsqlOdbcTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so each one has its own directory and
  // its own odbc.db; that is why several tests can create a table named t. A failed assertion here
  // keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    source_ = QStringLiteral("DRIVER=SQLite3;Database=") + dir_.filePath(QStringLiteral("odbc.db"));
  }

  // Writes a script into the test's directory and returns its path, ready to be an argument of
  // zsql(). The file is closed when f goes out of scope at the return, so the text is on disk
  // before a process opens it.
  QString script(const QString& name, const QString& text) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return path;
  }

  // Runs zsql without a controlling terminal, so that a missing password can never wait on a prompt.
  Outcome zsql(const QStringList& args, const QString& input = QString(), const QString& password = kPassword) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child starts from the environment of the test run, so a variable set there would
    // otherwise reach zsql and hide the case of a missing password.
    env.remove(QStringLiteral("ZORDA_PASSWORD"));
    // A null string means no variable at all, while an empty but not null one would still set it,
    // with an empty value.
    if (!password.isNull()) env.insert(QStringLiteral("ZORDA_PASSWORD"), password);
    p.setProcessEnvironment(env);
    // Runs in the child before the program is loaded. A new session has no controlling terminal.
    p.setChildProcessModifier([] { ::setsid(); });
    p.start(zorda::testing::besideThisProgram(QStringLiteral(ZSQL_EXECUTABLE)), args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input.toUtf8());
    // Ends the child's standard input. Without it a shell that reads statements until end of file
    // would wait until the time limit below.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()),
            p.exitCode()};
  }
  // Feeds the statements through standard input, with the user and the default password set.
  // Options in extra come after the connection ones.
  Outcome onOdbc(const QString& input, const QStringList& extra = {}) {
    return zsql(QStringList{QStringLiteral("--odbc"), source_, QStringLiteral("--user"), QStringLiteral("teste")} +
                    extra,
                input);
  }

  QTemporaryDir dir_;
  QString source_;
};

TEST_F(ZsqlOdbcTest, SelectPrintsCsvWithTheShellsRules) {
  const Outcome r = onOdbc(QStringLiteral(
      "create table produto (id integer primary key, nome varchar(30), preco numeric(15,2), peso double,\n"
      "                      criado timestamp, dados blob);\n"
      "insert into produto values (1, 'Picanha, kg', 59.9, 0.25, '2026-02-03 04:05:06', x'01ab');\n"
      "insert into produto values (2, 'Alcatra \"A\"', 12, null, null, null);\n"
      "insert into produto values (3, 'Linha' || char(10) || 'dupla', -0.5, 2, null, null);\n"
      "select * from produto order by id;\n"
      "select id from produto where id > 99;\n"
      "select count(*) as qtde, 'a::b' as lit from produto;\n"));
  // Nulls become empty fields, the blob becomes upper-case hexadecimal and the timestamp is
  // written day first. The select with id > 99 finds nothing and leaves no trace, not even its
  // header, so the output goes straight from row 3 to the header of the count.
  EXPECT_EQ(r.out, QStringLiteral("id,nome,preco,peso,criado,dados\n"
                                  "1,\"Picanha, kg\",59.9,0.25,03/02/2026 04:05:06,01AB\n"
                                  "2,\"Alcatra \"\"A\"\"\",12,,,\n"
                                  "3,\"Linha\ndupla\",-0.5,2,,\n"
                                  "qtde,lit\n"
                                  "3,a::b\n"));
  EXPECT_EQ(r.err, u"");
  EXPECT_EQ(r.code, 0);
}

TEST_F(ZsqlOdbcTest, FailedStatementGoesToStandardErrorAndTheShellGoesOn) {
  const QString path = script(QStringLiteral("e.sql"), QStringLiteral(
      "create table t (n integer);\n"
      "insert into t values (1);\n"
      "select n from nao_existe;\n"
      "insert into t values (2);\n"
      "select sum(n) total from t;\n"));
  // No --user here: the connection string alone is enough for this source.
  const Outcome r = zsql({QStringLiteral("--odbc"), source_, path});
  // 1 + 2 = 3 shows that the insert after the failed select was run too.
  EXPECT_EQ(r.out, u"total\n3\n");
  // One line break in all: the error takes exactly one line, and the statements that worked add
  // nothing.
  EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(u"no such table: nao_existe")) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(u"QODBC")) << "the driver's own diagnostics stay out: " << r.err.toStdString();
  EXPECT_EQ(r.code, 1);
}

TEST_F(ZsqlOdbcTest, SlashEndsABlockThatHoldsSemicolons) {
  const Outcome r = onOdbc(QStringLiteral(
      "create table t (n integer);\n"
      "create table log_t (n integer);\n"
      "create trigger t_ai after insert on t\n"
      "begin\n"
      "  insert into log_t values (new.n * 10);\n"
      "  insert into log_t values (new.n * 100);\n"
      "end;\n"
      "/\n"
      "insert into t values (1);\n"
      "select n from log_t order by n;\n"),
      {QStringLiteral("--verbose")});
  EXPECT_EQ(r.out, u"n\n10\n100\n");
  // One line for each statement, five in all. The trigger counts as a single create although its
  // body holds three semicolons; its two inserts into log_t are not reported, and the insert into
  // t counts one row.
  EXPECT_EQ(r.err, u"create done\ncreate done\ncreate done\n1 row created\n2 rows selected\n");
  EXPECT_EQ(r.code, 0);
}

TEST_F(ZsqlOdbcTest, PasswordComesFromTheEnvironmentAndIsNeverShown) {
  // Taken from ZORDA_PASSWORD: the shell connects without asking.
  const Outcome ok = onOdbc(QStringLiteral("select 'ok' as r;\nselect x from nao_existe;\n"));
  EXPECT_EQ(ok.out, u"r\nok\n");
  EXPECT_EQ(ok.code, 1);
  // The second statement fails on purpose to bring an error text to standard error, so the search
  // for the password has something to look through.
  EXPECT_FALSE(ok.out.contains(kPassword) || ok.err.contains(kPassword)) << ok.err.toStdString();

  // Neither in the environment nor from a terminal: no connection.
  const Outcome none =
      zsql({QStringLiteral("--odbc"), source_, QStringLiteral("--user"), QStringLiteral("teste")},
           QStringLiteral("select 1;\n"), QString());
  EXPECT_EQ(none.out, u"");
  EXPECT_EQ(none.err, u"zsql: no password: set ZORDA_PASSWORD or run zsql from a terminal\n");
  EXPECT_EQ(none.code, 1);

  // A connection that fails: the driver's text, without the password.
  const Outcome bad = zsql({QStringLiteral("--odbc"), QStringLiteral("DRIVER=NaoExiste"), QStringLiteral("--user"),
                            QStringLiteral("teste")},
                           QStringLiteral("select 1;\n"));
  EXPECT_EQ(bad.out, u"");
  EXPECT_TRUE(bad.err.contains(u"NaoExiste")) << bad.err.toStdString();
  EXPECT_FALSE(bad.err.contains(kPassword)) << bad.err.toStdString();
  EXPECT_EQ(bad.code, 1);
}

TEST_F(ZsqlOdbcTest, UsageErrors) {
  struct Case {
    QStringList args;
    const char* message;
  };
  // The password is refused inside the connection string under both of its key names, also in
  // lower case and with blanks around the key and the equals sign. The last case gives --odbc
  // without its value.
  const Case cases[] = {
      {{QStringLiteral("--odbc"), QStringLiteral("DRIVER=SQLite3;Database=x.db;PWD=abc")},
       "zsql: no password on the command line"},
      {{QStringLiteral("--odbc"), QStringLiteral("DRIVER=SQLite3;Database=x.db; password = abc")},
       "zsql: no password on the command line"},
      {{QStringLiteral("--odbc"), QStringLiteral("DSN=X"), QStringLiteral("--database"), QStringLiteral("x.db")},
       "zsql: --odbc cannot go with --database or --demo"},
      {{QStringLiteral("--odbc")}, "usage: zsql"},
  };
  for (const Case& c : cases) {
    const Outcome r = zsql(c.args, QStringLiteral("select 1;\n"));
    // Only the start is compared, since the usage text goes on after these words.
    EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message))) << c.args.join(u' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, u"");
    // Code 2 marks a wrong command line, apart from the 1 of a failed statement or connection. The
    // empty output above shows that the piped select was not run.
    EXPECT_EQ(r.code, 2);
  }
}

}  // namespace

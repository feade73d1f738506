// zsql run as a process on scripts: what a user sees on standard output and standard error.
#include "platform/engine/tests/buildfolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Outcome {
  QString out;
  QString err;
  int code = -1;
};

// Each test works on a database file of its own in a temporary directory. SetUp only forms the
// path, so the file does not exist until the first run of zsql opens it.
class ZsqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = dir_.filePath(QStringLiteral("z.db"));
  }

  QString script(const QString& name, const QString& text) {
    const QString path = dir_.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
    return path;
  }

  // Starts zsql, feeds it the input and waits for its end. The password is null unless a test
  // gives one, so most runs have no ZORDA_PASSWORD, not even one inherited from the test run.
  Outcome zsql(const QStringList& args, const QString& input = QString(), const QString& password = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ZORDA_PASSWORD"));
    if (!password.isNull()) env.insert(QStringLiteral("ZORDA_PASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(zorda::testing::besideThisProgram(QStringLiteral(ZSQL_EXECUTABLE)), args);
    EXPECT_TRUE(p.waitForStarted());
    p.write(input.toUtf8());
    p.closeWriteChannel();
    // The limit is ten minutes, in milliseconds; the tests here include one that loads the demo
    // data.
    EXPECT_TRUE(p.waitForFinished(600000));
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()),
            p.exitCode()};
  }
  // Calls within one test open the same file, so what one run creates is there for the next, as
  // the user in the password test is.
  Outcome onDb(const QString& input, const QStringList& extra = {}) {
    return zsql(QStringList{QStringLiteral("--database"), db_} + extra, input);
  }

  QTemporaryDir dir_;
  QString db_;
};

TEST_F(ZsqlTest, NewDatabaseHasTheSystemObjects) {
  const Outcome r = onDb(QStringLiteral("select * from dual;\n"));
  EXPECT_EQ(r.out, u"DUMMY\nX\n");
  EXPECT_EQ(r.err, u"");
  EXPECT_EQ(r.code, 0);
}

TEST_F(ZsqlTest, CsvFormatting) {
  struct Case {
    const char* expression;
    const char* field;
  };
  // Each expression becomes one column of a single row. Trailing zeros go (2.50 gives 2.5), a zero
  // stays before the point, and large or small numbers are written without an exponent. The empty
  // string and null both give an empty field, and a date without a time shows midnight.
  const Case cases[] = {
      {"0.5", "0.5"},
      {"-0.25", "-0.25"},
      {"7/2", "3.5"},
      {"2.50", "2.5"},
      {"12", "12"},
      {"100000000000000000000", "100000000000000000000"},
      {"0.000001", "0.000001"},
      {"'plain text'", "plain text"},
      {"'a,b'", "\"a,b\""},
      {"'say \"hi\"'", "\"say \"\"hi\"\"\""},
      {"'line1' || chr(10) || 'line2'", "\"line1\nline2\""},
      {"''", ""},
      {"null", ""},
      {"to_date('31/12/2026 23:59:58', 'dd/mm/yyyy hh24:mi:ss')", "31/12/2026 23:59:58"},
      {"to_date('05/01/2026', 'dd/mm/yyyy')", "05/01/2026 00:00:00"},
  };
  QString sql = QStringLiteral("select ");
  QString expected;
  // Numbers the aliases and also tells the first column from the others. After the loop it holds
  // the number of cases, which the header loop uses.
  int i = 0;
  for (const Case& c : cases) {
    // The separator goes before every column but the first, in the statement and in the expected
    // row alike, so the two stay in step.
    if (i) {
      sql += QStringLiteral(", ");
      expected += u',';
    }
    // Only the alias text goes through arg(), so a percent sign in an expression would stay as it
    // is. The 15 cases get the aliases c0 to c14.
    sql += QString::fromUtf8(c.expression) + QStringLiteral(" c%1").arg(i++);
    expected += QString::fromUtf8(c.field);
  }
  QString header;
  // The aliases are unquoted, so c0 comes back as C0.
  for (int k = 0; k < i; ++k) header += (k ? QStringLiteral(",C%1") : QStringLiteral("C%1")).arg(k);
  const Outcome r = onDb(sql + QStringLiteral(" from dual;\n"));
  EXPECT_EQ(r.out, header + u'\n' + expected + u'\n');
  EXPECT_EQ(r.err, u"");
}

TEST_F(ZsqlTest, HeaderNamesAsOracleReportsThem) {
  // Unquoted names and aliases come back in upper case. The quoted one keeps its case, and its
  // comma makes the CSV writer put quotes around the heading.
  const Outcome r = onDb(QStringLiteral("select dummy, dummy as Lower_Alias, dummy \"Quoted, Name\" from dual;\n"));
  EXPECT_EQ(r.out, u"DUMMY,LOWER_ALIAS,\"Quoted, Name\"\nX,X,X\n");
}

TEST_F(ZsqlTest, ExpressionHeadingsAreCutToTheColumnWidthAsSqlPlusDoes) {
  const Outcome r = onDb(QStringLiteral("select 'abc', 'abcdef' || 'x', sysdate as \"A long alias of a date column\", "
                                        "1 + 1, dummy as \"Whole name of a table column\", '%1' from dual;\n")
                             .arg(QString(300, u'a')));
  const QString header = r.out.section(u'\n', 0, 0);
  // 'abc' is 3 wide, so its heading 'ABC' with quotes is cut to 'AB; the 7 characters of 'abcdef'
  // || 'x' leave 'ABCDEF. The date alias stops at 19 characters, the length of a printed date and
  // time. The 300 letters keep the opening quote and 299 of them. The number's heading loses its
  // blanks but is not cut, and the alias of a plain table column stays whole.
  EXPECT_EQ(header, QStringLiteral("'AB,'ABCDEF,A long alias of a d,1+1,Whole name of a table column,'") + QString(299, u'A'));
  EXPECT_EQ(r.err, u"");
}

TEST_F(ZsqlTest, BlocksEndWithSlashAndStatementsWithSemicolon) {
  const QString path = script(QStringLiteral("b.sql"), QStringLiteral(
      "create table t (n number, s varchar2(10));\n"
      "begin\n"
      "  for i in 1 .. 3 loop\n"
      "    insert into t (n, s) values (i, 'r;' || i);\n"
      "  end loop;\n"
      "end;\n"
      "/\n"
      "select n, s\n  from t\n order by n desc;\n"
      "update t set n = n * 10;\n"
      "select sum(n) total from t;\n"));
  const Outcome r = zsql({QStringLiteral("--database"), db_, path});
  // The semicolons inside the block and inside the literal 'r;' end nothing, and the select spans
  // three lines. The update turns 1, 2, 3 into 10, 20, 30, hence the total of 60.
  EXPECT_EQ(r.out, u"N,S\n3,r;3\n2,r;2\n1,r;1\nTOTAL\n60\n");
  EXPECT_EQ(r.err, u"");
  EXPECT_EQ(r.code, 0);
}

TEST_F(ZsqlTest, StatementsWithoutRowsPrintNothingAndVerboseFeedbackGoesToStderr) {
  const QString sql = QStringLiteral(
      "create table t (n number);\n"
      "insert into t values (1);\ninsert into t values (2);\ninsert into t values (3);\n"
      "update t set n = n + 1;\n"
      "select n from t where n > 100;\n");
  Outcome r = onDb(sql);
  EXPECT_EQ(r.out, u"");
  EXPECT_EQ(r.err, u"");
  // A second database file, because the first already holds table t and the create would fail
  // there.
  r = zsql({QStringLiteral("--database"), dir_.filePath(QStringLiteral("v.db")), QStringLiteral("--verbose")}, sql);
  EXPECT_EQ(r.out, u"");
  // The other statements of the script give feedback as well, so this looks for one line among
  // several.
  EXPECT_TRUE(r.err.contains(u"3 rows updated")) << r.err.toStdString();
}

TEST_F(ZsqlTest, AFailingStatementGoesToStderrAndTheShellGoesOn) {
  const Outcome r = onDb(QStringLiteral(
      "select 1 a from dual;\n"
      "select * from no_such_table;\n"
      "select 2 b from dual;\n"));
  EXPECT_EQ(r.out, u"A\n1\nB\n2\n");
  // Only the error number is fixed here; the rest of the message is free, as long as it stays on
  // one line.
  EXPECT_TRUE(r.err.startsWith(u"ORA-00942: ")) << r.err.toStdString();
  EXPECT_EQ(r.err.count(u'\n'), 1);
  EXPECT_EQ(r.code, 1);
}

TEST_F(ZsqlTest, ScriptsRunInOrderAndAMissingScriptFails) {
  const QString a = script(QStringLiteral("a.sql"), QStringLiteral("select 'a' x from dual;\n"));
  const QString b = script(QStringLiteral("b.sql"), QStringLiteral("select 'b' y from dual\n"));  // no ";" at the end
  // The missing script stands between the other two, so the output of b shows that the shell goes
  // on past it, while the exit code still reports the failure.
  const Outcome r = zsql({QStringLiteral("--database"), db_, a, dir_.filePath(QStringLiteral("missing.sql")), b});
  // The Y and b lines also show that a last statement without its semicolon is run when the script
  // ends.
  EXPECT_EQ(r.out, u"X\na\nY\nb\n");
  EXPECT_TRUE(r.err.contains(u"missing.sql"));
  EXPECT_EQ(r.code, 1);
}

TEST_F(ZsqlTest, UserPasswordIsChecked) {
  // The rest of the test needs this user, so a failure here stops it. The run gives no --user and
  // no password.
  ASSERT_EQ(onDb(QStringLiteral("create user faturista identified by \"Certa#1\";\n")).code, 0);
  Outcome r = zsql({QStringLiteral("--database"), db_, QStringLiteral("--user"), QStringLiteral("faturista")},
               QStringLiteral("select user from dual;\n"), QStringLiteral("Errada"));
  EXPECT_EQ(r.out, u"");
  EXPECT_TRUE(r.err.startsWith(u"ORA-01017: ")) << r.err.toStdString();
  EXPECT_EQ(r.code, 1);

  r = zsql({QStringLiteral("--database"), db_, QStringLiteral("--user"), QStringLiteral("faturista")},
           QStringLiteral("select user from dual;\n"), QStringLiteral("Certa#1"));
  // The name was created unquoted, so it is reported in upper case.
  EXPECT_EQ(r.out, u"USER\nFATURISTA\n");
  EXPECT_EQ(r.code, 0);
}

TEST_F(ZsqlTest, PasswordIsNeverTakenFromTheCommandLine) {
  const Outcome r = zsql({QStringLiteral("--database"), db_, QStringLiteral("--password"), QStringLiteral("x")},
                     QStringLiteral("select 1 from dual;\n"));
  // The option is refused as a wrong command line, and the empty output shows that the select was
  // not run.
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, u"");
}

TEST_F(ZsqlTest, DemoCreatesTheSchemaAndLoadsTheData) {
  // With no input given, standard input ends at once and this run does nothing beyond the demo
  // option.
  Outcome r = zsql({QStringLiteral("--database"), db_, QStringLiteral("--demo")});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  r = onDb(QStringLiteral("select codigo_empresa, ramo_atividade from zorda_fis.empresa order by 1;\n"));
  EXPECT_EQ(r.out, u"CODIGO_EMPRESA,RAMO_ATIVIDADE\n1,FRIG\n2,SOAP\n3,AGRI\n4,FRIG\n5,FRIG\n6,FRIG\n7,FRIG\n8,AGRI\n9,FRIG\n41,FRIG\n48,FRIG\n");
  // A second --demo on the same file changes nothing.
  r = zsql({QStringLiteral("--database"), db_, QStringLiteral("--demo")},
           QStringLiteral("select count(*) n from zorda_fis.empresa;\n"));
  // Still the 11 companies listed above; a second load that added rows would raise the count. The
  // run also shows that statements are read from standard input when --demo is given.
  EXPECT_EQ(r.out, u"N\n11\n");
  EXPECT_EQ(r.code, 0);
}

}  // namespace

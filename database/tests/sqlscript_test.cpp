#include "database/sqlscript.h"

#include "platform/engine/engine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using zorda::database::ScriptSplitter;
using zorda::database::ScriptStatement;

namespace {

struct SplitCase {
  const char* name;
  const char* script;
  std::vector<const char*> statements;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsAsSqlPlusDoes) {
  const SplitCase& c = GetParam();
  const auto got = ScriptSplitter::split(QString::fromUtf8(c.script));
  ASSERT_EQ(got.size(), c.statements.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].text, QString::fromUtf8(c.statements[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(
        SplitCase{"Two", "select 1 from dual;\nselect 2 from dual;\n", {"select 1 from dual", "select 2 from dual"}},
        SplitCase{"MultiLine", "select 1\n  from dual\n where 1 = 1;\n", {"select 1\n  from dual\n where 1 = 1"}},
        SplitCase{"SemicolonInsideText", "select 'a;\nb;' from dual;\n", {"select 'a;\nb;' from dual"}},
        SplitCase{"SemicolonNotAtEnd", "select 1 from dual; select 2 from dual\n;\n",
                  {"select 1 from dual; select 2 from dual"}},
        SplitCase{"CommentAfterSemicolon", "select 1 from dual; -- one\n", {"select 1 from dual"}},
        SplitCase{"SemicolonInComment", "select 1 /* a;\n b; */ from dual;\n", {"select 1 /* a;\n b; */ from dual"}},
        SplitCase{"BlankAndCommentLinesSkipped", "\n-- header\n\nselect 1 from dual;\n\n", {"select 1 from dual"}},
        SplitCase{"Block", "begin\n  null;\n  x := 'a;';\nend;\n/\nselect 1 from dual;\n",
                  {"begin\n  null;\n  x := 'a;';\nend;", "select 1 from dual"}},
        SplitCase{"DeclareBlock", "DECLARE\n n NUMBER;\nBEGIN\n n := 1;\nEND;\n/\n",
                  {"DECLARE\n n NUMBER;\nBEGIN\n n := 1;\nEND;"}},
        SplitCase{"CommentBeforeBlock", "/* setup */ BEGIN\n NULL;\nEND;\n/\n", {"/* setup */ BEGIN\n NULL;\nEND;"}},
        SplitCase{"SlashEndsSqlWithoutSemicolon", "select 1 from dual\n/\n", {"select 1 from dual"}},
        SplitCase{"CreateProcedureIsBlock", "create or replace procedure p is\nbegin\n null;\nend;\n/\n",
                  {"create or replace procedure p is\nbegin\n null;\nend;"}},
        SplitCase{"CreateTableIsSql", "create table t (a number);\n", {"create table t (a number)"}},
        SplitCase{"SlashInsideBlockText", "begin\n x := '\n/\n';\nend;\n/\n", {"begin\n x := '\n/\n';\nend;"}},
        SplitCase{"CrLf", "select 1 from dual;\r\nselect 2 from dual;\r\n", {"select 1 from dual", "select 2 from dual"}},
        SplitCase{"UnterminatedLastStatement", "select 1 from dual;\nselect 2 from dual", {"select 1 from dual",
                                                                                             "select 2 from dual"}},
        SplitCase{"QQuoteWithApostrophe", "select q'[it's]' from dual;\nselect 2 from dual;\n",
                  {"select q'[it's]' from dual", "select 2 from dual"}},
        SplitCase{"QQuoteAcrossLinesWithSemicolonAndSlash", "select q'{a;\n/\nb;}' from dual;\nselect 2 from dual;\n",
                  {"select q'{a;\n/\nb;}' from dual", "select 2 from dual"}},
        SplitCase{"ApostropheInCommentOfBlock", "begin\n  null; -- it's\nend;\n/\nselect 1 from dual;\n",
                  {"begin\n  null; -- it's\nend;", "select 1 from dual"}},
        SplitCase{"SlashInsideBlockComment", "begin\n  /*\n/\n  */ null;\nend;\n/\n", {"begin\n  /*\n/\n  */ null;\nend;"}},
        SplitCase{"LabelledBlock", "<<main>>\nbegin\n  null;\nend main;\n/\n", {"<<main>>\nbegin\n  null;\nend main;"}},
        SplitCase{"CreateHeaderOverTwoLines", "create or replace\npackage body pk is\n  procedure p is begin null; end;\nend pk;\n/\n",
                  {"create or replace\npackage body pk is\n  procedure p is begin null; end;\nend pk;"}},
        SplitCase{"PackageSpecAndBody",
                  "create or replace package pk is\n  function f return number;\nend pk;\n/\n"
                  "create or replace package body pk is\n  function f return number is begin return 1; end;\nend pk;\n/\n",
                  {"create or replace package pk is\n  function f return number;\nend pk;",
                   "create or replace package body pk is\n  function f return number is begin return 1; end;\nend pk;"}},
        SplitCase{"Trigger", "create trigger tr before insert on t for each row\nbegin\n  :new.a := 1;\nend;\n/\n",
                  {"create trigger tr before insert on t for each row\nbegin\n  :new.a := 1;\nend;"}},
        SplitCase{"CreateOrReplaceViewIsSql", "create or replace view v as select 1 x from dual;\n",
                  {"create or replace view v as select 1 x from dual"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The splitter and the engine read literals and comments alike: every statement the splitter cuts runs
// on the engine as one statement, with the result its text gives.
struct RunCase {
  const char* name;
  const char* script;
  std::vector<const char*> results;  // per statement: first value of its first row, "" for none
};

class SplitAndRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(SplitAndRunTest, EveryStatementRunsOnTheEngine) {
  const RunCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto db = ora::Database::open(dir.filePath(QStringLiteral("split.db")), true);
  auto session = db->connectOwner();
  const auto statements = ScriptSplitter::split(QString::fromUtf8(c.script));
  ASSERT_EQ(statements.size(), c.results.size());
  for (size_t i = 0; i < statements.size(); ++i) {
    QString got;
    try {
      auto st = session->prepare(statements[i].text);
      st->execute();
      if (st->kind() == ora::Statement::Kind::Query && st->next()) got = st->value(0).debugText();
    } catch (const ora::OraError& e) {
      got = e.text();
    }
    EXPECT_EQ(got, QString::fromUtf8(c.results[i])) << statements[i].text.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitAndRunTest,
    ::testing::Values(
        RunCase{"QQuote", "SELECT q'[it's]' FROM DUAL;\nSELECT 'two' FROM DUAL;\nSELECT 3 FROM DUAL;\n",
                {"it's", "two", "3"}},
        RunCase{"QQuoteHoldingEndsOfStatements",
                "CREATE TABLE t (s VARCHAR2(20));\nINSERT INTO t VALUES (q'{a;\n/\nb}');\nSELECT s FROM t;\n",
                {"", "", "a;\n/\nb"}},
        RunCase{"CommentsWithQuotesAndTerminators",
                "SELECT 1 /* it's; */ FROM DUAL; -- don't\n-- it's\nSELECT 2 -- ;\nFROM DUAL;\n", {"1", "2"}},
        RunCase{"BlocksAndLabels",
                "CREATE TABLE t (n NUMBER);\n"
                "<<main>>\nDECLARE\n  s VARCHAR2(10) := q'[it's]';\nBEGIN\n  INSERT INTO t VALUES (LENGTH(s));\nEND main;\n/\n"
                "BEGIN\n  INSERT INTO t VALUES (10); -- it's\nEND;\n/\n"
                "SELECT SUM(n) FROM t;\n",
                {"", "", "", "14"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptSplitter, ReportsTheLineWhereAStatementStarts) {
  const auto got = ScriptSplitter::split(QStringLiteral("-- x\nselect 1\nfrom dual;\n\nbegin\nnull;\nend;\n/\n"));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].firstLine, 2);
  EXPECT_FALSE(got[0].isBlock);
  EXPECT_EQ(got[1].firstLine, 5);
  EXPECT_TRUE(got[1].isBlock);
}

}  // namespace

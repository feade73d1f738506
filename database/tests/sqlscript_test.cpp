#include "database/sqlscript.h"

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
                                                                                             "select 2 from dual"}}),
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

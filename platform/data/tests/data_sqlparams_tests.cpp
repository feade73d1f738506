// Finding named parameters in statement text.

#include "platform/data/sqlparams.h"
#include "platform/data/tests/testsupport.h"

using namespace zorda::data;

// Runs parseSql over a table of statements and compares the names found, the text with named
// markers and the text with question marks; a separate test checks which statements hold nothing
// but comments.
TEST(SqlParams, ParameterCases) {
  struct Case {
    const char* sql;
    QStringList names;
    // Differs from sql only where a doubled colon stands outside quotes and comments: `::B`
    // becomes `:B` and yields no name, while `::A` inside the comment stays doubled.
    const char* text;        // as the server gets it
    // One mark per occurrence, not per name: `:Codigo` and `:CODIGO` share the single name Codigo,
    // the first spelling, yet give two marks.
    const char* positional;  // as an ODBC driver gets it
  };
  // A colon followed by `=` or a space starts no parameter, so `:R := F(:X)` yields just R and X.
  const std::vector<Case> cases = {
      {"SELECT * FROM T WHERE A = :A AND B = :b", {"A", "b"}, "SELECT * FROM T WHERE A = :A AND B = :b",
       "SELECT * FROM T WHERE A = ? AND B = ?"},
      {"WHERE A = :Codigo OR B = :CODIGO", {"Codigo"}, "WHERE A = :Codigo OR B = :CODIGO", "WHERE A = ? OR B = ?"},
      {"WHERE ID = :1", {"1"}, "WHERE ID = :1", "WHERE ID = ?"},
      {"SELECT TO_CHAR(D, 'HH24::MI') FROM T", {}, "SELECT TO_CHAR(D, 'HH24::MI') FROM T",
       "SELECT TO_CHAR(D, 'HH24::MI') FROM T"},
      {"SELECT 'a:b' X, \"C:D\" FROM T", {}, "SELECT 'a:b' X, \"C:D\" FROM T", "SELECT 'a:b' X, \"C:D\" FROM T"},
      {"SELECT 1 -- :nao\nFROM T /* :nem */", {}, "SELECT 1 -- :nao\nFROM T /* :nem */",
       "SELECT 1 -- :nao\nFROM T /* :nem */"},
      {"/*CRITERIO-00(R) AND A = ::A CRITERIO-00(R)*/ WHERE B = ::B", {},
       "/*CRITERIO-00(R) AND A = ::A CRITERIO-00(R)*/ WHERE B = :B",
       "/*CRITERIO-00(R) AND A = ::A CRITERIO-00(R)*/ WHERE B = :B"},
      {"BEGIN :R := F(:X); V := 1; END;", {"R", "X"}, "BEGIN :R := F(:X); V := 1; END;",
       "BEGIN ? := F(?); V := 1; END;"},
      {"SELECT 'it''s :x' FROM T WHERE A=:Y", {"Y"}, "SELECT 'it''s :x' FROM T WHERE A=:Y",
       "SELECT 'it''s :x' FROM T WHERE A=?"},
      {"WHERE A = : B", {}, "WHERE A = : B", "WHERE A = : B"},
  };
  for (const auto& c : cases) {
    const ParsedSql p = parseSql(QString::fromUtf8(c.sql));
    // Streaming the statement identifies the failing row, since EXPECT_EQ lets the loop go on.
    EXPECT_EQ(p.names, c.names) << c.sql;
    EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.sql;
    EXPECT_EQ(p.positionalText(), QString::fromUtf8(c.positional)) << c.sql;
  }
}

TEST(SqlParams, CommentOnlyStatements) {
  EXPECT_TRUE(isCommentOnly(QStringLiteral("/* inserido para permitir alterar */")));
  EXPECT_TRUE(isCommentOnly(QStringLiteral("  /* a */\n-- b\n/* c */ ")));
  EXPECT_FALSE(isCommentOnly(QStringLiteral("/* a */ UPDATE T SET A = 1")));
  // An update that changes no value still counts as a statement.
  EXPECT_FALSE(isCommentOnly(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")));
}

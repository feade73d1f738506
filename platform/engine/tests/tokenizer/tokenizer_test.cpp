#include "platform/engine/oraerror.h"
#include "platform/engine/tokenizer.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace ora;

namespace {

QStringList kinds(const QString& sql, TokenizeOptions opt = {}) {
  QStringList out;
  for (const Token& t : tokenize(sql, opt)) {
    if (t.kind == TokenKind::End) break;
    const char* k = "";
    switch (t.kind) {
      case TokenKind::Identifier: k = "I"; break;
      case TokenKind::QuotedIdentifier: k = "Q"; break;
      case TokenKind::String: k = "S"; break;
      case TokenKind::Number: k = "N"; break;
      case TokenKind::Bind: k = "B"; break;
      case TokenKind::Operator: k = "O"; break;
      case TokenKind::Comment: k = "C"; break;
      case TokenKind::End: break;
    }
    out << QStringLiteral("%1:%2").arg(QLatin1String(k), t.text);
  }
  return out;
}

}  // namespace

TEST(Tokenizer, TableOfCases) {
  struct Case {
    const char* sql;
    const char* expected;
  } cases[] = {
      {"select a from dual", "I:SELECT I:A I:FROM I:DUAL"},
      {"SELECT /*PRG #1754*/ 1 FROM DUAL", "I:SELECT N:1 I:FROM I:DUAL"},
      {"'it''s' || NULL", "S:it's O:|| I:NULL"},
      {"x(+) = y ( + )", "I:X O:(+) O:= I:Y O:(+)"},
      {":Chave :1 := 'a:b' -- :c", "B:CHAVE B:1 O::= S:a:b"},
      {"\"Razão Social\" v$x a#b", "Q:Razão Social I:V$X I:A#B"},
      {"FOR i IN 1..10", "I:FOR I:I I:IN N:1 O:.. N:10"},
      {"7/2 .5 1e3 <> != ^= >= <=", "N:7 O:/ N:2 N:.5 N:1e3 O:<> O:!= O:^= O:>= O:<="},
      {"ZORDA.SEQ.NEXTVAL", "I:ZORDA O:. I:SEQ O:. I:NEXTVAL"},
      {"q'[a'b]' N'x'", "S:a'b S:x"},
      {"p => 1", "I:P O:=> N:1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kinds(QString::fromUtf8(c.sql)).join(QLatin1Char(' ')), QString::fromUtf8(c.expected)) << c.sql;
  }
}

TEST(Tokenizer, KeepsCommentsWhenAsked) {
  TokenizeOptions opt;
  opt.keepComments = true;
  EXPECT_EQ(kinds("a /* Clausula WHERE */ b", opt).join(QLatin1Char(' ')), "I:A C:/* Clausula WHERE */ I:B");
}

TEST(Tokenizer, PositionsAndSlices) {
  const QString sql = "select\n  abc , 'x'\nfrom t";
  const auto toks = tokenize(sql);
  ASSERT_GE(toks.size(), 5u);
  EXPECT_EQ(toks[1].line, 2);
  EXPECT_EQ(toks[1].column, 3);
  EXPECT_EQ(sourceSlice(sql, toks, 1, 3), "abc , 'x'");
}

TEST(Tokenizer, MalformedInputIsAnErrorWithPosition) {
  struct Case {
    const char* sql;
    int code;
    int position;
  } cases[] = {
      {"select 'abc from dual", 1756, 8},
      {"select /* open", 900, 8},
      {"select \"abc", 900, 8},
      {"select ?", 911, 8},
  };
  for (const Case& c : cases) {
    try {
      tokenize(QString::fromUtf8(c.sql));
      ADD_FAILURE() << "no error for " << c.sql;
    } catch (const OraError& e) {
      EXPECT_EQ(e.code(), c.code) << c.sql;
      EXPECT_EQ(e.position(), c.position) << c.sql;
    }
  }
}

TEST(Tokenizer, ScriptTokensTellWhetherTheTextEndsInsideALiteralOrComment) {
  struct Case {
    const char* text;
    bool open;
  } cases[] = {
      {"select q'[it's]' from dual;", false},
      {"select q'[it's;", true},
      {"select 'a;\n/", true},
      {"begin /* ;\n/", true},
      {"select \"A;", true},
      {"select ? from dual;", false},  // no token starts with '?': the splitter does not judge it
      {"select 1 -- it's", false},
  };
  for (const Case& c : cases) {
    bool open = !c.open;
    tokenizeScript(QString::fromUtf8(c.text), open);
    EXPECT_EQ(open, c.open) << c.text;
  }
}

#pragma once
// Analyses of SQL text on the engine's tokenizer and parser for callers that must not see either
// (the data access layer hands them on to the layers above). They open no session and need no
// database.

#include "platform/engine/zorda_engine_export.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ora {

// What a condition may hold: column names (bare, in double quotes, or qualified by `alias`), literals,
// comparisons, LIKE, BETWEEN, IN lists, IS NULL, AND/OR/NOT, parentheses, the listed built-in functions
// and pseudo-columns. Sub-queries, other calls, binds, comments and ";" are refused.
struct ConditionRules {
  QStringList columns;        // compared without letter case
  QString alias;              // the one qualifier a column may carry ("X"); empty: none
  QStringList functions;      // upper case
  QStringList pseudoColumns;  // upper case (SYSDATE, USER)
};

// Why a condition was refused; Kind::None when it is acceptable.
struct ConditionProblem {
  enum class Kind { None, Comment, Semicolon, Bind, UnknownName, Function, Subquery, Expression, NotCondition, Syntax };
  Kind kind = Kind::None;
  QString name;  // UnknownName, Function: the name as written (dotted parts joined by ".")
  QString text;  // Syntax: the Oracle error text with its position
};

ZORDA_ENGINE_EXPORT ConditionProblem checkCondition(const QString& condition, const ConditionRules& rules);

// Where the top-level WHERE and ORDER BY of a statement are (outside parentheses, literals and
// comments): offsets of the keyword and of the text after it, -1 when absent. readable is false when
// the text cannot be read as SQL (an open literal or comment): then nothing was found.
struct TopLevelClauses {
  bool readable = true;
  int where = -1;
  int whereEnd = -1;
  int orderBy = -1;
  int orderByEnd = -1;
};

ZORDA_ENGINE_EXPORT TopLevelClauses topLevelClauses(const QString& sql);

// A token of a script as a splitter that reads it a line at a time sees it: a word (unquoted name or
// keyword, upper case), an operator or punctuation as written, anything else (literal, quoted name,
// number, bind), and the end of the text.
struct ScriptToken {
  enum class Kind { Word, Operator, Other, End };
  Kind kind = Kind::End;
  QString text;
  int offset = 0;  // 0-based offset of the first character in the script text

  bool isEnd() const { return kind == Kind::End; }
  bool isOp(const char* op) const { return kind == Kind::Operator && text == QLatin1String(op); }
  bool isWord(const char* word) const { return kind == Kind::Word && text == QLatin1String(word); }
};

// The tokens of a script text without its comments, read as the engine reads SQL, ending with an
// End token. Nothing is judged: literals are not checked and a character that starts no token is an
// operator of its own. When the text ends inside a literal, a quoted name or a comment, `open` is set
// and the tokens stop there.
ZORDA_ENGINE_EXPORT std::vector<ScriptToken> scriptCodeTokens(const QString& text, bool& open);

}  // namespace ora

/*
 * Checks a free-text condition against a list of permitted names, and locates clauses and code
 * tokens in SQL text. checkCondition scans the tokens first, then parses the text and has a walker
 * judge the tree, so each stage sees only what the one before let through. The other two functions
 * work on tokens alone and need no parse. Failures of reading come back in the result or through a
 * flag, and the functions share no state between calls.
 */
#include "platform/engine/sqlanalysis.h"

#include "platform/engine/oraerror.h"
#include "platform/engine/parser.h"
#include "platform/engine/tokenizer.h"

namespace ora {

namespace {

using ast::Expr;
using Kind = ConditionProblem::Kind;

bool contains(const QStringList& list, const QString& name) { return list.contains(name, Qt::CaseInsensitive); }

// Walks the tree depth first and stops at the first refusal, which stays in `problem`. It holds
// the rules by reference, so they must outlive the walker.
class ConditionWalker {
 public:
  explicit ConditionWalker(const ConditionRules& rules) : rules_(rules) {}

  ConditionProblem problem;

  bool ok(const Expr* e) {
    if (!e)
      return true;
    switch (e->kind) {
      case Expr::Number:
      case Expr::String:
      case Expr::Null:
      case Expr::DateLiteral:
      case Expr::TimestampLiteral:
        return true;
      case Expr::Bind:
        return fail(Kind::Bind);
      case Expr::Name: {
        // A column, bare or quoted, or qualified by the alias; or a pseudo-column.
        const QStringList& p = e->parts;
        const QString name = p.isEmpty() ? QString() : p.last();
        const bool qualified =
            p.size() == 2 && !rules_.alias.isEmpty() && p.first().compare(rules_.alias, Qt::CaseInsensitive) == 0;
        // With alias X and column COD, both COD and x.cod pass, while Y.COD and S.X.COD fail. A
        // pseudo-column passes only when bare: X.SYSDATE is refused unless SYSDATE is also listed
        // as a column.
        if ((p.size() == 1 || qualified) &&
            (contains(rules_.columns, name) || (p.size() == 1 && rules_.pseudoColumns.contains(name.toUpper()))))
          return true;
        return fail(Kind::UnknownName, p.join(QLatin1Char('.')));
      }
      case Expr::Call:
        if (e->parts.size() != 1 || !rules_.functions.contains(e->parts.first().toUpper()) || e->over ||
            !e->withinGroup.empty())
          return fail(Kind::Function, e->parts.join(QLatin1Char('.')));
        return all(e);
      case Expr::InSelect:
      case Expr::Exists:
      case Expr::Subquery:
        return fail(Kind::Subquery);
      case Expr::Star:
        return fail(Kind::Expression);
      // Operators and other composite nodes are accepted when their operands are; one that carries
      // a query is refused before its operands are looked at.
      default:
        if (e->query)
          return fail(Kind::Subquery);
        return all(e);
    }
  }

 private:
  bool all(const Expr* e) {
    for (const auto& a : e->args)
      if (!ok(a.get()))
        return false;
    return ok(e->elseExpr.get());
  }
  bool fail(Kind kind, const QString& name = {}) {
    if (problem.kind == Kind::None) {
      problem.kind = kind;
      problem.name = name;
    }
    return false;
  }
  const ConditionRules& rules_;
};

bool isCondition(const Expr* e) {
  switch (e->kind) {
    case Expr::Compare:
    case Expr::And:
    case Expr::Or:
    case Expr::Not:
    case Expr::IsNull:
    case Expr::Between:
    case Expr::Like:
    case Expr::InList:
      return true;
    default:
      return false;
  }
}

}  // namespace

ConditionProblem checkCondition(const QString& condition, const ConditionRules& rules) {
  ConditionProblem result;
  try {
    // This runs before the parse so that a comment or ";" is reported as itself and not as a
    // syntax error.
    for (const Token& t : tokenize(condition, {true})) {
      if (t.is(TokenKind::Comment)) {
        result.kind = Kind::Comment;
        return result;
      }
      if (t.isOp(";")) {
        result.kind = Kind::Semicolon;
        return result;
      }
    }
    SqlParser parser(condition);
    ast::ExprPtr e = parser.parseStandaloneExpression();
    ConditionWalker walker(rules);
    if (!walker.ok(e.get()))
      return walker.problem;
    // With COD a listed column, COD + 1 passes the walk but yields no truth value, so it ends
    // here; COD = 1 is accepted.
    if (!isCondition(e.get()))
      result.kind = Kind::NotCondition;
    return result;
  } catch (const OraError& e) {
    result.kind = Kind::Syntax;
    result.text = e.text();
    return result;
  }
}

TopLevelClauses topLevelClauses(const QString& sql) {
  TopLevelClauses c;
  std::vector<Token> tokens;
  try {
    tokens = tokenize(sql);
  } catch (...) {
    // The offsets are still -1 here, since nothing is searched until the whole text has been
    // tokenized.
    c.readable = false;
    return c;
  }
  int depth = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.isOp("("))
      ++depth;
    else if (t.isOp(")"))
      --depth;
    else if (depth == 0 && c.where < 0 && c.orderBy < 0 && t.isWord("WHERE")) {
      // In "SELECT A FROM T WHERE B = 1 ORDER BY B" this gives where 16 and whereEnd 21, then
      // orderBy 28 and orderByEnd 36. Only the first of each counts, and a WHERE after the ORDER
      // BY is ignored.
      c.where = t.offset;
      c.whereEnd = t.offset + t.length;
    } else if (depth == 0 && c.orderBy < 0 && t.isWord("ORDER") && i + 1 < tokens.size() && tokens[i + 1].isWord("BY")) {
      c.orderBy = t.offset;
      c.orderByEnd = tokens[i + 1].offset + tokens[i + 1].length;
    }
  }
  return c;
}

std::vector<ScriptToken> scriptCodeTokens(const QString& text, bool& open) {
  std::vector<Token> all = tokenizeScript(text, open);
  std::vector<ScriptToken> code;
  code.reserve(all.size());
  for (Token& t : all) {
    ScriptToken::Kind kind = ScriptToken::Kind::Other;
    switch (t.kind) {
      case TokenKind::Comment:
        // Goes on to the next token, past the push_back below the switch.
        continue;
      case TokenKind::Identifier:
        kind = ScriptToken::Kind::Word;
        break;
      case TokenKind::Operator:
        kind = ScriptToken::Kind::Operator;
        break;
      case TokenKind::End:
        kind = ScriptToken::Kind::End;
        break;
      default:
        break;
    }
    code.push_back(ScriptToken{kind, std::move(t.text), t.offset});
  }
  return code;
}

}  // namespace ora

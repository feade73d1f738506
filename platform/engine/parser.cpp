#include "platform/engine/parser.h"

#include "platform/engine/oraerror.h"

#include <QSet>
#include <functional>

namespace ora {

using namespace ast;

namespace {

// Nesting deeper than this is refused rather than risking the stack (fuzzed input, runaway
// generators); real statements stay far below it.
constexpr int kMaxDepth = 120;
// Longest chain of binary operators of one precedence level.
constexpr int kMaxChain = 2000;

const QSet<QString>& reservedWords() {
  static const QSet<QString> words = {
      QStringLiteral("FROM"),      QStringLiteral("WHERE"),   QStringLiteral("GROUP"),
      QStringLiteral("HAVING"),    QStringLiteral("ORDER"),   QStringLiteral("UNION"),
      QStringLiteral("INTERSECT"), QStringLiteral("MINUS"),   QStringLiteral("EXCEPT"),
      QStringLiteral("CONNECT"),   QStringLiteral("START"),   QStringLiteral("JOIN"),
      QStringLiteral("INNER"),     QStringLiteral("LEFT"),    QStringLiteral("RIGHT"),
      QStringLiteral("FULL"),      QStringLiteral("CROSS"),   QStringLiteral("NATURAL"),
      QStringLiteral("ON"),        QStringLiteral("USING"),   QStringLiteral("SET"),
      QStringLiteral("VALUES"),    QStringLiteral("SELECT"),  QStringLiteral("AND"),
      QStringLiteral("OR"),        QStringLiteral("NOT"),     QStringLiteral("IS"),
      QStringLiteral("IN"),        QStringLiteral("BETWEEN"), QStringLiteral("LIKE"),
      QStringLiteral("AS"),        QStringLiteral("WHEN"),    QStringLiteral("THEN"),
      QStringLiteral("ELSE"),      QStringLiteral("END"),     QStringLiteral("FOR"),
      QStringLiteral("WITH"),      QStringLiteral("INTO"),    QStringLiteral("OUTER"),
      QStringLiteral("RETURNING"), QStringLiteral("MODEL"),   QStringLiteral("DISTINCT"),
      QStringLiteral("ALL"),       QStringLiteral("NULL"),    QStringLiteral("BY"),
      QStringLiteral("FETCH"),     QStringLiteral("OFFSET"),
      QStringLiteral("DELETE"),    QStringLiteral("UPDATE"),  QStringLiteral("INSERT"),
      QStringLiteral("MERGE"),     QStringLiteral("ESCAPE"),
  };
  return words;
}

QString describe(const Token& t) {
  switch (t.kind) {
    case TokenKind::End: return QStringLiteral("end of statement");
    case TokenKind::String: return QStringLiteral("'%1'").arg(t.text);
    case TokenKind::QuotedIdentifier: return QStringLiteral("\"%1\"").arg(t.text);
    case TokenKind::Bind: return QStringLiteral(":%1").arg(t.text);
    default: return QStringLiteral("\"%1\"").arg(t.text);
  }
}

struct DepthGuard {
  int& depth;
  DepthGuard(int& d, const std::function<void()>& onTooDeep) : depth(d) {
    if (++depth > kMaxDepth) onTooDeep();
  }
  ~DepthGuard() { --depth; }
};

ExprPtr makeExpr(Expr::Kind kind, int pos) {
  auto e = std::make_unique<Expr>();
  e->kind = kind;
  e->pos = pos;
  return e;
}

}  // namespace

bool isReservedWord(const QString& upperWord) { return reservedWords().contains(upperWord); }

// An unquoted word that may stand as an alias. LOG is an ordinary word in Oracle (a table is often
// aliased LOG); only LOG ERRORS opens a DML statement's error logging clause.
static bool isAliasWord(const Token& t, const Token& after) {
  return t.is(TokenKind::Identifier) && !isReservedWord(t.text) && !(t.text == QLatin1String("LOG") && after.isWord("ERRORS"));
}

SqlParser::SqlParser(const QString& text) : text_(text), toks_(tokenize(text)) {}

const Token& SqlParser::peek(int ahead) const {
  const size_t i = pos_ + static_cast<size_t>(ahead);
  return i < toks_.size() ? toks_[i] : toks_.back();
}

const Token& SqlParser::next() {
  const Token& t = toks_[pos_];
  if (pos_ + 1 < toks_.size()) ++pos_;
  return t;
}

bool SqlParser::acceptWord(const char* w) {
  if (peek().isWord(w)) {
    next();
    return true;
  }
  return false;
}

bool SqlParser::acceptOp(const char* op) {
  if (peek().isOp(op)) {
    next();
    return true;
  }
  return false;
}

void SqlParser::expectWord(const char* w) {
  if (!acceptWord(w)) {
    const QString word = QString::fromLatin1(w);
    if (word == QLatin1String("FROM")) failHere(923, QStringLiteral("FROM keyword not found where expected"));
    if (word == QLatin1String("THEN") || word == QLatin1String("END") || word == QLatin1String("AS") ||
        word == QLatin1String("BY") || word == QLatin1String("INTO") || word == QLatin1String("SET") ||
        word == QLatin1String("ON") || word == QLatin1String("USING"))
      failHere(905, QStringLiteral("missing keyword"));
    failHere(933, QStringLiteral("SQL command not properly ended"));
  }
}

void SqlParser::expectOp(const char* op) {
  if (!acceptOp(op)) {
    if (QLatin1String(op) == QLatin1String(")")) failHere(907, QStringLiteral("missing right parenthesis"));
    if (QLatin1String(op) == QLatin1String("(")) failHere(906, QStringLiteral("missing left parenthesis"));
    if (QLatin1String(op) == QLatin1String("=")) failHere(927, QStringLiteral("missing equal sign"));
    if (QLatin1String(op) == QLatin1String(",")) failHere(917, QStringLiteral("missing comma"));
    failHere(933, QStringLiteral("SQL command not properly ended"));
  }
}

void SqlParser::fail(int code, const QString& message, const Token& at) const {
  throw OraError(code,
                 QStringLiteral("%1 near %2 (line %3, column %4)")
                     .arg(message, describe(at))
                     .arg(at.line)
                     .arg(at.column),
                 at.offset + 1);
}

void SqlParser::failHere(int code, const QString& message) const { fail(code, message, peek()); }

bool SqlParser::atEnd() const { return peek().is(TokenKind::End); }

void SqlParser::expectEnd() {
  acceptOp(";");
  if (!atEnd()) failHere(933, QStringLiteral("SQL command not properly ended"));
}

// ---------------------------------------------------------------------------------------------
// Statements

std::unique_ptr<Statement> SqlParser::parseStatement() {
  const Token& first = peek();
  std::unique_ptr<Statement> st;
  if (first.isWord("SELECT") || first.isWord("WITH") || first.isOp("(")) {
    st = std::make_unique<Statement>();
    st->kind = Statement::SelectStmt;
    st->pos = first.offset + 1;
    st->select = parseSelect();
  } else if (first.isWord("INSERT")) {
    st = parseInsert();
  } else if (first.isWord("UPDATE")) {
    st = parseUpdate();
  } else if (first.isWord("DELETE")) {
    st = parseDelete();
  } else if (first.isWord("MERGE")) {
    st = parseMerge();
  } else {
    fail(900, QStringLiteral("invalid SQL statement"), first);
  }
  expectEnd();
  return st;
}

ExprPtr SqlParser::parseStandaloneExpression() {
  if (atEnd()) failHere(936, QStringLiteral("missing expression"));
  ExprPtr e = parseCondition();
  acceptOp(";");
  if (!atEnd()) failHere(933, QStringLiteral("SQL command not properly ended"));
  return e;
}

QString SqlParser::parseIdentifier(const char* what) {
  const Token& t = peek();
  if (t.is(TokenKind::Identifier) || t.is(TokenKind::QuotedIdentifier)) {
    next();
    return t.text;
  }
  if (QLatin1String(what) == QLatin1String("table")) failHere(903, QStringLiteral("invalid table name"));
  failHere(904, QStringLiteral("invalid identifier"));
}

// "name@LINK": the link goes after the name's parts as one more part "@LINK" (upper case), which the
// translator takes off again; nothing else has an "@" in it.
void SqlParser::appendDatabaseLink(QStringList& parts) {
  if (!peek().isOp("@")) return;
  next();
  parts << QLatin1Char('@') + parseIdentifier("table").toUpper();
}

QStringList SqlParser::parseDottedName() {
  QStringList parts;
  parts << parseIdentifier("table");
  while (peek().isOp(".") && (peek(1).is(TokenKind::Identifier) || peek(1).is(TokenKind::QuotedIdentifier))) {
    next();
    parts << next().text;
  }
  appendDatabaseLink(parts);
  return parts;
}

QString SqlParser::parseOptionalAlias(bool* quoted) {
  if (quoted) *quoted = false;
  const bool hadAs = acceptWord("AS");
  const Token& t = peek();
  if (t.is(TokenKind::QuotedIdentifier)) {
    next();
    if (quoted) *quoted = true;
    return t.text;
  }
  if (isAliasWord(t, peek(1))) {
    next();
    return t.text;
  }
  if (hadAs) failHere(923, QStringLiteral("FROM keyword not found where expected"));
  return QString();
}

// The table a DML statement writes, with its optional alias.
void SqlParser::parseTargetTable(Statement& st) {
  st.tablePos = peek().offset + 1;
  st.table = parseDottedName();
  if (isAliasWord(peek(), peek(1))) st.alias = next().text;
}

// RETURNING INTO and DML error logging have no counterpart here.
void SqlParser::refuseReturningOrLog() {
  if (peek().isWord("RETURNING") || (peek().isWord("LOG") && peek(1).isWord("ERRORS")))
    failHere(err::UnsupportedConstruct, QStringLiteral("%1 clause is not supported").arg(peek().text));
}

std::unique_ptr<Statement> SqlParser::parseInsert() {
  auto st = std::make_unique<Statement>();
  st->kind = Statement::Insert;
  st->pos = next().offset + 1;
  if (peek().isWord("ALL") || peek().isWord("FIRST"))
    failHere(err::UnsupportedConstruct, QStringLiteral("multi-table INSERT is not supported"));
  expectWord("INTO");
  parseTargetTable(*st);
  if (peek().isOp("(") && !(peek(1).isWord("SELECT") || peek(1).isWord("WITH"))) {
    next();
    do {
      st->columnPos.push_back(peek().offset + 1);
      QStringList name = parseDottedName();
      st->columns << name.last();
    } while (acceptOp(","));
    expectOp(")");
  }
  if (acceptWord("VALUES")) {
    expectOp("(");
    do {
      st->values.push_back(parseExpr());
    } while (acceptOp(","));
    expectOp(")");
  } else if (peek().isWord("SELECT") || peek().isWord("WITH") || peek().isOp("(")) {
    st->select = parseSelect();
  } else {
    failHere(926, QStringLiteral("missing VALUES keyword"));
  }
  refuseReturningOrLog();
  return st;
}

void SqlParser::parseSetClauses(std::vector<SetClause>& out) {
  do {
    SetClause sc;
    sc.pos = peek().offset + 1;
    if (acceptOp("(")) {
      do {
        sc.columns << parseDottedName().last();
      } while (acceptOp(","));
      expectOp(")");
      expectOp("=");
      if (!peek().isOp("(")) failHere(906, QStringLiteral("missing left parenthesis"));
      sc.value = parsePrimary();
      if (sc.value->kind != Expr::Subquery) fail(936, QStringLiteral("missing expression"), peek());
    } else {
      sc.columns << parseDottedName().last();
      expectOp("=");
      sc.value = parseExpr();
    }
    out.push_back(std::move(sc));
  } while (acceptOp(","));
}

std::unique_ptr<Statement> SqlParser::parseUpdate() {
  auto st = std::make_unique<Statement>();
  st->kind = Statement::Update;
  st->pos = next().offset + 1;
  parseTargetTable(*st);
  expectWord("SET");
  parseSetClauses(st->sets);
  if (acceptWord("WHERE")) st->where = parseCondition();
  refuseReturningOrLog();
  return st;
}

std::unique_ptr<Statement> SqlParser::parseDelete() {
  auto st = std::make_unique<Statement>();
  st->kind = Statement::Delete;
  st->pos = next().offset + 1;
  acceptWord("FROM");
  parseTargetTable(*st);
  if (acceptWord("WHERE")) st->where = parseCondition();
  refuseReturningOrLog();
  return st;
}

std::unique_ptr<Statement> SqlParser::parseMerge() {
  auto st = std::make_unique<Statement>();
  st->kind = Statement::Merge;
  st->pos = next().offset + 1;
  expectWord("INTO");
  parseTargetTable(*st);
  expectWord("USING");
  st->using_ = parseTablePrimary();
  expectWord("ON");
  expectOp("(");
  st->on = parseCondition();
  expectOp(")");
  while (acceptWord("WHEN")) {
    const bool notMatched = acceptWord("NOT");
    expectWord("MATCHED");
    expectWord("THEN");
    if (!notMatched) {
      if (st->hasMatched) failHere(933, QStringLiteral("SQL command not properly ended"));
      st->hasMatched = true;
      expectWord("UPDATE");
      expectWord("SET");
      parseSetClauses(st->sets);
      if (acceptWord("WHERE")) st->where = parseCondition();
      if (acceptWord("DELETE")) {
        expectWord("WHERE");
        st->deleteWhere = parseCondition();
      }
    } else {
      if (st->hasNotMatched) failHere(933, QStringLiteral("SQL command not properly ended"));
      st->hasNotMatched = true;
      expectWord("INSERT");
      if (acceptOp("(")) {
        do {
          st->columnPos.push_back(peek().offset + 1);
          st->columns << parseDottedName().last();
        } while (acceptOp(","));
        expectOp(")");
      }
      expectWord("VALUES");
      expectOp("(");
      do {
        st->values.push_back(parseExpr());
      } while (acceptOp(","));
      expectOp(")");
      if (acceptWord("WHERE")) st->insertWhere = parseCondition();
    }
  }
  if (!st->hasMatched && !st->hasNotMatched) failHere(905, QStringLiteral("missing keyword"));
  return st;
}

// ---------------------------------------------------------------------------------------------
// Queries

bool SqlParser::isSubqueryStart() const {
  // after '(' : SELECT, WITH, or more parentheses leading to one
  int i = 0;
  while (peek(i).isOp("(")) ++i;
  return peek(i).isWord("SELECT") || peek(i).isWord("WITH");
}

SelectPtr SqlParser::parseSelect() {
  DepthGuard guard(depth_, [this] { failHere(err::UnsupportedConstruct, QStringLiteral("nesting this deep is not supported")); });
  const int pos = peek().offset + 1;
  std::vector<CommonTable> with;
  if (acceptWord("WITH")) {
    do {
      CommonTable ct;
      ct.pos = peek().offset + 1;
      ct.name = parseIdentifier("table");
      if (acceptOp("(")) {
        do {
          ct.columns << parseIdentifier("column");
        } while (acceptOp(","));
        expectOp(")");
      }
      expectWord("AS");
      expectOp("(");
      ct.query = parseSelect();
      expectOp(")");
      with.push_back(std::move(ct));
    } while (acceptOp(","));
  }
  SelectPtr result = parseQueryTerm();
  int chain = 0;
  while (true) {
    Select::SetOp op = Select::None;
    if (acceptWord("UNION")) {
      op = acceptWord("ALL") ? Select::UnionAll : Select::Union;
    } else if (acceptWord("INTERSECT")) {
      op = Select::Intersect;
    } else if (acceptWord("MINUS") || acceptWord("EXCEPT")) {
      op = Select::Minus;
    } else {
      break;
    }
    if (++chain > kMaxChain) failHere(err::UnsupportedConstruct, QStringLiteral("a set operation this long is not supported"));
    auto combined = std::make_unique<Select>();
    combined->pos = result->pos;
    combined->setOp = op;
    combined->left = std::move(result);
    combined->right = parseQueryTerm();
    result = std::move(combined);
  }
  if (peek().isWord("ORDER")) {
    if (!result->orderBy.empty()) {
      // "(SELECT ... ORDER BY a) ORDER BY b": wrap so each ORDER BY keeps its own query
      auto outer = std::make_unique<Select>();
      outer->pos = result->pos;
      outer->left = std::move(result);
      result = std::move(outer);
    }
    next();
    expectWord("BY");
    parseOrderBy(result->orderBy);
  }
  if (peek().isWord("OFFSET") || peek().isWord("FETCH"))
    failHere(err::UnsupportedConstruct, QStringLiteral("%1 clause is not supported").arg(peek().text));
  parseForUpdate();
  if (!with.empty()) {
    if (!result->with.empty()) {
      auto outer = std::make_unique<Select>();
      outer->pos = result->pos;
      outer->left = std::move(result);
      result = std::move(outer);
    }
    result->with = std::move(with);
    result->pos = pos;
  }
  return result;
}

void SqlParser::parseForUpdate() {
  if (!peek().isWord("FOR")) return;
  next();
  expectWord("UPDATE");
  if (acceptWord("OF")) {
    do {
      parseDottedName();
    } while (acceptOp(","));
  }
  if (acceptWord("NOWAIT")) return;
  if (acceptWord("WAIT")) {
    if (!peek().is(TokenKind::Number)) failHere(936, QStringLiteral("missing expression"));
    next();
    return;
  }
  if (acceptWord("SKIP")) expectWord("LOCKED");
}

SelectPtr SqlParser::parseQueryTerm() {
  if (peek().isOp("(")) {
    const Token& open = next();
    if (!isSubqueryStart()) fail(928, QStringLiteral("missing SELECT keyword"), peek());
    SelectPtr inner = parseSelect();
    expectOp(")");
    // A parenthesised query keeps its own ORDER BY; mark it as a nested query so a later ORDER BY or
    // set operator treats it as one term.
    auto wrapper = std::make_unique<Select>();
    wrapper->pos = open.offset + 1;
    wrapper->left = std::move(inner);
    return wrapper;
  }
  if (!peek().isWord("SELECT")) fail(928, QStringLiteral("missing SELECT keyword"), peek());
  auto sel = std::make_unique<Select>();
  sel->pos = peek().offset + 1;
  sel->block = parseQueryBlock();
  return sel;
}

std::unique_ptr<QueryBlock> SqlParser::parseQueryBlock() {
  auto qb = std::make_unique<QueryBlock>();
  qb->pos = next().offset + 1;  // SELECT
  if (acceptWord("DISTINCT") || acceptWord("UNIQUE")) qb->distinct = true;
  else acceptWord("ALL");
  do {
    SelectItem item;
    item.pos = peek().offset + 1;
    if (peek().isOp("*")) {
      next();
      item.star = true;
    } else if ((peek().is(TokenKind::Identifier) || peek().is(TokenKind::QuotedIdentifier)) && peek(1).isOp(".") &&
               peek(2).isOp("*")) {
      item.star = true;
      item.starQualifier << next().text;
      next();
      next();
    } else if ((peek().is(TokenKind::Identifier) || peek().is(TokenKind::QuotedIdentifier)) && peek(1).isOp(".") &&
               (peek(2).is(TokenKind::Identifier) || peek(2).is(TokenKind::QuotedIdentifier)) && peek(3).isOp(".") &&
               peek(4).isOp("*")) {
      item.star = true;
      item.starQualifier << next().text;
      next();
      item.starQualifier << next().text;
      next();
      next();
    } else {
      if (peek().isWord("FROM") || peek().is(TokenKind::End) || peek().isOp(","))
        failHere(936, QStringLiteral("missing expression"));
      const size_t first = pos_;
      item.expr = parseExpr();
      const size_t last = pos_ > first ? pos_ - 1 : first;
      item.text = sourceSlice(text_, toks_, first, last);
      bool quoted = false;
      item.alias = parseOptionalAlias(&quoted);
      item.aliasQuoted = quoted;
    }
    qb->items.push_back(std::move(item));
  } while (acceptOp(","));
  if (!peek().isWord("FROM")) {
    if (peek().is(TokenKind::End) || peek().isOp(";") || peek().isOp(")"))
      failHere(923, QStringLiteral("FROM keyword not found where expected"));
    failHere(923, QStringLiteral("FROM keyword not found where expected"));
  }
  next();
  do {
    qb->from.push_back(parseFromItem());
  } while (acceptOp(","));
  if (acceptWord("WHERE")) qb->where = parseCondition();
  if (peek().isWord("CONNECT") || peek().isWord("START"))
    failHere(err::UnsupportedConstruct, QStringLiteral("CONNECT BY is not supported"));
  if (acceptWord("GROUP")) {
    expectWord("BY");
    if (peek().isWord("ROLLUP") || peek().isWord("CUBE") || peek().isWord("GROUPING"))
      failHere(err::UnsupportedConstruct, QStringLiteral("%1 is not supported").arg(peek().text));
    do {
      qb->groupBy.push_back(parseExpr());
    } while (acceptOp(","));
  }
  if (acceptWord("HAVING")) qb->having = parseCondition();
  return qb;
}

void SqlParser::parseOrderBy(std::vector<OrderItem>& out) {
  if (acceptWord("SIBLINGS")) fail(err::UnsupportedConstruct, QStringLiteral("ORDER SIBLINGS BY is not supported"), peek());
  do {
    OrderItem oi;
    oi.expr = parseExpr();
    if (acceptWord("DESC")) oi.descending = true;
    else acceptWord("ASC");
    if (acceptWord("NULLS")) {
      if (acceptWord("FIRST")) oi.nulls = 1;
      else if (acceptWord("LAST")) oi.nulls = 2;
      else failHere(905, QStringLiteral("missing keyword"));
    }
    out.push_back(std::move(oi));
  } while (acceptOp(","));
}

TableRefPtr SqlParser::parseFromItem() {
  TableRefPtr left = parseTablePrimary();
  int chain = 0;
  while (true) {
    TableRef::JoinType jt;
    const Token& t = peek();
    if (t.isWord("JOIN")) {
      next();
      jt = TableRef::Inner;
    } else if (t.isWord("INNER")) {
      next();
      expectWord("JOIN");
      jt = TableRef::Inner;
    } else if (t.isWord("LEFT") || t.isWord("RIGHT") || t.isWord("FULL")) {
      next();
      jt = t.isWord("LEFT") ? TableRef::Left : t.isWord("RIGHT") ? TableRef::Right : TableRef::Full;
      acceptWord("OUTER");
      expectWord("JOIN");
    } else if (t.isWord("CROSS")) {
      next();
      expectWord("JOIN");
      jt = TableRef::Cross;
    } else if (t.isWord("NATURAL")) {
      failHere(err::UnsupportedConstruct, QStringLiteral("NATURAL JOIN is not supported"));
    } else {
      break;
    }
    if (++chain > kMaxChain) failHere(err::UnsupportedConstruct, QStringLiteral("a join this long is not supported"));
    auto join = std::make_unique<TableRef>();
    join->kind = TableRef::Join;
    join->pos = left->pos;
    join->joinType = jt;
    join->left = std::move(left);
    join->right = parseTablePrimary();
    if (jt != TableRef::Cross) {
      if (acceptWord("ON")) {
        join->on = parseCondition();
      } else if (acceptWord("USING")) {
        expectOp("(");
        do {
          join->usingColumns << parseIdentifier("column");
        } while (acceptOp(","));
        expectOp(")");
      } else {
        failHere(905, QStringLiteral("missing keyword"));
      }
    }
    left = std::move(join);
  }
  return left;
}

TableRefPtr SqlParser::parseTablePrimary() {
  DepthGuard guard(depth_, [this] { failHere(err::UnsupportedConstruct, QStringLiteral("nesting this deep is not supported")); });
  auto ref = std::make_unique<TableRef>();
  ref->pos = peek().offset + 1;
  if (peek().isOp("(")) {
    next();
    if (isSubqueryStart()) {
      ref->kind = TableRef::Subquery;
      ref->query = parseSelect();
      expectOp(")");
    } else {
      ref = parseFromItem();
      expectOp(")");
      if (ref->kind == TableRef::Join) return ref;
    }
  } else if (peek().isWord("TABLE") && peek(1).isOp("(")) {
    next();
    next();
    ref->kind = TableRef::TableFunction;
    ref->function = parseExpr();
    if (ref->function->kind != Expr::Call && ref->function->kind != Expr::Name)
      fail(err::UnsupportedConstruct, QStringLiteral("TABLE() over this expression is not supported"), peek());
    expectOp(")");
  } else {
    if (peek().isWord("LATERAL") || peek().isWord("ONLY"))
      failHere(err::UnsupportedConstruct, QStringLiteral("%1 is not supported").arg(peek().text));
    ref->kind = TableRef::Table;
    ref->parts = parseDottedName();
    if (peek().isWord("PARTITION") || peek().isWord("SAMPLE") || (peek().isWord("AS") && peek(1).isWord("OF")))
      failHere(err::UnsupportedConstruct, QStringLiteral("%1 clause is not supported").arg(peek().text));
  }
  if ((peek().isWord("PIVOT") || peek().isWord("UNPIVOT")) && (peek(1).isOp("(") || peek(1).isWord("INCLUDE") || peek(1).isWord("EXCLUDE")))
    failHere(err::UnsupportedConstruct, QStringLiteral("%1 is not supported").arg(peek().text));
  const Token& t = peek();
  if (t.is(TokenKind::QuotedIdentifier) || isAliasWord(t, peek(1))) {
    ref->alias = next().text;
  } else if (t.isWord("AS") &&
             (peek(1).is(TokenKind::Identifier) || peek(1).is(TokenKind::QuotedIdentifier))) {
    next();
    ref->alias = next().text;
  }
  return ref;
}

// ---------------------------------------------------------------------------------------------
// Expressions

ExprPtr SqlParser::parseCondition() { return parseOr(); }

ExprPtr SqlParser::parseOr() {
  ExprPtr left = parseAnd();
  if (!peek().isWord("OR")) return left;
  auto e = makeExpr(Expr::Or, left->pos);
  e->args.push_back(std::move(left));
  while (acceptWord("OR")) e->args.push_back(parseAnd());
  e->endPos = e->args.back()->endPos;
  return e;
}

ExprPtr SqlParser::parseAnd() {
  ExprPtr left = parseNot();
  if (!peek().isWord("AND")) return left;
  auto e = makeExpr(Expr::And, left->pos);
  e->args.push_back(std::move(left));
  while (acceptWord("AND")) e->args.push_back(parseNot());
  e->endPos = e->args.back()->endPos;
  return e;
}

ExprPtr SqlParser::parseNot() {
  DepthGuard guard(depth_, [this] { failHere(err::UnsupportedConstruct, QStringLiteral("nesting this deep is not supported")); });
  if (peek().isWord("NOT")) {
    const int pos = next().offset + 1;
    auto e = makeExpr(Expr::Not, pos);
    e->args.push_back(parseNot());
    e->endPos = e->args[0]->endPos;
    return e;
  }
  return parsePredicate();
}

ExprPtr SqlParser::parsePredicate() {
  ExprPtr left = parseExpr();
  const Token& t = peek();
  const int pos = left->pos;
  auto finish = [this](ExprPtr& e) {
    e->endPos = toks_[pos_ > 0 ? pos_ - 1 : 0].offset + toks_[pos_ > 0 ? pos_ - 1 : 0].length + 1;
  };
  if (t.kind == TokenKind::Operator &&
      (t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("!=") ||
       t.text == QLatin1String("^=") || t.text == QLatin1String("~=") || t.text == QLatin1String("<") ||
       t.text == QLatin1String(">") || t.text == QLatin1String("<=") || t.text == QLatin1String(">="))) {
    QString op = next().text;
    if (op == QLatin1String("!=") || op == QLatin1String("^=") || op == QLatin1String("~=")) op = QStringLiteral("<>");
    if (peek().isWord("ANY") || peek().isWord("SOME") || peek().isWord("ALL")) {
      const bool all = peek().isWord("ALL");
      next();
      if ((op == QLatin1String("=") && !all) || (op == QLatin1String("<>") && all)) {
        expectOp("(");
        ExprPtr e;
        if (isSubqueryStart()) {
          e = makeExpr(Expr::InSelect, pos);
          e->args.push_back(std::move(left));
          e->query = parseSelect();
        } else {
          e = makeExpr(Expr::InList, pos);
          e->args.push_back(std::move(left));
          do {
            e->args.push_back(parseExpr());
          } while (acceptOp(","));
        }
        expectOp(")");
        e->negated = all;
        finish(e);
        return e;
      }
      failHere(err::UnsupportedConstruct, QStringLiteral("%1 %2 is not supported").arg(op, all ? QStringLiteral("ALL") : QStringLiteral("ANY")));
    }
    auto e = makeExpr(Expr::Compare, pos);
    e->op = op;
    e->args.push_back(std::move(left));
    e->args.push_back(parseExpr());
    e->endPos = e->args[1]->endPos;
    return e;
  }
  bool negated = false;
  if (t.isWord("NOT") && (peek(1).isWord("IN") || peek(1).isWord("BETWEEN") || peek(1).isWord("LIKE"))) {
    next();
    negated = true;
  }
  if (acceptWord("IN")) {
    expectOp("(");
    ExprPtr e;
    if (isSubqueryStart()) {
      e = makeExpr(Expr::InSelect, pos);
      e->args.push_back(std::move(left));
      e->query = parseSelect();
    } else {
      e = makeExpr(Expr::InList, pos);
      e->args.push_back(std::move(left));
      if (peek().isOp(")")) failHere(936, QStringLiteral("missing expression"));
      do {
        e->args.push_back(parseExpr());
      } while (acceptOp(","));
    }
    expectOp(")");
    e->negated = negated;
    finish(e);
    return e;
  }
  if (acceptWord("BETWEEN")) {
    auto e = makeExpr(Expr::Between, pos);
    e->negated = negated;
    e->args.push_back(std::move(left));
    e->args.push_back(parseExpr());
    expectWord("AND");
    e->args.push_back(parseExpr());
    e->endPos = e->args[2]->endPos;
    return e;
  }
  if (acceptWord("LIKE")) {
    auto e = makeExpr(Expr::Like, pos);
    e->negated = negated;
    e->args.push_back(std::move(left));
    e->args.push_back(parseExpr());
    if (acceptWord("ESCAPE")) e->args.push_back(parseExpr());
    e->endPos = e->args.back()->endPos;
    return e;
  }
  if (negated) failHere(905, QStringLiteral("missing keyword"));
  if (peek().isWord("IS")) {
    next();
    auto e = makeExpr(Expr::IsNull, pos);
    e->negated = acceptWord("NOT");
    expectWord("NULL");
    e->args.push_back(std::move(left));
    finish(e);
    return e;
  }
  return left;
}

ExprPtr SqlParser::parseExpr() {
  ExprPtr left = parseTerm();
  int chain = 0;
  while (peek().isOp("+") || peek().isOp("-") || peek().isOp("||")) {
    if (++chain > kMaxChain) failHere(err::UnsupportedConstruct, QStringLiteral("an expression this long is not supported"));
    const QString op = next().text;
    ExprPtr right = parseTerm();
    if (op == QLatin1String("||") && left->kind == Expr::Binary && left->op == op) {
      // a || b || c is one concatenation of many parts
      left->args.push_back(std::move(right));
      left->endPos = left->args.back()->endPos;
      continue;
    }
    auto e = makeExpr(Expr::Binary, left->pos);
    e->op = op;
    e->args.push_back(std::move(left));
    e->args.push_back(std::move(right));
    e->endPos = e->args[1]->endPos;
    left = std::move(e);
  }
  return left;
}

ExprPtr SqlParser::parseTerm() {
  ExprPtr left = parseUnary();
  int chain = 0;
  while (peek().isOp("*") || peek().isOp("/")) {
    if (++chain > kMaxChain) failHere(err::UnsupportedConstruct, QStringLiteral("an expression this long is not supported"));
    const QString op = next().text;
    auto e = makeExpr(Expr::Binary, left->pos);
    e->op = op;
    e->args.push_back(std::move(left));
    e->args.push_back(parseUnary());
    e->endPos = e->args[1]->endPos;
    left = std::move(e);
  }
  return left;
}

ExprPtr SqlParser::parseUnary() {
  DepthGuard guard(depth_, [this] { failHere(err::UnsupportedConstruct, QStringLiteral("nesting this deep is not supported")); });
  if (peek().isOp("-") || peek().isOp("+")) {
    const Token& t = next();
    auto e = makeExpr(Expr::Unary, t.offset + 1);
    e->op = t.text;
    e->args.push_back(parseUnary());
    e->endPos = e->args[0]->endPos;
    return e;
  }
  if (peek().isWord("PRIOR") || peek().isWord("CONNECT_BY_ROOT"))
    failHere(err::UnsupportedConstruct, QStringLiteral("%1 is not supported").arg(peek().text));
  return parsePrimary();
}

ExprPtr SqlParser::parsePrimary() {
  DepthGuard guard(depth_, [this] { failHere(err::UnsupportedConstruct, QStringLiteral("nesting this deep is not supported")); });
  const Token& t = peek();
  const int pos = t.offset + 1;
  const int endOfToken = t.offset + t.length + 1;
  ExprPtr e;
  switch (t.kind) {
    case TokenKind::Number:
      next();
      e = makeExpr(Expr::Number, pos);
      e->text = t.text;
      e->endPos = endOfToken;
      return e;
    case TokenKind::String:
      next();
      e = makeExpr(Expr::String, pos);
      e->text = t.text;
      e->endPos = endOfToken;
      return e;
    case TokenKind::Bind:
      next();
      e = makeExpr(Expr::Bind, pos);
      e->text = t.text;
      e->endPos = endOfToken;
      return e;
    case TokenKind::Identifier:
    case TokenKind::QuotedIdentifier:
      break;
    case TokenKind::Operator:
      if (t.isOp("(")) {
        next();
        if (isSubqueryStart()) {
          e = makeExpr(Expr::Subquery, pos);
          e->query = parseSelect();
          expectOp(")");
        } else {
          ExprPtr inner = parseCondition();
          if (peek().isOp(",")) {
            e = makeExpr(Expr::Tuple, pos);
            e->args.push_back(std::move(inner));
            while (acceptOp(",")) e->args.push_back(parseExpr());
          } else {
            e = std::move(inner);
          }
          expectOp(")");
        }
        const Token& close = toks_[pos_ - 1];
        e->endPos = close.offset + close.length + 1;
        return e;
      }
      failHere(936, QStringLiteral("missing expression"));
    default:
      failHere(936, QStringLiteral("missing expression"));
  }

  if (t.kind == TokenKind::Identifier) {
    if (t.isWord("NULL")) {
      next();
      e = makeExpr(Expr::Null, pos);
      e->endPos = endOfToken;
      return e;
    }
    if ((t.isWord("DATE") || t.isWord("TIMESTAMP")) && peek(1).is(TokenKind::String)) {
      next();
      const Token& s = next();
      e = makeExpr(t.isWord("DATE") ? Expr::DateLiteral : Expr::TimestampLiteral, pos);
      e->text = s.text;
      e->endPos = s.offset + s.length + 1;
      return e;
    }
    static const QSet<QString> cannotStart = {
        QStringLiteral("FROM"),  QStringLiteral("WHERE"),     QStringLiteral("GROUP"), QStringLiteral("HAVING"),
        QStringLiteral("ORDER"), QStringLiteral("UNION"),     QStringLiteral("INTERSECT"), QStringLiteral("MINUS"),
        QStringLiteral("SELECT"), QStringLiteral("AND"),      QStringLiteral("OR"),    QStringLiteral("IS"),
        QStringLiteral("IN"),    QStringLiteral("BETWEEN"),   QStringLiteral("LIKE"),  QStringLiteral("AS"),
        QStringLiteral("WHEN"),  QStringLiteral("THEN"),      QStringLiteral("ELSE"),  QStringLiteral("END"),
        QStringLiteral("INTO"),  QStringLiteral("ON"),        QStringLiteral("BY"),    QStringLiteral("ESCAPE"),
        QStringLiteral("VALUES"), QStringLiteral("SET"),      QStringLiteral("DISTINCT")};
    if (cannotStart.contains(t.text)) failHere(936, QStringLiteral("missing expression"));
    if (t.isWord("INTERVAL") && peek(1).is(TokenKind::String))
      failHere(err::UnsupportedConstruct, QStringLiteral("INTERVAL literal is not supported"));
    if (t.isWord("CASE")) return parseCase();
    if (t.isWord("EXISTS") && peek(1).isOp("(")) {
      next();
      next();
      e = makeExpr(Expr::Exists, pos);
      if (!isSubqueryStart()) failHere(928, QStringLiteral("missing SELECT keyword"));
      e->query = parseSelect();
      expectOp(")");
      e->endPos = toks_[pos_ - 1].offset + 2;
      return e;
    }
    if (t.isWord("CAST") && peek(1).isOp("(")) {
      next();
      next();
      e = makeExpr(Expr::Cast, pos);
      e->args.push_back(parseExpr());
      expectWord("AS");
      e->text = parseIdentifier("type");
      if (e->text == QLatin1String("DOUBLE")) acceptWord("PRECISION");
      if (acceptOp("(")) {
        if (!peek().is(TokenKind::Number)) failHere(936, QStringLiteral("missing expression"));
        e->typeLength = e->typePrecision = next().text.toInt();
        if (acceptOp(",")) {
          if (!peek().is(TokenKind::Number) && !(peek().isOp("-") && peek(1).is(TokenKind::Number)))
            failHere(936, QStringLiteral("missing expression"));
          const bool neg = acceptOp("-");
          e->typeScale = next().text.toInt() * (neg ? -1 : 1);
          e->typeHasScale = true;
        }
        acceptWord("CHAR");
        acceptWord("BYTE");
        expectOp(")");
      }
      expectOp(")");
      e->endPos = toks_[pos_ - 1].offset + 2;
      return e;
    }
    if (t.isWord("EXTRACT") && peek(1).isOp("(")) {
      next();
      next();
      e = makeExpr(Expr::Extract, pos);
      e->text = parseIdentifier("field");
      expectWord("FROM");
      e->args.push_back(parseExpr());
      expectOp(")");
      e->endPos = toks_[pos_ - 1].offset + 2;
      return e;
    }
    if (t.isWord("TRIM") && peek(1).isOp("(")) {
      next();
      next();
      e = makeExpr(Expr::Trim, pos);
      e->text = QStringLiteral("B");
      bool hasMode = false;
      if (acceptWord("LEADING")) {
        e->text = QStringLiteral("L");
        hasMode = true;
      } else if (acceptWord("TRAILING")) {
        e->text = QStringLiteral("T");
        hasMode = true;
      } else if (acceptWord("BOTH")) {
        hasMode = true;
      }
      if (hasMode && acceptWord("FROM")) {
        e->args.push_back(parseExpr());
      } else {
        ExprPtr first = parseExpr();
        if (acceptWord("FROM")) {
          e->args.push_back(parseExpr());
          e->args.push_back(std::move(first));
        } else {
          if (hasMode) failHere(905, QStringLiteral("missing keyword"));
          e->args.push_back(std::move(first));
        }
      }
      expectOp(")");
      e->endPos = toks_[pos_ - 1].offset + 2;
      return e;
    }
  }
  return parseNameOrCall();
}

ExprPtr SqlParser::parseCase() {
  const int pos = next().offset + 1;  // CASE
  auto e = makeExpr(Expr::Case, pos);
  if (!peek().isWord("WHEN")) e->args.push_back(parseExpr());
  else e->args.push_back(nullptr);
  if (!peek().isWord("WHEN")) failHere(905, QStringLiteral("missing keyword"));
  while (acceptWord("WHEN")) {
    e->args.push_back(e->args[0] ? parseExpr() : parseCondition());
    expectWord("THEN");
    e->args.push_back(parseExpr());
  }
  if (acceptWord("ELSE")) e->elseExpr = parseExpr();
  expectWord("END");
  e->endPos = toks_[pos_ - 1].offset + 4;
  return e;
}

ExprPtr SqlParser::parseNameOrCall() {
  const Token& first = peek();
  const int pos = first.offset + 1;
  QStringList parts;
  parts << next().text;
  while (peek().isOp(".") && (peek(1).is(TokenKind::Identifier) || peek(1).is(TokenKind::QuotedIdentifier))) {
    next();
    parts << next().text;
  }
  if (peek().isOp(".") && peek(1).isOp("*")) failHere(936, QStringLiteral("missing expression"));
  appendDatabaseLink(parts);
  if (peek().isOp("(")) {
    next();
    auto e = makeExpr(Expr::Call, pos);
    e->parts = parts;
    e->hasParens = true;
    if (acceptOp("*")) {
      e->star = true;
    } else if (!peek().isOp(")")) {
      if (acceptWord("DISTINCT") || acceptWord("UNIQUE")) e->distinct = true;
      else if (peek().isWord("ALL") && !peek(1).isOp(")") && !peek(1).isOp(",")) next();
      do {
        if ((peek().is(TokenKind::Identifier) || peek().is(TokenKind::QuotedIdentifier)) && peek(1).isOp("=>"))
          failHere(err::UnsupportedConstruct, QStringLiteral("named arguments in SQL function calls are not supported"));
        e->args.push_back(parseCondition());
      } while (acceptOp(","));
    }
    expectOp(")");
    if (peek().isWord("WITHIN") && peek(1).isWord("GROUP")) {
      next();
      next();
      expectOp("(");
      expectWord("ORDER");
      expectWord("BY");
      parseOrderBy(e->withinGroup);
      expectOp(")");
    }
    if (peek().isWord("KEEP")) failHere(err::UnsupportedConstruct, QStringLiteral("KEEP (DENSE_RANK ...) is not supported"));
    if (peek().isWord("OVER")) {
      next();
      parseOver(*e);
    }
    e->endPos = toks_[pos_ - 1].offset + toks_[pos_ - 1].length + 1;
    return e;
  }
  auto e = makeExpr(Expr::Name, pos);
  e->parts = parts;
  const Token& last = toks_[pos_ - 1];
  e->endPos = last.offset + last.length + 1;
  if (acceptOp("(+)")) e->outerJoin = true;
  return e;
}

void SqlParser::parseOver(Expr& call) {
  expectOp("(");
  call.over = std::make_unique<Over>();
  Over& o = *call.over;
  if (acceptWord("PARTITION")) {
    expectWord("BY");
    do {
      o.partitionBy.push_back(parseExpr());
    } while (acceptOp(","));
  }
  if (acceptWord("ORDER")) {
    expectWord("BY");
    parseOrderBy(o.orderBy);
  }
  if (peek().isWord("ROWS") || peek().isWord("RANGE")) {
    o.hasFrame = true;
    o.rows = next().isWord("ROWS");
    auto bound = [this](WindowFrameBound& b) {
      if (acceptWord("UNBOUNDED")) {
        if (acceptWord("PRECEDING")) b.kind = WindowFrameBound::UnboundedPreceding;
        else {
          expectWord("FOLLOWING");
          b.kind = WindowFrameBound::UnboundedFollowing;
        }
      } else if (acceptWord("CURRENT")) {
        expectWord("ROW");
        b.kind = WindowFrameBound::CurrentRow;
      } else {
        if (peek().isWord("INTERVAL")) failHere(err::UnsupportedConstruct, QStringLiteral("INTERVAL literal is not supported"));
        b.offset = parseExpr();
        if (acceptWord("PRECEDING")) b.kind = WindowFrameBound::Preceding;
        else {
          expectWord("FOLLOWING");
          b.kind = WindowFrameBound::Following;
        }
      }
    };
    if (acceptWord("BETWEEN")) {
      o.between = true;
      bound(o.start);
      expectWord("AND");
      bound(o.end);
    } else {
      bound(o.start);
    }
  }
  expectOp(")");
}

}  // namespace ora

#pragma once
// Syntax tree of the Oracle SQL statements the engine runs (parser.h builds it, the translator reads
// it). Names are kept as Oracle normalises them: unquoted identifiers upper-cased, quoted ones as
// written. Every node carries the 1-based character position where it starts, for error messages.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace ora::ast {

struct Select;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
  int nulls = 0;  // 0 = Oracle's default, 1 = NULLS FIRST, 2 = NULLS LAST
};

// Frame of an analytic window, kept as written ("ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW").
struct WindowFrameBound {
  enum Kind { UnboundedPreceding, Preceding, CurrentRow, Following, UnboundedFollowing } kind = CurrentRow;
  ExprPtr offset;
};

struct Over {
  std::vector<ExprPtr> partitionBy;
  std::vector<OrderItem> orderBy;
  bool hasFrame = false;
  bool rows = true;  // ROWS or RANGE
  WindowFrameBound start, end;
  bool between = false;
};

struct Expr {
  enum Kind {
    Number,      // text: literal as written
    String,      // text: content
    Null,
    DateLiteral,       // DATE '2024-01-31'; text: content
    TimestampLiteral,  // TIMESTAMP '...'
    Bind,        // text: upper-case name without ':'
    Name,        // parts: dotted name; outerJoin: followed by (+)
    Star,        // parts: qualifier (empty for a bare *), only as COUNT(*) argument
    Unary,       // op "-" / "+", args[0]
    Binary,      // op + - * / ||, args[0..1]
    Compare,     // op = <> < > <= >=, args[0..1]; quantifier ANY/ALL when args[1] is a list or query
    And, Or,     // args
    Not,         // args[0]
    IsNull,      // negated, args[0]
    Between,     // negated, args[0..2]
    Like,        // negated, args[0] value, args[1] pattern, args[2] escape (optional)
    InList,      // negated, args[0] value (maybe a Tuple), args[1..] items
    InSelect,    // negated, args[0] value, query
    Exists,      // query
    Subquery,    // scalar sub-query, query
    Call,        // parts: function name; args; distinct; over; withinGroup; star (COUNT(*))
    Case,        // args[0] operand (or null), then pairs when/then, elseExpr
    Tuple,       // (a, b) on the left of IN
    Cast,        // args[0]; text: target type name; typeLength/typePrecision/typeScale
    Extract,     // text: field; args[0]
    Trim,        // text: "B"/"L"/"T"; args[0] source; args[1] trim character (optional)
  };

  Kind kind = Null;
  int pos = 0;            // 1-based offset in the statement text
  int endPos = 0;         // 1-based offset just past the expression's last character
  QString text;
  QString op;
  QStringList parts;
  bool outerJoin = false;
  bool negated = false;
  bool distinct = false;
  bool star = false;
  bool hasParens = false;  // a Call written with parentheses (GET_EMPRESA vs GET_EMPRESA())
  std::vector<ExprPtr> args;
  ExprPtr elseExpr;
  SelectPtr query;
  std::unique_ptr<Over> over;
  std::vector<OrderItem> withinGroup;
  int typeLength = 0, typePrecision = 0, typeScale = 0;
  bool typeHasScale = false;
};

struct SelectItem {
  ExprPtr expr;          // null for a star item
  bool star = false;
  QStringList starQualifier;  // t.* / s.t.*
  QString alias;
  bool aliasQuoted = false;
  QString text;          // source text of the expression, for Oracle's column heading
  int pos = 0;
};

struct TableRef;
using TableRefPtr = std::unique_ptr<TableRef>;

struct TableRef {
  enum Kind { Table, Subquery, Join, TableFunction } kind = Table;
  int pos = 0;
  QStringList parts;     // Table: [schema.]name
  QString alias;
  SelectPtr query;       // Subquery
  ExprPtr function;      // TableFunction: the Call inside TABLE(...)
  // Join
  enum JoinType { Inner, Left, Right, Full, Cross } joinType = Inner;
  TableRefPtr left, right;
  ExprPtr on;
  QStringList usingColumns;
};

struct QueryBlock {
  int pos = 0;
  bool distinct = false;
  std::vector<SelectItem> items;
  std::vector<TableRefPtr> from;  // comma-separated items
  ExprPtr where;
  std::vector<ExprPtr> groupBy;
  ExprPtr having;
};

struct CommonTable {
  QString name;
  QStringList columns;
  SelectPtr query;
  int pos = 0;
};

// A query expression: a block, or two queries joined by a set operator, with the ORDER BY that
// applies to the whole.
struct Select {
  int pos = 0;
  std::vector<CommonTable> with;
  std::unique_ptr<QueryBlock> block;  // set when not a set operation
  enum SetOp { None, Union, UnionAll, Intersect, Minus } setOp = None;
  SelectPtr left, right;
  std::vector<OrderItem> orderBy;
  bool forUpdate = false;
};

struct SetClause {
  QStringList columns;   // one, or several for SET (a, b) = (SELECT ...)
  ExprPtr value;         // the expression, or a Subquery for the tuple form
  int pos = 0;
};

struct Statement {
  enum Kind { SelectStmt, Insert, Update, Delete, Merge } kind = SelectStmt;
  int pos = 0;
  SelectPtr select;        // SELECT; INSERT ... SELECT
  QStringList table;       // INSERT/UPDATE/DELETE/MERGE target
  QString alias;
  int tablePos = 0;
  QStringList columns;     // INSERT column list
  std::vector<int> columnPos;
  std::vector<ExprPtr> values;  // INSERT ... VALUES
  std::vector<SetClause> sets;  // UPDATE, MERGE matched
  ExprPtr where;           // UPDATE/DELETE; MERGE: WHERE of the matched UPDATE
  // MERGE
  TableRefPtr using_;
  ExprPtr on;
  bool hasMatched = false;
  ExprPtr deleteWhere;
  bool hasNotMatched = false;
  ExprPtr insertWhere;
};

}  // namespace ora::ast

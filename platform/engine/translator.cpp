// Oracle SQL to SQLite: walks the parser's tree with a scope of row sources per query block, types
// every expression statically and writes SQLite text that calls the engine's functions (FUNCTIONS.md)
// wherever SQLite's behaviour differs from Oracle's.

#include "platform/engine/translator.h"

#include "platform/engine/catalog.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/parser.h"
#include "platform/engine/registry.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <cmath>
#include <limits>
#include <cstring>

namespace ora {

using namespace ast;

namespace {

// Embedded double quotes are doubled, so A"B becomes "A""B" and stays one identifier. The result
// is ready to paste: quoting it a second time would make the quotes part of the name.
// uniqueAlias() returns names already passed through here.
QString quoteId(const QString& s) {
  QString out = s;
  out.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + out + QLatin1Char('"');
}

// Turns data into a SQL literal: it's becomes 'it''s'. Besides string literals, this is how
// sequence, routine and column names reach the run-time functions, as plain text arguments rather
// than as identifiers.
QString quoteStr(const QString& s) {
  QString out = s;
  out.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Marked noreturn, so a branch that ends with this call needs no return or break; the Tuple case
// in expr() relies on that to keep from running into Cast. `pos` is the offset in the Oracle text
// that the error reports.
[[noreturn]] void unsupported(const QString& what, int pos) {
  throw OraError(err::UnsupportedConstruct, QStringLiteral("%1 is not supported").arg(what), pos);
}

// The parts are quoted one by one and then joined, so the name A.B is reported as "A"."B": invalid
// identifier. Like unsupported(), it does not return, which lets call() end on it without a value.
[[noreturn]] void invalidIdentifier(const QStringList& parts, int pos) {
  QStringList q;
  for (const QString& p : parts) q << quoteId(p);
  throw OraError(err::InvalidIdentifier, QStringLiteral("%1: invalid identifier").arg(q.join(QLatin1Char('.'))), pos);
}

// Type of an expression that is not a plain column: no base table.
OraType plain(OraType t) {
  // Schema, table and column tell which base column a value comes from. A computed value has no
  // such column, and a NOT NULL rule on the base column says nothing about the result, hence the
  // nullable flag is set as well.
  t.schema.clear();
  t.table.clear();
  t.column.clear();
  t.nullable = true;
  return t;
}

// Upper bound on the characters a value takes once it is text, used to size the result of ||, NVL,
// REPLACE and the like. Text without a declared length counts as 4000, as do the kinds not listed.
// Callers count a bind as 4000 themselves where it matters, because its type is not known here.
int textLength(const OraType& t) {
  switch (t.kind) {
    case OraKind::Varchar2:
    case OraKind::Char: return t.length > 0 ? t.length : 4000;
    case OraKind::Number: return 40;
    case OraKind::Date: return 19;
    case OraKind::Timestamp: return 30;
    default: return 4000;
  }
}

// Keeps a computed length within 1 and kMaxTextBytes: LPAD(X, 0) is typed VARCHAR2(1), and a sum
// of lengths beyond the limit stops at the limit.
OraType varchar(int n) { return OraType::varchar2(std::clamp(n, 1, int(kMaxTextBytes))); }

// A translated expression.
struct TX {
  // SQLite text of the value as an ordinary operand. Consumers that can read an exact decimal take
  // handed() instead, which prefers `exact` when there is one.
  QString sql;
  OraType type;
  // Tells the literals apart from computed values. NullLit and BindLit carry no type of their own,
  // so the other operand decides the comparison. StrLit may be re-padded from `text`. NumLit
  // promises that `sql` is a bare number that can be read during translation, as limitOf() and
  // LPAD do. DATE and TIMESTAMP literals stay None and count as typed values.
  enum Lit { None, NullLit, BindLit, StrLit, NumLit } lit = None;
  QString text;  // content of a string literal
  // For an arithmetic operator: the same expression as the exact decimal it hands to the function
  // above it (ora_mul_x ...), for the consumers that read one (handed()); empty otherwise.
  QString exact;
};

// The operand as a function that reads an exact decimal takes it.
QString handed(const TX& x) { return x.exact.isEmpty() ? x.sql : x.exact; }

// Oracle compares a CHAR with a literal blank-padded: SITUACAO CHAR(2) holding 'A ' equals 'A'. The
// literal is padded to the column's length so the plain comparison (and an index) works.
void padForChar(std::vector<TX*> xs) {
  // The widest CHAR among the operands that are not literals sets the width. With a CHAR(5)
  // column, 'AB' becomes 'AB   ', while 'ABCDEF' is already longer and stays as it is. Columns are
  // not touched. Call this before convertTo(), which copies the SQL text and would miss the
  // padding.
  int width = 0;
  for (const TX* x : xs)
    if (x->lit == TX::None && x->type.kind == OraKind::Char) width = std::max(width, x->type.length);
  if (width <= 0) return;
  for (TX* x : xs)
    if (x->lit == TX::StrLit && x->text.size() < width) {
      // `text` and `sql` change together: `text` is the unescaped content, and `sql` must be
      // rebuilt from it so that quotes inside the literal are doubled again.
      x->text = x->text.leftJustified(width, QLatin1Char(' '));
      QString q = x->text;
      q.replace(QLatin1Char('\''), QLatin1String("''"));
      x->sql = QLatin1Char('\'') + q + QLatin1Char('\'');
    }
}

// Coarse classes in which two values can be compared without a conversion. Unknown means the value
// has no say: NULL, a bind, or a kind outside the three groups such as ROWID.
enum class Family { Unknown, Number, Text, Date };

// The literal kind is tested before the type, so NULL and binds are Unknown whatever their type
// field holds. DATE and TIMESTAMP share a family and therefore meet without a conversion call.
Family family(const TX& x) {
  if (x.lit == TX::NullLit || x.lit == TX::BindLit) return Family::Unknown;
  switch (x.type.kind) {
    case OraKind::Number: return Family::Number;
    case OraKind::Date:
    case OraKind::Timestamp: return Family::Date;
    case OraKind::Varchar2:
    case OraKind::Char:
    case OraKind::Clob: return Family::Text;
    default: return Family::Unknown;
  }
}

// A number passes through, and everything else that is not a literal NULL, binds included, is
// converted at run time by ora_num. The plain SQL is returned even when an exact form exists, so
// callers that can take exact decimals ask handed() for operands already typed NUMBER.
QString asNumber(const TX& x) {
  if (x.lit == TX::NullLit) return QStringLiteral("NULL");
  if (x.type.kind == OraKind::Number) return x.sql;
  return QStringLiteral("ora_num(%1)").arg(x.sql);
}

// DATE and TIMESTAMP values pass unchanged; text and binds go through ora_date at run time. A
// literal NULL stays a bare NULL instead of becoming a function call.
QString asDate(const TX& x) {
  if (x.lit == TX::NullLit) return QStringLiteral("NULL");
  if (x.type.isDateLike()) return x.sql;
  return QStringLiteral("ora_date(%1)").arg(x.sql);
}

// Numbers, dates and timestamps need their own text function because their stored form is not the
// text Oracle would show. Text, binds and the remaining kinds pass as they are.
QString asText(const TX& x) {
  if (x.lit == TX::NullLit) return QStringLiteral("NULL");
  switch (x.type.kind) {
    case OraKind::Number: return QStringLiteral("ora_num_text(%1)").arg(x.sql);
    case OraKind::Date: return QStringLiteral("ora_date_text(%1)").arg(x.sql);
    case OraKind::Timestamp: return QStringLiteral("ora_ts_text(%1)").arg(x.sql);
    default: return x.sql;
  }
}

// Unknown means "leave it alone". commonFamily() answers Unknown for plain text comparisons, so
// two text columns keep their bare SQL and an index on them stays usable.
QString convertTo(const TX& x, Family f) {
  switch (f) {
    case Family::Number: return asNumber(x);
    case Family::Date: return asDate(x);
    case Family::Text: return asText(x);
    case Family::Unknown: break;
  }
  return x.sql;
}

// Judges a bare type, such as a routine parameter or a result column. The TX built here has no
// literal kind, so the rule that makes NULL and binds Unknown does not come into play.
Family familyOfType(const OraType& t) {
  TX x;
  x.type = t;
  return family(x);
}

// The family two or more operands of a comparison meet in: a date wins over text and binds, a number
// over text and binds (Oracle converts the character side), else plain text comparison.
Family commonFamily(const std::vector<const TX*>& xs) {
  // Both flags are gathered before deciding, so the order of operands has no effect: a date beside
  // a number gives Date. A DATE column against a text literal also gives Date, and the literal
  // gets wrapped in ora_date. Text is not returned as a family; operands without a date or number
  // give Unknown and are compared unconverted.
  bool date = false, number = false;
  for (const TX* x : xs) {
    const Family f = family(*x);
    if (f == Family::Date) date = true;
    if (f == Family::Number) number = true;
  }
  if (date) return Family::Date;
  if (number) return Family::Number;
  return Family::Unknown;
}

// The two names differ when a select list repeats one. SELECT A.ID, B.ID yields two columns named
// ID, whose SQLite names are ID and ID_2. Name lookup goes by `name`, generated SQL by `sqlName`,
// and a WITH column list changes just the former.
struct SrcCol {
  QString name;     // Oracle name
  OraType type;
  QString sqlName;  // name of the column in the SQLite source
};

// One row source of a FROM clause, as name lookup and SQL generation see it. `alias` is matched
// against the Oracle text, while `sqlAlias` is already quoted and may differ from it when two
// sources ask for the same name.
struct Source {
  QString alias;      // name that qualifies its columns (alias, or the table's name)
  QString schema;     // table's schema, for SCHEMA.TABLE.COLUMN when there is no alias
  // A table that was given an alias can no longer be reached as SCHEMA.TABLE.COLUMN; resolveName()
  // and the star expansion in block() both test this flag.
  bool hasAlias = false;
  // Empty for the row of a CHECK condition, whose columns must be written without a qualifier.
  QString sqlAlias;   // quoted alias in the SQLite text
  std::vector<SrcCol> cols;
  bool hasRowid = false;
  int fromItem = -1;  // index of the comma-separated FROM item it belongs to
  // Set for sources under an ANSI join. Their join text is already fixed, so block() cannot move
  // them to a LEFT JOIN of its own and refuses (+) on them.
  bool inJoin = false;
  // Column names merged by JOIN ... USING. An unqualified reference to one of them is not
  // ambiguous although several sources have it.
  QStringList usingCols;
  // Set when the block's rows come from a numbering sub-select (ROWNUM): columns read from there.
  QString wrapAlias;
  // Runs parallel to `cols`: entry i is the name that column i has in the numbering sub-select.
  // block() fills it before it sets wrapAlias.
  std::vector<QString> wrapNames;
  QString wrapRowid;

  // The answer changes during block(). Until wrapAlias is set, a column is read from its own
  // source, which the WHERE text and the inner select list need; afterwards the same call yields
  // the column of the numbering sub-select, which the outer select list needs.
  QString colSql(size_t i) const {
    if (!wrapAlias.isEmpty()) return wrapAlias + QLatin1Char('.') + quoteId(wrapNames[i]);
    if (sqlAlias.isEmpty()) return quoteId(cols[i].sqlName);
    return sqlAlias + QLatin1Char('.') + quoteId(cols[i].sqlName);
  }
  QString rowidSql() const {
    if (!wrapAlias.isEmpty()) return wrapAlias + QLatin1Char('.') + quoteId(wrapRowid);
    return sqlAlias + QStringLiteral(".rowid");
  }
};

// What a WITH query offers to FROM clauses. `sqlName` carries a counter, as in T_w1, so that two
// WITH queries called T at different nesting levels stay distinct in the SQLite text.
struct CteInfo {
  QString sqlName;
  std::vector<SrcCol> cols;
};

// One column reference noted while a WHERE condition is translated: the index of its source in the
// block's own scope, and whether it was written with (+).
struct Ref {
  int source;
  bool outerMark;
};

// Names visible at one level of the statement. Lookup of columns and of WITH queries climbs
// `parent`, so an inner block sees the outer ones and the nearest match wins. Scopes are local
// variables of the translating methods, and the parent pointer does not own anything.
struct Scope {
  Scope* parent = nullptr;
  std::vector<Source> sources;
  QHash<QString, CteInfo> ctes;
  std::vector<Ref>* refs = nullptr;  // collects column references of this scope (outer joins)
  // Empty until the rows are numbered; expr() then reports ROWNUM as unsupported. That is why the
  // row limits in WHERE are taken out by limitOf() before the rest is translated.
  QString rownumSql;                 // what ROWNUM reads in this block, when it is numbered
  QString rownumOutputSql;           // ROWNUM outside aggregates of a grouped block
  int aggregateDepth = 0;            // inside the arguments of an aggregate
  bool isQueryBlock = false;
};

// `cols` describes the output columns in select-list order and lets an enclosing block treat the
// query as a source. `compoundSafe` turns false once the text has its own WITH, ORDER BY or LIMIT,
// none of which SQLite accepts inside a member of a compound select.
struct QueryResult {
  QString sql;
  std::vector<SrcCol> cols;
  bool compoundSafe = true;  // may stand as a member of UNION/INTERSECT/EXCEPT as written
};

// Describes a function whose argument conversions do not depend on one another. With "snn", SUBSTR
// turns its first argument to text and the other two to numbers; with "d", MONTHS_BETWEEN turns
// both arguments to dates, because the last letter repeats.
struct BuiltinSpec {
  const char* sqlite;
  int minArgs, maxArgs;
  const char* args;  // per argument: n number, s text, d date, x as is; the last letter repeats
  // builtin() also understands t for TIMESTAMP and u for VARCHAR2(256). A letter without a case
  // there would leave the result type unset.
  char result;       // n NUMBER, d DATE, s text of the first argument's length, v VARCHAR2(4000), c VARCHAR2(1), l CLOB,
                     // r RAW of half the first argument's length
};

// Keyed by the upper-cased name, with the package in front for DBMS_LOB. The map is built on first
// use and shared afterwards. call() looks in specialFunctions() first, so an entry for a name
// listed there would not be reached.
const QHash<QString, BuiltinSpec>& builtins() {
  static const QHash<QString, BuiltinSpec> map = {
      {QStringLiteral("ABS"), {"ora_abs", 1, 1, "n", 'n'}},
      {QStringLiteral("SIGN"), {"ora_sign", 1, 1, "n", 'n'}},
      {QStringLiteral("SQRT"), {"ora_sqrt", 1, 1, "n", 'n'}},
      {QStringLiteral("POWER"), {"ora_power", 2, 2, "n", 'n'}},
      {QStringLiteral("EXP"), {"ora_exp", 1, 1, "n", 'n'}},
      {QStringLiteral("LN"), {"ora_ln", 1, 1, "n", 'n'}},
      {QStringLiteral("LOG"), {"ora_log", 2, 2, "n", 'n'}},
      {QStringLiteral("FLOOR"), {"ora_floor", 1, 1, "n", 'n'}},
      {QStringLiteral("CEIL"), {"ora_ceil", 1, 1, "n", 'n'}},
      {QStringLiteral("MOD"), {"ora_mod", 2, 2, "n", 'n'}},
      {QStringLiteral("SUBSTR"), {"ora_substr", 2, 3, "snn", 's'}},
      {QStringLiteral("INSTR"), {"ora_instr", 2, 4, "ssnn", 'n'}},
      {QStringLiteral("LENGTH"), {"ora_length", 1, 1, "x", 'n'}},
      {QStringLiteral("LTRIM"), {"ora_ltrim", 1, 2, "s", 's'}},
      {QStringLiteral("RTRIM"), {"ora_rtrim", 1, 2, "s", 's'}},
      {QStringLiteral("UPPER"), {"ora_upper", 1, 1, "s", 's'}},
      {QStringLiteral("LOWER"), {"ora_lower", 1, 1, "s", 's'}},
      {QStringLiteral("INITCAP"), {"ora_initcap", 1, 1, "s", 's'}},
      {QStringLiteral("NLS_UPPER"), {"ora_nls_upper", 1, 2, "s", 's'}},
      {QStringLiteral("REVERSE"), {"ora_reverse", 1, 1, "s", 's'}},
      {QStringLiteral("TRANSLATE"), {"ora_translate", 3, 3, "s", 's'}},
      {QStringLiteral("CHR"), {"ora_chr", 1, 1, "n", 'c'}},
      {QStringLiteral("ASCII"), {"ora_ascii", 1, 1, "s", 'n'}},
      {QStringLiteral("REGEXP_REPLACE"), {"ora_regexp_replace", 2, 6, "sssnns", 'v'}},
      {QStringLiteral("REGEXP_SUBSTR"), {"ora_regexp_substr", 2, 6, "ssnnsn", 'v'}},
      {QStringLiteral("REGEXP_INSTR"), {"ora_regexp_instr", 2, 7, "ssnnnsn", 'n'}},
      {QStringLiteral("ADD_MONTHS"), {"ora_add_months", 2, 2, "dn", 'd'}},
      {QStringLiteral("LAST_DAY"), {"ora_last_day", 1, 1, "d", 'd'}},
      {QStringLiteral("MONTHS_BETWEEN"), {"ora_months_between", 2, 2, "d", 'n'}},
      {QStringLiteral("NEXT_DAY"), {"ora_next_day", 2, 2, "ds", 'd'}},
      {QStringLiteral("TO_DATE"), {"ora_to_date", 1, 3, "s", 'd'}},
      {QStringLiteral("TO_TIMESTAMP"), {"ora_to_timestamp", 1, 2, "s", 't'}},
      {QStringLiteral("TO_NUMBER"), {"ora_to_number", 1, 3, "s", 'n'}},
      {QStringLiteral("HEXTORAW"), {"ora_hextoraw", 1, 1, "s", 'r'}},
      {QStringLiteral("USERENV"), {"ora_userenv", 1, 1, "s", 'u'}},
      {QStringLiteral("SYS_CONTEXT"), {"ora_sys_context", 2, 3, "s", 'u'}},
      {QStringLiteral("DBMS_LOB.GETLENGTH"), {"ora_dbms_lob_getlength", 1, 1, "x", 'n'}},
      {QStringLiteral("DBMS_LOB.SUBSTR"), {"ora_dbms_lob_substr", 1, 3, "xnn", 'v'}},
      {QStringLiteral("XMLTYPE"), {"ora_xmltype", 1, 1, "x", 'l'}},
      {QStringLiteral("EXTRACTVALUE"), {"ora_extractvalue", 2, 3, "xss", 'v'}},
  };
  return map;
}

// Names whose translation depends on the arguments together or on syntax such as OVER, DISTINCT or
// WITHIN GROUP. A name added here needs its own branch in special(); without one it ends there as
// an invalid identifier.
const QSet<QString>& specialFunctions() {
  static const QSet<QString> names = {
      QStringLiteral("NVL"),       QStringLiteral("NVL2"),        QStringLiteral("NULLIF"),
      QStringLiteral("COALESCE"),  QStringLiteral("DECODE"),      QStringLiteral("GREATEST"),
      QStringLiteral("LEAST"),     QStringLiteral("TO_CHAR"),     QStringLiteral("ROUND"),
      QStringLiteral("TRUNC"),     QStringLiteral("COUNT"),       QStringLiteral("SUM"),
      QStringLiteral("AVG"),       QStringLiteral("MIN"),         QStringLiteral("MAX"),
      QStringLiteral("LISTAGG"),   QStringLiteral("ROW_NUMBER"),  QStringLiteral("RANK"),
      QStringLiteral("DENSE_RANK"), QStringLiteral("LAG"),        QStringLiteral("LEAD"),
      QStringLiteral("FIRST_VALUE"), QStringLiteral("LAST_VALUE"), QStringLiteral("NTILE"),
      QStringLiteral("LPAD"),      QStringLiteral("RPAD"),        QStringLiteral("REPLACE"),
      QStringLiteral("REGEXP_LIKE"), QStringLiteral("SYSDATE"),   QStringLiteral("TO_CLOB"),
      QStringLiteral("TO_NCHAR"),
  };
  return names;
}

// A name added here also needs handling in the aggregate part of special(). Whatever is not
// LISTAGG, COUNT, SUM or AVG is passed there to the SQLite function of the same name in lower
// case, which suits MIN and MAX.
bool isAggregateName(const QString& n) {
  return n == QLatin1String("COUNT") || n == QLatin1String("SUM") || n == QLatin1String("AVG") ||
         n == QLatin1String("MIN") || n == QLatin1String("MAX") || n == QLatin1String("LISTAGG");
}

bool isRownum(const Expr& e) {
  return e.kind == Expr::Name && e.parts.size() == 1 && e.parts[0] == QLatin1String("ROWNUM");
}

// ROWNUM somewhere in the expression, not counting sub-queries (they number their own rows).
bool mentionsRownum(const Expr* e) {
  // The null test is needed for more than a missing ELSE: a searched CASE has a null first
  // argument, since it has no operand to compare.
  if (!e) return false;
  if (isRownum(*e)) return true;
  for (const auto& a : e->args)
    if (mentionsRownum(a.get())) return true;
  if (mentionsRownum(e->elseExpr.get())) return true;
  if (e->over) {
    for (const auto& p : e->over->partitionBy)
      if (mentionsRownum(p.get())) return true;
    for (const auto& o : e->over->orderBy)
      if (mentionsRownum(o.expr.get())) return true;
  }
  for (const auto& o : e->withinGroup)
    if (mentionsRownum(o.expr.get())) return true;
  return false;
}

// With an OVER clause the same name is an analytic call, which does not collapse rows, so it does
// not make a query grouped.
bool isAggregateCall(const Expr& e) {
  return e.kind == Expr::Call && !e.over && e.parts.size() == 1 && isAggregateName(e.parts[0]);
}

// Aggregates and analytic functions in the expression (not in sub-queries).
void aggregateUse(const Expr* e, bool& aggregate, bool& analytic) {
  // The flags are set and not cleared, so a caller can run this over several expressions and
  // collect the outcome. block() passes `grouped` as the aggregate flag: SELECT MAX(A) FROM T
  // becomes a grouped block even without GROUP BY.
  if (!e) return;
  if (e->kind == Expr::Call && e->over) analytic = true;
  if (isAggregateCall(*e)) aggregate = true;
  for (const auto& a : e->args) aggregateUse(a.get(), aggregate, analytic);
  aggregateUse(e->elseExpr.get(), aggregate, analytic);
}

struct RownumUse {
  bool inAggregate = false;  // MAX(ROWNUM): numbers the rows going into the groups
  bool outside = false;      // anywhere else: numbers the rows the block gives
};

void rownumUse(const Expr* e, bool inAggregate, RownumUse& use) {
  if (!e) return;
  // The conditional picks one of the two fields and the assignment goes to that field.
  if (isRownum(*e)) (inAggregate ? use.inAggregate : use.outside) = true;
  // Once inside an aggregate, everything below stays inside it. In MAX(ROWNUM + 1) the ROWNUM sits
  // two levels down and still counts as inAggregate.
  const bool agg = inAggregate || isAggregateCall(*e);
  for (const auto& a : e->args) rownumUse(a.get(), agg, use);
  rownumUse(e->elseExpr.get(), agg, use);
  for (const auto& o : e->withinGroup) rownumUse(o.expr.get(), agg, use);
  if (e->over) {
    for (const auto& p : e->over->partitionBy) rownumUse(p.get(), agg, use);
    for (const auto& o : e->over->orderBy) rownumUse(o.expr.get(), agg, use);
  }
}

// Nested ANDs are flattened, so (A AND B) AND C gives three entries, while an OR remains a single
// condition. No WHERE gives an empty list. The pointers lead into the parse tree and hold as long
// as the tree lives.
void splitConjuncts(const Expr* e, std::vector<const Expr*>& out) {
  if (!e) return;
  if (e->kind == Expr::And) {
    for (const auto& a : e->args) splitConjuncts(a.get(), out);
  } else {
    out.push_back(e);
  }
}

// Oracle's heading of an unaliased expression: its text upper-cased without blanks (quoted names kept).
QString headingOf(const QString& text) {
  QString out;
  out.reserve(text.size());
  // A null QChar means the scan is outside a quoted name. For Nvl(a, "My Col") the blank after the
  // comma is dropped and the one between the quotes is kept, which gives NVL(A,"My Col"). Single
  // quotes do not start a protected part, so the content of a string literal is upper-cased too.
  QChar quote;
  for (const QChar c : text) {
    if (!quote.isNull()) {
      out += c;
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == QLatin1Char('"')) {
      quote = c;
      out += c;
    } else if (!c.isSpace()) {
      out += c.toUpper();
    }
  }
  return out;
}

// Several ROWNUM conditions: the smallest limit; a negative one (no limit) does not count.
QString combineLimits(const QStringList& limits) {
  // A single limit goes out as written: a negative LIMIT already means "no limit" in SQLite, and
  // min() with one argument would be the aggregate. With several, a negative value is swapped for
  // the largest 64-bit integer so that it cannot win: -1 and 5 give 5, and -1 twice gives a limit
  // that cuts nothing.
  if (limits.size() == 1) return limits[0];
  QStringList parts;
  for (const QString& l : limits) parts << QStringLiteral("CASE WHEN (%1) < 0 THEN 9223372036854775807 ELSE (%1) END").arg(l);
  return QStringLiteral("min(%1)").arg(parts.join(QStringLiteral(", ")));
}

// Translates one statement or expression and writes the outcome to the TranslatedStatement it was
// given. The catalog, registry, links, source text and output are held by reference and must
// outlive it. collectBinds() has to run before statement() or expr(), since bindSql() looks up
// numbers that it assigns.
class Worker {
 public:
  // schema is the current schema, optionally followed by "@LINK": the statement runs on the far side of
  // that database link (a stand-in called as "package.routine@LINK"), so names without a link of their
  // own reach the link's database.
  Worker(const Catalog& cat, const Registry& reg, const QStringList& links, const QString& schema, const QString& text,
         TranslatedStatement& out)
      : cat_(cat), reg_(reg), links_(links), text_(text), out_(out) {
    // For "app@far" this yields schema_ APP and defaultLink_ FAR. Without the "@" the default link
    // stays empty and names resolve in this database.
    const QString s = schema.toUpper();
    const qsizetype at = s.indexOf(QLatin1Char('@'));
    schema_ = at < 0 ? s : s.left(at);
    if (at >= 0) defaultLink_ = s.mid(at + 1);
  }

  // Binds are numbered in the order of their first appearance in the text, and a repeated name
  // keeps its number: :A + :B + :A gives ?1, ?2, ?1. Doing this from the tokens up front matters
  // because the translation visits clauses in another order than they are written, FROM before the
  // select list for one.
  void collectBinds(const std::vector<Token>& toks) {
    for (const Token& t : toks)
      if (t.kind == TokenKind::Bind && !out_.parameterNames.contains(t.text)) out_.parameterNames << t.text;
  }

  void statement(const Statement& st);
  TX expr(const Expr& e, Scope& sc);

 private:
  // ---- queries
  QueryResult select(const Select& s, Scope* parent);
  QueryResult block(const QueryBlock& qb, Scope* parent, const std::vector<OrderItem>* orderBy);
  QueryResult setOperation(const Select& s, Scope* parent);
  QString orderByClause(const std::vector<OrderItem>& items, Scope& sc, const std::vector<SrcCol>* outputs);
  QString fromItem(const TableRef& r, Scope& sc, int itemIndex);
  void addTableSource(Scope& sc, const CatalogTable& t, const QString& alias, int itemIndex, const QString& sqlAlias);
  QString tableObject(const CatalogTable& t);
  const CatalogTable* resolveTable(const QStringList& parts, int pos);
  // Takes a trailing "@LINK" off the parts: the link a name reaches (the statement's own when it names
  // none; empty for this database). ORA-02019 for a link this database has not configured.
  QString takeLink(QStringList& parts, int pos) const;
  QString uniqueAlias(Scope& sc, const QString& wanted);
  QString limitOf(const Expr& conj, Scope& sc, bool& isLimit);
  QString overClause(const Over& o, Scope& sc);
  QString wrapMember(const QueryResult& r);

  // ---- expressions
  bool resolveName(const Expr& e, Scope& sc, TX& out);
  TX call(const Expr& e, Scope& sc);
  TX builtin(const Expr& e, const BuiltinSpec& spec, Scope& sc);
  TX special(const Expr& e, const QString& name, Scope& sc);
  TX storedFunction(const Expr& e, const QStringList& parts, Scope& sc, bool hasParens, bool& found);
  TX subqueryValue(const Select& q, Scope& sc, int pos);
  QString compare(const TX& a, const QString& op, const TX& b);
  QString inSelect(const Expr& e, Scope& sc);
  TX unifyResults(std::vector<TX>& results, OraType* typeOut);
  QString bindSql(const QString& name, int pos);

  // ---- writes
  const CatalogTable* dmlTarget(const Statement& st);
  QString store(const TX& v, const CatalogColumn& c, const CatalogTable& t);
  QString defaultValue(const CatalogColumn& c, const CatalogTable& t);
  void insert(const Statement& st);
  void update(const Statement& st);
  void remove(const Statement& st);
  void merge(const Statement& st);
  QString dmlWhere(const Expr* where, Scope& sc, const QString& object, const QString& sqlAlias);

  const Catalog& cat_;
  const Registry& reg_;
  const QStringList& links_;
  QString schema_;
  QString defaultLink_;
  // A deque, because resolveTable() hands out pointers to its elements: appending to a deque
  // leaves the existing elements where they are, whereas a growing vector would move them and
  // leave earlier pointers dangling.
  std::deque<CatalogTable> remoteTables_;  // the tables named through a link, for this statement
  const QString& text_;
  TranslatedStatement& out_;
  // One sequence for all generated names of the statement, such as q1, v2, rn3 and T_w4, so that
  // nested blocks do not produce the same alias twice.
  int counter_ = 0;
  static constexpr int kMaxExprDepth = 100;
  int exprDepth_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Names and tables

QString Worker::bindSql(const QString& name, int pos) {
  // SQLite counts parameters from 1, hence i + 1. The form ?N lets one bound value serve several
  // places. A name that collectBinds() did not gather has no number and raises the error.
  const int i = out_.parameterNames.indexOf(name);
  if (i < 0) throw OraError(err::NotAllVariablesBound, QStringLiteral("not all variables bound"), pos);
  return QStringLiteral("?%1").arg(i + 1);
}

QString Worker::takeLink(QStringList& parts, int pos) const {
  // The default link applies when the name brings none. The parts are changed in place: [EMP,
  // @FAR] becomes [EMP] and the result is FAR, so callers can go on counting the parts as schema
  // and name.
  QString link = defaultLink_;
  if (!parts.isEmpty() && parts.last().startsWith(QLatin1Char('@'))) link = parts.takeLast().mid(1);
  if (!link.isEmpty() && !links_.contains(link))
    throw OraError(2019, QStringLiteral("connection description for remote database not found"), pos);
  return link;
}

const CatalogTable* Worker::resolveTable(const QStringList& written, int pos) {
  // Works on a copy, because takeLink() removes the link part and the parse tree must stay as it
  // was parsed.
  QStringList parts = written;
  const QString link = takeLink(parts, pos);
  // After the link is taken off, one part is a table and two are schema and table. Anything else
  // cannot name a table.
  if (parts.isEmpty() || parts.size() > 2) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"), pos);
  const QString schema = parts.size() == 2 ? parts[0] : QString();
  const CatalogTable* t = cat_.resolveTable(schema_, schema, parts.last());
  if (!t) throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"), pos);
  if (link.isEmpty()) return t;
  // The link's database has this database's layout: the table is described by the local catalog and
  // read from the link's file, attached to every connection as "link_NAME". Views and temporary
  // tables stay on their own side.
  if (t->isTemporary || t->isView || (!t->sqliteSchema.isEmpty() && t->sqliteSchema != QLatin1String("main")))
    throw OraError(err::TableNotFound, QStringLiteral("table or view does not exist"), pos);
  // The catalog's entry is shared and must not change, so the link's schema goes into a copy held
  // by this Worker. The returned pointer stays valid for the whole translation.
  CatalogTable& remote = remoteTables_.emplace_back(*t);
  remote.sqliteSchema = QStringLiteral("link_") + link;
  return &remote;
}

QString Worker::tableObject(const CatalogTable& t) {
  const QString name = t.sqliteName.isEmpty() ? t.schema + QLatin1Char('.') + t.name : t.sqliteName;
  if (t.isTemporary) {
    const QString q = t.schema + QLatin1Char('.') + t.name;
    if (!out_.temporaryTables.contains(q)) out_.temporaryTables << q;
    return QStringLiteral("\"temp\".") + quoteId(name);
  }
  if (!t.sqliteSchema.isEmpty() && t.sqliteSchema != QLatin1String("main"))
    return quoteId(t.sqliteSchema) + QLatin1Char('.') + quoteId(name);
  return quoteId(name);
}

// Compares quoted names with the sources already in this scope, so it must be called before the
// new source is added. If T and T_2 are taken, the result for T is T_3. The returned alias is
// already quoted.
QString Worker::uniqueAlias(Scope& sc, const QString& wanted) {
  QString candidate = wanted;
  for (int n = 2;; ++n) {
    bool clash = false;
    for (const Source& s : sc.sources)
      if (s.sqlAlias == quoteId(candidate)) clash = true;
    if (!clash) return quoteId(candidate);
    candidate = QStringLiteral("%1_%2").arg(wanted).arg(n);
  }
}

// For a catalog table the Oracle and SQLite column names are the same. Views are entered without a
// rowid, so ROWID does not resolve on them. The caller provides the quoted alias, because the same
// text also goes into the FROM, UPDATE or DELETE clause.
void Worker::addTableSource(Scope& sc, const CatalogTable& t, const QString& alias, int itemIndex,
                            const QString& sqlAlias) {
  Source src;
  src.hasAlias = !alias.isEmpty();
  src.alias = src.hasAlias ? alias : t.name;
  src.schema = t.schema;
  src.sqlAlias = sqlAlias;
  src.hasRowid = !t.isView;
  src.fromItem = itemIndex;
  for (const CatalogColumn& c : t.columns) src.cols.push_back({c.name, c.type, c.name});
  sc.sources.push_back(std::move(src));
}

// Searches from the innermost block outwards and stops at the first scope with a match, so an
// inner column hides an outer one and ambiguity is judged within one scope. Nothing found returns
// false rather than throwing, which lets expr() go on to sequences and stored functions.
bool Worker::resolveName(const Expr& e, Scope& sc, TX& out) {
  const QStringList& parts = e.parts;
  int depth = 0;
  for (Scope* s = &sc; s; s = s->parent, ++depth) {
    int found = -1;
    int foundSource = -1;
    bool rowid = false;
    int matches = 0;
    for (size_t i = 0; i < s->sources.size(); ++i) {
      const Source& src = s->sources[i];
      QString col;
      if (parts.size() == 1) {
        col = parts[0];
      } else if (parts.size() == 2) {
        if (src.alias != parts[0]) continue;
        col = parts[1];
      } else if (parts.size() == 3) {
        // The three-part form names the table itself, so it is valid just for a source without an
        // alias whose schema matches too.
        if (src.hasAlias || src.schema != parts[0] || src.alias != parts[1]) continue;
        col = parts[2];
      } else {
        continue;
      }
      for (size_t c = 0; c < src.cols.size(); ++c) {
        if (src.cols[c].name == col) {
          // The first match counts outright. A further source with the same bare name adds to the
          // count unless the name was merged by USING: in A JOIN B USING (ID), ID is found in A,
          // and B's copy is passed over instead of raising the ambiguity error. A qualified B.ID
          // matches one alias and takes the normal path.
          if (matches == 0 || !(parts.size() == 1 && src.usingCols.contains(col))) {
            if (matches > 0 && parts.size() == 1 && s->sources[foundSource].usingCols.contains(col)) break;
            found = int(c);
            foundSource = int(i);
            ++matches;
          }
          break;
        }
      }
      // ROWID is not in the column list, so it gets its own test. It applies to the qualified form
      // and only when no source has matched yet; the bare form is settled in expr() before this
      // method is called.
      if (col == QLatin1String("ROWID") && src.hasRowid && parts.size() > 1 && foundSource < 0) {
        foundSource = int(i);
        rowid = true;
        matches = 1;
      }
    }
    if (matches > 1)
      throw OraError(918, QStringLiteral("column ambiguously defined"), e.pos);
    if (foundSource >= 0) {
      const Source& src = s->sources[foundSource];
      if (rowid) {
        out.sql = src.rowidSql();
        out.type = OraType();
        out.type.kind = OraKind::Rowid;
      } else {
        out.sql = src.colSql(found);
        out.type = src.cols[found].type;
      }
      // Just columns of the block being translated are noted. A column of an outer block is a
      // constant from this block's view and must not count as a table that an outer join depends
      // on.
      if (depth == 0 && sc.refs) sc.refs->push_back({foundSource, e.outerJoin});
      if (depth > 0 && e.outerJoin)
        throw OraError(1705, QStringLiteral("an outer join cannot be specified on a correlation column"), e.pos);
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Expressions

QString Worker::compare(const TX& a0, const QString& op, const TX& b0) {
  // Copies, because padding rewrites literals. A simple CASE compares one operand with several
  // values, and the padding done for one of them must not show up in the next.
  TX a = a0, b = b0;
  padForChar({&a, &b});
  const Family f = commonFamily({&a, &b});
  const QString x = convertTo(a, f), y = convertTo(b, f);
  const QString plain = x + QLatin1Char(' ') + op + QLatin1Char(' ') + y;
  if (f != Family::Number || (a.exact.isEmpty() && b.exact.isEmpty())) return plain;
  // An expression compares by its exact decimal (1/3*3 = 1 is false, as in Oracle). The comparison of
  // the nearest doubles, which the exact order implies, stays in front, so an index on the other side
  // still serves; for <> it implies nothing.
  const QString exact = QStringLiteral("ora_cmp_exact(%1, %2) %3 0")
                            .arg(a.exact.isEmpty() ? x : a.exact, b.exact.isEmpty() ? y : b.exact, op);
  // Two different decimals can round to the same double, so a strict < on the doubles could reject
  // a pair that really is smaller; the front test is therefore <=. PRICE*3 = 10 becomes
  // (ora_mul(PRICE, 3) = 10 AND ora_cmp_exact(ora_mul_x(PRICE, 3), 10) = 0).
  QString implied;
  if (op == QLatin1String("=") || op == QLatin1String("<=") || op == QLatin1String(">="))
    implied = op;
  else if (op == QLatin1String("<"))
    implied = QStringLiteral("<=");
  else if (op == QLatin1String(">"))
    implied = QStringLiteral(">=");
  if (implied.isEmpty()) return exact;
  return QStringLiteral("(%1 %2 %3 AND %4)").arg(x, implied, y, exact);
}

// Dispatches on the node kind and calls itself for the operands. The scope decides what a name
// means, so the same node can give different SQL before and after block() sets up row numbering.
// Conditions come back with kind Boolean, which block() uses to refuse them in a select list.
TX Worker::expr(const Expr& e, Scope& sc) {
  // Each level of an expression is a frame of this function on the stack. SQLite's own parser gives
  // up long before this depth, so the bound loses nothing that could run and keeps the stack safe.
  if (exprDepth_ >= kMaxExprDepth) unsupported(QStringLiteral("an expression nested this deep"), e.pos);
  // The destructor lowers the depth on each way out, the many returns as well as the exceptions,
  // so the count stays right for sibling expressions.
  struct Level {
    int& depth;
    ~Level() { --depth; }
  } level{++exprDepth_};
  TX r;
  switch (e.kind) {
    case Expr::Number: {
      // Normalises spellings before they go into the SQL: 1.5f becomes 1.5, .5 becomes 0.5 and 12.
      // becomes 12. The digits are passed on as text and the double serves the range test alone.
      QString t = e.text;
      if (t.endsWith(QLatin1Char('f'), Qt::CaseInsensitive) || t.endsWith(QLatin1Char('d'), Qt::CaseInsensitive)) t.chop(1);
      if (t.startsWith(QLatin1Char('.'))) t.prepend(QLatin1Char('0'));
      if (t.endsWith(QLatin1Char('.'))) t.chop(1);
      // NUMBER holds magnitudes below 1E126; SQLite would read a larger literal as infinity.
      if (!(std::fabs(t.toDouble()) < 1e126)) throw OraError(1426, QStringLiteral("numeric overflow"), e.pos);
      r.sql = t;
      r.type = OraType::number();
      r.lit = TX::NumLit;
      return r;
    }
    case Expr::String:
      if (e.text.isEmpty()) {
        // Oracle treats the empty string as NULL. The kind is set to Unknown so that '' does not
        // turn a CASE or NVL into a text expression.
        r.sql = QStringLiteral("NULL");
        r.lit = TX::NullLit;
        r.type = OraType::charType(0);
        r.type.kind = OraKind::Unknown;
        return r;
      }
      r.sql = quoteStr(e.text);
      // A literal is typed CHAR of its own length. It does not act as a CHAR column in
      // padForChar(), which takes its width from operands whose literal kind is None.
      r.type = OraType::charType(int(e.text.size()));
      r.lit = TX::StrLit;
      r.text = e.text;
      return r;
    case Expr::Null:
      r.sql = QStringLiteral("NULL");
      r.lit = TX::NullLit;
      return r;
    case Expr::DateLiteral:
    case Expr::TimestampLiteral: {
      // The literal is parsed and written back, so the SQL holds one normal form whatever spacing
      // the source had. The literal kind stays None: date arithmetic and family() then treat the
      // value as a typed date.
      DateTimeUs v = 0;
      if (!parseIsoText(e.text.trimmed(), v))
        throw OraError(err::DateFormat, QStringLiteral("literal does not match format string"), e.pos);
      const bool ts = e.kind == Expr::TimestampLiteral;
      r.sql = quoteStr(isoText(v, ts));
      r.type = ts ? OraType::timestamp() : OraType::date();
      return r;
    }
    case Expr::Bind:
      // The type stays at its default because a bind's type is not known until it is bound.
      // BindLit tells comparisons and result expressions to follow the other operand.
      r.sql = bindSql(e.text, e.pos);
      r.lit = TX::BindLit;
      return r;
    case Expr::Name: {
      const QStringList& p = e.parts;
      // One-part pseudo-columns are tested before real columns. What follows is tried in a fixed
      // order: column, then sequence, then stored function without parentheses. Changing that
      // order would change which object a shared name reaches.
      if (p.size() == 1) {
        const QString& n = p[0];
        if (n == QLatin1String("ROWNUM")) {
          // A grouped block has two numberings: inside an aggregate ROWNUM counts the rows going
          // in, outside it counts the groups. aggregateDepth chooses between them. If the chosen
          // text is empty, no rows are being numbered at this point.
          r.sql = sc.aggregateDepth == 0 && !sc.rownumOutputSql.isEmpty() ? sc.rownumOutputSql : sc.rownumSql;
          if (r.sql.isEmpty()) unsupported(QStringLiteral("ROWNUM in this position"), e.pos);
          r.type = OraType::number();
          return r;
        }
        if (n == QLatin1String("SYSDATE") || n == QLatin1String("CURRENT_DATE")) {
          r.sql = QStringLiteral("ora_sysdate()");
          r.type = OraType::date();
          return r;
        }
        if (n == QLatin1String("SYSTIMESTAMP") || n == QLatin1String("CURRENT_TIMESTAMP")) {
          r.sql = QStringLiteral("ora_systimestamp()");
          r.type = OraType::timestamp();
          return r;
        }
        if (n == QLatin1String("USER")) {
          r.sql = QStringLiteral("ora_user()");
          r.type = OraType::varchar2(128);
          return r;
        }
        if (n == QLatin1String("UID")) {
          r.sql = QStringLiteral("ora_uid()");
          r.type = OraType::number();
          return r;
        }
        if (n == QLatin1String("LEVEL")) unsupported(QStringLiteral("LEVEL"), e.pos);
        if (n == QLatin1String("ROWID")) {
          // A bare ROWID needs exactly one source with a rowid in this block. With none or several
          // it falls through and is looked up like an ordinary name.
          const Source* only = nullptr;
          int tables = 0;
          for (const Source& s : sc.sources)
            if (s.hasRowid) {
              only = &s;
              ++tables;
            }
          if (tables == 1) {
            r.sql = only->rowidSql();
            r.type.kind = OraKind::Rowid;
            return r;
          }
        }
      }
      if (resolveName(e, sc, r)) return r;
      // The (+) mark belongs to columns, so a marked name that is no column ends here instead of
      // being tried as a sequence or function.
      if (e.outerJoin) invalidIdentifier(p, e.pos);
      // sequence.NEXTVAL / CURRVAL
      QStringList sp = p;
      // The link is taken off a copy, and takeLink() is called just when the name or the statement
      // has a link. The untouched parts are still needed for the stored-function lookup and the
      // error text below.
      const bool linked = !sp.isEmpty() && sp.last().startsWith(QLatin1Char('@'));
      const QString seqLink = linked || !defaultLink_.isEmpty() ? takeLink(sp, e.pos) : QString();
      if (sp.size() >= 2 && sp.size() <= 3 && (sp.last() == QLatin1String("NEXTVAL") || sp.last() == QLatin1String("CURRVAL"))) {
        const QString seqSchema = sp.size() == 3 ? sp[0] : QString();
        const QString seqName = sp[sp.size() - 2];
        const CatalogSequence* seq = cat_.resolveSequence(schema_, seqSchema, seqName);
        if (!seq) throw OraError(err::SequenceNotFound, QStringLiteral("sequence does not exist"), e.pos);
        const bool nextval = sp.last() == QLatin1String("NEXTVAL");
        // A sequence behind a link is named "SCHEMA.NAME@LINK": the session draws it from the link's
        // own allocator.
        QString target = seq->schema + QLatin1Char('.') + seq->name;
        if (!seqLink.isEmpty()) target += QLatin1Char('@') + seqLink;
        r.sql = QStringLiteral("%1(%2)").arg(nextval ? QStringLiteral("ora_nextval") : QStringLiteral("ora_currval"),
                                             quoteStr(target));
        r.type = OraType::number();
        return r;
      }
      bool found = false;
      TX f = storedFunction(e, p, sc, false, found);
      if (found) return f;
      invalidIdentifier(p, e.pos);
    }
    case Expr::Star:
      throw OraError(936, QStringLiteral("missing expression"), e.pos);
    case Expr::Unary: {
      TX a = expr(*e.args[0], sc);
      if (e.op == QLatin1String("+")) return a;
      if (a.lit == TX::NumLit) {
        // The sign is folded into the literal so that it remains a NumLit. For a value that is
        // already -5 the sign is removed instead of added, since "--5" would start a comment in
        // SQL.
        r.sql = a.sql.startsWith(QLatin1Char('-')) ? a.sql.mid(1) : QLatin1Char('-') + a.sql;
        r.lit = TX::NumLit;
      } else if (a.lit == TX::NullLit) {
        r.sql = QStringLiteral("NULL");
        r.lit = TX::NullLit;
      } else {
        r.sql = QStringLiteral("ora_neg(%1)").arg(handed(a));
        r.exact = QStringLiteral("ora_neg_x(%1)").arg(handed(a));
      }
      r.type = OraType::number();
      return r;
    }
    case Expr::Binary: {
      if (e.op == QLatin1String("||")) {
        // Literal NULLs are left out, because in Oracle joining NULL to a text yields the text; if
        // nothing is left, the result is NULL. NULLs that appear at run time are the concern of
        // ora_concat.
        QStringList parts;
        int len = 0;
        bool lob = false;  // with a CLOB operand the result is a CLOB, not bounded by the text limit
        for (const auto& a : e.args) {
          TX x = expr(*a, sc);
          if (x.lit == TX::NullLit) continue;
          parts << asText(x);
          lob = lob || x.type.kind == OraKind::Clob;
          // Adds the bounds in 64 bits and stops at the text limit, so a long chain cannot
          // overflow the int. 'AB' || N with a NUMBER column gives 2 + 40, a VARCHAR2(42). A bind
          // counts as 4000.
          len = int(std::min<qint64>(qint64(len) + (x.lit == TX::BindLit ? 4000 : textLength(x.type)), kMaxTextBytes));
        }
        r.sql = parts.isEmpty() ? QStringLiteral("NULL")
                                : QStringLiteral("%1(%2)").arg(lob ? QStringLiteral("ora_concat_lob") : QStringLiteral("ora_concat"),
                                                              parts.join(QStringLiteral(", ")));
        if (parts.isEmpty()) r.lit = TX::NullLit;
        r.type = lob ? OraType::clob() : varchar(len);
        return r;
      }
      TX a = expr(*e.args[0], sc);
      TX b = expr(*e.args[1], sc);
      // Only typed dates steer the arithmetic towards the date functions; a bind or NULL does not.
      // So D + :1 adds the bind to the date as a number of days.
      const bool ad = a.type.isDateLike() && a.lit == TX::None;
      const bool bd = b.type.isDateLike() && b.lit == TX::None;
      if (e.op == QLatin1String("+")) {
        if (ad && !bd) {
          r.sql = QStringLiteral("ora_date_add(%1, %2)").arg(a.sql, asNumber(b));
          r.type = OraType::date();
          return r;
        }
        if (bd && !ad) {
          r.sql = QStringLiteral("ora_date_add(%1, %2)").arg(b.sql, asNumber(a));
          r.type = OraType::date();
          return r;
        }
        r.sql = QStringLiteral("ora_add");
      } else if (e.op == QLatin1String("-")) {
        // Two dates subtract to a number, with an exact form for the operators above. A date less
        // anything else gives a DATE, and a TIMESTAMP on the left is typed DATE here too.
        if (ad && bd) {
          r.sql = QStringLiteral("ora_date_diff(%1, %2)").arg(a.sql, b.sql);
          r.exact = QStringLiteral("ora_date_diff_x(%1, %2)").arg(a.sql, b.sql);
          r.type = OraType::number();
          return r;
        }
        if (ad) {
          r.sql = QStringLiteral("ora_date_sub(%1, %2)").arg(a.sql, asNumber(b));
          r.type = OraType::date();
          return r;
        }
        r.sql = QStringLiteral("ora_sub");
      } else if (e.op == QLatin1String("*")) {
        r.sql = QStringLiteral("ora_mul");
      } else {
        r.sql = QStringLiteral("ora_div");
      }
      // The operands hand their exact decimals up; this operator's own exact form serves the one above.
      const QString operands = QStringLiteral("(%1, %2)").arg(handed(a), handed(b));
      // At this point r.sql is still the bare function name, so `exact` has to be built before the
      // operands are appended. (A*B)/C becomes ora_div(ora_mul_x(A, B), C): the inner product
      // reaches the division as an exact decimal rather than as a rounded double.
      r.exact = r.sql + QStringLiteral("_x") + operands;
      r.sql += operands;
      r.type = OraType::number();
      return r;
    }
    case Expr::Compare: {
      if (e.args[0]->kind == Expr::Tuple || e.args[1]->kind == Expr::Tuple) {
        if (e.args[0]->kind != Expr::Tuple || e.args[1]->kind != Expr::Subquery)
          unsupported(QStringLiteral("this comparison of lists"), e.pos);
        // A list on the left becomes a row value, and the sub-query must give as many columns:
        // more raise 913, fewer 947. The values are compared as they stand, without the type
        // conversions of compare().
        QStringList l;
        for (const auto& a : e.args[0]->args) l << expr(*a, sc).sql;
        QueryResult q = select(*e.args[1]->query, &sc);
        if (q.cols.size() != size_t(l.size()))
          throw OraError(q.cols.size() > size_t(l.size()) ? 913 : 947,
                         q.cols.size() > size_t(l.size()) ? QStringLiteral("too many values") : QStringLiteral("not enough values"), e.pos);
        r.sql = QStringLiteral("(%1) %2 (%3)").arg(l.join(QStringLiteral(", ")), e.op, q.sql);
        r.type.kind = OraKind::Boolean;
        return r;
      }
      TX a = expr(*e.args[0], sc);
      TX b = expr(*e.args[1], sc);
      r.sql = compare(a, e.op, b);
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::And:
    case Expr::Or: {
      QStringList parts;
      for (const auto& a : e.args) parts << expr(*a, sc).sql;
      // The parentheses keep the group together wherever the caller puts it, such as beside
      // another condition joined with AND.
      r.sql = QLatin1Char('(') + parts.join(e.kind == Expr::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + QLatin1Char(')');
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::Not:
      r.sql = QStringLiteral("NOT (%1)").arg(expr(*e.args[0], sc).sql);
      r.type.kind = OraKind::Boolean;
      return r;
    case Expr::IsNull: {
      if (e.args[0]->kind == Expr::Tuple) unsupported(QStringLiteral("IS NULL on a list"), e.pos);
      TX a = expr(*e.args[0], sc);
      r.sql = QStringLiteral("%1 IS %2NULL").arg(a.sql, e.negated ? QStringLiteral("NOT ") : QString());
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::Between: {
      TX a = expr(*e.args[0], sc), lo = expr(*e.args[1], sc), hi = expr(*e.args[2], sc);
      // All three operands share one padding width and one family. For a DATE column between a
      // text and a bind, both bounds are wrapped in ora_date, so neither end is compared as plain
      // text.
      padForChar({&a, &lo, &hi});
      const Family f = commonFamily({&a, &lo, &hi});
      r.sql = QStringLiteral("%1 %2BETWEEN %3 AND %4")
                  .arg(convertTo(a, f), e.negated ? QStringLiteral("NOT ") : QString(), convertTo(lo, f), convertTo(hi, f));
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::Like: {
      TX a = expr(*e.args[0], sc), p = expr(*e.args[1], sc);
      // LIKE works on text, so a NUMBER or DATE operand is first turned into its Oracle text form.
      // The escape character, when given, takes the same path.
      r.sql = QStringLiteral("%1 %2LIKE %3").arg(asText(a), e.negated ? QStringLiteral("NOT ") : QString(), asText(p));
      if (e.args.size() > 2) r.sql += QStringLiteral(" ESCAPE ") + asText(expr(*e.args[2], sc));
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::InList: {
      if (e.args[0]->kind == Expr::Tuple) {
        QStringList l;
        for (const auto& a : e.args[0]->args) l << expr(*a, sc).sql;
        // SQLite takes a list of rows on the right of IN as a VALUES table, so (A, B) IN ((1, 2),
        // (3, 4)) becomes (A, B) IN (VALUES (1, 2), (3, 4)). Every item has to be a list of the
        // same size as the left side.
        QStringList rows;
        for (size_t i = 1; i < e.args.size(); ++i) {
          const Expr& item = *e.args[i];
          if (item.kind != Expr::Tuple || item.args.size() != size_t(l.size()))
            throw OraError(920, QStringLiteral("invalid relational operator"), item.pos);
          QStringList v;
          for (const auto& a : item.args) v << expr(*a, sc).sql;
          rows << QLatin1Char('(') + v.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        r.sql = QStringLiteral("(%1) %2IN (VALUES %3)")
                    .arg(l.join(QStringLiteral(", ")), e.negated ? QStringLiteral("NOT ") : QString(), rows.join(QStringLiteral(", ")));
        r.type.kind = OraKind::Boolean;
        return r;
      }
      // Entry 0 is the tested value and the rest is the list. One family is found for them
      // together, so a single number in the list makes the text members convert as well. The
      // pointer vectors are built after `xs` is complete, since growth would move its elements.
      std::vector<TX> xs;
      for (const auto& a : e.args) xs.push_back(expr(*a, sc));
      std::vector<TX*> mut;
      for (TX& x : xs) mut.push_back(&x);
      padForChar(mut);
      std::vector<const TX*> ptrs;
      for (const TX& x : xs) ptrs.push_back(&x);
      const Family f = commonFamily(ptrs);
      QStringList items;
      for (size_t i = 1; i < xs.size(); ++i) items << convertTo(xs[i], f);
      r.sql = QStringLiteral("%1 %2IN (%3)").arg(convertTo(xs[0], f), e.negated ? QStringLiteral("NOT ") : QString(), items.join(QStringLiteral(", ")));
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::InSelect:
      r.sql = inSelect(e, sc);
      r.type.kind = OraKind::Boolean;
      return r;
    case Expr::Exists: {
      QueryResult q = select(*e.query, &sc);
      r.sql = QStringLiteral("EXISTS (%1)").arg(q.sql);
      r.type.kind = OraKind::Boolean;
      return r;
    }
    case Expr::Subquery:
      return subqueryValue(*e.query, sc, e.pos);
    case Expr::Call:
      return call(e, sc);
    case Expr::Case: {
      // args[0] is the operand, or null for a searched CASE; WHEN and THEN follow in pairs from
      // index 1. `results` runs parallel to `whens`, with ELSE as one extra entry at the end. The
      // text is assembled after unifyResults(), because that call rewrites the result expressions.
      std::vector<TX> results;
      QStringList whens;
      const bool simple = e.args[0] != nullptr;
      TX operand;
      if (simple) operand = expr(*e.args[0], sc);
      for (size_t i = 1; i + 1 < e.args.size(); i += 2) {
        if (simple) {
          TX v = expr(*e.args[i], sc);
          whens << compare(operand, QStringLiteral("="), v);
        } else {
          whens << expr(*e.args[i], sc).sql;
        }
        results.push_back(expr(*e.args[i + 1], sc));
      }
      if (e.elseExpr) results.push_back(expr(*e.elseExpr, sc));
      OraType type;
      unifyResults(results, &type);
      r.sql = QStringLiteral("CASE");
      for (int i = 0; i < whens.size(); ++i) r.sql += QStringLiteral(" WHEN %1 THEN %2").arg(whens[i], results[i].sql);
      if (e.elseExpr) r.sql += QStringLiteral(" ELSE ") + results.back().sql;
      r.sql += QStringLiteral(" END");
      r.type = type;
      return r;
    }
    case Expr::Tuple:
      unsupported(QStringLiteral("a list of values here"), e.pos);
    case Expr::Cast: {
      TX a = expr(*e.args[0], sc);
      const QString& t = e.text;
      if (t == QLatin1String("NUMBER") || t == QLatin1String("INTEGER") || t == QLatin1String("INT") ||
          t == QLatin1String("DECIMAL") || t == QLatin1String("NUMERIC") || t == QLatin1String("FLOAT") ||
          t == QLatin1String("SMALLINT") || t == QLatin1String("DOUBLE")) {
        const bool integer = t == QLatin1String("INTEGER") || t == QLatin1String("INT") || t == QLatin1String("SMALLINT");
        r.sql = asNumber(a);
        // Rounds when the target type fixes a scale. CAST(A/B AS NUMBER(10,2)) becomes
        // ora_round_num(ora_div_x(A, B), 2), so the rounding starts from the exact quotient. Plain
        // NUMBER is not rounded, nor is a FLOAT, whose precision counts binary digits.
        if (integer || e.typeHasScale || (e.typePrecision > 0 && t != QLatin1String("FLOAT")))
          r.sql = QStringLiteral("ora_round_num(%1, %2)").arg(a.type.kind == OraKind::Number ? handed(a) : r.sql).arg(integer ? 0 : e.typeScale);
        r.type = OraType::number(integer ? 38 : e.typePrecision, integer ? 0 : e.typeScale, integer || e.typeHasScale);
        return r;
      }
      if (t == QLatin1String("VARCHAR2") || t == QLatin1String("VARCHAR") || t == QLatin1String("CHAR") ||
          t == QLatin1String("NVARCHAR2") || t == QLatin1String("NCHAR")) {
        r.sql = asText(a);
        if (e.typeLength <= 0 && t.contains(QLatin1String("VARCHAR")))
          throw OraError(906, QStringLiteral("missing left parenthesis"), e.pos);
        // CHAR and NCHAR without a length mean one character; the VARCHAR forms have just been
        // refused without one.
        const int len = e.typeLength > 0 ? e.typeLength : 1;
        // VARCHAR also ends with CHAR, which is why the second test is there. It leaves CHAR and
        // NCHAR, whose values are blank-padded to their length.
        if (t.endsWith(QLatin1String("CHAR")) && !t.contains(QLatin1String("VARCHAR"))) {
          r.sql = QStringLiteral("ora_rpad(%1, %2)").arg(r.sql).arg(len);
          r.type = OraType::charType(len);
        } else {
          r.type = OraType::varchar2(len);
        }
        return r;
      }
      if (t == QLatin1String("DATE")) {
        r.sql = asDate(a);
        r.type = OraType::date();
        return r;
      }
      if (t == QLatin1String("TIMESTAMP")) {
        r.sql = a.type.kind == OraKind::Timestamp ? a.sql : QStringLiteral("ora_to_timestamp(%1)").arg(a.type.kind == OraKind::Date ? a.sql : asDate(a));
        r.type = OraType::timestamp();
        return r;
      }
      unsupported(QStringLiteral("CAST to %1").arg(t), e.pos);
    }
    case Expr::Extract: {
      // The field name is written into the SQL between quotes exactly as it stands, so it must be
      // one of these names first.
      static const QStringList fields = {QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"),
                                         QStringLiteral("HOUR"), QStringLiteral("MINUTE"), QStringLiteral("SECOND")};
      if (!fields.contains(e.text)) unsupported(QStringLiteral("EXTRACT(%1)").arg(e.text), e.pos);
      TX a = expr(*e.args[0], sc);
      r.sql = QStringLiteral("ora_extract('%1', %2)").arg(e.text, asDate(a));
      r.type = OraType::number();
      return r;
    }
    case Expr::Trim: {
      TX s = expr(*e.args[0], sc);
      // Without a trim character Oracle removes blanks. The text in e.text names the side to trim
      // and is passed on as a literal.
      QString ch = QStringLiteral("' '");
      if (e.args.size() > 1) ch = asText(expr(*e.args[1], sc));
      r.sql = QStringLiteral("ora_trim(%1, '%2', %3)").arg(asText(s), e.text, ch);
      // Trimming can shorten a value, so CHAR becomes VARCHAR2: the result is no longer padded to
      // a fixed length.
      r.type = plain(s.type.isText() ? s.type : varchar(textLength(s.type)));
      if (r.type.kind == OraKind::Char) r.type.kind = OraKind::Varchar2;
      return r;
    }
  }
  throw OraError(936, QStringLiteral("missing expression"), e.pos);
}

// Result expressions of CASE/DECODE/NVL...: the first typed one sets the type; the others convert.
TX Worker::unifyResults(std::vector<TX>& results, OraType* typeOut) {
  // The outcome is in the changed `results` and in typeOut; the returned TX is empty. NULLs and
  // binds do not set the type. For THEN 1 ELSE 'x' the type is NUMBER and the second entry becomes
  // ora_num('x'). If no result has a type, nothing is converted and the type stays Unknown.
  OraType type;
  for (const TX& x : results)
    if (x.lit != TX::NullLit && x.lit != TX::BindLit && x.type.kind != OraKind::Unknown) {
      type = plain(x.type);
      break;
    }
  Family f = familyOfType(type);
  // Text results take the longest bound: 'AB' and 'WXYZ' give VARCHAR2(4). CHAR turns into
  // VARCHAR2 because the branches may differ in length, and a CLOB as the first typed result keeps
  // the whole a CLOB.
  int maxLen = 0;
  for (TX& x : results) {
    if (f != Family::Unknown && familyOfType(x.type) != f) x.sql = convertTo(x, f);
    if (f == Family::Text) maxLen = std::max(maxLen, x.lit == TX::NullLit ? 0 : textLength(x.type));
  }
  if (f == Family::Text) {
    type.kind = type.kind == OraKind::Clob ? OraKind::Clob : OraKind::Varchar2;
    type.length = std::max(maxLen, 1);
  }
  if (typeOut) *typeOut = type;
  return TX();
}

TX Worker::subqueryValue(const Select& q, Scope& sc, int pos) {
  // The current scope becomes the parent, which is what lets the sub-query refer to columns of the
  // surrounding block. As a value it must have exactly one column.
  QueryResult res = select(q, &sc);
  if (res.cols.size() != 1) throw OraError(913, QStringLiteral("too many values"), pos);
  TX r;
  r.sql = QLatin1Char('(') + res.sql + QLatin1Char(')');
  r.type = res.cols[0].type;
  return r;
}

QString Worker::inSelect(const Expr& e, Scope& sc) {
  const QString neg = e.negated ? QStringLiteral("NOT ") : QString();
  QueryResult q = select(*e.query, &sc);
  if (e.args[0]->kind == Expr::Tuple) {
    QStringList l;
    for (const auto& a : e.args[0]->args) l << expr(*a, sc).sql;
    if (q.cols.size() != size_t(l.size()))
      throw OraError(q.cols.size() > size_t(l.size()) ? 913 : 947,
                     q.cols.size() > size_t(l.size()) ? QStringLiteral("too many values") : QStringLiteral("not enough values"), e.pos);
    return QStringLiteral("(%1) %2IN (%3)").arg(l.join(QStringLiteral(", ")), neg, q.sql);
  }
  if (q.cols.size() != 1) throw OraError(913, QStringLiteral("too many values"), e.pos);
  TX a = expr(*e.args[0], sc);
  TX c;
  c.type = q.cols[0].type;
  const Family fa = family(a), fc = family(c);
  // When the left side is a number or date and the sub-query gives text, it is the sub-query's
  // column that must convert. That cannot be done from outside, so the query is wrapped and its
  // column read through ora_num or ora_date.
  if (fa == Family::Number && fc == Family::Text)
    return QStringLiteral("%1 %2IN (SELECT ora_num(%3) FROM (%4))").arg(a.sql, neg, quoteId(q.cols[0].sqlName), q.sql);
  if (fa == Family::Date && fc == Family::Text)
    return QStringLiteral("%1 %2IN (SELECT ora_date(%3) FROM (%4))").arg(a.sql, neg, quoteId(q.cols[0].sqlName), q.sql);
  // The opposite case converts the left value: a bind or text against a NUMBER column gives
  // ora_num(...) IN (...). Where both sides agree, f stays Unknown and the value goes out
  // unchanged.
  Family f = Family::Unknown;
  if (fc == Family::Number && fa != Family::Number) f = Family::Number;
  if (fc == Family::Date && fa != Family::Date) f = Family::Date;
  return QStringLiteral("%1 %2IN (%3)").arg(convertTo(a, f), neg, q.sql);
}

// The text starts with a blank so callers can append it straight to the function call. The ORDER
// BY is built without an output list, because in a window a number or alias does not refer to a
// select-list column.
QString Worker::overClause(const Over& o, Scope& sc) {
  QStringList parts;
  if (!o.partitionBy.empty()) {
    QStringList p;
    for (const auto& x : o.partitionBy) p << expr(*x, sc).sql;
    parts << QStringLiteral("PARTITION BY ") + p.join(QStringLiteral(", "));
  }
  if (!o.orderBy.empty()) parts << orderByClause(o.orderBy, sc, nullptr);
  // Without an explicit frame nothing is written, and SQLite's default frame applies. The offsets
  // of the bounds are ordinary expressions and are translated in the same scope.
  if (o.hasFrame) {
    auto bound = [&](const WindowFrameBound& b) {
      switch (b.kind) {
        case WindowFrameBound::UnboundedPreceding: return QStringLiteral("UNBOUNDED PRECEDING");
        case WindowFrameBound::UnboundedFollowing: return QStringLiteral("UNBOUNDED FOLLOWING");
        case WindowFrameBound::CurrentRow: return QStringLiteral("CURRENT ROW");
        case WindowFrameBound::Preceding: return expr(*b.offset, sc).sql + QStringLiteral(" PRECEDING");
        case WindowFrameBound::Following: return expr(*b.offset, sc).sql + QStringLiteral(" FOLLOWING");
      }
      return QString();
    };
    QString f = o.rows ? QStringLiteral("ROWS ") : QStringLiteral("RANGE ");
    if (o.between) f += QStringLiteral("BETWEEN %1 AND %2").arg(bound(o.start), bound(o.end));
    else f += bound(o.start);
    parts << f;
  }
  return QStringLiteral(" OVER (%1)").arg(parts.join(QLatin1Char(' ')));
}

// Decides who translates a call: first special(), then the builtins() table, then the stored
// routines in the registry. A built-in name therefore wins over a stored function of the same name
// when it is called without a qualifier.
TX Worker::call(const Expr& e, Scope& sc) {
  const QStringList& p = e.parts;
  QString name = p.join(QLatin1Char('.'));
  if (p.size() == 2 && p[0] == QLatin1String("DBMS_LOB")) name = p.join(QLatin1Char('.'));
  else if (p.size() == 3 && p[0] == QLatin1String("SYS") && p[1] == QLatin1String("DBMS_LOB")) name = p.mid(1).join(QLatin1Char('.'));
  // Qualified names other than DBMS_LOB skip the built-ins, so PKG.SUBSTR reaches the routine of
  // that package and not the built-in SUBSTR.
  if (p.size() == 1 || name.startsWith(QLatin1String("DBMS_LOB."))) {
    if (specialFunctions().contains(name)) return special(e, name, sc);
    auto it = builtins().constFind(name);
    if (it != builtins().constEnd()) {
      if (e.over) unsupported(QStringLiteral("%1 with OVER").arg(name), e.pos);
      return builtin(e, *it, sc);
    }
  }
  if (e.over) invalidIdentifier(p, e.pos);
  bool found = false;
  TX r = storedFunction(e, p, sc, true, found);
  if (found) return r;
  invalidIdentifier(p, e.pos);
}

// `found` separates "no such routine" from a translated call: the caller then raises its own
// error. expr() uses it for a name without parentheses, where the number of arguments is taken as
// zero.
TX Worker::storedFunction(const Expr& e, const QStringList& p, Scope& sc, bool hasParens, bool& found) {
  found = false;
  const int argc = hasParens ? int(e.args.size()) : 0;
  QStringList candidates;
  const QString joined = p.join(QLatin1Char('.'));
  // The candidates are tried in order: the current schema comes before the fallback schema. A
  // two-part name is first read as schema and function and after that as package and function in
  // those two schemas.
  if (p.size() == 1) {
    candidates << schema_ + QLatin1Char('.') + joined << QStringLiteral("ZORDA.") + joined;
  } else if (p.size() == 2) {
    candidates << joined << schema_ + QLatin1Char('.') + joined << QStringLiteral("ZORDA.") + joined;
  } else if (p.size() == 3) {
    candidates << joined;
  }
  for (const QString& c : candidates) {
    // The first candidate whose name exists decides. If it has no form with this number of
    // arguments, that is an error, and later candidates are not tried.
    if (!reg_.hasName(c)) continue;
    const Routine* rt = reg_.find(c, argc);
    if (!rt) throw OraError(6553, QStringLiteral("PLS-306: wrong number or types of arguments in call to '%1'").arg(p.last()), e.pos);
    if (!rt->isFunction || rt->isRowFunction)
      throw OraError(904, QStringLiteral("%1: invalid identifier").arg(quoteId(joined)), e.pos);
    // A function called from SQL has nowhere to return an OUT value, so one parameter that is not
    // IN rules the routine out.
    for (const RoutineParam& prm : rt->params)
      if (prm.mode != ParamMode::In)
        throw OraError(6572, QStringLiteral("Function %1 has out arguments").arg(p.last()), e.pos);
    QStringList args;
    // ora_call receives the full routine name first and the arguments after it, as in
    // ora_call('APP.PKG.FN', A, ora_num(B)). An argument is converted when its family differs from
    // the parameter's, which includes binds; parameters of an Unknown family take the value as it
    // is.
    args << quoteStr(rt->fullName);
    if (hasParens)
      for (size_t i = 0; i < e.args.size(); ++i) {
        TX a = expr(*e.args[i], sc);
        const OraType& pt = rt->params[i].type;
        const Family pf = familyOfType(pt);
        args << (pf != Family::Unknown && family(a) != pf ? convertTo(a, pf) : a.sql);
      }
    found = true;
    TX r;
    r.sql = QStringLiteral("ora_call(%1)").arg(args.join(QStringLiteral(", ")));
    r.type = plain(rt->returnType);
    return r;
  }
  return TX();
}

TX Worker::builtin(const Expr& e, const BuiltinSpec& spec, Scope& sc) {
  const int n = int(e.args.size());
  if (n < spec.minArgs || n > spec.maxArgs || e.star || e.distinct)
    throw OraError(909, QStringLiteral("invalid number of arguments"), e.pos);
  QStringList args;
  std::vector<TX> xs;
  // For an argument beyond the end of the letters the last letter is used again, so "s" covers the
  // three arguments of TRANSLATE.
  const int kinds = int(strlen(spec.args));
  for (int i = 0; i < n; ++i) {
    TX a = expr(*e.args[i], sc);
    const char k = spec.args[std::min(i, kinds - 1)];
    if (k == 'n') args << asNumber(a);
    else if (k == 's') args << asText(a);
    else if (k == 'd') args << asDate(a);
    else args << a.sql;
    xs.push_back(std::move(a));
  }
  TX r;
  r.sql = QStringLiteral("%1(%2)").arg(QLatin1String(spec.sqlite), args.join(QStringLiteral(", ")));
  switch (spec.result) {
    case 'n': r.type = OraType::number(); break;
    case 'd': r.type = OraType::date(); break;
    case 't': r.type = OraType::timestamp(); break;
    case 'c': r.type = OraType::varchar2(1); break;
    case 'u': r.type = OraType::varchar2(256); break;
    case 'v': r.type = OraType::varchar2(4000); break;
    case 'l': r.type = OraType::clob(); break;
    case 'r': {
      // Two hex digits make one byte, rounded up: a text of at most 7 characters gives (7 + 1) / 2
      // = 4 bytes.
      const int len = xs[0].lit == TX::BindLit ? 4000 : textLength(xs[0].type);
      r.type.kind = OraKind::Raw;
      r.type.length = std::max(1, (len + 1) / 2);
      break;
    }
    case 's': {
      // The result is taken to be no longer than the first argument, and a CLOB stays a CLOB.
      // SUBSTR('ABCDEFGH', 2, 3) starts from 8 and is narrowed by the literal length to
      // VARCHAR2(3).
      int len = textLength(xs[0].type);
      if (xs[0].lit == TX::BindLit) len = 4000;
      if (xs[0].type.kind == OraKind::Clob) {
        r.type = OraType::clob();
        break;
      }
      // SUBSTR(x, a, n) with literal n is at most n long
      if (QLatin1String(spec.sqlite) == QLatin1String("ora_substr") && n == 3 && xs[2].lit == TX::NumLit)
        len = std::min(len, std::max(1, xs[2].sql.toInt()));
      r.type = varchar(len);
      break;
    }
  }
  return r;
}

// Handles the functions whose arguments influence one another, in three stages: analytic-only
// functions, aggregates with or without OVER, and scalar functions. The branches check the
// argument count through argc() before they index the translated list.
TX Worker::special(const Expr& e, const QString& name, Scope& sc) {
  const int n = int(e.args.size());
  // The star is accepted for COUNT alone; COUNT(*) then skips this check in its own branch.
  auto argc = [&](int lo, int hi) {
    if (n < lo || n > hi || (e.star && name != QLatin1String("COUNT")))
      throw OraError(909, QStringLiteral("invalid number of arguments"), e.pos);
  };
  // Translates the arguments when called, not before: an aggregate has to raise aggregateDepth
  // first, or a ROWNUM among its arguments would pick the wrong numbering.
  auto args = [&]() {
    std::vector<TX> v;
    for (const auto& a : e.args) v.push_back(expr(*a, sc));
    return v;
  };
  TX r;
  const bool analyticOnly = name == QLatin1String("ROW_NUMBER") || name == QLatin1String("RANK") ||
                            name == QLatin1String("DENSE_RANK") || name == QLatin1String("LAG") ||
                            name == QLatin1String("LEAD") || name == QLatin1String("FIRST_VALUE") ||
                            name == QLatin1String("LAST_VALUE") || name == QLatin1String("NTILE");
  if (analyticOnly) {
    if (!e.over) throw OraError(30484, QStringLiteral("missing OVER clause for this analytic function"), e.pos);
    std::vector<TX> v = args();
    QStringList a;
    for (const TX& x : v) a << x.sql;
    // These functions exist in SQLite under the same lower-cased names, so what is left to do is
    // check the count, convert arguments and work out the type.
    if (name == QLatin1String("ROW_NUMBER") || name == QLatin1String("RANK") || name == QLatin1String("DENSE_RANK")) {
      argc(0, 0);
      r.type = OraType::number();
    } else if (name == QLatin1String("NTILE")) {
      argc(1, 1);
      a[0] = asNumber(v[0]);
      r.type = OraType::number();
    } else if (name == QLatin1String("LAG") || name == QLatin1String("LEAD")) {
      argc(1, 3);
      r.type = plain(v[0].type);
      if (n > 1) a[1] = asNumber(v[1]);
      if (n > 2) {
        // The default of LAG and LEAD appears in the same result column as the value, so it is
        // converted to the value's family: LAG(N, 1, '0') on a NUMBER gets ora_num('0').
        const Family f = family(v[0]);
        if (f != Family::Unknown && family(v[2]) != f) a[2] = convertTo(v[2], f);
      }
    } else {
      argc(1, 1);
      r.type = plain(v[0].type);
    }
    r.sql = QStringLiteral("%1(%2)").arg(name.toLower(), a.join(QStringLiteral(", "))) + overClause(*e.over, sc);
    return r;
  }
  if (name == QLatin1String("SYSDATE")) unsupported(QStringLiteral("SYSDATE()"), e.pos);
  if (!e.withinGroup.empty() && name != QLatin1String("LISTAGG"))
    unsupported(QStringLiteral("WITHIN GROUP for %1").arg(name), e.pos);
  if (isAggregateName(name)) {
    // Raises the depth for the rest of this block and lowers it again on return or exception. An
    // analytic call is not counted, because it works on the rows the block gives and not on the
    // rows going into a group.
    struct Depth {
      Scope& sc;
      bool on;
      Depth(Scope& s, bool o) : sc(s), on(o) { if (on) ++sc.aggregateDepth; }
      ~Depth() { if (on) --sc.aggregateDepth; }
    } depth(sc, !e.over);
    QString fn;
    QString arg;
    if (name == QLatin1String("LISTAGG")) {
      argc(1, 2);
      std::vector<TX> v = args();
      QStringList a;
      // ora_listagg takes the value and the separator, then a pair for each sort key: the key and
      // 1 for descending or 0 for ascending. LISTAGG(N, ',') WITHIN GROUP (ORDER BY D DESC) ends
      // in ..., D, 1).
      a << asText(v[0]) << (n > 1 ? asText(v[1]) : QStringLiteral("NULL"));
      for (const OrderItem& oi : e.withinGroup) {
        a << expr(*oi.expr, sc).sql << (oi.descending ? QStringLiteral("1") : QStringLiteral("0"));
        // The pairs have no room for the position of NULLs. An explicit NULLS clause is accepted
        // when it repeats Oracle's default, FIRST for descending and LAST for ascending, and is
        // refused otherwise.
        if (oi.nulls != 0 && (oi.nulls == 1) != oi.descending)
          unsupported(QStringLiteral("NULLS FIRST/LAST in LISTAGG"), e.pos);
      }
      r.sql = QStringLiteral("ora_listagg(%1)").arg(a.join(QStringLiteral(", ")));
      if (e.distinct) unsupported(QStringLiteral("LISTAGG(DISTINCT ...)"), e.pos);
      if (e.over) {
        if (!e.over->orderBy.empty() || e.over->hasFrame) unsupported(QStringLiteral("LISTAGG with ORDER BY in OVER"), e.pos);
        r.sql += overClause(*e.over, sc);
      }
      r.type = OraType::varchar2(4000);
      return r;
    }
    if (name == QLatin1String("COUNT")) {
      if (e.star) {
        arg = QStringLiteral("*");
      } else {
        argc(1, 1);
        arg = expr(*e.args[0], sc).sql;
      }
      r.type = OraType::number();
      // SQLite does not allow DISTINCT in a window function, so this combination has a function of
      // its own. For the other aggregates it is refused further down.
      if (e.distinct && e.over) {
        if (!e.over->orderBy.empty()) unsupported(QStringLiteral("COUNT(DISTINCT ...) OVER with ORDER BY"), e.pos);
        r.sql = QStringLiteral("ora_count_distinct(%1)").arg(arg) + overClause(*e.over, sc);
        return r;
      }
      fn = QStringLiteral("count");
    } else {
      argc(1, 1);
      TX a = expr(*e.args[0], sc);
      if (name == QLatin1String("SUM") || name == QLatin1String("AVG")) {
        fn = name == QLatin1String("SUM") ? QStringLiteral("ora_sum") : QStringLiteral("ora_avg");
        // A window or DISTINCT keeps its arguments in a table of SQLite's, where no exact decimal
        // survives: those take the number.
        arg = a.type.kind == OraKind::Number || a.lit == TX::NumLit ? (e.distinct || e.over ? a.sql : handed(a)) : asNumber(a);
        r.type = OraType::number();
      } else {
        // MIN and MAX keep the type of their argument, and plain() cuts the tie to the base
        // column, since the result can be NULL for an empty group.
        fn = name.toLower();
        arg = a.sql;
        r.type = plain(a.type);
      }
    }
    if (e.distinct && e.over) unsupported(QStringLiteral("%1(DISTINCT ...) OVER").arg(name), e.pos);
    r.sql = QStringLiteral("%1(%2%3)").arg(fn, e.distinct ? QStringLiteral("DISTINCT ") : QString(), arg);
    if (e.over) r.sql += overClause(*e.over, sc);
    return r;
  }
  if (e.over) unsupported(QStringLiteral("%1 with OVER").arg(name), e.pos);
  if (e.distinct || e.star) throw OraError(909, QStringLiteral("invalid number of arguments"), e.pos);

  if (name == QLatin1String("NVL")) {
    argc(2, 2);
    std::vector<TX> v = args();
    // The first argument sets the type unless it is NULL, a bind or untyped, in which case the
    // second does. NVL(:1, 0) is therefore a NUMBER and becomes coalesce(ora_num(?1), 0).
    OraType t = v[0].lit == TX::NullLit || v[0].lit == TX::BindLit || v[0].type.kind == OraKind::Unknown ? v[1].type : v[0].type;
    const Family f = familyOfType(t);
    QString a = v[0].sql, b = v[1].sql;
    if (f != Family::Unknown) {
      if (family(v[0]) != f) a = convertTo(v[0], f);
      if (family(v[1]) != f) b = convertTo(v[1], f);
    }
    r.sql = QStringLiteral("coalesce(%1, %2)").arg(a, b);
    r.type = plain(t);
    // The length must hold whichever value is chosen, so the larger bound is used; a literal NULL
    // as second argument adds nothing.
    if (f == Family::Text) r.type.length = std::max(textLength(v[0].type), v[1].lit == TX::NullLit ? 0 : textLength(v[1].type));
    if (r.type.kind == OraKind::Char && v[1].type.kind != OraKind::Char) r.type.kind = OraKind::Varchar2;
    return r;
  }
  if (name == QLatin1String("NVL2")) {
    argc(3, 3);
    std::vector<TX> v = args();
    // The first argument is just tested for NULL and keeps its own type. Only the two results have
    // to agree, so they go to unifyResults() without it.
    std::vector<TX> res = {v[1], v[2]};
    OraType t;
    unifyResults(res, &t);
    r.sql = QStringLiteral("CASE WHEN %1 IS NOT NULL THEN %2 ELSE %3 END").arg(v[0].sql, res[0].sql, res[1].sql);
    r.type = t;
    return r;
  }
  if (name == QLatin1String("NULLIF")) {
    argc(2, 2);
    std::vector<TX> v = args();
    // The two arguments meet in a common family for the comparison, while the reported type is
    // that of the first argument.
    const Family f = commonFamily({&v[0], &v[1]});
    r.sql = QStringLiteral("nullif(%1, %2)").arg(convertTo(v[0], f), convertTo(v[1], f));
    r.type = plain(v[0].type);
    return r;
  }
  if (name == QLatin1String("COALESCE")) {
    argc(2, 1000);
    std::vector<TX> v = args();
    OraType t;
    unifyResults(v, &t);
    QStringList a;
    for (const TX& x : v) a << x.sql;
    r.sql = QStringLiteral("coalesce(%1)").arg(a.join(QStringLiteral(", ")));
    r.type = t;
    return r;
  }
  if (name == QLatin1String("DECODE")) {
    argc(3, 1000);
    std::vector<TX> v = args();
    // expr and the searches compare in the type of the first search (a NULL first search: expr's)
    Family f = family(v[1]);
    if (f == Family::Unknown) f = family(v[0]);
    if (f == Family::Text && family(v[0]) == Family::Unknown) f = Family::Unknown;
    std::vector<TX> results;
    QStringList whens;
    // Searches and results come in pairs from index 1. DECODE(X, 1, 'a', 2, 'b', 'c') has n = 6:
    // the pairs start at 1 and 3, and the last argument is left over as the default.
    for (int i = 1; i + 1 < n; i += 2) {
      if (v[i].lit == TX::NullLit) {
        whens << QStringLiteral("%1 IS NULL").arg(v[0].sql);
      } else {
        Family pf = f;
        if (pf == Family::Unknown) pf = commonFamily({&v[0], &v[i]});
        // Fresh copies for each pair, so padding the expression's literal for one search does not
        // carry over to the next. The comparison uses IS rather than =, because DECODE regards two
        // NULLs as equal.
        TX x = v[0], s = v[i];
        padForChar({&x, &s});
        whens << QStringLiteral("%1 IS %2").arg(convertTo(x, pf), convertTo(s, pf));
      }
      results.push_back(v[i + 1]);
    }
    // An even count means one argument is left after the pairs. Without a default the CASE has no
    // ELSE and yields NULL.
    const bool hasDefault = n % 2 == 0;
    if (hasDefault) results.push_back(v[n - 1]);
    OraType t;
    if (results[0].lit == TX::NullLit) {
      // Oracle: a NULL first result makes DECODE a VARCHAR2
      t = OraType::varchar2(1);
      int len = 1;
      for (TX& x : results) {
        if (x.lit != TX::NullLit) len = std::max(len, textLength(x.type));
        x.sql = asText(x);
      }
      t.length = len;
    } else {
      unifyResults(results, &t);
    }
    r.sql = QStringLiteral("CASE");
    for (int i = 0; i < whens.size(); ++i) r.sql += QStringLiteral(" WHEN %1 THEN %2").arg(whens[i], results[i].sql);
    if (hasDefault) r.sql += QStringLiteral(" ELSE ") + results.back().sql;
    r.sql += QStringLiteral(" END");
    r.type = t;
    return r;
  }
  if (name == QLatin1String("GREATEST") || name == QLatin1String("LEAST")) {
    argc(1, 1000);
    std::vector<TX> v = args();
    // The first argument decides the family and the others convert to it. For text the length is
    // the largest bound among the arguments.
    Family f = family(v[0]);
    QStringList a;
    int len = 0;
    for (const TX& x : v) {
      a << (f != Family::Unknown && family(x) != f ? convertTo(x, f) : x.sql);
      len = std::max(len, textLength(x.type));
    }
    r.sql = QStringLiteral("%1(%2)").arg(name == QLatin1String("GREATEST") ? QStringLiteral("ora_greatest") : QStringLiteral("ora_least"),
                                          a.join(QStringLiteral(", ")));
    r.type = plain(v[0].type);
    if (f == Family::Text) r.type = varchar(len);
    return r;
  }
  if (name == QLatin1String("TO_CHAR") || name == QLatin1String("TO_NCHAR") || name == QLatin1String("TO_CLOB")) {
    argc(1, name == QLatin1String("TO_CLOB") ? 1 : 3);
    std::vector<TX> v = args();
    // Three ways from here: number, date or text. A bind or NULL without a mask stays Unknown and
    // takes the text way; with a mask it is read as a number unless a literal mask contains a date
    // element, so 'DD/MM' chooses the date and '999' the number.
    Family f = family(v[0]);
    if (f == Family::Unknown && n > 1) {
      // a bind or NULL formatted with a mask: the mask tells a date from a number
      f = Family::Number;
      if (v[1].lit == TX::StrLit) {
        const QString m = e.args[1]->text.toUpper();
        for (const char* k : {"YY", "MM", "DD", "HH", "MON", "DAY", "RR", "SS", "MI:"})
          if (m.contains(QLatin1String(k))) f = Family::Date;
      }
    }
    QStringList a;
    for (const TX& x : v) a << x.sql;
    if (f == Family::Number) {
      a[0] = v[0].type.kind == OraKind::Number ? handed(v[0]) : asNumber(v[0]);
      for (int i = 1; i < n; ++i) a[i] = asText(v[i]);
      r.sql = QStringLiteral("ora_to_char_num(%1)").arg(a.join(QStringLiteral(", ")));
      int len = 40;
      // A literal mask bounds the result: one character per mask character and one more for the
      // sign. Without a literal mask the general bound stays.
      if (n > 1 && v[1].lit == TX::StrLit) len = int(e.args[1]->text.size()) + 1;
      r.type = varchar(len);
    } else if (f == Family::Date) {
      a[0] = asDate(v[0]);
      r.sql = QStringLiteral("ora_to_char_date(%1)").arg(a.join(QStringLiteral(", ")));
      int len = 20;
      if (n > 1 && v[1].lit == TX::StrLit) {
        // MONTH and DAY stand for names of up to nine letters, so each is replaced by nine
        // characters before measuring. 'DD MONTH YYYY' has 13 characters and gives a length of 17.
        QString m = e.args[1]->text.toUpper();
        m.replace(QLatin1String("MONTH"), QLatin1String("123456789"));
        m.replace(QLatin1String("DAY"), QLatin1String("123456789"));
        len = int(m.size());
      }
      r.type = varchar(len);
    } else {
      if (n > 1) unsupported(QStringLiteral("TO_CHAR of text with a format"), e.pos);
      r.sql = QStringLiteral("ora_to_char_text(%1)").arg(v[0].sql);
      r.type = plain(v[0].type);
      if (r.type.kind == OraKind::Unknown) r.type = OraType::varchar2(4000);
    }
    // TO_CLOB converts in the same way as TO_CHAR and differs in the reported type alone, which is
    // why it is overwritten last.
    if (name == QLatin1String("TO_CLOB")) r.type = OraType::clob();
    return r;
  }
  if (name == QLatin1String("ROUND") || name == QLatin1String("TRUNC")) {
    argc(1, 2);
    std::vector<TX> v = args();
    const bool round = name == QLatin1String("ROUND");
    // The kind of the first argument selects the function: dates take a format as second argument,
    // numbers a count of digits. Numbers are handed over in exact form, so the rounding does not
    // work on an already rounded double.
    if (family(v[0]) == Family::Date) {
      r.sql = QStringLiteral("%1(%2%3)").arg(round ? QStringLiteral("ora_round_date") : QStringLiteral("ora_trunc_date"), v[0].sql,
                                              n > 1 ? QStringLiteral(", ") + asText(v[1]) : QString());
      r.type = OraType::date();
    } else if (v[0].lit == TX::BindLit) {
      // A bind's type is known only when it is bound: a date takes the date form at run time.
      r.sql = QStringLiteral("%1(%2%3)").arg(round ? QStringLiteral("ora_round_any") : QStringLiteral("ora_trunc_any"), v[0].sql,
                                              n > 1 ? QStringLiteral(", ") + v[1].sql : QString());
      r.type = v[0].type;  // as unknown as the bind itself
    } else {
      r.sql = QStringLiteral("%1(%2%3)").arg(round ? QStringLiteral("ora_round_num") : QStringLiteral("ora_trunc_num"),
                                              v[0].type.kind == OraKind::Number ? handed(v[0]) : asNumber(v[0]),
                                              n > 1 ? QStringLiteral(", ") + asNumber(v[1]) : QString());
      r.type = OraType::number();
    }
    return r;
  }
  if (name == QLatin1String("LPAD") || name == QLatin1String("RPAD")) {
    argc(2, 3);
    std::vector<TX> v = args();
    QStringList a;
    a << asText(v[0]) << asNumber(v[1]);
    if (n > 2) a << asText(v[2]);
    r.sql = QStringLiteral("%1(%2)").arg(name == QLatin1String("LPAD") ? QStringLiteral("ora_lpad") : QStringLiteral("ora_rpad"),
                                          a.join(QStringLiteral(", ")));
    // The target length is the result's length, so a literal gives a tight type: LPAD(X, 10) is
    // VARCHAR2(10). Otherwise the length is not known here and 4000 is assumed.
    r.type = OraType::varchar2(4000);
    if (v[1].lit == TX::NumLit) r.type = varchar(int(v[1].sql.toDouble()));
    return r;
  }
  if (name == QLatin1String("REPLACE")) {
    argc(2, 3);
    std::vector<TX> v = args();
    QStringList a;
    for (const TX& x : v) a << asText(x);
    r.sql = QStringLiteral("ora_replace(%1)").arg(a.join(QStringLiteral(", ")));
    int len = v[0].lit == TX::BindLit ? 4000 : textLength(v[0].type);
    // The text can grow only if the replacement may be longer than what it replaces. 'AB' to 'X'
    // keeps the length of the source, while 'A' to 'XY' gives 4000. A search text that is no
    // literal counts as one character, the worst case.
    if (n > 2 && v[2].lit != TX::NullLit) {
      const int from = v[1].lit == TX::StrLit ? textLength(v[1].type) : 1;
      const int to = v[2].lit == TX::BindLit ? 4000 : textLength(v[2].type);
      if (to > from) len = 4000;
    }
    r.type = v[0].type.kind == OraKind::Clob ? OraType::clob() : varchar(len);
    return r;
  }
  if (name == QLatin1String("REGEXP_LIKE")) {
    argc(2, 3);
    std::vector<TX> v = args();
    QStringList a;
    for (const TX& x : v) a << asText(x);
    r.sql = QStringLiteral("ora_regexp_like(%1)").arg(a.join(QStringLiteral(", ")));
    // Typed Boolean, so it works as a condition, and block() refuses it as a select-list column.
    r.type.kind = OraKind::Boolean;
    return r;
  }
  invalidIdentifier(e.parts, e.pos);
}

// ---------------------------------------------------------------------------------------------
// Queries

QString Worker::orderByClause(const std::vector<OrderItem>& items, Scope& sc, const std::vector<SrcCol>* outputs) {
  QStringList parts;
  for (const OrderItem& oi : items) {
    QString term;
    const Expr& x = *oi.expr;
    // With an output list, a number is a 1-based position and not a value: ORDER BY 2 sorts by the
    // second column, while 0, 1.5 or a number past the end is an error. Window clauses pass no
    // list and skip this.
    if (outputs && x.kind == Expr::Number) {
      bool ok = false;
      const int pos = x.text.toInt(&ok);
      if (!ok || pos < 1 || pos > int(outputs->size()))
        throw OraError(1785, QStringLiteral("ORDER BY item must be the number of a SELECT-list expression"), x.pos);
      term = QString::number(pos);
    } else if (outputs && x.kind == Expr::Name && x.parts.size() == 1) {
      // A bare name is matched with the output columns before the sources, so an alias wins over a
      // table column of the same name. The term becomes the position, which stays correct even
      // when the SQLite name had to be changed, as in ID_2. Of equal names the first is taken.
      int match = -1;
      for (size_t i = 0; i < outputs->size(); ++i)
        if ((*outputs)[i].name == x.parts[0]) {
          if (match < 0) match = int(i);
        }
      if (match >= 0) term = QString::number(match + 1);
    }
    if (term.isEmpty()) term = expr(x, sc).sql;
    // Oracle: NULLs sort high (last ascending, first descending) unless told otherwise
    const bool nullsFirst = oi.nulls == 0 ? oi.descending : oi.nulls == 1;
    term += oi.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // The NULLS part is written on every term, because SQLite sorts NULLs low by default and
    // Oracle sorts them high.
    term += nullsFirst ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST");
    parts << term;
  }
  return QStringLiteral("ORDER BY ") + parts.join(QStringLiteral(", "));
}

// A member with its own ORDER BY, LIMIT or WITH is put in a sub-select, since SQLite allows those
// clauses just around the whole compound.
QString Worker::wrapMember(const QueryResult& r) {
  if (r.compoundSafe) return r.sql;
  return QStringLiteral("SELECT * FROM (%1)").arg(r.sql);
}

QueryResult Worker::select(const Select& s, Scope* parent) {
  Scope withScope;
  withScope.parent = parent;
  // Without a WITH clause the parent scope is used directly; otherwise withScope goes in between
  // and carries the named queries. It lives until this method returns, which covers the blocks
  // that refer to it.
  Scope* scope = parent;
  QStringList withParts;
  if (!s.with.empty()) {
    scope = &withScope;
    for (const CommonTable& ct : s.with) {
      // A query's name is entered after its own text has been translated, so each WITH query sees
      // the ones before it and not itself.
      QueryResult q = select(*ct.query, &withScope);
      CteInfo info;
      info.sqlName = QStringLiteral("%1_w%2").arg(ct.name).arg(++counter_);
      info.cols = q.cols;
      if (!ct.columns.isEmpty()) {
        if (size_t(ct.columns.size()) != q.cols.size())
          throw OraError(32038, QStringLiteral("number of WITH clause column names does not match number of elements in select list"), ct.pos);
        // The column list changes the Oracle names alone. The SQL text of the query keeps its own
        // column names, so sqlName must stay as it was.
        for (int i = 0; i < ct.columns.size(); ++i) info.cols[i].name = ct.columns[i];
      }
      withParts << QStringLiteral("%1 AS (%2)").arg(quoteId(info.sqlName), q.sql);
      withScope.ctes.insert(ct.name, info);
    }
  }
  QueryResult r;
  if (s.block) {
    // The ORDER BY of a simple block goes into the block, because there it may sort by columns
    // that are not selected and it affects how ROWNUM is numbered.
    r = block(*s.block, scope, &s.orderBy);
  } else if (s.setOp != Select::None) {
    r = setOperation(s, scope);
  } else {
    r = select(*s.left, scope);
    if (!s.orderBy.empty()) {
      // The sort around a parenthesised query sees nothing but that query's output columns. The
      // alias of a single blank keeps qualified names such as T.A from matching this source, while
      // bare names do match.
      Scope os;
      os.parent = scope;
      Source src;
      src.sqlAlias = quoteId(QStringLiteral("q%1").arg(++counter_));
      src.alias = QStringLiteral(" ");
      src.cols = r.cols;
      os.sources.push_back(src);
      const QString order = orderByClause(s.orderBy, os, &r.cols);
      r.sql = QStringLiteral("SELECT * FROM (%1) AS %2 %3").arg(r.sql, src.sqlAlias, order);
      r.compoundSafe = false;
    }
  }
  if (!withParts.isEmpty()) {
    // The WITH clause has to come first, so it is added after a sort may have wrapped the query.
    r.sql = QStringLiteral("WITH ") + withParts.join(QStringLiteral(", ")) + QLatin1Char(' ') + r.sql;
    r.compoundSafe = false;
  }
  return r;
}

QueryResult Worker::setOperation(const Select& s, Scope* parent) {
  QueryResult l = select(*s.left, parent);
  QueryResult rr = select(*s.right, parent);
  if (l.cols.size() != rr.cols.size())
    throw OraError(1789, QStringLiteral("query block has incorrect number of result columns"), s.right->pos);
  // Compares the members column by column and leaves the merged description in l.cols. Different
  // families are an error, but an Unknown side, such as a NULL column, goes with anything and
  // takes over the type from the right.
  for (size_t i = 0; i < l.cols.size(); ++i) {
    const Family a = familyOfType(l.cols[i].type), b = familyOfType(rr.cols[i].type);
    if (a != Family::Unknown && b != Family::Unknown && a != b)
      throw OraError(1790, QStringLiteral("expression must have same datatype as corresponding expression"), s.right->pos);
    if (l.cols[i].type.kind == OraKind::Unknown) l.cols[i].type = plain(rr.cols[i].type);
    if (a == Family::Text && b == Family::Text) {
      const OraType& lt = l.cols[i].type;
      const OraType& rt = rr.cols[i].type;
      // Oracle keeps CHAR only when both sides are CHAR of one length; otherwise the column is a
      // VARCHAR2 of the larger length, so its values are compared without blank padding.
      if (lt.kind == OraKind::Char && rt.kind != OraKind::Clob && !(rt.kind == OraKind::Char && rt.length == lt.length))
        l.cols[i].type = varchar(std::max(textLength(lt), textLength(rt)));
      else if (lt.length < rt.length) {
        // Only the length grows, and with it the tie to the base column is cut: VARCHAR2(10) with
        // VARCHAR2(30) is VARCHAR2(30), which is no longer the left column's declared type.
        l.cols[i].type = plain(lt);
        l.cols[i].type.length = rt.length;
      }
    }
    // The base column is kept when both members read the same one; otherwise the merged column
    // comes from no single place.
    if (l.cols[i].type.table != rr.cols[i].type.table || l.cols[i].type.column != rr.cols[i].type.column)
      l.cols[i].type = plain(l.cols[i].type);
  }
  // Indexed by s.setOp, so the entries must follow the order of that enum. The last one is
  // SQLite's word for Oracle's MINUS.
  static const char* ops[] = {"", " UNION ", " UNION ALL ", " INTERSECT ", " EXCEPT "};
  QueryResult r;
  r.cols = l.cols;
  r.sql = wrapMember(l) + QLatin1String(ops[s.setOp]) + wrapMember(rr);
  if (!s.orderBy.empty()) {
    Scope os;
    os.parent = parent;
    Source src;
    src.sqlAlias = quoteId(QStringLiteral("q%1").arg(++counter_));
    src.alias = QStringLiteral(" ");
    src.cols = r.cols;
    os.sources.push_back(src);
    r.sql = QStringLiteral("SELECT * FROM (%1) AS %2 %3").arg(r.sql, src.sqlAlias, orderByClause(s.orderBy, os, &r.cols));
    r.compoundSafe = false;
  }
  return r;
}

// Returns the SQLite text of one FROM item and, as a side effect, adds its sources to `sc`. The
// sources must be there before the WHERE and select list are translated. itemIndex ties them to
// their comma-separated item, which block() needs to reorder outer joins.
QString Worker::fromItem(const TableRef& r, Scope& sc, int itemIndex) {
  switch (r.kind) {
    case TableRef::Table: {
      // a WITH query of an enclosing statement
      if (r.parts.size() == 1) {
        // WITH names are looked up first, from the nearest scope outwards, so they hide DUAL and
        // catalog tables of the same name. A qualified table name skips this search.
        for (Scope* s = &sc; s; s = s->parent) {
          auto it = s->ctes.constFind(r.parts[0]);
          if (it == s->ctes.constEnd()) continue;
          Source src;
          src.hasAlias = !r.alias.isEmpty();
          src.alias = src.hasAlias ? r.alias : r.parts[0];
          src.sqlAlias = uniqueAlias(sc, src.alias);
          src.fromItem = itemIndex;
          for (const SrcCol& c : it->cols) src.cols.push_back(c);
          const QString sql = quoteId(it->sqlName) + QStringLiteral(" AS ") + src.sqlAlias;
          sc.sources.push_back(std::move(src));
          return sql;
        }
      }
      if (r.parts.last() == QLatin1String("DUAL") && r.parts.size() <= 2) {
        Source src;
        src.hasAlias = !r.alias.isEmpty();
        src.alias = src.hasAlias ? r.alias : QStringLiteral("DUAL");
        src.schema = QStringLiteral("SYS");
        src.sqlAlias = uniqueAlias(sc, src.alias);
        src.fromItem = itemIndex;
        // DUAL is a one-row sub-select made on the spot, so it does not depend on a table in the
        // database. The type is given the Oracle origin by hand, as a catalog column would have.
        OraType t = OraType::varchar2(1);
        t.schema = QStringLiteral("SYS");
        t.table = QStringLiteral("DUAL");
        t.column = QStringLiteral("DUMMY");
        src.cols.push_back({QStringLiteral("DUMMY"), t, QStringLiteral("DUMMY")});
        const QString sql = QStringLiteral("(SELECT 'X' AS \"DUMMY\") AS ") + src.sqlAlias;
        sc.sources.push_back(std::move(src));
        return sql;
      }
      const CatalogTable* t = resolveTable(r.parts, r.pos);
      // The alias is fixed before the source is added, because uniqueAlias() compares with the
      // sources already present. The SQL text then uses this alias, while lookup uses the one
      // written in the statement.
      const QString sqlAlias = uniqueAlias(sc, r.alias.isEmpty() ? t->name : r.alias);
      addTableSource(sc, *t, r.alias, itemIndex, sqlAlias);
      return tableObject(*t) + QStringLiteral(" AS ") + sqlAlias;
    }
    case TableRef::Subquery: {
      QueryResult q = select(*r.query, &sc);
      Source src;
      src.hasAlias = !r.alias.isEmpty();
      // Without an alias the columns can be reached by their bare names alone. SQLite still gets a
      // generated alias such as "v1".
      src.alias = src.hasAlias ? r.alias : QString();
      src.sqlAlias = uniqueAlias(sc, src.hasAlias ? r.alias : QStringLiteral("v%1").arg(++counter_));
      src.fromItem = itemIndex;
      src.cols = q.cols;
      const QString sql = QStringLiteral("(%1) AS %2").arg(q.sql, src.sqlAlias);
      sc.sources.push_back(std::move(src));
      return sql;
    }
    case TableRef::TableFunction: {
      const Expr& f = *r.function;
      const QStringList& p = f.parts;
      const QString joined = p.join(QLatin1Char('.'));
      QStringList candidates;
      if (p.size() == 3) candidates << joined;
      else if (p.size() == 2) candidates << joined << schema_ + QLatin1Char('.') + joined << QStringLiteral("ZORDA.") + joined;
      else candidates << schema_ + QLatin1Char('.') + joined << QStringLiteral("ZORDA.") + joined;
      // Same lookup order as storedFunction(), but here the routine must be a row function; those
      // are the ones storedFunction() turns away.
      const Routine* rt = nullptr;
      for (const QString& c : candidates)
        if (reg_.hasName(c)) {
          rt = reg_.find(c, int(f.args.size()));
          if (!rt) throw OraError(6553, QStringLiteral("PLS-306: wrong number or types of arguments in call to '%1'").arg(p.last()), f.pos);
          break;
        }
      if (!rt || !rt->isRowFunction) invalidIdentifier(p, f.pos);
      TranslatedStatement::RowSource rs;
      rs.routine = rt->fullName;
      rs.argumentCount = int(f.args.size());
      rs.columns = rt->rowColumns;
      // The rows are read from a temporary table. The running number keeps two uses of the same
      // function in one statement apart, since their arguments may differ.
      rs.tempTable = QStringLiteral("ora_rows:%1:%2").arg(rt->fullName).arg(out_.rowSources.size() + 1);
      // argScope has neither sources nor a parent, so a column name in the arguments is reported
      // as an invalid identifier.
      Scope argScope;  // arguments are evaluated once, before the statement: no columns
      std::vector<Ref> refs;
      argScope.refs = &refs;
      QStringList a;
      for (const auto& x : f.args) a << expr(*x, argScope).sql;
      // A SELECT needs at least one column, so a call without arguments selects NULL;
      // argumentCount tells that it is a placeholder.
      rs.argumentsSql = QStringLiteral("SELECT ") + (a.isEmpty() ? QStringLiteral("NULL") : a.join(QStringLiteral(", ")));
      Source src;
      src.hasAlias = !r.alias.isEmpty();
      src.alias = r.alias;
      src.sqlAlias = uniqueAlias(sc, src.hasAlias ? r.alias : QStringLiteral("t%1").arg(++counter_));
      src.fromItem = itemIndex;
      for (const ColumnInfo& c : rt->rowColumns) src.cols.push_back({c.name, plain(c.type), c.name});
      const QString sql = QStringLiteral("\"temp\".%1 AS %2").arg(quoteId(rs.tempTable), src.sqlAlias);
      out_.rowSources.push_back(std::move(rs));
      sc.sources.push_back(std::move(src));
      return sql;
    }
    case TableRef::Join: {
      // Marks where this join's sources begin in the scope, so that the flags set below do not
      // touch earlier items of the FROM clause.
      const size_t before = sc.sources.size();
      QString left = fromItem(*r.left, sc, itemIndex);
      QString right = fromItem(*r.right, sc, itemIndex);
      for (size_t i = before; i < sc.sources.size(); ++i) sc.sources[i].inJoin = true;
      // Indexed by r.joinType, so the order has to match that enum.
      static const char* kinds[] = {" JOIN ", " LEFT JOIN ", " RIGHT JOIN ", " FULL JOIN ", " CROSS JOIN "};
      QString sql = left + QLatin1String(kinds[r.joinType]) + right;
      if (r.on) {
        // The condition is translated after both sides have been added to the scope; before that
        // its columns would not resolve.
        sql += QStringLiteral(" ON ") + expr(*r.on, sc).sql;
      } else if (!r.usingColumns.isEmpty()) {
        QStringList cols;
        for (const QString& c : r.usingColumns) {
          cols << quoteId(c);
          // Every source under this join gets the name, so a bare reference to the merged column
          // is taken from the first source that has it.
          for (size_t i = before; i < sc.sources.size(); ++i) sc.sources[i].usingCols << c;
        }
        sql += QStringLiteral(" USING (%1)").arg(cols.join(QStringLiteral(", ")));
      }
      return sql;
    }
  }
  return QString();
}

// ROWNUM <= n, ROWNUM < n, ROWNUM = 1 (either side): the row limit they set.
QString Worker::limitOf(const Expr& c, Scope& sc, bool& isLimit) {
  // isLimit tells the caller whether the condition was used up as a row limit. If it is false, the
  // condition must be translated in the normal way or refused. As a limit, "-1" means the
  // condition holds for all rows and "0" that it holds for none.
  isLimit = false;
  if (c.kind != Expr::Compare) return QString();
  const bool leftRownum = isRownum(*c.args[0]);
  const bool rightRownum = isRownum(*c.args[1]);
  if (leftRownum == rightRownum) return QString();
  const Expr& other = leftRownum ? *c.args[1] : *c.args[0];
  if (mentionsRownum(&other)) return QString();
  QString op = c.op;
  // With ROWNUM on the right the comparison is turned around, so that the rest can read it as
  // ROWNUM op value: 5 >= ROWNUM becomes ROWNUM <= 5. Equality needs no change.
  if (rightRownum) {
    if (op == QLatin1String("<")) op = QStringLiteral(">");
    else if (op == QLatin1String(">")) op = QStringLiteral("<");
    else if (op == QLatin1String("<=")) op = QStringLiteral(">=");
    else if (op == QLatin1String(">=")) op = QStringLiteral("<=");
  }
  TX v = expr(other, sc);
  isLimit = true;
  if (v.lit == TX::NumLit) {
    const double n = v.sql.toDouble();
    // A count from 0 to the largest LIMIT, however large the literal.
    const auto count = [](double c) {
      if (!(c > 0)) return QStringLiteral("0");
      // The bound lies just under the largest 64-bit integer. Converting a larger double to qint64
      // would be undefined, so such counts become the maximum.
      if (c >= 9.2e18) return QString::number(std::numeric_limits<qint64>::max());
      return QString::number(qint64(c));
    };
    // ROWNUM <= 10.7 keeps floor(10.7) = 10 rows. ROWNUM < 10 keeps ceil(10) - 1 = 9, and ROWNUM <
    // 10.5 keeps 11 - 1 = 10. For equality just 1 can be met, because a row that fails does not
    // use up its number.
    if (op == QLatin1String("<=")) return count(std::floor(n));
    if (op == QLatin1String("<")) return count(std::ceil(n) - 1);
    if (op == QLatin1String("=")) return n == 1 ? QStringLiteral("1") : QStringLiteral("0");
    // ROWNUM > n is true for every row only when n < 1, else for none (the first row fails it)
    if (op == QLatin1String(">") && n < 1) return QStringLiteral("-1");
    if (op == QLatin1String(">=") && n <= 1) return QStringLiteral("-1");
    if (op == QLatin1String(">") || op == QLatin1String(">=")) return QStringLiteral("0");
  }
  // For a bind or expression the same rules are written as SQL and evaluated at run time. The
  // max(0, ...) matters because SQLite reads a negative LIMIT as no limit: a bind of -3 with <=
  // must give no rows, not all of them.
  const QString num = asNumber(v);
  if (op == QLatin1String(">")) return QStringLiteral("CASE WHEN %1 < 1 THEN -1 ELSE 0 END").arg(num);
  if (op == QLatin1String(">=")) return QStringLiteral("CASE WHEN %1 <= 1 THEN -1 ELSE 0 END").arg(num);
  if (op == QLatin1String("<=")) return QStringLiteral("max(0, CAST(ora_floor(%1) AS INTEGER))").arg(num);
  if (op == QLatin1String("<")) return QStringLiteral("max(0, CAST(ora_ceil(%1) AS INTEGER) - 1)").arg(num);
  if (op == QLatin1String("=")) return QStringLiteral("CASE WHEN %1 = 1 THEN 1 ELSE 0 END").arg(num);
  isLimit = false;
  unsupported(QStringLiteral("this condition on ROWNUM"), c.pos);
}

// Translates one query block, and the order of its steps is binding. FROM fills the scope, WHERE
// is translated against the raw sources, then the numbering sub-select may redirect the columns,
// and the select list, GROUP BY, HAVING and ORDER BY are translated after that. Moving a step
// across the numbering would make its columns point to the wrong level.
QueryResult Worker::block(const QueryBlock& qb, Scope* parent, const std::vector<OrderItem>* orderBy) {
  Scope sc;
  sc.parent = parent;
  sc.isQueryBlock = true;
  // FROM
  std::vector<QString> itemSql;
  for (size_t i = 0; i < qb.from.size(); ++i) itemSql.push_back(fromItem(*qb.from[i], sc, int(i)));

  // WHERE: row limits from ROWNUM, outer-join conditions (+), the rest
  std::vector<const Expr*> conj;
  splitConjuncts(qb.where.get(), conj);
  QStringList limits;
  QStringList where;
  // A condition with (+): the source it makes optional, its SQL, and the other sources it reads,
  // which must stand further left in the join.
  struct OuterCond {
    int source;
    QString sql;
    QSet<int> deps;
  };
  std::vector<OuterCond> outer;
  for (const Expr* c : conj) {
    bool isLimit = false;
    QString lim = limitOf(*c, sc, isLimit);
    if (isLimit) {
      // A limit of "-1" holds for all rows and is dropped. The others are collected, since a WHERE
      // may have several conditions on ROWNUM.
      if (lim != QLatin1String("-1")) limits << lim;
      continue;
    }
    if (mentionsRownum(c)) unsupported(QStringLiteral("this condition on ROWNUM"), c->pos);
    std::vector<Ref> refs;
    // Collecting is switched on for this one condition and off again right after, so `refs` shows
    // exactly the columns it uses and the pointer does not outlive the vector.
    sc.refs = &refs;
    TX t = expr(*c, sc);
    sc.refs = nullptr;
    // One condition can make just one source optional. The marked source stays -1 for an ordinary
    // condition, which goes to WHERE.
    int marked = -1;
    for (const Ref& rf : refs)
      if (rf.outerMark) {
        if (marked >= 0 && marked != rf.source)
          throw OraError(1468, QStringLiteral("a predicate may reference only one outer-joined table"), c->pos);
        marked = rf.source;
      }
    if (marked < 0) {
      where << t.sql;
      continue;
    }
    if (c->kind == Expr::Or || mentionsRownum(c))
      throw OraError(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"), c->pos);
    OuterCond oc;
    oc.source = marked;
    oc.sql = t.sql;
    for (const Ref& rf : refs)
      if (!rf.outerMark && rf.source != marked) oc.deps.insert(rf.source);
    outer.push_back(std::move(oc));
  }

  // FROM text: comma-joined items; sources made optional by (+) follow as LEFT JOINs
  QString fromSql;
  {
    // Optional sources are tracked by FROM item, because the item is the unit that can be moved.
    // For FROM A, B WHERE A.ID = B.ID(+) item 1 is optional and depends on item 0, giving A LEFT
    // JOIN B ON ... . A condition such as B.X(+) = 5 also belongs in ON: in WHERE it would drop
    // the rows of A without a match.
    QSet<int> optionalItems;
    QHash<int, QStringList> onConds;
    QHash<int, QSet<int>> deps;
    for (const OuterCond& oc : outer) {
      const Source& s = sc.sources[oc.source];
      if (s.inJoin) unsupported(QStringLiteral("(+) on a table of an ANSI join"), qb.pos);
      optionalItems.insert(s.fromItem);
      onConds[s.fromItem] << oc.sql;
      for (int d : oc.deps) deps[s.fromItem].insert(sc.sources[d].fromItem);
    }
    QStringList parts;
    QSet<int> placed;
    // Items that must be present come first, in their written order. An ON clause may refer only
    // to what stands to its left, so the optional items follow.
    for (size_t i = 0; i < itemSql.size(); ++i)
      if (!optionalItems.contains(int(i))) {
        parts << itemSql[i];
        placed.insert(int(i));
      }
    QString sql = parts.join(QStringLiteral(", "));
    if (parts.isEmpty() && !optionalItems.isEmpty())
      throw OraError(1416, QStringLiteral("two tables cannot be outer-joined to each other"), qb.pos);
    // Places each optional item once the items its conditions read are placed, with as many passes
    // as it takes. If C depends on B and B on A, the order becomes A, B, C whatever the FROM
    // order. A pass that places nothing means the items wait for each other in a circle.
    while (placed.size() < int(itemSql.size())) {
      bool progress = false;
      for (size_t i = 0; i < itemSql.size(); ++i) {
        if (placed.contains(int(i))) continue;
        bool ready = true;
        for (int d : deps[int(i)])
          if (d != int(i) && !placed.contains(d)) ready = false;
        if (!ready) continue;
        sql += QStringLiteral(" LEFT JOIN %1 ON %2").arg(itemSql[i], onConds[int(i)].join(QStringLiteral(" AND ")));
        placed.insert(int(i));
        progress = true;
      }
      if (!progress) throw OraError(1416, QStringLiteral("two tables cannot be outer-joined to each other"), qb.pos);
    }
    fromSql = sql;
  }
  const QString whereSql = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  QString limitSql;
  if (!limits.isEmpty()) limitSql = combineLimits(limits);

  // Where ROWNUM is read decides how rows are numbered, always before ORDER BY as Oracle does:
  // - inside an aggregate (MAX(ROWNUM)) or in a query without grouping it numbers the rows of FROM and
  //   WHERE: they are numbered in a sub-select first;
  // - outside aggregates of a grouped query it numbers the groups: row_number() OVER () in place;
  // - a row limit followed by sorting, grouping or analytic functions applies before them: the limit
  //   goes inside the numbering sub-select.
  RownumUse use;
  rownumUse(qb.having.get(), false, use);
  // Grouping may also come from an aggregate in the select list or ORDER BY; aggregateUse() below
  // sets the flag in that case.
  bool grouped = !qb.groupBy.empty() || qb.having;
  bool analytic = false;
  for (const SelectItem& it : qb.items) {
    rownumUse(it.expr.get(), false, use);
    aggregateUse(it.expr.get(), grouped, analytic);
  }
  for (const auto& g : qb.groupBy)
    if (mentionsRownum(g.get())) unsupported(QStringLiteral("GROUP BY ROWNUM"), g->pos);
  if (orderBy)
    for (const OrderItem& o : *orderBy) {
      rownumUse(o.expr.get(), false, use);
      aggregateUse(o.expr.get(), grouped, analytic);
    }
  // In a grouped block window functions are evaluated after grouping, so this expression numbers
  // the groups.
  if (grouped && use.outside) sc.rownumOutputSql = QStringLiteral("row_number() OVER ()");
  // SELECT NAME FROM EMP WHERE ROWNUM <= 5 ORDER BY NAME must take five rows and then sort them. A
  // LIMIT at the end of the statement would sort first, so the limit moves into the sub-select.
  // Without sorting, grouping, DISTINCT or analytic functions the outer LIMIT gives the same rows
  // and no wrapping is needed.
  const bool wrap = use.inAggregate || (!grouped && use.outside) ||
                    (!limitSql.isEmpty() && (grouped || analytic || qb.distinct || (orderBy && !orderBy->empty())));
  QString bodyFrom;
  if (wrap) {
    const QString wrapAlias = quoteId(QStringLiteral("rn%1").arg(++counter_));
    QStringList cols;
    // One counter runs across the sources, so c1, c2, r3 are unique in the sub-select even when
    // two tables have columns of the same name.
    int k = 0;
    for (Source& s : sc.sources) {
      s.wrapNames.clear();
      for (size_t i = 0; i < s.cols.size(); ++i) {
        const QString n = QStringLiteral("c%1").arg(++k);
        // wrapAlias is still empty here, so colSql() gives the column as the inner query knows it.
        // The aliases are set after the loop for that reason; setting one earlier would make the
        // sub-select refer to itself.
        cols << s.colSql(i) + QStringLiteral(" AS ") + quoteId(n);
        s.wrapNames.push_back(n);
      }
      if (s.hasRowid) {
        s.wrapRowid = QStringLiteral("r%1").arg(++k);
        cols << s.rowidSql() + QStringLiteral(" AS ") + quoteId(s.wrapRowid);
      }
    }
    cols << QStringLiteral("row_number() OVER () AS \"rownum\"");
    QString inner = QStringLiteral("SELECT %1 FROM %2%3").arg(cols.join(QStringLiteral(", ")), fromSql, whereSql);
    if (!limitSql.isEmpty()) inner += QStringLiteral(" LIMIT ") + limitSql;
    // From here on the scope's columns and ROWIDs are read from the sub-select, which is what the
    // select list and the clauses after it need.
    for (Source& s : sc.sources) s.wrapAlias = wrapAlias;
    sc.rownumSql = wrapAlias + QStringLiteral(".\"rownum\"");
    bodyFrom = QStringLiteral(" FROM (%1) AS %2").arg(inner, wrapAlias);
    // The limit is now inside; cleared so that it is not applied a second time at the end.
    limitSql.clear();
  } else {
    bodyFrom = QStringLiteral(" FROM ") + fromSql + whereSql;
  }

  // select list
  QueryResult res;
  QStringList items;
  QSet<QString> usedNames;
  // Repeated names get a suffix in SQLite but keep their Oracle name: two ID columns become ID and
  // ID_2. Names are compared in upper case because SQLite does not distinguish case in column
  // names. An enclosing block needs the distinct names to read the right column.
  auto addColumn = [&](const QString& name, const OraType& type, const QString& sql) {
    QString sqlName = name;
    for (int n = 2; usedNames.contains(sqlName.toUpper()); ++n) sqlName = QStringLiteral("%1_%2").arg(name).arg(n);
    usedNames.insert(sqlName.toUpper());
    res.cols.push_back({name, type, sqlName});
    items << sql + QStringLiteral(" AS ") + quoteId(sqlName);
  };
  for (const SelectItem& it : qb.items) {
    if (it.star) {
      // Tells a qualifier that names no source from one whose source was found. The first is an
      // invalid identifier. Without a qualifier the columns of all sources are taken in FROM
      // order.
      bool any = false;
      for (const Source& s : sc.sources) {
        if (!it.starQualifier.isEmpty()) {
          const QStringList& q = it.starQualifier;
          if (q.size() == 1 && s.alias != q[0]) continue;
          if (q.size() == 2 && (s.hasAlias || s.schema != q[0] || s.alias != q[1])) continue;
        }
        any = true;
        for (size_t i = 0; i < s.cols.size(); ++i) addColumn(s.cols[i].name, s.cols[i].type, s.colSql(i));
      }
      if (!any) invalidIdentifier(it.starQualifier, it.pos);
      continue;
    }
    TX t = expr(*it.expr, sc);
    if (t.type.kind == OraKind::Boolean) throw OraError(923, QStringLiteral("FROM keyword not found where expected"), it.pos);
    QString name = it.alias;
    if (name.isEmpty()) {
      // The heading of an unaliased column is the last part of its name, so E.NAME is called NAME.
      // Other expressions take their source text in Oracle's heading form.
      if (it.expr->kind == Expr::Name) name = it.expr->parts.last();
      else name = headingOf(it.text);
    }
    OraType type = t.type;
    if (t.lit == TX::StrLit) type = OraType::charType(type.length);
    addColumn(name, type, t.sql);
  }

  QString sql = QStringLiteral("SELECT ") + (qb.distinct ? QStringLiteral("DISTINCT ") : QString()) +
                items.join(QStringLiteral(", ")) + bodyFrom;
  if (!qb.groupBy.empty()) {
    QStringList g;
    for (const auto& x : qb.groupBy) g << expr(*x, sc).sql;
    sql += QStringLiteral(" GROUP BY ") + g.join(QStringLiteral(", "));
  }
  if (qb.having) {
    const QString output = sc.rownumOutputSql;
    sc.rownumOutputSql.clear();  // no window functions in HAVING
    sql += QStringLiteral(" HAVING ") + expr(*qb.having, sc).sql;
    // Restored because ORDER BY, translated next, may use the numbering of the groups again.
    sc.rownumOutputSql = output;
  }
  res.compoundSafe = true;
  if (orderBy && !orderBy->empty()) {
    // The output columns are passed along so that positions and aliases in ORDER BY resolve to
    // them.
    sql += QLatin1Char(' ') + orderByClause(*orderBy, sc, &res.cols);
    res.compoundSafe = false;
  }
  // A limit that is still set here belongs to a block without sorting, grouping, DISTINCT or
  // analytic functions, as those would have moved it into the sub-select.
  if (!limitSql.isEmpty()) {
    sql += QStringLiteral(" LIMIT ") + limitSql;
    res.compoundSafe = false;
  }
  res.sql = sql;
  return res;
}

// ---------------------------------------------------------------------------------------------
// Writes

const CatalogTable* Worker::dmlTarget(const Statement& st) {
  // Common entry of the four writing statements. It resolves the target, refuses views and notes
  // the table as SCHEMA.NAME in out_.writtenTables, once per table.
  const CatalogTable* t = resolveTable(st.table, st.tablePos);
  if (t->isView) unsupported(QStringLiteral("DML on a view"), st.tablePos);
  const QString q = t->schema + QLatin1Char('.') + t->name;
  if (!out_.writtenTables.contains(q)) out_.writtenTables << q;
  return t;
}

// Wraps a value in the function that fits it to its column. The function gets the declared limits
// and the full column name: for NUMBER(10,2) that is ora_store_num(value, 10, 2, 'APP.T.C'). A
// literal NULL needs no fitting.
QString Worker::store(const TX& v, const CatalogColumn& c, const CatalogTable& t) {
  if (v.lit == TX::NullLit) return QStringLiteral("NULL");
  const QString full = quoteStr(t.schema + QLatin1Char('.') + t.name + QLatin1Char('.') + c.name);
  const OraType& ty = c.type;
  switch (ty.kind) {
    case OraKind::Number:
      // Takes the exact form of an arithmetic expression, so that fitting it to the column's scale
      // starts from the exact decimal.
      return QStringLiteral("ora_store_num(%1, %2, %3, %4)")
          .arg(handed(v))
          .arg(ty.precision)
          .arg(ty.hasScale || ty.precision > 0 ? ty.scale : 0)
          .arg(full);
    case OraKind::Varchar2:
    case OraKind::Char:
      return QStringLiteral("ora_store_text(%1, %2, %3, %4)")
          .arg(asText(v))
          .arg(ty.length)
          .arg(full)
          .arg(ty.kind == OraKind::Char ? 1 : 0);
    case OraKind::Date:
    case OraKind::Timestamp:
      return QStringLiteral("ora_store_date(%1, %2, %3)").arg(v.sql, full).arg(ty.kind == OraKind::Timestamp ? 1 : 0);
    case OraKind::Clob: return asText(v);
    default: return v.sql;
  }
}

QString Worker::defaultValue(const CatalogColumn& c, const CatalogTable& t) {
  // The default is kept in the catalog as Oracle text and is parsed anew here. The empty scope has
  // no sources, so a default can use functions, sequences and literals but not columns. store()
  // then applies the column's limits as for a given value.
  SqlParser p(c.defaultSql);
  ExprPtr e = p.parseStandaloneExpression();
  Scope empty;
  TX v = expr(*e, empty);
  return store(v, c, t);
}

void Worker::insert(const Statement& st) {
  const CatalogTable* t = dmlTarget(st);
  std::vector<const CatalogColumn*> cols;
  // Without a column list the values go to all columns in catalog order, so the counts must match
  // the whole table.
  if (st.columns.isEmpty()) {
    for (const CatalogColumn& c : t->columns) cols.push_back(&c);
  } else {
    for (int i = 0; i < st.columns.size(); ++i) {
      const CatalogColumn* c = t->column(st.columns[i]);
      if (!c) invalidIdentifier({st.columns[i]}, st.columnPos[i]);
      // Columns are compared by address, which works because the pointers all lead into the same
      // t->columns.
      if (std::find(cols.begin(), cols.end(), c) != cols.end())
        throw OraError(957, QStringLiteral("duplicate column name"), st.columnPos[i]);
      cols.push_back(c);
    }
  }
  QStringList names, values;
  const size_t given = st.select ? 0 : st.values.size();
  if (!st.select) {
    if (given != cols.size())
      throw OraError(given > cols.size() ? 913 : 947, given > cols.size() ? QStringLiteral("too many values") : QStringLiteral("not enough values"), st.pos);
    // The values are translated in a scope without sources, so a column name among them is an
    // invalid identifier.
    Scope sc;
    for (size_t i = 0; i < cols.size(); ++i) {
      names << quoteId(cols[i]->name);
      values << store(expr(*st.values[i], sc), *cols[i], *t);
    }
  }
  QueryResult q;
  if (st.select) {
    Scope sc;
    q = select(*st.select, &sc);
    if (q.cols.size() != cols.size())
      throw OraError(q.cols.size() > cols.size() ? 913 : 947,
                     q.cols.size() > cols.size() ? QStringLiteral("too many values") : QStringLiteral("not enough values"), st.pos);
    for (size_t i = 0; i < cols.size(); ++i) {
      names << quoteId(cols[i]->name);
      TX v;
      // The query is wrapped as "ins", and its columns are read by their SQLite names, which are
      // distinct even if the query repeats a name. This way store() can be applied around each
      // column.
      v.sql = QStringLiteral("\"ins\".") + quoteId(q.cols[i].sqlName);
      v.type = q.cols[i].type;
      values << store(v, *cols[i], *t);
    }
  }
  // Adds the columns that were left out and have a default. A column that was named keeps what it
  // was given, so an explicit NULL is not replaced. The loop takes the columns by reference,
  // because a copy would have another address than the pointers in `cols`.
  for (const CatalogColumn& c : t->columns) {
    if (c.defaultSql.trimmed().isEmpty() || std::find(cols.begin(), cols.end(), &c) != cols.end()) continue;
    names << quoteId(c.name);
    values << defaultValue(c, *t);
  }
  QString sql = QStringLiteral("INSERT INTO %1 (%2) ").arg(tableObject(*t), names.join(QStringLiteral(", ")));
  if (st.select) sql += QStringLiteral("SELECT %1 FROM (%2) AS \"ins\"").arg(values.join(QStringLiteral(", ")), q.sql);
  else sql += QStringLiteral("VALUES (%1)").arg(values.join(QStringLiteral(", ")));
  out_.kind = TranslatedStatement::Kind::Insert;
  out_.sqlite.push_back(sql);
}

// Builds the WHERE of UPDATE and DELETE. A LIMIT on those statements depends on how SQLite was
// built, so a row limit chooses the rows in a sub-select: A = 1 AND ROWNUM <= 10 becomes rowid IN
// (SELECT T.rowid FROM T WHERE A = 1 LIMIT 10). The sub-select repeats the alias, so the
// conditions apply inside it as written.
QString Worker::dmlWhere(const Expr* where, Scope& sc, const QString& object, const QString& sqlAlias) {
  std::vector<const Expr*> conj;
  splitConjuncts(where, conj);
  QStringList conds, limits;
  for (const Expr* c : conj) {
    bool isLimit = false;
    QString lim = limitOf(*c, sc, isLimit);
    if (isLimit) {
      if (lim != QLatin1String("-1")) limits << lim;
      continue;
    }
    if (mentionsRownum(c)) unsupported(QStringLiteral("this condition on ROWNUM"), c->pos);
    conds << expr(*c, sc).sql;
  }
  QString sql = conds.join(QStringLiteral(" AND "));
  if (!limits.isEmpty()) {
    const QString lim = combineLimits(limits);
    sql = QStringLiteral("%1.rowid IN (SELECT %1.rowid FROM %2 AS %1%3 LIMIT %4)")
              .arg(sqlAlias, object, sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + sql, lim);
  }
  return sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + sql;
}

void Worker::update(const Statement& st) {
  const CatalogTable* t = dmlTarget(st);
  Scope sc;
  const QString sqlAlias = quoteId(st.alias.isEmpty() ? t->name : st.alias);
  addTableSource(sc, *t, st.alias, 0, sqlAlias);
  QStringList sets;
  // Kept across the SET clauses, so a column assigned once alone and once in a list is noticed as
  // a duplicate.
  QSet<QString> seen;
  for (const SetClause& s : st.sets) {
    std::vector<const CatalogColumn*> cols;
    for (const QString& n : s.columns) {
      const CatalogColumn* c = t->column(n);
      if (!c) invalidIdentifier({n}, s.pos);
      if (seen.contains(n)) throw OraError(957, QStringLiteral("duplicate column name"), s.pos);
      seen.insert(n);
      cols.push_back(c);
    }
    // A single column with a plain expression is assigned directly. Sub-queries take the longer
    // way below, where their output columns are wrapped.
    if (cols.size() == 1 && s.value->kind != Expr::Subquery) {
      sets << quoteId(cols[0]->name) + QStringLiteral(" = ") + store(expr(*s.value, sc), *cols[0], *t);
      continue;
    }
    // The target row is the parent scope, so the sub-query can be correlated with the row being
    // updated. It is read through "upd" so that store() can be applied to its columns. If it finds
    // no row, the columns become NULL.
    QueryResult q = select(*s.value->query, &sc);
    if (q.cols.size() != cols.size())
      throw OraError(q.cols.size() > cols.size() ? 913 : 947,
                     q.cols.size() > cols.size() ? QStringLiteral("too many values") : QStringLiteral("not enough values"), s.pos);
    QStringList names, vals;
    for (size_t i = 0; i < cols.size(); ++i) {
      names << quoteId(cols[i]->name);
      TX v;
      v.sql = QStringLiteral("\"upd\".") + quoteId(q.cols[i].sqlName);
      v.type = q.cols[i].type;
      vals << store(v, *cols[i], *t);
    }
    if (cols.size() == 1)
      sets << QStringLiteral("%1 = (SELECT %2 FROM (%3) AS \"upd\")").arg(names[0], vals[0], q.sql);
    else
      sets << QStringLiteral("(%1) = (SELECT %2 FROM (%3) AS \"upd\")").arg(names.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")), q.sql);
  }
  const QString object = tableObject(*t);
  QString sql = QStringLiteral("UPDATE %1 AS %2 SET %3").arg(object, sqlAlias, sets.join(QStringLiteral(", ")));
  sql += dmlWhere(st.where.get(), sc, object, sqlAlias);
  out_.kind = TranslatedStatement::Kind::Update;
  out_.sqlite.push_back(sql);
}

// Uses the same target, alias and WHERE handling as update(), so conditions on ROWNUM limit the
// deleted rows in the same way.
void Worker::remove(const Statement& st) {
  const CatalogTable* t = dmlTarget(st);
  Scope sc;
  const QString sqlAlias = quoteId(st.alias.isEmpty() ? t->name : st.alias);
  addTableSource(sc, *t, st.alias, 0, sqlAlias);
  const QString object = tableObject(*t);
  QString sql = QStringLiteral("DELETE FROM %1 AS %2").arg(object, sqlAlias);
  sql += dmlWhere(st.where.get(), sc, object, sqlAlias);
  out_.kind = TranslatedStatement::Kind::Delete;
  out_.sqlite.push_back(sql);
}

// Adds up to six statements to out_.sqlite, which have to run in this order: clear the scratch
// table, note the rows, update, drop noted rows that fail DELETE WHERE, insert, delete the noted
// rows. Without DELETE WHERE just the update and the insert remain, depending on which branches
// are present.
void Worker::merge(const Statement& st) {
  const CatalogTable* t = dmlTarget(st);
  // DELETE WHERE reaches only the rows this MERGE updates, with their updated values, and never the
  // rows it inserts: the rows the update will touch are noted first (its WHERE is read before it
  // changes them), the noted rows failing DELETE WHERE after the update are let go, the insert still
  // sees the rest as matched, and they are deleted last.
  const bool notaApagar = st.deleteWhere && st.hasMatched;
  const QString object = tableObject(*t);
  // source alone (INSERT branch) and target + source (ON, UPDATE, DELETE)
  Scope srcScope;
  const QString srcSql = fromItem(*st.using_, srcScope, 0);
  if (srcScope.sources.size() != 1) unsupported(QStringLiteral("a join as MERGE source"), st.using_->pos);
  Scope both;
  // The alias is made unique against the source: if both are called T, the target becomes T_2 in
  // the SQLite text. Names in the statement are still matched by their Oracle aliases.
  const QString targetAlias = uniqueAlias(srcScope, st.alias.isEmpty() ? t->name : st.alias);
  addTableSource(both, *t, st.alias, 0, targetAlias);
  // The source is copied into the combined scope. srcScope stays without the target, so the INSERT
  // branch cannot read target columns.
  both.sources.push_back(srcScope.sources[0]);
  const QString on = expr(*st.on, both).sql;
  out_.kind = TranslatedStatement::Kind::Merge;
  if (notaApagar) {
    out_.usesMergeScratch = true;
    // The index is taken before the push, so it points to the statement added next. The same
    // pattern is used for the other helper statements of this method.
    out_.uncountedStatements.push_back(int(out_.sqlite.size()));
    out_.sqlite.push_back(QStringLiteral("DELETE FROM temp.ora_merge_delete"));
  }
  if (st.hasMatched) {
    QStringList sets;
    QSet<QString> seen;
    for (const SetClause& s : st.sets) {
      if (s.columns.size() != 1) unsupported(QStringLiteral("SET (...) = (SELECT ...) in MERGE"), s.pos);
      const CatalogColumn* c = t->column(s.columns[0]);
      if (!c) invalidIdentifier({s.columns[0]}, s.pos);
      if (seen.contains(c->name)) throw OraError(957, QStringLiteral("duplicate column name"), s.pos);
      seen.insert(c->name);
      sets << quoteId(c->name) + QStringLiteral(" = ") + store(expr(*s.value, both), *c, *t);
    }
    QString cond = on;
    // The condition narrows the matched rows for the update. The INSERT branch goes by `on` alone,
    // so a matched row that fails this condition is neither updated nor inserted.
    if (st.where) cond = QStringLiteral("(%1) AND (%2)").arg(on, expr(*st.where, both).sql);
    if (notaApagar) {
      out_.uncountedStatements.push_back(int(out_.sqlite.size()));
      out_.sqlite.push_back(QStringLiteral("INSERT OR IGNORE INTO temp.ora_merge_delete (r) SELECT %2.rowid FROM %1 AS %2"
                                           " WHERE EXISTS (SELECT 1 FROM %3 WHERE %4)")
                                .arg(object, targetAlias, srcSql, cond));
    }
    out_.sqlite.push_back(QStringLiteral("UPDATE %1 AS %2 SET %3 FROM %4 WHERE %5")
                              .arg(object, targetAlias, sets.join(QStringLiteral(", ")), srcSql, cond));
    if (notaApagar) {
      // Runs after the update, so DELETE WHERE reads the new values. What stays noted are the rows
      // that were updated and still satisfy the condition.
      const QString del = expr(*st.deleteWhere, both).sql;
      out_.uncountedStatements.push_back(int(out_.sqlite.size()));
      out_.sqlite.push_back(QStringLiteral("DELETE FROM temp.ora_merge_delete WHERE r NOT IN (SELECT %2.rowid FROM %1 AS %2"
                                           " WHERE EXISTS (SELECT 1 FROM %3 WHERE (%4) AND (%5)))")
                                .arg(object, targetAlias, srcSql, on, del));
    }
  }
  if (st.hasNotMatched) {
    std::vector<const CatalogColumn*> cols;
    if (st.columns.isEmpty()) {
      for (const CatalogColumn& c : t->columns) cols.push_back(&c);
    } else {
      for (int i = 0; i < st.columns.size(); ++i) {
        const CatalogColumn* c = t->column(st.columns[i]);
        if (!c) invalidIdentifier({st.columns[i]}, st.columnPos[i]);
        if (std::find(cols.begin(), cols.end(), c) != cols.end())
          throw OraError(957, QStringLiteral("duplicate column name"), st.columnPos[i]);
        cols.push_back(c);
      }
    }
    if (st.values.size() != cols.size())
      throw OraError(st.values.size() > cols.size() ? 913 : 947,
                     st.values.size() > cols.size() ? QStringLiteral("too many values") : QStringLiteral("not enough values"), st.pos);
    QStringList names, values;
    for (size_t i = 0; i < cols.size(); ++i) {
      names << quoteId(cols[i]->name);
      // The inserted values are translated in the source's scope, as no target row exists for
      // them.
      values << store(expr(*st.values[i], srcScope), *cols[i], *t);
    }
    for (const CatalogColumn& c : t->columns) {
      if (c.defaultSql.trimmed().isEmpty() || std::find(cols.begin(), cols.end(), &c) != cols.end()) continue;
      names << quoteId(c.name);
      values << defaultValue(c, *t);
    }
    // A source row is inserted when no target row matches ON at the time this statement runs,
    // which is after the update. The optional WHERE of the branch filters source rows and is
    // therefore translated in the source's scope.
    QString cond = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 AS %2 WHERE %3)").arg(object, targetAlias, on);
    if (st.insertWhere) cond += QStringLiteral(" AND (%1)").arg(expr(*st.insertWhere, srcScope).sql);
    out_.sqlite.push_back(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5")
                              .arg(object, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), srcSql, cond));
  }
  if (notaApagar) {
    out_.uncountedStatements.push_back(int(out_.sqlite.size()));
    out_.sqlite.push_back(QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT r FROM temp.ora_merge_delete)").arg(object));
  }
}

void Worker::statement(const Statement& st) {
  switch (st.kind) {
    case Statement::SelectStmt: {
      QueryResult q = select(*st.select, nullptr);
      out_.kind = TranslatedStatement::Kind::Select;
      out_.sqlite.push_back(q.sql);
      // The caller gets the Oracle names, which may repeat, and not the distinct names used in the
      // SQL text.
      for (const SrcCol& c : q.cols) out_.columns.push_back({c.name, c.type});
      return;
    }
    case Statement::Insert: insert(st); return;
    case Statement::Update: update(st); return;
    case Statement::Delete: remove(st); return;
    case Statement::Merge: merge(st); return;
  }
}

}  // namespace

// The catalog and registry are references, so both must outlive the Translator. The list of links
// is an own copy.
struct Translator::Impl {
  const Catalog& catalog;
  const Registry& registry;
  QStringList links;
};

Translator::Translator(const Catalog& catalog, const Registry& registry) : d(new Impl{catalog, registry, {}}) {}
Translator::~Translator() = default;

// Replaces the whole list. takeLink() compares link names exactly as they are given here, and a
// link that is not in the list raises ORA-02019.
void Translator::setDatabaseLinks(const QStringList& names) { d->links = names; }

// Parses, gathers the binds and then translates. The parser is a local that lives until the end,
// as do the tree and the output the Worker writes to. The binds have to be collected before the
// tree is walked, because bindSql() needs their numbers.
TranslatedStatement Translator::translate(const QString& oracleSql, const QString& currentSchema) const {
  TranslatedStatement out;
  SqlParser parser(oracleSql);
  std::unique_ptr<Statement> st = parser.parseStatement();
  Worker w(d->catalog, d->registry, d->links, currentSchema, oracleSql, out);
  w.collectBinds(parser.tokens());
  w.statement(*st);
  return out;
}

Translator::Expression Translator::translateExpression(const QString& oracleExpression, const QString& currentSchema) const {
  // With no columns the scope stays empty, so a name can resolve to a pseudo-column, a sequence or
  // a function, but not to a column.
  return translateExpression(oracleExpression, currentSchema, {});
}

Translator::Expression Translator::translateExpression(const QString& oracleExpression, const QString& currentSchema,
                                                       const std::vector<ColumnInfo>& columns) const {
  TranslatedStatement out;
  SqlParser parser(oracleExpression);
  ExprPtr e = parser.parseStandaloneExpression();
  Worker w(d->catalog, d->registry, d->links, currentSchema, oracleExpression, out);
  w.collectBinds(parser.tokens());
  Scope sc;
  if (!columns.empty()) {
    // the row of a CHECK condition: bare column names of the table being written
    Source src;
    src.alias = QStringLiteral(" ");
    // The empty SQL alias makes colSql() write the bare column name, and the blank Oracle alias
    // keeps qualified names from matching.
    src.sqlAlias = QString();
    for (const ColumnInfo& c : columns) src.cols.push_back({c.name, c.type, c.name});
    sc.sources.push_back(std::move(src));
  }
  TX t = w.expr(*e, sc);
  Expression r;
  r.sqlite = t.sql;
  r.type = t.type;
  if (t.lit == TX::StrLit) r.type = OraType::charType(t.type.length);
  // The names stand in the order of the numbers used in the SQL: the first one belongs to ?1.
  r.parameterNames = out.parameterNames;
  return r;
}

}  // namespace ora

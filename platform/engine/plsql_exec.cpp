/*
 * Walks the tree of a compiled PL/SQL block and carries it out against a session. runBlock sets
 * the nesting limits and hands over to a Runner, whose execBlock, execList and exec call each
 * other down the tree and pass a Flow value back up for loops and returns. Variables live in
 * Activation cells found by level and slot. Expressions without a fast path, and embedded SQL,
 * become statement texts whose binds are filled from those cells just before execution. Errors
 * travel as PlError or OraError until a handler takes them; runBlock turns a PlError that nobody
 * handled into an OraError.
 */
#include "platform/engine/plsql_exec.h"

#include "platform/engine/catalog.h"
#include "platform/engine/functions.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/plsql_parser.h"
#include "platform/engine/registry.h"
#include "platform/engine/session_internal.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace ora {

// What a block statement keeps of its calls of stand-in routines (BlockBinds::calls): valid while the
// registry and the session's current schema stay those it was found with.
struct KeptCalls {
  // Holds plain pointers: the routine belongs to the registry and the arguments to the compiled
  // block's tree, so an entry may be used only while both stand. callRoutine indexes `arguments`
  // by parameter number without a check and relies on one entry per parameter.
  struct Found {
    const Routine* routine = nullptr;
    std::vector<const plsql::Argument*> arguments;  // per parameter of the routine, null where not given
  };
  // keepCall stamps the version and schema, and keptCall compares them before it trusts an entry.
  // A difference in either drops all the entries together, not just the one asked for.
  quint64 registryVersion = 0;
  QString schema;
  // The key is the address of the call's node in the compiled tree, so the entries mean something
  // only for runs of that same compiled block.
  std::unordered_map<const plsql::Call*, Found> byCall;
};

}  // namespace ora

namespace ora::plsql {

namespace {

// Limits local calls nested within one Runner: the 150th nested call still runs and the next one
// raises ORA-06500. A block started by EXECUTE IMMEDIATE has its own Runner and counts from zero
// again; the stack limit below spans them all.
constexpr int kMaxCallDepth = 150;
constexpr int kMaxSqlLevels = 50;

// The interpreter's share of the thread's stack. Blocks nested in blocks, loops and calls stop with
// ORA-06500 (storage error) before they exhaust it, however the nesting is made; the rest stays for the
// SQL the innermost statement runs.
constexpr std::uintptr_t kMaxStackBytes = std::uintptr_t(2) << 20;
thread_local std::uintptr_t stackBase = 0;  // frame of the outermost block running on this thread

// Gives a rough stack position, good enough to measure distance from stackBase. exec subtracts it
// from the base, which relies on a stack that grows towards lower addresses.
std::uintptr_t stackHere() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

// ---- run-time values ------------------------------------------------------------------------------

struct CellType {
  OraType type;
  // Makes convert round to a whole number whatever the scale says, so 2.5 assigned to such a cell
  // is stored as 3.
  bool integer = false;
  // With this set, convert refuses NULL with ORA-06502. scalarOf leaves it false; elaborate sets
  // it from the declaration.
  bool notNull = false;
  bool boolean() const { return type.kind == OraKind::Boolean; }
};

// The two lists run in parallel: a field's position in `names` is its position in `types` and in
// Record::values. A layout is shared as const, for instance between a cursor and the record of its
// FOR loop, so it must not change once published.
struct RecordLayout {
  QStringList names;
  std::vector<CellType> types;
};

// `values` must hold one entry per layout name, because fields are found by their index in the
// layout and then read without a further bounds check.
struct Record {
  std::shared_ptr<const RecordLayout> layout;
  std::vector<Value> values;
};

// A cursor holds its complete result from the moment it is opened: `rows` is the buffer, `next`
// the row the coming FETCH takes, and rowCount the rows fetched so far, not the rows buffered. The
// layout outlives a close, so reopening need not build it again.
struct CursorState {
  bool open = false;
  qint64 rowCount = 0;
  int found = -1;  // -1 NULL (before the first FETCH), 0, 1
  std::vector<std::vector<Value>> rows;
  size_t next = 0;
  std::shared_ptr<const RecordLayout> layout;
};

// One storage slot, used as a scalar, a record or a cursor. A non-null `record` marks a record,
// and then `value` and `type` are not used; cursor state is created at the declaration or on first
// need.
struct Cell {
  Value value;
  CellType type;
  std::unique_ptr<Record> record;
  std::unique_ptr<CursorState> cursor;
};

// The storage of one running unit. Nested blocks share the activation of their unit, while each
// call of a local routine gets a new one, which is what gives recursive calls separate variables.
// `cells` is sized once before the unit runs, so references to cells stay good while nested code
// executes.
struct Activation {
  std::vector<Cell> cells;
  Activation* parent = nullptr;  // activation of the enclosing unit (static link)
  int level = 0;
};

// A PL/SQL exception in flight.
struct PlError {
  int code = 0;                           // ORA number; 0 for a plain user-defined exception
  QString message;
  const ExceptionDecl* user = nullptr;    // raised by name
};

// `user` stays null, so an error coming from SQL can be caught by its number or by OTHERS, but not
// by the identity of a declared exception.
PlError fromOra(const OraError& e) {
  PlError p;
  p.code = e.code();
  p.message = e.message();
  return p;
}

QString predefinedMessage(int code) {
  switch (code) {
    case 1: return QStringLiteral("unique constraint (.) violated");
    case 51: return QStringLiteral("timeout occurred while waiting for a resource");
    case 1001: return QStringLiteral("invalid cursor");
    case 1012: return QStringLiteral("not logged on");
    case 1017: return QStringLiteral("invalid username/password; logon denied");
    case 1403: return QStringLiteral("no data found");
    case 1422: return QStringLiteral("exact fetch returns more than requested number of rows");
    case 1476: return QStringLiteral("divisor is equal to zero");
    case 1722: return QStringLiteral("invalid number");
    case 6500: return QStringLiteral("PL/SQL: storage error");
    case 6501: return QStringLiteral("PL/SQL: program error");
    case 6502: return QStringLiteral("PL/SQL: numeric or value error");
    case 6504: return QStringLiteral("PL/SQL: Return types of Result Set variables or query do not match");
    case 6511: return QStringLiteral("PL/SQL: cursor already open");
    case 6592: return QStringLiteral("CASE not found while executing CASE statement");
    default: break;
  }
  // Application errors have no fixed text: raised by number alone they get an empty message, while
  // RAISE_APPLICATION_ERROR supplies its own.
  if (code >= 20000 && code <= 20999) return QString();
  return QStringLiteral("Message %1 not found").arg(code);
}

// Throws a PlError, which the nearest execBlock whose statement list is running turns into a
// handler search. The number is kept positive here; the sign appears only when SQLCODE is read.
[[noreturn]] void raise(int code, const QString& message) {
  PlError e;
  e.code = code;
  e.message = message;
  throw e;
}

[[noreturn]] void valueError(const QString& detail = QString()) {
  raise(6502, detail.isEmpty() ? QStringLiteral("PL/SQL: numeric or value error")
                               : QStringLiteral("PL/SQL: numeric or value error: ") + detail);
}

// The result of each statement, checked by execList, which stops at the first one that is not
// Normal. Exit and Continue are paired with the label in pendingLabel_, and Return with the value
// in returnValue_, so these members must be set before the flow value is returned.
enum class Flow { Normal, Exit, Continue, Return };

// Decimal rounding of a number to `scale` digits after the point, half away from zero, on the
// shortest decimal form (1.005 -> 1.01).
Value roundToScale(const Value& v, int scale) {
  if (v.type() == Value::Type::Integer && scale >= 0) return v;
  const double d = v.asDouble();
  if (!std::isfinite(d)) return v;
  // A negative scale rounds to the left of the point: 1250 with scale -2 is divided by 100 to
  // 12.5, rounds to 13 and gives 1300. Results below 9e18 fit a qint64 and become integers; larger
  // ones stay real.
  if (scale < 0) {
    const double f = std::pow(10.0, -scale);
    const double r = std::round(d / f) * f;
    if (std::fabs(r) < 9e18) return Value::integer(static_cast<qint64>(r));
    return Value::real(r);
  }
  // Works on decimal digits because 1.005 has no exact binary form and lies slightly below its
  // written value, so rounding by arithmetic could give 1.00. The sign is taken off first, which
  // makes halves go away from zero on both sides.
  QString s = shortestDecimal(d);
  bool negative = s.startsWith(QLatin1Char('-'));
  if (negative) s.remove(0, 1);
  const int dot = s.indexOf(QLatin1Char('.'));
  // With no point, or with no more digits than the scale allows, there is nothing to round and the
  // value keeps its type. A whole number held as a real can therefore come back as a real even for
  // scale 0.
  if (dot < 0 || s.size() - dot - 1 <= scale) return v;
  // Drops the point and keeps exactly `scale` decimals, so a carry can run through decimals and
  // whole digits in one pass. The first digit left out decides whether to round up.
  QString digits = s.left(dot) + s.mid(dot + 1, scale);
  const bool up = s.at(dot + 1 + scale) >= QLatin1Char('5');
  if (up) {
    int i = digits.size() - 1;
    while (i >= 0) {
      if (digits[i] == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
      } else {
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
      }
    }
    // A carry out of the first digit adds one in front: 9.995 with scale 2 gives digits 999, which
    // turn to 000 and then 1000. The whole part is counted from the right afterwards, so the
    // result is 10.00.
    if (i < 0) digits.prepend(QLatin1Char('1'));
  }
  const int intDigits = digits.size() - scale;
  QString text = digits.left(intDigits) + (scale > 0 ? QStringLiteral(".") + digits.mid(intDigits) : QString());
  if (negative) text.prepend(QLatin1Char('-'));
  // A result without decimals becomes an integer, and -0.4 becomes plain 0 rather than a negative
  // zero. Text too long for a qint64 falls through to a real.
  if (scale == 0) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (ok) return Value::integer(n == 0 ? 0 : n);
  }
  return Value::real(text.toDouble());
}

// Counts digits before the point for the precision check in convert: 123.45 gives 3, while zero
// and anything below 1 in size give 0, so 0.05 uses no whole digits.
int integerDigits(const Value& v) {
  double d = std::fabs(v.asDouble());
  if (v.type() == Value::Type::Integer) {
    const qint64 i = v.asInteger();
    // Negates in unsigned arithmetic, because the smallest qint64 has no positive counterpart and
    // negating it as signed would overflow.
    quint64 n = i < 0 ? 0 - static_cast<quint64>(i) : static_cast<quint64>(i);
    int k = 0;
    while (n > 0) {
      ++k;
      n /= 10;
    }
    return k;
  }
  if (d < 1) return 0;
  return static_cast<int>(std::floor(std::log10(d))) + 1;
}

// ---- prepared statements of one run ----------------------------------------------------------------

struct Prepared {
  // Empty after the statement has been handed back to the session, which happens only in the
  // Runner's destructor.
  std::unique_ptr<Statement> stmt;
  std::vector<int> sources;  // per parameter: index of the template's source, -1 for a host bind
  // prepare appends a name for each parameter, so this list and `sources` share their indexes;
  // bindAll reads the name only where the source is -1.
  QStringList hostNames;     // per parameter when sources[i] < 0
  std::shared_ptr<const AssembledText> text;
  // Compared with the session's schema at the end of the run. The same text may mean other objects
  // under another schema, so a statement is kept only if the two agree.
  QString schema;  // the session's schema it was prepared under
};

// The state of a single run of a block. It keeps references to the session, the compiled block and
// the binds, so all three must outlive it. What handlers, loops and SQL attributes need to know
// between statements sits in its members rather than in activations.
class Runner {
 public:
  Runner(Session& session, const CompiledBlock& cb, BlockBinds& binds)
      : session_(session), es_(EngineSession::of(session)), cb_(cb), binds_(binds) {}
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;
  // The block's statements go back to the session, reset: the same block run again (a screen's
  // move of each box) finds them prepared. Each is bound anew before every execution.
  ~Runner() {
    for (auto& entry : prepared_) {
      Prepared& p = *entry.second;
      // Prepared under another schema than the session's now: resolved against that one, not kept.
      if (!p.stmt || !p.text || p.schema != session_.currentSchema()) continue;
      // Handing a statement back is only a saving for later runs, so a failure is dropped. This
      // destructor can also run while an error is unwinding the stack, where a second exception
      // leaving it would end the process.
      try {
        session_.keepStatement(p.text->text, std::move(p.stmt));
      } catch (...) {
      }
    }
  }

  // The root block is level 0 and has no parent, so the upward walk in cell ends here. Its Flow is
  // ignored: a RETURN in the outermost block simply ends the run.
  void run() {
    Activation top;
    top.cells.resize(static_cast<size_t>(cb_.rootSlots));
    top.level = 0;
    execBlock(*cb_.root, top);
  }

 private:
  // ---- cells ----------------------------------------------------------------------------------
  Cell& cell(Activation& a, const VarRef& r) {
    // Climbs the static links until the level is no longer above the one asked for; from level 3,
    // a variable of level 1 is two steps up. This follows the nesting of declarations, not the
    // chain of callers.
    Activation* act = &a;
    while (act && act->level > r.level) act = act->parent;
    // A reference that fits no activation or slot becomes ORA-06501 instead of a read outside the
    // vector.
    if (!act || r.slot < 0 || static_cast<size_t>(r.slot) >= act->cells.size()) {
      raise(6501, QStringLiteral("PL/SQL: program error"));
    }
    return act->cells[static_cast<size_t>(r.slot)];
  }

  const Catalog& catalog() { return es_.catalog(); }

  [[noreturn]] void undeclaredAt(const TypeSpec& ts, const QString& name) {
    throw compileError(ts.line, ts.col, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
  }

  // Does not return null: a table the catalog cannot resolve is reported as PLS-00201 at the
  // type's own line and column, so callers may use the pointer directly.
  const CatalogTable* tableOf(const TypeSpec& ts) {
    const CatalogTable* t = catalog().resolveTable(session_.currentSchema(), ts.schema, ts.table);
    if (!t) {
      undeclaredAt(ts, ts.schema.isEmpty() ? ts.table : ts.schema + QLatin1Char('.') + ts.table);
    }
    return t;
  }

  CellType scalarOf(const TypeSpec& ts) {
    CellType ct;
    if (ts.kind == TypeSpec::Kind::Scalar) {
      ct.type = ts.scalar;
      ct.integer = ts.integer;
    } else if (ts.kind == TypeSpec::Kind::ColumnType) {
      const CatalogTable* t = tableOf(ts);
      const CatalogColumn* c = t->column(ts.column);
      if (!c) undeclaredAt(ts, ts.table + QLatin1Char('.') + ts.column);
      ct.type = c->type;
      // The column's NOT NULL does not carry over to the variable: convert looks at
      // CellType::notNull, which stays false here, so a %TYPE variable can hold NULL.
      ct.type.nullable = true;
      // A NUMBER column with precision 5 and scale 0 marks the cell as integer. NUMBER(7,2) does
      // not and is rounded to two decimals by its scale, and a bare NUMBER is not rounded at all.
      ct.integer = ct.type.kind == OraKind::Number && ct.type.hasScale && ct.type.scale <= 0 && ct.type.precision > 0;
    }
    return ct;
  }

  // The activation is needed only for a cursor's row type, whose fields are known once the
  // cursor's query has been prepared. Table rows come from the catalog, and declared records
  // resolve each field type through scalarOf.
  std::shared_ptr<const RecordLayout> layoutOf(const TypeSpec& ts, Activation& a) {
    auto layout = std::make_shared<RecordLayout>();
    if (ts.kind == TypeSpec::Kind::TableRow) {
      const CatalogTable* t = tableOf(ts);
      for (const CatalogColumn& c : t->columns) {
        layout->names << c.name;
        CellType ct;
        ct.type = c.type;
        ct.integer = c.type.kind == OraKind::Number && c.type.hasScale && c.type.scale <= 0 && c.type.precision > 0;
        layout->types.push_back(ct);
      }
    } else if (ts.kind == TypeSpec::Kind::CursorRow) {
      return cursorLayout(*ts.cursor, a);
    } else if (ts.kind == TypeSpec::Kind::Record) {
      for (int i = 0; i < ts.record->fieldNames.size(); ++i) {
        layout->names << ts.record->fieldNames[i];
        layout->types.push_back(scalarOf(ts.record->fieldTypes[static_cast<size_t>(i)]));
      }
    }
    return layout;
  }

  std::shared_ptr<const RecordLayout> layoutOfColumns(const std::vector<ColumnInfo>& cols) {
    auto layout = std::make_shared<RecordLayout>();
    for (const ColumnInfo& c : cols) {
      layout->names << c.name;
      CellType ct;
      ct.type = c.type;
      layout->types.push_back(ct);
    }
    return layout;
  }

  // Learns the fields by preparing the query without executing it, so a %ROWTYPE variable can be
  // declared before the cursor is opened. The layout is stored in the cursor state, and openCursor
  // then reuses it.
  std::shared_ptr<const RecordLayout> cursorLayout(const CursorDecl& c, Activation& a) {
    Cell& cc = cell(a, c.ref);
    if (cc.cursor && cc.cursor->layout) return cc.cursor->layout;
    Prepared& p = prepareSql(*c.query, a);
    auto layout = layoutOfColumns(p.stmt->columns());
    if (!cc.cursor) cc.cursor = std::make_unique<CursorState>();
    cc.cursor->layout = layout;
    return layout;
  }

  // Puts a cell back to its declared starting point: NULL, or a record with all fields NULL.
  // elaborate calls it each time a block is entered, so a variable declared inside a loop body
  // does not keep its value from the previous pass. The type is replaced too, which clears
  // notNull.
  void initCell(Cell& c, const TypeSpec& ts, Activation& a) {
    c.value = Value();
    c.cursor.reset();
    if (ts.isRecord()) {
      c.type = CellType();
      c.record = std::make_unique<Record>();
      c.record->layout = layoutOf(ts, a);
      c.record->values.assign(static_cast<size_t>(c.record->layout->names.size()), Value());
    } else {
      c.record.reset();
      c.type = scalarOf(ts);
    }
  }

  // ---- conversions ----------------------------------------------------------------------------
  Value convert(const Value& v, const CellType& t) {
    // NULL goes into any type unchanged, so the cases below deal only with real values. Only a NOT
    // NULL cell refuses it.
    if (v.isNull()) {
      if (t.notNull) valueError();
      return v;
    }
    switch (t.type.kind) {
      case OraKind::Number: {
        Value n = v;
        if (v.type() == Value::Type::Text) {
          // The text is read by the session's number settings. Any failure is reported as PL/SQL's
          // ORA-06502 and not as the SQL error, so handlers written for a value error catch it.
          try {
            n = fn::textToNumber(v.asText(), QString(), session_.nls());
          } catch (const OraError&) {
            valueError(QStringLiteral("character to number conversion error"));
          }
        } else if (!v.isNumber()) {
          valueError();
        }
        // Rounding must come before the precision check, since a carry can add a digit: 999.995
        // for NUMBER(5,2) becomes 1000, which has 4 whole digits where 5 - 2 = 3 are allowed, and
        // raises ORA-06502.
        if (t.integer) n = roundToScale(n, 0);
        else if (t.type.hasScale) n = roundToScale(n, t.type.scale);
        if (t.type.precision > 0 && integerDigits(n) > t.type.precision - (t.type.hasScale ? t.type.scale : 0)) {
          valueError(QStringLiteral("number precision too large"));
        }
        return n;
      }
      case OraKind::Varchar2:
      case OraKind::Char:
      case OraKind::Clob: {
        QString s;
        if (v.type() == Value::Type::Text) s = v.asText();
        else if (v.isNumber()) s = fn::numberToText(v, session_.nls());
        else if (v.type() == Value::Type::Date) s = fn::dateToChar(v.asDate(), QString(), session_.nls());
        else valueError();
        // CHAR values are stored filled with blanks up to their declared length, and the length
        // check after this sees the filled text. A CLOB skips that check altogether.
        if (t.type.kind == OraKind::Char && t.type.length > 0 && s.size() < t.type.length) {
          s = s.leftJustified(t.type.length, QLatin1Char(' '));
        }
        if (t.type.kind != OraKind::Clob && ((t.type.length > 0 && s.size() > t.type.length) || exceedsTextLimit(s))) {
          valueError(QStringLiteral("character string buffer too small"));
        }
        return Value::text(s);
      }
      case OraKind::Date:
      case OraKind::Timestamp:
        if (v.type() == Value::Type::Date) return v;
        if (v.type() == Value::Type::Text) {
          DateTimeUs d;
          // The ISO form is tried first, so such a text is read the same way whatever date format
          // the session has set; other texts follow the session's format.
          if (parseIsoText(v.asText(), d)) return Value::date(d);
          return Value::date(fn::textToDate(v.asText(), QString(), session_.nls()));
        }
        valueError();
      case OraKind::Boolean:
        // Booleans are held as integers 1 and 0, with NULL as the third state. The SQL wrapper for
        // conditions and truth() depend on this form.
        if (v.isNumber()) return Value::integer(v.asInteger() != 0 ? 1 : 0);
        valueError();
      default:
        return v;
    }
  }

  QString toText(const Value& v) {
    if (v.isNull()) return QString();
    if (v.type() == Value::Type::Text) return v.asText();
    if (v.isNumber()) return fn::numberToText(v, session_.nls());
    if (v.type() == Value::Type::Date) return fn::dateToChar(v.asDate(), QString(), session_.nls());
    return v.debugText();
  }

  // ---- targets --------------------------------------------------------------------------------
  void assign(const Target& t, const Value& v, Activation& a) {
    // Variables and record fields take the value through convert, so length, precision and NOT
    // NULL rules apply on each store. Host binds have no declared type here and take the value as
    // it is.
    switch (t.kind) {
      case Target::Kind::Var: {
        Cell& c = cell(a, t.var);
        c.value = convert(v, c.type);
        return;
      }
      case Target::Kind::Field: {
        Cell& c = cell(a, t.var);
        if (!c.record) raise(6502, QStringLiteral("PL/SQL: numeric or value error"));
        const int i = c.record->layout->names.indexOf(t.name);
        if (i < 0) {
          throw OraError(err::PlsqlCompile, QStringLiteral("PLS-00302: component '%1' must be declared").arg(t.name));
        }
        c.record->values[static_cast<size_t>(i)] = convert(v, c.record->layout->types[static_cast<size_t>(i)]);
        return;
      }
      case Target::Kind::Host:
        // A name the block does not have yields no slot, and the value is dropped without an
        // error.
        if (Value* slot = hostSlot(t.host, t.name)) *slot = v;
        return;
      case Target::Kind::Record:
        // A whole record is filled from a row by assignRow; a single value cannot stand for it.
        raise(6504, predefinedMessage(6504));
    }
  }

  // Row values into INTO targets (a record, or one target per column).
  void assignRow(const std::vector<Target>& targets, const std::vector<Value>& row, Activation& a, int line, int col) {
    // A lone record target takes the complete row, field by field in column order, so its field
    // count must equal the column count. Any other target list needs one target per column, and
    // each goes through assign.
    if (targets.size() == 1 && targets[0].kind == Target::Kind::Record) {
      Cell& c = cell(a, targets[0].var);
      if (!c.record || c.record->values.size() != row.size()) {
        throw compileError(line, col, QStringLiteral("PLS-00394: wrong number of values in the INTO list of a FETCH statement"));
      }
      for (size_t i = 0; i < row.size(); ++i) c.record->values[i] = convert(row[i], c.record->layout->types[i]);
      return;
    }
    if (targets.size() != row.size()) {
      throw compileError(line, col, targets.size() < row.size()
                                        ? QStringLiteral("PLS-00394: wrong number of values in the INTO list of a FETCH statement")
                                        : QStringLiteral("ORA-00947: not enough values"));
    }
    for (size_t i = 0; i < row.size(); ++i) assign(targets[i], row[i], a);
  }

  // ---- sources --------------------------------------------------------------------------------
  // A host bind's value, by its place in the block's hostBinds when the parser knew it; null for a
  // name the block does not have.
  Value* hostSlot(int place, const QString& name) {
    if (place < 0) place = static_cast<int>(cb_.hostBinds.indexOf(name));
    if (place < 0) return nullptr;
    const size_t count = static_cast<size_t>(cb_.hostBinds.size());
    // The caller may supply fewer values than the block has names; the missing ones are added as
    // NULL. After this the vector has its full size, so later lookups in the same run do not move
    // it.
    if (binds_.values.size() < count) binds_.values.resize(count);
    return &binds_.values[static_cast<size_t>(place)];
  }
  Value hostValue(int place, const QString& name) {
    const Value* v = hostSlot(place, name);
    return v ? *v : Value();
  }

  // The one place where a bind gets its value at run time. Reading a source can do real work: a
  // Call source runs a local function, with whatever SQL and assignments its body contains.
  Value sourceValue(const BindSource& s, Activation& a) {
    switch (s.kind) {
      case BindSource::Kind::Var:
        return cell(a, s.var).value;
      case BindSource::Kind::Field: {
        Cell& c = cell(a, s.var);
        if (!c.record) return Value();
        const int i = c.record->layout->names.indexOf(s.name);
        if (i < 0) {
          throw OraError(err::PlsqlCompile, QStringLiteral("PLS-00302: component '%1' must be declared").arg(s.name));
        }
        return c.record->values[static_cast<size_t>(i)];
      }
      case BindSource::Kind::Host:
        return hostValue(s.host, s.name);
      case BindSource::Kind::CursorAttr: {
        Cell& c = cell(a, s.var);
        const CursorState* cs = c.cursor.get();
        const bool open = cs && cs->open;
        // %ISOPEN is answered before the check for an open cursor, since it must work on a closed
        // one. The other attributes raise ORA-01001 there.
        if (s.attr == BindSource::IsOpen) return Value::integer(open ? 1 : 0);
        if (!open) raise(1001, predefinedMessage(1001));
        if (s.attr == BindSource::RowCount) return Value::integer(cs->rowCount);
        if (cs->found < 0) return Value();
        const bool found = cs->found == 1;
        // One comparison serves %FOUND and %NOTFOUND. After a failed fetch, %NOTFOUND compares
        // false (not the Found attribute) with false (no row) and gives 1, while %FOUND compares
        // true with false and gives 0.
        return Value::integer((s.attr == BindSource::Found) == found ? 1 : 0);
      }
      case BindSource::Kind::SqlAttr:
        if (s.attr == BindSource::IsOpen) return Value::integer(0);
        // -1 means that no statement which sets the SQL% attributes has run yet in this block, and
        // they read as NULL.
        if (sqlFound_ < 0) return Value();
        if (s.attr == BindSource::RowCount) return Value::integer(sqlRowCount_);
        return Value::integer((s.attr == BindSource::Found) == (sqlFound_ == 1) ? 1 : 0);
      case BindSource::Kind::SqlCode:
        // SQLCODE is 0 outside a handler, 1 for a user exception without a number and 100 for
        // ORA-01403. Other errors get the negative number, so division by zero reads as -1476.
        if (handling_.empty()) return Value::integer(0);
        if (handling_.back().user && handling_.back().code == 0) return Value::integer(1);
        return Value::integer(handling_.back().code == 1403 ? 100 : -handling_.back().code);
      case BindSource::Kind::SqlErrm:
        if (handling_.empty()) return Value::text(QStringLiteral("ORA-0000: normal, successful completion"));
        return Value::text(errorText(handling_.back()));
      case BindSource::Kind::Call:
        return callLocal(*s.call, a, true);
    }
    return Value();
  }

  static QString errorText(const PlError& e) {
    if (e.user && e.code == 0) return QStringLiteral("User-Defined Exception");
    return OraError(e.code, e.message).text();
  }

  // Decides whether assemble wraps a bind in TO_DATE. A record field that does not exist just
  // gives false here; sourceValue reports the missing name when the value is read.
  bool sourceIsDate(const BindSource& s, Activation& a) {
    switch (s.kind) {
      case BindSource::Kind::Var: {
        const OraKind k = cell(a, s.var).type.type.kind;
        return k == OraKind::Date || k == OraKind::Timestamp;
      }
      case BindSource::Kind::Field: {
        Cell& c = cell(a, s.var);
        if (!c.record) return false;
        const int i = c.record->layout->names.indexOf(s.name);
        return i >= 0 && c.record->layout->types[static_cast<size_t>(i)].type.isDateLike();
      }
      case BindSource::Kind::Host:
        return hostValue(s.host, s.name).type() == Value::Type::Date;
      case BindSource::Kind::Call:
        for (const Subprogram* sp : s.call->local) {
          if (sp->returnType.kind == TypeSpec::Kind::Scalar && sp->returnType.scalar.isDateLike()) return true;
        }
        return false;
      default:
        return false;
    }
  }

  // ---- SQL texts ------------------------------------------------------------------------------
  bool isShadowColumn(const SqlTemplate& t, const QString& shadowText) {
    // Brings the name to the catalog's form: quotes come off and the case is kept, while an
    // unquoted name is put in upper case.
    QString n = shadowText;
    if (n.startsWith(QLatin1Char('"'))) n = n.mid(1, n.size() - 2);
    else n = n.toUpper();
    const QString schema = session_.currentSchema();
    // Inside SQL a column wins over a variable of the same name. If the statement uses EMP and EMP
    // has a column ENAME, the word ename stays in the text as it was written; if no listed table
    // has that column, it becomes a bind.
    for (const QString& table : t.shadowTables) {
      const int dot = table.lastIndexOf(QLatin1Char('.'));
      const QString sch = dot >= 0 ? table.left(dot) : QString();
      const QString name = dot >= 0 ? table.mid(dot + 1) : table;
      const CatalogTable* ct = catalog().resolveTable(schema, sch, name);
      if (ct && ct->column(n)) return true;
    }
    return false;
  }

  // Builds the SQL text and caches it on the template, which all sessions share. The text depends
  // on which names are columns, so it holds only for the same catalog, catalog version and schema.
  // exprMode is not part of that check, so a given template must be assembled with the same mode
  // each time.
  std::shared_ptr<const AssembledText> assemble(const SqlTemplate& t, Activation& a, int exprMode) {
    const Catalog& cat = catalog();
    const QString schema = session_.currentSchema();
    {
      // The lock covers only the lookup and the final store, not the building. Two sessions may
      // build the text at the same time; the later one replaces the cached pointer, and the
      // shared_ptr keeps the earlier text alive for its user.
      std::lock_guard<std::mutex> lock(t.mutex);
      if (t.assembled && t.assembled->catalog == &cat && t.assembled->catalogVersion == cat.version() &&
          t.assembled->schema == schema) {
        return t.assembled;
      }
    }
    auto out = std::make_shared<AssembledText>();
    out->catalog = &cat;
    out->catalogVersion = cat.version();
    out->schema = schema;
    QString body;
    for (const Piece& p : t.pieces) {
      if (p.source < 0) {
        body += p.text;
        continue;
      }
      if (!p.shadow.isEmpty() && isShadowColumn(t, p.shadow)) {
        body += p.shadow;
        continue;
      }
      const BindSource& s = t.sources[static_cast<size_t>(p.source)];
      // Bind names count from 1: source 0 becomes :ZPL$1. prepare reads the number back from the
      // name and subtracts 1, so the two must change together.
      const QString bind = QStringLiteral(":ZPL$%1").arg(p.source + 1);
      if (s.boolean) {
        // A boolean travels as 1 or 0, and the comparison turns it back into a SQL condition. NULL
        // = 1 is unknown, so NULL keeps its meaning.
        body += QStringLiteral("(") + bind + QStringLiteral(" = 1)");
      } else if (sourceIsDate(s, a)) {
        // The conversion makes the bind a date for SQL, and the explicit format makes it
        // independent of the session's date format.
        body += QStringLiteral("TO_DATE(") + bind + QStringLiteral(", 'YYYY-MM-DD HH24:MI:SS')");
      } else {
        body += bind;
      }
    }
    if (exprMode == 1) {
      out->text = QStringLiteral("SELECT ") + body + QStringLiteral(" FROM DUAL");
    } else if (exprMode == 2) {
      // Tells three outcomes apart: true gives 1, false gives 0, and unknown matches neither
      // branch and gives NULL because there is no ELSE. With x NULL, x > 5 therefore comes back as
      // NULL and not as 0.
      out->text = QStringLiteral("SELECT CASE WHEN (") + body + QStringLiteral(") THEN 1 WHEN NOT (") + body +
                  QStringLiteral(") THEN 0 END FROM DUAL");
    } else {
      out->text = body;
    }
    std::lock_guard<std::mutex> lock(t.mutex);
    t.assembled = out;
    return out;
  }

  // Prepares a template once per run and finds it again by its address. The returned reference
  // stays good while nested evaluation adds more templates, since each Prepared is owned through
  // its own pointer.
  Prepared& prepare(const SqlTemplate& t, Activation& a, int exprMode) {
    auto it = prepared_.find(&t);
    if (it != prepared_.end()) return *it->second;
    auto p = std::make_unique<Prepared>();
    p->text = assemble(t, a, exprMode);
    p->schema = session_.currentSchema();
    p->stmt = session_.takeStatement(p->text->text);
    const QStringList& names = p->stmt->parameterNames();
    for (const QString& n : names) {
      int src = -1;
      if (n.startsWith(QLatin1String("ZPL$"))) {
        bool ok = false;
        src = QStringView(n).mid(4).toInt(&ok) - 1;
        // A parameter that starts with the prefix but carries no valid source number is treated as
        // a host bind and looked up by its name.
        if (!ok || src < 0 || static_cast<size_t>(src) >= t.sources.size()) src = -1;
      }
      p->sources.push_back(src);
      p->hostNames << n;
    }
    Prepared& ref = *p;
    prepared_.emplace(&t, std::move(p));
    return ref;
  }

  Prepared& prepareSql(const SqlTemplate& t, Activation& a) { return prepare(t, a, 0); }

  void bindAll(Prepared& p, const SqlTemplate& t, Activation& a) {
    // Values first: a source may call a function that runs SQL of its own.
    std::vector<Value> vals;
    vals.reserve(p.sources.size());
    for (size_t i = 0; i < p.sources.size(); ++i) {
      vals.push_back(p.sources[i] >= 0 ? sourceValue(t.sources[static_cast<size_t>(p.sources[i])], a)
                                       : hostValue(-1, p.hostNames[static_cast<int>(i)]));
    }
    // Binding waits until the last value is known. A recursive function may bind and execute this
    // same statement while the values are being gathered, and binds set earlier would be
    // overwritten by the inner call.
    for (size_t i = 0; i < vals.size(); ++i) p.stmt->bind(static_cast<int>(i), vals[i]);
  }

  // ---- expressions ----------------------------------------------------------------------------
  Value evalSql(const Expr& e, Activation& a) {
    // Runs the expression as a one-row SELECT and takes its first column. The statement is reset
    // on success and on an OraError alike, because it stays in prepared_ and is executed again the
    // next time this expression is reached.
    Prepared& p = prepare(e.tmpl, a, e.condition ? 2 : 1);
    bindAll(p, e.tmpl, a);
    Value v;
    try {
      p.stmt->execute();
      if (p.stmt->next()) v = p.stmt->value(0);
      p.stmt->reset();
    } catch (const OraError& err) {
      p.stmt->reset();
      // A failed conversion inside an expression is a value error in PL/SQL, so ORA-06502 replaces
      // the SQL error and handlers for it match. Errors other than this one and the length error
      // below pass on unchanged.
      if (err.code() == err::InvalidNumber) valueError(QStringLiteral("character to number conversion error"));
      // PL/SQL's own strings end at the same 32 767 bytes, with PL/SQL's error.
      if (err.code() == err::ConcatTooLong) valueError(QStringLiteral("character string buffer too small"));
      throw;
    }
    return v;
  }

  // Takes simple shapes straight from the cells and sends the rest through SQL. A fast case must
  // give what evalSql would give, including NULL for an unknown condition, or the same expression
  // would change its meaning with its shape.
  Value eval(const Expr& e, Activation& a) {
    switch (e.fast) {
      case Expr::Fast::Literal: return e.literal;
      case Expr::Fast::BoolLiteral: return Value::integer(e.boolValue ? 1 : 0);
      case Expr::Fast::Source: {
        Value v = sourceValue(e.tmpl.sources[static_cast<size_t>(e.fastSource)], a);
        if (e.condition && !v.isNull()) return Value::integer(v.asInteger() != 0 ? 1 : 0);
        return v;
      }
      case Expr::Fast::IsNull:
      case Expr::Fast::IsNotNull: {
        const Value v = sourceValue(e.tmpl.sources[static_cast<size_t>(e.fastSource)], a);
        // IS NULL and IS NOT NULL have no unknown result: the test yields 1 or 0 even when the
        // source is NULL.
        return Value::integer((v.isNull() == (e.fast == Expr::Fast::IsNull)) ? 1 : 0);
      }
      case Expr::Fast::Compare: {
        const Value v = sourceValue(e.tmpl.sources[static_cast<size_t>(e.fastSource)], a);
        if (v.isNull()) return Value();
        int cmp = 0;
        bool done = false;
        if (v.isNumber() && e.literal.isNumber()) {
          // Integers are compared as integers, because a double cannot hold them all:
          // 9007199254740993 and 9007199254740992 become the same double and would look equal.
          if (v.type() == Value::Type::Integer && e.literal.type() == Value::Type::Integer) {
            cmp = v.asInteger() < e.literal.asInteger() ? -1 : (v.asInteger() > e.literal.asInteger() ? 1 : 0);
          } else {
            const double x = v.asDouble(), y = e.literal.asDouble();
            cmp = x < y ? -1 : (x > y ? 1 : 0);
          }
          done = true;
        } else if (v.type() == Value::Type::Text && e.literal.type() == Value::Type::Text &&
                   (e.compareOp == QLatin1String("=") || e.compareOp == QLatin1String("<>")) &&
                   !sourceIsBlankPadded(e.tmpl.sources[static_cast<size_t>(e.fastSource)], a)) {
          cmp = v.asText() == e.literal.asText() ? 0 : 1;
          done = true;
        }
        if (done) return Value::integer(compareHolds(e.compareOp, cmp) ? 1 : 0);
        return evalSql(e, a);
      }
      case Expr::Fast::None:
        break;
    }
    return evalSql(e, a);
  }

  // Answers true when in doubt, for example for an unknown field or a function result. The
  // comparison then goes through SQL instead of the plain text test.
  bool sourceIsBlankPadded(const BindSource& s, Activation& a) {
    if (s.kind == BindSource::Kind::Var) return cell(a, s.var).type.type.kind == OraKind::Char;
    if (s.kind == BindSource::Kind::Field) {
      Cell& c = cell(a, s.var);
      if (!c.record) return true;
      const int i = c.record->layout->names.indexOf(s.name);
      return i < 0 || c.record->layout->types[static_cast<size_t>(i)].type.kind == OraKind::Char;
    }
    return s.kind != BindSource::Kind::Host;
  }

  static bool compareHolds(const QString& op, int cmp) {
    if (op == QLatin1String("=")) return cmp == 0;
    if (op == QLatin1String("<>")) return cmp != 0;
    if (op == QLatin1String("<")) return cmp < 0;
    if (op == QLatin1String(">")) return cmp > 0;
    if (op == QLatin1String("<=")) return cmp <= 0;
    // An operator not listed above is taken as >=, so a new operator needs its own line here
    // before a Compare node may use it.
    return cmp >= 0;
  }

  // -1 NULL, 0 FALSE, 1 TRUE
  int truth(const Expr& e, Activation& a) {
    // Callers test the result against 1, so an unknown condition acts like a false one in IF,
    // WHILE and EXIT WHEN.
    const Value v = eval(e, a);
    if (v.isNull()) return -1;
    return v.asInteger() != 0 ? 1 : 0;
  }

  // ---- calls ----------------------------------------------------------------------------------
  struct ArgPlan {
    const Argument* arg = nullptr;
  };

  // Matches positional and named arguments to parameters; nullptr where a parameter was not given.
  std::vector<const Argument*> matchArguments(const std::vector<Argument>& args, const QStringList& paramNames,
                                              const QString& callName, int line, int col) {
    // For parameters A, B, C and the arguments (1, C => 3), the result is 1, null, 3. The caller
    // decides what a null means: a default value or an error. The pointers refer to the caller's
    // argument list and do not own it.
    std::vector<const Argument*> out(static_cast<size_t>(paramNames.size()), nullptr);
    size_t pos = 0;
    bool named = false;
    for (const Argument& arg : args) {
      if (arg.name.isEmpty()) {
        // After the first named argument no positional one may follow, and there may be no more of
        // them than parameters.
        if (named || pos >= out.size()) wrongArguments(callName, line, col);
        out[pos++] = &arg;
      } else {
        named = true;
        const int i = paramNames.indexOf(arg.name);
        // Rejects an unknown name and also a parameter given twice, by position and by name or by
        // two names.
        if (i < 0 || out[static_cast<size_t>(i)]) wrongArguments(callName, line, col);
        out[static_cast<size_t>(i)] = &arg;
      }
    }
    return out;
  }

  [[noreturn]] void wrongArguments(const QString& name, int line, int col) {
    throw compileError(line, col, QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(name));
  }

  Activation* staticParent(Activation& a, int level) {
    // Finds the activation that encloses a routine's declaration. When a level 2 function calls
    // itself, the new activation gets the level 1 activation as its parent and not the calling
    // one, so outer variables resolve alike at any recursion depth.
    Activation* p = &a;
    while (p && p->level > level) p = p->parent;
    return p;
  }

  Value callLocal(const Call& call, Activation& a, bool wantResult) {
    const QString callName = call.nameParts.join(QLatin1Char('.'));
    // Overload by the number of arguments and named parameters.
    const Subprogram* sp = nullptr;
    for (const Subprogram* cand : call.local) {
      // A declaration without a body cannot be run; the overload that carries the body stands for
      // it.
      if (!cand->body) continue;
      int required = 0;
      QStringList names;
      for (const Param& prm : cand->params) {
        if (!prm.defaultValue) ++required;
        names << prm.name;
      }
      const int n = static_cast<int>(call.args.size());
      if (n > static_cast<int>(cand->params.size()) || n < 0) continue;
      bool ok = true;
      for (const Argument& arg : call.args) {
        if (!arg.name.isEmpty() && !names.contains(arg.name)) ok = false;
      }
      // The first candidate that accepts the arguments is kept until one with exactly as many
      // parameters as arguments turns up. Given P(a) and P(a, b DEFAULT 1), the call P(5) picks
      // the first, whichever is declared earlier.
      if (ok && (!sp || static_cast<int>(cand->params.size()) == n)) sp = cand;
      (void)required;
    }
    if (!sp) wrongArguments(callName, call.line, call.col);
    if (wantResult && !sp->isFunction) {
      throw compileError(call.line, call.col, QStringLiteral("PLS-00222: no function with name '%1' exists in this scope").arg(callName));
    }
    if (++callDepth_ > kMaxCallDepth) {
      // The guard that lowers the counter does not exist yet at this point, so the failed attempt
      // must be taken back by hand.
      --callDepth_;
      raise(6500, predefinedMessage(6500));
    }
    struct DepthRestore {
      int& d;
      ~DepthRestore() { --d; }
    } restore{callDepth_};

    QStringList names;
    for (const Param& prm : sp->params) names << prm.name;
    const auto matched = matchArguments(call.args, names, callName, call.line, call.col);

    Activation act;
    act.level = sp->level;
    act.parent = staticParent(a, sp->level - 1);
    act.cells.resize(static_cast<size_t>(sp->slotCount));
    for (size_t i = 0; i < sp->params.size(); ++i) {
      const Param& prm = sp->params[i];
      Cell& c = act.cells[static_cast<size_t>(prm.ref.slot)];
      initCell(c, prm.type, act);
      const Argument* arg = matched[i];
      // Modes are 0 for IN, 1 for OUT and any other value for IN OUT. All but IN need an argument
      // that can be assigned to, as the result is written back after the body.
      if (prm.mode != 0 && (!arg || !arg->hasTarget)) wrongArguments(callName, call.line, call.col);
      // An OUT parameter starts as NULL; its argument's current value is not evaluated.
      if (prm.mode == 1) continue;
      Value v;
      if (arg) {
        // Arguments are evaluated among the caller's variables.
        v = eval(*arg->value, a);
      } else if (prm.defaultValue) {
        // A default is evaluated in the new activation, so it sees the scope of the declaration
        // and the parameters already filled, not the caller's variables.
        v = eval(*prm.defaultValue, act);
      } else {
        wrongArguments(callName, call.line, call.col);
      }
      if (c.record) {
        raise(6504, predefinedMessage(6504));
      }
      c.value = convert(v, c.type);
    }
    // returnValue_ is shared by all calls of the run. It is cleared before the body, then taken
    // and cleared after it, so that one call's result cannot appear as another's.
    returnValue_ = Value();
    bool returned = false;
    const Flow f = execBlock(*sp->body, act);
    returned = f == Flow::Return;
    Value result = returnValue_;
    returnValue_ = Value();
    // OUT and IN OUT parameters go back to the caller's variables.
    for (size_t i = 0; i < sp->params.size(); ++i) {
      const Param& prm = sp->params[i];
      if (prm.mode == 0) continue;
      assign(matched[i]->target, act.cells[static_cast<size_t>(prm.ref.slot)].value, a);
    }
    if (sp->isFunction) {
      // A function has to end through RETURN; running off the end of its body raises ORA-06503.
      // The result is then converted to the declared type, so it can still fail on precision.
      if (!returned) raise(6503, QStringLiteral("PL/SQL: Function returned without value"));
      CellType rt = scalarOf(sp->returnType);
      return convert(result, rt);
    }
    return Value();
  }

  // The registered name a call means: the current schema's object first, then the name as a schema
  // object, then the public synonyms (ZORDA). Empty when the registry has none.
  QString resolveRoutineName(const Call& call) {
    const Registry& reg = Registry::global();
    const QString chain = call.nameParts.join(QLatin1Char('.'));
    const QString schema = session_.currentSchema();
    // With schema SCOTT, the call PKG.PROC tries SCOTT.PKG.PROC, PKG.PROC, ZORDA.PKG.PROC and
    // PUBLIC.PKG.PROC in that order. A name of three parts is tried only as written.
    QStringList candidates;
    if (call.nameParts.size() <= 2) candidates << schema + QLatin1Char('.') + chain;
    if (call.nameParts.size() >= 2) candidates << chain;
    if (call.nameParts.size() <= 2) candidates << QStringLiteral("ZORDA.") + chain << QStringLiteral("PUBLIC.") + chain;
    for (const QString& c : candidates) {
      // Only the name counts here. The first one that exists hides those after it, even if no
      // routine under it takes the given number of arguments.
      if (reg.hasName(c)) return c;
    }
    return QString();
  }

  const Routine* findRoutine(const Call& call) {
    const QString name = resolveRoutineName(call);
    if (name.isEmpty()) return nullptr;
    return Registry::global().find(name, static_cast<int>(call.args.size()));
  }

  // What this block statement found for the call on an earlier run, if it still holds.
  const KeptCalls::Found* keptCall(const Call& call) {
    KeptCalls* k = binds_.calls.get();
    if (!k) return nullptr;
    if (k->registryVersion != Registry::global().version() || k->schema != session_.currentSchema()) {
      // Routine pointers found under another registry version may no longer be right, so nothing
      // is saved from the old set. The new version and schema are stamped by the next keepCall.
      k->byCall.clear();
      return nullptr;
    }
    const auto it = k->byCall.find(&call);
    return it == k->byCall.end() ? nullptr : &it->second;
  }

  // The routine a call runs with the argument of each of its parameters, kept for the next runs.
  const KeptCalls::Found& keepCall(const Call& call, const Routine& routine) {
    QStringList names;
    for (const RoutineParam& prm : routine.params) names << prm.name;
    // Matching comes before anything is stored, so a call with wrong arguments throws without
    // leaving a half-filled entry.
    auto matched = matchArguments(call.args, names, call.nameParts.join(QLatin1Char('.')), call.line, call.col);
    if (!binds_.calls) binds_.calls = std::make_shared<KeptCalls>();
    KeptCalls& k = *binds_.calls;
    if (k.registryVersion != Registry::global().version() || k.schema != session_.currentSchema()) {
      k.byCall.clear();
      k.registryVersion = Registry::global().version();
      k.schema = session_.currentSchema();
    }
    KeptCalls::Found& f = k.byCall[&call];
    f.routine = &routine;
    f.arguments = std::move(matched);
    return f;
  }

  // Routines declared in the block hide registered ones. For the rest, a kept entry skips the name
  // search and the argument matching; otherwise both are done once and kept.
  void callProcedure(const Call& call, Activation& a) {
    if (!call.local.empty()) {
      callLocal(call, a, false);
      return;
    }
    if (const KeptCalls::Found* kept = keptCall(call)) {
      callRoutine(call, *kept, a);
      return;
    }
    const QString chain = call.nameParts.join(QLatin1Char('.'));
    const QString fullName = resolveRoutineName(call);
    if (fullName.isEmpty()) {
      throw compileError(call.line, call.col, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(chain));
    }
    const Routine* r = Registry::global().find(fullName, static_cast<int>(call.args.size()));
    // The name exists but has no routine for this number of arguments, which is a different error
    // from an unknown name.
    if (!r) wrongArguments(chain, call.line, call.col);
    callRoutine(call, keepCall(call, *r), a);
  }

  // Runs a stand-in with the call's arguments; OUT and IN OUT values go back to their targets.
  Value callRoutine(const Call& call, const KeptCalls::Found& found, Activation& a) {
    const Routine* r = found.routine;
    // Copied: a call run inside the routine may keep more calls and move the kept ones.
    const std::vector<const Argument*> matched = found.arguments;
    const auto chain = [&call] { return call.nameParts.join(QLatin1Char('.')); };
    // One value per parameter, starting as NULL. An OUT parameter keeps NULL until the routine
    // fills it, and the values for OUT and IN OUT are read back from this same vector after the
    // body.
    std::vector<Value> args(r->params.size());
    for (size_t i = 0; i < r->params.size(); ++i) {
      const RoutineParam& prm = r->params[i];
      const Argument* arg = matched[i];
      if (!arg) {
        if (!prm.hasDefault) wrongArguments(chain(), call.line, call.col);
        args[i] = prm.defaultValue;
        continue;
      }
      if (prm.mode != ParamMode::In && !arg->hasTarget) {
        throw compileError(call.line, call.col,
                           QStringLiteral("PLS-00363: expression '%1' cannot be used as an assignment target")
                               .arg(arg->value->sourceText));
      }
      if (prm.mode != ParamMode::Out) args[i] = eval(*arg->value, a);
    }
    CallContext ctx{session_, args, Value(), {}};
    // Arguments are evaluated before the switch to the link and results assigned after the scope
    // has ended, so both take place on the session's own side; only the routine's body works on
    // the other.
    if (call.link.isEmpty()) {
      r->body(ctx);
    } else {
      // Behind a link the stand-in works on the link's database: its tables, sequences and package
      // state; the session comes back to its own side however the call ends.
      struct LinkScope {
        EngineSession& s;
        QString previous;
        ~LinkScope() { s.setDatabaseLink(previous); }
      } scope{EngineSession::of(session_), EngineSession::of(session_).setDatabaseLink(call.link)};
      r->body(ctx);
    }
    for (size_t i = 0; i < r->params.size(); ++i) {
      if (r->params[i].mode == ParamMode::In || !matched[i]) continue;
      assign(matched[i]->target, args[i], a);
    }
    return ctx.result;
  }

  // ---- cursors --------------------------------------------------------------------------------
  CursorState& openCursor(const CursorDecl& c, const std::vector<Argument>& args, Activation& a, int line, int col) {
    Cell& cc = cell(a, c.ref);
    if (!cc.cursor) cc.cursor = std::make_unique<CursorState>();
    // A second OPEN without a CLOSE is an error and leaves the open cursor's rows and position as
    // they were.
    if (cc.cursor->open) raise(6511, predefinedMessage(6511));
    QStringList names;
    for (const Param& prm : c.params) names << prm.name;
    const auto matched = matchArguments(args, names, c.name, line, col);
    for (size_t i = 0; i < c.params.size(); ++i) {
      const Param& prm = c.params[i];
      // Cursor parameters are ordinary cells that the query reads as bind sources. They must be
      // filled before bindAll runs, or the query would see the values of an earlier opening.
      Cell& pc = cell(a, prm.ref);
      initCell(pc, prm.type, a);
      Value v;
      if (matched[i]) v = eval(*matched[i]->value, a);
      else if (prm.defaultValue) v = eval(*prm.defaultValue, a);
      else wrongArguments(c.name, line, col);
      pc.value = convert(v, pc.type);
    }
    Prepared& p = prepareSql(*c.query, a);
    bindAll(p, *c.query, a);
    CursorState& cs = *cell(a, c.ref).cursor;
    cs.rows.clear();
    cs.next = 0;
    try {
      p.stmt->execute();
      const int n = static_cast<int>(p.stmt->columns().size());
      // Reads the whole result at once. Changes made while the cursor is being fetched do not
      // alter its rows, and the statement is free again for a recursive use of the same query; the
      // price is memory for all the rows.
      while (p.stmt->next()) {
        std::vector<Value> row;
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) row.push_back(p.stmt->value(i));
        cs.rows.push_back(std::move(row));
      }
      p.stmt->reset();
    } catch (...) {
      p.stmt->reset();
      throw;
    }
    if (!cs.layout) cs.layout = layoutOfColumns(p.stmt->columns());
    // Set only after the query has succeeded, so a failed OPEN leaves the cursor closed and it can
    // be opened again.
    cs.open = true;
    cs.rowCount = 0;
    cs.found = -1;
    return cs;
  }

  // Does nothing harmful on a cursor that was not opened, which lets execBlock call it for all
  // cursors of a block. The CLOSE statement checks for an open cursor itself, since there it is an
  // error.
  void closeCursor(Activation& a, const VarRef& ref) {
    Cell& cc = cell(a, ref);
    if (!cc.cursor) return;
    cc.cursor->open = false;
    cc.cursor->rows.clear();
    cc.cursor->rows.shrink_to_fit();
  }

  // ---- blocks and statements ------------------------------------------------------------------
  void elaborate(const Block& b, Activation& a) {
    // declOrder holds the declarations in sequence: 0 and above index `vars`, while -1 means
    // cursor 0, -2 cursor 1 and so on. The order matters, as an initial value or a row type may
    // refer to an earlier declaration.
    for (int idx : b.declOrder) {
      if (idx >= 0) {
        const VarDecl& v = *b.vars[static_cast<size_t>(idx)];
        Cell& c = cell(a, v.ref);
        initCell(c, v.type, a);
        // Must follow initCell, which replaces the type, and come before the initial value is
        // converted, so that an initial NULL is refused.
        c.type.notNull = v.notNull;
        if (v.init) {
          const Value init = eval(*v.init, a);
          if (c.record) raise(6504, predefinedMessage(6504));
          c.value = convert(init, c.type);
        }
      } else {
        const CursorDecl* cd = b.cursors[static_cast<size_t>(-1 - idx)];
        Cell& c = cell(a, cd->ref);
        c.cursor = std::make_unique<CursorState>();
      }
    }
  }

  bool handles(const Handler& h, const PlError& e) {
    if (h.others) return true;
    for (const ExceptionDecl* u : h.userExceptions) {
      // A named exception matches by identity, or by number if it has one: an exception tied to
      // 1476 also catches a division by zero that came from SQL. One without a number can be
      // caught only by itself or by OTHERS.
      if (e.user == u) return true;
      if (u->code != 0 && u->code == e.code) return true;
    }
    for (int code : h.codes) {
      if (code == e.code) return true;
    }
    return false;
  }

  Flow execBlock(const Block& b, Activation& a) {
    // Stands outside the try on purpose of scope: an error in a block's declarations is not
    // offered to that block's own handlers but goes to the enclosing one.
    elaborate(b, a);
    PlError caught;
    bool failed = false;
    Flow f = Flow::Normal;
    try {
      f = execList(b.body, a);
    } catch (const PlError& e) {
      caught = e;
      failed = true;
    } catch (const OraError& e) {
      caught = fromOra(e);
      failed = true;
    }
    // Runs whether the body ended well or failed, and before any handler, so a handler finds the
    // block's cursors closed.
    for (const CursorDecl* cd : b.cursors) closeCursor(a, cd->ref);
    if (!failed) return f;
    for (const Handler& h : b.handlers) {
      if (!handles(h, caught)) continue;
      // The innermost error is on top, where SQLCODE, SQLERRM and a bare RAISE read it. The guard
      // takes it off however the handler ends, so an outer handler sees its own error again.
      handling_.push_back(caught);
      struct Pop {
        std::vector<PlError>& v;
        ~Pop() { v.pop_back(); }
      } pop{handling_};
      // The handler runs after the try block, so an error raised in it leaves this block and is
      // not caught by its sibling handlers. Only the first matching handler runs.
      return execList(h.body, a);
    }
    throw caught;
  }

  Flow execList(const StmtList& list, Activation& a) {
    for (const auto& s : list) {
      const Flow f = exec(*s, a);
      if (f != Flow::Normal) return f;
    }
    return Flow::Normal;
  }

  // Loop bookkeeping: true when the loop must stop with `out` as its result.
  bool loopControl(const Stmt& loop, Flow f, Flow& out) {
    if (f == Flow::Normal) return false;
    if (f == Flow::Return) {
      out = f;
      return true;
    }
    // An empty label means the innermost loop. For EXIT outer_loop, the inner loop finds another
    // label, stops and passes Exit on with the label still set; the loop that owns the label
    // clears it and finishes with Normal.
    const bool mine = pendingLabel_.isEmpty() || pendingLabel_ == loop.label;
    if (!mine) {
      out = f;
      return true;
    }
    pendingLabel_.clear();
    if (f == Flow::Exit) {
      out = Flow::Normal;
      return true;
    }
    return false;  // CONTINUE: next iteration
  }

  Flow exec(const Stmt& s, Activation& a) {
    es_.countBlockStep();
    // Checked at each statement, so nesting of any kind is measured in bytes of stack used. The
    // limit is 2 << 20, or 2097152 bytes, below the frame of the outermost block.
    if (const std::uintptr_t here = stackHere(); here < stackBase && stackBase - here > kMaxStackBytes) {
      raise(6500, predefinedMessage(6500));
    }
    switch (s.kind) {
      case StmtKind::Null:
        return Flow::Normal;
      case StmtKind::Assign: {
        const auto& st = static_cast<const AssignStmt&>(s);
        // No value expression means a copy from one record to another. The source values are
        // copied first, so the assignment also works when both sides are the same record.
        if (!st.value) {
          Cell& from = cell(a, st.sourceRecord);
          if (!from.record) raise(6504, predefinedMessage(6504));
          const std::vector<Value> values = from.record->values;
          assignRow({st.target}, values, a, st.line, st.col);
          return Flow::Normal;
        }
        if (st.directCall) {
          if (const KeptCalls::Found* kept = keptCall(*st.directCall)) {
            assign(st.target, callRoutine(*st.directCall, *kept, a), a);
            return Flow::Normal;
          }
          // Only a plain registered function is called directly. Procedures, row functions and
          // unknown names go through eval. Only calls that pass this test are kept from here, so
          // the kept path above need not repeat it.
          if (const Routine* r = findRoutine(*st.directCall); r && r->isFunction && !r->isRowFunction) {
            assign(st.target, callRoutine(*st.directCall, keepCall(*st.directCall, *r), a), a);
            return Flow::Normal;
          }
        }
        assign(st.target, eval(*st.value, a), a);
        return Flow::Normal;
      }
      case StmtKind::If: {
        const auto& st = static_cast<const IfStmt&>(s);
        for (size_t i = 0; i < st.conditions.size(); ++i) {
          if (truth(*st.conditions[i], a) == 1) return execList(st.branches[i], a);
        }
        if (st.hasElse) return execList(st.elseBranch, a);
        return Flow::Normal;
      }
      case StmtKind::Case: {
        const auto& st = static_cast<const CaseStmt&>(s);
        if (st.selector) {
          const Value sel = eval(*st.selector, a);
          for (size_t i = 0; i < st.whens.size(); ++i) {
            const Value w = eval(*st.whens[i], a);
            // A NULL selector matches no branch, not even WHEN NULL. The selector is evaluated
            // once, and the WHEN values one after another until one fits.
            if (!sel.isNull() && !w.isNull() && valuesEqual(sel, w)) return execList(st.branches[i], a);
          }
        } else {
          for (size_t i = 0; i < st.whens.size(); ++i) {
            if (truth(*st.whens[i], a) == 1) return execList(st.branches[i], a);
          }
        }
        if (st.hasElse) return execList(st.elseBranch, a);
        // A CASE statement with no matching branch and no ELSE is an error, unlike an IF, which
        // just goes on.
        raise(6592, predefinedMessage(6592));
      }
      case StmtKind::Loop: {
        const auto& st = static_cast<const LoopStmt&>(s);
        while (true) {
          // Counts the pass itself, in addition to the statements in the body, which exec counts
          // one by one.
          es_.countBlockStep();
          Flow out;
          if (loopControl(st, execList(st.body, a), out)) return out;
        }
      }
      case StmtKind::While: {
        const auto& st = static_cast<const LoopStmt&>(s);
        while (truth(*st.condition, a) == 1) {
          es_.countBlockStep();
          Flow out;
          if (loopControl(st, execList(st.body, a), out)) return out;
        }
        return Flow::Normal;
      }
      case StmtKind::ForRange:
        return execForRange(static_cast<const LoopStmt&>(s), a);
      case StmtKind::ForCursor:
        return execForCursor(static_cast<const LoopStmt&>(s), a);
      case StmtKind::Exit:
      case StmtKind::Continue: {
        const auto& st = static_cast<const ExitStmt&>(s);
        // A condition that is false or NULL leaves the loop running.
        if (st.when && truth(*st.when, a) != 1) return Flow::Normal;
        pendingLabel_ = st.targetLabel;
        return s.kind == StmtKind::Exit ? Flow::Exit : Flow::Continue;
      }
      case StmtKind::Return: {
        const auto& st = static_cast<const ReturnStmt&>(s);
        returnValue_ = st.value ? eval(*st.value, a) : Value();
        return Flow::Return;
      }
      case StmtKind::Block: {
        const auto& st = static_cast<const BlockStmt&>(s);
        // A nested block gets no activation of its own; its variables are slots in the activation
        // of the unit around it.
        return execBlock(*st.block, a);
      }
      case StmtKind::Sql:
        execSqlStatement(static_cast<const SqlStmt&>(s), a);
        return Flow::Normal;
      case StmtKind::SelectInto:
        execSelectInto(static_cast<const SelectIntoStmt&>(s), a);
        return Flow::Normal;
      case StmtKind::Open: {
        const auto& st = static_cast<const CursorStmt&>(s);
        openCursor(*st.cursor, st.args, a, st.line, st.col);
        return Flow::Normal;
      }
      case StmtKind::Fetch: {
        const auto& st = static_cast<const CursorStmt&>(s);
        Cell& cc = cell(a, st.cursor->ref);
        if (!cc.cursor || !cc.cursor->open) raise(1001, predefinedMessage(1001));
        CursorState& cs = *cc.cursor;
        // Fetching past the end is no error: the targets keep their values, rowCount stays and
        // %NOTFOUND becomes true. On a hit the attributes are set before the assignment, so they
        // count the row even if its conversion fails.
        if (cs.next < cs.rows.size()) {
          const std::vector<Value> row = cs.rows[cs.next++];
          cs.rowCount++;
          cs.found = 1;
          assignRow(st.targets, row, a, st.line, st.col);
        } else {
          cs.found = 0;
        }
        return Flow::Normal;
      }
      case StmtKind::Close: {
        const auto& st = static_cast<const CursorStmt&>(s);
        Cell& cc = cell(a, st.cursor->ref);
        if (!cc.cursor || !cc.cursor->open) raise(1001, predefinedMessage(1001));
        closeCursor(a, st.cursor->ref);
        return Flow::Normal;
      }
      case StmtKind::Call:
        callProcedure(*static_cast<const CallStmt&>(s).call, a);
        return Flow::Normal;
      case StmtKind::Raise: {
        const auto& st = static_cast<const RaiseStmt&>(s);
        // RAISE has three forms: a declared exception, a predefined one given by number, and a
        // bare RAISE, which throws the error being handled again. The last one needs an active
        // handler.
        if (st.exception) {
          PlError e;
          e.user = st.exception;
          e.code = st.exception->code;
          if (e.code != 0) e.message = predefinedMessage(e.code);
          throw e;
        }
        if (st.code > 0) raise(st.code, predefinedMessage(st.code));
        if (handling_.empty()) raise(6510, QStringLiteral("PL/SQL: unhandled user-defined exception"));
        throw handling_.back();
      }
      case StmtKind::RaiseApplicationError: {
        const auto& st = static_cast<const RaiseAppStmt&>(s);
        const Value n = convert(eval(*st.number, a), integerType());
        const Value m = eval(*st.message, a);
        const qint64 num = n.asInteger();
        // Accepts -20999 to -20000 only. The number is turned positive when raised, so -20001
        // travels as 20001 and matches handlers like any other error; SQLCODE shows it negative
        // again.
        if (n.isNull() || num < -20999 || num > -20000) {
          raise(21000, QStringLiteral("error number argument to raise_application_error of %1 is out of range")
                           .arg(toText(n)));
        }
        raise(static_cast<int>(-num), toText(m).left(2048));
      }
      case StmtKind::Commit:
        es_.blockCommit();
        return Flow::Normal;
      case StmtKind::Rollback:
        es_.blockRollback();
        return Flow::Normal;
      case StmtKind::ExecImmediate:
        execImmediate(static_cast<const ExecImmediateStmt&>(s), a);
        return Flow::Normal;
      case StmtKind::PutLine:
        putLine(static_cast<const PutLineStmt&>(s), a);
        return Flow::Normal;
    }
    return Flow::Normal;
  }

  static CellType integerType() {
    CellType t;
    t.type = OraType::number(38, 0, true);
    t.integer = true;
    return t;
  }

  // Compares CASE selector and WHEN values; the caller has already ruled out NULL. The number 10
  // equals the text '10', because the text is converted, and a text that is no number raises
  // ORA-06502 instead of counting as different.
  bool valuesEqual(const Value& x, const Value& y) {
    if (x.isNumber() && y.isNumber()) return x.asDouble() == y.asDouble();
    if (x.type() == y.type()) return x == y;
    // Mixed types: compare as SQL would (text against a number converts the text).
    if (x.isNumber() && y.type() == Value::Type::Text) return x == convert(y, numberType());
    if (y.isNumber() && x.type() == Value::Type::Text) return y == convert(x, numberType());
    return toText(x) == toText(y);
  }

  static CellType numberType() {
    CellType t;
    t.type = OraType::number();
    return t;
  }

  Flow execForRange(const LoopStmt& st, Activation& a) {
    const CellType it = integerType();
    // Both bounds are evaluated once, before the first pass, and rounded to whole numbers: 1..2.5
    // runs for 1, 2 and 3. Changes the body makes to variables used in the bounds have no effect.
    const Value lo = convert(eval(*st.low, a), it);
    const Value hi = convert(eval(*st.high, a), it);
    if (lo.isNull() || hi.isNull()) valueError();
    // The index is an integer: bounds beyond its range overflow it.
    const auto bound = [](const Value& v) {
      if (v.type() == Value::Type::Integer) return v.asInteger();
      const double d = v.asDouble();
      // Written as a negated comparison so that a NaN, for which every comparison is false, is
      // refused as well as a value too large for the cast below.
      if (!(std::fabs(d) < 9.2e18)) raise(1426, QStringLiteral("numeric overflow"));
      return static_cast<qint64>(d);
    };
    const qint64 from = bound(lo), to = bound(hi);
    Cell& idx = cell(a, st.index);
    idx.type = it;
    if (from > to) return Flow::Normal;
    qint64 i = st.reverse ? to : from;
    while (true) {
      es_.countBlockStep();
      // The count is kept in the local `i` and written to the index cell at the start of each
      // pass, so the cell does not steer the loop.
      cell(a, st.index).value = Value::integer(i);
      Flow out;
      if (loopControl(st, execList(st.body, a), out)) return out;
      if (st.reverse) {
        // Tests for the last value before stepping. Stepping first would overflow when a bound is
        // the largest or smallest qint64.
        if (i == from) break;
        --i;
      } else {
        if (i == to) break;
        ++i;
      }
    }
    return Flow::Normal;
  }

  Flow execForCursor(const LoopStmt& st, Activation& a) {
    const CursorDecl& c = *st.cursor;
    CursorState& cs = openCursor(c, st.cursorArgs, a, st.line, st.col);
    Flow result = Flow::Normal;
    try {
      Cell& rec = cell(a, st.index);
      rec.record = std::make_unique<Record>();
      rec.record->layout = cs.layout;
      while (true) {
        // The state is looked up again on each pass because the body may close the cursor; the
        // loop then ends as if the rows had run out.
        CursorState& cur = *cell(a, c.ref).cursor;
        if (!cur.open || cur.next >= cur.rows.size()) {
          cur.found = 0;
          break;
        }
        es_.countBlockStep();
        Cell& r = cell(a, st.index);
        // The values go in without convert, since the record's layout was built from the same
        // query's columns.
        r.record->values = cur.rows[cur.next++];
        cur.rowCount++;
        cur.found = 1;
        Flow out;
        if (loopControl(st, execList(st.body, a), out)) {
          result = out;
          break;
        }
      }
    } catch (...) {
      // An error in the body must not leave the cursor open, or opening it again in a handler
      // further out would raise ORA-06511.
      closeCursor(a, c.ref);
      throw;
    }
    closeCursor(a, c.ref);
    return result;
  }

  void execSqlStatement(const SqlStmt& st, Activation& a) {
    Prepared& p = prepareSql(st.tmpl, a);
    bindAll(p, st.tmpl, a);
    // Only these statements set SQL%ROWCOUNT and SQL%FOUND; others leave the result of the last
    // one in place. The count is read before the reset.
    const bool dml = st.keyword == QLatin1String("INSERT") || st.keyword == QLatin1String("UPDATE") ||
                     st.keyword == QLatin1String("DELETE") || st.keyword == QLatin1String("MERGE");
    try {
      p.stmt->execute();
      if (dml) {
        sqlRowCount_ = p.stmt->rowsAffected();
        sqlFound_ = sqlRowCount_ > 0 ? 1 : 0;
      }
      p.stmt->reset();
    } catch (...) {
      p.stmt->reset();
      if (dml) {
        // A failed change counts as zero rows, so a handler does not see the count of an earlier
        // statement.
        sqlRowCount_ = 0;
        sqlFound_ = 0;
      }
      throw;
    }
  }

  void execSelectInto(const SelectIntoStmt& st, Activation& a) {
    Prepared& p = prepareSql(st.tmpl, a);
    bindAll(p, st.tmpl, a);
    std::vector<Value> row;
    bool more = false;
    try {
      p.stmt->execute();
      if (p.stmt->next()) {
        const int n = static_cast<int>(p.stmt->columns().size());
        for (int i = 0; i < n; ++i) row.push_back(p.stmt->value(i));
        // Asks for a second row only to learn whether there is one; its values are not read. The
        // statement is reset before the outcome is judged, so the errors below leave it ready for
        // its next use.
        more = p.stmt->next();
      }
      p.stmt->reset();
    } catch (...) {
      p.stmt->reset();
      throw;
    }
    if (row.empty()) {
      sqlRowCount_ = 0;
      sqlFound_ = 0;
      raise(err::NoDataFound, predefinedMessage(err::NoDataFound));
    }
    if (more) {
      sqlRowCount_ = 2;
      sqlFound_ = 1;
      raise(err::TooManyRows, predefinedMessage(err::TooManyRows));
    }
    sqlRowCount_ = 1;
    sqlFound_ = 1;
    assignRow(st.targets, row, a, st.line, st.col);
  }

  void execImmediate(const ExecImmediateStmt& st, Activation& a) {
    QString text = toText(eval(*st.text, a)).trimmed();
    // NULL and a text of blanks both end up empty here and raise ORA-00900 before anything is
    // prepared.
    if (text.isEmpty()) raise(900, QStringLiteral("invalid SQL statement"));
    std::unique_ptr<Statement> stmt = session_.prepare(text);
    const QStringList& names = stmt->parameterNames();
    // USING arguments are matched to the statement's parameter names by position, so the counts
    // must agree exactly; too few and too many have different errors.
    if (static_cast<int>(st.usingArgs.size()) < names.size()) {
      raise(err::NotAllVariablesBound, QStringLiteral("not all variables bound"));
    }
    if (static_cast<int>(st.usingArgs.size()) > names.size()) {
      raise(1006, QStringLiteral("bind variable does not exist"));
    }
    for (int i = 0; i < names.size(); ++i) {
      const Argument& arg = st.usingArgs[static_cast<size_t>(i)];
      const int mode = st.usingModes[static_cast<size_t>(i)];
      // A pure OUT argument (mode 1) is bound as NULL and its expression is not evaluated; the
      // other modes bind the current value.
      stmt->bind(i, mode == 1 ? Value() : eval(*arg.value, a));
    }
    stmt->execute();
    if (stmt->kind() == Statement::Kind::Query) {
      // A query without INTO is executed but no row is fetched, and the SQL% attributes stay as
      // they were.
      if (st.into.empty()) return;
      std::vector<Value> row;
      bool more = false;
      if (stmt->next()) {
        for (int i = 0; i < static_cast<int>(stmt->columns().size()); ++i) row.push_back(stmt->value(i));
        more = stmt->next();
      }
      stmt->reset();
      if (row.empty()) {
        sqlRowCount_ = 0;
        sqlFound_ = 0;
        raise(err::NoDataFound, predefinedMessage(err::NoDataFound));
      }
      if (more) raise(err::TooManyRows, predefinedMessage(err::TooManyRows));
      sqlRowCount_ = 1;
      sqlFound_ = 1;
      assignRow(st.into, row, a, st.line, st.col);
      return;
    }
    if (stmt->kind() == Statement::Kind::Dml) {
      sqlRowCount_ = stmt->rowsAffected();
      sqlFound_ = sqlRowCount_ > 0 ? 1 : 0;
    }
    // Only a dynamic block writes values back to its OUT and IN OUT arguments; they are read from
    // the statement by parameter name after it has run.
    if (stmt->kind() == Statement::Kind::Block) {
      for (int i = 0; i < names.size(); ++i) {
        if (st.usingModes[static_cast<size_t>(i)] == 0) continue;
        assign(st.usingArgs[static_cast<size_t>(i)].target, stmt->boundValue(names[i]), a);
      }
    }
  }

  void putLine(const PutLineStmt& st, Activation& a) {
    PackageState& state = session_.packageState();
    static const QString enabledKey = QStringLiteral("SYS.DBMS_OUTPUT.ENABLED");
    static const QString linesKey = QStringLiteral("SYS.DBMS_OUTPUT.LINES");
    static const QString partialKey = QStringLiteral("SYS.DBMS_OUTPUT.PARTIAL");
    if (st.procedure == QLatin1String("ENABLE")) {
      state.insert(enabledKey, Value::integer(1));
      return;
    }
    if (st.procedure == QLatin1String("DISABLE")) {
      // Switching output off also discards the finished lines and the unfinished one, so a later
      // ENABLE starts with nothing buffered.
      state.remove(enabledKey);
      state.remove(linesKey);
      state.remove(partialKey);
      return;
    }
    // The argument is evaluated before the check for enabled output, so its errors and side
    // effects occur even when nothing is printed.
    const QString text = st.value ? toText(eval(*st.value, a)) : QString();
    if (!state.contains(enabledKey)) return;
    const bool put = st.procedure == QLatin1String("PUT");
    if (!put && st.procedure != QLatin1String("PUT_LINE") && st.procedure != QLatin1String("NEW_LINE")) return;
    // Text from earlier PUT calls waits under the partial key and goes in front: PUT('a') followed
    // by PUT_LINE('b') gives the line ab. A call without a value ends the pending line as it
    // stands.
    const QString line = state.value(partialKey).asText() + text;
    if (line.size() > 32767) raise(20000, QStringLiteral("ORU-10028: line length overflow, limit of 32767 bytes per line"));
    if (put) {
      state.insert(partialKey, Value::text(line));
      return;
    }
    state.remove(partialKey);
    // The buffer is one text, each line ended by a line feed. It is taken out of the state while the
    // line is added, so that the text is extended in place rather than copied at every line.
    Value& buffer = state[linesKey];
    QString lines = buffer.asText();
    buffer = Value();
    lines += line;
    lines += QLatin1Char('\n');
    buffer = Value::text(lines);
  }

  Session& session_;
  EngineSession& es_;
  const CompiledBlock& cb_;
  BlockBinds& binds_;
  // Keyed by the address of the SqlTemplate in the compiled block, which stays in place for the
  // whole run.
  std::unordered_map<const void*, std::unique_ptr<Prepared>> prepared_;
  // A stack, as a handler may run a block whose own handler is active at the same time. It is
  // empty outside handlers.
  std::vector<PlError> handling_;
  // Meaningful only while an Exit or Continue is on its way to its loop; the loop that accepts it
  // clears it.
  QString pendingLabel_;
  Value returnValue_;
  qint64 sqlRowCount_ = 0;
  int sqlFound_ = -1;
  int callDepth_ = 0;
};

}  // namespace

void runBlock(Session& session, const CompiledBlock& block, BlockBinds& binds) {
  // Blocks run blocks through EXECUTE IMMEDIATE and stand-ins: bound the nesting as Oracle does.
  if (EngineSession::of(session).executionDepth() > kMaxSqlLevels) {
    throw OraError(36, QStringLiteral("maximum number of recursive SQL levels (%1) exceeded").arg(kMaxSqlLevels));
  }
  // Only the outermost block on the thread sets the base, so blocks started from inside it are
  // measured against the same 2 MB and cannot each claim a new share.
  const bool outermost = stackBase == 0;
  if (outermost) stackBase = stackHere();
  struct StackReset {
    bool outermost;
    // Clears the base even when the block ends with an exception. A stale value would make the
    // thread's next block measure from a frame that is gone.
    ~StackReset() {
      if (outermost) stackBase = 0;
    }
  } stackReset{outermost};
  Runner runner(session, block, binds);
  try {
    runner.run();
  } catch (const PlError& e) {
    // A declared exception without a number has no ORA code to report, so it leaves as the general
    // unhandled user exception. Others keep their number and message.
    if (e.user && e.code == 0) {
      throw OraError(err::UnhandledUserException, QStringLiteral("PL/SQL: unhandled user-defined exception"));
    }
    throw OraError(e.code, e.message);
  }
}

}  // namespace ora::plsql

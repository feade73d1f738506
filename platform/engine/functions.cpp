// Registration of the engine's SQLite functions (FUNCTIONS.md) on a session's connection, with the
// argument conversions and NULL rules of Oracle.

#include "platform/engine/functions.h"

#include "platform/engine/engine.h"
#include "platform/engine/fn_sqlite.h"
#include "platform/engine/registry.h"
#include "platform/engine/session_internal.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <atomic>
#include <cmath>
#include <cstring>

namespace ora {

namespace fn {

// ---- argument access ----

const Nls& Call::nls() const {
  // Without a session the settings come from one default Nls, built on first use and shared by
  // later calls. Returning a reference avoids a copy per argument, and in the other case the
  // reference belongs to the session.
  static const Nls defaults;
  return session ? session->nls() : defaults;
}

// Functions that need the current time go through here, so that a session can decide it through
// sysdate(). The wall clock answers only when the binding has no session.
DateTimeUs Call::now() const { return session ? session->sysdate() : wallClockNow(); }

namespace {
// SQLite compares this tag as a string when a pointer value is read and keeps the pointer to it
// without copying. It must therefore have static storage, and resultExact and exactValue must use
// the same one.
constexpr const char* kExactPointer = "ora_exact";
// Handed to SQLite together with the pointer; SQLite calls it when it drops the value, which ends
// the life of the copy made in resultExact.
void destroyExact(void* p) { delete static_cast<Exact*>(p); }
}  // namespace

// A handed-over Exact reports SQLITE_NULL as its type, so the type alone would mistake it for SQL
// NULL; the pointer tells them apart. Text of zero bytes counts as NULL, as in Oracle, while an
// empty BLOB does not.
bool Call::isNull(int i) const {
  const int t = sqlite3_value_type(argv[i]);
  if (t == SQLITE_NULL) return exact(i) == nullptr;
  return t == SQLITE_TEXT && sqlite3_value_bytes(argv[i]) == 0;
}

// Gives nullptr for an ordinary value and for a pointer with another tag. The object still belongs
// to SQLite, so a caller that needs it after the call must copy it.
const Exact* exactValue(sqlite3_value* v) { return static_cast<const Exact*>(sqlite3_value_pointer(v, kExactPointer)); }

const Exact* Call::exact(int i) const { return exactValue(argv[i]); }

// Only a double can carry such a trace, so integers, text and handed-over decimals answer false at
// once. The qualified name is needed because this member would otherwise hide the free function.
bool Call::binaryTrace(int i) const {
  return sqlite3_value_type(argv[i]) == SQLITE_FLOAT && fn::binaryTrace(Value::real(sqlite3_value_double(argv[i])));
}

// A handed-over decimal is copied as it is; anything else is first read as a number, which can
// throw for text or a BLOB. On false the callers fall back to arithmetic or comparison on Value.
bool Call::exactNumber(int i, Exact& out) const {
  if (const Exact* e = exact(i)) {
    out = *e;
    return true;
  }
  return exactOf(number(i), out);
}

// The copy passes into SQLite's ownership here. To plain SQL the result looks like NULL, so it may
// only go to a function that reads its argument through exact(), number() or exactNumber().
void resultExact(sqlite3_context* ctx, const Exact& e) {
  auto* held = new Exact(e);
  sqlite3_result_pointer(ctx, held, kExactPointer, destroyExact);
}

// The text has to be fetched before its byte count, because sqlite3_value_text may convert the
// value and so change the length. Two separate statements fix that order.
static QString valueText(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

// Follows the storage class alone: a date arrives as Text, empty text stays Text, and a
// handed-over Exact comes out as an empty Value. Callers that may receive an Exact use number() or
// exact() instead.
Value Call::value(int i) const {
  sqlite3_value* v = argv[i];
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value::integer(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Value::real(sqlite3_value_double(v));
    case SQLITE_TEXT: return Value::text(valueText(v));
    case SQLITE_BLOB: {
      const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
      // SQLite returns a null pointer for a BLOB of zero length; the empty literal keeps the
      // result an empty array rather than a null one.
      return Value::blob(QByteArray(p ? p : "", sqlite3_value_bytes(v)));
    }
    default: return Value();
  }
}

// The numeric reading of an argument. Text is converted by the session's NLS settings and may
// throw, a BLOB is refused, and SQL NULL gives an empty Value.
Value Call::number(int i) const {
  sqlite3_value* v = argv[i];
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value::integer(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Value::real(sqlite3_value_double(v));
    case SQLITE_TEXT: return implicitNumber(valueText(v), nls());
    case SQLITE_BLOB: throw OraError(err::InconsistentTypes, QStringLiteral("inconsistent datatypes: expected NUMBER got BLOB"));
    default:
      // Pointer values have the type SQLITE_NULL, so a handed-over decimal lands in this branch.
      // It is normalized here to the number that SQL would store.
      if (const Exact* e = exact(i)) return normalizeNumber(e->toValue());
      return Value();
  }
}

// Reals near or past the 64-bit limits saturate, since converting such a double to an integer is
// undefined in C++. The bound 9.2e18 lies just below 2^63, about 9.223e18; a SUBSTR length of 1e30
// therefore becomes the largest qint64.
qint64 Call::integer(int i) const {
  const Value n = number(i);
  if (n.type() == Value::Type::Real) {
    const double d = n.asDouble();
    if (d >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18) return std::numeric_limits<qint64>::min();
  }
  return n.asInteger();
}

// Numbers with a fraction follow the NLS settings, and a BLOB turns into upper-case hex, so the
// bytes 0A FF read "0AFF". SQL NULL gives a null QString.
QString Call::text(int i) const {
  sqlite3_value* v = argv[i];
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return numberToText(Value::real(sqlite3_value_double(v)), nls());
    case SQLITE_TEXT: return valueText(v);
    case SQLITE_BLOB: {
      const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
      return QString::fromLatin1(QByteArray(p ? p : "", sqlite3_value_bytes(v)).toHex().toUpper());
    }
    default: return QString();
  }
}

bool parseStorageDate(const unsigned char* text, int bytes, DateTimeUs& out) {
  // The bounds fit the storage forms: "2024-01-31" has 10 characters and "2024-01-31
  // 10:20:30.123456" has 26. The upper one also keeps the copy within buf, so both must change
  // together.
  if (!text || bytes < 10 || bytes > 26) return false;
  QChar buf[26];
  // Bytes are widened one by one without UTF-8 decoding, which is enough because the accepted
  // layouts are ASCII. It also spares a QString allocation for each date read.
  for (int k = 0; k < bytes; ++k) buf[k] = QChar(static_cast<ushort>(text[k]));
  return parseIsoText(QStringView(buf, bytes), out);
}

// Storage text is tried first, so a stored date reads the same whatever date format the session
// has set; other text goes through the NLS conversion. NULL has to be ruled out before the call,
// which a strict binding does in trampoline.
DateTimeUs Call::date(int i) const {
  sqlite3_value* v = argv[i];
  const int t = sqlite3_value_type(v);
  if (t == SQLITE_TEXT) {
    DateTimeUs d;
    if (parseStorageDate(sqlite3_value_text(v), sqlite3_value_bytes(v), d)) return d;
    return textToDateAt(valueText(v), QString(), nls(), now());
  }
  if (t == SQLITE_INTEGER || t == SQLITE_FLOAT)
    throw OraError(err::InconsistentTypes, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER"));
  throw OraError(err::InconsistentTypes, QStringLiteral("inconsistent datatypes: expected DATE got BLOB"));
}

// "2024-01-31 10:20:30" has exactly 19 characters, so longer storage text carries a fraction of a
// second. The length alone decides; nothing is parsed.
bool Call::isTimestampText(int i) const {
  return sqlite3_value_type(argv[i]) == SQLITE_TEXT && sqlite3_value_bytes(argv[i]) > 19;
}

// ---- results ----

void resultText(sqlite3_context* ctx, const QString& s) {
  // Oracle has no empty string distinct from NULL, so a function that produces no characters
  // returns NULL.
  if (s.isEmpty()) {
    sqlite3_result_null(ctx);
    return;
  }
  const QByteArray u = s.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes before it returns. That is required because the
  // array dies at the end of this function.
  sqlite3_result_text64(ctx, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// An argument longer than the ordinary text limit can only be a LOB, and a function fed with a LOB
// may answer with one. Without such an argument the smaller limit holds for the result.
qsizetype textLimit(const Call& c) {
  for (int i = 0; i < c.argc; ++i) {
    const int t = sqlite3_value_type(c.argv[i]);
    if ((t == SQLITE_TEXT || t == SQLITE_BLOB) && sqlite3_value_bytes(c.argv[i]) > kMaxTextBytes) return kMaxLobBytes;
  }
  return kMaxTextBytes;
}

// The result path for text that a function has built and that may have grown. Limits count UTF-8
// bytes, not characters, so the check comes after the conversion.
void resultBuilt(const Call& c, const QString& s) {
  if (s.isEmpty()) {
    sqlite3_result_null(c.ctx);
    return;
  }
  const QByteArray u = s.toUtf8();
  if (u.size() > kMaxTextBytes) {
    // The arguments are scanned only once the result has passed the smaller limit, so ordinary
    // short results do not pay for the loop.
    const qsizetype limit = textLimit(c);
    if (u.size() > limit) textTooLong(limit);
  }
  sqlite3_result_text64(c.ctx, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Writes a date in storage form. A year outside -4712 to 9999 becomes an error on the context
// instead of an exception, so the caller simply returns afterwards.
void resultDate(sqlite3_context* ctx, DateTimeUs d, bool timestamp) {
  int y, mo, day, h, mi, s, us;
  splitDateTime(d, y, mo, day, h, mi, s, us);
  if (y < -4712 || y > 9999) {
    sqlite3_result_error(ctx, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0", -1);
    return;
  }
  char u[40];
  // The flag chooses between the date and the timestamp layout; isoChars fills the buffer and
  // returns the length that SQLite is told to copy.
  const int n = isoChars(d, timestamp, u);
  sqlite3_result_text(ctx, u, n, SQLITE_TRANSIENT);
}

// Every kind of Value maps to one SQLite result here. The timestamp flag matters for dates alone
// and is ignored for the rest.
void resultValue(sqlite3_context* ctx, const Value& v, bool timestamp) {
  switch (v.type()) {
    case Value::Type::Null: sqlite3_result_null(ctx); return;
    case Value::Type::Integer: sqlite3_result_int64(ctx, v.asInteger()); return;
    case Value::Type::Real: {
      const double d = v.asDouble();
      // The test is written as a negation because a comparison with NaN is false: NaN fails "less
      // than" and so ends in the error branch, which a plain "greater or equal" would miss.
      if (!(std::fabs(d) < 1e126)) {  // beyond NUMBER's range, or NaN
        sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
        return;
      }
      sqlite3_result_double(ctx, d);
      return;
    }
    case Value::Type::Text: resultText(ctx, v.asText()); return;
    case Value::Type::Date: resultDate(ctx, v.asDate(), timestamp); return;
    case Value::Type::Blob: {
      const QByteArray& b = v.asBlob();
      sqlite3_result_blob64(ctx, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

// Has to follow the SQLite call it checks directly, because sqlite3_errmsg describes the most
// recent call on the connection.
void checkRegistered(sqlite3* db, const char* name, int rc) {
  if (rc != SQLITE_OK)
    throw OraError(600, QStringLiteral("internal error code, arguments: [%1], [%2]")
                            .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(db))));
}

// Turns an Oracle error into the SQLite error of the running statement. SQLite copies the message,
// so the local buffer may go.
void resultError(sqlite3_context* ctx, const OraError& e) {
  const QByteArray u = e.text().toUtf8();
  sqlite3_result_error(ctx, u.constData(), u.size());
}

// ---- compare ----

}  // namespace fn

// Orders two values as -1, 0 or 1. The pairs are tried from the most specific: numbers, dates,
// BLOBs, a number against text, and finally text. There is no NULL rule here, so callers deal with
// NULL beforehand.
int fn::compare(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) {
    if (a.type() == Value::Type::Integer && b.type() == Value::Type::Integer)
      return a.asInteger() < b.asInteger() ? -1 : a.asInteger() > b.asInteger() ? 1 : 0;
    // The sign of the difference decides, so two numbers are equal exactly when fn::sub leaves
    // zero, the same arithmetic that ora_sub uses. For 2 and 2.5 the difference is -0.5 and the
    // answer -1.
    const Value d = fn::sub(a, b);
    const double x = d.asDouble();
    return x < 0 ? -1 : x > 0 ? 1 : 0;
  }
  if (a.type() == Value::Type::Date && b.type() == Value::Type::Date)
    return a.asDate() < b.asDate() ? -1 : a.asDate() > b.asDate() ? 1 : 0;
  if (a.type() == Value::Type::Blob && b.type() == Value::Type::Blob) {
    // The common prefix is compared as unsigned bytes and the length breaks a tie, so 01 sorts
    // before 0100.
    const int c = std::memcmp(a.asBlob().constData(), b.asBlob().constData(),
                              static_cast<size_t>(std::min(a.asBlob().size(), b.asBlob().size())));
    if (c) return c < 0 ? -1 : 1;
    return a.asBlob().size() < b.asBlob().size() ? -1 : a.asBlob().size() > b.asBlob().size() ? 1 : 0;
  }
  // Text facing a number is converted and the pair compared again. There is no Call at hand, so
  // default NLS settings apply and the session's own decimal separator has no effect.
  if (a.isNumber() && b.type() == Value::Type::Text) return compare(a, fn::implicitNumber(b.asText(), Nls()));
  if (b.isNumber() && a.type() == Value::Type::Text) return compare(fn::implicitNumber(a.asText(), Nls()), b);
  // Text: binary order of the characters (code points), as NLS_SORT=BINARY on AL32UTF8.
  const QString& x = a.type() == Value::Type::Text ? a.asText() : a.debugText();
  const QString& y = b.type() == Value::Type::Text ? b.asText() : b.debugText();
  // Code points are needed because UTF-16 units order differently above U+FFFF: U+1F600 starts
  // with the unit D83D, which is below FF5E, although its code point is above U+FF5E.
  const QList<uint> ux = x.toUcs4();
  const QList<uint> uy = y.toUcs4();
  const qsizetype n = std::min(ux.size(), uy.size());
  for (qsizetype k = 0; k < n; ++k) {
    if (ux[k] != uy[k]) return ux[k] < uy[k] ? -1 : 1;
  }
  return ux.size() < uy.size() ? -1 : ux.size() > uy.size() ? 1 : 0;
}

namespace fn {
namespace {

// ---- registration machinery ----

using Body = void (*)(Call&);

// What SQLite keeps as user data for one registered function. SQLite owns it after registration
// and releases it through destroyBinding.
struct Binding {
  // Not owned and possibly null. It must outlive the registered functions, because trampoline
  // hands it to every call.
  Session* session;
  Body body;
  int minArgs;
  int maxArgs;  // -1: any
  // When set, a single NULL argument makes the result NULL and the body never runs, so strict
  // bodies need no NULL checks of their own.
  bool strictNull;
  // The pointer is kept, not the characters, so names must be string literals or live equally
  // long. It is read when an unexpected exception is reported.
  const char* name;
};

// The one entry point SQLite calls for the functions set up by define. It checks the argument
// count, applies the NULL rule, runs the body and turns exceptions into SQL errors.
void trampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto* b = static_cast<const Binding*>(sqlite3_user_data(ctx));
  // A function with a range of counts is registered as taking any number, so SQLite does not check
  // the count; this test does.
  if (argc < b->minArgs || (b->maxArgs >= 0 && argc > b->maxArgs)) {
    sqlite3_result_error(ctx, "ORA-00909: invalid number of arguments", -1);
    return;
  }
  Call call{ctx, argc, argv, b->session};
  if (b->strictNull) {
    for (int i = 0; i < argc; ++i) {
      if (call.isNull(i)) {
        sqlite3_result_null(ctx);
        return;
      }
    }
  }
  // No exception may leave this function, because the frames above it are SQLite's C code.
  // bad_alloc is caught before std::exception, its base class, so that memory shortage is reported
  // as such.
  try {
    b->body(call);
  } catch (const OraError& e) {
    resultError(ctx, e);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    const QByteArray msg = QByteArray("ORA-00600: internal error code, arguments: [") + b->name + "], [" + e.what() + "]";
    sqlite3_result_error(ctx, msg.constData(), msg.size());
  }
}

void destroyBinding(void* p) { delete static_cast<Binding*>(p); }

// Bits for define. NotStrict turns off the automatic NULL result; leaving out Deterministic means
// SQLite may not assume that equal arguments give equal results.
enum Flags { Deterministic = 1, NotStrict = 2 };

// Creates the binding and passes it to SQLite. The strict NULL rule is the default, so a body that
// gives NULL a meaning of its own must be registered with NotStrict.
void define(sqlite3* db, Session* session, const char* name, int minArgs, int maxArgs, Body body, int flags = Deterministic) {
  auto* b = new Binding{session, body, minArgs, maxArgs, (flags & NotStrict) == 0, name};
  int textRep = SQLITE_UTF8;
  // Pure functions may also stand in views, triggers and CHECK constraints under trusted_schema=OFF.
  if (flags & Deterministic) textRep |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  // With one fixed count SQLite checks it when the statement is prepared, and the same name can be
  // registered once per count, as "like" is for 2 and 3. A range becomes -1 and is checked in
  // trampoline.
  const int nArg = minArgs == maxArgs ? minArgs : -1;
  // On failure SQLite has already released the binding through destroyBinding.
  checkRegistered(db, name, sqlite3_create_function_v2(db, name, nArg, textRep, b, trampoline, nullptr, nullptr, destroyBinding));
}

// For functions that make no sense without a session, such as sequences or USER. The error travels
// through trampoline to the statement.
Session& requireSession(Call& c) {
  if (!c.session) throw OraError(3001, QStringLiteral("unimplemented feature: no session"));
  return *c.session;
}

// ---- operators ----

// An operator of an expression. Inside an expression (handOver: ora_add_x and kin, which the
// translator puts only under another operator, ROUND, TRUNC, TO_CHAR, SUM, AVG or a column's store)
// the exact decimal goes up unrounded; at the top the result becomes the number SQL stores and returns.
void operate(Call& c, char op, bool handOver) {
  // The ordinary route: both operands as Values, the result rounded to a number. It serves the
  // cheap cases below and is also the fallback when the exact route cannot be taken.
  const auto onNumbers = [&] {
    const Value a = c.number(0), b = c.number(1);
    resultValue(c.ctx, op == '+' ? add(a, b) : op == '-' ? sub(a, b) : op == '*' ? mul(a, b) : div(a, b));
  };
  // Exact work is skipped when no operand was handed over and either nothing is handed up or two
  // integers are added, subtracted or multiplied. Division is excepted: in (1/3)*3 the quotient
  // must go up unrounded for the product to come out as 1.
  if (!c.exact(0) && !c.exact(1) &&
      (!handOver || (op != '/' && c.type(0) == SQLITE_INTEGER && c.type(1) == SQLITE_INTEGER)))
    return onNumbers();
  Exact a, b, r;
  // Any step that cannot give an exact decimal ends the chain, and control falls to onNumbers at
  // the bottom.
  if (c.exactNumber(0, a) && c.exactNumber(1, b) && exactOperate(op, a, b, r)) {
    // This comes before the split below, so a level above that takes the handed-over value works
    // with the adjusted result too.
    if (c.binaryTrace(0) || c.binaryTrace(1)) r = withoutTrace(op, a, b, r);
    if (handOver) {
      resultExact(c.ctx, r);
    } else {
      // At the top of an expression the decimal is rounded once, here, instead of after each
      // operator below.
      resultValue(c.ctx, normalizeNumber(r.toValue()));
    }
    return;
  }
  onNumbers();
}

void fAdd(Call& c) { operate(c, '+', false); }
void fSub(Call& c) { operate(c, '-', false); }
void fMul(Call& c) { operate(c, '*', false); }
void fDiv(Call& c) { operate(c, '/', false); }
void fAddExact(Call& c) { operate(c, '+', true); }
void fSubExact(Call& c) { operate(c, '-', true); }
void fMulExact(Call& c) { operate(c, '*', true); }
void fDivExact(Call& c) { operate(c, '/', true); }
void fNeg(Call& c) {
  // The sign changes on the exact decimal before it is rounded to a number.
  if (const Exact* e = c.exact(0)) return resultValue(c.ctx, normalizeNumber((-*e).toValue()));
  resultValue(c.ctx, neg(c.number(0)));
}
void fNegExact(Call& c) {
  // Only a handed-over operand is passed on as an Exact. A plain number has no extra digits to
  // keep, so its negation goes up as an ordinary number.
  if (const Exact* e = c.exact(0)) return resultExact(c.ctx, -*e);
  resultValue(c.ctx, neg(c.number(0)));
}

// Small whole exponents go through repeated squaring in decimal arithmetic, others through
// std::pow. For 3^5 the exponent is binary 101: r becomes 3, base goes to 9 and then 81, and r
// ends at 243.
Value power(const Value& a, const Value& b) {
  if (b.type() == Value::Type::Integer && b.asInteger() >= 0 && b.asInteger() <= 4096) {
    Value r = Value::integer(1);
    Value base = a;
    qint64 e = b.asInteger();
    // An OraError from a multiplication is swallowed on purpose: the double route below then
    // either finds a result or reports the overflow itself.
    try {
      while (e) {
        if (e & 1) r = mul(r, base);
        e >>= 1;
        // The base is squared only while exponent bits remain. A last, unneeded squaring could
        // overflow although the result itself fits.
        if (e) base = mul(base, base);
      }
      return r;
    } catch (const OraError&) {
    }
  }
  const double x = a.asDouble();
  const double y = b.asDouble();
  // A negative base with a fractional exponent has no real result and std::pow would give NaN, so
  // it is refused first with Oracle's range error; zero to a negative power follows.
  if (x < 0 && y != std::trunc(y)) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(numberToText(a, Nls())));
  if (x == 0 && y < 0) throw OraError(1428, QStringLiteral("argument '0' is out of range"));
  const double r = std::pow(x, y);
  if (std::isinf(r) || std::isnan(r)) throw OraError(1426, QStringLiteral("numeric overflow"));
  return normalizeNumber(Value::real(cleanDecimal(r)));
}

void fPower(Call& c) { resultValue(c.ctx, power(c.number(0), c.number(1))); }

// Joins the arguments as UTF-8 bytes. NULL adds nothing, so 'a' || NULL is 'a', and the result is
// NULL only when no argument contributes a byte. Text is appended without decoding; other types go
// through Call::text.
void concat(Call& c, qsizetype limit) {
  QByteArray out;
  for (int i = 0; i < c.argc; ++i) {
    sqlite3_value* v = c.argv[i];
    switch (sqlite3_value_type(v)) {
      case SQLITE_NULL: break;
      case SQLITE_TEXT:
        out.append(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        break;
      default: out.append(c.text(i).toUtf8()); break;
    }
  }
  if (out.isEmpty()) {
    sqlite3_result_null(c.ctx);
    return;
  }
  if (out.size() > kMaxTextBytes) {
    // The plain limit is a starting point: an argument already longer than it raises the limit to
    // the LOB size. ora_concat_lob arrives with the LOB limit and skips this step.
    if (limit == kMaxTextBytes) limit = textLimit(c);
    if (out.size() > limit) textTooLong(limit);
  }
  sqlite3_result_text64(c.ctx, out.constData(), sqlite3_uint64(out.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void fConcat(Call& c) { concat(c, kMaxTextBytes); }
void fConcatLob(Call& c) { concat(c, kMaxLobBytes); }

// The implicit conversion of a number to text. Any value that is not an integer or a double is
// returned unchanged.
void fNumText(Call& c) {
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) {
    resultBuilt(c, numberToText(c.number(0), c.nls()));
  } else {
    sqlite3_result_value(c.ctx, c.argv[0]);
  }
}

// Shows a date in the session's date format. Text that is not in storage form is passed on
// unchanged, since it is already what the user sees.
void fDateText(Call& c) {
  DateTimeUs d;
  if (c.type(0) == SQLITE_TEXT && parseStorageDate(sqlite3_value_text(c.argv[0]), sqlite3_value_bytes(c.argv[0]), d)) {
    resultBuilt(c, dateToChar(d, c.nls().dateFormat, c.nls()));
  } else {
    sqlite3_result_value(c.ctx, c.argv[0]);
  }
}

void fTsText(Call& c) {
  DateTimeUs d;
  if (c.type(0) == SQLITE_TEXT && parseStorageDate(sqlite3_value_text(c.argv[0]), sqlite3_value_bytes(c.argv[0]), d)) {
    resultBuilt(c, dateToChar(d, c.nls().timestampFormat, c.nls()));
  } else {
    sqlite3_result_value(c.ctx, c.argv[0]);
  }
}

void fNum(Call& c) { resultValue(c.ctx, c.number(0)); }

// A fraction of a second survives only if the argument already had one, judged by the length of
// its text.
void fDate(Call& c) {
  resultDate(c.ctx, c.date(0), c.isTimestampText(0));
}

void fBool(Call& c) {
  const Value v = c.number(0);
  sqlite3_result_int(c.ctx, v.asDouble() != 0 ? 1 : 0);
}

// SQLite calls like(Y, X) for "X LIKE Y", so the pattern comes first and the value second.
// Registering under this name replaces the built-in operator on the connection.
void fLike(Call& c) {
  const QString pattern = c.text(0);
  const QString value = c.text(1);
  if (c.argc > 2) {
    const QString esc = c.text(2);
    // The escape must be one UTF-16 unit, since like() takes a pointer to a single QChar; null
    // stands for no escape character.
    if (esc.size() != 1) throw OraError(1425, QStringLiteral("escape character must be character string of length 1"));
    const QChar e = esc[0];
    sqlite3_result_int(c.ctx, like(value, pattern, &e) ? 1 : 0);
    return;
  }
  sqlite3_result_int(c.ctx, like(value, pattern, nullptr) ? 1 : 0);
}

void fCmp(Call& c) { sqlite3_result_int(c.ctx, compare(c.value(0), c.value(1))); }

// The order of two numbers by their exact decimals (an expression's own, handed over), -1, 0 or 1.
void fCmpExact(Call& c) {
  // Both sides must yield an exact decimal and neither may show a binary trace; otherwise the
  // comparison falls back to the Values.
  Exact a, b;
  // A stored quotient's double (1/24 kept in a column) has no decimal of its own to compare: its
  // nearest double meets the other side's, as 1/24 computed again.
  if (!c.binaryTrace(0) && !c.binaryTrace(1) && c.exactNumber(0, a) && c.exactNumber(1, b)) {
    const auto order = a <=> b;
    return sqlite3_result_int(c.ctx, order < 0 ? -1 : order > 0 ? 1 : 0);
  }
  sqlite3_result_int(c.ctx, compare(c.number(0), c.number(1)));
}

// ---- writes into columns ----

QString columnRef(const QString& dotted) {
  // A dotted schema, table and column are quoted one by one: HR.EMP.NAME has its dots at 2 and 6
  // and becomes "HR"."EMP"."NAME". A name with fewer than two dots is quoted whole.
  const int a = dotted.indexOf(QLatin1Char('.'));
  const int b = a < 0 ? -1 : dotted.indexOf(QLatin1Char('.'), a + 1);
  if (a < 0 || b < 0) return QLatin1Char('"') + dotted + QLatin1Char('"');
  return QStringLiteral("\"%1\".\"%2\".\"%3\"").arg(dotted.left(a), dotted.mid(a + 1, b - a - 1), dotted.mid(b + 1));
}

// Fits a value to a NUMBER column, with the precision in the second argument and the scale in the
// third. It is registered as not strict because a NULL precision or scale has a meaning here, so
// NULL values are handled first.
void fStoreNum(Call& c) {
  if (c.isNull(0)) {
    sqlite3_result_null(c.ctx);
    return;
  }
  const Exact* e = c.exact(0);
  const Value v = c.number(0);
  // A NULL or non-positive precision stands for a column without limits: the value is then only
  // normalized, and the scale is not applied.
  const qint64 precision = c.isNull(1) ? 0 : c.integer(1);
  const qint64 scale = c.isNull(2) ? 0 : c.integer(2);
  if (precision <= 0) {
    resultValue(c.ctx, normalizeNumber(v));
    return;
  }
  // An expression's exact value rounds to the column's places from its own digits.
  Decimal d = e ? decimalOf(*e) : Decimal::fromValue(v);
  // The clamp keeps the scale within the range Oracle allows for NUMBER and makes the narrowing to
  // int lossless.
  d.roundTo(static_cast<int>(std::clamp<qint64>(scale, -84, 127)));
  // Rounding must come before this check. In NUMBER(5,2) three integer digits fit: 999.994 rounds
  // to 999.99 and is stored, whereas 999.995 rounds to 1000.00, has four and is refused.
  if (!d.isZero() && d.integerDigits() > precision - scale)
    throw OraError(err::PrecisionOverflow, QStringLiteral("value larger than specified precision allowed for this column"));
  resultValue(c.ctx, d.toValue());
}

// Counts characters without decoding: each byte that is not a UTF-8 continuation byte (10xxxxxx)
// starts one. The two bytes C3 A9 count as one character.
int utf8Chars(const char* p, int bytes) {
  int n = 0;
  for (int i = 0; i < bytes; ++i) {
    if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) ++n;
  }
  return n;
}

// Arguments are the value, the column's length in characters, its dotted name for the error text,
// and a flag for CHAR. NULL passes through, and so does a BLOB, before any length is checked.
void fStoreText(Call& c) {
  if (c.isNull(0)) {
    sqlite3_result_null(c.ctx);
    return;
  }
  if (c.type(0) == SQLITE_BLOB) {
    sqlite3_result_value(c.ctx, c.argv[0]);
    return;
  }
  QByteArray bytes;
  if (c.type(0) == SQLITE_TEXT) {
    bytes = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(c.argv[0])), sqlite3_value_bytes(c.argv[0]));
  } else {
    bytes = c.text(0).toUtf8();
  }
  const qint64 maxChars = c.isNull(1) ? 0 : c.integer(1);
  const bool isChar = !c.isNull(3) && c.integer(3) != 0;
  const int chars = utf8Chars(bytes.constData(), bytes.size());
  // The limit is compared with characters, not bytes, so accented text is not refused for its
  // longer encoding. A limit of 0, also used for NULL, switches the check off.
  if (maxChars > 0 && chars > maxChars) {
    throw OraError(err::ValueTooLarge, QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                                           .arg(columnRef(c.text(2)))
                                           .arg(chars)
                                           .arg(maxChars));
  }
  // CHAR values are padded with blanks to the full length. The number of blanks comes from the
  // character count, so 'AB' in a CHAR(5) gets three, however many bytes the characters take.
  if (isChar && maxChars > chars) bytes.append(QByteArray(static_cast<int>(maxChars - chars), ' '));
  sqlite3_result_text64(c.ctx, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The third argument tells a TIMESTAMP column from a DATE one and governs both the parsing and the
// written form. If it is absent or NULL, the column is a DATE.
void fStoreDate(Call& c) {
  if (c.isNull(0)) {
    sqlite3_result_null(c.ctx);
    return;
  }
  const bool timestamp = c.argc > 2 && !c.isNull(2) && c.integer(2) != 0;
  if (c.type(0) == SQLITE_TEXT) {
    DateTimeUs d;
    // Storage text is tried first and the session's format second, so copying from one date column
    // to another does not depend on NLS settings.
    if (!parseStorageDate(sqlite3_value_text(c.argv[0]), sqlite3_value_bytes(c.argv[0]), d))
      d = textToDateAt(c.text(0), QString(), c.nls(), c.now(), timestamp);
    resultDate(c.ctx, d, timestamp);
    return;
  }
  const char* got = c.type(0) == SQLITE_BLOB ? "BLOB" : "NUMBER";
  throw OraError(err::InconsistentTypes, QStringLiteral("inconsistent datatypes: expected DATE got %1").arg(QLatin1String(got)));
}

// ---- session ----

void fSysdate(Call& c) {
  const DateTimeUs now = c.now();
  // Rounds down to the whole second, also for negative values. With now = -1 the inner remainder
  // is -1, adding 1000000 and taking the remainder gives 999999, and the result is -1000000; a
  // single % would round towards zero.
  resultDate(c.ctx, now - ((now % 1000000) + 1000000) % 1000000);
}

void fSystimestamp(Call& c) { resultDate(c.ctx, c.now(), true); }

void fUser(Call& c) { resultBuilt(c, requireSession(c).user()); }
void fUid(Call& c) { sqlite3_result_int64(c.ctx, requireSession(c).uid()); }

// A name without a dot belongs to the current schema, otherwise the first dot separates the two
// parts. The names are upper-cased, so sequences are found regardless of the case written.
void splitSequence(const QString& name, QString& schema, QString& seq, Session& s) {
  const int dot = name.indexOf(QLatin1Char('.'));
  if (dot < 0) {
    schema = s.currentSchema();
    seq = name.toUpper();
  } else {
    schema = name.left(dot).toUpper();
    seq = name.mid(dot + 1).toUpper();
  }
}

void fNextval(Call& c) {
  Session& s = requireSession(c);
  QString schema, seq;
  splitSequence(c.text(0), schema, seq, s);
  sqlite3_result_int64(c.ctx, s.nextval(schema, seq));
}

void fCurrval(Call& c) {
  Session& s = requireSession(c);
  QString schema, seq;
  splitSequence(c.text(0), schema, seq, s);
  sqlite3_result_int64(c.ctx, s.currval(schema, seq));
}

// The declared parameter type, not the value's storage class, picks the conversion, so a routine
// that expects a number receives one even when given text. NULL is sorted out first because date()
// has no result for it.
Value argumentFor(Call& c, int i, const OraType& type) {
  if (c.isNull(i)) return Value();
  switch (type.kind) {
    case OraKind::Number:
    case OraKind::Boolean: return c.number(i);
    case OraKind::Date:
    case OraKind::Timestamp: return Value::date(c.date(i));
    case OraKind::Varchar2:
    case OraKind::Char:
    case OraKind::Clob: return Value::text(c.text(i));
    default: return c.value(i);
  }
}

// Rebuilds a name as Oracle quotes it in messages: hr.pkg.f becomes "HR"."PKG"."F".
QString quotedName(const QString& dotted) {
  QStringList parts = dotted.toUpper().split(QLatin1Char('.'));
  for (QString& p : parts) p = QLatin1Char('"') + p + QLatin1Char('"');
  return parts.join(QLatin1Char('.'));
}

// Runs a registered routine called from SQL (ora_call) with the call's arguments after the name.
void callRoutine(Call& c, Session& s, const Routine* r) {
  // The first SQL argument is the routine's name, so parameter k reads argument k + 1.
  const int argCount = c.argc - 1;
  std::vector<Value> args;
  args.reserve(r->params.size());
  for (size_t k = 0; k < r->params.size(); ++k) {
    const RoutineParam& p = r->params[k];
    // SQL has nowhere to put a value coming back through a parameter, so a routine with anything
    // but IN parameters is refused. This happens before the body runs; the message uses the part
    // after the last dot.
    if (p.mode != ParamMode::In)
      throw OraError(6572, QStringLiteral("Function %1 has out arguments").arg(r->fullName.mid(r->fullName.lastIndexOf(QLatin1Char('.')) + 1)));
    // Parameters beyond the arguments written take their declared defaults, so the body sees one
    // value per parameter.
    if (static_cast<int>(k) < argCount) {
      args.push_back(argumentFor(c, static_cast<int>(k) + 1, p.type));
    } else {
      args.push_back(p.defaultValue);
    }
  }
  // Only a deterministic routine's answers are remembered, by the engine's session; any other routine
  // runs on the session as it was handed (the engine's tests hand their own Session).
  EngineSession* es = r->deterministic ? &EngineSession::of(s) : nullptr;
  QByteArray answerKey;
  if (es) {
    // The lookup also fills answerKey, which is needed again after a miss to store the answer. On
    // a hit the body does not run at all.
    if (const Value* known = es->rememberedAnswer(r, args, answerKey)) {
      if (known->type() == Value::Type::Date) {
        resultDate(c.ctx, known->asDate(), r->returnType.kind == OraKind::Timestamp);
      } else {
        resultValue(c.ctx, *known);
      }
      return;
    }
  }
  CallContext ctx{s, args, Value(), {}};
  r->body(ctx);
  // The answer is stored only after the body has returned, so a routine that throws leaves nothing
  // behind. The result is still needed below, which is why only the key is moved.
  if (es) es->rememberAnswer(std::move(answerKey), ctx.result);
  if (ctx.result.type() == Value::Type::Date) {
    resultDate(c.ctx, ctx.result.asDate(), r->returnType.kind == OraKind::Timestamp);
  } else {
    resultValue(c.ctx, ctx.result);
  }
}

// The routines found for the names statements wrote (the name's bytes as written, then the argument
// count), for one version of the registry: a statement opened again finds its routines here instead of
// converting and upper-casing the name and looking it up.
struct KnownRoutines {
  quint64 version = ~quint64(0);
  // One written name can stand for several overloads, so each entry lists pairs of argument count
  // and routine. The routines belong to the registry.
  QHash<QByteArray, std::vector<std::pair<int, const Routine*>>> byName;
};

KnownRoutines& knownRoutines(const Registry& registry) {
  // Each thread has its own cache, so no lock is needed.
  thread_local KnownRoutines known;
  // A changed registry version drops every entry, since the raw Routine pointers might no longer
  // match what is registered.
  if (known.version != registry.version()) {
    known.byName.clear();
    known.version = registry.version();
  }
  return known;
}

void fCall(Call& c) {
  Session& s = requireSession(c);
  // A call written in the statement names its routine with a constant: looked up on its first row only
  // (SQLite keeps the routine beside that argument until the statement is reset).
  if (const auto* known = static_cast<const Routine*>(sqlite3_get_auxdata(c.ctx, 0))) {
    callRoutine(c, s, known);
    return;
  }
  const int argCount = c.argc - 1;
  const Registry& registry = Registry::global();
  KnownRoutines& known = knownRoutines(registry);
  QByteArray written;
  if (c.type(0) == SQLITE_TEXT) {
    // The array borrows SQLite's bytes without copying and serves for the lookup only; it must not
    // be stored beyond this call.
    written = QByteArray::fromRawData(reinterpret_cast<const char*>(sqlite3_value_text(c.argv[0])), sqlite3_value_bytes(c.argv[0]));
    const auto it = known.byName.constFind(written);
    if (it != known.byName.cend()) {
      for (const auto& [count, routine] : it.value()) {
        if (count != argCount) continue;
        // The null destructor leaves the routine with the registry, which owns it. The pointer is
        // set before the call so that the next row finds it.
        sqlite3_set_auxdata(c.ctx, 0, const_cast<Routine*>(routine), nullptr);
        callRoutine(c, s, routine);
        return;
      }
    }
  }
  // The binding is not strict, since routine arguments may be NULL, so a NULL name reaches this
  // point and has to be refused here.
  if (c.isNull(0)) throw OraError(err::InvalidIdentifier, QStringLiteral("\"\": invalid identifier"));
  const QString name = c.text(0).toUpper();
  const Routine* r = registry.find(name, argCount);
  if (r && !written.isNull()) {
    // Limits memory when statements keep bringing new names: at 4096 entries the cache starts
    // again from empty, which costs lookups but no correctness.
    if (known.byName.size() >= 4096) known.byName.clear();
    // The key's own copy: the bytes it was read from belong to SQLite.
    known.byName[QByteArray(written.constData(), written.size())].emplace_back(argCount, r);
  }
  if (!r) {
    // Two failures are told apart: a known name with no overload for this argument count is a
    // wrong call, and an unknown name is an invalid identifier.
    if (Registry::global().hasName(name)) {
      const QString shortName = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
      throw OraError(6553, QStringLiteral("PLS-306: wrong number or types of arguments in call to '%1'").arg(shortName));
    }
    throw OraError(err::InvalidIdentifier, QStringLiteral("%1: invalid identifier").arg(quotedName(name)));
  }
  sqlite3_set_auxdata(c.ctx, 0, const_cast<Routine*>(r), nullptr);
  callRoutine(c, s, r);
}

// The number is drawn on the first request and kept in the package state, so later requests in the
// session see the same one. The counter is atomic because sessions on several threads may share
// it.
QString sessionId(Session& s) {
  static std::atomic<qint64> next{1000};
  static const QString key = QStringLiteral("SYS.USERENV.SESSIONID");
  PackageState& state = s.packageState();
  auto it = state.find(key);
  if (it == state.end()) it = state.insert(key, Value::integer(next++));
  return QString::number(it->asInteger());
}

// Parameter names are trimmed and compared in upper case; an unknown one raises ORA-02003. It
// serves both USERENV and SYS_CONTEXT('USERENV', ...), so a parameter added here appears in both.
Value userenv(Call& c, const QString& param) {
  Session& s = requireSession(c);
  const QString p = param.trimmed().toUpper();
  const Nls& nls = c.nls();
  const bool pt = isPortuguese(nls);
  if (p == QLatin1String("SESSIONID") || p == QLatin1String("SID")) return Value::integer(sessionId(s).toLongLong());
  if (p == QLatin1String("TERMINAL") || p == QLatin1String("HOST"))
    return Value::text(QSysInfo::machineHostName().toUpper());
  if (p == QLatin1String("LANGUAGE"))
    return Value::text(pt ? QStringLiteral("BRAZILIAN PORTUGUESE_BRAZIL.AL32UTF8") : QStringLiteral("AMERICAN_AMERICA.AL32UTF8"));
  if (p == QLatin1String("LANG")) return Value::text(pt ? QStringLiteral("PTB") : QStringLiteral("US"));
  if (p == QLatin1String("CURRENT_SCHEMA")) return Value::text(s.currentSchema());
  if (p == QLatin1String("CURRENT_USER") || p == QLatin1String("SESSION_USER")) return Value::text(s.user());
  if (p == QLatin1String("CURRENT_SCHEMAID") || p == QLatin1String("SESSION_USERID") || p == QLatin1String("CURRENT_USERID"))
    return Value::integer(s.uid());
  if (p == QLatin1String("OS_USER")) return Value::text(qEnvironmentVariable("USER"));
  if (p == QLatin1String("IP_ADDRESS")) return Value::text(QStringLiteral("127.0.0.1"));
  // The database name is the file's name without its last suffix, in upper case: shop.db gives
  // SHOP.
  if (p == QLatin1String("DB_NAME") || p == QLatin1String("INSTANCE_NAME"))
    return Value::text(QFileInfo(s.database().path()).completeBaseName().toUpper());
  if (p == QLatin1String("INSTANCE")) return Value::integer(1);
  if (p == QLatin1String("ISDBA")) return Value::text(QStringLiteral("FALSE"));
  // These four are kept in the session's package state under "SYS.USERENV." plus the name; one
  // that was never set gives an empty Value and so NULL.
  if (p == QLatin1String("MODULE") || p == QLatin1String("ACTION") || p == QLatin1String("CLIENT_INFO") ||
      p == QLatin1String("CLIENT_IDENTIFIER"))
    return s.packageState().value(QStringLiteral("SYS.USERENV.") + p);
  throw OraError(2003, QStringLiteral("invalid USERENV parameter"));
}

void fUserenv(Call& c) { resultValue(c.ctx, userenv(c, c.text(0))); }

void fSysContext(Call& c) {
  const QString ns = c.text(0).trimmed().toUpper();
  // The built-in namespace is answered by userenv; any other name is looked up as an application
  // context.
  if (ns == QLatin1String("USERENV")) {
    resultValue(c.ctx, userenv(c, c.text(1)));
    return;
  }
  // Application contexts live in the session's package state under "NAMESPACE.ATTRIBUTE".
  resultValue(c.ctx, requireSession(c).packageState().value(ns + QLatin1Char('.') + c.text(1).trimmed().toUpper()));
}

// ---- numbers ----

int places(Call& c, int i) {
  // A missing argument means rounding to whole numbers. The clamp makes the cast to int lossless,
  // however large a number the statement gives.
  if (c.argc <= i) return 0;
  return static_cast<int>(std::clamp<qint64>(c.integer(i), -1000, 1000));
}

void fRoundNum(Call& c) {
  // A handed-over decimal is rounded from its own digits. Turning it into a number first would
  // round twice, and the first rounding could tip the second.
  if (const Exact* e = c.exact(0)) return resultValue(c.ctx, normalizeNumber(e->round(places(c, 1)).toValue()));
  resultValue(c.ctx, roundNumber(c.number(0), places(c, 1)));
}
void fTruncNum(Call& c) {
  if (const Exact* e = c.exact(0)) return resultValue(c.ctx, normalizeNumber(e->trunc(places(c, 1)).toValue()));
  resultValue(c.ctx, truncNumber(c.number(0), places(c, 1)));
}

void fFloor(Call& c) {
  const Value v = c.number(0);
  if (v.type() == Value::Type::Integer) return resultValue(c.ctx, v);
  Value t = truncNumber(v, 0);
  // Truncation goes towards zero, so a negative value with a fraction needs one less: -2.5
  // truncates to -2 and becomes -3, while -3 equals its truncation and stays.
  if (v.asDouble() < 0 && compare(t, v) != 0) t = sub(t, Value::integer(1));
  resultValue(c.ctx, t);
}

void fCeil(Call& c) {
  const Value v = c.number(0);
  if (v.type() == Value::Type::Integer) return resultValue(c.ctx, v);
  Value t = truncNumber(v, 0);
  // The mirror image of fFloor: 2.1 truncates to 2 and becomes 3, while for -2.5 the truncation -2
  // is already the answer.
  if (v.asDouble() > 0 && compare(t, v) != 0) t = add(t, Value::integer(1));
  resultValue(c.ctx, t);
}

void fMod(Call& c) { resultValue(c.ctx, modNumber(c.number(0), c.number(1))); }

void fAbs(Call& c) {
  const Value v = c.number(0);
  resultValue(c.ctx, v.asDouble() < 0 ? neg(v) : v);
}

void fSign(Call& c) {
  const double d = c.number(0).asDouble();
  sqlite3_result_int(c.ctx, d < 0 ? -1 : d > 0 ? 1 : 0);
}

void fSqrt(Call& c) {
  const Value v = c.number(0);
  // Checked first, because std::sqrt would answer NaN for a negative number, and that would
  // surface as an overflow instead of a range error.
  if (v.asDouble() < 0) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(numberToText(v, Nls())));
  resultValue(c.ctx, normalizeNumber(Value::real(cleanDecimal(std::sqrt(v.asDouble())))));
}

void fExp(Call& c) {
  const double r = std::exp(c.number(0).asDouble());
  // Only the upper end is an error; a very negative argument underflows to zero and is returned as
  // such.
  if (std::isinf(r)) throw OraError(1426, QStringLiteral("numeric overflow"));
  resultValue(c.ctx, normalizeNumber(Value::real(cleanDecimal(r))));
}

void fLn(Call& c) {
  const Value v = c.number(0);
  if (v.asDouble() <= 0) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(numberToText(v, Nls())));
  resultValue(c.ctx, normalizeNumber(Value::real(cleanDecimal(std::log(v.asDouble())))));
}

// The base comes first, as in Oracle: LOG(2, 8) is ln 8 / ln 2 = 3. A base of 1 is refused because
// its logarithm is zero and would be the divisor.
void fLog(Call& c) {
  const Value b = c.number(0);
  const Value n = c.number(1);
  if (b.asDouble() <= 0 || b.asDouble() == 1)
    throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(numberToText(b, Nls())));
  if (n.asDouble() <= 0) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(numberToText(n, Nls())));
  resultValue(c.ctx, normalizeNumber(Value::real(cleanDecimal(std::log(n.asDouble()) / std::log(b.asDouble())))));
}

// ---- text ----

void fSubstr(Call& c) {
  // Whether a length was given is passed separately, because 0 is a length a caller can really
  // write and must not read as "to the end".
  const bool hasLength = c.argc > 2;
  resultBuilt(c, substr(c.text(0), c.integer(1), hasLength, hasLength ? c.integer(2) : 0));
}

void fInstr(Call& c) {
  // Start and occurrence both default to 1, the first match from the first character.
  const qint64 start = c.argc > 2 ? c.integer(2) : 1;
  const qint64 occurrence = c.argc > 3 ? c.integer(3) : 1;
  sqlite3_result_int64(c.ctx, instr(c.text(0), c.text(1), start, occurrence));
}

// Text is counted in characters straight from its bytes, a BLOB in bytes, and a number by the
// length of its text. ora_dbms_lob_getlength uses the same rules.
void fLength(Call& c) {
  if (c.type(0) == SQLITE_TEXT) {
    sqlite3_result_int64(c.ctx, utf8Chars(reinterpret_cast<const char*>(sqlite3_value_text(c.argv[0])), sqlite3_value_bytes(c.argv[0])));
  } else if (c.type(0) == SQLITE_BLOB) {
    sqlite3_result_int64(c.ctx, sqlite3_value_bytes(c.argv[0]));
  } else {
    sqlite3_result_int64(c.ctx, c.text(0).size());
  }
}

void fLpad(Call& c) { resultBuilt(c, pad(c.text(0), c.integer(1), c.argc > 2 ? c.text(2) : QStringLiteral(" "), true)); }
void fRpad(Call& c) { resultBuilt(c, pad(c.text(0), c.integer(1), c.argc > 2 ? c.text(2) : QStringLiteral(" "), false)); }
void fLtrim(Call& c) { resultBuilt(c, trimSet(c.text(0), c.argc > 1 ? c.text(1) : QStringLiteral(" "), true, false)); }
void fRtrim(Call& c) { resultBuilt(c, trimSet(c.text(0), c.argc > 1 ? c.text(1) : QStringLiteral(" "), false, true)); }

void fTrim(Call& c) {
  // The second argument is the side: L for leading, T for trailing, anything else for both. Hence
  // each side is trimmed unless the opposite one was named.
  const QString mode = c.argc > 1 ? c.text(1).toUpper() : QStringLiteral("B");
  const QString set = c.argc > 2 ? c.text(2) : QStringLiteral(" ");
  if (set.size() != 1) throw OraError(30001, QStringLiteral("trim set should have only one character"));
  const bool leading = mode != QLatin1String("T");
  const bool trailing = mode != QLatin1String("L");
  resultBuilt(c, trimSet(c.text(0), set, leading, trailing));
}

void fUpper(Call& c) { resultBuilt(c, upper(c.text(0))); }
void fLower(Call& c) { resultBuilt(c, lower(c.text(0))); }
void fInitcap(Call& c) { resultBuilt(c, initcap(c.text(0))); }

// Registered as not strict, since only a NULL source makes the result NULL: a NULL search text
// returns the source unchanged, and a NULL replacement deletes the matches.
void fReplace(Call& c) {
  if (c.isNull(0)) {
    sqlite3_result_null(c.ctx);
    return;
  }
  if (c.argc < 2 || c.isNull(1)) {
    resultBuilt(c, c.text(0));
    return;
  }
  const QString s = c.text(0);
  const QString from = c.text(1);
  const QString to = c.argc > 2 && !c.isNull(2) ? c.text(2) : QString();
  if (to.size() > from.size()) {
    // Refused before it is built: a character is at least one byte.
    const qsizetype limit = textLimit(c);
    // The final length is computed in characters: for 'aXbX' with X replaced by YYY it is 4 + 2 *
    // 2 = 8. This is a lower bound for the bytes, so resultBuilt still checks the exact size.
    if (qint64(s.size()) + qint64(s.count(from)) * (to.size() - from.size()) > limit) textTooLong(limit);
  }
  resultBuilt(c, replaceText(s, from, to));
}

void fTranslate(Call& c) { resultBuilt(c, translateText(c.text(0), c.text(1), c.text(2))); }
void fChr(Call& c) { resultBuilt(c, chr(c.integer(0))); }

void fAscii(Call& c) {
  const QString s = c.text(0);
  // Two UTF-16 units are enough to hold a surrogate pair, so the first element is the whole first
  // code point without converting a long text.
  const QList<uint> u = s.left(2).toUcs4();
  sqlite3_result_int64(c.ctx, u.isEmpty() ? 0 : u[0]);
}

void fReverse(Call& c) {
  QString s = c.text(0);
  std::reverse(s.begin(), s.end());
  resultBuilt(c, s);
}

// Regular expressions: Oracle's POSIX patterns on PCRE, compiled once per statement for a constant pattern.
struct CachedRegex {
  // Pattern and flags are stored beside the compiled expression so that a cached entry can be
  // checked before use; either may differ on the next row.
  QString pattern;
  QString flags;
  QRegularExpression re;
};

void deleteRegex(void* p) { delete static_cast<CachedRegex*>(p); }

// The returned reference lives in SQLite's auxiliary data or in the per-thread fallback, so it
// should be used before regexFor is called again.
const QRegularExpression& regexFor(Call& c, int patternArg, const QString& flags) {
  const QString pattern = c.text(patternArg);
  auto* cached = static_cast<CachedRegex*>(sqlite3_get_auxdata(c.ctx, patternArg));
  if (cached && cached->pattern == pattern && cached->flags == flags) return cached->re;
  QRegularExpression::PatternOptions opts = QRegularExpression::NoPatternOption;
  // Flags are applied from left to right, so between i and c the later one wins: 'ic' is
  // case-sensitive again.
  for (QChar f : flags) {
    switch (f.unicode()) {
      case 'i': opts |= QRegularExpression::CaseInsensitiveOption; break;
      case 'c': opts &= ~QRegularExpression::CaseInsensitiveOption; break;
      case 'n': opts |= QRegularExpression::DotMatchesEverythingOption; break;
      case 'm': opts |= QRegularExpression::MultilineOption; break;
      case 'x': opts |= QRegularExpression::ExtendedPatternSyntaxOption; break;
      default: throw OraError(1760, QStringLiteral("illegal argument for function"));
    }
  }
  auto* entry = new CachedRegex{pattern, flags, QRegularExpression(pattern, opts)};
  if (!entry->re.isValid()) {
    // The entry has not yet been given to SQLite, so it must be freed here before the exception
    // leaves.
    delete entry;
    throw OraError(12725, QStringLiteral("unmatched parentheses in regular expression"));
  }
  sqlite3_set_auxdata(c.ctx, patternArg, entry, deleteRegex);
  // After sqlite3_set_auxdata the entry belongs to SQLite, which may already have deleted it. It
  // is therefore read back instead of being used through the old pointer.
  cached = static_cast<CachedRegex*>(sqlite3_get_auxdata(c.ctx, patternArg));
  if (cached) return cached->re;
  // SQLite may drop auxdata at once for a non-constant pattern: keep a per-thread copy.
  thread_local QRegularExpression fallback;
  // Overwritten by the next pattern that takes this route on the same thread.
  fallback = QRegularExpression(pattern, opts);
  return fallback;
}

// An absent argument and a NULL one both mean no flags.
QString optionalFlags(Call& c, int i) { return c.argc > i && !c.isNull(i) ? c.text(i) : QString(); }

void fRegexpLike(Call& c) {
  const QString s = c.text(0);
  const QRegularExpression& re = regexFor(c, 1, optionalFlags(c, 2));
  sqlite3_result_int(c.ctx, re.match(s).hasMatch() ? 1 : 0);
}

// The n-th match (1-based) at or after position (1-based).
QRegularExpressionMatch nthMatch(const QRegularExpression& re, const QString& s, qint64 position, qint64 occurrence) {
  if (position < 1) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(position));
  if (occurrence < 1) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(occurrence));
  // A start beyond the text is not an error: the empty match object answers hasMatch() with false.
  if (position > s.size()) return QRegularExpressionMatch();
  // The search starts at an offset in the whole string instead of in a shortened copy, so match
  // positions count from the beginning and anchors still see the text before the offset.
  auto it = re.globalMatch(s, static_cast<int>(position - 1));
  qint64 k = 0;
  while (it.hasNext()) {
    QRegularExpressionMatch m = it.next();
    if (++k == occurrence) return m;
  }
  return QRegularExpressionMatch();
}

void fRegexpSubstr(Call& c) {
  const QString s = c.text(0);
  const qint64 pos = c.argc > 2 ? c.integer(2) : 1;
  const qint64 occ = c.argc > 3 ? c.integer(3) : 1;
  const QRegularExpression& re = regexFor(c, 1, optionalFlags(c, 4));
  const int sub = c.argc > 5 ? static_cast<int>(c.integer(5)) : 0;
  const QRegularExpressionMatch m = nthMatch(re, s, pos, occ);
  // A group that took no part in the match gives a null string, and so NULL, just like no match at
  // all. Group 0 is the whole match.
  resultBuilt(c, m.hasMatch() ? m.captured(sub) : QString());
}

void fRegexpInstr(Call& c) {
  const QString s = c.text(0);
  const qint64 pos = c.argc > 2 ? c.integer(2) : 1;
  const qint64 occ = c.argc > 3 ? c.integer(3) : 1;
  const qint64 returnOption = c.argc > 4 ? c.integer(4) : 0;
  const QRegularExpression& re = regexFor(c, 1, optionalFlags(c, 5));
  const int sub = c.argc > 6 ? static_cast<int>(c.integer(6)) : 0;
  const QRegularExpressionMatch m = nthMatch(re, s, pos, occ);
  // A group that did not take part has a start of -1 and counts as not found.
  if (!m.hasMatch() || m.capturedStart(sub) < 0) {
    sqlite3_result_int(c.ctx, 0);
    return;
  }
  // Qt positions start at 0 and Oracle's at 1. For 'bc' in 'abcd' the match spans 1 to 3, so the
  // start is reported as 2 and, with a return option other than 0, the position after the match as
  // 4.
  sqlite3_result_int64(c.ctx, (returnOption ? m.capturedEnd(sub) : m.capturedStart(sub)) + 1);
}

void fRegexpReplace(Call& c) {
  if (c.isNull(0)) {
    sqlite3_result_null(c.ctx);
    return;
  }
  const QString s = c.text(0);
  if (c.isNull(1)) {
    resultBuilt(c, s);
    return;
  }
  const QString repl = c.argc > 2 && !c.isNull(2) ? c.text(2) : QString();
  const qint64 pos = c.argc > 3 && !c.isNull(3) ? c.integer(3) : 1;
  // Occurrence 0, the default, replaces every match; a positive number replaces just that one.
  const qint64 occ = c.argc > 4 && !c.isNull(4) ? c.integer(4) : 0;
  if (pos < 1) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(pos));
  if (occ < 0) throw OraError(1428, QStringLiteral("argument '%1' is out of range").arg(occ));
  const QRegularExpression& re = regexFor(c, 1, optionalFlags(c, 5));
  const qsizetype limit = textLimit(c);
  QString out;
  int last = 0;
  qint64 k = 0;
  // A position past the end is held at the end of the text, so the source normally comes back
  // unchanged.
  auto it = re.globalMatch(s, static_cast<int>(std::min<qint64>(pos - 1, s.size())));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    ++k;
    if (occ != 0 && k != occ) continue;
    // Copies what lies between the last replaced match and this one. Matches skipped for their
    // occurrence do not move last, so they are copied here or with the tail.
    out += QStringView(s).mid(last, m.capturedStart() - last);
    for (int i = 0; i < repl.size(); ++i) {
      // A backslash and one digit insert that group, so \12 is group 1 followed by the character
      // 2. Two backslashes give one, and a backslash before anything else stays as written.
      if (repl[i] == QLatin1Char('\\') && i + 1 < repl.size()) {
        const QChar n = repl[i + 1];
        if (n.isDigit()) {
          out += m.captured(n.digitValue());
          ++i;
          continue;
        }
        if (n == QLatin1Char('\\')) {
          out += n;
          ++i;
          continue;
        }
      }
      out += repl[i];
    }
    // Stops a growing result early. It counts characters, never more than the bytes, and
    // resultBuilt makes the exact check at the end.
    if (out.size() > limit) textTooLong(limit);
    last = m.capturedEnd();
    if (occ != 0) break;
  }
  out += QStringView(s).mid(last);
  resultBuilt(c, out);
}

void fLobLength(Call& c) { fLength(c); }

void fLobSubstr(Call& c) {
  // The amount comes before the offset here, the reverse of SUBSTR, so the two are swapped in the
  // call to substr below.
  const qint64 amount = c.argc > 1 ? c.integer(1) : 32767;
  const qint64 offset = c.argc > 2 ? c.integer(2) : 1;
  if (amount < 1 || offset < 1) {
    sqlite3_result_null(c.ctx);
    return;
  }
  if (c.type(0) == SQLITE_BLOB) {
    const int size = sqlite3_value_bytes(c.argv[0]);
    const auto* p = static_cast<const char*>(sqlite3_value_blob(c.argv[0]));
    if (offset > size) {
      sqlite3_result_null(c.ctx);
      return;
    }
    // The amount is cut to what remains: for 10 bytes, offset 8 and amount 5 give min(5, 10 - 8 +
    // 1) = 3 bytes. The check above guarantees at least one.
    const qint64 n = std::min<qint64>(amount, size - offset + 1);
    sqlite3_result_blob(c.ctx, p + offset - 1, static_cast<int>(n), SQLITE_TRANSIENT);
    return;
  }
  resultBuilt(c, substr(c.text(0), offset, true, amount));
}

// ---- conversions ----

// HEXTORAW: hex digits of either case to bytes. An odd count reads as if led by a zero, as Oracle
// reads it (HEXTORAW('D') is 0D); any other character is ORA-01465.
void fHextoraw(Call& c) {
  QByteArray digits;
  if (c.type(0) == SQLITE_TEXT) {
    digits = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(c.argv[0])), sqlite3_value_bytes(c.argv[0]));
  } else {
    digits = c.text(0).toLatin1();  // numbers by their text, RAW by its hex digits
  }
  auto nibble = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    throw OraError(err::InvalidHex, QStringLiteral("invalid hex number"));
  };
  const qsizetype n = digits.size();
  QByteArray bytes((n + 1) / 2, Qt::Uninitialized);
  qsizetype i = 0;
  qsizetype o = 0;
  // An odd first digit fills a byte by itself, after which the rest pairs up: '1AB' has 3 digits,
  // needs (3 + 1) / 2 = 2 bytes and gives 01 AB.
  if (n % 2) bytes[o++] = char(nibble(digits[i++]));
  for (; i < n; i += 2) bytes[o++] = char(nibble(digits[i]) << 4 | nibble(digits[i + 1]));
  sqlite3_result_blob64(c.ctx, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
}

// Returned by value, so NLS parameters written in one call shape only that call's settings.
Nls nlsFor(Call& c, int i) { return c.argc > i ? applyNlsParameters(c.nls(), c.text(i)) : c.nls(); }

void fToCharNum(Call& c) {
  // A handed-over decimal is formatted from its exact digits, without first being rounded to a
  // number.
  if (const Exact* e = c.exact(0)) {
    const Nls nls = nlsFor(c, 2);
    const Decimal d = decimalOf(*e);
    resultBuilt(c, c.argc > 1 ? decimalToChar(d, c.text(1), nls) : decimalToText(d, nls));
    return;
  }
  Value n;
  if (c.type(0) == SQLITE_TEXT) {
    // Text without a mask is already the answer and is returned as it is; with a mask it must
    // first be converted to a number.
    if (c.argc == 1) {
      sqlite3_result_value(c.ctx, c.argv[0]);
      return;
    }
    n = c.number(0);
  } else {
    n = c.value(0);
  }
  const Nls nls = nlsFor(c, 2);
  resultBuilt(c, c.argc > 1 ? numberToChar(n, c.text(1), nls) : numberToText(n, nls));
}

void fToCharDate(Call& c) {
  const DateTimeUs d = c.date(0);
  const Nls nls = nlsFor(c, 2);
  // Without a mask the argument itself decides: a fraction of a second selects the timestamp
  // format, otherwise the date format applies.
  QString mask = c.argc > 1 ? c.text(1) : (c.isTimestampText(0) ? nls.timestampFormat : nls.dateFormat);
  resultBuilt(c, dateToChar(d, mask, nls));
}

void fToCharText(Call& c) {
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) {
    resultBuilt(c, numberToText(c.number(0), c.nls()));
  } else {
    sqlite3_result_value(c.ctx, c.argv[0]);
  }
}

void toDate(Call& c, bool timestamp) {
  // A single argument in storage form is already a date and does not go through the session's
  // format. Once a mask is given, it governs the text even if that looks like storage form.
  if (c.argc == 1 && c.type(0) == SQLITE_TEXT) {
    DateTimeUs d;
    if (parseStorageDate(sqlite3_value_text(c.argv[0]), sqlite3_value_bytes(c.argv[0]), d)) {
      resultDate(c.ctx, d, timestamp);
      return;
    }
  }
  const Nls nls = nlsFor(c, 2);
  const QString mask = c.argc > 1 ? c.text(1) : QString();
  resultDate(c.ctx, textToDateAt(c.text(0), mask, nls, c.now(), timestamp), timestamp);
}

void fToDate(Call& c) { toDate(c, false); }
void fToTimestamp(Call& c) { toDate(c, true); }

void fToNumber(Call& c) {
  if (c.type(0) == SQLITE_INTEGER || c.type(0) == SQLITE_FLOAT) {
    resultValue(c.ctx, normalizeNumber(c.value(0)));
    return;
  }
  // Only the text route needs the mask and the NLS settings; a value that is already a number was
  // returned above whatever mask was given.
  const Nls nls = nlsFor(c, 2);
  resultValue(c.ctx, textToNumber(c.text(0), c.argc > 1 ? c.text(1) : QString(), nls));
}

// ---- dates ----

Value daysBetween(DateTimeUs a, DateTimeUs b) {
  const qint64 diff = a - b;
  // Differences of whole seconds are divided by the seconds of a day, others by its microseconds.
  // The ratio is the same, with smaller operands in the usual case: one hour is 3600 / 86400.
  if (diff % 1000000 == 0) return div(Value::integer(diff / 1000000), Value::integer(86400));
  return div(Value::integer(diff), Value::integer(86400LL * 1000000));
}

DateTimeUs plusDays(DateTimeUs d, const Value& days) {
  // Whole seconds: date arithmetic rounds the fraction of a day to the nearest second.
  const Value seconds = roundNumber(mul(days, Value::integer(86400)), 0);
  if (seconds.type() != Value::Type::Integer || std::abs(seconds.asInteger()) > 400000LL * 366 * 86400)
    throw OraError(1841, QStringLiteral("(full) year must be between -4713 and +9999, and not be 0"));
  // The date is first taken down to its whole second, so adding days to a timestamp drops its
  // fraction. The double remainder keeps this rounding downward for negative values.
  const DateTimeUs whole = d - ((d % 1000000) + 1000000) % 1000000;
  return whole + seconds.asInteger() * 1000000;
}

void fDateAdd(Call& c) {
  // Either order: date + n or n + date.
  if (c.type(0) == SQLITE_TEXT && c.type(1) != SQLITE_TEXT) {
    resultDate(c.ctx, plusDays(c.date(0), c.number(1)));
  } else if (c.type(1) == SQLITE_TEXT && c.type(0) != SQLITE_TEXT) {
    resultDate(c.ctx, plusDays(c.date(1), c.number(0)));
  } else {
    // With two texts, or none, the types do not tell which side is the date, so the first is read
    // as the date and the second as the number of days.
    resultDate(c.ctx, plusDays(c.date(0), c.number(1)));
  }
}

void fDateSub(Call& c) { resultDate(c.ctx, plusDays(c.date(0), neg(c.number(1)))); }
void fDateDiff(Call& c) { resultValue(c.ctx, daysBetween(c.date(0), c.date(1))); }
// Inside an expression the days go up as their exact quotient: (d2 - d1) * 24 is 1 for an hour.
void fDateDiffExact(Call& c) {
  Exact days;
  // The dividend is in microseconds, so no fraction is lost. If no exact quotient can be formed,
  // the rounded number of days is returned instead.
  if (exactOperate('/', Exact::fromInteger(c.date(0) - c.date(1)), Exact::fromInteger(86400LL * 1000000), days))
    return resultExact(c.ctx, days);
  resultValue(c.ctx, daysBetween(c.date(0), c.date(1)));
}

void fTruncDate(Call& c) { resultDate(c.ctx, truncDate(c.date(0), c.argc > 1 ? c.text(1) : QString())); }
void fRoundDate(Call& c) { resultDate(c.ctx, roundDate(c.date(0), c.argc > 1 ? c.text(1) : QString())); }

// ROUND/TRUNC of a bind variable: its type is known only when it is bound. A date is bound as its
// storage text, so such a value takes the date form, anything else the number form.
bool boundDate(Call& c) {
  // Date arguments reach SQLite as text, so a number is ruled out without parsing.
  if (sqlite3_value_type(c.argv[0]) != SQLITE_TEXT) return false;
  DateTimeUs d;
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(c.argv[0]));
  return parseIsoText(QLatin1String(p, sqlite3_value_bytes(c.argv[0])), d);
}
void fTruncAny(Call& c) {
  if (boundDate(c)) return fTruncDate(c);
  resultValue(c.ctx, truncNumber(c.number(0), places(c, 1)));
}
void fRoundAny(Call& c) {
  if (boundDate(c)) return fRoundDate(c);
  resultValue(c.ctx, roundNumber(c.number(0), places(c, 1)));
}
void fAddMonths(Call& c) { resultDate(c.ctx, addMonths(c.date(0), c.integer(1))); }
void fLastDay(Call& c) { resultDate(c.ctx, lastDay(c.date(0))); }
void fMonthsBetween(Call& c) { resultValue(c.ctx, monthsBetween(c.date(0), c.date(1))); }
void fNextDay(Call& c) { resultDate(c.ctx, nextDay(c.date(0), c.text(1), c.nls())); }

void fExtract(Call& c) {
  const QString part = c.text(0).trimmed().toUpper();
  int y, mo, d, h, mi, s, us;
  // The date is converted before the part's name is looked at, so an unreadable date is reported
  // ahead of an invalid field.
  splitDateTime(c.date(1), y, mo, d, h, mi, s, us);
  if (part == QLatin1String("YEAR")) return sqlite3_result_int(c.ctx, y);
  if (part == QLatin1String("MONTH")) return sqlite3_result_int(c.ctx, mo);
  if (part == QLatin1String("DAY")) return sqlite3_result_int(c.ctx, d);
  if (part == QLatin1String("HOUR")) return sqlite3_result_int(c.ctx, h);
  if (part == QLatin1String("MINUTE")) return sqlite3_result_int(c.ctx, mi);
  if (part == QLatin1String("SECOND")) {
    if (us == 0) return sqlite3_result_int(c.ctx, s);
    // Whole seconds and microseconds are joined in decimal arithmetic: 30 seconds and 250000
    // microseconds give 30.25.
    return resultValue(c.ctx, add(Value::integer(s), div(Value::integer(us), Value::integer(1000000))));
  }
  throw OraError(30076, QStringLiteral("invalid extract field for extract source"));
}

// ---- comparison helpers ----

void greatestLeast(Call& c, bool greatest) {
  // The first argument's type rules for all the others, as in Oracle: GREATEST(10, '9') compares
  // numbers and gives 10, whereas GREATEST('9', 10) compares text and gives '9'.
  const int first = c.type(0);
  if (first == SQLITE_INTEGER || first == SQLITE_FLOAT) {
    Value best = c.number(0);
    for (int i = 1; i < c.argc; ++i) {
      const Value v = c.number(i);
      const int cmp = compare(v, best);
      // Only a strictly better value replaces the best, so among equal ones the earliest argument
      // is returned; the text branch keeps the same rule.
      if (greatest ? cmp > 0 : cmp < 0) best = v;
    }
    resultValue(c.ctx, best);
    return;
  }
  // Text (dates in storage form order as text): binary comparison of UTF-8 bytes is code point order.
  QByteArray best;
  for (int i = 0; i < c.argc; ++i) {
    QByteArray v;
    if (c.type(i) == SQLITE_TEXT) {
      v = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(c.argv[i])), sqlite3_value_bytes(c.argv[i]));
    } else {
      v = c.text(i).toUtf8();
    }
    if (i == 0) {
      best = v;
      continue;
    }
    const int cmp = std::memcmp(v.constData(), best.constData(), static_cast<size_t>(std::min(v.size(), best.size())));
    // When one text is the beginning of the other, the shorter is the smaller, so 'AB' comes
    // before 'ABC'.
    const int order = cmp != 0 ? cmp : (v.size() < best.size() ? -1 : v.size() > best.size() ? 1 : 0);
    if (greatest ? order > 0 : order < 0) best = v;
  }
  sqlite3_result_text64(c.ctx, best.constData(), sqlite3_uint64(best.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void fGreatest(Call& c) { greatestLeast(c, true); }
void fLeast(Call& c) { greatestLeast(c, false); }

}  // namespace
}  // namespace fn

// Puts the whole function set on one connection. The session pointer goes into each binding and
// must stay valid as long as the functions can be called. The first registration that fails
// throws, and those made before it stay.
void registerFunctions(sqlite3* db, Session* session) {
  using namespace fn;
  // The value is 0, so neither flag is set: SQLite may not treat the function as deterministic,
  // and a NULL argument still gives NULL without running the body.
  const int volatileFn = NotStrict & 0;  // neither deterministic nor lenient about NULL
  auto def = [&](const char* name, int minArgs, int maxArgs, Body body, int flags = Deterministic) {
    define(db, session, name, minArgs, maxArgs, body, flags);
  };
  // Operators and implicit conversions.
  def("ora_add", 2, 2, fAdd);
  def("ora_sub", 2, 2, fSub);
  def("ora_mul", 2, 2, fMul);
  def("ora_div", 2, 2, fDiv);
  def("ora_neg", 1, 1, fNeg);
  def("ora_add_x", 2, 2, fAddExact);
  def("ora_sub_x", 2, 2, fSubExact);
  def("ora_mul_x", 2, 2, fMulExact);
  def("ora_div_x", 2, 2, fDivExact);
  def("ora_neg_x", 1, 1, fNegExact);
  def("ora_pow", 2, 2, fPower);
  def("ora_date_add", 2, 2, fDateAdd);
  def("ora_date_sub", 2, 2, fDateSub);
  def("ora_date_diff", 2, 2, fDateDiff);
  def("ora_date_diff_x", 2, 2, fDateDiffExact);
  def("ora_concat", 0, -1, fConcat, Deterministic | NotStrict);
  // Both concatenations must see NULL arguments themselves, because the strict rule would turn 'a'
  // || NULL into NULL.
  def("ora_concat_lob", 0, -1, fConcatLob, Deterministic | NotStrict);
  def("ora_num_text", 1, 1, fNumText);
  def("ora_date_text", 1, 1, fDateText);
  def("ora_ts_text", 1, 1, fTsText);
  def("ora_num", 1, 1, fNum);
  def("ora_date", 1, 1, fDate);
  def("ora_bool", 1, 1, fBool);
  def("like", 2, 2, fLike);
  // The second registration under this name serves LIKE with an ESCAPE clause, which SQLite passes
  // as a third argument.
  def("like", 3, 3, fLike);
  def("ora_cmp", 2, 2, fCmp);
  def("ora_cmp_exact", 2, 2, fCmpExact);
  // Writes into columns.
  def("ora_store_num", 4, 4, fStoreNum, Deterministic | NotStrict);
  // The store functions check their first argument for NULL themselves, because a NULL length or
  // flag must not wipe out the value being written.
  def("ora_store_text", 4, 4, fStoreText, Deterministic | NotStrict);
  def("ora_store_date", 2, 3, fStoreDate, Deterministic | NotStrict);
  // Session.
  def("ora_sysdate", 0, 0, fSysdate, volatileFn);
  def("ora_systimestamp", 0, 0, fSystimestamp, volatileFn);
  def("ora_user", 0, 0, fUser, volatileFn);
  def("ora_uid", 0, 0, fUid, volatileFn);
  // Must not be marked deterministic: SQLite could then reuse one result where each evaluation has
  // to draw a new number.
  def("ora_nextval", 1, 1, fNextval, volatileFn);
  def("ora_currval", 1, 1, fCurrval, volatileFn);
  // Not marked deterministic, because the routine is known only at run time and may have effects,
  // and not strict, because a NULL argument has to reach the routine.
  def("ora_call", 1, -1, fCall, NotStrict);
  def("ora_userenv", 1, 1, fUserenv, volatileFn);
  def("ora_sys_context", 2, 3, fSysContext, volatileFn);
  // Numbers.
  def("ora_round_num", 1, 2, fRoundNum);
  def("ora_trunc_num", 1, 2, fTruncNum);
  def("ora_floor", 1, 1, fFloor);
  def("ora_ceil", 1, 1, fCeil);
  def("ora_mod", 2, 2, fMod);
  def("ora_abs", 1, 1, fAbs);
  def("ora_sign", 1, 1, fSign);
  def("ora_sqrt", 1, 1, fSqrt);
  def("ora_power", 2, 2, fPower);
  def("ora_exp", 1, 1, fExp);
  def("ora_ln", 1, 1, fLn);
  def("ora_log", 2, 2, fLog);
  // Text.
  def("ora_substr", 2, 3, fSubstr);
  def("ora_instr", 2, 4, fInstr);
  def("ora_length", 1, 1, fLength);
  def("ora_lpad", 2, 3, fLpad);
  def("ora_rpad", 2, 3, fRpad);
  def("ora_ltrim", 1, 2, fLtrim);
  def("ora_rtrim", 1, 2, fRtrim);
  def("ora_trim", 1, 3, fTrim);
  def("ora_upper", 1, 1, fUpper);
  def("ora_lower", 1, 1, fLower);
  def("ora_initcap", 1, 1, fInitcap);
  def("ora_replace", 1, 3, fReplace, Deterministic | NotStrict);
  def("ora_translate", 3, 3, fTranslate);
  def("ora_chr", 1, 1, fChr);
  def("ora_ascii", 1, 1, fAscii);
  def("ora_nls_upper", 1, 2, fUpper);
  def("ora_reverse", 1, 1, fReverse);
  def("ora_regexp_like", 2, 3, fRegexpLike);
  def("ora_regexp_substr", 2, 6, fRegexpSubstr);
  def("ora_regexp_instr", 2, 7, fRegexpInstr);
  def("ora_regexp_replace", 2, 6, fRegexpReplace, Deterministic | NotStrict);
  def("ora_dbms_lob_getlength", 1, 1, fLobLength);
  def("ora_dbms_lob_substr", 1, 3, fLobSubstr);
  // XML.
  def("ora_xmltype", 1, 1, fXmlType);
  def("ora_extractvalue", 2, 3, fExtractValue, Deterministic | NotStrict);
  // Conversions.
  def("ora_to_char_num", 1, 3, fToCharNum);
  def("ora_to_char_date", 1, 3, fToCharDate);
  def("ora_to_char_text", 1, 1, fToCharText);
  def("ora_to_date", 1, 3, fToDate);
  def("ora_to_timestamp", 1, 3, fToTimestamp);
  def("ora_to_number", 1, 3, fToNumber);
  def("ora_hextoraw", 1, 1, fHextoraw);
  // Dates.
  def("ora_trunc_date", 1, 2, fTruncDate);
  def("ora_round_date", 1, 2, fRoundDate);
  def("ora_trunc_any", 1, 2, fTruncAny);
  def("ora_round_any", 1, 2, fRoundAny);
  def("ora_add_months", 2, 2, fAddMonths);
  def("ora_last_day", 1, 1, fLastDay);
  def("ora_months_between", 2, 2, fMonthsBetween);
  def("ora_next_day", 2, 2, fNextDay);
  def("ora_extract", 2, 2, fExtract);
  // Comparison helpers.
  def("ora_greatest", 1, -1, fGreatest);
  def("ora_least", 1, -1, fLeast);

  // The aggregate functions are set up separately, on the same connection and with the same
  // session.
  registerAggregates(db, session);
}

}  // namespace ora

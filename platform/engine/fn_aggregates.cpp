// SUM and AVG with exact decimal accumulation, LISTAGG ... WITHIN GROUP (ORDER BY ...), and
// COUNT(DISTINCT x) usable in a window — all as SQLite aggregate window functions.

#include "platform/engine/engine.h"
#include "platform/engine/fn_sqlite.h"
#include "platform/engine/functions.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <deque>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace ora::fn {

namespace {

const Nls& sessionNls(sqlite3_context* ctx) {
  static const Nls defaults;
  auto* s = static_cast<Session*>(sqlite3_user_data(ctx));
  return s ? s->nls() : defaults;
}

bool argIsNull(sqlite3_value* v) {
  const int t = sqlite3_value_type(v);
  return t == SQLITE_NULL || (t == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

Value numberArg(sqlite3_context* ctx, sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value::integer(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Value::real(sqlite3_value_double(v));
    case SQLITE_TEXT: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return implicitNumber(QString::fromUtf8(p, sqlite3_value_bytes(v)), sessionNls(ctx));
    }
    default: throw OraError(err::InconsistentTypes, QStringLiteral("inconsistent datatypes: expected NUMBER got BLOB"));
  }
}

// ---- SUM / AVG ----

// Exact while every value fits mantissa * 10^-scale in 128 bits; beyond that a long double carries on.
struct SumState {
  bool initialized;
  bool inexact;
  int scale;
  qint64 count;
  __int128 acc;
  long double approx;
};

constexpr int kMaxSumScale = 30;

// SQLite's aggregate memory is only 8-byte aligned: the state (with its 128-bit accumulator) lives on
// the heap behind a pointer kept there, freed by the final call.
SumState* sumState(sqlite3_context* ctx, bool create) {
  auto** slot = static_cast<SumState**>(sqlite3_aggregate_context(ctx, create ? static_cast<int>(sizeof(SumState*)) : 0));
  if (!slot) return nullptr;
  if (!*slot && create) {
    *slot = new (std::nothrow) SumState{true, false, 0, 0, 0, 0};
  }
  return *slot;
}

void freeSumState(sqlite3_context* ctx) {
  auto** slot = static_cast<SumState**>(sqlite3_aggregate_context(ctx, 0));
  if (slot) {
    delete *slot;
    *slot = nullptr;
  }
}

bool pow10(int n, __int128& out) {
  if (n < 0 || n > 37) return false;
  __int128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  out = p;
  return true;
}

// mantissa * 10^-scale into the exact accumulator; past 128 bits the long double carries on alone.
void addScaled(SumState* s, __int128 m, int scale, int sign) {
  __int128 p;
  if (scale > s->scale) {
    if (!pow10(scale - s->scale, p) || __builtin_mul_overflow(s->acc, p, &s->acc)) {
      s->inexact = true;
      return;
    }
    s->scale = scale;
  } else if (scale < s->scale) {
    if (!pow10(s->scale - scale, p) || __builtin_mul_overflow(m, p, &m)) {
      s->inexact = true;
      return;
    }
  }
  const bool overflow = sign > 0 ? __builtin_add_overflow(s->acc, m, &s->acc) : __builtin_sub_overflow(s->acc, m, &s->acc);
  if (overflow) s->inexact = true;
}

void accumulate(SumState* s, const Value& v, int sign) {
  s->count += sign;
  s->approx += sign * static_cast<long double>(v.asDouble());
  if (s->inexact) return;
  __int128 m;
  int scale;
  if (!toScaled(v, m, scale) || scale > kMaxSumScale) {
    s->inexact = true;
    return;
  }
  addScaled(s, m, scale, sign);
}

// The exact value of an expression (SUM(a * b)): its own digits, a quotient's cut at the places the
// accumulator keeps.
void accumulateExact(SumState* s, const Exact& e, int sign) {
  s->count += sign;
  s->approx += sign * static_cast<long double>(e.toDouble());
  if (s->inexact) return;
  const Exact kept = e.round(kMaxSumScale);
  addScaled(s, kept.units(), kept.scale(), sign);
}

// Integers and doubles with few decimals (the usual quantities and amounts) straight into the exact
// accumulator; the result is the same as through accumulate().
bool accumulateFast(SumState* s, sqlite3_value* arg, int sign) {
  qint64 m;
  int scale;
  double approx;
  const int type = sqlite3_value_type(arg);
  if (type == SQLITE_INTEGER) {
    m = sqlite3_value_int64(arg);
    scale = 0;
    approx = static_cast<double>(m);
  } else if (type == SQLITE_FLOAT) {
    approx = sqlite3_value_double(arg);
    if (!fewDecimals(approx, m, scale)) return false;
  } else {
    return false;
  }
  s->count += sign;
  s->approx += sign * static_cast<long double>(approx);
  if (!s->inexact) addScaled(s, m, scale, sign);
  return true;
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv, int sign) {
  const Exact* exact = exactValue(argv[0]);
  if (!exact && argIsNull(argv[0])) return;
  try {
    SumState* s = sumState(ctx, true);
    if (!s) {
      sqlite3_result_error_nomem(ctx);
      return;
    }
    if (exact) return accumulateExact(s, *exact, sign);
    if (accumulateFast(s, argv[0], sign)) return;
    const Value v = numberArg(ctx, argv[0]);
    accumulate(s, v, sign);
  } catch (const OraError& e) {
    resultError(ctx, e);
  }
}

void sumStepAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) { sumStep(ctx, argc, argv, 1); }
void sumStepRemove(sqlite3_context* ctx, int argc, sqlite3_value** argv) { sumStep(ctx, argc, argv, -1); }

Value sumValue(const SumState* s) {
  if (s->inexact) return normalizeNumber(Value::real(cleanDecimal(static_cast<double>(s->approx))));
  return scaledToValue(s->acc, s->scale);
}

void sumResult(sqlite3_context* ctx) {
  SumState* s = sumState(ctx, false);
  if (!s || s->count == 0) {
    sqlite3_result_null(ctx);
    return;
  }
  resultValue(ctx, sumValue(s));
}

void sumFinal(sqlite3_context* ctx) {
  sumResult(ctx);
  freeSumState(ctx);
}

void avgResult(sqlite3_context* ctx) {
  SumState* s = sumState(ctx, false);
  if (!s || s->count == 0) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    resultValue(ctx, div(sumValue(s), Value::integer(s->count)));
  } catch (const OraError& e) {
    resultError(ctx, e);
  }
}

void avgFinal(sqlite3_context* ctx) {
  avgResult(ctx);
  freeSumState(ctx);
}

// ---- COUNT(DISTINCT x) ----

struct DistinctState {
  std::unordered_map<std::string, qint64> counts;
};

DistinctState* distinctState(sqlite3_context* ctx, bool create) {
  auto** slot = static_cast<DistinctState**>(sqlite3_aggregate_context(ctx, create ? static_cast<int>(sizeof(DistinctState*)) : 0));
  if (!slot) return nullptr;
  if (!*slot && create) *slot = new (std::nothrow) DistinctState;
  return *slot;
}

// A key under which equal Oracle values meet: 1 and 1.0 are the same number.
std::string distinctKey(sqlite3_value* v) {
  std::string key;
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
      const Value n = sqlite3_value_type(v) == SQLITE_INTEGER ? Value::integer(sqlite3_value_int64(v))
                                                              : Value::real(sqlite3_value_double(v));
      const Decimal d = Decimal::fromValue(n);
      key = "n" + std::string(d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
      break;
    }
    case SQLITE_TEXT:
      key = "t";
      key.append(reinterpret_cast<const char*>(sqlite3_value_text(v)), static_cast<size_t>(sqlite3_value_bytes(v)));
      break;
    default:
      key = "b";
      key.append(static_cast<const char*>(sqlite3_value_blob(v)), static_cast<size_t>(sqlite3_value_bytes(v)));
      break;
  }
  return key;
}

void distinctStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (argIsNull(argv[0])) return;
  DistinctState* s = distinctState(ctx, true);
  if (!s) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  ++s->counts[distinctKey(argv[0])];
}

void distinctInverse(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (argIsNull(argv[0])) return;
  DistinctState* s = distinctState(ctx, true);
  if (!s) return;
  auto it = s->counts.find(distinctKey(argv[0]));
  if (it != s->counts.end() && --it->second <= 0) s->counts.erase(it);
}

void distinctValue(sqlite3_context* ctx) {
  DistinctState* s = distinctState(ctx, false);
  sqlite3_result_int64(ctx, s ? static_cast<qint64>(s->counts.size()) : 0);
}

void distinctFinal(sqlite3_context* ctx) {
  distinctValue(ctx);
  auto** slot = static_cast<DistinctState**>(sqlite3_aggregate_context(ctx, 0));
  if (slot) {
    delete *slot;
    *slot = nullptr;
  }
}

// ---- LISTAGG ----

struct ListaggItem {
  QByteArray text;
  std::vector<Value> keys;
};

struct ListaggState {
  std::deque<ListaggItem> items;
  std::vector<bool> descending;
  QByteArray separator;
  bool separatorSet = false;
};

ListaggState* listaggState(sqlite3_context* ctx, bool create) {
  auto** slot = static_cast<ListaggState**>(sqlite3_aggregate_context(ctx, create ? static_cast<int>(sizeof(ListaggState*)) : 0));
  if (!slot) return nullptr;
  if (!*slot && create) *slot = new (std::nothrow) ListaggState;
  return *slot;
}

Value keyValue(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value::integer(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Value::real(sqlite3_value_double(v));
    case SQLITE_TEXT:
      return Value::text(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
      return Value::blob(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default: return Value();
  }
}

void listaggStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  ListaggState* s = listaggState(ctx, true);
  if (!s) {
    sqlite3_result_error_nomem(ctx);
    return;
  }
  if (!s->separatorSet) {
    s->separatorSet = true;
    if (argc > 1 && !argIsNull(argv[1])) {
      s->separator = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1]));
    }
    for (int i = 3; i < argc; i += 2) s->descending.push_back(!argIsNull(argv[i]) && sqlite3_value_int64(argv[i]) != 0);
  }
  if (argIsNull(argv[0])) {
    // Kept as a placeholder so that the window's inverse removes rows in order.
    s->items.push_back({QByteArray(), {}});
    return;
  }
  ListaggItem item;
  item.text = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
  for (int i = 2; i < argc; i += 2) item.keys.push_back(keyValue(argv[i]));
  s->items.push_back(std::move(item));
}

void listaggInverse(sqlite3_context* ctx, int, sqlite3_value**) {
  ListaggState* s = listaggState(ctx, false);
  if (s && !s->items.empty()) s->items.pop_front();
}

int compareKeys(const Value& a, const Value& b, bool descending) {
  // NULLs last when ascending, first when descending (Oracle's defaults).
  if (a.isNull() || b.isNull()) {
    if (a.isNull() && b.isNull()) return 0;
    const int nullsLast = a.isNull() ? 1 : -1;
    return descending ? -nullsLast : nullsLast;
  }
  int c;
  if (a.isNumber() != b.isNumber()) {
    c = a.isNumber() ? -1 : 1;
  } else {
    c = compare(a, b);
  }
  return descending ? -c : c;
}

void listaggValue(sqlite3_context* ctx) {
  ListaggState* s = listaggState(ctx, false);
  if (!s) {
    sqlite3_result_null(ctx);
    return;
  }
  std::vector<const ListaggItem*> order;
  order.reserve(s->items.size());
  for (const ListaggItem& it : s->items) {
    if (!it.text.isNull()) order.push_back(&it);
  }
  if (order.empty()) {
    sqlite3_result_null(ctx);
    return;
  }
  try {
    std::stable_sort(order.begin(), order.end(), [&](const ListaggItem* a, const ListaggItem* b) {
      for (size_t k = 0; k < a->keys.size() && k < b->keys.size(); ++k) {
        const int c = compareKeys(a->keys[k], b->keys[k], k < s->descending.size() && s->descending[k]);
        if (c) return c < 0;
      }
      return false;
    });
  } catch (const OraError& e) {
    resultError(ctx, e);
    return;
  }
  QByteArray out;
  for (size_t k = 0; k < order.size(); ++k) {
    if (k) out += s->separator;
    out += order[k]->text;
    if (out.size() > kMaxTextBytes) {
      sqlite3_result_error(ctx, "ORA-01489: result of string concatenation is too long", -1);
      return;
    }
  }
  sqlite3_result_text64(ctx, out.constData(), sqlite3_uint64(out.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void listaggFinal(sqlite3_context* ctx) {
  listaggValue(ctx);
  auto** slot = static_cast<ListaggState**>(sqlite3_aggregate_context(ctx, 0));
  if (slot) {
    delete *slot;
    *slot = nullptr;
  }
}

}  // namespace

void registerAggregates(sqlite3* db, Session* session) {
  const int rep = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  checkRegistered(db, "ora_sum", sqlite3_create_window_function(db, "ora_sum", 1, rep, session, sumStepAdd, sumFinal,
                                                                 sumResult, sumStepRemove, nullptr));
  checkRegistered(db, "ora_avg", sqlite3_create_window_function(db, "ora_avg", 1, rep, session, sumStepAdd, avgFinal,
                                                                 avgResult, sumStepRemove, nullptr));
  checkRegistered(db, "ora_count_distinct",
                  sqlite3_create_window_function(db, "ora_count_distinct", 1, rep, session, distinctStep, distinctFinal,
                                                 distinctValue, distinctInverse, nullptr));
  checkRegistered(db, "ora_listagg", sqlite3_create_window_function(db, "ora_listagg", -1, rep, session, listaggStep,
                                                                     listaggFinal, listaggValue, listaggInverse, nullptr));
}

}  // namespace ora::fn

// libFuzzer target: any text read as an exact decimal gives a value or nothing (or ORA-01426 for one
// beyond 38 digits), never a crash; a value read back from its own text is the same value, and its
// ROUND, TRUNC, sums and quotients either hold or raise an OraError.
#include "platform/engine/exact.h"
#include "platform/engine/oraerror.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

#define check(ok)                                                      \
  do {                                                                 \
    if (!(ok)) {                                                       \
      fprintf(stderr, "fuzz_exact.cpp:%d: check failed\n", __LINE__); \
      abort();                                                         \
    }                                                                  \
  } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  std::optional<ora::Exact> e;
  try {
    e = ora::Exact::parse(text);
  } catch (const ora::OraError& err) {
    check(err.code() == ora::err::NumericOverflow);
    return 0;
  }
  if (!e)
    return 0;
  const auto again = ora::Exact::parse(e->toString());
  check(again && *again == *e);
  const int places = size > 0 ? int(data[0] % 80) - 40 : 0;
  try {
    const ora::Exact r = e->round(places), t = e->trunc(places);
    check(e->isNegative() ? (t - *e) >= ora::Exact() : (*e - t) >= ora::Exact());
    (void)(r + t);
    (void)e->dividedBy(r.isZero() ? ora::Exact::fromInteger(3) : r, places < 0 ? 0 : places, ora::Rounding::HalfEven);
    (void)(*e * *e);
    (void)e->toValue();
  } catch (const ora::OraError&) {
  }
  return 0;
}

// libFuzzer target: random masks, values and NLS parameter strings fed to TO_CHAR, TO_DATE, TO_NUMBER,
// HEXTORAW and the text functions, directly and through SQLite. Every input must give a result or an
// "ORA-nnnnn" error, never a crash, a hang or another exception.
//
// Input: "<op>|<value>|<mask>|<nls>" (missing parts are empty).
#include "platform/engine/functions.h"
#include "platform/engine/oraerror.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sqlite3.h>

namespace {

sqlite3* connection() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    sqlite3_open(":memory:", &d);
    ora::registerFunctions(d, nullptr);
    return d;
  }();
  return db;
}

void runSql(const char* sql, const QByteArray& a, const QByteArray& b, const QByteArray& c) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(connection(), sql, -1, &st, nullptr) != SQLITE_OK) abort();
  sqlite3_bind_text(st, 1, a.constData(), a.size(), SQLITE_STATIC);
  sqlite3_bind_text(st, 2, b.constData(), b.size(), SQLITE_STATIC);
  sqlite3_bind_text(st, 3, c.constData(), c.size(), SQLITE_STATIC);
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ERROR) {
    const char* msg = sqlite3_errmsg(connection());
    // Every error of a function reads like Oracle's.
    if (qstrncmp(msg, "ORA-", 4) != 0) abort();
  }
  sqlite3_finalize(st);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList parts = input.split(QLatin1Char('|'));
  const QString op = parts.value(0);
  const QString value = parts.value(1);
  const QString mask = parts.value(2);
  const QString nlsText = parts.value(3);
  ora::Nls nls = op.contains(QLatin1Char('b')) ? ora::Nls::brazilian() : ora::Nls();
  try {
    bool ok = false;
    const double d = value.toDouble(&ok);
    const ora::Value number = ok ? ora::Value::real(d) : ora::Value::integer(value.size());
    (void)ora::fn::numberToChar(number, mask, nls);
    (void)ora::fn::numberToText(number, nls);
  } catch (const ora::OraError&) {
  }
  try {
    (void)ora::fn::textToNumber(value, mask, nls);
  } catch (const ora::OraError&) {
  }
  try {
    (void)ora::fn::textToDate(value, mask, nls, ora::makeDateTime(2026, 3, 15));
  } catch (const ora::OraError&) {
  }
  try {
    const ora::DateTimeUs when = ora::makeDateTime(1 + static_cast<int>(size % 9999), 1 + static_cast<int>(size % 12),
                                                   1 + static_cast<int>(size % 28), static_cast<int>(size % 24));
    (void)ora::fn::dateToChar(when, mask, nls);
  } catch (const ora::OraError&) {
  }
  const QByteArray v = value.toUtf8();
  const QByteArray m = mask.toUtf8();
  const QByteArray n = nlsText.toUtf8();
  runSql("SELECT ora_to_char_num(ora_num(?1), ?2, ?3)", v, m, n);
  runSql("SELECT ora_to_char_num(length(?1) * 1.25 - 7, ?2, ?3)", v, m, n);
  runSql("SELECT ora_to_char_date('2026-03-05 14:07:09', ?2, ?3) || ?1", v, m, n);
  runSql("SELECT ora_to_date(?1, ?2, ?3)", v, m, n);
  runSql("SELECT ora_to_number(?1, ?2, ?3)", v, m, n);
  runSql("SELECT ora_trunc_date('2026-03-05 14:07:09', ?2), ora_round_date('2026-03-05 14:07:09', ?2), ?1, ?3", v, m, n);
  runSql("SELECT ora_lpad(?1, length(?2) * 1000, ?3), ora_substr(?1, length(?2) - 3, length(?3))", v, m, n);
  runSql("SELECT ora_instr(?1, ?2, length(?3) - 2, 1 + length(?3) % 3), ora_translate(?1, ?2, ?3)", v, m, n);
  runSql("SELECT ?1 LIKE ?2 ESCAPE substr(?3 || '!', 1, 1), ora_regexp_replace(?1, ?2, ?3)", v, m, n);
  runSql("SELECT ora_hextoraw(?1), ora_hextoraw(?2 || ?3)", v, m, n);
  runSql("SELECT ora_round_num(ora_num(?1), length(?2) - 5), ora_store_num(?1, length(?2), length(?3) - 2, 'A.B.C')", v, m, n);
  // The operators handing their exact decimals to ROUND, TO_CHAR, a column's store, a comparison and SUM.
  runSql("SELECT ora_round_num(ora_mul_x(ora_div_x(?1, ?2), ora_sub_x(?1, ora_neg_x(?2))), length(?3) - 2), "
         "ora_to_char_num(ora_add_x(ora_mul_x(?1, ?2), 1)), ora_store_num(ora_div_x(?2, ?1), length(?3), 2, 'A.B.C'), "
         "ora_cmp_exact(ora_mul_x(?1, 24), ?2), ora_mul(?1, ?2), ora_div(?2, ?1)",
         v, m, n);
  runSql("SELECT ora_sum(ora_mul_x(?1, ?2)), ora_avg(ora_div_x(?1, ?2)) FROM (SELECT 1 UNION ALL SELECT 2)", v, m, n);
  return 0;
}

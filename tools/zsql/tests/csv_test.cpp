// The CSV rules on values, without a database.
#include "tools/zsql/csv.h"

#include <gtest/gtest.h>

namespace {

TEST(Csv, Fields) {
  struct Case {
    ora::Value value;
    const char* field;
  };
  const Case cases[] = {
      {ora::Value(), ""},
      {ora::Value::integer(-42), "-42"},
      {ora::Value::real(0.5), "0.5"},
      {ora::Value::real(-0.5), "-0.5"},
      {ora::Value::real(1e21), "1000000000000000000000"},
      {ora::Value::real(1.25e-7), "0.000000125"},
      {ora::Value::text(QStringLiteral("a\"b")), "\"a\"\"b\""},
      {ora::Value::text(QStringLiteral("a\r\nb")), "\"a\r\nb\""},
      {ora::Value::text(QStringLiteral(" spaced ")), " spaced "},
      {ora::Value::text(QStringLiteral("Razão Social")), "Razão Social"},
      {ora::Value::date(ora::makeDateTime(2026, 2, 3, 4, 5, 6)), "03/02/2026 04:05:06"},
      {ora::Value::blob(QByteArray("\x01\xAB", 2)), "01AB"},
  };
  for (const Case& c : cases) EXPECT_EQ(zsql::csvField(c.value), QString::fromUtf8(c.field)) << c.field;
}

}  // namespace

// Arithmetic, rounding, number masks and number conversions as Oracle gives them.

#include "sql_helper.h"

using namespace ora;
using namespace ora::test;

using Numbers = SqlFunctions;

TEST_F(Numbers, ArithmeticKeepsIntegersAndDecimalsExact) {
  check({
      {"ora_add(0.1, 0.2)", "0.3"},
      {"ora_sub(0.3, 0.1)", "0.2"},
      {"ora_mul(1.1, 1.1)", "1.21"},
      {"ora_mul(19.99, 3)", "59.97"},
      {"ora_div(7, 2)", "3.5"},
      {"ora_div(6, 3)", "2"},
      {"ora_div(0.3, 0.1)", "3"},
      {"ora_div(1, 3)", "0.3333333333333333"},
      {"ora_div(1, 0)", "ORA-01476: divisor is equal to zero"},
      {"ora_add(9223372036854775807, 1)", "9223372036854776000.0"},
      {"ora_add('12', 1)", "13"},
      {"ora_add('x', 1)", "ORA-01722: invalid number"},
      {"ora_add(NULL, 1)", "NULL"},
      {"ora_neg(-2.5)", "2.5"},
      {"ora_mod(5, 0)", "5"},
      {"ora_mod(-7, 3)", "-1"},
      {"ora_mod(7.5, 2)", "1.5"},
      {"ora_power(2, 10)", "1024"},
      {"ora_power(2, -1)", "0.5"},
      {"ora_power(1.1, 2)", "1.21"},
      {"ora_sqrt(16)", "4"},
      {"ora_sqrt(-1)", "ORA-01428: argument '-1' is out of range"},
      {"ora_ln(0)", "ORA-01428: argument '0' is out of range"},
      {"ora_log(10, 1000)", "3"},
      {"ora_abs(-3.25)", "3.25"},
      {"ora_sign(-0.5)", "-1"},
      {"ora_floor(-1.5)", "-2"},
      {"ora_ceil(1.2)", "2"},
      {"ora_ceil(-1.2)", "-1"},
  });
}

TEST_F(Numbers, RoundAndTruncOnTheShortestDecimalForm) {
  check({
      {"ora_round_num(1.005, 2)", "1.01"},
      {"ora_round_num(2.675, 2)", "2.68"},
      {"ora_round_num(0.125, 2)", "0.13"},
      {"ora_round_num(-1.5)", "-2"},
      {"ora_round_num(2.5)", "3"},
      {"ora_round_num(-0.125, 2)", "-0.13"},
      {"ora_round_num(1234.5678, -2)", "1200"},
      {"ora_round_num(1250, -2)", "1300"},
      {"ora_round_num(99.995, 2)", "100"},
      {"ora_round_num(0.004, 2)", "0"},
      {"ora_round_num(5, 2)", "5"},
      {"ora_round_num(1.23, 2.9)", "1.23"},
      {"ora_to_char_num(ora_round_num(1e125, 2))", "1E+125"},
      {"ora_trunc_num(1.999, 2)", "1.99"},
      {"ora_trunc_num(-1.5)", "-1"},
      {"ora_trunc_num(1299, -2)", "1200"},
      {"ora_trunc_num(0.1 + 0.2, 1)", "0.3"},
  });
}

TEST_F(Numbers, ToCharWithMasks) {
  check({
      {"ora_to_char_num(5, '09')", " 05"},
      {"ora_to_char_num(-5, '09')", "-05"},
      {"ora_to_char_num(12, '09')", " 12"},
      {"ora_to_char_num(123, '09')", "###"},
      {"ora_to_char_num(1000, '999')", "####"},
      {"ora_to_char_num(-1000, '999')", "####"},
      {"ora_to_char_num(1000, 'FM999')", "####"},
      {"ora_to_char_num(-5, '999')", "  -5"},
      {"ora_to_char_num(0, '9999')", "    0"},
      {"ora_to_char_num(0.5, '99.99')", "   .50"},
      {"ora_to_char_num(0.5, '90.99')", "  0.50"},
      {"ora_to_char_num(-0.2, '90.99')", " -0.20"},
      {"ora_to_char_num(12.5, '990.00')", "  12.50"},
      {"ora_to_char_num(1234.5, '9,999.99')", " 1,234.50"},
      {"ora_to_char_num(12, '999,999')", "      12"},
      {"ora_to_char_num(12, '000,000')", " 000,012"},
      {"ora_to_char_num(1234.5, 'FM9,999.99')", "1,234.5"},
      {"ora_to_char_num(1234.5, 'FM9G999D00')", "1,234.50"},
      {"ora_to_char_num(123.45, 'FM999.009')", "123.45"},
      {"ora_to_char_num(123, 'FM999.009')", "123.00"},
      {"ora_to_char_num(10, 'FM999.99')", "10."},
      {"ora_to_char_num(1234.5, 'FM9G999D00', 'NLS_NUMERIC_CHARACTERS='',.''')", "1.234,50"},
      {"ora_to_char_num(1234.5, '9G999D00', 'NLS_NUMERIC_CHARACTERS = '',.'' ')", " 1.234,50"},
      {"ora_to_char_num(5, 'S999')", "  +5"},
      {"ora_to_char_num(-5, 'S999')", "  -5"},
      {"ora_to_char_num(5, '999S')", "  5+"},
      {"ora_to_char_num(-5, '999MI')", "  5-"},
      {"ora_to_char_num(5, '999MI')", "  5 "},
      {"ora_to_char_num(5, 'FM999MI')", "5"},
      {"ora_to_char_num(-5, '999PR')", "  <5>"},
      {"ora_to_char_num(5, '999PR')", "   5 "},
      {"ora_to_char_num(-1, '$9')", "-$1"},
      {"ora_to_char_num(123.45, 'FML999.99')", "$123.45"},
      {"ora_to_char_num(123.45, 'L999.99')", "          $123.45"},
      {"ora_to_char_num(-10000, 'L99G999D99MI', 'NLS_NUMERIC_CHARACTERS='',.'' NLS_CURRENCY=''AusDollars''')",
       "AusDollars10.000,00-"},
      {"ora_to_char_num(12.34, '99V99')", " 1234"},
      {"ora_to_char_num(123.456, '9.9EEEE')", "  1.2E+02"},
      {"ora_to_char_num(123.456, 'FM9.9EEEE')", "1.2E+02"},
      {"ora_to_char_num(255, 'XX')", " FF"},
      {"ora_to_char_num(255, 'xxxx')", "   ff"},
      {"ora_to_char_num(10, '0XXX')", " 000A"},
      {"ora_to_char_num(0, 'B999')", "    "},
      {"ora_to_char_num(14, 'RN')", "            XIV"},
      {"ora_to_char_num(2026, 'FMrn')", "mmxxvi"},
      {"ora_to_char_num(1.5, 'TM')", "1.5"},
      {"ora_to_char_num(5, '\"R$\"999')", "ORA-01481: invalid number format model"},
      {"ora_to_char_num(5, '9.9.9')", "ORA-01481: invalid number format model"},
      {"ora_to_char_num(5, ',999')", "ORA-01481: invalid number format model"},
      {"ora_to_char_num(5, '###,##0.00')", "ORA-01481: invalid number format model"},
      {"ora_to_char_num(5, NULL)", "NULL"},
      {"ora_to_char_num(5, 'NLS_NUMERIC_CHARACTERS=''x''')", "ORA-01481: invalid number format model"},
      {"ora_to_char_num(5, '9', 'NLS_NUMERIC_CHARACTERS=''x''')",
       "ORA-12702: invalid NLS parameter string used in SQL function"},
  });
}

TEST_F(Numbers, MaskBoundAtRunTime) {
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db_, "SELECT ora_to_char_num(?1, ?2)", -1, &st, nullptr), SQLITE_OK);
  const struct {
    double value;
    const char* mask;
    const char* expected;
  } cases[] = {{5, "09", " 05"}, {1234.5, "FM9G999D00", "1,234.50"}, {3.14159, "990.00", "   3.14"}};
  for (const auto& c : cases) {
    sqlite3_bind_double(st, 1, c.value);
    sqlite3_bind_text(st, 2, c.mask, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(render(st, 0).toStdString(), c.expected);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

TEST_F(Numbers, BrazilianSessionNumbers) {
  brazilian();
  check({
      {"ora_to_char_num(1234.5678, 'FM9999D00000')", "1234,56780"},
      {"ora_to_char_num(12345.678, 'FM9999D00000')", "###########"},
      {"ora_to_char_num(1234.5, 'FML9G999D00')", "R$1.234,50"},
      {"ora_to_char_num(1234.5, '9,999.99')", " 1,234.50"},
      {"ora_to_char_num(0.5)", ",5"},
      {"ora_num_text(-0.5)", "-,5"},
      {"ora_num('12,5')", "12.5"},
      {"ora_num(' 42 ')", "42"},
      {"ora_num('12.5')", "ORA-01722: invalid number"},
      {"ora_add('1,5', 1)", "2.5"},
      {"ora_to_number('1.234,56', '9G999D99')", "1234.56"},
  });
}

TEST_F(Numbers, TextOfNumbersWithoutMask) {
  check({
      {"ora_to_char_num(0.5)", ".5"},
      {"ora_to_char_num(-0.5)", "-.5"},
      {"ora_to_char_num(12)", "12"},
      {"ora_to_char_num(12.50)", "12.5"},
      {"ora_to_char_num(1e-5)", ".00001"},
      {"ora_to_char_num(1.23e45)", "1.23E+45"},
      {"ora_to_char_num('007')", "007"},
      {"ora_num_text(3)", "3"},
      {"ora_to_char_text(1.5)", "1.5"},
      {"ora_to_char_text('')", "NULL"},
  });
}

TEST_F(Numbers, ToNumber) {
  check({
      {"ora_to_number('1.234,56', '999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''')", "1234.56"},
      {"ora_to_number('-1,234.5', '9,999.9')", "-1234.5"},
      {"ora_to_number('1,234.5-', '9,999.9MI')", "-1234.5"},
      {"ora_to_number('<12>', '99PR')", "-12"},
      {"ora_to_number('$1,234', '$9,999')", "1234"},
      {"ora_to_number('FF', 'XX')", "255"},
      {"ora_to_number('12345', '999')", "ORA-01722: invalid number"},
      {"ora_to_number(' 42 ')", "42"},
      {"ora_to_number('1e3')", "1000"},
      {"ora_to_number('+.5')", "0.5"},
      {"ora_to_number('1,234')", "ORA-01722: invalid number"},
      {"ora_to_number('abc')", "ORA-01722: invalid number"},
      {"ora_to_number('-')", "ORA-01722: invalid number"},
      {"ora_to_number(12.5)", "12.5"},
      {"ora_to_number('')", "NULL"},
  });
}

TEST_F(Numbers, StoreIntoNumberColumns) {
  check({
      {"ora_store_num(123.456, 5, 2, 'ZORDA_VEN.T.C')", "123.46"},
      {"ora_store_num(1234.5, 5, 2, 'ZORDA_VEN.T.C')",
       "ORA-01438: value larger than specified precision allowed for this column"},
      {"ora_store_num(999.995, 5, 2, 'ZORDA_VEN.T.C')",
       "ORA-01438: value larger than specified precision allowed for this column"},
      {"ora_store_num(2.5, 1, 0, 'ZORDA_VEN.T.C')", "3"},
      {"ora_store_num(1234, 5, -2, 'ZORDA_VEN.T.C')", "1200"},
      {"ora_store_num(0.0099, 2, 4, 'ZORDA_VEN.T.C')", "0.0099"},
      {"ora_store_num(0.01, 2, 4, 'ZORDA_VEN.T.C')",
       "ORA-01438: value larger than specified precision allowed for this column"},
      {"ora_store_num(0, 2, 4, 'ZORDA_VEN.T.C')", "0"},
      {"ora_store_num(1.23456, 0, 0, 'ZORDA_VEN.T.C')", "1.23456"},
      {"ora_store_num(5.0, 0, 0, 'ZORDA_VEN.T.C')", "5"},
      {"ora_store_num(NULL, 5, 2, 'ZORDA_VEN.T.C')", "NULL"},
      {"ora_store_num('abc', 5, 2, 'ZORDA_VEN.T.C')", "ORA-01722: invalid number"},
  });
}

TEST(NumberConversions, FnFunctionsOnValues) {
  Nls us;
  const Nls br = Nls::brazilian();
  EXPECT_EQ(fn::numberToChar(Value::integer(5), QStringLiteral("09"), us), QStringLiteral(" 05"));
  EXPECT_EQ(fn::numberToText(Value::real(0.5), br), QStringLiteral(",5"));
  EXPECT_EQ(fn::textToNumber(QStringLiteral("12,5"), QString(), br), Value::real(12.5));
  EXPECT_EQ(fn::textToNumber(QStringLiteral("12"), QString(), br), Value::integer(12));
  EXPECT_THROW(fn::textToNumber(QStringLiteral("12,5"), QString(), us), OraError);
  EXPECT_LT(fn::compare(Value::integer(2), Value::real(2.5)), 0);
  EXPECT_EQ(fn::compare(Value::integer(2), Value::real(2.0)), 0);
  EXPECT_GT(fn::compare(Value::text(QStringLiteral("b")), Value::text(QStringLiteral("a"))), 0);
  EXPECT_LT(fn::compare(Value::text(QStringLiteral("Z")), Value::text(QStringLiteral("a"))), 0);
}

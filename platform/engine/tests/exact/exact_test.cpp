// The exact decimal: NUMBERs read as the decimals they were stored from, exact sums and products,
// ROUND and TRUNC as on a NUMBER, quotients cut once.

#include "platform/engine/exact.h"
#include "platform/engine/oraerror.h"

#include <gtest/gtest.h>

#include <cmath>

using ora::Exact;
using ora::Rounding;

namespace {

Exact x(const char* text) { return *Exact::parse(QString::fromLatin1(text)); }
std::string s(const Exact& e) { return e.toString().toStdString(); }

TEST(Exact, NumbersAreTheirStoredDecimals) {
  struct Case {
    double number;
    const char* decimal;
  } cases[] = {{1.13, "1.13"}, {0.285, "0.285"}, {2.675, "2.675"}, {1.005, "1.005"}, {0.57, "0.57"},
               {1000.10, "1000.1"}, {-4.35, "-4.35"}, {1e15, "1000000000000000"}, {0.0001, "0.0001"}, {0.0, "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(s(Exact::fromNumber(c.number)), c.decimal) << c.decimal;
    // And back to the very same double.
    EXPECT_EQ(Exact::fromNumber(c.number).toDouble(), c.number) << c.decimal;
  }
  EXPECT_EQ(Exact::fromValue(ora::Value::integer(-7)).toValue().type(), ora::Value::Type::Integer);
  EXPECT_TRUE(Exact::fromValue(ora::Value()).isZero());
  EXPECT_EQ(s(Exact::fromValue(ora::Value::text(QStringLiteral(" 12.50 ")))), "12.5");
  EXPECT_THROW(Exact::fromValue(ora::Value::text(QStringLiteral("x"))), ora::OraError);
  EXPECT_THROW(Exact::fromNumber(std::nan("")), ora::OraError);
  EXPECT_FALSE(Exact::parse(QStringLiteral("1,5")).has_value());
  EXPECT_FALSE(Exact::parse(QStringLiteral("")).has_value());
  EXPECT_EQ(s(x("1.5E3")), "1500");
}

TEST(Exact, RoundIsHalfAwayFromZeroAndTruncTowardZero) {
  struct Case {
    const char* value;
    int places;
    const char* round;
    const char* trunc;
    const char* even;
  } cases[] = {
      {"1.005", 2, "1.01", "1", "1"},       {"2.675", 2, "2.68", "2.67", "2.68"}, {"0.285", 2, "0.29", "0.28", "0.28"},
      {"-1.005", 2, "-1.01", "-1", "-1"},   {"1.13", 4, "1.13", "1.13", "1.13"},  {"0.125", 2, "0.13", "0.12", "0.12"},
      {"155", -1, "160", "150", "160"},     {"-0.5", 0, "-1", "0", "0"},          {"1.23456", 10, "1.23456", "1.23456", "1.23456"},
      {"0.0049", 2, "0", "0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s(x(c.value).round(c.places)), c.round) << c.value << " " << c.places;
    EXPECT_EQ(s(x(c.value).trunc(c.places)), c.trunc) << c.value << " " << c.places;
    EXPECT_EQ(s(x(c.value).rounded(c.places, Rounding::HalfEven)), c.even) << c.value << " " << c.places;
  }
  // Straight from the NUMBER: the double of 1.005 lies below it, its decimal does not.
  EXPECT_EQ(s(Exact::fromNumber(1.005).round(2)), "1.01");
  EXPECT_EQ(s(Exact::fromNumber(1.13).trunc(2)), "1.13");
}

TEST(Exact, ArithmeticIsExactAndQuotientsAreCutOnce) {
  EXPECT_EQ(s(Exact::fromNumber(0.1) + Exact::fromNumber(0.2)), "0.3");
  EXPECT_EQ(s(Exact::fromNumber(1.13) * Exact::fromNumber(3)), "3.39");
  EXPECT_EQ(s(x("0.285") * x("1.5")), "0.4275");
  EXPECT_EQ(s(x("1.005") * x("12.345")), "12.406725");
  EXPECT_EQ(s(x("100").dividedBy(x("3"), 2, Rounding::HalfUp)), "33.33");
  EXPECT_EQ(s(x("2").dividedBy(x("3"), 2, Rounding::HalfUp)), "0.67");
  EXPECT_EQ(s(x("-2").dividedBy(x("3"), 2, Rounding::Truncate)), "-0.66");
  EXPECT_EQ(s(x("1").dividedBy(x("8"), 2, Rounding::HalfEven)), "0.12");
  EXPECT_EQ(s(x("5").dividedBy(x("0.001"), 0, Rounding::HalfUp)), "5000");
  EXPECT_THROW(x("1").dividedBy(Exact(), 2, Rounding::HalfUp), ora::OraError);
  EXPECT_EQ(x("1.50"), x("1.5"));
  EXPECT_LT(x("1.1299"), x("1.13"));
  EXPECT_GT(x("-1"), x("-1.0001"));
  EXPECT_GT(x("10000000000000000000000000000000000000"), x("0.00000000000000000000000000000000000001"));
  EXPECT_LT(x("-10000000000000000000000000000000000000"), x("-0.00000000000000000000000000000000000001"));
  EXPECT_EQ(*x("12.3").unitsAt(2), 1230);
  EXPECT_FALSE(x("12.345").unitsAt(2).has_value());
  EXPECT_EQ(x("-12.9").wholePart(), -12);
  EXPECT_EQ(Exact::fromUnits(1130, 3).toValue().asDouble(), 1.13);
  try {
    (void)(x("99999999999999999999") * x("99999999999999999999"));
    ADD_FAILURE() << "no overflow";
  } catch (const ora::OraError& e) {
    EXPECT_EQ(e.text().toStdString(), "ORA-01426: numeric overflow");
  }
}

// Operands whose exact result passes 128 bits or 38 digits before it is cut: the result keeps 38
// digits, rounded once at the last, as a NUMBER; only a whole part beyond 38 digits overflows.
TEST(Exact, ResultsBeyondThirtyEightDigitsAreCutNotRefused) {
  struct Case {
    const char* what;
    Exact got;
    const char* want;
  };
  const Case cases[] = {
      {"product past 128 bits", x("1.2345678901234567890") * x("1.2345678901234567890"),
       "1.524157875323883675019051998750190521"},
      {"negative product with carry", x("-1.99999999999999999999") * x("5.00000000000000000001"),
       "-9.99999999999999999997"},
      {"sum past 38 digits", x("10000000000000000000000000000000000000") + x("0.5"),
       "10000000000000000000000000000000000001"},
      {"difference past 38 digits", x("10000000000000000000000000000000000000") - x("0.4"),
       "9999999999999999999999999999999999999.6"},
      {"text of 40 digits", x("0.1234567890123456789012345678901234567891"), "0.12345678901234567890123456789012345679"},
      {"text of 39 digits with a whole part", x("12345678901234567890123456789.0123456789"),
       "12345678901234567890123456789.012345679"},
      {"tiny text", x("5E-39"), "0.00000000000000000000000000000000000001"},
      {"huge negative exponent", x("1E-99999999"), "0"},
      {"divisor of 38 places", x("1").dividedBy(x("0.12345678901234567890123456789012345678"), 4, Rounding::HalfUp),
       "8.1"},
      {"quotient of more than 38 digits cut once", x("2").dividedBy(x("3"), 40, Rounding::HalfUp),
       "0.66666666666666666666666666666666666667"},
      {"large quotient at fewer places",
       x("1000000000000000000000000000000000").dividedBy(x("3"), 10, Rounding::HalfUp),
       "333333333333333333333333333333333.33333"},
      {"negative quotient half away from zero", x("-0.005").dividedBy(x("1"), 2, Rounding::HalfUp), "-0.01"},
      {"exponent text", x("1e3"), "1000"},
      // Twice the remainder of these cuts passes 128 bits.
      {"38 nines rounded to units", x("0.99999999999999999999999999999999999999").round(0), "1"},
      {"38 nines rounded negative", x("-0.99999999999999999999999999999999999999").round(0), "-1"},
      {"38 nines half to even", x("0.99999999999999999999999999999999999999").rounded(0, Rounding::HalfEven), "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(s(c.got), c.want) << c.what;
  EXPECT_THROW((void)(x("99999999999999999999999999999999999999") * x("10")), ora::OraError);
  EXPECT_THROW((void)x("10000000000000000000000000000000000000").dividedBy(x("0.01"), 0, Rounding::HalfUp),
               ora::OraError);
  EXPECT_THROW((void)x("99999999999999999999999999999999999999").dividedBy(x("0.1"), 2, Rounding::HalfUp),
               ora::OraError);
  EXPECT_EQ(s(x("99999999999999999999999999999999999999").dividedBy(x("1"), 2, Rounding::HalfUp)),
            "99999999999999999999999999999999999999");
  EXPECT_THROW((void)Exact::parse(QStringLiteral("1e999999999")), ora::OraError);
  EXPECT_FALSE(Exact::parse(QStringLiteral("-0,005")).has_value());
  EXPECT_FALSE(Exact::parse(QStringLiteral("1e")).has_value());
}

}  // namespace

// Money in ten-thousandths: reading the decimal a NUMBER holds and a typed text, truncation and the
// two roundings, exact arithmetic, the display masks, and fields and parameters giving and taking it.

#include "platform/data/currency.h"
#include "platform/data/dataerror.h"
#include "platform/data/memtable.h"
#include "platform/data/param.h"
#include "platform/data/tests/testsupport.h"

#include <cmath>

using namespace zorda::data;
using R = Currency::Rounding;

namespace {

// Takes only texts that are numbers with a decimal point: the optional that parse returns is
// dereferenced unchecked. A text with more than four places is rounded by parse.
Currency c(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

}  // namespace

// Prices whose double lies just below the decimal: scaling the double truncates them a unit low.
TEST(Currency, PricesJustBelowTheirDecimalTruncateToThemselves) {
  struct Case {
    double price;
    // The amount in ten-thousandths, as held: 0.57 is 5700.
    qint64 scaled;
  };
  const Case cases[] = {{0.57, 5700},     {1.13, 11300},   {1.14, 11400},   {2.01, 20100},
                        {4.35, 43500},    {1000.10, 10001000}, {0.29, 2900}, {8.2, 82000},
                        {1.1299, 11299},  {123456.7891, 1234567891}};
  for (const Case& k : cases) {
    EXPECT_EQ(Currency::fromNumber(k.price, R::Truncate).scaled(), k.scaled) << k.price;
    EXPECT_EQ(truncado4(k.price).scaled(), k.scaled) << k.price;
    EXPECT_EQ(arredondadoPar(k.price, 4).scaled(), k.scaled) << k.price;
    // The way back must give the very same double, compared exactly: 5700 ten-thousandths become
    // the double nearest 0.57, which is what the literal is.
    EXPECT_EQ(Currency::fromScaled(k.scaled).toDouble(), k.price) << k.price;
  }
  // Why the formula this replaces got 1.13 wrong: the double nearest 1.13, times 10 000, lies below
  // 11 300, so a truncation of it loses a ten-thousandth.
  EXPECT_LT(1.13 * 10000.0, 11300.0);
}

TEST(Currency, EveryCentUpToTwoThousandTruncatesToItself) {
  int wrong = 0;
  for (qint64 cents = 1; cents <= 200000; ++cents) {
    // Division by 100 rounds to the nearest double, so this is the same value the written price
    // would give. A cent is 100 ten-thousandths, hence the factor in the comparison.
    const double price = double(cents) / 100.0;
    if (Currency::fromNumber(price, R::Truncate).scaled() != cents * 100) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Currency, RoundingOfTheDecimalToPlaces) {
  struct Case {
    double value;
    R rounding;
    int places;
    const char* expected;
  };
  // What gets rounded is the decimal as written, not the binary value: the double for 1.005 lies a
  // little below it, yet half up gives 1.01. To even, 1.005 goes to 1 and 1.015 to 1.02, while
  // 1.0251 is past the tie and goes up. Half up moves a negative tie away from zero, and
  // truncation goes toward zero. toString drops trailing zeros.
  const Case cases[] = {
      {1.005, R::HalfUp, 2, "1.01"},     {1.005, R::HalfEven, 2, "1"},      {1.015, R::HalfEven, 2, "1.02"},
      {1.025, R::HalfEven, 2, "1.02"},   {1.0251, R::HalfEven, 2, "1.03"},  {2.675, R::HalfUp, 2, "2.68"},
      {-1.005, R::HalfUp, 2, "-1.01"},   {-1.005, R::HalfEven, 2, "-1"},    {-1.239, R::Truncate, 2, "-1.23"},
      {1.23456, R::HalfEven, 4, "1.2346"}, {1.23445, R::HalfEven, 4, "1.2344"}, {1.23455, R::HalfEven, 4, "1.2346"},
      {1.23459, R::Truncate, 4, "1.2345"}, {0.5, R::HalfEven, 0, "0"},     {1.5, R::HalfEven, 0, "2"},
      {2.5, R::HalfUp, 0, "3"},          {0.00004, R::HalfUp, 4, "0"},      {0.00005, R::HalfUp, 4, "0.0001"},
      {4.35, R::Truncate, 1, "4.3"},     {1000.10, R::HalfEven, 2, "1000.1"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Currency::fromNumber(k.value, k.rounding, k.places).toString(), QLatin1String(k.expected))
        << k.value << " places " << k.places;
  // The same rules on a value already held.
  EXPECT_EQ(c("1.125").rounded(2, R::HalfEven), c("1.12"));
  EXPECT_EQ(c("1.135").rounded(2, R::HalfEven), c("1.14"));
  EXPECT_EQ(c("1.125").rounded(2, R::HalfUp), c("1.13"));
  EXPECT_EQ(c("-1.125").rounded(2, R::HalfUp), c("-1.13"));
  EXPECT_EQ(c("1.1299").truncated(2), c("1.12"));
  EXPECT_EQ(c("-1.1299").truncated(2), c("-1.12"));
  // A value holds four places, so asking for five is an error and not a rounding that changes
  // nothing.
  EXPECT_THROW(c("1").rounded(5, R::HalfUp), DataError);
}

TEST(Currency, TypedTexts) {
  struct Case {
    const char* text;
    QChar decimal;
    QChar thousands;
    std::optional<qint64> scaled;
  };
  // A default QChar stands for no thousands separator. "1.234" with a decimal comma is then
  // refused, not read as 1234.
  const QChar comma = QLatin1Char(','), point = QLatin1Char('.'), none;
  // Outer blanks are ignored and digits may be missing on one side of the separator, as in ",5"
  // and "12.". Places past the fourth are rounded half to even: "1,23445" is a tie and gives
  // 12344, "1,23456" gives 12346.
  const Case cases[] = {
      {"1,13", comma, point, 11300},        {"1.234,5678", comma, point, 12345678}, {"-0,57", comma, none, -5700},
      {"  4,35 ", comma, none, 43500},      {"1000.10", point, none, 10001000},     {",5", comma, none, 5000},
      {"1,23456", comma, none, 12346},      {"1,23445", comma, none, 12344},        {"12.", point, none, 120000},
      {"", comma, none, std::nullopt},      {"-", comma, none, std::nullopt},       {"1,2,3", comma, none, std::nullopt},
      {"1e3", point, none, std::nullopt},   {"R$ 1,00", comma, none, std::nullopt}, {"0x10", point, none, std::nullopt},
      {"1.234", comma, none, std::nullopt},
  };
  for (const Case& k : cases) {
    const auto got = Currency::parse(QString::fromLatin1(k.text), k.decimal, k.thousands);
    // Stops the test when the presence differs, so the values are compared only when both sides
    // have one.
    ASSERT_EQ(got.has_value(), k.scaled.has_value()) << k.text;
    if (got) {
      EXPECT_EQ(got->scaled(), *k.scaled) << k.text;
    }
  }
  // A well-formed number too large to hold throws, while a text that is no number gives an empty
  // optional; a caller has to allow for both.
  EXPECT_THROW(Currency::parse(QStringLiteral("99999999999999999999")), DataError);
  EXPECT_EQ(Currency::parse(QStringLiteral("922337203685477.5807"))->scaled(), std::numeric_limits<qint64>::max());
}

TEST(Currency, ExactArithmetic) {
  EXPECT_EQ(c("0.1") + c("0.2"), c("0.3"));
  EXPECT_EQ(c("1.13") - c("0.57"), c("0.56"));
  EXPECT_EQ(c("1.13") * 3, c("3.39"));
  // In ten-thousandths 11300 × 15000 = 169500000, which divided by 10000 gives 16950, that is
  // 1.695 with nothing to round.
  EXPECT_EQ(c("1.13").multipliedBy(c("1.5")), c("1.695"));
  EXPECT_EQ(c("0.0001").multipliedBy(c("0.5")), c("0"));  // half to even
  // The product is one and a half ten-thousandths, a tie that goes up to the even 2; the half of
  // the line before goes down to 0.
  EXPECT_EQ(c("0.0003").multipliedBy(c("0.5")), c("0.0002"));
  EXPECT_EQ(c("0.0001").multipliedBy(c("0.5"), R::HalfUp), c("0.0001"));
  EXPECT_EQ(c("12.3456").multipliedBy(c("7.891"), R::Truncate), c("97.4191"));  // 97.41912...
  EXPECT_EQ(c("100").dividedBy(c("3")), c("33.3333"));
  EXPECT_EQ(c("200").dividedBy(c("3")), c("66.6667"));
  EXPECT_EQ(c("200").dividedBy(c("3"), R::Truncate), c("66.6666"));
  EXPECT_EQ(c("1000.10").dividedBy(3), c("333.3667"));
  // The quotient -333.36666... is cut toward zero, so it does not become -333.3667.
  EXPECT_EQ(c("-1000.10").dividedBy(3, R::Truncate), c("-333.3666"));
  EXPECT_THROW(c("1").dividedBy(c("0")), DataError);
  // One ten-thousandth beyond the largest value must throw; wrapped around, it would turn into a
  // huge negative amount.
  EXPECT_THROW(Currency::fromScaled(std::numeric_limits<qint64>::max()) + c("0.0001"), DataError);
  EXPECT_THROW(Currency::fromScaled(std::numeric_limits<qint64>::max()) * 2, DataError);
  EXPECT_TRUE(c("1.13") >= c("1.13"));
  EXPECT_TRUE(c("1.1299") < c("1.13"));
  // The fraction is dropped toward zero: a floor would give -2.
  EXPECT_EQ(c("-1.5").wholePart(), -1);
}

TEST(Currency, DisplayMasks) {
  struct Case {
    const char* value;
    const char* mask;
    const char* text;
  };
  // In a mask ',' asks for grouping and '.' marks the decimal place, whatever signs are printed.
  // Sections split by ';' serve positive, negative and zero values, and the negative one brings
  // its own sign or brackets. Ties go away from zero, so -0.5 under "0" is -1, and a carry can add
  // a group: 999.995 becomes 1.000,00.
  const Case cases[] = {
      {"1234.5", ",0.00", "1.234,50"},        {"1.13", "0.0000", "1,1300"},        {"1.005", ",0.00", "1,01"},
      {"-1.005", ",0.00", "-1,01"},           {"0.004", ",0.00", "0,00"},          {"999.995", ",0.00", "1.000,00"},
      {"-5", ",0.00;(,0.00)", "(5,00)"},      {"0", ",0.00;-,0.00;zero", "zero"},  {"1000.10", "#,##0.00", "1.000,10"},
      {"1234567890.1234", "###,###,##0.0000", "1.234.567.890,1234"},                {"0.57", "0.##", "0,57"},
      {"4.35", "\"R$ \",0.00", "R$ 4,35"},    {"4.35", "", "4,35"},                {"-0.5", "0", "-1"},
      {"922337203685477.5807", ",0.00", "922.337.203.685.477,58"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(c(k.value).format(QString::fromLatin1(k.mask)), QString::fromUtf8(k.text)) << k.value << " " << k.mask;
}

// A decimal of more places than four formatted from all of them at once: a rate of six places, a
// product of two three-place quantities, and a value beyond 64 bits of its own places whose cut
// remainder keeps a half from being taken as a tie.
TEST(Currency, DecimalsOfAnyPlacesThroughAMask) {
  // Keeps all the places, where c would cut to four. With 1.23495 that matters: rounded first to
  // 1.2350 it would end as 1,24, while rounded once to two places it is 1,23.
  const auto x = [](const char* t) { return *ora::Exact::parse(QString::fromLatin1(t)); };
  const struct {
    const char* value;
    const char* mask;
    // The decimal sign to print; the mask itself keeps its '.' in either case.
    char point;
    const char* text;
  } cases[] = {
      {"1.23495", ",0.00", ',', "1,23"},        {"1.235", ",0.00", ',', "1,24"},  {"4.354950", "##,###,###,##0.00", ',', "4,35"},
      {"-1.005", ",0.00", ',', "-1,01"},        {"1.0005", ",0.000", ',', "1,001"},     {"12345.675", "0.00", ',', "12345,68"},
      {"1.005", "0.00", '.', "1.01"},           {"0.125", "0.00", '.', "0.13"},
      {"12345678901.2345000000001", ",0.000", ',', "12.345.678.901,235"},
      {"12345678901.2344999999999", ",0.000", ',', "12.345.678.901,234"},
      {"-12345678901.2345000000001", ",0.000", ',', "-12.345.678.901,235"},
  };
  for (const auto& k : cases)
    EXPECT_EQ(formatDecimal(x(k.value), QString::fromLatin1(k.mask), QLatin1Char(k.point)), QString::fromUtf8(k.text)) << k.value << " " << k.mask;
}

TEST(Currency, FieldsAndParametersGiveAndTakeIt) {
  MemTable t;
  Field& money = t.addField(FieldType::Currency, QStringLiteral("VALOR"));
  Field& number = t.addField(FieldType::Float, QStringLiteral("PRECO"));
  Field& bcd = t.addField(FieldType::Bcd, QStringLiteral("QTDE"));
  Field& text = t.addField(FieldType::String, QStringLiteral("TEXTO"), 20);
  t.open();
  t.append();
  // A field not yet given a value reads as zero and does not fail.
  EXPECT_EQ(money.asCurrency(), Currency());  // null
  money.setAsFloat(1.13);
  number.setAsCurrency(c("1000.10"));
  // With the table's default settings a typed text has a decimal comma.
  bcd.setAsString(QStringLiteral("4,35"));
  text.setAsString(QStringLiteral("2,01"));
  t.post();
  EXPECT_EQ(money.asCurrency(), c("1.13"));
  EXPECT_EQ(money.asCurrency().truncated(4), c("1.13"));
  EXPECT_EQ(number.asCurrency(), c("1000.10"));
  EXPECT_EQ(number.asFloat(), 1000.10);
  EXPECT_EQ(bcd.asCurrency(), c("4.35"));
  // This field keeps plain text, so the amount is parsed when it is read, again with a comma.
  EXPECT_EQ(text.asCurrency(), c("2.01"));

  Params ps(std::make_shared<FormatSettings>());
  Param& p = ps.createParam(QStringLiteral("valor"));
  p.setAsCurrency(c("0.57"));
  // The parameter was created with no type; taking a Currency gives it one.
  EXPECT_EQ(p.dataType(), FieldType::Currency);
  EXPECT_EQ(p.value().toDouble(), 0.57);
  EXPECT_EQ(p.asCurrency(), c("0.57"));
}

TEST(Currency, ProductsAndQuotientsCutOnceToTheirPlaces) {
  // 0.25 × 0.5002 = 0.12505: to four places first it is a tie (0.1250), to two at once it is above.
  EXPECT_EQ(c("0.25").multipliedBy(c("0.5002"), R::HalfEven, 2), c("0.13"));
  // The same product cut twice, to show the loss: 0.12505 becomes 0.1250 at four places, and that
  // false tie then goes to the even 0.12.
  EXPECT_EQ(c("0.25").multipliedBy(c("0.5002"), R::HalfEven).rounded(2, R::HalfEven), c("0.12"));
  EXPECT_EQ(c("2.7").multipliedBy(c("0.05"), R::HalfEven, 2), c("0.14"));  // 0.135, tie to even
  EXPECT_EQ(c("2.5").multipliedBy(c("0.05"), R::HalfEven, 2), c("0.12"));  // 0.125
  EXPECT_EQ(c("2.5").multipliedBy(c("0.05"), R::HalfUp, 2), c("0.13"));
  EXPECT_EQ(c("2.5").multipliedBy(c("0.05"), R::Truncate, 1), c("0.1"));
  EXPECT_EQ(c("100").dividedBy(c("3"), R::HalfEven, 2), c("33.33"));
  EXPECT_EQ(c("0.05").dividedBy(2, R::HalfEven, 2), c("0.02"));  // 0.025
  EXPECT_EQ(c("0.05").dividedBy(2, R::HalfUp, 2), c("0.03"));
  // The quotient 333.3666... goes straight to two places, and the digits after them are dropped.
  EXPECT_EQ(c("1000.10").dividedBy(3, R::Truncate, 2), c("333.36"));
}

TEST(Currency, ProductOfSeveralFactorsCutOnce) {
  // 3 × 1.13 × 2.5 = 8.475; less 10 %: 7.6275.
  EXPECT_EQ(Currency::product({c("3"), c("1.13"), c("2.5")}, R::HalfEven, 2), c("8.48"));
  // The last argument divides the whole product, so the factor 90 with 100 means ninety per cent:
  // 8.475 × 90 / 100 = 7.6275, rounded once to 7.63.
  EXPECT_EQ(Currency::product({c("3"), c("1.13"), c("2.5"), c("90")}, R::HalfEven, 2, 100), c("7.63"));
  EXPECT_EQ(Currency::product({c("3"), c("1.13"), c("2.5"), c("90")}, R::Truncate, 4, 100), c("7.6275"));
  EXPECT_EQ(Currency::product({c("0.0001"), c("0.0001"), c("0.0001")}, R::HalfUp, 4), c("0"));
  EXPECT_EQ(Currency::product({c("1.13")}, R::Truncate, 4), c("1.13"));
  // With no factors the product is 1, so this is 1 / 3 at two places.
  EXPECT_EQ(Currency::product({}, R::HalfEven, 2, 3), c("0.33"));
  // The product is 7.29 × 10^35, far beyond what a value can hold, and must be reported instead of
  // wrapped.
  EXPECT_THROW(Currency::product({c("900000000000"), c("900000000000"), c("900000000000")}, R::HalfEven), DataError);
}

TEST(Currency, ShareInTheProportionOfTwoValues) {
  // A discount of 10.00 on an item of 33.33 of an invoice of 100.00: 3.333, half up 3.33.
  EXPECT_EQ(Currency::mulDiv(c("10"), c("33.33"), c("100"), R::HalfUp, 2), c("3.33"));
  // 1.00 × 1 / 8 = 0.125: the tie goes each rule's way.
  EXPECT_EQ(Currency::mulDiv(c("1"), c("1"), c("8"), R::HalfUp, 2), c("0.13"));
  EXPECT_EQ(Currency::mulDiv(c("1"), c("1"), c("8"), R::HalfEven, 2), c("0.12"));
  EXPECT_EQ(Currency::mulDiv(c("1"), c("1"), c("8"), R::Truncate, 2), c("0.12"));
  // Half up takes the tie -0.125 away from zero, the mirror of the positive case.
  EXPECT_EQ(Currency::mulDiv(c("-1"), c("1"), c("8"), R::HalfUp, 2), c("-0.13"));
  EXPECT_THROW(Currency::mulDiv(c("1"), c("1"), c("0"), R::HalfUp), DataError);
}

TEST(Currency, ResultsOfDoubleArithmeticAtFifteenDigits) {
  // 4.35 × 100 is 434.99999999999994 in double; its written decimal is 435.
  EXPECT_EQ(Currency::fromComputed(4.35 * 100, R::Truncate, 0), c("435"));
  // fromNumber reads all the digits of the double, 434.99999999999994, and truncation leaves 434.
  // So it suits a price as stored or typed, and fromComputed the result of an arithmetic in
  // double.
  EXPECT_EQ(Currency::fromNumber(4.35 * 100, R::Truncate, 0), c("434"));  // the double's own digits
  EXPECT_EQ(Currency::fromComputed(2.7 * 0.05, R::HalfEven, 2), c("0.14"));
  // The sum is 0.30000000000000004 in double; at fifteen digits the tail disappears and 0.3 is
  // left.
  EXPECT_EQ(Currency::fromComputed(0.1 + 0.2, R::Truncate, 4), c("0.3"));
  EXPECT_EQ(Currency::fromComputed(1.13 * 3, R::Truncate, 2), c("3.39"));
  EXPECT_EQ(Currency::fromComputed(-1.005 * 1, R::HalfUp, 2), c("-1.01"));
  // A double holds this value exactly and it has only twelve digits, so the tie is real and goes
  // to the even cent.
  EXPECT_EQ(Currency::fromComputed(123456789.125, R::HalfEven, 2), c("123456789.12"));
  EXPECT_EQ(Currency::fromComputed(0.00005, R::HalfUp, 4), c("0.0001"));
  EXPECT_EQ(Currency::fromComputed(1000.0, R::HalfUp, 2), c("1000"));
  EXPECT_EQ(Currency::fromComputed(1.0 / 3.0, R::HalfUp, 4), c("0.3333"));
}

TEST(Currency, CentavosTruncarPelaTerceiraCasaComSeuDecimoMilesimo) {
  // The fraction 0.345 × 100 + 0.0001 = 34.5001: the digit after the whole cents is 5, which
  // raises 34 to 35. For 2.3449 the sum is 34.4901, the digit is 4 and the cents stay at 34.
  EXPECT_EQ(zorda::data::centavosTruncar(2.345), c("2.35"));
  EXPECT_EQ(zorda::data::centavosTruncar(2.3449), c("2.34"));
  EXPECT_EQ(zorda::data::centavosTruncar(7), c("7"));
  // The 0.0001 added to f × 100 lifts a third digit of 4 followed by 999 to 5.
  EXPECT_EQ(zorda::data::centavosTruncar(1.234999), c("1.24"));
  // Here 23.4998 + 0.0001 = 23.4999 still has a 4 after the cents, so nothing is raised; one
  // millionth more in the value reaches 23.5.
  EXPECT_EQ(zorda::data::centavosTruncar(1.234998), c("1.23"));
  // A negative fraction: the 0.0001 moves f × 100 toward zero, d is never 5 or more.
  EXPECT_EQ(zorda::data::centavosTruncar(-1.23), c("-1.22"));
  // -23.6 + 0.0001 = -23.5999, whose whole part is -23; the digit after it does not push a
  // negative amount further from zero.
  EXPECT_EQ(zorda::data::centavosTruncar(-1.236), c("-1.23"));
  EXPECT_EQ(zorda::data::centavosTruncar(-7), c("-7"));
  EXPECT_EQ(zorda::data::centavosTruncar(1000.105), c("1000.11"));
}

TEST(Currency, DiferencaDosDecimaisInteirosCortadaUmaVez) {
  // 12.00505 − 0 to cents, ties to even: above the tie, 12.01 (first cut to 12.0050 it would be 12.00).
  EXPECT_EQ(Currency::difference(12.00505, 0, R::HalfEven, 2), c("12.01"));
  // The plain tie, with nothing after the 5, goes to the even cent 12.00.
  EXPECT_EQ(Currency::difference(12.005, 0, R::HalfEven, 2), c("12"));
  EXPECT_EQ(Currency::difference(1.13, 1.12, R::HalfEven, 2), c("0.01"));
  // The exact difference is -0.20000000000000004, and the tail goes away only in the cut to four
  // places.
  EXPECT_EQ(Currency::difference(0.1, 0.30000000000000004, R::HalfEven, 4), c("-0.2"));
  EXPECT_EQ(Currency::difference(-1.00505, 0, R::HalfUp, 2), c("-1.01"));
  // The difference is 0.000056789, cut to 0. Had the first number been rounded to 5.1235 before
  // subtracting, the result would be 0.0001.
  EXPECT_EQ(Currency::difference(5.123456789, 5.1234, R::Truncate, 4), c("0"));
}

#include "platform/printing/displayformat.h"
#include "platform/printing/paddednumber.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zorda::printing;

struct NumberCase {
  double value;
  const char* format;
  const char* expected;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, FormatsLikeTheSystemMasks) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.format)).toStdString(), c.expected)
      << "value " << c.value << " format " << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, NumberFormat,
    ::testing::Values(NumberCase{1234.5, ",0.00", "1.234,50"}, NumberCase{0, ",0.00", "0,00"},
                      NumberCase{-1234.5, ",0.00", "-1.234,50"}, NumberCase{1234567, "##,##0", "1.234.567"},
                      NumberCase{0, "##,##0", "0"}, NumberCase{999, "##,##0", "999"},
                      NumberCase{1234.5678, "###,###,##0.000", "1.234,568"},
                      NumberCase{1234567.891, "###,###,##0.000", "1.234.567,891"},
                      NumberCase{0, "###,###,##0.00", "0,00"}, NumberCase{5, "###,###,##0.00", "5,00"},
                      NumberCase{1.5, "0.##", "1,5"}, NumberCase{2, "0.##", "2"}, NumberCase{1.005, "0.##", "1,01"},
                      NumberCase{2.675, "0.00", "2,68"}, NumberCase{0.125, "0.00", "0,13"},
                      NumberCase{-5, ",0.00;(,0.00)", "(5,00)"}, NumberCase{5, ",0.00;(,0.00)", "5,00"},
                      NumberCase{0, ",0.00;(,0.00);\"zero\"", "zero"}, NumberCase{-0.001, ",0.00", "0,00"},
                      NumberCase{1.5, ",0.00####", "1,50"}, NumberCase{1.123456789, ",0.00####", "1,123457"},
                      NumberCase{12345, "Total:,0", "Total:12.345"}, NumberCase{3, "Total:,0", "Total:3"},
                      NumberCase{1234.5, "R$,0.00", "R$1.234,50"}, NumberCase{1234, "000000", "001234"},
                      NumberCase{1234567, "000000", "1234567"}, NumberCase{12.5, "00#.###", "012,5"},
                      NumberCase{7, "#0.0", "7,0"}, NumberCase{0.5, "#####.00", ",50"}, NumberCase{12, "#######", "12"},
                      NumberCase{0, "#######", ""}, NumberCase{1e12, ",0.00", "1.000.000.000.000,00"},
                      NumberCase{99.995, ",0.00", "100,00"}, NumberCase{5, "\"R$ \",0.00", "R$ 5,00"},
                      // 15 significant digits, also where a double's shortest text is longer
                      NumberCase{123456789.125, ",0.00", "123.456.789,13"},
                      NumberCase{1.0000000000000002, "0.0000000000000000", "1,0000000000000000"},
                      NumberCase{0.1 + 0.2, "0.0000000000000000", "0,3000000000000000"},
                      NumberCase{1.0 / 3.0, "0.0000000000000000", "0,3333333333333330"},
                      NumberCase{5e-324, "0.00", "0,00"}));

// The masks the print layouts write, over what their rows hold: signs, zero, a carry through the
// thousands, values beyond the 15 digits, a mask with literals around the point or no integer place.
INSTANTIATE_TEST_SUITE_P(
    LayoutMasks, NumberFormat,
    ::testing::Values(NumberCase{-1234.5, "#,###,##0.00", "-1.234,50"}, NumberCase{-0.004, "#,###,##0.00", "0,00"},
                      NumberCase{0, "#,###,##0.00", "0,00"}, NumberCase{999999.995, "#,###,##0.00", "1.000.000,00"},
                      NumberCase{-999.995, "##,##0.00", "-1.000,00"}, NumberCase{59.9, "#0.00", "59,90"},
                      NumberCase{-7.25, "###,###,##0.0000", "-7,2500"}, NumberCase{0, "###.00", ",00"},
                      NumberCase{12.5, ".00", "12,50"}, NumberCase{0.5, ".00", ",50"}, NumberCase{7, "0%", "7%"},
                      NumberCase{12, "000,000", "000.012"}, NumberCase{1234, "\"x\"0\"y\".0\"z\"", "x1234y,0z"},
                      NumberCase{-5, "0.00;(0.00)", "(5,00)"}, NumberCase{-0.001, ",0.00;-,0.00;\"zero\"", "zero"},
                      NumberCase{1e15, ",0", "1.000.000.000.000.000"},
                      NumberCase{123456789012345678.0, ",0", "123.456.789.012.346.000"},
                      NumberCase{1e21, ",0", "1.000.000.000.000.000.000.000"},
                      NumberCase{-1e21, "#,###,##0.00", "-1.000.000.000.000.000.000.000,00"}));

struct ScaledCase {
  qint64 units;
  int scale;
  const char* format;
  const char* expected;
};

class ScaledFormat : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledFormat, FormatsExactAmountsLikeTheSystemMasks) {
  const ScaledCase& c = GetParam();
  EXPECT_EQ(formatScaled(c.units, c.scale, QString::fromUtf8(c.format)).toStdString(), c.expected)
      << c.units << " / 10^" << c.scale << " format " << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ScaledFormat,
    ::testing::Values(ScaledCase{123456789, 4, "#,###,##0.00", "12.345,68"}, ScaledCase{-5, 2, "#,###,##0.00", "-0,05"},
                      ScaledCase{-4, 4, "0.00", "0,00"}, ScaledCase{99995, 4, "#,##0.00", "10,00"},
                      ScaledCase{99999999950, 4, ",0.00", "10.000.000,00"}, ScaledCase{0, 4, ",0.00", "0,00"},
                      ScaledCase{std::numeric_limits<qint64>::min(), 4, ",0.0000", "-922.337.203.685.477,5808"},
                      ScaledCase{std::numeric_limits<qint64>::max(), 0, ",0", "9.223.372.036.854.775.807"},
                      ScaledCase{1250, 2, "\"R$ \",0.00", "R$ 12,50"}, ScaledCase{-1250, 2, ",0.00;(,0.00)", "(12,50)"}));

// The padded form is the masked text with blanks in front up to the width, never cut: negative
// values without a negative section, zero sections, masks with literals, texts wider than the width.
TEST(NumberFormat, PaddedIsTheMaskedTextWithBlanksInFront) {
  struct Caso {
    double value;
    const char* format;
    int width;
    const char* expected;
  };
  const Caso casos[] = {
      {1234.5, "###,###,##0.00", 10, "  1.234,50"},
      {-1234.5, "###,###,##0.00", 10, " -1.234,50"},
      {-1234.5, "0.00;(0.00)", 10, " (1234,50)"},
      {0, "###,###,##0.00", 10, "      0,00"},
      {0, "0.00;-0.00;zero", 6, "  zero"},
      {0.004, "#,##0.00", 6, "  0,00"},
      {-0.004, "#,##0.00", 6, "  0,00"},
      {1.005, "0.00", 5, " 1,01"},
      {12345678.9, "###,###,##0.00", 10, "12.345.678,90"},
      {7, "#######", 7, "      7"},
      {12, "R$ #0", 8, "   R$ 12"},
      {5, "00#.###", 0, "005"},
      {std::numeric_limits<double>::quiet_NaN(), "0.00", 4, "    "},
  };
  for (const Caso& c : casos) {
    const QString mascara = QString::fromUtf8(c.format);
    EXPECT_EQ(formatNumberPadded(c.value, mascara, c.width).toStdString(), c.expected) << c.format << " " << c.value;
    EXPECT_EQ(formatNumberPadded(c.value, mascara, c.width), formatNumber(c.value, mascara).rightJustified(c.width, u' '));
  }
}

TEST(NumberFormat, EmptyMaskGivesTheGeneralForm) {
  EXPECT_EQ(formatNumber(1234.5, QString()), QStringLiteral("1234,5"));
  EXPECT_EQ(formatNumber(3, QString()), QStringLiteral("3"));
}

TEST(NumberFormat, SeparatorsCanBeChosen) {
  EXPECT_EQ(formatNumber(1234.5, QStringLiteral(",0.00"), QLatin1Char('.'), QLatin1Char(',')),
            QStringLiteral("1,234.50"));
}

struct DateCase {
  const char* format;
  const char* expected;
};

class DateFormat : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormat, FormatsLikeTheSystemMasks) {
  const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
  EXPECT_EQ(formatDateTime(dt, QString::fromUtf8(GetParam().format)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, DateFormat,
                         ::testing::Values(DateCase{"dd/mm/yyyy", "05/03/2024"}, DateCase{"d/m/yy", "5/3/24"},
                                           DateCase{"hh:nn:ss", "14:07:09"}, DateCase{"hh:mm", "14:07"},
                                           DateCase{"dd/mm/yyyy hh:nn", "05/03/2024 14:07"}, DateCase{"mmmm", "março"},
                                           DateCase{"mmm", "mar"}, DateCase{"dddd", "terça-feira"},
                                           DateCase{"ddd", "ter"}, DateCase{"yyyymmdd", "20240305"},
                                           DateCase{"\"Emissão: \"dd/mm/yyyy", "Emissão: 05/03/2024"},
                                           DateCase{"ddddd", "05/03/2024"}, DateCase{"c", "05/03/2024 14:07:09"},
                                           DateCase{"hh:nn:ss.zzz", "14:07:09.045"}, DateCase{"h am/pm", "14 pm"},
                                           DateCase{"dddddd", "terça-feira, 5 de março de 2024"}));

TEST(DateFormat, NullDateGivesEmptyText) {
  EXPECT_TRUE(formatDateTime(QDateTime(), QStringLiteral("dd/mm/yyyy")).isEmpty());
}

TEST(DateFormat, MidnightShortFormOmitsTheTime) {
  EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 1, 2), QTime(0, 0)), QString()), QStringLiteral("02/01/2024"));
}

#include "platform/printing/extenso.h"
#include "platform/printing/printerror.h"

#include <gtest/gtest.h>

using namespace zorda::printing;

struct AmountCase {
  double value;
  const char* expected;
};

class AmountInWords : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountInWords, WritesBrazilianPortuguese) {
  TExtenso e;
  e.Value = GetParam().value;
  EXPECT_EQ(e.Text().toStdString(), GetParam().expected) << "value " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountInWords,
    ::testing::Values(AmountCase{0.01, "um centavo"}, AmountCase{1.00, "um real"},
                      AmountCase{2.50, "dois reais e cinquenta centavos"}, AmountCase{1000000.00, "um milhão de reais"},
                      AmountCase{1234567.89,
                                 "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e "
                                 "oitenta e nove centavos"},
                      AmountCase{0.29, "vinte e nove centavos"}, AmountCase{100, "cem reais"},
                      AmountCase{101, "cento e um reais"}, AmountCase{1000, "mil reais"},
                      AmountCase{1100, "mil e cem reais"}, AmountCase{1001, "mil e um reais"},
                      AmountCase{2000000, "dois milhões de reais"}, AmountCase{1000001, "um milhão e um reais"},
                      AmountCase{15.15, "quinze reais e quinze centavos"},
                      AmountCase{1234, "mil, duzentos e trinta e quatro reais"}, AmountCase{0, "zero reais"},
                      AmountCase{1.01, "um real e um centavo"}, AmountCase{3000000000.0, "três bilhões de reais"},
                      AmountCase{-2, "menos dois reais"},
                      AmountCase{19.99, "dezenove reais e noventa e nove centavos"},
                      // Halves of a cent whose doubles lie below them.
                      AmountCase{1.005, "um real e um centavo"}, AmountCase{0.285, "vinte e nove centavos"},
                      AmountCase{2.675, "dois reais e sessenta e oito centavos"},
                      AmountCase{1000.105, "mil reais e onze centavos"}));

TEST(AmountInWords, BlankCurrencyWordsGiveTheNumberFollowedByOneBlank) {
  TExtenso e;
  e.MoedaSingular.clear();
  e.MoedaPlural.clear();
  e.CentavoSingular.clear();
  e.CentavoPlural.clear();
  e.Value = 15;
  EXPECT_EQ(e.Text(), QStringLiteral("quinze "));
  e.Value = 2024;
  EXPECT_EQ(e.Text() + QStringLiteral("dia(s)"), QStringLiteral("dois mil e vinte e quatro dia(s)"));
}

TEST(AmountInWords, ValuesBeyondTheLimitAreRefused) {
  TExtenso e;
  e.Value = 1e15;
  EXPECT_THROW(e.Text(), PrintError);
}

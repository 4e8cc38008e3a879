/*
 * Checks that money amounts are held as whole grosze and rounded half a grosz away from zero,
 * whether they come from decimal text, stored floats or doubles, quantity-times-price lines, sums
 * or percentages. Zl and Quantity parse case texts into an Amount or a Decimal, and the tests
 * compare the results through grosze(), ==, < and Text.
 */
#include "engine/money.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using money::Amount;

namespace {

// Parses an amount with money::Read. On failure it records a nonfatal failure naming the text and
// returns Amount(), so one bad case does not stop the rest of the test.
Amount Zl(const char* text) {
  const std::optional<Amount> amount = money::Read(text);
  EXPECT_TRUE(amount) << text;
  return amount.value_or(Amount());
}

// Does the same as Zl for money::ReadDecimal, falling back to a value-initialised Decimal.
money::Decimal Quantity(const char* text) {
  const std::optional<money::Decimal> quantity = money::ReadDecimal(text);
  EXPECT_TRUE(quantity) << text;
  return quantity.value_or(money::Decimal{});
}

}  // namespace

TEST(MoneyTest, ReadsTheDecimalTextExactlyToTheGrosz) {
  const struct {
    const char* text;
    double grosze;
  } cases[] = {
      {"0", 0},
      {"10.19", 1019},
      {"6123.45", 612345},
      {"623.4", 62340},
      {"10.195", 1020},
      {"10.194999", 1019},
      {"-10.195", -1020},
      {"0.005", 1},
      {"0.0049", 0},
      {"1E+3", 100000},
      {"1.5e-2", 2},
      {"+7", 700},
      {"039274.660", 3927466},
  };
  // Half a grosz rounds away from zero: "10.195" gives 1020 and "-10.195" gives -1020, while
  // "0.0049" drops to 0.
  for (const auto& c : cases) EXPECT_EQ(Zl(c.text).grosze(), c.grosze) << c.text;
  // Read refuses a lone sign or point, a comma decimal, blank grouping, a dangling exponent and
  // nan or inf.
  for (const char* text : {"", "-", ".", "1,5", "12 345", "1e", "abc", "1.2.3", "nan", "inf"})
    EXPECT_FALSE(money::Read(text)) << text;
}

TEST(MoneyTest, ALineIsTheQuantityAsTypedTimesThePriceRoundedHalfAGroszUp) {
  const struct {
    const char* quantity;
    const char* price;
    const char* line;
  } cases[] = {
      {"2.5", "10.19", "25.48"},  // 25.475: a float product gives 25.4749999
      {"1.5", "7.77", "11.66"},   // 11.655
      {"3", "0.35", "1.05"},       {"9.1", "12.5", "113.75"}, {"0.333", "0.01", "0.00"},
      {"7", "1234.56", "8641.92"}, {"0", "99.99", "0.00"},    {"2.5", "-10.19", "-25.48"},
      {"2", "1.0025", "2.01"},  // a unit price of more decimals counts with every digit
  };
  for (const auto& c : cases) {
    // Line multiplies the two decimals exactly before rounding, so 2.5 times 10.19 is 25.475,
    // which rounds up to "25.48".
    EXPECT_EQ(money::Text(money::Line(Quantity(c.quantity), Quantity(c.price))), c.line)
        << c.quantity << " x " << c.price;
  }
  // A float's quantity is the text it shows: 9.1 m, not 9.1000003814697 m.
  EXPECT_EQ(money::Text(money::Line(*money::QuantityOfStored(9.1f), Quantity("10.19"))), "92.73");
  EXPECT_EQ(money::Text(money::Line(money::Count(3), *money::QuantityOfStored(19.99f))), "59.97");
}

TEST(MoneyTest, SumsAndComparisonsAreInGrosze) {
  // Nine cost items: added as floats they make 39274.65.
  const std::vector<float> items = {5123.52f, 4868.28f, 3604.56f, 8095.04f, 5731.29f,
                                    4987.20f, 580.06f,  4625.90f, 1658.81f};
  Amount sum;
  // Each float becomes whole grosze before it is added, so the nine items total 39274.66 and not
  // the float sum.
  for (float item : items) sum += money::OfStored(item);
  EXPECT_EQ(money::Text(sum), "39274.66");
  EXPECT_EQ(sum, Zl("39274.66"));
  EXPECT_NE(sum, Zl("39274.65"));
  EXPECT_TRUE(Zl("112.43") < Zl("112.44"));
  // Amounts that read alike are one amount, however the float that held them was computed.
  EXPECT_EQ(money::OfValue(112.4449), money::OfValue(112.4350001));
  EXPECT_EQ(money::OfStored(6123.45f), Zl("6123.45"));
}

TEST(MoneyTest, AValueComputedInFloatingPointIsRoundedAtItsExactDecimalValue) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.125, "0.13"},                           // exactly half a grosz: away from zero
      {-0.125, "-0.13"},     {1.005, "1.00"},    // the double is 1.00499999999999989...
      {112.44368, "112.44"}, {99.675, "99.67"},  // 99.674999999999997...
      {1e-9, "0.00"},        {123456789.125, "123456789.13"},
  };
  // OfValue rounds the double's exact binary value, so 1.005, held just below the tie, gives
  // "1.00".
  for (const auto& c : cases) EXPECT_EQ(money::Text(money::OfValue(c.value)), c.text) << c.value;
}

TEST(MoneyTest, APercentageIsRoundedToTheGroszOfTheExactProduct) {
  const struct {
    const char* base;
    const char* rate;
    const char* result;
  } cases[] = {
      {"39274.66", "23", "9033.17"},  // 9033.1718
      {"0.50", "23", "0.12"},         // 0.115: half a grosz up
      {"100.05", "8", "8.00"},        // 8.004
      {"100.00", "22.5", "22.50"},   {"12.34", "0", "0.00"},
  };
  for (const auto& c : cases) {
    // 0.50 at 23 % is 0.115, which rounds half up to "0.12".
    EXPECT_EQ(money::Text(money::Percent(Zl(c.base), Quantity(c.rate))), c.result)
        << c.base << " at " << c.rate << " %";
  }
}

TEST(MoneyTest, TheTextHasTwoDecimalsAndEveryDigitOfTheZloty) {
  const struct {
    const char* amount;
    const char* text;
  } cases[] = {
      {"623.4", "623.40"},
      {"0.07", "0.07"},
      {"-0.07", "-0.07"},
      {"5", "5.00"},
      {"123456789.12", "123456789.12"},
  };
  // Text always writes two decimals, keeps the minus sign of "-0.07", and writes every zloty digit
  // with no grouping.
  for (const auto& c : cases) EXPECT_EQ(money::Text(Zl(c.amount)), c.text) << c.amount;
}

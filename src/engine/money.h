// Money as on an invoice: an amount is a whole number of grosze, read exactly from the decimal
// text shown or typed (never through a float), a line is a quantity as typed times a price in
// grosze rounded half a grosz away from zero, and amounts are added and compared in grosze. The
// floats of the design that hold prices are read as the text they show (their shortest text).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace money {

// A decimal number exactly as written: digits x 10^-scale. Quantities (a count, a length, a VAT
// rate) keep every digit typed.
struct Decimal {
  int64_t digits = 0;
  int32_t scale = 0;  // digits after the point; negative for a text with a large exponent
};

// An amount in whole grosze. Grosze are held in an integer-valued double, as amounts a float can
// hold outgrow every integer type; below 2^53 grosze (90 trillion zł) every amount is exact.
class Amount {
 public:
  Amount() = default;
  static Amount Grosze(double grosze);  // rounded half away from zero, should it have a fraction
  double grosze() const { return grosze_; }
  double Zl() const { return grosze_ / 100; }

  Amount operator+(Amount other) const { return Amount(grosze_ + other.grosze_); }
  Amount operator-(Amount other) const { return Amount(grosze_ - other.grosze_); }
  Amount& operator+=(Amount other) { return *this = *this + other; }
  bool operator==(Amount other) const { return grosze_ == other.grosze_; }
  bool operator!=(Amount other) const { return grosze_ != other.grosze_; }
  bool operator<(Amount other) const { return grosze_ < other.grosze_; }

 private:
  explicit Amount(double grosze) : grosze_(grosze) {}
  double grosze_ = 0;
};

// The decimal a text writes: an optional sign, digits with an optional "." and digits, and an
// optional exponent (the texts of very large or small floats); nothing else. None for any other
// text and for more significant digits than a 64-bit integer holds.
std::optional<Decimal> ReadDecimal(std::string_view text);
// The amount a text writes, rounded half a grosz away from zero: "10.195" is 10.20 zł. None for a
// text that is no number.
std::optional<Amount> Read(std::string_view text);
// The amount of a value computed in floating point (a formula's result), rounded half a grosz away
// from zero at the exact decimal value of the double.
Amount OfValue(double zl);
// The amount a stored float shows: its shortest text, read exactly (6123.45, though the float
// holds 6123.4501953125).
Amount OfStored(float zl);
// The quantity a stored float shows, exactly as its shortest text writes it.
std::optional<Decimal> QuantityOfStored(float value);  // none for infinity
Decimal Count(int64_t count);

// One line of an invoice: quantity x unit price, each as written, the product rounded half a
// grosz away from zero once (2.5 m at 10.19 zł is 25.48 zł; 2 at 1.0025 zł is 2.01 zł).
Amount Line(const Decimal& quantity, const Decimal& price);
// The line of a quantity and a unit price the design stores as floats, each read as the text it
// shows (8.95 zł/m over 0.5 m is 4.475 zł, so 4.48, where the floats make 4.4749999).
Amount LineOfStored(float quantity, float price);
// A percentage of an amount (the VAT of a net total), rounded to the grosz as a line is.
Amount Percent(Amount base, const Decimal& rate);

// A unit price with a rate (the VAT) added, and a price the rate is taken out of: net x (100 +
// rate) / 100 and gross x 100 / (100 + rate), each rounded half a grosz away from zero once (0.85
// zł gross at 8 % is 0.79 zł net; 0.79 zł net at 23 % is 0.97 zł gross). None for a decimal with
// more digits than the exact arithmetic holds.
std::optional<Amount> WithRate(const Decimal& net, const Decimal& rate);
std::optional<Amount> WithoutRate(const Decimal& gross, const Decimal& rate);

// Two decimals, "." before the grosze, "-" before a negative amount, no grouping: "39274.66".
std::string Text(Amount amount);

}  // namespace money

/*
 * Exact money arithmetic in whole grosze. Decimal text is read into digits and a scale, products
 * and rates are formed in 128-bit integers and rounded half away from zero once, at the end. A
 * stored float goes through its shortest text, so it prices as the number it shows.
 */
#include "engine/money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/numtext.h"

namespace money {

namespace {

using Wide = __int128;

// Below 2^63: what a 64-bit integer and the exact products of two of them hold.
constexpr double kExactLimit = 9.2e18;

// 10^38 still fits the 128-bit integer, 10^39 does not, which is why GroszeOf stops at scale 38.
Wide Power10(int exponent) {
  Wide p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}

// n / d to the nearest integer, a half away from zero; d > 0.
Wide RoundedQuotient(Wide n, Wide d) {
  Wide q = n / d;
  const Wide r = n % d;
  const Wide twice = (r < 0 ? -r : r) * 2;
  if (twice >= d) q += n < 0 ? -1 : 1;
  return q;
}

// n x 10^-scale grosze, rounded half away from zero.
Amount GroszeOf(Wide n, int scale) {
  if (scale > 38) return Amount();  // below 10^-38 of a grosz per unit, n below 10^38
  if (scale < 0) return Amount::Grosze(static_cast<double>(n) * std::pow(10.0, -scale));
  return Amount::Grosze(static_cast<double>(RoundedQuotient(n, Power10(scale))));
}

}  // namespace

Amount Amount::Grosze(double grosze) {
  return Amount(std::round(grosze));
}

// Accepts an optional sign, digits with at most one point, and an optional exponent; anything left
// over rejects the text. For "12.50": digits 1250, fraction 2, then the trailing zero is dropped,
// giving 125 at scale 1. For "1.5e2": digits 15, scale 1 - 2 = -1.
std::optional<Decimal> ReadDecimal(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string digits;
  int fraction = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return std::nullopt;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const char* first = text.data() + i;
    if (i < text.size() && text[i] == '+') ++first;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), exponent);
    if (error != std::errc() || end == first || std::abs(exponent) > 400) return std::nullopt;
    i = static_cast<size_t>(end - text.data());
  }
  if (i != text.size()) return std::nullopt;

  int scale = fraction - exponent;
  const size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return Decimal{};
  digits.erase(0, lead);
  while (digits.back() == '0') {
    digits.pop_back();
    --scale;
  }
  // At most 18 significant digits keep the value inside an int64.
  if (digits.size() > 18) return std::nullopt;
  int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return Decimal{negative ? -value : value, scale};
}

// Text the decimal reader refuses falls back to a double, but only if ReadsAsFloat also accepts
// it.
std::optional<Amount> Read(std::string_view text) {
  if (const std::optional<Decimal> decimal = ReadDecimal(text))
    return GroszeOf(Wide(decimal->digits) * 100, decimal->scale);
  // More significant digits than a decimal here holds: far beyond every exact amount.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !ReadsAsFloat(text))
    return std::nullopt;
  return OfValue(value);
}

// Rounds the double's exact binary value. For 0.125, frexp gives 0.5 with exponent -2, so the
// mantissa is 2^52 and the shift 55. Then 2^52 * 100 / 2^55 = 12.5, which rounds to 13 grosze.
Amount OfValue(double zl) {
  if (!std::isfinite(zl)) return Amount::Grosze(zl * 100);
  // zl = mantissa x 2^exponent exactly, the mantissa a 53-bit integer.
  int exponent = 0;
  const double fraction = std::frexp(zl, &exponent);
  const Wide mantissa = static_cast<Wide>(std::ldexp(fraction, 53));
  exponent -= 53;
  if (exponent >= 0) return Amount::Grosze(zl * 100);  // a whole number of zł
  if (exponent < -100) return Amount();                // far below half a grosz
  const int shift = -exponent;
  if (shift > 120) return Amount();
  return Amount::Grosze(
      static_cast<double>(RoundedQuotient(mantissa * 100, static_cast<Wide>(1) << shift)));
}

std::optional<Decimal> QuantityOfStored(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  return ReadDecimal(ShortestText(value));
}

Amount OfStored(float zl) {
  if (const std::optional<Decimal> decimal = QuantityOfStored(zl))
    return GroszeOf(Wide(decimal->digits) * 100, decimal->scale);
  return OfValue(zl);
}

Decimal Count(int64_t count) {
  return Decimal{count, 0};
}

// Quantity 2.5 (25, scale 1) times price 12.34 (1234, scale 2) gives 3085000 at scale 3, which is
// 3085 grosze.
Amount Line(const Decimal& quantity, const Decimal& price) {
  // Two decimals of at most 18 digits: their product, in grosze, fits a 128-bit integer.
  return GroszeOf(Wide(quantity.digits) * price.digits * 100, quantity.scale + price.scale);
}

Amount LineOfStored(float quantity, float price) {
  const std::optional<Decimal> q = QuantityOfStored(quantity);
  const std::optional<Decimal> p = QuantityOfStored(price);
  // A non-finite value has no decimal, so the plain double product is rounded instead.
  if (!q || !p) return Amount::Grosze(double(quantity) * double(price) * 100);
  return Line(*q, *p);
}

// The rate is in %, hence scale + 2. For 1000 grosze at 23: 23000 at scale 2, which is 230 grosze.
// Bases beyond the exact limit use doubles.
Amount Percent(Amount base, const Decimal& rate) {
  if (!(std::fabs(base.grosze()) < kExactLimit))
    return Amount::Grosze(base.grosze() * rate.digits * std::pow(10.0, -rate.scale - 2));
  return GroszeOf(Wide(static_cast<int64_t>(base.grosze())) * rate.digits, rate.scale + 2);
}

namespace {

// A decimal with a scale from 0 to 12: "1600" may read as 16 x 10^2.
std::optional<Decimal> Scaled(Decimal value) {
  // Negative scales are folded into the digits, up to 10^6, so that both operands carry a
  // non-negative scale.
  if (value.scale < -6 || value.scale > 12) return std::nullopt;
  for (; value.scale < 0; ++value.scale) value.digits *= 10;
  return value;
}

}  // namespace

// Computes net × (100 + rate) / 100 in grosze. For "100" (1 at scale -2, scaled to 100 at scale 0)
// at 23: 100 * 100 * 123 / 100 = 12300 grosze.
std::optional<Amount> WithRate(const Decimal& net, const Decimal& rate) {
  const std::optional<Decimal> price = Scaled(net);
  const std::optional<Decimal> r = Scaled(rate);
  if (!price || !r) return std::nullopt;
  const Wide hundred = 100 * Power10(r->scale);
  return Amount::Grosze(static_cast<double>(RoundedQuotient(
      Wide(price->digits) * 100 * (hundred + r->digits), Power10(price->scale) * hundred)));
}

std::optional<Amount> WithoutRate(const Decimal& gross, const Decimal& rate) {
  const std::optional<Decimal> price = Scaled(gross);
  const std::optional<Decimal> r = Scaled(rate);
  // A rate of -100% or below would make the divisor zero or negative.
  if (!price || !r || r->digits <= -100 * Power10(r->scale)) return std::nullopt;
  const Wide hundred = 100 * Power10(r->scale);
  return Amount::Grosze(static_cast<double>(RoundedQuotient(
      Wide(price->digits) * 100 * hundred, Power10(price->scale) * (hundred + r->digits))));
}

// Formats as zł, a point and two digits of grosze; -1234 grosze gives "-12.34". Amounts at 9e15
// grosze or more go through FixedText.
std::string Text(Amount amount) {
  const double grosze = amount.grosze();
  if (!(std::fabs(grosze) < 9e15)) return FixedText(amount.Zl(), 30, 2);
  const int64_t whole = static_cast<int64_t>(grosze);
  const int64_t magnitude = whole < 0 ? -whole : whole;
  const int64_t cents = magnitude % 100;
  char zl[24];
  const char* end = std::to_chars(zl, zl + sizeof zl, magnitude / 100).ptr;
  return std::string(whole < 0 ? "-" : "") + std::string(zl, static_cast<size_t>(end - zl)) + "." +
         static_cast<char>('0' + cents / 10) + static_cast<char>('0' + cents % 10);
}

}  // namespace money

/*
 * Checks numbers and tilt texts against a bound for each kind of value and builds the Polish
 * warning for a value that breaks it. Usable decides, and Fault turns a refusal into a warning
 * made of the Named prefix, a reason and kEnding. AngleTextFault parses one angle or a range with
 * AngleAt, then applies Fault to each angle and checks the range's order. Checked and
 * CheckedAngleText throw ValueError carrying that warning, and Reason trims it back to its first
 * sentence.
 */
#include "engine/value_rules.h"

#include <cmath>
#include <optional>

#include "engine/numtext.h"

namespace values {

namespace {

// The leading newline is where Reason cuts a warning.
const char* const kEnding = "\nProszę wprowadzić poprawną wartość";

std::string Named(const std::string& text, const std::string& field) {
  return "Wartość „" + text + "” w polu „" + field + "” ";
}

// One angle of a tilt text from `at` on: an optional sign, digits with an optional fraction, an
// optional "°"; none when the text holds no such number there.
std::optional<double> AngleAt(const std::string& text, size_t& at) {
  const size_t start = at;
  size_t end = at;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
  const std::string number = text.substr(start, end - start);
  // On failure `at` is left unchanged. For "20-60" the leading '-' test fails, the digits "20"
  // stop at '-', and `at` ends at 2.
  if (!ReadsAsFloat(number)) return std::nullopt;
  at = end;
  const std::string degree = "°";
  if (text.compare(at, degree.size(), degree) == 0) at += degree.size();
  while (at < text.size() && text[at] == ' ') ++at;
  return ReadFloat(number);
}

}  // namespace

// The comparisons are written so that a NaN fails them.
bool Usable(Kind kind, double value) {
  switch (kind) {
    case Kind::None:
      // Infinity passes here; only NaN fails.
      return !std::isnan(value);
    case Kind::Price:
      // Infinity fails the upper bound.
      return value >= 0 && value <= kHighestPrice;
    case Kind::Amount:
      return value >= 0 && std::isfinite(value);
    case Kind::Size:
      return value > 0 && std::isfinite(value);
    case Kind::Angle:
      return value >= 0 && value <= kHighestAngle;
    case Kind::Count:
      return value >= 0 && std::isfinite(value);
  }
  // Reached only for a value outside the enum.
  return false;
}

std::string Fault(Kind kind, double value, const std::string& text, const std::string& field) {
  if (Usable(kind, value)) return {};
  const std::string named = Named(text, field);
  switch (kind) {
    case Kind::Price:
      // A value that passes this test must be above kHighestPrice, since Usable refused it.
      if (!(value >= 0))
        return named + "jest ujemna: cena nie może być mniejsza od 0 zł." + kEnding;
      return named + "jest większa od " + General15(kHighestPrice) +
             " zł: takiej ceny program nie liczy z dokładnością do grosza." + kEnding;
    case Kind::Amount:
      return named + "jest ujemna: kwota nie może być mniejsza od 0 zł." + kEnding;
    case Kind::Size:
      return named + "musi być większa od 0." + kEnding;
    case Kind::Angle:
      return named + "jest poza zakresem od 0° do " + General15(kHighestAngle) + "°." + kEnding;
    case Kind::Count:
      return named + "jest ujemna: liczba nie może być mniejsza od 0." + kEnding;
    case Kind::None:
      break;
  }
  // Reached for Kind::None, whose only refused value is NaN.
  return named + "nie jest liczbą." + kEnding;
}

std::string AngleTextFault(const std::string& text, const std::string& field) {
  size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  const std::optional<double> low = AngleAt(text, at);
  // A text that does not start with a number, such as "dowolne", gets no warning.
  if (!low) return {};
  std::optional<double> high;
  // AngleAt has already skipped the spaces after the first angle, so a '-' here separates a range.
  if (at < text.size() && text[at] == '-') {
    size_t next = at + 1;
    while (next < text.size() && text[next] == ' ') ++next;
    high = AngleAt(text, next);
    if (!high) return {};
    at = next;
  }
  // "20 stopni" stops at "stopni" and is kept as typed.
  if (at != text.size()) return {};  // not an angle nor a range of them
  // A single angle is checked twice. For "20-95", 20 passes and 95 gets the range warning.
  for (const double angle : {*low, high.value_or(*low)}) {
    std::string fault = Fault(Kind::Angle, angle, text, field);
    if (!fault.empty()) return fault;
  }
  // "60-20" passes both bounds and is refused only here.
  if (high && *high < *low)
    return Named(text, field) + "jest zakresem od większego kąta do mniejszego." + kEnding;
  return {};
}

std::string ValueError::Reason() const {
  std::string reason = what();
  // With no newline, find gives npos and substr keeps the whole text.
  reason = reason.substr(0, reason.find('\n'));
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  // Named's prefix starts with 'W', so this lowercases the first word.
  if (!reason.empty() && reason[0] == 'W') reason[0] = 'w';
  return reason;
}

float Checked(Kind kind, float value, const std::string& field) {
  // The shortest text makes the warning show the value as it is stored.
  const std::string fault = Fault(kind, value, ShortestText(value), field);
  if (!fault.empty()) throw ValueError(fault);
  return value;
}

int Checked(Kind kind, int value, const std::string& field) {
  const std::string fault = Fault(kind, value, General15(value), field);
  if (!fault.empty()) throw ValueError(fault);
  return value;
}

const std::string& CheckedAngleText(const std::string& text, const std::string& field) {
  const std::string fault = AngleTextFault(text, field);
  if (!fault.empty()) throw ValueError(fault);
  // Returns the caller's own string, so the caller must keep it alive.
  return text;
}

}  // namespace values

// The fittings sheet: the fittings window's inputs as the user typed them (each fitting kind's
// count and unit price, the pipe price per metre and the additional pressure drop), and the rules
// by which the design reads them. The hydraulics (pressure drop, pump head and flow, volumes), the
// pump cost and the fittings cost item follow from what the sheet reads at once, by one rule
// (CVindargast2::FollowHydraulics); a text that does not read gives none of them until it reads.
// The collectors' connection, the collectors' unit values and the pipe length are the design's.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/fittings.h"

namespace fittings {

constexpr int kKinds = 6;  // the fitting kinds, in the order of the record
// The texts: the count and the unit price of each kind (CountText, PriceText), then these.
constexpr int kPricePerMetre = 2 * kKinds;
constexpr int kAdditionalDrop = 2 * kKinds + 1;
constexpr int kTextCount = 2 * kKinds + 2;
constexpr int CountText(int kind) {
  return 2 * kind;
}
constexpr int PriceText(int kind) {
  return 2 * kind + 1;
}

struct Sheet {
  std::array<std::string, kTextCount> texts;
  bool operator==(const Sheet& other) const { return texts == other.texts; }
  bool operator!=(const Sheet& other) const { return !(*this == other); }
};

// The sheet of a record (an opened file's, the defaults'): each value as a text that reads back
// as the very number the record holds (4 digits when they suffice).
Sheet SheetOf(const CFittings& record);

// The record base with the sheet's inputs as they read: a kind counts only with both its count
// and its price (else both 0), an empty price per metre or additional drop is 0. None while a
// text that is not empty does not read as a number.
std::optional<CFittings> Read(const Sheet& sheet, const CFittings& base);
// The same, raising the NumberConversionError of the first text that does not read.
CFittings ReadOrThrow(const Sheet& sheet, const CFittings& base);

// The pipe length as the design shows it, wherever it is shown (the fittings window, the report):
// 4 digits, more only where a float needs them to read back (20.1, not 20.1000003814697).
std::string PipeLengthText(float length);

// The collector field's pressure drop as the fittings window shows it (general, 15 digits) and
// reads it back: the drop the hydraulics count.
float ShownFieldDrop(float drop);

}  // namespace fittings

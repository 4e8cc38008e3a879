/*
 * Converts between a CFittings record and the fittings window's texts. SheetOf writes each kind's
 * count and price and the two extra values as texts. ReadOrThrow parses them back onto a copy of a
 * base record, and Read wraps it to give none on a conversion error.
 */
#include "engine/fittings_sheet.h"

#include "engine/numtext.h"

namespace fittings {

namespace {

struct Kind {
  int32_t CFittings::*count;
  float CFittings::*price;
};
// Pointers to members in the record's order, so kind k maps to texts 2k and 2k + 1 and to the
// matching fields.
constexpr Kind kKindFields[kKinds] = {
    {&CFittings::KolankoLiczba, &CFittings::KolankoCena},
    {&CFittings::TPrzeplywLiczba, &CFittings::TPrzeplywCena},
    {&CFittings::TRozgaleznikLiczba, &CFittings::TRozgaleznikCena},
    {&CFittings::ZasuwaOdcinajacaLiczba, &CFittings::ZasuwaOdcinajacaCena},
    {&CFittings::ZaworOdcinajacyLiczba, &CFittings::ZaworOdcinajacyCena},
    {&CFittings::ZaworZwrotnyLiczba, &CFittings::ZaworZwrotnyCena},
};

std::string IntegerText(int32_t value) {
  return GeneralText(value, 15, 0);
}

float FloatOrZero(const std::string& text) {
  return text.empty() ? 0.0f : ReadFloat(text);
}

}  // namespace

Sheet SheetOf(const CFittings& record) {
  Sheet sheet;
  for (int kind = 0; kind < kKinds; ++kind) {
    sheet.texts[CountText(kind)] = IntegerText(record.*kKindFields[kind].count);
    sheet.texts[PriceText(kind)] = StoredFloatText(record.*kKindFields[kind].price, 4);
  }
  // The pipe length is not on the sheet, so the record read back keeps the base's.
  sheet.texts[kPricePerMetre] = StoredFloatText(record.CenaZaMetr, 4);
  sheet.texts[kAdditionalDrop] = StoredFloatText(record.DodatkowaStrataCisnienia, 4);
  return sheet;
}

CFittings ReadOrThrow(const Sheet& sheet, const CFittings& base) {
  CFittings a = base;
  for (int kind = 0; kind < kKinds; ++kind) {
    const std::string& count = sheet.texts[CountText(kind)];
    const std::string& price = sheet.texts[PriceText(kind)];
    // Each text that is not empty must read, also beside an empty one.
    const int32_t n = count.empty() ? 0 : ReadInt(count);
    const float p = FloatOrZero(price);
    // E.g. a count of 3 with an empty price stores 0 for both.
    const bool counts = !count.empty() && !price.empty();
    a.*kKindFields[kind].count = counts ? n : 0;
    a.*kKindFields[kind].price = counts ? p : 0.0f;
  }
  a.CenaZaMetr = FloatOrZero(sheet.texts[kPricePerMetre]);
  a.DodatkowaStrataCisnienia = FloatOrZero(sheet.texts[kAdditionalDrop]);
  return a;
}

std::optional<CFittings> Read(const Sheet& sheet, const CFittings& base) {
  try {
    return ReadOrThrow(sheet, base);
  } catch (const NumberConversionError&) {
    // Only conversion errors become none; other exceptions pass through.
    return std::nullopt;
  }
}

std::string PipeLengthText(float length) {
  return StoredFloatText(length, 4);
}

float ShownFieldDrop(float drop) {
  // Rounding through the 15-digit text makes the hydraulics count the drop as the window shows it.
  return ReadFloat(General15(drop));
}

}  // namespace fittings

// The records of the catalogues as operations of the design: a record added, changed or deleted
// with the checks that belong to its catalogue (required fields, numbers, values a device can
// have, the vendors' records, the records the design uses, the thickness rows of an insulation
// kind), the file written whole and durably, and the run's table, the device count and the
// producer lists brought along. No widgets: an editor passes the texts as typed and shows the
// refusal it gets back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/value_rules.h"

class CVindargast2;

namespace catalogue_edit {

// The catalogues whose records an editor changes; each has its bit in a set of catalogues.
enum class Catalogue : unsigned {
  City,
  Tank,
  Collector,
  Controller,
  Vessel,
  Pump,
  Insulation,
  Thickness,
  Structure,
  Producer,
};

constexpr unsigned Bit(Catalogue catalogue) {
  return 1u << static_cast<unsigned>(catalogue);
}

// The seven device catalogues, counted in the device count.
inline constexpr unsigned kDeviceCatalogues = Bit(Catalogue::Tank) | Bit(Catalogue::Collector) |
                                              Bit(Catalogue::Controller) | Bit(Catalogue::Vessel) |
                                              Bit(Catalogue::Pump) | Bit(Catalogue::Insulation) |
                                              Bit(Catalogue::Structure);

// A column the program reads as a number: its text must read as one, and as a value of its rule's
// kind, before a record is stored. The label names the field in the warning. A column of the
// angle rule is a tilt kept as text: one angle or a range of them.
struct NumericColumn {
  int column;
  bool integer;
  std::string label;
  values::Kind rule = values::Kind::None;
};

// What a catalogue's records are: its file, its table, the column its editor lists, the origin
// flag ("1" vendor, "0" the user's), how many of columns 1.. are required (the others up to the
// flag are optional, stored as "brak" when empty) and the columns read as numbers.
struct Description {
  Catalogue catalogue;
  const char* fileName;  // relative to the working folder
  CCatalogueTable CCatalogues::*table;
  int listColumn;
  int flagColumn;
  int requiredColumns;
  std::vector<NumericColumn> numeric;
  const char* vendorChangeText;
  const char* vendorDeleteText;
  const char* inUseText;
};

const Description& Describe(Catalogue catalogue);

// The box a refusal is shown in; its caption is the window's: "Ostrzeżenie" for a field's value,
// "Uwaga" for the record itself, "Komunikat" for the thickness rows.
enum class Box { FieldWarning, RecordNotice, Message };

// Why a record was not stored: the warning's text and box, whether it carries the warning icon,
// and the column whose field takes the focus (-1: none).
struct Refusal {
  std::string text;
  Box box = Box::FieldWarning;
  bool warningIcon = true;
  int column = -1;
  int cellRow = -1;  // the grid row of a thickness cell, or -1
};

// The end of an operation: refused (nothing written) or done, and the catalogues whose tables now
// follow their files (what the notice is to tell; a record found gone re-reads its table, so that
// the list shows the file as it is).
struct Result {
  std::optional<Refusal> refusal;
  std::string id;         // the record added or changed
  unsigned followed = 0;  // catalogue bits
  explicit operator bool() const { return !refusal; }
};

// The texts as typed for columns 1 to the flag column - 1, in column order.
using Typed = std::vector<std::string>;

// The pipe diameters in mm of the insulation grid's rows 1 to 8, against which a thickness
// record's diameter is matched, and the thickness and price pairs per diameter it shows.
extern const std::array<const char*, 8> kPipeDiameters;
inline constexpr int kGridThicknesses = 5;

// A thickness record of a kind that has a cell of the grid: diameter row k (1 to 8) and the n-th
// record of that diameter in file order (only n < kGridThicknesses has cells; the others are
// listed so that none is hidden from the user).
struct KindThickness {
  int row;
  int n;
  std::string thickness;
  std::string price;
};
std::vector<KindThickness> KindThicknesses(const CCatalogueTable& thicknesses,
                                           const std::string& kindId);

// One cell of the insulation grid as typed over a shown kind's record: the thickness (column
// 2n+1) or the price (2n+2) of diameter row k.
struct ThicknessCell {
  int row;
  int column;
  std::string text;
};

// The record of the id, looked for at `place` first: its row in the table, -1 when none.
int RowOfId(const CCatalogueTable& table, int place, const std::string& id);

// Adds a record of the typed texts, numbered on from the largest id, flagged as the user's.
Result Add(CCatalogues& catalogues, Catalogue catalogue, const Typed& typed);
// Writes the typed texts over the user's record of the id, and for an insulation kind the cells of
// its grid over its thickness rows (both files or neither).
Result Change(CCatalogues& catalogues, Catalogue catalogue, const std::string& id, int place,
              const Typed& typed, const std::vector<ThicknessCell>& cells = {});
// Whether the record the design uses is that of the id: the refusal to delete it.
std::optional<Refusal> InUse(const CCatalogues& catalogues, const CVindargast2& design,
                             Catalogue catalogue, const std::string& id, int place);
// Deletes the user's record of the id (an insulation kind with its thickness rows, both files or
// neither), unless the design uses it.
Result Delete(CCatalogues& catalogues, const CVindargast2& design, Catalogue catalogue,
              const std::string& id, int place);

// The thickness window's add: the price of the kind's row of that diameter and thickness, or a
// new row when the kind has none. The texts as typed; the labels name the fields in warnings.
struct ThicknessTyped {
  std::optional<std::string> kindId;  // none: no kind chosen
  std::string diameter;
  std::string thickness;
  std::string price;
  std::string diameterLabel;
  std::string thicknessLabel;
  std::string priceLabel;
};
Result PriceThickness(CCatalogues& catalogues, const ThicknessTyped& typed);

// The focus of the thickness window's refusals.
inline constexpr int kKindColumn = 1;

}  // namespace catalogue_edit

// The thermal sheet: the main window's inputs as the user typed them, with where each came from,
// described once by a table (the design's value it gives, its place in a project file, the message
// of a required input left empty, its range and the range's message). The window, the open, the
// save and "OBLICZ" read that one table. The design's plain values (CVindargast2's floats) are
// mirrors of the sheet: a typed text is stored as it reads, and "OBLICZ" reads the sheet again on
// a copy of the design, refuses in a fixed order with a Polish message and the field to focus, and
// commits all or nothing; its results are held with the inputs they were computed from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/cost_sheet.h"

class CVindargast2;

namespace thermal {

using costs::Input;
using costs::Origin;

// The inputs, in the window's order: its edits, then its two lists.
enum class Field : int {
  HotWater,           // "ETempCWU"
  Persons,            // "ELiczbaOsob"
  DailyUse,           // "EDCWU", litres per person and day
  CirculationHours,   // "ECzasPompyCyrk"
  CirculationLength,  // "EDlugoscPompyCyrk"
  TankAmbient,        // "ETempOtoczZasobnika"
  Supply,             // "Edit7", central heating
  Return,             // "Edit8"
  Tilt,               // "EBeta"
  Azimuth,            // "EGamma"
  OutdoorPipes,       // "EDlugoscPrzewZew"
  IndoorPipes,        // "EDlugoscPrzewWew"
  StaticHeight,       // "EHStatyczna"
  ColdWater,          // "ETempZimnaWoda"
  TankTemperature,    // "ETempZasobnika"
  Collectors,         // "ELiczbaKolektorow"
  PoolLength,         // "BasenDlugosc"
  PoolWidth,          // "BasenSzerokosc"
  PoolDepth,          // "BasenGlebokosc"
  BuildingArea,       // "PowDomu"
  BuildingDemand,     // "EnergiaDom"
  Diameter,           // "ComboSrednicaPrzewodu", whole millimetres
  Multiplicity,       // "ComboWspKrotnosci"
  Count
};
constexpr int kFieldCount = static_cast<int>(Field::Count);

// How a project file writes the value: general with 15 digits, general with 4 (more where the
// float needs them to read back), or a whole number.
enum class FileText { General15, General4, Whole };

// How a project file's text becomes the value: a real as a float and a whole number as an integer;
// or as a float cut toward zero, a count refused below 0 first (-0.5 would cut to 0).
enum class FileRead { Number, Cut, CutCount };

// What an emptied text leaves in the design's value.
enum class OnEmpty { Keep, Zero };

// A range the value must lie in: the bounds, each included or not.
struct Range {
  double low;
  bool lowIncluded;
  double high;
  bool highIncluded;
  const char* message;
  bool focus;  // the refusal puts the focus on the field
  bool Holds(double value) const;
};

struct FieldRow {
  Field field;
  const char* section;  // the project file's section and element, and its place in the section
  const char* name;
  int position;
  float CVindargast2::*real;  // the design's value (one of real and whole)
  int32_t CVindargast2::*whole;
  FileText fileText;
  OnEmpty empty;
  // A typed text is the design's value at once (a text that is no number raises the conversion
  // error); else the value is taken by a pick from the list or by "OBLICZ" (the pool's dimensions).
  bool mirrored;
  const char* required;        // the message of an input left empty, or none
  std::optional<Range> range;  // the range "OBLICZ" checks, in its own order
  FileRead fileRead = FileRead::Number;
};

const std::array<FieldRow, kFieldCount>& Rows();
const FieldRow& RowOf(Field field);

class Sheet {
 public:
  const Input& At(Field field) const { return inputs_[static_cast<size_t>(field)]; }
  void Set(Field field, const std::string& text, Origin origin) {
    inputs_[static_cast<size_t>(field)] = Input{text, origin};
  }
  bool operator==(const Sheet& other) const { return inputs_ == other.inputs_; }
  bool operator!=(const Sheet& other) const { return !(*this == other); }

 private:
  std::array<Input, kFieldCount> inputs_;
};

// The text a field shows for the design's value: the shortest text that reads back as the float
// (a pool's dimensions as general with 4 digits, 2 of the exponent), a whole number as it is.
std::string ShownText(const CVindargast2& design, Field field);

// A design read from a file or the defaults: every input as the text of its value, of `origin`.
// Without a circulation its values are none (0), as unticking it makes them.
void TakeValues(CVindargast2& design, Origin origin);

// The text an input shows: the sheet's, as typed. The collectors' count is the design's whatever
// gave it: a number typed that is not the count shows the count.
std::string InputText(const CVindargast2& design, Field field);

// The inputs a run starts with: the text of each of the design's values, the circulation's left
// empty, and the lists' texts as given; all of the defaults.
void StartInputs(CVindargast2& design, const std::string& diameter,
                 const std::string& multiplicity);

// The user typed a text: the sheet keeps it, and a mirrored field's value follows it as it reads
// (an emptied text keeps the value or makes it 0, as the row says). What follows the field's value
// follows it: a pipe length prices the pipes' insulation, the collectors' count their cost item
// (an emptied count with the count held), and the diameter's text is the one the insulation's
// thicknesses are listed at. A text that is no number keeps the value, and what follows it, and
// raises the NumberConversionError after the text is kept. Returns follow::kCostItems when the
// installation's net total is another, else 0.
unsigned Type(CVindargast2& design, Field field, const std::string& text);
// The user picked an entry of a list: the sheet keeps its text and the value is taken at once; a
// storage multiplicity gives the tank volume the design requires.
void Pick(CVindargast2& design, Field field, const std::string& text);

// The outdoor pipe length left: the pipe losses and the insulation cost need a length, so a text
// that does not read as one becomes 1 (m), the user's. Returns follow::kCostItems when the
// installation's net total is another, else 0.
unsigned LeaveOutdoorPipes(CVindargast2& design);

// The window's boxes.
enum class Option { Insulation, Circulation, Pool, Cover };
// A box ticked or unticked by the user. Without a circulation its values are none (0) while the
// sheet keeps their texts; a cover counts only over a pool.
void Tick(CVindargast2& design, Option option, bool ticked);
bool Ticked(const CVindargast2& design, Option option);

// The first or the last month of the pool's season picked, 0-based (4 is May).
enum class PoolMonth { First, Last };
void PickPoolMonth(CVindargast2& design, PoolMonth which, int32_t month);

// An installation scheme chosen: its tank count (1 or 2) and whether it heats the building too.
// Another scheme prices the tanks anew (the second counts while the design has two); the same one
// changes nothing. True when the scheme is another.
bool ChooseScheme(CVindargast2& design, int32_t tanks, int32_t centralHeating);

// The collectors' cost item: the count times the collector's unit price; none (0) while a set's
// price counts, which covers the collectors.
float CollectorsCostItem(const CVindargast2& design);

// The values results are computed from: every input of the sheet by its value (a text that is no
// number as it stands), the scheme, the tanks, and the boxes of the window.
struct Basis {
  std::array<std::string, kFieldCount> values;
  std::array<int32_t, 8> choices{};
  bool operator==(const Basis& other) const {
    return values == other.values && choices == other.choices;
  }
  bool operator!=(const Basis& other) const { return !(*this == other); }
};
Basis BasisOf(const CVindargast2& design);

// Whether the compute's results stand for the design: held, and computed from these very values.
// Every window and the report ask this.
bool ResultsStand(const CVindargast2& design);
// The results of the design as it stands are held (a compute, a test's design with its figures).
void HoldResults(CVindargast2& design);
// Whether the user moved an input away from what the held results were computed from.
bool MovedFromResults(const CVindargast2& design);

// "OBLICZ" refused: the message, the field to focus (none for a message about several) and
// whether the box has the title "Komunikat" (the pipe lengths' message has none).
struct Refusal {
  std::string message;
  std::optional<Field> focus;
  bool titled = true;
  bool operator==(const Refusal& other) const {
    return message == other.message && focus == other.focus && titled == other.titled;
  }
};

// "OBLICZ": the required inputs, then the ranges, in a fixed order; then the design's run on a
// copy, committed with the results held only when it succeeds. A refusal leaves the design as it
// was. A text that is no number raises the NumberConversionError, changing nothing.
std::optional<Refusal> Compute(CVindargast2& design, const std::string& electricityPrice);

}  // namespace thermal

// "OBLICZ" of the design's cost sheet: the yearly fuel costs, the lifetime sums, the payback, the
// NPV and IRR and the cost of solar heat, through the one cash flow of engine/payback.h, from the
// sheet as it stands. The results, the cost record's mirrors of what was read and the cost items
// are committed together, only when every figure holds; a refusal returns why and changes no
// input. The investment and the subsidies are amounts in grosze, so that what a window shows is
// what was computed with.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/cost_sheet.h"

class CVindargast2;

namespace costs {

// The design's cost items in the cost window's order: collectors, storage tank, controller,
// expansion vessel, pump, fittings, fluid, installation work, other. Each is described once: its
// caption, its element in a project file, its price in the design, and what an emptied field
// means (fluid, installation work and other count 0; a device's item keeps its price).
constexpr int kCostItemCount = 9;
struct CostItemRow {
  const char* caption;
  const char* fileName;
  float CVindargast2::*price;
  bool emptyCountsZero;
};
const std::array<CostItemRow, kCostItemCount>& CostItemRows();
const std::array<float CVindargast2::*, kCostItemCount>& CostItems();

// A cost item as the user typed it: the design's price when it reads (an emptied one as its row
// says), held as typed in the sheet until the design prices the item again; a text that is no
// number throws NumberConversionError. False, the price as it was and the text held as refused,
// when the item would make the net total, or the gross total at the sheet's VAT rate, too large
// for the calculation (a gross total already too large is no fault of the item).
bool TypeCostItem(CVindargast2& design, int item, const std::string& text);
// The text of a cost item: as typed while it stands, else the design's price (the fittings in zł
// and grosze while whole grosze).
std::string CostItemText(const CVindargast2& design, int item);
// The first item typed too large while it stands, and the message that names it.
std::optional<int> RefusedCostItem(const CVindargast2& design);
std::string CostItemRefusal(const CVindargast2& design, int item);

// The sheet with the basis of the design as it stands (the items' total, the collectors, the pump
// cost): what the cost window shows, a save writes and the report prints.
CostSheet InForce(const CVindargast2& design);
// An opened design's sheet: the basis of the design as opened, and a ticked loan's subsidy
// computed for the file's terms (none while a term is missing).
void OpenSheet(CVindargast2& design);

// The sheet's basis follows the design: the net total of the cost items, the collectors; and the
// pump's electricity cost, computed or "b/d" while the fittings give no pressure drop, unless the
// sheet reads the design's amount already (as typed).
void FollowDesignBasis(CVindargast2& design);
// The pump's electricity cost of the design: the one the user typed over the computed one until
// another is computed, else the computed one; none while neither reads as an amount. The report
// prints it.
std::optional<money::Amount> PumpCostOf(const CVindargast2& design);
// An input of the sheet as the user typed it (CostSheet::Type).
std::optional<Refusal> Type(CVindargast2& design, Field field, const std::string& text);

// An option box ticked or not; the loan's, ticked, computes its subsidy for the design as it
// stands (a term missing: the refusal, and no subsidy counts), unticked drops it.
std::optional<Refusal> Tick(CVindargast2& design, Option option, bool ticked);
// "Przelicz Dotację" for the design as it stands: a term missing leaves the last complete
// subsidy standing.
std::optional<Refusal> ComputeLoan(CVindargast2& design);

// A heating type chosen in the cost window or the ecological calculator: the design's choice, the
// record's type and fuel name, and the sheet's fuel data from the type's catalogue row. A type
// outside the catalogue changes nothing.
void ChooseHeating(CVindargast2& design, int32_t type, const CatalogueRows& fuels);
// The one heating choice of the cost window and the calculator, made in either: the design's type,
// the calculator's inputs from the type's catalogue row and the cost sheet's fuel data. A choice in
// the calculator of the type the fuel data already belong to keeps what the user typed for it. A
// pick in the cost window counts the gross total, which the catalogue's prices are.
enum class HeatingChosenIn { CostWindow, Calculator };
void ChooseHeatingType(CVindargast2& design, int32_t type, const CatalogueRows& fuels,
                       HeatingChosenIn where);
// The heating type the record names, with the catalogue's data, for a sheet just created; the
// inflation of other prices counts from the start.
void StartSheet(CVindargast2& design, const CatalogueRows& fuels);

// The yearly growth of energy prices must be a number above 0 (a text that is no number throws
// NumberConversionError).
bool GrowthInRange(const std::string& text);

// Where "OBLICZ" stopped.
enum class Stage {
  Computed,  // the results and the mirrors are the design's
  Reading,   // an input without a value or no number (refusal)
  Loan,      // the loan's subsidy, gone with its gross total, could not be computed again (refusal)
  CostItem,  // a cost item too large (costItem)
  Results,   // a figure no float holds (tooLarge)
};

struct ComputeOutcome {
  Stage stage = Stage::Computed;
  std::optional<Refusal> refusal;  // Reading, Loan: the message and the field to focus
  int costItem = -1;               // CostItem: the item, which the window names by its caption
  // Results: the inputs the figures no float holds come from, in the cost window's order, the
  // loan's net subsidy (no input of its own) last.
  std::vector<Field> tooLarge;
  bool loanSubsidyTooLarge = false;
  // To show before the refusal or the results: an option ticked without a value (it counts 0),
  // and last an NPV asked for without a discount rate.
  std::vector<Refusal> warnings;
  bool Computed() const { return stage == Stage::Computed; }
};

// "OBLICZ" of the design as it stands: the items' total counts (a net total typed over it gives
// way), and a ticked loan whose subsidy went with its gross total is computed again. A refusal
// leaves every input as it was and takes the record's figures away: those of the last "OBLICZ"
// are not this one's.
ComputeOutcome Compute(CVindargast2& design);

// The record's figures follow the results the sheet holds: those of the inputs as they stand
// (with what they were computed from), or none. True while results stand.
bool FollowResults(CVindargast2& design);
// The results of the last "OBLICZ" while every input it read stands, none otherwise: the one rule
// by which the main window, the results window and the report show them.
std::optional<CostResults> StandingResults(const CVindargast2& design);

}  // namespace costs

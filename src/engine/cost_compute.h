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
// expansion vessel, pump, fittings, fluid, installation work, other.
constexpr int kCostItemCount = 9;
const std::array<float CVindargast2::*, kCostItemCount>& CostItems();
// Fluid, installation work and other count 0 when their edit is empty; the devices' items keep
// their price.
constexpr int kFirstItemEmptyAsZero = 6;

// Stores a cost item as typed; a text that is no number throws NumberConversionError. False, and
// the item as it was, when the item would make the net total, or the gross total at the sheet's
// VAT rate, too large for the calculation (a gross total already too large is no fault of the
// item).
bool SetCostItem(CVindargast2& design, int item, const std::string& text);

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

// "OBLICZ". itemTexts are the cost items as their edits read; an empty one is no change, but for
// fluid, work and other, which count 0. A refusal leaves every input as it was and takes the
// record's figures away: those of the last "OBLICZ" are not this one's.
ComputeOutcome Compute(CVindargast2& design,
                       const std::array<std::string, kCostItemCount>& itemTexts);

// The record's figures follow the results the sheet holds: those of the inputs as they stand
// (with what they were computed from), or none. True while results stand.
bool FollowResults(CVindargast2& design);
// The results of the last "OBLICZ" while every input it read stands, none otherwise: the one rule
// by which the main window, the results window and the report show them.
std::optional<CostResults> StandingResults(const CVindargast2& design);

}  // namespace costs

// The cost sheet: the economic design behind the cost window, held as the user typed it. Every
// input keeps its text and where it came from; the totals with VAT, the net or gross fuel price
// and the loan's eligible cost and amount are derived by one rule each, in whole grosze; an
// operation works on a copy and commits only when it succeeds, so that a refusal (a Polish
// message and the field to focus) leaves the sheet as it was; results are held with the inputs
// they were computed from. The window shows the sheet and passes what is typed to it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "engine/payback.h"

class CKoszty;

namespace costs {

// Where an input's text came from. A derived text follows its basis; a catalogue or defaults text
// gives way to the next choice; a user's or a file's text is kept.
enum class Origin { Defaults, Catalogue, File, User, Derived };

struct Input {
  std::string text;
  Origin origin = Origin::Defaults;
  bool operator==(const Input& other) const { return text == other.text && origin == other.origin; }
  bool operator!=(const Input& other) const { return !(*this == other); }
};

// The inputs of the sheet, one per edit of the cost window that holds one.
enum class Field : int {
  Vat,
  GrossTotal,  // "Suma brutto" typed over the derived one
  FuelPriceGross,
  FuelPriceNet,
  CalorificValue,
  Efficiency,  // the process efficiency in %, the heat pump's COP
  ServiceLife,
  Inflation,
  Growth,
  Upkeep,
  PumpCost,
  Discount,
  Subsidy,         // the direct subsidy in zł
  SubsidyPercent,  // "lub % kosztów"
  CollectorArea,
  EligibleCost,
  LoanPercent,
  LoanAmount,
  InterestRate,
  CommissionRate,
  OtherLoanCosts,
  LoanMonths,
  WaitingMonths,
  TaxScale,  // the combo of the tax scale; its text is unused
  NetTotal,  // "Suma netto" typed over the items' total
  Count
};
constexpr int kFieldCount = static_cast<int>(Field::Count);

// The option boxes of the sheet.
enum class Option : int {
  Inflation,
  Growth,
  Discount,
  Npv,
  Upkeep,
  PumpCost,
  Subsidy,
  Loan,
  Count
};
constexpr int kOptionCount = static_cast<int>(Option::Count);

// What a figure that has no value for the design reads, never 0.
constexpr char kNoFigure[] = "b/d";

// An operation refused: the message the user reads and the field that takes the focus.
struct Refusal {
  std::string message;
  Field field = Field::Vat;
  bool conversion = false;  // a text that is no number: the conversion error's box
  bool operator==(const Refusal& other) const {
    return message == other.message && field == other.field && conversion == other.conversion;
  }
};

// The conventional heating that solar heat replaces: one choice for the cost window and the
// ecological calculator, a row of the fuel catalogue.
struct HeatingChoice {
  int32_t type = 0;
  std::string fuelName;
  bool operator==(const HeatingChoice& other) const {
    return type == other.type && fuelName == other.fuelName;
  }
};
constexpr int32_t kLastHeatingType = 7;
constexpr int32_t kHeatPump = 7;
// The unit of the fuel price ("[zł/tona]"), of the calorific value (none where it is not shown:
// heat and the heat pump), and the caption of the efficiency field, for a heating type.
std::string PriceUnit(int32_t type);
std::optional<std::string> CalorificUnit(int32_t type);
std::string EfficiencyCaption(int32_t type);

// A fuel row of the catalogue as the cost window takes it: name, calorific value, gross price and
// efficiency (the heat pump's COP), as stored.
struct FuelRow {
  std::string name;
  std::string calorificValue;
  std::string grossPrice;
  std::string efficiency;
};
FuelRow FuelRowOf(const std::vector<std::string>& catalogueRow);

// The net price of a gross price at a VAT rate, and back, in zł and grosze; none for a text that
// is no number.
std::optional<money::Amount> NetPriceOf(const std::string& gross, const std::string& vat);
std::optional<money::Amount> GrossPriceOf(const std::string& net, const std::string& vat);

// An amount the user typed over one the sheet derives: it holds while the basis it was typed
// against stays the same in grosze, and stands again when that basis is back.
struct HeldAmount {
  std::string text;
  std::optional<money::Amount> basis;  // none: typed while no gross total counted
  bool operator==(const HeldAmount& other) const {
    return text == other.text && basis == other.basis;
  }
};

// The totals of the installation: net, VAT and gross in grosze. VAT and gross are none while the
// VAT rate is empty or no number, or when the gross total is too large for the calculation.
struct Totals {
  money::Amount net;
  std::optional<money::Amount> vat;
  std::optional<money::Amount> gross;         // net plus VAT
  std::optional<money::Amount> grossInForce;  // a typed gross total while it holds, else gross
};

// What "OBLICZ" reads, each value as it stands when the sheet is read; results are held with
// these and hold while they are the same.
struct ComputeInputs {
  money::Amount investment;  // net or gross total in force
  money::Amount subsidy;     // direct subsidy, 0 unless its option is on
  float growth = 0;
  float inflation = 0;
  float upkeep = 0;
  float pumpCost = 0;
  float discount = 0;
  float serviceLife = 0;
  float fuelPrice = 0;
  std::optional<float> calorificValue;
  float efficiency = 0;
  int32_t heatingType = 0;
  bool net = false;
  bool npv = false;
  std::optional<money::Amount> loanSubsidy;  // the net subsidy of the loan while it counts
  // The option boxes as ticked: a box ticked without its value is read with a notice, and the
  // discount's decides whether an NPV is computed.
  std::array<bool, kOptionCount> ticked{};
  bool operator==(const ComputeInputs& other) const;
  bool operator!=(const ComputeInputs& other) const { return !(*this == other); }
};

// What "OBLICZ" reads, or why it is refused; the warnings are the notices of an option ticked
// without a value, which counts as 0.
struct ComputeReading {
  std::optional<ComputeInputs> inputs;
  std::optional<Refusal> refusal;
  std::vector<Refusal> warnings;
};

// The figures of a cost calculation.
struct CostResults {
  float annualCostWithoutSolar = 0;
  float annualCostWithSolar = 0;
  float hotWaterSaving = 0;
  float heatingSaving = 0;
  LifetimeSums sums;
  float paybackYears = 0;
  std::optional<double> npv;  // none unless asked for with a discount rate
  std::optional<float> irr;
  std::optional<double> energyCost;  // zł per kWh of solar heat
  // The investment and the subsidies the figures were computed with, in grosze as shown.
  money::Amount investment;
  money::Amount subsidies;
};

// The subsidised loan's terms as "Przelicz Dotację" reads them, and its result.
struct LoanReading {
  LoanTerms terms;
  money::Amount grossBasis;  // the gross total in force the amounts were read against
  bool operator==(const LoanReading& other) const;
};
struct LoanOutcome {
  LoanReading reading;
  LoanResult result;
};

class CostSheet {
 public:
  CostSheet();

  const Input& At(Field field) const { return inputs_[static_cast<size_t>(field)]; }
  bool Ticked(Option option) const { return options_[static_cast<size_t>(option)]; }
  bool NetChosen() const { return net_; }
  const HeatingChoice& Heating() const { return heating_; }
  int32_t TaxScale() const { return taxScale_; }

  // What the sheet derives from the rest of the design: the net total of the cost items, the
  // collectors' count and area for the loan's cap. The owner sets them whenever they change; a
  // net total typed over the items' gives way to another total of the items.
  void SetDesignBasis(money::Amount net, int32_t collectors, float area);
  money::Amount NetTotal() const { return netTotal_; }
  // The pump's electricity cost the design computed when the sheet last followed it: an amount
  // typed over it holds until another is computed.
  const std::optional<money::Amount>& ComputedPumpCost() const { return computedPumpCost_; }
  void FollowComputedPumpCost(std::optional<money::Amount> cost) { computedPumpCost_ = cost; }
  // The text of "Suma netto": the one typed while it holds, else the items' total.
  std::string NetTotalText() const;
  // The net or gross total as typed over the derived one while it holds (a project keeps it);
  // none while it is not typed or no longer holds.
  std::optional<std::string> TypedTotal(Field field) const;

  // Sets an input as it came: the derived texts that follow it follow at once. Typing the net or
  // gross total, the eligible cost or the loan amount holds them against their basis; a direct
  // subsidy typed as a share of the chosen total follows that total until an amount is typed.
  void Set(Field field, const std::string& text, Origin origin);
  // Sets an input as the user typed it. A VAT rate that makes the gross total too large for the
  // calculation goes back to the last rate that gave one, with the refusal that tells why.
  std::optional<Refusal> Type(Field field, const std::string& text);
  void Tick(Option option, bool ticked) { options_[static_cast<size_t>(option)] = ticked; }
  // "Suma netto" or "Suma brutto": the fuel price of that kind is the one typed, the other follows
  // it from the next change of the price or the VAT.
  void ChooseNet(bool net);
  void ChooseTaxScale(int32_t scale) { taxScale_ = scale; }
  // A heating type chosen in either window: its catalogue data replace the fuel data; the net
  // price follows the catalogue's gross one.
  void ChooseHeating(int32_t type, const FuelRow& row);
  // The heating type a project file names with its own fuel data; the catalogue's data when the
  // fuel data it holds belong to another type (an older file's cost window choice).
  void OpenHeating(int32_t type, int32_t fuelDataType, const FuelRow& row);

  // A cost item as the user typed it, with the design's price it gave (or, refused, the price it
  // left): it stands while the design's item is that price, and goes when the design prices the
  // item again (another collector count, a device chosen, a set, the fittings priced).
  struct TypedItem {
    std::string text;
    float price = 0;
    bool refused = false;  // a total too large for the calculation: the price was kept
    bool operator==(const TypedItem& other) const;
  };
  void TypeItem(int item, const TypedItem& typed) { items_.at(size_t(item)) = typed; }
  // Items typed over another design's prices are not this one's (an open).
  void ForgetTypedItems() { items_ = {}; }
  // The item's typed text while the design's price is the one it gave, else none.
  const TypedItem* ItemTyped(int item, float price) const;

  Totals Sums() const;
  // The texts of "Suma VAT" and "Suma brutto" (the typed one while it holds); "b/d" while the
  // VAT is empty or no number.
  std::string VatText() const;
  std::string GrossTotalText() const;
  // The eligible cost of a gross total: at most 2500 zł per m2 of the collectors' area.
  static money::Amount EligibleOf(money::Amount gross, int32_t collectors, float area);
  // The text of the eligible cost or the loan amount: the user's while its gross total is the
  // one it was typed against, else the eligible cost of the gross total in force; "" while no
  // gross total counts.
  std::string LoanFigureText(Field field) const;

  // The text the cost window shows for an input: the totals and loan amounts as they follow their
  // basis, every other input as it came; none for a loan amount while no gross total counts.
  std::optional<std::string> Shown(Field field) const;
  // A text typed that the sheet shows already: it keeps its origin, and a total or loan amount
  // typed as the sheet derives it is no amount typed over it.
  bool Shows(Field field, const std::string& text) const;

  // "OBLICZ" reads the sheet: a refusal for an empty VAT, a service life of 0, a number that does
  // not read, or fuel data without a value.
  ComputeReading ReadCompute() const;
  // The text of the eligible cost or the loan amount that a project saves: as the file gave it or
  // as typed until the user changes the gross total, then the amount in force; empty while none
  // was ever given (a file's empty amount is none), which an open reads as the gross total's.
  std::string SavedLoanFigureText(Field field) const;
  // The user changed the gross total (a cost item, the VAT, a total typed): the loan's amounts
  // saved are those in force from now on. An open puts the file's back.
  void PutLoanFiguresInForce(bool inForce) { loanFiguresInForce_ = inForce; }
  // "Przelicz Dotację": computes the loan's subsidy and holds it with its terms; a refusal
  // changes nothing.
  std::optional<Refusal> ComputeLoan();
  // The loan's result while the terms it was computed from stand.
  std::optional<LoanOutcome> Loan() const;
  // Drops the loan's result (the option unticked).
  void DropLoan() { loan_.reset(); }

  // The results of a cost calculation, held with what it read: they stand while "OBLICZ" would
  // read the same.
  void HoldResults(const ComputeInputs& inputs, const CostResults& results);
  std::optional<CostResults> Results() const;
  // Results are held, standing or not: a window tells "no longer standing" from "never computed".
  bool HoldsResults() const { return results_.has_value(); }
  void DropResults() { results_.reset(); }

  // Why no gross total counts: an empty VAT, or one too large for the calculation.
  std::optional<Refusal> TotalsRefusal() const;

  bool operator==(const CostSheet& other) const;

 private:
  Input& Slot(Field field) { return inputs_[static_cast<size_t>(field)]; }
  // The fuel price that is not typed follows the one that is, at the VAT rate.
  void FollowFuelPrice();
  // A subsidy derived from its share follows the chosen total.
  void FollowSubsidy();
  // The net total typed while it holds against the items' total, or none.
  const std::string* NetTyped() const;
  std::optional<LoanReading> ReadLoan(Refusal& refusal) const;
  std::optional<money::Amount> GrossInForce() const { return Sums().grossInForce; }
  // A typed amount held against a basis, or none when the basis is another.
  static const std::string* HeldText(const std::optional<HeldAmount>& held,
                                     std::optional<money::Amount> basis);

  std::array<Input, kFieldCount> inputs_;
  std::array<bool, kOptionCount> options_{};
  std::array<std::optional<TypedItem>, 9> items_;
  bool net_ = false;
  int32_t taxScale_ = -1;
  HeatingChoice heating_;
  // Typed amounts with the basis they were typed against.
  std::optional<HeldAmount> netTyped_;  // held against the items' total
  std::optional<HeldAmount> grossTyped_;
  std::optional<HeldAmount> eligibleTyped_;
  std::optional<HeldAmount> loanTyped_;
  bool loanFiguresInForce_ = false;
  std::optional<LoanOutcome> loan_;
  // The last VAT rate with which the gross total had a value: a rate that gives none reverts to it.
  Input grossVat_;
  // Notes the VAT rate while the gross total has a value.
  void NoteGrossVat();
  // Another gross total in force: an amount emptied takes the gross total's again.
  void FollowLoanFigures(std::optional<money::Amount> grossBefore);
  struct HeldResults {
    ComputeInputs inputs;
    CostResults results;
  };
  std::optional<HeldResults> results_;
  money::Amount netTotal_;
  std::optional<money::Amount> computedPumpCost_;
  int32_t collectors_ = 0;
  float area_ = 0;
};

// The cost record's economic assumptions and option flags: the record keeps what a file gave and
// the last "OBLICZ" committed; the sheet keeps what is typed and ticked.
struct RecordAssumption {
  Field field;
  float CKoszty::*value;
  bool amount;  // in zł: shown as the amount, never in an exponent's form
};
struct RecordOption {
  Option option;
  uint8_t CKoszty::*flag;
};
const std::array<RecordAssumption, 5>& RecordAssumptions();
const std::array<RecordOption, 8>& RecordOptions();

// A record read from a project file into the sheet: each assumption as a text that reads back as
// its value (as the cost window shows it), an amount as its shortest text ("15000", whatever
// text the file held), each box ticked as its flag says.
void TakeCostRecord(CostSheet& sheet, const CKoszty& record);
// The option boxes as ticked, into the record's flags (an "OBLICZ" that commits).
void CommitOptions(const CostSheet& sheet, CKoszty& record);
// The number an input's text reads as; `recorded` (the value a file gave or the last "OBLICZ"
// read) for a text that reads as none, such as an emptied edit, which a file still holds as a
// number.
float ValueOr(const CostSheet& sheet, Field field, float recorded);

}  // namespace costs

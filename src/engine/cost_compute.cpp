#include "engine/cost_compute.h"

#include <algorithm>
#include <initializer_list>

#include "engine/cost_limit.h"
#include "engine/koszty.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"

namespace costs {

namespace {

void FollowBasis(CostSheet& sheet, const CVindargast2& design);

InvestmentFlows FlowsOf(const CKoszty& c, money::Amount netInvestment) {
  InvestmentFlows flows;
  flows.Investment = netInvestment.Zl();
  flows.Upkeep = c.IleEksploatacja;
  flows.PumpEnergy = c.PumpEnergyCost;
  flows.HotWaterSaving = c.HotWaterSaving;
  flows.HeatingSaving = c.HeatingSaving;
  flows.Inflation = c.IleInflacja;
  flows.Growth = c.IleRocznyWzrost;
  flows.Discount = c.IleDyskont;
  return flows;
}

void StoreResults(const CostResults& r, CKoszty& c) {
  c.AnnualCostWithoutSolar = r.annualCostWithoutSolar;
  c.AnnualCostWithSolar = r.annualCostWithSolar;
  c.HotWaterSaving = r.hotWaterSaving;
  c.HeatingSaving = r.heatingSaving;
  c.LifetimeRunningCosts = r.sums.RunningCosts;
  c.AverageRunningCosts = r.sums.AverageRunningCosts;
  c.LifetimeHotWaterSavings = r.sums.HotWaterSavings;
  c.LifetimeHeatingSavings = r.sums.HeatingSavings;
  c.AverageCostWithoutSolar = r.sums.AverageCostWithoutSolar;
  c.AverageCostWithSolar = r.sums.AverageCostWithSolar;
  c.AverageHotWaterSavings = r.sums.AverageHotWaterSavings;
  c.AverageHeatingSavings = r.sums.AverageHeatingSavings;
  c.PaybackYears = r.paybackYears;
}

// The values "OBLICZ" read, into the record.
void StoreInputs(const ComputeInputs& in, CKoszty& c) {
  c.IleRocznyWzrost = in.growth;
  c.IleInflacja = in.inflation;
  c.IleEksploatacja = in.upkeep;
  c.PumpEnergyCost = in.pumpCost;
  c.IleDyskont = in.discount;
  c.IleCzasEksploatacji = in.serviceLife;
}

// The inputs the figures no float holds come from, in the cost window's order.
void NameTooLarge(const ComputeInputs& in, const CKoszty& c, money::Amount subsidies,
                  money::Amount netInvestment, ComputeOutcome& outcome) {
  auto hold = [](std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), FloatHolds);
  };
  enum : unsigned { kFuel = 1, kLife = 2, kRates = 4, kRunning = 8, kSubsidy = 16 };
  unsigned named = 0;
  // Yearly costs too large make the savings over the years too large: the fuel data are named.
  if (!hold({c.AnnualCostWithoutSolar, c.AnnualCostWithSolar, c.HotWaterSaving, c.HeatingSaving}))
    named = kFuel;
  else if (!hold({c.LifetimeHotWaterSavings, c.LifetimeHeatingSavings, c.AverageHotWaterSavings,
                  c.AverageHeatingSavings, c.AverageCostWithoutSolar, c.AverageCostWithSolar}))
    named |= kFuel | kLife | kRates;
  if (!hold({c.LifetimeRunningCosts, c.AverageRunningCosts})) named |= kLife | kRates | kRunning;
  if (!hold({subsidies.Zl(), netInvestment.Zl()})) named |= kSubsidy;
  if (named == 0) return;

  const auto ticked = [&in](Option option) { return in.ticked[static_cast<size_t>(option)]; };
  const int32_t type = in.heatingType;
  const struct {
    unsigned group;
    bool used;
    Field field;
  } inputs[] = {
      {kFuel, true, in.net ? Field::FuelPriceNet : Field::FuelPriceGross},
      {kFuel, type != 0 && type != kHeatPump, Field::CalorificValue},
      {kFuel, true, Field::Efficiency},
      {kLife, true, Field::ServiceLife},
      {kRates, ticked(Option::Growth), Field::Growth},
      // Energy prices follow inflation unless their own growth is ticked.
      {kRates, !ticked(Option::Growth) || ticked(Option::Inflation), Field::Inflation},
      {kRates, ticked(Option::Discount), Field::Discount},
      {kRunning, ticked(Option::Upkeep), Field::Upkeep},
      {kRunning, ticked(Option::PumpCost), Field::PumpCost},
      {kSubsidy, ticked(Option::Subsidy), Field::Subsidy},
  };
  for (const auto& input : inputs) {
    if ((input.group & named) && input.used) outcome.tooLarge.push_back(input.field);
  }
  outcome.loanSubsidyTooLarge = (named & kSubsidy) && ticked(Option::Loan);
  outcome.stage = Stage::Results;
}

}  // namespace

const std::array<CostItemRow, kCostItemCount>& CostItemRows() {
  static const std::array<CostItemRow, kCostItemCount> rows = {{
      {"Kolektory", "Cena_Kolektory", &CVindargast2::CenaKolektory, false},
      {"Zasobnik(i)", "Cena_Zasobnik", &CVindargast2::CenaZasobnik, false},
      {"Sterownik solarny", "Cena_Sterownik", &CVindargast2::CenaSterownik, false},
      {"Naczynie wzbiorcze", "Cena_Naczynie", &CVindargast2::CenaNaczynie, false},
      {"Pompa obiegowa", "Cena_Pompa", &CVindargast2::CenaPompa, false},
      {"Armatura", "Cena_Armatury", &CVindargast2::CenaArmatury, false},
      {"Płyn solarny", "Cena_plynu", &CVindargast2::CenaPlynu, true},
      {"Montaż", "Cena_montazu", &CVindargast2::CenaMontazu, true},
      {"Konstrukcja wsporcza", "Cena_inne", &CVindargast2::CenaInne, true},
  }};
  return rows;
}

const std::array<float CVindargast2::*, kCostItemCount>& CostItems() {
  static const std::array<float CVindargast2::*, kCostItemCount> items = [] {
    std::array<float CVindargast2::*, kCostItemCount> members{};
    for (size_t item = 0; item < members.size(); ++item) members[item] = CostItemRows()[item].price;
    return members;
  }();
  return items;
}

bool TypeCostItem(CVindargast2& design, int item, const std::string& text) {
  const CostItemRow& row = CostItemRows().at(static_cast<size_t>(item));
  float& price = design.*row.price;
  FollowDesignBasis(design);
  const std::optional<money::Amount> gross = design.Sheet.Sums().grossInForce;
  const auto grossFollows = [&design, gross] {
    FollowDesignBasis(design);
    if (design.Sheet.Sums().grossInForce != gross) design.Sheet.PutLoanFiguresInForce(true);
  };
  if (text.empty()) {
    // A device's item keeps its price, shown again when the field is left.
    if (row.emptyCountsZero) price = 0;
    design.Sheet.TypeItem(item, {text, price, false});
    grossFollows();
    return true;
  }
  const float typed = ReadFloat(text);
  // The gross total is read as a float by the loan and "OBLICZ".
  const std::string& vat = design.Sheet.At(Field::Vat).text;
  const auto grossHolds = [&vat](double total) {
    return FloatHolds(ReadsAsFloat(vat) ? GrossFromNet(total, ReadFloat(vat)) : total);
  };
  const float previous = price;
  const bool grossHeld = grossHolds(InstallationTotal(design));
  price = typed;
  const double total = InstallationTotal(design);
  const bool holds = FloatHolds(total) && (grossHolds(total) || !grossHeld);
  if (!holds) price = previous;
  design.Sheet.TypeItem(item, {text, price, !holds});
  grossFollows();
  return holds;
}

std::string CostItemText(const CVindargast2& design, int item) {
  const float price = design.*CostItems().at(static_cast<size_t>(item));
  const CostSheet::TypedItem* typed = design.Sheet.ItemTyped(item, price);
  if (typed && (!typed->text.empty() || CostItemRows()[static_cast<size_t>(item)].emptyCountsZero))
    return typed->text;
  // The fittings item is money: in zł and grosze (623.40, not 623.4) while it is whole grosze.
  const money::Amount amount = money::OfStored(price);
  if (item == 5 && static_cast<float>(amount.Zl()) == price) return money::Text(amount);
  return ShortestText(price);
}

std::optional<int> RefusedCostItem(const CVindargast2& design) {
  for (int item = 0; item < kCostItemCount; ++item) {
    const CostSheet::TypedItem* typed =
        design.Sheet.ItemTyped(item, design.*CostItems()[static_cast<size_t>(item)]);
    if (typed && typed->refused) return item;
  }
  return std::nullopt;
}

std::string CostItemRefusal(const CVindargast2& design, int item) {
  return std::string(CostItemRows().at(static_cast<size_t>(item)).caption) + ": koszt (" +
         CostItemText(design, item) + " zł) daje sumę zbyt dużą do obliczenia.";
}

CostSheet InForce(const CVindargast2& design) {
  CostSheet sheet = design.Sheet;
  FollowBasis(sheet, design);
  return sheet;
}

void OpenSheet(CVindargast2& design) {
  // The pump cost the design before computed and the items typed over its prices are not this
  // design's.
  design.Sheet.FollowComputedPumpCost(std::nullopt);
  design.Sheet.ForgetTypedItems();
  design.Sheet.PutLoanFiguresInForce(false);
  FollowDesignBasis(design);
  CostSheet& sheet = design.Sheet;
  if (sheet.Ticked(Option::Loan) && !sheet.Loan()) {
    // The file's eligible cost keeps its text while the subsidy counts the same amount.
    const Input eligible = sheet.At(Field::EligibleCost);
    if (!sheet.ComputeLoan() &&
        money::Read(sheet.At(Field::EligibleCost).text) == money::Read(eligible.text))
      sheet.Set(Field::EligibleCost, eligible.text, eligible.origin);
  }
  FollowResults(design);
}

namespace {

// The sheet's basis as the design gives it.
void FollowBasis(CostSheet& sheet, const CVindargast2& design) {
  sheet.SetDesignBasis(design.NetTotal(), design.LiczbaKolektorow, design.CollectorArea);
  // The computed cost, or the one typed over it until another is computed; "b/d" while the
  // fittings give no pressure drop, unless the user typed the edit empty.
  const Input& shown = sheet.At(Field::PumpCost);
  const bool computedAgain = design.PumpCost != sheet.ComputedPumpCost();
  sheet.FollowComputedPumpCost(design.PumpCost);
  if (design.PumpCost) {
    if (computedAgain && money::Read(shown.text) != design.PumpCost)
      sheet.Set(Field::PumpCost, money::Text(*design.PumpCost), Origin::Derived);
  } else if (design.HydraulicsMissing() && shown.origin != Origin::User &&
             shown.text != kNoFigure) {
    sheet.Set(Field::PumpCost, kNoFigure, Origin::Derived);
  }
}

}  // namespace

void FollowDesignBasis(CVindargast2& design) {
  FollowBasis(design.Sheet, design);
}

std::optional<money::Amount> PumpCostOf(const CVindargast2& design) {
  const CostSheet& sheet = design.Sheet;
  const Input& typed = sheet.At(Field::PumpCost);
  if (typed.origin != Origin::User || design.PumpCost != sheet.ComputedPumpCost())
    return design.PumpCost;
  return money::Read(typed.text);
}

std::optional<Refusal> Type(CVindargast2& design, Field field, const std::string& text) {
  // Typed against the design as it stands.
  FollowDesignBasis(design);
  // A pump cost typed holds over the computed one as it stands.
  if (field == Field::PumpCost) design.Sheet.FollowComputedPumpCost(design.PumpCost);
  // A text typed as the sheet shows it keeps its origin: a total or loan amount typed as derived
  // is no amount typed over it.
  if (design.Sheet.Shows(field, text)) return std::nullopt;
  const std::optional<money::Amount> gross = design.Sheet.Sums().grossInForce;
  std::optional<Refusal> refusal = design.Sheet.Type(field, text);
  if (design.Sheet.Sums().grossInForce != gross) design.Sheet.PutLoanFiguresInForce(true);
  return refusal;
}

std::optional<Refusal> Tick(CVindargast2& design, Option option, bool ticked) {
  design.Sheet.Tick(option, ticked);
  if (option != Option::Loan) return std::nullopt;
  if (ticked) return ComputeLoan(design);
  // The subsidy counts nowhere now, and comes back only from a new calculation.
  design.Sheet.DropLoan();
  return std::nullopt;
}

std::optional<Refusal> ComputeLoan(CVindargast2& design) {
  FollowDesignBasis(design);
  return design.Sheet.ComputeLoan();
}

void ChooseHeating(CVindargast2& design, int32_t type, const CatalogueRows& fuels) {
  if (type < 0 || static_cast<size_t>(type) >= fuels.size()) return;
  const FuelRow row = FuelRowOf(fuels[static_cast<size_t>(type)]);
  if (type <= kLastHeatingType) {
    design.NazwaPaliwa = type;
    design.Costs.TypOgrzewania = type;
  }
  design.Costs.FuelName = row.name;
  design.Sheet.ChooseHeating(type, row);
}

void ChooseHeatingType(CVindargast2& design, int32_t type, const CatalogueRows& fuels,
                       HeatingChosenIn where) {
  // The catalogue prices the fuel gross: a pick in the cost window counts the gross total.
  if (where == HeatingChosenIn::CostWindow) design.Sheet.ChooseNet(false);
  const bool heatingType = type >= 0 && type <= kLastHeatingType;
  if (heatingType && static_cast<size_t>(type) < fuels.size())
    design.EcologySheet.Choose(type, fuels[static_cast<size_t>(type)]);
  if (where == HeatingChosenIn::Calculator) {
    if (!heatingType) return;
    design.Costs.TypOgrzewania = type;
    if (design.NazwaPaliwa == type) return;
  }
  ChooseHeating(design, type, fuels);
}

void StartSheet(CVindargast2& design, const CatalogueRows& fuels) {
  const int32_t type = design.Costs.TypOgrzewania;
  const FuelRow row = type >= 0 && static_cast<size_t>(type) < fuels.size()
                          ? FuelRowOf(fuels[static_cast<size_t>(type)])
                          : FuelRow();
  design.Costs.FuelName = row.name;
  design.Costs.InflationOn = 1;
  design.Sheet.Tick(Option::Inflation, true);
  FollowDesignBasis(design);
  if (type >= 0 && static_cast<size_t>(type) < fuels.size()) design.Sheet.ChooseHeating(type, row);
}

bool GrowthInRange(const std::string& text) {
  return !text.empty() && ReadFloat(text) > 0;
}

ComputeOutcome Compute(CVindargast2& design) {
  ComputeOutcome outcome;
  const auto refuse = [&design, &outcome](Stage stage, const std::optional<Refusal>& refusal) {
    outcome.stage = stage;
    outcome.refusal = refusal;
    // The figures of the last "OBLICZ" are not this one's.
    design.Costs.ClearResults();
    return outcome;
  };
  // Everything is read and computed on a copy: the design takes it only when "OBLICZ" succeeds.
  CVindargast2 work = design;
  // The items' total is the net total "OBLICZ" counts: one typed over it gives way.
  if (work.Sheet.TypedTotal(Field::NetTotal)) work.Sheet.Set(Field::NetTotal, "", Origin::Derived);
  FollowDesignBasis(work);
  const ComputeReading first = work.Sheet.ReadCompute();
  if (first.refusal) return refuse(Stage::Reading, first.refusal);
  // A subsidy gone with its gross total counts once computed for this one.
  if (work.Sheet.Ticked(Option::Loan) && !work.Sheet.Loan()) {
    if (const std::optional<Refusal> loan = work.Sheet.ComputeLoan())
      return refuse(Stage::Loan, loan);
  }
  if (const std::optional<int> item = RefusedCostItem(work)) {
    outcome.costItem = *item;
    return refuse(Stage::CostItem, std::nullopt);
  }
  const ComputeReading reading = work.Sheet.ReadCompute();
  if (reading.refusal) return refuse(Stage::Reading, reading.refusal);
  const ComputeInputs& in = *reading.inputs;
  outcome.warnings = reading.warnings;

  CKoszty c = work.Costs;
  c.LinkAnnualHeatLoss(&work.AnnualHeatLoss);
  CommitOptions(work.Sheet, c);
  StoreInputs(in, c);
  c.IleDotacja =
      in.ticked[static_cast<size_t>(Option::Subsidy)] ? static_cast<float>(in.subsidy.Zl()) : 0.0f;
  if (in.calorificValue) c.WartoscOpalowa = *in.calorificValue;
  c.FuelPrice = in.fuelPrice;
  c.Efficiency() = in.efficiency;
  c.ComputeFuelCosts(work.SumValues(work.HotWaterSolarEnergy, 12), work.AnnualHeatingSolarEnergy,
                     work.AnnualPoolSolarEnergy, work.HotWaterEnergy);

  // The subsidies in grosze as they are shown: the direct one, and the loan's net subsidy while
  // its block counts.
  const money::Amount subsidies = in.subsidy + in.loanSubsidy.value_or(money::Amount());
  const money::Amount netInvestment = in.investment - subsidies;
  const InvestmentFlows flows = FlowsOf(c, netInvestment);
  CostResults results;
  results.sums = ComputeLifetimeSums(flows, c.AnnualCostWithoutSolar, c.AnnualCostWithSolar,
                                     c.IleCzasEksploatacji);
  results.annualCostWithoutSolar = c.AnnualCostWithoutSolar;
  results.annualCostWithSolar = c.AnnualCostWithSolar;
  results.hotWaterSaving = c.HotWaterSaving;
  results.heatingSaving = c.HeatingSaving;
  results.paybackYears = PaybackPeriod(flows);
  StoreResults(results, c);
  NameTooLarge(in, c, subsidies, netInvestment, outcome);
  if (outcome.stage == Stage::Results) return refuse(Stage::Results, std::nullopt);

  if (in.npv) {
    if (in.ticked[static_cast<size_t>(Option::Discount)]) {
      results.npv = NetPresentValue(flows, c.IleCzasEksploatacji, c.IleDyskont);
      // A rate of 0 % or more is given whatever the NPV at the chosen discount rate.
      results.irr = InternalRateOfReturn(flows, c.IleCzasEksploatacji);
    } else {
      outcome.warnings.push_back(
          {"Nie można obliczyć NPV bez podania stopy dyskonta ", Field::Discount});
    }
  }
  results.energyCost = SolarEnergyCost(
      netInvestment.Zl(), c.LifetimeRunningCosts,
      static_cast<double>(work.AnnualHotWaterSolarEnergy) + work.AnnualHeatingSolarEnergy,
      c.IleCzasEksploatacji);
  results.investment = in.investment;
  results.subsidies = subsidies;

  work.Costs = c;
  work.Sheet.HoldResults(in, results);
  // The record and the sheet as computed; nothing else of the design changed.
  design.Costs = work.Costs;
  design.Sheet = work.Sheet;
  return outcome;
}

std::optional<CostResults> StandingResults(const CVindargast2& design) {
  // The sheet's totals as the cost items stand now, whether or not an operation followed them.
  const CostSheet sheet = InForce(design);
  if (!sheet.ReadCompute().inputs) return std::nullopt;
  return sheet.Results();
}

bool FollowResults(CVindargast2& design) {
  const std::optional<CostResults> results = StandingResults(design);
  const std::optional<ComputeInputs> in = InForce(design).ReadCompute().inputs;
  CKoszty& c = design.Costs;
  if (!results || !in) {
    // The record's figures are mirrors of standing results only: a file holds none of them.
    c.ClearResults();
    return false;
  }
  StoreInputs(*in, c);
  StoreResults(*results, c);
  return true;
}

}  // namespace costs

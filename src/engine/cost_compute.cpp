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

const std::array<float CVindargast2::*, kCostItemCount>& CostItems() {
  static const std::array<float CVindargast2::*, kCostItemCount> items = {
      &CVindargast2::CenaKolektory, &CVindargast2::CenaZasobnik, &CVindargast2::CenaSterownik,
      &CVindargast2::CenaNaczynie,  &CVindargast2::CenaPompa,    &CVindargast2::CenaArmatury,
      &CVindargast2::CenaPlynu,     &CVindargast2::CenaMontazu,  &CVindargast2::CenaInne,
  };
  return items;
}

bool SetCostItem(CVindargast2& design, int item, const std::string& text) {
  float CVindargast2::*member = CostItems()[static_cast<size_t>(item)];
  // The gross total is read as a float by the loan and "OBLICZ".
  const std::string& vat = design.Sheet.At(Field::Vat).text;
  const auto grossHolds = [&vat](double total) {
    return FloatHolds(ReadsAsFloat(vat) ? GrossFromNet(total, ReadFloat(vat)) : total);
  };
  const float previous = design.*member;
  const bool grossHeld = grossHolds(InstallationTotal(design));
  design.*member = ReadFloat(text);
  const double total = InstallationTotal(design);
  if (FloatHolds(total) && (grossHolds(total) || !grossHeld)) {
    FollowDesignBasis(design);
    return true;
  }
  design.*member = previous;
  return false;
}

void FollowDesignBasis(CVindargast2& design) {
  CostSheet& sheet = design.Sheet;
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

std::optional<money::Amount> PumpCostOf(const CVindargast2& design) {
  const CostSheet& sheet = design.Sheet;
  const Input& typed = sheet.At(Field::PumpCost);
  if (typed.origin != Origin::User || design.PumpCost != sheet.ComputedPumpCost())
    return design.PumpCost;
  return money::Read(typed.text);
}

std::optional<Refusal> Type(CVindargast2& design, Field field, const std::string& text) {
  // A pump cost typed holds over the computed one as it stands.
  if (field == Field::PumpCost) design.Sheet.FollowComputedPumpCost(design.PumpCost);
  return design.Sheet.Type(field, text);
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

ComputeOutcome Compute(CVindargast2& design,
                       const std::array<std::string, kCostItemCount>& itemTexts) {
  ComputeOutcome outcome;
  const auto refuse = [&design, &outcome](Stage stage, const std::optional<Refusal>& refusal) {
    outcome.stage = stage;
    outcome.refusal = refusal;
    // The figures of the last "OBLICZ" are not this one's.
    design.Costs.ClearResults();
    return outcome;
  };
  FollowDesignBasis(design);
  // Everything is read before anything is stored.
  const ComputeReading first = design.Sheet.ReadCompute();
  if (first.refusal) return refuse(Stage::Reading, first.refusal);
  // A subsidy gone with its gross total counts only once computed for this one: "Przelicz
  // Dotację" is run again, and commits on its own.
  if (design.Sheet.Ticked(Option::Loan) && !design.Sheet.Loan()) {
    if (const std::optional<Refusal> loan = design.Sheet.ComputeLoan())
      return refuse(Stage::Loan, loan);
  }

  // The cost items as their edits read, on a copy of the design.
  CVindargast2 work = design;
  for (int item = 0; item < kCostItemCount; ++item) {
    const std::string& text = itemTexts[static_cast<size_t>(item)];
    if (text.empty()) {
      if (item >= kFirstItemEmptyAsZero) work.*CostItems()[static_cast<size_t>(item)] = 0;
    } else if (!SetCostItem(work, item, text)) {
      outcome.costItem = item;
      return refuse(Stage::CostItem, std::nullopt);
    }
  }
  FollowDesignBasis(work);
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
  // The items, the record and the sheet as computed; nothing else of the design changed.
  for (float CVindargast2::*item : CostItems()) design.*item = work.*item;
  design.Costs = work.Costs;
  design.Sheet = work.Sheet;
  return outcome;
}

std::optional<CostResults> StandingResults(const CVindargast2& design) {
  // The sheet's totals as the cost items stand now, whether or not a window followed them.
  CostSheet sheet = design.Sheet;
  sheet.SetDesignBasis(design.NetTotal(), design.LiczbaKolektorow, design.CollectorArea);
  if (!sheet.ReadCompute().inputs) return std::nullopt;
  return sheet.Results();
}

bool FollowResults(CVindargast2& design) {
  const std::optional<CostResults> results = StandingResults(design);
  const std::optional<ComputeInputs> in = design.Sheet.ReadCompute().inputs;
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

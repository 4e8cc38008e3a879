#include "engine/cost_compute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"

using costs::ComputeOutcome;
using costs::Field;
using costs::Option;
using costs::Stage;

namespace {

// A design whose "OBLICZ" computes: 10000 zł of collectors counted net over 20 years, no
// inflation; heat bought per kWh (type 0) at 1 zł net with an efficiency of 100 %, so that 1000
// kWh of solar hot water a year save 1000 zł; the month's demand of 125 kWh costs 1500 zl a year.
CVindargast2 Design(const char* collectors = "10000") {
  CVindargast2 design = MakeDefaultDesign();
  for (float CVindargast2::*item : costs::CostItems()) design.*item = 0;
  design.CenaKolektory = ReadFloat(collectors);
  design.HotWaterSolarEnergy[5] = 1000;
  design.AnnualHotWaterSolarEnergy = 1000;
  design.HotWaterEnergy = 125;
  design.AnnualHeatLoss = 0;
  design.Costs.TypOgrzewania = 0;
  costs::CostSheet& sheet = design.Sheet;
  costs::FollowDesignBasis(design);
  sheet.ChooseHeating(0, {"Ciepło", "", "1.22", "100"});
  sheet.ChooseNet(true);
  sheet.Type(Field::FuelPriceNet, "1");
  sheet.Type(Field::ServiceLife, "20");
  sheet.Type(Field::Inflation, "0");
  return design;
}

// What the design holds of the inputs: a refusal changes none of it.
struct Held {
  costs::CostSheet sheet;
  std::vector<float> items;
  std::vector<float> record;
};
Held HeldOf(const CVindargast2& d) {
  Held h{d.Sheet, {}, {}};
  for (float CVindargast2::*item : costs::CostItems()) h.items.push_back(d.*item);
  const CKoszty& c = d.Costs;
  h.record = {c.FuelPrice,   c.WartoscOpalowa,  c.SprawnoscProcesu,   c.HeatPumpCop,
              c.IleDotacja,  c.IleEksploatacja, c.PumpEnergyCost,     c.IleRocznyWzrost,
              c.IleInflacja, c.IleDyskont,      c.IleCzasEksploatacji};
  for (uint8_t flag : {c.WzrostCenTakNie, c.DotacjaTakNie, c.EksploatacjaTakNie, c.KosztPompyTakNie,
                       c.DyskontTakNie, c.InflationOn, c.NPVTakNie})
    h.record.push_back(flag);
  return h;
}

// A heating type chosen with its catalogue row: calorific value, gross price, efficiency.
void ChooseHeating(CVindargast2& d, int32_t type, const char* calorific, const char* price,
                   const char* efficiency) {
  CatalogueRows fuels(static_cast<size_t>(type) + 1, std::vector<std::string>(5));
  fuels.back() = {std::to_string(type), "Paliwo", calorific, price, efficiency};
  costs::ChooseHeating(d, type, fuels);
}

}  // namespace

// Each refusal in the order "OBLICZ" meets them, with its message and field: the design keeps
// every input as it was, and the figures of the last "OBLICZ" are taken away.
TEST(CostComputeTest, RefusalsInTheirOrderChangeNoInput) {
  const struct {
    const char* name;
    std::function<void(CVindargast2&)> change;
    Stage stage;
    std::string message;
    Field field;
    int item;
  } cases[] = {
      {"an empty VAT under the gross total",
       [](CVindargast2& d) {
         d.Sheet.ChooseNet(false);
         d.Sheet.Type(Field::Vat, "");
         d.Sheet.Type(Field::FuelPriceGross, "");
       },
       Stage::Reading, "Nie podano stawki VAT: wpisz ją w pole „VAT” (%).", Field::Vat, -1},
      {"no fuel price before a service life of 0",
       [](CVindargast2& d) {
         d.Sheet.Type(Field::FuelPriceNet, "");
         d.Sheet.Type(Field::ServiceLife, "0");
       },
       Stage::Reading, "Nie podano kosztu zakupu paliwa lub energii !!!", Field::FuelPriceNet, -1},
      {"an efficiency of 0", [](CVindargast2& d) { d.Sheet.Type(Field::Efficiency, "0"); },
       Stage::Reading, "Sprawność procesu musi być większa od 0 !!!", Field::Efficiency, -1},
      {"a heat pump's COP of 0",
       [](CVindargast2& d) {
         ChooseHeating(d, costs::kHeatPump, "", "1", "0");
         d.Sheet.Type(Field::FuelPriceNet, "1");
       },
       Stage::Reading, "Współczynnik COP musi być wiekszy od 0 !!!", Field::Efficiency, -1},
      {"coal without a calorific value",
       [](CVindargast2& d) {
         ChooseHeating(d, 1, "0", "1600", "75");
         d.Sheet.Type(Field::FuelPriceNet, "1300");
       },
       Stage::Reading, "Wartość opałowa musi być większa od 0 !!!", Field::CalorificValue, -1},
      {"an empty service life before an empty inflation",
       [](CVindargast2& d) {
         d.Sheet.Type(Field::ServiceLife, "");
         d.Sheet.Type(Field::Inflation, "");
       },
       Stage::Reading, "Nie można wykonać obliczeń dla okresu eksploatacji równego 0 lat !",
       Field::ServiceLife, -1},
      {"an empty inflation that energy prices follow",
       [](CVindargast2& d) { d.Sheet.Type(Field::Inflation, ""); }, Stage::Reading,
       "'' is not a valid floating point value", Field::Inflation, -1},
      {"a pump cost the fittings give no figure for",
       [](CVindargast2& d) {
         d.Sheet.Tick(Option::PumpCost, true);
         d.Sheet.Type(Field::PumpCost, "b/d");
       },
       Stage::Reading,
       "Brak kosztu energii elektrycznej do napędu pompy: popraw dane armatury, wpisz ten koszt "
       "lub odznacz go ",
       Field::PumpCost, -1},
      {"a loan without its percentage before a cost item too large",
       [](CVindargast2& d) {
         d.Sheet.Tick(Option::Loan, true);
         d.Sheet.Type(Field::CollectorArea, "10");
         costs::TypeCostItem(d, 7, "3E38");
       },
       Stage::Loan, "Puste pole wysokość procentowa dotacji!", Field::LoanPercent, -1},
      {"installation work too large",
       [](CVindargast2& d) { EXPECT_FALSE(costs::TypeCostItem(d, 7, "3E38")); }, Stage::CostItem,
       "", Field::Vat, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 design = Design();
    ASSERT_TRUE(costs::Compute(design).Computed());
    ASSERT_TRUE(costs::StandingResults(design).has_value());
    c.change(design);
    const Held before = HeldOf(design);
    const ComputeOutcome outcome = costs::Compute(design);
    EXPECT_EQ(outcome.stage, c.stage);
    if (c.stage == Stage::CostItem) {
      EXPECT_EQ(outcome.costItem, c.item);
      EXPECT_FALSE(outcome.refusal);
    } else {
      ASSERT_TRUE(outcome.refusal);
      EXPECT_EQ(outcome.refusal->message, c.message);
      EXPECT_EQ(outcome.refusal->field, c.field);
      // Only a text that is no number gets the conversion error's box.
      EXPECT_EQ(outcome.refusal->conversion, c.message.find("is not a valid") != std::string::npos);
    }
    EXPECT_TRUE(outcome.warnings.empty());
    const Held after = HeldOf(design);
    EXPECT_TRUE(after.sheet == before.sheet);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.record, before.record);
    // The results go with an input that no longer reads; a cost item refused was not stored, so
    // the design is as it was and its results stand.
    EXPECT_EQ(costs::StandingResults(design).has_value(), c.stage == Stage::CostItem);
    EXPECT_EQ(design.Costs.PaybackYears, 0.0f);
  }
}

// Figures no float holds are refused by the inputs they come from, in the window's order; the
// options ticked without a value are told of first.
TEST(CostComputeTest, ResultsTooLargeNameTheirInputs) {
  const struct {
    const char* name;
    std::function<void(CVindargast2&)> change;
    std::vector<Field> named;
  } cases[] = {
      {"fuel price",
       [](CVindargast2& d) { d.Sheet.Type(Field::FuelPriceNet, "1E38"); },
       {Field::FuelPriceNet, Field::Efficiency}},
      {"calorific value of oil",
       [](CVindargast2& d) {
         ChooseHeating(d, 5, "1E-38", "4", "100");
         d.Sheet.Type(Field::FuelPriceNet, "1");
       },
       {Field::FuelPriceNet, Field::CalorificValue, Field::Efficiency}},
      {"fuel price over the years",
       [](CVindargast2& d) { d.Sheet.Type(Field::FuelPriceNet, "1E35"); },
       {Field::FuelPriceNet, Field::Efficiency, Field::ServiceLife, Field::Inflation}},
      {"price growth",
       [](CVindargast2& d) {
         d.Sheet.Tick(Option::Growth, true);
         d.Sheet.Type(Field::Growth, "1E30");
         d.Sheet.Tick(Option::Discount, true);
         d.Sheet.Type(Field::Discount, "0");
       },
       {Field::FuelPriceNet, Field::Efficiency, Field::ServiceLife, Field::Growth, Field::Inflation,
        Field::Discount}},
      {"upkeep",
       [](CVindargast2& d) {
         d.Sheet.Tick(Option::Upkeep, true);
         d.Sheet.Type(Field::Upkeep, "1E38");
       },
       {Field::ServiceLife, Field::Inflation, Field::Upkeep}},
      {"pump electricity",
       [](CVindargast2& d) {
         d.Sheet.Tick(Option::PumpCost, true);
         d.Sheet.Type(Field::PumpCost, "1E38");
       },
       {Field::ServiceLife, Field::Inflation, Field::PumpCost}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 design = Design();
    c.change(design);
    design.Sheet.Tick(Option::Subsidy, true);  // ticked without a value: a notice, counts 0
    design.Sheet.Type(Field::Subsidy, "");
    const Held before = HeldOf(design);
    const ComputeOutcome outcome = costs::Compute(design);
    EXPECT_EQ(outcome.stage, Stage::Results);
    EXPECT_EQ(outcome.tooLarge, c.named);
    EXPECT_FALSE(outcome.loanSubsidyTooLarge);
    ASSERT_EQ(outcome.warnings.size(), 1u);
    EXPECT_EQ(outcome.warnings[0].field, Field::Subsidy);
    EXPECT_EQ(HeldOf(design).record, before.record);
    EXPECT_FALSE(costs::StandingResults(design).has_value());
    EXPECT_FALSE(design.Sheet.Results());
  }
}

// The payback, NPV, IRR and the cost of solar heat of one cash flow: 20 savings of 1000 zł
// discounted at 5 % against the investment.
TEST(CostComputeTest, PaybackNpvRateOfReturnAndEnergyCost) {
  const double savings = 1000 * (1 - std::pow(1 / 1.05, 20)) / 0.05;
  const struct {
    const char* investment;
    float payback;
    std::optional<float> rate;
    double energyCost;
  } cases[] = {
      {"10000", 14.5f, 7.7f, 0.5},           // repaid at 7.7 %
      {"15000", 28.5f, 2.9f, 0.75},          // at 2.91 %
      {"20000", 100, 0.0f, 1.0},             // at 0 %, no more
      {"20000.01", 100, std::nullopt, 1.0},  // not even at 0 %
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.investment);
    CVindargast2 design = Design(c.investment);
    design.Sheet.Tick(Option::Npv, true);
    design.Sheet.Tick(Option::Discount, true);
    design.Sheet.Type(Field::Discount, "5");
    const ComputeOutcome outcome = costs::Compute(design);
    ASSERT_TRUE(outcome.Computed());
    EXPECT_TRUE(outcome.warnings.empty());
    const std::optional<costs::CostResults> results = design.Sheet.Results();
    ASSERT_TRUE(results);
    ASSERT_TRUE(results->npv);
    EXPECT_EQ(FixedText(*results->npv, 10, 2), FixedText(savings - ReadFloat(c.investment), 10, 2));
    EXPECT_EQ(results->irr, c.rate);
    EXPECT_FLOAT_EQ(results->paybackYears, c.payback);
    ASSERT_TRUE(results->energyCost);
    EXPECT_NEAR(*results->energyCost, c.energyCost, 1e-6);
    EXPECT_EQ(FixedText(results->sums.HotWaterSavings, 10, 2), FixedText(savings, 10, 2));
    EXPECT_EQ(results->investment, *money::Read(c.investment));
  }
}

// A compute commits the items as read, the record's mirrors of what it read, and the results
// held with their inputs; the options ticked without a value and an NPV without a discount rate
// are returned as notices, in the window's order.
TEST(CostComputeTest, ACommittedComputeAndItsNotices) {
  CVindargast2 design = Design();
  design.CenaPlynu = 250;
  design.Sheet.Tick(Option::Subsidy, true);
  design.Sheet.Type(Field::Subsidy, "");
  design.Sheet.Tick(Option::Upkeep, true);
  design.Sheet.Tick(Option::Discount, true);
  design.Sheet.Tick(Option::Npv, true);
  design.Sheet.Tick(Option::Discount, false);
  ASSERT_TRUE(costs::TypeCostItem(design, 0, "12000.37"));
  ASSERT_TRUE(costs::TypeCostItem(design, 6, ""));
  const ComputeOutcome outcome = costs::Compute(design);
  ASSERT_TRUE(outcome.Computed());
  std::vector<std::string> notices;
  for (const costs::Refusal& warning : outcome.warnings) notices.push_back(warning.message);
  EXPECT_EQ(notices, (std::vector<std::string>{
                         "Zaznaczono dotację, lecz nie podano jej wartości ",
                         "Zaznaczono koszt utrzymania instalacji, lecz nie podano jego wartości ",
                         "Nie można obliczyć NPV bez podania stopy dyskonta "}));
  EXPECT_EQ(design.CenaKolektory, 12000.37f);
  EXPECT_EQ(design.CenaPlynu, 0.0f);  // fluid emptied counts 0
  const CKoszty& c = design.Costs;
  EXPECT_TRUE(costs::StandingResults(design));
  EXPECT_FLOAT_EQ(c.IleCzasEksploatacji, 20);
  EXPECT_FLOAT_EQ(c.FuelPrice, 1);
  EXPECT_EQ(c.DotacjaTakNie, 1);
  EXPECT_EQ(c.EksploatacjaTakNie, 1);
  EXPECT_EQ(c.DyskontTakNie, 0);
  EXPECT_FLOAT_EQ(c.LifetimeHotWaterSavings, 20000);
  EXPECT_FLOAT_EQ(c.AverageCostWithoutSolar, 1500);
  const std::optional<costs::CostResults> results = design.Sheet.Results();
  ASSERT_TRUE(results);
  EXPECT_FALSE(results->npv);
  EXPECT_EQ(money::Text(results->investment), "12000.37");
  EXPECT_FLOAT_EQ(results->paybackYears, 12.5f);

  // Another value read takes the results away from the sheet and the record alike.
  design.Sheet.Type(Field::ServiceLife, "21");
  EXPECT_FALSE(costs::FollowResults(design));
  EXPECT_FALSE(costs::StandingResults(design).has_value());
  design.Sheet.Type(Field::ServiceLife, "20");
  EXPECT_TRUE(costs::FollowResults(design));
  EXPECT_FLOAT_EQ(design.Costs.LifetimeHotWaterSavings, 20000);
}

// NPV, IRR and the cost of solar heat take the investment to the grosz, also above 131072 zł,
// where a float no longer holds every grosz: 20 savings of 20000 zł discounted at 5 % against
// investments ending in odd grosze, checked by a computation of their own in grosze.
TEST(CostComputeTest, FiguresOfALargeInvestmentCountEveryGrosz) {
  const struct {
    const char* collectors;
    const char* tank;
    int64_t investment;  // grosze
  } cases[] = {
      {"100000.37", "31072", 13107237},
      {"125000.50", "125000.51", 25000101},
      {"200000.45", "149999.50", 34999995},
  };
  const int years = 20;
  const double saving = 20000;
  // The discounted savings of one rate in grosze, year by year.
  const auto savingsGrosze = [&](double rate) {
    double sum = 0;
    for (int t = 1; t <= years; ++t) sum += saving / std::pow(1 + rate / 100, t);
    return std::llround(sum * 100);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.investment);
    const double zl = static_cast<double>(c.investment) / 100;
    // A float investment would count another grosz.
    ASSERT_NE(std::llround(static_cast<double>(static_cast<float>(zl)) * 100), c.investment);
    CVindargast2 design = Design();
    design.Sheet.Type(Field::FuelPriceNet, "20");
    design.Sheet.Tick(Option::Npv, true);
    design.Sheet.Tick(Option::Discount, true);
    design.Sheet.Type(Field::Discount, "5");
    ASSERT_TRUE(costs::TypeCostItem(design, 0, c.collectors));
    ASSERT_TRUE(costs::TypeCostItem(design, 1, c.tank));
    ASSERT_TRUE(costs::Compute(design).Computed());
    const std::optional<costs::CostResults> results = design.Sheet.Results();
    ASSERT_TRUE(results);
    ASSERT_EQ(results->investment.grosze(), static_cast<double>(c.investment));

    // The NPV: the savings the window shows, in grosze, less the investment.
    const double shownSavings = results->sums.HotWaterSavings;
    ASSERT_NEAR(shownSavings, static_cast<double>(savingsGrosze(5)) / 100, 0.02);
    ASSERT_TRUE(results->npv);
    EXPECT_EQ(std::llround(*results->npv * 100), std::llround(shownSavings * 100) - c.investment);
    // The IRR: the last rate of 0, 0.1, ... % at which the savings cover the investment.
    std::optional<float> irr;
    for (int tenths = 0; tenths <= 1000 && savingsGrosze(tenths / 10.0) >= c.investment; ++tenths)
      irr = static_cast<float>(tenths) / 10;
    EXPECT_EQ(results->irr, irr);
    // The cost of a kWh: the investment over the 1000 kWh of each year.
    ASSERT_TRUE(results->energyCost);
    EXPECT_DOUBLE_EQ(*results->energyCost, zl / (1000.0 * years));
  }
}

// A cost item typed too large, or no number, changes no item: the items typed before it stay the
// design's, the refused one keeps its price and "OBLICZ" names it while it stands; the results of
// the design as it stands stand.
TEST(CostComputeTest, AnItemRefusedLeavesEveryOtherItemAndTheResults) {
  const struct {
    const char* name;
    int item;
    const char* text;
    bool throws;  // a text that is no number
  } cases[] = {
      {"installation work too large", 7, "3E38", false},
      {"other no number", 8, "12,5x", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 design = Design("10000.37");
    design.Sheet.Tick(Option::Npv, true);
    design.Sheet.Tick(Option::Discount, true);
    design.Sheet.Type(Field::Discount, "5");
    // Every item before the refused one typed anew, fluid emptied.
    const char* const typed[] = {"12000.99", "4000.01", "500.55", "300.33", "700.77", "900.09", ""};
    for (int item = 0; item < 7; ++item)
      ASSERT_TRUE(costs::TypeCostItem(design, item, typed[item]));
    ASSERT_TRUE(costs::Compute(design).Computed());
    const std::optional<costs::CostResults> results = design.Sheet.Results();
    ASSERT_TRUE(results && results->npv);
    std::vector<std::string> itemsBefore;
    for (float CVindargast2::*item : costs::CostItems())
      itemsBefore.push_back(money::Text(money::OfStored(design.*item)));

    if (c.throws) {
      EXPECT_THROW(costs::TypeCostItem(design, c.item, c.text), NumberConversionError);
      EXPECT_TRUE(costs::Compute(design).Computed());
    } else {
      EXPECT_FALSE(costs::TypeCostItem(design, c.item, c.text));
      EXPECT_EQ(costs::CostItemText(design, c.item), c.text);
      EXPECT_EQ(costs::CostItemRefusal(design, c.item),
                "Montaż: koszt (3E38 zł) daje sumę zbyt dużą do obliczenia.");
      const Held before = HeldOf(design);
      const ComputeOutcome outcome = costs::Compute(design);
      EXPECT_EQ(outcome.stage, Stage::CostItem);
      EXPECT_EQ(outcome.costItem, c.item);
      EXPECT_TRUE(HeldOf(design).sheet == before.sheet);
    }
    std::vector<std::string> itemsAfter;
    for (float CVindargast2::*item : costs::CostItems())
      itemsAfter.push_back(money::Text(money::OfStored(design.*item)));
    EXPECT_EQ(itemsAfter, itemsBefore);
    EXPECT_EQ(money::Text(design.NetTotal()), "18402.74");
    // The results of the design as it stands still stand, as computed.
    const std::optional<costs::CostResults> standing = costs::StandingResults(design);
    EXPECT_TRUE(standing);
    if (!standing) continue;
    EXPECT_EQ(standing->npv, results->npv);
    EXPECT_EQ(standing->investment, results->investment);
    EXPECT_EQ(standing->paybackYears, results->paybackYears);
  }
}

// The catalogue prices a fuel gross: a heating type picked in the cost window counts the gross
// total and the gross price from then on; one picked in the calculator leaves the choice of total
// as it was.
TEST(CostComputeTest, AHeatingTypePickedInTheCostWindowCountsTheGrossTotal) {
  const struct {
    costs::HeatingChosenIn where;
    bool net;  // the sheet counts the net total afterwards
  } cases[] = {
      {costs::HeatingChosenIn::CostWindow, false},
      {costs::HeatingChosenIn::Calculator, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.net ? "calculator" : "cost window");
    CVindargast2 d = Design();
    ASSERT_TRUE(d.Sheet.NetChosen());
    CatalogueRows fuels(3, std::vector<std::string>(5));
    fuels.back() = {"2", "Olej", "10", "3.70", "85"};
    costs::ChooseHeatingType(d, 2, fuels, c.where);
    EXPECT_EQ(d.Sheet.NetChosen(), c.net);
    EXPECT_EQ(d.Sheet.At(Field::FuelPriceGross).text, "3.70");
  }
}

// The pump's electricity cost has one value: the design's, computed or typed over it in the cost
// window. The sheet that "OBLICZ" reads shows the computed one, "b/d" while the fittings give no
// pressure drop; a typed one is the design's (the report prints it) until the next is computed.
TEST(CostComputeTest, ThePumpCostTypedOrComputedIsTheDesignsOne) {
  const struct {
    const char* name;
    std::optional<const char*> computed;  // the design's amount before
    bool missing;                         // the fittings give no pressure drop
    std::optional<const char*> typed;
    std::optional<const char*> computedAfter;
    const char* sheet;                  // what the sheet holds then
    std::optional<const char*> design;  // the design's amount then
  } cases[] = {
      {"computed", "123.45", false, {}, {}, "123.45", "123.45"},
      {"typed over it", "123.45", false, "99.5", {}, "99.5", "99.50"},
      {"typed, computed again", "123.45", false, "99.5", "200.01", "200.01", "200.01"},
      {"emptied", "123.45", false, "", {}, "", {}},
      {"no pressure drop", {}, true, {}, {}, "b/d", {}},
      {"typed without a pressure drop", {}, true, "10", {}, "10", "10.00"},
      {"emptied without a pressure drop", {}, true, "", {}, "", {}},
  };
  const auto amount = [](std::optional<const char*> text) {
    return text ? money::Read(*text) : std::nullopt;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = Design();
    d.FittingsComputed = c.missing ? 1 : 0;
    d.PumpCost = amount(c.computed);
    costs::FollowDesignBasis(d);
    if (c.typed) {
      EXPECT_FALSE(costs::Type(d, Field::PumpCost, *c.typed));
      costs::FollowDesignBasis(d);
    }
    if (c.computedAfter) {
      d.PumpCost = amount(c.computedAfter);
      costs::FollowDesignBasis(d);
    }
    EXPECT_EQ(d.Sheet.At(Field::PumpCost).text, c.sheet);
    EXPECT_EQ(costs::PumpCostOf(d), amount(c.design));
    // Typing writes the sheet alone: the design's computed amount stays the computed one.
    EXPECT_EQ(d.PumpCost, amount(c.computedAfter ? c.computedAfter : c.computed));
  }
}

namespace {

// The design of the cost items adding up to 15825.00 zł net, 19306.50 zł gross at 22 %, counted
// gross, with the loan's terms: 40 %, 6 %, 1 %, 100 zł, 24 months, 3 months, the first tax scale.
CVindargast2 LoanDesign() {
  CVindargast2 design = Design("0");
  design.LiczbaKolektorow = 4;
  design.CollectorArea = 2.5f;
  const char* const items[] = {"7560", "3200", "1250", "380", "490", "1045", "150", "1300", "450"};
  for (int item = 0; item < costs::kCostItemCount; ++item)
    EXPECT_TRUE(costs::TypeCostItem(design, item, items[item]));
  design.Sheet.ChooseNet(false);
  design.Sheet.Type(Field::FuelPriceGross, "1.22");
  const std::pair<Field, const char*> terms[] = {
      {Field::CollectorArea, "10"}, {Field::LoanPercent, "40"},     {Field::InterestRate, "6"},
      {Field::CommissionRate, "1"}, {Field::OtherLoanCosts, "100"}, {Field::LoanMonths, "24"},
      {Field::WaitingMonths, "3"}};
  for (const auto& [field, text] : terms) design.Sheet.Type(field, text);
  design.Sheet.ChooseTaxScale(0);
  return design;
}

}  // namespace

// "OBLICZ" counts the items' total: a net total typed over it gives way, in the design and in what
// it computes, while a gross total typed over an unchanged net total stays the investment.
TEST(CostComputeTest, ANetTotalTypedGivesWayToTheItemsAtCompute) {
  CVindargast2 design = LoanDesign();
  ASSERT_EQ(money::Text(design.Sheet.Sums().net), "15825.00");
  design.Sheet.Type(Field::NetTotal, "10000");
  ASSERT_EQ(money::Text(*design.Sheet.Sums().gross), "12200.00");
  ASSERT_TRUE(costs::Compute(design).Computed());
  EXPECT_FALSE(design.Sheet.TypedTotal(Field::NetTotal));
  EXPECT_EQ(design.Sheet.NetTotalText(), "15825.00");
  const std::optional<costs::CostResults> results = costs::StandingResults(design);
  ASSERT_TRUE(results);
  EXPECT_EQ(money::Text(results->investment), "19306.50");

  design.Sheet.Type(Field::GrossTotal, "18000.01");
  ASSERT_TRUE(costs::Compute(design).Computed());
  EXPECT_EQ(money::Text(costs::StandingResults(design)->investment), "18000.01");
}

// A ticked loan counts at "OBLICZ" for the gross total as it stands, whether a cost item was typed
// anew or emptied: its subsidy is computed again, never dropped without a word.
TEST(CostComputeTest, ATickedLoanCountsForTheGrossTotalAfterAnItemChanged) {
  const struct {
    const char* name;
    int item;
    const char* text;
    const char* gross;
  } cases[] = {
      {"the structure emptied", 8, "", "18757.50"},
      {"the work typed anew", 7, "3300.45", "21747.05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 design = LoanDesign();
    ASSERT_FALSE(costs::Tick(design, Option::Loan, true));
    ASSERT_TRUE(costs::Compute(design).Computed());
    const money::Amount before = costs::StandingResults(design)->subsidies;
    ASSERT_GT(before.grosze(), 0);

    ASSERT_TRUE(costs::TypeCostItem(design, c.item, c.text));
    EXPECT_FALSE(costs::StandingResults(design));
    const ComputeOutcome outcome = costs::Compute(design);
    ASSERT_TRUE(outcome.Computed());
    EXPECT_EQ(money::Text(*design.Sheet.Sums().gross), c.gross);
    const std::optional<costs::LoanOutcome> loan = design.Sheet.Loan();
    ASSERT_TRUE(loan);
    EXPECT_EQ(money::Text(loan->reading.grossBasis), c.gross);
    const std::optional<costs::CostResults> results = costs::StandingResults(design);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->subsidies, loan->result.NetSubsidyAmount);
    EXPECT_NE(results->subsidies, before);
    EXPECT_EQ(money::Text(results->investment - results->subsidies),
              money::Text(*design.Sheet.Sums().gross - loan->result.NetSubsidyAmount));
  }
}

// "OBLICZ" works on a copy: refused after it put the items' total over a typed net total and
// computed a loan's subsidy again, it leaves the design's inputs, hydraulics and cost items as
// they were, the loan and the typed total with them.
TEST(CostComputeTest, ARefusedComputeLeavesTheDesignAsItWas) {
  CVindargast2 design = LoanDesign();
  design.Hydraulics.emplace();
  design.InstallationPressureDrop = 123.5f;
  design.PumpCost = money::Read("111.67");
  ASSERT_FALSE(costs::Tick(design, Option::Loan, true));
  ASSERT_TRUE(costs::TypeCostItem(design, 7, "1400"));  // the subsidy no longer stands
  design.Sheet.Type(Field::NetTotal, "10000");
  design.Sheet.Type(Field::ServiceLife, "0");
  const Held before = HeldOf(design);
  const CVindargast2 copy = design;

  const ComputeOutcome outcome = costs::Compute(design);
  ASSERT_EQ(outcome.stage, Stage::Reading);
  EXPECT_EQ(outcome.refusal->field, Field::ServiceLife);
  const Held after = HeldOf(design);
  EXPECT_TRUE(after.sheet == before.sheet);
  EXPECT_EQ(after.items, before.items);
  EXPECT_EQ(after.record, before.record);
  EXPECT_EQ(design.Sheet.TypedTotal(Field::NetTotal), std::optional<std::string>("10000"));
  EXPECT_FALSE(design.Sheet.Loan());
  EXPECT_TRUE(design.Hydraulics.has_value());
  EXPECT_EQ(design.InstallationPressureDrop, copy.InstallationPressureDrop);
  EXPECT_EQ(design.PumpCost, copy.PumpCost);
  EXPECT_EQ(design.Thermal, copy.Thermal);
}

// A cost item as typed stands until the design prices it again; an emptied device item keeps its
// price and shows it, an emptied fluid, work or other item counts 0 and stays empty.
TEST(CostComputeTest, ATypedItemStandsUntilTheDesignPricesItAgain) {
  CVindargast2 design = LoanDesign();
  ASSERT_TRUE(costs::TypeCostItem(design, 0, "7000.0"));
  EXPECT_EQ(costs::CostItemText(design, 0), "7000.0");
  EXPECT_EQ(money::Text(design.Sheet.Sums().net), "15265.00");
  // The collectors priced again (another count): the price replaces the typed text.
  design.CenaKolektory = 9450;
  costs::FollowDesignBasis(design);
  EXPECT_EQ(costs::CostItemText(design, 0), "9450");
  EXPECT_EQ(money::Text(design.Sheet.Sums().net), "17715.00");

  ASSERT_TRUE(costs::TypeCostItem(design, 2, ""));
  EXPECT_EQ(design.CenaSterownik, 1250.0f);
  EXPECT_EQ(costs::CostItemText(design, 2), "1250");
  ASSERT_TRUE(costs::TypeCostItem(design, 6, ""));
  EXPECT_EQ(design.CenaPlynu, 0.0f);
  EXPECT_EQ(costs::CostItemText(design, 6), "");
  EXPECT_EQ(money::Text(design.Sheet.Sums().net), "17565.00");
  ASSERT_TRUE(costs::TypeCostItem(design, 6, "150"));
  EXPECT_EQ(costs::CostItemText(design, 6), "150");
}

// The one rule of what follows a change of the design, as a table of the changes the windows make
// (those of the results-clear tests of the started program), then applied to a computed design.
#include "engine/follow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design_example.h"
#include "engine/catalogue.h"
#include "engine/cost_compute.h"
#include "engine/fittings_sheet.h"
#include "engine/money.h"
#include "engine/vindargast2.h"

namespace {

using follow::Change;

// Each of the user's acts, as the windows send it: the main window sends every input it changed
// as a thermal one, and those the hydraulics read (the collectors' count, the pipes, the static
// height, the diameter, the scheme) as a fittings input too; the device windows send a collector
// or a tank as a hydraulic input, a priced device as one; the fittings window its own inputs.
TEST(FollowRule, EachChangeTakesAwayAndFollowsItsOwn) {
  const std::vector<Change> mainWindowsInput = {Change::ThermalInput};
  const std::vector<Change> mainWindowsHydraulicInput = {Change::ThermalInput,
                                                         Change::FittingsInput};
  const struct {
    const char* name;
    std::vector<Change> sent;
    bool thermalGoes;  // the compute's results, and the cost results with them
    bool hydraulicsFollow;
  } cases[] = {
      {"a persons' count typed", mainWindowsInput, true, false},
      {"the multiplicity chosen", mainWindowsInput, true, false},
      {"the pool ticked", mainWindowsInput, true, false},
      {"the circulation ticked", mainWindowsInput, true, false},
      {"another insulation", {Change::ThermalInput}, true, false},
      {"another city", {Change::ThermalInput}, true, false},
      {"a pipe length typed", mainWindowsHydraulicInput, true, true},
      {"a collectors' count typed", mainWindowsHydraulicInput, true, true},
      {"the static height typed", mainWindowsHydraulicInput, true, true},
      {"the pipe diameter chosen", mainWindowsHydraulicInput, true, true},
      {"another scheme", mainWindowsHydraulicInput, true, true},
      {"another collector", {Change::HydraulicInput}, true, true},
      {"another tank", {Change::HydraulicInput}, true, true},
      {"a structure, controller, vessel or pump", {Change::PricedDevice}, false, false},
      {"an elbow's count or price", {Change::FittingsInput}, false, true},
      {"a project opened, the factory settings, a set", {Change::Replaced}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unsigned rule = 0;
    for (Change change : c.sent) rule |= follow::Affects(change);
    EXPECT_EQ((rule & follow::kThermalResults) != 0, c.thermalGoes);
    EXPECT_EQ((rule & follow::kCostResults) != 0, c.thermalGoes);
    EXPECT_EQ((rule & follow::kHydraulics) != 0, c.hydraulicsFollow);
    // Every change may move a cost item: the installation's total or the fittings' price.
    EXPECT_NE(rule & follow::kCostItems, 0u);
  }
}

// The reference design computed, with fittings whose hydraulics and pump cost hold.
CVindargast2 ComputedWithFittings() {
  // The pump's electricity is priced from the fuel catalogue's first row.
  Catalogues.FuelCatalogue.Rows = {{"0", "Energia elektryczna", "kWh", "0.6"}};
  CVindargast2 d = design_example::MakeComputed(false, false, 1);
  d.CollectorUnitFlow = 60;
  d.CollectorUnitPressureDrop = 10;
  d.Tank1PressureLoss = 5;
  CFittings& a = d.Armatura;
  a.RodzajPolaczenia = 2;
  a.KolankoLiczba = 4;
  a.KolankoCena = 10;
  a.CenaZaMetr = 12.35f;
  d.FittingsSheet = fittings::SheetOf(a);
  d.FittingsComputed = 1;
  d.FittingsItemOfPrice = d.CenaArmatury = 0;
  d.FollowHydraulics();
  d.ComputePumpElectricityCost(d.LiczbaKolektorow, design_example::kElectricityPrice);
  return d;
}

// A fittings text as the user types it.
void Type(CVindargast2& d, int text, const char* typed) {
  d.FittingsSheet.texts[size_t(text)] = typed;
}

TEST(FollowRule, AppliedToAComputedDesign) {
  const struct {
    const char* name;
    Change change;
    std::function<void(CVindargast2&)> make;
    unsigned changed;  // what Follow says changed
  } cases[] = {
      {"a persons' count typed", Change::ThermalInput, [](CVindargast2& d) { d.LiczbaOsob += 1; },
       follow::kThermalResults | follow::kCostResults | follow::kPumpCost | follow::kCostItems},
      {"a collectors' count typed", Change::HydraulicInput,
       [](CVindargast2& d) { d.LiczbaKolektorow += 1; },
       follow::kThermalResults | follow::kCostResults | follow::kHydraulics | follow::kPumpCost |
           follow::kCostItems},
      {"an elbow count typed", Change::FittingsInput,
       [](CVindargast2& d) { Type(d, fittings::CountText(0), "45"); },
       follow::kHydraulics | follow::kPumpCost | follow::kCostItems},
      {"an elbow's price typed", Change::FittingsInput,
       [](CVindargast2& d) { Type(d, fittings::PriceText(0), "11"); },
       follow::kHydraulics | follow::kCostItems},
      {"an elbow count written as it was", Change::FittingsInput,
       [](CVindargast2& d) { Type(d, fittings::CountText(0), "4"); },
       follow::kHydraulics | follow::kCostItems},
      {"a pump of another price", Change::PricedDevice, [](CVindargast2& d) { d.CenaPompa += 100; },
       follow::kCostItems},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = ComputedWithFittings();
    ASSERT_TRUE(d.HydraulicsHold());
    ASSERT_TRUE(d.PumpCost);
    const float solar = d.AnnualHotWaterSolarEnergy;
    const float drop = d.InstallationPressureDrop;
    c.make(d);
    EXPECT_EQ(follow::Follow(d, c.change), c.changed);
    const bool thermalGoes = c.changed & follow::kThermalResults;
    EXPECT_EQ(thermal::ResultsStand(d), !thermalGoes);
    EXPECT_EQ(d.AnnualHotWaterSolarEnergy, thermalGoes ? 0.0f : solar);
    // The pump cost is that of the results that stand, for the pressure drop as it stands.
    EXPECT_EQ(d.PumpCost.has_value(), !thermalGoes);
    EXPECT_TRUE(d.HydraulicsHold());
    if ((c.changed & follow::kPumpCost) && !thermalGoes) {
      EXPECT_NE(d.InstallationPressureDrop, drop);
    }
  }
}

// An opened design gives the pump cost its compute gave, and that cost follows the changes as the
// compute's does: the pressure drop moves it, a change that takes results away takes it too.
TEST(FollowRule, AnOpenedDesignsPumpCostFollowsAsTheComputesDoes) {
  const struct {
    const char* name;
    Change change;
    std::function<void(CVindargast2&)> make;
    bool held;
  } cases[] = {
      {"nothing changed", Change::PricedDevice, [](CVindargast2&) {}, true},
      {"an elbow count typed", Change::FittingsInput,
       [](CVindargast2& d) { Type(d, fittings::CountText(0), "45"); }, true},
      {"a pump of another price", Change::PricedDevice, [](CVindargast2& d) { d.CenaPompa += 100; },
       true},
      {"another city", Change::ThermalInput, [](CVindargast2& d) { d.Uslonecznienie[6] += 10; },
       false},
      {"a collectors' count typed", Change::HydraulicInput,
       [](CVindargast2& d) { d.LiczbaKolektorow += 1; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = ComputedWithFittings();
    const money::Amount computed = *d.PumpCost;
    // As an open leaves it: no results, the file's fittings record.
    follow::ClearResults(d);
    d.Armatura = *fittings::Read(d.FittingsSheet, d.Armatura);
    d.ComputeRecordHydraulics();
    ASSERT_TRUE(d.PumpCost);
    EXPECT_EQ(*d.PumpCost, computed);
    c.make(d);
    follow::Follow(d, c.change);
    ASSERT_EQ(d.PumpCost.has_value(), c.held);
    if (!c.held) continue;
    // The amount a compute of the design as it is now gives.
    CVindargast2 again = d;
    again.ComputePumpElectricityCost(again.LiczbaKolektorow, design_example::kElectricityPrice);
    EXPECT_EQ(*d.PumpCost, *again.PumpCost);
  }
}

// A pump cost the user typed before any compute stays the design's through every change: only a
// compute gives another.
TEST(FollowRule, APumpCostTypedWithoutResultsStays) {
  const struct {
    const char* name;
    Change change;
    std::function<void(CVindargast2&)> make;
  } cases[] = {
      {"an elbow count typed", Change::FittingsInput,
       [](CVindargast2& d) { Type(d, fittings::CountText(0), "45"); }},
      {"another city", Change::ThermalInput, [](CVindargast2& d) { d.Uslonecznienie[6] += 10; }},
      {"a collectors' count typed", Change::HydraulicInput,
       [](CVindargast2& d) { d.LiczbaKolektorow += 1; }},
  };
  for (const auto& c : cases) {
    // Typed over no pump cost (results cleared), and over the one an open gave (no results, a
    // pump cost from the file's fittings).
    for (const bool opened : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (opened ? ", opened" : ", cleared"));
      CVindargast2 d = ComputedWithFittings();
      if (opened) {
        d.ThermalBasis.reset();
        costs::OpenSheet(d);
        ASSERT_TRUE(d.PumpCost);
        ASSERT_NE(money::Text(*d.PumpCost), "123.45");
      } else {
        follow::ClearResults(d);
      }
      ASSERT_FALSE(costs::Type(d, costs::Field::PumpCost, "123.45"));
      c.make(d);
      follow::Follow(d, c.change);
      const std::optional<money::Amount> pumpCost = costs::PumpCostOf(d);
      ASSERT_TRUE(pumpCost);
      EXPECT_EQ(money::Text(*pumpCost), "123.45");
    }
  }
}

// The open gives no pump cost where the compute would give none: fittings that give no pressure
// drop, an electricity price that does not read.
TEST(FollowRule, AnOpenedDesignWithoutItsFiguresHasNoPumpCost) {
  const struct {
    const char* name;
    std::function<void(CVindargast2&)> make;
  } cases[] = {
      // The last case's design puts the price back.
      {"an electricity price that is no number",
       [](CVindargast2&) { Catalogues.FuelCatalogue.Rows[0][3] = "0,6"; }},
      {"a static height the hydraulics refuse", [](CVindargast2& d) { d.WysokoscStatyczna = 25; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = ComputedWithFittings();
    follow::ClearResults(d);
    d.Armatura = *fittings::Read(d.FittingsSheet, d.Armatura);
    c.make(d);
    d.ComputeRecordHydraulics();
    EXPECT_FALSE(d.PumpCost);
    EXPECT_EQ(d.PumpElectricityCost, 0.0f);
  }
}

// A change made where no compute's results stand takes nothing away.
TEST(FollowRule, WithoutResultsNothingGoes) {
  CVindargast2 d = ComputedWithFittings();
  follow::ClearResults(d);
  d.LiczbaOsob += 1;
  EXPECT_EQ(follow::Follow(d, Change::ThermalInput), unsigned(follow::kCostItems));
  EXPECT_EQ(follow::Follow(d, Change::FittingsInput),
            unsigned(follow::kHydraulics | follow::kCostItems));
  EXPECT_FALSE(d.PumpCost);
}

}  // namespace

// The pump's electricity cost computed with the results goes from the cost sheet with them, and
// one the user typed over it; a file's stays with the file's design.
TEST(FollowRule, ThePumpCostGoesWithTheResultsAFilesStays) {
  const struct {
    const char* name;
    costs::Origin origin;
    const char* after;
  } cases[] = {
      {"computed", costs::Origin::Derived, ""},
      {"typed", costs::Origin::User, ""},
      {"a file's", costs::Origin::File, "123.45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = ComputedWithFittings();
    d.Sheet.Set(costs::Field::PumpCost, "123.45", c.origin);
    follow::ClearResults(d);
    EXPECT_EQ(d.Sheet.At(costs::Field::PumpCost).text, c.after);
  }
}

// Yearly emission reductions of the solar energy, by heating type.
#include "engine/ecology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "engine/design_error.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"

namespace {

// Each case replaces 1000 kWh of solar heat. The pollutant result is a thousandth of the first
// factor times the energy of the fuel burnt. Heat at 50 % burns 2000 kWh, so 10 x 2000 / 1000 =
// 20. For type 7 the efficiency is taken as a COP: 1000 / 4 = 250 kWh, so 0.8 x 250 = 200 and 10 x
// 250 / 1000 = 2.5.
TEST(Ecology, ReductionsByHeatingType) {
  struct Case {
    const char* name;
    int type;
    EmissionInputs in;
    float co2, so2, firstPollutant;
  };
  auto inputs = [](float efficiency, float hu, float f1, float co2, float so2, float flue,
                   float carbon, float sulphur) {
    EmissionInputs in;
    in.Efficiency = efficiency;
    in.CalorificValue = hu;
    in.Factors[0] = f1;
    in.Co2Share = co2;
    in.So2Share = so2;
    in.FlueGasVolume = flue;
    in.Carbon = carbon;
    in.Sulphur = sulphur;
    return in;
  };
  // 1000 kWh of solar heat in every case. Fuel burnt: 1000 / Hu / efficiency.
  const double coal = 1000 / 7.5 / 0.75;
  // Where carbon and sulphur are given, CO2 and SO2 come from them and the shares of 9 are
  // ignored. Oil burns 1000 / 10 / 0.8 = 125 litres, or 1250 kWh, so its pollutant is 100 x 1250 /
  // 1000 = 125. Only the coal case multiplies its factor by the flue gas volume: 5000 x 10 x 177.8
  // / 1000.
  const Case cases[] = {
      {"heat at 100 %", 0, inputs(100, 0, 10, 0.5f, 2, 0, 0, 0), 500, 2000, 10},
      {"heat at 50 %", 0, inputs(50, 0, 10, 0.5f, 2, 0, 0, 0), 1000, 4000, 20},
      {"heat pump of COP 4", 7, inputs(4, 0, 10, 0.8f, 1, 0, 0, 0), 200, 250, 2.5f},
      {"coal, factors per m3 of 10 m3/kg of flue gas", 1,
       inputs(75, 7.5f, 5000, 9, 9, 10, 70, 0.65f), static_cast<float>(0.7 * 3.66 * coal),
       static_cast<float>(0.0065 * 2000 * coal), static_cast<float>(5 * 10 * coal)},
      {"oil per litre, factors per kWh", 5, inputs(80, 10, 100, 9, 9, 99, 85, 0.2f),
       static_cast<float>(0.85 * 3.66 * 125), static_cast<float>(0.002 * 2000 * 125), 125},
      {"type 4 as shown: per kWh, no flue gas", 4, inputs(80, 5, 1200, 9, 9, 99, 50, 0.1f),
       static_cast<float>(0.5 * 3.66 * 250), static_cast<float>(0.001 * 2000 * 250), 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EmissionReduction r = ComputeEmissionReduction(c.type, 1000, c.in);
    // The tolerance is relative: a thousandth of the expected value.
    EXPECT_NEAR(r.Co2, c.co2, 1e-3 * c.co2);
    EXPECT_NEAR(r.So2, c.so2, 1e-3 * c.so2);
    EXPECT_NEAR(r.Pollutants[0], c.firstPollutant, 1e-3 * c.firstPollutant);
    // Only Factors[0] is set, so the second pollutant must stay zero.
    EXPECT_EQ(r.Pollutants[1], 0);
  }
  // Coal of 70 % carbon and 0.65 % sulphur, 7.5 kWh/kg, burnt at 75 %: 1000 kWh spare 177.8 kg of
  // it: 0.7 x 3.66 x 177.8 = 455.5 kg of CO2 and 0.0065 x 2000 x 177.8 = 2311 g of SO2.
  EmissionInputs coalInputs = inputs(75, 7.5f, 0, 0, 0, 0, 70, 0.65f);
  // All factors and shares are zero here, yet CO2 and SO2 still follow from the carbon and sulphur
  // alone.
  const EmissionReduction r = ComputeEmissionReduction(1, 1000, coalInputs);
  EXPECT_NEAR(r.Co2, 455.5, 0.1);
  EXPECT_NEAR(r.So2, 2311, 1);
}

TEST(Ecology, MeaninglessDivisorsAreRefused) {
  struct Case {
    int type;
    float efficiency, hu;
    const char* message;
  };
  // Each case gives a zero or negative divisor for its type: an efficiency, a COP or a calorific
  // value. The message is compared word for word.
  const Case cases[] = {
      {0, 0, 0, "Sprawność musi być większa od 0 !!!"},
      {7, 0, 0, "Współczynnik COP musi być wiekszy od 0 !!!"},
      {3, 75, 0, "Wartość opałowa musi być większa od 0 !!!"},
      {6, -1, 5, "Sprawność musi być większa od 0 !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EmissionInputs in;
    in.Efficiency = c.efficiency;
    in.CalorificValue = c.hu;
    try {
      ComputeEmissionReduction(c.type, 1000, in);
      // This is reached only when nothing was thrown.
      ADD_FAILURE() << "not refused";
    } catch (const DesignInputError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  EmissionInputs heat;
  heat.Efficiency = 90;  // heat needs no calorific value
  EXPECT_NO_THROW(ComputeEmissionReduction(0, 1000, heat));
}

// Typed values far beyond any fuel's give a reduction no float holds: refused by its name.
TEST(Ecology, AReductionTooLargeForAFloatIsRefused) {
  struct Case {
    const char* name;
    int type;
    EmissionInputs in;
    const char* reduction;
  };
  // Only the fourth factor is set, and it is the one the second case's message names TOC. The flue
  // gas volume is fixed at 10.
  auto with = [](float efficiency, float hu, float carbon, float factor) {
    EmissionInputs in;
    in.Efficiency = efficiency;
    in.CalorificValue = hu;
    in.Carbon = carbon;
    in.Factors[3] = factor;
    in.FlueGasVolume = 10;
    return in;
  };
  // An efficiency of 1e-36 % burns 1000 / 7.5 / 1e-38, about 1.3e40 kg, which is past a float's
  // range. The TOC case burns 2000 kWh at 50 %, so 3e38 x 2000 / 1000 = 6e38, also past it.
  const Case cases[] = {
      {"coal burnt at an efficiency near 0", 1, with(1e-36f, 7.5f, 70, 0), "CO2"},
      {"a TOC factor of 3E+38 mg/kWh of heat", 0, with(50, 0, 0, 3e38f), "TOC"},
      {"a calorific value near 0", 2, with(75, 1e-37f, 70, 0), "CO2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ComputeEmissionReduction(c.type, 1000, c.in);
      ADD_FAILURE() << "not refused";
    } catch (const DesignInputError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("Roczna redukcja emisji ") + c.reduction +
                    " jest zbyt duża do obliczenia: popraw dane na temat konwencjonalnego "
                    "systemu ogrzewania.");
    }
  }
}

TEST(Ecology, YearlySolarEnergyIncludesThePool) {
  CVindargast2 design = MakeDefaultDesign();
  for (int month = 0; month < 12; ++month) {
    design.HotWaterSolarEnergy[month] = 100;
    design.HeatingSolarEnergy[month] = month < 3 ? 10 : 0;
  }
  design.PoolSolarEnergy[6] = 55;
  // The sum is 12 months of 100 kWh of hot water, plus heating in the first three months, plus the
  // pool in July.
  EXPECT_FLOAT_EQ(YearlySolarEnergy(design), 1200 + 30 + 55);
}

// One rule decides whether the emission reduction stands, through the steps a user takes: a
// compute and the calculator's "OBLICZ", a collector less typed (the thermal results go) and
// computed (another energy), the count back typed and computed (the energy it was computed from).
TEST(Ecology, TheReductionStandsWhileTheThermalResultsItWasComputedFromDo) {
  CVindargast2 design = MakeDefaultDesign();
  // Only July's hot-water energy is left, and HoldResults records the results that the reduction
  // is then checked against.
  const auto compute = [&design](float julyEnergy) {
    std::fill(std::begin(design.HotWaterSolarEnergy), std::end(design.HotWaterSolarEnergy), 0.0f);
    design.HotWaterSolarEnergy[6] = julyEnergy;
    thermal::HoldResults(design);
  };
  // This is a typed input: the energy is cleared and the held thermal basis dropped, with no new
  // compute.
  const auto changeAnInput = [&design] {
    std::fill(std::begin(design.HotWaterSolarEnergy), std::end(design.HotWaterSolarEnergy), 0.0f);
    design.ThermalBasis.reset();
  };
  compute(1000);
  design.Costs.TypOgrzewania = 1;
  design.EcologySheet.Choose(1, {"1", "Węgiel", "7.5", "1600", "75", "10", "20", "30", "40", "50",
                                 "60", "70", "0.65", "9"});
  // A nullopt means the sheet accepted the row and computed the reduction.
  ASSERT_EQ(design.EcologySheet.Compute(1, YearlySolarEnergy(design)), std::nullopt);
  // The steps run in order, each on the design the previous step left. The reduction stands only
  // while a held basis of the same energy and the same heating type remains. Equal energy without
  // a held basis is not enough.
  const struct {
    const char* step;
    std::function<void()> act;
    bool stands;
  } steps[] = {
      {"computed", [] {}, true},
      {"a collector less typed", changeAnInput, false},
      {"a collector less computed", [&] { compute(950); }, false},
      {"the count back typed", changeAnInput, false},
      {"the count back computed", [&] { compute(1000); }, true},
      {"the thermal results of the same energy held without a compute",
       [&] { design.ThermalBasis.reset(); }, false},
      {"computed again", [&] { compute(1000); }, true},
      {"another heating type", [&] { design.Costs.TypOgrzewania = 2; }, false},
      {"the heating type back", [&] { design.Costs.TypOgrzewania = 1; }, true},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(DesignReduction(design).has_value(), s.stands) << s.step;
  }
  // After the last step, the coal reduction of 1000 kWh is again the 455.5 kg of CO2 found above.
  EXPECT_NEAR(DesignReduction(design)->Co2, 455.5, 0.1);
}

}  // namespace

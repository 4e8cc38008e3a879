/*
 * Checks a cost calculation's fuel data and prices a year of solar heat for the record's heating
 * type. ComputeFuelCosts first derives the cost u of one kWh of heat and the factor k for the
 * replaced process's efficiency, then writes the savings and the yearly costs from them. The
 * yearly heat loss comes from the linked design field, else from the global Engine. ClearResults
 * zeroes only the computed figures.
 */
#include "engine/koszty.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/cost_limit.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"

CKoszty::CKoszty(int32_t typOgrzewania, float fuelPrice, float wartoscOpalowa,
                 float sprawnoscProcesu)
    : TypOgrzewania(typOgrzewania),
      FuelPrice(fuelPrice),
      WartoscOpalowa(wartoscOpalowa),
      SprawnoscProcesu(sprawnoscProcesu) {}

// The price is checked first for every type. The heat pump then needs only a COP above 0, type 0
// only an efficiency, and every other type also a calorific value. For example, type 3 with a
// price and an efficiency of 80 but no calorific value gives CalorificValue.
FuelDataFault CheckFuelData(int32_t heatingType, const FuelData& data) {
  auto positive = [](const std::optional<float>& value) { return value && *value > 0; };
  if (!data.Price) return FuelDataFault::Price;
  if (heatingType == 7)
    return positive(data.Efficiency) ? FuelDataFault::None : FuelDataFault::HeatPumpCop;
  if (!positive(data.Efficiency)) return FuelDataFault::Efficiency;
  if (heatingType != 0 && !positive(data.CalorificValue)) return FuelDataFault::CalorificValue;
  return FuelDataFault::None;
}

void CKoszty::ClearResults() {
  for (float* value :
       {&AnnualCostWithoutSolar, &AnnualCostWithSolar, &HotWaterSaving, &HeatingSaving,
        &PaybackYears, &AnnualAmortisation, &LifetimeHotWaterSavings, &LifetimeHeatingSavings,
        &AverageHotWaterSavings, &AverageHeatingSavings, &LifetimeRunningCosts,
        &AverageRunningCosts, &AverageCostWithoutSolar, &AverageCostWithSolar})
    *value = 0;
}

// Each early -1 comes before any field is written, so the figures of the calculation before stay.
int32_t CKoszty::ComputeFuelCosts(float ew, float eh, float /*poolEnergy*/, float e) {
  // Cost u of one kWh of heat and the factor k for the replaced process's efficiency.
  float u = 0;
  double k = 1.0;
  if (TypOgrzewania == 7) {  // heat pump: electricity price over the COP
    if (!(HeatPumpCop > 0)) return -1;
    u = static_cast<float>(static_cast<double>(FuelPrice) / HeatPumpCop);
  } else {
    if (!(SprawnoscProcesu > 0)) return -1;
    // The efficiency is in %, so 80 gives k = 1 / 0.8 = 1.25.
    k = 1.0 / (static_cast<double>(SprawnoscProcesu) * 0.01);
    if (TypOgrzewania == 0) {  // heat bought per kWh
      u = FuelPrice;
    } else {
      if (!(WartoscOpalowa > 0)) return -1;
      if (TypOgrzewania == 5 || TypOgrzewania == 6) {  // per litre or per m3, kWh per unit
        u = static_cast<float>(static_cast<double>(FuelPrice) / WartoscOpalowa);
      } else {  // solid fuels bought per kg (types 1 to 4), with the catalogue's factor 0.001
        // A price of 1000 with a calorific value of 5 gives u = 1000 / 5 * 0.001 = 0.2.
        u = static_cast<float>(static_cast<double>(FuelPrice) / WartoscOpalowa * 0.001);
      }
    }
  }

  const double heatLoss = heatLoss_.source ? *heatLoss_.source : Engine.AnnualHeatLoss;
  const double netSolar = static_cast<double>(ew) - heatLoss;  // solar hot water net of losses
  // e is monthly, so the year's demand is twelve times it.
  const double yearlyDemand = static_cast<double>(e) * 12;

  const double saving = k * netSolar * u;
  // Only this saving is clamped at 0. AnnualCostWithSolar uses the unclamped net, so losses above
  // the solar energy make it exceed the cost without solar.
  HotWaterSaving = saving > 0 ? static_cast<float>(saving) : 0.0f;
  HeatingSaving = static_cast<float>(k * eh * u);
  AnnualCostWithoutSolar = static_cast<float>(k * yearlyDemand * u);
  AnnualCostWithSolar = static_cast<float>(k * (yearlyDemand - netSolar) * u);
  return 1;
}

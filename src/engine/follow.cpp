#include "engine/follow.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/catalogue.h"
#include "engine/cost_compute.h"
#include "engine/cost_sheet.h"
#include "engine/vindargast2.h"

namespace follow {

unsigned Affects(Change change) {
  switch (change) {
    case Change::ThermalInput:
      return kThermalResults | kCostResults | kCostItems;
    case Change::HydraulicInput:
      return kThermalResults | kCostResults | kHydraulics | kCostItems;
    case Change::PricedDevice:
      return kCostItems;
    case Change::FittingsInput:
      return kHydraulics | kPumpCost | kCostItems;
    case Change::Replaced:
      return kThermalResults | kCostResults | kHydraulics | kPumpCost | kCostItems;
    case Change::CostInput:
      return 0;
  }
  return 0;
}

void ClearResults(CVindargast2& d) {
  auto zero = [](auto& array) { std::fill(std::begin(array), std::end(array), 0.0f); };
  for (auto* array :
       {&d.TiltFactor, &d.OutdoorPipeLoss, &d.IndoorPipeLoss, &d.CirculationLoss,
        &d.CollectorEfficiency, &d.SolarEnergy, &d.UsefulEnergy, &d.HotWaterSolarEnergy,
        &d.HotWaterCoverage, &d.HeatingSolarEnergy, &d.PoolSolarEnergy, &d.SystemEfficiency,
        &d.TemperatureCeiling, &d.StorageShare, &d.HotShare, &d.HotEfficiency, &d.HotTemperature})
    zero(*array);
  for (auto& month : d.HeatLoss) zero(month);
  for (auto& month : d.HotClassEfficiency) zero(month);
  for (auto& month : d.StepClassEfficiency) zero(month);
  for (auto& month : d.StepTemperature) zero(month);
  for (float* value :
       {&d.HotWaterEnergy, &d.AnnualInsolation, &d.PoolEnergyDemand, &d.PoolWallLoss,
        &d.PoolSurfaceLoss, &d.EffectiveTankVolume, &d.TotalTankVolume,
        &d.AnnualHotWaterSolarEnergy, &d.AnnualHeatingSolarEnergy, &d.AnnualPoolSolarEnergy,
        &d.AnnualHeatLoss, &d.AnnualHeatingDemand, &d.AnnualHotWaterCoverage, &d.HeatingCoverage,
        &d.PoolCoverage, &d.YieldPerSquareMetre, &d.PumpElectricityCost})
    *value = 0;
  d.PumpCost.reset();
  d.ThermalBasis.reset();
  d.Costs.ClearResults();
  // Computed from the solar heat of before: they do not stand again.
  d.Sheet.DropResults();
  d.Sheet.DropLoan();
  // The pump's electricity cost computed with them goes too, and one typed over it; a file's stays
  // with the file's design.
  if (d.Sheet.At(costs::Field::PumpCost).origin != costs::Origin::File)
    d.Sheet.Set(costs::Field::PumpCost, "", costs::Origin::Defaults);
  // The next compute's cost is computed again, whatever amount the one before gave.
  d.Sheet.FollowComputedPumpCost(std::nullopt);
}

std::string ElectricityPrice() {
  const CatalogueRows& rows = Catalogues.FuelCatalogue.Rows;
  return rows.empty() || rows[0].size() < 4 ? std::string() : rows[0][3];
}

namespace {

// A pump cost the user typed in the cost window while no compute's results stand: it stays the
// design's until a compute.
bool TypedWithoutResults(const CVindargast2& design) {
  return !design.ThermalBasis.has_value() &&
         design.Sheet.At(costs::Field::PumpCost).origin == costs::Origin::User;
}

}  // namespace

unsigned Follow(CVindargast2& design, Change change) {
  // The windows showing the hydraulics and the cost items refresh whenever they may have moved
  // (writing only what differs); what goes, goes by comparing values.
  const unsigned rule = Affects(change);
  unsigned changed = rule & kCostItems;
  const std::optional<money::Amount> pumpCost = design.PumpCost;
  const float fittingsItem = design.CenaArmatury;
  // A design replaced takes every result of the one before away, a cost calculation read or not.
  if ((rule & kThermalResults) && (design.ThermalBasis.has_value() || change == Change::Replaced)) {
    ClearResults(design);
    changed |= kThermalResults | kCostResults;
  } else if ((rule & kThermalResults) && !TypedWithoutResults(design)) {
    // An opened design's pump cost goes as the compute's would.
    design.PumpElectricityCost = 0;
    design.PumpCost.reset();
  }
  if (rule & kHydraulics) {
    design.FollowHydraulics();
    changed |= kHydraulics;
    // The pump cost of the results that stand, or of the design opened, follows the
    // installation's pressure drop; a drop of 50.1 mbar for 50 gives the same amount, and the
    // cost results stand.
    if (design.ThermalBasis.has_value() ||
        (design.PumpCost.has_value() && !TypedWithoutResults(design)))
      design.ComputePumpElectricityCost(design.LiczbaKolektorow, ElectricityPrice());
  }
  if (design.PumpCost != pumpCost) changed |= kPumpCost;
  if (design.CenaArmatury != fittingsItem) changed |= kCostItems;
  costs::FollowDesignBasis(design);
  costs::FollowResults(design);
  return changed;
}

}  // namespace follow

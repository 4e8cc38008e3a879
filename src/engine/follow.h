// The one rule of what follows a change of the design: which results no longer hold and which
// derived values follow the inputs. Windows pass the change they made to the design, the rule
// takes away and computes again what it must, and says what changed, so that every window showing
// it follows the design.
#pragma once

#include <string>

class CVindargast2;

namespace follow {

// What the user or an operation changed.
enum class Change {
  // An input the thermal compute reads and the hydraulics do not: persons, hot water, the
  // multiplicity, the pool, the circulation, the angles, the insulation, the city.
  ThermalInput,
  // An input both read: the collectors' count, a pipe length, the static height, the pipe
  // diameter, the scheme, the collector, a tank.
  HydraulicInput,
  // A device the design only prices (structure, controller, vessel, pump) or a price of it.
  PricedDevice,
  // A fittings input as typed, or the hydraulic part of a main window's input (its thermal part
  // goes when the input moved from what the held results were computed with,
  // thermal::MovedFromResults): the hydraulics, the pump cost and the fittings cost item follow it.
  FittingsInput,
  // The design replaced: an open, the factory settings, a device set.
  Replaced,
  // An input of the cost sheet or the calculator, a cost item, a box or a choice of theirs: no
  // result of the compute goes; the cost results stand while what they read stands.
  CostInput,
};

// What changed, as the design's values compare.
enum Affected : unsigned {
  kThermalResults = 1u << 0,  // the compute's results went
  kHydraulics = 1u << 1,      // the hydraulic figures were computed again from the inputs
  kPumpCost = 1u << 2,        // the pump's yearly electricity cost is another
  kCostItems = 1u << 3,       // a cost item, or the installation total, may be another
  kCostResults = 1u << 4,     // the cost calculation's results went with the compute's
};

// The rule itself: what a change may take away and what follows it.
unsigned Affects(Change change);

// Applies the rule to the design after the change was stored: the compute's results (and the
// cost results and loan computed from them) go, the hydraulics are computed again from the inputs
// and, while the compute's results stand, the pump cost with them. Results go by values: a
// pressure drop that gives the same pump cost leaves it (kPumpCost only for another amount), and
// where no compute's results stand nothing goes. The cost sheet follows the design's items, its
// collectors and its pump cost, and the cost record the results that stand.
unsigned Follow(CVindargast2& design, Change change);

// Every value a compute writes back to 0, the pump cost, the cost results and the loan with them.
void ClearResults(CVindargast2& design);

// The electricity price the pump cost is computed with: row 0, column 3 of the fuel catalogue.
std::string ElectricityPrice();

}  // namespace follow

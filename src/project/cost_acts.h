// The acts of the user in the cost window, the fittings window and the ecological calculator, each
// one operation of the design: it changes the design through the engine, applies the follow rule
// and tells the notice once. The windows call these and show the design on the notice; none of
// them applies the rule or tells the notice itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/cost_compute.h"
#include "engine/ecology_sheet.h"
#include "engine/vindargast2.h"

namespace acts {

// The cost window.
// An input of the cost sheet typed; a VAT rate refused is put back, with the refusal.
std::optional<costs::Refusal> TypeCostInput(costs::Field field, const std::string& text);
// A cost item typed; false when it makes a total too large (the item keeps its price).
bool TypeCostItem(int item, const std::string& text);
// An option box clicked; the loan's ticked computes its subsidy, with the refusal of a term
// missing.
std::optional<costs::Refusal> TickCostOption(costs::Option option, bool ticked);
void ChooseNetTotal(bool net);
void ChooseTaxScale(int32_t scale);
// A heating type picked in the cost window or the calculator.
void ChooseHeatingType(int32_t type, costs::HeatingChosenIn where);
// "Przelicz Dotację": a term missing leaves the last complete subsidy standing.
std::optional<costs::Refusal> ComputeLoan();
// "OBLICZ" of the cost window.
costs::ComputeOutcome ComputeCosts();

// The fittings window.
void TypeFittingsInput(int index, const std::string& text);
// The connection chosen; false when the mixed counts exceed the collectors.
bool ChooseConnection(int32_t type);
bool TypeConnectionCount(int32_t CFittings::*count, const std::string& text);
// A collector's unit flow or pressure drop; false outside its range (nothing changes).
bool TypeCollectorUnit(float CVindargast2::*field, const std::string& text);
// "PRZELICZ": throws DesignInputError for input the hydraulics cannot use, changing nothing.
void PriceFittings();

// The ecological calculator.
void TypeEcologyInput(int input, const std::string& text);
void ChooseBoiler(int32_t type, bool automatic);
std::optional<ecology::Refusal> ComputeEcology(int32_t type, float energy);

}  // namespace acts

/*
 * Routes each act of the cost window, the fittings window and the ecological calculator to its
 * engine or sheet operation, then through design_follow::Follow with the change kind and the
 * aspects the act touched. Cost and calculator acts follow as CostInput, fittings acts as
 * FittingsInput. The operation always runs first, so the rule sees the design already changed, and
 * its return value passes back unchanged.
 */
#include "project/cost_acts.h"

#include "engine/catalogue.h"
#include "project/design_notice.h"
#include "project/follow_notice.h"

namespace acts {

namespace {

// The rule of what follows an input of the cost sheet or the calculator, and the notice.
void CostInputChanged(unsigned aspects) {
  design_follow::Follow(follow::Change::CostInput, aspects);
}

// Default 0: a fittings act adds no aspects of its own beside those the rule reports.
void FittingsInputChanged(unsigned aspects = 0) {
  design_follow::Follow(follow::Change::FittingsInput, aspects);
}

}  // namespace

std::optional<costs::Refusal> TypeCostInput(costs::Field field, const std::string& text) {
  const std::optional<costs::Refusal> refusal = costs::Type(Engine, field, text);
  // Followed and told even when the text was refused.
  CostInputChanged(project::kCostSheet);
  return refusal;
}

bool TypeCostItem(int item, const std::string& text) {
  const bool stored = costs::TypeCostItem(Engine, item, text);
  CostInputChanged(project::kCostItems);
  return stored;
}

std::optional<costs::Refusal> TickCostOption(costs::Option option, bool ticked) {
  const std::optional<costs::Refusal> refusal = costs::Tick(Engine, option, ticked);
  CostInputChanged(project::kCostSheet);
  return refusal;
}

void ChooseNetTotal(bool net) {
  Engine.Sheet.ChooseNet(net);
  CostInputChanged(project::kCostSheet);
}

void ChooseTaxScale(int32_t scale) {
  Engine.Sheet.ChooseTaxScale(scale);
  CostInputChanged(project::kCostSheet);
}

void ChooseHeatingType(int32_t type, costs::HeatingChosenIn where) {
  costs::ChooseHeatingType(Engine, type, Catalogues.FuelCatalogue.Rows, where);
  // Both aspects, since the heating type is shown in the cost sheet and in the calculator.
  CostInputChanged(project::kCostSheet | project::kEcology);
}

std::optional<costs::Refusal> ComputeLoan() {
  const std::optional<costs::Refusal> refusal = costs::ComputeLoan(Engine);
  CostInputChanged(project::kCostSheet);
  return refusal;
}

costs::ComputeOutcome ComputeCosts() {
  const costs::ComputeOutcome outcome = costs::Compute(Engine);
  CostInputChanged(project::kCostSheet);
  return outcome;
}

void TypeFittingsInput(int index, const std::string& text) {
  // Follows only when the engine took the text; a rejected one tells nothing.
  if (Engine.TypeFittingsInput(index, text)) FittingsInputChanged();
}

bool ChooseConnection(int32_t type) {
  if (!Engine.ChooseConnection(type)) return false;
  FittingsInputChanged();
  return true;
}

bool TypeConnectionCount(int32_t CFittings::*count, const std::string& text) {
  if (!Engine.TypeConnectionCount(count, text)) return false;
  FittingsInputChanged();
  return true;
}

bool TypeCollectorUnit(float CVindargast2::*field, const std::string& text) {
  const bool taken = Engine.TypeCollectorUnit(field, text);
  // Unlike the connection acts, this follows even when the value was not taken.
  FittingsInputChanged();
  return taken;
}

void PriceFittings() {
  // The price before, so the cost items are told only if pricing moved it: 1200 before and 1200
  // after tells only what the rule reports.
  const float item = Engine.CenaArmatury;
  Engine.PriceFittings();
  // The cost window's sums and the results of its last "OBLICZ" count the fittings cost item; the
  // pressure drop counts there through the pump cost, which follows it.
  FittingsInputChanged(Engine.CenaArmatury != item ? unsigned(project::kCostItems) : 0u);
}

void TypeEcologyInput(int input, const std::string& text) {
  Engine.EcologySheet.Set(input, text, costs::Origin::User);
  CostInputChanged(project::kEcology);
}

void ChooseBoiler(int32_t type, bool automatic) {
  Engine.EcologySheet.ChooseBoiler(type, automatic);
  CostInputChanged(project::kEcology);
}

std::optional<ecology::Refusal> ComputeEcology(int32_t type, float energy) {
  const std::optional<ecology::Refusal> refusal = Engine.EcologySheet.Compute(type, energy);
  // A refused calculation changes nothing: every result stays as it was.
  if (!refusal) CostInputChanged(project::kEcology);
  return refusal;
}

}  // namespace acts

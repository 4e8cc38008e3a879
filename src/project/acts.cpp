#include "project/acts.h"

#include "engine/catalogue.h"
#include "engine/choices.h"
#include "engine/follow.h"
#include "engine/set_file.h"
#include "engine/vindargast2.h"
#include "project/design_notice.h"
#include "project/device_rows.h"
#include "project/follow_notice.h"

namespace acts {

namespace {

// The fields the hydraulics read besides the compute: the collectors' count, the pipes and the
// static height. The window's other inputs leave their figures as they are.
bool HydraulicField(thermal::Field field) {
  return field == thermal::Field::Collectors || field == thermal::Field::OutdoorPipes ||
         field == thermal::Field::IndoorPipes || field == thermal::Field::StaticHeight;
}

// What a typed value moved beyond itself (the installation's total): the windows showing it
// follow.
void TellFollowing(unsigned affected) {
  if (affected != 0) project::Tell(design_follow::Aspects(affected));
}

// The results were computed from another value: they go (the engine's rule of what follows).
void FollowMoved() {
  if (thermal::MovedFromResults(Engine)) design_follow::Follow(follow::Change::ThermalInput);
}

void InputFollows(thermal::Field field) {
  FollowMoved();
  if (HydraulicField(field)) design_follow::Follow(follow::Change::FittingsInput);
}

// A set left by the user's own pick: the insulation of the set is priced from the catalogue.
void LeaveSet() {
  choices::LeaveSet(Engine, Catalogues.ThicknessCatalogue);
}

}  // namespace

choices::Record RecordOf(Device device) {
  switch (device) {
    case Device::kCollector:
      return choices::Record::kCollector;
    case Device::kController:
      return choices::Record::kController;
    case Device::kVessel:
      return choices::Record::kVessel;
    case Device::kPump:
      return choices::Record::kPump;
    case Device::kStructure:
      break;
  }
  return choices::Record::kStructure;
}

const CCatalogueTable& TableOf(Device device) {
  switch (device) {
    case Device::kCollector:
      return Catalogues.CollectorCatalogue;
    case Device::kController:
      return Catalogues.ControllerCatalogue;
    case Device::kVessel:
      return Catalogues.VesselCatalogue;
    case Device::kPump:
      return Catalogues.PumpCatalogue;
    case Device::kStructure:
      break;
  }
  return Catalogues.StructureCatalogue;
}

void TellRecordHydraulics() {
  Engine.ComputeRecordHydraulics();
  project::Tell(project::kHydraulics | project::kPumpCost | project::kCostItems);
}

void Choose(Device device) {
  switch (device) {
    case Device::kCollector:
      choices::ChooseCollector(Engine, *Engine.SelectedCollector);
      break;
    case Device::kController:
      choices::ChooseController(Engine, *Engine.SelectedController);
      break;
    case Device::kVessel:
      choices::ChooseVessel(Engine, *Engine.SelectedVessel);
      break;
    case Device::kPump:
      choices::ChoosePump(Engine, *Engine.SelectedPump);
      break;
    case Device::kStructure:
      choices::ChooseStructure(Engine, *Engine.SelectedStructure);
      break;
  }
}

// Each act holds the notice: what its steps tell goes out once, when it ends.
using Act = project::DesignNotice::Hold;

void TypeInput(thermal::Field field, const std::string& text) {
  const Act act;
  TellFollowing(thermal::Type(Engine, field, text));
  InputFollows(field);
}

void LeaveInput(thermal::Field field, const std::string& text) {
  const Act act;
  TellFollowing(thermal::Type(Engine, field, text));
}

void LeaveOutdoorPipes() {
  const Act act;
  const thermal::Basis before = thermal::BasisOf(Engine);
  TellFollowing(thermal::LeaveOutdoorPipes(Engine));
  if (thermal::BasisOf(Engine) != before) InputFollows(thermal::Field::OutdoorPipes);
}

void PickInput(thermal::Field field, const std::string& text) {
  const Act act;
  thermal::Pick(Engine, field, text);
  // The insulation window's parameter grid shows the diameter as the list does.
  if (field == thermal::Field::Diameter) {
    project::Tell(project::kInputs);
    design_follow::Follow(follow::Change::FittingsInput);
  }
  FollowMoved();
}

void PickPoolMonth(thermal::PoolMonth which, int32_t month) {
  const Act act;
  thermal::PickPoolMonth(Engine, which, month);
  FollowMoved();
}

void Tick(thermal::Option option, bool ticked) {
  const Act act;
  thermal::Tick(Engine, option, ticked);
  FollowMoved();
}

bool ChooseScheme(int32_t tanks, int32_t centralHeating) {
  const Act act;
  if (!thermal::ChooseScheme(Engine, tanks, centralHeating)) return false;
  design_follow::Follow(follow::Change::ThermalInput);
  design_follow::Follow(follow::Change::FittingsInput);  // the tanks' exchangers count there
  return true;
}

void FollowInputs() {
  const Act act;
  FollowMoved();
}

std::optional<thermal::Refusal> Compute() {
  const Act act;
  std::optional<thermal::Refusal> refusal = thermal::Compute(Engine, follow::ElectricityPrice());
  if (!refusal)
    project::Tell(project::kHydraulics | project::kPumpCost | project::kCostItems |
                  project::kResults);
  return refusal;
}

void ClearComputeResults() {
  follow::ClearResults(Engine);
  project::Tell(project::kResults);
}

void ClearResults() {
  design_follow::Follow(follow::Change::Replaced);
}

bool OpenProject(const std::string& path) {
  const Act act;
  if (Engine.ReadProjectFile(path) <= 0) return false;
  ClearResults();
  TellRecordHydraulics();
  return true;
}

bool PickDevice(Device device, int row, WarningNotifier& notifier) {
  const Act act;
  if (!choices::TakeCatalogueRow(Engine, RecordOf(device), TableOf(device), row, notifier))
    return false;
  LeaveSet();
  Choose(device);
  // The collector's flow, pressure drop and water volume count in the hydraulics and the
  // results; the other devices only price the design.
  design_follow::Follow(
      device == Device::kCollector ? follow::Change::HydraulicInput : follow::Change::PricedDevice,
      project::kDevices);
  return true;
}

bool PickTank(bool second, int row, WarningNotifier& notifier) {
  const Act act;
  if (!choices::TakeCatalogueRow(
          Engine, second ? choices::Record::kSecondTank : choices::Record::kFirstTank,
          Catalogues.TankCatalogue, row, notifier))
    return false;
  // The volume the tank is measured against, as the pick reads the inputs.
  Engine.ComputeRequiredTankVolume();
  if (second)
    choices::ChooseTankRow(Engine, choices::Tank::kSecond, *Engine.SelectedTank2, row);
  else
    choices::ChooseTankRow(Engine, choices::Tank::kFirst, *Engine.SelectedTank, row);
  LeaveSet();
  design_follow::Follow(follow::Change::HydraulicInput, project::kDevices);  // and the exchanger
  return true;
}

void StoreTankPrice() {
  const float first = Engine.CenaZasobnik, second = Engine.Tank2Price;
  Engine.StoreTankPrice();
  if (Engine.CenaZasobnik != first || Engine.Tank2Price != second)
    design_follow::Follow(follow::Change::PricedDevice, project::kDevices);
}

bool PickInsulation(int row, WarningNotifier& notifier) {
  const Act act;
  if (!choices::TakeCatalogueRow(Engine, choices::Record::kInsulation,
                                 Catalogues.InsulationCatalogue, row, notifier))
    return false;
  LeaveSet();
  choices::ChooseInsulation(Engine, *Engine.SelectedInsulation);
  // The kind is the design's from now on, however the window closes: the main window names the
  // insulation the compute uses.
  design_follow::Follow(follow::Change::ThermalInput, project::kDevices);
  return true;
}

std::optional<InsulationCosts> PickInsulationThickness(bool outdoor, float thickness, float price) {
  const Act act;
  if (auto refused = choices::ChooseInsulationThickness(Engine, outdoor, thickness, price))
    return refused;
  design_follow::Follow(follow::Change::ThermalInput, project::kDevices);
  return std::nullopt;
}

void PickCity(const std::vector<std::string>& row) {
  const Act act;
  choices::PickCity(Engine, row);
  design_follow::Follow(follow::Change::ThermalInput, project::kLocation);
}

void ApplySet(const setfile::LoadedSet& set) {
  const Act act;
  setfile::ApplySet(set, Engine);
  // The scheme that will be computed: the design's heating with the set's tanks. The main window
  // shows the set's devices and collector count, the cost window its price with the items the
  // set keeps.
  design_follow::Follow(follow::Change::Replaced,
                        project::kDevices | project::kInputs | project::kCostItems);
}

void TypeReportHeader(size_t i, const std::string& text) {
  if (Engine.Report.Type(i, text)) project::Tell(project::kReportHeader);
}

void RememberReportHeader(size_t i, bool on) {
  if (Engine.Report.Remember(i, on)) project::Tell(project::kReportHeader);
}

}  // namespace acts

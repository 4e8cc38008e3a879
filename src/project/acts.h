// The user's acts on the design, one operation each: it changes the design through the engine's
// operation, applies the rule of what follows the change and tells the notice once with all that
// changed. The windows call an act for what the user typed, picked or clicked and show the design
// on the notice; none applies the rule or tells the notice itself. What the start takes into the
// design is in project/start_acts.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/insulation_cost.h"
#include "engine/thermal_sheet.h"

class WarningNotifier;

namespace setfile {
struct LoadedSet;
}

namespace acts {

// The main window's inputs.
// A text typed into an input: the design's at once; the results go when the value moved from
// what they were computed with, and the hydraulics follow the fields they read.
void TypeInput(thermal::Field field, const std::string& text);
// An input's text stored as it stands when its field is left.
void LeaveInput(thermal::Field field, const std::string& text);
// The outdoor pipes left: a length that does not read is 1 m.
void LeaveOutdoorPipes();
// An entry picked in the diameter's or the multiplicity's list.
void PickInput(thermal::Field field, const std::string& text);
void PickPoolMonth(thermal::PoolMonth which, int32_t month);
void Tick(thermal::Option option, bool ticked);
// A scheme's button: whether the design took another scheme.
bool ChooseScheme(int32_t tanks, int32_t centralHeating);
// After any act in the main window: the results go when an input moved from what they were
// computed with.
void FollowInputs();

// "OBLICZ": the refusal, or the results with the hydraulics, the pump cost and the cost items.
std::optional<thermal::Refusal> Compute();
// The results a refused compute leaves go.
void ClearComputeResults();
// The design replaced (factory settings): every result goes.
void ClearResults();
// A project file read into the design as a whole: the results of the design before go and the
// file's fittings record gives the hydraulics. False when the file was refused (its box said
// why); the design is then as it was.
bool OpenProject(const std::string& path);

// The device windows: a device is picked as the row of its catalogue the user chose; the act
// takes the row into the design's record (a value that does not read is warned of through
// `notifier`), leaves a set and makes the device the design's. False, with nothing changed, when
// the catalogue has no such row.
enum class Device { kCollector, kController, kVessel, kPump, kStructure };
bool PickDevice(Device device, int row, WarningNotifier& notifier);
bool PickTank(bool second, int row, WarningNotifier& notifier);
// The tank window accepted: the tank cost item of the design's tanks at its scheme's count.
void StoreTankPrice();
// An insulation kind picked as a row of its catalogue.
bool PickInsulation(int row, WarningNotifier& notifier);
// A thickness picked: the costs refused when too large to compute, else none.
std::optional<InsulationCosts> PickInsulationThickness(bool outdoor, float thickness, float price);

// The location window: the city of a catalogue row picked.
void PickCity(const std::vector<std::string>& row);

// A device set read: the design takes it.
void ApplySet(const setfile::LoadedSet& set);

// The report's page header: the text of field i as typed, and whether the file remembers it.
void TypeReportHeader(size_t i, const std::string& text);
void RememberReportHeader(size_t i, bool on);

}  // namespace acts

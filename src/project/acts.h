// The user's acts on the design, one operation each: it changes the design through the engine's
// operation, applies the rule of what follows the change and tells the notice once with all that
// changed. The windows call an act for what the user typed, picked or clicked (and for what their
// building takes into the design) and show the design on the notice; none applies the rule or
// tells the notice itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/insulation_cost.h"
#include "engine/thermal_sheet.h"

namespace setfile {
struct LoadedSet;
}

namespace acts {

// The main window's inputs.
// The run's first inputs: the design's values, and the lists' entries for the diameter and the
// multiplicity.
void StartInputs(const std::string& diameter, const std::string& multiplicity);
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
// The hydraulics of the design's record, as an open or the factory settings leave it.
void ComputeRecordHydraulics();
// The inputs a file gave are the design's as read.
void TakeOpenedInputs();
// A project file read into the design as a whole: the results of the design before go and the
// file's fittings record gives the hydraulics. False when the file was refused (its box said
// why); the design is then as it was.
bool OpenProject(const std::string& path);
// The user's default settings read at the start: there are no results to take away.
bool ReadDefaults(const std::string& path);

// The device windows: the device the window's building shows is the design's (no set is left);
// a device picked leaves a set and is the design's.
enum class Device { kCollector, kController, kVessel, kPump, kStructure };
void TakeDevice(Device device);
void PickDevice(Device device);
void TakeFirstTank();
void PickTank(bool second, int row);
// The tank window accepted: the tank cost item of the design's tanks at its scheme's count.
void StoreTankPrice();
// The volume the design's hot water needs of its tanks, for the tank window to show.
void ComputeRequiredTankVolume();
// The insulation window's building: its record shows the design's thicknesses; the start price
// per metre of both sides.
void TakeInsulationThicknesses();
void StartInsulation(float price);
void PickInsulation();
// A thickness picked: the costs refused when too large to compute, else none.
std::optional<InsulationCosts> PickInsulationThickness(bool outdoor, float thickness, float price);

// The location window: the city of a catalogue row taken at the building, or picked.
void TakeCity(const std::vector<std::string>& row);
void PickCity(const std::vector<std::string>& row);

// A device set read: the design takes it.
void ApplySet(const setfile::LoadedSet& set);

// The report's page header: the text of field i as typed, and whether the file remembers it.
void TypeReportHeader(size_t i, const std::string& text);
void RememberReportHeader(size_t i, bool on);

}  // namespace acts

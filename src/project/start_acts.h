// What the start takes into the design before the user acts: the run's first inputs, the first
// records of the catalogues, the fittings' and the cost sheet's start values and the user's default
// settings. Each is one operation; start-up runs them in its order (src/app/startup.cpp), a window
// only shows what they took.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/acts.h"

class WarningNotifier;

namespace start {

// The run of this program's version: the design's first options and thicknesses.
void StartRun(int32_t versionMajor, int32_t versionMinor);
// The run's eleven catalogue tables from their files, each whole or empty, with the device count
// and the producer lists. The message of each file that is missing or cannot be used, in loading
// order: a start with one ends.
std::vector<std::string> LoadCatalogues();

// The run's first inputs: the design's values, and the lists' entries for the diameter and the
// multiplicity.
void StartInputs(const std::string& diameter, const std::string& multiplicity);

// Before a collector is chosen, the hydraulics count the unit flow and pressure drop of the
// collector catalogue's first record (checked when the catalogue was loaded).
void TakeFirstCollectorUnits();

// A device window's first row: the design's record and its choice (no set is left). False, with
// nothing changed, when the catalogue has no such row.
bool TakeDevice(acts::Device device, int row, WarningNotifier& notifier);
// The first tank of the design at its start: with one tank the first one larger than the volume
// the hot water requires, else the design's row.
bool TakeFirstTank(WarningNotifier& notifier);

// The city of a catalogue row taken as the location window's first.
void TakeCity(const std::vector<std::string>& row);

// The insulation window's devices at the start: the record of the catalogue's first insulation
// kind holds the design's thicknesses, and while the pipes are insulated both sides are priced at
// the kind's fourth listed thickness for the design's diameter (none when it lists fewer, or when
// the cost is too large to compute); the first structure goes into its record alone, as its price
// counts only once the user picks one.
void StartInsulation(WarningNotifier& notifier);

// The fittings' connection and counts of a new run.
void StartFittings();

// The cost sheet of a new run: the heating type the record names, with the fuel catalogue's data;
// the inflation of other prices counts from the start.
void StartCostSheet();

// The ecological calculator's inputs of a new run: the first fuel's, so that a save or the report
// of a calculator never shown reads them (a project opened later keeps its own).
void StartEcologySheet();

// The user's default settings read at the start: there are no results to take away. False when
// the file was refused; the design is then as it was.
bool ReadDefaults(const std::string& path);

}  // namespace start

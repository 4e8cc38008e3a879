// What the user's acts and the start's share of a device: its record in the design, its catalogue,
// its choice, and the hydraulics a read file's fittings give.
#pragma once

#include "engine/choices.h"
#include "project/acts.h"

struct CCatalogueTable;

namespace acts {

choices::Record RecordOf(Device device);
const CCatalogueTable& TableOf(Device device);
// The engine's choice of the device the design's record holds.
void Choose(Device device);
// The hydraulics of the design's fittings record, as a read file leaves them, told.
void TellRecordHydraulics();

}  // namespace acts

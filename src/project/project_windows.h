// The cost and calculator sheets' side of the project file: what the writer takes from the
// design's sheets, and what a read gives them. Plain design values: no window is read or written.
#pragma once

#include <cstdint>

#include "project/project_format.h"

class CVindargast2;

namespace project {

// The design's sheets' inputs as a project file keeps them.
WindowInputs GatherWindowInputs(const CVindargast2& design);
// The cost window's inputs a file gives, into the design's cost sheet.
void TakeCostInputs(CVindargast2& design, const WindowUpdates& updates);
// The heating types the fuel catalogue beside Engine offers.
int32_t FuelRows();

}  // namespace project

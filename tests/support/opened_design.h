// A design a test set in code, taken as an open takes the design it read: its values are its inputs
// as a file gave them, and every built window shows it.
#pragma once

#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "project/design_notice.h"

inline void ShowAsOpened() {
  thermal::TakeValues(Engine, thermal::Origin::File);
  project::Tell(project::kOpened);
}

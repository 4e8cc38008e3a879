#include "project/follow_notice.h"

#include "engine/vindargast2.h"
#include "project/design_notice.h"

namespace design_follow {

unsigned Aspects(unsigned affected) {
  unsigned aspects = 0;
  if (affected & (follow::kThermalResults | follow::kCostResults)) aspects |= project::kResults;
  if (affected & follow::kHydraulics) aspects |= project::kHydraulics;
  if (affected & follow::kPumpCost) aspects |= project::kPumpCost;
  if (affected & follow::kCostItems) aspects |= project::kCostItems;
  return aspects;
}

void Follow(follow::Change change, unsigned aspects) {
  unsigned told = aspects | Aspects(follow::Follow(Engine, change));
  // Cost results stand for the items they were computed with: another item takes them away, the
  // same one back gives them back, wherever they are shown.
  if ((told & project::kCostItems) && Engine.Sheet.HoldsResults()) told |= project::kResults;
  project::Tell(told);
}

}  // namespace design_follow

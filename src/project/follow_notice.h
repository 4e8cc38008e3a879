// A change of the design made by an act (project/acts.h, project/cost_acts.h): the engine's rule of
// what follows it is applied to the design, and every window showing what changed is told through
// the design's notice.
#pragma once

#include "engine/follow.h"

namespace design_follow {

// The notice's aspects of what the rule says changed.
unsigned Aspects(unsigned affected);

// Applies the rule to Engine for `change` and tells what changed, with `aspects` beside it.
void Follow(follow::Change change, unsigned aspects = 0);

}  // namespace design_follow

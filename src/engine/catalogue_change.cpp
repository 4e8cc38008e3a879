/*
 * Keeps the design's CataloguesChanged flag: 1 marks the set builder's device lists as behind the
 * catalogues, 0 as current.
 */
#include "engine/catalogue_change.h"

#include "engine/vindargast2.h"

namespace catalogue_change {

void Changed(CVindargast2& design) {
  design.CataloguesChanged = 1;
}

void Listed(CVindargast2& design) {
  design.CataloguesChanged = 0;
}

bool ListsBehind(const CVindargast2& design) {
  // Only exactly 1 counts as behind; any other value reads as up to date.
  return design.CataloguesChanged == 1;
}

}  // namespace catalogue_change

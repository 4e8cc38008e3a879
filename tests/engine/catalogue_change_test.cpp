// The set builder's lists of devices follow the catalogues: every change of a catalogue puts them
// behind until the builder lists them again, whatever came before.
#include "engine/catalogue_change.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/vindargast2.h"

namespace {

TEST(CatalogueChange, TheListsAreBehindFromAChangeUntilTheyAreListed) {
  enum Step { kChanged, kListed };
  const struct {
    const char* name;
    std::vector<Step> steps;
    bool behind;
  } cases[] = {
      {"nothing changed", {}, false},
      {"a record added", {kChanged}, true},
      {"two changes", {kChanged, kChanged}, true},
      {"a change listed", {kChanged, kListed}, false},
      {"listed, then changed again", {kChanged, kListed, kChanged}, true},
      {"listed twice", {kChanged, kListed, kListed}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    for (Step step : c.steps) {
      if (step == kChanged)
        catalogue_change::Changed(d);
      else
        catalogue_change::Listed(d);
    }
    EXPECT_EQ(catalogue_change::ListsBehind(d), c.behind);
  }
}

}  // namespace

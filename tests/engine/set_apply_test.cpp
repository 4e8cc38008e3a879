// A set accepted gives the design its counts, devices and price; the collectors' cost item is the
// set's collector (none: its price is the set's) or, for a set without one, the design's collector
// at the set's count, as the count typed into the main window would price it.
#include <gtest/gtest.h>

#include "engine/set_file.h"
#include "engine/vindargast2.h"

namespace {

TEST(SetApply, TheCollectorsItemFollowsTheSetsCount) {
  struct Case {
    const char* name;
    bool withCollector;
    float expected;
  };
  for (const Case& c : {Case{"the set's collector", true, 0.0f},
                        Case{"the design's collector", false, 4.0f * 1234.56f}}) {
    CVindargast2 design = MakeDefaultDesign();
    design.LiczbaKolektorow = 2;
    design.SelectedCollector->Cena = 1234.56f;
    design.CenaKolektory = 2469.12f;
    setfile::LoadedSet set;
    set.collectors = 4;
    set.tanks = 1;
    set.price = 9876.54f;
    if (c.withCollector) set.collector = CKolektor();
    setfile::ApplySet(set, design);
    EXPECT_EQ(design.LiczbaKolektorow, 4) << c.name;
    EXPECT_EQ(design.CenaZestawu, 9876.54f) << c.name;
    EXPECT_EQ(design.SetPriceMode, 1) << c.name;
    EXPECT_FLOAT_EQ(design.CenaKolektory, c.expected) << c.name;
  }
}

}  // namespace

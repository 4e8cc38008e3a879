// A set accepted gives the design its counts, devices and price; the collectors' cost item is the
// set's collector (none: its price is the set's) or, for a set without one, the design's collector
// at the set's count, as the count typed into the main window would price it.
#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/choices.h"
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

// While a set's price counts, a tank item priced again (the tank window's "Akceptuj", a scheme of
// another tank count) stays as the set left it; leaving the set prices the tanks the design holds.
// A set without a tank prices the design's tanks at the set's count.
TEST(SetApply, TheTankItemStaysAsTheSetLeftIt) {
  struct Case {
    const char* name;
    int setTanks;     // tanks the set gives
    int schemeTanks;  // the scheme's tank count then
    bool leave;       // the set left after
    float expectedItem;
    float expectedSecond;
  };
  const float first = 1234.565f, second = 2345.675f;
  for (const Case& c : {Case{"two tanks, priced again", 2, 2, false, 0.0f, 0.0f},
                        Case{"one tank, two by the scheme", 1, 2, false, 0.0f, 0.0f},
                        Case{"two tanks, one by the scheme", 2, 1, false, 0.0f, 0.0f},
                        Case{"no tank, priced again", 0, 2, false, first + second, second},
                        Case{"two tanks, then left", 2, 2, true, first + second, second},
                        Case{"one tank, then left", 1, 1, true, first, 0.0f}}) {
    CVindargast2 design = MakeDefaultDesign();
    design.LiczbaZasobnikow = 1;
    design.SelectedTank->Cena = first;
    design.SelectedTank2->Cena = second;
    design.StoreTankPrice();
    setfile::LoadedSet set;
    set.collectors = 4;
    set.tanks = c.setTanks == 0 ? 2 : c.setTanks;
    set.price = 9876.54f;
    if (c.setTanks >= 1) set.tank1 = *design.SelectedTank;
    if (c.setTanks == 2) set.tank2 = *design.SelectedTank2;
    setfile::ApplySet(set, design);
    design.LiczbaZasobnikow = c.schemeTanks;
    design.StoreTankPrice();
    if (c.leave) choices::LeaveSet(design, CCatalogueTable(6));
    EXPECT_FLOAT_EQ(design.CenaZasobnik, c.expectedItem) << c.name;
    EXPECT_FLOAT_EQ(design.Tank2Price, c.expectedSecond) << c.name;
  }
}

}  // namespace

// The choices of the design: a device chosen gives its record, its values and its cost item by one
// rule; leaving a set prices every device the design holds as choosing it would; a city chosen
// gives its climate whole, or nothing when a value does not read.
#include "engine/choices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/insulation_cost.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/set_file.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "engine/warningnotifier.h"

namespace {

const CCatalogueTable kNoThicknesses{6};

TEST(Choices, ACollectorChosenGivesItsValuesAndItsCostItem) {
  CVindargast2 d = MakeDefaultDesign();
  d.LiczbaKolektorow = 3;
  CKolektor collector;
  collector.Cena = 1234.565f;
  collector.PowierzchniaKolektora = 2.1f;
  collector.WspolczynnikLiniowy = 3.2f;
  collector.WspolczynnikKwadratowy = 0.012f;
  collector.SprawnoscOptyczna = 79.5f;
  collector.JednostkoweNatezenie = 90;
  collector.JednostkoweCisnienie = 12;
  collector.PojemnoscAbsorbera = 1.4f;
  choices::ChooseCollector(d, collector);
  EXPECT_EQ(d.SelectedCollector->Cena, collector.Cena);
  EXPECT_FLOAT_EQ(d.CenaKolektory, static_cast<float>(double(collector.Cena) * 3));
  EXPECT_EQ(d.CollectorArea, 2.1f);
  EXPECT_EQ(d.CollectorK1, 3.2f);
  EXPECT_EQ(d.CollectorK2, 0.012f);
  EXPECT_EQ(d.CollectorEta0, 79.5f);
  EXPECT_EQ(d.CollectorUnitFlow, 90);
  EXPECT_EQ(d.CollectorUnitPressureDrop, 12);
  EXPECT_EQ(d.CollectorAbsorberVolume, 1.4f);
}

TEST(Choices, ADeviceChosenGivesItsRecordAndItsCostItem) {
  CZasobnik tank;
  tank.Cena = 4321.99f;
  tank.PojemnoscZasobnika = 300;
  tank.StratyCisnienia = 2.5f;
  tank.PojemnoscWymiennika = 8.1f;
  tank.WysokoscZasobnika = 1.75f;
  tank.SrednicaZasobnika = 0.6f;
  tank.GruboscIzolacji = 50;
  const struct {
    const char* name;
    int tanks;
    void (*choose)(CVindargast2&);
    float price;                           // the record's price after the choice
    float (*item)(const CVindargast2& d);  // the cost item it prices
    float expected;
  } cases[] = {
      {"a controller", 1,
       [](CVindargast2& d) {
         CSterownik c;
         c.Cena = 987.65f;
         choices::ChooseController(d, c);
       },
       987.65f, [](const CVindargast2& d) { return d.CenaSterownik; }, 987.65f},
      {"a vessel", 1,
       [](CVindargast2& d) {
         CNaczynie v;
         v.Cena = 345.67f;
         choices::ChooseVessel(d, v);
       },
       345.67f, [](const CVindargast2& d) { return d.CenaNaczynie; }, 345.67f},
      {"a pump", 1,
       [](CVindargast2& d) {
         CPompaObiegowa p;
         p.Cena = 1234.56f;
         choices::ChoosePump(d, p);
       },
       1234.56f, [](const CVindargast2& d) { return d.CenaPompa; }, 1234.56f},
      {"a structure, the item \"other\"", 1,
       [](CVindargast2& d) {
         CKonstrukcjaWsporcza s;
         s.Cena = 2210.03f;
         choices::ChooseStructure(d, s);
       },
       2210.03f, [](const CVindargast2& d) { return d.CenaInne; }, 2210.03f},
      // The second tank counts beside the first only while the design has two.
      {"a second tank of a two-tank design", 2,
       [](CVindargast2& d) {
         CZasobnik t;
         t.Cena = 1111.11f;
         choices::ChooseTank(d, choices::Tank::kSecond, t);
       },
       1111.11f, [](const CVindargast2& d) { return d.CenaZasobnik; }, 500.25f + 1111.11f},
      {"a second tank of a one-tank design", 1,
       [](CVindargast2& d) {
         CZasobnik t;
         t.Cena = 1111.11f;
         choices::ChooseTank(d, choices::Tank::kSecond, t);
       },
       1111.11f, [](const CVindargast2& d) { return d.CenaZasobnik; }, 500.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    d.LiczbaZasobnikow = c.tanks;
    d.SelectedTank->Cena = 500.25f;
    c.choose(d);
    EXPECT_FLOAT_EQ(c.item(d), c.expected);
    const float records[] = {d.SelectedController->Cena, d.SelectedVessel->Cena,
                             d.SelectedPump->Cena, d.SelectedStructure->Cena,
                             d.SelectedTank2->Cena};
    EXPECT_EQ(std::count(std::begin(records), std::end(records), c.price), 1);
  }
  // The first tank gives what the heat losses, the simulation and the fittings read of it.
  CVindargast2 d = MakeDefaultDesign();
  d.LiczbaZasobnikow = 1;
  choices::ChooseTank(d, choices::Tank::kFirst, tank);
  EXPECT_EQ(d.SelectedTank->Cena, 4321.99f);
  EXPECT_EQ(d.CenaZasobnik, 4321.99f);
  EXPECT_EQ(d.Tank1Volume, 300);
  EXPECT_EQ(d.Tank1PressureLoss, 2.5f);
  EXPECT_EQ(d.Tank1ExchangerVolume, 8.1f);
  EXPECT_EQ(d.Tank1Height, 1.75f);
  EXPECT_EQ(d.Tank1Diameter, 0.6f);
  EXPECT_EQ(d.Tank1InsulationThickness, 50);
}

// The tank window's pick keeps the row it took, for the tank it took; the other tank's row stays.
TEST(Choices, ATankOfARowKeepsThatRow) {
  const struct {
    const char* name;
    choices::Tank which;
    int32_t first;
    int32_t second;
  } cases[] = {
      {"the first tank", choices::Tank::kFirst, 4, -1},
      {"the second tank", choices::Tank::kSecond, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    d.LiczbaZasobnikow = 2;
    d.Tank1Index = 2;
    d.Tank2Index = -1;
    CZasobnik tank;
    tank.Cena = 1999.995f;
    tank.PojemnoscZasobnika = 400;
    choices::ChooseTankRow(d, c.which, tank, 4);
    EXPECT_EQ(d.Tank1Index, c.first);
    EXPECT_EQ(d.Tank2Index, c.second);
    // The rest is the tank's choice.
    EXPECT_EQ(c.which == choices::Tank::kFirst ? d.Tank1Volume : d.Tank2Volume, 400);
    EXPECT_EQ((c.which == choices::Tank::kFirst ? d.SelectedTank : d.SelectedTank2)->Cena,
              1999.995f);
  }
}

// A set of 8 collectors and two tanks at 42 345.67 zł: every device of the set has its price.
CVindargast2 DesignOfASet() {
  CVindargast2 d = MakeDefaultDesign();
  setfile::LoadedSet set;
  set.collectors = 8;
  set.tanks = 2;
  set.price = 42345.67f;
  set.collector = CKolektor();
  set.collector->Cena = 2390.01f;
  set.tank1 = CZasobnik();
  set.tank1->Cena = 5432.10f;
  set.tank2 = CZasobnik();
  set.tank2->Cena = 4321.99f;
  set.controller = CSterownik();
  set.controller->Cena = 876.54f;
  set.vessel = CNaczynie();
  set.vessel->Cena = 345.67f;
  set.pump = CPompaObiegowa();
  set.pump->Cena = 1234.56f;
  set.structure = CKonstrukcjaWsporcza();
  set.structure->Cena = 2210.03f;
  setfile::ApplySet(set, d);
  d.CenaArmatury = 502.6f;
  d.CenaPlynu = 0;
  d.CenaMontazu = 1500;
  return d;
}

TEST(Choices, AnotherControllerEndsTheSetAndPricesEveryDeviceItHolds) {
  CVindargast2 d = DesignOfASet();
  // Retyping the count in set mode gives the greyed collectors' item no price of its own.
  EXPECT_EQ(thermal::CollectorsCostItem(d), 0);

  // The window loads the controller picked into the design's record, then leaves the set.
  d.SelectedController->Cena = 987.65f;
  choices::LeaveSet(d, kNoThicknesses);
  choices::ChooseController(d, *d.SelectedController);
  EXPECT_EQ(d.SetPriceMode, 0);
  EXPECT_FLOAT_EQ(d.CenaKolektory, 19120.08f);
  EXPECT_FLOAT_EQ(d.CenaZasobnik, 5432.10f + 4321.99f);
  EXPECT_FLOAT_EQ(d.CenaSterownik, 987.65f);
  EXPECT_FLOAT_EQ(d.CenaNaczynie, 345.67f);
  EXPECT_FLOAT_EQ(d.CenaPompa, 1234.56f);
  EXPECT_FLOAT_EQ(d.CenaInne, 2210.03f);
  // 19120.08 + 9754.09 + 987.65 + 345.67 + 1234.56 + 502.60 + 1500.00 + 2210.03
  EXPECT_EQ(d.NetTotal(), money::Amount::Grosze(3565468));
}

// A device of the price 987.655 zł chosen by `choose`.
template <typename Device, void (*choose)(CVindargast2&, const Device&)>
void ChooseAtAPrice(CVindargast2& d) {
  Device device;
  device.Cena = 987.655f;
  choose(d, device);
}

// A device the design only prices, taken while a set's price counts (the selection window's
// building takes its first row): the set's price covers it, and the net total stays the set's.
TEST(Choices, WhileASetCountsAPricedDeviceKeepsItsItem) {
  const struct {
    const char* name;
    void (*choose)(CVindargast2&);
    float (*record)(const CVindargast2& d);
    float CVindargast2::*item;
  } cases[] = {
      {"a controller", ChooseAtAPrice<CSterownik, choices::ChooseController>,
       [](const CVindargast2& d) { return d.SelectedController->Cena; },
       &CVindargast2::CenaSterownik},
      {"a vessel", ChooseAtAPrice<CNaczynie, choices::ChooseVessel>,
       [](const CVindargast2& d) { return d.SelectedVessel->Cena; }, &CVindargast2::CenaNaczynie},
      {"a pump", ChooseAtAPrice<CPompaObiegowa, choices::ChoosePump>,
       [](const CVindargast2& d) { return d.SelectedPump->Cena; }, &CVindargast2::CenaPompa},
      {"a structure", ChooseAtAPrice<CKonstrukcjaWsporcza, choices::ChooseStructure>,
       [](const CVindargast2& d) { return d.SelectedStructure->Cena; }, &CVindargast2::CenaInne},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = DesignOfASet();
    const float item = d.*c.item;
    const money::Amount total = d.NetTotal();
    c.choose(d);
    EXPECT_EQ(c.record(d), 987.655f);
    EXPECT_EQ(d.*c.item, item);
    EXPECT_EQ(d.NetTotal(), total);
    // Leaving the set prices the device the design holds.
    choices::LeaveSet(d, kNoThicknesses);
    EXPECT_EQ(d.*c.item, 987.655f);
  }
}

TEST(Choices, OutsideASetLeavingChangesNoItem) {
  CVindargast2 d = MakeDefaultDesign();
  d.SelectedController->Cena = 987.65f;
  d.CenaSterownik = 1000.01f;  // as the cost window took it
  choices::LeaveSet(d, kNoThicknesses);
  EXPECT_EQ(d.CenaSterownik, 1000.01f);
}

// A thickness catalogue of kind 7 at 28 mm (9 mm at 4.17 zł/m, 13 mm at 6.03 zł/m) and of kind 7 at
// 35 mm (13 mm at 8.91 zł/m).
CCatalogueTable Thicknesses() {
  CCatalogueTable table(6);
  table.Rows = {{"1", "7", "28", "9", "4.17", ""},
                {"2", "7", "28", "13", "6.03", ""},
                {"3", "7", "35", "13", "8.91", ""}};
  table.RowCount = 3;
  return table;
}

// Leaving a set keeps the set's insulation and its thicknesses and prices each side as a thickness
// pick would; a thickness the catalogue does not list at the design's diameter leaves its side
// without a price, shown "b/d", not as a cost of 0.
TEST(Choices, LeavingASetPricesItsInsulationAsAThicknessPick) {
  const struct {
    const char* name;
    const char* diameter;
    float outdoor, indoor;  // the set's thicknesses, mm
    float outdoorPrice, indoorPrice;
    bool outdoorUnpriced, indoorUnpriced;
    double outdoorCost, indoorCost;  // at 12.5 m outdoors and 31.3 m indoors
  } cases[] = {
      {"both listed", "28", 9, 13, 4.17f, 6.03f, false, false, 52.13, 188.74},
      {"one listed", "28", 13, 22, 6.03f, 0, false, true, 75.38, 0},
      {"another diameter", "35", 9, 13, 0, 8.91f, true, false, 0, 278.88},
      {"no thickness indoors", "28", 9, 0, 4.17f, 0, false, false, 52.13, 0},
      {"a diameter not listed", "42", 9, 13, 0, 0, true, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    d.DlugoscPrzewodowNaZewnatrz = 12.5f;
    d.DlugoscPrzewodowWewnatrz = 31.3f;
    d.PipeDiameterText = c.diameter;
    setfile::LoadedSet set;
    set.collectors = 4;
    set.tanks = 1;
    set.price = 30000.01f;
    set.insulation = CIzolacja();
    set.insulation->ID = 7;
    set.insulation->GruboscIzolacjiZew = c.outdoor;
    set.insulation->GruboscIzolacjiWew = c.indoor;
    setfile::ApplySet(set, d);
    EXPECT_EQ(d.InsulationCost, 0);  // the set's price covers it

    choices::LeaveSet(d, Thicknesses());
    EXPECT_EQ(d.SetPriceMode, 0);
    EXPECT_EQ(d.OutdoorInsulationThickness, c.outdoor);
    EXPECT_EQ(d.IndoorInsulationThickness, c.indoor);
    EXPECT_EQ(d.OutdoorInsulationPrice, c.outdoorPrice);
    EXPECT_EQ(d.IndoorInsulationPrice, c.indoorPrice);
    EXPECT_EQ(d.OutdoorInsulationUnpriced, c.outdoorUnpriced);
    EXPECT_EQ(d.IndoorInsulationUnpriced, c.indoorUnpriced);
    EXPECT_EQ(money::OfStored(d.SelectedInsulation->CenaIzolacjiZew),
              money::Amount::Grosze(static_cast<int64_t>(c.outdoorCost * 100 + 0.5)));
    EXPECT_EQ(money::OfStored(d.SelectedInsulation->CenaIzolacjiWew),
              money::Amount::Grosze(static_cast<int64_t>(c.indoorCost * 100 + 0.5)));

    // A thickness picked then prices its side again.
    EXPECT_FALSE(choices::ChooseInsulationThickness(d, false, 13, 6.03f));
    EXPECT_FALSE(d.IndoorInsulationUnpriced);
  }
}

// The insulation of a design outside a set keeps its prices when a set is left: none was covered.
TEST(Choices, LeavingASetWithoutAnInsulationKeepsTheDesignsPrices) {
  CVindargast2 d = MakeDefaultDesign();
  d.PipeDiameterText = "28";
  d.SelectedInsulation->ID = 7;
  d.DlugoscPrzewodowNaZewnatrz = 12.5f;
  d.OutdoorInsulationThickness = 22;  // not listed, priced by an earlier catalogue
  d.OutdoorInsulationPrice = 5.55f;
  PriceInsulation(d);
  setfile::LoadedSet set;
  set.collectors = 4;
  set.tanks = 1;
  set.price = 30000.01f;
  setfile::ApplySet(set, d);
  choices::LeaveSet(d, Thicknesses());
  EXPECT_EQ(d.OutdoorInsulationPrice, 5.55f);
  EXPECT_FALSE(d.OutdoorInsulationUnpriced);
  EXPECT_EQ(money::OfStored(d.SelectedInsulation->CenaIzolacjiZew), money::Amount::Grosze(6938));
}

TEST(Choices, AnInsulationKindChosenTakesTheThicknessesAndTheirCostsAway) {
  CVindargast2 d = DesignOfASet();
  d.Izolacja = 0;
  d.OutdoorInsulationThickness = d.IndoorInsulationThickness = 32;
  d.OutdoorInsulationPrice = d.IndoorInsulationPrice = 12.34f;
  CIzolacja insulation;
  insulation.Lambda = 0.035f;
  choices::ChooseInsulation(d, insulation);
  EXPECT_EQ(d.SelectedInsulation->Lambda, 0.035f);
  EXPECT_EQ(d.InsulationLambda, 0.035f);
  EXPECT_EQ(d.Izolacja, 1);
  EXPECT_EQ(d.SetPriceMode, 0);
  EXPECT_FLOAT_EQ(d.CenaNaczynie, 345.67f) << "the set left";
  EXPECT_EQ(d.OutdoorInsulationThickness, 0);
  EXPECT_EQ(d.IndoorInsulationThickness, 0);
  EXPECT_EQ(d.InsulationCost, 0);
}

TEST(Choices, AThicknessChosenIsTakenWithItsPriceOrRefusedWhole) {
  const struct {
    const char* name;
    bool outdoor;
    float price;
    bool taken;
  } cases[] = {
      {"outdoors", true, 10.015f, true},
      {"indoors", false, 7.5f, true},
      {"a cost too large, outdoors", true, 3e38f, false},
      {"a cost too large, indoors", false, 3e38f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    d.Izolacja = 1;
    d.DlugoscPrzewodowNaZewnatrz = 10;
    d.DlugoscPrzewodowWewnatrz = 20;
    d.OutdoorInsulationThickness = d.IndoorInsulationThickness = 13;
    d.OutdoorInsulationPrice = d.IndoorInsulationPrice = 2;
    ASSERT_TRUE(PriceInsulation(d));
    const float cost = d.InsulationCost;
    const auto refused = choices::ChooseInsulationThickness(d, c.outdoor, 40, c.price);
    EXPECT_EQ(!refused.has_value(), c.taken);
    const float thickness = c.outdoor ? d.OutdoorInsulationThickness : d.IndoorInsulationThickness;
    const float price = c.outdoor ? d.OutdoorInsulationPrice : d.IndoorInsulationPrice;
    EXPECT_EQ(thickness, c.taken ? 40 : 13);
    EXPECT_EQ(price, c.taken ? c.price : 2);
    if (c.taken)
      EXPECT_NE(d.InsulationCost, cost);
    else
      EXPECT_EQ(d.InsulationCost, cost);
  }
}

std::vector<std::string> CityRow() {
  std::vector<std::string> row(39, "1");
  row[choices::kCityId] = "17";
  row[choices::kCityName] = "Zielona Góra";
  row[choices::kCityLatitude] = "51.9";
  for (int m = 0; m < 12; ++m) {
    row[size_t(choices::kCityInsolation + m)] = GeneralText(20 + m, 15, 0);
    row[size_t(choices::kCityTemperature + m)] = GeneralText(m - 3, 15, 0);
    row[size_t(choices::kCitySunshine + m)] = GeneralText(40 + m, 15, 0);
  }
  return row;
}

TEST(Choices, ACityChosenGivesItsClimateWhole) {
  CVindargast2 d = MakeDefaultDesign();
  choices::ChooseCity(d, CityRow());
  EXPECT_EQ(d.IDMiasta, 17);
  EXPECT_EQ(d.CityName, "Zielona Góra");
  EXPECT_FLOAT_EQ(d.SzerokoscGeograficzna, 51.9f);
  EXPECT_EQ(d.Naslonecznienie[11], 31);
  EXPECT_EQ(d.Temperatura[0], -3);
  EXPECT_EQ(d.Uslonecznienie[5], 45);
}

// The user's pick replaces a project's city; the city the design starts with does not.
TEST(Choices, ACityPickedEndsTheProjectAsRead) {
  const struct {
    const char* name;
    void (*choose)(CVindargast2&, const std::vector<std::string>&);
    uint8_t projectLoaded;
  } cases[] = {
      {"picked", choices::PickCity, 0},
      {"taken at the start", choices::ChooseCity, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    d.ProjectLoaded = 1;
    c.choose(d, CityRow());
    EXPECT_EQ(d.IDMiasta, 17);
    EXPECT_EQ(d.ProjectLoaded, c.projectLoaded);
  }
  // A pick of a city whose values do not read is no pick: the project stays as read.
  CVindargast2 d = MakeDefaultDesign();
  d.ProjectLoaded = 1;
  std::vector<std::string> row = CityRow();
  row[choices::kCityLatitude] = "x";
  EXPECT_THROW(choices::PickCity(d, row), NumberConversionError);
  EXPECT_EQ(d.ProjectLoaded, 1);
}

TEST(Choices, ACityWithAValueThatDoesNotReadChangesNothing) {
  const struct {
    const char* name;
    size_t column;
  } cases[] = {
      {"the last month's sunshine", size_t(choices::kCitySunshine + 11)},
      {"the latitude", size_t(choices::kCityLatitude)},
      {"the id", size_t(choices::kCityId)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    choices::ChooseCity(d, CityRow());
    std::vector<std::string> row = CityRow();
    row[choices::kCityName] = "Kalisz";
    row[size_t(choices::kCityTemperature)] = "9";
    row[c.column] = "4,5";
    EXPECT_THROW(choices::ChooseCity(d, row), NumberConversionError);
    EXPECT_EQ(d.CityName, "Zielona Góra");
    EXPECT_EQ(d.Temperatura[0], -3);
    EXPECT_EQ(d.IDMiasta, 17);
  }
}

// Before a collector is chosen the hydraulics count the catalogue's first collector: both values,
// or neither with the field named when one does not read.
TEST(Choices, TheFirstCataloguedCollectorGivesItsUnitsWholeOrNotAtAll) {
  const std::vector<std::string> names = {"id", "a", "b", "c", "d", "e", "f", "przeplyw", "spadek"};
  const struct {
    const char* name;
    std::vector<std::string> first;
    const char* error;  // none: taken
  } cases[] = {
      {"both read", {"1", "", "", "", "", "", "", "0.5", "12.25"}, nullptr},
      {"a drop that is no number",
       {"1", "", "", "", "", "", "", "0.5", "x"},
       "pole „spadek” pierwszego rekordu zawiera „x”, a nie liczbę"},
      {"a record without the drop",
       {"1", "", "", "", "", "", "", "0.5"},
       "pole „spadek” pierwszego rekordu zawiera „”, a nie liczbę"},
      {"a flow that is no number",
       {"1", "", "", "", "", "", "", "", "12.25"},
       "pole „przeplyw” pierwszego rekordu zawiera „”, a nie liczbę"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCatalogueTable table(9);
    table.Rows = {c.first, {"2", "", "", "", "", "", "", "9", "9"}};
    table.RowCount = 2;
    CVindargast2 d = MakeDefaultDesign();
    d.CollectorUnitFlow = 7;
    d.CollectorUnitPressureDrop = 7;
    if (c.error == nullptr) {
      choices::CheckFirstCollectorUnits(table, names);
      choices::TakeFirstCollectorUnits(d, table, names);
      EXPECT_FLOAT_EQ(d.CollectorUnitFlow, 0.5f);
      EXPECT_FLOAT_EQ(d.CollectorUnitPressureDrop, 12.25f);
      continue;
    }
    try {
      choices::TakeFirstCollectorUnits(d, table, names);
      ADD_FAILURE() << "taken";
    } catch (const CatalogueError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    // The catalogue's check at its loading refuses it alike.
    try {
      choices::CheckFirstCollectorUnits(table, names);
      ADD_FAILURE() << "checked";
    } catch (const CatalogueError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_EQ(d.CollectorUnitFlow, 7);
    EXPECT_EQ(d.CollectorUnitPressureDrop, 7);
  }
}

struct NoWarnings : WarningNotifier {
  void Warn(const std::string& caption, const std::string& text) override {
    ADD_FAILURE() << caption << ": " << text;
  }
};

// A catalogue row picked goes into the design's record of its kind with its index and id; a row the
// table does not have changes nothing.
TEST(Choices, ACatalogueRowGoesIntoItsRecordWithItsIndex) {
  // Three rows of every cell a number, the id 11, 12 and 13; the table says it holds four.
  const auto table = [](int columns) {
    CCatalogueTable t(columns);
    for (int row = 0; row < 3; ++row)
      t.Rows.push_back(std::vector<std::string>(size_t(columns), std::to_string(11 + row)));
    t.Rows.push_back({});
    t.RowCount = 5;
    return t;
  };
  const CCatalogueTable controllers = table(15), tanks = table(16);
  const struct {
    const char* name;
    choices::Record record;
    const CCatalogueTable* table;
    int row;
    bool taken;
    int32_t CVindargast2::*index;
    std::function<int32_t(const CVindargast2&)> id;
  } cases[] = {
      {"a controller", choices::Record::kController, &controllers, 1, true,
       &CVindargast2::ControllerIndex,
       [](const CVindargast2& d) { return d.SelectedController->ID; }},
      {"the first tank", choices::Record::kFirstTank, &tanks, 2, true, &CVindargast2::Tank1Index,
       [](const CVindargast2& d) { return d.SelectedTank->ID; }},
      {"the second tank", choices::Record::kSecondTank, &tanks, 0, true, &CVindargast2::Tank2Index,
       [](const CVindargast2& d) { return d.SelectedTank2->ID; }},
      {"no row", choices::Record::kController, &controllers, -1, false,
       &CVindargast2::ControllerIndex,
       [](const CVindargast2& d) { return d.SelectedController->ID; }},
      {"an empty row", choices::Record::kFirstTank, &tanks, 3, false, &CVindargast2::Tank1Index,
       [](const CVindargast2& d) { return d.SelectedTank->ID; }},
      {"a row counted but not held", choices::Record::kSecondTank, &tanks, 4, false,
       &CVindargast2::Tank2Index, [](const CVindargast2& d) { return d.SelectedTank2->ID; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = MakeDefaultDesign();
    d.ControllerIndex = d.Tank1Index = d.Tank2Index = 7;
    d.SelectedController->ID = d.SelectedTank->ID = d.SelectedTank2->ID = 77;
    d.SelectedTank->Model = "przed";
    NoWarnings notifier;
    EXPECT_EQ(choices::TakeCatalogueRow(d, c.record, *c.table, c.row, notifier), c.taken);
    EXPECT_EQ(d.*c.index, c.taken ? c.row : 7);
    EXPECT_EQ(c.id(d), c.taken ? 11 + c.row : 77);
    // The other records stay as they were.
    EXPECT_EQ(d.SelectedController->ID == 77, c.record != choices::Record::kController || !c.taken);
    EXPECT_EQ(d.SelectedTank->Model == "przed",
              c.record != choices::Record::kFirstTank || !c.taken);
  }
}

}  // namespace

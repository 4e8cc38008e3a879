// The thermal sheet and "OBLICZ" of the main window, without a window: what a typed text does to
// the design, the refusals in their order with their field, all or nothing, and the results held
// with the inputs they were computed from.
#include "engine/thermal_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "design_example.h"
#include "engine/follow.h"
#include "engine/insulation_cost.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"

namespace {

using thermal::Field;

// The reference design as an open gives it: every input a text of its value.
CVindargast2 Opened() {
  CVindargast2 d = design_example::Make();
  d.LiczbaKolektorow = 6;
  thermal::TakeValues(d, thermal::Origin::File);
  return d;
}

std::string Describe(const std::optional<thermal::Refusal>& refusal) {
  if (!refusal) return "no refusal";
  return refusal->message + " / focus " +
         (refusal->focus ? std::to_string(static_cast<int>(*refusal->focus)) : "none") +
         (refusal->titled ? "" : " / untitled");
}

TEST(ThermalSheet, AnOpenedDesignsTextsReadBackAsItsValues) {
  CVindargast2 d = Opened();
  d.TemperaturaCieplejWody = 45.3f;
  d.BasenDlugosc = 12.25f;
  thermal::TakeValues(d, thermal::Origin::File);
  EXPECT_EQ(d.Thermal.At(Field::HotWater).text, "45.3");
  EXPECT_EQ(d.Thermal.At(Field::HotWater).origin, thermal::Origin::File);
  EXPECT_EQ(d.Thermal.At(Field::Collectors).text, "6");
  for (const thermal::FieldRow& row : thermal::Rows()) {
    SCOPED_TRACE(row.name);
    const std::string& text = d.Thermal.At(row.field).text;
    if (row.real != nullptr)
      EXPECT_EQ(ReadFloat(text), d.*row.real);
    else
      EXPECT_EQ(ReadInt(text), d.*row.whole);
  }
}

TEST(ThermalSheet, ATypedTextIsTheDesignsValueAsItsRowSays) {
  struct Case {
    const char* name;
    Field field;
    const char* text;
    float CVindargast2::*value;
    float expected;  // the value before stays: the sentinel 7
  };
  const Case cases[] = {
      {"a temperature typed", Field::HotWater, "55.5", &CVindargast2::TemperaturaCieplejWody,
       55.5f},
      {"a hot water temperature emptied is 0", Field::HotWater, "",
       &CVindargast2::TemperaturaCieplejWody, 0},
      {"a circulation time emptied is 0", Field::CirculationHours, "",
       &CVindargast2::CzasPracyPompyCyrkulacyjnej, 0},
      {"a daily use emptied keeps its value", Field::DailyUse, "", &CVindargast2::DCWU, 7},
      {"a pool length is read by the compute", Field::PoolLength, "25", &CVindargast2::BasenDlugosc,
       7},
      {"a storage factor typed into its list is read by the compute", Field::Multiplicity, "2.5",
       &CVindargast2::WspolczynnikKrotnosci, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = Opened();
    d.*c.value = 7;
    thermal::Type(d, c.field, c.text);
    EXPECT_EQ(d.Thermal.At(c.field).text, c.text);
    EXPECT_EQ(d.Thermal.At(c.field).origin, thermal::Origin::User);
    EXPECT_FLOAT_EQ(d.*c.value, c.expected);
  }
  // A text that is no number is kept as typed; the value stays and the error is raised.
  CVindargast2 d = Opened();
  const int32_t persons = d.LiczbaOsob;
  EXPECT_THROW(thermal::Type(d, Field::Persons, "4x"), NumberConversionError);
  EXPECT_EQ(d.Thermal.At(Field::Persons).text, "4x");
  EXPECT_EQ(d.LiczbaOsob, persons);
  // A pick is the list's value at once.
  thermal::Pick(d, Field::Diameter, "28");
  EXPECT_EQ(d.SrednicaPrzewodu, 28);
}

TEST(ThermalCompute, RefusesARequiredInputLeftEmptyInItsOrderWithItsField) {
  struct Case {
    Field field;
    const char* message;
  };
  // The order of the checks: emptying a field and every one after it names the field.
  const Case cases[] = {
      {Field::Collectors, "Nie podałeś liczby kolektorów"},
      {Field::Tilt, "Nie podałeś konta beta "},
      {Field::Azimuth, "Nie podałeś konta gamma "},
      {Field::ColdWater, "Nie podałeś temperatury wody w sieci "},
      {Field::HotWater, "Nie podałeś temperatury ciepłej wody "},
      {Field::Persons, "Nie podałeś liczby osób "},
      {Field::DailyUse, "Nie podałeś dziennego zużycia wody na osobę  "},
      {Field::TankTemperature, "Nie podałeś temperatury wody w zasobniku  "},
      {Field::Supply, "Nie podałeś temperatury zasilana CO  "},
      {Field::Return, "Nie podałeś temperatury powrotu CO  "},
      {Field::BuildingArea, "Nie podałeś powierzchni budynku  "},
      {Field::BuildingDemand, "Nie podałeś zapotrzebowania budynku na energie  "},
  };
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].message);
    CVindargast2 d = Opened();
    for (size_t later = k; later < std::size(cases); ++later)
      thermal::Type(d, cases[later].field, "");
    const CVindargast2 before = d;
    const std::optional<thermal::Refusal> refusal = thermal::Compute(d, "0.6");
    EXPECT_EQ(refusal, (thermal::Refusal{cases[k].message, cases[k].field, true}))
        << Describe(refusal);
    EXPECT_FALSE(thermal::ResultsStand(d));
    EXPECT_EQ(design_example::ResultBits(d), design_example::ResultBits(before));
  }
}

TEST(ThermalCompute, RefusesAValueOutOfRangeWithItsMessageAndField) {
  struct Case {
    const char* name;
    Field field;
    const char* text;
    const char* message;
    std::optional<Field> focus;
    bool titled = true;
  };
  const char* const kPersons = "Liczba osoób ma się zawierać w przedziale 1-5000 !!!";
  const char* const kHotWater =
      "Temperatura ciepłej wody musi sie mieścić w zakresie 20-70 stopni Celsjusza";
  const Case cases[] = {
      {"tilt 90", Field::Tilt, "90",
       "Parametry ustawienia kolektora są błędne\npochylenie nie może przekraczać 89 odchylenie "
       "od S 90!",
       std::nullopt},
      {"return above supply", Field::Return, "80",
       "Temperatura powrotu nie może być większa od temperatury zasilania!", std::nullopt},
      {"no static height", Field::StaticHeight, "",
       "Proszę podać długości przewodów oraz wysokość statyczną", std::nullopt, false},
      {"persons 0", Field::Persons, "0", kPersons, Field::Persons},
      {"persons 5001", Field::Persons, "5001", kPersons, Field::Persons},
      {"persons 5000 pass, the cold water 16 does not", Field::ColdWater, "16",
       "Temperatura zimnej wody musi się zawierać w przedziale 1-15 !!!", std::nullopt},
      {"hot water 19.9", Field::HotWater, "19.9", kHotWater, Field::HotWater},
      {"hot water 71", Field::HotWater, "71", kHotWater, Field::HotWater},
      {"daily use 201", Field::DailyUse, "201",
       "Dzienne zużycie ciepłej wody użytkowej\nmusi się mieścić w zakresie 5-200 litrów !!!",
       Field::DailyUse},
      {"tank surroundings emptied", Field::TankAmbient, "",
       "Temperatura otoczenia zasobnika musi być w zakresie 15-25 stopni Celsjusza !!!",
       Field::TankAmbient},
      {"tank 24", Field::TankTemperature, "24",
       "Temperatura maksymalna w zasobniku\nnie może być mniejsza niż 25C i nie większa niż 90C",
       Field::TankTemperature},
      {"no building area", Field::BuildingArea, "0", "Powierzchnia budynku nie może wynosić 0 ",
       std::nullopt},
      {"no collectors", Field::Collectors, "0", "Liczba kolektorów nie może wynosić 0 ",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = Opened();
    thermal::Type(d, Field::Persons, "5000");
    thermal::Type(d, c.field, c.text);
    const CVindargast2 before = d;
    const std::optional<thermal::Refusal> refusal = thermal::Compute(d, "0.6");
    EXPECT_EQ(refusal, (thermal::Refusal{c.message, c.focus, c.titled})) << Describe(refusal);
    EXPECT_FALSE(thermal::ResultsStand(d));
    EXPECT_EQ(design_example::ResultBits(d), design_example::ResultBits(before));
  }
}

TEST(ThermalCompute, ATextThatIsNoNumberChangesNothing) {
  CVindargast2 d = Opened();
  ASSERT_EQ(thermal::Compute(d, "0.6"), std::nullopt);
  d.Thermal.Set(Field::PoolDepth, "1,5", thermal::Origin::User);
  d.Basen = 1;
  const CVindargast2 before = d;
  EXPECT_THROW(thermal::Compute(d, "0.6"), NumberConversionError);
  EXPECT_EQ(design_example::ResultBits(d), design_example::ResultBits(before));
  EXPECT_EQ(d.ThermalBasis, before.ThermalBasis);
}

TEST(ThermalCompute, CommitsTheEnginesRunAndHoldsItWithItsInputs) {
  CVindargast2 d = Opened();
  CVindargast2 expected = d;
  design_example::Run(expected, "0.6");

  thermal::Type(d, Field::Tilt, "45.0");  // read as the 45 the file gave
  ASSERT_EQ(thermal::Compute(d, "0.6"), std::nullopt);
  EXPECT_TRUE(thermal::ResultsStand(d));
  EXPECT_EQ(design_example::ResultBits(d), design_example::ResultBits(expected));
  EXPECT_EQ(d.Sheet.At(costs::Field::CollectorArea).text, "12.00");

  // The same value written another way moves nothing; another value does, and back it stands.
  thermal::Type(d, Field::Tilt, "45");
  EXPECT_FALSE(thermal::MovedFromResults(d));
  thermal::Type(d, Field::Tilt, "40");
  EXPECT_TRUE(thermal::MovedFromResults(d));
  EXPECT_FALSE(thermal::ResultsStand(d));
  thermal::Type(d, Field::Tilt, "45");
  EXPECT_TRUE(thermal::ResultsStand(d));
  // A box of the window is an input as well.
  d.Cyrkulacja = 1;
  EXPECT_FALSE(thermal::ResultsStand(d));
}

TEST(ThermalSheet, TheCollectorsCostItemIsTheirCountTimesTheirPrice) {
  CVindargast2 d = Opened();
  d.SelectedCollector->Cena = 2345.67f;
  d.LiczbaKolektorow = 3;
  EXPECT_FLOAT_EQ(thermal::CollectorsCostItem(d), 7037.01f);
  d.LiczbaKolektorow = 0;
  EXPECT_EQ(thermal::CollectorsCostItem(d), 0);
}

// What follows a typed value follows it in the design: the insulation's costs the pipe lengths (to
// the grosz, half away from zero), the collectors' cost item their count, the diameter's text the
// one the thicknesses are listed at; the net total moving is told, the same value again is not.
TEST(ThermalSheet, ATypedValueTakesWhatFollowsIt) {
  struct Case {
    const char* name;
    bool setPrice;  // a set's price counts: the insulation is in the total, the collectors not
    Field field;
    const char* text;
    float itemBefore;  // the collectors' cost item before
    float collectorsItem;
    float insulationCost;
    const char* diameterText;
    unsigned affected;
  };
  // Outdoor 10 m and indoor 4 m at 10.01 zł/m: 100.10 + 40.04; 12.5 m gives 125.125, so 125.13.
  const Case cases[] = {
      {"a collector count prices the collectors", false, Field::Collectors, "3", 1, 7037.01f,
       140.14f, "32", follow::kCostItems},
      {"an emptied count prices the count held", false, Field::Collectors, "", 1, 9382.68f, 140.14f,
       "32", follow::kCostItems},
      {"the count priced again moves nothing", false, Field::Collectors, "4", 9382.68f, 9382.68f,
       140.14f, "32", 0},
      {"under a set the collectors have no item", true, Field::Collectors, "3", 0, 0, 140.14f, "32",
       0},
      {"an outdoor length prices its insulation", false, Field::OutdoorPipes, "12.5", 1, 1, 165.17f,
       "32", 0},
      {"under a set the insulation is in the total", true, Field::OutdoorPipes, "12.5", 1, 1,
       165.17f, "32", follow::kCostItems},
      {"an indoor length prices its insulation", true, Field::IndoorPipes, "4.5", 1, 1, 145.15f,
       "32", follow::kCostItems},
      {"an emptied length keeps its cost", true, Field::IndoorPipes, "", 1, 1, 140.14f, "32", 0},
      {"a temperature moves no cost", true, Field::HotWater, "50", 1, 1, 140.14f, "32", 0},
      {"a diameter typed is the thicknesses' diameter", false, Field::Diameter, "28", 1, 1, 140.14f,
       "28", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = Opened();
    d.SetPriceMode = c.setPrice ? 1 : 0;
    d.SelectedCollector->Cena = 2345.67f;
    d.LiczbaKolektorow = 4;
    d.CenaKolektory = c.itemBefore;
    d.DlugoscPrzewodowNaZewnatrz = 10;
    d.DlugoscPrzewodowWewnatrz = 4;
    d.OutdoorInsulationPrice = d.IndoorInsulationPrice = 10.01f;
    ASSERT_TRUE(PriceInsulation(d));
    d.PipeDiameterText = "32";
    EXPECT_EQ(thermal::Type(d, c.field, c.text), c.affected);
    EXPECT_FLOAT_EQ(d.CenaKolektory, c.collectorsItem);
    EXPECT_FLOAT_EQ(d.InsulationCost, c.insulationCost);
    EXPECT_EQ(d.PipeDiameterText, c.diameterText);
  }
  // A count that is no number keeps the item as the count held gave it.
  CVindargast2 d = Opened();
  d.SelectedCollector->Cena = 2345.67f;
  d.CenaKolektory = 1;
  EXPECT_THROW(thermal::Type(d, Field::Collectors, "3x"), NumberConversionError);
  EXPECT_EQ(d.CenaKolektory, 1);
}

// A picked storage multiplicity gives the tank volume the design requires; a picked diameter is
// the thicknesses' diameter as well.
TEST(ThermalSheet, APickTakesWhatFollowsIt) {
  CVindargast2 d = Opened();
  d.LiczbaOsob = 4;
  d.DCWU = 50;
  d.LiczbaZasobnikow = 2;
  thermal::Pick(d, Field::Multiplicity, "1.5");
  EXPECT_FLOAT_EQ(d.RequiredTankVolume, 150);  // 4 × 50 × 1.5, half in each of two tanks
  thermal::Pick(d, Field::Diameter, "22");
  EXPECT_EQ(d.PipeDiameterText, "22");
}

// Leaving the outdoor pipes: a text that does not read as a length is 1 m, the user's, priced; a
// length that reads stays as typed.
TEST(ThermalSheet, AnOutdoorPipeLengthLeftUnreadIsOneMetre) {
  const struct {
    const char* typed;
    const char* left;
    float length;
    float insulationCost;
    unsigned affected;
  } cases[] = {
      {"", "1", 1, 50.05f, follow::kCostItems},     // 10.01 + 4 × 10.01 (40.04)
      {"abc", "1", 1, 50.05f, follow::kCostItems},  // the length typed before was 10
      {"2.5", "2.5", 2.5f, 65.07f, 0},              // 25.025 → 25.03, priced as typed
      {"0", "0", 0, 40.04f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CVindargast2 d = Opened();
    d.SetPriceMode = 1;
    d.DlugoscPrzewodowNaZewnatrz = 10;
    d.DlugoscPrzewodowWewnatrz = 4;
    d.OutdoorInsulationPrice = d.IndoorInsulationPrice = 10.01f;
    ASSERT_TRUE(PriceInsulation(d));
    try {
      thermal::Type(d, Field::OutdoorPipes, c.typed);
    } catch (const NumberConversionError&) {
    }
    const unsigned affected = thermal::LeaveOutdoorPipes(d);
    EXPECT_EQ(d.Thermal.At(Field::OutdoorPipes).text, c.left);
    EXPECT_EQ(d.Thermal.At(Field::OutdoorPipes).origin, thermal::Origin::User);
    EXPECT_FLOAT_EQ(d.DlugoscPrzewodowNaZewnatrz, c.length);
    EXPECT_FLOAT_EQ(d.InsulationCost, c.insulationCost);
    // Typing "2.5" or "0" told the total's move already; leaving tells nothing more.
    EXPECT_EQ(affected, c.affected);
  }
}

// The window's boxes: a circulation unticked has no values but keeps its texts, a cover counts
// only over a pool.
TEST(ThermalSheet, ABoxTickedIsTheDesignsOption) {
  using thermal::Option;
  const struct {
    const char* name;
    bool pool;  // the pool before
    Option option;
    bool ticked;
    uint8_t CVindargast2::*field;
    uint8_t expected;
    float circulationHours;
  } cases[] = {
      {"insulation ticked", false, Option::Insulation, true, &CVindargast2::Izolacja, 1, 3},
      {"insulation unticked", false, Option::Insulation, false, &CVindargast2::Izolacja, 0, 3},
      {"circulation ticked keeps its values", false, Option::Circulation, true,
       &CVindargast2::Cyrkulacja, 1, 3},
      {"circulation unticked has none", false, Option::Circulation, false,
       &CVindargast2::Cyrkulacja, 0, 0},
      {"pool ticked", false, Option::Pool, true, &CVindargast2::Basen, 1, 3},
      {"pool unticked", true, Option::Pool, false, &CVindargast2::Basen, 0, 3},
      {"a cover over a pool", true, Option::Cover, true, &CVindargast2::Przeslona, 1, 3},
      {"a cover without a pool counts not", false, Option::Cover, true, &CVindargast2::Przeslona, 0,
       3},
      {"a cover unticked", true, Option::Cover, false, &CVindargast2::Przeslona, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = Opened();
    d.Basen = c.pool ? 1 : 0;
    d.Cyrkulacja = 1;
    thermal::Type(d, Field::CirculationHours, "3");
    thermal::Type(d, Field::CirculationLength, "12");
    d.*c.field = c.expected == 1 ? 0 : 1;
    thermal::Tick(d, c.option, c.ticked);
    EXPECT_EQ(static_cast<int>(d.*c.field), c.expected);
    EXPECT_EQ(thermal::Ticked(d, c.option), c.expected == 1);
    EXPECT_EQ(d.CzasPracyPompyCyrkulacyjnej, c.circulationHours);
    EXPECT_EQ(d.DlugoscPrzewodowCyrkulacyjnych, c.circulationHours == 0 ? 0 : 12);
    EXPECT_EQ(d.Thermal.At(Field::CirculationHours).text, "3");
  }
}

TEST(ThermalSheet, APoolMonthPickedIsTheSeasonsEnd) {
  CVindargast2 d = Opened();
  thermal::PickPoolMonth(d, thermal::PoolMonth::First, 4);
  thermal::PickPoolMonth(d, thermal::PoolMonth::Last, 8);
  EXPECT_EQ(d.BasenOd, 4);
  EXPECT_EQ(d.BasenDo, 8);
}

// Another scheme prices the tanks by its count (while no set's price covers them); the scheme the
// design holds changes nothing, a tank item typed stays.
TEST(ThermalSheet, AnotherSchemePricesTheTanks) {
  const struct {
    const char* name;
    int32_t tanks;
    int32_t heating;
    bool setPrice;
    bool changed;
    float tankItem;
  } cases[] = {
      {"the same scheme", 1, 0, false, false, 1999},
      {"another with one tank", 1, 1, false, true, 3000.01f},
      {"another with two tanks", 2, 0, false, true, 5000.02f},
      {"under a set the item stays", 2, 1, true, true, 1999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CVindargast2 d = Opened();
    d.LiczbaZasobnikow = 1;
    d.CWUCO = 0;
    d.SetPriceMode = c.setPrice ? 1 : 0;
    d.SelectedTank->Cena = 3000.01f;
    d.SelectedTank2->Cena = 2000.01f;
    d.CenaZasobnik = 1999;
    EXPECT_EQ(thermal::ChooseScheme(d, c.tanks, c.heating), c.changed);
    EXPECT_EQ(d.LiczbaZasobnikow, c.tanks);
    EXPECT_EQ(d.CWUCO, c.heating);
    EXPECT_FLOAT_EQ(d.CenaZasobnik, c.tankItem);
  }
}

// A run's inputs are the texts of the design's values, of the defaults: the circulation's empty,
// the lists' as the window gives them; the insulation's thicknesses are listed at that diameter.
TEST(ThermalSheet, ARunStartsFromTheTextsOfItsValues) {
  CVindargast2 d = design_example::Make();
  d.TemperaturaCieplejWody = 45.3f;
  d.LiczbaOsob = 4;
  d.CzasPracyPompyCyrkulacyjnej = 3;
  thermal::StartInputs(d, "18", "1.5");
  const struct {
    Field field;
    std::string text;
  } cases[] = {
      {Field::HotWater, "45.3"},      {Field::Persons, "4"},   {Field::CirculationHours, ""},
      {Field::CirculationLength, ""}, {Field::Diameter, "18"}, {Field::Multiplicity, "1.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(thermal::RowOf(c.field).name);
    EXPECT_EQ(d.Thermal.At(c.field).text, c.text);
  }
  for (const thermal::FieldRow& row : thermal::Rows())
    EXPECT_EQ(d.Thermal.At(row.field).origin, thermal::Origin::Defaults) << row.name;
  EXPECT_EQ(d.PipeDiameterText, "18");
  EXPECT_FLOAT_EQ(d.CzasPracyPompyCyrkulacyjnej, 3) << "the values stay as they were";
}

// An input shows its text as typed; the collectors' count shows the design's count where a number
// typed is another (a set gave it), and a text that is no number as typed.
TEST(ThermalSheet, AnInputShowsItsTextAndTheCollectorsTheirCount) {
  const struct {
    Field field;
    const char* typed;
    const char* shown;
  } cases[] = {
      {Field::Collectors, "07", "07"},   {Field::Collectors, "5", "7"}, {Field::Collectors, "", ""},
      {Field::Collectors, "4.5", "4.5"}, {Field::Tilt, "45.0", "45.0"}, {Field::Tilt, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(thermal::RowOf(c.field).name) + " " + c.typed);
    CVindargast2 d = Opened();
    d.Thermal.Set(c.field, c.typed, thermal::Origin::User);
    d.LiczbaKolektorow = 7;
    EXPECT_EQ(thermal::InputText(d, c.field), c.shown);
  }
}

}  // namespace

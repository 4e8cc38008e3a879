// The thermal sheet and "OBLICZ" of the main window, without a window: what a typed text does to
// the design, the refusals in their order with their field, all or nothing, and the results held
// with the inputs they were computed from.
#include "engine/thermal_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "design_example.h"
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

}  // namespace

// The choices of the design: a collector chosen gives its record, its values and its cost item by
// one rule; a city chosen gives its climate whole, or nothing when a value does not read.
#include "engine/choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/vindargast2.h"

namespace {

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

}  // namespace

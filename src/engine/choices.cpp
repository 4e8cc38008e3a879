#include "engine/choices.h"

#include "engine/numtext.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"

namespace choices {

void TakeCollectorValues(CVindargast2& design) {
  const CKolektor& c = *design.SelectedCollector;
  design.CollectorArea = c.PowierzchniaKolektora;
  design.CollectorK1 = c.WspolczynnikLiniowy;
  design.CollectorK2 = c.WspolczynnikKwadratowy;
  design.CollectorEta0 = c.SprawnoscOptyczna;
  design.CollectorUnitFlow = c.JednostkoweNatezenie;
  design.CollectorUnitPressureDrop = c.JednostkoweCisnienie;
  design.CollectorAbsorberVolume = c.PojemnoscAbsorbera;
}

void ChooseCollector(CVindargast2& design, const CKolektor& collector) {
  if (design.SelectedCollector.get() != &collector) *design.SelectedCollector = collector;
  TakeCollectorValues(design);
  design.CenaKolektory = thermal::CollectorsCostItem(design);
}

void ChooseCity(CVindargast2& design, const std::vector<std::string>& row) {
  // Every value is read before any is taken: a value that does not read changes nothing.
  float temperature[12], insolation[12], sunshine[12];
  for (int m = 0; m < 12; ++m) {
    temperature[m] = ReadFloat(row.at(size_t(kCityTemperature + m)));
    insolation[m] = ReadFloat(row.at(size_t(kCityInsolation + m)));
    sunshine[m] = ReadFloat(row.at(size_t(kCitySunshine + m)));
  }
  const float latitude = ReadFloat(row.at(kCityLatitude));
  const int32_t id = ReadInt(row.at(kCityId));
  for (int m = 0; m < 12; ++m) {
    design.Temperatura[m] = temperature[m];
    design.Naslonecznienie[m] = insolation[m];
    design.Uslonecznienie[m] = sunshine[m];
  }
  design.SzerokoscGeograficzna = latitude;
  design.IDMiasta = id;
  design.CityName = row.at(kCityName);
}

}  // namespace choices

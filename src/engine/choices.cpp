/*
 * Carries out each choice for the design. A chosen device is copied into the design's owned
 * record, unless it already is that record. The design then takes the values and the cost item
 * derived from that record, and costs::FollowDesignBasis runs last. Catalogue rows reach the
 * records through one function pointer per Record, which sets the row index, then the id, then the
 * row's values. Insulation prices are tried with PriceInsulation and put back when it fails.
 * Leaving a set clears SetPriceMode and re-chooses every device the design holds, so that each
 * device's price counts again.
 */
#include "engine/choices.h"

#include <algorithm>

#include "engine/catalogue.h"
#include "engine/cost_compute.h"
#include "engine/numtext.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"

namespace choices {

namespace {

// The record takes the chosen device, unless the window loaded the choice into it already.
template <typename Device>
void Take(OwnedDevice<Device>& record, const Device& chosen) {
  // The address check skips copying a device onto itself. This happens when the caller passes the
  // design's own record, as LeaveSetPrices does.
  if (record.get() != &chosen) *record = chosen;
}

// A number of a catalogue's first record, or the reason, in Polish, why it is none.
float FirstRecordNumber(const CCatalogueTable& table, size_t column,
                        const std::vector<std::string>& columnNames) {
  // An empty table, or a first row too short for the column, gives an empty text, which goes
  // through the same number check as a present field.
  const std::vector<std::string>* first = table.Rows.empty() ? nullptr : &table.Rows[0];
  const std::string text = first && column < first->size() ? (*first)[column] : std::string();
  if (!ReadsAsFloat(text)) {
    // When the field has no name in columnNames, the message names it with an empty string.
    const std::string field = column < columnNames.size() ? columnNames[column] : "";
    throw CatalogueError("pole „" + field + "” pierwszego rekordu zawiera „" + text +
                         "”, a nie liczbę");
  }
  return ReadFloat(text);
}

}  // namespace

void TakeFirstCollectorUnits(CVindargast2& design, const CCatalogueTable& table,
                             const std::vector<std::string>& columnNames) {
  // Both numbers are read before either is stored, so a throw from the drop column leaves the flow
  // untouched as well.
  const float flow = FirstRecordNumber(table, 7, columnNames);
  const float drop = FirstRecordNumber(table, 8, columnNames);
  design.CollectorUnitFlow = flow;
  design.CollectorUnitPressureDrop = drop;
}

void CheckFirstCollectorUnits(const CCatalogueTable& table,
                              const std::vector<std::string>& columnNames) {
  // The values are discarded: only whether either read throws matters.
  FirstRecordNumber(table, 7, columnNames);
  FirstRecordNumber(table, 8, columnNames);
}

namespace {

// The record's index in the design and how a row goes into the record: the id first, so that the
// device finds the row it expects.
struct RecordPlace {
  // `take` loads a row into the design's record, and `index` is the design field that remembers
  // the row.
  void (*take)(CVindargast2&, const CatalogueRows&, int, WarningNotifier&);
  int32_t CVindargast2::*index;
};

template <class Device, OwnedDevice<Device> CVindargast2::*record>
void TakeInto(CVindargast2& design, const CatalogueRows& rows, int row, WarningNotifier& notifier) {
  // Column 0 becomes the device's ID before LoadFromCatalogue reads the row.
  Device& device = *(design.*record);
  device.ID = ReadInt(rows[size_t(row)][0]);
  device.LoadFromCatalogue(rows, row, notifier);
}

RecordPlace PlaceOf(Record record) {
  using D = CVindargast2;
  // kSecondTank and any value not listed here fall through to the second tank's entry after the
  // switch.
  switch (record) {
    case Record::kCollector:
      return {TakeInto<CKolektor, &D::SelectedCollector>, &D::CollectorIndex};
    case Record::kController:
      return {TakeInto<CSterownik, &D::SelectedController>, &D::ControllerIndex};
    case Record::kVessel:
      return {TakeInto<CNaczynie, &D::SelectedVessel>, &D::VesselIndex};
    case Record::kPump:
      return {TakeInto<CPompaObiegowa, &D::SelectedPump>, &D::PumpIndex};
    case Record::kInsulation:
      return {TakeInto<CIzolacja, &D::SelectedInsulation>, &D::InsulationIndex};
    case Record::kStructure:
      return {TakeInto<CKonstrukcjaWsporcza, &D::SelectedStructure>, &D::StructureIndex};
    case Record::kFirstTank:
      return {TakeInto<CZasobnik, &D::SelectedTank>, &D::Tank1Index};
    case Record::kSecondTank:
      break;
  }
  return {TakeInto<CZasobnik, &D::SelectedTank2>, &D::Tank2Index};
}

}  // namespace

bool TakeCatalogueRow(CVindargast2& design, Record record, const CCatalogueTable& table, int row,
                      WarningNotifier& notifier) {
  // The usable rows are the smaller of RowCount and the stored rows, and never fewer than 0. For
  // example, RowCount 5 with 3 stored rows allows rows 0 to 2, so row 3 returns false.
  const int rows = std::max(0, std::min(table.RowCount, int(table.Rows.size())));
  if (row < 0 || row >= rows || table.Rows[size_t(row)].empty()) return false;
  const RecordPlace place = PlaceOf(record);
  // The index is stored before the row is loaded, so a row that loads with warnings still leaves
  // the design pointing at it.
  design.*place.index = row;
  place.take(design, table.Rows, row, notifier);
  return true;
}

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
  // The record and its values go in first, so that the cost item and FollowDesignBasis read the
  // new collector.
  Take(design.SelectedCollector, collector);
  TakeCollectorValues(design);
  design.CenaKolektory = thermal::CollectorsCostItem(design);
  costs::FollowDesignBasis(design);
}

namespace {

// The design's fields of one of the two tanks.
struct TankFields {
  OwnedDevice<CZasobnik> CVindargast2::*record;
  float CVindargast2::*volume;
  float CVindargast2::*pressureLoss;
  float CVindargast2::*exchangerVolume;
  float CVindargast2::*height;
  float CVindargast2::*diameter;
  float CVindargast2::*insulationThickness;
};

// Entry 0 holds the first tank's fields and entry 1 the second's. Any Tank other than kFirst
// selects entry 1.
const TankFields kTankFields[] = {
    {&CVindargast2::SelectedTank, &CVindargast2::Tank1Volume, &CVindargast2::Tank1PressureLoss,
     &CVindargast2::Tank1ExchangerVolume, &CVindargast2::Tank1Height, &CVindargast2::Tank1Diameter,
     &CVindargast2::Tank1InsulationThickness},
    {&CVindargast2::SelectedTank2, &CVindargast2::Tank2Volume, &CVindargast2::Tank2PressureLoss,
     &CVindargast2::Tank2ExchangerVolume, &CVindargast2::Tank2Height, &CVindargast2::Tank2Diameter,
     &CVindargast2::Tank2InsulationThickness},
};
}  // namespace

void ChooseTank(CVindargast2& design, Tank which, const CZasobnik& tank) {
  const TankFields& f = kTankFields[which == Tank::kFirst ? 0 : 1];
  Take(design.*f.record, tank);
  design.*f.volume = tank.PojemnoscZasobnika;
  design.*f.pressureLoss = tank.StratyCisnienia;
  design.*f.exchangerVolume = tank.PojemnoscWymiennika;
  design.*f.height = tank.WysokoscZasobnika;
  design.*f.diameter = tank.SrednicaZasobnika;
  design.*f.insulationThickness = tank.GruboscIzolacji;
  // The price is stored only after the volume and dimensions are in place.
  design.StoreTankPrice();
  costs::FollowDesignBasis(design);
}

void ChooseTankRow(CVindargast2& design, Tank which, const CZasobnik& tank, int row) {
  ChooseTank(design, which, tank);
  (which == Tank::kFirst ? design.Tank1Index : design.Tank2Index) = row;
}

namespace {

// A device the design only prices: the record takes it and its cost item its price, unless a
// set's price covers it: then the item stays as the set left it.
template <typename Device>
void ChoosePriced(CVindargast2& design, OwnedDevice<Device> CVindargast2::*record,
                  float CVindargast2::*item, const Device& chosen) {
  Take(design.*record, chosen);
  // The price is read from the record after Take, so it is the chosen device's price. In
  // SetPriceMode 1 the item keeps the set's value.
  if (design.SetPriceMode != 1) design.*item = (design.*record)->Cena;
  costs::FollowDesignBasis(design);
}

}  // namespace

void ChooseController(CVindargast2& design, const CSterownik& controller) {
  ChoosePriced(design, &CVindargast2::SelectedController, &CVindargast2::CenaSterownik, controller);
}

void ChooseVessel(CVindargast2& design, const CNaczynie& vessel) {
  ChoosePriced(design, &CVindargast2::SelectedVessel, &CVindargast2::CenaNaczynie, vessel);
}

void ChoosePump(CVindargast2& design, const CPompaObiegowa& pump) {
  ChoosePriced(design, &CVindargast2::SelectedPump, &CVindargast2::CenaPompa, pump);
}

void ChooseStructure(CVindargast2& design, const CKonstrukcjaWsporcza& structure) {
  ChoosePriced(design, &CVindargast2::SelectedStructure, &CVindargast2::CenaInne, structure);
}

namespace {
// The set price no longer counts and the device items take their devices' prices.
void LeaveSetPrices(CVindargast2& design);
}  // namespace

void ChooseInsulation(CVindargast2& design, const CIzolacja& insulation) {
  Take(design.SelectedInsulation, insulation);
  // Lambda is read from the design's record, which Take has just filled.
  design.InsulationLambda = design.SelectedInsulation->Lambda;
  design.Izolacja = 1;
  // LeaveSetPrices runs while SetPriceMode may still be 1. It re-prices the devices before the
  // insulation prices and thicknesses below are cleared to 0.
  LeaveSetPrices(design);
  design.OutdoorInsulationPrice = design.IndoorInsulationPrice = 0;
  design.OutdoorInsulationUnpriced = design.IndoorInsulationUnpriced = false;
  design.IndoorInsulationThickness = 0;
  design.OutdoorInsulationThickness = 0;
  PriceInsulation(design);
}

std::optional<InsulationCosts> ChooseInsulationThickness(CVindargast2& design, bool outdoor,
                                                         float thickness, float price) {
  float& chosenPrice = outdoor ? design.OutdoorInsulationPrice : design.IndoorInsulationPrice;
  const float before = chosenPrice;
  chosenPrice = price;
  // The new price is tried in place. When PriceInsulation fails, the refused costs are computed
  // before the old price is restored, so the message shows the costs of the refused price.
  if (!PriceInsulation(design)) {
    const InsulationCosts refused = ComputeInsulationCosts(design);
    chosenPrice = before;
    return refused;
  }
  (outdoor ? design.OutdoorInsulationUnpriced : design.IndoorInsulationUnpriced) = false;
  CIzolacja& record = *design.SelectedInsulation;
  (outdoor ? record.GruboscIzolacjiZew : record.GruboscIzolacjiWew) = thickness;
  (outdoor ? design.OutdoorInsulationThickness : design.IndoorInsulationThickness) = thickness;
  return std::nullopt;
}

void TakeInsulationThicknesses(CVindargast2& design) {
  CIzolacja& record = *design.SelectedInsulation;
  record.GruboscIzolacjiZew = design.OutdoorInsulationThickness;
  record.GruboscIzolacjiWew = design.IndoorInsulationThickness;
}

void StartInsulation(CVindargast2& design, float price) {
  // Only a design whose pipes are insulated takes the kind's lambda and the given price on both
  // sides. Otherwise the prices it holds are priced as they are.
  if (design.Izolacja == 1) {
    design.InsulationLambda = design.SelectedInsulation->Lambda;
    design.OutdoorInsulationPrice = design.IndoorInsulationPrice = price;
    design.OutdoorInsulationUnpriced = design.IndoorInsulationUnpriced = false;
  }
  // Fallback: both sides at 0 per metre, priced again. The unpriced flags are not changed here.
  if (!PriceInsulation(design)) {
    design.OutdoorInsulationPrice = design.IndoorInsulationPrice = 0;
    PriceInsulation(design);
  }
}

namespace {

// The price per metre of `thickness` among the kind's offers at the design's diameter.
std::optional<float> ListedPrice(const std::vector<ThicknessOffer>& offers, float thickness) {
  // Offers whose thickness or price does not read are skipped. The first offer whose thickness
  // equals `thickness` exactly, as a float, gives the price.
  for (const ThicknessOffer& offer : offers)
    if (ReadsAsFloat(offer.thickness) && ReadsAsFloat(offer.price) &&
        ReadFloat(offer.thickness) == thickness)
      return ReadFloat(offer.price);
  return std::nullopt;
}

}  // namespace

namespace {

void LeaveSetPrices(CVindargast2& design) {
  // SetPriceMode is cleared before the re-choices, so that ChoosePriced's check lets each item
  // take its device's price. Each call passes the design's own record, so Take copies nothing.
  if (design.SetPriceMode != 1) return;
  design.SetPriceMode = 0;
  ChooseCollector(design, *design.SelectedCollector);
  ChooseTank(design, Tank::kFirst, *design.SelectedTank);
  ChooseTank(design, Tank::kSecond, *design.SelectedTank2);
  ChooseController(design, *design.SelectedController);
  ChooseVessel(design, *design.SelectedVessel);
  ChoosePump(design, *design.SelectedPump);
  ChooseStructure(design, *design.SelectedStructure);
}

}  // namespace

void LeaveSet(CVindargast2& design, const CCatalogueTable& thicknesses) {
  if (design.SetPriceMode != 1) return;
  LeaveSetPrices(design);
  std::vector<ThicknessOffer> offers;
  try {
    // ThicknessesOf receives the kind's id and the design's pipe diameter as text.
    offers = ThicknessesOf(thicknesses, design.SelectedInsulation->ID, design.PipeDiameterText);
  } catch (const NumberConversionError&) {
    offers.clear();  // a damaged catalogue row lists nothing
  }
  // A side the set priced at nothing; a side without a thickness costs nothing.
  const auto price = [&offers](float thickness, float& perMetre, bool& unpriced) {
    if (perMetre != 0 || thickness == 0) return;
    const std::optional<float> listed = ListedPrice(offers, thickness);
    perMetre = listed.value_or(0.0f);
    unpriced = !listed;
  };
  // The prices before the lookup are kept, to be put back when pricing fails.
  const float outdoor = design.OutdoorInsulationPrice, indoor = design.IndoorInsulationPrice;
  price(design.OutdoorInsulationThickness, design.OutdoorInsulationPrice,
        design.OutdoorInsulationUnpriced);
  price(design.IndoorInsulationThickness, design.IndoorInsulationPrice,
        design.IndoorInsulationUnpriced);
  if (!PriceInsulation(design)) {
    // A cost too large to compute: the sides stay unpriced rather than wrong.
    design.OutdoorInsulationPrice = outdoor;
    design.IndoorInsulationPrice = indoor;
    // A side counts as unpriced when it has a thickness but the set had priced it at nothing.
    design.OutdoorInsulationUnpriced = design.OutdoorInsulationThickness != 0 && outdoor == 0;
    design.IndoorInsulationUnpriced = design.IndoorInsulationThickness != 0 && indoor == 0;
    // The result of this second pricing is not checked.
    PriceInsulation(design);
  }
}

void ChooseCity(CVindargast2& design, const std::vector<std::string>& row) {
  // Every value is read before any is taken: a value that does not read changes nothing.
  float temperature[12], insolation[12], sunshine[12];
  // Insolation sits in columns 2 to 13, temperature in 14 to 25, sunshine in 26 to 37 and latitude
  // in 38. row.at throws std::out_of_range on a row too short to hold them, before anything is
  // stored.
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
  // The name is copied last. Column 1 must exist, since column 38 was read above.
  design.CityName = row.at(kCityName);
}

void PickCity(CVindargast2& design, const std::vector<std::string>& row) {
  ChooseCity(design, row);
  // ProjectLoaded is cleared only after ChooseCity has returned, so a row that throws leaves it
  // set.
  design.ProjectLoaded = 0;
}

}  // namespace choices

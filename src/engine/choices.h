// The choices of the design's devices and location, as operations of the design: a chosen device
// gives the design its record, the values the calculation reads from it, and its cost item, each
// by one rule; a chosen city gives its climate whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/insulation_cost.h"

struct CCatalogueTable;
class WarningNotifier;
class CIzolacja;
class CKolektor;
class CKonstrukcjaWsporcza;
class CNaczynie;
class CPompaObiegowa;
class CSterownik;
class CVindargast2;
class CZasobnik;

namespace choices {

// The values the calculation reads of the design's collector record (area, efficiency and loss
// coefficients, flow, pressure drop, absorber volume): for a choice, a set and an open alike.
void TakeCollectorValues(CVindargast2& design);

// Before a collector is chosen, the hydraulics count the unit flow and pressure drop of the
// collector catalogue's first record (its columns 7 and 8). A field there that is no number (or
// is missing) raises CatalogueError naming the field by `columnNames`, in Polish, and the design
// keeps both values as they were.
void TakeFirstCollectorUnits(CVindargast2& design, const CCatalogueTable& table,
                             const std::vector<std::string>& columnNames);
// The same reading as a check of the catalogue at its loading: the design is not touched.
void CheckFirstCollectorUnits(const CCatalogueTable& table,
                              const std::vector<std::string>& columnNames);

// The design's device records that a catalogue row goes into.
enum class Record {
  kCollector,
  kController,
  kVessel,
  kPump,
  kInsulation,
  kStructure,
  kFirstTank,
  kSecondTank
};
// Catalogue row `row` of `table` into the design's record: the row's index, the record's id, then
// the row's values (a value that does not read is warned of through `notifier`). False, with
// nothing changed, when the table has no such row. What the design reads of the record follows
// only through its choice below.
bool TakeCatalogueRow(CVindargast2& design, Record record, const CCatalogueTable& table, int row,
                      WarningNotifier& notifier);

// A collector chosen: its record, its values, and the collectors' cost item (their count times its
// price).
void ChooseCollector(CVindargast2& design, const CKolektor& collector);

// A tank chosen as the first or the second: its record, what the heat losses, the collector
// simulation and the fittings read of it, and the tank cost item (the second tank's price counts
// while the design has two).
enum class Tank { kFirst, kSecond };
void ChooseTank(CVindargast2& design, Tank which, const CZasobnik& tank);

// A tank of a catalogue row picked in the tank window: as ChooseTank, and the design keeps the row
// (the window takes the first tank's again when it is built anew with one tank short of volume).
void ChooseTankRow(CVindargast2& design, Tank which, const CZasobnik& tank, int row);

// The devices the design only prices: the record and its cost item (the structure's is "other").
// While a set's price counts it covers them: the item stays as the set left it.
void ChooseController(CVindargast2& design, const CSterownik& controller);
void ChooseVessel(CVindargast2& design, const CNaczynie& vessel);
void ChoosePump(CVindargast2& design, const CPompaObiegowa& pump);
void ChooseStructure(CVindargast2& design, const CKonstrukcjaWsporcza& structure);

// An insulation kind chosen: its record and lambda; the pipes are insulated, a set is left, and the
// thicknesses go with the kind, their prices and costs with them (0 mm and 0.00 until a thickness
// of this kind is chosen).
void ChooseInsulation(CVindargast2& design, const CIzolacja& insulation);

// A thickness of the insulation chosen, outdoors or indoors, at its price per metre: the design
// takes both and prices the insulation. A price whose cost is too large to compute is refused and
// the design is left as it was; the costs refused are returned for the message.
std::optional<InsulationCosts> ChooseInsulationThickness(CVindargast2& design, bool outdoor,
                                                         float thickness, float price);

// The insulation's record holds the design's thicknesses, as a project file or a set gave them.
void TakeInsulationThicknesses(CVindargast2& design);

// The start costs of the insulated pipes: both groups at the price per metre given (0 when the
// kind lists no such thickness), or none when that cost is too large to compute.
void StartInsulation(CVindargast2& design, float price);

// The user's own choice ends a set: the set price no longer counts, and each device item takes the
// price of the device the design holds, as choosing that device would (the set's devices stay the
// design's, so their prices count again). The set's insulation keeps its thicknesses, and a side
// the set priced at nothing takes the price per metre that `thicknesses` lists for the kind, the
// design's diameter and that thickness, as a thickness pick would; a thickness it does not list
// there leaves that side unpriced. Outside a set nothing changes.
void LeaveSet(CVindargast2& design, const CCatalogueTable& thicknesses);

// The columns of a row of the city catalogue.
constexpr int kCityId = 0;
constexpr int kCityName = 1;
constexpr int kCityInsolation = 2;    // 12 months from here
constexpr int kCityTemperature = 14;  // 12 months
constexpr int kCitySunshine = 26;     // 12 months
constexpr int kCityLatitude = 38;

// A city of the catalogue chosen: its monthly climate, latitude, id and name. A value that does not
// read raises its NumberConversionError and leaves the design as it was.
void ChooseCity(CVindargast2& design, const std::vector<std::string>& row);

// A city the user picks: as ChooseCity, and the design is no longer the project as it was read
// (the windows stop showing the project's own city and devices in place of their lists).
void PickCity(CVindargast2& design, const std::vector<std::string>& row);

}  // namespace choices

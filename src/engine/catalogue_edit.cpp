#include "engine/catalogue_edit.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/climate.h"
#include "engine/numtext.h"
#include "engine/paired_files.h"
#include "engine/vindargast2.h"
#include "xml/xmldoc.h"

namespace catalogue_edit {

const std::array<const char*, 8> kPipeDiameters = {"10", "12", "15", "18", "22", "28", "30", "35"};

namespace {

const char* const kInsulationFile = "Dane/izolacja.xml";
const char* const kThicknessFile = "Dane/grubosci.xml";

const char* const kMissingFields =
    "Nie wypełniono wszystkich pól.\nProszę uzupełnić brakujące pola";
const char* const kVendorChange = "Nie można edytować urządzeń pobranych z bazy";
const char* const kVendorDelete = "Nie można usuwać urzadzeń producentów pobranych z bazy";
const char* const kVendorDeleteDevices = "Nie można usuwać urządzeń producentów pobranych z bazy";
const char* const kInUse =
    "Nie można usunąć tego modelu ponieważ \njest on obecnie ustawiony w programie.\nAby usunąć "
    "ten model należy ustawić inny model w programie.";

// The names the insulation editor gives the fields of a new kind, in column order, and those of
// a new thickness row.
const std::vector<std::string> kInsulationFieldNames = {
    "idIzolacja", "nazwaProducenta", "wspPrzenikaniaCiepla", "material",
    "symbol",     "dopTempPracy",    "strona_www",           "opis",
    "flaga"};
const std::vector<std::string> kThicknessFieldNames = {"idPrzewodu",     "idIzolacja", "srednica",
                                                       "zakresGrubosci", "cena",       "flaga"};

// Columns of a thickness record.
constexpr int kThicknessKind = 1;
constexpr int kThicknessDiameter = 2;
constexpr int kThicknessValue = 3;
constexpr int kThicknessPrice = 4;

std::vector<Description> MakeDescriptions() {
  using K = values::Kind;
  std::vector<NumericColumn> city;
  for (int quantity = 0; quantity < 3; ++quantity)
    for (int month = 0; month < 12; ++month)
      city.push_back(
          {2 + 12 * quantity + month, false, climate::MonthField(quantity + 1, month + 1)});
  city.push_back({38, false, climate::kLatitudeCaption});
  return {
      {Catalogue::City, "Dane/miasta.xml", &CCatalogues::CityCatalogue, 1, 39, 38, city,
       "Nie można edytować miejscowości pobranych z bazy", kVendorDeleteDevices,
       "Nie można usunąć tej miejscowości ponieważ \njest ona obecnie ustawiona w programie.\nAby "
       "ją usunąć należy ustawić inną miejscowość w programie."},
      {Catalogue::Tank,
       "Dane/zasobnik.xml",
       &CCatalogues::TankCatalogue,
       2,
       15,
       12,
       {{4, false, "Pojemność Zasobnika", K::Size},
        {5, false, "Straty ciśnienia wymiennika solarnego"},
        {6, false, "Pojemność wymiennika solarnego", K::Size},
        {7, false, "Maksymalna temperatura wody"},
        {8, false, "Maksymalne cisnienie pracy"},
        {9, false, "Wysokość zasobnika", K::Size},
        {10, false, "Średnica zasobnika", K::Size},
        {11, false, "Grubość izolacji zasobnika", K::Size},
        {12, false, "Cena", K::Price}},
       kVendorChange,
       kVendorDelete,
       kInUse},
      {Catalogue::Collector,
       "Dane/kolektor.xml",
       &CCatalogues::CollectorCatalogue,
       3,
       16,
       11,
       {{4, false, "Liniowy wskaźnik przenikania ciepła"},
        {5, false, "Kwadratowy wskaźnik przenikania ciepła"},
        {6, false, "Sprawność optyczna"},
        {7, false, "Jednostkowe natężenie przepływu"},
        {8, false, "Jednostkowa strata ciśnienia"},
        {9, false, "Pojemność absorbera", K::Size},
        {10, false, "Powierzchnia efektywna", K::Size},
        {11, false, "Cena netto", K::Price}},
       kVendorChange,
       kVendorDelete,
       kInUse},
      // The counts are whole numbers; the sensor kind and the Tak/Nie choices are texts.
      {Catalogue::Controller,
       "Dane/sterownik.xml",
       &CCatalogues::ControllerCatalogue,
       10,
       14,
       11,
       {{2, true, "Liczba zasobników", K::Count},
        {6, true, "Liczba czujników temperatury", K::Count},
        {7, true, "Liczba obiegów", K::Count},
        {8, true, "Liczba wyjść", K::Count},
        {11, false, "Cena netto", K::Price}},
       kVendorChange,
       kVendorDelete,
       kInUse},
      {Catalogue::Vessel,
       "Dane/naczynie.xml",
       &CCatalogues::VesselCatalogue,
       2,
       10,
       7,
       {{3, false, "Dopuszczalna temperatura pracy"},
        {4, false, "Dopuszczalne ciśnienie pracy"},
        {5, false, "Ciśnienie wstępne"},
        {6, false, "Pojemność", K::Size},
        {7, false, "Cena netto", K::Price}},
       kVendorChange,
       kVendorDeleteDevices,
       kInUse},
      // The maximum flow is kept as text.
      {Catalogue::Pump,
       "Dane/pompy.xml",
       &CCatalogues::PumpCatalogue,
       2,
       11,
       7,
       {{3, false, "Maksymalna wysokość podnoszenia"},
        {4, true, "Liczba zaworów odcinających", K::Count},
        {5, false, "Ciśnienie reakcji zaworu bezpieczeństwa"},
        {7, false, "Cena netto", K::Price}},
       kVendorChange,
       kVendorDelete,
       kInUse},
      // The selection window and the design read the conductivity and the temperature as numbers.
      {Catalogue::Insulation,
       kInsulationFile,
       &CCatalogues::InsulationCatalogue,
       4,
       8,
       5,
       {{2, false, "Współczynnik przenikania ciepła"},
        {5, false, "Dopuszczalna temperatura pracy"}},
       kVendorChange,
       kVendorDelete,
       kInUse},
      {Catalogue::Thickness,
       kThicknessFile,
       &CCatalogues::ThicknessCatalogue,
       3,
       5,
       0,
       {},
       kVendorChange,
       kVendorDelete,
       kInUse},
      // The number of collectors and the tilt are kept as texts (a tilt may be a range, "20-60").
      {Catalogue::Structure,
       "Dane/konstrukcje.xml",
       &CCatalogues::StructureCatalogue,
       2,
       12,
       9,
       {{5, false, "Nachylenie", K::Angle},
        {6, false, "Nośność"},
        {9, false, "Cena netto", K::Price}},
       kVendorChange,
       kVendorDelete,
       kInUse},
      {Catalogue::Producer,
       "Dane/producenci.xml",
       &CCatalogues::ProducerCatalogue,
       1,
       4,
       2,
       {},
       "Nie można edytować producentów pobranych z bazy",
       "Nie można usuwać producentów pobranych z bazy",
       kInUse},
  };
}

std::string BaseName(const char* fileName) {
  return std::filesystem::path(fileName).filename().string();
}

Refusal Warning(std::string text, int column = -1) {
  return {std::move(text), Box::FieldWarning, true, column};
}

Result Refused(Refusal refusal, unsigned followed = 0) {
  Result result;
  result.refusal = std::move(refusal);
  result.followed = followed;
  return result;
}

bool IsDevice(Catalogue catalogue) {
  return (kDeviceCatalogues & Bit(catalogue)) != 0;
}

// The warning when the text reads as no number of its kind, or as one no value of its rule's kind
// can be; none when it is one.
std::optional<std::string> NumberFault(const std::string& text, const std::string& label,
                                       bool integer, values::Kind rule) {
  if (rule == values::Kind::Angle) {
    std::string fault = values::AngleTextFault(text, label);
    if (fault.empty()) return std::nullopt;
    return fault;
  }
  bool number = integer || ReadsAsFloat(text);
  double value = 0;
  try {
    if (number) value = integer ? double(ReadInt(text)) : double(ReadFloat(text));
  } catch (const NumberConversionError&) {
    number = false;
  }
  if (!number) {
    return "Wartość „" + text + "” w polu „" + label + "” nie jest liczbą" +
           (integer ? " całkowitą" : "") + ".\nProszę wprowadzić poprawną wartość";
  }
  std::string fault = values::Fault(rule, value, text, label);
  if (fault.empty()) return std::nullopt;
  return fault;
}

// The values a record stores for the typed texts (id and flag around them), or the refusal of a
// missing required field or of a text that is no number.
std::optional<Refusal> CheckTyped(const Description& description, const Typed& typed) {
  const size_t columns = size_t(description.flagColumn - 1);
  for (size_t k = 0; k < columns; ++k) {
    const bool required = int(k) < description.requiredColumns;
    if (required && (k >= typed.size() || typed[k].empty())) return Warning(kMissingFields);
  }
  for (const NumericColumn& numeric : description.numeric) {
    const size_t k = size_t(numeric.column - 1);
    const std::string text = k < typed.size() ? typed[k] : std::string();
    if (auto fault = NumberFault(text, numeric.label, numeric.integer, numeric.rule))
      return Warning(*fault, numeric.column);
  }
  return std::nullopt;
}

float Number(const Typed& typed, int column) {
  return ReadFloat(typed[size_t(column - 1)]);
}

// The checks of a catalogue's values beyond their numbers: what no device or place can have.
std::optional<Refusal> ValueFault(Catalogue catalogue, const Typed& typed) {
  switch (catalogue) {
    case Catalogue::Tank: {
      // The insulation must fit twice into the diameter and the height, and the capacity must
      // stay below the square prism around the tank (dimensions in millimetres, capacity in
      // litres).
      const double thickness = Number(typed, 11);
      const double diameter = Number(typed, 10);
      const double height = Number(typed, 9);
      if (2 * thickness > diameter || 2 * thickness > height)
        return Warning(
            "Grubość izolacji musi być dwa razy mniejsza od wysokości oraz średnicy Zasobnika !");
      const double capacity = Number(typed, 4);
      if (capacity * 1000000 >= 4 * (diameter * 0.5) * (diameter * 0.5) * height)
        return Warning(
            "Nieprawidłowa pojemność lub wymiary zasobnika (wymiary należy podawać w milimetrach a "
            "pojemność w litrach)!");
      return std::nullopt;
    }
    case Catalogue::Collector: {
      // The heat-loss coefficients and the optical efficiency (a percentage) within their ranges;
      // the limits themselves pass.
      if (Number(typed, 4) > 5)
        return Warning(
            "Wartość liniowego wskaźnika przenikalności cieplnej k1 poza dopuszczalną wartością.\n"
            "Proszę wprowadzić poprawną wartość");
      if (Number(typed, 5) > 1)
        return Warning(
            "Wartość kwadratowego wskaźnika przenikalności cieplnej k2 poza dopuszczalną wartością "
            ".\nProszę wprowadzić poprawną wartość");
      const float efficiency = Number(typed, 6);
      if (efficiency > 99 || efficiency < 50)
        return Warning(
            "Nieprawidłowa wartość sprawności optycznej!\nProszę wprowadzić poprawną wartość");
      return std::nullopt;
    }
    case Catalogue::City: {
      // A climate that no place has is never stored: a negative insolation gives a negative solar
      // energy, and a latitude the compute refuses makes the location unusable.
      for (int quantity = 1; quantity <= 3; ++quantity) {
        for (int month = 1; month <= 12; ++month) {
          const int column = 2 + 12 * (quantity - 1) + month - 1;
          const std::string& text = typed[size_t(column - 1)];
          const std::string fault =
              climate::MonthlyValueFault(quantity, month, ReadFloat(text), text);
          if (!fault.empty()) return Warning(fault, column);
        }
      }
      const std::string& latitude = typed[37];
      const std::string fault = climate::LatitudeFault(ReadFloat(latitude), latitude);
      if (!fault.empty()) return Warning(fault, 38);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<Refusal> Checked(const Description& description, const Typed& typed) {
  if (auto refusal = CheckTyped(description, typed)) return refusal;
  return ValueFault(description.catalogue, typed);
}

// The stored texts of the typed ones: "brak" for an empty optional field.
std::vector<std::string> Stored(const Description& description, const Typed& typed) {
  std::vector<std::string> values;
  for (int k = 0; k + 1 < description.flagColumn; ++k) {
    const std::string text = size_t(k) < typed.size() ? typed[size_t(k)] : std::string();
    values.push_back(text.empty() ? "brak" : text);
  }
  return values;
}

Refusal IdsExhausted(const Description& description) {
  return {"Nie można dodać nowego rekordu: w pliku " + BaseName(description.fileName) +
              " wyczerpano numery identyfikatorów.",
          Box::RecordNotice, true};
}

std::string RecordId(const xml::Element& record) {
  return record.ChildCount() > 0 ? record.Child(0).Text() : std::string();
}

int RowOfRecordId(const std::vector<xml::Element>& records, int place, const std::string& id) {
  if (id.empty()) return -1;
  const int count = static_cast<int>(records.size());
  if (place >= 0 && place < count && RecordId(records[size_t(place)]) == id) return place;
  for (int row = 0; row < count; ++row)
    if (RecordId(records[size_t(row)]) == id) return row;
  return -1;
}

int32_t LargestRecordId(const std::vector<xml::Element>& records) {
  int32_t largest = 0;
  for (const xml::Element& record : records)
    largest = std::max(largest, ReadInt(record.Child(0).Text()));
  return largest;
}

void ReloadTable(CCatalogues& catalogues, const Description& description) {
  xml::Document scratch;
  LoadCatalogueTable(scratch, catalogues.*description.table, description.fileName);
}

// What follows a written file: its table, and the producer lists from the producers' table.
unsigned Follow(CCatalogues& catalogues, const Description& description) {
  ReloadTable(catalogues, description);
  if (description.catalogue == Catalogue::Producer) catalogues.BuildProducerLists();
  return Bit(description.catalogue);
}

// The refusal of a record no longer in the file: its table is read again, so that the list
// shows the file as it is.
Result Gone(CCatalogues& catalogues, const Description& description) {
  const unsigned followed = Follow(catalogues, description);
  return Refused({"Wybranej pozycji nie ma już w pliku " + BaseName(description.fileName) +
                      ".\nLista została odświeżona.",
                  Box::RecordNotice, true},
                 followed);
}

bool VendorRecord(const Description& description, const xml::Element& record) {
  return ReadInt(record.Child(description.flagColumn).Text()) != 0;
}

// The user's record of the id in the document as it was just read, or the refusal: the record
// is gone (its table read again) or a vendor's, which is neither changed nor deleted.
struct Found {
  xml::Element record;
  std::optional<Result> refused;
};
Found UsersRecord(CCatalogues& catalogues, const Description& description,
                  const xml::Document& document, const std::string& id, int place, bool deleting) {
  const std::vector<xml::Element> records = document.DocumentElement().Children();
  const int row = RowOfRecordId(records, place, id);
  if (row < 0) return {{}, Gone(catalogues, description)};
  const xml::Element record = records[size_t(row)];
  if (!VendorRecord(description, record)) return {record, std::nullopt};
  if (deleting) return {record, Refused({description.vendorDeleteText, Box::RecordNotice, true})};
  return {record, Refused({description.vendorChangeText, Box::RecordNotice, false})};
}

// Visits the kind's thickness records whose diameter has a grid row, in file order: visit(k, n,
// thickness, price) for the n-th record of the diameter of grid row k. A record whose diameter is
// none of the grid's is not visited.
template <class Record, class Field, class Visit>
void ForEachGridThickness(const std::vector<Record>& records, const std::string& kindId,
                          Field field, Visit visit) {
  std::map<std::string, int> counted;
  for (const Record& record : records) {
    if (field(record, kThicknessKind) != kindId) continue;
    const std::string diameter = field(record, kThicknessDiameter);
    const auto label = std::find(kPipeDiameters.begin(), kPipeDiameters.end(), diameter);
    if (label == kPipeDiameters.end()) continue;
    visit(record, static_cast<int>(label - kPipeDiameters.begin()) + 1, counted[diameter]++);
  }
}

std::string ElementField(const xml::Element& record, int column) {
  return record.Child(column).Text();
}

// The models of the catalogue's devices the design uses: both tank objects count, whatever the
// number of tanks in the design.
std::vector<std::string> ModelsInUse(const CVindargast2& design, Catalogue catalogue) {
  switch (catalogue) {
    case Catalogue::Tank:
      return {design.SelectedTank->Model, design.SelectedTank2->Model};
    case Catalogue::Collector:
      return {design.SelectedCollector->Model};
    case Catalogue::Controller:
      return {design.SelectedController->Model};
    case Catalogue::Vessel:
      return {design.SelectedVessel->Model};
    case Catalogue::Pump:
      return {design.SelectedPump->Model};
    case Catalogue::Insulation:
      return {design.SelectedInsulation->Model};
    case Catalogue::Structure:
      return {design.SelectedStructure->Model};
    default:
      return {};
  }
}

Result AddInsulation(CCatalogues& catalogues, const Description& description,
                     const std::vector<std::string>& values) {
  const bool tableLoaded = !(catalogues.*description.table).Rows.empty();
  xml::Document document;
  document.SetIndentString("\t");  // new records stand on lines of their own, one tab per level
  document.LoadFile(description.fileName);
  xml::Element root = document.DocumentElement();
  const int32_t largest = LargestRecordId(root.Children());
  if (largest == std::numeric_limits<int32_t>::max()) return Refused(IdsExhausted(description));
  std::vector<std::string> record = {std::to_string(static_cast<int64_t>(largest) + 1)};
  record.insert(record.end(), values.begin(), values.end());
  record.push_back("0");
  xml::Element row = root.AppendChild("row");
  for (size_t i = 0; i < kInsulationFieldNames.size(); ++i) {
    xml::Element field = row.AppendChild("field");
    field.SetAttribute("name", kInsulationFieldNames[i]);
    field.SetText(record[i]);
  }
  document.SaveFile(description.fileName);
  Result result;
  result.id = record[0];
  result.followed = Follow(catalogues, description);
  if (tableLoaded) ++catalogues.DeviceCount;
  return result;
}

// The grid's cells over the kind's thickness rows, after the checks that a thickness is a whole
// number above 0 and a price a number of 0 or more.
std::optional<Refusal> WriteCells(xml::Document& thicknesses, const std::string& kindId,
                                  const std::vector<ThicknessCell>& cells) {
  struct Write {
    xml::Element field;
    std::string text;
  };
  std::vector<Write> writes;
  std::optional<Refusal> refusal;
  ForEachGridThickness(
      thicknesses.DocumentElement().Children(), kindId, ElementField,
      [&](const xml::Element& thickness, int k, int n) {
        if (n >= kGridThicknesses) return;  // no cells: stays as it is
        const struct {
          int cellColumn, fieldColumn;
          bool integer;
          values::Kind rule;
          const char* title;
        } columns[] = {{2 * n + 1, kThicknessValue, true, values::Kind::Size, "Grubość [mm]"},
                       {2 * n + 2, kThicknessPrice, false, values::Kind::Price, "Cena zł"}};
        for (const auto& column : columns) {
          if (refusal) return;
          const auto cell = std::find_if(cells.begin(), cells.end(), [&](const ThicknessCell& c) {
            return c.row == k && c.column == column.cellColumn;
          });
          if (cell == cells.end() || cell->text.empty()) continue;
          const std::string name =
              std::string(column.title) + ", średnica " + kPipeDiameters[size_t(k - 1)];
          if (auto fault = NumberFault(cell->text, name, column.integer, column.rule)) {
            refusal = Warning(*fault);
            return;
          }
          writes.push_back({thickness.Child(column.fieldColumn), cell->text});
        }
      });
  if (refusal) return refusal;
  for (Write& write : writes) write.field.SetText(write.text);
  return std::nullopt;
}

Result ChangeInsulation(CCatalogues& catalogues, const Description& description,
                        const std::string& id, int place, const Typed& typed,
                        const std::vector<ThicknessCell>& cells) {
  xml::Document kinds;
  kinds.SetIndentString("\t");
  const std::string kindsBefore = catalogue_files::LoadKeepingBytes(kinds, kInsulationFile);
  Found found = UsersRecord(catalogues, description, kinds, id, place, false);
  if (found.refused) return *found.refused;
  xml::Element kind = found.record;
  if (auto refusal = Checked(description, typed)) return Refused(*refusal);
  xml::Document thicknesses;
  const std::string thicknessBefore =
      catalogue_files::LoadKeepingBytes(thicknesses, kThicknessFile);
  if (!cells.empty()) {
    if (auto refusal = WriteCells(thicknesses, id, cells)) return Refused(*refusal);
  }
  const std::vector<std::string> values = Stored(description, typed);
  for (size_t k = 0; k < values.size(); ++k) kind.Child(int(k) + 1).SetText(values[k]);
  // The kind and its thicknesses are written together: a failed write leaves both files as they
  // were.
  catalogue_files::ReplaceFilesTogether(
      {{kInsulationFile, kindsBefore, kinds.SaveText()},
       {kThicknessFile, thicknessBefore, thicknesses.SaveText()}});
  Result result;
  result.id = id;
  result.followed =
      Follow(catalogues, description) | Follow(catalogues, Describe(Catalogue::Thickness));
  return result;
}

Result DeleteInsulation(CCatalogues& catalogues, const Description& description,
                        const std::string& id, int place) {
  xml::Document kinds;
  kinds.SetIndentString("\t");
  const std::string kindsBefore = catalogue_files::LoadKeepingBytes(kinds, kInsulationFile);
  Found found = UsersRecord(catalogues, description, kinds, id, place, true);
  if (found.refused) return *found.refused;
  xml::Element kind = found.record;
  const int32_t kindNumber = ReadInt(kind.Child(0).Text());
  if (kindNumber <= 0) return Refused({});  // no kind has it: nothing to say
  const auto failed = [](const char* text) { return Refused({text, Box::Message, true}); };
  // Both edits are made in memory first; the files are written only once both succeeded, and
  // then together: a failure anywhere leaves both files as they were.
  xml::Document thicknesses;
  std::string thicknessBefore, thicknessAfter;
  try {
    thicknessBefore = catalogue_files::LoadKeepingBytes(thicknesses, kThicknessFile);
    std::vector<xml::Element> kindThicknesses;
    for (const xml::Element& thickness : thicknesses.DocumentElement().Children())
      if (ReadInt(thickness.Child(kThicknessKind).Text()) == kindNumber)
        kindThicknesses.push_back(thickness);
    for (auto it = kindThicknesses.rbegin(); it != kindThicknesses.rend(); ++it) it->Remove();
    thicknessAfter = thicknesses.SaveText();
  } catch (const std::exception&) {
    return failed("Nie można było usunąc danych");
  }
  try {
    kind.Remove();
    catalogue_files::ReplaceFilesTogether({{kThicknessFile, thicknessBefore, thicknessAfter},
                                           {kInsulationFile, kindsBefore, kinds.SaveText()}});
  } catch (const std::exception&) {
    return failed("Wystapił błąd podczas usuwania danych");
  }
  Result result;
  result.followed =
      Follow(catalogues, Describe(Catalogue::Thickness)) | Follow(catalogues, description);
  --catalogues.DeviceCount;
  return result;
}

}  // namespace

const Description& Describe(Catalogue catalogue) {
  static const std::vector<Description> descriptions = MakeDescriptions();
  return descriptions[static_cast<size_t>(catalogue)];
}

std::vector<KindThickness> KindThicknesses(const CCatalogueTable& thicknesses,
                                           const std::string& kindId) {
  std::vector<KindThickness> found;
  const int rows = std::min(thicknesses.RowCount, static_cast<int>(thicknesses.Rows.size()));
  const std::vector<std::vector<std::string>> records(thicknesses.Rows.begin(),
                                                      thicknesses.Rows.begin() + rows);
  const auto field = [](const std::vector<std::string>& record, int column) {
    return size_t(column) < record.size() ? record[size_t(column)] : std::string();
  };
  ForEachGridThickness(
      records, kindId, field, [&](const std::vector<std::string>& record, int k, int n) {
        found.push_back({k, n, field(record, kThicknessValue), field(record, kThicknessPrice)});
      });
  return found;
}

int RowOfId(const CCatalogueTable& table, int place, const std::string& id) {
  if (id.empty()) return -1;
  const int count = std::min(table.RowCount, static_cast<int>(table.Rows.size()));
  const auto idOf = [&](int row) {
    const std::vector<std::string>& record = table.Rows[size_t(row)];
    return record.empty() ? std::string() : record[0];
  };
  if (place >= 0 && place < count && idOf(place) == id) return place;
  for (int row = 0; row < count; ++row)
    if (idOf(row) == id) return row;
  return -1;
}

Result Add(CCatalogues& catalogues, Catalogue catalogue, const Typed& typed) {
  const Description& description = Describe(catalogue);
  if (auto refusal = Checked(description, typed)) return Refused(*refusal);
  const std::vector<std::string> values = Stored(description, typed);
  if (catalogue == Catalogue::Insulation) return AddInsulation(catalogues, description, values);
  // The record goes onto the file as it is now, not onto an older copy of it.
  xml::Document document;
  document.SetFileName(description.fileName);
  const int32_t largest = LargestCatalogueId(document);
  if (largest == std::numeric_limits<int32_t>::max()) return Refused(IdsExhausted(description));
  std::vector<std::string> record = {General15(static_cast<double>(largest) + 1)};
  record.insert(record.end(), values.begin(), values.end());
  record.push_back("0");
  CCatalogueTable& table = catalogues.*description.table;
  AppendCatalogueRow(document, description.fileName, record, table.ColumnCount);
  Result result;
  result.id = record[0];
  result.followed = Follow(catalogues, description);
  if (IsDevice(catalogue)) ++catalogues.DeviceCount;
  return result;
}

Result Change(CCatalogues& catalogues, Catalogue catalogue, const std::string& id, int place,
              const Typed& typed, const std::vector<ThicknessCell>& cells) {
  const Description& description = Describe(catalogue);
  if (catalogue == Catalogue::Insulation)
    return ChangeInsulation(catalogues, description, id, place, typed, cells);
  // The record is changed in the file as it is now: a catalogue replaced meanwhile is never
  // overwritten by an outdated copy.
  xml::Document document;
  document.LoadFile(description.fileName);
  Found found = UsersRecord(catalogues, description, document, id, place, false);
  if (found.refused) return *found.refused;
  if (auto refusal = Checked(description, typed)) return Refused(*refusal);
  const std::vector<std::string> values = Stored(description, typed);
  for (size_t k = 0; k < values.size(); ++k) found.record.Child(int(k) + 1).SetText(values[k]);
  document.SaveFile(description.fileName);
  Result result;
  result.id = id;
  result.followed = Follow(catalogues, description);
  return result;
}

std::optional<Refusal> InUse(const CCatalogues& catalogues, const CVindargast2& design,
                             Catalogue catalogue, const std::string& id, int place) {
  const Description& description = Describe(catalogue);
  const CCatalogueTable& table = catalogues.*description.table;
  const int row = RowOfId(table, place, id);
  if (row < 0 || size_t(description.listColumn) >= table.Rows[size_t(row)].size())
    return std::nullopt;
  const std::string& listed = table.Rows[size_t(row)][size_t(description.listColumn)];
  bool used = false;
  if (catalogue == Catalogue::City) {
    // The location chosen in the design: the catalogue's place of the design's city id.
    for (const std::vector<std::string>& city : catalogues.CityCatalogue.Rows) {
      if (city.size() < 2) continue;
      try {
        if (ReadInt(city[0]) == design.IDMiasta) {
          used = listed == city[1];
          break;
        }
      } catch (const NumberConversionError&) {
      }
    }
  } else {
    const std::vector<std::string> models = ModelsInUse(design, catalogue);
    used = std::find(models.begin(), models.end(), listed) != models.end();
  }
  if (!used) return std::nullopt;
  return Refusal{description.inUseText, Box::RecordNotice, true};
}

Result Delete(CCatalogues& catalogues, const CVindargast2& design, Catalogue catalogue,
              const std::string& id, int place) {
  const Description& description = Describe(catalogue);
  if (auto refusal = InUse(catalogues, design, catalogue, id, place)) return Refused(*refusal);
  if (catalogue == Catalogue::Insulation)
    return DeleteInsulation(catalogues, description, id, place);
  xml::Document document;
  document.LoadFile(description.fileName);
  Found found = UsersRecord(catalogues, description, document, id, place, true);
  if (found.refused) return *found.refused;
  found.record.Remove();
  document.SaveFile(description.fileName);
  Result result;
  result.followed = Follow(catalogues, description);
  if (IsDevice(catalogue)) --catalogues.DeviceCount;
  return result;
}

Result PriceThickness(CCatalogues& catalogues, const ThicknessTyped& typed) {
  const auto notice = [](const char* text, int column = -1) {
    return Refused({text, Box::Message, true, column});
  };
  if (typed.price.empty()) return notice("Nie podano ceny !!!");
  if (!typed.kindId) return notice("Nie wybrano izolacji !!!", kKindColumn);
  // Every later search reads the diameters and thicknesses of a kind as whole numbers, the
  // selection window the prices as numbers: a text that is neither would spoil the kind's rows.
  // No pipe or insulation measures 0 mm or less, and no price is below 0.
  const struct {
    const std::string& text;
    const std::string& label;
    bool integer;
    values::Kind rule;
  } checks[] = {{typed.diameter, typed.diameterLabel, true, values::Kind::Size},
                {typed.thickness, typed.thicknessLabel, true, values::Kind::Size},
                {typed.price, typed.priceLabel, false, values::Kind::Price}};
  for (const auto& check : checks)
    if (auto fault = NumberFault(check.text, check.label, check.integer, check.rule))
      return Refused(Warning(*fault));

  // A row whose field is no whole number (a server may write one) is no match: it must not stop
  // the search, nor every add after it.
  const auto whole = [](const std::string& text) -> std::optional<int32_t> {
    try {
      return ReadInt(text);
    } catch (const NumberConversionError&) {
      return std::nullopt;
    }
  };
  // The file, not an older copy of it, is searched: "022" finds the row of diameter 22.
  xml::Document document;
  document.SetIndentString("  ");
  document.LoadFile(kThicknessFile);
  std::vector<xml::Element> records = document.DocumentElement().Children();
  const std::optional<int32_t> kind = whole(*typed.kindId);
  const std::optional<int32_t> diameter = whole(typed.diameter);
  const std::optional<int32_t> thickness = whole(typed.thickness);
  const bool searchable = kind && diameter && thickness;  // none of them matches "none"
  int found = -1;
  for (size_t i = 0; searchable && i < records.size() && found < 0; ++i) {
    const xml::Element& record = records[i];
    if (whole(record.Child(kThicknessKind).Text()) == kind &&
        whole(record.Child(kThicknessDiameter).Text()) == diameter &&
        whole(record.Child(kThicknessValue).Text()) == thickness)
      found = static_cast<int>(i);
  }
  Result result;
  if (found >= 0) {
    records[size_t(found)].Child(kThicknessPrice).SetText(typed.price);
    result.id = RecordId(records[size_t(found)]);
  } else {
    const int32_t largest = LargestRecordId(records);
    if (largest == std::numeric_limits<int32_t>::max())
      return Refused(IdsExhausted(Describe(Catalogue::Thickness)));
    const std::vector<std::string> values = {std::to_string(static_cast<int64_t>(largest) + 1),
                                             *typed.kindId,
                                             typed.diameter,
                                             typed.thickness,
                                             typed.price,
                                             "0"};
    xml::Element record = document.DocumentElement().AppendChild("row");
    for (size_t i = 0; i < kThicknessFieldNames.size(); ++i) {
      xml::Element field = record.AppendChild("field");
      field.SetAttribute("name", kThicknessFieldNames[i]);
      field.SetText(values[i]);
    }
    result.id = values[0];
  }
  document.SaveFile(kThicknessFile);
  result.followed = Follow(catalogues, Describe(Catalogue::Thickness));
  return result;
}

}  // namespace catalogue_edit

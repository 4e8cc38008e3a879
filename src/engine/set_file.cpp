/*
 * Writes, checks, previews, reads and applies device-set files. Writing starts in
 * BuildSetDocument, which puts the nine info fields and then one element per device into an
 * xml::Document. SetFileBytes turns that document into CR LF bytes, and SaveSetFile writes them in
 * one step. Reading runs the other way: IsSetDocument checks the root, ReadSetPreview takes the
 * info texts and one display text per device, and ReadSet copies each device element into a
 * LoadedSet without touching the design. ApplySet then moves a LoadedSet into the design and
 * reprices it. SetBytesRefusal runs the same parse and reads on downloaded bytes and turns each
 * failure into a Polish reason.
 */
#include "engine/set_file.h"

#include <utility>

#include "engine/choices.h"
#include "engine/cost_compute.h"
#include "engine/insulation_cost.h"
#include "engine/value_rules.h"
#include "xml/atomic_file.h"

namespace setfile {

namespace {

constexpr const char* kInfoElement = "informacje";
constexpr const char* kOutdoorThicknessName = "Grubosc_zewnatrz";
constexpr const char* kIndoorThicknessName = "Grubosc_wewnatrz";
// The preview reads exactly this many info fields by position, which is the count of fields
// BuildSetDocument writes into "informacje".
constexpr int kInfoFields = 9;

// The element names the readers take, with the position of the value the preview shows.
struct ElementView {
  const char* name;
  int displayPosition;
};
// A device element holds a catalogue row, so displayPosition is a column index within that row.
// Each name is listed once, so each matching element adds exactly one preview text. An element
// whose name is missing here adds nothing.
constexpr ElementView kElementViews[] = {
    {"Zasobnik1", 2}, {"Zasobnik2", 2}, {"Kolektor", 3}, {"Sterownik", 10},
    {"Naczynie", 2},  {"Pompa", 2},     {"Izolacja", 4}, {"Konstrukcja", 2},
};

// Readers find a field by its position among the parent's children, never by the "name" attribute,
// so the order of AppendField calls is part of the format.
void AppendField(xml::Element parent, const std::string& name, const std::string& text) {
  xml::Element field = parent.AppendChild("field");
  field.SetAttribute("name", name);
  field.SetText(text);
}

// A position past the last field throws xml::Error naming the owner element and the missing
// position. For example, a "Sterownik" element with 8 fields throws when position 10 is asked for.
std::string FieldText(const std::vector<xml::Element>& fields, int position,
                      const xml::Element& owner) {
  if (position >= static_cast<int>(fields.size()))
    throw xml::Error("Element \"" + owner.Name() + "\" ma za mało pól: brak pola nr " +
                     std::to_string(position) + ".");
  return fields[position].Text();
}

// Reads the device element nodes[index] into a copy of the design's device of that kind; a name
// met twice is read twice, the later element winning.
template <class Device>
void ReadDevice(std::optional<Device>& slot, const Device& designDevice,
                const std::vector<xml::Element>& nodes, int index,
                std::vector<std::string>& models) {
  // The design's device is copied, so ReadSet never changes the design. A repeated element starts
  // from the earlier read, so the values it does not set stay as that read left them.
  Device device = slot ? *slot : designDevice;
  device.ReadFromXml(nodes, index, SetFileLayout);
  // The model is pushed on every read, so an element that appears twice adds its model twice.
  models.push_back(device.Model);
  slot = std::move(device);
}

// Copies the six tank values the calculation reads into one tank's fields of the design. ApplySet
// passes either the Tank1 fields or the Tank2 fields.
void ApplyTank(const CZasobnik& tank, float& diameter, float& height, float& insulation,
               float& pressureLoss, float& exchangerVolume, float& volume) {
  diameter = tank.SrednicaZasobnika;
  height = tank.WysokoscZasobnika;
  insulation = tank.GruboscIzolacji;
  pressureLoss = tank.StratyCisnienia;
  exchangerVolume = tank.PojemnoscWymiennika;
  volume = tank.PojemnoscZasobnika;
}

}  // namespace

std::string PriceText(float price) {
  // Six digits at least, and as many more as the price needs to read back as the price the
  // set's author typed (12345.67, not 12345.7).
  std::string text = StoredFloatText(price, 6);
  // The set format signs a positive exponent too ("1.23457E+06").
  const size_t exponent = text.find('E');
  // Only an exponent that is not already negative gets a '+'. "1.23457E06" becomes "1.23457E+06",
  // "1.2E-05" stays as it is, and a text without 'E' is left unchanged.
  if (exponent != std::string::npos && text.compare(exponent + 1, 1, "-") != 0)
    text.insert(exponent + 1, "+");
  return text;
}

std::string SetFileBytes(const xml::Document& document) {
  const std::string text = document.SaveText();
  std::string bytes;
  // The extra sixteenth is room for the inserted CRs. More line breaks than that only make the
  // string grow.
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // A line break inside a text is written by the serializer as a bare LF too; a reader
    // takes CR LF back as LF, so the description reads back as it was typed.
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  return bytes;
}

void SaveSetFile(const xml::Document& document, const std::string& path) {
  xml::WriteFileAtomically(path, SetFileBytes(document));
}

// The info fields go in a fixed order because the readers take them by position: the price at 0,
// the texts at 1 to 5, the collector count at 6, the tank count at 7 and the description at 8.
void BuildSetDocument(xml::Document& document, const CZestaw& set,
                      const std::vector<SetDevice>& devices, const std::string& outdoorThickness,
                      const std::string& indoorThickness, const std::string& description) {
  // A tab indent with auto indent gives one element per line, indented by tabs, which is the
  // layout the set format uses.
  document.SetIndentString("\t");
  document.SetAutoIndent(true);
  xml::Element root = document.Create(kRootName, kEncoding);
  xml::Element info = root.AppendChild(kInfoElement);
  AppendField(info, "Cena_zestawu", PriceText(set.CenaZestawu));
  AppendField(info, "Nazwa_zestawu", set.NazwaZestawu);
  AppendField(info, "Producent", set.Producent);
  AppendField(info, "Telefon", set.Telefon);
  AppendField(info, "Email", set.Email);
  AppendField(info, "Strona_www", set.StronaWww);
  AppendField(info, "Liczba_kolektorow", std::to_string(set.LiczbaKolektorow));
  AppendField(info, "Liczba_zasobnikow", std::to_string(set.LiczbaZasobnikow));
  AppendField(info, "Opis_zestawu", description);

  // Each "Zasobnik" device gets the next number in the order the devices come, so the first
  // becomes "Zasobnik1" and the second "Zasobnik2". Other elements keep their names.
  int tankNumber = 1;
  for (const SetDevice& device : devices) {
    if (!device.columnNames || device.columnNames->empty() ||
        device.row.size() < device.columnNames->size())
      throw xml::Error("Brak urządzenia \"" + device.element + "\" w zestawie.");
    std::string name = device.element;
    if (name == "Zasobnik") name += std::to_string(tankNumber++);
    xml::Element element = root.AppendChild(name);
    // A row longer than its column names is allowed; only the first columnNames->size() cells are
    // written.
    for (size_t col = 0; col < device.columnNames->size(); ++col)
      AppendField(element, (*device.columnNames)[col], device.row[col]);
    // The insulation element carries two more fields after its catalogue row, so it has two more
    // children than its column names.
    if (device.element == "Izolacja") {
      AppendField(element, kOutdoorThicknessName, outdoorThickness);
      AppendField(element, kIndoorThicknessName, indoorThickness);
    }
  }
}

// Bytes above 0x7f pass, so accented letters in either encoding are allowed. "Zestaw 1" passes,
// while ".ukryty", "a/b" and a name with a tab fail.
bool IsValidSetName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  return true;
}

// Only ASCII capitals are lowered for the extension check, so "a.XML" passes. ".xml" fails because
// it starts with '.', "a..xml" fails because it contains "..", and the 255-byte limit counts
// bytes, not characters.
bool IsSetFileName(const std::string& name) {
  const std::string extension = ".xml";
  if (!IsValidSetName(name) || name.size() <= extension.size() || name.size() > 255 ||
      name.find("..") != std::string::npos)
    return false;
  for (size_t i = 0; i < extension.size(); ++i) {
    const char c = name[name.size() - extension.size() + i];
    if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != extension[i]) return false;
  }
  return true;
}

// The name is given without its extension. A name that already ends in ".xml" gives ".xml.xml".
// The path is relative, so it resolves against the working directory.
std::string SetFilePath(const std::string& name) {
  return std::string(kFolder) + "/" + name + ".xml";
}

// A document that did not load is never a set, so callers can skip checking load and root
// separately.
bool IsSetDocument(const xml::Document& document) {
  return document.IsLoaded() && document.DocumentElement().Name() == kRootName;
}

// The info element is taken as the root's first child whatever its name, and device elements are
// matched by name from the second child onwards. A missing field position throws from FieldText.
SetPreview ReadSetPreview(const xml::Document& document) {
  const xml::Element root = document.DocumentElement();
  const xml::Element info = root.Child(0);
  const std::vector<xml::Element> infoFields = info.Children();
  SetPreview preview;
  for (int i = 0; i < kInfoFields; ++i) preview.info[i] = FieldText(infoFields, i, info);
  const std::vector<xml::Element> nodes = root.Children();
  // The loop starts at 1 because child 0 is the info element.
  for (size_t index = 1; index < nodes.size(); ++index) {
    const std::string name = nodes[index].Name();
    for (const ElementView& view : kElementViews) {
      if (name != view.name) continue;
      preview.devices.push_back(
          FieldText(nodes[index].Children(), view.displayPosition, nodes[index]));
    }
  }
  return preview;
}

// The first six info fields are kept as texts. The counts come from positions 6 and 7 and the
// price from text 0, and each is checked by values::Checked. Element names the chain below does
// not list are skipped.
LoadedSet ReadSet(const xml::Document& document, const CVindargast2& design) {
  const xml::Element root = document.DocumentElement();
  const xml::Element info = root.Child(0);
  const std::vector<xml::Element> infoFields = info.Children();
  LoadedSet set;
  for (size_t i = 0; i < set.texts.size(); ++i)
    set.texts[i] = FieldText(infoFields, static_cast<int>(i), info);
  // A count or a price no set can have is refused as a text that is no number is.
  set.collectors = values::Checked(values::Kind::Count, ReadInt(FieldText(infoFields, 6, info)),
                                   "Liczba_kolektorow");
  set.tanks = values::Checked(values::Kind::Count, ReadInt(FieldText(infoFields, 7, info)),
                              "Liczba_zasobnikow");
  set.price = values::Checked(values::Kind::Amount, ReadFloat(set.texts[0]), "Cena_zestawu");

  const std::vector<xml::Element> nodes = root.Children();
  for (size_t i = 1; i < nodes.size(); ++i) {
    const int index = static_cast<int>(i);
    const std::string name = nodes[i].Name();
    if (name == "Zasobnik1")
      ReadDevice(set.tank1, *design.SelectedTank, nodes, index, set.models);
    else if (name == "Zasobnik2")
      ReadDevice(set.tank2, *design.SelectedTank2, nodes, index, set.models);
    else if (name == "Kolektor")
      ReadDevice(set.collector, *design.SelectedCollector, nodes, index, set.models);
    else if (name == "Sterownik")
      ReadDevice(set.controller, *design.SelectedController, nodes, index, set.models);
    else if (name == "Naczynie")
      ReadDevice(set.vessel, *design.SelectedVessel, nodes, index, set.models);
    else if (name == "Pompa")
      ReadDevice(set.pump, *design.SelectedPump, nodes, index, set.models);
    else if (name == "Izolacja")
      ReadDevice(set.insulation, *design.SelectedInsulation, nodes, index, set.models);
    else if (name == "Konstrukcja")
      ReadDevice(set.structure, *design.SelectedStructure, nodes, index, set.models);
  }
  return set;
}

// The checks run in this order and the first failure is returned: empty bytes, a parse failure, a
// wrong root, a read failure, then a bad tank count or a missing device.
std::string SetBytesRefusal(std::string_view bytes, const CVindargast2& design) {
  if (bytes.empty()) return "plik jest pusty";
  xml::Document document;
  try {
    document.LoadText(bytes);
  } catch (const std::exception&) {
    return "plik jest uszkodzony lub niepełny";
  }
  if (!IsSetDocument(document)) return "plik nie zawiera zestawu";
  LoadedSet set;
  try {
    // Only the exceptions matter here. A file that reads for the design but lacks a preview
    // position is still refused, because the opener previews it first.
    ReadSetPreview(document);
    set = ReadSet(document, design);
  } catch (const NumberConversionError&) {
    return "plik jest uszkodzony: jedna z jego liczb jest zapisana błędnie";
  } catch (const values::ValueError& error) {
    return "plik jest uszkodzony: " + error.Reason();
  } catch (const std::exception&) {
    return "plik jest uszkodzony lub niepełny";
  }
  // Checked after the read, because the count is only known then. A set with 3 tanks is refused
  // with that count in the text.
  if (set.tanks != 1 && set.tanks != 2)
    return "zestaw ma " + std::to_string(set.tanks) + " zasobników zamiast 1 lub 2";
  // With one tank, the "Zasobnik2" entry is true whether or not the file holds that element. The
  // first missing device in this order is the one named.
  const std::pair<bool, const char*> devices[] = {
      {set.tank1.has_value(), "Zasobnik1"},
      {set.tanks < 2 || set.tank2.has_value(), "Zasobnik2"},
      {set.collector.has_value(), "Kolektor"},
      {set.controller.has_value(), "Sterownik"},
      {set.vessel.has_value(), "Naczynie"},
      {set.pump.has_value(), "Pompa"},
      {set.insulation.has_value(), "Izolacja"},
      {set.structure.has_value(), "Konstrukcja"},
  };
  for (const auto& [present, element] : devices)
    if (!present) return std::string("zestaw jest niepełny: brak urządzenia ") + element;
  // An empty string means the bytes are a set.
  return {};
}

void ApplySet(const LoadedSet& set, CVindargast2& design) {
  // The items the set does not give are priced as outside a set, then the set's price counts.
  design.SetPriceMode = 0;
  design.LiczbaKolektorow = set.collectors;
  // The collectors' text is refreshed from the new count with File origin, so the form shows the
  // set's count.
  design.Thermal.Set(thermal::Field::Collectors,
                     thermal::ShownText(design, thermal::Field::Collectors), thermal::Origin::File);
  design.LiczbaZasobnikow = set.tanks;
  design.CenaZestawu = set.price;
  // Every device the set gives replaces the design's device, and its cost item becomes 0 because
  // the set's price covers it.
  if (set.tank1) {
    *design.SelectedTank = *set.tank1;
    ApplyTank(*set.tank1, design.Tank1Diameter, design.Tank1Height, design.Tank1InsulationThickness,
              design.Tank1PressureLoss, design.Tank1ExchangerVolume, design.Tank1Volume);
    design.CenaZasobnik = 0;
  }
  if (set.tank2) {
    *design.SelectedTank2 = *set.tank2;
    ApplyTank(*set.tank2, design.Tank2Diameter, design.Tank2Height, design.Tank2InsulationThickness,
              design.Tank2PressureLoss, design.Tank2ExchangerVolume, design.Tank2Volume);
    design.Tank2Price = 0;
  }
  // The design's tanks at the set's count, as the scheme would price them.
  if (!set.tank1 && !set.tank2) design.StoreTankPrice();
  if (set.collector) {
    const CKolektor& c = *set.collector;
    *design.SelectedCollector = c;
    // This is called after the selected collector was replaced, so it works from the set's
    // collector.
    choices::TakeCollectorValues(design);
    design.CenaKolektory = 0;  // the set's price covers it
  } else {
    // The design's collector at the set's count.
    design.CenaKolektory = thermal::CollectorsCostItem(design);
  }
  if (set.controller) {
    *design.SelectedController = *set.controller;
    design.CenaSterownik = 0;
  }
  if (set.vessel) {
    *design.SelectedVessel = *set.vessel;
    design.CenaNaczynie = 0;
  }
  if (set.pump) {
    *design.SelectedPump = *set.pump;
    design.CenaPompa = 0;
  }
  if (set.insulation) {
    const CIzolacja& i = *set.insulation;
    *design.SelectedInsulation = i;
    // The lambda and both thicknesses come from the set's insulation before PriceInsulation runs,
    // so the repricing uses the set's values.
    design.InsulationLambda = i.Lambda;
    design.OutdoorInsulationThickness = i.GruboscIzolacjiZew;
    design.IndoorInsulationThickness = i.GruboscIzolacjiWew;
    // The set's price covers its insulation: no thickness price of the design before counts.
    design.OutdoorInsulationPrice = design.IndoorInsulationPrice = 0;
    design.OutdoorInsulationUnpriced = design.IndoorInsulationUnpriced = false;
    PriceInsulation(design);
  }
  if (set.structure) {
    *design.SelectedStructure = *set.structure;
    design.CenaInne = 0;
  }
  // The set-price mode is switched on only after every item has been priced as outside a set.
  // FollowDesignBasis then brings the cost figures in line with the changed design.
  design.SetPriceMode = 1;
  costs::FollowDesignBasis(design);
}

}  // namespace setfile

#include "project/project_format.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/choices.h"
#include "engine/cost_compute.h"
#include "engine/cost_sheet.h"
#include "engine/insulation_cost.h"
#include "engine/numtext.h"
#include "engine/thermal_sheet.h"
#include "engine/value_rules.h"

namespace project {

namespace {

// ---------------------------------------------------------------- value texts

std::string IntText(int32_t value) {
  return GeneralText(value, 15, 0);
}

// The cost record's switches: anything but 0 and 1 has no text.
std::string TakNie(uint8_t flag) {
  return flag == 1 ? "tak" : flag == 0 ? "nie" : "";
}

std::string Boolean(uint8_t flag) {
  return flag != 0 ? "true" : "false";
}

// The n-th month's field name: "Temperatura_" and the month's number 1 to 12.
std::string MonthName(const char* prefix, int month) {
  return prefix + IntText(month + 1);
}

// A section or sub-element being written: fields are appended in the order of the calls.
class Writer {
 public:
  Writer(xml::Element parent, std::string_view name) : element_(parent.AppendChild(name)) {}

  void Field(std::string_view name, const std::string& text) {
    xml::Element field = element_.AppendChild("field");
    field.SetAttribute("name", name);
    field.SetText(text);
  }
  Writer Sub(std::string_view name) { return Writer(element_, name); }

 private:
  xml::Element element_;
};

// The loan block's field names, in the order of WindowInputs::loan.
constexpr const char* kLoanFields[9] = {"Powierzchnia_calkowita_kolektorow",
                                        "Koszty_Kwalifikowane",
                                        "Wartosc_procentowa_dotacji",
                                        "Wysokosc_Kredytu",
                                        "Oprocentowanie_Kredytu",
                                        "Prowizja_za_Kredyt",
                                        "Inne_Koszty_Kredytu",
                                        "Okres_Kredytowania",
                                        "Czas_0czekiwania_Na_dotacje"};

constexpr const char* kEcologyFields[13] = {"Wartosc_opalowa",
                                            "Sprawnosc_procesu",
                                            "CO",
                                            "NOx",
                                            "pyly",
                                            "TOC",
                                            "16WWA",
                                            "BaP",
                                            "CO2",
                                            "SO2",
                                            "Objetosc_spalin",
                                            "C",
                                            "S"};

constexpr const char* kReportFields[6] = {"nazwa",     "projektant", "lokalizacja",
                                          "stronaWWW", "email",      "telefon"};

// The six fitting kinds, each an element with a count and a unit price.
struct FittingKind {
  const char* name;
  int32_t CFittings::*count;
  float CFittings::*price;
};
constexpr FittingKind kFittings[6] = {
    {"Kolanko", &CFittings::KolankoLiczba, &CFittings::KolankoCena},
    {"T-przeplyw", &CFittings::TPrzeplywLiczba, &CFittings::TPrzeplywCena},
    {"T-rozgaleznik", &CFittings::TRozgaleznikLiczba, &CFittings::TRozgaleznikCena},
    {"Zasuwa_odcinajaca", &CFittings::ZasuwaOdcinajacaLiczba, &CFittings::ZasuwaOdcinajacaCena},
    {"Zawor_odcinajacy", &CFittings::ZaworOdcinajacyLiczba, &CFittings::ZaworOdcinajacyCena},
    {"Zawor_zwrotny", &CFittings::ZaworZwrotnyLiczba, &CFittings::ZaworZwrotnyCena},
};

// The totals typed over the derived ones, each an optional element at the end of the costs.
struct TypedTotal {
  const char* name;
  costs::Field field;
  std::optional<std::string> WindowUpdates::*text;
};
constexpr TypedTotal kTypedTotals[2] = {
    {"Wpisana_suma_netto", costs::Field::NetTotal, &WindowUpdates::typedNetTotal},
    {"Wpisana_suma_brutto", costs::Field::GrossTotal, &WindowUpdates::typedGrossTotal},
};

// The section of a design whose devices came from a set, written after every section an older
// reader knows and only while the set's price is the design's: its absence reads as no set.
constexpr const char* kSetSection = "Zestaw";

// ---------------------------------------------------------------- writing

// The main window's input at a place of a section as the thermal sheet's table describes it, or
// none: the inputs come first in their sections, so the first place without one ends them.
const thermal::FieldRow* SheetRowAt(std::string_view section, int position) {
  for (const thermal::FieldRow& row : thermal::Rows())
    if (row.section == section && row.position == position) return &row;
  return nullptr;
}

// The main window's inputs of a section, in their places.
void WriteSheetFields(Writer& s, const char* section, const CVindargast2& d) {
  for (int position = 0;; ++position) {
    const thermal::FieldRow* found = SheetRowAt(section, position);
    if (found == nullptr) return;
    switch (found->fileText) {
      case thermal::FileText::General15:
        s.Field(found->name, General15(d.*found->real));
        break;
      case thermal::FileText::General4:
        s.Field(found->name, StoredFloatText(d.*found->real, 4));
        break;
      case thermal::FileText::Whole:
        s.Field(found->name, IntText(d.*found->whole));
        break;
    }
  }
}

void WriteForm(xml::Element root, const CVindargast2& d) {
  Writer s(root, "formularz");
  WriteSheetFields(s, "formularz", d);
  s.Field("Izolacja", Boolean(d.Izolacja));
  s.Field("Liczba_zasobnikow", IntText(d.LiczbaZasobnikow));
  s.Field("CWUCO", IntText(d.CWUCO));
}

void WriteLocation(xml::Element root, const CVindargast2& d) {
  Writer s(root, "lokalizacja");
  s.Field("ID_Miasta", IntText(d.IDMiasta));
  s.Field("Szerokosc_geograficzna", General15(d.SzerokoscGeograficzna));
  for (int m = 0; m < 12; ++m)
    s.Field(MonthName("Temperatura_", m), StoredFloatText(d.Temperatura[m], 4));
  for (int m = 0; m < 12; ++m)
    s.Field(MonthName("Uslonecznienie_", m), StoredFloatText(d.Uslonecznienie[m], 4));
  for (int m = 0; m < 12; ++m)
    s.Field(MonthName("Naslonecznienie_", m), StoredFloatText(d.Naslonecznienie[m], 4));
  Writer(root, "nazwa_miasta").Field("Nazwa_miasta", d.CityName);
}

// The insulation's cost fields of a side without a price: written empty, read as no price.
struct UnpricedCost {
  const char* field;
  bool CVindargast2::*outdoor;
  bool CVindargast2::*indoor;  // the total is unpriced when either side is
};
constexpr UnpricedCost kUnpricedCosts[] = {
    {"Cena_izolacji_zew", &CVindargast2::OutdoorInsulationUnpriced, nullptr},
    {"Cena_izolacji_wew", nullptr, &CVindargast2::IndoorInsulationUnpriced},
    {"Cena_izolacji", &CVindargast2::OutdoorInsulationUnpriced,
     &CVindargast2::IndoorInsulationUnpriced},
};

xml::Element NamedField(const xml::Element& element, const char* name) {
  for (xml::Element child : element.Children())
    if (child.Attribute("name") == std::optional<std::string>(name)) return child;
  return {};
}

void WriteDevices(xml::Element root, const CVindargast2& d) {
  d.SelectedCollector->WriteToXml(root);
  d.SelectedController->WriteToXml(root);
  d.SelectedVessel->WriteToXml(root);
  d.SelectedPump->WriteToXml(root);
  d.SelectedInsulation->WriteToXml(root);
  // A cost the design has no price for is no 0 zł.
  const std::vector<xml::Element> written = root.Children();
  for (const UnpricedCost& cost : kUnpricedCosts)
    if ((cost.outdoor && d.*cost.outdoor) || (cost.indoor && d.*cost.indoor))
      if (xml::Element field = NamedField(written.back(), cost.field)) field.SetText("");
  // Each tank is written with its number; a save numbers a copy and leaves the design as it is.
  const auto writeTank = [&root](const CZasobnik& tank, int32_t number) {
    CZasobnik numbered = tank;
    numbered.TankNumber = number;
    numbered.WriteToXml(root);
  };
  writeTank(*d.SelectedTank, 1);
  if (d.LiczbaZasobnikow == 2) writeTank(*d.SelectedTank2, 2);
}

void WriteFittings(xml::Element root, const CFittings& a) {
  Writer s(root, "Armatura");
  s.Field("Dlugosc_przewodow", General15(a.DlugoscPrzewodow));
  s.Field("Cena_za_metr", StoredFloatText(a.CenaZaMetr, 4));
  s.Field("Dodatkowa_strata_cisnienia", StoredFloatText(a.DodatkowaStrataCisnienia, 4));
  s.Field("RodzajPolaczenia", IntText(a.RodzajPolaczenia));
  s.Field("szeregowo", IntText(a.Szeregowo));
  s.Field("rownolegle", IntText(a.Rownolegle));
  for (const FittingKind& kind : kFittings) {
    Writer fitting = s.Sub(kind.name);
    fitting.Field("Liczba", IntText(a.*kind.count));
    fitting.Field("Cena", StoredFloatText(a.*kind.price, 4));
  }
}

void WriteCosts(xml::Element root, const CVindargast2& d, const WindowInputs& w) {
  const CKoszty& c = d.Costs;
  // The assumptions and the boxes as the design's cost sheet holds them; a value whose text reads
  // as no number (an emptied edit) is the one the record holds, as a file must hold a number.
  const costs::CostSheet& sheet = d.Sheet;
  const auto value = [&sheet](costs::Field field, float recorded) {
    return costs::ValueOr(sheet, field, recorded);
  };
  const auto ticked = [&sheet](costs::Option option) {
    return TakNie(sheet.Ticked(option) ? 1 : 0);
  };
  using costs::Field;
  using costs::Option;
  Writer s(root, "Koszty");
  for (const costs::CostItemRow& item : costs::CostItemRows())
    s.Field(item.fileName, General15(d.*item.price));

  // The efficiency field holds the heat pump's COP for the heat pump, else the process's.
  const bool heatPump = c.TypOgrzewania == costs::kHeatPump;
  Writer fuel = s.Sub("Paliwo");
  fuel.Field("Typ_ogrzewania", IntText(c.TypOgrzewania));
  fuel.Field("Koszt_zakupu_Brutto", w.fuelPriceGross);
  fuel.Field("Wartosc_opalowa", StoredFloatText(value(Field::CalorificValue, c.WartoscOpalowa), 4));
  fuel.Field(
      "Sprawnosc_procesu",
      General15(heatPump ? c.SprawnoscProcesu : value(Field::Efficiency, c.SprawnoscProcesu)));
  fuel.Field("Nazwa_paliwa", IntText(d.NazwaPaliwa));
  fuel.Field("Koszt_zakupu_Netto", w.fuelPriceNet);
  // The heat pump's COP, which older files lack.
  fuel.Field("COP", General15(heatPump ? value(Field::Efficiency, c.HeatPumpCop) : c.HeatPumpCop));

  Writer growth = s.Sub("Wzrost_cen");
  growth.Field("Ile_roczny_wzrost", StoredFloatText(value(Field::Growth, c.IleRocznyWzrost), 4));
  growth.Field("wzrost_cen_tak_nie", ticked(Option::Growth));
  Writer subsidy = s.Sub("Dotacja");
  subsidy.Field("Ile_dotacja", StoredFloatText(value(Field::Subsidy, c.IleDotacja), 4));
  subsidy.Field("dotacja_tak_nie", ticked(Option::Subsidy));
  Writer upkeep = s.Sub("Eksploatacja");
  upkeep.Field("Ile_eksploatacja", StoredFloatText(value(Field::Upkeep, c.IleEksploatacja), 4));
  upkeep.Field("eksploatacja_tak_nie", ticked(Option::Upkeep));
  s.Sub("Koszt_pompy").Field("koszt_pompy_tak_nie", ticked(Option::PumpCost));
  Writer discount = s.Sub("Dyskont");
  discount.Field("Ile_Dyskont", StoredFloatText(value(Field::Discount, c.IleDyskont), 4));
  discount.Field("Dyskont_tak_nie", ticked(Option::Discount));

  // No service life typed, none read: the element is left out, and an open reads no service life.
  if (!w.serviceLife.empty())
    s.Sub("Czas_eksploatacji")
        .Field("Ile_Czas_eksploatacji",
               StoredFloatText(value(Field::ServiceLife, c.IleCzasEksploatacji), 4));
  // The switch follows the rate, so that inflation switched off survives a save and an open;
  // readers that know only the rate take the element as inflation on.
  Writer inflation = s.Sub("inflacja");
  inflation.Field("Ile_inflacja", StoredFloatText(value(Field::Inflation, c.IleInflacja), 4));
  inflation.Field("inflacja_tak_nie", ticked(Option::Inflation));
  s.Sub("NPV").Field("NPV_tak_nie", ticked(Option::Npv));
  if (!w.vat.empty()) s.Sub("Stawka_Vat").Field("Ile_vat", w.vat);
  if (w.netSum) s.Sub("Suma_netto").Field("Suma_netto", "tak");
  if (w.grossSum) s.Sub("Suma_brutto").Field("Suma_brutto", "tak");
  // A total typed over the derived one, last and only while it holds: a reader takes the
  // elements by name, so a file without them and an older reader are as before.
  costs::CostSheet current = sheet;
  current.SetDesignBasis(d.NetTotal(), d.LiczbaKolektorow, d.CollectorArea);
  for (const TypedTotal& total : kTypedTotals) {
    if (const std::optional<std::string> typed = current.TypedTotal(total.field))
      s.Sub(total.name).Field("Kwota", *typed);
  }
}

void WritePool(xml::Element root, const CVindargast2& d) {
  Writer s(root, "Basen");
  WriteSheetFields(s, "Basen", d);
  s.Field("Od", IntText(d.BasenOd));
  s.Field("Do", IntText(d.BasenDo));
  if (d.Przeslona == 1) s.Sub("Przeslona").Field("Przeslona", "Tak");
}

void WriteCirculation(xml::Element root, const CVindargast2& d) {
  Writer s(root, "Cyrkulacja");
  WriteSheetFields(s, "Cyrkulacja", d);
}

void WriteBuilding(xml::Element root, const CVindargast2& d) {
  Writer s(root, "Budynek");
  WriteSheetFields(s, "Budynek", d);
}

void WriteWindowSections(xml::Element root, const CVindargast2& d, const WindowInputs& w) {
  Writer ecology(root, "Kalkulator_Ekologiczny");
  for (int i = 0; i < 13; ++i) ecology.Field(kEcologyFields[i], w.ecology[size_t(i)]);
  ecology.Field("Typ_ogrzewania", IntText(d.Costs.TypOgrzewania));

  Writer report(root, "raport");
  for (size_t i = 0; i < ReportHeader::kFields; ++i)
    report.Field(kReportFields[i], d.Report.Kept(i) ? d.Report.texts[i] : "brak");

  Writer loan(root, "Dotacja_NFOSIGW");
  // The loan's box as the design's cost sheet holds it, shown or not.
  loan.Field("dotacja_NFOSIGW_tak_nie", d.Sheet.Ticked(costs::Option::Loan) ? "tak" : "nie");
  for (size_t i = 0; i < 9; ++i) loan.Field(kLoanFields[i], w.loan[i]);
  loan.Field("Stawka_podatku",
             w.taxScale >= 0 && w.taxScale <= 2 ? IntText(w.taxScale) : std::string());
}

void WriteSet(xml::Element root, const CVindargast2& d) {
  Writer(root, kSetSection).Field("Cena_zestawu", StoredFloatText(d.CenaZestawu, 4));
}

// ---------------------------------------------------------------- reading

// The fields of a section or sub-element, taken by position.
class Fields {
 public:
  explicit Fields(xml::Element element) : element_(element) {}

  std::string FieldName(int position) const {
    return element_.Name() + "/" + element_.Child(position).Attribute("name").value_or("");
  }

  std::string Text(int position) const { return element_.Child(position).Text(); }
  float Float(int position) const { return ReadFloat(Text(position)); }
  int32_t Int(int position) const { return ReadInt(Text(position)); }
  // A number that must be of its kind of value (value_rules.h): one no device or price can have
  // is refused as a text that is no number is.
  float Float(int position, values::Kind kind) const {
    return values::Checked(kind, Float(position), FieldName(position));
  }
  int32_t Int(int position, values::Kind kind) const {
    return values::Checked(kind, Int(position), FieldName(position));
  }
  // Converted as a float, then cut toward zero.
  int32_t Truncated(int position) const {
    const float value = Float(position);
    if (!(value > -2147483904.0f && value < 2147483648.0f))
      throw ValueRangeError("'" + Text(position) + "' is no 32-bit integer");
    return static_cast<int32_t>(value);
  }
  // "tak" sets the flag, "nie" clears it, any other text leaves it.
  void TakNie(int position, uint8_t& flag) const {
    const std::string text = Text(position);
    if (text == "tak") flag = 1;
    if (text == "nie") flag = 0;
  }

 private:
  xml::Element element_;
};

// What the writer puts into every file: the root's sections (the form the first of them; the
// second tank's only with two tanks), and the sub-elements of the fittings and the costs. A file
// without one of them is damaged: reading it would leave the design before in its place.
constexpr const char* kSectionsOfEveryFile[] = {"lokalizacja",
                                                "nazwa_miasta",
                                                "Kolektor",
                                                "Sterownik",
                                                "Naczynie",
                                                "Pompa",
                                                "Izolacja",
                                                "Zasobnik",
                                                "Armatura",
                                                "Koszty",
                                                "Budynek",
                                                "Konstrukcja_wsporcza",
                                                "Kalkulator_Ekologiczny",
                                                "raport",
                                                "Dotacja_NFOSIGW"};
constexpr const char* kCostsOfEveryFile[] = {
    "Paliwo", "Wzrost_cen", "Dotacja", "Eksploatacja", "Koszt_pompy", "Dyskont", "inflacja", "NPV"};

void Require(const xml::Element& parent, const char* name) {
  if (!parent.Child(name)) throw MissingSectionError(std::string("no <") + name + ">");
}

void CheckSectionsOfEveryFile(const xml::Element& root) {
  if (root.ChildCount() == 0 || root.Child(0).Name() != "formularz")
    throw MissingSectionError("the first section is no <formularz>");
  for (const char* name : kSectionsOfEveryFile) Require(root, name);
  const xml::Element fittings = root.Child("Armatura");
  for (const FittingKind& kind : kFittings) Require(fittings, kind.name);
  const xml::Element costs = root.Child("Koszty");
  for (const char* name : kCostsOfEveryFile) Require(costs, name);
}

int32_t InRange(int32_t value, int32_t low, int32_t high, const char* what) {
  if (value < low || value > high)
    throw ValueRangeError(std::string(what) + " " + IntText(value) + " outside " + IntText(low) +
                          " to " + IntText(high));
  return value;
}

class Reader {
 public:
  Reader(CVindargast2& design, WindowUpdates& updates, int32_t fuelRows,
         const CCatalogueTable* thicknesses)
      : d_(design), w_(updates), fuelRows_(fuelRows), thicknesses_(thicknesses) {}

  void Read(const xml::Element& root) {
    CheckSectionsOfEveryFile(root);
    // What the writer leaves out when it is off or empty: an absent section or element reads as
    // that, not as what the design before held.
    d_.Cyrkulacja = 0;
    d_.Basen = 0;
    d_.Przeslona = 0;
    d_.Costs.IleCzasEksploatacji = 0;
    d_.SetPriceMode = 0;
    d_.CenaZestawu = 0;
    d_.OutdoorInsulationUnpriced = d_.IndoorInsulationUnpriced = false;
    w_.serviceLife = std::string();
    w_.vat = std::string();
    const std::vector<xml::Element> nodes = root.Children();
    Form(Fields(nodes[0]));
    for (size_t i = 1; i < nodes.size(); ++i) Section(nodes, static_cast<int>(i));
    // The writer writes the second tank of every design with two.
    if (d_.LiczbaZasobnikow == 2) Require(root, "Zasobnik1");
    // The insulation costs follow the pipe lengths from here on: the prices per metre that give
    // the file's costs.
    TakeInsulationPricesOfCosts(d_, thicknesses_);
    if (d_.OutdoorInsulationUnpriced) d_.OutdoorInsulationPrice = 0;
    if (d_.IndoorInsulationUnpriced) d_.IndoorInsulationPrice = 0;
    PriceInsulation(d_);
  }

 private:
  // The main window's inputs of a section, from their places, in the order of the places.
  void SheetFields(const Fields& f, std::string_view section) {
    for (int position = 0;; ++position) {
      const thermal::FieldRow* row = SheetRowAt(section, position);
      if (row == nullptr) return;
      switch (row->fileRead) {
        case thermal::FileRead::Number:
          if (row->real != nullptr)
            d_.*row->real = f.Float(position);
          else
            d_.*row->whole = f.Int(position);
          break;
        case thermal::FileRead::CutCount:
          // A count no design can have is refused as the file's other impossible values are.
          f.Float(position, values::Kind::Count);
          d_.*row->whole = f.Truncated(position);
          break;
        case thermal::FileRead::Cut:
          d_.*row->whole = f.Truncated(position);
          break;
      }
    }
  }

  void Form(const Fields& f) {
    SheetFields(f, "formularz");
    // The diameter as the main window's list shows the design's whole millimetres.
    d_.PipeDiameterText = IntText(d_.SrednicaPrzewodu);
    const std::string insulated = f.Text(14);
    d_.Izolacja = insulated.empty() || insulated == "false" ? 0 : 1;
    d_.LiczbaZasobnikow = InRange(f.Int(15), 1, 2, "tank count");
    d_.CWUCO = f.Int(16);
  }

  void Section(const std::vector<xml::Element>& nodes, int index) {
    const xml::Element node = nodes[size_t(index)];
    const std::string name = node.Name();
    const Fields f(node);
    if (name == "lokalizacja") {
      Location(f);
    } else if (name == "nazwa_miasta") {
      d_.CityName = f.Text(0);
    } else if (name == "Kolektor") {
      CKolektor& c = *d_.SelectedCollector;
      c.ReadFromXml(nodes, index, ProjectLayout);
      choices::TakeCollectorValues(d_);
      d_.CenaKolektory = c.Cena;  // the item the file holds
    } else if (name == "Sterownik") {
      d_.SelectedController->ReadFromXml(nodes, index, ProjectLayout);
      d_.CenaSterownik = d_.SelectedController->Cena;
    } else if (name == "Naczynie") {
      d_.SelectedVessel->ReadFromXml(nodes, index, ProjectLayout);
      d_.CenaNaczynie = d_.SelectedVessel->Cena;
    } else if (name == "Pompa") {
      d_.SelectedPump->ReadFromXml(nodes, index, ProjectLayout);
      d_.CenaPompa = d_.SelectedPump->Cena;
    } else if (name == "Izolacja") {
      // A side saved without a price reads as one: its cost is no figure.
      for (const UnpricedCost& cost : kUnpricedCosts) {
        xml::Element field = NamedField(node, cost.field);
        if (!field || !field.Text().empty()) continue;
        field.SetText("0");
        if (cost.outdoor && !cost.indoor) d_.OutdoorInsulationUnpriced = true;
        if (cost.indoor && !cost.outdoor) d_.IndoorInsulationUnpriced = true;
      }
      CIzolacja& i = *d_.SelectedInsulation;
      i.ReadFromXml(nodes, index, ProjectLayout);
      d_.InsulationLambda = i.Lambda;
      d_.OutdoorInsulationThickness = i.GruboscIzolacjiZew;
      d_.IndoorInsulationThickness = i.GruboscIzolacjiWew;
    } else if (name == "Zasobnik") {
      CZasobnik& t = *d_.SelectedTank;
      t.ReadFromXml(nodes, index, ProjectLayout);
      d_.Tank1Diameter = t.SrednicaZasobnika;
      d_.Tank1Height = t.WysokoscZasobnika;
      d_.Tank1InsulationThickness = t.GruboscIzolacji;
      d_.Tank1PressureLoss = t.StratyCisnienia;
      d_.Tank1ExchangerVolume = t.PojemnoscWymiennika;
      d_.Tank1Volume = t.PojemnoscZasobnika;
      d_.CenaZasobnik = t.Cena;
    } else if (name == "Zasobnik1") {
      // The second tank counts only in a design that has two.
      if (d_.LiczbaZasobnikow != 2) return;
      CZasobnik& t = *d_.SelectedTank2;
      t.ReadFromXml(nodes, index, ProjectLayout);
      d_.Tank2Diameter = t.SrednicaZasobnika;
      d_.Tank2Height = t.WysokoscZasobnika;
      d_.Tank2InsulationThickness = t.GruboscIzolacji;
      d_.Tank2PressureLoss = t.StratyCisnienia;
      d_.Tank2ExchangerVolume = t.PojemnoscWymiennika;
      d_.Tank2Volume = t.PojemnoscZasobnika;
      d_.Tank2Price = t.Cena;
    } else if (name == "Armatura") {
      Fittings(node);
    } else if (name == "Koszty") {
      Costs(node);
    } else if (name == "Budynek") {
      SheetFields(f, name);
    } else if (name == "Cyrkulacja") {
      d_.Cyrkulacja = 1;
      SheetFields(f, name);
    } else if (name == "Basen") {
      d_.Basen = 1;
      SheetFields(f, name);
      d_.BasenOd = InRange(f.Truncated(3), 0, 11, "first pool month");
      d_.BasenDo = InRange(f.Truncated(4), 0, 11, "last pool month");
      if (node.Child("Przeslona")) d_.Przeslona = 1;
    } else if (name == "Konstrukcja_wsporcza") {
      d_.SelectedStructure->ReadFromXml(nodes, index, ProjectLayout);
    } else if (name == "Kalkulator_Ekologiczny") {
      for (int i = 0; i < 13; ++i) w_.ecology[size_t(i)] = f.Text(i);
      w_.ecologyFuel = HeatingType(f.Int(13));
    } else if (name == "raport") {
      // A text the file remembers opens remembered, so that the next save keeps it too; a field
      // it does not ("brak") opens empty and not remembered, never with the design before's text.
      for (size_t i = 0; i < ReportHeader::kFields; ++i) {
        std::string text = f.Text(static_cast<int>(i));
        d_.Report.remembered[i] = text != "brak";
        d_.Report.texts[i] = d_.Report.remembered[i] ? std::move(text) : std::string();
      }
    } else if (name == "Dotacja_NFOSIGW") {
      f.TakNie(0, d_.Costs.NfosigwSubsidyOn);
      for (int i = 0; i < 9; ++i) w_.loan[size_t(i)] = f.Text(i + 1);
      // The writer leaves the field empty while no scale is chosen.
      const std::string scale = f.Text(10);
      if (scale.empty()) w_.taxScale = -1;
      if (scale == "0" || scale == "1" || scale == "2") w_.taxScale = scale[0] - '0';
    } else if (name == kSetSection) {
      d_.CenaZestawu = f.Float(0, values::Kind::Amount);
      d_.SetPriceMode = 1;
    }
  }

  void Location(const Fields& f) {
    d_.IDMiasta = f.Int(0);
    d_.SzerokoscGeograficzna = f.Float(1);
    for (int m = 0; m < 12; ++m) d_.Temperatura[m] = f.Float(2 + m);
    for (int m = 0; m < 12; ++m) d_.Uslonecznienie[m] = f.Float(14 + m);
    for (int m = 0; m < 12; ++m) d_.Naslonecznienie[m] = f.Float(26 + m);
  }

  void Fittings(const xml::Element& node) {
    CFittings& a = d_.Armatura;
    const Fields f(node);
    d_.FittingsComputed = 1;
    a.DlugoscPrzewodow = f.Float(0);
    a.CenaZaMetr = f.Float(1, values::Kind::Amount);
    a.DodatkowaStrataCisnienia = f.Float(2);
    a.RodzajPolaczenia = InRange(f.Int(3), 1, 3, "connection type");
    a.Szeregowo = f.Int(4);
    a.Rownolegle = f.Int(5);
    const std::vector<xml::Element> children = node.Children();
    for (size_t i = 6; i < children.size(); ++i) {
      for (const FittingKind& kind : kFittings) {
        if (children[i].Name() != kind.name) continue;
        const Fields fitting(children[i]);
        a.*kind.count = fitting.Int(0, values::Kind::Count);
        a.*kind.price = fitting.Float(1, values::Kind::Amount);
      }
    }
    // The fittings window shows the file's fittings, and the design reads them from there.
    d_.FittingsSheet = fittings::SheetOf(a);
  }

  void Costs(const xml::Element& node) {
    CKoszty& c = d_.Costs;
    const Fields f(node);
    // Each item is an amount the cost window adds into the installation's total.
    for (size_t i = 0; i < costs::CostItemRows().size(); ++i)
      d_.*costs::CostItemRows()[i].price = f.Float(int(i), values::Kind::Amount);
    const std::vector<xml::Element> children = node.Children();
    for (size_t i = 9; i < children.size(); ++i) {
      const std::string name = children[i].Name();
      const Fields s(children[i]);
      if (name == "Paliwo") {
        c.TypOgrzewania = HeatingType(s.Int(0));
        w_.fuelPriceGross = s.Text(1);
        c.WartoscOpalowa = s.Float(2);
        c.SprawnoscProcesu = s.Float(3);
        d_.NazwaPaliwa = s.Truncated(4);
        w_.fuelPriceNet = s.Text(5);
        // A file without the heat pump's COP (an older one) keeps none of the design before.
        c.HeatPumpCop = children[i].Children().size() > 6 ? s.Float(6) : 0.0f;
      } else if (name == "Wzrost_cen") {
        c.IleRocznyWzrost = s.Float(0);
        s.TakNie(1, c.WzrostCenTakNie);
      } else if (name == "Dotacja") {
        c.IleDotacja = s.Float(0);
        s.TakNie(1, c.DotacjaTakNie);
      } else if (name == "Eksploatacja") {
        c.IleEksploatacja = s.Float(0);
        s.TakNie(1, c.EksploatacjaTakNie);
      } else if (name == "Koszt_pompy") {
        s.TakNie(0, c.KosztPompyTakNie);
      } else if (name == "Dyskont") {
        c.IleDyskont = s.Float(0);
        s.TakNie(1, c.DyskontTakNie);
      } else if (name == "Czas_eksploatacji") {
        c.IleCzasEksploatacji = s.Float(0);
        w_.serviceLife = s.Text(0);
      } else if (name == "inflacja") {
        c.IleInflacja = s.Float(0);
        // An older file has the rate only, and its presence means inflation on.
        c.InflationOn = 1;
        if (children[i].ChildCount() > 1) s.TakNie(1, c.InflationOn);
        w_.inflation = c.InflationOn == 1;
      } else if (name == "NPV") {
        s.TakNie(0, c.NPVTakNie);
      } else if (name == "Stawka_Vat") {
        w_.vat = s.Text(0);
      } else if (name == "Suma_netto") {
        w_.netSum = true;
      } else if (name == "Suma_brutto") {
        w_.netSum = false;
      }
      for (const TypedTotal& total : kTypedTotals)
        if (name == total.name) w_.*total.text = s.Text(0);
    }
  }

  // A heating type is a row of the fuel catalogue.
  int32_t HeatingType(int32_t type) const {
    return InRange(type, 0, fuelRows_ - 1, "heating type");
  }

  CVindargast2& d_;
  WindowUpdates& w_;
  int32_t fuelRows_;
  const CCatalogueTable* thicknesses_;
};

}  // namespace

void BuildProjectDocument(const CVindargast2& design, const WindowInputs& windows,
                          xml::Document& document) {
  document.SetIndentString("  ");
  document.SetAutoIndent(true);
  const xml::Element root = document.Create(kRootName, "UTF-8");
  WriteForm(root, design);
  WriteLocation(root, design);
  WriteDevices(root, design);
  WriteFittings(root, design.Armatura);
  WriteCosts(root, design, windows);
  if (design.Basen != 0) WritePool(root, design);
  if (design.Cyrkulacja != 0) WriteCirculation(root, design);
  WriteBuilding(root, design);
  design.SelectedStructure->WriteToXml(root);
  WriteWindowSections(root, design, windows);
  if (design.SetPriceMode == 1) WriteSet(root, design);
}

std::string ProjectFileText(const xml::Document& document) {
  const std::string text = document.SaveText();
  // A text's own CR is written as a character reference, so every raw LF is a line break; a
  // reader turns CR LF back into LF.
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

void ReadProjectDocument(const xml::Document& document, CVindargast2& design,
                         WindowUpdates& updates, int32_t fuelRows,
                         const CCatalogueTable* thicknesses) {
  const xml::Element root = document.DocumentElement();
  if (root.Name() != kRootName) throw WrongRootError("root element <" + root.Name() + ">");
  design.ProjectLoaded = 1;
  Reader(design, updates, fuelRows, thicknesses).Read(root);
}

}  // namespace project

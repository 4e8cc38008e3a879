/*
 * Holds the table of the thermal form's input fields and the logic that moves texts between the
 * form, the design and the calculation. kRows gives each Field its project-file section and
 * position, the design member it mirrors (float or int), its file text format, what an empty text
 * does, its required-field message and its range. Type, Pick, Tick and the other setters update
 * texts and mirrored values as the user edits. Compute reads every text into a copy of the design,
 * checks it, runs the engine steps and replaces the design only when all of them succeed. BasisOf
 * records the inputs a result came from, so ResultsStand and MovedFromResults can tell whether the
 * shown results still match the form.
 */
#include "engine/thermal_sheet.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/cost_compute.h"
#include "engine/design_error.h"
#include "engine/follow.h"
#include "engine/insulation_cost.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"

namespace thermal {

namespace {

using D = CVindargast2;
// These name whether a bound of Between is included, so the table reads as an interval.
constexpr bool kIn = true;
constexpr bool kOut = false;

Range Between(double low, bool lowIn, double high, bool highIn, const char* message, bool focus) {
  return Range{low, lowIn, high, highIn, message, focus};
}

// clang-format off
const std::array<FieldRow, kFieldCount> kRows = {{
    {Field::HotWater, "formularz", "Temperatura_cieplej_wody", 0, &D::TemperaturaCieplejWody,
     nullptr, FileText::General15, OnEmpty::Zero, true, "Nie podałeś temperatury ciepłej wody ",
     Between(20, kIn, 71, kOut,
             "Temperatura ciepłej wody musi sie mieścić w zakresie 20-70 stopni Celsjusza", true)},
    {Field::Persons, "formularz", "Liczba_osob", 1, nullptr, &D::LiczbaOsob, FileText::Whole,
     OnEmpty::Keep, true, "Nie podałeś liczby osób ",
     Between(1, kIn, 5000, kIn, "Liczba osoób ma się zawierać w przedziale 1-5000 !!!", true)},
    {Field::DailyUse, "formularz", "DCWU", 2, &D::DCWU, nullptr, FileText::General15,
     OnEmpty::Keep, true, "Nie podałeś dziennego zużycia wody na osobę  ",
     Between(5, kIn, 201, kOut,
             "Dzienne zużycie ciepłej wody użytkowej\nmusi się mieścić w zakresie 5-200 litrów !!!",
             true)},
    {Field::CirculationHours, "Cyrkulacja", "Czas_pracy_pompy_cyrkulacyjnej", 0,
     &D::CzasPracyPompyCyrkulacyjnej, nullptr, FileText::General4, OnEmpty::Zero, true, nullptr,
     Between(0, kOut, 25, kOut,
             "Czas pracy pomy cyrkulacyjnej musi zawierać sie w przedziale 1-24 !!!", false)},
    {Field::CirculationLength, "Cyrkulacja", "Dlugosc_przewodow_cyrkulacyjnych", 1,
     &D::DlugoscPrzewodowCyrkulacyjnych, nullptr, FileText::General4, OnEmpty::Zero, true,
     nullptr, std::nullopt},
    {Field::TankAmbient, "formularz", "Temperatura_otoczenia_zasobnika", 5,
     &D::TemperaturaOtoczeniaZasobnika, nullptr, FileText::General4, OnEmpty::Keep, true, nullptr,
     Between(14, kOut, 26, kOut,
             "Temperatura otoczenia zasobnika musi być w zakresie 15-25 stopni Celsjusza !!!",
             true)},
    {Field::Supply, "Budynek", "Temperatura_zasilania", 2, &D::TemperaturaZasilania, nullptr,
     FileText::General4, OnEmpty::Keep, true, "Nie podałeś temperatury zasilana CO  ",
     std::nullopt},
    {Field::Return, "Budynek", "Temperatura_powrotu", 3, &D::TemperaturaPowrotu, nullptr,
     FileText::General4, OnEmpty::Keep, true, "Nie podałeś temperatury powrotu CO  ",
     std::nullopt},
    {Field::Tilt, "formularz", "Kat_beta", 6, &D::KatBeta, nullptr, FileText::General15,
     OnEmpty::Keep, true, "Nie podałeś konta beta ", std::nullopt},
    {Field::Azimuth, "formularz", "Kat_gamma", 7, &D::KatGamma, nullptr, FileText::General15,
     OnEmpty::Keep, true, "Nie podałeś konta gamma ", std::nullopt},
    {Field::OutdoorPipes, "formularz", "Dlugosc_przewodow_na_zewnatrz", 8,
     &D::DlugoscPrzewodowNaZewnatrz, nullptr, FileText::General15, OnEmpty::Keep, true, nullptr,
     std::nullopt},
    {Field::IndoorPipes, "formularz", "Dlugosc_przewodow_wewnatrz", 9,
     &D::DlugoscPrzewodowWewnatrz, nullptr, FileText::General4, OnEmpty::Keep, true, nullptr,
     std::nullopt},
    {Field::StaticHeight, "formularz", "Wysokosc_statyczna", 11, &D::WysokoscStatyczna, nullptr,
     FileText::General4, OnEmpty::Keep, true, nullptr, std::nullopt},
    {Field::ColdWater, "formularz", "Temperatura_wody_sieci", 12, &D::TemperaturaWodySieci,
     nullptr, FileText::General4, OnEmpty::Keep, true, "Nie podałeś temperatury wody w sieci ",
     Between(0, kOut, 16, kOut,
             "Temperatura zimnej wody musi się zawierać w przedziale 1-15 !!!", false)},
    {Field::TankTemperature, "formularz", "Temperatura_wody_w_zasobniku", 4,
     &D::TemperaturaWodyWZasobniku, nullptr, FileText::General4, OnEmpty::Keep, true,
     "Nie podałeś temperatury wody w zasobniku  ",
     Between(24, kOut, 91, kOut,
             "Temperatura maksymalna w zasobniku\nnie może być mniejsza niż 25C i nie większa "
             "niż 90C", true)},
    {Field::Collectors, "formularz", "Liczba_kolektorow", 13, nullptr, &D::LiczbaKolektorow,
     FileText::Whole, OnEmpty::Keep, true, "Nie podałeś liczby kolektorów", std::nullopt,
     FileRead::CutCount},
    // The pool's dimensions are read by "OBLICZ" only: a text that is no number is its box.
    {Field::PoolLength, "Basen", "Dlugosc", 0, &D::BasenDlugosc, nullptr, FileText::General4,
     OnEmpty::Keep, false, nullptr, std::nullopt},
    {Field::PoolWidth, "Basen", "Szerokosc", 1, &D::BasenSzerokosc, nullptr, FileText::General4,
     OnEmpty::Keep, false, nullptr, std::nullopt},
    {Field::PoolDepth, "Basen", "Glebokosc", 2, &D::BasenGlebokosc, nullptr, FileText::General4,
     OnEmpty::Keep, false, nullptr, std::nullopt},
    {Field::BuildingArea, "Budynek", "Powierzchnia_budynku", 0, &D::PowierzchniaBudynku, nullptr,
     FileText::General4, OnEmpty::Keep, true, "Nie podałeś powierzchni budynku  ", std::nullopt},
    {Field::BuildingDemand, "Budynek", "Zapotrzebowanie_energi", 1, &D::ZapotrzebowanieEnergi,
     nullptr, FileText::General4, OnEmpty::Keep, true,
     "Nie podałeś zapotrzebowania budynku na energie  ", std::nullopt},
    // The lists: a text typed into them is read by "OBLICZ".
    {Field::Diameter, "formularz", "Srednica_przewodu", 10, nullptr, &D::SrednicaPrzewodu,
     FileText::Whole, OnEmpty::Keep, false, nullptr, std::nullopt, FileRead::Cut},
    {Field::Multiplicity, "formularz", "Wspolczynnik_krotnosci", 3, &D::WspolczynnikKrotnosci,
     nullptr, FileText::General15, OnEmpty::Keep, false, nullptr, std::nullopt},
}};
// clang-format on

// The required inputs in the order "OBLICZ" names them.
constexpr Field kRequiredOrder[] = {
    Field::Collectors, Field::Tilt,    Field::Azimuth,      Field::ColdWater,
    Field::HotWater,   Field::Persons, Field::DailyUse,     Field::TankTemperature,
    Field::Supply,     Field::Return,  Field::BuildingArea, Field::BuildingDemand,
};

// Returns the text as last set, which may differ from the mirrored value; for example, a text
// typed into an unmirrored field is never stored in the design.
const std::string& TextOf(const D& design, Field field) {
  return design.Thermal.At(field).text;
}

// The value of a text into the design's value; raises the conversion error of a text that is no
// number.
void Store(D& design, const FieldRow& row, const std::string& text) {
  // Each row has exactly one member pointer, so a null real pointer means the whole one is used.
  // The row's FileRead mode plays no part here.
  if (row.real != nullptr)
    design.*row.real = ReadFloat(text);
  else
    design.*row.whole = ReadInt(text);
}

Refusal Message(const char* text, std::optional<Field> focus = std::nullopt) {
  return Refusal{text, focus, true};
}

// A field's range on its text: an empty text is out of range.
std::optional<Refusal> OutOfRange(const D& design, Field field) {
  const FieldRow& row = RowOf(field);
  const Range& range = *row.range;
  const std::string& text = TextOf(design, field);
  if (!text.empty()) {
    const double value =
        row.real != nullptr ? static_cast<double>(ReadFloat(text)) : double(ReadInt(text));
    if (range.Holds(value)) return std::nullopt;
  }
  return Message(range.message, range.focus ? std::optional<Field>(field) : std::nullopt);
}

// The ranges, in their order; the design holds the values read.
std::optional<Refusal> RangeRefusal(const D& d) {
  const float tilt = d.KatBeta;
  const float azimuth = d.KatGamma;
  // Tilt must lie in [0, 90) and azimuth in [0, 91): a tilt of 90 is refused, and an azimuth of 90
  // passes.
  if (!(tilt >= 0 && tilt < 90 && azimuth >= 0 && azimuth < 91))
    return Message(
        "Parametry ustawienia kolektora są błędne\npochylenie nie może przekraczać 89 "
        "odchylenie od S 90!");
  // A flat collector must face south: a tilt of 0 with an azimuth of 10 is refused, while a tilt
  // of 0 with an azimuth of 0 passes.
  if (!(tilt != 0 || azimuth == 0))
    return Message(
        "W przypadku gdy pochylenie jest równe 0.\nTo również odchylenie od S musi być równe 0!");
  if (!(d.TemperaturaZasilania > d.TemperaturaPowrotu))
    return Message("Temperatura powrotu nie może być większa od temperatury zasilania!");
  // With insulation off, this check passes whatever the thicknesses are. With it on, the indoor
  // thickness must be above 0 and the outdoor one must not be 0.
  if (!(d.Izolacja == 0 || (d.IndoorInsulationThickness > 0 && d.OutdoorInsulationThickness != 0)))
    return Message("Nie wybrano grubości izolacji !!!");
  // These are checked by their texts, because Compute leaves a value unchanged when its text is
  // empty.
  if (TextOf(d, Field::OutdoorPipes).empty() || TextOf(d, Field::IndoorPipes).empty() ||
      TextOf(d, Field::StaticHeight).empty())
    return Refusal{"Proszę podać długości przewodów oraz wysokość statyczną", std::nullopt, false};
  for (Field field : {Field::Persons, Field::ColdWater, Field::HotWater, Field::DailyUse,
                      Field::TankAmbient, Field::TankTemperature})
    if (std::optional<Refusal> refusal = OutOfRange(d, field)) return refusal;
  if (d.Basen == 1 && (TextOf(d, Field::PoolLength).empty() ||
                       TextOf(d, Field::PoolWidth).empty() || TextOf(d, Field::PoolDepth).empty()))
    return Message("Proszę uzupełnić wymiary basenu !!!");
  // The running-time range (0, 25) is open, so with circulation on, 0 hours is refused, including
  // an empty text.
  if (d.Cyrkulacja != 0)
    if (std::optional<Refusal> refusal = OutOfRange(d, Field::CirculationHours)) return refusal;
  // The second tank may come from the tank window, a project file or a set: what counts is that
  // the design holds one with a capacity.
  if (!(d.LiczbaZasobnikow == 1 || (d.LiczbaZasobnikow == 2 && d.Tank2Volume > 0)))
    return Message("Nie wybrałeś zasobnika lub wybrany zasobnik jest nieprawidłowy");
  if (!(d.PowierzchniaBudynku > 0)) return Message("Powierzchnia budynku nie może wynosić 0 ");
  if (!(d.ZapotrzebowanieEnergi > 0))
    return Message("Zapotrzebowanie budynku na energie nie może wynosić 0 ");
  if (!(d.LiczbaKolektorow >= 1)) return Message("Liczba kolektorów nie może wynosić 0 ");
  // The supply temperature limit applies only when CWUCO is nonzero.
  if (!(d.CWUCO == 0 || d.TemperaturaZasilania < 90))
    return Message("Temperatura zasilania CO nie może przekraczać 90 C ");
  return std::nullopt;
}

// The arrays a run fills month by month from zero; what the balance computes it overwrites.
void ClearMonthlyResults(D& design) {
  for (int m = 0; m < 12; ++m) {
    design.CollectorEfficiency[m] = 0;
    design.CirculationLoss[m] = 0;
    design.IndoorPipeLoss[m] = 0;
    design.OutdoorPipeLoss[m] = 0;
    // Each month holds two heat-loss values, and both are cleared.
    design.HeatLoss[m][0] = 0;
    design.HeatLoss[m][1] = 0;
  }
  design.PoolEnergyDemand = 0;
}

// The engine's steps in their fixed order.
void RunDesign(D& design, const std::string& electricityPrice) {
  // The climate check comes first, and its DesignInputError reaches Compute as a refusal. Each
  // later step reads what earlier ones stored; HotWaterEnergy is passed to the last two steps
  // after the demand step has run.
  design.RequireUsableClimate();
  design.ComputeHotWaterDemand(static_cast<float>(design.LiczbaOsob), design.DCWU,
                               design.TemperaturaWodySieci, design.TemperaturaCieplejWody);
  design.ComputeTiltFactors(design.KatGamma, design.KatBeta, design.SzerokoscGeograficzna);
  design.ComputeHeatLosses(design.Uslonecznienie, design.Temperatura, design.Izolacja,
                           design.Przeslona);
  // A fifth of the tank temperature; the range check keeps it between 4 and 18.
  int32_t steps = static_cast<int32_t>(0.2 * design.TemperaturaWodyWZasobniku);
  // This guards the division into steps for a tank temperature below 5, which would truncate to 0.
  // For example, 60 °C gives 12 steps and 64 °C also gives 12, because 12.8 truncates.
  if (steps == 0) steps = 1;
  design.ComputeCollectorEfficiency(design.HotWaterEnergy, steps);
  design.ComputeMonthlyBalance(design.LiczbaKolektorow, design.CWUCO, design.HotWaterEnergy,
                               electricityPrice);
}

// A value's text, the fewest digits that read back as it.
std::string ShortestShownText(const D& design, Field field) {
  // Unlike ShownText, pool dimensions here also take the shortest text rather than two decimals.
  const FieldRow& row = RowOf(field);
  if (row.whole != nullptr) return GeneralText(design.*row.whole, 15, 0);
  return ShortestText(design.*row.real);
}

// What follows a typed value: the insulation's costs follow the pipe lengths and the collectors'
// cost item their count; follow::kCostItems when the installation's net total is another.
unsigned FollowValue(D& design, Field field) {
  // The net total is compared before and after, so the caller learns whether the cost items
  // changed. Going from 4 to 5 collectors changes CenaKolektory and so the total, unless set-price
  // mode keeps that item at 0.
  const money::Amount before = design.NetTotal();
  if (field == Field::OutdoorPipes || field == Field::IndoorPipes) PriceInsulation(design);
  if (field == Field::Collectors) design.CenaKolektory = CollectorsCostItem(design);
  costs::FollowDesignBasis(design);
  return design.NetTotal() != before ? follow::kCostItems : 0u;
}

}  // namespace

bool Range::Holds(double value) const {
  // A NaN fails both comparisons, so it is never within a range.
  return (lowIncluded ? value >= low : value > low) &&
         (highIncluded ? value <= high : value < high);
}

const std::array<FieldRow, kFieldCount>& Rows() {
  return kRows;
}

const FieldRow& RowOf(Field field) {
  // Indexes by the enum's value, so kRows must list the fields in Field order.
  return kRows[static_cast<size_t>(field)];
}

std::string ShownText(const D& design, Field field) {
  const FieldRow& row = RowOf(field);
  if (row.whole != nullptr) return GeneralText(design.*row.whole, 15, 0);
  // The section is compared as text, not as a pointer. Pool dimensions show 4 significant digits
  // with 2 decimals.
  if (row.section == std::string("Basen")) return GeneralText(design.*row.real, 4, 2);
  return ShortestText(design.*row.real);
}

void TakeValues(D& design, Origin origin) {
  // With circulation off, both circulation values are zeroed first, so their texts show 0.
  if (design.Cyrkulacja != 1) {
    design.CzasPracyPompyCyrkulacyjnej = 0;
    design.DlugoscPrzewodowCyrkulacyjnych = 0;
  }
  for (const FieldRow& row : kRows)
    design.Thermal.Set(row.field, ShownText(design, row.field), origin);
}

// Only the collectors' field is adjusted. A text whose integer equals the design's count, and a
// text that is not a number or does not convert, stay as typed; otherwise the count is shown. For
// example, the text "3" with a count of 4 gives "4".
std::string InputText(const D& design, Field field) {
  const std::string& text = TextOf(design, field);
  if (field != Field::Collectors) return text;
  if (!ReadsAsFloat(text)) return text;
  try {
    if (ReadInt(text) == design.LiczbaKolektorow) return text;
  } catch (const NumberConversionError&) {
    return text;
  }
  return ShownText(design, field);
}

void StartInputs(D& design, const std::string& diameter, const std::string& multiplicity) {
  for (const FieldRow& row : kRows)
    design.Thermal.Set(row.field, ShortestShownText(design, row.field), Origin::Defaults);
  // The circulation texts start empty, whatever the design's values are.
  design.Thermal.Set(Field::CirculationHours, "", Origin::Defaults);
  design.Thermal.Set(Field::CirculationLength, "", Origin::Defaults);
  // The two lists start from the list texts given rather than from the design's values, and
  // PipeDiameterText follows the diameter text.
  design.Thermal.Set(Field::Diameter, diameter, Origin::Defaults);
  design.Thermal.Set(Field::Multiplicity, multiplicity, Origin::Defaults);
  design.PipeDiameterText = diameter;
}

unsigned Type(D& design, Field field, const std::string& text) {
  const FieldRow& row = RowOf(field);
  // The text is stored first in every case. Unmirrored fields stop there and return 0, because
  // "OBLICZ" reads them.
  design.Thermal.Set(field, text, Origin::User);
  if (field == Field::Diameter) design.PipeDiameterText = text;
  if (!row.mirrored) return 0;
  if (text.empty()) {
    // An empty text zeroes the value only for OnEmpty::Zero rows. For example, an empty hot-water
    // text gives 0, while an empty persons text keeps the earlier count.
    if (row.empty == OnEmpty::Zero) {
      if (row.real != nullptr)
        design.*row.real = 0;
      else
        design.*row.whole = 0;
    }
  } else {
    Store(design, row, text);
  }
  return FollowValue(design, field);
}

void Pick(D& design, Field field, const std::string& text) {
  design.Thermal.Set(field, text, Origin::User);
  // A list pick is stored in the design at once, even though its row is not mirrored. A new
  // multiplicity also recomputes the required tank volume.
  Store(design, RowOf(field), text);
  if (field == Field::Diameter) design.PipeDiameterText = text;
  if (field == Field::Multiplicity) design.ComputeRequiredTankVolume();
}

unsigned LeaveOutdoorPipes(D& design) {
  // On leaving the field, a text that is not a number is replaced through Type by the text of 1,
  // so the value and the insulation costs follow it.
  if (ReadsAsFloat(TextOf(design, Field::OutdoorPipes))) return 0;
  return Type(design, Field::OutdoorPipes, General15(1));
}

void Tick(D& design, Option option, bool ticked) {
  const int32_t value = ticked ? 1 : 0;
  switch (option) {
    case Option::Insulation:
      design.Izolacja = value;
      break;
    case Option::Circulation:
      design.Cyrkulacja = value;
      // Unticking circulation zeroes both of its values but leaves their texts as they were.
      if (!ticked) {
        design.CzasPracyPompyCyrkulacyjnej = 0;
        design.DlugoscPrzewodowCyrkulacyjnych = 0;
      }
      break;
    case Option::Pool:
      design.Basen = value;
      break;
    case Option::Cover:
      // The cover can be on only together with the pool. Ticking it while Basen is 0 stores 0.
      design.Przeslona = ticked && design.Basen == 1 ? 1 : 0;
      break;
  }
}

bool Ticked(const D& design, Option option) {
  switch (option) {
    case Option::Insulation:
      return design.Izolacja == 1;
    case Option::Circulation:
      return design.Cyrkulacja == 1;
    case Option::Pool:
      return design.Basen == 1;
    case Option::Cover:
      return design.Przeslona == 1;
  }
  // Reached only for a value outside the enum's cases.
  return false;
}

void PickPoolMonth(D& design, PoolMonth which, int32_t month) {
  (which == PoolMonth::First ? design.BasenOd : design.BasenDo) = month;
}

bool ChooseScheme(D& design, int32_t tanks, int32_t centralHeating) {
  // Returns false and changes nothing when the scheme is already the chosen one.
  if (design.LiczbaZasobnikow == tanks && design.CWUCO == centralHeating) return false;
  design.LiczbaZasobnikow = tanks;
  design.CWUCO = centralHeating;
  // The tank cost item counts the second tank only while the design has two.
  design.StoreTankPrice();
  return true;
}

float CollectorsCostItem(const D& design) {
  // A set's price covers its collectors: the greyed item has no price of its own.
  if (design.SetPriceMode == 1) return 0;
  // The product is taken in double and then narrowed. For example, 1234.5 zł times 3 collectors
  // gives 3703.5 zł.
  return static_cast<float>(double(design.SelectedCollector->Cena) * design.LiczbaKolektorow);
}

Basis BasisOf(const D& d) {
  Basis basis;
  for (const FieldRow& row : kRows) {
    const std::string& text = TextOf(d, row.field);
    // Numeric texts are normalised through the value they read as, so "20" and "20.0" give the
    // same basis. A text that is not a number is kept as typed.
    basis.values[static_cast<size_t>(row.field)] =
        ReadsAsFloat(text) ? ShortestText(ReadFloat(text)) : text;
  }
  basis.choices = {d.CWUCO, d.LiczbaZasobnikow, d.Izolacja, d.Cyrkulacja,
                   d.Basen, d.Przeslona,        d.BasenOd,  d.BasenDo};
  return basis;
}

bool ResultsStand(const D& design) {
  // Before the first successful compute there is no basis, so this and MovedFromResults both
  // return false.
  return design.ThermalBasis && *design.ThermalBasis == BasisOf(design);
}

void HoldResults(D& design) {
  design.ThermalBasis = BasisOf(design);
}

bool MovedFromResults(const D& design) {
  return design.ThermalBasis && *design.ThermalBasis != BasisOf(design);
}

std::optional<Refusal> Compute(D& design, const std::string& electricityPrice) {
  // The first empty required text in kRequiredOrder is named, and the focus is put on it.
  for (Field field : kRequiredOrder)
    if (TextOf(design, field).empty()) return Message(RowOf(field).required, field);

  // All work happens on a copy. The design is replaced only at the end, so a refusal or an
  // exception leaves it unchanged.
  D copy = design;
  // Every value as it reads; an empty pipe length, pool dimension or pump running time is left to
  // the range checks, which name it.
  for (const FieldRow& row : kRows) {
    const bool circulation =
        row.field == Field::CirculationHours || row.field == Field::CirculationLength;
    // With circulation off, both circulation rows are real-valued and are set to 0 whatever their
    // texts hold.
    if (circulation && copy.Cyrkulacja != 1) {
      copy.*row.real = 0;
      continue;
    }
    const std::string& text = TextOf(copy, row.field);
    // A text that is not a number raises the conversion error out of Compute, before the design
    // changes.
    if (!text.empty()) Store(copy, row, text);
  }
  // The hydraulics and the pump cost are those of the inputs read, a diameter typed included.
  follow::Follow(copy, follow::Change::FittingsInput);
  if (std::optional<Refusal> refusal = RangeRefusal(copy)) return refusal;

  ClearMonthlyResults(copy);
  try {
    RunDesign(copy, electricityPrice);
  } catch (const DesignInputError& error) {
    return Refusal{error.what(), std::nullopt, true};
  }
  // The loan's collector area is that of the collectors the compute counted, until the user types
  // another.
  copy.Sheet.Set(costs::Field::CollectorArea,
                 FixedText(static_cast<double>(copy.LiczbaKolektorow) * copy.CollectorArea, 10, 2),
                 costs::Origin::Derived);
  // The basis is recorded before the cost follow-ups, from the inputs the results came from.
  HoldResults(copy);
  // The cost sheet counts the pump cost computed with the results.
  costs::FollowDesignBasis(copy);
  // FollowResults runs after FollowDesignBasis, so the results are applied to costs that already
  // follow the design.
  costs::FollowResults(copy);
  design = copy;
  return std::nullopt;
}

}  // namespace thermal

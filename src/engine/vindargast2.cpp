#include "engine/vindargast2.h"

#include <cstring>
#include <optional>

#include "engine/calc_common.h"
#include "engine/climate.h"
#include "engine/cost_compute.h"
#include "engine/follow.h"
#include "engine/numtext.h"

CVindargast2::CVindargast2(
    float katGamma, float katBeta, int32_t liczbaOsob, float temperaturaWodySieci,
    float temperaturaWodyWZasobniku, float dcwu, float szerokoscGeograficzna, float hotWaterEnergy,
    float srednicaPrzewodu, int32_t liczbaKolektorow, int32_t liczbaZasobnikow,
    float wysokoscStatyczna, float dlugoscPrzewodowNaZewnatrz, float dlugoscPrzewodowWewnatrz,
    float temperaturaOtoczeniaZasobnika, float temperaturaCieplejWody, float wspolczynnikKrotnosci,
    float temperaturaZasilania, float temperaturaPowrotu, float basenDlugosc, float basenSzerokosc,
    float basenGlebokosc, float powierzchniaBudynku, float zapotrzebowanieEnergi)
    : Armatura(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),  // no fittings, collectors in series
      Costs(0, 0.5f, 0, 99),                            // heat bought per kWh
      KatGamma(katGamma),
      KatBeta(katBeta),
      LiczbaOsob(liczbaOsob),
      TemperaturaWodySieci(temperaturaWodySieci),
      TemperaturaCieplejWody(temperaturaCieplejWody),
      TemperaturaWodyWZasobniku(temperaturaWodyWZasobniku),
      TemperaturaOtoczeniaZasobnika(temperaturaOtoczeniaZasobnika),
      DCWU(dcwu),
      SzerokoscGeograficzna(szerokoscGeograficzna),
      HotWaterEnergy(hotWaterEnergy),
      SrednicaPrzewodu(static_cast<int32_t>(srednicaPrzewodu)),
      LiczbaZasobnikow(liczbaZasobnikow),
      LiczbaKolektorow(liczbaKolektorow),
      DlugoscPrzewodowNaZewnatrz(dlugoscPrzewodowNaZewnatrz),
      DlugoscPrzewodowWewnatrz(dlugoscPrzewodowWewnatrz),
      WspolczynnikKrotnosci(wspolczynnikKrotnosci),
      WysokoscStatyczna(wysokoscStatyczna),
      TemperaturaZasilania(temperaturaZasilania),
      TemperaturaPowrotu(temperaturaPowrotu),
      BasenDlugosc(basenDlugosc),
      BasenSzerokosc(basenSzerokosc),
      BasenGlebokosc(basenGlebokosc),
      PowierzchniaBudynku(powierzchniaBudynku),
      ZapotrzebowanieEnergi(zapotrzebowanieEnergi) {
  Costs.LinkAnnualHeatLoss(&AnnualHeatLoss);
}

CVindargast2::CVindargast2(const CVindargast2& other)
    : CVindargast2(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {
  *this = other;
}

namespace {

// The design's hydraulic figures, each with its member in a result's figures.
struct FigureField {
  float HydraulicFigures::*kept;
  float CFittings::*record;  // nullptr: the design's InstallationPressureDrop
};

constexpr FigureField kFigureFields[] = {
    {&HydraulicFigures::installationPressureDrop, nullptr},
    {&HydraulicFigures::totalPressureDrop, &CFittings::TotalPressureDrop},
    {&HydraulicFigures::pumpHead, &CFittings::PumpHead},
    {&HydraulicFigures::pumpFlow, &CFittings::PumpFlow},
    {&HydraulicFigures::vesselVolume, &CFittings::VesselVolume},
    {&HydraulicFigures::collectorWaterVolume, &CFittings::CollectorWaterVolume},
    {&HydraulicFigures::exchangerWaterVolume, &CFittings::ExchangerWaterVolume},
    {&HydraulicFigures::pipeWaterVolume, &CFittings::PipeWaterVolume},
    {&HydraulicFigures::totalWaterVolume, &CFittings::TotalWaterVolume},
};

float& Figure(CVindargast2& d, const FigureField& field) {
  return field.record ? d.Armatura.*field.record : d.InstallationPressureDrop;
}

}  // namespace

void CVindargast2::ClearHydraulics() {
  FollowHydraulics();
}

float CVindargast2::PipeLength() const {
  return static_cast<float>(double(DlugoscPrzewodowWewnatrz) + DlugoscPrzewodowNaZewnatrz);
}

std::string CVindargast2::ClimateFault() const {
  const std::optional<climate::Fault> fault =
      climate::MonthlyValuesFault(Naslonecznienie, Temperatura, Uslonecznienie);
  if (fault) return fault->message;
  return climate::LatitudeFault(SzerokoscGeograficzna);
}

void CVindargast2::RequireUsableClimate() const {
  const std::optional<climate::Fault> fault =
      climate::MonthlyValuesFault(Naslonecznienie, Temperatura, Uslonecznienie);
  if (fault) throw DesignInputError(fault->field, fault->message);
  calc::RequireUsableLatitude(SzerokoscGeograficzna);
}

HydraulicInputs CVindargast2::HydraulicInputsOf(const CFittings& read) const {
  HydraulicInputs in;
  in.fittingCounts = {read.KolankoLiczba,         read.TPrzeplywLiczba,
                      read.TRozgaleznikLiczba,    read.ZasuwaOdcinajacaLiczba,
                      read.ZaworOdcinajacyLiczba, read.ZaworZwrotnyLiczba};
  in.additionalDrop = read.DodatkowaStrataCisnienia;
  in.connection = read.RodzajPolaczenia;
  // The counts of the mixed connection count in no other.
  if (read.RodzajPolaczenia == 3) {
    in.inSeries = read.Szeregowo;
    in.inParallel = read.Rownolegle;
  }
  // The field's drop of the connection read, as the fittings window shows it.
  in.fieldDrop = fittings::ShownFieldDrop(FieldPressureDropOf(read));
  in.pipeLength = PipeLength();
  in.collectors = LiczbaKolektorow;
  in.unitFlow = CollectorUnitFlow;
  in.unitPressureDrop = CollectorUnitPressureDrop;
  in.absorberVolume = CollectorAbsorberVolume;
  in.outdoorPipes = DlugoscPrzewodowNaZewnatrz;
  in.indoorPipes = DlugoscPrzewodowWewnatrz;
  in.pipeDiameter = SrednicaPrzewodu;
  in.staticHeight = WysokoscStatyczna;
  in.tanks = LiczbaZasobnikow;
  in.tank1PressureLoss = Tank1PressureLoss;
  in.tank1ExchangerVolume = Tank1ExchangerVolume;
  // The hydraulics read the second tank's exchanger only in a design with two tanks.
  if (LiczbaZasobnikow != 1) {
    in.tank2PressureLoss = Tank2PressureLoss;
    in.tank2ExchangerVolume = Tank2ExchangerVolume;
  }
  return in;
}

HydraulicResult CVindargast2::ComputeHydraulics(CFittings& a) const {
  const HydraulicInputs inputs = HydraulicInputsOf(a);
  a.DlugoscPrzewodow = inputs.pipeLength;
  a.FieldPressureDrop = inputs.fieldDrop;
  const float localLosses = a.SumLocalLosses();
  const float diameter = static_cast<float>(SrednicaPrzewodu);
  const double collectors = static_cast<double>(LiczbaKolektorow) * CollectorAbsorberVolume;
  a.ComputePrice();
  const float drop = a.ComputeTotalPressureDrop(diameter, LiczbaZasobnikow, localLosses,
                                                Tank1PressureLoss, Tank2PressureLoss);
  const float pipes = a.ComputePipeWaterVolume(diameter);
  const float exchangers =
      LiczbaZasobnikow == 1
          ? Tank1ExchangerVolume
          : static_cast<float>(static_cast<double>(Tank1ExchangerVolume) + Tank2ExchangerVolume);
  const float total = static_cast<float>(collectors + pipes + exchangers);
  const float vessel = a.ComputeVesselVolume(WysokoscStatyczna, total, CollectorAbsorberVolume);

  // 100 mbar of pressure drop need 1 m of head; the pump moves every collector's flow, whatever
  // the connection.
  a.PumpHead = static_cast<float>(0.01 * drop);
  a.PumpFlow = static_cast<float>(static_cast<double>(LiczbaKolektorow) * CollectorUnitFlow);
  // The water volumes are stored as the fittings window shows them; the vessel from the unrounded
  // total.
  a.ExchangerWaterVolume =
      ReadFloat(LiczbaZasobnikow == 1 ? FixedText(exchangers, 4, 2) : General4(exchangers));
  a.CollectorWaterVolume = ReadFloat(FixedText(collectors, 4, 2));
  a.PipeWaterVolume = ReadFloat(FixedText(pipes, 4, 2));
  a.TotalWaterVolume = ReadFloat(FixedText(total, 4, 2));
  a.VesselVolume = vessel;

  HydraulicResult result;
  result.inputs = inputs;
  result.figures.installationPressureDrop = drop;
  for (const FigureField& field : kFigureFields) {
    if (field.record) result.figures.*field.kept = a.*field.record;
  }
  return result;
}

void CVindargast2::PriceFittings() {
  CFittings a = fittings::ReadOrThrow(FittingsSheet, Armatura);
  ComputeHydraulics(a);  // refuses what the formulas cannot use
  FittingsComputed = 1;
  Armatura.DlugoscPrzewodow = PipeLength();
  FittingsItemOfPrice = CenaArmatury;
  FollowHydraulics();
  costs::FollowDesignBasis(*this);
  costs::FollowResults(*this);
}

void CVindargast2::ComputeRecordHydraulics() {
  // A connection the fittings window does not offer is the parallel one.
  MendConnection();
  FittingsSheet = fittings::SheetOf(Armatura);
  // The file's item is the fittings' price, or one typed over it, which stays.
  FittingsItemOfPrice.reset();
  if (FittingsComputed == 1 && PriceOf(Armatura) == CenaArmatury)
    FittingsItemOfPrice = CenaArmatury;
  FollowHydraulics();
  // The file holds no pump cost: the opened design gives it by its one rule, the amount its compute
  // gave before the save; none while the electricity price does not read.
  PumpElectricityCost = 0;
  PumpCost.reset();
  try {
    ComputePumpElectricityCost(LiczbaKolektorow, follow::ElectricityPrice());
  } catch (const NumberConversionError&) {
    // none: the compute would refuse the price too
  }
  costs::FollowDesignBasis(*this);
}

std::optional<float> CVindargast2::PriceOf(const CFittings& read) const {
  CFittings a = read;
  a.DlugoscPrzewodow = PipeLength();
  try {
    return static_cast<float>(a.PriceAmount().Zl());
  } catch (const DesignInputError&) {
    return std::nullopt;  // a cost too large to compute
  }
}

std::optional<float> CVindargast2::FittingsPrice() const {
  if (FittingsComputed != 1) return std::nullopt;
  const std::optional<CFittings> read = fittings::Read(FittingsSheet, Armatura);
  return read ? PriceOf(*read) : std::nullopt;
}

bool CVindargast2::HydraulicsHold() const {
  return Hydraulics && Hydraulics->inputs == HydraulicInputsOf(Armatura);
}

bool CVindargast2::HydraulicsMissing() const {
  return FittingsComputed == 1 && !Hydraulics;
}

bool CVindargast2::FollowHydraulics() {
  const float itemBefore = CenaArmatury;
  const bool itemFollows = FittingsItemOfPrice && *FittingsItemOfPrice == CenaArmatury;
  if (!itemFollows) FittingsItemOfPrice.reset();
  Hydraulics.reset();
  if (FittingsComputed == 1) {
    if (const std::optional<CFittings> read = fittings::Read(FittingsSheet, Armatura)) {
      const std::optional<float> price = PriceOf(*read);
      CFittings a = *read;
      try {
        Hydraulics = ComputeHydraulics(a);
      } catch (const DesignInputError&) {
        // A cost too large, a pipe without bore, a static height of 21 m or more: no figures.
      }
      // The record holds the inputs as they read, and the length its file or "PRZELICZ" gave.
      const float length = Armatura.DlugoscPrzewodow;
      const float fittingsPrice = Armatura.FittingsPrice;
      Armatura = *read;
      Armatura.DlugoscPrzewodow = length;
      Armatura.FieldPressureDrop = HydraulicInputsOf(*read).fieldDrop;
      Armatura.FittingsPrice = price ? *price : fittingsPrice;
      if (price && itemFollows) {
        CenaArmatury = *price;
        FittingsItemOfPrice = *price;
      }
    }
  }
  bool changed = std::memcmp(&itemBefore, &CenaArmatury, sizeof itemBefore) != 0;
  for (const FigureField& field : kFigureFields) {
    const float figure = Hydraulics ? Hydraulics->figures.*field.kept : 0.0f;
    float& mirror = Figure(*this, field);
    // Compared by their bits: a figure of NaN is no change of itself.
    if (std::memcmp(&mirror, &figure, sizeof figure) != 0) changed = true;
    mirror = figure;
  }
  return changed;
}

float CVindargast2::RequiredVolume() const {
  const float volume = static_cast<float>(static_cast<double>(LiczbaOsob) * DCWU *
                                          static_cast<double>(WspolczynnikKrotnosci));
  // Each of two tanks holds half.
  return LiczbaZasobnikow == 2 ? static_cast<float>(volume * 0.5) : volume;
}

float CVindargast2::ComputeRequiredTankVolume() {
  RequiredTankVolume = RequiredVolume();
  return RequiredTankVolume;
}

float CVindargast2::ComputeTotalCost() const {
  if (SetPriceMode == 1) return CenaZestawu;
  float total = 0;
  for (float item : {CenaKolektory, CenaZasobnik, CenaSterownik, CenaNaczynie, CenaPompa,
                     CenaArmatury, CenaPlynu, CenaMontazu, CenaInne}) {
    total += item;
  }
  return total;
}

money::Amount CVindargast2::NetTotal() const {
  if (SetPriceMode == 1) return SetPriceNetTotal();
  money::Amount total;
  for (float item : {CenaKolektory, CenaZasobnik, CenaSterownik, CenaNaczynie, CenaPompa,
                     CenaArmatury, CenaPlynu, CenaMontazu, CenaInne})
    total += money::OfStored(item);
  return total;
}

money::Amount CVindargast2::SetPriceNetTotal() const {
  money::Amount total = money::OfStored(CenaZestawu);
  for (float item : {CenaArmatury, CenaPlynu, CenaMontazu, CenaInne, InsulationCost})
    total += money::OfStored(item);
  return total;
}

float CVindargast2::ComputeFieldPressureDrop() const {
  return FieldPressureDropOf(Armatura);
}

float CVindargast2::FieldPressureDropOf(const CFittings& connection) const {
  switch (connection.RodzajPolaczenia) {
    case 1:  // in series: the drops add up
      return static_cast<float>(static_cast<double>(LiczbaKolektorow) * CollectorUnitPressureDrop);
    case 2:  // in parallel: one collector's drop
      return CollectorUnitPressureDrop;
    case 3:  // mixed: one row of collectors in series
      return static_cast<float>(static_cast<double>(CollectorUnitPressureDrop) *
                                connection.Szeregowo);
    default:
      return 0;
  }
}

float CVindargast2::ComputeFieldFlow() const {
  switch (Armatura.RodzajPolaczenia) {
    case 1:  // in series: one collector's flow
      return CollectorUnitFlow;
    case 2:  // in parallel: the flows add up
      return static_cast<float>(static_cast<double>(LiczbaKolektorow) * CollectorUnitFlow);
    case 3:  // mixed: the rows in parallel
      return static_cast<float>(static_cast<double>(CollectorUnitFlow) * Armatura.Rownolegle);
    default:
      return 0;
  }
}

CVindargast2 MakeDefaultDesign() {
  return CVindargast2(/*KatGamma*/ 0.0f, /*KatBeta*/ 45.0f, /*LiczbaOsob*/ 5,
                      /*TemperaturaWodySieci*/ 7.0f, /*TemperaturaWodyWZasobniku*/ 50.0f,
                      /*DCWU*/ 65.0f, /*SzerokoscGeograficzna*/ 0.0f, /*HotWaterEnergy*/ 0.0f,
                      /*SrednicaPrzewodu*/ 18.0f, /*LiczbaKolektorow*/ 4, /*LiczbaZasobnikow*/ 1,
                      /*WysokoscStatyczna*/ 4.0f, /*DlugoscPrzewodowNaZewnatrz*/ 1.0f,
                      /*DlugoscPrzewodowWewnatrz*/ 8.0f, /*TemperaturaOtoczeniaZasobnika*/ 22.0f,
                      /*TemperaturaCieplejWody*/ 45.0f, /*WspolczynnikKrotnosci*/ 1.5f,
                      /*TemperaturaZasilania*/ 40.0f, /*TemperaturaPowrotu*/ 30.0f,
                      /*BasenDlugosc*/ 5.0f, /*BasenSzerokosc*/ 4.0f, /*BasenGlebokosc*/ 2.0f,
                      /*PowierzchniaBudynku*/ 150.0f, /*ZapotrzebowanieEnergi*/ 120.0f);
}

CVindargast2 Engine = MakeDefaultDesign();
namespace design_view {
const CVindargast2& Engine = ::Engine;
}

float PoolSeasonDemand(const CVindargast2& design) {
  const int months = design.BasenOd > design.BasenDo ? 0 : design.BasenDo - design.BasenOd + 1;
  return static_cast<float>(double(months) * design.PoolEnergyDemand);
}

float HotWaterDemandOfYear(const CVindargast2& design) {
  return static_cast<float>(12.0 * design.HotWaterEnergy + design.AnnualHeatLoss);
}

void CVindargast2::StartRun(int32_t versionMajor, int32_t versionMinor) {
  VersionMajor = versionMajor;
  VersionMinor = versionMinor;
  Izolacja = 1;
  Cyrkulacja = 0;
  ProjectLoaded = 0;
  Przeslona = 0;
  Basen = 0;
  SetPriceMode = 0;
  FittingsComputed = 0;
  OutdoorInsulationThickness = 32;
  IndoorInsulationThickness = 32;
  BasenOd = 5;
  BasenDo = 7;
}

void CVindargast2::StartFittings() {
  Armatura.RodzajPolaczenia = 2;
  Armatura.Rownolegle = 1;
  Armatura.Szeregowo = 1;
}

void CVindargast2::MendConnection() {
  if (Armatura.RodzajPolaczenia < 1 || Armatura.RodzajPolaczenia > 3) Armatura.RodzajPolaczenia = 2;
}

bool CVindargast2::MixedCountsExceedCollectors() const {
  return static_cast<int64_t>(Armatura.Rownolegle) + Armatura.Szeregowo > LiczbaKolektorow;
}

bool CVindargast2::ChooseConnection(int32_t type) {
  if (type == 3 && MixedCountsExceedCollectors()) return false;
  Armatura.RodzajPolaczenia = type;
  return true;
}

bool CVindargast2::TypeConnectionCount(int32_t CFittings::*count, const std::string& text) {
  if (text.empty()) return false;
  const int32_t typed = ReadInt(text);
  if (typed <= 0) return false;
  Armatura.*count = typed;
  return true;
}

bool CVindargast2::TypeCollectorUnit(float CVindargast2::*unit, const std::string& text) {
  if (text.empty()) return false;
  const float typed = ReadFloat(text);
  if (!(typed > 0 && typed <= 1000)) return false;
  this->*unit = typed;
  return true;
}

bool CVindargast2::TypeFittingsInput(int index, const std::string& text) {
  std::string& held = FittingsSheet.texts.at(size_t(index));
  if (held == text) return false;
  held = text;
  FittingsComputed = 1;
  return true;
}

// While a set's price counts it covers the tanks: the set opener takes no set without one, so
// the item stays as the set left it (a project file does not say which devices a set gave).
void CVindargast2::StoreTankPrice() {
  if (SetPriceMode == 1) return;
  Tank2Price = LiczbaZasobnikow == 2 ? SelectedTank2->Cena : 0.0f;
  CenaZasobnik = SelectedTank->Cena + Tank2Price;
}

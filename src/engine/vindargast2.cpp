#include "engine/vindargast2.h"

#include <optional>

#include "engine/climate.h"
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

// The design's hydraulic figures, each with its member in the kept figures.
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
  for (const FigureField& field : kFigureFields) Figure(*this, field) = 0;
  HydraulicsComputed = 0;
  HydraulicsKept = false;
}

std::string CVindargast2::ClimateFault() const {
  const std::optional<climate::Fault> fault =
      climate::MonthlyValuesFault(Naslonecznienie, Temperatura, Uslonecznienie);
  if (fault) return fault->message;
  return climate::LatitudeFault(SzerokoscGeograficzna, ShortestText(SzerokoscGeograficzna));
}

void CVindargast2::RequireUsableClimate() const {
  const std::optional<climate::Fault> fault =
      climate::MonthlyValuesFault(Naslonecznienie, Temperatura, Uslonecznienie);
  if (fault) throw DesignInputError(fault->field, fault->message);
}

HydraulicInputs CVindargast2::HydraulicInputsOf(const CFittings& read) const {
  HydraulicInputs in;
  in.fittingCounts = {read.KolankoLiczba,         read.TPrzeplywLiczba,
                      read.TRozgaleznikLiczba,    read.ZasuwaOdcinajacaLiczba,
                      read.ZaworOdcinajacyLiczba, read.ZaworZwrotnyLiczba};
  in.additionalDrop = read.DodatkowaStrataCisnienia;
  in.fieldDrop = read.FieldPressureDrop;
  in.pipeLength = read.DlugoscPrzewodow;
  in.connection = read.RodzajPolaczenia;
  // The counts of the mixed connection count in no other.
  if (read.RodzajPolaczenia == 3) {
    in.inSeries = read.Szeregowo;
    in.inParallel = read.Rownolegle;
  }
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

void CVindargast2::KeepHydraulics(const HydraulicInputs& inputs) {
  for (const FigureField& field : kFigureFields)
    KeptHydraulicFigures.*field.kept = Figure(*this, field);
  KeptHydraulicInputs = inputs;
  HydraulicsKept = true;
  HydraulicsComputed = 1;
}

bool CVindargast2::FollowHydraulicInputs(const HydraulicInputs* now) {
  const bool stand = HydraulicsKept && now != nullptr && *now == KeptHydraulicInputs;
  if (stand == (HydraulicsComputed == 1)) return false;
  for (const FigureField& field : kFigureFields)
    Figure(*this, field) = stand ? KeptHydraulicFigures.*field.kept : 0.0f;
  HydraulicsComputed = stand ? 1 : 0;
  return true;
}

float CVindargast2::ComputeRequiredTankVolume() {
  RequiredTankVolume = 0;
  const float volume = static_cast<float>(static_cast<double>(LiczbaOsob) * DCWU *
                                          static_cast<double>(WspolczynnikKrotnosci));
  RequiredTankVolume = volume;
  if (LiczbaZasobnikow == 2) {
    RequiredTankVolume = static_cast<float>(volume * 0.5);  // each of two tanks holds half
  }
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
  switch (Armatura.RodzajPolaczenia) {
    case 1:  // in series: the drops add up
      return static_cast<float>(static_cast<double>(LiczbaKolektorow) * CollectorUnitPressureDrop);
    case 2:  // in parallel: one collector's drop
      return CollectorUnitPressureDrop;
    case 3:  // mixed: one row of collectors in series
      return static_cast<float>(static_cast<double>(CollectorUnitPressureDrop) *
                                Armatura.Szeregowo);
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

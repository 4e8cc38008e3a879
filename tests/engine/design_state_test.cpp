// The design state: its defaults, its owned devices and cost link across copies, the required tank
// volume, the total cost, the collector field's drop and flow, and SumValues.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"

namespace {

struct Expected {
  const char* field;
  double actual;
  double expected;
};

TEST(DesignState, DefaultsAfterConstruction) {
  const CVindargast2 d = MakeDefaultDesign();
  const Expected cases[] = {
      {"KatGamma", d.KatGamma, 0},
      {"KatBeta", d.KatBeta, 45},
      {"LiczbaOsob", static_cast<double>(d.LiczbaOsob), 5},
      {"TemperaturaWodySieci", d.TemperaturaWodySieci, 7},
      {"TemperaturaWodyWZasobniku", d.TemperaturaWodyWZasobniku, 50},
      {"DCWU", d.DCWU, 65},
      {"SzerokoscGeograficzna", d.SzerokoscGeograficzna, 0},
      {"HotWaterEnergy", d.HotWaterEnergy, 0},
      {"SrednicaPrzewodu", static_cast<double>(d.SrednicaPrzewodu), 18},
      {"LiczbaKolektorow", static_cast<double>(d.LiczbaKolektorow), 4},
      {"LiczbaZasobnikow", static_cast<double>(d.LiczbaZasobnikow), 1},
      {"WysokoscStatyczna", d.WysokoscStatyczna, 4},
      {"DlugoscPrzewodowNaZewnatrz", d.DlugoscPrzewodowNaZewnatrz, 1},
      {"DlugoscPrzewodowWewnatrz", d.DlugoscPrzewodowWewnatrz, 8},
      {"TemperaturaOtoczeniaZasobnika", d.TemperaturaOtoczeniaZasobnika, 22},
      {"TemperaturaCieplejWody", d.TemperaturaCieplejWody, 45},
      {"WspolczynnikKrotnosci", d.WspolczynnikKrotnosci, 1.5},
      {"TemperaturaZasilania", d.TemperaturaZasilania, 40},
      {"TemperaturaPowrotu", d.TemperaturaPowrotu, 30},
      {"BasenDlugosc", d.BasenDlugosc, 5},
      {"BasenSzerokosc", d.BasenSzerokosc, 4},
      {"BasenGlebokosc", d.BasenGlebokosc, 2},
      {"PowierzchniaBudynku", d.PowierzchniaBudynku, 150},
      {"ZapotrzebowanieEnergi", d.ZapotrzebowanieEnergi, 120},
      // Not set by the constructor: zero, as static storage starts.
      {"CWUCO", static_cast<double>(d.CWUCO), 0},
      {"Izolacja", static_cast<double>(d.Izolacja), 0},
      {"Cyrkulacja", static_cast<double>(d.Cyrkulacja), 0},
      {"Basen", static_cast<double>(d.Basen), 0},
      {"Przeslona", static_cast<double>(d.Przeslona), 0},
      {"BasenOd", static_cast<double>(d.BasenOd), 0},
      {"BasenDo", static_cast<double>(d.BasenDo), 0},
      {"SetPriceMode", static_cast<double>(d.SetPriceMode), 0},
      {"ProjectLoaded", static_cast<double>(d.ProjectLoaded), 0},
      {"FittingsComputed", static_cast<double>(d.FittingsComputed), 0},
      {"CollectorArea", d.CollectorArea, 0},
      {"Tank1Volume", d.Tank1Volume, 0},
      {"CenaZestawu", d.CenaZestawu, 0},
      {"PumpElectricityCost", d.PumpElectricityCost, 0},
      {"Tank2Index", static_cast<double>(d.Tank2Index), 0},
      // The fittings record: nothing counted or priced, collectors in series.
      {"Armatura.RodzajPolaczenia", static_cast<double>(d.Armatura.RodzajPolaczenia), 1},
      {"Armatura.KolankoLiczba", static_cast<double>(d.Armatura.KolankoLiczba), 0},
      {"Armatura.KolankoCena", d.Armatura.KolankoCena, 0},
      {"Armatura.ZaworZwrotnyLiczba", static_cast<double>(d.Armatura.ZaworZwrotnyLiczba), 0},
      {"Armatura.ZaworZwrotnyCena", d.Armatura.ZaworZwrotnyCena, 0},
      {"Armatura.Szeregowo", static_cast<double>(d.Armatura.Szeregowo), 0},
      {"Armatura.Rownolegle", static_cast<double>(d.Armatura.Rownolegle), 0},
      {"Armatura.DlugoscPrzewodow", d.Armatura.DlugoscPrzewodow, 0},
      // The cost record: heat bought per kWh at 0.5 with a 99 % process.
      {"Costs.TypOgrzewania", static_cast<double>(d.Costs.TypOgrzewania), 0},
      {"Costs.FuelPrice", d.Costs.FuelPrice, 0.5},
      {"Costs.WartoscOpalowa", d.Costs.WartoscOpalowa, 0},
      {"Costs.SprawnoscProcesu", d.Costs.SprawnoscProcesu, 99},
      {"Costs.HeatPumpCop", d.Costs.HeatPumpCop, 0},
      {"Costs.NfosigwSubsidyOn", static_cast<double>(d.Costs.NfosigwSubsidyOn), 0},
  };
  for (const Expected& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
  EXPECT_TRUE(d.Costs.FuelName.empty());
  for (float t : d.TiltFactor) EXPECT_EQ(t, 0.0f);
}

// A run starts from insulated 32 mm pipes, the pool months 5 to 7 and nothing on: whatever a design
// held before, and with the running program's version.
TEST(DesignState, ARunStartsFromItsOwnDefaults) {
  CVindargast2 d = MakeDefaultDesign();
  d.Izolacja = 0;
  d.Cyrkulacja = d.ProjectLoaded = d.Przeslona = d.Basen = d.SetPriceMode = 1;
  d.FittingsComputed = 1;
  d.OutdoorInsulationThickness = d.IndoorInsulationThickness = 20;
  d.BasenOd = d.BasenDo = 9;
  d.StartRun(3, 14);
  const Expected cases[] = {
      {"VersionMajor", static_cast<double>(d.VersionMajor), 3},
      {"VersionMinor", static_cast<double>(d.VersionMinor), 14},
      {"Izolacja", static_cast<double>(d.Izolacja), 1},
      {"Cyrkulacja", static_cast<double>(d.Cyrkulacja), 0},
      {"ProjectLoaded", static_cast<double>(d.ProjectLoaded), 0},
      {"Przeslona", static_cast<double>(d.Przeslona), 0},
      {"Basen", static_cast<double>(d.Basen), 0},
      {"SetPriceMode", static_cast<double>(d.SetPriceMode), 0},
      {"FittingsComputed", static_cast<double>(d.FittingsComputed), 0},
      {"OutdoorInsulationThickness", d.OutdoorInsulationThickness, 32},
      {"IndoorInsulationThickness", d.IndoorInsulationThickness, 32},
      {"BasenOd", static_cast<double>(d.BasenOd), 5},
      {"BasenDo", static_cast<double>(d.BasenDo), 7},
  };
  for (const Expected& c : cases) EXPECT_EQ(c.actual, c.expected) << c.field;
}

// The fittings window starts the collectors in parallel, with one in series in one row for a mixed
// connection, over whatever the record held.
TEST(DesignState, TheFittingsStartInParallel) {
  CVindargast2 d = MakeDefaultDesign();
  d.Armatura.RodzajPolaczenia = 3;
  d.Armatura.Szeregowo = 4;
  d.Armatura.Rownolegle = 0;
  d.StartFittings();
  EXPECT_EQ(d.Armatura.RodzajPolaczenia, 2);
  EXPECT_EQ(d.Armatura.Szeregowo, 1);
  EXPECT_EQ(d.Armatura.Rownolegle, 1);
}

// A fittings input typed is held as typed and gives the design fittings; the text it already
// holds changes nothing, not even whether the design has fittings.
TEST(DesignState, AFittingsInputTypedGivesTheDesignFittings) {
  const int index = fittings::PriceText(0);
  CVindargast2 d = MakeDefaultDesign();
  const std::string held = d.FittingsSheet.texts[size_t(index)];
  EXPECT_FALSE(d.TypeFittingsInput(index, held));
  EXPECT_EQ(d.FittingsComputed, 0);
  EXPECT_TRUE(d.TypeFittingsInput(index, "35,9"));
  EXPECT_EQ(d.FittingsSheet.texts[size_t(index)], "35,9");
  EXPECT_EQ(d.FittingsComputed, 1);
}

// What the user types into the fittings window's connection counts and unit values: a value the
// design can have is its own, anything else changes nothing, and a text that is no number raises.
TEST(DesignState, TheConnectionCountsAndUnitValuesTakeOnlyWhatTheyCanHold) {
  const struct {
    const char* text;
    bool countTaken;  // as the collectors in series
    bool unitTaken;   // as the unit flow
  } cases[] = {
      {"3", true, true},    {"", false, false},       {"0", false, false},  {"-2", false, false},
      {"1000", true, true}, {"1000.5", false, false}, {"0.5", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CVindargast2 d = MakeDefaultDesign();
    d.StartFittings();
    d.CollectorUnitFlow = 80;
    const bool whole = ReadsAsFloat(c.text) && std::string(c.text).find('.') == std::string::npos;
    if (whole || std::string(c.text).empty()) {
      EXPECT_EQ(d.TypeConnectionCount(&CFittings::Szeregowo, c.text), c.countTaken);
      EXPECT_EQ(d.Armatura.Szeregowo, c.countTaken ? ReadInt(c.text) : 1);
    } else {
      EXPECT_THROW(d.TypeConnectionCount(&CFittings::Szeregowo, c.text), NumberConversionError);
      EXPECT_EQ(d.Armatura.Szeregowo, 1);
    }
    EXPECT_EQ(d.TypeCollectorUnit(&CVindargast2::CollectorUnitFlow, c.text), c.unitTaken);
    EXPECT_FLOAT_EQ(d.CollectorUnitFlow, c.unitTaken ? ReadFloat(c.text) : 80.0f);
  }
  CVindargast2 d = MakeDefaultDesign();
  EXPECT_THROW(d.TypeCollectorUnit(&CVindargast2::CollectorUnitFlow, "1,5"), NumberConversionError);
}

// The mixed connection is refused while its rows and series count more collectors than the design
// has; the connection in effect stays.
TEST(DesignState, TheMixedConnectionNeedsCountsWithinTheCollectors) {
  CVindargast2 d = MakeDefaultDesign();
  d.StartFittings();
  d.LiczbaKolektorow = 4;
  d.Armatura.Szeregowo = 3;
  d.Armatura.Rownolegle = 2;
  EXPECT_FALSE(d.ChooseConnection(3));
  EXPECT_EQ(d.Armatura.RodzajPolaczenia, 2);
  EXPECT_TRUE(d.ChooseConnection(1)) << "series does not count the rows";
  d.Armatura.Rownolegle = 1;
  EXPECT_TRUE(d.ChooseConnection(3));
  EXPECT_EQ(d.Armatura.RodzajPolaczenia, 3);
  d.Armatura.RodzajPolaczenia = 7;
  d.MendConnection();
  EXPECT_EQ(d.Armatura.RodzajPolaczenia, 2);
}

TEST(DesignState, EightDistinctDevicesWithEmptyTexts) {
  const CVindargast2 d = MakeDefaultDesign();
  const std::vector<const CUrzadzenie*> devices = {
      d.SelectedCollector, d.SelectedController, d.SelectedVessel,     d.SelectedPump,
      d.SelectedTank,      d.SelectedTank2,      d.SelectedInsulation, d.SelectedStructure};
  for (size_t i = 0; i < devices.size(); ++i) {
    ASSERT_NE(devices[i], nullptr) << i;
    EXPECT_TRUE(devices[i]->Model.empty()) << i;
    EXPECT_TRUE(devices[i]->NazwaProducenta.empty()) << i;
    EXPECT_EQ(devices[i]->Cena, 0.0f) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(devices[i], devices[j]) << i << " " << j;
  }
}

// Tests that need the global design start from a fresh one by assignment: the device objects
// stay where they are and take the new data, and the cost record keeps reading its own design.
TEST(DesignState, AssignmentKeepsDevicesAndCostLink) {
  CVindargast2 source = MakeDefaultDesign();
  source.SelectedCollector->Model = "K-200";
  source.SelectedTank2->PojemnoscZasobnika = 200;
  source.AnnualHeatLoss = 999;

  CVindargast2 target = MakeDefaultDesign();
  CKolektor* collector = target.SelectedCollector;
  CZasobnik* tank2 = target.SelectedTank2;
  target = source;
  EXPECT_EQ(target.SelectedCollector.get(), collector);
  EXPECT_EQ(target.SelectedTank2.get(), tank2);
  EXPECT_NE(target.SelectedCollector.get(), source.SelectedCollector.get());
  EXPECT_EQ(collector->Model, "K-200");
  EXPECT_EQ(tank2->PojemnoscZasobnika, 200.0f);
  EXPECT_TRUE(target.SelectedTank->Model.empty()) << "the first tank is not the second";

  // Each record prices against its own design's yearly heat loss.
  CVindargast2 copy(source);
  source.AnnualHeatLoss = 0;
  target.AnnualHeatLoss = 100;
  copy.AnnualHeatLoss = 200;
  for (CVindargast2* d : {&source, &target, &copy}) {
    ASSERT_EQ(d->Costs.ComputeFuelCosts(1000, 0, 0, 100), 1);
  }
  const float k = 1 / 0.99f;
  EXPECT_NEAR(source.Costs.HotWaterSaving, k * 1000 * 0.5, 0.01);
  EXPECT_NEAR(target.Costs.HotWaterSaving, k * 900 * 0.5, 0.01);
  EXPECT_NEAR(copy.Costs.HotWaterSaving, k * 800 * 0.5, 0.01);

  // The global design is one of them too.
  Engine = MakeDefaultDesign();
  EXPECT_EQ(Engine.KatBeta, 45.0f);
  EXPECT_NE(Engine.SelectedStructure.get(), nullptr);
}

TEST(DesignState, PipeDiameterIsCutToWholeMillimetres) {
  for (const auto& [argument, stored] :
       std::vector<std::pair<float, int32_t>>{{18.9f, 18}, {18.0f, 18}, {-18.9f, -18}}) {
    const CVindargast2 d(0, 45, 5, 7, 50, 65, 0, 0, argument, 4, 1, 4, 1, 8, 22, 45, 1.5f, 40, 30,
                         5, 4, 2, 150, 120);
    EXPECT_EQ(d.SrednicaPrzewodu, stored) << argument;
  }
}

TEST(DesignState, RequiredTankVolume) {
  const struct {
    int32_t persons;
    float litres;
    float factor;
    int32_t tanks;
    float expected;
  } cases[] = {
      {5, 65, 1.5f, 1, 487.5f}, {5, 65, 1.5f, 2, 243.75f},
      {0, 65, 1.5f, 1, 0},      {5, 65, 1.5f, 3, 487.5f},  // any count but 2 keeps the whole volume
      {3, 50, 2.0f, 2, 150.0f},
  };
  for (const auto& c : cases) {
    CVindargast2 d = MakeDefaultDesign();
    d.LiczbaOsob = c.persons;
    d.DCWU = c.litres;
    d.WspolczynnikKrotnosci = c.factor;
    d.LiczbaZasobnikow = c.tanks;
    d.RequiredTankVolume = -1;
    EXPECT_EQ(d.ComputeRequiredTankVolume(), c.expected) << c.persons << " " << c.tanks;
    EXPECT_EQ(d.RequiredTankVolume, c.expected) << c.persons << " " << c.tanks;
  }
}

TEST(DesignState, TotalCost) {
  CVindargast2 d = MakeDefaultDesign();
  float* items[] = {&d.CenaKolektory, &d.CenaZasobnik, &d.CenaSterownik,
                    &d.CenaNaczynie,  &d.CenaPompa,    &d.CenaArmatury,
                    &d.CenaPlynu,     &d.CenaMontazu,  &d.CenaInne};
  for (int i = 0; i < 9; ++i) *items[i] = static_cast<float>(i + 1);
  d.InsulationCost = 1000;  // not one of the nine items
  d.Tank2Price = 1000;
  d.CenaZestawu = 10000;
  EXPECT_EQ(d.ComputeTotalCost(), 45.0f);
  d.SetPriceMode = 1;
  EXPECT_EQ(d.ComputeTotalCost(), 10000.0f);

  // Added one by one in single precision: 1e8 absorbs each of the small items.
  d.SetPriceMode = 0;
  for (float* item : items) *item = 1;
  d.CenaKolektory = 1e8f;
  EXPECT_EQ(d.ComputeTotalCost(), 1e8f);
}

// The net total the cost window, its gross total and "OBLICZ" read: the items as they read,
// added in whole grosze.
TEST(DesignState, NetTotalInGrosze) {
  CVindargast2 d = MakeDefaultDesign();
  float* items[] = {&d.CenaKolektory, &d.CenaZasobnik, &d.CenaSterownik,
                    &d.CenaNaczynie,  &d.CenaPompa,    &d.CenaArmatury,
                    &d.CenaPlynu,     &d.CenaMontazu,  &d.CenaInne};
  const float amounts[] = {5123.52f, 4868.28f, 3604.56f, 8095.04f, 5731.29f,
                           4987.20f, 580.06f,  4625.90f, 1658.81f};
  for (int i = 0; i < 9; ++i) *items[i] = amounts[i];
  d.InsulationCost = 100.01f;                        // not one of the nine items
  EXPECT_EQ(money::Text(d.NetTotal()), "39274.66");  // 39274.65 added as floats
  EXPECT_EQ(ShortestText(InstallationTotal(d)), "39274.66");
  // The VAT of the net total to the grosz, and the gross total their sum.
  d.Sheet.SetDesignBasis(d.NetTotal(), 0, 0);
  d.Sheet.Type(costs::Field::Vat, "23");
  EXPECT_EQ(d.Sheet.VatText(), "9033.17");  // 9033.1718
  EXPECT_EQ(d.Sheet.GrossTotalText(), "48307.83");

  // The set's price and what a set does not cover: fittings, fluid, work, other, insulation.
  d.SetPriceMode = 1;
  d.CenaZestawu = 10000.1f;
  EXPECT_EQ(money::Text(d.NetTotal()), "21952.08");

  // 1e8 absorbs none of the small items.
  d.SetPriceMode = 0;
  for (float* item : items) *item = 1.01f;
  d.CenaKolektory = 1e8f;
  EXPECT_EQ(money::Text(d.NetTotal()), "100000008.08");
}

TEST(DesignState, FieldPressureDropAndFlowByConnection) {
  const struct {
    int32_t connection;
    float drop;
    float flow;
  } cases[] = {
      {1, 4 * 25.0f, 60.0f},      // in series
      {2, 25.0f, 4 * 60.0f},      // in parallel
      {3, 3 * 25.0f, 2 * 60.0f},  // mixed: 3 in series, 2 rows
      {0, 0, 0},
      {4, 0, 0},
  };
  for (const auto& c : cases) {
    CVindargast2 d = MakeDefaultDesign();
    d.LiczbaKolektorow = 4;
    d.CollectorUnitPressureDrop = 25;
    d.CollectorUnitFlow = 60;
    d.Armatura.Szeregowo = 3;
    d.Armatura.Rownolegle = 2;
    d.Armatura.RodzajPolaczenia = c.connection;
    EXPECT_EQ(d.ComputeFieldPressureDrop(), c.drop) << c.connection;
    EXPECT_EQ(d.ComputeFieldFlow(), c.flow) << c.connection;
  }
}

namespace {

// Four collectors of 60 l/h and 10 mbar in parallel, one tank, four elbows at 10 zł and 9 m of
// pipe at 12.35 zł.
CVindargast2 HydraulicDesign() {
  CVindargast2 d = MakeDefaultDesign();
  d.LiczbaZasobnikow = 1;
  d.CollectorUnitFlow = 60;
  d.CollectorUnitPressureDrop = 10;
  d.CollectorAbsorberVolume = 1.5f;
  d.Tank1PressureLoss = 5;
  d.Tank1ExchangerVolume = 5.5f;
  CFittings& a = d.Armatura;
  a.RodzajPolaczenia = 2;
  a.KolankoLiczba = 4;
  a.KolankoCena = 10;
  a.DlugoscPrzewodow = 9;
  a.CenaZaMetr = 12.35f;
  return d;
}

}  // namespace

// The design's hydraulics as worked out anew from its sheet, independently of what it holds.
HydraulicFigures FreshFigures(const CVindargast2& d) {
  CFittings a = *fittings::Read(d.FittingsSheet, d.Armatura);
  return d.ComputeHydraulics(a).figures;
}

// The hydraulics, the pressure drop and the cost item follow every input at once, the fittings
// typed as much as the design's: each change gives the figures a fresh computation gives, and
// taking it back gives the figures before. What the hydraulics do not read changes nothing.
TEST(DesignState, TheHydraulicsFollowEveryInput) {
  CVindargast2 d = HydraulicDesign();
  d.FittingsSheet = fittings::SheetOf(d.Armatura);
  d.FittingsComputed = 1;
  d.FittingsItemOfPrice = d.CenaArmatury = 0;
  EXPECT_TRUE(d.FollowHydraulics());
  ASSERT_TRUE(d.HydraulicsHold());
  const float drop = d.InstallationPressureDrop;
  EXPECT_EQ(drop, FreshFigures(d).installationPressureDrop);
  EXPECT_EQ(ShortestText(d.CenaArmatury), "151.15");  // 4 x 10 zł and 9 m at 12.35 zł
  EXPECT_EQ(d.Armatura.DlugoscPrzewodow, 9.0f);

  const auto type = [](CVindargast2& x, int text, const char* typed) {
    x.FittingsSheet.texts[size_t(text)] = typed;
  };
  const struct {
    const char* name;
    std::function<void(CVindargast2&, int)> change;  // +1 changes, -1 takes the change back
    bool figuresMove;
    const char* item;  // the cost item after the change
  } cases[] = {
      {"another collector count", [](CVindargast2& x, int s) { x.LiczbaKolektorow += s; }, true,
       "151.15"},
      {"another static height", [](CVindargast2& x, int s) { x.WysokoscStatyczna += s; }, true,
       "151.15"},
      {"other outdoor pipes: 14 m",
       [](CVindargast2& x, int s) { x.DlugoscPrzewodowNaZewnatrz += 5 * s; }, true, "212.90"},
      {"the second tank of a one-tank design",
       [](CVindargast2& x, int s) { x.Tank2ExchangerVolume += s; }, false, "151.15"},
      {"central heating", [](CVindargast2& x, int s) { x.CWUCO += s; }, false, "151.15"},
      {"six elbows typed",
       [&type](CVindargast2& x, int s) { type(x, fittings::CountText(0), s > 0 ? "6" : "4"); },
       true, "171.15"},
      {"an additional drop of 500 mbar typed",
       [&type](CVindargast2& x, int s) { type(x, fittings::kAdditionalDrop, s > 0 ? "500" : "0"); },
       true, "151.15"},
      {"an elbow's price typed",
       [&type](CVindargast2& x, int s) {
         type(x, fittings::PriceText(0), s > 0 ? "10.195" : "10");
       },
       false, "151.93"},
      {"the series connection",
       [](CVindargast2& x, int s) { x.Armatura.RodzajPolaczenia = s > 0 ? 1 : 2; }, true, "151.15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(d, 1);
    EXPECT_EQ(d.FollowHydraulics(), c.figuresMove || std::string(c.item) != "151.15");
    EXPECT_TRUE(d.HydraulicsHold());
    EXPECT_EQ(d.InstallationPressureDrop, FreshFigures(d).installationPressureDrop);
    EXPECT_EQ(d.Armatura.PumpHead, FreshFigures(d).pumpHead);
    EXPECT_EQ(d.Armatura.VesselVolume, FreshFigures(d).vesselVolume);
    EXPECT_EQ(d.Armatura.TotalWaterVolume, FreshFigures(d).totalWaterVolume);
    EXPECT_EQ(money::Text(money::OfStored(d.CenaArmatury)), c.item);
    c.change(d, -1);
    d.FollowHydraulics();
    EXPECT_EQ(d.InstallationPressureDrop, drop);
    EXPECT_EQ(ShortestText(d.CenaArmatury), "151.15");
  }
  // The record keeps the pipe length its file or last "PRZELICZ" gave, and "PRZELICZ" records the
  // design's.
  d.DlugoscPrzewodowNaZewnatrz = 6;
  d.FollowHydraulics();
  EXPECT_EQ(d.Armatura.DlugoscPrzewodow, 9.0f);
  d.PriceFittings();
  EXPECT_EQ(d.Armatura.DlugoscPrzewodow, 14.0f);
}

// A fittings input that does not read gives no pressure drop, pump cost or figure (b/d) until it
// reads; the record keeps what it last read as, and the cost item its amount.
TEST(DesignState, AnInputThatDoesNotReadGivesNoFigures) {
  CVindargast2 d = HydraulicDesign();
  d.FittingsSheet = fittings::SheetOf(d.Armatura);
  d.FittingsComputed = 1;
  d.FollowHydraulics();
  const float drop = d.InstallationPressureDrop;
  for (int i = 0; i < 12; ++i) d.Uslonecznienie[i] = 150;
  d.ComputePumpElectricityCost(4, "0.6");
  ASSERT_TRUE(d.PumpCost);

  d.FittingsSheet.texts[fittings::kAdditionalDrop] = "1.2.3";
  EXPECT_TRUE(d.FollowHydraulics());
  EXPECT_TRUE(d.HydraulicsMissing());
  EXPECT_EQ(d.InstallationPressureDrop, 0.0f);
  EXPECT_EQ(d.Armatura.TotalWaterVolume, 0.0f);
  EXPECT_EQ(d.Armatura.KolankoLiczba, 4);
  d.ComputePumpElectricityCost(4, "0.6");
  EXPECT_FALSE(d.PumpCost);
  EXPECT_THROW(d.PriceFittings(), NumberConversionError);

  d.FittingsSheet.texts[fittings::kAdditionalDrop] = "";  // empty: no additional drop
  EXPECT_TRUE(d.FollowHydraulics());
  EXPECT_EQ(d.InstallationPressureDrop, drop);
  d.ComputePumpElectricityCost(4, "0.6");
  EXPECT_TRUE(d.PumpCost);

  // A design without fittings has no figures, and its pump cost counts no pressure drop.
  CVindargast2 none = HydraulicDesign();
  none.FollowHydraulics();
  EXPECT_FALSE(none.HydraulicsMissing());
  EXPECT_EQ(none.InstallationPressureDrop, 0.0f);
}

// The sheet reads as "PRZELICZ" did: a kind counts only with both its count and its price, and an
// empty price per metre or additional drop is none; a text that does not read gives no reading.
TEST(DesignState, TheFittingsSheetReadsAsTyped) {
  CFittings base = HydraulicDesign().Armatura;
  fittings::Sheet sheet = fittings::SheetOf(base);
  EXPECT_EQ(sheet.texts[fittings::PriceText(0)], "10");
  EXPECT_EQ(sheet.texts[fittings::kPricePerMetre], "12.35");
  const struct {
    const char* name;
    int text;
    const char* typed;
    bool reads;
    int32_t elbows;
    float elbowPrice, perMetre;
  } cases[] = {
      {"elbows without a price", fittings::PriceText(0), "", true, 0, 0, 12.35f},
      {"a price without elbows", fittings::CountText(0), "", true, 0, 0, 12.35f},
      {"no price per metre", fittings::kPricePerMetre, "", true, 4, 10, 0},
      {"a price as typed", fittings::PriceText(0), "12.345", true, 4, 12.345f, 12.35f},
      {"a price of two points", fittings::PriceText(0), "1.2.3", false, 0, 0, 0},
      {"a count without its price that does not read", fittings::CountText(1), "x", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fittings::Sheet typed = sheet;
    typed.texts[size_t(c.text)] = c.typed;
    const std::optional<CFittings> read = fittings::Read(typed, base);
    ASSERT_EQ(read.has_value(), c.reads);
    if (!read) continue;
    EXPECT_EQ(read->KolankoLiczba, c.elbows);
    EXPECT_EQ(read->KolankoCena, c.elbowPrice);
    EXPECT_EQ(read->CenaZaMetr, c.perMetre);
  }
}

// An opened project's fittings record gives its hydraulics; its cost item follows the fittings
// only while it is their price: one typed over it in the cost window stays. A record no file gave
// gives none; one the formulas refuse gives none and no pump cost.
TEST(DesignState, TheRecordOfAProjectGivesItsHydraulics) {
  CVindargast2 pressed = HydraulicDesign();
  CFittings a = pressed.Armatura;
  const HydraulicResult result = pressed.ComputeHydraulics(a);

  for (const float item : {99.99f, 151.15f}) {
    SCOPED_TRACE(item);
    CVindargast2 opened = HydraulicDesign();
    opened.FittingsComputed = 1;
    opened.CenaArmatury = item;
    opened.ComputeRecordHydraulics();
    ASSERT_TRUE(opened.HydraulicsHold());
    EXPECT_EQ(opened.InstallationPressureDrop, result.figures.installationPressureDrop);
    EXPECT_EQ(opened.Armatura.VesselVolume, result.figures.vesselVolume);
    EXPECT_EQ(opened.CenaArmatury, item);
    opened.FittingsSheet.texts[fittings::CountText(0)] = "6";
    opened.FollowHydraulics();
    EXPECT_EQ(ShortestText(opened.CenaArmatury), item == 99.99f ? "99.99" : "171.15");
  }

  CVindargast2 unread = HydraulicDesign();
  unread.ComputeRecordHydraulics();
  EXPECT_FALSE(unread.Hydraulics);
  EXPECT_EQ(unread.InstallationPressureDrop, 0.0f);

  CVindargast2 refused = HydraulicDesign();
  refused.FittingsComputed = 1;
  refused.SrednicaPrzewodu = 2;  // no bore
  refused.ComputeRecordHydraulics();
  EXPECT_FALSE(refused.Hydraulics);
  EXPECT_TRUE(refused.HydraulicsMissing());
  EXPECT_EQ(refused.InstallationPressureDrop, 0.0f);
}

TEST(DesignState, SumValues) {
  const CVindargast2 d = MakeDefaultDesign();
  std::vector<float> values(12, 1.5f);
  EXPECT_EQ(d.SumValues(values.data(), 12), 18.0f);
  EXPECT_EQ(d.SumValues(values.data(), 4), 6.0f);
  EXPECT_EQ(d.SumValues(values.data(), 0), 0.0f);
  EXPECT_EQ(d.SumValues(values.data(), -3), 0.0f);
  EXPECT_EQ(d.SumValues(nullptr, 0), 0.0f);
  // In index order and single precision: 1e8 absorbs each following 1.
  const float big[] = {1e8f, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(d.SumValues(big, 9), 1e8f);
  const float small[] = {1, 1, 1, 1, 1, 1, 1, 1, 1e8f};
  EXPECT_EQ(d.SumValues(small, 9), 1e8f + 8);
}

}  // namespace

// The fittings window: its creation, the connection radios, the unit-value checks, "PRZELICZ"
// against an independent computation of the hydraulics, and its showing after a calculation.
#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "economics_fixture.h"
#include "engine/cost_compute.h"
#include "engine/design_error.h"
#include "engine/numtext.h"
#include "keys.h"
#include "main/naczynie.h"
#include "main/pompa.h"
#include "main/vindargast.h"
#include "project/follow_notice.h"

namespace {

const QString kMixedSum = QString::fromUtf8(
    "Suma kolektorów w połączeniu mieszanym\nnie może być większa od wybranej liczby kolektorów");
const QString kMixedCount = QString::fromUtf8(
    "Liczba kolektorów w połączeniu mieszanym\nnie może być większa od wybranej liczby kolektorów");
const QString kUnitRange = QString::fromUtf8("Zakres danych możliwy do wprowadzenie to [1,1000]");

class ArmaturaTest : public EconomicsTest {
 protected:
  void SetUp() override {
    EconomicsTest::SetUp();
    Engine.LiczbaKolektorow = 4;
    Engine.CollectorUnitFlow = 60;
    Engine.CollectorUnitPressureDrop = 10;
    Engine.SrednicaPrzewodu = 18;
    Engine.LiczbaZasobnikow = 1;
    Engine.Tank1PressureLoss = 5;
    Engine.Tank2PressureLoss = 7;
    Engine.Tank1ExchangerVolume = 5.5f;
    Engine.Tank2ExchangerVolume = 6;
    Engine.CollectorAbsorberVolume = 1.5f;
    Engine.WysokoscStatyczna = 4;
    Engine.DlugoscPrzewodowNaZewnatrz = 12;  // 20 m of pipe in all
    Engine.DlugoscPrzewodowWewnatrz = 8;
  }

  // The pipes typed in the main window: the fittings follow them.
  static void Pipes(float outdoor, float indoor) {
    Engine.DlugoscPrzewodowNaZewnatrz = outdoor;
    Engine.DlugoscPrzewodowWewnatrz = indoor;
    design_follow::Follow(follow::Change::FittingsInput);
  }

  // 4 elbows at 10 zł, 2 branch T-pieces at 20 zł, 1 check valve at 30 zł, the design's 20 m of
  // pipe at 12.5 zł per metre and an additional drop of 10 mbar.
  void EnterFittings(platform::FormUi<Ui::TWinArmatura>& ui) {
    Retype(ui().EKolankoLiczba, "4");
    Retype(ui().EKolankoCena, "10");
    Retype(ui().ETrozgLiczba, "2");
    Retype(ui().ETrozgCena, "20");
    Retype(ui().EZawZwrLiczba, "1");
    Retype(ui().EZawZwrCena, "30");
    Retype(ui().ECenaZaMetr, "12.5");
    Retype(ui().EDodatkoweStratyCisn, "10");
  }
};

// The installation's pressure drop as the hydraulics define it: local losses, Blasius friction of
// the pipe, the field drop and the exchanger drop(s), mbar.
double ExpectedPressureDrop(double diameter, double length, double localLosses, double field,
                            double exchangers) {
  const float reynolds = static_cast<float>((diameter - 2) * 0.75 * 1353179.9729364004 * 0.001);
  const float lambda = static_cast<float>(0.316 * std::pow(reynolds, -0.25));
  const double friction = lambda * 571.275 * length / ((diameter - 2) * 0.002) * 0.01;
  return exchangers + localLosses + friction + field;
}

TEST_F(ArmaturaTest, CreationConnectsInParallelAndShowsTheFieldValues) {
  Engine.Armatura.RodzajPolaczenia = 1;
  TWinArmatura& window = Armatura();

  EXPECT_EQ(Engine.Armatura.RodzajPolaczenia, 2);
  EXPECT_EQ(Engine.Armatura.Szeregowo, 1);
  EXPECT_EQ(Engine.Armatura.Rownolegle, 1);
  EXPECT_TRUE(window.ui().RPararell->isChecked());
  EXPECT_EQ(window.ui().EKolRown->text(), "1");
  EXPECT_EQ(window.ui().EKolSzereg->text(), "1");
  EXPECT_EQ(window.ui().ERazemNatezenie->text(), "240");  // 4 collectors of 60 l/h in parallel
  EXPECT_EQ(window.ui().ERazemCisnienie->text(), "10");
  EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "0");
  EXPECT_EQ(window.windowTitle(), "ARMATURA ");
  EXPECT_TRUE(window.ui().ERazemNatezenie->isReadOnly());
  EXPECT_EQ(Engine.FittingsComputed, 0);
  EXPECT_EQ(Engine.InstallationPressureDrop, 0);
  // Each fitting kind shows its picture.
  for (QLabel* picture :
       {window.ui().ObrazKolanko, window.ui().ObrazTprzeplyw, window.ui().ObrazTrozgaleznik,
        window.ui().ObrazZasuwa, window.ui().ObrazZaworOdcinajacy, window.ui().ObrazZaworZwrotny}) {
    EXPECT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
    EXPECT_EQ(picture->pixmap().size(), QSize(32, 32));
  }
}

TEST_F(ArmaturaTest, PrzeliczComputesCostPressureDropPumpAndVolumes) {
  TWinArmatura& window = Armatura();
  EnterFittings(window.ui);
  window.ui().BitBtn1->click();

  const CFittings& a = Engine.Armatura;
  EXPECT_EQ(a.KolankoLiczba, 4);
  EXPECT_EQ(a.TRozgaleznikCena, 20);
  EXPECT_FLOAT_EQ(Engine.CenaArmatury, 360);  // 40 + 40 + 30 + 20 x 12.5
  EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "360.00");

  const double local = 4 * 1.4 + 2 * 4.2 + 22.8 + 10;
  const double drop = ExpectedPressureDrop(18, 20, local, 10, 5);
  EXPECT_NEAR(Engine.InstallationPressureDrop, drop, 1e-3);
  EXPECT_NEAR(a.TotalPressureDrop, drop, 1e-3);
  EXPECT_EQ(window.ui().ESumaStratCisnienia->text().toStdString(), General4(drop));
  EXPECT_NEAR(a.PumpHead, 0.01 * drop, 1e-5);
  EXPECT_EQ(window.ui().EWysokoscPodnoszenia->text().toStdString(), General4(0.01 * drop));
  EXPECT_FLOAT_EQ(a.PumpFlow, 240);
  EXPECT_EQ(window.ui().EWydajnoscPompy->text(), "240");

  const double pipes = 8 * 8 * M_PI * 0.001 * 20;  // inner radius 8 mm over 20 m
  const double total = 4 * 1.5 + pipes + 5.5;
  const double vessel = (total * 0.73 + 1.5) * (3.8 / (2.8 - (4 * 0.1 + 0.7)));
  EXPECT_EQ(window.ui().EPojemnoscWodnaKolektora->text(), "6.00");
  EXPECT_EQ(window.ui().EPojemnoscWodnaRur->text(), "4.02");
  EXPECT_EQ(window.ui().EPojemnoscWodnaWymiennika->text(), "5.50");
  EXPECT_EQ(window.ui().ECalkowitaPojWodna->text(), "15.52");
  EXPECT_EQ(window.ui().EPojemnoscWlasciwa->text().toStdString(), FixedText(vessel, 4, 2));
  // The volumes are stored as shown; the vessel from the unrounded total.
  EXPECT_FLOAT_EQ(a.CollectorWaterVolume, 6);
  EXPECT_FLOAT_EQ(a.PipeWaterVolume, 4.02f);
  EXPECT_FLOAT_EQ(a.ExchangerWaterVolume, 5.5f);
  EXPECT_FLOAT_EQ(a.TotalWaterVolume, 15.52f);
  EXPECT_NEAR(a.VesselVolume, vessel, 1e-3);
  EXPECT_EQ(Engine.FittingsComputed, 1);
}

// The sum is a figure of the design: typed over, it shows the design's again once left.
TEST_F(ArmaturaTest, ASumTypedOverShowsTheDesignsOnceLeft) {
  TWinArmatura& window = Armatura();
  EnterFittings(window.ui);
  window.ui().BitBtn1->click();
  QLineEdit* sum = window.ui().ESumaCenaArmatura;
  ASSERT_EQ(sum->text(), "360.00");
  Retype(sum, "1");
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(sum, &leave);
  EXPECT_EQ(sum->text(), "360.00");
}

TEST_F(ArmaturaTest, TwoTanksAddTheSecondExchangerAndItsDrop) {
  Engine.LiczbaZasobnikow = 2;
  TWinArmatura& window = Armatura();
  EnterFittings(window.ui);
  window.ui().BitBtn1->click();

  const double local = 4 * 1.4 + 2 * 4.2 + 22.8 + 10;
  EXPECT_NEAR(Engine.InstallationPressureDrop, ExpectedPressureDrop(18, 20, local, 10, 5 + 7),
              1e-3);
  EXPECT_EQ(window.ui().EPojemnoscWodnaWymiennika->text(), "11.5");  // general, not fixed
  EXPECT_FLOAT_EQ(Engine.Armatura.ExchangerWaterVolume, 11.5f);
}

TEST_F(ArmaturaTest, PrzeliczCountsAKindOnlyWithCountAndPrice) {
  TWinArmatura& window = Armatura();
  Retype(window.ui().EKolankoLiczba, "2");  // without its price: none
  Retype(window.ui().ECenaZaMetr, "3");
  Pipes(2, 8);
  window.ui().BitBtn1->click();

  EXPECT_EQ(Engine.Armatura.KolankoLiczba, 0);
  EXPECT_EQ(Engine.Armatura.KolankoCena, 0);
  EXPECT_FLOAT_EQ(Engine.CenaArmatury, 30);  // the pipes alone
  EXPECT_FLOAT_EQ(Engine.Armatura.DodatkowaStrataCisnienia, 0);
}

TEST_F(ArmaturaTest, ConnectionRadiosShowTheFieldValuesOfTheirType) {
  TWinArmatura& window = Armatura();
  Retype(window.ui().EKolSzereg, "2");
  Retype(window.ui().EKolRown, "2");
  struct Case {
    QRadioButton* radio;
    int type;
    const char* flow;
    const char* drop;
  };
  const Case cases[] = {
      {window.ui().RSeries, 1, "60", "40"},
      {window.ui().RPararell, 2, "240", "10"},
      {window.ui().RadioMixed, 3, "120", "20"},
      {window.ui().RSeries, 1, "60", "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio->text().toStdString());
    c.radio->click();
    EXPECT_EQ(Engine.Armatura.RodzajPolaczenia, c.type);
    EXPECT_EQ(window.ui().ERazemNatezenie->text(), c.flow);
    EXPECT_EQ(window.ui().ERazemCisnienie->text(), c.drop);
  }
}

TEST_F(ArmaturaTest, MixedConnectionBeyondTheCollectorCountIsRefused) {
  TWinArmatura& window = Armatura();
  Retype(window.ui().EKolSzereg, "3");
  dialogs.ExpectBox("Uwaga", kMixedCount, platform::Icon::Warning);
  Retype(window.ui().EKolRown, "2");
  EXPECT_EQ(Engine.Armatura.Rownolegle, 2);  // stored although refused

  dialogs.ExpectBox("Uwaga", kMixedSum, platform::Icon::Warning);
  window.ui().RadioMixed->click();
  EXPECT_EQ(Engine.Armatura.RodzajPolaczenia, 2);
  EXPECT_TRUE(window.ui().RPararell->isChecked());
  EXPECT_EQ(window.ui().ERazemNatezenie->text(), "240");
}

TEST_F(ArmaturaTest, UnitValuesOutsideTheRangeAreRefused) {
  TWinArmatura& window = Armatura();
  for (const char* refused : {"0", "1500", ""}) {
    SCOPED_TRACE(refused);
    dialogs.ExpectBox("Uwaga", kUnitRange, platform::Icon::Warning);
    Retype(window.ui().EJednostkoweNatezenie, refused);
    EXPECT_FLOAT_EQ(Engine.CollectorUnitFlow, 60);
  }
  Retype(window.ui().EJednostkoweNatezenie, "50");
  EXPECT_FLOAT_EQ(Engine.CollectorUnitFlow, 50);
  EXPECT_EQ(window.ui().ERazemNatezenie->text(), "200");

  Retype(window.ui().EJednostkoweCisnienie, "12.5");
  EXPECT_FLOAT_EQ(Engine.CollectorUnitPressureDrop, 12.5f);
  EXPECT_EQ(window.ui().ERazemCisnienie->text(), "12.5");
}

TEST_F(ArmaturaTest, ShowingAfterAnOpenFillsTheEditsFromTheDesign) {
  TWinArmatura& window = Armatura();
  CFittings& a = Engine.Armatura;
  a.KolankoLiczba = 3;
  a.KolankoCena = 12.345f;
  a.CenaZaMetr = 7.7777f;
  a.DlugoscPrzewodow = 15;  // the file's record: the design's 20 m count
  a.RodzajPolaczenia = 5;   // no connection type: back to parallel
  Engine.FittingsComputed = 1;
  Engine.CenaArmatury = 200;                         // typed in the cost window before the save
  Engine.ComputeRecordHydraulics();                  // as an open does
  window.ui().ESumaCenaArmatura->setText("999.00");  // the sum of a design before
  window.show();

  EXPECT_EQ(a.RodzajPolaczenia, 2);
  EXPECT_TRUE(window.ui().RPararell->isChecked());
  EXPECT_EQ(window.ui().EKolankoLiczba->text(), "3");
  // Prices come back in full: 4 digits would round them.
  EXPECT_EQ(window.ui().EKolankoCena->text(), "12.345");
  EXPECT_EQ(window.ui().ECenaZaMetr->text(), "7.7777");
  EXPECT_EQ(window.ui().EDlugoscPrzewodowRurowych->text(), "20");
  EXPECT_EQ(window.ui().EWydajnoscPompy->text(), "240");
  EXPECT_EQ(a.KolankoCena, 12.345f);
  EXPECT_EQ(a.CenaZaMetr, 7.7777f);
  EXPECT_EQ(a.DlugoscPrzewodow, 15.0f);
  // The cost item typed over the fittings' price stays, and no sum shows it.
  EXPECT_EQ(Engine.CenaArmatury, 200.0f);
  EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "");
  window.hide();
}

// The sum and the cost item are the fittings' price as typed, "PRZELICZ" or not, and a showing
// shows them again as they are.
TEST_F(ArmaturaTest, TheSumFollowsTheCountsAsTyped) {
  TWinArmatura& window = Armatura();
  Ui::TWinArmatura& w = window.ui();
  window.show();
  Retype(w.EKolankoLiczba, "4");
  Retype(w.EKolankoCena, "10");
  w.BitBtn1->click();
  ASSERT_EQ(w.ESumaCenaArmatura->text(), "40.00");
  w.EKolankoLiczba->clear();
  QTest::keyClicks(w.EKolankoLiczba, "8");
  EXPECT_EQ(w.ESumaCenaArmatura->text(), "80.00");
  EXPECT_EQ(Engine.CenaArmatury, 80.0f);
  window.hide();
  window.show();
  EXPECT_EQ(w.EKolankoLiczba->text(), "8");
  EXPECT_EQ(w.EKolankoCena->text(), "10");
  EXPECT_EQ(w.ESumaCenaArmatura->text(), "80.00");
  window.hide();
}

// The hydraulic figures, the pressure drop and the cost item are the design's: every input they
// read, typed here or in the main window, moves them at once, on the window and in Engine, and a
// showing shows them as they are. What they do not read changes none of them.
TEST_F(ArmaturaTest, EveryInputMovesTheFiguresAtOnce) {
  TWinArmatura& window = Armatura();
  Ui::TWinArmatura& w = window.ui();
  const Ui::TForm1& f = Form1->ui();
  const struct {
    const char* name;
    std::function<void()> change;
    bool dropMoves;
    const char* sum;  // the fittings' sum and the cost item afterwards
  } cases[] = {
      {"an elbow count typed", [&w] { QTest::keyClicks(w.EKolankoLiczba, "1"); }, true, "730.00"},
      {"a price typed", [&w] { QTest::keyClicks(w.EZawZwrCena, "5"); }, false, "635.00"},
      {"a digit of the price per metre typed", [&w] { QTest::keyClicks(w.ECenaZaMetr, "5"); },
       false, "361.00"},
      {"a digit of the additional drop taken away",
       [&w] { QTest::keyClick(w.EDodatkoweStratyCisn, Qt::Key_Backspace); }, true, "360.00"},
      {"the series connection chosen", [&w] { w.RSeries->click(); }, true, "360.00"},
      {"a unit pressure drop typed", [&w] { QTest::keyClicks(w.EJednostkoweCisnienie, "5"); }, true,
       "360.00"},
      {"the outdoor pipes typed in the main window", [] { Pipes(17, 8); }, true, "422.50"},
      {"the persons' count typed in the main window",
       [&f] { QTest::keyClicks(f.ELiczbaOsob, "3"); }, false, "360.00"},
  };
  window.show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pipes(12, 8);
    Retype(w.EJednostkoweCisnienie, "10");
    EnterFittings(window.ui);
    w.RPararell->click();
    w.BitBtn1->click();
    ASSERT_TRUE(Engine.HydraulicsHold());
    ASSERT_EQ(w.ESumaCenaArmatura->text(), "360.00");
    const float drop = Engine.InstallationPressureDrop;

    c.change();
    EXPECT_TRUE(Engine.HydraulicsHold());
    EXPECT_EQ(Engine.InstallationPressureDrop != drop, c.dropMoves);
    EXPECT_EQ(w.ESumaStratCisnienia->text().toStdString(),
              General4(Engine.InstallationPressureDrop));
    EXPECT_EQ(w.EWysokoscPodnoszenia->text().toStdString(), General4(Engine.Armatura.PumpHead));
    EXPECT_EQ(w.ESumaCenaArmatura->text(), c.sum);
    EXPECT_EQ(Engine.CenaArmatury, ReadFloat(c.sum));

    // Shown again: the same fittings and figures.
    const QString head = w.EWysokoscPodnoszenia->text();
    window.hide();
    window.show();
    EXPECT_EQ(w.EWysokoscPodnoszenia->text(), head);
    EXPECT_EQ(w.ESumaCenaArmatura->text(), c.sum);
  }
  window.hide();
}

// "PRZELICZ" that gives another fittings cost item or pressure drop: the cost window's sums follow
// the item, and the results of its last "OBLICZ", computed with the ones before, read "b/d" on
// every window until the next; one that changes neither keeps them.
TEST_F(ArmaturaTest, PrzeliczOfAnotherCostOrDropTakesTheCostResultsAway) {
  Wyniki();
  TWinArmatura& fittings = Armatura();
  Ui::TWinArmatura& w = fittings.ui();
  EnterFittings(fittings.ui);
  w.BitBtn1->click();
  ASSERT_FLOAT_EQ(Engine.CenaArmatury, 360);
  TWinKoszty& costs = Koszty();
  Ui::TWinKoszty& k = costs.ui();
  costs.show();
  EnterComputeBasics(costs.ui, "10");
  Retype(k.EKosztKolektora, "20000");
  const struct {
    const char* name;
    std::function<void()> change;
    const char* item;  // the cost window's fittings item afterwards
    bool resultsGo;
  } cases[] = {
      // The item "PRZELICZ" computed is money: zł and grosze.
      {"nothing changed", [] {}, "360.00", false},
      {"an elbow's price typed",
       [&w] {
         w.EKolankoCena->clear();
         QTest::keyClicks(w.EKolankoCena, "15");
       },
       "380.00", true},
      // The drop counts in the cost results only through the pump cost, which this calculation
      // did not count: they stay.
      {"another additional drop", [&w] { Retype(w.EDodatkoweStratyCisn, "20"); }, "380.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    k.BitBtn1->click();
    ASSERT_TRUE(costs::StandingResults(Engine).has_value());
    const QString payback = k.EOkresZwrotu->text();
    ASSERT_NE(payback, "b/d");
    const float item = Engine.CenaArmatury;
    const float total = ReadFloat(k.ESumaKoszt->text().toStdString());

    c.change();
    w.BitBtn1->click();
    EXPECT_EQ(k.EKosztArmatury->text(), c.item);
    EXPECT_FLOAT_EQ(ReadFloat(k.ESumaKoszt->text().toStdString()) - total,
                    ReadFloat(c.item) - item);
    EXPECT_EQ(costs::StandingResults(Engine).has_value(), !c.resultsGo);
    for (const QString& text :
         {k.EOkresZwrotu->text(), k.Edit9->text(), k.Edit3->text(), Form1->ui().Label50->text(),
          Form1->ui().Label52->text(), WinWyniki->ui().StaticText71->text()}) {
      if (c.resultsGo) {
        EXPECT_EQ(text, "b/d");
      } else {
        EXPECT_NE(text, "b/d");
      }
    }
    if (!c.resultsGo) {
      EXPECT_EQ(k.EOkresZwrotu->text(), payback);
    }
  }
  // The next "OBLICZ" has results again.
  k.BitBtn1->click();
  EXPECT_TRUE(costs::StandingResults(Engine).has_value());
  EXPECT_NE(k.EOkresZwrotu->text(), "b/d");
  costs.hide();
}

// What "PRZELICZ" stores, bit for bit: the whole record and the engine fields it writes.
struct FittingsState {
  CFittings record;
  float price, drop;
  bool operator==(const FittingsState& other) const {
    static_assert(std::is_trivially_copyable_v<CFittings>);
    return std::memcmp(&record, &other.record, sizeof record) == 0 &&
           std::memcmp(&price, &other.price, sizeof price) == 0 &&
           std::memcmp(&drop, &other.drop, sizeof drop) == 0;
  }
};
FittingsState StoredFittings() {
  return {Engine.Armatura, Engine.CenaArmatury, Engine.InstallationPressureDrop};
}

TEST_F(ArmaturaTest, ShowingTenTimesNeverChangesAStoredValue) {
  TWinArmatura& window = Armatura();
  EnterFittings(window.ui);
  // Values that 4 significant digits would round.
  Retype(window.ui().EKolankoCena, "12.345");
  Retype(window.ui().ETrozgCena, "1234.56");
  Retype(window.ui().ECenaZaMetr, "7.7777");
  Pipes(23.456f, 0);
  Retype(window.ui().EDodatkoweStratyCisn, "10.123");
  window.ui().BitBtn1->click();
  const FittingsState computed = StoredFittings();
  EXPECT_EQ(computed.record.TRozgaleznikCena, 1234.56f);

  for (int showing = 0; showing < 10; ++showing) {
    window.show();
    window.hide();
    ASSERT_TRUE(StoredFittings() == computed) << "showing " << showing;
  }
  window.ui().BitBtn1->click();  // computing again from what the window shows
  EXPECT_TRUE(StoredFittings() == computed);
}

// The Polish message of an input the hydraulics cannot use, as the engine words it.
template <typename Call>
QString EngineMessage(Call call) {
  try {
    call();
  } catch (const DesignInputError& error) {
    return QString::fromUtf8(error.what());
  }
  ADD_FAILURE() << "the engine took the input";
  return QString();
}

TEST_F(ArmaturaTest, PrzeliczWithUnusableHydraulicsStoresNothing) {
  CFittings probe(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  struct Case {
    int diameter;
    float height;
    QString message;
  };
  const Case cases[] = {
      {2, 4, EngineMessage([&] { probe.ComputeTotalPressureDrop(2, 1, 0, 0, 0); })},
      {0, 4, EngineMessage([&] { probe.ComputeTotalPressureDrop(0, 1, 0, 0, 0); })},
      {18, 21, EngineMessage([&] { probe.ComputeVesselVolume(21, 1, 1); })},
      {18, 30, EngineMessage([&] { probe.ComputeVesselVolume(30, 1, 1); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    Engine.SrednicaPrzewodu = 18;
    Engine.WysokoscStatyczna = 4;
    TWinArmatura& window = Armatura();
    EnterFittings(window.ui);
    window.ui().BitBtn1->click();

    Engine.SrednicaPrzewodu = c.diameter;
    Engine.WysokoscStatyczna = c.height;
    Pipes(32, 8);
    window.ui().EZawZwrCena->clear();  // would zero the check valves
    const FittingsState computed = StoredFittings();
    const QString shownDrop = window.ui().ESumaStratCisnienia->text();
    const QString shownVessel = window.ui().EPojemnoscWlasciwa->text();
    const QString shownSum = window.ui().ESumaCenaArmatura->text();
    dialogs.ExpectBox("Uwaga", c.message, platform::Icon::Warning);
    window.ui().BitBtn1->click();
    EXPECT_TRUE(StoredFittings() == computed);
    EXPECT_EQ(window.ui().ESumaStratCisnienia->text(), shownDrop);
    EXPECT_EQ(window.ui().EPojemnoscWlasciwa->text(), shownVessel);
    EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), shownSum);
  }
}

// A cost a float cannot hold is refused by the captions of its edits: the cost item keeps its
// amount, also when the window is shown again, and the figures read "b/d".
TEST_F(ArmaturaTest, PrzeliczRefusesACostTooLargeToCompute) {
  const QString nines = QString(35, QLatin1Char('9'));
  struct Case {
    const char* name;
    std::vector<std::pair<QLineEdit * Ui::TWinArmatura::*, QString>> typed;
    const char* message;
  };
  const Case cases[] = {
      {"11305 elbows at 35 nines",
       {{&Ui::TWinArmatura::EKolankoLiczba, "11305"}, {&Ui::TWinArmatura::EKolankoCena, nines}},
       "Kolanko: liczba elementów (11305) razy cena za element (1E35 zł) daje koszt zbyt duży "
       "do obliczenia."},
      {"check valves",
       {{&Ui::TWinArmatura::EZawZwrLiczba, "2000000000"},
        {&Ui::TWinArmatura::EZawZwrCena, "3E+38"}},
       "Zawór zwrotny: liczba elementów (2000000000) razy cena za element (3E38 zł) daje koszt "
       "zbyt "
       "duży do obliczenia."},
      {"pipes",
       {{&Ui::TWinArmatura::ECenaZaMetr, "3E+38"}},
       "Przewody rurowe: długość przewodów rurowych (20 m) razy cena netto za metr bieżący "
       "(3E38 zł) daje koszt zbyt duży do obliczenia."},
      {"each cost finite, their sum not",
       {{&Ui::TWinArmatura::EKolankoCena, "8E+37"}, {&Ui::TWinArmatura::ETrozgCena, "3E+37"}},
       "Suma kosztów armatury (3.8E38 zł) jest zbyt duża do obliczenia: popraw liczby elementów "
       "lub ceny."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWinArmatura& window = Armatura();
    EnterFittings(window.ui);
    window.ui().BitBtn1->click();

    // Fittings whose cost cannot be computed give no figures ("b/d") from the moment they are
    // typed; the cost item keeps the amount of the last that could, and "PRZELICZ" says why.
    for (const auto& [edit, text] : c.typed) Retype(window.ui().*edit, text);
    const float price = Engine.CenaArmatury;
    EXPECT_TRUE(Engine.HydraulicsMissing());
    EXPECT_EQ(Engine.InstallationPressureDrop, 0.0f);
    EXPECT_EQ(window.ui().ESumaStratCisnienia->text(), "b/d");
    EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "b/d");
    const CFittings computed = Engine.Armatura;
    dialogs.ExpectBox("Uwaga", QString::fromUtf8(c.message), platform::Icon::Warning);
    window.ui().BitBtn1->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Engine.CenaArmatury, price);
    EXPECT_EQ(Engine.Armatura.FittingsPrice, computed.FittingsPrice);
    EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "b/d");

    // Shown again, the window keeps the cost item of the last calculation.
    window.ui().BitBtn4->click();
    window.show();
    EXPECT_EQ(Engine.CenaArmatury, price);
    window.hide();
  }
}

TEST_F(ArmaturaTest, PumpAndVesselButtonsShowTheirSelectionWindows) {
  // The selection windows as start-up creates them.
  auto pump = std::make_unique<TWinPompa>();
  auto vessel = std::make_unique<TWinNaczynie>();
  WinPompa = pump.get();
  WinNaczynie = vessel.get();
  TWinArmatura& window = Armatura();
  window.SetSelectionWindows(WinPompa, WinNaczynie);
  EXPECT_EQ(window.ui().BitBtn2->text(), "Pompa obiegowa");
  EXPECT_EQ(window.ui().BitBtn3->text(), "Naczynie wzbiorcze");
  window.show();
  window.ui().BitBtn2->click();
  EXPECT_TRUE(WinPompa->isVisible());
  EXPECT_FALSE(WinPompa->isModal());
  window.ui().BitBtn3->click();
  EXPECT_TRUE(WinNaczynie->isVisible());
  EXPECT_FALSE(WinNaczynie->isModal());
  EXPECT_TRUE(window.isVisible());  // both modeless beside the fittings window
  WinPompa->hide();
  WinNaczynie->hide();
  window.ui().BitBtn4->click();
  EXPECT_FALSE(window.isVisible());
  WinPompa = nullptr;
  WinNaczynie = nullptr;
}

TEST_F(ArmaturaTest, KeysAreFilteredAndBadNumbersEndTheHandler) {
  TWinArmatura& window = Armatura();
  QTest::keyClicks(window.ui().EKolankoLiczba, "1a2.3,");
  EXPECT_EQ(window.ui().EKolankoLiczba->text(), "123");
  QTest::keyClicks(window.ui().EKolankoCena, "1,5x-");
  EXPECT_EQ(window.ui().EKolankoCena->text(), "1.5");
  EXPECT_FLOAT_EQ(Engine.Armatura.KolankoCena, 1.5f);

  // A text that is no number is kept as typed: no figure until it reads, and "PRZELICZ" says why.
  Retype(window.ui().EKolankoLiczba, "2");
  Retype(window.ui().EKolankoCena, "1.2.3");
  EXPECT_EQ(Engine.FittingsSheet.texts[fittings::PriceText(0)], "1.2.3");
  EXPECT_FLOAT_EQ(Engine.Armatura.KolankoCena, 1.5f);
  EXPECT_TRUE(Engine.HydraulicsMissing());
  EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "b/d");
  dialogs.ExpectError("'1.2.3' is not a valid floating point value");
  window.ui().BitBtn1->click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  Retype(window.ui().EKolankoCena, "1.25");
  EXPECT_EQ(window.ui().ESumaCenaArmatura->text(), "2.50");
}

// The fittings cost is money to the grosz: the sum of the fittings window, the cost window's
// item and its net total read one amount, at "PRZELICZ" and at every showing after it.
TEST_F(ArmaturaTest, TheFittingsCostReadsInZlotyAndGrosze) {
  const struct {
    float outdoor, indoor;  // the pipes typed in the main window
    const char* perMetre;
    const char* elbows;
    const char* elbowPrice;
    const char* sum;
    const char* net;  // with the collectors at 7560 zł
  } cases[] = {
      {1.1f, 8, "12.35", "", "", "112.39", "7672.39"},  // 1.1 + 8 m: 112.38501 of floats
      {1, 8, "12.35", "4", "10", "151.15", "7711.15"},
      {0, 0, "0", "4", "308.64", "1234.56", "8794.56"},  // more than 4 digits of money
      // Half a grosz goes up, as on an invoice: 25.475, 11.655 and 30.585 zł, whose floats'
      // products are 25.4749999, 11.6549997 and 30.5849991.
      {2.5f, 0, "10.19", "", "", "25.48", "7585.48"},
      {1.5f, 0, "7.77", "", "", "11.66", "7571.66"},
      {0, 0, "0", "3", "10.195", "30.59", "7590.59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sum);
    TWinArmatura& window = Armatura();
    TWinKoszty& costs = Koszty();
    ClearCostItems();
    Engine.CenaKolektory = 7560;
    auto& ui = window.ui;
    Pipes(c.outdoor, c.indoor);
    Retype(ui().ECenaZaMetr, c.perMetre);
    Retype(ui().EKolankoLiczba, c.elbows);
    Retype(ui().EKolankoCena, c.elbowPrice);
    ui().BitBtn1->click();
    EXPECT_EQ(ui().ESumaCenaArmatura->text(), c.sum);
    EXPECT_EQ(Engine.CenaArmatury, ReadFloat(c.sum));
    EXPECT_EQ(Engine.Armatura.FittingsPrice, ReadFloat(c.sum));
    window.hide();
    window.show();
    EXPECT_EQ(ui().ESumaCenaArmatura->text(), c.sum);
    window.hide();

    costs.show();
    EXPECT_EQ(costs.ui().EKosztArmatury->text(), c.sum);
    EXPECT_EQ(costs.ui().ESumaKoszt->text(), c.net);
    costs.hide();
  }
}

}  // namespace

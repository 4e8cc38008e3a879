// Results belong to the design they were computed for: opening a project, restoring the factory
// settings, loading a device set or any change the user makes to the design leaves no result of
// the design before on screen or in Engine, in any of the windows that show results, until the
// next compute.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/startup.h"
#include "app/windows.h"
#include "economics/Armatura.h"
#include "economics/kalkulatorEkologiczny.h"
#include "economics/koszt.h"
#include "engine/cost_compute.h"
#include "engine/design_error.h"
#include "engine/fittings_sheet.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "keys.h"
#include "main/izolacja.h"
#include "main/kolektor.h"
#include "main/lokalizacja.h"
#include "main/naczynie.h"
#include "main/pompa.h"
#include "main/sterownik.h"
#include "main/vindargast.h"
#include "main/vindargast_files.h"
#include "main/zasobnik.h"
#include "online/OpenZestaw.h"
#include "platform/cellgrid_qt.h"
#include "recording_dialogs.h"
#include "report/Wyniki.h"
#include "report/raport_chapters.h"
#include "started_program.h"

namespace {

class ResultsClearTest : public StartedWithDefaultsTest {
 protected:
  // A compute of the defaults, with figures in every window that shows results, and the
  // fittings window's hydraulics worked out for them.
  void ComputeAndShow() {
    Form1->ToolButton4Click();
    Retype(WinArmatura->ui().EKolankoLiczba, QStringLiteral("4"));
    Retype(WinArmatura->ui().EKolankoCena, QStringLiteral("10"));
    WinArmatura->ui().BitBtn1->click();
    WinArmatura->hide();
    ASSERT_TRUE(Engine.HydraulicsHold());
    ASSERT_NE(Engine.InstallationPressureDrop, 0.0f);
    ASSERT_NE(WinArmatura->ui().EWysokoscPodnoszenia->text(), "");
    Form1->BitBtn2Click();
    ASSERT_TRUE(Form1->ui().BitBtn11->isEnabled());
    ASSERT_NE(Engine.AnnualHotWaterSolarEnergy, 0.0f);
    ASSERT_NE(platform::Cell(Form1->ui().TabelaKolektorow, 2, 1), "");
    WinKoszty->ui().Edit11->setText(QStringLiteral("123.45"));
    WinKoszty->ui().Edit9->setText(QStringLiteral("19307.00"));
    WinKoszty->ui().EOkresZwrotu->setText(QStringLiteral("7.5"));
    WinKalkulatorEkologiczny->ui().StaticText12->setText(QStringLiteral("1234"));
    WinWyniki->ui().StaticText53->setText(QStringLiteral("2345"));
    platform::SetCell(WinWyniki->ui().TabZyskEnergetyczny, 2, 3, "45 %");
    platform::SetCell(WinWyniki->ui().tabZanieczyszczenia, 1, 0, "1850.4");
  }

  // What becomes of the hydraulic figures: they follow (an input the hydraulics read changed, or a
  // set replaced the devices), they stay, or they are those of a project file's fittings record.
  enum class Hydraulics { kFollow, kStay, kOfTheFile };
  void ExpectNoResult(bool hydraulicsFollow = true) {
    ExpectNoResult(hydraulicsFollow ? Hydraulics::kFollow : Hydraulics::kStay);
  }

  // The hydraulic figures are those of the design as it stands: a fresh computation of its
  // fittings gives them, and the fittings window shows them; a design the formulas refuse (a
  // static height of 21 m or more) has none, and the window reads "b/d".
  static void ExpectTheDesignsHydraulics() {
    CFittings a = *fittings::Read(Engine.FittingsSheet, Engine.Armatura);
    HydraulicFigures fresh;
    try {
      fresh = Engine.ComputeHydraulics(a).figures;
    } catch (const DesignInputError&) {
      EXPECT_TRUE(Engine.HydraulicsMissing());
      EXPECT_EQ(Engine.InstallationPressureDrop, 0.0f);
      EXPECT_EQ(WinArmatura->ui().ESumaStratCisnienia->text(), "b/d");
      return;
    }
    ASSERT_TRUE(Engine.HydraulicsHold());
    EXPECT_EQ(Engine.InstallationPressureDrop, fresh.installationPressureDrop);
    EXPECT_EQ(Engine.Armatura.VesselVolume, fresh.vesselVolume);
    EXPECT_EQ(WinArmatura->ui().ESumaStratCisnienia->text().toStdString(),
              General4(Engine.InstallationPressureDrop));
  }

  // A new run of the program, which reads the shipped defaults at its start.
  static void StartAgain() {
    startup::DestroyWindows();
    Engine = MakeDefaultDesign();
    startup::Options options;
    options.splashInterval = 10;
    ASSERT_TRUE(startup::CreateWindows(options));
    ASSERT_TRUE(WaitUntil("the defaults read", [] { return Engine.ProjectLoaded == 1; }));
  }
  void ExpectNoResult(Hydraulics hydraulics) {
    const Ui::TForm1& f = Form1->ui();
    EXPECT_EQ(Engine.AnnualHotWaterSolarEnergy, 0.0f);
    EXPECT_EQ(Engine.HotWaterSolarEnergy[6], 0.0f);
    EXPECT_EQ(Engine.YieldPerSquareMetre, 0.0f);
    EXPECT_EQ(Engine.Costs.PaybackYears, 0.0f);
    EXPECT_EQ(f.Label28->text(), "b/d");
    EXPECT_EQ(f.StaticText16->text(), "b/d");
    EXPECT_EQ(f.Label52->text(), "b/d");
    for (int m = 1; m <= 12; ++m)
      for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(platform::Cell(f.TabelaKolektorow, col, m), "") << col << "," << m;
    EXPECT_EQ(platform::Cell(f.TabelaKolektorow, 0, 1), MonthNames.at(0));
    EXPECT_FALSE(thermal::ResultsStand(Engine));
    // The commands the compute opened stay open: their windows show the design as it stands.
    EXPECT_TRUE(f.BitBtn11->isEnabled());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn3->isEnabled());
    EXPECT_TRUE(f.Opcjeraportu1->isEnabled());
    // The calculators have nothing to compute from.
    EXPECT_FALSE(WinKoszty->ui().BitBtn1->isEnabled());
    // Figures not computed for this design read "b/d", never 0.
    EXPECT_FALSE(costs::StandingResults(Engine).has_value());
    EXPECT_EQ(WinKoszty->ui().Edit11->text(), "b/d");
    EXPECT_EQ(WinKoszty->ui().Edit9->text(), "b/d");
    EXPECT_EQ(WinKoszty->ui().EOkresZwrotu->text(), "b/d");
    EXPECT_EQ(WinKoszty->ui().StaticText65->text(), "b/d");
    EXPECT_EQ(WinKalkulatorEkologiczny->ui().StaticText12->text(), "b/d");
    EXPECT_FALSE(WinKalkulatorEkologiczny->ui().BitBtn1->isEnabled());
    EXPECT_NE(WinWyniki->ui().StaticText53->text(), "2345");
    EXPECT_EQ(platform::Cell(WinWyniki->ui().TabZyskEnergetyczny, 2, 3), "b/d");
    // The reductions go, their names and units stay.
    EXPECT_EQ(platform::Cell(WinWyniki->ui().tabZanieczyszczenia, 1, 0), "b/d");
    EXPECT_EQ(platform::Cell(WinWyniki->ui().tabZanieczyszczenia, 0, 0), "CO2");
    EXPECT_EQ(platform::Cell(WinWyniki->ui().tabZanieczyszczenia, 2, 0), "kg/rok");
    if (hydraulics == Hydraulics::kFollow) {
      ExpectTheDesignsHydraulics();
    } else if (hydraulics == Hydraulics::kOfTheFile) {
      // Those of a "PRZELICZ" of the file's fittings in the fittings window, as it shows them.
      ASSERT_TRUE(Engine.HydraulicsHold());
      const float drop = Engine.InstallationPressureDrop;
      EXPECT_NE(drop, 0.0f);
      Form1->ToolButton4Click();
      const QString head = WinArmatura->ui().EWysokoscPodnoszenia->text();
      EXPECT_NE(head, "");
      WinArmatura->ui().BitBtn1->click();
      EXPECT_EQ(Engine.InstallationPressureDrop, drop);
      EXPECT_EQ(WinArmatura->ui().EWysokoscPodnoszenia->text(), head);
      WinArmatura->hide();
    } else {
      // An input the hydraulics never read leaves their figures, and the pressure drop the next
      // compute prices the pump's electricity with.
      EXPECT_TRUE(Engine.HydraulicsHold());
      EXPECT_NE(Engine.InstallationPressureDrop, 0.0f);
      EXPECT_NE(WinArmatura->ui().EWysokoscPodnoszenia->text(), "");
    }
  }

  // A choice from a list, as the user makes it: the entry becomes current, then is activated.
  static void Pick(QComboBox* combo, int index) {
    ASSERT_GT(combo->count(), index) << combo->objectName().toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  // The pump's electricity cost the cost window shows, as a number.
  static float ShownPumpCost() {
    return ReadFloat(WinKoszty->ui().EEnergiaPompy->text().toStdString());
  }

  AgreeingDialogs dialogs_;
};

TEST_F(ResultsClearTest, OpeningAProjectLeavesNoResultOfTheDesignBefore) {
  // A project file holds the fittings and their price; its hydraulics are those of its fittings,
  // never the figures of the design before.
  Engine.Armatura.KolankoLiczba = 6;
  Engine.Armatura.KolankoCena = 12.5f;
  Engine.CenaArmatury = 75;
  Engine.FittingsComputed = 1;
  ASSERT_EQ(Engine.WriteProjectFile(folder_.File("projekt.xml")), 1);
  ComputeAndShow();
  const float dropBefore = Engine.InstallationPressureDrop;
  dialogs_.files.push_back(QString::fromStdString(folder_.File("projekt.xml")));
  files::OpenProject(*Form1);
  ASSERT_EQ(Form1->StatusText(0), QString::fromUtf8("Plik projekt.xml został pomyślnie wczytany"));
  EXPECT_GT(Engine.InstallationPressureDrop, dropBefore);  // 6 elbows, not 4
  ExpectNoResult(Hydraulics::kOfTheFile);
  // What the file brings stays, and the fittings window shows it.
  EXPECT_EQ(Engine.Armatura.KolankoLiczba, 6);
  EXPECT_EQ(Engine.CenaArmatury, 75.0f);
  Form1->ToolButton4Click();
  EXPECT_EQ(WinArmatura->ui().EKolankoLiczba->text(), "6");
  EXPECT_EQ(WinArmatura->ui().EKolankoCena->text(), "12.5");
  WinArmatura->hide();
  // The next compute shows results again.
  Form1->BitBtn2Click();
  EXPECT_TRUE(Form1->ui().BitBtn11->isEnabled());
  EXPECT_NE(Engine.AnnualHotWaterSolarEnergy, 0.0f);
}

// A compute gives the design what the cost window and the ecological calculator compute from (the
// loan's collector area, their "OBLICZ"); the windows show it when they are built, and a compute
// builds neither of them.
TEST_F(ResultsClearTest, AComputeGivesTheEconomicWindowsTheirBasisWithoutBuildingThem) {
  ASSERT_FALSE(WinKoszty->ui.Built());
  ASSERT_FALSE(WinKalkulatorEkologiczny->ui.Built());
  Form1->BitBtn2Click();
  ASSERT_TRUE(Form1->ui().BitBtn11->isEnabled());
  const std::string area =
      FixedText(static_cast<double>(Engine.LiczbaKolektorow) * Engine.CollectorArea, 10, 2);
  EXPECT_TRUE(thermal::ResultsStand(Engine));
  EXPECT_EQ(Engine.Sheet.At(costs::Field::CollectorArea).text, area);
  EXPECT_FALSE(WinKoszty->ui.Built());
  EXPECT_FALSE(WinKalkulatorEkologiczny->ui.Built());

  WinKoszty->show();
  EXPECT_EQ(WinKoszty->ui().PowKolektorow->text().toStdString(), area);
  EXPECT_TRUE(WinKoszty->ui().BitBtn1->isEnabled());
  WinKoszty->hide();
  WinKalkulatorEkologiczny->show();
  EXPECT_TRUE(WinKalkulatorEkologiczny->ui().BitBtn1->isEnabled());
  WinKalkulatorEkologiczny->hide();

  // A design changed has no figures: neither window computes until the next compute, which the
  // built windows show at once.
  QTest::keyClicks(Form1->ui().ELiczbaKolektorow, "2");
  EXPECT_FALSE(thermal::ResultsStand(Engine));
  EXPECT_FALSE(WinKoszty->ui().BitBtn1->isEnabled());
  EXPECT_FALSE(WinKalkulatorEkologiczny->ui().BitBtn1->isEnabled());
  Form1->BitBtn2Click();
  ASSERT_NE(FixedText(static_cast<double>(Engine.LiczbaKolektorow) * Engine.CollectorArea, 10, 2),
            area);
  EXPECT_EQ(WinKoszty->ui().PowKolektorow->text().toStdString(),
            FixedText(static_cast<double>(Engine.LiczbaKolektorow) * Engine.CollectorArea, 10, 2));
  EXPECT_TRUE(WinKoszty->ui().BitBtn1->isEnabled());
  EXPECT_TRUE(WinKalkulatorEkologiczny->ui().BitBtn1->isEnabled());
}

TEST_F(ResultsClearTest, RestoringTheFactorySettingsLeavesNoResult) {
  ComputeAndShow();
  files::RestoreFactorySettings(*Form1);
  ExpectNoResult(Hydraulics::kOfTheFile);
}

TEST_F(ResultsClearTest, LoadingADeviceSetLeavesNoResult) {
  ComputeAndShow();
  WinOpenZestaw->LoadSetIntoDesign(QString::fromUtf8(VINDARGAST_FIXTURES "/sets/one_tank_set.xml"));
  ASSERT_NE(Engine.CenaZestawu, 0.0f);
  ExpectNoResult();
}

// A failed open changes nothing, its results included.
TEST_F(ResultsClearTest, AFailedOpenKeepsTheResults) {
  ComputeAndShow();
  folder_.Write("zly.xml", "<vindargast><formularz>");
  dialogs_.files.push_back(QString::fromStdString(folder_.File("zly.xml")));
  files::OpenProject(*Form1);
  EXPECT_TRUE(thermal::ResultsStand(Engine));
  EXPECT_NE(Engine.AnnualHotWaterSolarEnergy, 0.0f);
}

// The user's own changes, each as the user makes it: typed, chosen from a list, ticked, clicked,
// or a device or city chosen in its window.
TEST_F(ResultsClearTest, EveryChangeOfTheDesignTakesItsResultsAway) {
  const auto pick = [](QComboBox* combo) { Pick(combo, combo->currentIndex() == 1 ? 2 : 1); };
  const Ui::TForm1& f = Form1->ui();
  // hydraulics: the hydraulics read the input, so that their figures follow it.
  const struct {
    const char* name;
    std::function<void()> change;
    bool hydraulics;
  } cases[] = {
      {"a persons' count typed", [&f] { QTest::keyClicks(f.ELiczbaOsob, "1"); }, false},
      // An emptied length stores none: the hydraulics read the length stored.
      {"a pipe length emptied", [&f] { QTest::keyClick(f.EDlugoscPrzewZew, Qt::Key_Backspace); },
       false},
      {"a pipe length typed", [&f] { QTest::keyClicks(f.EDlugoscPrzewWew, "1"); }, true},
      {"a collectors' count typed", [&f] { QTest::keyClicks(f.ELiczbaKolektorow, "2"); }, true},
      {"the static height typed", [&f] { QTest::keyClicks(f.EHStatyczna, "1"); }, true},
      {"the multiplicity chosen", [&] { pick(f.ComboWspKrotnosci); }, false},
      {"the pipe diameter chosen", [&] { pick(f.ComboSrednicaPrzewodu); }, true},
      {"the pool ticked", [&f] { f.CheckBasen->click(); }, false},
      {"the circulation ticked", [&f] { f.CheckCyrkulacja->click(); }, false},
      {"another scheme", [&f] { (Engine.LiczbaZasobnikow == 2 ? f.Button1 : f.Button2)->click(); },
       true},
      {"another collector", [&] { pick(WinKolektor->ui().ComboWyborKolektora); }, true},
      {"another tank", [&] { pick(WinZasobnik->ui().ComboWyborZasobnika); }, true},
      {"another insulation", [&] { pick(WinIzolacja->ui().ComboWyborIzolacji); }, false},
      {"another city", [&] { pick(WinLokalizacja->ui().ComboWyborLokalizacji); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files::RestoreFactorySettings(*Form1);  // each change from a design that computes
    ComputeAndShow();
    c.change();
    ExpectNoResult(c.hydraulics);
  }
}

// A device the design only prices (the mounting structure, the controller, the vessel, the pump)
// changes no thermal figure: the main window, the results and the calculator keep theirs, while
// the cost window's results, counted with the installation total before, go until its next
// "OBLICZ", and its cost item follows the device. The same device again keeps them all.
TEST_F(ResultsClearTest, ChoosingAPricedDeviceTakesOnlyTheCostResultsAway) {
  const struct {
    const char* name;
    QComboBox* combo;
    QLineEdit* edit;  // the cost window's edit of the device's cost item
    float CVindargast2::*item;
  } cases[] = {
      {"a structure", WinIzolacja->ui().ComboWyborKonstrukcji, WinKoszty->ui().EKosztInne,
       &CVindargast2::CenaInne},
      {"a controller", WinSterownik->ui().ComboWyborSterownika, WinKoszty->ui().EKosztSterownika,
       &CVindargast2::CenaSterownik},
      {"a vessel", WinNaczynie->ui().ComboWyborNaczynia, WinKoszty->ui().EKosztNaczynia,
       &CVindargast2::CenaNaczynie},
      {"a pump", WinPompa->ui().ComboWyborPompy, WinKoszty->ui().EKosztPompy,
       &CVindargast2::CenaPompa},
  };
  const Ui::TForm1& f = Form1->ui();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files::RestoreFactorySettings(*Form1);
    Pick(c.combo, 1);
    ComputeAndShow();
    WinKoszty->show();
    WinKoszty->ui().ElataEksploatacji->selectAll();
    QTest::keyClicks(WinKoszty->ui().ElataEksploatacji, "20");  // the factory design has none
    dialogs_.boxes.clear();
    WinKoszty->ui().BitBtn1->click();  // the cost "OBLICZ"
    WinKoszty->hide();
    for (const auto& box : dialogs_.boxes) ADD_FAILURE() << box.text.toStdString();
    ASSERT_TRUE(costs::StandingResults(Engine).has_value());
    ASSERT_NE(f.Label52->text(), "b/d");
    WinKalkulatorEkologiczny->ui().BitBtn1->click();  // the calculator's "OBLICZ"
    const QString reduction = WinKalkulatorEkologiczny->ui().StaticText12->text();
    ASSERT_NE(reduction, "b/d");
    const float solar = Engine.AnnualHotWaterSolarEnergy;
    const QString yield = f.StaticText16->text();

    // The device already chosen, picked again: the same price.
    Pick(c.combo, 1);
    EXPECT_TRUE(costs::StandingResults(Engine).has_value());
    EXPECT_NE(WinKoszty->ui().Edit11->text(), "b/d");

    const float total = InstallationTotal(Engine);
    Pick(c.combo, 2);
    ASSERT_NE(InstallationTotal(Engine), total) << "a device of another price";
    EXPECT_EQ(Engine.AnnualHotWaterSolarEnergy, solar);
    EXPECT_EQ(f.StaticText16->text(), yield);
    EXPECT_TRUE(thermal::ResultsStand(Engine));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn3->isEnabled());
    EXPECT_TRUE(WinKoszty->ui().BitBtn1->isEnabled());
    EXPECT_EQ(WinKalkulatorEkologiczny->ui().StaticText12->text(), reduction);
    EXPECT_TRUE(Engine.HydraulicsHold());
    // The cost results go, and the cost window shows the new item.
    EXPECT_FALSE(costs::StandingResults(Engine).has_value());
    EXPECT_EQ(WinKoszty->ui().Edit11->text(), "b/d");
    EXPECT_EQ(WinKoszty->ui().EOkresZwrotu->text(), "b/d");
    EXPECT_EQ(f.Label52->text(), "b/d");
    EXPECT_EQ(c.edit->text().toStdString(), ShortestText(Engine.*c.item));
  }
}

// One design computes one pump cost: an input the hydraulics never read, typed and taken back,
// leaves the pressure drop that the compute prices the pump's electricity with.
TEST_F(ResultsClearTest, AnInputTypedAndTakenBackComputesTheSamePumpCost) {
  ComputeAndShow();
  const float pumpCost = Engine.PumpElectricityCost;
  const QString shown = WinKoszty->ui().EEnergiaPompy->text();
  QTest::keyClicks(Form1->ui().ELiczbaOsob, "1");
  QTest::keyClick(Form1->ui().ELiczbaOsob, Qt::Key_Backspace);
  Form1->BitBtn2Click();
  EXPECT_EQ(Engine.PumpElectricityCost, pumpCost);
  EXPECT_EQ(WinKoszty->ui().EEnergiaPompy->text(), shown);
}

// One design gives one pressure drop: what leaves every input the hydraulics read at the value
// their figures were computed with (a click or a pick of what is already chosen, a digit taken
// back, central heating switched on and off again) leaves the figures, the drop and the pump cost
// the next compute gives.
TEST_F(ResultsClearTest, InputsBackAtTheirValuesKeepThePressureDrop) {
  const Ui::TForm1& f = Form1->ui();
  const Ui::TWinArmatura& w = WinArmatura->ui();
  const auto schemeButton = [&f](int32_t tanks, int32_t centralHeating) {
    return tanks == 1 ? (centralHeating == 1 ? f.Button3 : f.Button1)
                      : (centralHeating == 1 ? f.Button4 : f.Button2);
  };
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"central heating switched on and off again",
       [&] {
         const int32_t tanks = Engine.LiczbaZasobnikow;
         const int32_t heating = Engine.CWUCO;
         schemeButton(tanks, 1 - heating)->click();
         ASSERT_EQ(Engine.CWUCO, 1 - heating);
         schemeButton(tanks, heating)->click();
       }},
      {"the connection chosen clicked again",
       [&w] {
         ASSERT_TRUE(w.RPararell->isChecked());
         QTest::mouseClick(w.RPararell, Qt::LeftButton);
       }},
      {"the pipe diameter chosen chosen again",
       [&f] {
         QComboBox* combo = f.ComboSrednicaPrzewodu;
         ASSERT_GE(combo->currentIndex(), 0);
         emit combo->activated(combo->currentIndex());
       }},
      {"a digit typed into the collectors' count and taken back",
       [&f] {
         const float flow = Engine.Armatura.PumpFlow;
         QTest::keyClicks(f.ELiczbaKolektorow, "1");
         EXPECT_GT(Engine.Armatura.PumpFlow, flow);  // 41 collectors meanwhile
         QTest::keyClick(f.ELiczbaKolektorow, Qt::Key_Backspace);
       }},
      {"a digit typed into an elbow count and taken back",
       [&w] {
         const float drop = Engine.InstallationPressureDrop;
         QTest::keyClicks(w.EKolankoLiczba, "7");
         ASSERT_GT(Engine.InstallationPressureDrop, drop);  // 47 elbows meanwhile
         QTest::keyClick(w.EKolankoLiczba, Qt::Key_Backspace);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files::RestoreFactorySettings(*Form1);
    ComputeAndShow();
    const float drop = Engine.InstallationPressureDrop;
    const QString shownDrop = w.ESumaStratCisnienia->text();
    const QString pumpCost = WinKoszty->ui().EEnergiaPompy->text();
    WinArmatura->show();
    c.change();
    EXPECT_TRUE(Engine.HydraulicsHold());
    EXPECT_EQ(Engine.InstallationPressureDrop, drop);
    EXPECT_EQ(w.ESumaStratCisnienia->text(), shownDrop);
    WinArmatura->hide();
    Form1->BitBtn2Click();
    EXPECT_EQ(Engine.InstallationPressureDrop, drop);
    EXPECT_EQ(WinKoszty->ui().EEnergiaPompy->text(), pumpCost);
  }
}

// The compute reads the pipe diameter typed into its list, which no pick reports: the pump is
// priced with the pressure drop of the diameter read, and the same diameter typed keeps it.
TEST_F(ResultsClearTest, AComputeComparesTheDiameterItReads) {
  ComputeAndShow();
  QComboBox* combo = Form1->ui().ComboSrednicaPrzewodu;
  const QString chosen = combo->currentText();
  const float drop = Engine.InstallationPressureDrop;
  const float pumpCost = Engine.PumpElectricityCost;
  const QString other = combo->itemText(combo->currentIndex() == 1 ? 2 : 1);
  Retype(combo->lineEdit(), other);
  Form1->BitBtn2Click();
  ASSERT_EQ(Engine.SrednicaPrzewodu, ReadInt(other.toStdString()));
  ExpectTheDesignsHydraulics();
  EXPECT_NE(Engine.InstallationPressureDrop, drop);
  EXPECT_NE(Engine.PumpElectricityCost, pumpCost);
  EXPECT_EQ(WinKoszty->ui().EEnergiaPompy->text().toStdString(),
            FixedText(Engine.PumpElectricityCost, 10, 2));

  Retype(combo->lineEdit(), chosen);
  Form1->BitBtn2Click();
  EXPECT_EQ(Engine.InstallationPressureDrop, drop);
  EXPECT_EQ(Engine.PumpElectricityCost, pumpCost);
}

// Typing in the fittings window changes no thermal figure: the main window keeps its results and
// commands. The pressure drop, the pump cost and the cost item follow what is typed at once, and
// the pump cost shown is the one the next compute gives: a price moves only the cost item, a
// count the pressure drop and the pump cost as well.
TEST_F(ResultsClearTest, TypingInTheFittingsWindowKeepsTheMainWindowsResults) {
  const Ui::TWinArmatura& w = WinArmatura->ui();
  const struct {
    const char* name;
    QLineEdit* edit;
    const char* before;
    bool dropMoves;
  } cases[] = {
      {"an elbow's price", w.EKolankoCena, "10", false},
      {"an elbow count", w.EKolankoLiczba, "4", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ComputeAndShow();
    const float solar = Engine.AnnualHotWaterSolarEnergy;
    const float item = Engine.CenaArmatury;
    const float drop = Engine.InstallationPressureDrop;
    const float pumpCost = ShownPumpCost();
    WinArmatura->show();
    QTest::keyClicks(c.edit, "5");
    EXPECT_EQ(Engine.AnnualHotWaterSolarEnergy, solar);
    EXPECT_NE(Form1->ui().StaticText16->text(), "b/d");
    EXPECT_TRUE(thermal::ResultsStand(Engine));
    EXPECT_TRUE(Form1->ui().BitBtn3->isEnabled());
    EXPECT_TRUE(WinKoszty->ui().BitBtn1->isEnabled());
    EXPECT_GT(Engine.CenaArmatury, item);
    EXPECT_EQ(w.ESumaCenaArmatura->text().toStdString(), FixedText(Engine.CenaArmatury, 10, 2));
    EXPECT_EQ(WinKoszty->ui().EKosztArmatury->text().toStdString(),
              money::Text(money::OfStored(Engine.CenaArmatury)));
    EXPECT_TRUE(Engine.HydraulicsHold());
    EXPECT_EQ(Engine.InstallationPressureDrop != drop, c.dropMoves);
    EXPECT_EQ(ShownPumpCost() != pumpCost, c.dropMoves);
    // The pump cost shown is that of the design, and the one the next compute gives.
    const float shown = ShownPumpCost();
    Form1->BitBtn2Click();
    EXPECT_EQ(ShownPumpCost(), shown);
    WinArmatura->hide();
    c.edit->setText(QString::fromUtf8(c.before));
  }
}

// One design gives one pump cost, in this run and the next: what is typed in the fittings window
// is the design's at once, "PRZELICZ" or not, so that the compute, a save and an open in a new
// run give the same pressure drop, pump cost and fittings cost.
TEST_F(ResultsClearTest, AReopenedProjectComputesThePumpCostItWasSavedWith) {
  Ui::TWinArmatura* w = &WinArmatura->ui();
  Form1->ToolButton4Click();
  Retype(w->EDodatkoweStratyCisn, QStringLiteral("50"));
  w->BitBtn1->click();
  WinArmatura->hide();
  Form1->BitBtn2Click();
  ASSERT_TRUE(Engine.PumpCost);
  const money::Amount pumpCostOf50 = *Engine.PumpCost;

  Form1->ToolButton4Click();
  w->EDodatkoweStratyCisn->clear();
  QTest::keyClicks(w->EDodatkoweStratyCisn, "500");
  WinArmatura->hide();  // closed without "PRZELICZ"
  Form1->BitBtn2Click();
  ASSERT_TRUE(Engine.PumpCost);
  EXPECT_EQ(money::Text(*Engine.PumpCost), "119.44");  // not the 112.44 zł of 50 mbar
  Form1->ToolButton4Click();
  Retype(w->EKolankoLiczba, QStringLiteral("3"));
  Retype(w->EKolankoCena, QStringLiteral("12.35"));
  WinArmatura->hide();  // closed without "PRZELICZ"
  Form1->BitBtn2Click();
  ASSERT_TRUE(Engine.PumpCost);
  const money::Amount pumpCost = *Engine.PumpCost;
  EXPECT_NE(pumpCost, pumpCostOf50);
  EXPECT_EQ(WinKoszty->ui().EEnergiaPompy->text().toStdString(), money::Text(pumpCost));
  const float drop = Engine.InstallationPressureDrop;
  const float item = Engine.CenaArmatury;
  EXPECT_EQ(money::Text(money::OfStored(item)), "37.05");  // 3 elbows at 12.35 zł, no pipes priced

  const std::string printed = PaybackTextsOf(Engine).PumpCost;
  ASSERT_NE(printed, "b/d");
  const QString file = QString::fromStdString(folder_.File("pompa.xml"));
  dialogs_.files.push_back(file);
  files::SaveProject(*Form1);
  StartAgain();
  ASSERT_FALSE(HasFatalFailure());
  dialogs_.files.push_back(file);
  files::OpenProject(*Form1);
  ASSERT_EQ(Form1->StatusText(0), QString::fromUtf8("Plik pompa.xml został pomyślnie wczytany"));
  // No compute yet: the opened design gives its pump cost, and the report prints it as before.
  ASSERT_TRUE(Engine.PumpCost);
  EXPECT_EQ(*Engine.PumpCost, pumpCost);
  EXPECT_EQ(PaybackTextsOf(Engine).PumpCost, printed);
  EXPECT_EQ(WinKoszty->ui().EEnergiaPompy->text().toStdString(), money::Text(pumpCost));
  Form1->BitBtn2Click();
  ASSERT_TRUE(Engine.PumpCost);
  EXPECT_EQ(*Engine.PumpCost, pumpCost);
  EXPECT_EQ(Engine.InstallationPressureDrop, drop);
  EXPECT_EQ(Engine.CenaArmatury, item);
  EXPECT_EQ(WinKoszty->ui().EEnergiaPompy->text().toStdString(), money::Text(pumpCost));
  w = &WinArmatura->ui();
  Form1->ToolButton4Click();
  EXPECT_EQ(w->EDodatkoweStratyCisn->text(), "500");
  EXPECT_EQ(w->ESumaCenaArmatura->text(), "37.05");
  WinArmatura->hide();
}

// The fittings' price and pressure drop are those of the design's pipes: a length typed in the
// main window moves them at once, whether the fittings window is opened or not, and the cost
// window and its "OBLICZ" count them; with the length back, the figures of that length stand
// again.
TEST_F(ResultsClearTest, TheFittingsFollowThePipeLengths) {
  ComputeAndShow();
  const Ui::TForm1& f = Form1->ui();
  Ui::TWinArmatura& w = WinArmatura->ui();
  Ui::TWinKoszty& k = WinKoszty->ui();
  Form1->ToolButton4Click();
  Retype(w.ECenaZaMetr, QStringLiteral("35.9"));
  w.BitBtn1->click();
  WinArmatura->hide();
  ASSERT_EQ(Engine.PipeLength(), 9.0f);
  ASSERT_EQ(money::Text(money::OfStored(Engine.CenaArmatury)), "363.10");  // 40 + 9 x 35.9 zł
  const float drop9 = Engine.InstallationPressureDrop;
  Form1->BitBtn2Click();
  const QString pumpCost9 = k.EEnergiaPompy->text();
  Retype(k.Einflacja, QStringLiteral("0"));
  Retype(k.ElataEksploatacji, QStringLiteral("10"));
  Retype(k.EKosztZakupu, QStringLiteral("1"));
  Retype(k.ESprawnoscProcesu, QStringLiteral("100"));
  TickAsUser(k.CheckEnergiaPompy, true);

  Retype(f.EDlugoscPrzewZew, QString());
  QTest::keyClicks(f.EDlugoscPrzewZew, "6");
  Form1->ToolButton4Click();
  EXPECT_EQ(w.EDlugoscPrzewodowRurowych->text(), "14");
  EXPECT_EQ(w.ESumaCenaArmatura->text(), "542.60");  // 40 + 14 x 35.9 zł
  ExpectTheDesignsHydraulics();
  EXPECT_GT(Engine.InstallationPressureDrop, drop9);
  WinArmatura->hide();  // closed without "PRZELICZ"
  Form1->BitBtn2Click();
  EXPECT_EQ(k.EKosztArmatury->text(), "542.60");
  EXPECT_NE(k.EEnergiaPompy->text(), pumpCost9);
  ASSERT_TRUE(Engine.PumpCost);
  EXPECT_EQ(k.EEnergiaPompy->text().toStdString(), money::Text(*Engine.PumpCost));
  k.BitBtn1->click();  // the cost "OBLICZ"
  ASSERT_TRUE(costs::StandingResults(Engine).has_value());
  EXPECT_NE(k.EOkresZwrotu->text(), "b/d");
  EXPECT_EQ(k.ESumaKoszt->text().toStdString(), money::Text(Engine.NetTotal()));

  Retype(f.EDlugoscPrzewZew, QString());
  QTest::keyClicks(f.EDlugoscPrzewZew, "1");
  EXPECT_EQ(money::Text(money::OfStored(Engine.CenaArmatury)), "363.10");
  EXPECT_EQ(Engine.InstallationPressureDrop, drop9);
  EXPECT_EQ(k.EKosztArmatury->text(), "363.10");
  Form1->BitBtn2Click();
  EXPECT_EQ(k.EEnergiaPompy->text(), pumpCost9);
}

// The emission reduction has one state: the main window, the calculator, the results window and
// the report's payback chapter read "b/d" together, or the figure together. A collector less
// computed takes it away everywhere; the count back and computed gives it back everywhere.
TEST_F(ResultsClearTest, TheReductionStandsOrGoesInEveryWindowAndTheReport) {
  const Ui::TForm1& f = Form1->ui();
  Form1->BitBtn2Click();
  ASSERT_TRUE(thermal::ResultsStand(Engine));
  WinKalkulatorEkologiczny->show();
  Ui::TWinKalkulatorEkologiczny& e = WinKalkulatorEkologiczny->ui();
  e.BitBtn1->click();  // the calculator's "OBLICZ"
  const QString co2 = e.StaticText12->text();
  ASSERT_NE(co2, "b/d");
  WinWyniki->show();
  const auto everywhere = [&](const QString& expected, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(f.Label91->text(), expected);
    EXPECT_EQ(e.StaticText12->text(), expected);
    EXPECT_EQ(platform::Cell(WinWyniki->ui().tabZanieczyszczenia, 1, 0), expected);
    EXPECT_EQ(QString::fromStdString(PaybackTextsOf(Engine).Emissions[0]), expected);
  };
  everywhere(co2, "computed");

  const QString count = f.ELiczbaKolektorow->text();
  ASSERT_GT(count.toInt(), 1);
  Retype(f.ELiczbaKolektorow, QString());
  QTest::keyClicks(f.ELiczbaKolektorow, QString::number(count.toInt() - 1));
  everywhere("b/d", "a collector less typed");
  Form1->BitBtn2Click();
  ASSERT_TRUE(thermal::ResultsStand(Engine));
  everywhere("b/d", "a collector less computed");

  Retype(f.ELiczbaKolektorow, QString());
  QTest::keyClicks(f.ELiczbaKolektorow, count);
  everywhere("b/d", "the count back, not computed");
  Form1->BitBtn2Click();
  everywhere(co2, "the count back computed");
  WinWyniki->hide();
  WinKalkulatorEkologiczny->hide();
}

// The results of the cost window's "OBLICZ" that counted the pump cost go when "PRZELICZ" gives
// another pump cost in whole grosze, not when it gives the same amount of another float.
TEST_F(ResultsClearTest, CostResultsGoOnlyForAnotherPumpCostInGrosze) {
  ComputeAndShow();
  Ui::TWinKoszty& k = WinKoszty->ui();
  TickAsUser(k.CheckEnergiaPompy, true);
  Retype(k.Einflacja, QStringLiteral("0"));
  Retype(k.ElataEksploatacji, QStringLiteral("10"));
  Retype(k.EKosztZakupu, QStringLiteral("1"));
  Retype(k.ESprawnoscProcesu, QStringLiteral("100"));
  const auto przelicz = [](const char* drop) {
    Form1->ToolButton4Click();
    Retype(WinArmatura->ui().EDodatkoweStratyCisn, QString::fromUtf8(drop));
    WinArmatura->ui().BitBtn1->click();
    WinArmatura->hide();
  };
  przelicz("50");
  const QString pumpCost = k.EEnergiaPompy->text();
  const float unrounded = Engine.PumpElectricityCost;
  k.BitBtn1->click();
  ASSERT_TRUE(costs::StandingResults(Engine).has_value());
  const QString payback = k.EOkresZwrotu->text();
  ASSERT_NE(payback, "b/d");

  przelicz("50.1");
  ASSERT_NE(Engine.PumpElectricityCost, unrounded);  // another float of the same amount
  ASSERT_EQ(k.EEnergiaPompy->text(), pumpCost);
  EXPECT_TRUE(costs::StandingResults(Engine).has_value());
  EXPECT_EQ(k.EOkresZwrotu->text(), payback);

  przelicz("80");
  EXPECT_NE(k.EEnergiaPompy->text(), pumpCost);
  EXPECT_FALSE(costs::StandingResults(Engine).has_value());
  EXPECT_EQ(k.EOkresZwrotu->text(), "b/d");
}

// A "PRZELICZ" that moves the pressure drop moves the pump cost at once, as the next compute gives
// it; a cost "OBLICZ" in between counts that one.
TEST_F(ResultsClearTest, APrzeliczOfAnotherDropMovesThePumpCost) {
  ComputeAndShow();
  const float before = ShownPumpCost();
  Form1->ToolButton4Click();
  Retype(WinArmatura->ui().EDodatkoweStratyCisn, QStringLiteral("500"));
  WinArmatura->ui().BitBtn1->click();
  WinArmatura->hide();
  const float followed = ShownPumpCost();
  EXPECT_GT(followed, before);
  Form1->BitBtn2Click();
  EXPECT_EQ(ShownPumpCost(), followed);
}

// Only a change clears: the scheme already chosen clicked again, the tool bar's extension, and
// device windows opened and closed (the first showing builds them) leave the results on screen.
// The main window's results go when the user sets an input to another value, not when an input
// is only touched: an entry picked again, or a number written in another form, keeps them.
TEST_F(ResultsClearTest, AnInputSetToTheValueItWasComputedWithKeepsTheResults) {
  const Ui::TForm1& f = Form1->ui();
  const auto again = [](QComboBox* combo) { Pick(combo, combo->currentIndex()); };
  const struct {
    const char* name;
    std::function<void()> touch;
  } kept[] = {
      {"the pipe diameter picked again", [&] { again(f.ComboSrednicaPrzewodu); }},
      {"the multiplicity picked again", [&] { again(f.ComboWspKrotnosci); }},
      {"the tilt written as 45.0",
       [&f] {
         Retype(f.EBeta, QStringLiteral("45"));
         QTest::keyClicks(f.EBeta, ".0");
       }},
  };
  for (const auto& c : kept) {
    SCOPED_TRACE(c.name);
    files::RestoreFactorySettings(*Form1);
    Retype(f.EBeta, QStringLiteral("45"));
    ComputeAndShow();
    c.touch();
    EXPECT_TRUE(thermal::ResultsStand(Engine));
    EXPECT_NE(Engine.AnnualHotWaterSolarEnergy, 0.0f);
    EXPECT_NE(f.Label28->text(), "b/d");
  }
  QTest::keyClicks(f.EBeta, "5");  // 45.05 degrees
  ExpectNoResult(false);
}

TEST_F(ResultsClearTest, WhatChangesNothingKeepsTheResults) {
  ComputeAndShow();
  const Ui::TForm1& f = Form1->ui();
  (Engine.LiczbaZasobnikow == 2 ? (Engine.CWUCO == 1 ? f.Button4 : f.Button2)
                                : (Engine.CWUCO == 1 ? f.Button3 : f.Button1))
      ->click();
  EXPECT_TRUE(thermal::ResultsStand(Engine)) << "scheme";
  // The tool bar's extension button is checkable, but no input of the design.
  auto* extension = Form1->findChild<QAbstractButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(extension, nullptr);
  extension->click();
  EXPECT_TRUE(thermal::ResultsStand(Engine)) << "tool bar extension";
  for (QWidget* window :
       std::initializer_list<QWidget*>{WinKolektor, WinZasobnik, WinIzolacja, WinLokalizacja}) {
    window->show();
    QApplication::processEvents();
    window->hide();
    EXPECT_TRUE(thermal::ResultsStand(Engine)) << window->objectName().toStdString();
  }
  EXPECT_TRUE(thermal::ResultsStand(Engine));
  EXPECT_NE(Engine.AnnualHotWaterSolarEnergy, 0.0f);
  EXPECT_NE(platform::Cell(f.TabelaKolektorow, 2, 1), "");
  EXPECT_TRUE(Engine.HydraulicsHold());
  EXPECT_NE(Engine.InstallationPressureDrop, 0.0f);
}

}  // namespace

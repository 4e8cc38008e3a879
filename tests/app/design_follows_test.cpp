// What follows an act in the running program, seen where the user sees it: the cost window's items
// after an open, the fittings window's figures after another scheme, the pump's electricity cost
// after "PRZELICZ", and the notice a typed cost item sends.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/windows.h"
#include "economics/Armatura.h"
#include "economics/koszt.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "keys.h"
#include "main/vindargast.h"
#include "main/vindargast_files.h"
#include "main/zasobnik.h"
#include "project/design_notice.h"
#include "project/follow_notice.h"
#include "recording_dialogs.h"
#include "started_program.h"

namespace {

class DesignFollowsTest : public StartedWithDefaultsTest {
 protected:
  // The user types text over the edit's whole text.
  static void Type(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }
  // The main window's "OBLICZ", its results expected to stand.
  void ComputeThermal() {
    Form1->ui().BitBtn2->click();
    ASSERT_TRUE(thermal::ResultsStand(Engine));
  }
  // The texts of the window's edits, as the user reads them.
  static std::vector<std::string> Texts(std::initializer_list<const QLineEdit*> edits) {
    std::vector<std::string> texts;
    for (const QLineEdit* edit : edits) texts.push_back(edit->text().toStdString());
    return texts;
  }
  // The fittings window's hydraulic figures, shown as the user opens it.
  static std::vector<std::string> FittingsFigures() {
    WinArmatura->show();
    const auto& u = WinArmatura->ui();
    std::vector<std::string> figures =
        Texts({u.ESumaStratCisnienia, u.EWysokoscPodnoszenia, u.EPojemnoscWodnaWymiennika,
               u.ECalkowitaPojWodna, u.EPojemnoscWlasciwa});
    WinArmatura->hide();
    return figures;
  }
  // The pump's electricity cost in the cost window, as the user opens it.
  static std::string PumpCostShown() {
    WinKoszty->show();
    const std::string text = WinKoszty->ui().EEnergiaPompy->text().toStdString();
    WinKoszty->hide();
    return text;
  }
  // What the cost window's "OBLICZ" needs besides the items: the net total, no inflation, ten years
  // of service, and heat at 1 zł net per kWh with an efficiency of 100 %.
  static void EnterCostBasics() {
    WinKoszty->show();
    const Ui::TWinKoszty& u = WinKoszty->ui();
    u.RSumaNetto->click();
    Retype(u.Einflacja, "0");
    Retype(u.ElataEksploatacji, "10");
    Retype(u.EKosztZakupuNetto, "1");
    Retype(u.ESprawnoscProcesu, "100");
    WinKoszty->hide();
  }
  // The cost window's "OBLICZ".
  static void ComputeCosts() {
    WinKoszty->show();
    WinKoszty->ui().BitBtn1->click();
    WinKoszty->hide();
  }
  // The boxes shown with text.
  size_t BoxesSaying(const QString& text) const {
    size_t count = 0;
    for (const platform::BoxRequest& box : dialogs_.boxes) count += box.text == text;
    return count;
  }

  AgreeingDialogs dialogs_;
};

// A cost item typed and refused (a total too large), then another project opened: the cost window
// shows the opened design's item, and "OBLICZ" computes with it rather than refusing the item
// typed over the design before.
TEST_F(DesignFollowsTest, AnOpenedDesignHasItsOwnCostItems) {
  EnterCostBasics();
  const std::string file = folder_.File("inny.xml");
  ASSERT_EQ(Engine.WriteProjectFile(file), 1);
  WinKoszty->show();
  QLineEdit* item = WinKoszty->ui().EKosztInne;
  const QString own = item->text();
  const QString refusal = QString::fromUtf8(
      "Konstrukcja wsporcza: koszt (3E+38 zł) daje sumę zbyt dużą do obliczenia.");
  item->setFocus();
  Retype(item, "3E+38");
  ASSERT_EQ(BoxesSaying(refusal), 1u);
  ASSERT_EQ(item->text(), "3E+38");
  WinKoszty->hide();

  dialogs_.files.push_back(QString::fromStdString(file));
  files::OpenProject(*Form1);
  ASSERT_EQ(Form1->StatusText(0), QString::fromUtf8("Plik inny.xml został pomyślnie wczytany"));
  ComputeThermal();
  WinKoszty->show();
  EXPECT_EQ(item->text(), own);
  WinKoszty->hide();
  ComputeCosts();
  EXPECT_TRUE(Engine.Sheet.HoldsResults());
  EXPECT_EQ(BoxesSaying(refusal), 1u) << "\"OBLICZ\" refused the item typed before the open";
}

// Another scheme picked (one tank after two: the second tank's exchanger no longer counts in the
// installation's water): the fittings window and the cost window show at once that scheme's
// figures and pump cost, as "PRZELICZ", which reads the fittings again, gives them.
TEST_F(DesignFollowsTest, AnotherSchemeBringsItsFittingsFigures) {
  Form1->ui().Button2->click();  // "  CWU - 2  Zasobniki"
  ASSERT_EQ(Engine.LiczbaZasobnikow, 2);
  WinZasobnik->show();
  PickAsUser(WinZasobnik->ui().ComboWyborZasobnika2, 1);
  WinZasobnik->ui().BitBtn1->click();
  ASSERT_NE(Engine.SelectedTank2, nullptr);
  ComputeThermal();
  const std::vector<std::string> twoTanks = FittingsFigures();

  Form1->ui().Button1->click();  // " CWU - 1  Zasobnik "
  ASSERT_EQ(Engine.LiczbaZasobnikow, 1);
  const std::vector<std::string> shown = FittingsFigures();
  const std::string pumpShown = PumpCostShown();
  EXPECT_NE(shown, twoTanks);

  WinArmatura->show();
  WinArmatura->ui().BitBtn1->click();
  WinArmatura->hide();
  EXPECT_EQ(shown, FittingsFigures());
  EXPECT_EQ(pumpShown, PumpCostShown());
}

// The first "PRZELICZ" after a compute gives the installation its pressure drop: the pump's
// electricity cost follows that drop in the cost window and in its "OBLICZ", as a compute after it
// gives it.
TEST_F(DesignFollowsTest, PricedFittingsGiveThePumpTheCostOfTheirDrop) {
  // The fittings never priced, as in a design the program starts with.
  Engine.FittingsComputed = 0;
  design_follow::Follow(follow::Change::FittingsInput);
  ASSERT_FALSE(Engine.Hydraulics.has_value());
  EnterCostBasics();
  ComputeThermal();
  const std::string pumpBefore = PumpCostShown();

  WinArmatura->show();
  WinArmatura->ui().BitBtn1->click();
  WinArmatura->hide();
  const std::string priced = PumpCostShown();
  EXPECT_NE(priced, pumpBefore) << "the drop the fittings give costs the pump's electricity";
  ComputeCosts();
  const std::optional<costs::CostResults> pricedResults = Engine.Sheet.Results();
  ASSERT_TRUE(pricedResults.has_value());

  // A compute takes the pump cost from the drop as it stands: the same, in the window and in the
  // year's cost with the solar installation.
  ComputeThermal();
  EXPECT_EQ(PumpCostShown(), priced);
  ComputeCosts();
  const std::optional<costs::CostResults> computed = Engine.Sheet.Results();
  ASSERT_TRUE(computed.has_value());
  EXPECT_EQ(pricedResults->annualCostWithSolar, computed->annualCostWithSolar);
}

// A cost item typed in the cost window is one notice that tells the cost items, which the windows
// showing the installation's total follow.
TEST_F(DesignFollowsTest, ATypedCostItemTellsTheCostItems) {
  WinKoszty->show();
  std::vector<unsigned> told;
  const QMetaObject::Connection listening =
      QObject::connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed,
                       [&told](unsigned aspects) { told.push_back(aspects); });
  QLineEdit* item = WinKoszty->ui().EKosztMontaz;
  item->setFocus();
  item->end(false);
  QTest::keyClick(item, Qt::Key_5);
  QObject::disconnect(listening);
  WinKoszty->hide();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0] & project::kCostItems) << told[0];
}

}  // namespace

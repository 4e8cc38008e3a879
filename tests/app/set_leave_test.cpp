// Leaving a device set prices the design with the set's devices: the user's own choice ends the set
// price, and every device item of the design takes the price of the device the design holds. While
// the set price counts, the greyed collectors' item has no price of its own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/windows.h"
#include "economics/koszt.h"
#include "engine/money.h"
#include "engine/vindargast2.h"
#include "main/sterownik.h"
#include "main/vindargast.h"
#include "main/zasobnik.h"
#include "online/OpenZestaw.h"
#include "recording_dialogs.h"
#include "started_program.h"

namespace {

// Replaces the one field of the set file named, within the device's element (or the information).
void SetField(std::string& text, const std::string& element, const std::string& field,
              const std::string& value) {
  const size_t from = text.find("<" + element + ">");
  ASSERT_NE(from, std::string::npos) << element;
  const std::string opening = "<field name=\"" + field + "\">";
  const size_t at = text.find(opening, from);
  ASSERT_NE(at, std::string::npos) << element << " " << field;
  const size_t begin = at + opening.size();
  text.replace(begin, text.find('<', begin) - begin, value);
}

class SetLeaveTest : public StartedProgramTest {
 protected:
  void BeforeStart() override {
    CopyDefaultSettings();
    // The set of the fixtures at 8 collectors and 42 345.67 zł, each device priced.
    std::ifstream in(VINDARGAST_FIXTURES "/sets/two_tank_set.xml", std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    SetField(text, "informacje", "Cena_zestawu", "42345.67");
    SetField(text, "informacje", "Liczba_kolektorow", "8");
    SetField(text, "Kolektor", "Pole11", "2390.01");
    SetField(text, "Zasobnik1", "Pole12", "5432.10");
    SetField(text, "Zasobnik2", "Pole12", "4321.99");
    std::filesystem::create_directories(folder_.File("Zestawy"));
    std::ofstream(folder_.File("Zestawy/set.xml"), std::ios::binary) << text;
  }
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil("the defaults read", [] { return Engine.ProjectLoaded == 1; }));
  }

  RecordingDialogs dialogs_;
};

void AcceptTheSet() {
  WinOpenZestaw->show();
  QListWidget* sets = WinOpenZestaw->ui().FileListBox1;
  ASSERT_EQ(sets->findItems(QStringLiteral("set.xml"), Qt::MatchExactly).size(), 1);
  sets->setCurrentItem(sets->findItems(QStringLiteral("set.xml"), Qt::MatchExactly)[0]);
  WinOpenZestaw->BitBtn1Click();
  WinOpenZestaw->hide();
  ASSERT_EQ(Engine.SetPriceMode, 1);
}

// The tank window accepted without another tank, and a scheme of one tank and two again: the set's
// price still covers its tanks, so their item stays 0 and the net total is the set's.
TEST_F(SetLeaveTest, TheSetsTanksStayCoveredByItsPrice) {
  ASSERT_NO_FATAL_FAILURE(AcceptTheSet());
  ASSERT_EQ(Engine.LiczbaZasobnikow, 2);
  const money::Amount total = Engine.NetTotal();

  WinZasobnik->show();
  WinZasobnik->ui().BitBtn1->click();
  EXPECT_EQ(Engine.SetPriceMode, 1);
  EXPECT_EQ(Engine.CenaZasobnik, 0);
  EXPECT_EQ(Engine.NetTotal(), total);

  Form1->ui().Button1->click();  // one tank
  Form1->ui().Button2->click();  // two tanks
  EXPECT_EQ(Engine.CenaZasobnik, 0);
  EXPECT_EQ(Engine.Tank2Price, 0);
  EXPECT_EQ(Engine.NetTotal(), total);
  WinKoszty->show();
  EXPECT_EQ(WinKoszty->ui().EKosztZasobnika->text(), "0");
  WinKoszty->hide();
}

TEST_F(SetLeaveTest, AnotherControllerPricesEveryDeviceTheDesignHolds) {
  ASSERT_NO_FATAL_FAILURE(AcceptTheSet());
  ASSERT_EQ(Engine.LiczbaKolektorow, 8);

  // The count typed again: the set's price covers the collectors.
  QLineEdit* count = Form1->ui().ELiczbaKolektorow;
  count->selectAll();
  QTest::keyClicks(count, "8");
  WinKoszty->show();
  EXPECT_EQ(WinKoszty->ui().EKosztKolektora->text(), "0");
  WinKoszty->hide();

  // Another controller chosen.
  WinSterownik->show();
  QComboBox* controllers = WinSterownik->ui().ComboWyborSterownika;
  ASSERT_GT(controllers->count(), 1);
  controllers->setCurrentIndex(1);
  emit controllers->activated(1);
  WinSterownik->hide();
  ASSERT_EQ(Engine.SetPriceMode, 0);
  const float controller = Engine.SelectedController->Cena;
  ASSERT_NE(controller, 0);

  EXPECT_FLOAT_EQ(Engine.CenaKolektory, 19120.08f);
  EXPECT_FLOAT_EQ(Engine.CenaZasobnik, 5432.10f + 4321.99f);
  EXPECT_EQ(Engine.CenaSterownik, controller);
  EXPECT_EQ(Engine.CenaNaczynie, Engine.SelectedVessel->Cena);
  EXPECT_EQ(Engine.CenaPompa, Engine.SelectedPump->Cena);
  EXPECT_EQ(Engine.CenaInne, Engine.SelectedStructure->Cena);
  EXPECT_NE(Engine.CenaNaczynie + Engine.CenaPompa + Engine.CenaInne, 0) << "the set's devices";
  const money::Amount devices =
      money::Amount::Grosze(1912008 + 975409) + money::OfStored(controller) +
      money::OfStored(Engine.SelectedVessel->Cena) + money::OfStored(Engine.SelectedPump->Cena) +
      money::OfStored(Engine.SelectedStructure->Cena);
  EXPECT_EQ(Engine.NetTotal(), devices + money::OfStored(Engine.CenaArmatury) +
                                   money::OfStored(Engine.CenaPlynu) +
                                   money::OfStored(Engine.CenaMontazu));
  WinKoszty->show();
  EXPECT_EQ(WinKoszty->ui().EKosztKolektora->text(), "19120.08");
  EXPECT_EQ(WinKoszty->ui().EKosztZasobnika->text(), "9754.09");
  WinKoszty->hide();
}

}  // namespace

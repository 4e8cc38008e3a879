// Leaving a device set prices the design with the set's devices: the user's own choice ends the set
// price, and every device item of the design takes the price of the device the design holds. While
// the set price counts, the greyed collectors' item has no price of its own.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/windows.h"
#include "economics/koszt.h"
#include "engine/money.h"
#include "engine/vindargast2.h"
#include "main/izolacja.h"
#include "main/sterownik.h"
#include "main/vindargast.h"
#include "main/vindargast_files.h"
#include "main/zasobnik.h"
#include "online/OpenZestaw.h"
#include "recording_dialogs.h"
#include "started_program.h"
#include "temp_dir.h"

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
    // The same set with an insulation of 19 mm outdoors and 13 mm indoors, thicknesses the
    // catalogue lists for its kind at the design's 18 mm pipes (8.90 and 6.20 zł per metre); the
    // first set's 32 and 20 mm it does not list.
    SetField(text, "Izolacja", "Grubosc_zewnatrz", "19");
    SetField(text, "Izolacja", "Grubosc_wewnatrz", "13");
    std::ofstream(folder_.File("Zestawy/listed.xml"), std::ios::binary) << text;
  }
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil("the defaults read", [] { return Engine.ProjectLoaded == 1; }));
  }

  AgreeingDialogs dialogs_;
};

void AcceptTheSet(const QString& name = QStringLiteral("set.xml")) {
  WinOpenZestaw->show();
  QListWidget* sets = WinOpenZestaw->ui().FileListBox1;
  ASSERT_EQ(sets->findItems(name, Qt::MatchExactly).size(), 1);
  sets->setCurrentItem(sets->findItems(name, Qt::MatchExactly)[0]);
  WinOpenZestaw->BitBtn1Click();
  WinOpenZestaw->hide();
  ASSERT_EQ(Engine.SetPriceMode, 1);
}

// Another controller picked: the set is left and the set's devices take their prices again.
void PickAnotherController() {
  WinSterownik->show();
  QComboBox* controllers = WinSterownik->ui().ComboWyborSterownika;
  ASSERT_GT(controllers->count(), 1);
  controllers->setCurrentIndex(1);
  emit controllers->activated(1);
  WinSterownik->hide();
  ASSERT_EQ(Engine.SetPriceMode, 0);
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

  ASSERT_NO_FATAL_FAILURE(PickAnotherController());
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

// The insulation window's "Grubość" and "Razem" of both groups.
std::array<QString, 4> InsulationShown() {
  WinIzolacja->show();
  const Ui::TWinIzolacja& i = WinIzolacja->ui();
  std::array<QString, 4> shown{i.Label5->text(), i.Label1->text(), i.Label6->text(),
                               i.Label2->text()};
  WinIzolacja->hide();
  return shown;
}

// The set's insulation costs nothing while the set's price counts; once the set is left it keeps
// its thicknesses and is priced as a thickness picked would be, and a thickness the catalogue does
// not list at the design's diameter has no cost to show: "b/d", in the window, and no 0 zł in the
// saved file, also when it is opened again.
TEST_F(SetLeaveTest, TheSetsInsulationIsPricedWhenTheSetIsLeft) {
  const struct {
    const char* set;
    std::array<const char*, 4> shown;
  } cases[] = {
      {"listed.xml", {"19 [mm]", "zł 8.90", "13 [mm]", "zł 49.60"}},
      {"set.xml", {"32 [mm]", "b/d", "20 [mm]", "b/d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_NO_FATAL_FAILURE(AcceptTheSet(QString::fromUtf8(c.set)));
    EXPECT_EQ(InsulationShown()[1], "zł 0.00");  // the set's price covers it
    ASSERT_NO_FATAL_FAILURE(PickAnotherController());
    const std::array<QString, 4> shown = InsulationShown();
    for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], c.shown[k]) << k;

    const std::string file = folder_.File(std::string("po-") + c.set);
    dialogs_.files.push_back(QString::fromStdString(file));
    files::SaveProject(*Form1);
    const std::string saved = ReadFileBytes(file);
    for (const char* field : {"Cena_izolacji_zew", "Cena_izolacji_wew", "Cena_izolacji"})
      EXPECT_EQ(saved.find(std::string("name=\"") + field + "\">0<"), std::string::npos) << field;
    dialogs_.files.push_back(QString::fromStdString(file));
    files::OpenProject(*Form1);
    const std::array<QString, 4> opened = InsulationShown();
    for (size_t k = 0; k < opened.size(); ++k) EXPECT_EQ(opened[k], c.shown[k]) << k;
  }
}

}  // namespace

// The city's name, the report's header, the typed pipe diameter and the required tank volume are
// values of the design: an open gives them from the file (or from what the file gives, for the
// tank volume) whatever the design before held, and a save takes them from the design, whether or
// not a window that shows them exists.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "keys.h"
#include "project_fixture.h"

using project_test::Design;

namespace {

struct OpenCase {
  Design design;
  const char* diameter;
  float requiredVolume;  // persons x daily use x storage factor, each of two tanks half of it
};

const OpenCase kOpenCases[] = {
    {Design::HotWater, "18", 4 * 65 * 1.5f},
    {Design::TwoTanksCirculation, "18", 4 * 65 * 1.5f / 2},
    {Design::HeatingPool, "22", 4 * 65 * 2.25f},
};

// The header every golden file remembers: the designer, the web page and the phone.
const std::array<std::string, ReportHeader::kFields> kGoldenTexts = {
    "", "Jan Żółć", "", "https://projekt.example", "", "+48 12 345 67 89"};
const std::array<bool, ReportHeader::kFields> kGoldenRemembered = {false, true,  false,
                                                                   true,  false, true};

class DesignValuesTest : public ProjectTest {
 protected:
  // A design before whose every one of the four values differs from any file's.
  static void DesignBefore() {
    Engine.CityName = "Gdańsk";
    Engine.Report.texts = {"Stary", "Inny", "Sopot", "www", "a@b", "1"};
    Engine.Report.remembered = {true, true, true, true, true, true};
    Engine.PipeDiameterText = "35";
    Engine.RequiredTankVolume = 9999;
  }
};

TEST_F(DesignValuesTest, AnOpenTakesTheFourValuesFromTheFileNotFromTheDesignBefore) {
  for (const OpenCase& c : kOpenCases) {
    SCOPED_TRACE(project_test::GoldenName(c.design));
    DesignBefore();
    ASSERT_EQ(Engine.ReadProjectFile(project_test::GoldenPath(c.design)), 1);
    EXPECT_EQ(Engine.CityName, "Kraków");
    EXPECT_EQ(Form1->ui().Label49->text(), QString::fromUtf8("Kraków"));  // shown at once
    EXPECT_EQ(Engine.Report.texts, kGoldenTexts);
    EXPECT_EQ(Engine.Report.remembered, kGoldenRemembered);
    EXPECT_EQ(Engine.PipeDiameterText, c.diameter);
    EXPECT_FLOAT_EQ(Engine.RequiredTankVolume, c.requiredVolume);
  }
}

// A save writes the design's city and header even where neither the main window's label nor the
// report window holds them: no window is asked for a value of the design.
TEST_F(DesignValuesTest, ASaveTakesTheCityAndTheHeaderFromTheDesignWithNoWindowOfThem) {
  Prepare(Design::HotWater);
  Engine.CityName = "Żnin";
  Engine.Report.texts[2] = "ul. Słoneczna 4";
  Engine.Report.remembered[2] = true;
  Engine.Report.remembered[5] = false;  // a text the file does not remember
  Form1->ui().Label49->setText("Gdańsk");
  DestroyWindows();
  ASSERT_EQ(WinRaport, nullptr);
  const std::string file = dir_.File("bez-okien.xml");
  ASSERT_EQ(Engine.WriteProjectFile(file), 1);
  const std::string text = ReadFileBytes(file);
  for (const char* expected :
       {"<field name=\"Nazwa_miasta\">Żnin</field>", "<field name=\"projektant\">Jan Żółć</field>",
        "<field name=\"lokalizacja\">ul. Słoneczna 4</field>",
        "<field name=\"telefon\">brak</field>", "<field name=\"nazwa\">brak</field>"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // And back: the design opened in a new run holds them.
  Engine = MakeDefaultDesign();
  CreateWindows();
  ASSERT_EQ(Engine.ReadProjectFile(file), 1);
  EXPECT_EQ(Engine.CityName, "Żnin");
  EXPECT_EQ(Engine.Report.texts[2], "ul. Słoneczna 4");
  EXPECT_TRUE(Engine.Report.remembered[2]);
  EXPECT_EQ(Engine.Report.texts[5], "");
  EXPECT_FALSE(Engine.Report.remembered[5]);
}

// The report window shows the opened design's header at its first showing after the open, and
// what is typed and ticked there is the design's.
TEST_F(DesignValuesTest, TheReportWindowShowsAndEditsTheDesignsHeader) {
  DestroyWindows();
  CreateWindows();
  ASSERT_FALSE(WinRaport->ui.Built());
  DesignBefore();
  ASSERT_EQ(Engine.ReadProjectFile(project_test::GoldenPath(Design::HotWater)), 1);
  const Ui::TWinRaport& r = WinRaport->ui();
  EXPECT_EQ(r.EProjektant->text(), QString::fromUtf8("Jan Żółć"));
  EXPECT_TRUE(r.CheckBox2->isChecked());
  EXPECT_EQ(r.ENazwaProjektu->text(), "");
  EXPECT_FALSE(r.CheckBox1->isChecked());
  Retype(r.ENazwaProjektu, QString::fromUtf8("Dom Kowalskich"));
  TickAsUser(r.CheckBox1, true);
  EXPECT_EQ(Engine.Report.texts[0], "Dom Kowalskich");
  EXPECT_TRUE(Engine.Report.remembered[0]);
  // An open while the window is built shows the opened header there at once; the chapters chosen
  // are the run's and stay.
  r.CheckZwrot->setChecked(false);
  r.CheckWykresy->setChecked(true);
  ASSERT_EQ(Engine.ReadProjectFile(project_test::GoldenPath(Design::HotWater)), 1);
  EXPECT_EQ(r.ENazwaProjektu->text(), "");
  EXPECT_FALSE(r.CheckBox1->isChecked());
  EXPECT_FALSE(r.CheckZwrot->isChecked());
  EXPECT_TRUE(r.CheckWykresy->isChecked());
}

}  // namespace

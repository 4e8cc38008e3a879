// A design whose devices came from a set keeps the set's price through a save and an open in a
// new run, as do totals typed over the derived ones; a design that holds neither is written as
// before, and an open over a set takes nothing of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/money.h"
#include "main/vindargast_files.h"
#include "project_fixture.h"

using project_test::Design;

namespace {

std::string Golden(Design design) {
  return ReadFileBytes(project_test::GoldenPath(design));
}

// The section a set adds to the golden file's bytes, after the last section an older file holds.
std::string WithSetSection(const std::string& golden, const std::string& price) {
  const std::string end = "</vindargast>";
  std::string bytes = golden;
  bytes.insert(bytes.rfind(end), "  <Zestaw>\r\n    <field name=\"Cena_zestawu\">" + price +
                                     "</field>\r\n  </Zestaw>\r\n");
  return bytes;
}

// The nine cost items of the design as the cost window adds them, in grosze.
money::Amount ItemsTotal(const CVindargast2& d) {
  money::Amount total;
  for (float item : {d.CenaKolektory, d.CenaZasobnik, d.CenaSterownik, d.CenaNaczynie, d.CenaPompa,
                     d.CenaArmatury, d.CenaPlynu, d.CenaMontazu, d.CenaInne})
    total += money::OfStored(item);
  return total;
}

}  // namespace

class ProjectSetTest : public ProjectTest {
 protected:
  // A set accepted over the hot water design: its price replaces the device items.
  void AcceptSet(float price) {
    Engine.CenaZestawu = price;
    Engine.SetPriceMode = 1;
  }
  // Another run of the program: a fresh design and fresh windows.
  void NewRun() {
    Engine = MakeDefaultDesign();
    DestroyWindows();
    CreateWindows();
  }
  QString ShownNetTotal() {
    WinKoszty->show();
    const QString text = WinKoszty->ui().ESumaKoszt->text();
    WinKoszty->hide();
    return text;
  }
};

// Saved by "Zapisz" or "Zapisz jako domyślne" and read back by an open or by the start: the set's
// price and mode come back, and the cost window prices the design at the set's price.
TEST_F(ProjectSetTest, ASetsPriceAndModeSurviveASaveAndAReadInANewRun) {
  const struct {
    const char* name;
    const char* file;
    std::function<void()> save;
    std::function<void()> read;
  } ways[] = {
      {"open", "projekt.xml",
       [this] {
         dialogs.ExpectSaveFile(QString::fromStdString(dir_.File("projekt.xml")));
         files::SaveProject(*Form1);
       },
       [this] {
         dialogs.ExpectOpenFile(QString::fromStdString(dir_.File("projekt.xml")));
         files::OpenProject(*Form1);
       }},
      {"defaults", "default.xml", [] { files::SaveDefaultSettings(); },
       [] { files::ReadDefaultSettings(*Form1); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    NewRun();
    Prepare(Design::HotWater);
    AcceptSet(12345.67f);
    way.save();
    const std::string saved = ReadFileBytes(dir_.File(way.file));
    EXPECT_EQ(saved, WithSetSection(Golden(Design::HotWater), "12345.67"));

    NewRun();
    way.read();
    EXPECT_EQ(Engine.SetPriceMode, 1);
    EXPECT_EQ(Engine.CenaZestawu, 12345.67f);
    EXPECT_EQ(Write("znowu.xml"), saved);
    // The set, the fittings, the fluid, the mounting, the other items and the insulation:
    // 12345.67 + 530.25 + 120 + 1500 + 640 + 200.50.
    EXPECT_EQ(ShownNetTotal(), "15336.42");
    WinKoszty->show();
    EXPECT_EQ(WinKoszty->ui().ECenaZestaw->text(), "12345.67");
    EXPECT_FALSE(WinKoszty->ui().ECenaZestaw->isHidden());
    EXPECT_FALSE(WinKoszty->ui().EKosztKolektora->isEnabled());
    WinKoszty->hide();
  }
}

// An open while a set is in effect: a file without a set is priced by its own items, with the
// items editable again; a file with one brings its own price.
TEST_F(ProjectSetTest, AnOpenOverASetTakesNothingOfIt) {
  const struct {
    const char* name;
    std::string file;
    uint8_t mode;
    float price;
  } files[] = {
      {"no set", Golden(Design::HotWater), 0, 0},
      {"its own set", WithSetSection(Golden(Design::HotWater), "4990.5"), 1, 4990.5f},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    NewRun();
    Prepare(Design::TwoTanksCirculation);
    AcceptSet(12345.67f);
    ASSERT_EQ(ShownNetTotal(), QString::fromStdString(money::Text(Engine.SetPriceNetTotal())));

    dialogs.ExpectOpenFile(QString::fromStdString(dir_.Write("otwarty.xml", file.file)));
    files::OpenProject(*Form1);
    EXPECT_EQ(Engine.SetPriceMode, file.mode);
    EXPECT_EQ(Engine.CenaZestawu, file.price);
    const money::Amount expected = file.mode == 1 ? Engine.SetPriceNetTotal() : ItemsTotal(Engine);
    EXPECT_EQ(ShownNetTotal(), QString::fromStdString(money::Text(expected)));
    WinKoszty->show();
    EXPECT_EQ(WinKoszty->ui().ECenaZestaw->isHidden(), file.mode == 0);
    EXPECT_EQ(WinKoszty->ui().EKosztKolektora->isEnabled(), file.mode == 0);
    WinKoszty->hide();
  }
}

// A net or gross total typed over the derived one is kept at the end of the costs and holds
// again after an open in a new run; the file without one is the golden file.
TEST_F(ProjectSetTest, TypedTotalsSurviveASaveAndAnOpenInANewRun) {
  const struct {
    const char* name;
    const char* net;    // typed, or none
    const char* gross;  // typed, or none
    const char* elements;
  } cases[] = {
      {"net", "15000.05", nullptr,
       "    <Wpisana_suma_netto>\r\n      <field name=\"Kwota\">15000.05</field>\r\n"
       "    </Wpisana_suma_netto>\r\n"},
      {"gross", nullptr, "20000.99",
       "    <Wpisana_suma_brutto>\r\n      <field name=\"Kwota\">20000.99</field>\r\n"
       "    </Wpisana_suma_brutto>\r\n"},
      {"both", "15000.05", "18450.07",
       "    <Wpisana_suma_netto>\r\n      <field name=\"Kwota\">15000.05</field>\r\n"
       "    </Wpisana_suma_netto>\r\n"
       "    <Wpisana_suma_brutto>\r\n      <field name=\"Kwota\">18450.07</field>\r\n"
       "    </Wpisana_suma_brutto>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    Prepare(Design::HotWater);
    Engine.Sheet.SetDesignBasis(Engine.NetTotal(), Engine.LiczbaKolektorow, Engine.CollectorArea);
    if (c.net) Engine.Sheet.Type(costs::Field::NetTotal, c.net);
    if (c.gross) Engine.Sheet.Type(costs::Field::GrossTotal, c.gross);
    const std::string saved = Write("projekt.xml");
    std::string expected = Golden(Design::HotWater);
    expected.insert(expected.find("  </Koszty>"), c.elements);
    EXPECT_EQ(saved, expected);

    NewRun();
    ASSERT_EQ(Engine.ReadProjectFile(dir_.File("projekt.xml")), 1);
    EXPECT_EQ(Write("znowu.xml"), saved);
    const std::string derivedNet = money::Text(ItemsTotal(Engine));
    EXPECT_EQ(Engine.Sheet.NetTotalText(), c.net ? c.net : derivedNet);
    if (c.gross) {
      EXPECT_EQ(Engine.Sheet.GrossTotalText(), c.gross);
    }
    WinKoszty->show();
    EXPECT_EQ(WinKoszty->ui().ESumaKoszt->text(), c.net ? c.net : derivedNet.c_str());
    if (c.gross) {
      EXPECT_EQ(WinKoszty->ui().ESumaBrutto->text(), c.gross);
    }
    WinKoszty->hide();
  }
}

// An amount typed in the cost window is kept in the file in its general text ("1.5E04") and shows
// again as the amount after an open in a new run, as typed; the reopened design saves the same.
TEST_F(ProjectSetTest, AnAmountOpenedFromAFileShowsAsTheAmount) {
  const struct {
    costs::Field field;
    costs::Option option;
    const char* typed;
    const char* saved;
  } cases[] = {
      {costs::Field::Subsidy, costs::Option::Subsidy, "15000", "Ile_dotacja\">1.5E04<"},
      {costs::Field::Upkeep, costs::Option::Upkeep, "20000", "Ile_eksploatacja\">2E04<"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    NewRun();
    Prepare(Design::HotWater);
    Engine.Sheet.Tick(c.option, true);
    Engine.Sheet.Type(c.field, c.typed);
    const std::string saved = Write("kwota.xml");
    EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;

    NewRun();
    ASSERT_EQ(Engine.ReadProjectFile(dir_.File("kwota.xml")), 1);
    EXPECT_EQ(Engine.Sheet.At(c.field).text, c.typed);
    EXPECT_EQ(Write("znowu.xml"), saved);
    WinKoszty->show();
    const Ui::TWinKoszty& k = WinKoszty->ui();
    EXPECT_EQ((c.field == costs::Field::Subsidy ? k.EKredyt : k.EKosztUtrzInstalacji)->text(),
              c.typed);
    WinKoszty->hide();
  }
}

// The project reader: files read back whole, the rules of positions and names, the values it puts
// into the windows, and files that fail, which leave the design and every window as they were.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "engine/ecology_sheet.h"
#include "keys.h"
#include "project/project_format.h"
#include "project/project_windows.h"
#include "project_fixture.h"
#include "report/raport_chapters.h"
#include "xml/xmldoc.h"

using project_test::Design;

namespace {

const QString kReadError = QString::fromUtf8("Wystąpił błąd podczas odczytu pliku !!!");
const QString kWrongFormat = QString::fromUtf8("Nie prawidłowy format danych !!!");

std::string Golden(Design design) {
  return ReadFileBytes(project_test::GoldenPath(design));
}

// text with its one occurrence of `from` replaced.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique";
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Field(const std::string& name, const std::string& text) {
  return "<field name=\"" + name + "\">" + text + "</field>";
}

// The section `name` of a file (its lines, from its indentation to its closing line break).
std::string SectionOf(const std::string& file, const std::string& name) {
  const size_t begin = file.find("  <" + name + ">");
  const std::string end = "</" + name + ">\r\n";
  const size_t stop = file.find(end, begin);
  EXPECT_NE(begin, std::string::npos) << name;
  return file.substr(begin, stop + end.size() - begin);
}

std::string Without(const std::string& file, const std::string& name) {
  return Replace(file, SectionOf(file, name), "");
}

// The file with its section `name` replaced by `section`.
std::string WithSection(const std::string& file, const std::string& name,
                        const std::string& section) {
  return Replace(file, SectionOf(file, name), section);
}

// The file with the sub-element `name` of a section (its lines) left out.
std::string WithoutSub(const std::string& file, const std::string& name) {
  const size_t begin = file.find("    <" + name + ">");
  const std::string end = "</" + name + ">\r\n";
  EXPECT_NE(begin, std::string::npos) << name;
  return Replace(file, file.substr(begin, file.find(end, begin) + end.size() - begin), "");
}

// A file of the given sections' texts.
std::string FileOf(const std::string& sections, const std::string& root = "vindargast") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">\r\n" + sections + "</" +
         root + ">\r\n";
}

std::string Section(const std::string& name, const std::vector<std::string>& texts) {
  std::string section = "  <" + name + ">\r\n";
  for (const std::string& text : texts) section += "    " + Field("f", text) + "\r\n";
  return section + "  </" + name + ">\r\n";
}

const std::vector<std::string> kForm = {"45",  "4",  "65", "1.5", "55", "22",   "45", "-30", "2.3",
                                        "2.3", "18", "4",  "7",   "4",  "true", "1",  "0"};

}  // namespace

class ProjectReaderTest : public ProjectTest {
 protected:
  // Everything a read may change: the design's inputs and devices (as a project document of a
  // copy, with the second tank), its flags, and the windows' inputs and states.
  std::string State() {
    CVindargast2 copy(Engine);
    copy.LiczbaZasobnikow = 2;
    xml::Document document;
    project::BuildProjectDocument(copy, project::GatherWindowInputs(copy), document);
    std::string state = document.SaveText();
    for (uint8_t flag : {Engine.ProjectLoaded, Engine.FittingsComputed, Engine.Cyrkulacja,
                         Engine.Basen, Engine.Przeslona, Engine.Costs.InflationOn,
                         Engine.Costs.NfosigwSubsidyOn, Engine.Izolacja})
      state += char('0' + flag);
    const Ui::TWinKoszty& k = WinKoszty->ui();
    state += k.CheckInflacja->isChecked() ? "I" : "i";
    state += k.RSumaNetto->isChecked() ? "N" : "n";
    state += QString::number(k.ComboStawkiPodatku->currentIndex()).toStdString();
    state +=
        QString::number(WinKalkulatorEkologiczny->ui().ComboBox1->currentIndex()).toStdString();
    state += Form1->ui().Label49->text().toStdString();
    for (float v : {Engine.CollectorK1, Engine.CollectorArea, Engine.Tank2Volume, Engine.Tank2Price,
                    Engine.InsulationLambda, Engine.InsulationCost})
      state += "|" + General15(v);
    return state;
  }

  int32_t Read(const std::string& bytes) {
    return Engine.ReadProjectFile(dir_.Write("wczytaj.xml", bytes));
  }
};

TEST_F(ProjectReaderTest, ReadsEachGoldenFileBackAndWritesItAgainByteForByte) {
  for (Design design : {Design::HotWater, Design::TwoTanksCirculation, Design::HeatingPool}) {
    SCOPED_TRACE(project_test::GoldenName(design));
    Engine = MakeDefaultDesign();
    DestroyWindows();
    CreateWindows();
    Engine.CityName = "Gdańsk";
    ASSERT_EQ(Engine.ReadProjectFile(project_test::GoldenPath(design)), 1);
    EXPECT_EQ(Write("znowu.xml"), Golden(design));
  }
  // What the last one put into the design and the windows.
  EXPECT_EQ(Engine.ProjectLoaded, 1);
  EXPECT_EQ(Engine.FittingsComputed, 1);
  EXPECT_EQ(Engine.Basen, 1);
  EXPECT_EQ(Engine.Przeslona, 1);
  EXPECT_EQ(Engine.PowierzchniaBudynku, 12346.0f);  // every digit kept
  EXPECT_EQ(Engine.DlugoscPrzewodowNaZewnatrz, 2.3f);
  EXPECT_EQ(Engine.CollectorK1, 3.456789f);
  EXPECT_EQ(Engine.CollectorArea, 1.85f);
  EXPECT_EQ(Engine.Tank1Volume, 300.0f);
  EXPECT_EQ(Engine.InsulationCost, 200.5f);
  EXPECT_EQ(Engine.CenaInne, 640.0f);
  EXPECT_EQ(Form1->ui().Label49->text(), QString::fromUtf8("Kraków"));
  EXPECT_EQ(WinKoszty->ui().Evat->text(), "8");
  EXPECT_EQ(WinRaport->ui().EProjektant->text(), QString::fromUtf8("Jan Żółć"));
  EXPECT_TRUE(WinRaport->ui().ENazwaProjektu->text().isEmpty());  // "brak" leaves it
  // The calculator shows the design's heating type at its showing.
  WinKalkulatorEkologiczny->show();
  EXPECT_EQ(WinKalkulatorEkologiczny->ui().ComboBox1->currentIndex(), 1);
  WinKalkulatorEkologiczny->hide();
}

// A project opened while the cost window is shown: the window shows the opened design's inputs,
// which the open wrote into the design's cost sheet only.
TEST_F(ProjectReaderTest, AnOpenWhileTheCostWindowIsShownShowsTheOpenedDesign) {
  platform::ScriptedDialogs dialogs;
  WinKoszty->show();
  Ui::TWinKoszty& k = WinKoszty->ui();
  Retype(k.Evat, "23");
  Retype(k.OkresKredytowania, "12");
  ASSERT_EQ(Engine.ReadProjectFile(project_test::GoldenPath(Design::HeatingPool)), 1);
  const costs::CostSheet& sheet = Engine.Sheet;
  EXPECT_EQ(sheet.At(costs::Field::Vat).text, "8");
  EXPECT_EQ(k.Evat->text(), "8");
  EXPECT_EQ(k.OkresKredytowania->text(), "60");
  EXPECT_EQ(k.WysokoscKredytu->text(), "15000");
  EXPECT_EQ(k.EKosztZakupu->text().toStdString(), sheet.At(costs::Field::FuelPriceGross).text);
  EXPECT_TRUE(k.RSumaBrutto->isChecked());
  WinKoszty->hide();
}

// The economic assumptions and their boxes are the opened design's, in the cost window (shown
// before the open, or first shown after it), in a save and in the report: a box the design before
// had ticked is unticked, and a value the window never showed is the file's.
TEST_F(ProjectReaderTest, AnOpenedDesignsAssumptionsAndBoxesAreShownAndSavedAsTheFileHasThem) {
  platform::ScriptedDialogs dialogs;
  // Design A: growth 5 % ticked, discount 6 % not. Design B: the other way round.
  const std::string a = Golden(Design::HotWater);
  const std::string b = Replace(
      Replace(
          Replace(Replace(a, Field("Ile_roczny_wzrost", "5"), Field("Ile_roczny_wzrost", "2.5")),
                  Field("wzrost_cen_tak_nie", "tak"), Field("wzrost_cen_tak_nie", "nie")),
          Field("Dyskont_tak_nie", "nie"), Field("Dyskont_tak_nie", "tak")),
      Field("Ile_Dyskont", "6"), Field("Ile_Dyskont", "4.25"));
  dir_.Write("a.xml", a);
  dir_.Write("b.xml", b);
  for (bool shownBefore : {true, false}) {
    SCOPED_TRACE(shownBefore ? "shown before the open" : "first shown after it");
    DestroyWindows();
    CreateWindows();
    ASSERT_EQ(Engine.ReadProjectFile(dir_.File("a.xml")), 1);
    Ui::TWinKoszty& k = WinKoszty->ui();
    if (shownBefore) {
      WinKoszty->show();
      ASSERT_TRUE(k.CheckWzrostCen->isChecked());
      ASSERT_EQ(k.ERocznyWzrostCen->text(), "5");
      ASSERT_FALSE(k.CheckDyskont->isChecked());
    }
    ASSERT_EQ(Engine.ReadProjectFile(dir_.File("b.xml")), 1);
    WinKoszty->show();
    EXPECT_FALSE(k.CheckWzrostCen->isChecked());
    EXPECT_FALSE(k.ERocznyWzrostCen->isEnabled());
    EXPECT_EQ(k.ERocznyWzrostCen->text(), "2.5");
    EXPECT_TRUE(k.CheckDyskont->isChecked());
    EXPECT_EQ(k.Edyskont->text(), "4.25");
    WinKoszty->hide();
    EXPECT_EQ(SectionOf(Write("b-znowu.xml"), "Koszty"), SectionOf(b, "Koszty"));
    const PaybackTexts report = PaybackTextsOf(Engine);
    EXPECT_EQ(report.GrowthOn, "Nie");
    EXPECT_EQ(report.DiscountOn, "Tak");
    EXPECT_EQ(report.Edyskont, "4.25");
  }
}

// A project opened while the ecological calculator is shown: the window shows the opened design's
// inputs and heating type, which the open wrote into the design only.
TEST_F(ProjectReaderTest, AnOpenWhileTheCalculatorIsShownShowsTheOpenedDesign) {
  Engine.Costs.TypOgrzewania = 3;
  WinKalkulatorEkologiczny->show();
  Retype(WinKalkulatorEkologiczny->ui().Edit1, "99");
  ASSERT_EQ(Engine.ReadProjectFile(project_test::GoldenPath(Design::HotWater)), 1);
  ASSERT_EQ(Engine.Costs.TypOgrzewania, 1);
  const Ui::TWinKalkulatorEkologiczny& k = WinKalkulatorEkologiczny->ui();
  EXPECT_EQ(k.ComboBox1->currentIndex(), Engine.Costs.TypOgrzewania);
  for (int i = 0; i < ecology::kInputCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(WinKalkulatorEkologiczny->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))
                  ->text()
                  .toStdString(),
              Engine.EcologySheet.At(i).text);
  }
  WinKalkulatorEkologiczny->hide();
}

// A report text the file remembers opens with its box ticked, also in a new run whose form leaves
// the box unticked, so that opening and saving keep every text the file holds; a field the file
// does not remember ("brak") opens empty and unticked, whatever the design before held there.
TEST_F(ProjectReaderTest, RememberedReportTextsStayRememberedThroughAnOpenAndASave) {
  std::string file = Golden(Design::HotWater);
  file = Replace(file, Field("nazwa", "brak"), Field("nazwa", "Dom Kowalskich"));
  file = Replace(file, Field("lokalizacja", "brak"), Field("lokalizacja", "Żnin, ul. Słoneczna 4"));
  file = Replace(file, Field("telefon", "+48 12 345 67 89"), Field("telefon", "brak"));
  DestroyWindows();
  CreateWindows();
  const Ui::TWinRaport& r = WinRaport->ui();
  ASSERT_FALSE(r.CheckBox1->isChecked());
  ASSERT_FALSE(r.CheckBox3->isChecked());
  TickAsUser(r.CheckBox5, false);
  Retype(r.ETelefon, QStringLiteral("+48 22 000 00 00"));  // the design before's, remembered
  ASSERT_TRUE(r.CheckBox6->isChecked());
  ASSERT_EQ(Read(file), 1);
  EXPECT_EQ(r.ENazwaProjektu->text(), QString::fromUtf8("Dom Kowalskich"));
  EXPECT_TRUE(r.CheckBox1->isChecked());
  EXPECT_TRUE(r.CheckBox3->isChecked());
  EXPECT_FALSE(r.CheckBox5->isChecked());  // "brak": nothing remembered
  EXPECT_EQ(r.ETelefon->text(), "");
  EXPECT_FALSE(r.CheckBox6->isChecked());
  EXPECT_EQ(Write("znowu.xml"), file);
}

// The report window is built at its first use: a file that remembers no report text leaves it
// unbuilt (the start reads such a file), and a later build shows the design's header: no text,
// none remembered.
TEST_F(ProjectReaderTest, AFileWithoutReportTextsLeavesTheReportWindowUnbuilt) {
  std::string file = Golden(Design::HotWater);
  for (const auto& [name, text] : {std::pair{"projektant", "Jan Żółć"},
                                   {"stronaWWW", "https://projekt.example"},
                                   {"telefon", "+48 12 345 67 89"}})
    file = Replace(file, Field(name, text), Field(name, "brak"));
  DestroyWindows();
  CreateWindows();
  ASSERT_FALSE(WinRaport->ui.Built());
  ASSERT_EQ(Read(file), 1);
  EXPECT_FALSE(WinRaport->ui.Built());
  EXPECT_EQ(WinRaport->ui().EProjektant->text(), "");
  EXPECT_FALSE(WinRaport->ui().CheckBox2->isChecked());
}

TEST_F(ProjectReaderTest, InflationSwitchSurvivesASaveAndAnOlderFileReadsAsInflationOn) {
  Prepare(Design::TwoTanksCirculation);  // inflation off
  const std::string saved = Write("projekt.xml");
  Engine.Costs.InflationOn = 1;
  TickAsUser(WinKoszty->ui().CheckInflacja, true);
  ASSERT_EQ(Read(saved), 1);
  EXPECT_EQ(Engine.Costs.InflationOn, 0);
  EXPECT_FALSE(WinKoszty->ui().CheckInflacja->isChecked());

  const std::string older = Replace(saved, "\r\n      " + Field("inflacja_tak_nie", "nie"), "");
  ASSERT_EQ(Read(older), 1);
  EXPECT_EQ(Engine.Costs.InflationOn, 1);
  EXPECT_TRUE(WinKoszty->ui().CheckInflacja->isChecked());
}

// The heat pump's COP the user typed comes back with its project; a file written before the COP
// was kept (no such field) brings none, and keeps none of the design before.
TEST_F(ProjectReaderTest, AHeatPumpsCopSurvivesASaveAndAnOlderFileBringsNone) {
  Prepare(Design::TwoTanksCirculation);
  Engine.Costs.HeatPumpCop = 4.27f;
  const std::string saved = Write("projekt.xml");
  Engine.Costs.HeatPumpCop = 2.5f;
  ASSERT_EQ(Read(saved), 1);
  EXPECT_EQ(Engine.Costs.HeatPumpCop, 4.27f);

  const std::string older = Replace(saved, "\r\n      " + Field("COP", General15(4.27f)), "");
  ASSERT_NE(older, saved);
  ASSERT_EQ(Read(older), 1);
  EXPECT_EQ(Engine.Costs.HeatPumpCop, 0.0f);
}

TEST_F(ProjectReaderTest, WrongRootChangesNothing) {
  Prepare(Design::HotWater);
  const std::string before = State();
  for (const char* root : {"Vindargast", "zestaw"}) {
    SCOPED_TRACE(root);
    dialogs.ExpectBox("Uwaga", kWrongFormat, platform::Icon::Warning);
    EXPECT_EQ(Read(Replace(Replace(Golden(Design::HeatingPool), "<vindargast>",
                                   std::string("<") + root + ">"),
                           "</vindargast>", std::string("</") + root + ">")),
              -1);
    EXPECT_EQ(State(), before);
  }
  EXPECT_EQ(Engine.ProjectLoaded, 0);
}

// Every failure after the root: the message, -1, and the design, its flags and the windows as
// they were, although the file's earlier sections were good.
TEST_F(ProjectReaderTest, DamagedFileChangesNothing) {
  const std::string good = Golden(Design::HeatingPool);
  const std::string pool = SectionOf(good, "Basen");
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"not well-formed", good.substr(0, good.size() / 2)},
      {"decimal comma", Replace(good, Field("Glebokosc", "1.6"), Field("Glebokosc", "1,6"))},
      {"4.0 as a whole number",
       Replace(good, Field("Liczba_osob", "4"), Field("Liczba_osob", "4.0"))},
      {"empty number", Replace(good, Field("Kat_beta", "45"), Field("Kat_beta", ""))},
      {"form second", Replace(good, SectionOf(good, "formularz") + SectionOf(good, "lokalizacja"),
                              SectionOf(good, "lokalizacja") + SectionOf(good, "formularz"))},
      {"a field too few", Replace(good, "\r\n    " + Field("Temperatura_powrotu", "30"), "")},
      {"three tanks",
       Replace(good, Field("Liczba_zasobnikow", "1"), Field("Liczba_zasobnikow", "3"))},
      {"no tank", Replace(good, Field("Liczba_zasobnikow", "1"), Field("Liczba_zasobnikow", "0"))},
      {"pool month 12", Replace(good, Field("Do", "8"), Field("Do", "12"))},
      {"pool month -1", Replace(good, Field("Od", "4"), Field("Od", "-1"))},
      {"connection type 0",
       Replace(good, Field("RodzajPolaczenia", "3"), Field("RodzajPolaczenia", "0"))},
      {"connection type 4",
       Replace(good, Field("RodzajPolaczenia", "3"), Field("RodzajPolaczenia", "4"))},
      {"heating type beyond the fuel rows",
       WithSection(good, "Koszty",
                   Replace(SectionOf(good, "Koszty"), Field("Typ_ogrzewania", "1"),
                           Field("Typ_ogrzewania", "2")))},
      {"calculator's heating type -1",
       WithSection(good, "Kalkulator_Ekologiczny",
                   Replace(SectionOf(good, "Kalkulator_Ekologiczny"), Field("Typ_ogrzewania", "1"),
                           Field("Typ_ogrzewania", "-1")))},
      {"device price",
       Replace(good, Field("Cena_kolektora", "1899.99"), Field("Cena_kolektora", "tanio"))},
      {"diameter beyond any integer",
       Replace(good, Field("Srednica_przewodu", "22"), Field("Srednica_przewodu", "3E10"))},
      {"inflation rate", Replace(good, Field("Ile_inflacja", "3.5"), Field("Ile_inflacja", "x"))},
      {"pool without its depth",
       Replace(good, pool, Replace(pool, "\r\n    " + Field("Glebokosc", "1.6"), ""))},
  };
  Prepare(Design::TwoTanksCirculation);
  Engine.ProjectLoaded = 0;
  const std::string before = State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
    EXPECT_EQ(Read(c.bytes), -1);
    EXPECT_EQ(State(), before);
  }
  dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
  EXPECT_EQ(Engine.ReadProjectFile(dir_.File("nie-ma-takiego.xml")), -1);
  EXPECT_EQ(State(), before);
}

// A value that no device or price can have is refused as a text that is no number is: the
// message, -1, and the design as it was. A hand-edited file with negative cost items no longer
// opens with an installation cost below 0.
TEST_F(ProjectReaderTest, AValueNoDeviceOrPriceCanHaveIsRefusedAsADamagedFile) {
  const std::string good = Golden(Design::HeatingPool);
  struct Case {
    const char* name;
    std::string from, to;
  };
  const Case cases[] = {
      {"negative collectors' cost", Field("Cena_Kolektory", "7599.9599609375"),
       Field("Cena_Kolektory", "-1800")},
      {"negative installation work", Field("Cena_montazu", "1500"), Field("Cena_montazu", "-7200")},
      {"negative device price", Field("Cena_kolektora", "1899.99"),
       Field("Cena_kolektora", "-100")},
      {"collector area 0", Field("Powierzchnia_kolektora", "1.85"),
       Field("Powierzchnia_kolektora", "0")},
      {"tank capacity 0", Field("Pojemnosc_zasobnika", "300"), Field("Pojemnosc_zasobnika", "0")},
      {"pump with -2 valves", Field("Liczba_zaworow", "2"), Field("Liczba_zaworow", "-2")},
      {"structure tilted 450", Field("Nachylenie", "30-60"), Field("Nachylenie", "450")},
      {"negative price per metre", Field("Cena_za_metr", "35.9"), Field("Cena_za_metr", "-35.9")},
      {"negative fitting count", Field("Liczba", "10"), Field("Liczba", "-10")},
      {"-4 collectors", Field("Liczba_kolektorow", "4"), Field("Liczba_kolektorow", "-4")},
      {"-0.5 collectors, which the cut makes 0", Field("Liczba_kolektorow", "4"),
       Field("Liczba_kolektorow", "-0.5")},
      {"negative insulation cost", Field("Cena_izolacji_zew", "120"),
       Field("Cena_izolacji_zew", "-120")},
  };
  Prepare(Design::TwoTanksCirculation);
  Engine.ProjectLoaded = 0;
  const std::string before = State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
    EXPECT_EQ(Read(Replace(good, c.from, c.to)), -1);
    EXPECT_EQ(State(), before);
  }
  // A cost of 0 is one a design can have; a device dearer than the editors now store (a row of an
  // older catalogue) still opens, as it was saved. No box.
  EXPECT_EQ(Read(Replace(Replace(good, Field("Cena_montazu", "1500"), Field("Cena_montazu", "0")),
                         Field("Cena_kolektora", "1899.99"), Field("Cena_kolektora", "150000"))),
            1);
  EXPECT_EQ(Engine.CenaMontazu, 0.0f);
  EXPECT_EQ(Engine.SelectedCollector->Cena, 150000.0f);
}

// A file without a section that every project file holds (or a sub-element of the fittings or the
// costs that every one holds) is damaged: it is refused, and the design before stays whole rather
// than lending the file its collector, its form or its fuel.
TEST_F(ProjectReaderTest, AFileWithoutASectionEveryFileHoldsIsRefused) {
  const std::string good = Golden(Design::HeatingPool);
  std::vector<std::pair<std::string, std::string>> cases;
  for (const char* section :
       {"formularz", "lokalizacja", "nazwa_miasta", "Kolektor", "Sterownik", "Naczynie", "Pompa",
        "Izolacja", "Zasobnik", "Armatura", "Koszty", "Budynek", "Konstrukcja_wsporcza",
        "Kalkulator_Ekologiczny", "raport", "Dotacja_NFOSIGW"})
    cases.emplace_back(section, Without(good, section));
  for (const char* sub : {"Kolanko", "T-przeplyw", "T-rozgaleznik", "Zasuwa_odcinajaca",
                          "Zawor_odcinajacy", "Zawor_zwrotny", "Paliwo", "Wzrost_cen", "Dotacja",
                          "Eksploatacja", "Koszt_pompy", "Dyskont", "inflacja", "NPV"})
    cases.emplace_back(sub, WithoutSub(good, sub));
  cases.emplace_back("the second tank of two",
                     Without(Golden(Design::TwoTanksCirculation), "Zasobnik1"));
  cases.emplace_back("no section at all", FileOf(""));
  // The form is the first section: another one before it is no form.
  cases.emplace_back(
      "a section before the form",
      Replace(good, "<vindargast>\r\n", "<vindargast>\r\n" + Section("dane", kForm)));
  Prepare(Design::TwoTanksCirculation);
  Engine.ProjectLoaded = 0;
  const std::string before = State();
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
    EXPECT_EQ(Read(bytes), -1);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Engine.ProjectLoaded, 0);
  }
}

TEST_F(ProjectReaderTest, SectionsApplyInFileOrderAndRepeatedOnesAgain) {
  const std::string good = Golden(Design::HotWater);
  project_test::SetDesign(Engine, Design::HotWater);
  // The costs before the collector: the collector's price of one unit wins.
  const std::string costsFirst = Replace(Without(good, "Koszty"), SectionOf(good, "Kolektor"),
                                         SectionOf(good, "Koszty") + SectionOf(good, "Kolektor"));
  ASSERT_EQ(Read(Replace(costsFirst, Field("Cena_inne", "640"), Field("Cena_inne", "99"))), 1);
  EXPECT_EQ(Engine.CenaKolektory, 1899.99f);
  // The saved "other" cost item, which the user may have typed, wins over the structure's price
  // wherever the structure stands.
  EXPECT_EQ(Engine.CenaInne, 99.0f);
  // Written order: the costs win over the collector.
  ASSERT_EQ(Read(Replace(good, Field("Cena_inne", "640"), Field("Cena_inne", "96"))), 1);
  EXPECT_EQ(Engine.CenaKolektory, 7599.96f);
  EXPECT_EQ(Engine.CenaInne, 96.0f);
  const std::string structureFirst =
      Replace(Without(good, "Konstrukcja_wsporcza"), SectionOf(good, "Koszty"),
              SectionOf(good, "Konstrukcja_wsporcza") + SectionOf(good, "Koszty"));
  ASSERT_EQ(Read(Replace(structureFirst, Field("Cena_inne", "640"), Field("Cena_inne", "98"))), 1);
  EXPECT_EQ(Engine.CenaInne, 98.0f);
  // A section written twice: the later values; a section the reader does not know is skipped.
  ASSERT_EQ(Read(Replace(good, "</vindargast>",
                         Section("Budynek", {"5", "6", "7", "8"}) + Section("nieznana", {"?"}) +
                             "</vindargast>")),
            1);
  EXPECT_EQ(Engine.PowierzchniaBudynku, 5.0f);
  EXPECT_EQ(Engine.TemperaturaPowrotu, 8.0f);
}

TEST_F(ProjectReaderTest, FieldsAreTakenByPosition) {
  const std::string good = Golden(Design::HotWater);
  project_test::SetDesign(Engine, Design::HotWater);
  // An extra field in the middle shifts the rest; one at the end is not read.
  ASSERT_EQ(Read(WithSection(good, "Budynek", Section("Budynek", {"1", "99", "2", "3", "4"}))), 1);
  EXPECT_EQ(Engine.ZapotrzebowanieEnergi, 99.0f);
  EXPECT_EQ(Engine.TemperaturaPowrotu, 3.0f);
  // The attribute says nothing.
  ASSERT_EQ(Read(Replace(good, Field("Kat_beta", "45"), Field("Kat_gamma", "30"))), 1);
  EXPECT_EQ(Engine.KatBeta, 30.0f);

  struct Case {
    const char* text;
    uint8_t insulated;
  };
  for (const Case& c : {Case{"true", 1}, Case{"false", 0}, Case{"", 0}, Case{"0", 1}}) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(Read(Replace(good, Field("Izolacja", "true"), Field("Izolacja", c.text))), 1);
    EXPECT_EQ(Engine.Izolacja, c.insulated);
  }
  ASSERT_EQ(Read(Replace(
                Replace(good, Field("Srednica_przewodu", "18"), Field("Srednica_przewodu", "18.9")),
                Field("Powierzchnia_budynku", "150"), Field("Powierzchnia_budynku", "1.235E04"))),
            1);
  EXPECT_EQ(Engine.SrednicaPrzewodu, 18);
  EXPECT_EQ(Engine.PowierzchniaBudynku, 12350.0f);
}

TEST_F(ProjectReaderTest, FlagsAndWindowsTakeOnlyWhatTheFileSays) {
  const std::string good = Golden(Design::HotWater);
  Prepare(Design::HotWater);
  // "Tak" is no "tak": the switch stays.
  Engine.Costs.WzrostCenTakNie = 0;
  ASSERT_EQ(
      Read(Replace(good, Field("wzrost_cen_tak_nie", "tak"), Field("wzrost_cen_tak_nie", "Tak"))),
      1);
  EXPECT_EQ(Engine.Costs.WzrostCenTakNie, 0);
  // "brak" empties a report edit and unticks its box, an empty text is remembered as empty; an
  // empty tax scale is none chosen.
  const Ui::TWinRaport& r = WinRaport->ui();
  Retype(r.EMail, "biuro@projekt.example");
  Retype(r.ETelefon, "123");
  TickAsUser(r.CheckBox5, true);
  PickAsUser(WinKoszty->ui().ComboStawkiPodatku, 2);
  ASSERT_EQ(Read(Replace(good, Field("telefon", "+48 12 345 67 89"), Field("telefon", ""))), 1);
  EXPECT_EQ(r.EMail->text(), "");
  EXPECT_FALSE(r.CheckBox5->isChecked());
  EXPECT_EQ(r.ETelefon->text(), "");
  EXPECT_TRUE(r.CheckBox6->isChecked());
  EXPECT_EQ(WinKoszty->ui().ComboStawkiPodatku->currentIndex(), -1);
  EXPECT_EQ(WinKoszty->ui().ComboStawkiPodatku->currentText(), "stosowana skala podatkowa");
  // The second tank of a design with one tank is not read.
  const std::string twoTanks = Golden(Design::TwoTanksCirculation);
  Engine.SelectedTank2->Model = "stary";
  ASSERT_EQ(
      Read(Replace(twoTanks, Field("Liczba_zasobnikow", "2"), Field("Liczba_zasobnikow", "1"))), 1);
  EXPECT_EQ(Engine.SelectedTank2->Model, "stary");
  EXPECT_EQ(Engine.Tank2Price, 0.0f);
  // A cover anywhere in the pool section.
  const std::string pool = Golden(Design::HeatingPool);
  ASSERT_EQ(Read(WithSection(pool, "Basen",
                             "  <Basen>\r\n    " + Field("a", "8") + Field("b", "4") +
                                 Field("c", "2") + Field("d", "5") + Field("e", "7") +
                                 Field("f", "?") + "<Przeslona/>\r\n  </Basen>\r\n")),
            1);
  EXPECT_EQ(Engine.Przeslona, 1);
}

// What a file leaves out reads as what its absence records, never as what the design shown before
// held: no circulation, pool or cover, an empty service life and VAT rate, no tax scale, and a
// report text the file does not remember ("brak") neither shown nor remembered. So a design
// opened after another one saves back to its own file byte for byte.
TEST_F(ProjectReaderTest, WhatAFileLeavesOutIsNotTakenFromTheDesignBefore) {
  // B: one tank, no circulation, pool or service life, the VAT edit emptied, no tax scale, the
  // project's name not remembered.
  const std::string b = WithoutSub(Golden(Design::HotWater), "Stawka_Vat");
  ASSERT_EQ(b.find("Czas_eksploatacji"), std::string::npos);
  ASSERT_NE(b.find(Field("nazwa", "brak")), std::string::npos);
  ASSERT_NE(b.find(Field("Stawka_podatku", "")), std::string::npos);
  // A: circulation, a service life of 20 years, VAT 8 %, a tax scale and the project's name
  // remembered.
  Prepare(Design::TwoTanksCirculation);
  const Ui::TWinKoszty& k = WinKoszty->ui();
  const Ui::TWinRaport& r = WinRaport->ui();
  Retype(k.Evat, "8");
  Retype(k.ElataEksploatacji, "20");
  TickAsUser(r.CheckBox1, true);
  const std::string a = Write("a.xml");
  ASSERT_NE(a.find(Field("nazwa", "Dom Kowalskich")), std::string::npos);
  ASSERT_NE(a.find(Field("Ile_Czas_eksploatacji", "20")), std::string::npos);

  // In a new run too, whose cost window starts with VAT 22 %.
  for (const bool newRun : {false, true}) {
    SCOPED_TRACE(newRun ? "new run" : "after A");
    if (newRun) {
      Engine = MakeDefaultDesign();
      DestroyWindows();
      CreateWindows();
    } else {
      ASSERT_EQ(Read(a), 1);
      ASSERT_EQ(Engine.Cyrkulacja, 1);
      ASSERT_EQ(WinKoszty->ui().Evat->text(), "8");
    }
    ASSERT_EQ(Read(b), 1);
    EXPECT_EQ(Engine.Cyrkulacja, 0);
    EXPECT_EQ(Engine.Basen, 0);
    EXPECT_EQ(Engine.Przeslona, 0);
    EXPECT_EQ(Engine.Costs.IleCzasEksploatacji, 0.0f);
    EXPECT_EQ(WinKoszty->ui().ElataEksploatacji->text(), "");
    EXPECT_EQ(WinKoszty->ui().Evat->text(), "");
    EXPECT_EQ(WinKoszty->ui().ComboStawkiPodatku->currentIndex(), -1);
    EXPECT_EQ(WinRaport->ui().ENazwaProjektu->text(), "");
    EXPECT_FALSE(WinRaport->ui().CheckBox1->isChecked());
    EXPECT_EQ(SectionOf(Write("b-znowu.xml"), "Koszty"), SectionOf(b, "Koszty"));
  }
}

// Files written before every value kept its digits (four significant ones, an exponent for large
// values) still read.
TEST_F(ProjectReaderTest, OlderFilesWithFourDigitsStillRead) {
  const std::string older =
      Replace(Replace(Replace(Golden(Design::HeatingPool), ">12346<", ">1.235E04<"), ">3.456789<",
                      ">3.457<"),
              ">262.75<", ">262.8<");
  dir_.Write("starszy.xml", older);
  ASSERT_EQ(Engine.ReadProjectFile(dir_.File("starszy.xml")), 1);
  EXPECT_EQ(Engine.PowierzchniaBudynku, 12350.0f);
  EXPECT_EQ(Engine.CollectorK1, 3.457f);
  EXPECT_EQ(Engine.Uslonecznienie[11], 262.8f);
}

// An older file whose heating type (coal, chosen in the ecological calculator) differs from the
// type the cost window's fuel data belong to (electricity, "Nazwa_paliwa") opens with the heating
// type's own catalogue data, not coal at electricity's price per kWh; the report prints them. A
// file whose two choices agree opens as saved.
TEST_F(ProjectReaderTest, AFileWhoseFuelDataBelongToAnotherTypeOpensWithTheTypesOwnData) {
  CCatalogueTable& fuels = Catalogues.FuelCatalogue;
  fuels.Rows.clear();
  for (const std::vector<std::string>& row :
       {std::vector<std::string>{"0", "Energia elektryczna", "1", "1.05", "99"},
        std::vector<std::string>{"1", "Węgiel kamienny", "7.5", "1600", "70"}}) {
    std::vector<std::string> cells = row;
    cells.resize(size_t(fuels.ColumnCount > 14 ? fuels.ColumnCount : 14), "1");
    fuels.Rows.push_back(cells);
  }
  fuels.RowCount = 2;
  // The golden design's fuel section as the cost window wrote electricity's data.
  const auto file = [this](const char* fuelDataType) {
    std::string text = Golden(Design::HotWater);
    text = Replace(text, "<field name=\"Koszt_zakupu_Brutto\">1<",
                   "<field name=\"Koszt_zakupu_Brutto\">1.05<");
    text =
        Replace(text, "<field name=\"Wartosc_opalowa\">7.5<", "<field name=\"Wartosc_opalowa\">1<");
    text = Replace(text, "<field name=\"Sprawnosc_procesu\">0.850000023841858<",
                   "<field name=\"Sprawnosc_procesu\">99<");
    text = Replace(text, "<field name=\"Nazwa_paliwa\">1<",
                   std::string("<field name=\"Nazwa_paliwa\">") + fuelDataType + "<");
    return Replace(text, "<field name=\"Koszt_zakupu_Netto\">0.82<",
                   "<field name=\"Koszt_zakupu_Netto\">0.97<");
  };

  ASSERT_EQ(Read(file("0")), 1);
  const Ui::TWinKoszty& k = WinKoszty->ui();
  EXPECT_EQ(Engine.Costs.TypOgrzewania, 1);
  EXPECT_EQ(Engine.NazwaPaliwa, 1);
  EXPECT_EQ(Engine.Costs.WartoscOpalowa, 7.5f);
  EXPECT_EQ(Engine.Costs.SprawnoscProcesu, 70.0f);
  EXPECT_EQ(Engine.Costs.FuelName, "Węgiel kamienny");
  const PaybackTexts report = CurrentPaybackTexts();
  EXPECT_EQ(report.EKosztZakupu, "1600");
  EXPECT_EQ(report.StaticText27, "[zł/tona]");
  WinKoszty->show();
  EXPECT_EQ(k.EKosztZakupu->text(), "1600");
  EXPECT_EQ(k.EKosztZakupuNetto->text(), "1311.48");  // at the file's 22 %
  EXPECT_EQ(k.EWartoscOpalowa->text(), "7.5");
  EXPECT_EQ(k.ESprawnoscProcesu->text(), "70");
  WinKoszty->hide();

  // The choices agree: the file's own data.
  ASSERT_EQ(Read(file("1")), 1);
  EXPECT_EQ(Engine.Costs.WartoscOpalowa, 1.0f);
  EXPECT_EQ(Engine.Costs.SprawnoscProcesu, 99.0f);
  WinKoszty->show();
  EXPECT_EQ(k.EKosztZakupu->text(), "1.05");
  EXPECT_EQ(k.EKosztZakupuNetto->text(), "0.97");
  WinKoszty->hide();
}

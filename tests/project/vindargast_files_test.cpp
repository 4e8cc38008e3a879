// The main window's commands on whole designs through the scripted dialogs: open, save, save as
// default, restore the factory settings, the default settings of the first showing, and the
// refresh of the main window's inputs.
#include "main/vindargast_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "keys.h"
#include "opened_design.h"
#include "project_fixture.h"

using project_test::Design;

namespace {

const QString kReadError = QString::fromUtf8("Wystąpił błąd podczas odczytu pliku !!!");

std::string Golden(Design design) {
  return ReadFileBytes(project_test::GoldenPath(design));
}

void SetOptionalSectionsOn() {
  Engine.Cyrkulacja = 1;
  Engine.Basen = 1;
  Engine.Przeslona = 1;
}

void ExpectOptionalSections(uint8_t on) {
  EXPECT_EQ(Engine.Cyrkulacja, on);
  EXPECT_EQ(Engine.Basen, on);
  EXPECT_EQ(Engine.Przeslona, on);
}

}  // namespace

class ProjectCommandsTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Form1->SetStatusText(0, "poprzedni");
  }
  QString Status() const { return Form1->StatusText(0); }
  std::string Damaged() const {
    const std::string good = Golden(Design::HotWater);
    return good.substr(0, good.size() - 40);
  }
};

TEST_F(ProjectCommandsTest, OpenCancelledChangesNothing) {
  SetOptionalSectionsOn();
  dialogs.ExpectOpenFile(std::nullopt);
  files::OpenProject(*Form1);
  ExpectOptionalSections(1);
  EXPECT_EQ(Engine.ProjectLoaded, 0);
  EXPECT_EQ(Status(), "poprzedni");
  EXPECT_EQ(dialogs.FileDialogs().at(0).filter,
            "Pliki XML (*.xml)|*.xml|wszystkie pliki (*.*)|*.*");
}

TEST_F(ProjectCommandsTest, OpenReadsTheWholeDesignAndRefreshesTheMainWindow) {
  SetOptionalSectionsOn();
  TickAsUser(Form1->ui().CheckCyrkulacja, true);
  TickAsUser(Form1->ui().CheckBasen, true);
  dialogs.ExpectOpenFile(QString::fromStdString(project_test::GoldenPath(Design::HotWater)));
  files::OpenProject(*Form1);
  // Sections the file does not have are off.
  ExpectOptionalSections(0);
  EXPECT_FALSE(Form1->ui().CheckCyrkulacja->isChecked());
  EXPECT_FALSE(Form1->ui().CheckBasen->isChecked());
  EXPECT_EQ(Status(), QString::fromUtf8("Plik hot_water.xml został pomyślnie wczytany"));
  EXPECT_EQ(Form1->ui().EGamma->text(), "-30");
  // The file's 2.29999995231628 is the float the user typed as 2.3: it shows as typed and its
  // text reads back as the same float.
  EXPECT_EQ(Form1->ui().EDlugoscPrzewZew->text(), "2.3");
  EXPECT_EQ(Engine.DlugoscPrzewodowNaZewnatrz, 2.3f);
  EXPECT_EQ(Form1->ui().ELiczbaOsob->text(), "4");
  EXPECT_TRUE(Form1->ui().CheckIzolacja->isChecked());
  EXPECT_EQ(Form1->ui().Label61->text(), QString::fromUtf8("SŻ-2000 płaski"));
  EXPECT_EQ(Form1->ui().Label62->text(), "3.457");
  EXPECT_EQ(Form1->ui().Label63->text(), "0.012");  // a precision of 1 counts as 2
  EXPECT_EQ(Form1->ui().Label72->text(), "0.037");
  EXPECT_EQ(Form1->ui().Label67->text(), "300");
  EXPECT_EQ(Form1->ui().Label49->text(), QString::fromUtf8("Kraków"));
  // 4 persons x 65 l x 1.5 in one tank.
  EXPECT_EQ(Engine.RequiredTankVolume, 390.0f);
}

// A design opened with two tanks computes: its second tank is the file's, not a row the tank
// window chose. The file's azimuth of -30 degrees is one the compute refuses, so 30 is typed.
TEST_F(ProjectCommandsTest, AnOpenedTwoTankDesignComputes) {
  dialogs.ExpectOpenFile(
      QString::fromStdString(project_test::GoldenPath(Design::TwoTanksCirculation)));
  files::OpenProject(*Form1);
  ASSERT_EQ(Engine.LiczbaZasobnikow, 2);
  ASSERT_EQ(Engine.SelectedTank2->Model, "SGW(S) 200");
  Retype(Form1->ui().EGamma, "30");
  Form1->BitBtn2Click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_TRUE(Form1->ui().BitBtn3->isEnabled());
  EXPECT_GT(Engine.AnnualHotWaterSolarEnergy, 0.0f);
  EXPECT_FLOAT_EQ(Engine.TotalTankVolume, 500);  // both tanks count
}

// The main window's result groups are those of the design on screen: a hot water design opened
// after a computed one with heating and a pool shows neither group, each saying it was not chosen.
TEST_F(ProjectCommandsTest, AnOpenShowsTheResultGroupsOfTheOpenedDesign) {
  const Ui::TForm1& ui = Form1->ui();
  const struct {
    Design design;
    bool shown;
    const char* pool;
    const char* heating;
  } opens[] = {
      {Design::HeatingPool, true, "Zapotrzebowanie", "Zapotrzebowanie"},
      {Design::HotWater, false, "Nie wybrano basenu", "Nie wybrano wspomagania CO"},
  };
  for (const auto& open : opens) {
    SCOPED_TRACE(project_test::GoldenName(open.design));
    dialogs.ExpectOpenFile(QString::fromStdString(project_test::GoldenPath(open.design)));
    files::OpenProject(*Form1);
    if (open.shown) {
      Retype(Form1->ui().EGamma, "30");  // the file's -30 is refused
      Form1->BitBtn2Click();
      ASSERT_TRUE(thermal::ResultsStand(Engine));
    }
    for (const QLabel* value : {ui.StaticText25, ui.StaticText38, ui.StaticText39})
      EXPECT_EQ(value->isHidden(), !open.shown);
    for (const QLabel* value : {ui.StaticText19, ui.StaticText37, ui.StaticText41})
      EXPECT_EQ(value->isHidden(), !open.shown);
    EXPECT_EQ(ui.StaticText14->text(), QString::fromUtf8(open.pool));
    EXPECT_EQ(ui.StaticText29->text(), QString::fromUtf8(open.heating));
  }
}

// The two-tank design has the subsidised loan on, without a collector area or an eligible cost:
// the cost window shown ticks the loan's box without a box of its own and without a subsidy, and
// changes nothing the design holds.
TEST_F(ProjectCommandsTest, AnOpenedDesignWithTheLoanOnShowsItsCostWindowWithoutABox) {
  dialogs.ExpectOpenFile(
      QString::fromStdString(project_test::GoldenPath(Design::TwoTanksCirculation)));
  files::OpenProject(*Form1);
  ASSERT_EQ(Engine.Costs.NfosigwSubsidyOn, 1);
  const std::string saved = Write("przed.xml");

  WinKoszty->show();  // any box here fails the test
  WinKoszty->hide();
  const Ui::TWinKoszty& k = WinKoszty->ui();
  EXPECT_TRUE(k.CheckDotacjaNFOSIGW->isChecked());
  EXPECT_EQ(Engine.Costs.NfosigwSubsidyOn, 1);
  for (const QLineEdit* edit : {k.DotacjaBrutto, k.KosztyKredytu, k.PodatekDotacja, k.DotacjaNetto})
    EXPECT_EQ(edit->text(), "b/d") << edit->objectName().toStdString();
  EXPECT_FALSE(Engine.Sheet.Loan());
  EXPECT_EQ(k.ProcentDotacji->text(), "45");
  // The design as it was, to the byte: the eligible cost the file left empty is shown as the
  // gross total's, and saved as the file gave it.
  EXPECT_EQ(k.KosztyKwalifikowane->text(), "17507.85");
  EXPECT_EQ(Write("po.xml"), saved);
}

// A saved eligible cost and loan amount come back as saved when the project is opened unchanged,
// and the next save keeps them: 20002.80 zł net at 23 % is 24603.44 gross at the save, the open
// and the showing alike.
TEST_F(ProjectCommandsTest, OpenedLoanAmountsComeBackAsSaved) {
  TypeLoanAmountsInTheShownWindow();
  const Ui::TWinKoszty& k = WinKoszty->ui();
  const std::string saved = Write("kredyt.xml");

  dialogs.ExpectOpenFile(QString::fromStdString(dir_.File("kredyt.xml")));
  files::OpenProject(*Form1);
  WinKoszty->show();
  WinKoszty->hide();
  EXPECT_EQ(k.ESumaBrutto->text(), "24603.44");
  EXPECT_EQ(k.KosztyKwalifikowane->text(), "15000");
  EXPECT_EQ(k.WysokoscKredytu->text(), "14000");
  EXPECT_EQ(Write("znowu.xml"), saved);
}

// A refused file changes nothing and the status bar never reports a read: neither its own nor
// the earlier one of another file.
TEST_F(ProjectCommandsTest, FailedOpenLeavesTheFlagsAndReportsNoRead) {
  dialogs.ExpectOpenFile(QString::fromStdString(project_test::GoldenPath(Design::HotWater)));
  files::OpenProject(*Form1);
  ASSERT_EQ(Status(), QString::fromUtf8("Plik hot_water.xml został pomyślnie wczytany"));
  SetOptionalSectionsOn();
  Engine.ProjectLoaded = 0;
  dialogs.ExpectOpenFile(QString::fromStdString(dir_.Write("zly.xml", Damaged())));
  dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
  files::OpenProject(*Form1);
  ExpectOptionalSections(1);
  EXPECT_EQ(Engine.ProjectLoaded, 0);
  EXPECT_FALSE(Status().contains(QString::fromUtf8("pomyślnie")));
}

// A refused save is reported in its box, and the status bar never reports a save: neither its own
// nor the earlier one of another file.
TEST_F(ProjectCommandsTest, SaveWritesTheChosenFileAndReportsIt) {
  Prepare(Design::HotWater);
  dialogs.ExpectSaveFile(std::nullopt);
  files::SaveProject(*Form1);
  EXPECT_EQ(Status(), "poprzedni");

  dialogs.ExpectSaveFile(QString::fromStdString(dir_.File("projekt")));
  files::SaveProject(*Form1);
  EXPECT_EQ(dialogs.FileDialogs().at(1).filter, "XML Files (*.xml)|*.xml");
  EXPECT_EQ(ReadFileBytes(dir_.File("projekt.xml")), Golden(Design::HotWater));
  EXPECT_EQ(Status(), QString::fromUtf8("Plik projekt.xml został pomyślnie zapisany"));

  namespace fs = std::filesystem;
  const std::string readOnly = dir_.Write("tylko-do-odczytu.xml", "stary projekt");
  fs::permissions(readOnly,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The box says why, so that the user knows what to mend.
  const struct {
    std::string target;
    const char* reason;
  } refusals[] = {{readOnly, "plik jest tylko do odczytu"},
                  {dir_.File("brak/projekt.xml"), "folder nie istnieje"}};
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.target);
    dialogs.ExpectSaveFile(QString::fromStdString(dir_.File("projekt.xml")));
    files::SaveProject(*Form1);
    ASSERT_EQ(Status(), QString::fromUtf8("Plik projekt.xml został pomyślnie zapisany"));
    dialogs.ExpectSaveFile(QString::fromStdString(refusal.target));
    dialogs.ExpectBox("UWAGA !!!",
                      QString::fromUtf8("Nie udało się zapisać danych do pliku.\nNie można "
                                        "zapisać pliku ") +
                          QString::fromStdString(refusal.target) + ": " +
                          QString::fromUtf8(refusal.reason),
                      platform::Icon::Warning);
    files::SaveProject(*Form1);
    EXPECT_EQ(Status(), "");
  }
  EXPECT_EQ(ReadFileBytes(readOnly), "stary projekt");
}

TEST_F(ProjectCommandsTest, SaveAsDefaultWritesDefaultXmlOrSaysItCouldNot) {
  Prepare(Design::HeatingPool);
  files::SaveDefaultSettings();
  EXPECT_EQ(ReadFileBytes(dir_.File("default.xml")), Golden(Design::HeatingPool));

  std::filesystem::remove(dir_.File("default.xml"));
  std::filesystem::create_directory(dir_.File("default.xml"));  // cannot be replaced by a file
  dialogs.ExpectBox("UWAGA !!!",
                    QString::fromUtf8("Nie udało się zapisać domyślnych ustawień.\nNie można "
                                      "zapisać pliku default.xml: w tym miejscu jest folder"),
                    platform::Icon::Warning);
  files::SaveDefaultSettings();
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("default.xml")));
}

TEST_F(ProjectCommandsTest, FactoryRestoreAnsweredNoDoesNothing) {
  dir_.Write("default.xml", "moje ustawienia");
  dir_.Write("default_fabryczne.xml", Golden(Design::HotWater));
  dialogs.ExpectBox("Uwaga",
                    QString::fromUtf8("Czy jesteś pewien, że chcesz zmienić zapisane dane? "),
                    platform::Icon::Question, platform::Buttons::YesNo, platform::Answer::No);
  files::RestoreFactorySettings(*Form1);
  EXPECT_EQ(ReadFileBytes(dir_.File("default.xml")), "moje ustawienia");
  EXPECT_EQ(Engine.ProjectLoaded, 0);
}

// The user's defaults are replaced only by factory settings that were read.
TEST_F(ProjectCommandsTest, FactoryRestoreKeepsTheDefaultsWhenTheFactoryFileIsMissingOrDamaged) {
  dir_.Write("default.xml", "moje ustawienia");
  SetOptionalSectionsOn();
  const QString question =
      QString::fromUtf8("Czy jesteś pewien, że chcesz zmienić zapisane dane? ");
  dialogs.ExpectBox("Uwaga", question, platform::Icon::Question, platform::Buttons::YesNo,
                    platform::Answer::Yes);
  dialogs.ExpectPlain(QString::fromUtf8("Błąd wczytywania pliku z danymi fabrycznymi"));
  files::RestoreFactorySettings(*Form1);
  EXPECT_EQ(ReadFileBytes(dir_.File("default.xml")), "moje ustawienia");

  dir_.Write("default_fabryczne.xml", Damaged());
  dialogs.ExpectBox("Uwaga", question, platform::Icon::Question, platform::Buttons::YesNo,
                    platform::Answer::Yes);
  dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
  dialogs.ExpectPlain(QString::fromUtf8("Błąd podczas przywracania danych "));
  files::RestoreFactorySettings(*Form1);
  EXPECT_EQ(ReadFileBytes(dir_.File("default.xml")), "moje ustawienia");
  ExpectOptionalSections(1);
}

// The factory settings hold no service life: the one of the design before goes, in the design, the
// cost window and the new defaults alike.
TEST_F(ProjectCommandsTest, FactoryRestoreReadsTheFactoryFileAndMakesItTheDefaults) {
  Prepare(Design::HotWater);
  dir_.Write("default_fabryczne.xml", Golden(Design::HotWater));
  dir_.Write("default.xml", "moje ustawienia");
  SetOptionalSectionsOn();
  Engine.KatGamma = 10;
  WinKoszty->show();
  Retype(WinKoszty->ui().ElataEksploatacji, "20");
  WinKoszty->hide();
  ASSERT_EQ(Engine.Sheet.At(costs::Field::ServiceLife).text, "20");
  dialogs.ExpectBox("Uwaga",
                    QString::fromUtf8("Czy jesteś pewien, że chcesz zmienić zapisane dane? "),
                    platform::Icon::Question, platform::Buttons::YesNo, platform::Answer::Yes);
  files::RestoreFactorySettings(*Form1);
  ExpectOptionalSections(0);
  EXPECT_EQ(Engine.KatGamma, -30.0f);
  EXPECT_EQ(Form1->ui().EGamma->text(), "-30");
  EXPECT_EQ(Engine.Costs.IleCzasEksploatacji, 0.0f);
  EXPECT_EQ(Engine.Sheet.At(costs::Field::ServiceLife).text, "");
  EXPECT_EQ(WinKoszty->ui().ElataEksploatacji->text(), "");
  EXPECT_EQ(ReadFileBytes(dir_.File("default.xml")), Golden(Design::HotWater));
}

TEST_F(ProjectCommandsTest, FirstShowingReadsTheDefaultSettings) {
  dialogs.ExpectPlain(QString::fromUtf8("Błąd wczytywania pliku z danymi domyślnymi"));
  files::ReadDefaultSettings(*Form1);
  EXPECT_EQ(Engine.ProjectLoaded, 0);

  dir_.Write("default.xml", Damaged());
  dialogs.ExpectBox("Uwaga", kReadError, platform::Icon::Warning);
  dialogs.ExpectPlain(QString::fromUtf8("Błąd podczas wczytywania domyślnych danych "));
  files::ReadDefaultSettings(*Form1);
  EXPECT_EQ(Engine.ProjectLoaded, 0);

  dir_.Write("default.xml", Golden(Design::HeatingPool));
  files::ReadDefaultSettings(*Form1);
  EXPECT_EQ(Engine.ProjectLoaded, 1);
  EXPECT_EQ(Engine.CWUCO, 1);
  EXPECT_TRUE(Form1->ui().CheckBasen->isChecked());
  EXPECT_TRUE(Form1->ui().CheckPrzeslona->isChecked());
  EXPECT_EQ(Form1->ui().PowDomu->text(), "12346");
  EXPECT_EQ(Form1->ui().BasenSzerokosc->text(), "4.5");
  EXPECT_EQ(Form1->ui().ComboWspKrotnosci->currentText(), "2.25");
  EXPECT_EQ(Form1->ui().ComboSrednicaPrzewodu->currentText(), "22");
}

// A value in a list is picked; a value no item holds is shown as it stands, so that the next
// compute reads back what the design holds.
TEST_F(ProjectCommandsTest, RefreshShowsListValuesAsTheDesignHoldsThem) {
  struct Case {
    float factor;
    int32_t diameter;
    int32_t from, to;
    int factorIndex, diameterIndex, fromIndex, toIndex;
    const char *factorText, *diameterText, *fromText, *toText;
  };
  const Case cases[] = {
      {1.0f, 12, 4, 8, 0, 0, 0, 4, "1.0", "12", "05", "09"},
      {3.0f, 35, 7, 4, 8, 6, 3, 0, "3.0", "35", "08", "05"},
      {1.3f, 16, 8, 9, -1, -1, -1, -1, "1.3", "16", "09", "10"},
      {2.75f, 30, 0, 11, 7, 5, -1, -1, "2.75", "30", "01", "12"},
  };
  Engine.Basen = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factorText);
    Engine.WspolczynnikKrotnosci = c.factor;
    Engine.SrednicaPrzewodu = c.diameter;
    Engine.BasenOd = c.from;
    Engine.BasenDo = c.to;
    ShowAsOpened();
    auto& ui = Form1->ui;
    EXPECT_EQ(ui().ComboWspKrotnosci->currentIndex(), c.factorIndex);
    EXPECT_EQ(ui().ComboWspKrotnosci->currentText(), c.factorText);
    EXPECT_EQ(ui().ComboSrednicaPrzewodu->currentIndex(), c.diameterIndex);
    EXPECT_EQ(ui().ComboSrednicaPrzewodu->currentText(), c.diameterText);
    EXPECT_EQ(ui().basenOD->currentIndex(), c.fromIndex);
    EXPECT_EQ(ui().basenOD->currentText(), c.fromText);
    EXPECT_EQ(ui().basenDO->currentIndex(), c.toIndex);
    EXPECT_EQ(ui().basenDO->currentText(), c.toText);
  }
}

// A hand-edited file is held to what a place can have, by the location editor's rule and in its
// words: it opens whole, as it is, with the editor's warning for the first value no place has, and
// the compute refuses it with that warning, computing nothing; a save writes the value back.
TEST_F(ProjectCommandsTest, AnOpenedClimateNoPlaceHasIsNamedAndNotComputed) {
  const struct {
    const char* name;
    const char* field;   // the file's field, in the location section
    const char* before;  // its text in the file
    const char* edited;
    const char* message;
  } cases[] = {
      {"a February insolation of -0.5", "Naslonecznienie_2", "30", "-0.5",
       "Wartość „-0.5” w polu „Nasłonecznienie w [kWh/m2], Luty” jest ujemna: nasłonecznienie "
       "nie może być mniejsze od 0.\nProszę wprowadzić poprawną wartość"},
      {"a July mean of 61.5 °C", "Temperatura_7", "8.5", "61.5",
       "Wartość „61.5” w polu „Temperatura w [C], Lipiec” jest poza zakresem od -90 do 60 °C: "
       "żadne miejsce nie ma takiej średniej temperatury miesiąca.\nProszę wprowadzić poprawną "
       "wartość"},
      {"720.25 sunshine hours in June", "Uslonecznienie_6", "141.25", "720.25",
       "Wartość „720.25” w polu „Usłonecznienie w godzinach, Czerwiec” jest poza zakresem od 0 "
       "do 720 godzin, jakie ma ten miesiąc.\nProszę wprowadzić poprawną wartość"},
      {"a latitude of 70.5", "Szerokosc_geograficzna", "50.060001373291", "70.5",
       "Wartość „70.5” w polu „Szerokość geograficzna” jest poza zakresem metody obliczeń: w "
       "niektórych miesiącach panuje tam dzień lub noc polarna.\nProszę wprowadzić szerokość "
       "geograficzną miejsca położonego bliżej równika."},
      // Its tangent is that of -60: beyond the poles all the same.
      {"a latitude of 120", "Szerokosc_geograficzna", "50.060001373291", "120",
       "Wartość „120” w polu „Szerokość geograficzna” jest poza zakresem od -90° do 90°: żadne "
       "miejsce nie ma takiej szerokości geograficznej.\nProszę wprowadzić poprawną wartość"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = Golden(Design::TwoTanksCirculation);
    const std::string field = std::string("<field name=\"") + c.field + "\">";
    const size_t at = bytes.find(field + c.before + "<");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at + field.size(), std::strlen(c.before), c.edited);
    const std::string path = dir_.Write("edited.xml", bytes);
    const QString message = QString::fromUtf8(c.message);

    dialogs.ExpectOpenFile(QString::fromStdString(path));
    dialogs.ExpectBox(QString::fromUtf8("Ostrzeżenie"), message, platform::Icon::Warning);
    files::OpenProject(*Form1);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Status(), QString::fromUtf8("Plik edited.xml został pomyślnie wczytany"));
    // Nothing of the file is lost, changed or rewritten.
    EXPECT_EQ(Engine.SelectedTank2->Model, "SGW(S) 200");
    EXPECT_EQ(Engine.Naslonecznienie[1],
              std::string(c.field) == "Naslonecznienie_2" ? -0.5f : 30.0f);
    EXPECT_EQ(ReadFileBytes(path), bytes);

    Retype(Form1->ui().EGamma, "30");  // the file's -30 is refused by the compute
    dialogs.ExpectBox(QStringLiteral("Komunikat"), message, platform::Icon::Warning);
    Form1->BitBtn2Click();
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_FALSE(Form1->ui().BitBtn3->isEnabled());
    EXPECT_EQ(Engine.AnnualHotWaterSolarEnergy, 0.0f);

    const std::string saved = dir_.File("saved.xml");
    ASSERT_EQ(Engine.WriteProjectFile(saved), 1);
    EXPECT_NE(ReadFileBytes(saved).find(field + c.edited + "<"), std::string::npos);
  }
}

// Showing the cost window changes nothing of the design: shown and hidden twice, each golden
// design keeps its sheet and its items, and a save writes the bytes of the one before.
TEST_F(ProjectCommandsTest, ShowingTheCostWindowChangesNeitherTheDesignNorASave) {
  for (Design design : {Design::HotWater, Design::TwoTanksCirculation, Design::HeatingPool}) {
    SCOPED_TRACE(project_test::GoldenName(design));
    dialogs.ExpectOpenFile(QString::fromStdString(project_test::GoldenPath(design)));
    files::OpenProject(*Form1);
    const std::string saved = Write("przed.xml");
    const costs::CostSheet sheet = Engine.Sheet;
    const float collectors = Engine.CenaKolektory;
    for (int showing = 0; showing < 2; ++showing) {
      WinKoszty->show();
      WinKoszty->hide();
    }
    EXPECT_TRUE(Engine.Sheet == sheet);
    EXPECT_EQ(Engine.CenaKolektory, collectors);
    EXPECT_EQ(Write("po.xml"), saved);
  }
}

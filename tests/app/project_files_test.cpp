// Projects opened, saved and restored through the main window's commands as the user gives them,
// one after another in one run: an open takes nothing from the project shown before, the factory
// settings keep nothing of it, and a refused save reports no save.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/windows.h"
#include "economics/Armatura.h"
#include "economics/kalkulatorEkologiczny.h"
#include "economics/koszt.h"
#include "main/izolacja.h"
#include "main/vindargast.h"
#include "main/vindargast_files.h"
#include "recording_dialogs.h"
#include "report/raport.h"
#include "started_program.h"
#include "temp_dir.h"

namespace {

// Replaces what the user typed into an edit, key by key; an empty text empties it.
void TypeOver(QLineEdit* edit, const char* text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

class ProjectFilesTest : public StartedWithDefaultsTest {
 protected:
  std::string Save(const std::string& name) {
    dialogs_.files.push_back(QString::fromStdString(folder_.File(name)));
    files::SaveProject(*Form1);
    return ReadFileBytes(folder_.File(name));
  }
  void Open(const std::string& name) {
    dialogs_.files.push_back(QString::fromStdString(folder_.File(name)));
    files::OpenProject(*Form1);
    ASSERT_EQ(Form1->StatusText(0), QString::fromStdString("Plik " + name) +
                                        QString::fromUtf8(" został pomyślnie wczytany"));
  }
  // Shows the cost window and the report options, as the user looks at them, and closes them.
  static void LookAtCostsAndReport() {
    Form1->BitBtn2Click();  // the cost window shows what a compute gives
    WinKoszty->show();
    WinKoszty->hide();
    WinRaport->show();
    WinRaport->hide();
  }

  AgreeingDialogs dialogs_;
};

// Project B, saved from the start's design with the VAT edit emptied, no service life and no report
// text remembered, opened after project A (20 years, VAT 8 %, its name remembered) opens as B:
// saved again, it gives B's file byte for byte.
TEST_F(ProjectFilesTest, AProjectOpenedAfterAnotherSavesBackToItsOwnFile) {
  const Ui::TWinKoszty& k = WinKoszty->ui();
  const Ui::TWinRaport& r = WinRaport->ui();
  WinKoszty->show();
  TypeOver(k.ElataEksploatacji, "");
  TypeOver(k.Evat, "");
  WinKoszty->hide();
  const std::string b = Save("b.xml");
  ASSERT_EQ(b.find("Stawka_Vat"), std::string::npos);
  ASSERT_EQ(b.find("Czas_eksploatacji"), std::string::npos);

  WinKoszty->show();
  TypeOver(k.Evat, "8");
  TypeOver(k.ElataEksploatacji, "20");
  WinKoszty->hide();
  WinRaport->show();
  TypeOver(r.ENazwaProjektu, "Dom Kowalskich");
  r.CheckBox1->click();
  WinRaport->hide();
  const std::string a = Save("a.xml");
  ASSERT_NE(a.find("Dom Kowalskich"), std::string::npos);

  Open("a.xml");
  LookAtCostsAndReport();
  ASSERT_EQ(k.ElataEksploatacji->text(), "20");
  ASSERT_EQ(k.Evat->text(), "8");
  Open("b.xml");
  EXPECT_EQ(Engine.Costs.IleCzasEksploatacji, 0.0f);
  EXPECT_EQ(k.ElataEksploatacji->text(), "");
  EXPECT_EQ(k.Evat->text(), "");
  EXPECT_EQ(r.ENazwaProjektu->text(), "");
  EXPECT_FALSE(r.CheckBox1->isChecked());
  EXPECT_EQ(Save("b-znowu.xml"), b);
  // Nothing of A comes back when the windows are shown.
  LookAtCostsAndReport();
  EXPECT_EQ(Engine.Costs.IleCzasEksploatacji, 0.0f);
  EXPECT_EQ(k.Evat->text(), "");
  EXPECT_EQ(r.ENazwaProjektu->text(), "");
}

// The factory settings hold no service life: a restore after a project with one leaves none, and
// the new defaults are the factory settings as they stand.
TEST_F(ProjectFilesTest, TheFactorySettingsKeepNoServiceLifeOfTheProjectBefore) {
  const QLineEdit* life = WinKoszty->ui().ElataEksploatacji;
  WinKoszty->show();
  TypeOver(WinKoszty->ui().ElataEksploatacji, "20");
  WinKoszty->hide();
  Save("a.xml");
  Open("a.xml");
  LookAtCostsAndReport();
  ASSERT_EQ(Engine.Costs.IleCzasEksploatacji, 20.0f);
  ASSERT_EQ(life->text(), "20");

  files::RestoreFactorySettings(*Form1);
  EXPECT_EQ(Engine.Costs.IleCzasEksploatacji, 0.0f);
  EXPECT_EQ(life->text(), "");
  EXPECT_EQ(ReadFileBytes(folder_.File("default.xml")),
            ReadFileBytes(folder_.File("default_fabryczne.xml")));
}

// A project with both subsidies ticked, opened after the factory settings: no window reacts in the
// middle of the open; the cost window, shown with both ticked, warns once.
TEST_F(ProjectFilesTest, TwoSubsidiesOfAnOpenedProjectAreWarnedOfAtTheCostWindowsShowing) {
  const Ui::TWinKoszty& k = WinKoszty->ui();
  const QString twoSubsidies =
      QString::fromUtf8("Wykonujesz obliczenia dla dwóch dotacji jednocześnie!");
  const auto warnings = [&] {
    return std::count_if(dialogs_.boxes.begin(), dialogs_.boxes.end(),
                         [&](const platform::BoxRequest& box) { return box.text == twoSubsidies; });
  };
  WinKoszty->show();
  k.CheckKredyt->click();
  k.CheckDotacjaNFOSIGW->click();
  WinKoszty->hide();
  ASSERT_EQ(warnings(), 1);
  Save("dwie.xml");
  files::RestoreFactorySettings(*Form1);
  ASSERT_FALSE(k.CheckKredyt->isChecked());
  ASSERT_FALSE(k.CheckDotacjaNFOSIGW->isChecked());

  dialogs_.boxes.clear();
  Open("dwie.xml");
  EXPECT_EQ(warnings(), 0);
  EXPECT_TRUE(k.CheckKredyt->isChecked());
  EXPECT_TRUE(k.CheckDotacjaNFOSIGW->isChecked());
  WinKoszty->show();
  WinKoszty->hide();
  EXPECT_EQ(warnings(), 1);
  WinKoszty->show();
  WinKoszty->hide();
  EXPECT_EQ(warnings(), 1);
}

// A save refused (a file marked read-only) leaves no word of an earlier save in the status bar.
TEST_F(ProjectFilesTest, ARefusedSaveReportsNoSave) {
  Save("a.xml");
  ASSERT_EQ(Form1->StatusText(0), QString::fromUtf8("Plik a.xml został pomyślnie zapisany"));
  namespace fs = std::filesystem;
  folder_.Write("tylko-do-odczytu.xml", "stary projekt");
  const std::string readOnly = folder_.File("tylko-do-odczytu.xml");
  fs::permissions(readOnly,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(Save("tylko-do-odczytu.xml"), "stary projekt");
  EXPECT_EQ(Form1->StatusText(0), "");
  ASSERT_FALSE(dialogs_.boxes.empty());
  EXPECT_TRUE(dialogs_.boxes.back().text.startsWith(
      QString::fromUtf8("Nie udało się zapisać danych do pliku.\n")));
  EXPECT_TRUE(
      dialogs_.boxes.back().text.endsWith(QString::fromUtf8(": plik jest tylko do odczytu")));
}

}  // namespace

// Writing the report changes nothing: a project saved, the report written with every chapter while
// the cost window was never shown, and saved again gives the same bytes; neither builds the cost,
// fittings, calculator or insulation window. An older coal file whose efficiency was stored
// for its own heating type keeps it (99 became the catalogue's 70 once the report was written).
TEST_F(ProjectFilesTest, WritingTheReportChangesNothing) {
  Form1->BitBtn2Click();  // the compute
  const std::string start = Save("start.xml");
  // The start's design holds no service life.
  ASSERT_EQ(start.find("<Czas_eksploatacji>"), std::string::npos);
  // A field's text replaced wherever the file holds it.
  const auto replaced = [](std::string text, const std::string& name, const std::string& value) {
    const std::string open = "<field name=\"" + name + "\">";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
      const size_t end = text.find('<', at + open.size());
      text.replace(at + open.size(), end - at - open.size(), value);
    }
    return text;
  };
  const auto write = [this](const char* name, const std::string& text) {
    std::ofstream(folder_.File(name), std::ios::binary) << text;
  };
  // Coal chosen in the calculator beside the cost window's electricity data, and coal's own.
  const std::string coal =
      replaced(replaced(start, "Typ_ogrzewania", "1"), "Sprawnosc_procesu", "99");
  write("coal-electricity.xml", replaced(coal, "Nazwa_paliwa", "0"));
  write("coal.xml", replaced(coal, "Nazwa_paliwa", "1"));

  for (const char* name : {"start.xml", "coal-electricity.xml", "coal.xml"}) {
    SCOPED_TRACE(name);
    Open(name);
    Form1->BitBtn2Click();
    // (The compute still builds the cost window and the calculator to enable their buttons.)
    const bool built[2] = {WinKoszty->ui.Built(), WinKalkulatorEkologiczny->ui.Built()};
    const std::string before = Save("before.xml");
    WinRaport->ui.Build();
    for (QCheckBox* chapter : {WinRaport->ui().CheckObliczenia, WinRaport->ui().CheckInformacje,
                               WinRaport->ui().CheckZwrot, WinRaport->ui().CheckWykresy})
      chapter->setChecked(true);
    dialogs_.files.push_back(QString::fromStdString(folder_.File("raport.pdf")));
    WinRaport->BitGenerujClick();
    ASSERT_TRUE(std::filesystem::exists(folder_.File("raport.pdf")));
    std::filesystem::remove(folder_.File("raport.pdf"));
    EXPECT_EQ(Save("after.xml"), before);
    // Neither the save nor the report builds a window whose inputs they read.
    EXPECT_EQ(WinKoszty->ui.Built(), built[0]);
    EXPECT_EQ(WinKalkulatorEkologiczny->ui.Built(), built[1]);
    EXPECT_FALSE(WinArmatura->ui.Built());
    EXPECT_FALSE(WinIzolacja->ui.Built());
  }
}

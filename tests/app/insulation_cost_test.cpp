// The pipe insulation's costs follow the pipe lengths as the user sets them after choosing an
// insulation: in the insulation window's "Razem", the saved project and the project opened again,
// and, with a device set's price, in the cost window's total and the report's payback page.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "app/windows.h"
#include "economics/koszt.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"
#include "main/izolacja.h"
#include "main/vindargast.h"
#include "main/vindargast_files.h"
#include "online/OpenZestaw.h"
#include "platform/cellgrid_qt.h"
#include "recording_dialogs.h"
#include "report/raport.h"
#include "report/raport_chapters.h"
#include "started_program.h"
#include "temp_dir.h"

namespace {

class ProgramInsulationCostTest : public StartedWithDefaultsTest {
 protected:
  // The user types a pipe length over the one in the main window's edit.
  static void TypeLength(QLineEdit* edit, const char* metres) {
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(metres));
    ASSERT_EQ(edit->text(), QString::fromUtf8(metres));
  }

  // The insulation window as the user opens it, and its outdoor "Razem".
  static std::string OutdoorTotal() {
    WinIzolacja->show();
    const std::string text = WinIzolacja->ui().Label1->text().toStdString();
    WinIzolacja->hide();
    return text;
  }

  // The outdoor thickness in row `row` of the window's list, at the price per metre `price`.
  static void ChooseOutdoorThickness(int row, const char* price) {
    WinIzolacja->show();
    ASSERT_EQ(platform::Cell(WinIzolacja->ui().StringGrid1, 1, row), price);
    WinIzolacja->ui().StringGrid1->setCurrentCell(row, 0);
    WinIzolacja->hide();
  }

  static std::string FileText(const std::string& path) { return ReadFileBytes(path); }
  // An amount as the window writes money, in the system's currency format.
  static std::string Money(double zl) { return MoneyText(zl, DotFormatSettings); }

  AgreeingDialogs dialogs_;
};

// 8.90 zł/m chosen with 1 m of outdoor pipe, then 6 m: "Razem" 53.40 and the file 53.4; opened
// again after another length, the file's 6 m and 53.40 come back, and 7 m cost 62.30 at the
// catalogue's price.
TEST_F(ProgramInsulationCostTest, TheCostsFollowThePipeLengthsIntoTheProjectFileAndBack) {
  QLineEdit* outdoor = Form1->ui().EDlugoscPrzewZew;
  TypeLength(outdoor, "1");
  WinIzolacja->show();
  QComboBox* kinds = WinIzolacja->ui().ComboWyborIzolacji;
  kinds->setCurrentIndex(0);
  emit kinds->activated(0);
  WinIzolacja->hide();
  ChooseOutdoorThickness(1, "8.90");  // 13 mm of the first kind at 18 mm
  EXPECT_EQ(OutdoorTotal(), Money(8.90));

  TypeLength(outdoor, "6");
  EXPECT_EQ(OutdoorTotal(), Money(53.40));
  EXPECT_EQ(Engine.InsulationCost, 53.4f);  // no indoor thickness chosen since the kind
  dialogs_.files.push_back(QString::fromStdString(folder_.File("projekt.xml")));
  files::SaveProject(*Form1);
  const std::string saved = FileText(folder_.File("projekt.xml"));
  EXPECT_NE(saved.find("<field name=\"Cena_izolacji_zew\">53.4</field>"), std::string::npos);
  EXPECT_NE(saved.find("<field name=\"Cena_izolacji\">53.4</field>"), std::string::npos);

  TypeLength(outdoor, "2");
  EXPECT_EQ(OutdoorTotal(), Money(17.80));
  dialogs_.files.push_back(QString::fromStdString(folder_.File("projekt.xml")));
  files::OpenProject(*Form1);
  EXPECT_EQ(outdoor->text(), "6");
  EXPECT_EQ(OutdoorTotal(), Money(53.40));
  TypeLength(outdoor, "7");
  EXPECT_EQ(OutdoorTotal(), Money(62.30));
  // Saved and opened again unchanged, it is the same file.
  TypeLength(outdoor, "6");
  dialogs_.files.push_back(QString::fromStdString(folder_.File("znowu.xml")));
  files::SaveProject(*Form1);
  EXPECT_EQ(FileText(folder_.File("znowu.xml")), saved);
}

// A set's price covers its own insulation; a thickness chosen after the set counts on top of it,
// and the cost window's total and the report's net total follow its cost when the pipes change.
TEST_F(ProgramInsulationCostTest, TheSetPriceTotalAndTheReportFollowTheInsulationCosts) {
  WinOpenZestaw->LoadSetIntoDesign(QString::fromUtf8(VINDARGAST_FIXTURES "/sets/one_tank_set.xml"));
  ASSERT_EQ(Engine.SetPriceMode, 1);
  EXPECT_EQ(Engine.InsulationCost, 0.0f);
  EXPECT_EQ(Engine.SelectedInsulation->CenaIzolacjiZew, 0.0f);  // none of the design before
  QLineEdit* outdoor = Form1->ui().EDlugoscPrzewZew;
  TypeLength(outdoor, "1");
  ChooseOutdoorThickness(2, "8.90");  // 19 mm of the set's insulation at 18 mm
  ASSERT_EQ(Engine.SetPriceMode, 1);
  EXPECT_EQ(Engine.InsulationCost, 8.9f);
  WinKoszty->show();
  const QString withOneMetre = WinKoszty->ui().ESumaKoszt->text();
  WinKoszty->hide();

  TypeLength(outdoor, "6");
  EXPECT_EQ(Engine.InsulationCost, 53.4f);
  const std::string total = money::Text(Engine.NetTotal());  // in grosze, not through a float
  EXPECT_EQ(WinKoszty->ui().ESumaKoszt->text().toStdString(), total);
  EXPECT_NE(WinKoszty->ui().ESumaKoszt->text(), withOneMetre);
  EXPECT_EQ(CurrentPaybackTexts().ESumaKoszt, total);
}

}  // namespace

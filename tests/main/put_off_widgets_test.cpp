// Windows whose widgets wait for their first use: the creation (after the start's step before it)
// takes its device, city or values into the design at once, and the later build shows exactly what
// an eager creation showed, even when the design and the catalogues have changed in between; the
// build writes nothing of the design. Each case builds one window at once (as an eager creation
// would) and one later. The fittings window and the ecological calculator show the design itself,
// which holds all their creation set: their build shows it as it stands then.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "economics/Armatura.h"
#include "economics/fuel_table.h"
#include "economics/kalkulatorEkologiczny.h"
#include "economics/koszt.h"
#include "main/izolacja.h"
#include "main/kolektor.h"
#include "main/lokalizacja.h"
#include "main/naczynie.h"
#include "main/pompa.h"
#include "main/sterownik.h"
#include "main/zasobnik.h"
#include "project/design_notice.h"
#include "project/project_windows.h"
#include "selection_fixture.h"

namespace {

QStringList Cells(const QTableWidget* grid) {
  QStringList cells;
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int col = 0; col < grid->columnCount(); ++col) cells << platform::Cell(grid, col, row);
  return cells;
}

bool Unbuilt(const QWidget& window) {
  return window.findChildren<QWidget*>().isEmpty();
}

class PutOffWidgetsTest : public SelectionTest {};

// What a device window shows of its first panel.
struct Shown {
  QString comboText;
  int comboIndex;
  QStringList grid;
  QString memo;
};

struct DeviceCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> make;
  std::function<Shown(QDialog*)> shown;
  CCatalogueTable CCatalogues::*table;
  std::function<CUrzadzenie&()> device;
};

template <class Window, class Ui>
DeviceCase Case(const char* name, CCatalogueTable CCatalogues::*table, QComboBox* Ui::*combo,
                QTableWidget* Ui::*grid, QPlainTextEdit* Ui::*memo,
                std::function<CUrzadzenie&()> device, void (*startStep)() = nullptr) {
  return {name,
          [startStep] {
            if (startStep) startStep();
            return std::unique_ptr<QDialog>(new Window());
          },
          [combo, grid, memo](QDialog* dialog) {
            const Ui& ui = static_cast<Window*>(dialog)->ui();
            return Shown{(ui.*combo)->currentText(), (ui.*combo)->currentIndex(), Cells(ui.*grid),
                         (ui.*memo)->toPlainText()};
          },
          table, std::move(device)};
}

TEST_F(PutOffWidgetsTest, DeviceWindowsShowTheDeviceTheirCreationTook) {
  const DeviceCase cases[] = {
      Case<TWinKolektor, Ui::TWinKolektor>(
          "collector", &CCatalogues::CollectorCatalogue, &Ui::TWinKolektor::ComboWyborKolektora,
          &Ui::TWinKolektor::TabelaKolektorow, &Ui::TWinKolektor::Opis,
          []() -> CUrzadzenie& { return *Engine.SelectedCollector; }),
      Case<TWinZasobnik, Ui::TWinZasobnik>(
          "tank", &CCatalogues::TankCatalogue, &Ui::TWinZasobnik::ComboWyborZasobnika,
          &Ui::TWinZasobnik::TabelaZasobnika1, &Ui::TWinZasobnik::Opis2,
          []() -> CUrzadzenie& { return *Engine.SelectedTank; }),
      Case<TWinSterownik, Ui::TWinSterownik>(
          "controller", &CCatalogues::ControllerCatalogue, &Ui::TWinSterownik::ComboWyborSterownika,
          &Ui::TWinSterownik::TabelaSterownikow, &Ui::TWinSterownik::Opis,
          []() -> CUrzadzenie& { return *Engine.SelectedController; }),
      Case<TWinNaczynie, Ui::TWinNaczynie>("vessel", &CCatalogues::VesselCatalogue,
                                           &Ui::TWinNaczynie::ComboWyborNaczynia,
                                           &Ui::TWinNaczynie::TabelaNaczyn, &Ui::TWinNaczynie::Opis,
                                           []() -> CUrzadzenie& { return *Engine.SelectedVessel; }),
      Case<TWinPompa, Ui::TWinPompa>("pump", &CCatalogues::PumpCatalogue,
                                     &Ui::TWinPompa::ComboWyborPompy, &Ui::TWinPompa::TabelaPomp,
                                     &Ui::TWinPompa::Opis,
                                     []() -> CUrzadzenie& { return *Engine.SelectedPump; }),
      Case<TWinIzolacja, Ui::TWinIzolacja>(
          "insulation", &CCatalogues::InsulationCatalogue, &Ui::TWinIzolacja::ComboWyborIzolacji,
          &Ui::TWinIzolacja::TabelaIzolacja, &Ui::TWinIzolacja::Opis1,
          []() -> CUrzadzenie& { return *Engine.SelectedInsulation; },
          [] { start::StartInsulation(TSelectionWindow::Notifier); }),
  };
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptedDialogs dialogs;
    std::unique_ptr<QDialog> eager = c.make();
    const Shown expected = c.shown(eager.get());
    std::unique_ptr<QDialog> later = c.make();
    ASSERT_TRUE(Unbuilt(*later));
    const std::string model = c.device().Model;

    // The design and the catalogue move on before the window is first used.
    c.device().Model = "inny model";
    c.device().Opis = "inny opis";
    CCatalogueTable& table = Catalogues.*c.table;
    for (std::string& cell : table.Rows[0]) cell = "zmienione";

    const Shown shown = c.shown(later.get());
    EXPECT_EQ(shown.comboText, expected.comboText);
    EXPECT_EQ(shown.comboIndex, expected.comboIndex);
    EXPECT_EQ(shown.grid, expected.grid);
    EXPECT_EQ(shown.memo, expected.memo);
    EXPECT_TRUE(shown.grid.contains(QString::fromStdString(model)));
    // The build wrote nothing of the design.
    EXPECT_EQ(c.device().Model, "inny model");
  }
}

TEST_F(PutOffWidgetsTest, LocationWindowShowsTheCityItsCreationTook) {
  platform::ScriptedDialogs dialogs;
  TWinLokalizacja eager;
  const QStringList city = Cells(eager.ui().TblMiasto);
  const QStringList months = Cells(eager.ui().TblLokalizacja);
  const QString name = eager.ui().ComboWyborLokalizacji->currentText();

  TWinLokalizacja later;
  ASSERT_TRUE(Unbuilt(later));
  EXPECT_EQ(Engine.IDMiasta, ReadInt(Catalogues.CityCatalogue.Rows[0][0]));
  EXPECT_EQ(Text(Form1->ui().Label49), name.toStdString());
  Engine.Temperatura[0] = -40;
  Catalogues.CityCatalogue.Rows[0][1] = "Nowa nazwa";

  EXPECT_EQ(Cells(later.ui().TblMiasto), city);
  EXPECT_EQ(Cells(later.ui().TblLokalizacja), months);
  EXPECT_EQ(later.ui().ComboWyborLokalizacji->currentIndex(), 0);
  EXPECT_EQ(later.ui().ComboWyborLokalizacji->currentText(), name);
  EXPECT_FLOAT_EQ(Engine.Temperatura[0], -40);
}

TEST_F(PutOffWidgetsTest, InsulationWindowListsTheThicknessesOfItsCreationAndLaterDiameters) {
  platform::ScriptedDialogs dialogs;
  StartInsulation();
  TWinIzolacja eager;
  const QStringList outdoor = Cells(eager.ui().StringGrid1);
  const QStringList indoor = Cells(eager.ui().StringGrid2);
  ASSERT_GT(outdoor.size(), 2);

  StartInsulation();
  TWinIzolacja later;
  WinIzolacja = &later;
  struct Unset {
    ~Unset() { WinIzolacja = nullptr; }
  } unset;
  ASSERT_TRUE(Unbuilt(later));
  // Another diameter picked in the main window reaches the grid's cell, but the thicknesses
  // stay those the creation listed.
  QComboBox* diameter = Form1->ui().ComboSrednicaPrzewodu;
  const int other = diameter->currentIndex() == 0 ? 1 : 0;
  diameter->setCurrentIndex(other);
  Form1->ComboSrednicaPrzewoduSelect();
  ASSERT_TRUE(Unbuilt(later));

  EXPECT_EQ(Cells(later.ui().StringGrid1), outdoor);
  EXPECT_EQ(Cells(later.ui().StringGrid2), indoor);
  EXPECT_EQ(platform::Cell(later.ui().TabelaIzolacja, 1, 5), diameter->itemText(other));
}

// A project opened between the creation and the first use: the build shows its field, not the
// creation's, and writes nothing of it.
TEST_F(PutOffWidgetsTest, FittingsWindowBuildsWithTheDesignAsItStandsAndWritesNothing) {
  platform::ScriptedDialogs dialogs;
  // Two rows of three collectors in series, each of 70 l/h and 12 mbar.
  Engine.SelectedCollector->JednostkoweNatezenie = 70;
  Engine.SelectedCollector->JednostkoweCisnienie = 12;
  Engine.LiczbaKolektorow = 6;
  Engine.Armatura.RodzajPolaczenia = 3;
  Engine.Armatura.Szeregowo = 3;
  Engine.Armatura.Rownolegle = 2;
  ASSERT_GT(Engine.WriteProjectFile("projekt.xml"), 0);
  Engine = MakeDefaultDesign();

  start::StartFittings();
  TWinArmatura later;
  ASSERT_TRUE(Unbuilt(later));
  EXPECT_EQ(Engine.Armatura.RodzajPolaczenia, 2);
  EXPECT_EQ(Engine.Armatura.Rownolegle, 1);
  EXPECT_EQ(Engine.Armatura.Szeregowo, 1);
  ASSERT_EQ(Engine.ReadProjectFile("projekt.xml"), 1);
  ASSERT_TRUE(Unbuilt(later));
  const CFittings opened = Engine.Armatura;
  ASSERT_EQ(opened.RodzajPolaczenia, 3);

  EXPECT_TRUE(later.ui().RadioMixed->isChecked());
  EXPECT_FALSE(later.ui().RPararell->isChecked());
  EXPECT_EQ(later.ui().EKolRown->text(), "2");
  EXPECT_EQ(later.ui().EKolSzereg->text(), "3");
  // Mixed: the rows' flows add up, the drops of a row's collectors too.
  EXPECT_EQ(later.ui().ERazemNatezenie->text(), "140");
  EXPECT_EQ(later.ui().ERazemCisnienie->text(), "36");
  EXPECT_EQ(Engine.Armatura.RodzajPolaczenia, opened.RodzajPolaczenia);
  EXPECT_EQ(Engine.Armatura.Rownolegle, opened.Rownolegle);
  EXPECT_EQ(Engine.Armatura.Szeregowo, opened.Szeregowo);
}

TEST_F(PutOffWidgetsTest, FittingsCreationWarnsOfMoreCollectorsThanTheDesignHas) {
  platform::ScriptedDialogs dialogs;
  Engine.LiczbaKolektorow = 1;
  dialogs.ExpectBox("Uwaga",
                    "Liczba kolektorów w połączeniu mieszanym\nnie może być większa od wybranej "
                    "liczby kolektorów",
                    platform::Icon::Warning);
  dialogs.ExpectBox("Uwaga",
                    "Suma kolektorów w połączeniu mieszanym\nnie może być większa od wybranej "
                    "liczby kolektorów",
                    platform::Icon::Warning);
  start::StartFittings();
  TWinArmatura window;
  EXPECT_TRUE(Unbuilt(window));
}

// The fuel catalogue updated and a project opened between the creation and the first use: the
// build lists the fuels and shows the design as they stand then, and writes nothing of the design.
TEST_F(PutOffWidgetsTest, CalculatorBuildsWithTheFuelsAndTheDesignAsTheyStandAtTheBuild) {
  platform::ScriptedDialogs dialogs;
  // A project heated by the third fuel, with a factor of its own.
  Engine.Costs.TypOgrzewania = 2;
  Engine.EcologySheet.Choose(2, Catalogues.FuelCatalogue.Rows[2]);
  Engine.EcologySheet.Set(2, "1234", costs::Origin::User);
  ASSERT_GT(Engine.WriteProjectFile("projekt.xml"), 0);
  Engine = MakeDefaultDesign();

  start::StartEcologySheet();
  TWinKalkulatorEkologiczny later;
  project::Tell(project::kResults);  // no compute's results stand
  project::Tell(project::kResults);
  ASSERT_TRUE(Unbuilt(later));
  // The start gave the design the first fuel's inputs.
  EXPECT_EQ(Engine.EcologySheet.At(2).text, Catalogues.FuelCatalogue.Rows[0][5]);

  for (std::vector<std::string>& row : Catalogues.FuelCatalogue.Rows) row[1] = "Nowe " + row[1];
  ASSERT_EQ(Engine.ReadProjectFile("projekt.xml"), 1);
  ASSERT_TRUE(Unbuilt(later));
  const CVindargast2 opened = Engine;
  later.ui.Build();

  ASSERT_EQ(later.ui().ComboBox1->count(), int(Catalogues.FuelCatalogue.Rows.size()));
  for (int row = 0; row < later.ui().ComboBox1->count(); ++row)
    EXPECT_EQ(later.ui().ComboBox1->itemText(row).toStdString(),
              Catalogues.FuelCatalogue.Rows[row][1]);
  EXPECT_EQ(later.ChosenFuel(), 2);
  EXPECT_EQ(later.ui().Edit3->text(), "1234");
  EXPECT_FALSE(later.ui().Edit11->isHidden());  // the flue-gas volume of the third fuel
  EXPECT_TRUE(later.ui().Edit9->isHidden());
  EXPECT_EQ(later.ui().StaticText12->text(), "b/d");
  EXPECT_FALSE(later.ui().BitBtn1->isEnabled());
  for (int input = 0; input < ecology::kInputCount; ++input) {
    EXPECT_EQ(Engine.EcologySheet.At(input).text, opened.EcologySheet.At(input).text) << input;
    EXPECT_EQ(Engine.EcologySheet.At(input).origin, opened.EcologySheet.At(input).origin) << input;
  }
  EXPECT_EQ(Engine.Costs.TypOgrzewania, 2);

  later.show();
  EXPECT_EQ(later.ChosenFuel(), 2);
  EXPECT_EQ(later.ui().Edit3->text(), "1234");
  later.hide();
}

// The cost window's widgets show the design as it stands when they are built: what a project
// gave it and what changed since, not the values of the window's creation; the build stores
// nothing in the design.
TEST_F(PutOffWidgetsTest, CostWindowBuildsWithTheDesignAsItStandsAndStoresNothing) {
  platform::ScriptedDialogs dialogs;
  TWinKoszty window;
  ASSERT_TRUE(Unbuilt(window));
  // A project opened before the first showing.
  project::WindowUpdates read;
  read.fuelPriceGross = "250";
  read.inflation = false;
  read.vat = "8";
  read.netSum = true;
  read.loan[2] = "40";
  project::TakeCostInputs(Engine, read);
  window.ShowDesign();
  project::Tell(project::kResults);  // no compute's results stand
  ASSERT_TRUE(Unbuilt(window));
  // The design moves on: a price and an assumption of its own.
  Engine.CenaKolektory = 5;
  Engine.Sheet.Tick(costs::Option::Growth, true);
  Engine.Sheet.Type(costs::Field::Growth, "3.5");
  // Its basis follows the items, as every reader of the sheet sets it.
  Engine.Sheet.SetDesignBasis(Engine.NetTotal(), Engine.LiczbaKolektorow, Engine.CollectorArea);
  const costs::CostSheet sheet = Engine.Sheet;
  const CKoszty record = Engine.Costs;

  Ui::TWinKoszty& k = window.ui();
  EXPECT_EQ(k.EKosztZakupu->text(), "250");
  EXPECT_EQ(k.Evat->text(), "8");
  EXPECT_TRUE(k.RSumaNetto->isChecked());
  EXPECT_FALSE(k.CheckInflacja->isChecked());
  EXPECT_FALSE(k.Einflacja->isEnabled());
  EXPECT_EQ(k.ProcentDotacji->text(), "40");
  EXPECT_EQ(k.EKosztKolektora->text(), "5");
  EXPECT_TRUE(k.CheckWzrostCen->isChecked());
  EXPECT_EQ(k.ERocznyWzrostCen->text(), "3.5");
  EXPECT_TRUE(k.ERocznyWzrostCen->isEnabled());
  EXPECT_FALSE(k.BitBtn1->isEnabled());  // nothing computed to compute from
  EXPECT_TRUE(Engine.Sheet == sheet);
  EXPECT_EQ(Engine.CenaKolektory, 5.0f);
  for (const costs::RecordOption& o : costs::RecordOptions())
    EXPECT_EQ(Engine.Costs.*o.flag, record.*o.flag);
  for (const costs::RecordAssumption& a : costs::RecordAssumptions())
    EXPECT_EQ(Engine.Costs.*a.value, record.*a.value);
  EXPECT_EQ(dialogs.Pending(), 0u);
}

}  // namespace

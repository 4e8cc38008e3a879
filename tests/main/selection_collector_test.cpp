// The collector window's own copies into Engine and its efficiency chart, and what "Akceptuj"
// writes in the controller and pump windows.
#include <QPushButton>

#include "main/kolektor.h"
#include "main/pompa.h"
#include "main/sterownik.h"
#include "selection_fixture.h"

namespace {

class CollectorWindowTest : public SelectionTest {
 protected:
  // Collector row 1 with eta0 80 %, k1 4, k2 0.0147 and a price of 1000.
  void SetUp() override {
    SelectionTest::SetUp();
    std::vector<std::string>& row = Catalogues.CollectorCatalogue.Rows[1];
    row[4] = "4";
    row[5] = "0.0147";
    row[6] = "80";
    row[11] = "1000";
  }

  static bool BlackNear(const QImage& chart, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      if (QColor(chart.pixel(x, y + dy)) == QColor(Qt::black)) return true;
    return false;
  }
};

TEST_F(CollectorWindowTest, PickCopiesTheCollectorAndPricesEveryCollector) {
  platform::ScriptedDialogs dialogs;
  Engine.LiczbaKolektorow = 4;
  TWinKolektor window;
  Pick(window.ui().ComboWyborKolektora, 1);
  const CKolektor& collector = *Engine.SelectedCollector;
  EXPECT_FLOAT_EQ(Engine.CenaKolektory, 4000);
  EXPECT_FLOAT_EQ(Engine.CollectorEta0, 80);
  EXPECT_FLOAT_EQ(Engine.CollectorK1, 4);
  EXPECT_FLOAT_EQ(Engine.CollectorK2, 0.0147f);
  EXPECT_FLOAT_EQ(Engine.CollectorArea, collector.PowierzchniaKolektora);
  EXPECT_FLOAT_EQ(Engine.CollectorUnitFlow, collector.JednostkoweNatezenie);
  EXPECT_FLOAT_EQ(Engine.CollectorUnitPressureDrop, collector.JednostkoweCisnienie);
  EXPECT_FLOAT_EQ(Engine.CollectorAbsorberVolume, collector.PojemnoscAbsorbera);
  EXPECT_EQ(Text(Form1->ui().Label62), "4");
  EXPECT_EQ(Text(Form1->ui().Label63), "0.015");  // two significant digits
}

TEST_F(CollectorWindowTest, ChartShowsTheCurveAfterAPick) {
  platform::ScriptedDialogs dialogs;
  TWinKolektor window;
  EXPECT_EQ(window.ui().Edit2->text(), "800");
  // dT 50 at G 800: 0.8 - (50 / 800 x 4 + 2500 / 800 x 0.0147) = 0.50406, y = 200 - 100.
  const int x = 20 + 50, y = 200 - 100;
  EXPECT_FALSE(BlackNear(window.Chart(), x, y));
  Pick(window.ui().ComboWyborKolektora, 1);
  EXPECT_TRUE(BlackNear(window.Chart(), x, y));
  // The axes are drawn in any case.
  EXPECT_EQ(QColor(window.Chart().pixel(20, 100)), QColor(Qt::black));
}

// Every opening draws the design's collector, also one that a project, a set or the defaults
// brought without a pick here, at the irradiance the window shows.
TEST_F(CollectorWindowTest, EveryOpeningDrawsTheDesignsCollector) {
  platform::ScriptedDialogs dialogs;
  TWinKolektor window;
  const int x = 20 + 50;
  Engine.CollectorEta0 = 80;  // 0.50406 at dT 50 and G 800: y = 100
  Engine.CollectorK1 = 4;
  Engine.CollectorK2 = 0.0147f;
  window.show();
  EXPECT_TRUE(BlackNear(window.Chart(), x, 100));
  window.close();

  // Another design's collector: 0.6 - (50 / 800 x 2 + 2500 / 800 x 0.01) = 0.44375, y = 112.
  Engine.CollectorEta0 = 60;
  Engine.CollectorK1 = 2;
  Engine.CollectorK2 = 0.01f;
  window.show();
  EXPECT_TRUE(BlackNear(window.Chart(), x, 112));
  EXPECT_FALSE(BlackNear(window.Chart(), x, 100));
  window.close();

  // At G 400: 0.6 - (50 / 400 x 2 + 2500 / 400 x 0.01) = 0.2875, y = 143.
  window.ui().Edit2->setText("400");
  window.show();
  EXPECT_TRUE(BlackNear(window.Chart(), x, 143));
  window.close();

  // An irradiance that is no number: no box at the opening, the curve at the irradiance drawn
  // last.
  window.ui().Edit2->setText("4OO");
  window.show();
  EXPECT_TRUE(BlackNear(window.Chart(), x, 143));
  window.close();
}

TEST_F(CollectorWindowTest, AnIrradianceThatIsNoNumberKeepsTheChartAndTheChoice) {
  platform::ScriptedDialogs dialogs;
  TWinKolektor window;
  const QImage before = window.Chart();
  window.ui().Edit2->setText("8OO");
  dialogs.ExpectError("'8OO' is not a valid floating point value");
  Pick(window.ui().ComboWyborKolektora, 1);
  EXPECT_EQ(window.Chart(), before);
  EXPECT_EQ(Engine.CollectorIndex, 1);
  EXPECT_FLOAT_EQ(Engine.CollectorK1, 4);
  EXPECT_EQ(Form1->StatusText(0).toStdString(),
            "Wybrano Kolektor: " + Catalogues.CollectorCatalogue.Rows[1][2] + ", " +
                Catalogues.CollectorCatalogue.Rows[1][3]);
}

TEST_F(CollectorWindowTest, ZeroIrradianceDrawsNoCurve) {
  platform::ScriptedDialogs dialogs;
  TWinKolektor window;
  const QImage frame = window.Chart();
  window.ui().Edit2->setText("0");
  Pick(window.ui().ComboWyborKolektora, 1);
  EXPECT_EQ(window.Chart(), frame);
}

// The summary names the design's controller and pump, whatever a grid cell shows; "Akceptuj"
// changes neither.
TEST_F(SelectionTest, TheSummaryNamesTheDesignsControllerAndPumpNotAGridsText) {
  platform::ScriptedDialogs dialogs;
  TWinSterownik controller;
  TWinPompa pump;
  Pick(controller.ui().ComboWyborSterownika, 1);
  platform::SetCell(controller.ui().TabelaSterownikow, 1, 9, "jak w tabeli");
  controller.show();
  controller.ui().BitBtn1->click();
  EXPECT_FALSE(controller.isVisible());
  EXPECT_EQ(Text(Form1->ui().Label70), Engine.SelectedController->Model);
  EXPECT_FALSE(Engine.SelectedController->Model.empty());
  Pick(pump.ui().ComboWyborPompy, 1);
  pump.show();
  pump.ui().BitBtn1->click();
  EXPECT_FALSE(pump.isVisible());
  EXPECT_EQ(Text(Form1->ui().Label77), Engine.SelectedPump->Model);
  EXPECT_FALSE(Engine.SelectedPump->Model.empty());
}

}  // namespace

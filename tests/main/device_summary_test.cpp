// The main window's device summary is the design's: whatever gave the design its devices (a
// selection window, a set, an open), the main window shows them on the design's notice, each label
// in the format of the device's selection window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "engine/vindargast2.h"
#include "keys.h"
#include "main/vindargast.h"
#include "project/design_notice.h"
#include "selection_fixture.h"

namespace {

class DeviceSummaryTest : public SelectionTest {
 protected:
  // Devices that no catalogue row gave, with figures whose digits the formats decide.
  static void GiveDevices(int tanks) {
    Engine.SelectedCollector->Model = "Kolektor z pliku";
    Engine.CollectorK1 = 3.78f;
    Engine.CollectorK2 = 0.0147f;
    Engine.SelectedTank->Model = "Zasobnik z pliku";
    Engine.SelectedTank->PojemnoscZasobnika = 300;
    Engine.SelectedTank2->Model = "Drugi z pliku";
    Engine.SelectedTank2->PojemnoscZasobnika = 220;
    Engine.LiczbaZasobnikow = tanks;
    Engine.SelectedController->Model = "Sterownik z pliku";
    Engine.SelectedInsulation->Model = "Izolacja z pliku";
    Engine.SelectedInsulation->Lambda = 0.0351f;
    Engine.SelectedVessel->Model = "Naczynie z pliku";
    Engine.SelectedVessel->Pojemnosc = 18;
    Engine.SelectedPump->Model = "Pompa z pliku";
  }
  QString Label(const char* name) const {
    const auto* label = Form1->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label)");
  }
};

struct SummaryCase {
  const char* label;
  const char* text;
};

// k2 and lambda with two significant digits, as the collector and insulation windows show them;
// the second tank's capacity whenever the design has a second tank.
const SummaryCase kSummary[] = {
    {"Label61", "Kolektor z pliku"},
    {"Label62", "3.78"},
    {"Label63", "0.015"},
    {"Label66", "Zasobnik z pliku"},
    {"Label67", "300"},
    {"Label64", "220"},
    {"Label70", "Sterownik z pliku"},
    {"Label71", "Izolacja z pliku"},
    {"Label72", "0.035"},
    {"Label73", "Naczynie z pliku"},
    {"Label75", "18"},
    {"Label77", "Pompa z pliku"},
};

TEST_F(DeviceSummaryTest, TheSummaryShowsTheDesignsDevicesOnTheNotice) {
  for (const unsigned aspect : {unsigned(project::kDevices), unsigned(project::kOpened)}) {
    GiveDevices(2);
    project::Tell(aspect);
    for (const SummaryCase& c : kSummary)
      EXPECT_EQ(Label(c.label).toStdString(), c.text) << c.label << ", aspect " << aspect;
    // Without a second tank its capacity reads nothing.
    Engine.SelectedTank2->Model.clear();
    project::Tell(aspect);
    EXPECT_EQ(Label("Label64"), "") << "aspect " << aspect;
    Engine = MakeDefaultDesign();
    project::Tell(aspect);
  }
}

// The count is the design's already: showing it prices nothing anew (a set's price replaced the
// collectors' item), and an edit that reads as the count is left as typed.
TEST_F(DeviceSummaryTest, TheCollectorCountIsShownWithoutPricingTheCollectorsAgain) {
  Engine.LiczbaKolektorow = 7;
  Engine.CenaKolektory = 0;
  project::Tell(project::kInputs);
  EXPECT_EQ(Form1->ui().ELiczbaKolektorow->text(), "7");
  EXPECT_EQ(Engine.CenaKolektory, 0);
  Retype(Form1->ui().ELiczbaKolektorow, "07");
  project::Tell(project::kOpened);
  EXPECT_EQ(Form1->ui().ELiczbaKolektorow->text(), "07");
  // Other aspects leave the edit alone.
  Engine.LiczbaKolektorow = 8;
  project::Tell(project::kDevices);
  EXPECT_EQ(Form1->ui().ELiczbaKolektorow->text(), "07");
}

}  // namespace

// The amounts of the cost window as the design computes them once, in grosze: the totals, the
// subsidies and "Koszt instalacji" read the same in the cost window, the main window and the
// report, and what is shown is what "OBLICZ" computes with.
#include <QTest>
#include <string>

#include "economics_fixture.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "keys.h"
#include "main/vindargast.h"
#include "project/project_windows.h"
#include "report/raport_chapters.h"

namespace {

class KosztyAmountsTest : public EconomicsTest {
 protected:
  // The window shown over a design without cost items; heat at 1 zł a kWh (net and gross) with
  // an efficiency of 100 %, no inflation, 20 years: 1000 kWh of solar hot water save 1000 zł a
  // year.
  TWinKoszty& Shown() {
    Wyniki();
    ClearCostItems();
    Engine.HotWaterSolarEnergy[5] = 1000;
    Engine.AnnualHotWaterSolarEnergy = 1000;
    Engine.HotWaterEnergy = 125;
    TWinKoszty& window = Koszty();
    window.show();
    auto& ui = window.ui;
    Retype(ui().Einflacja, "0");
    Retype(ui().ElataEksploatacji, "20");
    Retype(ui().ESprawnoscProcesu, "100");
    return window;
  }

  // The net or the gross total counts, and the fuel price of that kind is 1 zł.
  static void Choose(Ui::TWinKoszty& u, bool net) {
    (net ? u.RSumaNetto : u.RSumaBrutto)->click();
    Retype((net ? u.EKosztZakupuNetto : u.EKosztZakupu), "1");
  }

  // As the user types it: the edit's text replaced key by key.
  static void Type(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

// Installations above 131 072 zł, where a float no longer holds every grosz: the installation
// cost after the subsidies is one amount in the cost window, the main window and the report.
TEST_F(KosztyAmountsTest, TheInstallationCostIsOneAmountToTheGroszEverywhere) {
  const struct {
    const char* name;
    const char* collectors;
    const char* storage;
    bool net;
    const char* subsidy;  // nullptr: none
    const char* investment;
    const char* cost;
  } cases[] = {
      {"net 150000.01", "100000", "50000.01", true, nullptr, "150000.01", "150000.01"},
      {"gross of 155961.52 at 22 % less 1000.01", "100000", "55961.52", false, "1000.01",
       "190273.05", "189273.04"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWinKoszty& window = Shown();
    auto& ui = window.ui;
    Retype(ui().EKosztKolektora, c.collectors);
    Retype(ui().EKosztZasobnika, c.storage);
    Choose(ui(), c.net);
    if (c.subsidy) {
      TickAsUser(ui().CheckKredyt, true);
      Retype(ui().EKredyt, c.subsidy);
    }
    ui().BitBtn1->click();
    EXPECT_EQ(ui().Edit9->text(), c.cost);
    EXPECT_EQ(PaybackTextsOf(Engine).Edit9, c.cost);
    EXPECT_EQ(Form1->ui().Label50->text().toStdString(),
              MoneyText(money::Read(c.investment)->Zl(), DotFormatSettings));
    window.hide();
  }
}

// A net total typed over the items' is the design's until "OBLICZ": the VAT and the gross total
// follow it; "OBLICZ" counts the items' total, which it shows in its place, and the report prints
// what was computed; a changed cost item replaces a typed total too.
TEST_F(KosztyAmountsTest, ATypedNetTotalIsTheDesignsUntilAnItemChanges) {
  TWinKoszty& window = Shown();
  auto& ui = window.ui;
  Retype(ui().EKosztKolektora, "15825");
  ASSERT_EQ(ui().ESumaKoszt->text(), "15825.00");
  Choose(ui(), true);
  Type(ui().ESumaKoszt, "10000");
  EXPECT_EQ(ui().ESumaVat->text(), "2200.00");
  EXPECT_EQ(ui().ESumaBrutto->text(), "12200.00");
  ui().BitBtn1->click();
  EXPECT_EQ(ui().ESumaKoszt->text(), "15825.00");
  EXPECT_EQ(ui().ESumaVat->text(), "3481.50");
  EXPECT_EQ(ui().Edit9->text(), "15825.00");
  EXPECT_EQ(ui().EOkresZwrotu->text(), "16.0");  // 15825 over 1000 zł a year
  const PaybackTexts report = PaybackTextsOf(Engine);
  EXPECT_EQ(report.ESumaKoszt, "15825.00");
  EXPECT_EQ(report.ESumaVat, "3481.50");
  EXPECT_EQ(report.Edit9, "15825.00");

  // Typed again, then another cost item: the items' total again, and the results go.
  Type(ui().ESumaKoszt, "10000");
  EXPECT_EQ(ui().ESumaBrutto->text(), "12200.00");
  Retype(ui().EKosztInne, "1");
  EXPECT_EQ(ui().ESumaKoszt->text(), "15826.00");
  EXPECT_EQ(ui().ESumaVat->text(), "3481.72");
  EXPECT_EQ(ui().EOkresZwrotu->text(), "b/d");
  window.hide();
}

// A typed net total is edited key by key like any field: backspaces take its digits away down to
// an empty field, and what is typed then is the total, with the VAT and gross following it.
TEST_F(KosztyAmountsTest, ATypedNetTotalIsClearedAndRetypedKeyByKey) {
  TWinKoszty& window = Shown();
  auto& ui = window.ui;
  Retype(ui().EKosztKolektora, "17548.44");
  Choose(ui(), true);
  QLineEdit* net = ui().ESumaKoszt;
  ASSERT_EQ(net->text(), "17548.44");
  net->setFocus();
  net->end(false);
  const char* const left[] = {"17548.4", "17548.", "17548", "1754", "175", "17", "1", ""};
  for (const char* text : left) {
    QTest::keyClick(net, Qt::Key_Backspace);
    EXPECT_EQ(net->text().toStdString(), text);
  }
  QTest::keyClicks(net, "20000.5");
  EXPECT_EQ(net->text(), "20000.5");
  Retype(ui().Evat, "8");
  EXPECT_EQ(ui().ESumaVat->text(), "1600.04");
  EXPECT_EQ(ui().ESumaBrutto->text(), "21600.54");
  window.hide();
}

// The loan's net subsidy shown is the one computed with: the installation cost after it and the
// NPV count the amount shown, and the lines shown add up.
TEST_F(KosztyAmountsTest, TheNetSubsidyShownIsTheOneComputedWith) {
  Engine.CollectorArea = 10;  // a cap of 25000 zł per collector
  TWinKoszty& window = Shown();
  auto& ui = window.ui;
  Retype(ui().EKosztKolektora, "25215");
  Choose(ui(), true);
  TickAsUser(ui().npv, true);
  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "5");
  // 20 % of 15000 is 3000 zł, untaxed for a beneficiary without income; 0.375 zł of other costs
  // show as 0.38 and leave 2999.62, as the lines shown add up (2999.625 read 2999.63 beside
  // them). The box ticked computes the subsidy.
  Retype(ui().PowKolektorow, "10");
  Retype(ui().KosztyKwalifikowane, "15000");
  Retype(ui().ProcentDotacji, "20");
  Retype(ui().WysokoscKredytu, "20000");
  Retype(ui().OprocentowanieKredytu, "0");
  Retype(ui().ProwizjaKredytu, "0");
  Retype(ui().IinneKosztyKredytu, "0.375");
  Retype(ui().OkresKredytowania, "24");
  Retype(ui().OczekiwanieDaDotacje, "3");
  PickAsUser(ui().ComboStawkiPodatku, 2);
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  ASSERT_EQ(ui().KosztyKredytu->text(), "0.38");
  ASSERT_EQ(ui().DotacjaNetto->text(), "2999.62");
  ui().BitBtn1->click();
  EXPECT_EQ(ui().Edit9->text(), "22215.38");  // 25215.00 - 2999.62
  EXPECT_EQ(PaybackTextsOf(Engine).Edit9, "22215.38");
  InvestmentFlows flows;
  flows.Investment = 22215.38;
  flows.HotWaterSaving = 1000;
  flows.Discount = 5;
  EXPECT_EQ(ui().StaticText65->text().toStdString(),
            FixedText(NetPresentValue(flows, 20, 5), 10, 2));
  window.hide();
}

// A direct subsidy typed as a share of the costs follows them; an amount the user typed stays.
// An opened design shows its own subsidy without the share of the design before.
TEST_F(KosztyAmountsTest, ASubsidyTypedAsAShareFollowsTheCosts) {
  TWinKoszty& window = Shown();
  auto& ui = window.ui;
  Retype(ui().EKosztKolektora, "12000");
  Retype(ui().EKosztZasobnika, "4603.07");
  Choose(ui(), true);
  TickAsUser(ui().CheckKredyt, true);
  Type(ui().Edit2, "10");
  EXPECT_EQ(ui().EKredyt->text(), "1660.31");
  // Another collector: net 21383.07.
  Retype(ui().EKosztKolektora, "16780");
  EXPECT_EQ(ui().Edit2->text(), "10");
  EXPECT_EQ(ui().EKredyt->text(), "2138.31");
  ui().BitBtn1->click();
  EXPECT_EQ(ui().Edit9->text(), "19244.76");  // 21383.07 - 2138.31
  EXPECT_EQ(PaybackTextsOf(Engine).EKredyt, "2138.31");

  // Typed over, the amount is the user's.
  Type(ui().EKredyt, "1500");
  Retype(ui().EKosztKolektora, "12000");
  EXPECT_EQ(ui().EKredyt->text(), "1500");

  // An opened design: its subsidy as the file gives it, no share beside it.
  Type(ui().Edit2, "10");
  window.hide();
  Engine.Costs.IleDotacja = 750.5f;
  project::WindowUpdates file;
  project::TakeCostInputs(Engine, file);
  window.ShowDesign();
  window.show();
  EXPECT_EQ(ui().EKredyt->text(), "750.5");
  EXPECT_EQ(ui().Edit2->text(), "");
  Retype(ui().EKosztKolektora, "13000");
  EXPECT_EQ(ui().EKredyt->text(), "750.5");
  window.hide();
}

}  // namespace

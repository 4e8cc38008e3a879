// The cost window: creation from the fuel table, cost items with VAT, the net and gross fuel price,
// the option boxes, the heating-type choice shared with the ecological calculator, its showing,
// and the subsidised loan.
#include <QApplication>
#include <QFocusEvent>
#include <QPalette>
#include <QStringList>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economics_fixture.h"
#include "engine/cost_compute.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "keys.h"
#include "main/vindargast.h"
#include "project/follow_notice.h"
#include "project/project_windows.h"

namespace {

const QString kTwoSubsidies =
    QString::fromUtf8("Wykonujesz obliczenia dla dwóch dotacji jednocześnie!");
const QString kGrowthRange =
    QString::fromUtf8("Nieprawidłowy zakres danych.\nNależy wpisywać liczby większe od zera !!!");

class KosztyTest : public EconomicsTest {
 protected:
  // The user's pick of a heating type from the list.
  static void Pick(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }

  // The terms of a loan of 20000 zł at 6 % for 24 months, the subsidy paid after 3 months, a
  // commission of 1 % and 100 zł of other costs, on 10 m2 of collectors.
  // The window shown for collectors of 10000 zł net (12200 gross) with a loan of 40 % entered.
  TWinKoszty& ShowWithLoan() {
    Wyniki();
    Engine.CollectorArea = 10;  // a cap of 25000 zł per collector
    TWinKoszty& window = Koszty();
    Engine.CenaKolektory = 10000;
    window.show();
    EnterLoan(window.ui, "40");
    return window;
  }

  // As ShowWithLoan, with the first tax scale picked and the loan's amounts as the window writes
  // them for the gross total.
  TWinKoszty& ShowWithLoanOfTheGrossTotal() {
    TWinKoszty& window = ShowWithLoan();
    auto& ui = window.ui;
    PickAsUser(ui().ComboStawkiPodatku, 0);
    // Typed as the gross total shown: they stand while it stands.
    Retype(ui().KosztyKwalifikowane, ui().ESumaBrutto->text().toUtf8().constData());
    Retype(ui().WysokoscKredytu, ui().ESumaBrutto->text().toUtf8().constData());
    return window;
  }

  // As the user types it (the loan's box ticked, which enables the edit): the loan's amounts
  // typed hold against the gross total shown.
  static void Type(QLineEdit* edit, const char* text) {
    const bool enabled = edit->isEnabled();
    edit->setEnabled(true);
    Retype(edit, "");
    QTest::keyClicks(edit, text);
    edit->setEnabled(enabled);
  }

  static void EnterLoan(platform::FormUi<Ui::TWinKoszty>& ui, const char* percent) {
    Retype(ui().PowKolektorow, "10");
    Type(ui().KosztyKwalifikowane, "30000");
    Retype(ui().ProcentDotacji, percent);
    Type(ui().WysokoscKredytu, "20000");
    Retype(ui().OprocentowanieKredytu, "6");
    Retype(ui().ProwizjaKredytu, "1");
    Retype(ui().IinneKosztyKredytu, "100");
    Retype(ui().OkresKredytowania, "24");
    Retype(ui().OczekiwanieDaDotacje, "3");
  }
};

TEST_F(KosztyTest, CreationTakesTheHeatingTypeFromTheFuelTable) {
  Engine.CenaKolektory = 1234.5f;
  Engine.Costs.TypOgrzewania = 2;
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;

  ASSERT_EQ(ui().ComboRodzajOgrzewania->count(), 8);
  EXPECT_EQ(ui().ComboRodzajOgrzewania->itemText(7), "Paliwo 7");
  EXPECT_EQ(ui().ComboRodzajOgrzewania->currentIndex(), 2);
  EXPECT_EQ(Engine.Sheet.Heating().type, 2);
  EXPECT_EQ(ui().EKosztZakupu->text(), FuelText(2, 3));
  EXPECT_EQ(ui().EKosztZakupuNetto->text().toStdString(), FixedText(2.03 / 1.22, 10, 2));
  EXPECT_EQ(ui().EWartoscOpalowa->text(), FuelText(2, 2));
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), FuelText(2, 4));
  EXPECT_EQ(Engine.Costs.FuelName, "Paliwo 2");

  EXPECT_TRUE(ui().CheckInflacja->isChecked());
  EXPECT_TRUE(ui().Einflacja->isEnabled());
  EXPECT_EQ(Engine.Costs.InflationOn, 1);
  EXPECT_EQ(ui().EKosztKolektora->text(), "1234.5");
  EXPECT_EQ(ui().ESumaKoszt->text(), "1234.50");
  EXPECT_EQ(ui().ESumaBrutto->text(), "1506.09");
  EXPECT_EQ(ui().ESumaVat->text(), "271.59");

  EXPECT_EQ(ui().Evat->text(), "22");
  EXPECT_TRUE(ui().RSumaBrutto->isChecked());
  EXPECT_EQ(ui().Label1->text(), QString::fromUtf8("* do obliczeń wybrano sumę brutto"));
  EXPECT_FALSE(ui().ERocznyWzrostCen->isEnabled());
  EXPECT_FALSE(ui().Edyskont->isEnabled());  // as its box, unticked
  EXPECT_EQ(ui().EKredyt->text(), "0");
  EXPECT_FALSE(ui().EKredyt->isEnabled());
  EXPECT_FALSE(ui().StaticText25->isHidden());  // a fuel with a calorific value
  EXPECT_FALSE(ui().CheckDotacjaNFOSIGW->isChecked());
  EXPECT_FALSE(ui().KosztyKwalifikowane->isEnabled());
  EXPECT_EQ(ui().ComboStawkiPodatku->currentIndex(), -1);
  EXPECT_EQ(ui().ComboStawkiPodatku->count(), 3);
  EXPECT_EQ(ui().ComboStawkiPodatku->currentText(), "stosowana skala podatkowa");
  EXPECT_EQ(ui().ElataEksploatacji->text(), "");
}

TEST_F(KosztyTest, NetAndGrossFuelPricesFollowEachOtherUnderTheirRadio) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Retype(ui().EKosztZakupu, "1.22");
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "1.00");

  ui().RSumaNetto->click();
  EXPECT_EQ(ui().Label1->text(), QString::fromUtf8("* do obliczeń wybrano sumę netto"));
  EXPECT_FALSE(ui().EKosztZakupu->isEnabled());
  EXPECT_TRUE(ui().EKosztZakupuNetto->isEnabled());
  Retype(ui().EKosztZakupuNetto, "2");
  EXPECT_EQ(ui().EKosztZakupu->text(), "2.44");
  Retype(ui().Evat, "8");
  Retype(ui().EKosztZakupuNetto, "10");
  EXPECT_EQ(ui().EKosztZakupu->text(), "10.80");

  ui().RSumaBrutto->click();
  EXPECT_TRUE(ui().EKosztZakupu->isEnabled());
  EXPECT_FALSE(ui().EKosztZakupuNetto->isEnabled());
  Retype(ui().EKosztZakupu, "1234.567");  // the other edit to the grosz, not 1143.00
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "1143.12");
  ui().RSumaNetto->click();
  Retype(ui().EKosztZakupuNetto, "812.37");
  EXPECT_EQ(ui().EKosztZakupu->text(), "877.36");  // 877.3596 zł
}

TEST_F(KosztyTest, CostItemsKeepTheTotalAndVat) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Retype(ui().EKosztZasobnika, "500");
  Retype(ui().EKosztPompy, "500");
  EXPECT_FLOAT_EQ(Engine.CenaZasobnik, 500);
  EXPECT_EQ(ui().ESumaKoszt->text(), "1000.00");
  EXPECT_EQ(ui().ESumaBrutto->text(), "1220.00");
  EXPECT_EQ(ui().ESumaVat->text(), "220.00");

  Retype(ui().EKosztPompy, "");  // an emptied item changes nothing
  EXPECT_FLOAT_EQ(Engine.CenaPompa, 500);
  EXPECT_EQ(ui().ESumaKoszt->text(), "1000.00");

  // An empty VAT gives no gross total, rather than the one of the rate before.
  Retype(ui().Evat, "");
  EXPECT_EQ(ui().ESumaBrutto->text(), "b/d");
  EXPECT_EQ(ui().ESumaVat->text(), "b/d");
  Retype(ui().EKosztPompy, "600");
  EXPECT_FLOAT_EQ(Engine.CenaPompa, 600);
  EXPECT_EQ(ui().ESumaKoszt->text(), "1100.00");
  EXPECT_EQ(ui().ESumaBrutto->text(), "b/d");
  Retype(ui().Evat, "8");
  EXPECT_EQ(ui().ESumaBrutto->text(), "1188.00");
}

// The net total is the sum of the items as on an invoice, in whole grosze: nine items whose floats
// add up to 39274.65 make 39274.66; the VAT is the net total times the rate to the grosz and the
// gross total their sum, at every rate.
TEST_F(KosztyTest, TheNetTotalIsTheSumOfTheItemsInGrosze) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  const char* items[] = {"5123.52", "4868.28", "3604.56", "8095.04", "5731.29",
                         "4987.20", "580.06",  "4625.90", "1658.81"};
  QLineEdit* edits[] = {ui().EKosztKolektora, ui().EKosztZasobnika, ui().EKosztSterownika,
                        ui().EKosztNaczynia,  ui().EKosztPompy,     ui().EKosztArmatury,
                        ui().EKosztPlyn,      ui().EKosztMontaz,    ui().EKosztInne};
  for (int i = 0; i < 9; ++i) Retype(edits[i], items[i]);
  EXPECT_EQ(ui().ESumaKoszt->text(), "39274.66");
  const struct {
    const char* vat;
    const char* amount;
    const char* gross;
  } rates[] = {
      {"22", "8640.43", "47915.09"},  // 8640.4252
      {"23", "9033.17", "48307.83"},  // 9033.1718
      {"8", "3141.97", "42416.63"},   // 3141.9728
  };
  for (const auto& rate : rates) {
    Retype(ui().Evat, rate.vat);
    EXPECT_EQ(ui().ESumaVat->text(), rate.amount) << rate.vat;
    EXPECT_EQ(ui().ESumaBrutto->text(), rate.gross) << rate.vat;
  }
  window.show();
  EXPECT_EQ(ui().ESumaKoszt->text(), "39274.66");
  EXPECT_EQ(ui().ESumaBrutto->text(), "42416.63");
  window.hide();
}

// An item or a VAT rate that makes a sum too large for a float is refused by its caption: the
// design and the sums keep what they were, and no later handler meets an infinite sum.
TEST_F(KosztyTest, ASumTooLargeForAFloatIsRefused) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Retype(ui().EKosztZasobnika, "1E+38");
  const QString net = ui().ESumaKoszt->text();
  const QString gross = ui().ESumaBrutto->text();
  const float pump = Engine.CenaPompa;
  const float collectors = Engine.CenaKolektory;

  // Its net sum a float holds, its gross sum at 22 % not.
  dialogs.ExpectBox(
      "Uwaga",
      QString::fromUtf8("Pompa obiegowa: koszt (2E+38 zł) daje sumę zbyt dużą do obliczenia."),
      platform::Icon::Warning);
  Retype(ui().EKosztPompy, "2E+38");
  dialogs.ExpectBox(
      "Uwaga", QString::fromUtf8("Kolektory: koszt (3E+38 zł) daje sumę zbyt dużą do obliczenia."),
      platform::Icon::Warning);
  Retype(ui().EKosztKolektora, "3E+38");
  EXPECT_EQ(Engine.CenaPompa, pump);
  EXPECT_EQ(Engine.CenaKolektory, collectors);
  EXPECT_EQ(ui().ESumaKoszt->text(), net);
  EXPECT_EQ(ui().ESumaBrutto->text(), gross);

  dialogs.ExpectBox("Uwaga",
                    QString::fromUtf8("Suma brutto (suma netto ") + net +
                        QString::fromUtf8(" zł, VAT 300 %) jest zbyt duża do obliczenia."),
                    platform::Icon::Warning);
  Retype(ui().Evat, "300");
  EXPECT_EQ(ui().Evat->text(), "22");
  EXPECT_EQ(ui().ESumaBrutto->text(), gross);
  EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(KosztyTest, ShowingBringsItemsOptionsAndEligibleCostFromTheEngine) {
  Engine.CollectorArea = 2;
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Engine.CenaKolektory = 1000;
  Engine.CenaZasobnik = 200;
  Engine.CenaArmatury = 1234.56f;
  Engine.CenaPlynu = 50;
  // The options and assumptions as an opened project's cost record gives them.
  Engine.Costs.WzrostCenTakNie = 1;
  Engine.Costs.IleRocznyWzrost = 3.5f;
  Engine.Costs.DyskontTakNie = 1;
  Engine.Costs.IleDyskont = 4;
  Engine.Costs.NPVTakNie = 1;
  costs::TakeCostRecord(Engine.Sheet, Engine.Costs);
  Engine.Sheet.Set(costs::Field::ServiceLife, "20", costs::Origin::File);
  window.show();

  EXPECT_EQ(ui().EKosztKolektora->text(), "1000");
  EXPECT_EQ(ui().EKosztZasobnika->text(), "200");
  EXPECT_EQ(ui().EKosztArmatury->text(), "1234.56");  // in full: its handler stores it again
  EXPECT_EQ(Engine.CenaArmatury, 1234.56f);
  EXPECT_EQ(ui().EKosztPlyn->text(), "50");
  EXPECT_EQ(ui().ESumaKoszt->text().toStdString(), "2484.56");
  EXPECT_TRUE(ui().StaticText44->isHidden());
  EXPECT_TRUE(ui().ECenaZestaw->isHidden());

  EXPECT_TRUE(ui().CheckWzrostCen->isChecked());
  EXPECT_EQ(ui().ERocznyWzrostCen->text(), "3.5");
  EXPECT_TRUE(ui().ERocznyWzrostCen->isEnabled());
  EXPECT_TRUE(ui().CheckDyskont->isChecked());
  EXPECT_EQ(ui().Edyskont->text(), "4");
  EXPECT_TRUE(ui().npv->isChecked());
  EXPECT_FALSE(ui().CheckKredyt->isChecked());
  EXPECT_EQ(ui().ElataEksploatacji->text(), "20");
  EXPECT_EQ(
      ui().StaticText82->text(),
      QString::fromUtf8("* wyniki obliczeń uwzględniają wzrost cen energii inny niż inflacja"));
  EXPECT_EQ(ui().StaticText80->text(), QString::fromUtf8("* wyniki obliczeń zdyskontowane"));

  // The smaller of the gross total and 2500 zł per m2 of the 4 collectors' 8 m2.
  EXPECT_EQ(ui().ESumaBrutto->text(), "3031.16");
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "3031.16");
  EXPECT_EQ(ui().WysokoscKredytu->text(), "3031.16");
  Engine.CollectorArea = 0.1f;
  window.hide();
  window.show();
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "1000.00");
  window.hide();
}

TEST_F(KosztyTest, SetPriceModeShowsOneSetPriceTotalEverywhere) {
  Wyniki();
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Engine.SetPriceMode = 1;
  Engine.CenaZestawu = 5000;
  Engine.CenaArmatury = 100;
  Engine.CenaPlynu = 50;
  Engine.InsulationCost = 25;  // insulation chosen after the set was loaded
  window.show();
  EXPECT_FALSE(ui().EKosztKolektora->isEnabled());
  EXPECT_FALSE(ui().EKosztInne->isEnabled());
  EXPECT_FALSE(ui().ECenaZestaw->isHidden());
  EXPECT_EQ(ui().ECenaZestaw->text(), "5000");
  // The item texts changed on this first showing and their handlers ran: the same total.
  EXPECT_EQ(ui().ESumaKoszt->text(), "5175.00");
  window.hide();
  window.show();  // nothing changed
  EXPECT_EQ(ui().ESumaKoszt->text(), "5175.00");
  Retype(ui().EKosztMontaz, "800");  // an item handler
  EXPECT_EQ(ui().ESumaKoszt->text(), "5975.00");
  window.hide();

  EnterComputeBasics(ui, "10");
  ui().BitBtn1->click();  // the command counts the same total
  EXPECT_EQ(ui().ESumaKoszt->text(), "5975.00");
  EXPECT_EQ(ui().Edit9->text(), "5975.00");
}

// The items, the set price and the totals read as amounts, as they were typed, not as the long
// texts of the floats that hold them (6123.4501953125).
TEST_F(KosztyTest, ShowingWritesAmountsAsTheyWereTyped) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  const struct {
    QLineEdit* edit;
    float CVindargast2::*item;
    const char* typed;
  } items[] = {
      {ui().EKosztKolektora, &CVindargast2::CenaKolektory, "5000"},
      {ui().EKosztZasobnika, &CVindargast2::CenaZasobnik, "6123.45"},
      {ui().EKosztSterownika, &CVindargast2::CenaSterownik, "850.5"},
      {ui().EKosztNaczynia, &CVindargast2::CenaNaczynie, "99.1"},
      {ui().EKosztPompy, &CVindargast2::CenaPompa, "555.55"},
      {ui().EKosztArmatury, &CVindargast2::CenaArmatury, "300.25"},
      {ui().EKosztPlyn, &CVindargast2::CenaPlynu, "120.7"},
      {ui().EKosztMontaz, &CVindargast2::CenaMontazu, "1234.56"},
      {ui().EKosztInne, &CVindargast2::CenaInne, "348.9"},
  };
  for (const auto& item : items) Engine.*item.item = ReadFloat(item.typed);
  window.show();
  for (const auto& item : items) EXPECT_EQ(item.edit->text(), item.typed);
  EXPECT_EQ(ui().ESumaKoszt->text(), "14633.01");
  window.hide();

  Engine.SetPriceMode = 1;
  Engine.CenaZestawu = 12345.67f;
  Engine.CenaArmatury = 2005.03f;
  Engine.CenaPlynu = Engine.CenaMontazu = Engine.CenaInne = 0;
  window.show();
  EXPECT_EQ(ui().ECenaZestaw->text(), "12345.67");
  EXPECT_EQ(ui().EKosztArmatury->text(), "2005.03");
  EXPECT_EQ(ui().ESumaKoszt->text(), "14350.70");
  window.hide();
}

// Each box enables its edits and is the design's option at once (a save and the report read
// it); the cost record takes it with the next "OBLICZ".
TEST_F(KosztyTest, OptionBoxesEnableTheirEditsAndKeepTheirFlags) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  struct Case {
    QCheckBox* box;
    std::vector<QWidget*> edits;
    costs::Option option;
  };
  const Case cases[] = {
      {ui().CheckWzrostCen, {ui().ERocznyWzrostCen}, costs::Option::Growth},
      {ui().CheckKosztInstalacji, {ui().EKosztUtrzInstalacji}, costs::Option::Upkeep},
      {ui().CheckKredyt, {ui().EKredyt, ui().Edit2}, costs::Option::Subsidy},
      {ui().CheckEnergiaPompy, {ui().EEnergiaPompy}, costs::Option::PumpCost},
      {ui().CheckDyskont, {ui().Edyskont}, costs::Option::Discount},
      {ui().npv, {}, costs::Option::Npv},
      {ui().CheckInflacja, {ui().Einflacja}, costs::Option::Inflation},
  };
  const CKoszty record = Engine.Costs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    for (bool ticked : {true, false}) {
      TickAsUser(c.box, ticked);
      EXPECT_EQ(Engine.Sheet.Ticked(c.option), ticked);
      for (QWidget* edit : c.edits) EXPECT_EQ(edit->isEnabled(), ticked);
    }
  }
  for (const costs::RecordOption& o : costs::RecordOptions())
    EXPECT_EQ(Engine.Costs.*o.flag, record.*o.flag);
  EXPECT_EQ(ui().StaticText82->text(),
            QString::fromUtf8("* wyniki obliczeń uwzględniają wzrost cen równy inflacji"));
  EXPECT_EQ(ui().StaticText80->text(), QString::fromUtf8("* wyniki obliczeń niezdyskontowane"));
}

TEST_F(KosztyTest, GrowthRateMustBePositive) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  // Typing is no calculation: the record keeps the growth the last "OBLICZ" read.
  const float recorded = Engine.Costs.IleRocznyWzrost;
  Retype(ui().ERocznyWzrostCen, "5");
  for (const char* refused : {"", "0"}) {
    SCOPED_TRACE(refused);
    dialogs.ExpectBox("Uwaga", kGrowthRange, platform::Icon::Warning);
    Retype(ui().ERocznyWzrostCen, refused);
    EXPECT_FLOAT_EQ(Engine.Costs.IleRocznyWzrost, recorded);
  }
}

TEST_F(KosztyTest, DirectSubsidyAsAShareOfTheChosenTotal) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Retype(ui().EKosztZasobnika, "1000");
  Retype(ui().Edit2, "10");
  EXPECT_EQ(ui().EKredyt->text(), "122.00");  // 10 % of the gross 1220
  ui().RSumaNetto->click();
  Retype(ui().Edit2, "12.5");
  EXPECT_EQ(ui().EKredyt->text(), "125.00");
  // To the grosz: 12.5 % of 20112.39 net and of 24537.12 gross.
  Retype(ui().EKosztZasobnika, "20112.39");
  Retype(ui().Edit2, "12.50");
  EXPECT_EQ(ui().EKredyt->text(), "2514.05");
  ui().RSumaBrutto->click();
  Retype(ui().Edit2, "12.5");
  EXPECT_EQ(ui().EKredyt->text(), "3067.14");
}

TEST_F(KosztyTest, TwoSubsidiesAreWarnedOfInEitherOrder) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  EnterLoan(ui, "40");
  PickAsUser(ui().ComboStawkiPodatku, 0);
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  dialogs.ExpectBox("Komunikat", kTwoSubsidies, platform::Icon::Warning);
  TickAsUser(ui().CheckKredyt, true);

  TickAsUser(ui().CheckDotacjaNFOSIGW, false);
  dialogs.ExpectBox("Komunikat", kTwoSubsidies, platform::Icon::Warning);
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  EXPECT_EQ(ui().DotacjaBrutto->text(), "10000.00");  // recalculated after the warning
}

TEST_F(KosztyTest, SubsidisedLoanByTaxScale) {
  struct Case {
    int scale;
    const char* percent;
    const char* gross;
    const char* tax;
  };
  const Case cases[] = {
      {0, "40", "10000.00", "1800.00"},
      {1, "40", "10000.00", "3200.00"},
      {2, "40", "10000.00", "1243.80"},  // above the allowance of 3090 zł
      {2, "12", "3000.00", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    Engine.Sheet.Tick(costs::Option::Loan, false);  // each case ticks the loan's box itself
    TWinKoszty& window = Koszty();
    auto& ui = window.ui;
    EnterLoan(ui, c.percent);
    PickAsUser(ui().ComboStawkiPodatku, c.scale);
    TickAsUser(ui().CheckDotacjaNFOSIGW, true);

    EXPECT_TRUE(Engine.Sheet.Ticked(costs::Option::Loan));
    EXPECT_TRUE(ui().ProcentDotacji->isEnabled());
    EXPECT_EQ(ui().KosztyKwalifikowane->text(), "25000.00");  // capped at 2500 zł per m2
    EXPECT_EQ(ui().DotacjaBrutto->text(), c.gross);
    EXPECT_EQ(ui().PodatekDotacja->text(), c.tax);
    const double gross = ReadFloat(c.gross);
    // Commission 200; interest 20000 x 6 x 4 / 2400 before the subsidy and the rest of the loan
    // over the remaining 22 months after it.
    const double before = 200;
    const double after = (20000 - gross) * 6 * 22 / 2400;
    EXPECT_EQ(ui().KosztyKredytu->text().toStdString(),
              FixedText(200 + before + after + 100, 7, 2));
    const double net = gross - ReadFloat(c.tax) - 200 - before - after - 100;
    EXPECT_NEAR(HeldNetSubsidy(), net, 0.01);
    EXPECT_EQ(ui().DotacjaNetto->text().toStdString(), FixedText(net, 7, 2));
  }
}

// What the loan block keeps and shows.
std::vector<float> LoanValues() {
  const std::optional<costs::LoanOutcome> loan = Engine.Sheet.Loan();
  if (!loan) return {};
  const LoanTerms& t = loan->reading.terms;
  const LoanResult& r = loan->result;
  return {t.CollectorArea, t.EligibleCost,          t.SubsidyPercent,       t.LoanAmount,
          t.InterestRate,  t.CommissionRate,        t.OtherCosts,           t.LoanMonths,
          t.WaitingMonths, r.EligibleCost,          r.GrossSubsidy,         r.TaxRate,
          r.Commission,    r.InterestBeforeSubsidy, r.InterestAfterSubsidy, r.SubsidyTax,
          r.NetSubsidy};
}
QStringList LoanTexts(const platform::FormUi<Ui::TWinKoszty>& ui) {
  return {ui().KosztyKwalifikowane->text(), ui().DotacjaBrutto->text(), ui().KosztyKredytu->text(),
          ui().PodatekDotacja->text(), ui().DotacjaNetto->text()};
}

TEST_F(KosztyTest, AnEmptyLoanTermOrNoTaxScaleStopsWithTheLastSubsidyStanding) {
  struct Case {
    QLineEdit* Ui::TWinKoszty::*edit;  // emptied; none: the tax scale is unchosen
    const char* message;
  };
  const Case cases[] = {
      {&Ui::TWinKoszty::ProcentDotacji, "Puste pole wysokość procentowa dotacji!"},
      {&Ui::TWinKoszty::WysokoscKredytu, "Puste pole wysokość kredytu!"},
      {&Ui::TWinKoszty::OprocentowanieKredytu, "Puste pole oprocentowanie kredytu!"},
      {&Ui::TWinKoszty::ProwizjaKredytu, "Puste pole prowizja za udzielenie kredytu!"},
      {&Ui::TWinKoszty::IinneKosztyKredytu, "Puste pole inne koszty udzielenia kredytu!"},
      {&Ui::TWinKoszty::OkresKredytowania, "Puste pole okres kredytowania!"},
      {&Ui::TWinKoszty::OczekiwanieDaDotacje, "Puste pole czas oczekiwania na dotacje!"},
      {nullptr, "Nie wybrano stosowanej skali podatkowej!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Engine.Sheet.Tick(costs::Option::Loan, false);  // each case ticks the loan's box itself
    TWinKoszty& window = Koszty();
    auto& ui = window.ui;
    EnterLoan(ui, "40");
    PickAsUser(ui().ComboStawkiPodatku, 0);
    TickAsUser(ui().CheckDotacjaNFOSIGW, true);
    ASSERT_EQ(ui().DotacjaNetto->text().toStdString(), FixedText(HeldNetSubsidy(), 7, 2));
    const std::vector<float> values = LoanValues();
    const QStringList texts = LoanTexts(ui);

    const QString emptied = c.edit ? (ui().*c.edit)->text() : QString();
    Type(ui().KosztyKwalifikowane, "12000");
    Retype(ui().ProcentDotacji, "50");  // a change that must not count half-way
    if (c.edit) {
      Retype((ui().*c.edit), "");
    } else {
      Retype(ui().ComboStawkiPodatku->lineEdit(), "");
    }
    dialogs.ExpectBox("Uwaga", QString::fromUtf8(c.message), platform::Icon::Warning);
    ui().ButtonDotacja->click();
    // The design keeps the subsidy computed before; beside other terms it reads "b/d".
    EXPECT_EQ(LoanTexts(ui).mid(1), QStringList(4, QStringLiteral("b/d")));
    EXPECT_EQ(ui().KosztyKwalifikowane->text(), "12000");
    // The terms back, it stands again, as it was.
    Type(ui().KosztyKwalifikowane, texts[0].toUtf8().constData());
    Retype(ui().ProcentDotacji, "40");
    if (c.edit) {
      Retype((ui().*c.edit), emptied);
    } else {
      PickAsUser(ui().ComboStawkiPodatku, 0);
    }
    EXPECT_EQ(LoanValues(), values);
    EXPECT_EQ(LoanTexts(ui).mid(1), texts.mid(1));
  }
}

TEST_F(KosztyTest, UntickingTheLoanClearsItsResults) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  EnterLoan(ui, "40");
  PickAsUser(ui().ComboStawkiPodatku, 0);
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  EXPECT_NE(HeldNetSubsidy(), 0);

  TickAsUser(ui().CheckDotacjaNFOSIGW, false);
  EXPECT_FALSE(Engine.Sheet.Ticked(costs::Option::Loan));
  EXPECT_FALSE(ui().ProcentDotacji->isEnabled());
  EXPECT_EQ(HeldNetSubsidy(), 0);
  EXPECT_EQ(HeldGrossSubsidy(), 0);
  for (QLineEdit* edit :
       {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
    EXPECT_EQ(edit->text(), "0");
}

// The showing ticks the loan's box of a design that has it on, which computes the subsidy: a term
// missing then is no box and changes nothing the design holds, the subsidy reads "b/d"; the user's
// own "Przelicz Dotację" still names what is missing.
TEST_F(KosztyTest, ShowingTicksTheLoanWithoutABoxForAMissingTerm) {
  struct Case {
    QLineEdit* Ui::TWinKoszty::*edit;  // emptied; none: the tax scale is unchosen
    QString userMessage;               // at the user's "Przelicz Dotację"
    bool error;                        // the error box of a text that is no number
  };
  const Case cases[] = {
      {&Ui::TWinKoszty::PowKolektorow, "'' is not a valid floating point value", true},
      {&Ui::TWinKoszty::KosztyKwalifikowane, "'' is not a valid floating point value", true},
      {&Ui::TWinKoszty::OprocentowanieKredytu,
       QString::fromUtf8("Puste pole oprocentowanie kredytu!"), false},
      {nullptr, QString::fromUtf8("Nie wybrano stosowanej skali podatkowej!"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userMessage.toStdString());
    Engine.Sheet.Tick(costs::Option::Loan, true);  // as an opened design has it
    TWinKoszty& window = Koszty();
    auto& ui = window.ui;
    EnterLoan(ui, "40");
    if (c.edit) Retype((ui().*c.edit), "");
    if (c.edit) {
      PickAsUser(ui().ComboStawkiPodatku, 0);
    } else {
      Retype(ui().ComboStawkiPodatku->lineEdit(), "");
    }
    window.show();  // no box
    window.hide();
    EXPECT_TRUE(ui().CheckDotacjaNFOSIGW->isChecked());
    EXPECT_TRUE(ui().ButtonDotacja->isEnabled());
    EXPECT_TRUE(Engine.Sheet.Ticked(costs::Option::Loan));
    for (QLineEdit* edit :
         {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
      EXPECT_EQ(edit->text(), "b/d") << edit->objectName().toStdString();
    EXPECT_EQ(HeldNetSubsidy(), 0);

    // The showing changed nothing: an emptied eligible cost is named as the others are.
    if (c.error) {
      dialogs.ExpectError(c.userMessage);
    } else {
      dialogs.ExpectBox("Uwaga", c.userMessage, platform::Icon::Warning);
    }
    ui().ButtonDotacja->click();
    EXPECT_EQ(dialogs.Pending(), 0u);
  }

  // With every term there, the open computes the subsidy of the terms the file gave, and the
  // showing shows it.
  Engine.Costs.NfosigwSubsidyOn = 1;
  project::WindowUpdates file;
  file.loan = {"10", "30000", "40", "20000", "6", "1", "100", "24", "3"};
  file.taxScale = 0;
  project::TakeCostInputs(Engine, file);
  costs::OpenSheet(Engine);
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  window.show();
  window.hide();
  EXPECT_EQ(ui().DotacjaBrutto->text(), "10000.00");
  EXPECT_GT(HeldNetSubsidy(), 0);
}

TEST_F(KosztyTest, ChoosingAHeatingTypeSetsCaptionsDataAndTheCalculatorsFuel) {
  TWinKoszty& window = Koszty();
  TWinKalkulatorEkologiczny& calculator = Kalkulator();
  auto& ui = window.ui;
  ui().RSumaNetto->click();

  Pick(ui().ComboRodzajOgrzewania, 7);
  EXPECT_TRUE(ui().RSumaBrutto->isChecked());
  EXPECT_EQ(Engine.Costs.TypOgrzewania, 7);
  EXPECT_EQ(Engine.NazwaPaliwa, 7);
  EXPECT_EQ(Engine.Sheet.Heating().type, 7);
  EXPECT_EQ(Engine.Costs.FuelName, "Paliwo 7");
  EXPECT_EQ(ui().EKosztZakupu->text(), FuelText(7, 3));
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), FuelText(7, 4));
  EXPECT_EQ(ui().StaticText26->text(), QString::fromUtf8("Współczynnik COP"));
  EXPECT_TRUE(ui().EWartoscOpalowa->isHidden());
  EXPECT_TRUE(ui().StaticText29->isHidden());
  EXPECT_EQ(calculator.ui().ComboBox1->currentIndex(), 7);
  EXPECT_EQ(calculator.ui().Edit2->text(), FuelText(7, 2));  // the calculator's COP column

  struct Case {
    int type;
    const char* priceUnit;
    const char* calorificUnit;  // null: the calorific value is hidden
  };
  const Case cases[] = {
      // The solid fuels' price is per tonne, as the cost formula takes it.
      {0, "[zł/kWh]", nullptr},     {1, "[zł/tona]", "[kWh/kg]"},   {3, "[zł/tona]", "[kWh/kg]"},
      {4, "[zł/tona]", "[kWh/kg]"}, {5, "[zł/litr]", "[kWh/litr]"}, {6, "[zł/m3]", "[kWh/m3]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Pick(ui().ComboRodzajOgrzewania, c.type);
    EXPECT_EQ(ui().StaticText27->text(), QString::fromUtf8(c.priceUnit));
    EXPECT_EQ(ui().EWartoscOpalowa->isHidden(), c.calorificUnit == nullptr);
    if (c.calorificUnit) {
      EXPECT_EQ(ui().StaticText28->text(), c.calorificUnit);
      EXPECT_EQ(ui().EWartoscOpalowa->text(), FuelText(c.type, 2));
    }
    EXPECT_EQ(ui().StaticText26->text(), QString::fromUtf8("Sprawność procesu"));
    EXPECT_FALSE(ui().StaticText29->isHidden());
    EXPECT_EQ(calculator.ChosenFuel(), c.type);
  }

  // Typing changes the captions only, and a solid fuel keeps its price per tonne; so does
  // showing again with the calculator on the same fuel.
  Pick(ui().ComboRodzajOgrzewania, 1);
  QTest::keyClicks(ui().ComboRodzajOgrzewania->lineEdit(), "x");
  EXPECT_EQ(ui().StaticText27->text(), QString::fromUtf8("[zł/tona]"));
  EXPECT_EQ(Engine.Costs.TypOgrzewania, 1);
  Pick(ui().ComboRodzajOgrzewania, 4);
  window.show();
  EXPECT_EQ(ui().StaticText27->text(), QString::fromUtf8("[zł/tona]"));
  window.hide();
}

// The window shows the design's heating type and the fuel data its sheet holds for it: a
// type's catalogue data, those a project file gave, or a heat pump's COP in place of the
// efficiency; the calculator's list is a view of the same choice.
TEST_F(KosztyTest, ShowingTakesTheHeatingTypeOfTheCalculator) {
  TWinKoszty& window = Koszty();
  TWinKalkulatorEkologiczny& calculator = Kalkulator();
  auto& ui = window.ui;

  // Another heating type, as an opened project sets it with the type's own data.
  costs::ChooseHeating(Engine, 3, Catalogues.FuelCatalogue.Rows);
  window.show();
  EXPECT_EQ(Engine.Costs.TypOgrzewania, 3);
  EXPECT_EQ(ui().ComboRodzajOgrzewania->currentIndex(), 3);
  EXPECT_EQ(ui().EWartoscOpalowa->text(), FuelText(3, 2));
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), FuelText(3, 4));
  EXPECT_EQ(Engine.Costs.FuelName, "Paliwo 3");
  window.hide();

  // The fuel data a file gave for the type.
  Engine.Sheet.Set(costs::Field::CalorificValue, "7.456", costs::Origin::File);
  Engine.Sheet.Set(costs::Field::Efficiency, "81.234", costs::Origin::File);
  window.show();
  EXPECT_EQ(ui().EWartoscOpalowa->text(), "7.456");
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), "81.234");
  window.hide();

  Pick(calculator.ui().ComboBox1, 7);
  EXPECT_EQ(Engine.Costs.TypOgrzewania, 7);
  window.show();
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), FuelText(7, 4));  // the heat pump's COP
  EXPECT_TRUE(ui().EWartoscOpalowa->isHidden());
  EXPECT_EQ(ui().StaticText26->text(), QString::fromUtf8("Współczynnik COP"));
  window.hide();
  Engine.Sheet.Set(costs::Field::Efficiency, "3.456", costs::Origin::File);
  window.show();
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), "3.456");
  window.hide();
}

TEST_F(KosztyTest, TheLoanCountsOnlyWhileItsBoxIsTicked) {
  Wyniki();
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  EXPECT_FALSE(ui().ButtonDotacja->isEnabled());
  EXPECT_TRUE(ui().PowKolektorow->isReadOnly() == false);
  // The totals first: the loan's amounts typed hold against the gross total they were typed for.
  EnterComputeBasics(ui, "10");
  Retype(ui().EKosztKolektora, "20000");
  EnterLoan(ui, "40");
  PickAsUser(ui().ComboStawkiPodatku, 0);
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  EXPECT_TRUE(ui().ButtonDotacja->isEnabled());
  EXPECT_TRUE(ui().PowKolektorow->isEnabled());
  const float net = HeldNetSubsidy();
  ASSERT_GT(net, 0);

  ui().BitBtn1->click();
  EXPECT_EQ(ui().Edit9->text().toStdString(), FixedText(20000.0 - net, 10, 2));

  TickAsUser(ui().CheckDotacjaNFOSIGW, false);
  EXPECT_FALSE(ui().ButtonDotacja->isEnabled());
  ui().BitBtn1->click();
  EXPECT_EQ(ui().Edit9->text(), "20000.00");
}

TEST_F(KosztyTest, ShowingKeepsTheEligibleCostAndLoanOnlyAgainstTheirGrossTotal) {
  Engine.CollectorArea = 2;
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  // The eligible cost and the loan amount after a showing.
  using Amounts = std::pair<std::string, std::string>;
  const auto ShownAmounts = [&window, &ui] {
    window.show();
    window.hide();
    return Amounts(ui().KosztyKwalifikowane->text().toStdString(),
                   ui().WysokoscKredytu->text().toStdString());
  };
  Engine.CenaKolektory = 1000;
  EXPECT_EQ(ShownAmounts(), Amounts("1220.00", "1220.00"));

  // Typed against a gross total of 1220: that total gone, the amount goes with it.
  Type(ui().WysokoscKredytu, "900");
  Engine.CenaKolektory = 2000;
  // The eligible cost the window wrote follows, and so does the loan typed against 1220.
  EXPECT_EQ(ShownAmounts(), Amounts("2440.00", "2440.00"));
  Type(ui().KosztyKwalifikowane, "1500");
  Type(ui().WysokoscKredytu, "900");
  // Typed against 2440: they stay, however often the window is shown.
  for (int showing = 0; showing < 10; ++showing)
    EXPECT_EQ(ShownAmounts(), Amounts("1500", "900")) << "showing " << showing;
  Engine.CenaZasobnik = 500;  // a second tank
  EXPECT_EQ(ShownAmounts(), Amounts("3050.00", "3050.00"));

  // A project file's amounts belong to its design: they stay at its first showing and follow
  // a later change of its gross total.
  project::WindowUpdates file;
  file.loan[1] = "1700";
  file.loan[3] = "1600";
  Engine.CenaZasobnik = 0;
  project::TakeCostInputs(Engine, file);
  window.ShowDesign();
  EXPECT_EQ(ShownAmounts(), Amounts("1700", "1600"));
  Engine.CenaZasobnik = 500;
  EXPECT_EQ(ShownAmounts(), Amounts("3050.00", "3050.00"));

  // They hold against the gross total the design was opened with: changed before its first
  // showing, the design's new total replaces them; back as saved, they come back as saved.
  file.loan[3] = "1500";
  Engine.CenaZasobnik = 0;
  project::TakeCostInputs(Engine, file);
  window.ShowDesign();
  Engine.CenaZasobnik = 500;
  EXPECT_EQ(ShownAmounts(), Amounts("3050.00", "3050.00"));
  Engine.CenaZasobnik = 0;
  project::TakeCostInputs(Engine, file);
  window.ShowDesign();
  EXPECT_EQ(ShownAmounts(), Amounts("1700", "1500"));
}

// A gross total that reads "b/d" is no value: the showing and "OBLICZ" give the message of the
// net total and VAT rate that caused it, once, never the conversion error of "b/d", nor a cost
// item's message.
TEST_F(KosztyTest, AGrossTotalWithoutValueIsRefusedByItsInputs) {
  Wyniki();
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  Engine.CenaKolektory = 10000;
  window.show();
  const QString vat = QStringLiteral("1") + QString(36, QLatin1Char('0'));
  Retype(ui().Evat, vat);  // a gross total of about 1E38, which a float still holds
  ASSERT_NE(ui().ESumaBrutto->text(), "b/d");
  window.hide();

  Engine.CenaKolektory = 100000;
  const QString message = QString::fromUtf8("Suma brutto (suma netto ") +
                          QString::fromStdString(money::Text(Engine.NetTotal())) +
                          QString::fromUtf8(" zł, VAT ") + vat +
                          QString::fromUtf8(" %) jest zbyt duża do obliczenia.");
  dialogs.ExpectBox("Uwaga", message, platform::Icon::Warning);
  window.show();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(ui().ESumaBrutto->text(), "b/d");
  EXPECT_EQ(Engine.CenaKolektory, 100000.0f);

  ui().RSumaBrutto->click();
  Retype(ui().Einflacja, "0");
  Retype(ui().ElataEksploatacji, "10");
  Retype(ui().EKosztZakupu, "1");
  Retype(ui().ESprawnoscProcesu, "100");
  dialogs.ExpectBox("Uwaga", message, platform::Icon::Warning);
  ui().BitBtn1->click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_FALSE(costs::StandingResults(Engine).has_value());
  EXPECT_EQ(ui().EOkresZwrotu->text(), "b/d");
  window.hide();
}

// A cost item changed in the open window changes the gross total at once: the loan's amounts and
// the subsidy follow it there, not only at the next showing.
TEST_F(KosztyTest, TheLoanFollowsAGrossTotalChangedInTheOpenWindow) {
  TWinKoszty& window = ShowWithLoanOfTheGrossTotal();
  auto& ui = window.ui;
  ASSERT_EQ(ui().KosztyKwalifikowane->text(), "12200.00");
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  ASSERT_EQ(ui().DotacjaBrutto->text(), "4880.00");  // 40 % of 12200

  QLineEdit* collectors = ui().EKosztKolektora;
  collectors->selectAll();
  QTest::keyClicks(collectors, "20000");
  EXPECT_EQ(ui().ESumaBrutto->text(), "24400.00");
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "24400.00");
  EXPECT_EQ(ui().WysokoscKredytu->text(), "24400.00");
  EXPECT_EQ(ui().DotacjaBrutto->text(), "b/d");  // computed for the gross total before
  EXPECT_EQ(HeldNetSubsidy(), 0);

  // Amounts the user typed stay while the gross total stays, and go with it.
  Type(ui().KosztyKwalifikowane, "15000.00");
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "15000.00");
  collectors->selectAll();
  QTest::keyClicks(collectors, "10000");
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "12200.00");
  window.hide();
}

// The subsidised loan of a gross total that changed, and the results of "OBLICZ" after the
// subsidy was computed again.
TEST_F(KosztyTest, TheLoanSubsidyAndItsResultsBelongToTheirGrossTotal) {
  TWinKoszty& window = ShowWithLoan();
  auto& ui = window.ui;
  Type(ui().KosztyKwalifikowane, "12200.00");
  Type(ui().WysokoscKredytu, "12200.00");
  PickAsUser(ui().ComboStawkiPodatku, 0);
  TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  EXPECT_EQ(ui().DotacjaBrutto->text(), "4880.00");  // 40 % of 12200
  EnterComputeBasics(ui, "10");
  ui().BitBtn1->click();
  ASSERT_TRUE(costs::StandingResults(Engine).has_value());
  const QString payback = ui().EOkresZwrotu->text();
  ASSERT_NE(payback, "b/d");

  // "Przelicz Dotację" giving the same subsidy changes nothing: the results stay.
  ui().ButtonDotacja->click();
  EXPECT_TRUE(costs::StandingResults(Engine).has_value());
  EXPECT_EQ(ui().EOkresZwrotu->text(), payback);
  EXPECT_EQ(Form1->ui().Label52->text(), payback);

  // Another subsidy changes an input of the calculation: its results go.
  Retype(ui().ProcentDotacji, "30");
  ui().ButtonDotacja->click();
  EXPECT_FALSE(costs::StandingResults(Engine).has_value());
  for (QLineEdit* edit : {ui().EOkresZwrotu, ui().Edit9, ui().Edit3})
    EXPECT_EQ(edit->text(), "b/d") << edit->objectName().toStdString();
  EXPECT_EQ(Form1->ui().Label52->text(), "b/d");
  EXPECT_EQ(WinWyniki->ui().StaticText71->text(), "b/d");
  Retype(ui().ProcentDotacji, "40");
  ui().ButtonDotacja->click();
  ui().BitBtn1->click();
  EXPECT_EQ(ui().EOkresZwrotu->text(), payback);
  window.hide();

  // Another gross total (a collector chosen elsewhere): the amounts typed against the old one and
  // the subsidy computed from them go.
  Engine.CenaKolektory = 20000;
  design_follow::Follow(follow::Change::PricedDevice);
  window.show();
  EXPECT_EQ(ui().ESumaBrutto->text(), "24400.00");
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "24400.00");
  EXPECT_EQ(ui().WysokoscKredytu->text(), "24400.00");
  for (QLineEdit* edit :
       {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
    EXPECT_EQ(edit->text(), "b/d") << edit->objectName().toStdString();
  EXPECT_EQ(HeldNetSubsidy(), 0);
  EXPECT_EQ(ui().EOkresZwrotu->text(), "b/d");  // computed with the subsidy taken away

  // "OBLICZ" counts the subsidy of this gross total.
  ui().BitBtn1->click();
  EXPECT_EQ(ui().DotacjaBrutto->text(), "9760.00");  // 40 % of 24400
  ASSERT_GT(HeldNetSubsidy(), 0);
  // The net total counts (EnterComputeBasics).
  EXPECT_EQ(ui().Edit9->text().toStdString(), FixedText(20000.0 - HeldNetSubsidy(), 10, 2));
  EXPECT_TRUE(costs::StandingResults(Engine).has_value());
  window.hide();

  // A design replaced (a project opened, a set accepted) takes the subsidy of the one before.
  const float net = HeldNetSubsidy();
  design_follow::Follow(follow::Change::Replaced);
  EXPECT_EQ(ui().DotacjaNetto->text(), "b/d");
  EXPECT_EQ(HeldNetSubsidy(), 0);
  window.BitBtn1Click();
  EXPECT_EQ(HeldNetSubsidy(), net);
}

// The loan's figures are the design's: what the user types over one is gone once the focus leaves
// it, whether the loan is off ("0"), computed, or gone with the gross total it was computed for.
TEST_F(KosztyTest, ALoanFigureTypedOverShowsTheDesignsOnceLeft) {
  TWinKoszty& window = ShowWithLoanOfTheGrossTotal();
  auto& ui = window.ui;
  struct Case {
    const char* state;
    std::function<void()> enter;
    QString gross;  // "Dotacja Brutto" as the design gives it
  };
  const Case cases[] = {
      {"off", [&] { TickAsUser(ui().CheckDotacjaNFOSIGW, false); }, "0"},
      {"computed", [&] { TickAsUser(ui().CheckDotacjaNFOSIGW, true); }, "4880.00"},
      {"gone with the gross total", [&] { Retype(ui().EKosztKolektora, "20000"); }, "b/d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    c.enter();
    ASSERT_EQ(ui().DotacjaBrutto->text(), c.gross);
    for (QLineEdit* edit :
         {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto}) {
      const QString shown = edit->text();
      Retype(edit, "5000");
      QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(edit, &leave);
      EXPECT_EQ(edit->text(), shown) << edit->objectName().toStdString();
    }
  }
}

TEST_F(KosztyTest, PumpElectricityIsTypedWhileItsBoxIsTicked) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  EXPECT_FALSE(ui().EEnergiaPompy->isEnabled());
  TickAsUser(ui().CheckEnergiaPompy, true);
  ASSERT_TRUE(ui().EEnergiaPompy->isEnabled());
  EXPECT_FALSE(ui().EEnergiaPompy->isReadOnly());
  Retype(ui().EEnergiaPompy, "");
  QTest::keyClicks(ui().EEnergiaPompy, "1a2,5-");
  EXPECT_EQ(ui().EEnergiaPompy->text(), "12.5");
  // The loan's results take only decimal numbers as well.
  for (QLineEdit* edit :
       {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto}) {
    Retype(edit, "");
    QTest::keyClicks(edit, "3x,7");
    EXPECT_EQ(edit->text(), "3.7") << edit->objectName().toStdString();
  }
}

TEST_F(KosztyTest, TheFuelPriceThatCountsHasTheEditColour) {
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  const QColor edit = QApplication::palette(ui().EKosztZakupu).color(QPalette::Base);
  const QColor menu = QApplication::palette(ui().EKosztZakupu).color(QPalette::Button);
  ASSERT_NE(edit, menu);
  auto colour = [](QLineEdit* e) { return e->palette().color(QPalette::Disabled, QPalette::Base); };
  EXPECT_EQ(ui().EKosztZakupu->palette().color(QPalette::Base), edit);
  EXPECT_EQ(colour(ui().EKosztZakupuNetto), menu);
  ui().RSumaNetto->click();
  EXPECT_EQ(colour(ui().EKosztZakupu), menu);
  EXPECT_EQ(ui().EKosztZakupuNetto->palette().color(QPalette::Base), edit);
  ui().RSumaBrutto->click();
  EXPECT_EQ(ui().EKosztZakupu->palette().color(QPalette::Base), edit);
  EXPECT_EQ(colour(ui().EKosztZakupuNetto), menu);
}

// A project's eligible cost and loan amount come back as saved while the design is as saved:
// the open and the showing derive one gross total from the net total, whatever its grosze.
TEST_F(KosztyTest, OpenedAmountsHoldForEveryNetTotal) {
  ClearCostItems();
  Engine.CollectorArea = 10;
  TWinKoszty& window = Koszty();
  for (const char* vat : {"23", "8"}) {
    for (int64_t grosze = 1000000; grosze < 4000000; grosze += 9731) {
      const std::string net = FixedText(grosze / 100.0, 10, 2);
      SCOPED_TRACE(net + " zł at " + vat + " %");
      Engine.CenaKolektory = ReadFloat(net);
      project::WindowUpdates file;
      file.vat = vat;
      file.loan[1] = "15000";
      file.loan[3] = "14000";
      project::TakeCostInputs(Engine, file);
      window.ShowDesign();
      window.show();
      window.hide();
      ASSERT_EQ(window.ui().ESumaKoszt->text().toStdString(), net);
      ASSERT_EQ(window.ui().KosztyKwalifikowane->text(), "15000");
      ASSERT_EQ(window.ui().WysokoscKredytu->text(), "14000");
    }
  }
}

// The loan of the session's design: collectors at 7560, the installation work at 12440, the
// fittings of 1.1 + 8 m of pipes at 12.35 zł per metre from "PRZELICZ", VAT 22 %, 4 collectors
// of 2.12 m2 (a cap of 21200 zł); the loan's terms of 40 %, 6 %, 1 %, 100 zł, 24 and 3 months
// on the scale "18%", and 18000 and 15000 typed. Heat at 1 zł gross per kWh saves 3000 zł a year.
class KosztyLoanDesignTest : public KosztyTest {
 protected:
  // typedFittings: the fittings item as the user types it into the cost window instead.
  TWinKoszty& ShowDesign(const char* typedFittings = nullptr) {
    Wyniki();
    TWinArmatura& fittings = Armatura();
    TWinKoszty& window = Koszty();
    ClearCostItems();
    Engine.CenaKolektory = 7560;
    Engine.CenaMontazu = 12440;
    Engine.CollectorArea = 2.12f;
    Engine.DlugoscPrzewodowNaZewnatrz = 1.1f;  // 9.1 m of pipes in all
    Engine.DlugoscPrzewodowWewnatrz = 8;
    Retype(fittings.ui().ECenaZaMetr, "12.35");
    fittings.ui().BitBtn1->click();
    Engine.HotWaterSolarEnergy[5] = 3000;
    Engine.AnnualHotWaterSolarEnergy = 3000;
    Engine.HotWaterEnergy = 500;

    window.show();
    auto& ui = window.ui;
    if (typedFittings) Type(ui().EKosztArmatury, typedFittings);
    Retype(ui().PowKolektorow, "8.48");
    Retype(ui().ProcentDotacji, "40");
    Retype(ui().OprocentowanieKredytu, "6");
    Retype(ui().ProwizjaKredytu, "1");
    Retype(ui().IinneKosztyKredytu, "100");
    Retype(ui().OkresKredytowania, "24");
    Retype(ui().OczekiwanieDaDotacje, "3");
    PickAsUser(ui().ComboStawkiPodatku, 0);
    TickAsUser(ui().CheckDotacjaNFOSIGW, true);
    Type(ui().KosztyKwalifikowane, "18000");
    Type(ui().WysokoscKredytu, "15000");
    ui().ButtonDotacja->click();
    Retype(ui().Einflacja, "0");
    Retype(ui().ElataEksploatacji, "10");
    Retype(ui().EKosztZakupu, "1");
    Retype(ui().ESprawnoscProcesu, "100");
    return window;
  }
};

// One design shows one gross total at every showing and every "OBLICZ", the amounts typed stay
// while it does, and "OBLICZ" pressed again gives the same results.
TEST_F(KosztyLoanDesignTest, OneDesignGivesOneGrossTotalAndOnePayback) {
  const struct {
    const char* typedFittings;  // none: the item of "PRZELICZ"
    QStringList totals;         // fittings, net, VAT, gross
    const char* effective;      // the gross total less the net subsidy of 5075.00
    float gross;
  } cases[] = {
      // 20112.39 net at 22 %: 4424.73 of VAT to the grosz.
      {nullptr, {"112.39", "20112.39", "4424.73", "24537.12"}, "19462.12", 24537.12f},
      // An item typed with half a grosz counts as on an invoice, half a grosz up: the net total
      // reads, and counts, 20112.39 at every showing and "OBLICZ" (a float sum made 20112.38).
      {"112.385", {"112.385", "20112.39", "4424.73", "24537.12"}, "19462.12", 24537.12f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.totals.join(' ').toStdString());
    TWinKoszty& window = ShowDesign(c.typedFittings);
    auto& ui = window.ui;
    const auto shownTotals = [&ui] {
      return QStringList{ui().EKosztArmatury->text(), ui().ESumaKoszt->text(),
                         ui().ESumaVat->text(), ui().ESumaBrutto->text()};
    };
    ASSERT_EQ(shownTotals(), c.totals);
    // 40 % of 18000 less the tax of 18 %, the commission, both interests and the other costs.
    ASSERT_EQ(ui().DotacjaNetto->text(), "5075.00");

    // (24537.1 - 5075) / 3000 zł a year: not paid back at 6 years, paid back at 6.5.
    for (int press = 0; press < 3; ++press) {
      SCOPED_TRACE(press);
      if (press == 2) {
        window.hide();
        window.show();
        EXPECT_EQ(shownTotals(), c.totals);
      }
      ui().BitBtn1->click();
      EXPECT_EQ(shownTotals(), c.totals);
      EXPECT_EQ(ui().KosztyKwalifikowane->text(), "18000.00");  // as "Przelicz Dotację" wrote it
      EXPECT_EQ(ui().WysokoscKredytu->text(), "15000");
      EXPECT_EQ(ui().DotacjaNetto->text(), "5075.00");
      EXPECT_EQ(ui().EOkresZwrotu->text(), "6.5");  // the first half year paid back
      // The effective cost and the main window's installation cost to the grosz.
      EXPECT_EQ(ui().Edit9->text(), c.effective);
      EXPECT_EQ(Form1->ui().Label50->text().toStdString(),
                CurrencyText(c.gross, 15, DotFormatSettings));
      EXPECT_EQ(Form1->ui().Label50->text().right(6), c.totals[3].right(6));
    }
    window.hide();
  }
}

// A file with the loan on has its subsidy computed at the open, which cuts the eligible cost down
// to the cap ("12000" stays, the same amount): the amount still belongs to the gross total the
// design was opened with, and gives way once the design changed.
TEST_F(KosztyTest, AnOpenedEligibleCostGivesWayToAChangedDesignWhateverItsText) {
  const struct {
    const char* area;
    const char* eligible;
    const char* shownUnchanged;  // the design as opened
    const char* shownChanged;    // the gross total's of the changed design
  } cases[] = {
      {"40", "12000", "12000", "24400.00"},
      // The cap of 4.4 m2 as computed at the open; the changed design's gross total until the
      // subsidy is computed again.
      {"4.4", "12000", "11000.00", "24400.00"},
  };
  for (const auto& c : cases) {
    for (bool changed : {false, true}) {
      SCOPED_TRACE(std::string(c.area) + (changed ? " changed" : " as opened"));
      Wyniki();
      Engine.CollectorArea = 10;
      Engine.CenaKolektory = 12345.67f;  // 15061.72 gross
      Engine.Costs.NfosigwSubsidyOn = 1;
      TWinKoszty& window = Koszty();
      project::WindowUpdates file;
      file.loan = {
          std::string(c.area), std::string(c.eligible), "40", "9000", "6", "1", "100", "24", "3"};
      file.taxScale = 0;
      project::TakeCostInputs(Engine, file);
      costs::OpenSheet(Engine);  // as an open does
      window.ShowDesign();
      if (changed) {
        Engine.CenaKolektory = 20000;  // 24400 gross
        design_follow::Follow(follow::Change::PricedDevice);
      }
      window.show();
      window.hide();
      EXPECT_TRUE(window.ui().CheckDotacjaNFOSIGW->isChecked());
      EXPECT_EQ(window.ui().KosztyKwalifikowane->text(),
                changed ? c.shownChanged : c.shownUnchanged);
      EXPECT_EQ(window.ui().WysokoscKredytu->text(), changed ? "24400.00" : "9000");
    }
  }
}

// A gross total typed into "Suma brutto" is the investment of "OBLICZ" and the base of the direct
// subsidy's share; the report's payback page prints it beside the effective cost computed from it.
TEST_F(KosztyTest, ATypedGrossTotalIsTheInvestment) {
  Wyniki();
  ClearCostItems();
  Engine.CenaKolektory = 20112.39f;  // 24537.12 gross
  Engine.HotWaterSolarEnergy[5] = 3000;
  Engine.AnnualHotWaterSolarEnergy = 3000;
  Engine.HotWaterEnergy = 500;
  TWinKoszty& window = Koszty();
  auto& ui = window.ui;
  window.show();
  ASSERT_EQ(ui().ESumaBrutto->text(), "24537.12");
  Retype(ui().Einflacja, "0");
  Retype(ui().ElataEksploatacji, "10");
  Retype(ui().EKosztZakupu, "1");
  Retype(ui().ESprawnoscProcesu, "100");
  ui().ESumaBrutto->selectAll();
  QTest::keyClicks(ui().ESumaBrutto, "30000");
  ui().BitBtn1->click();
  EXPECT_EQ(ui().ESumaBrutto->text(), "30000");
  EXPECT_EQ(ui().Edit9->text(), "30000.00");
  EXPECT_EQ(ui().EOkresZwrotu->text(), "10.0");  // 30000 over 3000 zł a year
  EXPECT_EQ(Form1->ui().Label50->text().toStdString(), CurrencyText(30000, 15, DotFormatSettings));

  TickAsUser(ui().CheckKredyt, true);
  Retype(ui().Edit2, "10");
  EXPECT_EQ(ui().EKredyt->text(), "3000.00");

  // The window shown again for the unchanged design keeps what the user typed.
  window.hide();
  window.show();
  EXPECT_EQ(ui().ESumaBrutto->text(), "30000");
  window.hide();
}

}  // namespace

namespace {

// The ways a window is closed while a field is typed in: Escape, Alt+F4 (a close), its button.
struct Closing {
  const char* name;
  std::function<void(QDialog&, QAbstractButton*)> close;
};
const Closing kClosings[] = {
    {"Escape", [](QDialog& window, QAbstractButton*) { QTest::keyClick(&window, Qt::Key_Escape); }},
    {"Alt+F4", [](QDialog& window, QAbstractButton*) { window.close(); }},
    {"its button", [](QDialog&, QAbstractButton* button) { button->click(); }},
};

}  // namespace

// A cost item typed and the window closed: the design prices the item again elsewhere (another
// collector count), and the next showing shows the design's price, which the sums count, never
// the typed text over it.
TEST_F(KosztyTest, AClosedWindowKeepsNoTypedCostItem) {
  for (const Closing& closing : kClosings) {
    SCOPED_TRACE(closing.name);
    TWinKoszty& window = Koszty();
    auto& ui = window.ui;
    Engine.CenaKolektory = 7560;
    design_follow::Follow(follow::Change::PricedDevice);
    window.show();
    QLineEdit* collectors = ui().EKosztKolektora;
    collectors->setFocus();
    collectors->selectAll();
    QTest::keyClicks(collectors, "7000");
    ASSERT_EQ(Engine.CenaKolektory, 7000.0f);
    closing.close(window, ui().BitBtn2);
    ASSERT_FALSE(window.isVisible());

    Engine.CenaKolektory = 9450;  // 5 collectors at 1890 zł
    design_follow::Follow(follow::Change::HydraulicInput);
    window.show();
    EXPECT_EQ(collectors->text(), "9450");
    EXPECT_EQ(ui().ESumaKoszt->text().toStdString(), money::Text(Engine.NetTotal()));
    window.hide();
  }
}

// A value typed in the calculator and the window closed: the heating type chosen in the cost
// window gives the calculator its catalogue data, which its next showing shows and computes with.
TEST_F(KosztyTest, AClosedCalculatorKeepsNoTypedInput) {
  for (const Closing& closing : kClosings) {
    SCOPED_TRACE(closing.name);
    TWinKoszty& window = Koszty();
    TWinKalkulatorEkologiczny& calculator = Kalkulator();
    Pick(window.ui().ComboRodzajOgrzewania, 0);
    calculator.show();
    TickAsUser(calculator.ui().CheckBox1, true);
    QLineEdit* share = calculator.ui().Edit9;  // "Wagowy udział CO2"
    ASSERT_TRUE(share->isVisible());
    share->setFocus();
    share->selectAll();
    QTest::keyClicks(share, "0.9");
    ASSERT_EQ(Engine.EcologySheet.At(8).text, "0.9");
    closing.close(calculator, calculator.ui().BitBtn2);
    ASSERT_FALSE(calculator.isVisible());

    Pick(window.ui().ComboRodzajOgrzewania, 7);
    Pick(window.ui().ComboRodzajOgrzewania, 0);
    ASSERT_NE(Engine.EcologySheet.At(8).text, "0.9");
    calculator.show();
    EXPECT_EQ(share->text().toStdString(), Engine.EcologySheet.At(8).text);
    calculator.hide();
  }
}

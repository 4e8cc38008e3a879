// The cost window as a view of the design's cost sheet: what the user types is the sheet's, the
// window shows what the sheet derives from it, and "OBLICZ" and "Przelicz Dotację" are refused
// before anything is stored.
#include <QTest>
#include <string>
#include <utility>

#include "economics_fixture.h"
#include "engine/cost_compute.h"
#include "engine/numtext.h"
#include "keys.h"
#include "main/vindargast.h"
#include "project/project_windows.h"
#include "report/raport.h"
#include "report/raport_chapters.h"

namespace {

const char* const kNoVat = "Nie podano stawki VAT: wpisz ją w pole „VAT” (%).";

class KosztySheetTest : public EconomicsTest {
 protected:
  // The design's net total in the one collectors' item, 4 collectors of 10 m2 (a cap of 100000
  // zł), the window shown.
  TWinKoszty& Show(float net) {
    Wyniki();
    ClearCostItems();
    Engine.CenaKolektory = net;
    Engine.LiczbaKolektorow = 4;
    Engine.CollectorArea = 10;
    TWinKoszty& window = Koszty();
    window.show();
    return window;
  }

  // As the user types it: the edit's text replaced key by key.
  static void Type(QLineEdit* edit, const char* text) {
    const bool enabled = edit->isEnabled();
    edit->setEnabled(true);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    edit->setEnabled(enabled);
  }

  // The loan's terms but for its amounts, on the scale "18%", and its box ticked, which computes
  // the subsidy.
  static void EnterLoanTerms(platform::FormUi<Ui::TWinKoszty>& ui, const char* percent) {
    Retype(ui().PowKolektorow, "40");
    Retype(ui().ProcentDotacji, percent);
    Retype(ui().OprocentowanieKredytu, "0");
    Retype(ui().ProwizjaKredytu, "0");
    Retype(ui().IinneKosztyKredytu, "0");
    Retype(ui().OkresKredytowania, "24");
    Retype(ui().OczekiwanieDaDotacje, "3");
    PickAsUser(ui().ComboStawkiPodatku, 0);
    TickAsUser(ui().CheckDotacjaNFOSIGW, true);
  }

  // Every edit bound to the sheet shows the sheet's text: what was typed, or what the sheet
  // derives from it.
  static void ExpectEditsShowTheSheet(const TWinKoszty& window) {
    const Ui::TWinKoszty& k = window.ui();
    const costs::CostSheet& sheet = Engine.Sheet;
    using costs::Field;
    const std::pair<const QLineEdit*, Field> typed[] = {
        {k.Evat, Field::Vat},
        {k.EKosztZakupu, Field::FuelPriceGross},
        {k.EKosztZakupuNetto, Field::FuelPriceNet},
        {k.EWartoscOpalowa, Field::CalorificValue},
        {k.ESprawnoscProcesu, Field::Efficiency},
        {k.ElataEksploatacji, Field::ServiceLife},
        {k.Einflacja, Field::Inflation},
        {k.Edyskont, Field::Discount},
        {k.EKosztUtrzInstalacji, Field::Upkeep},
        {k.ProcentDotacji, Field::LoanPercent},
        {k.OkresKredytowania, Field::LoanMonths},
    };
    for (const auto& [edit, field] : typed)
      EXPECT_EQ(edit->text().toStdString(), sheet.At(field).text)
          << edit->objectName().toStdString();
    EXPECT_EQ(k.ESumaVat->text().toStdString(), sheet.VatText());
    EXPECT_EQ(k.ESumaBrutto->text().toStdString(), sheet.GrossTotalText());
    EXPECT_EQ(k.KosztyKwalifikowane->text().toStdString(),
              sheet.LoanFigureText(Field::EligibleCost));
    EXPECT_EQ(k.WysokoscKredytu->text().toStdString(), sheet.LoanFigureText(Field::LoanAmount));
  }

  // What "OBLICZ" needs besides the items: 20 years, no inflation, heat at 1 zł net per kWh with
  // an efficiency of 100 %, 1000 kWh of solar hot water a year.
  static void EnterCompute(platform::FormUi<Ui::TWinKoszty>& ui) {
    EnterComputeBasics(ui, "20");
    Engine.HotWaterSolarEnergy[5] = 1000;
    Engine.HotWaterEnergy = 125;
    Engine.AnnualHotWaterSolarEnergy = 1000;
  }
};

// A gross total typed into "Suma brutto" is the investment and the loan's base: the eligible cost
// and the loan amount are the typed total's, and so is the subsidy.
TEST_F(KosztySheetTest, ATypedGrossTotalIsTheLoansBase) {
  TWinKoszty& window = Show(22719.56f);
  auto& ui = window.ui;
  Retype(ui().Evat, "8");
  ASSERT_EQ(ui().ESumaBrutto->text(), "24537.12");
  Type(ui().ESumaBrutto, "20000");
  window.hide();
  window.show();
  EXPECT_EQ(ui().ESumaBrutto->text(), "20000");
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "20000.00");
  EXPECT_EQ(ui().WysokoscKredytu->text(), "20000.00");
  EnterLoanTerms(ui, "40");
  ui().ButtonDotacja->click();
  EXPECT_EQ(ui().DotacjaBrutto->text(), "8000.00");
  EXPECT_EQ(HeldGrossSubsidy(), 8000.0f);
  ExpectEditsShowTheSheet(window);
  window.hide();
}

// "OBLICZ" ended by a conversion error (inflation empty, neither growth box ticked) changes
// nothing: the typed upkeep and discount stay, shown and saved.
TEST_F(KosztySheetTest, ARefusedComputeLeavesTheDesignAsItWas) {
  TWinKoszty& window = Show(10000);
  auto& ui = window.ui;
  EnterCompute(ui);
  TickAsUser(ui().CheckKosztInstalacji, true);
  Retype(ui().EKosztUtrzInstalacji, "500");
  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "5");
  TickAsUser(ui().CheckInflacja, false);
  Retype(ui().Einflacja, "");
  const CKoszty before = Engine.Costs;
  dialogs.ExpectError("'' is not a valid floating point value");
  ui().BitBtn1->click();
  // The sheet keeps what was typed (a save writes it); the record what it held.
  EXPECT_EQ(Engine.Sheet.At(costs::Field::Upkeep).text, "500");
  EXPECT_EQ(Engine.Sheet.At(costs::Field::Discount).text, "5");
  EXPECT_EQ(Engine.Costs.IleEksploatacja, before.IleEksploatacja);
  EXPECT_EQ(Engine.Costs.IleDyskont, before.IleDyskont);
  EXPECT_EQ(Engine.Costs.DyskontTakNie, before.DyskontTakNie);
  EXPECT_EQ(Engine.Costs.IleRocznyWzrost, before.IleRocznyWzrost);
  EXPECT_EQ(Engine.Costs.PumpEnergyCost, before.PumpEnergyCost);
  EXPECT_FALSE(costs::StandingResults(Engine).has_value());
  EXPECT_TRUE(ui().Einflacja->hasFocus() || !window.isActiveWindow());
  window.hide();
  window.show();
  EXPECT_EQ(ui().EKosztUtrzInstalacji->text(), "500");
  EXPECT_EQ(ui().Edyskont->text(), "5");
  ExpectEditsShowTheSheet(window);
  window.hide();
}

// Typed loan amounts hold while their gross total is the same to the grosz; another total
// replaces them, and the total taken back brings them back; a save writes the amounts in force.
TEST_F(KosztySheetTest, TypedLoanAmountsComeBackWithTheirGrossTotal) {
  TWinKoszty& window = Show(25000);  // 30500.00 gross at 22 %
  auto& ui = window.ui;
  EnterLoanTerms(ui, "40");
  Type(ui().KosztyKwalifikowane, "30000");
  Type(ui().WysokoscKredytu, "25000");
  const struct {
    const char* item;
    const char* eligible;
    const char* loan;
  } steps[] = {
      {"26000", "31720.00", "31720.00"},
      {"25000.01", "30500.01", "30500.01"},  // a grosz of gross more
      {"25000", "30000", "25000"},           // the change taken back
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.item);
    Type(ui().EKosztKolektora, step.item);
    EXPECT_EQ(ui().KosztyKwalifikowane->text(), step.eligible);
    EXPECT_EQ(ui().WysokoscKredytu->text(), step.loan);
    const project::WindowInputs saved = project::GatherWindowInputs(Engine);
    EXPECT_EQ(saved.loan[1], step.eligible);
    EXPECT_EQ(saved.loan[3], step.loan);
    ExpectEditsShowTheSheet(window);
  }
  window.hide();
  window.show();
  EXPECT_EQ(ui().KosztyKwalifikowane->text(), "30000");
  EXPECT_EQ(ui().WysokoscKredytu->text(), "25000");
  window.hide();
}

// The fuel price not typed follows the typed one at every VAT rate: the net under "brutto", the
// gross under "netto".
TEST_F(KosztySheetTest, TheFuelPriceFollowsTheVat) {
  TWinKoszty& window = Show(10000);
  auto& ui = window.ui;
  Type(ui().EKosztZakupu, "0.85");
  Type(ui().Evat, "8");
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "0.79");
  Type(ui().Evat, "23");
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "0.69");
  EXPECT_EQ(ui().EKosztZakupu->text(), "0.85");

  ui().RSumaNetto->click();
  Type(ui().EKosztZakupuNetto, "0.79");
  EXPECT_EQ(ui().EKosztZakupu->text(), "0.97");
  Type(ui().Evat, "8");
  EXPECT_EQ(ui().EKosztZakupu->text(), "0.85");
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "0.79");
  ExpectEditsShowTheSheet(window);
  window.hide();
}

// An empty VAT is no rate: the sums read "b/d", the report prints no VAT, and "OBLICZ" and
// "Przelicz Dotację" are refused naming the VAT field, nothing computed.
TEST_F(KosztySheetTest, AnEmptyVatIsRefusedAndComputesNothing) {
  TWinKoszty& window = Show(10000);
  auto& ui = window.ui;
  EnterCompute(ui);
  ui().RSumaBrutto->click();
  Retype(ui().EKosztZakupu, "1");
  Retype(ui().Evat, "8");
  Retype(ui().Evat, "");
  EXPECT_EQ(ui().ESumaVat->text(), "b/d");
  EXPECT_EQ(ui().ESumaBrutto->text(), "b/d");
  EXPECT_EQ(CurrentPaybackTexts().ESumaVat, "b/d");

  dialogs.ExpectBox("Uwaga", QString::fromUtf8(kNoVat), platform::Icon::Warning);
  ui().BitBtn1->click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_FALSE(costs::StandingResults(Engine).has_value());
  EXPECT_EQ(ui().EOkresZwrotu->text(), "b/d");

  dialogs.ExpectBox("Uwaga", QString::fromUtf8(kNoVat), platform::Icon::Warning);
  EnterLoanTerms(ui, "40");
  dialogs.ExpectBox("Uwaga", QString::fromUtf8(kNoVat), platform::Icon::Warning);
  ui().ButtonDotacja->click();
  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(HeldGrossSubsidy(), 0.0f);

  // A rate typed again computes.
  Retype(ui().Evat, "8");
  ui().BitBtn1->click();
  EXPECT_TRUE(costs::StandingResults(Engine).has_value());
  EXPECT_NE(ui().EOkresZwrotu->text(), "b/d");
  ExpectEditsShowTheSheet(window);
  // The design holds the results with their inputs: another rate is another design, the rate
  // back is this one again.
  ASSERT_TRUE(Engine.Sheet.Results());
  EXPECT_EQ(Engine.Sheet.Results()->paybackYears, Engine.Costs.PaybackYears);
  Retype(ui().Evat, "23");
  EXPECT_FALSE(Engine.Sheet.Results());
  Retype(ui().Evat, "8");
  EXPECT_TRUE(Engine.Sheet.Results());
  window.hide();
}

// The results shown and the loan's subsidy go when a value they were computed from changes, by
// value, and stand again when the change is taken back; a value they were not computed from (the
// VAT under "netto") or the same value written otherwise leaves them.
TEST_F(KosztySheetTest, HeldResultsStandAgainWhenTheirInputsAreBack) {
  TWinKoszty& window = Show(10000.01f);
  auto& ui = window.ui;
  EnterCompute(ui);
  Type(ui().EKosztKolektora, "10000.01");
  EnterLoanTerms(ui, "40");
  const QString subsidy = ui().DotacjaBrutto->text();
  ASSERT_NE(subsidy, "b/d");
  ui().BitBtn1->click();
  const QString payback = ui().EOkresZwrotu->text();
  const QString effective = ui().Edit9->text();
  ASSERT_NE(payback, "b/d");
  const struct {
    QLineEdit* edit;
    const char* text;
    bool resultsStand;
    bool subsidyStands;
  } steps[] = {
      {ui().Evat, "8", false, false},                    // another gross total: the loan's base
      {ui().Evat, "22", true, true},                     // back
      {ui().ElataEksploatacji, "20.0", true, true},      // the same value
      {ui().EKosztKolektora, "10000.02", false, false},  // a grosz more
      {ui().EKosztKolektora, "10000.01", true, true},    // back
      {ui().OkresKredytowania, "36", false, false},      // another subsidy
      {ui().OkresKredytowania, "24", true, true},        // back
      {ui().Einflacja, "2", false, true},
      {ui().Einflacja, "0", true, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.edit->objectName().toStdString()) + " " + step.text);
    Type(step.edit, step.text);
    EXPECT_EQ(ui().EOkresZwrotu->text(), step.resultsStand ? payback : QString("b/d"));
    EXPECT_EQ(ui().Edit9->text(), step.resultsStand ? effective : QString("b/d"));
    EXPECT_EQ(costs::StandingResults(Engine).has_value(), step.resultsStand);
    EXPECT_EQ(Engine.Costs.PaybackYears != 0, step.resultsStand);
    EXPECT_EQ(ui().DotacjaBrutto->text(), step.subsidyStands ? subsidy : QString("b/d"));
  }
  // Without the loan the VAT is no input of a net calculation.
  ui().CheckDotacjaNFOSIGW->click();
  ui().BitBtn1->click();
  const QString withoutLoan = ui().EOkresZwrotu->text();
  ASSERT_NE(withoutLoan, "b/d");
  Type(ui().Evat, "8");
  EXPECT_EQ(ui().EOkresZwrotu->text(), withoutLoan);
  EXPECT_TRUE(costs::StandingResults(Engine).has_value());
  window.hide();
}

}  // namespace

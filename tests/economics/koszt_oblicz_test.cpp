// The cost window's OBLICZ: lifetime savings and running costs, the payback period, NPV and IRR,
// and the results it writes into the results window and the main window.
#include <QTest>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economics_fixture.h"
#include "engine/cost_compute.h"
#include "engine/numtext.h"
#include "keys.h"
#include "main/vindargast.h"
#include "project/design_notice.h"

namespace {

class KosztyObliczTest : public EconomicsTest {
 protected:
  // A net investment of 10000 zł over 20 years, no growth, no inflation. Heat bought per kWh
  // (type 0) at 1 zł net with an efficiency of 100 %: `saving` kWh of solar hot water a year save
  // as many zł; the month's demand of 125 kWh costs 1500 zł a year.
  platform::FormUi<Ui::TWinKoszty>& Prepare(const char* investment = "10000", float saving = 1000) {
    Wyniki();
    TWinKoszty& window = Koszty();
    auto& ui = window.ui;
    EnterComputeBasics(ui, "20");
    Retype(ui().EKosztKolektora, investment);
    Engine.HotWaterSolarEnergy[5] = saving;
    Engine.HotWaterEnergy = 125;
    Engine.AnnualHotWaterSolarEnergy = saving;
    return ui;
  }
  TWinKoszty& Window() { return *WinKoszty; }
};

// Every value of the cost record that a calculation stores.
std::vector<float> StoredCosts() {
  const CKoszty& c = Engine.Costs;
  return {c.FuelPrice,
          c.WartoscOpalowa,
          c.SprawnoscProcesu,
          c.HeatPumpCop,
          c.AnnualCostWithoutSolar,
          c.AnnualCostWithSolar,
          c.HotWaterSaving,
          c.HeatingSaving,
          c.PaybackYears,
          c.IleDotacja,
          c.IleEksploatacja,
          c.PumpEnergyCost,
          c.IleRocznyWzrost,
          c.IleInflacja,
          c.IleDyskont,
          c.IleCzasEksploatacji,
          c.LifetimeHotWaterSavings,
          c.LifetimeHeatingSavings,
          c.AverageHotWaterSavings,
          c.AverageHeatingSavings,
          c.LifetimeRunningCosts,
          c.AverageRunningCosts,
          c.AverageCostWithoutSolar,
          c.AverageCostWithSolar};
}

// The nine cost items and the record's values together.
std::vector<float> StoredItemsAndCosts() {
  std::vector<float> values = StoredCosts();
  for (float CVindargast2::*item :
       {&CVindargast2::CenaKolektory, &CVindargast2::CenaZasobnik, &CVindargast2::CenaSterownik,
        &CVindargast2::CenaNaczynie, &CVindargast2::CenaPompa, &CVindargast2::CenaArmatury,
        &CVindargast2::CenaPlynu, &CVindargast2::CenaMontazu, &CVindargast2::CenaInne}) {
    values.push_back(Engine.*item);
  }
  return values;
}

// Every result of the cost window, and the ones it writes into other windows, reads "b/d".
void ExpectNoResults(const Ui::TWinKoszty& u) {
  for (const QLineEdit* edit : {u.Edit11, u.Edit1, u.Edit5, u.Edit6, u.Edit3, u.Edit4, u.Edit7,
                                u.Edit8, u.EOkresZwrotu, u.Edit9}) {
    EXPECT_EQ(edit->text(), "b/d") << edit->objectName().toStdString();
  }
  for (const QLabel* label : {u.StaticText65, u.StaticText67, u.StaticText77, Form1->ui().Label50,
                              Form1->ui().Label52, WinWyniki->ui().StaticText71}) {
    EXPECT_EQ(label->text(), "b/d") << label->objectName().toStdString();
  }
  EXPECT_TRUE(u.StaticText42->isHidden());
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST_F(KosztyObliczTest, SavingsPaybackAndResultsWithoutGrowthOrDiscount) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  // The yearly energies are figures of "OBLICZ": none before it, then each once with its unit.
  QLabel* const energies[] = {ui().StaticText43, ui().StaticText48, ui().StaticText86,
                              ui().StaticText87, ui().StaticText89};
  for (QLabel* energy : energies)
    EXPECT_EQ(energy->text(), "b/d") << energy->objectName().toStdString();
  ui().BitBtn1->click();
  EXPECT_EQ(ui().StaticText43->text().toStdString(),
            FixedText(Engine.AnnualHotWaterSolarEnergy, 10, 0) + " [kWh/rok]");
  for (QLabel* energy : energies) {
    EXPECT_TRUE(energy->text().endsWith(" [kWh/rok]")) << energy->objectName().toStdString();
  }
  int units = 0;
  for (const QLabel* label : ui().StaticText43->parentWidget()->findChildren<QLabel*>())
    units += label->text().count(QStringLiteral("[kWh/rok]"));
  EXPECT_EQ(units, int(std::size(energies)));

  const CKoszty& costs = Engine.Costs;
  EXPECT_FLOAT_EQ(costs.IleCzasEksploatacji, 20);
  EXPECT_FLOAT_EQ(costs.LifetimeHotWaterSavings, 20000);
  EXPECT_FLOAT_EQ(costs.AverageHotWaterSavings, 1000);
  EXPECT_FLOAT_EQ(costs.PaybackYears, 10);  // balance 0 at 10 years, negative at 10.5
  EXPECT_EQ(ui().Edit5->text(), "20000.00");
  EXPECT_EQ(ui().Edit3->text(), "1000.00");
  EXPECT_EQ(ui().Edit6->text(), "0.00");
  EXPECT_EQ(ui().Edit7->text(), "1500.00");  // discount equal to growth: the yearly costs
  EXPECT_EQ(ui().Edit8->text(), "500.00");
  EXPECT_EQ(ui().EOkresZwrotu->text(), "10.0");
  EXPECT_TRUE(ui().StaticText42->isHidden());
  EXPECT_EQ(ui().StaticText65->text(), "nie liczono");
  EXPECT_EQ(ui().StaticText67->text(), "nie liczono");
  EXPECT_EQ(ui().Edit9->text(), "10000.00");
  EXPECT_TRUE(costs::StandingResults(Engine));
  EXPECT_EQ(Form1->ui().Label52->text(), "10.0");
  EXPECT_EQ(Form1->ui().Label50->text().toStdString(), CurrencyText(10000, 15, DotFormatSettings));
  EXPECT_EQ(WinWyniki->ui().StaticText71->text(), "1000.00");
}

TEST_F(KosztyObliczTest, NoSavingsNeverPayBack) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare("10000", 0);
  ui().BitBtn1->click();
  EXPECT_EQ(ui().EOkresZwrotu->text(), "100.0");
  EXPECT_FALSE(ui().StaticText42->isHidden());
  EXPECT_EQ(ui().StaticText42->text(),
            QString::fromUtf8("Zwrot z inwestycji nie nastąpi w okresie krótszym od 100 lat"));
}

TEST_F(KosztyObliczTest, NetPresentValueAndRateOfReturnNeedTheDiscount) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  TickAsUser(ui().npv, true);
  dialogs.ExpectBox("Komunikat",
                    QString::fromUtf8("Nie można obliczyć NPV bez podania stopy dyskonta "),
                    platform::Icon::Warning);
  ui().BitBtn1->click();
  EXPECT_EQ(ui().StaticText65->text(), "b/d");

  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "5");
  ui().BitBtn1->click();
  // 20 savings of 1000 discounted at 5 % less the investment; repaid at 7.7 %.
  const double savings = 1000 * (1 - std::pow(1 / 1.05, 20)) / 0.05;
  EXPECT_EQ(ui().StaticText65->text().toStdString(), FixedText(savings - 10000, 10, 2));
  EXPECT_EQ(ui().StaticText67->text(), "7.70");
  EXPECT_EQ(ui().Edit5->text().toStdString(), FixedText(savings, 10, 2));

  // A negative NPV at 5 % beside the rate between 0 and 5 % that repays the investment.
  Retype(ui().EKosztKolektora, "15000");
  ui().BitBtn1->click();
  EXPECT_EQ(ui().StaticText65->text().toStdString(), FixedText(savings - 15000, 10, 2));
  EXPECT_EQ(ui().StaticText67->text(), "2.90");  // 20 savings of 1000 repay 15000 at 2.91 %

  Retype(ui().EKosztKolektora, "20000");  // repaid at 0 %, no more
  ui().BitBtn1->click();
  EXPECT_EQ(ui().StaticText67->text(), "0.00");
  EXPECT_EQ(ui().StaticText65->text().toStdString(), FixedText(savings - 20000, 10, 2));

  Retype(ui().EKosztKolektora, "20000.01");  // not repaid even at 0 %
  ui().BitBtn1->click();
  EXPECT_EQ(ui().StaticText67->text(), QString::fromUtf8("wartość ujemna"));
  EXPECT_EQ(ui().StaticText65->text().toStdString(), FixedText(savings - 20000.01, 10, 2));
}

// One design read as a user checks it: energy prices growing by 4 % and discounted at 4 %, the
// pump's electricity growing with them; then the rate of return shown typed as the discount
// rate gives an NPV of 0 or more, and a tenth of a percent more a negative one.
TEST_F(KosztyObliczTest, RateOfReturnTypedAsTheDiscountRateZeroesTheNetPresentValue) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare("12000.37");
  TickAsUser(ui().npv, true);
  const std::pair<QCheckBox*, QLineEdit*> options[] = {
      {ui().CheckWzrostCen, ui().ERocznyWzrostCen},
      {ui().CheckInflacja, ui().Einflacja},
      {ui().CheckKosztInstalacji, ui().EKosztUtrzInstalacji},
      {ui().CheckEnergiaPompy, ui().EEnergiaPompy},
      {ui().CheckDyskont, ui().Edyskont}};
  const char* const values[] = {"4", "2", "100", "80.5", "4"};
  for (size_t k = 0; k < std::size(options); ++k) {
    TickAsUser(options[k].first, true);
    Retype(options[k].second, values[k]);
  }
  ui().BitBtn1->click();
  // At a discount equal to the growth each year's saving is worth 1000 / 1.04.
  EXPECT_EQ(ui().Edit5->text(), "19230.77");
  EXPECT_EQ(ui().Edit7->text(), "1442.31");  // 1500 / 1.04, as the savings are discounted
  const std::string rate = ui().StaticText67->text().toStdString();
  ASSERT_TRUE(ReadsAsFloat(rate)) << rate;
  const double value = ReadFloat(ui().StaticText65->text().toStdString());
  EXPECT_GT(value, 0);
  EXPECT_GT(ReadFloat(rate), 4);

  auto npvAt = [&ui](const std::string& discount) {
    Retype(ui().Edyskont, QString::fromStdString(discount));
    ui().BitBtn1->click();
    return ui().StaticText65->text().toStdString();
  };
  const std::string atRate = npvAt(rate);
  EXPECT_GE(ReadFloat(atRate), 0) << atRate;
  EXPECT_LT(ReadFloat(atRate), value);
  EXPECT_EQ(ui().StaticText67->text().toStdString(), rate);  // the rate does not follow it
  const std::string above = npvAt(FixedText(ReadFloat(rate) + 0.1, 10, 2));
  EXPECT_LT(ReadFloat(above), 0) << above;
  EXPECT_EQ(ui().StaticText67->text().toStdString(), rate);
}

TEST_F(KosztyObliczTest, MissingValuesOfTickedOptionsAreReported) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  TickAsUser(ui().CheckKredyt, true);
  Retype(ui().EKredyt, "");
  TickAsUser(ui().CheckKosztInstalacji, true);
  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "");
  dialogs.ExpectBox("Komunikat",
                    QString::fromUtf8("Zaznaczono dotację, lecz nie podano jej wartości "),
                    platform::Icon::Warning);
  dialogs.ExpectBox(
      "Komunikat",
      QString::fromUtf8("Zaznaczono koszt utrzymania instalacji, lecz nie podano jego wartości "),
      platform::Icon::Warning);
  dialogs.ExpectBox("Komunikat",
                    QString::fromUtf8("Zaznaczono dyskont, lecz nie podano jego wartości "),
                    platform::Icon::Warning);
  ui().BitBtn1->click();
  EXPECT_EQ(ui().EOkresZwrotu->text(), "10.0");  // the calculation went on with zeros
}

TEST_F(KosztyObliczTest, EmptyInflationEndsTheCommandWithItemsStored) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  Retype(ui().EKosztPlyn, "250");
  Retype(ui().Einflacja, "");
  dialogs.ExpectError("'' is not a valid floating point value");
  ui().BitBtn1->click();
  EXPECT_FLOAT_EQ(Engine.CenaPlynu, 250);
  EXPECT_EQ(ui().ESumaKoszt->text(), "10250.00");
  EXPECT_FALSE(costs::StandingResults(Engine));
}

// The user's pick of a heating type from the list.
void Pick(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

TEST_F(KosztyObliczTest, MissingFuelDataOrServiceLifeStopsWithoutAResult) {
  struct Case {
    const char* name;
    int type;
    QLineEdit* Ui::TWinKoszty::*edit;
    const char* text;
    const char* message;
  };
  const char* const price = "Nie podano kosztu zakupu paliwa lub energii !!!";
  const char* const efficiency = "Sprawność procesu musi być większa od 0 !!!";
  const char* const calorific = "Wartość opałowa musi być większa od 0 !!!";
  const char* const cop = "Współczynnik COP musi być wiekszy od 0 !!!";
  const char* const life = "Nie można wykonać obliczeń dla okresu eksploatacji równego 0 lat !";
  const Case cases[] = {
      {"no price", 0, &Ui::TWinKoszty::EKosztZakupu, "", price},
      {"no efficiency", 0, &Ui::TWinKoszty::ESprawnoscProcesu, "", efficiency},
      {"zero efficiency", 5, &Ui::TWinKoszty::ESprawnoscProcesu, "0", efficiency},
      {"no calorific value", 3, &Ui::TWinKoszty::EWartoscOpalowa, "", calorific},
      {"zero calorific value", 6, &Ui::TWinKoszty::EWartoscOpalowa, "0", calorific},
      {"zero COP", 7, &Ui::TWinKoszty::ESprawnoscProcesu, "0", cop},
      {"no COP", 7, &Ui::TWinKoszty::ESprawnoscProcesu, "", cop},
      {"no service life", 1, &Ui::TWinKoszty::ElataEksploatacji, "", life},
      {"zero service life", 1, &Ui::TWinKoszty::ElataEksploatacji, "0", life},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
    TickAsUser(ui().npv, true);
    TickAsUser(ui().CheckDyskont, true);
    Retype(ui().Edyskont, "5");
    Pick(ui().ComboRodzajOgrzewania, c.type);  // gross price, efficiency, calorific value
    Retype(ui().ESprawnoscProcesu, "80");
    Retype(ui().EWartoscOpalowa, "7.5");
    ui().BitBtn1->click();
    ASSERT_NE(ui().EOkresZwrotu->text(), "b/d");
    const std::vector<float> earlier = StoredItemsAndCosts();

    ASSERT_NE(earlier[8], 0.0f);

    Retype((ui().*c.edit), QString::fromUtf8(c.text));
    Retype(ui().EKosztKolektora, "20000");  // stored by its change handler, not by the command
    // The inputs stay as they are; the last run's figures go with its results.
    const CKoszty stored = Engine.Costs;
    Engine.Costs.ClearResults();
    const std::vector<float> expected = StoredItemsAndCosts();
    Engine.Costs = stored;
    dialogs.ExpectBox("Komunikat", QString::fromUtf8(c.message), platform::Icon::Warning);
    ui().BitBtn1->click();
    EXPECT_TRUE(SameBits(StoredItemsAndCosts(), expected));
    EXPECT_EQ(Engine.Costs.PaybackYears, 0.0f);
    ExpectNoResults(ui());
  }
}

// The results shown belong to the inputs they were computed from: any input the user changes
// afterwards (typed, ticked, chosen) takes them off the window, the main window and the design
// until the next calculation; what the program writes itself takes nothing.
TEST_F(KosztyObliczTest, ChangingAnInputTakesTheResultsAway) {
  const struct {
    const char* name;
    std::function<void(Ui::TWinKoszty&)> change;
  } cases[] = {
      {"an item typed", [](Ui::TWinKoszty& u) { QTest::keyClicks(u.EKosztMontaz, "5"); }},
      {"the service life typed",
       [](Ui::TWinKoszty& u) { QTest::keyClicks(u.ElataEksploatacji, "1"); }},
      {"the gross sum chosen", [](Ui::TWinKoszty& u) { u.RSumaBrutto->click(); }},
      {"another fuel", [](Ui::TWinKoszty& u) { Pick(u.ComboRodzajOgrzewania, 3); }},
      // Last: the window keeps the box ticked, and its value is not given.
      {"an option ticked", [](Ui::TWinKoszty& u) { u.CheckDyskont->click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
    ui().BitBtn1->click();
    ASSERT_NE(ui().EOkresZwrotu->text(), "b/d");
    ASSERT_NE(Engine.Costs.PaybackYears, 0.0f);
    ASSERT_NE(Form1->ui().Label50->text(), "b/d");
    // Written by the program: the results stay.
    Retype(ui().EKosztInne, "0");
    ASSERT_NE(ui().EOkresZwrotu->text(), "b/d");

    c.change(ui());
    EXPECT_EQ(ui().EOkresZwrotu->text(), "b/d");
    EXPECT_EQ(ui().Edit11->text(), "b/d");
    EXPECT_EQ(ui().Edit9->text(), "b/d");
    EXPECT_EQ(Form1->ui().Label50->text(), "b/d");
    EXPECT_EQ(Form1->ui().Label52->text(), "b/d");
    EXPECT_EQ(Engine.Costs.PaybackYears, 0.0f);
    EXPECT_EQ(Engine.Costs.LifetimeHotWaterSavings, 0.0f);
  }
}

// Only a value the results were computed from takes them away: a number written anew as the
// same value, an option's value while the option does not count, the chosen total chosen again
// or a heating type's caption typed over leave them; the service life changed takes them.
TEST_F(KosztyObliczTest, ResultsStayWhileNoValueTheyCameFromChanges) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  ui().BitBtn1->click();
  const QString payback = ui().EOkresZwrotu->text();
  ASSERT_EQ(payback, "10.0");
  const struct {
    const char* name;
    std::function<void(Ui::TWinKoszty&)> change;
  } kept[] = {
      {"the service life written as 20.0",
       [](Ui::TWinKoszty& u) { QTest::keyClicks(u.ElataEksploatacji, ".0"); }},
      {"the discount typed while unticked",
       [](Ui::TWinKoszty& u) { QTest::keyClicks(u.Edyskont, "7.25"); }},
      {"the net total chosen again", [](Ui::TWinKoszty& u) { u.RSumaNetto->click(); }},
      {"the heating type's field typed into",
       [](Ui::TWinKoszty& u) { QTest::keyClicks(u.ComboRodzajOgrzewania->lineEdit(), "x"); }},
  };
  for (const auto& c : kept) {
    SCOPED_TRACE(c.name);
    c.change(ui());
    EXPECT_EQ(ui().EOkresZwrotu->text(), payback);
    EXPECT_EQ(Form1->ui().Label52->text(), payback);
    EXPECT_FLOAT_EQ(Engine.Costs.PaybackYears, 10);
  }
  QTest::keyClicks(ui().ElataEksploatacji, "5");  // 20.05 years
  ExpectNoResults(ui());
  EXPECT_EQ(Engine.Costs.PaybackYears, 0.0f);
}

// A fuel chosen in the ecological calculator is the cost window's heating type with its own
// catalogue data, net price to the grosz: the price of the fuel before (1 zł a kWh) never stands
// as the price of a tonne of coal. Results computed for the fuel before read "b/d"; choosing the
// same fuel again keeps what the user typed for it.
TEST_F(KosztyObliczTest, AFuelChosenInTheCalculatorBringsItsOwnDataAndTakesTheResultsAway) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  TWinKalkulatorEkologiczny& calculator = Kalkulator();
  const auto pick = [&calculator](int type) {
    calculator.ui().ComboBox1->setCurrentIndex(type);
    emit calculator.ui().ComboBox1->activated(type);
  };
  ui().BitBtn1->click();
  ASSERT_EQ(ui().EOkresZwrotu->text(), "10.0");

  pick(2);
  EXPECT_EQ(ui().ComboRodzajOgrzewania->currentIndex(), 2);
  EXPECT_EQ(ui().EKosztZakupu->text(), FuelText(2, 3));
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "1.66");  // 2.03 zł gross at 22 %, to the grosz
  EXPECT_EQ(ui().EWartoscOpalowa->text(), FuelText(2, 2));
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), FuelText(2, 4));
  EXPECT_EQ(Engine.Costs.FuelName, "Paliwo 2");
  EXPECT_EQ(Engine.NazwaPaliwa, 2);
  // The design's sheet holds the fuel's data; the record what the last "OBLICZ" read.
  EXPECT_EQ(Engine.Sheet.At(costs::Field::Efficiency).text, FuelText(2, 4).toStdString());
  EXPECT_EQ(Engine.Sheet.At(costs::Field::CalorificValue).text, FuelText(2, 2).toStdString());
  ExpectNoResults(ui());

  Retype(ui().EKosztZakupuNetto, "812.37");
  pick(2);
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "812.37");
  Window().show();
  EXPECT_EQ(ui().EKosztZakupuNetto->text(), "812.37");
  EXPECT_EQ(ui().ESprawnoscProcesu->text(), FuelText(2, 4));
  ui().BitBtn1->click();
  EXPECT_FLOAT_EQ(Engine.Costs.FuelPrice, 812.37f);
  EXPECT_NE(ui().EOkresZwrotu->text(), "b/d");
  Window().hide();
}

// What the user typed into an economic assumption, the direct subsidy or the fuel data stays as
// typed until the user changes it: the next showings write no stored value over it, the design's
// sheet holds it (for a save and the report), and "OBLICZ" computes with it and commits it to the
// cost record. A design changed under the window shows its own values.
TEST_F(KosztyObliczTest, TypedAssumptionsStayAtTheNextShowings) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  TWinKoszty& window = Window();
  Kalkulator();
  Pick(ui().ComboRodzajOgrzewania, 3);  // a fuel with a calorific value, also the calculator's
  TickAsUser(ui().CheckWzrostCen, true);
  Retype(ui().ERocznyWzrostCen, "2.5");
  TickAsUser(ui().CheckKosztInstalacji, true);
  Retype(ui().EKosztUtrzInstalacji, "150");
  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "4");
  TickAsUser(ui().CheckKredyt, true);
  Retype(ui().EKredyt, "1500");
  Retype(ui().ElataEksploatacji, "10");
  ui().BitBtn1->click();
  ASSERT_NE(ui().EOkresZwrotu->text(), "b/d");
  window.show();
  window.hide();

  const struct {
    QLineEdit* edit;
    const char* typed;
    float CKoszty::*stored;
    costs::Field field;
  } typed[] = {
      {ui().ElataEksploatacji, "30", &CKoszty::IleCzasEksploatacji, costs::Field::ServiceLife},
      {ui().Einflacja, "3", &CKoszty::IleInflacja, costs::Field::Inflation},
      {ui().ERocznyWzrostCen, "3.75", &CKoszty::IleRocznyWzrost, costs::Field::Growth},
      {ui().EKosztUtrzInstalacji, "212.45", &CKoszty::IleEksploatacja, costs::Field::Upkeep},
      {ui().Edyskont, "5.5", &CKoszty::IleDyskont, costs::Field::Discount},
      {ui().EKredyt, "2345.67", &CKoszty::IleDotacja, costs::Field::Subsidy},
      {ui().EWartoscOpalowa, "7.25", &CKoszty::WartoscOpalowa, costs::Field::CalorificValue},
      {ui().ESprawnoscProcesu, "87.5", &CKoszty::SprawnoscProcesu, costs::Field::Efficiency},
  };
  const CKoszty committed = Engine.Costs;
  for (const auto& t : typed) {
    t.edit->selectAll();
    QTest::keyClicks(t.edit, t.typed);
  }
  ExpectNoResults(ui());  // computed from the values before
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    window.show();
    for (const auto& t : typed) {
      EXPECT_EQ(t.edit->text(), t.typed) << t.edit->objectName().toStdString();
      EXPECT_EQ(Engine.Sheet.At(t.field).text, t.typed) << t.edit->objectName().toStdString();
      // The record holds what the last "OBLICZ" read until the next one.
      EXPECT_EQ(Engine.Costs.*t.stored, committed.*t.stored) << t.edit->objectName().toStdString();
    }
    ExpectNoResults(ui());
    window.hide();
  }
  ui().BitBtn1->click();
  EXPECT_NE(ui().EOkresZwrotu->text(), "b/d");
  for (const auto& t : typed)
    EXPECT_EQ(Engine.Costs.*t.stored, ReadFloat(t.typed)) << t.edit->objectName().toStdString();

  // Another design's values, as an opened project brings them.
  for (const auto& [field, text] :
       {std::pair{costs::Field::ServiceLife, "25"}, std::pair{costs::Field::Inflation, "2.5"},
        std::pair{costs::Field::Discount, "6.25"}, std::pair{costs::Field::CalorificValue, "6.75"}})
    Engine.Sheet.Set(field, text, costs::Origin::File);
  window.show();
  EXPECT_EQ(ui().ElataEksploatacji->text(), "25");
  EXPECT_EQ(ui().Einflacja->text(), "2.5");
  EXPECT_EQ(ui().Edyskont->text(), "6.25");
  EXPECT_EQ(ui().EWartoscOpalowa->text(), "6.75");
  EXPECT_EQ(ui().EKosztUtrzInstalacji->text(), "212.45");
  window.hide();
}

TEST_F(KosztyObliczTest, RateOfReturnIsAlwaysWritten) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  TickAsUser(ui().npv, true);
  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "5");
  ui().BitBtn1->click();
  ASSERT_EQ(ui().StaticText67->text(), "7.70");

  // Without the discount rate neither value has a meaning for this run.
  TickAsUser(ui().CheckDyskont, false);
  dialogs.ExpectBox("Komunikat",
                    QString::fromUtf8("Nie można obliczyć NPV bez podania stopy dyskonta "),
                    platform::Icon::Warning);
  ui().BitBtn1->click();
  EXPECT_EQ(ui().StaticText65->text(), "b/d");
  EXPECT_EQ(ui().StaticText67->text(), "b/d");
}

TEST_F(KosztyObliczTest, ShowingTenTimesBetweenComputesKeepsEveryStoredValue) {
  platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
  Kalkulator();
  // Values that 3 or 4 significant digits would round.
  Retype(ui().EKosztKolektora, "1234.56");
  Retype(ui().EKosztPlyn, "12.345");
  Retype(ui().EKosztMontaz, "98.7654");
  Retype(ui().EKosztUtrzInstalacji, "123.456");
  TickAsUser(ui().CheckKosztInstalacji, true);
  TickAsUser(ui().CheckWzrostCen, true);
  Retype(ui().ERocznyWzrostCen, "3.4567");
  TickAsUser(ui().CheckDyskont, true);
  Retype(ui().Edyskont, "4.5678");
  Retype(ui().Einflacja, "2.3456");
  Retype(ui().ElataEksploatacji, "12.345");
  Retype(ui().EKosztZakupuNetto, "1.2345");
  Retype(ui().ESprawnoscProcesu, "81.234");
  Retype(ui().EWartoscOpalowa, "7.4567");
  // The fittings item as the fittings window's "PRZELICZ" gives it.
  Engine.CenaArmatury = 1234.56f;
  TWinKoszty& window = Window();
  project::Tell(project::kCostItems);
  ui().BitBtn1->click();
  const std::vector<float> computed = StoredItemsAndCosts();
  EXPECT_EQ(Engine.CenaArmatury, 1234.56f);

  for (int showing = 0; showing < 10; ++showing) {
    window.show();
    window.hide();
    ASSERT_TRUE(SameBits(StoredItemsAndCosts(), computed)) << "showing " << showing;
  }
  EXPECT_EQ(ui().EKosztArmatury->text(), "1234.56");
  EXPECT_EQ(ui().ElataEksploatacji->text(), "12.345");
  ui().BitBtn1->click();  // from what the window now shows
  EXPECT_TRUE(SameBits(StoredItemsAndCosts(), computed));
}

// A typed value whose costs, savings or sums over the service life no float holds is refused by
// the captions of the inputs they come from: the window shows "b/d", never "INF" or "NAN", and
// the design keeps the inputs and results it had.
TEST_F(KosztyObliczTest, ResultsTooLargeToComputeAreRefusedByTheirInputs) {
  const struct {
    const char* name;
    int type;  // 5: litres of a fuel with a calorific value
    QCheckBox* Ui::TWinKoszty::*option;
    QLineEdit* Ui::TWinKoszty::*edit;
    const char* text;
    const char* message;
  } cases[] = {
      {"fuel price", 0, nullptr, &Ui::TWinKoszty::EKosztZakupuNetto, "1E38",
       "Koszt zakupu netto (1E38), Sprawność procesu (100)"},
      {"calorific value", 5, nullptr, &Ui::TWinKoszty::EWartoscOpalowa, "1E-38",
       "Koszt zakupu netto (1), Wartość opałowa (1E-38), Sprawność procesu (100)"},
      {"efficiency", 0, nullptr, &Ui::TWinKoszty::ESprawnoscProcesu, "1E-37",
       "Koszt zakupu netto (1), Sprawność procesu (1E-37)"},
      {"fuel price over the years", 0, nullptr, &Ui::TWinKoszty::EKosztZakupuNetto, "1E35",
       "Koszt zakupu netto (1E35), Sprawność procesu (100), zakładany okres eksploatacji (20), "
       "inflacja (0), stopa dyskonta (0)"},
      {"price growth", 0, &Ui::TWinKoszty::CheckWzrostCen, &Ui::TWinKoszty::ERocznyWzrostCen,
       "1E30",
       "Koszt zakupu netto (1), Sprawność procesu (100), zakładany okres eksploatacji (20), "
       "wzrost cen nośników energii (1E30), inflacja (0), stopa dyskonta (0)"},
      {"inflation", 0, nullptr, &Ui::TWinKoszty::Einflacja, "1E30",
       "Koszt zakupu netto (1), Sprawność procesu (100), zakładany okres eksploatacji (20), "
       "inflacja (1E30), stopa dyskonta (0)"},
      {"upkeep", 0, &Ui::TWinKoszty::CheckKosztInstalacji, &Ui::TWinKoszty::EKosztUtrzInstalacji,
       "1E38",
       "zakładany okres eksploatacji (20), inflacja (0), stopa dyskonta (0), roczne koszty "
       "serwisowania instalacji "
       "(1E38)"},
      {"pump electricity", 0, &Ui::TWinKoszty::CheckEnergiaPompy, &Ui::TWinKoszty::EEnergiaPompy,
       "1E38",
       "zakładany okres eksploatacji (20), inflacja (0), stopa dyskonta (0), roczny koszt energii "
       "elektrycznej do "
       "napędu pompy (1E38)"},
      {"service life", 0, nullptr, &Ui::TWinKoszty::ElataEksploatacji, "1E38",
       "Koszt zakupu netto (1), Sprawność procesu (100), zakładany okres eksploatacji (1E38), "
       "inflacja (0), stopa dyskonta (0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The design keeps the options of the case before: only this case's is ticked.
    for (costs::Option box :
         {costs::Option::Growth, costs::Option::Upkeep, costs::Option::PumpCost})
      Engine.Sheet.Tick(box, false);
    platform::FormUi<Ui::TWinKoszty>& ui = Prepare();
    Pick(ui().ComboRodzajOgrzewania, c.type);
    EnterComputeBasics(ui, "20");
    Retype(ui().EWartoscOpalowa, "1");
    TickAsUser(ui().npv, true);
    TickAsUser(ui().CheckDyskont, true);
    Retype(ui().Edyskont, "0");
    Retype(ui().ERocznyWzrostCen, "1");
    Retype(ui().EKosztUtrzInstalacji, "0");
    Retype(ui().EEnergiaPompy, "0");
    if (c.option) (ui().*c.option)->click();
    ui().BitBtn1->click();
    ASSERT_NE(ui().EOkresZwrotu->text(), "b/d");
    // An edit's own handler may store its value; the command stores nothing more.
    Retype((ui().*c.edit), QString::fromUtf8(c.text));
    const CKoszty stored = Engine.Costs;
    Engine.Costs.ClearResults();
    const std::vector<float> expected = StoredCosts();
    Engine.Costs = stored;
    dialogs.ExpectBox("Uwaga",
                      QString::fromUtf8("Wyniki obliczeń: ") + QString::fromUtf8(c.message) +
                          QString::fromUtf8(" dają koszt zbyt duży do obliczenia."),
                      platform::Icon::Warning);
    ui().BitBtn1->click();
    EXPECT_TRUE(SameBits(StoredCosts(), expected));
    EXPECT_FALSE(costs::StandingResults(Engine).has_value());
    ExpectNoResults(ui());
  }
}

}  // namespace

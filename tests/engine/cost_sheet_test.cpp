#include "engine/cost_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ecology_sheet.h"
#include "engine/koszty.h"
#include "engine/numtext.h"

using costs::CostSheet;
using costs::Field;
using costs::Option;
using costs::Origin;
using money::Amount;

namespace {

Amount Zl(const char* text) {
  return money::Read(text).value();
}

// A sheet as the cost window holds it for a design: gross totals, with the fuel data of coal and
// every assumption "OBLICZ" needs.
CostSheet Sheet(const char* net, const char* vat, int32_t collectors = 4, float area = 2.5f) {
  CostSheet sheet;
  sheet.SetDesignBasis(Zl(net), collectors, area);
  sheet.Set(Field::Vat, vat, Origin::File);
  sheet.ChooseHeating(1, {"Węgiel", "7.5", "1600", "75"});
  sheet.Type(Field::ServiceLife, "20");
  sheet.Type(Field::Inflation, "3");
  return sheet;
}

// The loan's terms typed, but for the amounts the sheet derives.
void TypeLoanTerms(CostSheet& sheet, const char* percent) {
  sheet.Tick(Option::Loan, true);
  sheet.Type(Field::CollectorArea, "10");
  sheet.Type(Field::LoanPercent, percent);
  sheet.Type(Field::InterestRate, "0");
  sheet.Type(Field::CommissionRate, "0");
  sheet.Type(Field::OtherLoanCosts, "0");
  sheet.Type(Field::LoanMonths, "24");
  sheet.Type(Field::WaitingMonths, "3");
  sheet.ChooseTaxScale(0);
}

// A change to a sheet that an operation refuses, with the message and the field to focus.
struct RefusalCase {
  const char* name;
  void (*change)(CostSheet&);
  std::string message;
  Field field;
};

}  // namespace

TEST(CostSheetTest, NetVatAndGrossAreAddedInGroszeAndAnEmptyVatGivesNone) {
  const struct {
    const char* net;
    const char* vat;
    const char* vatText;
    const char* grossText;
  } cases[] = {
      {"39274.66", "23", "9033.17", "48307.83"},  // 9033.1718
      {"39274.66", "8", "3141.97", "42416.63"},   // 3141.9728
      {"22719.56", "8", "1817.56", "24537.12"},   // 1817.5648
      {"1000.00", "22", "220.00", "1220.00"},
      {"1000.01", "7.5", "75.00", "1075.01"},  // 75.00075
      {"999.99", "0", "0.00", "999.99"},
      {"0.50", "23", "0.12", "0.62"},  // 0.115: half a grosz up
      {"39274.66", "", "b/d", "b/d"},
      {"39274.66", "2x", "b/d", "b/d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.net) + " at " + c.vat);
    const CostSheet sheet = Sheet(c.net, c.vat);
    EXPECT_EQ(sheet.VatText(), c.vatText);
    EXPECT_EQ(sheet.GrossTotalText(), c.grossText);
    const costs::Totals totals = sheet.Sums();
    EXPECT_EQ(totals.net, Zl(c.net));
    if (totals.gross) {
      EXPECT_EQ(*totals.gross, totals.net + *totals.vat);
    }
  }
}

// A VAT rate typed that makes the gross total too large for the calculation goes back to the last
// rate that gave one, with the message that names the rate typed; a rate that reads as no number
// is typing still, and stands.
TEST(CostSheetTest, AVatThatMakesTheGrossTotalTooLargeRevertsToTheLastRateThatGaveOne) {
  const Amount huge = money::OfValue(1E38);
  const std::string tooLarge = "Suma brutto (suma netto " + money::Text(huge) +
                               " zł, VAT 300 %) jest zbyt duża do obliczenia.";
  const struct {
    const char* name;
    std::vector<const char*> typed;  // the rates typed in turn, the last one refused or not
    const char* vat;                 // the rate the sheet holds then
    bool refused;
  } cases[] = {
      {"a rate too large", {"300"}, "22", true},
      {"after another rate that gave one", {"5", "300"}, "5", true},
      {"a rate that still gives one", {"150"}, "150", false},
      {"a rate no number yet", {"2x"}, "2x", false},
      {"an emptied rate", {""}, "", false},
      {"after an emptied rate", {"", "300"}, "22", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CostSheet sheet;
    sheet.SetDesignBasis(huge, 4, 2.5f);
    std::optional<costs::Refusal> refusal;
    for (const char* rate : c.typed) refusal = sheet.Type(Field::Vat, rate);
    EXPECT_EQ(sheet.At(Field::Vat).text, c.vat);
    EXPECT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      EXPECT_EQ(refusal->message, tooLarge);
      EXPECT_EQ(refusal->field, Field::Vat);
      EXPECT_TRUE(sheet.Sums().gross);
    }
  }
}

TEST(CostSheetTest, TheFuelPriceNotTypedFollowsTheTypedOneAtEveryVat) {
  const struct {
    bool net;
    const char* price;
    const char* vat;
    const char* other;
  } cases[] = {
      {false, "0.85", "8", "0.79"},   // 0.787
      {false, "0.85", "23", "0.69"},  // 0.691
      {false, "1.22", "22", "1.00"},     {false, "1000", "22", "819.67"},
      {false, "0.85", "", ""},       // no VAT, no net price
      {true, "0.79", "23", "0.97"},  // 0.9717
      {true, "0.79", "8", "0.85"},   // 0.8532
      {true, "819.67", "22", "1000.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " at " + c.vat);
    CostSheet sheet = Sheet("1000", "8");
    sheet.ChooseNet(c.net);
    const Field typed = c.net ? Field::FuelPriceNet : Field::FuelPriceGross;
    const Field follower = c.net ? Field::FuelPriceGross : Field::FuelPriceNet;
    sheet.Type(typed, c.price);
    // The VAT typed after the price: the other price follows it too.
    sheet.Type(Field::Vat, c.vat);
    EXPECT_EQ(sheet.At(follower).text, c.other);
    EXPECT_EQ(sheet.At(follower).origin, Origin::Derived);
    EXPECT_EQ(sheet.At(typed).text, c.price);
    EXPECT_EQ(sheet.At(typed).origin, Origin::User);
  }
}

TEST(CostSheetTest, ATypedGrossTotalIsTheInvestmentAndTheLoansBaseWhileItsTotalHolds) {
  // 22719.56 net at 8 % is 24537.12 gross; the cap of 4 x 2.5 m2 is 25000.
  CostSheet sheet = Sheet("22719.56", "8");
  EXPECT_EQ(sheet.LoanFigureText(Field::EligibleCost), "24537.12");
  sheet.Type(Field::GrossTotal, "20000");
  EXPECT_EQ(sheet.GrossTotalText(), "20000");
  EXPECT_EQ(sheet.LoanFigureText(Field::EligibleCost), "20000.00");
  EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), "20000.00");
  TypeLoanTerms(sheet, "40");
  ASSERT_EQ(sheet.ComputeLoan(), std::nullopt);
  EXPECT_EQ(sheet.Loan()->result.GrossSubsidy, 8000.0f);
  const costs::ComputeReading reading = sheet.ReadCompute();
  ASSERT_TRUE(reading.inputs);
  EXPECT_EQ(reading.inputs->investment, Zl("20000"));

  // Another net total takes the typed total away, and the loan's result with it; the net total
  // back brings both back.
  sheet.SetDesignBasis(Zl("23000"), 4, 2.5f);
  EXPECT_EQ(sheet.GrossTotalText(), "24840.00");
  EXPECT_EQ(sheet.LoanFigureText(Field::EligibleCost), "24840.00");
  EXPECT_EQ(sheet.Loan(), std::nullopt);
  sheet.SetDesignBasis(Zl("22719.56"), 4, 2.5f);
  EXPECT_EQ(sheet.GrossTotalText(), "20000");
  ASSERT_TRUE(sheet.Loan());
  EXPECT_EQ(sheet.Loan()->result.GrossSubsidy, 8000.0f);
}

TEST(CostSheetTest, TypedLoanAmountsHoldAgainstTheirGrossTotalToTheGrosz) {
  CostSheet sheet = Sheet("22719.56", "8", 20, 2.5f);  // cap 125000
  sheet.Type(Field::EligibleCost, "30000");
  sheet.Type(Field::LoanAmount, "25000");
  const struct {
    const char* net;
    const char* eligible;
    const char* loan;
  } steps[] = {
      {"22719.56", "30000", "25000"},        // as typed
      {"22719.57", "24537.14", "24537.14"},  // a grosz more: replaced by the gross total
      {"25000", "27000.00", "27000.00"},
      {"22719.56", "30000", "25000"},  // the change taken back: the typed amounts again
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.net);
    sheet.SetDesignBasis(Zl(step.net), 20, 2.5f);
    EXPECT_EQ(sheet.LoanFigureText(Field::EligibleCost), step.eligible);
    EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), step.loan);
  }
  // Another VAT is another gross total too.
  sheet.Type(Field::Vat, "23");
  EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), "27945.06");
  sheet.Type(Field::Vat, "8");
  EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), "25000");
  // An amount emptied stays empty, until the gross total changes: then it is the gross total's.
  sheet.Type(Field::LoanAmount, "");
  EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), "");
  sheet.Type(Field::Vat, "23");
  EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), "27945.06");
  sheet.Type(Field::Vat, "8");
  EXPECT_EQ(sheet.LoanFigureText(Field::LoanAmount), "24537.12");
}

// The loan's amounts are the gross total's: one emptied takes the total's again when the total
// changes, and stays so when the total is back; one typed or a file's stands while its total is
// back. Saved, they are those in force once the user changed the gross total, as given before. A
// file's empty amount is none: the gross total's is shown, and a save writes it empty. No window
// decides, shown or not.
TEST(CostSheetTest, TheLoanAmountsShownFollowTheGrossTotalThoseOfAFileStand) {
  const struct {
    const char* name;
    bool inForce;   // the user changed the gross total
    Origin origin;  // of the amounts set: typed, or a file's
    const char* amount;
    const char* eligible;  // what the sheet saves after the VAT went and came back
    const char* loan;
    const char* shown;  // what the window shows then
  } cases[] = {
      {"emptied", true, Origin::User, "", "12200.00", "12200.00", "12200.00"},
      {"emptied, saved as typed", false, Origin::User, "", "", "", "12200.00"},
      {"typed", true, Origin::User, "9000", "9000", "9000", "9000"},
      {"a file's", false, Origin::File, "9000", "9000", "9000", "9000"},
      {"a file's empty", true, Origin::File, "", "", "", "12200.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CostSheet sheet = Sheet("10000.00", "22");
    sheet.PutLoanFiguresInForce(c.inForce);
    sheet.Set(Field::EligibleCost, c.amount, c.origin);
    sheet.Set(Field::LoanAmount, c.amount, c.origin);
    sheet.Type(Field::Vat, "23");
    sheet.Type(Field::Vat, "22");
    EXPECT_EQ(sheet.SavedLoanFigureText(Field::EligibleCost), c.eligible);
    EXPECT_EQ(sheet.SavedLoanFigureText(Field::LoanAmount), c.loan);
    EXPECT_EQ(sheet.Shown(Field::EligibleCost), std::optional<std::string>(c.shown));
  }
}

TEST(CostSheetTest, TheLoanCapsTheEligibleCostAndKeepsTheCappedAmountAsTyped) {
  CostSheet sheet = Sheet("30000", "0", 100, 2.0f);
  TypeLoanTerms(sheet, "40");  // 10 m2: at most 25000
  sheet.Type(Field::EligibleCost, "30000");
  ASSERT_EQ(sheet.ComputeLoan(), std::nullopt);
  EXPECT_EQ(sheet.LoanFigureText(Field::EligibleCost), "25000.00");
  EXPECT_EQ(sheet.Loan()->result.GrossSubsidy, 10000.0f);
}

TEST(CostSheetTest, ARefusedLoanCalculationNamesItsFieldAndChangesNothing) {
  const RefusalCase cases[] = {
      {"empty VAT", [](CostSheet& s) { s.Type(Field::Vat, ""); },
       "Nie podano stawki VAT: wpisz ją w pole „VAT” (%).", Field::Vat},
      {"empty percent", [](CostSheet& s) { s.Type(Field::LoanPercent, ""); },
       "Puste pole wysokość procentowa dotacji!", Field::LoanPercent},
      {"empty period", [](CostSheet& s) { s.Type(Field::LoanMonths, ""); },
       "Puste pole okres kredytowania!", Field::LoanMonths},
      {"no scale", [](CostSheet& s) { s.ChooseTaxScale(-1); },
       "Nie wybrano stosowanej skali podatkowej!", Field::TaxScale},
      {"area no number", [](CostSheet& s) { s.Type(Field::CollectorArea, "1.2.3"); },
       "'1.2.3' is not a valid floating point value", Field::CollectorArea},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CostSheet sheet = Sheet("20000", "8");
    TypeLoanTerms(sheet, "40");
    ASSERT_EQ(sheet.ComputeLoan(), std::nullopt);
    c.change(sheet);
    const CostSheet before = sheet;
    const std::optional<costs::Refusal> refusal = sheet.ComputeLoan();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, c.message);
    EXPECT_EQ(refusal->field, c.field);
    EXPECT_TRUE(sheet == before);
    // The result of the terms before does not stand for these.
    EXPECT_EQ(sheet.Loan(), std::nullopt);
  }
}

TEST(CostSheetTest, ComputeIsRefusedWithTheFieldToFocusAndWarnsOfOptionsWithoutValue) {
  const RefusalCase cases[] = {
      {"empty VAT", [](CostSheet& s) { s.Type(Field::Vat, ""); },
       "Nie podano stawki VAT: wpisz ją w pole „VAT” (%).", Field::Vat},
      {"empty inflation, growth unticked",
       [](CostSheet& s) {
         s.Tick(Option::Inflation, false);
         s.Type(Field::Inflation, "");
       },
       "'' is not a valid floating point value", Field::Inflation},
      {"service life 0", [](CostSheet& s) { s.Type(Field::ServiceLife, "0"); },
       "Nie można wykonać obliczeń dla okresu eksploatacji równego 0 lat !", Field::ServiceLife},
      {"no price",
       [](CostSheet& s) {
         s.Type(Field::FuelPriceGross, "");
         s.Type(Field::FuelPriceNet, "");
         s.ChooseNet(true);
       },
       "Nie podano kosztu zakupu paliwa lub energii !!!", Field::FuelPriceNet},
      {"heat pump COP 0",
       [](CostSheet& s) {
         s.ChooseHeating(7, {"Pompa ciepła", "3", "0.6", "3"});
         s.Type(Field::Efficiency, "0");
       },
       "Współczynnik COP musi być wiekszy od 0 !!!", Field::Efficiency},
      {"calorific value 0", [](CostSheet& s) { s.Type(Field::CalorificValue, "0"); },
       "Wartość opałowa musi być większa od 0 !!!", Field::CalorificValue},
      {"typed gross no number", [](CostSheet& s) { s.Type(Field::GrossTotal, "12.3.4"); },
       "'12.3.4' is not a valid floating point value", Field::GrossTotal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CostSheet sheet = Sheet("20000", "8");
    c.change(sheet);
    const costs::ComputeReading reading = sheet.ReadCompute();
    EXPECT_FALSE(reading.inputs);
    ASSERT_TRUE(reading.refusal);
    EXPECT_EQ(reading.refusal->message, c.message);
    EXPECT_EQ(reading.refusal->field, c.field);
  }

  CostSheet sheet = Sheet("20000", "8");
  sheet.Tick(Option::Upkeep, true);
  sheet.Tick(Option::Discount, true);
  sheet.Type(Field::Discount, "5");
  const costs::ComputeReading reading = sheet.ReadCompute();
  ASSERT_TRUE(reading.inputs);
  EXPECT_EQ(reading.inputs->upkeep, 0.0f);
  EXPECT_EQ(reading.inputs->discount, 5.0f);
  EXPECT_EQ(reading.inputs->growth, 3.0f);  // energy prices follow inflation
  EXPECT_EQ(reading.inputs->investment, Zl("21600"));
  ASSERT_EQ(reading.warnings.size(), 1u);
  EXPECT_EQ(reading.warnings[0].field, Field::Upkeep);
}

TEST(CostSheetTest, ResultsHoldWhileTheirInputsDoAndStandAgainWhenTheyAreBack) {
  CostSheet sheet = Sheet("20000", "8");
  const costs::ComputeReading reading = sheet.ReadCompute();
  ASSERT_TRUE(reading.inputs);
  costs::CostResults results;
  results.paybackYears = 12.5f;
  sheet.HoldResults(*reading.inputs, results);
  ASSERT_TRUE(sheet.Results());
  sheet.Type(Field::Inflation, "3.0");  // the same value in another form
  EXPECT_TRUE(sheet.Results());
  sheet.Type(Field::Inflation, "4");
  EXPECT_FALSE(sheet.Results());
  sheet.Type(Field::Inflation, "3");
  ASSERT_TRUE(sheet.Results());
  EXPECT_EQ(sheet.Results()->paybackYears, 12.5f);
  sheet.Type(Field::Vat, "");
  EXPECT_FALSE(sheet.Results());
}

// A record a project file brought shows each amount as the amount, never in the exponent's form
// the file keeps it in ("1.5E04"), and each rate as the file's general text; each reads back as
// the value the record holds.
TEST(CostSheetTest, ARecordFromAFileShowsItsAmountsAsAmounts) {
  const struct {
    Field field;
    float CKoszty::*value;
    float stored;
    const char* shown;
  } cases[] = {
      {Field::Subsidy, &CKoszty::IleDotacja, 15000, "15000"},
      {Field::Subsidy, &CKoszty::IleDotacja, 123456.78f, "123456.78"},
      {Field::Upkeep, &CKoszty::IleEksploatacja, 12345.5f, "12345.5"},
      {Field::Upkeep, &CKoszty::IleEksploatacja, 250.05f, "250.05"},
      {Field::Growth, &CKoszty::IleRocznyWzrost, 3.5f, "3.5"},
      {Field::Discount, &CKoszty::IleDyskont, 0.00005f, "5E-05"},
  };
  for (const auto& c : cases) {
    CKoszty record(0, 0.5f, 0, 99);
    record.*c.value = c.stored;
    CostSheet sheet;
    costs::TakeCostRecord(sheet, record);
    EXPECT_EQ(sheet.At(c.field).text, c.shown) << c.shown;
    EXPECT_EQ(ReadFloat(sheet.At(c.field).text), c.stored) << c.shown;
  }
}

TEST(CostSheetTest, OneHeatingChoiceWithItsCatalogueDataAndUnits) {
  const struct {
    int32_t type;
    const char* price;
    std::optional<std::string> calorific;
    const char* efficiency;
  } units[] = {
      {0, "[zł/kWh]", std::nullopt, "Sprawność procesu"},
      {1, "[zł/tona]", "[kWh/kg]", "Sprawność procesu"},
      {4, "[zł/tona]", "[kWh/kg]", "Sprawność procesu"},
      {5, "[zł/litr]", "[kWh/litr]", "Sprawność procesu"},
      {6, "[zł/m3]", "[kWh/m3]", "Sprawność procesu"},
      {7, "[zł/kWh]", std::nullopt, "Współczynnik COP"},
  };
  for (const auto& u : units) {
    EXPECT_EQ(costs::PriceUnit(u.type), u.price) << u.type;
    EXPECT_EQ(costs::CalorificUnit(u.type), u.calorific) << u.type;
    EXPECT_EQ(costs::EfficiencyCaption(u.type), u.efficiency) << u.type;
  }

  CostSheet sheet = Sheet("20000", "8");
  sheet.ChooseNet(true);
  sheet.ChooseHeating(0, {"Energia elektryczna", "1", "1.05", "99"});
  EXPECT_TRUE(sheet.NetChosen());  // the radio stays; the net price follows the catalogue's
  EXPECT_EQ(sheet.Heating().type, 0);
  EXPECT_EQ(sheet.Heating().fuelName, "Energia elektryczna");
  EXPECT_EQ(sheet.At(Field::FuelPriceGross), (costs::Input{"1.05", Origin::Catalogue}));
  EXPECT_EQ(sheet.At(Field::FuelPriceNet), (costs::Input{"0.97", Origin::Derived}));
  EXPECT_EQ(sheet.At(Field::Efficiency).text, "99");
}

TEST(CostSheetTest, AFileWhoseFuelDataBelongToAnotherTypeOpensWithTheTypesCatalogueData) {
  const costs::FuelRow coal{"Węgiel kamienny", "7.5", "1600", "70"};
  // The file's fuel data: electricity's, chosen in the cost window before coal in the calculator.
  const auto opened = [&coal](int32_t fuelDataType) {
    CostSheet sheet;
    sheet.Set(Field::Vat, "8", Origin::File);
    sheet.Set(Field::FuelPriceGross, "1.05", Origin::File);
    sheet.Set(Field::FuelPriceNet, "0.97", Origin::File);
    sheet.Set(Field::CalorificValue, "1", Origin::File);
    sheet.Set(Field::Efficiency, "99", Origin::File);
    sheet.OpenHeating(1, fuelDataType, coal);
    return sheet;
  };
  const CostSheet disagreeing = opened(0);
  EXPECT_EQ(disagreeing.Heating().type, 1);
  EXPECT_EQ(disagreeing.At(Field::FuelPriceGross).text, "1600");
  EXPECT_EQ(disagreeing.At(Field::FuelPriceNet).text, "1481.48");
  EXPECT_EQ(disagreeing.At(Field::CalorificValue).text, "7.5");
  EXPECT_EQ(disagreeing.At(Field::Efficiency).text, "70");
  const CostSheet agreeing = opened(1);
  EXPECT_EQ(agreeing.At(Field::FuelPriceGross), (costs::Input{"1.05", Origin::File}));
  EXPECT_EQ(agreeing.At(Field::FuelPriceNet), (costs::Input{"0.97", Origin::File}));
  EXPECT_EQ(agreeing.At(Field::Efficiency).text, "99");
}

TEST(EcologySheetTest, AChoiceFillsTheShownInputsAndTheReductionHoldsWithThem) {
  // Columns 0 to 13 of a fuel row: coal.
  const std::vector<std::string> coal = {"1",  "Węgiel", "7.5", "1600", "75", "10",   "20",
                                         "30", "40",     "50",  "60",   "70", "0.65", "9"};
  ecology::EcologySheet sheet;
  sheet.Choose(1, coal);
  EXPECT_EQ(sheet.At(0), (costs::Input{"7.5", Origin::Catalogue}));
  EXPECT_EQ(sheet.At(1).text, "75");
  EXPECT_EQ(sheet.At(2).text, "10");
  EXPECT_EQ(sheet.At(10).text, "9");
  EXPECT_EQ(sheet.At(11).text, "70");
  EXPECT_FALSE(ecology::InputShown(1, 8));

  ASSERT_EQ(sheet.Compute(1, 1000), std::nullopt);
  ASSERT_TRUE(sheet.Reduction(1, 1000));
  EXPECT_NEAR(sheet.Reduction(1, 1000)->Co2, 455.5, 0.1);
  // A hidden input plays no part; a shown one changed takes the reduction away, back restores.
  sheet.Set(8, "5", Origin::User);
  EXPECT_TRUE(sheet.Reduction(1, 1000));
  sheet.Set(11, "60", Origin::User);
  EXPECT_FALSE(sheet.Reduction(1, 1000));
  sheet.Set(11, "70", Origin::User);
  EXPECT_TRUE(sheet.Reduction(1, 1000));
  EXPECT_FALSE(sheet.Reduction(1, 2000));

  // A refusal keeps what was held.
  sheet.Set(1, "", Origin::User);
  const std::optional<ecology::Refusal> empty = sheet.Compute(1, 1000);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->input, 1);
  sheet.Set(1, "0", Origin::User);
  EXPECT_TRUE(sheet.Compute(1, 1000));
  sheet.Set(1, "75", Origin::User);
  EXPECT_TRUE(sheet.Reduction(1, 1000));
  EXPECT_EQ(sheet.Compute(-1, 1000)->message, "Nie wybrano rodzaju paliwa ");

  sheet.ChooseBoiler(1, true);
  EXPECT_TRUE(sheet.AutomaticBoiler());
  EXPECT_EQ(sheet.At(2), (costs::Input{"1200", Origin::Defaults}));
  EXPECT_EQ(sheet.At(1).text, "80");
}

// What the cost window shows of an input, and which typed texts change nothing: the totals and the
// loan's amounts as they follow the gross total, every other input as it came.
TEST(CostSheetTest, TheTextsShownAndTheTextsTypedAsShown) {
  CostSheet sheet = Sheet("10000.005", "22");  // 12200.01 gross, half a grosz rounded up
  const struct {
    Field field;
    const char* shown;
    const char* typed;
    bool asShown;
  } cases[] = {
      {Field::NetTotal, "10000.01", "10000.01", true},
      {Field::NetTotal, "10000.01", "10000.010", false},
      {Field::GrossTotal, "12200.01", "12200.01", true},
      {Field::GrossTotal, "12200.01", "12200", false},
      {Field::Vat, "22", "22", true},
      {Field::Vat, "22", "22.0", false},
      {Field::EligibleCost, "12200.01", "12200.01", true},
      {Field::LoanAmount, "12200.01", "12000", false},
      {Field::Efficiency, "75", "75", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " typed " + c.typed);
    EXPECT_EQ(sheet.Shown(c.field), std::optional<std::string>(c.shown));
    EXPECT_EQ(sheet.Shows(c.field, c.typed), c.asShown);
  }
  // No gross total, no loan amount: the window keeps what its edits show.
  sheet.Type(Field::Vat, "");
  EXPECT_EQ(sheet.Shown(Field::EligibleCost), std::nullopt);
  EXPECT_EQ(sheet.Shown(Field::LoanAmount), std::nullopt);
  EXPECT_EQ(sheet.Shown(Field::GrossTotal), std::optional<std::string>("b/d"));
}

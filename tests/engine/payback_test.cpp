// The cost calculation without a window: totals with VAT, growing series, lifetime sums, payback
// period, net present value, internal rate of return, cost of solar energy, subsidised loan.
#include "engine/payback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/numtext.h"
#include "engine/vindargast2.h"

namespace {

TEST(Payback, GrowingSeriesDiscountsEachYear) {
  // Rates a float apart: the sum of the seven years, term by term.
  const float below = std::nextafter(5.0f, 0.0f);
  double apart = 0;
  for (int t = 1; t <= 7; ++t) apart += 100 * std::pow(1.05, t - 1) / std::pow(1 + 0.01 * below, t);
  struct Case {
    double amount;
    float growth, discount;
    double years, expected, tolerance;
  };
  const Case cases[] = {
      // Equal rates: each year's amount discounted once, the limit of the series as they meet.
      {100, 5, 5, 7, 700 / 1.05, 1e-9},
      {100, 5, below, 7, apart, 1e-9},
      {100, 0, 0, 7, 700, 1e-9},
      {100, 0, 5, 1, 100 / 1.05, 1e-9},  // one year discounted
      {100, 0, 5, 2, 100 / 1.05 + 100 / 1.05 / 1.05, 1e-9},
      {100, 3, 0, 2, 100 + 103, 1e-9},                                       // growing
      {100, 3, 0, 1.5, (1 - std::pow(1.03, 1.5)) * 100 / (1 - 1.03), 1e-9},  // a real number
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GrowingSeries(c.amount, c.growth, c.years, c.discount), c.expected, c.tolerance)
        << c.growth << " " << c.discount << " " << c.years;
  }
}

TEST(Payback, PeriodIsTheFirstHalfYearPaidBack) {
  InvestmentFlows flows;
  flows.Investment = 10000;
  flows.HotWaterSaving = 1000;
  EXPECT_EQ(PaybackPeriod(flows), 10.0f);  // balance 500 at 9.5 years, 0 at 10: paid back

  flows.Upkeep = 250;  // running costs delay it: 750 a year net, paid back after 13.3 years
  EXPECT_EQ(PaybackPeriod(flows), 13.5f);

  flows.HotWaterSaving = 0;
  EXPECT_EQ(PaybackPeriod(flows), 100.0f);  // never paid back

  flows.Upkeep = 0;
  flows.HotWaterSaving = 1000;
  flows.Investment = 400;  // paid back within the first year
  EXPECT_EQ(PaybackPeriod(flows), 1.0f);
}

TEST(Payback, OnlyTheLastStepTellsOfNoPayback) {
  InvestmentFlows flows;
  flows.Investment = 10000;
  flows.HotWaterSaving = 101;  // paid back in the last half year counted
  EXPECT_EQ(PaybackPeriod(flows), 99.5f);
  EXPECT_TRUE(PaidBack(PaybackPeriod(flows)));
  flows.HotWaterSaving = 100.5f;
  EXPECT_EQ(PaybackPeriod(flows), 100.0f);
  EXPECT_FALSE(PaidBack(PaybackPeriod(flows)));
}

TEST(Payback, InternalRateOfReturnScansInTenthsOfAPercent) {
  InvestmentFlows flows;
  flows.Investment = 10000;
  flows.HotWaterSaving = 1000;
  // 20 yearly savings of 1000 repay 10000 at 7.75 %.
  const std::optional<float> rate = InternalRateOfReturn(flows, 20);
  ASSERT_TRUE(rate.has_value());
  EXPECT_NEAR(*rate, 7.7, 1e-3);

  flows.Investment = 20000;  // at 0 % exactly repaid, no more
  EXPECT_NEAR(InternalRateOfReturn(flows, 20).value_or(-1), 0, 1e-6);
  flows.Investment = 30000;
  EXPECT_FALSE(InternalRateOfReturn(flows, 20).has_value());
}

// Designs as an analyst of energy investments would try them: a 4-person hot-water system of 15
// to 25 thousand zł replacing gas, coal, electricity or a heat pump, 15 to 25 years of service,
// with or without a subsidy; investments in grosze, savings that outweigh the running costs.
struct Design {
  const char* name;
  double investment, hotWater, heating, upkeep, pump, years;
};
const Design kDesigns[] = {
    {"gas", 18450.37, 1320.5, 0, 180, 95.4, 20},
    {"coal with heating", 24999.99, 1480.25, 640.1, 250, 130.55, 25},
    {"electricity", 15210.01, 2150.75, 0, 120, 60.2, 15},
    {"heat pump, subsidised", 21000.5 - 8400.13, 610.35, 0, 150, 110.05, 20},
    {"gas, long service", 16789.99, 1150.95, 0, 140, 150.33, 25},
};
// Inflation of other prices and growth of energy prices, % a year.
const std::pair<float, float> kRates[] = {{0, 0},    {0, 4},    {2.5f, 0}, {2.5f, 3.5f},
                                          {2.5f, 8}, {5, 2.5f}, {5, 5},    {3.5f, 6.5f}};

InvestmentFlows Flows(const Design& d, float inflation, float growth, float discount) {
  InvestmentFlows f;
  f.Investment = d.investment;
  f.HotWaterSaving = d.hotWater;
  f.HeatingSaving = d.heating;
  f.Upkeep = d.upkeep;
  f.PumpEnergy = d.pump;
  f.Inflation = inflation;
  f.Growth = growth;
  f.Discount = discount;
  return f;
}

// A rate as the user types it: the text the window shows, read back.
float Typed(double rate) {
  return ReadFloat(FixedText(rate, 10, 2));
}

// The balance the cost window shows over `years` at `discount` %: the investment less the
// lifetime savings plus the running costs it shows, in grosze; paid back when not above 0.
double BalanceGrosze(InvestmentFlows flows, double years, float discount) {
  flows.Discount = discount;
  const LifetimeSums s = ComputeLifetimeSums(flows, 0, 0, years);
  return Grosze(flows.Investment) - Grosze(s.HotWaterSavings) - Grosze(s.HeatingSavings) +
         Grosze(s.RunningCosts);
}

// Year by year as the textbook has it: year t brings the savings grown by the energy prices,
// less the upkeep grown by inflation and the pump's electricity grown by the energy prices, all
// discounted over t years.
double TextbookNetPresentValue(const InvestmentFlows& f, int years) {
  double value = -f.Investment;
  for (int t = 1; t <= years; ++t) {
    const double energy = std::pow(1 + 0.01 * f.Growth, t - 1);
    const double other = std::pow(1 + 0.01 * f.Inflation, t - 1);
    const double flow =
        (f.HotWaterSaving + f.HeatingSaving - f.PumpEnergy) * energy - f.Upkeep * other;
    value += flow / std::pow(1 + 0.01 * f.Discount, t);
  }
  return value;
}

// The net present value shown is the textbook's to the grosz, the pump's electricity growing with
// the energy prices, also at a discount rate equal to the growth; it is the window's sums less
// the investment.
TEST(Payback, NetPresentValueIsTheTextbooksAtEveryRate) {
  for (const Design& d : kDesigns) {
    for (const auto& [inflation, growth] : kRates) {
      for (const float discount : {0.0f, growth, Typed(growth + 1.5), 8.0f}) {
        SCOPED_TRACE(testing::Message()
                     << d.name << " i " << inflation << " g " << growth << " d " << discount);
        const InvestmentFlows f = Flows(d, inflation, growth, discount);
        const double value = NetPresentValue(f, d.years, discount);
        EXPECT_NEAR(value, TextbookNetPresentValue(f, int(d.years)), 0.025);
        EXPECT_DOUBLE_EQ(value, -BalanceGrosze(f, d.years, discount) / 100);
      }
    }
  }
}

// The rate of return shown is the last tenth of a percent at which the NPV shown, with that rate
// typed as the discount rate, is not negative: the next tenth gives a negative one. Only a design
// whose NPV is negative at 0 % has none.
TEST(Payback, RateOfReturnShownZeroesTheNetPresentValueShown) {
  int rates = 0;
  for (const Design& d : kDesigns) {
    for (const auto& [inflation, growth] : kRates) {
      SCOPED_TRACE(testing::Message() << d.name << " i " << inflation << " g " << growth);
      const InvestmentFlows f = Flows(d, inflation, growth, 0);
      const std::optional<float> rate = InternalRateOfReturn(f, d.years);
      ASSERT_EQ(rate.has_value(), BalanceGrosze(f, d.years, 0) <= 0);
      if (!rate) continue;
      ++rates;
      ASSERT_LT(*rate, 100);
      EXPECT_LE(BalanceGrosze(f, d.years, Typed(*rate)), 0) << *rate;
      EXPECT_GT(BalanceGrosze(f, d.years, Typed(*rate + 0.1)), 0) << *rate;
    }
  }
  EXPECT_GT(rates, 20);  // the sweep holds designs that pay back
}

// A larger discount rate never makes the design worth more: as it rises through the growth rate
// the NPV and the averaged heating costs never rise and the payback period never falls.
TEST(Payback, LargerDiscountNeverRaisesTheValue) {
  for (const Design& d : kDesigns) {
    for (const auto& [inflation, growth] : kRates) {
      SCOPED_TRACE(testing::Message() << d.name << " i " << inflation << " g " << growth);
      double balance = -1e18, average = 1e18;
      float payback = 0;
      for (int tenths = std::max(0, int(growth * 10) - 10); tenths <= growth * 10 + 10; ++tenths) {
        const float discount = Typed(tenths / 10.0);
        const InvestmentFlows f = Flows(d, inflation, growth, discount);
        const double b = BalanceGrosze(f, d.years, discount);
        const float p = PaybackPeriod(f);
        const float a = ComputeLifetimeSums(f, 2980.4, 1660.1, d.years).AverageCostWithoutSolar;
        EXPECT_GE(b, balance) << discount;
        EXPECT_GE(p, payback) << discount;
        EXPECT_LE(a, average) << discount;
        balance = b, payback = p, average = a;
      }
    }
  }
}

// The payback period shown is the first half year at which the balance shown is paid back.
TEST(Payback, PaybackShownIsPaidBack) {
  int paidBack = 0;
  for (const Design& d : kDesigns) {
    for (const auto& [inflation, growth] : kRates) {
      for (const float discount : {0.0f, growth, Typed(growth + 2.5)}) {
        SCOPED_TRACE(testing::Message()
                     << d.name << " i " << inflation << " g " << growth << " d " << discount);
        const InvestmentFlows f = Flows(d, inflation, growth, discount);
        const float payback = PaybackPeriod(f);
        if (payback < 100) {
          ++paidBack;
          EXPECT_LE(BalanceGrosze(f, payback, discount), 0) << payback;
        }
        if (payback > 1) {
          EXPECT_GT(BalanceGrosze(f, payback - 0.5, discount), 0) << payback;
        }
      }
    }
  }
  EXPECT_GT(paidBack, 40);
}

}  // namespace

namespace {

TEST(CostTotals, VatChainBothWays) {
  EXPECT_DOUBLE_EQ(GrossFromNet(1000, 22), 1220);
  EXPECT_DOUBLE_EQ(VatAmount(1000, 22), 220);
  EXPECT_NEAR(NetFromGross(1.22, 22), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(GrossFromNet(10, 8), 10.8);
  EXPECT_DOUBLE_EQ(GrossFromNet(500, 0), 500);
}

TEST(CostTotals, SetPriceTotalAddsWhatTheSetDoesNotCover) {
  CVindargast2 design = MakeDefaultDesign();
  design.CenaKolektory = 3000;  // inside the set: never counted beside its price
  design.CenaZasobnik = 2000;
  design.CenaZestawu = 5000;
  design.CenaArmatury = 100;
  design.CenaPlynu = 50;
  design.CenaMontazu = 800;
  design.CenaInne = 0.5f;
  design.InsulationCost = 25;  // insulation chosen after the set was loaded
  EXPECT_FLOAT_EQ(SetPriceTotal(design), 5975.5f);

  design.SetPriceMode = 1;
  EXPECT_FLOAT_EQ(InstallationTotal(design), 5975.5f);
  design.SetPriceMode = 0;  // the nine items, without the insulation
  EXPECT_FLOAT_EQ(InstallationTotal(design), 5950.5f);
}

TEST(CostTotals, LifetimeSumsFollowGrowthAndDiscount) {
  InvestmentFlows flows;
  flows.HotWaterSaving = 1000;
  flows.HeatingSaving = 200;
  flows.Upkeep = 100;
  flows.PumpEnergy = 50;
  // No growth, no discount: each amount n times.
  LifetimeSums sums = ComputeLifetimeSums(flows, 1500, 500, 20);
  // The averages of the heating costs are the yearly costs: discount equal to growth.
  const std::pair<float, float> undiscounted[] = {{sums.HotWaterSavings, 20000},
                                                  {sums.HeatingSavings, 4000},
                                                  {sums.RunningCosts, 3000},
                                                  {sums.AverageRunningCosts, 150},
                                                  {sums.AverageHotWaterSavings, 1000},
                                                  {sums.AverageHeatingSavings, 200},
                                                  {sums.AverageCostWithoutSolar, 1500},
                                                  {sums.AverageCostWithSolar, 500}};
  for (const auto& [value, expected] : undiscounted) EXPECT_FLOAT_EQ(value, expected);

  // Energy prices grow by 3 %, other prices by 2 %, all discounted at 5 %.
  flows.Growth = 3;
  flows.Inflation = 2;
  flows.Discount = 5;
  sums = ComputeLifetimeSums(flows, 1500, 500, 10);
  auto series = [](double amount, double growth, int years) {
    double sum = 0;  // year t: amount x (1 + g)^(t-1) / (1 + d)^t
    for (int t = 1; t <= years; ++t)
      sum += amount * std::pow(1 + growth, t - 1) / std::pow(1.05, t);
    return sum;
  };
  EXPECT_NEAR(sums.HotWaterSavings, series(1000, 0.03, 10), 1e-2);
  EXPECT_NEAR(sums.RunningCosts, series(100, 0.02, 10) + series(50, 0.03, 10), 1e-3);
  EXPECT_NEAR(sums.AverageCostWithoutSolar, series(1500, 0.03, 10) / 10, 1e-3);
  EXPECT_NEAR(sums.AverageHeatingSavings, series(200, 0.03, 10) / 10, 1e-4);
}

TEST(CostTotals, NetPresentValueAndCostOfSolarEnergy) {
  InvestmentFlows flows;
  flows.Investment = 10000 - 1500.004;  // a subsidy in fractions of a grosz: 8500.00 zł
  flows.HotWaterSaving = 1000;
  flows.HeatingSaving = 200.004;  // 4000.08 zł over 20 years
  flows.Upkeep = 150;
  // Added in grosze from the amounts shown: 20000.00 + 4000.08 - 3000.00 - 8500.00.
  EXPECT_DOUBLE_EQ(NetPresentValue(flows, 20, 0), 12500.08);

  // 9000 zł net and 3000 zł of running costs for 20 years of 1200 kWh: 0.5 zł per kWh.
  EXPECT_NEAR(SolarEnergyCost(9000, 3000, 1200, 20).value_or(-1), 0.5, 1e-12);
  EXPECT_FALSE(SolarEnergyCost(9000, 3000, 0, 20).has_value());
  EXPECT_FALSE(SolarEnergyCost(9000, 3000, 1200, 0).has_value());
}

// A loan of 20000 zł at 6 % for 24 months, the subsidy paid after 3 months, a commission of 1 %
// and 100 zł of other costs, on 10 m2 of collectors with 30000 zł of eligible cost.
LoanTerms Loan(float percent, int32_t scale) {
  LoanTerms t;
  t.CollectorArea = 10;
  t.EligibleCost = 30000;
  t.SubsidyPercent = percent;
  t.LoanAmount = 20000;
  t.InterestRate = 6;
  t.CommissionRate = 1;
  t.OtherCosts = 100;
  t.LoanMonths = 24;
  t.WaitingMonths = 3;
  t.TaxScale = scale;
  return t;
}

TEST(SubsidisedLoan, WorkedExamples) {
  struct Case {
    float percent;
    int32_t scale;
    double gross, taxRate, tax;
  };
  const Case cases[] = {
      {40, 0, 10000, 0.18, 1800},
      {40, 1, 10000, 0.32, 3200},
      {40, 2, 10000, 0.18, 1243.8},  // above the allowance of 3090 zł
      {12, 2, 3000, 0.18, 0},        // below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " % scale " << c.scale);
    const LoanResult r = ComputeSubsidisedLoan(Loan(c.percent, c.scale));
    EXPECT_FLOAT_EQ(r.EligibleCost, 25000);  // capped at 2500 zł per m2
    EXPECT_NEAR(r.GrossSubsidy, c.gross, 1e-3);
    EXPECT_NEAR(r.TaxRate, c.taxRate, 1e-6);
    EXPECT_NEAR(r.SubsidyTax, c.tax, 1e-2);
    EXPECT_NEAR(r.Commission, 200, 1e-3);
    EXPECT_NEAR(r.InterestBeforeSubsidy, 200, 1e-3);  // 20000 x 6 x 4 / 2400
    const double after = (20000 - c.gross) * 6 * 22 / 2400;
    EXPECT_NEAR(r.InterestAfterSubsidy, after, 1e-2);
    EXPECT_NEAR(r.LoanCosts, 200 + 200 + after + 100, 1e-2);
    EXPECT_NEAR(r.NetSubsidy, c.gross - c.tax - 200 - 200 - after - 100, 1e-2);
  }
  // A subsidy of 10000 zł paid after 3 months leaves 10000 zł of the loan at 6 % for the other
  // 22 months: 10000 x 6 x 22 / 2400 = 550 zł of interest.
  LoanTerms terms = Loan(40, 0);
  EXPECT_NEAR(ComputeSubsidisedLoan(terms).InterestAfterSubsidy, 550, 1e-3);
  // Waiting as long as the loan runs: the second interest runs over one month.
  terms.WaitingMonths = 24;
  EXPECT_NEAR(ComputeSubsidisedLoan(terms).InterestAfterSubsidy, 10000 * 6 * 1 / 2400.0, 1e-3);
  // A subsidy above the loan, or a loan that ended before the subsidy came: no interest after it.
  for (const auto& [amount, waiting] : {std::pair<float, float>{5000, 3}, {20000, 30}}) {
    terms = Loan(40, 0);
    terms.LoanAmount = amount;
    terms.WaitingMonths = waiting;
    const LoanResult r = ComputeSubsidisedLoan(terms);
    EXPECT_EQ(r.InterestAfterSubsidy, 0) << amount << " " << waiting;
    EXPECT_NEAR(r.NetSubsidy, 10000 - 1800 - r.Commission - r.InterestBeforeSubsidy - 100, 1e-2);
  }
  terms = Loan(40, 0);
  // An eligible cost below the cap stands.
  terms.EligibleCost = 12000;
  EXPECT_FLOAT_EQ(ComputeSubsidisedLoan(terms).EligibleCost, 12000);
}

// The net subsidy is the lines the window and the report show, each to the grosz: 45 % of
// 18952.32 is 8528.544 (8528.54), its tax 1535.13792 (1535.14) and the loan's costs 488.917
// (488.92) leave 6504.48 as shown, where the unrounded 6504.489 read 6504.49 beside them.
TEST(SubsidisedLoan, TheNetSubsidyIsTheLinesShownToTheGrosz) {
  LoanTerms terms;
  terms.CollectorArea = 20;
  terms.EligibleCost = 18952.32f;
  terms.SubsidyPercent = 45;
  terms.LoanAmount = 18952.32f;
  terms.InterestRate = 1;
  terms.CommissionRate = 0.5f;
  terms.OtherCosts = 100;
  terms.LoanMonths = 60;
  terms.WaitingMonths = 6;
  terms.TaxScale = 0;
  const LoanResult r = ComputeSubsidisedLoan(terms);
  EXPECT_EQ(FixedText(r.GrossSubsidy, 8, 2), "8528.54");
  EXPECT_EQ(FixedText(r.SubsidyTax, 7, 2), "1535.14");
  EXPECT_EQ(FixedText(r.LoanCosts, 7, 2), "488.92");
  EXPECT_EQ(money::Text(r.NetSubsidyAmount), "6504.48");
  EXPECT_EQ(FixedText(r.NetSubsidy, 7, 2), "6504.48");
}

TEST(SubsidisedLoan, EligibleCostIsCappedByTheCollectorArea) {
  EXPECT_FLOAT_EQ(CappedEligibleCost(3031.16f, 4, 2), 3031.16f);
  EXPECT_FLOAT_EQ(CappedEligibleCost(3031.16f, 4, 0.1f), 1000);
  EXPECT_FLOAT_EQ(CappedEligibleCost(30000, 0, 2), 0);
}

}  // namespace

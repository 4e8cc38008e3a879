// The economics of a solar installation: its total cost with VAT, growing and discounted series
// of yearly amounts, the lifetime sums, the payback period, the net present value, the internal
// rate of return, the cost of solar energy and the subsidised loan of the environmental fund.
// Rates are in % a year. Plain functions of their inputs; the cost window only wires them up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/money.h"

class CVindargast2;

// The VAT chain of a total or a price; vat in %.
double VatAmount(double net, double vat);
double GrossFromNet(double net, double vat);
double NetFromGross(double gross, double vat);

// An amount of money in whole grosze, half a grosz rounded away from zero: an integer-valued
// double, since the amounts a float holds outgrow every integer type.
double Grosze(double zl);

// CVindargast2::SetPriceNetTotal and NetTotal as floats.
float SetPriceTotal(const CVindargast2& design);
float InstallationTotal(const CVindargast2& design);

// The value over `years` (a real number of years) of a yearly amount that grows by `growth` % a
// year, discounted at `discount` %: year t brings amount x (1 + g)^(t-1) / (1 + d)^t. When the
// two rates are equal each year brings amount / (1 + d), the limit of the series as they meet, so
// that a larger discount never makes the series worth more.
double GrowingSeries(double amount, float growth, double years, float discount);

// The yearly flows of an investment in a solar installation.
struct InvestmentFlows {
  double Investment = 0;      // installation cost less the subsidies
  double Upkeep = 0;          // yearly upkeep, grows with inflation
  double PumpEnergy = 0;      // yearly pump electricity, grows with the energy prices
  double HotWaterSaving = 0;  // yearly saving, grows with the energy prices
  double HeatingSaving = 0;
  float Inflation = 0;  // of other prices
  float Growth = 0;     // of energy prices
  float Discount = 0;
};

// The flows over `years` discounted at `discount` %, as the cost record keeps them. The one
// source of the running costs, the lifetime savings, the net present value, the payback period
// and the rate of return, so that the figures shown side by side agree.
struct DiscountedFlows {
  float HotWaterSavings = 0;
  float HeatingSavings = 0;
  float RunningCosts = 0;  // upkeep growing with inflation, pump electricity with energy prices
};
DiscountedFlows DiscountFlows(const InvestmentFlows& flows, double years, float discount);

// The savings less the running costs less the investment over `years` discounted at
// `discount` %: in zł, a whole number of grosze added from the amounts the window shows.
double NetPresentValue(const InvestmentFlows& flows, double years, float discount);

// The first half-year step r = 1, 1.5, 2, ... 100 at which the investment is paid back: its net
// present value over r years at the discount rate is not negative. 100 when it is not paid back
// before 100 years.
float PaybackPeriod(const InvestmentFlows& flows);
// Whether a payback period tells of a payback: 100 years is none within the years counted.
constexpr float kNoPaybackYears = 100;
constexpr bool PaidBack(float paybackYears) {
  return paybackYears < kNoPaybackYears;
}

// The last trial rate s = 0, 0.1, 0.2, ... 100 % (each as its text reads back) at which the net
// present value over `years` is not negative, so that the next rate gives a negative one;
// nothing when it is negative at 0 %.
std::optional<float> InternalRateOfReturn(const InvestmentFlows& flows, double years);

// The lifetime and average sums of a cost calculation over `years` (above 0) of service.
struct LifetimeSums {
  float RunningCosts = 0;  // upkeep growing with inflation, pump electricity with energy prices
  float AverageRunningCosts = 0;
  float HotWaterSavings = 0;
  float HeatingSavings = 0;
  float AverageHotWaterSavings = 0;
  float AverageHeatingSavings = 0;
  float AverageCostWithoutSolar = 0;  // yearly heating cost, discounted, averaged over the years
  float AverageCostWithSolar = 0;
};
LifetimeSums ComputeLifetimeSums(const InvestmentFlows& flows, double annualCostWithoutSolar,
                                 double annualCostWithSolar, double years);

// The cost of a kWh of solar heat over the service life: the investment net of subsidies and the
// lifetime running costs over the solar energy of those years; nothing without solar energy.
std::optional<double> SolarEnergyCost(double netInvestment, double lifetimeRunningCosts,
                                      double annualSolarEnergy, double years);

// The eligible cost of the environmental fund's subsidy: at most 2500 zł per m2 of collector.
constexpr float kEligibleCostPerSquareMetre = 2500;
// The smaller of the gross total and the cap of `collectors` collectors of `area` m2 each.
float CappedEligibleCost(float grossTotal, int32_t collectors, float area);

// The subsidy of the environmental fund granted together with a bank loan.
struct LoanTerms {
  float CollectorArea = 0;   // m2, all collectors
  float EligibleCost = 0;    // zł, capped by the collector area
  float SubsidyPercent = 0;  // %
  float LoanAmount = 0;      // zł
  float InterestRate = 0;    // % a year
  float CommissionRate = 0;  // %
  float OtherCosts = 0;      // zł
  float LoanMonths = 0;
  float WaitingMonths = 0;  // until the subsidy is paid
  int32_t TaxScale = 0;     // 0 "18%", 1 "32%", 2 a beneficiary without income
};
struct LoanResult {
  float EligibleCost = 0;  // after the cap
  float GrossSubsidy = 0;
  float TaxRate = 0;
  float Commission = 0;
  float InterestBeforeSubsidy = 0;  // on the whole loan until the subsidy arrives
  float InterestAfterSubsidy = 0;   // on the loan less the subsidy for the rest, never below 0
  float SubsidyTax = 0;
  float NetSubsidy = 0;
  double LoanCosts = 0;  // commission, both interests and the other costs
  // The net subsidy to the grosz: the gross subsidy less the tax and the loan's costs as each is
  // shown, so that the lines shown add up and the amount shown is the one computed with.
  money::Amount NetSubsidyAmount;
};
LoanResult ComputeSubsidisedLoan(const LoanTerms& terms);

#include "engine/payback.h"

#include <algorithm>
#include <cmath>

#include "engine/numtext.h"
#include "engine/vindargast2.h"

double VatAmount(double net, double vat) {
  return vat * 0.01 * net;
}

double GrossFromNet(double net, double vat) {
  return net + vat * 0.01 * net;
}

double NetFromGross(double gross, double vat) {
  return gross / (vat * 0.01 + 1);
}

double Grosze(double zl) {
  return std::round(zl * 100);
}

float SetPriceTotal(const CVindargast2& design) {
  return static_cast<float>(design.SetPriceNetTotal().Zl());
}

float InstallationTotal(const CVindargast2& design) {
  return static_cast<float>(design.NetTotal().Zl());
}

double GrowingSeries(double amount, float growth, double years, float discount) {
  const double discountFactor = 1 + 0.01 * discount;
  // k - 1, where k = (1 + g) / (1 + d) is the ratio of one year's discounted amount to the year
  // before's: taken from the difference of the rates, so that rates close to each other lose no
  // digits, and the sum of k^0 ... k^(t-1) is (k^t - 1) / (k - 1), or t when the rates are equal.
  const double excess = 0.01 * (static_cast<double>(growth) - discount) / discountFactor;
  const double terms = excess == 0 ? years : std::expm1(years * std::log1p(excess)) / excess;
  return amount / discountFactor * terms;
}

DiscountedFlows DiscountFlows(const InvestmentFlows& flows, double years, float discount) {
  DiscountedFlows v;
  v.HotWaterSavings =
      static_cast<float>(GrowingSeries(flows.HotWaterSaving, flows.Growth, years, discount));
  v.HeatingSavings =
      static_cast<float>(GrowingSeries(flows.HeatingSaving, flows.Growth, years, discount));
  // Upkeep grows with inflation, the pump's electricity with the energy prices.
  v.RunningCosts =
      static_cast<float>(GrowingSeries(flows.Upkeep, flows.Inflation, years, discount) +
                         GrowingSeries(flows.PumpEnergy, flows.Growth, years, discount));
  return v;
}

double NetPresentValue(const InvestmentFlows& flows, double years, float discount) {
  const DiscountedFlows v = DiscountFlows(flows, years, discount);
  return (Grosze(v.HotWaterSavings) + Grosze(v.HeatingSavings) - Grosze(v.RunningCosts) -
          Grosze(flows.Investment)) /
         100;
}

float PaybackPeriod(const InvestmentFlows& flows) {
  for (float years = 1; years < kNoPaybackYears; years += 0.5f) {
    // A balance of 0 is paid back.
    if (!(NetPresentValue(flows, years, flows.Discount) < 0)) return years;
  }
  return kNoPaybackYears;
}

std::optional<float> InternalRateOfReturn(const InvestmentFlows& flows, double years) {
  std::optional<float> rate;
  for (int tenths = 0; tenths <= 1000; ++tenths) {
    // The rate as its text reads back, so that typed as the discount it gives the same value.
    const float trial = static_cast<float>(tenths) / 10;
    if (NetPresentValue(flows, years, trial) < 0) break;
    rate = trial;
  }
  return rate;
}

LifetimeSums ComputeLifetimeSums(const InvestmentFlows& flows, double annualCostWithoutSolar,
                                 double annualCostWithSolar, double years) {
  const DiscountedFlows v = DiscountFlows(flows, years, flows.Discount);
  LifetimeSums sums;
  sums.RunningCosts = v.RunningCosts;
  sums.AverageRunningCosts = static_cast<float>(sums.RunningCosts / years);
  sums.HotWaterSavings = v.HotWaterSavings;
  sums.HeatingSavings = v.HeatingSavings;
  // The heating costs grow with the energy prices, discounted as the savings are: at a discount
  // equal to the growth each year's cost is worth cost / (1 + d), as the series has it.
  sums.AverageCostWithoutSolar = static_cast<float>(
      GrowingSeries(annualCostWithoutSolar, flows.Growth, years, flows.Discount) / years);
  sums.AverageCostWithSolar = static_cast<float>(
      GrowingSeries(annualCostWithSolar, flows.Growth, years, flows.Discount) / years);
  sums.AverageHotWaterSavings = static_cast<float>(sums.HotWaterSavings / years);
  sums.AverageHeatingSavings = static_cast<float>(sums.HeatingSavings / years);
  return sums;
}

std::optional<double> SolarEnergyCost(double netInvestment, double lifetimeRunningCosts,
                                      double annualSolarEnergy, double years) {
  const double energy = annualSolarEnergy * years;
  if (!(energy > 0)) return std::nullopt;
  return (netInvestment + lifetimeRunningCosts) / energy;
}

float CappedEligibleCost(float grossTotal, int32_t collectors, float area) {
  const float cap =
      static_cast<float>(static_cast<double>(collectors) * area * kEligibleCostPerSquareMetre);
  return grossTotal < cap ? grossTotal : cap;
}

LoanResult ComputeSubsidisedLoan(const LoanTerms& terms) {
  LoanResult r;
  const float cap =
      static_cast<float>(static_cast<double>(kEligibleCostPerSquareMetre) * terms.CollectorArea);
  r.EligibleCost = cap <= terms.EligibleCost ? cap : terms.EligibleCost;
  r.GrossSubsidy = static_cast<float>(0.01 * terms.SubsidyPercent * r.EligibleCost);
  r.Commission = static_cast<float>(0.01 * terms.CommissionRate * terms.LoanAmount);
  // Interest at a monthly rate of rate / 1200 on half the amount: on the whole loan until the
  // subsidy arrives, then on the loan less the subsidy.
  r.InterestBeforeSubsidy =
      static_cast<float>(static_cast<double>(terms.LoanAmount) * terms.InterestRate *
                         (terms.WaitingMonths + 1.0) / 2400.0);
  // No interest once the subsidy has paid the loan off or the loan ended before it arrived: never
  // a negative interest that would raise the net subsidy.
  r.InterestAfterSubsidy = static_cast<float>(std::max(
      0.0, (static_cast<double>(terms.LoanAmount) - r.GrossSubsidy) * terms.InterestRate *
               (static_cast<double>(terms.LoanMonths) - terms.WaitingMonths + 1.0) / 2400.0));
  r.LoanCosts = static_cast<double>(r.Commission) + r.InterestBeforeSubsidy +
                r.InterestAfterSubsidy + terms.OtherCosts;
  // Income tax on the subsidy; a beneficiary without income is taxed above an allowance.
  switch (terms.TaxScale) {
    case 0:
      r.TaxRate = 0.18f;
      r.SubsidyTax = static_cast<float>(static_cast<double>(r.GrossSubsidy) * 0.18f);
      break;
    case 1:
      r.TaxRate = 0.32f;
      r.SubsidyTax = static_cast<float>(static_cast<double>(r.GrossSubsidy) * 0.32f);
      break;
    default:
      r.TaxRate = 0.18f;
      r.SubsidyTax =
          static_cast<float>(std::max(0.0, (static_cast<double>(r.GrossSubsidy) - 3090) * 0.18f));
      break;
  }
  r.NetSubsidyAmount =
      money::OfValue(r.GrossSubsidy) - money::OfValue(r.SubsidyTax) - money::OfValue(r.LoanCosts);
  r.NetSubsidy = static_cast<float>(r.NetSubsidyAmount.Zl());
  return r;
}

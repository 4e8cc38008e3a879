// The report's payback chapter: the cost window's and the ecological calculator's results as
// they show them, and the economic assumptions of the cost record.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "engine/cost_compute.h"
#include "engine/cost_sheet.h"
#include "engine/ecology.h"
#include "engine/ecology_sheet.h"
#include "engine/koszty.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/number_format.h"
#include "report/craport.h"
#include "report/raport_chapters.h"

namespace {

std::string YesNo(int flag) {
  return flag == 1 ? "Tak" : "Nie";
}

const std::string kNotComputed = "b/d";

// A window's figure followed by its unit; a word ("nie liczono") stands alone, and a figure the
// window has not got reads "b/d" rather than a bare unit.
std::string WithUnit(const std::string& text, const std::string& unit) {
  if (text.empty() || text == kNotComputed) return kNotComputed;
  return ReadsAsFloat(text) ? text + unit : text;
}

std::string Amount(double value) {
  return FixedText(value, 10, 2);
}

}  // namespace

PaybackTexts PaybackTextsOf(const CVindargast2& design) {
  PaybackTexts t;
  const CKoszty& c = design.Costs;
  // The sheet as the design stands now: its totals follow the cost items.
  const costs::CostSheet sheet = costs::InForce(design);
  using costs::Field;
  const auto text = [&sheet](Field field) { return sheet.At(field).text; };

  t.ESumaKoszt = sheet.NetTotalText();
  t.ESumaVat = sheet.VatText();
  t.ESumaBrutto = sheet.GrossTotalText();
  t.Label1 =
      sheet.NetChosen() ? "* do obliczeń wybrano sumę netto" : "* do obliczeń wybrano sumę brutto";

  // The loan's figures while its box is ticked: those of its terms as they stand, else "b/d".
  std::string* const loanTexts[4] = {&t.DotacjaBrutto, &t.KosztyKredytu, &t.PodatekDotacja,
                                     &t.DotacjaNetto};
  const std::optional<costs::LoanOutcome> loan = sheet.Loan();
  if (!sheet.Ticked(costs::Option::Loan)) {
    for (std::string* loanText : loanTexts) *loanText = "0";
  } else if (!loan) {
    for (std::string* loanText : loanTexts) *loanText = "b/d";
  } else {
    const LoanResult& l = loan->result;
    t.DotacjaBrutto = FixedText(l.GrossSubsidy, 8, 2);
    t.KosztyKredytu = FixedText(l.LoanCosts, 7, 2);
    t.PodatekDotacja = FixedText(l.SubsidyTax, 7, 2);
    t.DotacjaNetto = money::Text(l.NetSubsidyAmount);
  }

  // The assumptions as the sheet holds them: typed, or as a file gave them.
  using costs::Option;
  const auto yesNo = [&sheet](Option option) { return YesNo(sheet.Ticked(option) ? 1 : 0); };
  t.LoanOn = yesNo(Option::Loan);
  t.SubsidyOn = yesNo(Option::Subsidy);
  t.GrowthOn = yesNo(Option::Growth);
  t.DiscountOn = yesNo(Option::Discount);
  t.UpkeepOn = yesNo(Option::Upkeep);
  t.PumpCostOn = yesNo(Option::PumpCost);
  t.Inflation = costs::ValueOr(sheet, Field::Inflation, c.IleInflacja);
  t.Growth = costs::ValueOr(sheet, Field::Growth, c.IleRocznyWzrost);
  t.Upkeep = costs::ValueOr(sheet, Field::Upkeep, c.IleEksploatacja);
  t.EKredyt = text(Field::Subsidy);
  t.Edyskont = text(Field::Discount);
  t.ElataEksploatacji = text(Field::ServiceLife);

  // The heating type's fuel data as the sheet holds them: typed, a file's, or the catalogue's
  // for a type chosen since.
  const int32_t type = c.TypOgrzewania;
  t.ESprawnoscProcesu = text(Field::Efficiency);
  t.StaticText13 = "Koszt zakupu";
  t.EKosztZakupu = text(Field::FuelPriceGross);
  t.StaticText27 = costs::PriceUnit(type);
  t.FuelName = c.FuelName;

  // The results of the cost calculation while the inputs it read stand.
  const std::optional<costs::CostResults> results = costs::StandingResults(design);
  const costs::ComputeReading reading = sheet.ReadCompute();
  if (results && reading.inputs) {
    const costs::ComputeInputs& in = *reading.inputs;
    const money::Amount subsidies = in.subsidy + in.loanSubsidy.value_or(money::Amount());
    t.Edit9 = Amount((in.investment - subsidies).Zl());
    const LifetimeSums& sums = results->sums;
    t.Edit11 = Amount(sums.RunningCosts);
    t.Edit1 = Amount(sums.AverageRunningCosts);
    t.Edit5 = Amount(sums.HotWaterSavings);
    t.Edit6 = Amount(sums.HeatingSavings);
    t.Edit3 = Amount(sums.AverageHotWaterSavings);
    t.Edit4 = Amount(sums.AverageHeatingSavings);
    t.Edit7 = Amount(sums.AverageCostWithoutSolar);
    t.Edit8 = Amount(sums.AverageCostWithSolar);
    t.Payback = ReportGeneral(results->paybackYears, 3);
    t.StaticText77 = results->energyCost ? GeneralText(*results->energyCost, 3, 2) : kNotComputed;
    if (!in.npv) {
      t.StaticText65 = t.StaticText67 = "nie liczono";
    } else if (!results->npv) {
      t.StaticText65 = t.StaticText67 = kNotComputed;
    } else {
      t.StaticText65 = Amount(*results->npv);
      t.StaticText67 = results->irr ? Amount(*results->irr) : "wartość ujemna";
    }
  } else {
    for (std::string* figure :
         {&t.Edit9, &t.Edit11, &t.Edit1, &t.Edit5, &t.Edit6, &t.Edit3, &t.Edit4, &t.Edit7, &t.Edit8,
          &t.Payback, &t.StaticText77, &t.StaticText65, &t.StaticText67})
      *figure = kNotComputed;
  }

  // The calculator's reduction while the inputs it was computed from stand.
  if (const std::optional<EmissionReduction> reduction = DesignReduction(design)) {
    const std::array<std::string, 8> texts = ReductionTexts(*reduction);
    std::copy(texts.begin(), texts.end(), std::begin(t.Emissions));
  } else {
    for (std::string& emission : t.Emissions) emission = kNotComputed;
  }
  // The pump's cost counts only while its box is ticked: 0 otherwise, as the calculation counts
  // it.
  const std::optional<money::Amount> pumpCost = sheet.Ticked(Option::PumpCost)
                                                    ? costs::PumpCostOf(design)
                                                    : std::optional<money::Amount>(money::Amount());
  t.PumpCost = pumpCost ? MoneyText(pumpCost->Zl(), DotFormatSettings) : "b/d";
  return t;
}

void WritePaybackChapter(CRaport& report, const CKoszty& c, const PaybackTexts& t) {
  OpenChapterPage(report, "Zwrot z inwestycji i efekt ekologiczny");
  // The texts' places are measured from the left margin, and WriteText adds the margin and the
  // inset to them once more: a label at margin - 30 stands 30 points left of the others, still
  // clear of the strip printers cut.
  const float margin = report.LeftMargin;
  const std::string zl = "[zł]";
  // The cost calculation's figures, "b/d" when none is held for this design.
  const auto result = [](const std::string& text, const std::string& unit) {
    return WithUnit(text, unit);
  };

  report.DrawSectionHeading(margin, 165, "Sumaryczny koszt instalacji");
  const std::pair<const char*, const std::string*> sums[3] = {
      {"netto", &t.ESumaKoszt}, {"vat", &t.ESumaVat}, {"brutto", &t.ESumaBrutto}};
  for (int i = 0; i < 3; ++i) {
    const std::string amount = WithUnit(*sums[i].second, "");
    report.WriteCostTriple(161, 185 + 110 * i, 110, sums[i].first, amount,
                           amount == kNotComputed ? "" : "zł");
  }

  report.DrawSectionHeading(margin, 190, "Dotacja NFOŚiGW do instalacji");
  report.WriteText(186, margin + 350, t.LoanOn);
  const std::pair<const char*, std::string> subsidy[4] = {
      {"Dotacja Brutto", t.DotacjaBrutto},
      {"Koszty kredytu", t.KosztyKredytu},
      {"Podatek od dotacji", t.PodatekDotacja},
      {"Dotacja Netto", t.DotacjaNetto},
  };
  float y = 205;
  for (const auto& row : subsidy) {
    report.WriteTextRow(y, {{margin, row.first}, {margin + 300, WithUnit(row.second, zl)}});
    y += 15;
  }

  report.DrawSectionHeading(margin, 275, "Inna dotacja ");
  report.WriteText(271, margin + 350, t.SubsidyOn);
  report.WriteTextRow(290, {{margin, "Kwota"}, {margin + 300, WithUnit(t.EKredyt, zl)}});

  report.DrawSectionHeading(margin, 315, "Koszt instalacji po odliczeniu dotacji");
  report.WriteText(311, margin + 300, result(t.Edit9, zl));
  report.WriteText(330, margin + 300, t.Label1);

  report.DrawSectionHeading(margin, 355, "Założenia do inwestycji");
  struct Assumption {
    const char* label;
    const char* flag;  // nullptr: none
    std::string value;
  };
  const std::string flags[4] = {t.GrowthOn, t.DiscountOn, t.UpkeepOn, t.PumpCostOn};
  const Assumption assumptions[6] = {
      {"Inflacja", nullptr, ReportGeneral(t.Inflation, 4) + "[%]"},
      {"Wzrost cen nośników energii", flags[0].c_str(), ReportGeneral(t.Growth, 4) + "[%]"},
      // An empty rate (never typed) reads "b/d", not a bare unit.
      {"Stopa dyskonta", flags[1].c_str(), WithUnit(t.Edyskont, "[%]")},
      {"Roczne koszty serwisowania instalacji", flags[2].c_str(),
       MoneyText(t.Upkeep, DotFormatSettings)},
      // The design's, not the one the last "OBLICZ" read (of a drop before, or of another design).
      {"Roczny koszt energii elektrycznej do napędu pompy", flags[3].c_str(), t.PumpCost},
      // No service life typed reads "b/d", not an empty place.
      {"Zakładany czas eksploatacji [lata]", nullptr, WithUnit(t.ElataEksploatacji, "")},
  };
  y = 370;
  for (const Assumption& row : assumptions) {
    std::vector<CRaport::RowText> line = {{margin, row.label}};
    if (row.flag) line.push_back({margin + 250, row.flag});
    line.push_back({margin + 300, row.value});
    report.WriteTextRow(y, line);
    y += 15;
  }

  report.WriteTextRow(
      460, {{margin, "Zastępowane paliwo konwencjonalne: "}, {margin + 160, t.FuelName}});
  const bool heatPump = c.TypOgrzewania == 7;
  // The cost window's figure for the heating type it names; the stored one without a number
  // there.
  const std::string& efficiency = t.ESprawnoscProcesu;
  report.WriteTextRow(
      475, {{margin, heatPump ? "COP [%]: " : "Sprawność [%]: "},
            {margin + 70,
             ReportGeneral(ReadsAsFloat(efficiency) ? ReadFloat(efficiency) : c.Efficiency(), 4)},
            {margin + 160, t.StaticText13},
            {margin + 230, t.EKosztZakupu},
            {margin + 270, t.StaticText27}});

  report.DrawSectionHeading(margin, 500,
                            "Redukcja kosztów ogrzewania, oszczędności na paliwie i energii oraz "
                            "okres zwrotu inwestycji ");
  report.WriteTextRow(515, {{margin - 30,
                             "Koszt paliw i energii do ogrzewania CWU bez instalacji słonecznej - "
                             "średni roczny z okresu eksploatacji"},
                            {margin + 400, result(t.Edit7, "zł")}});
  report.WriteTextRow(530, {{margin - 30,
                             "Koszt paliw i energii  do ogrzewania CWU z instalacją  słoneczną - "
                             "średni roczny z okresu eksploatacji"},
                            {margin + 400, result(t.Edit8, "zł")}});
  const std::pair<const char*, const std::string*> savings[2][3] = {
      {{"Średnie roczne oszczędności na paliwie i energii  w okresie eksploatacji", nullptr},
       {"CWU", &t.Edit3},
       {"CO", &t.Edit4}},
      {{"Suma oszczędności na paliwie i energii w okresie eksploatacji", nullptr},
       {"CWU", &t.Edit5},
       {"CO", &t.Edit6}},
  };
  y = 545;
  for (const auto& row : savings) {
    report.WriteTextRow(y, {{margin - 30, row[0].first},
                            {margin + 270, row[1].first},
                            {margin + 300, result(*row[1].second, "zł")},
                            {margin + 370, row[2].first},
                            {margin + 400, result(*row[2].second, "zł")}});
    y += 15;
  }
  report.WriteTextRow(575,
                      {{margin - 30, "Średnie roczne koszty eksploatacji i serwisowania instalcji"},
                       {margin + 250, result(t.Edit1, "zł")}});
  report.WriteTextRow(590, {{margin - 30, "Suma kosztów eksploatacji i serwisowania instalacji"},
                            {margin + 250, result(t.Edit11, "zł")}});
  report.WriteTextRow(605, {{margin - 30, "Okres zwrotu [lata]:"}, {margin + 70, t.Payback}});
  report.WriteTextRow(
      620, {{margin - 30, "Koszt energii słonecznej"},
            {margin + 100, "(Koszt instalacji słonecznej/uzysk słoneczny w okresie eksploatacji)"},
            {margin + 400, result(t.StaticText77, "zł")}});

  report.DrawSectionHeading(margin, 645, "Wskaźniki NPV i IRR dla inwestycji");
  report.WriteTextRow(656, {{margin + 50, "NPV"},
                            {margin + 100, result(t.StaticText65, "")},
                            {margin + 300, "IRR"},
                            {margin + 350, result(t.StaticText67, "%")}});

  report.DrawSectionHeading(margin, 680, "Roczna redukcja emisji zanieczyszczeń ");
  const char* const pollutants[8] = {"CO2", "SO2", "CO", "NOx", "pyły", "TOC", "16 WWA", "BaP"};
  for (int i = 0; i < 8; ++i) {
    const std::string value = WithUnit(t.Emissions[i], "");
    const char* const unit = i == 0 ? "kg/rok" : "g/rok";
    report.WriteEmissionRow(692 + 12 * i, pollutants[i], value, value == kNotComputed ? "" : unit);
  }
}

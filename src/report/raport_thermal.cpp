// The report's thermal chapter: the design's basic parameters, the yearly balances and the
// monthly energy table.
#include <string>
#include <vector>

#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "report/craport.h"
#include "report/raport_chapters.h"

namespace {

// Month names for the table's first column, in the same 0 to 11 order as every per-month array the
// table reads.
const std::string kMonths[12] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                 "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                 "Wrzesień", "Październik", "Listopad", "Grudzień"};

// Ten header cells: the month column, then the nine value columns in the same order as the columns
// array below.
const std::string kTableHeadings[10] = {"Miesiąc",
                                        "Nasło- necznienie [kWh/m2/rok]",
                                        "Sprawność kolektorów  [%]",
                                        "Sprawność  instalacji    [%]",
                                        "Straty  instalacji   [kWh]",
                                        "Energia na CWU       [kWh]",
                                        "Pokrycie    CWU         [%]",
                                        "Energia na basen    [kWh]",
                                        "Energia na CO        [kWh]",
                                        "Suma energii solarnej  [kWh]"};

// Only 1 reads "Tak"; every other value, 2 or -1 as well, reads "Nie".
std::string YesNo(int flag) {
  return flag == 1 ? "Tak" : "Nie";
}

// Months of the pool season, first and last included; none when the first follows the last.
int PoolSeasonMonths(const CVindargast2& design) {
  // For example, BasenOd 5 and BasenDo 9 give 5 months, while BasenOd 9 and BasenDo 5 give 0, so
  // the pool demand reads 0 and never turns negative.
  return design.BasenOd > design.BasenDo ? 0 : design.BasenDo - design.BasenOd + 1;
}

}  // namespace

// Also formats the payback chapter's rates, efficiency and payback years.
std::string ReportGeneral(double value, int digits) {
  return GeneralText(value, digits, 0);
}

std::string ReportPlain(float value) {
  // As the windows show a typed value: 12.7, not the 12.6999998092651 of the float holding it.
  return ShortestText(value);
}

// Every chapter, the payback one too, starts on a fresh page with its outline entry and its title
// drawn.
void OpenChapterPage(CRaport& report, const std::string& title) {
  report.NewPage();
  report.AddChapterOutline(title);
  report.DrawChapterTitle(title);
}

void WriteThermalChapter(CRaport& report, const CVindargast2& d) {
  OpenChapterPage(report, "Obliczenia cieplne");
  // The boxed rows and the header cells are drawn at this width; it changes to 50 only just before
  // the grid.
  report.ColumnWidth = 260;
  report.DrawSectionHeading(report.LeftMargin, 120, "Podstawowe parametry instalacji solarnej");
  // The surface is the collector count times one collector's area, multiplied in double;
  // SelectedCollector is dereferenced unchecked, so it must point at a collector here.
  const std::pair<std::string, std::string> rows[14] = {
      {"Pochylenie kolektorów [°]", ReportPlain(d.KatBeta)},
      {"Odchylenie od południa [°]", ReportPlain(d.KatGamma)},
      {"Temperatura wody w zasobniku [° C]", ReportPlain(d.TemperaturaWodyWZasobniku)},
      {"Wsp. wielkości zasobnika do dziennego zużycia C.W.U.",
       ReportPlain(d.WspolczynnikKrotnosci)},
      {"Cyrkulacja", YesNo(d.Cyrkulacja)},
      {"Czas pracy [h]", ReportPlain(d.CzasPracyPompyCyrkulacyjnej)},
      {"Liczba osób", std::to_string(d.LiczbaOsob)},
      {"Temperatura ciepłej wody [° C]", ReportPlain(d.TemperaturaCieplejWody)},
      {"Dzienne zużycie ciepłej wody [l]", ReportPlain(d.DCWU)},
      {"Izolacja przewodów", YesNo(d.Izolacja)},
      // A conductivity such as 0.035 needs more than one significant digit.
      {"Współczynnik przenikania ciepła [W/mK]", ShortestText(d.InsulationLambda)},
      {"Grubość izolacji [mm]", ReportPlain(d.OutdoorInsulationThickness)},
      {"Liczba kolektorów", std::to_string(d.LiczbaKolektorow)},
      {"Powierzchnia kolektorów [m2]", ReportGeneral(static_cast<double>(d.LiczbaKolektorow) *
                                                         d.SelectedCollector->PowierzchniaKolektora,
                                                     4)},
  };
  float y = 125;
  for (const auto& row : rows) {
    report.WriteBoxedRow(y, row.first, row.second);
    y += report.RowHeight;
  }

  // The compute's figures: "b/d" while none holds for the design, never the cleared 0.
  const auto result = [&d](double value, int digits) {
    // ResultsStand is asked on each call, so every computed figure below reads "b/d" together
    // while the results do not stand.
    return thermal::ResultsStand(d) ? ReportGeneral(value, digits) : std::string("b/d");
  };
  report.DrawSectionHeading(report.LeftMargin, 346, "Średni uzysk z m2 kolektora");
  // Places from the left margin, to which WriteText adds the margin and the inset once more.
  report.WriteTextRow(342, {{report.LeftMargin + 220, "Wartość"},
                            {report.LeftMargin + 270, result(d.YieldPerSquareMetre, 4)},
                            {report.LeftMargin + 320, "[kWh/m2/rok]"}});

  const char* const kYear = "[kWh/rok]";
  report.DrawSectionHeading(report.LeftMargin, 366, "Ciepła woda");
  report.WriteParameterRow(381, "Suma energii słonecznej na C.W.U.",
                           result(d.AnnualHotWaterSolarEnergy, 5), kYear);
  // Twelve months of the monthly hot-water energy plus the yearly heat loss, summed in double and
  // narrowed to float; for example, 12 × 150 + 200 gives 2000.
  report.WriteParameterRow(
      396, "Zapotrzebowanie",
      result(static_cast<float>(12.0 * d.HotWaterEnergy + d.AnnualHeatLoss), 5), kYear);
  report.WriteParameterRow(411, "Pokrycie C.W.U. (rok)", result(d.AnnualHotWaterCoverage, 4),
                           "[%]");

  report.DrawSectionHeading(report.LeftMargin, 431, "Basen");
  report.WriteParameterRow(446, "Suma energii słonecznej na basen",
                           result(d.AnnualPoolSolarEnergy, 5), kYear);
  // The season counts its first and its last month.
  report.WriteParameterRow(
      461, "Zapotrzebowanie",
      result(static_cast<float>(double(PoolSeasonMonths(d)) * d.PoolEnergyDemand), 6), kYear);
  report.WriteParameterRow(476, "Pokrycie", result(d.PoolCoverage, 3), "[%]");

  report.DrawSectionHeading(report.LeftMargin, 496, "Wspomaganie CO");
  report.WriteParameterRow(511, "Suma energii słonecznej na CO",
                           result(d.AnnualHeatingSolarEnergy, 5), kYear);
  report.WriteParameterRow(526, "Zapotrzebowanie", result(d.AnnualHeatingDemand, 5), kYear);
  report.WriteParameterRow(541, "Pokrycie", result(d.HeatingCoverage, 3), "[%]");

  report.DrawSectionHeading(report.LeftMargin, 566, "Zysk energetyczny wartości miesięczne");
  report.DrawHeaderCells(10, 576, kTableHeadings);
  // From here on, each table column is 50 wide, which matches the 50-point step of x below.
  report.ColumnWidth = 50;
  // Ten columns by thirteen rows: twelve months and the year row at 794.
  report.DrawGrid(10, 13, static_cast<int>(report.PageHeight - 615));
  report.WriteTextColumn(625, 0, 12, kMonths);

  // heatLoss takes only the first entry of each month's HeatLoss row; total adds the three solar
  // uses month by month to form the last column.
  float heatLoss[12];
  float total[12];
  for (int m = 0; m < 12; ++m) {
    heatLoss[m] = d.HeatLoss[m][0];
    total[m] = d.HeatingSolarEnergy[m] + d.PoolSolarEnergy[m] + d.HotWaterSolarEnergy[m];
  }
  struct Column {
    const float* values;
    bool mean;  // the year is the mean of the months, else their sum
  };
  // Nine value columns, the same order as the headings after "Miesiąc"; the index c below selects
  // them.
  const Column columns[9] = {
      {d.Naslonecznienie, false}, {d.CollectorEfficiency, true},  {d.SystemEfficiency, true},
      {heatLoss, false},          {d.HotWaterSolarEnergy, false}, {d.HotWaterCoverage, true},
      {d.PoolSolarEnergy, false}, {d.HeatingSolarEnergy, false},  {total, false},
  };
  report.WriteCell(794, 0, "Rok");
  // Twelve "b/d" texts that stand in for a whole column while the results do not stand.
  const std::vector<std::string> none(12, "b/d");
  for (int c = 0; c < 9; ++c) {
    // Column c sits at 50·(c+1), which leaves x = 0 for the month names.
    const float x = 50.0f * (c + 1);
    // The location's insolation is an input; the other columns are the compute's.
    if (!thermal::ResultsStand(d) && c > 0) {
      report.WriteTextColumn(625, x, 12, none.data());
      report.WriteCell(794, x, "b/d");
      continue;
    }
    report.WriteNumberColumn(625, x, 12, columns[c].values);
    const float sum = d.SumValues(columns[c].values, 12);
    // Mean columns divide the sum by 12, so efficiencies summing to 480 give 40; the other columns
    // show the year's total.
    const double year = columns[c].mean ? sum * (1.0 / 12) : sum;
    report.WriteCell(794, x, ReportGeneral(year, 5));
  }
}

// "Zapisz Raport": the whole report of a computed design, read back from the written PDF with
// pdfinfo, pdftotext and qpdf.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/windows.h"
#include "catalogue_set.h"
#include "design_example.h"
#include "economics/kalkulatorEkologiczny.h"
#include "economics/koszt.h"
#include "engine/catalogue.h"
#include "engine/cost_sheet.h"
#include "engine/ecology.h"
#include "engine/ecology_sheet.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"
#include "keys.h"
#include "main/vindargast.h"
#include "pdf_tools.h"
#include "platform/scripted_dialogs.h"
#include "project/start_acts.h"
#include "qt_app.h"
#include "report/Wyniki.h"
#include "report/raport.h"
#include "temp_dir.h"

namespace {

const QString kLogo = QString::fromUtf8(VINDARGAST_DATA) + "/Grafika/logowydruk.jpg";

struct Scheme {
  bool pool;
  bool heating;
  int tanks;
};

// The reference design, computed for the scheme, with 2 m2 collectors.
CVindargast2 ComputedDesign(const Scheme& scheme) {
  CVindargast2 d = design_example::MakeComputed(scheme.pool, scheme.heating, scheme.tanks);
  d.SelectedCollector->PowierzchniaKolektora = 2.0f;
  return d;
}

// Numbers of a text line, in order.
std::vector<double> Numbers(const QString& line) {
  static const QRegularExpression number(R"((?<![\w.])-?\d+(\.\d+)?(E-?\d+)?)");
  std::vector<double> values;
  for (auto it = number.globalMatch(line); it.hasNext();)
    values.push_back(it.next().captured(0).toDouble());
  return values;
}

// The line of a page that starts with label (after blanks).
QString LineStartingWith(const QString& page, const QString& label) {
  for (const QString& line : page.split('\n')) {
    if (line.trimmed().startsWith(label)) return line.trimmed();
  }
  return {};
}

// Equal to 5 significant digits, as the report prints.
void ExpectPrinted(double printed, double value, const std::string& what) {
  EXPECT_NEAR(printed, value, std::max(1e-9, std::fabs(value) * 5e-5)) << what;
}

class ReportPdfTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    raport_ = std::make_unique<TWinRaport>();
    raport_->LogoFile = kLogo;
    WinRaport = raport_.get();
  }
  void TearDown() override {
    WinRaport = nullptr;
    Engine = MakeDefaultDesign();
  }
  // Ticks exactly the named chapter boxes.
  void Choose(bool thermal, bool installation, bool payback, bool charts) {
    raport_->ui().CheckObliczenia->setChecked(thermal);
    raport_->ui().CheckInformacje->setChecked(installation);
    raport_->ui().CheckZwrot->setChecked(payback);
    raport_->ui().CheckWykresy->setChecked(charts);
  }
  std::string Save(const std::string& name) {
    const std::string file = dir.File(name);
    dialogs.ExpectSaveFile(QString::fromStdString(file));
    raport_->BitGenerujClick();
    return file;
  }

  platform::ScriptedDialogs dialogs;
  TempDir dir;
  std::unique_ptr<TWinRaport> raport_;
};

TEST_F(ReportPdfTest, ThermalChapterPrintsTheDesignAndItsMonthlyTable) {
  Engine = ComputedDesign({true, true, 1});
  Engine.KatBeta = 45;
  Engine.KatGamma = 12.7f;
  Engine.WspolczynnikKrotnosci = 1.5f;
  Engine.TemperaturaWodyWZasobniku = 55;
  Choose(true, false, false, false);
  const std::string file = Save("cieplne.pdf");
  ASSERT_EQ(ReadPdfInfo(file).pages, 1);
  const QString page = PageLayoutText(file, 1);
  const CVindargast2& d = Engine;

  struct Row {
    const char* label;
    const char* value;
  };
  const Row rows[] = {
      {"Pochylenie kolektorów [°]", "45"},
      // A typed value as typed, not the float's 15 digits.
      {"Odchylenie od południa [°]", "12.7"},
      {"Wsp. wielkości zasobnika do dziennego zużycia C.W.U.", "1.5"},
      {"Temperatura wody w zasobniku [° C]", "55"},
      {"Cyrkulacja", d.Cyrkulacja == 1 ? "Tak" : "Nie"},
      {"Izolacja przewodów", "Tak"},
      {"Współczynnik przenikania ciepła [W/mK]", "0.035"},
      {"Liczba kolektorów", "6"},
      {"Powierzchnia kolektorów [m2]", "12"},
  };
  for (const Row& row : rows) {
    const QString line = LineStartingWith(page, QString::fromUtf8(row.label));
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(row.value)))
        << row.label << ": " << line.toStdString();
  }

  // The pool's demand counts May to September: five months.
  const QString pool = page.mid(page.indexOf("Basen"));
  const std::vector<double> demand = Numbers(LineStartingWith(pool, "Zapotrzebowanie"));
  ASSERT_EQ(demand.size(), 1u);
  ExpectPrinted(demand[0], 5.0 * d.PoolEnergyDemand, "pool demand");

  const char* months[12] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                            "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                            "Wrzesień", "Październik", "Listopad", "Grudzień"};
  for (int m = 0; m < 12; ++m) {
    const QString line = LineStartingWith(page, QString::fromUtf8(months[m]));
    const std::vector<double> values = Numbers(line);
    ASSERT_EQ(values.size(), 9u) << months[m] << ": " << line.toStdString();
    const double expected[9] = {
        d.Naslonecznienie[m],
        d.CollectorEfficiency[m],
        d.SystemEfficiency[m],
        d.HeatLoss[m][0],
        d.HotWaterSolarEnergy[m],
        d.HotWaterCoverage[m],
        d.PoolSolarEnergy[m],
        d.HeatingSolarEnergy[m],
        double(d.HotWaterSolarEnergy[m]) + d.PoolSolarEnergy[m] + d.HeatingSolarEnergy[m]};
    for (int c = 0; c < 9; ++c) ExpectPrinted(values[c], expected[c], months[m]);
  }
  const std::vector<double> year = Numbers(LineStartingWith(page, "Rok"));
  ASSERT_EQ(year.size(), 9u);
  double insolation = 0, hotWater = 0, coverage = 0;
  for (int m = 0; m < 12; ++m) {
    insolation += d.Naslonecznienie[m];
    hotWater += d.HotWaterSolarEnergy[m];
    coverage += d.HotWaterCoverage[m];
  }
  ExpectPrinted(year[0], insolation, "yearly insolation");
  ExpectPrinted(year[4], hotWater, "yearly hot water");
  ExpectPrinted(year[5], coverage / 12, "mean coverage");
  EXPECT_TRUE(page.contains("Strona 1"));
}

// A design whose compute no longer holds (an input changed since, or a compute was refused)
// prints its inputs and "b/d" for every figure of a compute, never the cleared 0.
TEST_F(ReportPdfTest, ThermalChapterPrintsBdWhereNoComputeHolds) {
  Engine = ComputedDesign({false, false, 1});
  Engine.ThermalBasis.reset();
  Choose(true, false, false, false);
  const QString page = PageLayoutText(Save("bez_wynikow.pdf"), 1);
  EXPECT_TRUE(LineStartingWith(page, QString::fromUtf8("Liczba kolektorów")).endsWith("6"));
  for (const char* label : {"Suma energii słonecznej na C.W.U.", "Pokrycie C.W.U. (rok)",
                            "Suma energii słonecznej na CO"}) {
    const QString line = LineStartingWith(page, QString::fromUtf8(label));
    EXPECT_TRUE(line.contains("b/d")) << label << ": " << line.toStdString();
  }
  for (const char* month : {"Styczeń", "Lipiec", "Rok"}) {
    const QString line = LineStartingWith(page, QString::fromUtf8(month));
    // The location's insolation, then the compute's eight columns.
    EXPECT_EQ(Numbers(line).size(), 1u) << month << ": " << line.toStdString();
    EXPECT_EQ(line.count("b/d"), 8) << month << ": " << line.toStdString();
  }
}

TEST_F(ReportPdfTest, NoChapterCancelledDialogAndUnwritableTarget) {
  Engine = ComputedDesign({false, false, 1});
  // No box ticked: no dialog, no file, no message.
  Choose(false, false, false, false);
  raport_->BitGenerujClick();

  // The dialog cancelled: nothing written, nothing said.
  Choose(true, false, false, false);
  dialogs.ExpectSaveFile(std::nullopt);
  raport_->BitGenerujClick();
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // A target that cannot be written is reported; an earlier report stays.
  const std::string blocker = dir.Write("plik", "x");
  const QString target = QString::fromStdString(blocker + "/raport.pdf");
  dialogs.ExpectSaveFile(target);
  dialogs.ExpectBox("Komunikat",
                    "Nie można zapisać pliku " + target +
                        QString::fromUtf8(": w ścieżce jest plik zamiast folderu"),
                    platform::Icon::Warning);
  raport_->BitGenerujClick();
}

TEST_F(ReportPdfTest, InstallationChaptersPrintEveryDeviceAndTheFittings) {
  Engine = ComputedDesign({false, false, 2});
  CVindargast2& d = Engine;
  d.SelectedCollector->Model = "Słońce 2.0";
  d.SelectedCollector->Cena = 1500;
  d.SelectedTank->Model = "Pierwszy 300";
  d.SelectedTank->PojemnoscZasobnika = 300;
  d.SelectedTank->CisnieniePracy = 10;
  d.SelectedTank->Cena = 1234.56f;
  d.SelectedTank2->Model = "Drugi 200";
  d.SelectedTank2->PojemnoscZasobnika = 200;
  d.SelectedTank2->Cena = 12345.67f;
  d.SelectedPump->CisnienieZaworu = 6;
  d.SelectedVessel->CisnienieWstepne = 2.5f;
  d.Armatura.KolankoLiczba = 0;
  d.Armatura.KolankoCena = 123.45f;
  d.Armatura.ZaworOdcinajacyLiczba = 4;
  d.Armatura.ZaworOdcinajacyCena = 25;
  d.Armatura.DlugoscPrzewodow = 9;  // an earlier "PRZELICZ"'s: the design's pipes are 20 m
  d.DlugoscPrzewodowWewnatrz = 14;
  d.DlugoscPrzewodowNaZewnatrz = 6;
  d.Armatura.CenaZaMetr = 10;
  d.SrednicaPrzewodu = 18;
  Choose(false, true, false, false);

  struct Certificate {
    const char* link;
    const char* printed;
  };
  for (const Certificate& c : {Certificate{"brak", "Nie"}, Certificate{"", "Nie"},
                               Certificate{"https://example.pl/cert.pdf", "Tak"}}) {
    d.SelectedCollector->Certyfikat = c.link;
    const std::string file = Save(std::string("instalacja-") + c.printed + ".pdf");
    ASSERT_EQ(ReadPdfInfo(file).pages, 3) << c.link;
    const QString first = PageLayoutText(file, 1);
    EXPECT_TRUE(LineStartingWith(first, "Certyfikat").endsWith(c.printed)) << c.link;
    EXPECT_TRUE(first.contains(QString::fromUtf8("Kolektor - Słońce 2.0")));
    EXPECT_TRUE(LineStartingWith(first, "Cena netto").endsWith(QString::fromUtf8("1 500.00 zł")));
  }
  const std::string file = dir.File("instalacja-Tak.pdf");
  const QString first = PageLayoutText(file, 1);
  const QString firstTank = first.mid(first.indexOf("Zasobnik - Pierwszy 300"));
  EXPECT_TRUE(
      LineStartingWith(firstTank, QString::fromUtf8("Pojemność zasobnika [l]")).endsWith("300"));
  EXPECT_TRUE(LineStartingWith(firstTank, QString::fromUtf8("Maksymalne ciśnienie pracy [bar]"))
                  .endsWith("10"));
  // Prices to the grosz, not to five significant digits ("1 234.60", "12 346.00").
  EXPECT_TRUE(LineStartingWith(firstTank, "Cena netto").endsWith(QString::fromUtf8("1 234.56 zł")));

  // The second tank on its own page, with the first tank's formats.
  const QString third = PageLayoutText(file, 3);
  EXPECT_TRUE(third.contains(QString::fromUtf8("Informacje o instalacji cz. 3")));
  EXPECT_TRUE(third.contains("Zasobnik - Drugi 200"));
  EXPECT_TRUE(
      LineStartingWith(third, QString::fromUtf8("Pojemność zasobnika [l]")).endsWith("200"));
  EXPECT_TRUE(LineStartingWith(third, "Cena netto").endsWith(QString::fromUtf8("12 345.67 zł")));
  EXPECT_FALSE(third.contains("Pierwszy"));

  const QString second = PageLayoutText(file, 2);
  EXPECT_TRUE(
      LineStartingWith(second, QString::fromUtf8("Ciśnienie reakcji zaworu [bar]")).endsWith("6"));
  EXPECT_TRUE(
      LineStartingWith(second, QString::fromUtf8("Ciśnienie wstępne [bar]")).endsWith("2.5"));
  EXPECT_EQ(Numbers(LineStartingWith(second, "Kolanko")), (std::vector<double>{0, 123.45}));
  EXPECT_EQ(LineStartingWith(second, QString::fromUtf8("Średnica przewodów [mm]")).simplified(),
            QString::fromUtf8("Średnica przewodów [mm] 18"));
  // 4 x 25 + 20 m of the design's pipes x 10; printing changes nothing of the design.
  EXPECT_EQ(Numbers(LineStartingWith(second, "Przewody rurowe [m]")),
            (std::vector<double>{20, 10}));
  EXPECT_TRUE(LineStartingWith(second, QString::fromUtf8("Całkowita cena netto armatury"))
                  .endsWith(QString::fromUtf8("300.00 zł")));
  EXPECT_EQ(d.Armatura.DlugoscPrzewodow, 9.0f);
}

// Unit prices print as typed, so that the printed counts times the printed prices add up to the
// printed total of the fittings.
TEST_F(ReportPdfTest, FittingsUnitPricesAddUpToTheirTotal) {
  Engine = ComputedDesign({false, false, 1});
  CFittings& f = Engine.Armatura;
  for (int32_t CFittings::*count :
       {&CFittings::KolankoLiczba, &CFittings::TPrzeplywLiczba, &CFittings::TRozgaleznikLiczba,
        &CFittings::ZasuwaOdcinajacaLiczba, &CFittings::ZaworOdcinajacyLiczba,
        &CFittings::ZaworZwrotnyLiczba})
    f.*count = 0;
  f.ZaworOdcinajacyLiczba = 10;
  f.ZaworOdcinajacyCena = 8.495f;
  f.KolankoLiczba = 4;
  f.KolankoCena = 2.125f;
  f.TPrzeplywCena = 7;
  Engine.DlugoscPrzewodowWewnatrz = 20.1f;
  Engine.DlugoscPrzewodowNaZewnatrz = 0;
  f.CenaZaMetr = 3.5f;
  Choose(false, true, false, false);

  const QString page = PageLayoutText(Save("armatura.pdf"), 2);
  struct Line {
    const char* label;
    std::vector<double> printed;  // count and unit price
  };
  const Line lines[] = {
      {"Zawór odcinający", {10, 8.495}},
      {"Kolanko", {4, 2.125}},
      {"T-przepływ", {0, 7}},
      {"Przewody rurowe [m]", {20.1, 3.5}},
  };
  double sum = 0;
  for (const Line& line : lines) {
    const std::vector<double> numbers =
        Numbers(LineStartingWith(page, QString::fromUtf8(line.label)));
    EXPECT_EQ(numbers, line.printed) << line.label;
    if (numbers.size() == 2) sum += numbers[0] * numbers[1];
  }
  const std::vector<double> total =
      Numbers(LineStartingWith(page, QString::fromUtf8("Całkowita cena netto armatury")));
  ASSERT_EQ(total.size(), 1u);
  EXPECT_DOUBLE_EQ(total[0], 163.80);
  EXPECT_NEAR(sum, total[0], 1e-9);
}

TEST_F(ReportPdfTest, ChaptersComeInTheirOrderWithOnePageAndOutlineEntryEach) {
  struct Choice {
    const char* name;
    bool thermal, installation, payback, charts;
  };
  const Choice choices[] = {
      {"thermal", true, false, false, false}, {"installation", false, true, false, false},
      {"payback", false, false, true, false}, {"charts", false, false, false, true},
      {"all four", true, true, true, true},
  };
  const Scheme schemes[] = {{false, false, 1}, {true, true, 1}, {false, false, 2}, {true, true, 2}};
  for (const Scheme& scheme : schemes) {
    Engine = ComputedDesign(scheme);
    Engine.Report.texts[0] = "Świetlica w Żninie";  // the header is the design's
    for (const Choice& choice : choices) {
      std::vector<QString> titles;
      if (choice.thermal) titles.push_back("Obliczenia cieplne");
      if (choice.installation) {
        for (int part = 1; part <= scheme.tanks + 1; ++part)
          titles.push_back(QString::fromUtf8("Informacje o instalacji cz. %1").arg(part));
      }
      if (choice.payback)
        titles.push_back(QString::fromUtf8("Zwrot z inwestycji i efekt ekologiczny"));
      if (choice.charts) titles.push_back("Wykresy");
      const std::string name = std::string(choice.name) + (scheme.pool ? " basen" : "") + " " +
                               std::to_string(scheme.tanks) + ".pdf";
      Choose(choice.thermal, choice.installation, choice.payback, choice.charts);
      const std::string file = Save(name);

      const PdfInfo info = ReadPdfInfo(file);
      ASSERT_TRUE(info.valid) << name;
      EXPECT_EQ(info.pages, int(titles.size())) << name;
      const std::vector<OutlineEntry> outline = Outlines(file);
      ASSERT_EQ(outline.size(), 1u) << name;
      EXPECT_EQ(outline[0].title, QString::fromUtf8("Spis treści")) << name;
      ASSERT_EQ(outline[0].kids.size(), titles.size()) << name;
      for (size_t i = 0; i < titles.size(); ++i) {
        const int page = int(i) + 1;
        EXPECT_EQ(outline[0].kids[i].title, titles[i]) << name;
        EXPECT_EQ(outline[0].kids[i].page, page) << name;
        const QString text = PageText(file, page);
        EXPECT_TRUE(text.contains(titles[i])) << name << " page " << page;
        EXPECT_TRUE(text.contains("Strona " + QString::number(page) + "\n")) << name << page;
        EXPECT_TRUE(text.contains(QString::fromUtf8("Nazwa projektu: Świetlica w Żninie")))
            << name << " page " << page;
      }
    }
  }
}

TEST_F(ReportPdfTest, ThermalChapterKeepsPoolAndHeatingSectionsWithoutThem) {
  Engine = ComputedDesign({false, false, 1});
  Choose(true, false, false, false);
  const QString page = PageLayoutText(Save("bez.pdf"), 1);
  const QString pool = page.mid(page.indexOf("\n", page.indexOf(" Basen")));
  EXPECT_EQ(Numbers(LineStartingWith(pool, "Zapotrzebowanie")), std::vector<double>{0});
  EXPECT_TRUE(page.contains("Wspomaganie CO"));
  const std::vector<double> year = Numbers(LineStartingWith(page, "Rok"));
  ASSERT_EQ(year.size(), 9u);
  EXPECT_EQ(year[6], 0);
  EXPECT_EQ(year[7], 0);
}

// The bars of the charts page: 10 points wide, standing on a chart's zero line (the legend's
// swatches are 5 high and stand elsewhere).
struct ChartBars {
  std::vector<PdfRect> energy, coverage, efficiency;
};
ChartBars BarsOf(const std::string& file) {
  ChartBars bars;
  for (const PdfRect& r : Rectangles(file)) {
    if (std::fabs(r.width - 10) > 1e-6) continue;
    if (std::fabs(r.y - 520) < 1e-6) bars.energy.push_back(r);
    if (std::fabs(r.y - 255) < 1e-6) bars.coverage.push_back(r);
    if (std::fabs(r.y - 95) < 1e-6) bars.efficiency.push_back(r);
  }
  return bars;
}

TEST_F(ReportPdfTest, ChartsChapterScalesEveryBarIntoItsFrame) {
  struct Case {
    const char* name;
    float july, juneHeating;
    float axisTop;
    std::vector<const char*> axisTexts;
  };
  const Case cases[] = {
      {"July decides",
       2450,
       0,
       3000,
       {"300", "600", "900", "1200", "1500", "1800", "2100", "2400", "2700"}},
      {"a taller month steps the axis up",
       2450,
       3500,
       4000,
       {"400", "800", "1200", "1600", "2000", "2400", "2800", "3200", "3600"}},
      {"the ladder's last step", 12000, 0, 100000, {"1E4", "5E4", "9E4"}},
  };
  for (const Case& c : cases) {
    Engine = MakeDefaultDesign();
    thermal::HoldResults(Engine);
    Engine.HotWaterSolarEnergy[6] = c.july;
    Engine.HeatingSolarEnergy[5] = c.juneHeating;
    Engine.HotWaterCoverage[6] = 100;
    Engine.HotWaterCoverage[7] = 140;
    Engine.CollectorEfficiency[6] = 100;
    Engine.SystemEfficiency[6] = 55;
    Choose(false, false, false, true);
    const std::string file = Save(std::string(c.name) + ".pdf");
    ASSERT_EQ(ReadPdfInfo(file).pages, 1) << c.name;
    const QString text = PageText(file, 1);
    for (const char* axis : c.axisTexts)
      EXPECT_TRUE(text.contains(QString("\n") + axis + "\n")) << c.name << ": " << axis;
    for (const char* month : {"styczeń", "sierpień", "wrzesień", "październik", "grudzień"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(month))) << c.name << ": " << month;
    EXPECT_FALSE(text.contains(QString::fromUtf8("śierpień"))) << c.name;

    const ChartBars bars = BarsOf(file);
    ASSERT_EQ(bars.energy.size(), 36u) << c.name;
    ASSERT_EQ(bars.coverage.size(), 12u) << c.name;
    ASSERT_EQ(bars.efficiency.size(), 24u) << c.name;
    // July's blue bar, 200 points for the axis top; every bar under the frame's top.
    EXPECT_NEAR(bars.energy[6].height, 200.0 * c.july / c.axisTop, 0.01) << c.name;
    EXPECT_NEAR(bars.energy[6].x, 40 + 35 + 7 + 240, 1e-3) << c.name;
    for (const PdfRect& r : bars.energy) EXPECT_LE(r.y + r.height, 720 + 1e-3) << c.name;
    EXPECT_NEAR(bars.energy[12 + 5].height, 200.0 * c.juneHeating / c.axisTop, 0.01) << c.name;
    // Coverage: 2 points per percent, never above the frame (205 points over the zero line).
    EXPECT_NEAR(bars.coverage[6].height, 200, 1e-3) << c.name;
    EXPECT_NEAR(bars.coverage[7].height, 205, 1e-3) << c.name;
    // Efficiency: 1 point per percent, 100 % at the frame's top.
    EXPECT_NEAR(bars.efficiency[6].height, 100, 1e-3) << c.name;
    EXPECT_NEAR(bars.efficiency[12 + 6].height, 55, 1e-3) << c.name;
  }
}

// Figures of a compute that no longer holds are none: each chart says "b/d" in its frame, with no
// bar (not even a flat one).
TEST_F(ReportPdfTest, ChartsChapterSaysBdWhereNoComputeHolds) {
  Engine = ComputedDesign({true, true, 1});
  Engine.ThermalBasis.reset();
  Choose(false, false, false, true);
  const std::string file = Save("wykresy_bez_wynikow.pdf");
  const QString text = PageText(file, 1);
  EXPECT_EQ(text.count("b/d"), 3) << text.toStdString();
  const ChartBars bars = BarsOf(file);
  EXPECT_EQ(bars.energy.size(), 0u);
  EXPECT_EQ(bars.coverage.size(), 0u);
  EXPECT_EQ(bars.efficiency.size(), 0u);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Wykres sprawności w poszczególnych miesiącach")));
}

// The energy chart's legend as the reader sees it: its three lines one above the other without
// touching, each beside its swatch, a margin above the frame's foot and clear of the month names.
TEST_F(ReportPdfTest, ChartsLegendLinesStandClearOfEachOtherAndOfTheFrame) {
  Engine = ComputedDesign({true, true, 1});
  Choose(false, false, false, true);
  const std::string file = Save("legenda.pdf");
  const PdfInfo info = ReadPdfInfo(file);
  ASSERT_EQ(info.pages, 1);
  const double frameFoot = info.height - 480;  // the energy frame's lower line, from the top
  std::vector<PdfWord> lines;  // the first word of each legend line, from the frame upwards
  std::vector<PdfWord> months;
  for (const PdfWord& w : PageWords(file, 1)) {
    const bool inEnergyChart = w.yMax < frameFoot + 1 && w.yMin > frameFoot - 40;
    if (!inEnergyChart) continue;
    if (w.text == "Basen" || w.text == "Centralne" || w.text == QString::fromUtf8("Ciepła"))
      lines.push_back(w);
    if (w.text == QString::fromUtf8("październik") || w.text == "listopad" ||
        w.text == QString::fromUtf8("grudzień"))
      months.push_back(w);
  }
  ASSERT_EQ(lines.size(), 3u);
  ASSERT_EQ(months.size(), 3u);
  std::sort(lines.begin(), lines.end(),
            [](const PdfWord& a, const PdfWord& b) { return a.yMax > b.yMax; });
  EXPECT_EQ(lines[0].text, "Basen");
  EXPECT_EQ(lines[2].text, QString::fromUtf8("Ciepła"));
  EXPECT_LE(lines[0].yMax, frameFoot - 1.5) << "Basen on the frame";
  for (size_t k = 1; k < lines.size(); ++k)
    EXPECT_LE(lines[k].yMax, lines[k - 1].yMin)
        << lines[k].text.toStdString() << " over " << lines[k - 1].text.toStdString();
  for (const PdfWord& month : months)
    EXPECT_LE(month.yMax, lines[2].yMin) << month.text.toStdString();
  // Each swatch (5 high) stands within the letters of its line.
  std::vector<PdfRect> swatches;
  for (const PdfRect& r : Rectangles(file))
    if (std::fabs(r.height - 5) < 1e-6 && r.y > 480 && r.y < 508) swatches.push_back(r);
  ASSERT_EQ(swatches.size(), 3u);
  std::sort(swatches.begin(), swatches.end(),
            [](const PdfRect& a, const PdfRect& b) { return a.y < b.y; });
  for (size_t k = 0; k < lines.size(); ++k) {
    EXPECT_GE(swatches[k].y, info.height - lines[k].yMax) << lines[k].text.toStdString();
    EXPECT_LE(swatches[k].y + 5, info.height - lines[k].yMin) << lines[k].text.toStdString();
  }
}

// A window created as start-up does and known by its global instance for its life.
template <class T>
class GlobalWindow {
 public:
  explicit GlobalWindow(T*& global) : global_(global), window_(std::make_unique<T>()) {
    global_ = window_.get();
  }
  ~GlobalWindow() { global_ = nullptr; }
  T* operator->() const { return window_.get(); }

 private:
  T*& global_;
  std::unique_ptr<T> window_;
};

// With the main window, the cost window and the ecological calculator as start-up creates them.
class ReportFromWindowsTest : public CatalogueSetTest {
 protected:
  struct Windows {
    GlobalWindow<TWinKoszty> koszty{WinKoszty};
    GlobalWindow<TWinKalkulatorEkologiczny> kalkulator{WinKalkulatorEkologiczny};
    GlobalWindow<TWinRaport> raport{WinRaport};
  };
  void SetUp() override {
    CatalogueSetTest::SetUp();
    CreateWindows();
  }
  // The windows as a start creates them over the design in Engine, the cost and ecology sheets'
  // start steps before them.
  void CreateWindows() {
    windows.reset();
    start::StartCostSheet();
    start::StartEcologySheet();
    windows = std::make_unique<Windows>();
    windows->raport->LogoFile = kLogo;
  }
  // The program's own fuel catalogue (its eight heating types, the heat pump last), then the
  // windows created anew over it, as a start reads it before creating them.
  void UseProgramFuels() {
    xml::Document document;
    LoadCatalogueTable(document, Catalogues.FuelCatalogue,
                       std::string(VINDARGAST_DATA) + "/Dane/paliwa1.xml");
    ASSERT_EQ(Catalogues.FuelCatalogue.Rows.size(), 8u);
    CreateWindows();
  }
  void TearDown() override {
    windows.reset();
    CatalogueSetTest::TearDown();
  }
  std::string Save(const std::string& name) {
    const std::string file = dir_.File(name);
    dialogs.ExpectSaveFile(QString::fromStdString(file));
    windows->raport->BitGenerujClick();
    return file;
  }

  void ChoosePaybackOnly() {
    Ui::TWinRaport& r = windows->raport->ui();
    r.CheckObliczenia->setChecked(false);
    r.CheckInformacje->setChecked(false);
    r.CheckWykresy->setChecked(false);
  }
  // The collectors' and the tanks' cost items; every other item 0.
  static void SetCostItems(float collectors, float tanks) {
    Engine.SetPriceMode = 0;
    for (float CVindargast2::*item :
         {&CVindargast2::CenaSterownik, &CVindargast2::CenaNaczynie, &CVindargast2::CenaPompa,
          &CVindargast2::CenaArmatury, &CVindargast2::CenaPlynu, &CVindargast2::CenaMontazu,
          &CVindargast2::CenaInne})
      Engine.*item = 0;
    Engine.CenaKolektory = collectors;
    Engine.CenaZasobnik = tanks;
  }

  // A cost calculation's figures held by the design's sheet with the inputs it read, as "OBLICZ"
  // holds them.
  static void HoldCostResults(const costs::CostResults& results) {
    costs::CostSheet& sheet = Engine.Sheet;
    sheet.SetDesignBasis(Engine.NetTotal(), Engine.LiczbaKolektorow, Engine.CollectorArea);
    sheet.Type(costs::Field::ServiceLife, "20");
    if (sheet.At(costs::Field::Inflation).text.empty()) sheet.Type(costs::Field::Inflation, "0");
    Engine.Costs.IleCzasEksploatacji = 20;
    const costs::ComputeReading reading = sheet.ReadCompute();
    ASSERT_TRUE(reading.inputs) << (reading.refusal
                                        ? reading.refusal->message + " " +
                                              std::to_string(int(reading.refusal->field))
                                        : "");
    sheet.HoldResults(*reading.inputs, results);
  }

  std::unique_ptr<Windows> windows;
};

// Nothing computed for the design: no figure of the cost calculation or of the ecological
// calculator is printed as a number, nor a unit without one.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsBdForWhatWasNotComputed) {
  Engine = ComputedDesign({false, false, 1});
  Engine.Costs.ClearResults();
  ChoosePaybackOnly();
  // A text some window still holds counts for nothing once the design has no cost results.
  windows->koszty->ui().Edit3->setText("850.25");

  const std::string file = Save("bez-wynikow.pdf");
  const QString page = PageLayoutText(file, 1);
  const struct {
    const char* label;
    const char* printed;  // the rest of the line
  } rows[] = {
      {"Okres zwrotu [lata]:", "b/d"},
      {"NPV", "b/d IRR b/d"},
      {"Koszt instalacji po odliczeniu dotacji", "b/d"},
      {"Koszt paliw i energii do ogrzewania CWU bez", "b/d"},
      {"Średnie roczne oszczędności", "CWU b/d CO b/d"},
      {"Suma oszczędności", "CWU b/d CO b/d"},
      {"Średnie roczne koszty eksploatacji", "b/d"},
      {"Suma kosztów eksploatacji", "b/d"},
      {"Koszt energii słonecznej", "b/d"},
      {"CO2", "b/d"},
      {"BaP", "b/d"},
  };
  for (const auto& row : rows) {
    const QString line = LineStartingWith(page, QString::fromUtf8(row.label)).simplified();
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(row.printed)))
        << row.label << ": " << line.toStdString();
  }
}

// The payback page prints the design's yearly pump electricity cost, the amount the cost window
// shows: not the one the last "OBLICZ" read (of a drop before, or of another design), nor 0 before
// any; an amount the user typed over it; "b/d" while the design has none.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsTheDesignsPumpCost) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  ASSERT_TRUE(Engine.PumpCost);
  ASSERT_NE(money::Text(*Engine.PumpCost), "0.00");
  const auto printed = [this](const char* file) {
    return LineStartingWith(PageLayoutText(Save(file), 1),
                            QString::fromUtf8("Roczny koszt energii"))
        .simplified()
        .toStdString();
  };
  const auto line = [](const char* flag, double zl) {
    return "Roczny koszt energii elektrycznej do napędu pompy " + std::string(flag) + " " +
           MoneyText(zl, DotFormatSettings);
  };
  // The box not ticked: the calculation counts no pump cost, and the report prints 0.
  EXPECT_EQ(printed("przed-obliczeniem.pdf"), line("Nie", 0));

  // "OBLICZ" read 110.25 zł; "PRZELICZ" made it 111.80 since; ticked, the design's is printed.
  Engine.Costs.PumpEnergyCost = 110.25f;
  Engine.PumpCost = money::Read("111.80");
  EXPECT_EQ(printed("po-przeliczeniu.pdf"), line("Nie", 0));
  Engine.Sheet.Tick(costs::Option::PumpCost, true);
  EXPECT_EQ(printed("zaznaczony.pdf"), line("Tak", 111.80));
  Engine.Sheet.Tick(costs::Option::PumpCost, false);

  Ui::TWinKoszty& k = windows->koszty->ui();
  TickAsUser(k.CheckEnergiaPompy, true);
  Retype(k.EEnergiaPompy, "");
  QTest::keyClicks(k.EEnergiaPompy, "125.5");
  EXPECT_EQ(printed("wpisany.pdf"), line("Tak", 125.50));

  Engine.PumpCost.reset();  // a design whose fittings give no pressure drop
  Engine.Costs.PumpEnergyCost = 999.99f;
  EXPECT_EQ(printed("bez-obliczen.pdf"),
            "Roczny koszt energii elektrycznej do napędu pompy Tak b/d");
}

// The cost window was last shown for another design: the report prints the sums of this one,
// and the window shows them too.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsTheSumsOfTheDesignAsItIsNow) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  SetCostItems(10000, 0);
  windows->koszty->show();
  windows->koszty->hide();
  ASSERT_EQ(windows->koszty->ui().ESumaBrutto->text(), "12200.00");  // 22 % VAT

  SetCostItems(12000, 3000);  // more collectors and a second tank
  const std::string file = Save("nowe-sumy.pdf");
  const QString line = LineStartingWith(PageLayoutText(file, 1), "Sumaryczny koszt instalacji");
  const std::vector<double> sums = Numbers(line);
  ASSERT_EQ(sums.size(), 3u) << line.toStdString();
  EXPECT_DOUBLE_EQ(sums[0], 15000);
  EXPECT_DOUBLE_EQ(sums[1], 3300);
  EXPECT_DOUBLE_EQ(sums[2], 18300);
  // Writing the report changes no window: the next showing shows the design's sums.
  EXPECT_EQ(windows->koszty->ui().ESumaBrutto->text(), "12200.00");
  windows->koszty->show();
  EXPECT_EQ(windows->koszty->ui().ESumaBrutto->text(), "18300.00");
  windows->koszty->hide();
}

// A gross total typed into "Suma brutto" is the investment: the payback page prints it beside the
// effective cost "OBLICZ" computed from it, not from the gross total the window computed before.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsATypedGrossTotalBesideItsEffectiveCost) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  SetCostItems(20112.39f, 0);
  const GlobalWindow<TWinWyniki> results{WinWyniki};
  TWinKoszty& costs = *WinKoszty;
  Ui::TWinKoszty& k = costs.ui();
  costs.show();
  ASSERT_EQ(k.ESumaBrutto->text(), "24537.12");
  k.ESumaBrutto->selectAll();
  QTest::keyClicks(k.ESumaBrutto, "30000");
  Retype(k.Einflacja, "0");
  Retype(k.ElataEksploatacji, "10");
  Retype(k.EKosztZakupu, "1");
  Retype(k.ESprawnoscProcesu, "100");
  k.BitBtn1->setEnabled(true);
  k.BitBtn1->click();
  costs.hide();
  ASSERT_EQ(k.Edit9->text(), "30000.00");

  const QString flat = PageLayoutText(Save("brutto.pdf"), 1).simplified();
  for (const char* printed :
       {"brutto 30000 zł", "Koszt instalacji po odliczeniu dotacji 30000.00[zł]"})
    EXPECT_TRUE(flat.contains(QString::fromUtf8(printed))) << printed << ": " << flat.toStdString();
}

// A set's net sum is printed as an amount, and stands clear of its unit and of the VAT beside it.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsASetsSumAsAnAmountInItsPlace) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  SetCostItems(0, 0);
  Engine.SetPriceMode = 1;
  Engine.CenaZestawu = 12345.67f;
  Engine.CenaArmatury = 2005.03f;
  const std::string file = Save("zestaw.pdf");

  const std::vector<PdfWord> line = LineOf(PageWords(file, 1), "netto");
  QStringList texts;
  for (const PdfWord& word : line) texts << word.text;
  const int netto = static_cast<int>(texts.indexOf("netto"));
  ASSERT_GE(netto, 0);
  EXPECT_EQ(texts.mid(netto, 4).join(' '), QString::fromUtf8("netto 14350.70 zł vat"))
      << texts.join(' ').toStdString();
  for (size_t i = 1; i < line.size(); ++i)
    EXPECT_LT(line[i - 1].xMax, line[i].xMin) << texts.join(' ').toStdString();
}

// A large installation with long texts: every page's texts stand clear of each other, the sums
// clear of their units, and the producers' addresses inside their cells.
TEST_F(ReportFromWindowsTest, TextsOfALargeInstallationStayInsideTheirPlaces) {
  Engine = ComputedDesign({false, false, 2});
  CVindargast2& d = Engine;
  d.LiczbaKolektorow = 40;
  SetCostItems(100000, 5033.07f);
  const std::string url = "https://www.jastrzebiec-hydraulika.example";
  for (std::string* address :
       {&d.SelectedCollector->StronaProducenta, &d.SelectedTank->StronaProducenta,
        &d.SelectedTank2->StronaProducenta, &d.SelectedController->StronaProducenta,
        &d.SelectedPump->StronaProducenta, &d.SelectedVessel->StronaProducenta,
        &d.SelectedStructure->StronaProducenta})
    *address = url;
  d.SelectedPump->Model = "Pompa obiegowa do instalacji solarnych o dużej wydajności, seria 2026";
  d.SelectedStructure->TypPokryciaDachu =
      "dachówka ceramiczna, blachodachówka, papa na deskowaniu, gont bitumiczny i łupek naturalny";
  d.Armatura.DlugoscPrzewodow = 20.1f;
  d.Armatura.CenaZaMetr = 9999.99f;
  Retype(windows->raport->ui().ENazwaProjektu,
         QString::fromUtf8("Instalacja solarna dla hotelu z basenem i zapleczem gastronomicznym, "
                           "budynek główny i dwa skrzydła boczne"));
  Retype(windows->raport->ui().EWWW, QString::fromStdString(url));

  const std::string file = Save("duza.pdf");
  const int pages = ReadPdfInfo(file).pages;
  ASSERT_EQ(pages, 6);
  for (int page = 1; page <= pages; ++page)
    EXPECT_EQ(OverlappingWords(file, page), std::vector<std::string>{}) << "page " << page;

  // The installation pages: the address stays between its cell's lines (40 + 190, 40 + 380).
  for (int page = 2; page <= 4; ++page) {
    for (const PdfWord& w : PageWords(file, page)) {
      // The cells' rows, below the page header's contact line.
      if (!w.text.startsWith("https") || w.yMin < 100) continue;
      EXPECT_GT(w.xMin, 40 + 190) << page;
      EXPECT_LT(w.xMax, 40 + 380) << page;
      EXPECT_EQ(w.text, QString::fromStdString(url)) << page;
    }
  }
  const std::vector<PdfWord> sums = LineOf(PageWords(file, 5), "netto");
  QStringList texts;
  for (const PdfWord& word : sums) texts << word.text;
  EXPECT_TRUE(texts.join(' ').contains(QString::fromUtf8("netto 105033.07 zł vat")))
      << texts.join(' ').toStdString();
  for (size_t i = 1; i < sums.size(); ++i)
    EXPECT_LT(sums[i - 1].xMax, sums[i].xMin) << texts.join(' ').toStdString();
}

// The assumptions of an opened design print as the cost window's showing fills them, shown or
// not: never the texts the window kept of the design shown before.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsTheStoredAssumptionsOfTheDesign) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  Ui::TWinKoszty& k = windows->koszty->ui();
  Retype(k.ElataEksploatacji, "25");
  Retype(k.Edyskont, "3");
  // As a project file brings them.
  Engine.Costs.IleCzasEksploatacji = 20;
  Engine.Costs.DyskontTakNie = 1;
  Engine.Costs.IleDyskont = 4.5f;
  Engine.Costs.DotacjaTakNie = 1;
  Engine.Costs.IleDotacja = 15000;  // the file's "1.5E04"
  costs::TakeCostRecord(Engine.Sheet, Engine.Costs);
  Engine.Sheet.Set(costs::Field::ServiceLife, "20", costs::Origin::File);
  const QString page = PageLayoutText(Save("zalozenia.pdf"), 1);
  EXPECT_EQ(LineStartingWith(page, "Kwota").simplified(), QString::fromUtf8("Kwota 15000[zł]"));
  EXPECT_EQ(LineStartingWith(page, QString::fromUtf8("Zakładany czas")).simplified(),
            QString::fromUtf8("Zakładany czas eksploatacji [lata] 20"));
  EXPECT_EQ(LineStartingWith(page, "Stopa dyskonta").simplified(),
            QString::fromUtf8("Stopa dyskonta Tak 4.5[%]"));

  // No rate ever typed: "b/d", not a bare unit.
  Engine.Sheet.Tick(costs::Option::Discount, false);
  Retype(k.Edyskont, "3");
  Retype(k.Edyskont, "");
  const QString none = PageLayoutText(Save("bez-dyskonta.pdf"), 1);
  EXPECT_EQ(LineStartingWith(none, "Stopa dyskonta").simplified(),
            QString::fromUtf8("Stopa dyskonta Nie b/d"));
}

// A service life left empty, typed away or never in the opened file, is a figure not given: the
// page reads "b/d" there and prints no year count of 0 anywhere.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsNoServiceLifeOfZeroYears) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  Ui::TWinKoszty& k = windows->koszty->ui();
  Retype(k.ElataEksploatacji, "25");
  Retype(k.ElataEksploatacji, "");
  const QString typedAway = PageLayoutText(Save("bez-okresu.pdf"), 1);
  EXPECT_EQ(LineStartingWith(typedAway, QString::fromUtf8("Zakładany czas")).simplified(),
            QString::fromUtf8("Zakładany czas eksploatacji [lata] b/d"));
  EXPECT_FALSE(typedAway.contains(QString::fromUtf8("0 lat"))) << typedAway.toStdString();

  Engine.Sheet.Set(costs::Field::ServiceLife, "", costs::Origin::File);
  const QString opened = PageLayoutText(Save("bez-okresu-z-pliku.pdf"), 1);
  EXPECT_EQ(LineStartingWith(opened, QString::fromUtf8("Zakładany czas")).simplified(),
            QString::fromUtf8("Zakładany czas eksploatacji [lata] b/d"));
  EXPECT_FALSE(opened.contains(QString::fromUtf8("0 lat"))) << opened.toStdString();
}

// The payback page prints the design's figures as the cost window and the calculator show
// them: the sums of its cost items, the results the sheet holds for its inputs, and the
// calculator's reduction; not texts a window happens to hold.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsTheDesignsCostAndEcologyFigures) {
  Engine = ComputedDesign({false, false, 1});
  UseProgramFuels();
  ChoosePaybackOnly();

  SetCostItems(12000, 0);
  Ui::TWinKoszty& k = windows->koszty->ui();
  Retype(k.Evat, "8");
  windows->koszty->show();
  windows->koszty->hide();
  // Texts of no calculation count for nothing.
  k.Edit3->setText("111.11");
  windows->kalkulator->ui().StaticText12->setText("999.9");

  // The heating chosen in the cost window, and the efficiencies typed for it.
  struct Heating {
    int type;
    const char* name;
    const char* efficiency;
  };
  for (const Heating& h : {Heating{7, "Pompa ciepła", "COP [%]: 3.25"},
                           Heating{2, "Drewno opałowe", "Sprawność [%]: 85"}}) {
    PickAsUser(k.ComboRodzajOgrzewania, h.type);
    emit k.ComboRodzajOgrzewania->activated(h.type);
    Engine.Costs.HeatPumpCop = 3.25f;
    Engine.Costs.SprawnoscProcesu = 85;
    Engine.Costs.IleInflacja = 2.5f;
    Engine.Costs.DyskontTakNie = 1;
    Engine.Costs.DotacjaTakNie = 1;
    Engine.Costs.IleDotacja = 4100.5f;
    Engine.Costs.IleDyskont = 5;
    costs::CostSheet& sheet = Engine.Sheet;
    sheet.Type(costs::Field::Efficiency, h.type == 7 ? "3.25" : "85");
    sheet.Type(costs::Field::Inflation, "2.5");
    sheet.Tick(costs::Option::Subsidy, true);
    sheet.Type(costs::Field::Subsidy, "4100.50");
    sheet.Tick(costs::Option::Npv, true);
    sheet.Tick(costs::Option::Discount, true);
    sheet.Type(costs::Field::Discount, "5");
    costs::CostResults results;
    results.sums.AverageHotWaterSavings = 850.25f;
    results.paybackYears = 9.4567f;
    results.energyCost = 0.31;
    results.npv = 5230.12;
    results.irr = 7.25f;
    HoldCostResults(results);
    ecology::EcologySheet& ecology = Engine.EcologySheet;
    ecology.Choose(h.type, Catalogues.FuelCatalogue.Rows[size_t(h.type)]);
    const float energy = YearlySolarEnergy(Engine);
    ASSERT_FALSE(ecology.Compute(h.type, energy));
    const EmissionReduction reduction = *ecology.Reduction(h.type, energy);

    const std::string file = Save("zwrot-" + std::to_string(h.type) + ".pdf");
    ASSERT_EQ(ReadPdfInfo(file).pages, 1);
    const QString flat = PageLayoutText(file, 1).simplified();
    const std::string fuel = std::string("Zastępowane paliwo konwencjonalne: ") + h.name;
    const std::string co2 = "CO2 " + GeneralText(reduction.Co2, 5, 2) + " kg/rok";
    const std::string bap = "BaP " + GeneralText(reduction.Pollutants[5], 5, 2) + " g/rok";
    const std::string expected[] = {
        "netto 12000.00 zł vat 960.00 zł brutto 12960.00 zł",
        "Kwota 4100.50[zł]",
        "Koszt instalacji po odliczeniu dotacji 8859.50[zł]",
        "Inflacja 2.5[%]",
        "Stopa dyskonta Tak",
        fuel,
        h.efficiency,
        "CWU 850.25zł CO 0.00zł",
        "Okres zwrotu [lata]: 9.46",
        "0.31zł",
        "NPV 5230.12 IRR 7.25%",
        co2,
        bap,
    };
    for (const std::string& text : expected)
      EXPECT_TRUE(flat.contains(QString::fromStdString(text))) << h.type << ": " << text << "\n"
                                                               << flat.toStdString();
    // A cost item changed since: the results were computed for another design.
    Engine.CenaInne = 100;
    const QString changed = PageLayoutText(Save("zmiana.pdf"), 1).simplified();
    EXPECT_TRUE(changed.contains(QString::fromUtf8("Okres zwrotu [lata]: b/d")));
    Engine.CenaInne = 0;
  }
}

// "Dotacja Netto" prints the subsidy to the grosz as the lines above it add up: 17548.44 zł net at
// 8 % is 18952.32 gross; 45 % of it is 8528.544 (8528.54), its tax 1535.13792 (1535.14) and the
// loan's costs 488.917 (488.92) leave 6504.48, where the unrounded figures make 6504.489, 6504.49.
TEST_F(ReportFromWindowsTest, PaybackChapterPrintsTheNetSubsidyAsItsLinesAddUp) {
  Engine = ComputedDesign({false, false, 1});
  ChoosePaybackOnly();
  SetCostItems(17548.44f, 0);
  Engine.LiczbaKolektorow = 10;  // 20 m2: the gross total stays below the cap
  costs::CostSheet& sheet = Engine.Sheet;
  sheet.SetDesignBasis(Engine.NetTotal(), Engine.LiczbaKolektorow, Engine.CollectorArea);
  sheet.Type(costs::Field::Vat, "8");
  ASSERT_EQ(sheet.GrossTotalText(), "18952.32");
  ASSERT_EQ(sheet.LoanFigureText(costs::Field::EligibleCost), "18952.32");
  sheet.Tick(costs::Option::Loan, true);
  const std::pair<costs::Field, const char*> terms[] = {
      {costs::Field::CollectorArea, "20"},   {costs::Field::LoanPercent, "45"},
      {costs::Field::InterestRate, "1"},     {costs::Field::CommissionRate, "0.5"},
      {costs::Field::OtherLoanCosts, "100"}, {costs::Field::LoanMonths, "60"},
      {costs::Field::WaitingMonths, "6"}};
  for (const auto& [field, text] : terms) sheet.Type(field, text);
  sheet.ChooseTaxScale(0);
  ASSERT_EQ(sheet.ComputeLoan(), std::nullopt);
  const LoanResult loan = sheet.Loan()->result;
  // The case holds only while the unrounded figures print another grosz.
  ASSERT_EQ(
      FixedText(static_cast<double>(loan.GrossSubsidy) - loan.SubsidyTax - loan.LoanCosts, 7, 2),
      "6504.49");

  const QString page = PageLayoutText(Save("dotacja.pdf"), 1);
  const struct {
    const char* label;
    const char* printed;
  } rows[] = {
      {"Dotacja Brutto", "Dotacja Brutto 8528.54[zł]"},
      {"Koszty kredytu", "Koszty kredytu 488.92[zł]"},
      {"Podatek od dotacji", "Podatek od dotacji 1535.14[zł]"},
      {"Dotacja Netto", "Dotacja Netto 6504.48[zł]"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(LineStartingWith(page, row.label).simplified().toStdString(), row.printed);
}

// A fuel chosen in the ecological calculator, saved, and the file opened in a new run whose cost
// window is never shown: the payback page names that fuel, with the efficiency (or the heat
// pump's COP) and the price unit the cost window shows for it, beside the price the design holds;
// not the fuel, efficiency and unit the window was created with.
TEST_F(ReportFromWindowsTest, PaybackChapterNamesTheFuelOfTheOpenedDesign) {
  const struct {
    int type;
    const char* name;
    const char* efficiency;  // the catalogue's: the design stored none for this fuel
    const char* unit;
  } cases[] = {
      {1, "Węgiel kamienny", "Sprawność [%]: 70", "[zł/tona]"},
      {7, "Pompa ciepła", "COP [%]: 3.5", "[zł/kWh]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine = ComputedDesign({false, false, 1});
    UseProgramFuels();
    QComboBox* fuel = windows->kalkulator->ui().ComboBox1;
    fuel->setCurrentIndex(c.type);
    emit fuel->activated(c.type);
    ASSERT_EQ(Engine.Costs.TypOgrzewania, c.type);
    const std::string project = dir_.File("projekt.xml");
    ASSERT_EQ(Engine.WriteProjectFile(project), 1);

    Engine = MakeDefaultDesign();
    CreateWindows();
    ASSERT_EQ(Engine.ReadProjectFile(project), 1);
    ChoosePaybackOnly();
    const QString page = PageLayoutText(Save("paliwo.pdf"), 1);
    EXPECT_EQ(LineStartingWith(page, QString::fromUtf8("Zastępowane")).simplified().toStdString(),
              std::string("Zastępowane paliwo konwencjonalne: ") + c.name);
    const QString price = windows->koszty->ui().EKosztZakupu->text();
    ASSERT_FALSE(price.isEmpty());
    EXPECT_EQ(
        LineStartingWith(page, QString::fromUtf8(c.efficiency).section(' ', 0, 0)).simplified(),
        QString::fromUtf8(c.efficiency) + " Koszt zakupu " + price + " " +
            QString::fromUtf8(c.unit));
  }
}

// The report prints the fittings the fittings window shows: the design's pipes and the fittings'
// price with them, not the length and total of the last "PRZELICZ" (the record's); and the same
// after a save and an open in a new run.
TEST_F(ReportFromWindowsTest, InstallationChapterPrintsTheDesignsPipesAndFittingsPrice) {
  Engine = ComputedDesign({false, false, 1});
  CFittings& a = Engine.Armatura;
  for (int32_t CFittings::*count :
       {&CFittings::KolankoLiczba, &CFittings::TPrzeplywLiczba, &CFittings::TRozgaleznikLiczba,
        &CFittings::ZasuwaOdcinajacaLiczba, &CFittings::ZaworOdcinajacyLiczba,
        &CFittings::ZaworZwrotnyLiczba})
    a.*count = 0;
  a.CenaZaMetr = 35.9f;
  Engine.DlugoscPrzewodowWewnatrz = 8;
  Engine.DlugoscPrzewodowNaZewnatrz = 1;
  // "PRZELICZ" with 9 m of pipes; then the outdoor pipes from 1 to 6 m in the main window.
  Engine.FittingsComputed = 1;
  Engine.ComputeRecordHydraulics();
  Engine.PriceFittings();
  ASSERT_EQ(a.DlugoscPrzewodow, 9.0f);
  Engine.DlugoscPrzewodowNaZewnatrz = 6;
  Engine.FollowHydraulics();
  ASSERT_EQ(Engine.FittingsPrice(), std::optional<float>(502.6f));  // 14 m x 35.90 zł
  const auto expectTheDesigns = [this](const char* name) {
    Ui::TWinRaport& r = windows->raport->ui();
    r.CheckObliczenia->setChecked(false);
    r.CheckInformacje->setChecked(true);
    r.CheckZwrot->setChecked(false);
    r.CheckWykresy->setChecked(false);
    const QString page = PageLayoutText(Save(name), 2);
    EXPECT_EQ(Numbers(LineStartingWith(page, "Przewody rurowe [m]")),
              (std::vector<double>{14, 35.9}))
        << name;
    EXPECT_EQ(LineStartingWith(page, QString::fromUtf8("Całkowita cena netto armatury"))
                  .simplified()
                  .toStdString(),
              "Całkowita cena netto armatury " + MoneyText(502.6f, DotFormatSettings))
        << name;
  };
  expectTheDesigns("przed.pdf");

  const std::string project = dir_.File("projekt.xml");
  ASSERT_EQ(Engine.WriteProjectFile(project), 1);
  Engine = MakeDefaultDesign();
  CreateWindows();
  ASSERT_EQ(Engine.ReadProjectFile(project), 1);
  expectTheDesigns("po-otwarciu.pdf");
}

// The chapters give their free texts' places from the left margin (40 points): a label at +0
// stands beside its heading's title (80), one at -30 30 points left of it and clear of the strip
// printers cut, and the long ones end before the amounts at +400.
TEST_F(ReportFromWindowsTest, FreeTextsStandWhereTheLayoutPutsThem) {
  Engine = ComputedDesign({false, false, 1});
  UseProgramFuels();
  ChoosePaybackOnly();
  windows->raport->ui().CheckObliczenia->setChecked(true);
  SetCostItems(12000, 0);
  costs::CostResults results;
  results.sums.AverageCostWithoutSolar = 1234567.89f;
  results.sums.AverageCostWithSolar = 987654.32f;
  results.sums.AverageRunningCosts = 350;
  HoldCostResults(results);

  const std::string file = Save("miejsca.pdf");
  ASSERT_EQ(ReadPdfInfo(file).pages, 2);
  const double margin = 40;
  // The thermal page's texts stand before its table sets the inset to 2, the payback page's after.
  const std::vector<PdfWord> thermal = PageWords(file, 1);
  const std::vector<PdfWord> yield = LineOf(thermal, QString::fromUtf8("Wartość"));
  ASSERT_EQ(yield.size(), 8u);  // the heading's five words, "Wartość", the yield and its unit
  EXPECT_NEAR(yield[5].xMin, margin + 5 + margin + 220, 0.5);
  EXPECT_NEAR(yield[6].xMin, margin + 5 + margin + 270, 0.5);
  EXPECT_NEAR(yield[7].xMin, margin + 5 + margin + 320, 0.5);

  const std::vector<PdfWord> payback = PageWords(file, 2);
  const double inset = 2;
  const std::vector<PdfWord> other = LineOf(payback, "Inna");
  const std::vector<PdfWord> amount = LineOf(payback, "Kwota");
  ASSERT_FALSE(other.empty());
  ASSERT_FALSE(amount.empty());
  EXPECT_NEAR(amount.front().xMin, margin + inset + margin, 0.5);
  EXPECT_NEAR(amount.front().xMin, other.front().xMin + inset, 0.5);

  // The two rows of yearly fuel costs: the label at -30, the amount at +400.
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const std::vector<PdfWord> line = LineOf(payback, "paliw", row);
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.front().text, "Koszt");
    EXPECT_NEAR(line.front().xMin, margin + inset + margin - 30, 0.5);
    const PdfWord& cost = line.back();
    EXPECT_TRUE(cost.text.endsWith(QString::fromUtf8("zł"))) << cost.text.toStdString();
    EXPECT_NEAR(cost.xMin, margin + inset + margin + 400, 0.5);
    EXPECT_EQ(line[line.size() - 2].text, "eksploatacji");
    EXPECT_LT(line[line.size() - 2].xMax + 5, cost.xMin);
  }
  // No text starts in the margin.
  for (const auto* page : {&thermal, &payback}) {
    for (const PdfWord& w : *page) EXPECT_GE(w.xMin, margin) << w.text.toStdString();
  }
}

}  // namespace

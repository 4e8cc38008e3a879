#include "report/Wyniki.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>

#include "app/windows.h"
#include "engine/cost_compute.h"
#include "engine/ecology.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/form_texts.h"
#include "platform/gridcell.h"
#include "platform/guard.h"
#include "platform/month_names.h"
#include "platform/opener.h"
#include "platform/plain_text.h"
#include "project/design_notice.h"
#include "report/Wykres.h"
#include "report/raport.h"

namespace {

// Row of the monthly table that holds the year's sums and means.
constexpr int kYearRow = 13;
const QColor kSilver(192, 192, 192);

const char* const kMonthlyHeadings[10] = {"Miesiąc",
                                          "Nasłonecznienie [kWh/m2/rok]",
                                          "Sprawność kolektorów",
                                          "Sprawność instalacji",
                                          "Straty instalacji [kWh]",
                                          "Energia na CWU [kWh]",
                                          "Pokrycie CWU %",
                                          "Energia na basen [kWh]",
                                          "Energia na CO [kWh]",
                                          "Suma energii słonecznej [kWh]"};
const int kMonthlyWidths[7] = {62, 86, 66, 66, 56, 66, 58};

const char* const kPollutants[8] = {"CO2", "SO2", "CO", "NOx", "pyły", "TOC", "16WWA", "BaP"};

QString General(double value, int precision, int digits) {
  return QString::fromStdString(GeneralText(value, precision, digits));
}

// A value shown as G(precision, digits).
struct ValueText {
  QLabel* label;
  double value;
  int precision;
  int digits;
};

// Figures of a compute read "b/d" while none holds for the design, never the cleared 0. A label
// keeps a text equal to the one it shows (QLabel compares).
void ShowValues(bool hold, std::initializer_list<ValueText> values) {
  for (const ValueText& v : values)
    v.label->setText(hold ? General(v.value, v.precision, v.digits) : QStringLiteral("b/d"));
}

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* widget : widgets) widget->setVisible(shown);
}

// A column of no width is hidden as well: the cell painter centres a text wider than its cell
// over the cell's edges, so a text in a column of no width would still show.
void ShowColumn(QTableWidget* grid, int col, int width) {
  grid->setColumnHidden(col, width == 0);
  if (width > 0) grid->setColumnWidth(col, width);
}

// The results window's tables draw their headings word-wrapped and centred both ways in the
// heading row; the other cells as every grid does.
class HeadingCentredDelegate : public GridCellDelegate {
 public:
  using GridCellDelegate::GridCellDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (index.row() != 0) {
      GridCellDelegate::paint(painter, option, index);
      return;
    }
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextWordWrap,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

void PaintResultCells(QTableWidget* grid, GridCellDelegate::Background background) {
  grid->setItemDelegate(new HeadingCentredDelegate(grid, std::move(background)));
}

}  // namespace

TWinWyniki::TWinWyniki(QWidget* parent) : QDialog(parent) {
  // The headings and month names are the form's own: nothing of the design goes into them, so
  // they wait for the window's first use with the rest of its widgets.
  ui.Defer([this] { BuildForm(); });
  // Everything it shows is the design's: a built window shows it as it stands.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned) { Refresh(); });
}

void TWinWyniki::setVisible(bool visible) {
  if (visible) {
    ui.Build();
    // Not every input the window shows is told of as it is typed: a showing shows the design.
    Refresh();
    // Every opening starts at "Zamknij okno", so that the same keys do the same each time.
    ui().BitBtn2->setFocus(Qt::OtherFocusReason);
  }
  QDialog::setVisible(visible);
}

void TWinWyniki::paintEvent(QPaintEvent* event) {
  QPainter(this).fillRect(event->rect(), Qt::white);
  QDialog::paintEvent(event);
}

void TWinWyniki::BuildForm() {
  ui.form().setupUi(this);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinWyniki::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinWyniki::BitBtn2Click);
  platform::Connect(ui().BitBtn3, &QPushButton::clicked, this, &TWinWyniki::BitBtn3Click);
  platform::RunGuarded([this] { FormCreate(); });
  Refresh();
}

void TWinWyniki::FormCreate() {
  QTableWidget* monthly = ui().TabZyskEnergetyczny;
  for (int col = 0; col < 10; ++col) {
    platform::SetCell(monthly, col, 0, kMonthlyHeadings[col]);
  }
  for (int month = 0; month < 12; ++month)
    platform::SetCell(monthly, 0, month + 1, MonthNames[month]);
  platform::SetCell(monthly, 0, kYearRow, "rocznie");
  monthly->setRowHeight(0, 50);
  for (int col = 0; col < 7; ++col) monthly->setColumnWidth(col, kMonthlyWidths[col]);
  // White, odd months cream, the year silver.
  PaintResultCells(monthly, [](int, int row) {
    if (row == kYearRow) return kSilver;
    return row % 2 == 1 ? kCream : QColor(Qt::white);
  });

  QTableWidget* pollutants = ui().tabZanieczyszczenia;
  for (int row = 0; row < 8; ++row) {
    platform::SetCell(pollutants, 0, row, kPollutants[row]);
    platform::SetCell(pollutants, 2, row, row == 0 ? "kg/rok" : "g/rok");
  }
  ClearReductions();
  for (int col = 0; col < 3; ++col) pollutants->setColumnWidth(col, 60);
  PaintResultCells(pollutants,
                   [](int, int row) { return row % 2 == 1 ? kCream : QColor(Qt::white); });
}

void TWinWyniki::BitBtn1Click() {
  platform::ShowFromOpener(*WinRaport, *this);
}

void TWinWyniki::BitBtn3Click() {
  platform::ShowFromOpener(*WinWykres, *this);
}

void TWinWyniki::BitBtn2Click() {
  close();
}

void TWinWyniki::Refresh() {
  if (!ui.Built()) return;
  ShowDesignData();
  ShowEnergy();
  ShowCostResults();
  ShowReductions();
}

void TWinWyniki::ShowDesignData() {
  Ui::TWinWyniki& w = ui();
  const CVindargast2& d = Engine;
  platform::ShowPlain(w.StaticText27, QString::fromStdString(d.CityName));
  const bool computed = thermal::ResultsStand(d);
  ShowValues(true, {
                       {w.StaticText26, d.SzerokoscGeograficzna, 4, 10},
                       {w.StaticText2, double(d.LiczbaOsob) * d.DCWU, 4, 10},
                       {w.StaticText17, d.TemperaturaWodyWZasobniku, 4, 10},
                       {w.StaticText18, d.TemperaturaWodySieci, 4, 10},
                       {w.StaticText19, double(d.LiczbaKolektorow), 4, 10},
                       {w.StaticText22, d.KatBeta, 4, 10},
                       {w.StaticText23, d.KatGamma, 4, 10},
                       {w.StaticText24, d.CollectorArea, 4, 10},
                       {w.StaticText34, double(d.LiczbaKolektorow) * d.CollectorArea, 4, 10},
                   });
  ShowValues(computed, {
                           {w.StaticText28, d.HotWaterEnergy / 30.0, 4, 10},
                           {w.StaticText31, d.TotalTankVolume, 4, 10},
                       });
  if (d.LiczbaZasobnikow == 1 || d.LiczbaZasobnikow == 2)
    w.StaticText16->setText(QString::number(d.LiczbaZasobnikow));
  w.StaticText42->setText(d.CWUCO == 1 ? QStringLiteral("CO + CWU") : QStringLiteral("CWU"));
}

void TWinWyniki::ShowEnergy() {
  Ui::TWinWyniki& w = ui();
  const CVindargast2& d = Engine;
  const bool computed = thermal::ResultsStand(d);
  QTableWidget* grid = w.TabZyskEnergetyczny;
  const bool pool = d.Basen == 1;
  const bool heating = d.CWUCO == 1;
  // The pool's and the heating's column and summary, or the caption that says there is none.
  const auto showGroup = [grid](int column, bool shown, QLabel* caption, const char* sum,
                                const char* none, std::initializer_list<QWidget*> widgets) {
    ShowColumn(grid, column, shown ? 60 : 0);
    caption->setText(QString::fromUtf8(shown ? sum : none));
    SetShown(widgets, shown);
  };
  showGroup(7, pool, w.StaticText47, "Suma energii na Basen", "Nie wybrano basenu",
            {w.StaticText50, w.StaticText51, w.StaticText67, w.StaticText68, w.StaticText69,
             w.StaticText65, w.StaticText66, w.StaticText61});
  showGroup(8, heating, w.StaticText45, "Suma energii na CO", "Nie wybrano wspomagania CO",
            {w.StaticText59, w.StaticText60, w.StaticText46, w.StaticText62, w.StaticText63,
             w.StaticText64, w.StaticText72, w.StaticText49});
  // Columns 7 to 9 always take 200 px together.
  grid->setColumnWidth(9, pool && heating ? 80 : (pool || heating ? 140 : 200));

  // Each column's year: a sum accumulated month by month in single precision, or its mean.
  struct Column {
    float (*value)(const CVindargast2&, int month);
    int precision;
    bool percent;  // the mean with " %", else the sum
    int yearPrecision;
  };
  const Column columns[9] = {
      {[](const CVindargast2& d, int m) { return d.Naslonecznienie[m]; }, 3, false, 6},
      {[](const CVindargast2& d, int m) { return d.CollectorEfficiency[m]; }, 3, true, 3},
      {[](const CVindargast2& d, int m) { return d.SystemEfficiency[m]; }, 4, true, 4},
      {[](const CVindargast2& d, int m) { return d.HeatLoss[m][0]; }, 4, false, 4},
      {[](const CVindargast2& d, int m) { return d.HotWaterSolarEnergy[m]; }, 4, false, 4},
      {[](const CVindargast2& d, int m) { return d.HotWaterCoverage[m]; }, 4, true, 4},
      {[](const CVindargast2& d, int m) { return d.PoolSolarEnergy[m]; }, 4, false, 4},
      {[](const CVindargast2& d, int m) { return d.HeatingSolarEnergy[m]; }, 4, false, 4},
      {[](const CVindargast2& d, int m) {
         return static_cast<float>(double(d.HeatingSolarEnergy[m]) + d.PoolSolarEnergy[m] +
                                   d.HotWaterSolarEnergy[m]);
       },
       4, false, 4},
  };
  const QString percent = QStringLiteral(" %");
  for (int c = 0; c < 9; ++c) {
    const Column& column = columns[c];
    // The location's insolation is an input; the other columns are the compute's.
    if (!computed && c > 0) {
      for (int row = 1; row <= kYearRow; ++row) platform::SetCell(grid, c + 1, row, "b/d");
      continue;
    }
    float sum = 0;
    for (int m = 0; m < 12; ++m) {
      const float value = column.value(d, m);
      sum += value;
      platform::SetCell(grid, c + 1, m + 1,
                        General(value, column.precision, 10) + (column.percent ? percent : ""));
    }
    const float year = column.percent ? sum / 12.0f : sum;
    platform::SetCell(grid, c + 1, kYearRow,
                      General(year, column.yearPrecision, 10) + (column.percent ? percent : ""));
  }

  ShowValues(computed, {
                           {w.StaticText53, d.AnnualHotWaterSolarEnergy, 5, 10},
                           {w.StaticText57, HotWaterDemandOfYear(d), 5, 10},
                           {w.StaticText58, d.AnnualHotWaterCoverage, 4, 10},
                           {w.StaticText62, d.AnnualHeatingSolarEnergy, 5, 10},
                           {w.StaticText63, d.AnnualHeatingDemand, 5, 10},
                           {w.StaticText64, d.HeatingCoverage, 3, 3},
                           {w.StaticText67, d.AnnualPoolSolarEnergy, 5, 10},
                           {w.StaticText68, PoolSeasonDemand(d), 7, 7},
                           {w.StaticText69, d.PoolCoverage, 3, 3},
                           {w.StaticText70, d.YieldPerSquareMetre, 4, 10},
                       });
}

void TWinWyniki::ShowCostResults() {
  // The saving in zł and grosze, as the cost window's own (3356.73, not 3356.7); a payback of 0
  // would read as paid back within the first year.
  const std::optional<costs::CostResults> results = costs::StandingResults(Engine);
  ui().StaticText71->setText(
      results ? QString::fromStdString(FixedText(results->sums.AverageHotWaterSavings, 10, 2))
              : QStringLiteral("b/d"));
  ui().StaticText73->setText(results
                                 ? QString::fromStdString(GeneralText(results->paybackYears, 3, 1))
                                 : QStringLiteral("b/d"));
}

void TWinWyniki::ShowReductions() {
  const std::optional<EmissionReduction> reduction = DesignReduction(Engine);
  if (!reduction) {
    ClearReductions();
    return;
  }
  const std::array<std::string, 8> texts = ReductionTexts(*reduction);
  for (int row = 0; row < 8; ++row)
    platform::SetCell(ui().tabZanieczyszczenia, 1, row, texts[size_t(row)]);
}

void TWinWyniki::ClearReductions() {
  // The reductions only: the names and their units (the last column) stay.
  for (int row = 0; row < ui().tabZanieczyszczenia->rowCount(); ++row)
    platform::SetCell(ui().tabZanieczyszczenia, 1, row, "b/d");
}

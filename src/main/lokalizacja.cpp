/*
 * The location dialog lists the city catalogue in a combo and shows a chosen row's name, latitude
 * and twelve monthly insolation, temperature and sunshine values in two grids. Construction only
 * queues the widget work into widgetSteps_, which BuildForm runs once setVisible builds the form;
 * the first city is taken into the design at once through start::TakeCity. A pick in the combo
 * takes its row through acts::PickCity and records it in SelectedCityRow. Each opening refills the
 * combo and finds the row to show by the city id Engine holds.
 */
#include "main/lokalizacja.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <algorithm>

#include "app/windows.h"
#include "editors/AddLokalizacja.h"
#include "engine/choices.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "main/status_text.h"
#include "platform/cellgrid_qt.h"
#include "platform/gridcell.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/month_names.h"
#include "platform/opening.h"
#include "project/acts.h"
#include "project/design_notice.h"

// Reset to 0 by FormCreate and set by each in-range combo pick; FormShow trusts it only while that
// row still carries Engine's city id.
int32_t SelectedCityRow = 0;

namespace {

// Columns of a city row.
constexpr int kIdColumn = choices::kCityId;
constexpr int kNameColumn = choices::kCityName;
constexpr int kInsolationColumn = choices::kCityInsolation;
constexpr int kTemperatureColumn = choices::kCityTemperature;
constexpr int kSunshineColumn = choices::kCitySunshine;
constexpr int kLatitudeColumn = choices::kCityLatitude;
// Readable demands at least this many cells before ShowCity indexes the monthly columns of a row.
constexpr int kCityColumns = 39;  // the columns read; the origin flag is not used

// No bounds check: every caller keeps row below CityRows().
const std::vector<std::string>& CityRow(int row) {
  return Catalogues.CityCatalogue.Rows[size_t(row)];
}

}  // namespace

TWinLokalizacja::TWinLokalizacja(QWidget* parent) : QDialog(parent) {
  // The city is taken into the design now; the widgets wait for the window's first use.
  ui.Defer([this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
}

// FormShow, run from showEvent, writes to the widgets, so they must exist before
// QDialog::setVisible delivers the show event.
void TWinLokalizacja::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinLokalizacja::BuildForm() {
  ui.form().setupUi(this);
  ui().ComboWyborLokalizacji->lineEdit()->setReadOnly(true);
  ui().ComboWyborLokalizacji->setEditText("----- wybierz miasto -----");
  platform::Connect(ui().ComboWyborLokalizacji, &QComboBox::activated, this,
                    &TWinLokalizacja::ComboWyborLokalizacjiSelect);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinLokalizacja::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinLokalizacja::BitBtn2Click);
  // The queued steps run in the order added: grid layout and FillCombo first, then the combo's
  // text, then the city values. The text step must follow FillCombo, because FillCombo clears the
  // combo.
  widgetSteps_.Run();
}

void TWinLokalizacja::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinLokalizacja::FormCreate() {
  widgetSteps_.Add([this] {
    QTableWidget* city = ui().TblMiasto;
    platform::SetCell(city, 0, 0, "Miasto");
    platform::SetCell(city, 1, 0, "Szerokość geograficzna");
    city->setColumnWidth(0, 110);
    city->setColumnWidth(1, 135);
    for (int row = 0; row < 2; ++row) city->setRowHeight(row, 18);

    QTableWidget* months = ui().TblLokalizacja;
    const int widths[4] = {70, 160, 120, 140};
    for (int col = 0; col < 4; ++col) months->setColumnWidth(col, widths[col]);
    months->verticalHeader()->setMinimumSectionSize(1);
    // Only the heading row is taller; row 1 to 12 hold January to December.
    months->setRowHeight(0, 28);  // two lines of a heading
    for (int row = 1; row < 13; ++row) months->setRowHeight(row, 16);
    const char* headings[4] = {"Miesiąc", "Nasłonecznienie w [kWh/m2]", "Temperatura w [C]",
                               "Usłonecznienie w godzinach"};
    for (int col = 0; col < 4; ++col) platform::SetCell(months, col, 0, headings[col]);
    for (int month = 0; month < 12; ++month)
      platform::SetCell(months, 0, month + 1, MonthNames[month]);
    // Row 0 is the grid's fixed row, in the colour of fixed cells.
    const QColor fixed = palette().color(QPalette::Button);
    PaintCells(months, [fixed](int, int row) {
      if (row == 0) return fixed;
      return row % 2 == 1 ? kLightBlue : QColor();
    });
    // For each grid, its row 0 items get the fixed colour, and the flags leave them only enabled,
    // so they cannot be selected or edited.
    for (QTableWidget* grid : {city, months})
      for (int col = 0; col < grid->columnCount(); ++col)
        if (QTableWidgetItem* item = grid->item(0, col)) {
          item->setBackground(fixed);
          item->setFlags(Qt::ItemIsEnabled);
        }

    FillCombo();
  });
  SelectedCityRow = 0;
  // With an empty catalogue no city is taken, but the grid and combo steps stay queued.
  if (CityRows() == 0) return;
  // The combo shows the city taken now, whatever the catalogue holds by the build.
  const QString name = CityRow(0).size() > size_t(kNameColumn)
                           ? QString::fromStdString(CityRow(0)[kNameColumn])
                           : QString();
  // Queued after the FillCombo step, so index 0 refers to the refilled list.
  widgetSteps_.Add([this, name] {
    QComboBox* combo = ui().ComboWyborLokalizacji;
    combo->setCurrentIndex(0);
    if (combo->currentText() != name) combo->setEditText(name);
  });
  TakeCity(0);
}

void TWinLokalizacja::ComboWyborLokalizacjiSelect() {
  const int row = ui().ComboWyborLokalizacji->currentIndex();
  // currentIndex is -1 with no entry chosen; the upper bound guards a combo filled from a longer
  // catalogue.
  if (row < 0 || row >= CityRows()) return;
  SelectedCityRow = row;
  if (!TakeCity(row, acts::PickCity)) return;
  // Safe to index: TakeCity returned true only for a Readable row, which has all the columns.
  status_text::Show(
      0, QString::fromStdString("Wybrano miasto: " + CityRow(row)[kNameColumn] +
                                " o szerokości geograficznej " + CityRow(row)[kLatitudeColumn]));
}

void TWinLokalizacja::FormShow() {
  FillCombo();
  int row;
  // FillCombo has just reset the combo to no entry, so a city not found leaves nothing chosen.
  if (Engine.ProjectLoaded == 1 && Engine.IDMiasta > 0) {
    // The project's own climate stays in Engine; only the city is looked up.
    row = FindCity(Engine.IDMiasta);
  } else {
    row = SelectedCityRow;
    // After the city editor has deleted rows the number may name another city or none: the
    // window then shows the city Engine holds, if the catalogue still has it.
    if (row < 0 || row >= CityRows() || CityRow(row).empty() ||
        ReadInt(CityRow(row)[kIdColumn]) != Engine.IDMiasta)
      row = FindCity(Engine.IDMiasta);
  }
  // With row -1 or an unreadable row, the grids keep what they showed and the combo stays empty,
  // so OK warns.
  if (!ShowCity(row)) return;
  ui().ComboWyborLokalizacji->setCurrentIndex(row);
}

void TWinLokalizacja::BitBtn1Click() {
  // The index is below 0 when no row was shown at opening and nothing was picked since.
  if (ui().ComboWyborLokalizacji->currentIndex() < 0) {
    platform::MessageBox("Nie wybrałeś żadnej miejscowosci !!!", "Ostrzeżenie",
                         platform::Icon::Warning);
    return;
  }
  accept();
}

void TWinLokalizacja::BitBtn2Click() {
  WinAddMiasta->exec();
}

int TWinLokalizacja::CityRows() {
  const CCatalogueTable& table = Catalogues.CityCatalogue;
  // RowCount clipped to the rows actually held: a RowCount of 40 with 38 rows gives 38, and a
  // negative RowCount gives 0.
  return std::max(0, std::min(table.RowCount, int(table.Rows.size())));
}

bool TWinLokalizacja::Readable(int row) {
  return row >= 0 && row < CityRows() && CityRow(row).size() >= size_t(kCityColumns);
}

bool TWinLokalizacja::ShowCity(int row) {
  if (!Readable(row)) return false;
  ShowCity(CityRow(row));
  return true;
}

void TWinLokalizacja::ShowCity(const std::vector<std::string>& city) {
  platform::SetCell(ui().TblMiasto, 0, 1, city[kNameColumn]);
  platform::SetCell(ui().TblMiasto, 1, 1, city[kLatitudeColumn]);
  for (int m = 0; m < 12; ++m) {
    platform::SetCell(ui().TblLokalizacja, 1, m + 1, city[size_t(kInsolationColumn + m)]);
    platform::SetCell(ui().TblLokalizacja, 2, m + 1, city[size_t(kTemperatureColumn + m)]);
    platform::SetCell(ui().TblLokalizacja, 3, m + 1, city[size_t(kSunshineColumn + m)]);
  }
}

// The lambda captures a copy of the row, so the grids later show the values taken now, even if the
// catalogue changes before the build.
bool TWinLokalizacja::TakeCity(int row, CityChoice choose) {
  if (!Readable(row)) return false;
  const std::vector<std::string>& city = CityRow(row);
  widgetSteps_.Add([this, city] { ShowCity(city); });
  // The values as the grids show them: the catalogue's texts.
  choose(city);
  return true;
}

// A row too short for a name still gets an empty entry, so combo indexes stay equal to catalogue
// rows.
void TWinLokalizacja::FillCombo() {
  QComboBox* combo = ui().ComboWyborLokalizacji;
  combo->clear();
  for (int row = 0; row < CityRows(); ++row)
    combo->addItem(CityRow(row).size() > size_t(kNameColumn)
                       ? QString::fromStdString(CityRow(row)[kNameColumn])
                       : QString());
  combo->setCurrentIndex(-1);
}

// Every row is scanned and the last match kept, so with duplicate ids the later row wins; empty
// rows are skipped.
int TWinLokalizacja::FindCity(int32_t id) {
  int found = -1;
  for (int row = 0; row < CityRows(); ++row)
    if (!CityRow(row).empty() && ReadInt(CityRow(row)[kIdColumn]) == id) found = row;
  return found;
}

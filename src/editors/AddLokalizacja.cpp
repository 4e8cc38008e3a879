#include "editors/AddLokalizacja.h"

#include "engine/climate.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/guard.h"
#include "platform/month_names.h"

namespace {
// The field of a month's value as the warnings name it.
QString MonthField(int quantity, int month) {
  return QString::fromStdString(climate::MonthField(quantity, month));
}

// The warning for a month's value typed, or an empty text when the climate has it.
QString MonthlyValueFault(int quantity, int month, const QString& text) {
  const std::string typed = text.toStdString();
  return QString::fromStdString(
      climate::MonthlyValueFault(quantity, month, ReadFloat(typed), typed));
}
}  // namespace

TWinAddMiasta::TWinAddMiasta(QWidget* parent)
    : CatalogueEditor(parent, {"Dane/miasta.xml", &CCatalogues::CityCatalogue, 1, 39}) {}

void TWinAddMiasta::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().LstMiasta, nullptr, nullptr, nullptr);
  // Month m of insolation, temperature and sunshine sits in grid row m, columns 1 to 3.
  std::vector<Field> fields{{1, ui().Edit1, true}};
  for (int quantity = 0; quantity < 3; ++quantity)
    for (int month = 1; month <= 12; ++month)
      fields.push_back({2 + 12 * quantity + month - 1, ui().DaneMiasta, true, quantity + 1, month});
  fields.push_back({38, ui().Edit2, true});
  BindFields(std::move(fields), {}, {});
  // The location window reads every monthly value and the latitude as numbers.
  std::vector<NumericColumn> numeric;
  for (int quantity = 0; quantity < 3; ++quantity)
    for (int month = 0; month < 12; ++month)
      numeric.push_back({2 + 12 * quantity + month, false, MonthField(quantity + 1, month + 1)});
  numeric.push_back({38, false, QString::fromUtf8(climate::kLatitudeCaption)});
  BindNumericColumns(std::move(numeric));
  BindButtons(ui().BitBtn2, ui().BitBtn3, ui().BitBtn1, nullptr);
  connect(ui().BitBtn4, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddMiasta::FormCreate() {
  QTableWidget* grid = ui().DaneMiasta;
  PrepareTitledGrid(grid, 78, 16, 0);
  grid->setRowHeight(0, 28);  // two lines of a heading
  const int widths[4] = {70, 160, 120, 140};
  for (int col = 0; col < 4; ++col) {
    grid->setColumnWidth(col, widths[col]);
    platform::SetCell(grid, col, 0, climate::kHeadings[col]);
  }
  for (int month = 0; month < 12; ++month) platform::SetCell(grid, 0, month + 1, MonthNames[month]);
  FitGridToCells(grid);

  CreateFrame();
}

// The location chosen in the design: the catalogue's place of the design's city id.
bool TWinAddMiasta::InUse(const std::string& listed) const {
  for (const std::vector<std::string>& row : Catalogues.CityCatalogue.Rows) {
    if (row.size() < 2) continue;
    try {
      if (ReadInt(row[0]) == Engine.IDMiasta) return listed == row[1];
    } catch (const NumberConversionError&) {
    }
  }
  return false;
}

QString TWinAddMiasta::VendorChangeText() const {
  return QString::fromUtf8("Nie można edytować miejscowości pobranych z bazy");
}

QString TWinAddMiasta::VendorDeleteText() const {
  return QString::fromUtf8("Nie można usuwać urządzeń producentów pobranych z bazy");
}

QString TWinAddMiasta::InUseText() const {
  return QString::fromUtf8(
      "Nie można usunąć tej miejscowości ponieważ \njest ona obecnie ustawiona w programie.\nAby "
      "ją usunąć należy ustawić inną miejscowość w programie.");
}

// A climate that no place has is never stored: a negative insolation gives a negative solar
// energy, and a latitude the compute refuses makes the location unusable. Rows already in the
// catalogue are read as they are.
bool TWinAddMiasta::ValuesValid() {
  QTableWidget* grid = ui().DaneMiasta;
  for (int quantity = 1; quantity <= 3; ++quantity) {
    for (int month = 1; month <= 12; ++month) {
      const QString fault =
          MonthlyValueFault(quantity, month, platform::Cell(grid, quantity, month));
      if (fault.isEmpty()) continue;
      WarnField(fault);
      grid->setCurrentCell(month, quantity);
      grid->setFocus();
      return false;
    }
  }
  const std::string latitude = ui().Edit2->text().toStdString();
  const std::string fault = climate::LatitudeFault(ReadFloat(latitude), latitude);
  if (fault.empty()) return true;
  WarnField(QString::fromStdString(fault));
  ui().Edit2->setFocus();
  return false;
}

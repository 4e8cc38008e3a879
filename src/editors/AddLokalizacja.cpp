/*
 * Builds the location editor: a name, 36 monthly grid cells and the latitude, all required and
 * bound to columns 1 to 38, with no producer combo, description or clear button. FormCreate titles
 * the grid before the frame fills the list.
 */
#include "editors/AddLokalizacja.h"

#include "engine/climate.h"
#include "platform/cellgrid_qt.h"
#include "platform/guard.h"
#include "platform/month_names.h"

TWinAddMiasta::TWinAddMiasta(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::City) {}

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

#include "editors/AddIzolacja.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

#include "app/windows.h"
#include "editors/grubosci.h"
#include "editors/number_fields.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/guard.h"

namespace {
constexpr int kGridColumns = 2 * catalogue_edit::kGridThicknesses;  // thickness and price pairs
}  // namespace

TWinAddIzolacja::TWinAddIzolacja(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Insulation) {}

void TWinAddIzolacja::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().LstIzolacja, ui().ComboBox1, ui().Opis, ui().StaticText12);
  // Columns 1 to 7; the grid is written back by the window itself.
  BindFields(InColumnOrder({ui().ComboBox1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5},
                           {ui().Edit6, ui().Opis}),
             {}, {ui().Edit2, ui().Edit5});
  BindProducerTargets(ui().Edit6, ui().Opis);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinAddIzolacja::BitBtn1Click);
  platform::Connect(ui().BitBtn3, &QPushButton::clicked, this, &TWinAddIzolacja::BitBtn3Click);
  platform::Connect(ui().BitBtn4, &QPushButton::clicked, this, &TWinAddIzolacja::BitBtn4Click);
  platform::Connect(ui().BitBtn5, &QPushButton::clicked, this, &TWinAddIzolacja::BitBtn5Click);
  platform::Connect(ui().BitBtn6, &QPushButton::clicked, this, &TWinAddIzolacja::BitBtn6Click);
  platform::Connect(ui().LstIzolacja, &QListWidget::itemDoubleClicked, this,
                    [this] { LstIzolacjaDblClick(); });
  platform::Connect(ui().GridGrubosci, &QTableWidget::currentCellChanged, this,
                    [this](int row, int col) { GridGrubosciSelectCell(col, row); });
  connect(ui().BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddIzolacja::FormCreate() {
  QTableWidget* grid = ui().GridGrubosci;
  PrepareTitledGrid(grid, 47, 16, 1);
  grid->setRowHeight(0, 40);
  grid->setColumnWidth(0, 64);
  platform::SetCell(grid, 0, 0, "Średnica przewodu rurowego");
  for (int n = 0; n < catalogue_edit::kGridThicknesses; ++n) {
    platform::SetCell(grid, 2 * n + 1, 0, "Grubość [mm]");
    platform::SetCell(grid, 2 * n + 2, 0, "Cena zł");
  }
  for (int k = 1; k <= 8; ++k)
    platform::SetCell(grid, 0, k, catalogue_edit::kPipeDiameters[size_t(k - 1)]);
  FitGridToCells(grid);
  editors::FilterGridKeys(grid);

  CreateFrame();
  SetCounter(kDescriptionLength);
  FreeEditing = 1;
}

void TWinAddIzolacja::ClearKind() {
  for (QLineEdit* edit : {ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6})
    edit->clear();
  ui().Opis->clear();
  FreeGrid();
}

void TWinAddIzolacja::FreeGrid() {
  ClearGrid();
  shownKindId_.clear();
  RememberShownGrid();
  FreeEditing = 1;
  GridGrubosciSelectCell(ui().GridGrubosci->currentColumn(), ui().GridGrubosci->currentRow());
}

void TWinAddIzolacja::FileReplaced() {
  if (!WidgetsBuilt()) return;  // the building lists the table, with the grid empty
  CatalogueEditorFrame::FileReplaced();
  FreeGrid();
}

// The grid's cells belong to the shown kind's thickness rows by position: a kind file replaced
// from outside (the catalogue update) frees the grid, while the thickness rows changed (the
// thickness window, this editor's own change) are listed again, the cells the user edited kept.
void TWinAddIzolacja::CataloguesChanged(unsigned catalogues) {
  using catalogue_edit::Bit;
  using catalogue_edit::Catalogue;
  const bool kinds = (catalogues & Bit(Catalogue::Insulation)) != 0;
  if (kinds && !OwnAct()) {
    FileReplaced();
  } else {
    if (kinds) CatalogueEditorFrame::FileReplaced();
    if ((catalogues & Bit(Catalogue::Thickness)) && WidgetsBuilt()) ThicknessesChanged();
  }
  if (catalogues & Bit(Catalogue::Producer)) ProducersChanged();
}

void TWinAddIzolacja::ThicknessesChanged() {
  // The grid shows the kind last shown, whatever the list's selection is now.
  if (FreeEditing != 0 || shownKindId_.empty()) return;
  QTableWidget* grid = ui().GridGrubosci;
  std::map<std::pair<int, int>, QString> edited;
  for (int k = 1; k <= 8; ++k)
    for (int col = 1; col <= kGridColumns; ++col) {
      const QString text = platform::Cell(grid, col, k);
      if (text != shownGrid_[size_t(k)][size_t(col)]) edited[{col, k}] = text;
    }
  FillGrid(shownKindId_);
  RememberShownGrid();
  for (const auto& [cell, text] : edited) platform::SetCell(grid, cell.first, cell.second, text);
}

void TWinAddIzolacja::FormShow() {
  ClearKind();
  FillProducerCombo();
}

void TWinAddIzolacja::BitBtn1Click() {
  AddRow();
}

void TWinAddIzolacja::BitBtn5Click() {
  ClearKind();
}

// A shown kind's grid lists what the thickness window added or re-priced meanwhile (the notice of
// the thickness rows); a cell the user had edited keeps the edit, which "Zmień" still writes.
void TWinAddIzolacja::BitBtn6Click() {
  if (WinGrubosci) WinGrubosci->exec();
}

// ---------------------------------------------------------------- the grid

void TWinAddIzolacja::GridGrubosciSelectCell(int col, int row) {
  QTableWidget* grid = ui().GridGrubosci;
  const bool editable = FreeEditing == 1 || !platform::Cell(grid, col, row).isEmpty();
  grid->setEditTriggers(editable
                            ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
}

// ---------------------------------------------------------------- show

void TWinAddIzolacja::LstIzolacjaDblClick() {
  ShowRow(ui().LstIzolacja->currentRow());
  FreeEditing = 0;
  GridGrubosciSelectCell(ui().GridGrubosci->currentColumn(), ui().GridGrubosci->currentRow());
}

void TWinAddIzolacja::ShowRow(int index) {
  BuildWidgets();
  const int row = ListedRow(index);
  if (ShowRecord(row)) {
    const std::string id = ListedId(index);
    FillGrid(id);
    shownKindId_ = id;
  } else {
    ReportUnreadable();
  }
  RememberShownGrid();
}

void TWinAddIzolacja::FillGrid(const std::string& kindId) {
  ClearGrid();
  QTableWidget* grid = ui().GridGrubosci;
  for (const catalogue_edit::KindThickness& thickness :
       catalogue_edit::KindThicknesses(Catalogues.ThicknessCatalogue, kindId)) {
    const QString value = QString::fromStdString(thickness.thickness);
    const QString price = QString::fromStdString(thickness.price);
    if (thickness.n < catalogue_edit::kGridThicknesses) {
      platform::SetCell(grid, 2 * thickness.n + 1, thickness.row, value);
      platform::SetCell(grid, 2 * thickness.n + 2, thickness.row, price);
      continue;
    }
    // The grid has five pairs per diameter; further thicknesses are named in the tip of the
    // diameter's title, so that none is hidden from the user.
    QTableWidgetItem* title = grid->item(thickness.row, 0);
    QString tip = title->toolTip();
    tip += (tip.isEmpty() ? QString::fromUtf8("Dalsze grubości tej średnicy:") : QString()) +
           QString::fromUtf8("\n%1 mm – %2 zł").arg(value, price);
    title->setToolTip(tip);
  }
}

void TWinAddIzolacja::ClearGrid() {
  for (int k = 1; k <= 8; ++k) {
    for (int col = 1; col <= kGridColumns; ++col)
      platform::SetCell(ui().GridGrubosci, col, k, QString());
    ui().GridGrubosci->item(k, 0)->setToolTip(QString());
  }
}

void TWinAddIzolacja::RememberShownGrid() {
  for (int k = 1; k <= 8; ++k)
    for (int col = 1; col <= kGridColumns; ++col)
      shownGrid_[size_t(k)][size_t(col)] = platform::Cell(ui().GridGrubosci, col, k);
}

// ---------------------------------------------------------------- change and delete

void TWinAddIzolacja::BitBtn3Click() {
  ChangeSelected();
}

// The grid may still show another kind (one selected in the list but not shown): its cells are
// that kind's and are kept for it, not written over this kind's rows by position. An emptied cell
// leaves its field as it was, and so does a cell the user left as it was shown: the thickness
// window may have re-priced that row since.
std::vector<catalogue_edit::ThicknessCell> TWinAddIzolacja::ChangedCells(const std::string& id) {
  std::vector<catalogue_edit::ThicknessCell> cells;
  if (id.empty() || id != shownKindId_) return cells;
  for (int k = 1; k <= 8; ++k)
    for (int col = 1; col <= kGridColumns; ++col) {
      const QString text = platform::Cell(ui().GridGrubosci, col, k);
      if (!text.isEmpty() && text != shownGrid_[size_t(k)][size_t(col)])
        cells.push_back({k, col, text.toStdString()});
    }
  return cells;
}

void TWinAddIzolacja::RecordChanged(const std::string& id) {
  if (id == shownKindId_) RememberShownGrid();  // the file now holds what the grid shows
}

void TWinAddIzolacja::BitBtn4Click() {
  DeleteSelected();
}

// The fields and the grid no longer show a kind that is gone (a new kind may even be given its
// id).
void TWinAddIzolacja::RecordDeleted(const std::string& id) {
  if (shownKindId_.empty()) return;
  if (id == shownKindId_) {
    ClearKind();
    ForgetShownRecord();
  } else {
    SelectListedId(shownKindId_);  // "Zmień" then acts on the kind the fields and grid show
  }
}

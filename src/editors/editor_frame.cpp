/*
 * Implements the frame shared by the catalogue editors. An editor first binds its list, producer
 * combo, description and counter, then its fields, each a control or one grid cell paired with a
 * catalogue column, then its buttons. Commands read the fields into a row indexed by column and
 * pass it to the catalogue acts with the own-act flag raised. A refusal is shown with focus on its
 * field. List entries carry record ids, so the selection and the shown record are found again
 * after the table is reloaded or renumbered. Design notices about catalogues arrive through
 * CataloguesChanged.
 */
#include "editors/editor_frame.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <filesystem>

#include "economics/edit_filters.h"
#include "editors/description_limit.h"
#include "engine/numtext.h"
#include "engine/producer_lookup.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/gridcell.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/catalogue_acts.h"
#include "project/design_notice.h"

namespace {
// The list entries' data role that holds their record's id.
constexpr int kIdRole = Qt::UserRole;
}  // namespace

// Gives every cell an item, with row 0 and column 0 only enabled, so they cannot be selected or
// edited. Headers and scroll bars are hidden so that FitGridToCells can size the grid exactly, and
// a minimum section of 1 lets rows be set very low.
void PrepareTitledGrid(QTableWidget* grid, int defaultColumnWidth, int defaultRowHeight,
                       int headingRows) {
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setDefaultSectionSize(defaultColumnWidth);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(defaultRowHeight);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int col = 0; col < grid->columnCount(); ++col) {
      auto* item = new QTableWidgetItem();
      if (row == 0 || col == 0) item->setFlags(Qt::ItemIsEnabled);
      grid->setItem(row, col, item);
    }
  }
  // The title cells keep the colour of fixed cells except in the odd rows, which are light blue
  // across the whole row.
  const QColor fixed = grid->palette().color(QPalette::Button);
  // For example, cell (col 2, row 3) is light blue, (0, 2) and (2, 0) take the fixed colour, and
  // (2, 2) is handed an invalid QColor.
  PaintCells(
      grid,
      [fixed](int col, int row) {
        if (row % 2 == 1) return kLightBlue;
        return row == 0 || col == 0 ? fixed : QColor();
      },
      headingRows);
}

// FieldWarning, and any value the switch does not name, falls through to the warning caption.
QString RefusalCaption(catalogue_edit::Box box) {
  switch (box) {
    case catalogue_edit::Box::RecordNotice:
      return QStringLiteral("Uwaga");
    case catalogue_edit::Box::Message:
      return QStringLiteral("Komunikat");
    case catalogue_edit::Box::FieldWarning:
      break;
  }
  return QString::fromUtf8("Ostrzeżenie");
}

// Sums the column widths and row heights, adds the frame on both sides and fixes the size. For the
// location grid the widths give 70 + 160 + 120 + 140 = 490, plus twice the frame width.
void FitGridToCells(QTableWidget* grid) {
  int width = 2 * grid->frameWidth();
  for (int col = 0; col < grid->columnCount(); ++col) width += grid->columnWidth(col);
  int height = 2 * grid->frameWidth();
  for (int row = 0; row < grid->rowCount(); ++row) height += grid->rowHeight(row);
  grid->setFixedSize(width, height);
}

// Only notices that name the catalogue aspect reach CataloguesChanged, which receives the bit set
// of the catalogues concerned.
CatalogueEditorFrame::CatalogueEditorFrame(QWidget* parent, catalogue_edit::Catalogue catalogue)
    : QDialog(parent), catalogue_(catalogue), parameters_(catalogue_edit::Describe(catalogue)) {
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects, unsigned catalogues) {
                      if (aspects & project::kCatalogues) CataloguesChanged(catalogues);
                    });
}

// BuildWidgets runs before QDialog::setVisible, so it precedes showEvent and FormShow.
void CatalogueEditorFrame::setVisible(bool visible) {
  if (visible) BuildWidgets();
  QDialog::setVisible(visible);
}

// Any pointer may be null. The limit becomes the memo's child, and the counter follows the memo
// only when both are bound. Call this before BindProducerTargets and BindButtons, which read the
// combo and list stored here.
void CatalogueEditorFrame::BindFrame(QListWidget* list, QComboBox* producers,
                                     QPlainTextEdit* description, QLabel* counter) {
  list_ = list;
  producers_ = producers;
  description_ = description;
  counter_ = counter;
  if (description_) new DescriptionLimit(description_, kDescriptionLength);
  if (counter_ && description_) {
    connect(description_, &QPlainTextEdit::textChanged, this, [this] { OpisChange(); });
  }
}

// The list and producer combo are filled only when the editor's table has rows; the description is
// emptied either way.
void CatalogueEditorFrame::CreateFrame() {
  if (TableLoaded()) {
    FillList();
    FillProducerCombo();
  }
  if (description_) description_->clear();
}

// One notice may name both catalogues; the editor's own table is handled before the producers.
void CatalogueEditorFrame::CataloguesChanged(unsigned catalogues) {
  if (catalogues & catalogue_edit::Bit(catalogue_)) FileReplaced();
  if (catalogues & catalogue_edit::Bit(catalogue_edit::Catalogue::Producer)) ProducersChanged();
}

// Does nothing before the widgets exist or without a list. The selected entry's id and text are
// read before the list is refilled, or emptied when the table has no rows.
void CatalogueEditorFrame::FileReplaced() {
  if (!WidgetsBuilt() || !list_) return;
  const int selectedIndex = SelectedIndex();
  const std::string selected = ListedId(selectedIndex);
  const QString selectedText = selectedIndex >= 0 ? list_->item(selectedIndex)->text() : QString();
  if (TableLoaded()) {
    FillList();
  } else {
    list_->clear();
  }
  // The record selected before, found by its id; an id that now lists another text (an update
  // numbers the records anew) names another record, and is no selection.
  SelectListedId(selected);
  const int reselected = SelectedIndex();
  // For example, the entry with id 4 showed "A"; if id 4 now lists "B", the reselected entry is
  // deselected.
  if (reselected >= 0 && list_->item(reselected)->text() != selectedText) list_->clearSelection();
  // The fields keep their texts; a record gone from the table is no longer the one they show (this
  // editor's own delete empties them after its act).
  if (!ownAct_ && !shownId_.empty() &&
      catalogue_edit::RowOfId(Catalogues.*parameters_.table, -1, shownId_) < 0)
    shownId_.clear();
}

// A table with no rows counts as not loaded.
bool CatalogueEditorFrame::TableLoaded() const {
  return !(Catalogues.*parameters_.table).Rows.empty();
}

// Each entry keeps its record's id, by which a change or a delete finds the record again.
void CatalogueEditorFrame::AddListItem(const std::string& text, const std::string& id,
                                       bool vendor) {
  auto* item = new QListWidgetItem(QString::fromStdString(text));
  item->setData(kIdRole, QString::fromStdString(id));
  // Records whose flag marks them as vendor entries are drawn grey and italic.
  if (vendor) {
    item->setForeground(QColor(128, 128, 128));
    QFont font = list_->font();
    font.setItalic(true);
    item->setFont(font);
  }
  list_->addItem(item);
}

// Lists at most RowCount rows and never past the stored rows. Column 0 gives the id and listColumn
// the text; a flag of exactly 1 in flagColumn marks a vendor record, and a missing flag column
// draws the record as the user's.
void CatalogueEditorFrame::FillList() {
  list_->clear();
  const CCatalogueTable& table = Catalogues.*parameters_.table;
  const int rows = std::min(table.RowCount, static_cast<int>(table.Rows.size()));
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string>& record = table.Rows[size_t(row)];
    // A record without the listed column ends the list there.
    if (record.size() <= size_t(parameters_.listColumn)) break;
    bool vendor = false;
    if (record.size() > size_t(parameters_.flagColumn)) {
      try {
        vendor = ReadInt(record[size_t(parameters_.flagColumn)]) == 1;
      } catch (const NumberConversionError&) {
        // a flag that is no number draws the record as the user's
      }
    }
    AddListItem(record[size_t(parameters_.listColumn)], record[0], vendor);
  }
}

// Producers come from the producer lists, at most RowCount of them, each named by its column 1
// (empty when the row is shorter). No entry stays selected, and an editable combo gets back the
// text typed before the refill.
void CatalogueEditorFrame::FillProducerCombo() {
  if (!producers_) return;
  const CCatalogues& catalogues = Catalogues;
  const QString text = producers_->currentText();
  producers_->clear();
  const int count = std::min<int>(catalogues.ProducerCatalogue.RowCount,
                                  static_cast<int>(catalogues.ProducerLists.size()));
  for (int j = 0; j < count; ++j) {
    const auto& producer = catalogues.ProducerLists[j];
    producers_->addItem(QString::fromStdString(producer.size() > 1 ? producer[1] : ""));
  }
  producers_->setCurrentIndex(-1);
  if (producers_->isEditable()) producers_->setEditText(text);
}

void CatalogueEditorFrame::SetCounter(int charactersLeft) {
  if (counter_) counter_->setText(QString::fromStdString(General15(charactersLeft)));
}

// Counts characters the way the limit does: with the limit at 255, ten typed characters leave 245,
// and a longer text the program showed gives a negative number.
void CatalogueEditorFrame::OpisChange() {
  SetCounter(kDescriptionLength - DescriptionLimit::Length(description_->toPlainText()));
}

// ---------------------------------------------------------------- the commands

namespace {

// A grid field reads its own cell; a control of any other type reads as empty.
QString ControlText(const CatalogueEditorFrame::Field& field) {
  const QWidget* control = field.control;
  if (auto* grid = qobject_cast<const QTableWidget*>(control))
    return platform::Cell(grid, field.cellColumn, field.cellRow);
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
  return {};
}

// An editable combo takes any text; a fixed one selects a matching entry and otherwise stays as it
// was. The memo goes through DescriptionLimit::Show, so a record's description is shown whole even
// past the limit.
void SetControlText(const CatalogueEditorFrame::Field& field, const QString& text) {
  QWidget* control = field.control;
  if (auto* grid = qobject_cast<QTableWidget*>(control)) {
    platform::SetCell(grid, field.cellColumn, field.cellRow, text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->isEditable()) {
      combo->setEditText(text);
    } else {
      combo->setCurrentText(text);
    }
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    DescriptionLimit::Show(memo, text);
  }
}

}  // namespace

// Numbers the controls from column 1, required before optional: required {A, B} and optional {C}
// give columns 1, 2 and 3, with only column 3 optional. Column 0 is left for the record id.
std::vector<CatalogueEditorFrame::Field> CatalogueEditorFrame::InColumnOrder(
    std::initializer_list<QWidget*> required, std::initializer_list<QWidget*> optional) {
  std::vector<Field> fields;
  for (QWidget* control : required) fields.push_back({int(fields.size()) + 1, control, true});
  for (QWidget* control : optional) fields.push_back({int(fields.size()) + 1, control, false});
  return fields;
}

// The cleared controls are what ClearFields empties; the numeric edits get the decimal key filter
// once, at binding.
void CatalogueEditorFrame::BindFields(std::vector<Field> fields,
                                      std::vector<QWidget*> clearedControls,
                                      std::vector<QLineEdit*> numericEdits) {
  fields_ = std::move(fields);
  cleared_ = std::move(clearedControls);
  for (QLineEdit* edit : numericEdits)
    economics::InstallKeyFilter(edit, economics::KeyRule::Decimal);
}

// QComboBox::activated fires only on a user's choice, so filling or setting the combo from code
// copies no producer data.
void CatalogueEditorFrame::BindProducerTargets(QLineEdit* webPage, QPlainTextEdit* description) {
  producerWebPage_ = webPage;
  producerDescription_ = description;
  if (producers_) {
    platform::Connect(producers_, &QComboBox::activated, this,
                      [this](int index) { ProducerSelected(index); });
  }
}

// Null buttons are skipped; a double click shows the list's current row.
void CatalogueEditorFrame::BindButtons(QPushButton* add, QPushButton* change, QPushButton* remove,
                                       QPushButton* clear) {
  if (add) platform::Connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
  if (change) platform::Connect(change, &QPushButton::clicked, this, [this] { ChangeSelected(); });
  if (remove) platform::Connect(remove, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  if (clear) platform::Connect(clear, &QPushButton::clicked, this, [this] { ClearFields(); });
  if (list_) {
    platform::Connect(list_, &QListWidget::itemDoubleClicked, this,
                      [this] { ShowRow(list_->currentRow()); });
  }
}

void CatalogueEditorFrame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

QString CatalogueEditorFrame::DeleteQuestion() const {
  return QString::fromUtf8("Czy na pewno chcesz usunąć\nwybrany sprzęt z programu ?");
}

// Keeps only the file's last path part, e.g. "Dane/pompy.xml" gives "pompy.xml", for the
// unreadable-file message.
QString CatalogueEditorFrame::FileBaseName() const {
  return QString::fromStdString(std::filesystem::path(parameters_.fileName).filename().string());
}

// An empty text shows no box. With a column set, focus goes to the first field bound to it, and
// its cell is made current when it is a grid cell; a column that no field has only shows the box.
void CatalogueEditorFrame::ShowRefusal(const catalogue_edit::Refusal& refusal) {
  if (refusal.text.empty()) return;
  platform::MessageBox(QString::fromStdString(refusal.text), RefusalCaption(refusal.box),
                       refusal.warningIcon ? platform::Icon::Warning : platform::Icon::None);
  if (refusal.column < 0) return;
  for (const Field& field : fields_) {
    if (field.column != refusal.column) continue;
    if (auto* grid = qobject_cast<QTableWidget*>(field.control))
      grid->setCurrentCell(field.cellRow, field.cellColumn);
    field.control->setFocus();
    return;
  }
}

catalogue_edit::Typed CatalogueEditorFrame::TypedFields() const {
  // There is one slot per column 1 to flagColumn − 1, with column c in slot c − 1. With flagColumn
  // 10 there are nine slots, and a field bound past column 9 is left out.
  catalogue_edit::Typed typed(size_t(std::max(parameters_.flagColumn - 1, 0)));
  for (const Field& field : fields_)
    if (field.column >= 1 && size_t(field.column) <= typed.size())
      typed[size_t(field.column - 1)] = ControlText(field).toStdString();
  return typed;
}

template <class Fn>
catalogue_edit::Result CatalogueEditorFrame::Own(Fn act) {
  // The flag is raised for the act alone and restored however the act ends, so a FileReplaced run
  // during the act keeps the shown id.
  const QScopedValueRollback<bool> own(ownAct_, true);
  return act();
}

void CatalogueEditorFrame::AddRow() {
  BuildWidgets();
  const catalogue_edit::Typed typed = TypedFields();
  const catalogue_edit::Result result = Own([&] { return acts::AddRecord(catalogue_, typed); });
  // A refused record changes neither the fields nor the shown id.
  if (!result) return ShowRefusal(*result.refusal);
  // The fields keep their texts, the new record's, which the list selects.
  shownId_ = result.id;
  SelectListedId(result.id);
}

// The first selected entry's index, or -1 without a list or selection.
int CatalogueEditorFrame::SelectedIndex() const {
  if (!list_) return -1;
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

// Acts on the selected entry, which need not be the record the fields show. The subclass's changed
// cells are taken before the act, and a refusal leaves the fields, selection and shown id
// unchanged.
void CatalogueEditorFrame::ChangeSelected() {
  BuildWidgets();
  const int index = SelectedIndex();
  if (index < 0) return;
  const std::string id = ListedId(index);
  const catalogue_edit::Typed typed = TypedFields();
  const std::vector<catalogue_edit::ThicknessCell> cells = ChangedCells(id);
  const catalogue_edit::Result result =
      Own([&] { return acts::ChangeRecord(catalogue_, id, index, typed, cells); });
  if (!result) return ShowRefusal(*result.refusal);
  shownId_ = id;
  SelectListedId(id);
  RecordChanged(id);
}

void CatalogueEditorFrame::DeleteSelected() {
  BuildWidgets();
  const int index = SelectedIndex();
  if (index < 0) return;
  const std::string id = ListedId(index);
  // A record still in use is refused before any question is asked; only a confirmed "Yes" reaches
  // the delete.
  if (auto refusal = catalogue_edit::InUse(Catalogues, Engine, catalogue_, id, index))
    return ShowRefusal(*refusal);
  if (platform::MessageBox(DeleteQuestion(), "Pytanie", platform::Icon::Question,
                           platform::Buttons::YesNo) != platform::Answer::Yes) {
    return;
  }
  const catalogue_edit::Result result =
      Own([&] { return acts::DeleteRecord(catalogue_, id, index); });
  if (!result) return ShowRefusal(*result.refusal);
  RecordDeleted(id);
}

void CatalogueEditorFrame::RecordDeleted(const std::string& id) {
  // Without a shown record there is nothing to empty or reselect.
  if (shownId_.empty()) return;
  if (id == shownId_) {
    EmptyShownRecord();
  } else {
    SelectListedId(shownId_);  // "Zmień" then acts on what the fields show
  }
}

// Empty for a missing list, a negative index or one past the end.
std::string CatalogueEditorFrame::ListedId(int index) const {
  const QListWidgetItem* item = list_ && index >= 0 ? list_->item(index) : nullptr;
  return item ? item->data(kIdRole).toString().toStdString() : std::string();
}

// An empty or unlisted id clears the selection; a found one becomes the current, selected row.
void CatalogueEditorFrame::SelectListedId(const std::string& id) {
  if (!list_) return;
  if (!id.empty()) {
    for (int i = 0; i < list_->count(); ++i) {
      if (ListedId(i) == id) {
        list_->setCurrentRow(i);
        return;
      }
    }
  }
  list_->clearSelection();
}

void CatalogueEditorFrame::EmptyShownRecord() {
  for (const Field& field : fields_) {
    // Combos other than the producer combo keep their choice, so Tak/Nie choices survive; every
    // other field, grid cells included, is emptied.
    if (qobject_cast<QComboBox*>(field.control) && field.control != producers_) continue;
    SetControlText(field, QString());
  }
  shownId_.clear();
}

// The record as the table, which follows the file, holds it now, found by the entry's id.
void CatalogueEditorFrame::ShowRow(int index) {
  BuildWidgets();
  const int row = ListedRow(index);
  // A row not found, or a record too short, gives the file message and leaves shownId_ as it was,
  // though fields before the short column have already been overwritten.
  if (!ShowRecord(row)) return ReportUnreadable();
  shownId_ = ListedId(index);
}

// Returns -1 without a list or for an index outside it.
int CatalogueEditorFrame::ListedRow(int index) const {
  if (!list_ || index < 0 || index >= list_->count()) return -1;
  return catalogue_edit::RowOfId(Catalogues.*parameters_.table, index, ListedId(index));
}

// Field columns index the record directly; column 0, the id, is shown by no field.
bool CatalogueEditorFrame::ShowRecord(int row) {
  const CCatalogueTable& table = Catalogues.*parameters_.table;
  if (row < 0 || row >= static_cast<int>(table.Rows.size())) return false;
  const std::vector<std::string>& record = table.Rows[size_t(row)];
  for (const Field& field : fields_) {
    if (size_t(field.column) >= record.size()) return false;  // the fields so far keep their texts
    SetControlText(field, QString::fromStdString(record[size_t(field.column)]));
  }
  return true;
}

void CatalogueEditorFrame::ReportUnreadable() const {
  platform::MessageBox(QString::fromUtf8("Nie udało się wczytać pliku ") + FileBaseName(), "UWAGA",
                       platform::Icon::Warning);
}

void CatalogueEditorFrame::ClearFields() {
  BuildWidgets();
  // Only the controls given as cleared are emptied, so anything left out, such as the producer
  // combo, keeps its text.
  for (QWidget* control : cleared_) SetControlText({0, control, false}, QString());
  ForgetShownRecord();
}

// The chosen name is looked up again in the producer catalogue. Its column 2 fills the web page
// and column 3 the description, shown whole; a row too short for a column leaves that target
// unchanged.
void CatalogueEditorFrame::ProducerSelected(int index) {
  BuildWidgets();
  if (!producers_ || index < 0 || index >= producers_->count()) return;
  const std::vector<std::string>* producer =
      FindProducer(Catalogues, producers_->itemText(index).toStdString());
  if (!producer) return;  // deleted since the combo was filled
  if (producerWebPage_ && producer->size() > 2)
    producerWebPage_->setText(QString::fromStdString((*producer)[2]));
  if (producerDescription_ && producer->size() > 3)
    DescriptionLimit::Show(producerDescription_, QString::fromStdString((*producer)[3]));
}

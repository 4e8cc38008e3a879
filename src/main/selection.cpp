#include "main/selection.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QVariant>
#include <algorithm>

#include "app/windows.h"
#include "engine/catalogue_edit.h"
#include "engine/choices.h"
#include "engine/payback.h"
#include "engine/vindargast2.h"
#include "main/status_text.h"
#include "online/DMVindargast.h"
#include "online/producent.h"
#include "platform/cellgrid_qt.h"
#include "platform/gridcell.h"
#include "platform/guard.h"
#include "platform/keyboard_use.h"
#include "platform/number_format.h"
#include "platform/opening.h"
#include "platform/plain_text.h"
#include "platform/system.h"
#include "project/acts.h"
#include "project/design_notice.h"

platform::MessageBoxWarningNotifier TSelectionWindow::Notifier;

std::vector<SummaryLine> DeviceSummary(const CVindargast2& design) {
  const auto text = [](const std::string& shown) { return QString::fromStdString(shown); };
  // The second tank's capacity once the design has one (the main window shows it with two tanks
  // only, so a change of the scheme needs no new text).
  const bool secondTank = !design.SelectedTank2->Model.empty();
  return {
      {"Label61", text(design.SelectedCollector->Model)},
      {"Label62", text(GeneralText(design.CollectorK1, 4, 2))},
      // One significant digit asked for, two given: a k2 of 0.0147 shows as 0.015.
      {"Label63", text(GeneralText(design.CollectorK2, 2, 3))},
      {"Label66", text(design.SelectedTank->Model)},
      {"Label67", text(General15(design.SelectedTank->PojemnoscZasobnika))},
      {"Label64",
       secondTank ? text(General15(design.SelectedTank2->PojemnoscZasobnika)) : QString()},
      {"Label70", text(design.SelectedController->Model)},
      {"Label71", text(design.SelectedInsulation->Model)},
      {"Label72", text(GeneralText(design.SelectedInsulation->Lambda, 2, 4))},
      {"Label73", text(design.SelectedVessel->Model)},
      {"Label75", text(General15(design.SelectedVessel->Pojemnosc))},
      {"Label77", text(design.SelectedPump->Model)},
  };
}

TSelectionWindow::TSelectionWindow(QWidget* parent) : QDialog(parent) {
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects, unsigned catalogues) {
                      // The device catalogues and the insulation's thicknesses are what a
                      // selection window lists.
                      const unsigned shown =
                          catalogue_edit::kDeviceCatalogues |
                          catalogue_edit::Bit(catalogue_edit::Catalogue::Thickness);
                      if ((aspects & project::kCatalogues) && (catalogues & shown))
                        CataloguesReplaced();
                    });
}

void TSelectionWindow::setVisible(bool visible) {
  if (visible && buildWidgets_) buildWidgets_();
  QDialog::setVisible(visible);
}

void TSelectionWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TSelectionWindow::CataloguesReplaced() {
  if (isVisible()) platform::RunGuarded([this] { FormShow(); });
}

bool TSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
  // A link label laid out anew shortens its address to its new width.
  if (event->type() == QEvent::Resize && linkHandlers_.count(watched)) {
    auto* label = static_cast<QLabel*>(watched);
    const QVariant link = label->property("link");
    if (link.isValid()) ShowLink(label, link.toString());
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    auto found = linkHandlers_.find(watched);
    if (found != linkHandlers_.end()) {
      platform::RunGuarded(found->second);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TSelectionWindow::SetUpGrid(QTableWidget* grid, std::initializer_list<int> widths,
                                 std::initializer_list<const char*> captions) {
  int col = 0;
  for (int width : widths) grid->setColumnWidth(col++, width);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(18);
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowHeight(row, 18);
  int row = 0;
  for (const char* caption : captions) platform::SetCell(grid, 0, row++, caption);
  PaintOddRowsBlue(grid);
}

void TSelectionWindow::PaintOddRowsBlue(QTableWidget* grid) {
  PaintCells(grid, OddRows(kLightBlue));
}

void TSelectionWindow::FillCombo(const DevicePanel& panel) {
  panel.combo->clear();
  const int rows = Rows(panel);
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string>& cells = panel.table->Rows[size_t(row)];
    panel.combo->addItem(size_t(panel.comboColumn) < cells.size()
                             ? QString::fromStdString(cells[size_t(panel.comboColumn)])
                             : QString());
  }
  panel.combo->setCurrentIndex(-1);
  panel.combo->setEditText(QString());
}

int TSelectionWindow::Rows(const DevicePanel& panel) {
  return std::max(0, std::min(panel.table->RowCount, int(panel.table->Rows.size())));
}

bool TSelectionWindow::Listed(const DevicePanel& panel, int row) {
  return row >= 0 && row < Rows(panel) && !panel.table->Rows[size_t(row)].empty();
}

void TSelectionWindow::ShowDevice(const DevicePanel& panel, const CUrzadzenie& device) {
  platform::TableCellGrid grid(panel.grid);
  device.ShowInGrid(grid, DotFormatSettings);
  for (size_t link = 0; link < panel.linkLabels.size() && link < panel.linkTexts.size(); ++link)
    ShowLink(panel.linkLabels[link], QString::fromStdString(panel.linkTexts[link](device)));
  panel.memo->setPlainText(QString::fromStdString(device.Opis));
}

void TSelectionWindow::ShowEngineDevice(const DevicePanel& panel) {
  ShowDevice(panel, *panel.device);
  panel.combo->setCurrentIndex(-1);
  panel.combo->setEditText(QString::fromStdString(panel.device->Model));
}

bool TSelectionWindow::ShowsEngineDevices() {
  return Engine.ProjectLoaded == 1 || Engine.SetPriceMode == 1;
}

void TSelectionWindow::PrepareCombo(QComboBox* combo, const char* invitation) {
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->lineEdit()->setReadOnly(true);
  // The text is shown, never typed: a shown model that matches an entry is no choice of it (Qt
  // would activate that entry when the edit loses the focus, and the window would take the
  // catalogue's row in place of the design's device).
  QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
  combo->setCurrentIndex(-1);
  combo->setEditText(QString::fromUtf8(invitation));
}

bool TSelectionWindow::CreatePanel(const DevicePanel& panel, int row) {
  const bool listed = row >= 0 && row < Rows(panel);
  // The combo shows the entry taken now, whatever the table holds by the build.
  QString text;
  if (listed) {
    const std::vector<std::string>& cells = panel.table->Rows[size_t(row)];
    if (size_t(panel.comboColumn) < cells.size())
      text = QString::fromStdString(cells[size_t(panel.comboColumn)]);
  }
  Later([&panel, listed, row, text] {
    FillCombo(panel);
    if (!listed) return;
    panel.combo->setCurrentIndex(row);
    if (panel.combo->currentText() != text) panel.combo->setEditText(text);
  });
  if (!Listed(panel, row)) return false;
  Later([&panel, shown = panel.copy()] { ShowDevice(panel, *shown); });
  return true;
}

int TSelectionWindow::PickedRow(const DevicePanel& panel) {
  const int row = panel.combo->currentIndex();
  return row >= 0 && row < Rows(panel) ? row : -1;
}

bool TSelectionWindow::ChooseCostDevice(const DevicePanel& panel, acts::Device device) {
  const int row = PickedRow(panel);
  if (row < 0 || !acts::PickDevice(device, row, Notifier)) return false;
  ShowDevice(panel, *panel.device);
  return true;
}

void TSelectionWindow::ShowPanel(const DevicePanel& panel, bool showDevice) {
  FillCombo(panel);
  if (ShowsEngineDevices() && showDevice) ShowEngineDevice(panel);
}

void TSelectionWindow::ShowEditor(QDialog* editor, bool modal) {
  // A window shown without modality under this modal one could not be used until this one
  // closed, so it is stacked above it instead.
  if (modal || isModal()) {
    editor->exec();
  } else {
    editor->show();
    editor->raise();
  }
}

void TSelectionWindow::SetStatusText(const QString& text) {
  status_text::Show(0, text);
}

void TSelectionWindow::ConnectLink(QLabel* label, std::function<void()> handler, bool handCursor) {
  linkHandlers_[label] = std::move(handler);
  label->installEventFilter(this);
  platform::KeyboardUse::MakePressable(label);
  if (!label->property("linkStyle").isValid()) label->setProperty("linkStyle", label->styleSheet());
  label->setProperty("handCursor", handCursor);
  StyleLink(label, label->text());
}

void TSelectionWindow::StyleLink(QLabel* label, const QString& link) {
  if (!label->property("linkStyle").isValid()) return;  // no link of a window
  // "brak" is the catalogue's word for no address: nothing to click.
  const bool address = !link.isEmpty() && link != "brak";
  label->setStyleSheet(address ? label->property("linkStyle").toString() : QString());
  label->setCursor(address && label->property("handCursor").toBool() ? Qt::PointingHandCursor
                                                                     : Qt::ArrowCursor);
}

void TSelectionWindow::ShowLink(QLabel* label, const QString& link) {
  // An address wider than its label is shortened in its middle, whole in the tool tip; a click
  // opens the whole address. A label of more lines breaks the address after its "/", "." and "-"
  // (it has no blanks) and shortens only what its lines cannot hold.
  label->setProperty("link", link);
  const QFontMetrics metrics = label->fontMetrics();
  const int width = label->contentsRect().width();
  const int lines = label->wordWrap() ? std::max(1, label->height() / metrics.lineSpacing()) : 1;
  QString shown = metrics.elidedText(link, Qt::ElideMiddle, width);
  if (lines > 1 && metrics.horizontalAdvance(link) > width) {
    QString breakable;
    for (const QChar c : link) {
      breakable += c;
      if (c == '/' || c == '.' || c == '-' || c == '_') breakable += QChar(0x200B);
    }
    const auto fits = [&](const QString& text) {
      const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
      return needed.width() <= width && needed.height() <= label->contentsRect().height();
    };
    shown = breakable;
    // Shortened a character at a time from its middle until its lines hold it.
    for (int room = width * lines; !fits(shown) && room > width; room -= metrics.averageCharWidth())
      shown = metrics.elidedText(link, Qt::ElideMiddle, room);
    if (!fits(shown)) shown = metrics.elidedText(link, Qt::ElideMiddle, width);
  }
  platform::ShowPlain(label, shown);
  label->setProperty("linkShown", shown);
  StyleLink(label, link);
  label->setToolTip(QString(shown).remove(QChar(0x200B)) == link ? QString() : link);
}

void TSelectionWindow::OpenLink(const QLabel* label) {
  // A shortened address stands whole in the tool tip; any other text is the address itself.
  const QVariant link = label->property("link");
  const bool shortened = link.isValid() && label->text() == label->property("linkShown");
  const QString text = shortened ? link.toString() : label->text();
  if (text.isEmpty() || text == "brak") return;
  platform::ShellOpen(text);
}

void TSelectionWindow::ShowProducers() {
  try {
    if (!DM) throw DatabaseError("no data module");
    DM->SetConnected(true);
    WinProducenci->exec();
  } catch (...) {
    platform::PlainBox(
        "Nieudane połączenie z bazą! Prawdopodobnie nie masz połączenia z Internetem ");
  }
}

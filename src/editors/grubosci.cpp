/*
 * Adds or reprices a row of the insulation-thickness catalogue. The form is built only when the
 * window is first shown, or when the insulation catalogue changes after it was built. The kind
 * combo is refilled from the run's insulation table at every opening. The Add button gathers the
 * typed texts and their labels, hands them to acts::PriceThickness, and shows any refusal it
 * returns.
 */
#include "editors/grubosci.h"

#include <algorithm>
#include <optional>

#include "economics/edit_filters.h"
#include "editors/editor_frame.h"
#include "engine/catalogue.h"
#include "engine/catalogue_edit.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/catalogue_acts.h"
#include "project/design_notice.h"

namespace {

// Shows the refusal's text in a warning box whose caption comes from the refusal's box.
void Notice(const catalogue_edit::Refusal& refusal) {
  platform::MessageBox(QString::fromStdString(refusal.text), RefusalCaption(refusal.box),
                       platform::Icon::Warning);
}

}  // namespace

TWinGrubosci::TWinGrubosci(QWidget* parent) : QDialog(parent) {
  // Nothing else of this window is needed before the user opens it.
  ui.Defer([this] { BuildForm(); });
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects, unsigned catalogues) {
                      // Both the catalogues aspect and the insulation bit must be set.
                      // FileReplaced itself does nothing until the form is built.
                      if ((aspects & project::kCatalogues) &&
                          (catalogues & catalogue_edit::Bit(catalogue_edit::Catalogue::Insulation)))
                        FileReplaced();
                    });
}

void TWinGrubosci::setVisible(bool visible) {
  // Building before showing lets the showEvent's FormShow find the combos.
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinGrubosci::BuildForm() {
  ui.form().setupUi(this);
  economics::InstallKeyFilter(ui().Edit1, economics::KeyRule::Decimal);
  platform::Connect(ui().btbDodaj, &QPushButton::clicked, this, &TWinGrubosci::btbDodajClick);
  connect(ui().BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinGrubosci::FormCreate() {
  FillKinds();
  ui().ComboBox1->setCurrentIndex(0);
  ui().ComboBox2->setCurrentIndex(0);
  ui().ComboBox3->setCurrentIndex(0);
}

void TWinGrubosci::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

// The kinds are listed afresh at every showing, whatever the catalogues-changed flag says: an item
// must never stand for a kind that was added, deleted or moved since the last list.
void TWinGrubosci::FormShow() {
  FillKinds();
  // With no current item, ChosenKind finds no kind unless one is named exactly like this prompt,
  // so an untouched choice reaches PriceThickness as no kind.
  ui().ComboBox1->setCurrentIndex(-1);
  ui().ComboBox1->setEditText(QString::fromUtf8("Wybierz izolację"));
}

void TWinGrubosci::FillKinds() {
  ui().ComboBox1->clear();
  const CCatalogueTable& insulation = Catalogues.InsulationCatalogue;
  // Reads no row past either the table's row count or the rows it stores.
  const int rows = std::min(insulation.RowCount, static_cast<int>(insulation.Rows.size()));
  for (int row = 0; row < rows; ++row) {
    const std::vector<std::string>& kind = insulation.Rows[size_t(row)];
    // A row with fewer than five columns has no name in column 4 and gets no item.
    if (kind.size() <= 4) continue;
    ui().ComboBox1->addItem(QString::fromStdString(kind[4]), QString::fromStdString(kind[0]));
  }
}

std::optional<std::string> TWinGrubosci::ChosenKind() const {
  const QComboBox* combo = ui().ComboBox1;
  const QString text = combo->currentText();
  int index = combo->currentIndex();
  // A text typed over a chosen item names the item it equals, if any.
  if (index < 0 || combo->itemText(index) != text) index = combo->findText(text, Qt::MatchExactly);
  if (index < 0) return std::nullopt;
  return combo->itemData(index).toString().toStdString();
}

void TWinGrubosci::btbDodajClick() {
  catalogue_edit::ThicknessTyped typed;
  typed.kindId = ChosenKind();
  typed.diameter = ui().ComboBox3->currentText().toStdString();
  typed.thickness = ui().ComboBox2->currentText().toStdString();
  typed.price = ui().Edit1->text().toStdString();
  typed.diameterLabel = ui().lblComboBox3->text().toStdString();
  typed.thicknessLabel = ui().lblComboBox2->text().toStdString();
  typed.priceLabel = ui().lblEdit1->text().toStdString();
  const catalogue_edit::Result result = acts::PriceThickness(typed);
  // A result that converts to true means the act was done, so there is no message to show.
  if (result) return;
  Notice(*result.refusal);
  // Only a refusal of the kind moves the focus, to the kind combo; other refusals leave it where
  // it was.
  if (result.refusal->column == catalogue_edit::kKindColumn) ui().ComboBox1->setFocus();
}

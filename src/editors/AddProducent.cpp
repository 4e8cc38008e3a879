/*
 * Builds the producer editor on the shared catalogue frame: name and web page are required columns
 * 1 and 2, and the description is optional column 3. There is no producer combo to bind, and
 * FormCreate lists the table itself instead of calling CreateFrame.
 */
#include "editors/AddProducent.h"

#include "platform/guard.h"

TWinAddProducent::TWinAddProducent(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Producer) {}

void TWinAddProducent::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().LstProducent, nullptr, ui().Opis, ui().StaticText5);
  BindFields(InColumnOrder({ui().Edit1, ui().Edit2}, {ui().Opis}),
             {ui().Edit1, ui().Edit2, ui().Opis}, {});
  BindButtons(ui().BitBtn1, ui().BitBtn2, ui().BitBtn4, ui().BitBtn5);
  connect(ui().BitBtn3, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddProducent::FormCreate() {
  ui().Opis->setPlainText("brak");
  if (TableLoaded()) FillList();
  // The counter reads 255 while the description still holds "brak".
  SetCounter(kDescriptionLength);
}

// Replaces the frame's question, which asks about equipment.
QString TWinAddProducent::DeleteQuestion() const {
  return QString::fromUtf8("Czy na pewno chcesz usunąć\ndane producenta z programu ?");
}

/*
 * Builds the storage-tank editor on the shared catalogue frame: the producer combo and Edit2 to
 * Edit12 are required columns 1 to 12, and Edit13 and the description are optional columns 13 and
 * 14. Edit4 to Edit12 get the decimal key filter.
 */
#include "editors/AddZasobnik.h"

#include "platform/guard.h"

TWinAddZasobnik::TWinAddZasobnik(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Tank) {}

void TWinAddZasobnik::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().ListBoxZasobnik, ui().ComboBox1, ui().Opis, ui().StaticText29);
  BindFields(
      InColumnOrder({ui().ComboBox1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6,
                     ui().Edit7, ui().Edit8, ui().Edit9, ui().Edit10, ui().Edit11, ui().Edit12},
                    {ui().Edit13, ui().Opis}),
      {ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7, ui().Edit8,
       ui().Edit9, ui().Edit10, ui().Edit11, ui().Edit12, ui().Edit13, ui().Opis},
      {ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7, ui().Edit8, ui().Edit9, ui().Edit10,
       ui().Edit11, ui().Edit12});
  BindProducerTargets(ui().Edit13, ui().Opis);
  // BitBtnDodaj adds, BitBtn4 changes, BitDelete deletes and BitBtn3 empties the cleared controls;
  // BitBtn2 only closes.
  BindButtons(ui().BitBtnDodaj, ui().BitBtn4, ui().BitDelete, ui().BitBtn3);
  connect(ui().BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddZasobnik::FormCreate() {
  CreateFrame();
  SetCounter(kDescriptionLength);
}

// The description keeps its text between openings.
void TWinAddZasobnik::FormShow() {
  FillProducerCombo();
  // Edit13, the producer's web page, is emptied along with the values before the shown record is
  // forgotten.
  for (QLineEdit* edit :
       {ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7, ui().Edit8,
        ui().Edit9, ui().Edit10, ui().Edit11, ui().Edit12, ui().Edit13})
    edit->clear();
  ForgetShownRecord();
}

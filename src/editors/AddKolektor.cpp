/*
 * Builds the solar-collector editor on the shared catalogue frame. BuildForm sets up the designed
 * form, binds the list, producer combo, description and counter, maps each control to its
 * catalogue column and wires the buttons. It then runs FormCreate, which fills the list and
 * producers when the table is loaded. Each showing refreshes the producers and empties the cleared
 * fields.
 */
#include "editors/AddKolektor.h"

#include "platform/guard.h"

TWinAddKolektor::TWinAddKolektor(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Collector) {}

void TWinAddKolektor::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().LstKolektory, ui().ComboBox1, ui().Opis, ui().StaticText25);
  // The certificate and test-result links follow the description.
  BindFields(
      InColumnOrder({ui().ComboBox1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6,
                     ui().Edit7, ui().Edit8, ui().Edit9, ui().Edit10, ui().Edit11},
                    {ui().Edit12, ui().Opis, ui().Edit1, ui().Edit13}),
      {ui().Edit1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7,
       ui().Edit8, ui().Edit9, ui().Edit10, ui().Edit11, ui().Edit12, ui().Edit13, ui().Opis},
      {ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7, ui().Edit8, ui().Edit9, ui().Edit10,
       ui().Edit11});
  BindProducerTargets(ui().Edit12, ui().Opis);
  // The buttons go in add, change, delete, clear order: BtnDelete deletes and BitBtn4 empties the
  // cleared controls, while BitBtn2 only closes.
  BindButtons(ui().BitBtn1, ui().BitBtn3, ui().BtnDelete, ui().BitBtn4);
  connect(ui().BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddKolektor::FormCreate() {
  CreateFrame();
  SetCounter(kDescriptionLength);
}

void TWinAddKolektor::FormShow() {
  FillProducerCombo();
  ClearFields();
}

/*
 * Builds the mounting-structure editor on the shared catalogue frame, the same way as the other
 * device editors. FormCreate also sets the angle unit label and starts the wall-mounting choice on
 * its first entry.
 */
#include "editors/AddKonstrukcja.h"

#include "platform/guard.h"

TWinAddKonstrukcja::TWinAddKonstrukcja(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Structure) {}

void TWinAddKonstrukcja::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().LstKonstrukcja, ui().ComboBox1, ui().Opis, ui().Label1);
  // Columns 1 to 9 are required, with ComboBox2 as column 7; Edit8 is 10 and the description 11.
  // No edit gets the decimal key filter, and ComboBox2 is not among the cleared controls.
  BindFields(InColumnOrder({ui().ComboBox1, ui().Edit1, ui().Edit2, ui().Edit3, ui().Edit4,
                            ui().Edit5, ui().ComboBox2, ui().Edit6, ui().Edit7},
                           {ui().Edit8, ui().Opis}),
             {ui().Edit1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7,
              ui().Edit8, ui().Opis},
             {});
  BindProducerTargets(ui().Edit8, ui().Opis);
  BindButtons(ui().BitBtn2, ui().BitBtn3, ui().BitBtn5, ui().BitBtn1);
  connect(ui().BitBtn4, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddKonstrukcja::FormCreate() {
  CreateFrame();
  ui().StaticText14->setText(QString::fromUtf8("[ °]"));
  ui().ComboBox2->setCurrentIndex(0);  // "Tak"
  SetCounter(kDescriptionLength);
}

// The wall-mounting choice keeps its text between openings.
void TWinAddKonstrukcja::FormShow() {
  FillProducerCombo();
  ClearFields();
}

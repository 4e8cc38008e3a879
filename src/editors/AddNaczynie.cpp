/*
 * Builds the expansion-vessel editor on the shared catalogue frame: the producer combo and Edit2
 * to Edit7 are required columns 1 to 7, and Edit8 and the description are optional columns 8 and
 * 9.
 */
#include "editors/AddNaczynie.h"

#include "platform/guard.h"

TWinAddNaczynie::TWinAddNaczynie(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Vessel) {}

void TWinAddNaczynie::BuildForm() {
  ui.form().setupUi(this);
  BindFrame(ui().LstNaczynie, ui().ComboBox1, ui().Opis, ui().StaticText17);
  // Edit3 to Edit7 get the decimal key filter; the producer combo is not among the controls that
  // "Wyczyść" empties.
  BindFields(InColumnOrder({ui().ComboBox1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5,
                            ui().Edit6, ui().Edit7},
                           {ui().Edit8, ui().Opis}),
             {ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7, ui().Edit8,
              ui().Opis},
             {ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7});
  BindProducerTargets(ui().Edit8, ui().Opis);
  BindButtons(ui().BitBtn1, ui().BitBtn3, ui().BitBtn4, ui().BitBtn5);
  connect(ui().BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddNaczynie::FormCreate() {
  CreateFrame();
  SetCounter(kDescriptionLength);
}

void TWinAddNaczynie::FormShow() {
  FillProducerCombo();
  ClearFields();
}

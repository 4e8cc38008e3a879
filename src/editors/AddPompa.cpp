/*
 * Builds the circulation-pump editor on the shared catalogue frame: the producer combo and Edit2
 * to Edit7 are required columns 1 to 7, and Edit8, the description and Edit1 are optional columns
 * 8 to 10.
 */
#include "editors/AddPompa.h"

#include "platform/guard.h"

TWinAddPompa::TWinAddPompa(QWidget* parent)
    : CatalogueEditor(parent, catalogue_edit::Catalogue::Pump) {}

void TWinAddPompa::BuildForm() {
  ui.form().setupUi(this);
  // No counter is bound, so SetCounter and the description's counter update do nothing here, and
  // FormCreate sets none; the description still gets the character limit.
  BindFrame(ui().LstPompa, ui().ComboBox1, ui().Opis, nullptr);
  // Every value is stored as typed; the characteristic link follows the description.
  BindFields(InColumnOrder({ui().ComboBox1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5,
                            ui().Edit6, ui().Edit7},
                           {ui().Edit8, ui().Opis, ui().Edit1}),
             {ui().Edit1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6, ui().Edit7,
              ui().Edit8, ui().Opis},
             {ui().Edit3, ui().Edit5, ui().Edit7});
  BindProducerTargets(ui().Edit8, ui().Opis);
  BindButtons(ui().BitBtn1, ui().BitBtn3, ui().BitBtn4, ui().BitBtn5);
  connect(ui().BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinAddPompa::FormCreate() {
  CreateFrame();
}

// The description keeps its text between openings.
void TWinAddPompa::FormShow() {
  FillProducerCombo();
  for (QLineEdit* edit : {ui().Edit1, ui().Edit2, ui().Edit3, ui().Edit4, ui().Edit5, ui().Edit6,
                          ui().Edit7, ui().Edit8})
    edit->clear();
  ForgetShownRecord();
}

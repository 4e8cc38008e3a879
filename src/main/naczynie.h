// The expansion vessel selection window.
#pragma once

#include "main/selection.h"
#include "platform/form_ui.h"
#include "ui_naczynie.h"

// Its DevicePanel ties the combo, grid, description and one link label to Engine.SelectedVessel.
class TWinNaczynie : public TSelectionWindow {
  Q_OBJECT

 public:
  explicit TWinNaczynie(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinNaczynie> ui;

  void FormCreate();
  void ComboWyborNaczyniaSelect();
  void FormShow() override;
  void StaticText2Click() { OpenLink(ui().StaticText2); }
  void BitBtn1Click() { accept(); }
  void BitBtn2Click() { ShowProducers(); }
  void BitBtn3Click();

 private:
  void BuildForm();

  // Filled by MakePanel in the constructor, then attached to widgets by BuildForm.
  DevicePanel panel_;
};

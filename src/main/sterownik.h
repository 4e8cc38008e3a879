// The solar controller selection window.
#pragma once

#include "main/selection.h"
#include "platform/form_ui.h"
#include "ui_sterownik.h"

// Selection window for solar controllers: one DevicePanel over the controller catalogue, whose
// link label StaticText2 opens through OpenLink.
class TWinSterownik : public TSelectionWindow {
  Q_OBJECT

 public:
  explicit TWinSterownik(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinSterownik> ui;

  void FormCreate();
  void ComboWyborSterownikaSelect();
  void FormShow() override;
  void StaticText2Click() { OpenLink(ui().StaticText2); }
  void BitBtn1Click();
  void BitBtn2Click() { ShowProducers(); }
  void BitBtn3Click();

 private:
  void BuildForm();

  // The controller panel; BuildForm attaches its widgets.
  DevicePanel panel_;
};

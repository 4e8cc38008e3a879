/*
 * The expansion vessel window lists the vessel catalogue in a combo and shows the chosen vessel's
 * parameters, description and manufacturer link through a DevicePanel over Engine.SelectedVessel.
 * Construction takes catalogue row 0 into the design at once, while the widget build and grid
 * captions are deferred. A pick goes through ChooseCostDevice, and each opening shows the design's
 * vessel.
 */
#include "main/naczynie.h"

#include "app/windows.h"
#include "editors/AddNaczynie.h"
#include "engine/choices.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/guard.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "project/start_acts.h"

TWinNaczynie::TWinNaczynie(QWidget* parent) : TSelectionWindow(parent) {
  panel_ = MakePanel(Engine.SelectedVessel.get(), Catalogues.VesselCatalogue, 2,
                     {&CNaczynie::StronaProducenta});
  PutOffWidgets(ui, [this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinNaczynie::BuildForm() {
  ui.form().setupUi(this);
  PrepareCombo(ui().ComboWyborNaczynia, "         --- wybierz naczynie ----");
  panel_.Attach(ui().ComboWyborNaczynia, ui().TabelaNaczyn, ui().Opis, {ui().StaticText2});
  platform::Connect(ui().ComboWyborNaczynia, &QComboBox::activated, this,
                    &TWinNaczynie::ComboWyborNaczyniaSelect);
  ConnectButtons(this);
  ConnectLink(ui().StaticText2, [this] { StaticText2Click(); });
}

void TWinNaczynie::FormCreate() {
  Later([this] {
    SetUpGrid(ui().TabelaNaczyn, {166, 204},
              {"Producent lub dystrybutor", "Producent-Model", "Dopuszczalna temperatura pracy",
               "Dopuszczalne ciśnienie pracy", "Ciśnienie wstępne", "Pojemność", "Cena netto"});
  });
  start::TakeDevice(acts::Device::kVessel, 0, Notifier);
  CreatePanel(panel_, 0);
}

void TWinNaczynie::ComboWyborNaczyniaSelect() {
  // When nothing valid is picked or the pick is refused, the status text stays as it was.
  if (!ChooseCostDevice(panel_, acts::Device::kVessel)) return;
  SetStatusText(QString::fromStdString("Wybrano Naczynie: " + Engine.SelectedVessel->Model));
}

void TWinNaczynie::FormShow() {
  // A vessel of a project is shown whatever the sign of its id.
  ShowPanel(panel_, Engine.SelectedVessel->ID != 0);
}

void TWinNaczynie::BitBtn3Click() {
  ShowEditor(WinAddNaczynie, false);
}

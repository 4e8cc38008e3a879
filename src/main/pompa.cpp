/*
 * The circulation pump window lists the pump catalogue in a combo and shows the chosen pump's
 * parameters, description and two link labels through a DevicePanel over Engine.SelectedPump.
 * Construction takes catalogue row 0 into the design at once, while the widget build and grid
 * captions are deferred. A pick goes through ChooseCostDevice, and each opening shows the design's
 * pump when its id is positive.
 */
#include "main/pompa.h"

#include "app/windows.h"
#include "editors/AddPompa.h"
#include "engine/choices.h"
#include "engine/vindargast2.h"
#include "platform/guard.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "project/start_acts.h"

TWinPompa::TWinPompa(QWidget* parent) : TSelectionWindow(parent) {
  panel_ = MakePanel(Engine.SelectedPump.get(), Catalogues.PumpCatalogue, 2,
                     {&CPompaObiegowa::StronaProducenta, &CPompaObiegowa::Certyfikat});
  PutOffWidgets(ui, [this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinPompa::BuildForm() {
  ui.form().setupUi(this);
  PrepareCombo(ui().ComboWyborPompy, "     ---- wybierz pompę ----");
  panel_.Attach(ui().ComboWyborPompy, ui().TabelaPomp, ui().Opis,
                {ui().StaticText2, ui().StaticText4});
  platform::Connect(ui().ComboWyborPompy, &QComboBox::activated, this,
                    &TWinPompa::ComboWyborPompySelect);
  ConnectButtons(this);
  ConnectLink(ui().StaticText2, [this] { StaticText2Click(); });
  ConnectLink(ui().StaticText4, [this] { StaticText4Click(); });
}

void TWinPompa::FormCreate() {
  Later([this] {
    SetUpGrid(ui().TabelaPomp, {184, 196},
              {"Producent lub dystrybutor", "Producent-Model", "Maksymalna wysokość podnoszenia",
               "Liczba zaworów odcinających", "Ciśnienie reakcji zaworu", "Maksymalna wydajność",
               "Cena netto"});
  });
  start::TakeDevice(acts::Device::kPump, 0, Notifier);
  CreatePanel(panel_, 0);
}

void TWinPompa::ComboWyborPompySelect() {
  // A refused or empty pick leaves the status text unchanged.
  if (!ChooseCostDevice(panel_, acts::Device::kPump)) return;
  SetStatusText(QString::fromStdString("Wybrano Pompę obiegową: " + Engine.SelectedPump->Model));
}

void TWinPompa::FormShow() {
  // A pump with an id of 0 or below is not shown; the combo is still refilled.
  ShowPanel(panel_, Engine.SelectedPump->ID > 0);
}

void TWinPompa::BitBtn1Click() {
  accept();
}

void TWinPompa::BitBtn3Click() {
  // The pump editor always opens modal, whatever this window's modality.
  ShowEditor(WinAddPompa, true);
}

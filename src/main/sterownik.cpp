/*
 * Runs the solar controller selection window on the shared selection steps. The constructor
 * describes one panel over the controller catalogue and defers the form's build. Creation takes
 * catalogue row 0 into the design, then shows it. A pick goes through ChooseCostDevice before the
 * status bar names the model.
 */
#include "main/sterownik.h"

#include "app/windows.h"
#include "editors/AddSterownik.h"
#include "engine/choices.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/guard.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "project/start_acts.h"

namespace {
// The catalogue column the combo lists and the status text names.
constexpr int kModelColumn = 10;
}  // namespace

TWinSterownik::TWinSterownik(QWidget* parent) : TSelectionWindow(parent) {
  panel_ = MakePanel(Engine.SelectedController.get(), Catalogues.ControllerCatalogue, kModelColumn,
                     {&CSterownik::StronaProducenta});
  PutOffWidgets(ui, [this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinSterownik::BuildForm() {
  ui.form().setupUi(this);
  PrepareCombo(ui().ComboWyborSterownika, "  --- wybierz sterownik  ----");
  panel_.Attach(ui().ComboWyborSterownika, ui().TabelaSterownikow, ui().Opis, {ui().StaticText2});
  platform::Connect(ui().ComboWyborSterownika, &QComboBox::activated, this,
                    &TWinSterownik::ComboWyborSterownikaSelect);
  ConnectButtons(this);
  // The controller's link keeps the arrow cursor.
  ConnectLink(
      ui().StaticText2, [this] { StaticText2Click(); }, false);
}

void TWinSterownik::FormCreate() {
  // The grid setup waits for the widget build, or runs at once when the widgets exist.
  Later([this] {
    SetUpGrid(ui().TabelaSterownikow, {176, 172},
              {"Producent lub dystrybutor", "Liczba zasobników", "Zastosowanie CWUCO",
               "Programowalny próg temperatury", "Ochrona przed przegrzaniem",
               "Liczba czujników temperatury", "Liczba Obiegów", "Liczba wyjść",
               "Czujnik temperatury", "Producent-Model", "Cena netto"});
  });
  // Row 0 is taken into the design first, so CreatePanel selects and shows that same device.
  start::TakeDevice(acts::Device::kController, 0, Notifier);
  CreatePanel(panel_, 0);
}

void TWinSterownik::ComboWyborSterownikaSelect() {
  // Nothing more when ChooseCostDevice reports false.
  if (!ChooseCostDevice(panel_, acts::Device::kController)) return;
  // The model comes from the row the design now holds, Engine.ControllerIndex.
  SetStatusText(QString::fromStdString(
      "Wybrano Sterownik solarny: " +
      Catalogues.ControllerCatalogue.Rows[size_t(Engine.ControllerIndex)][kModelColumn]));
}

void TWinSterownik::FormShow() {
  // A controller with a positive ID is shown; otherwise the catalogue is only listed afresh.
  ShowPanel(panel_, Engine.SelectedController->ID > 0);
}

void TWinSterownik::BitBtn1Click() {
  accept();
}

void TWinSterownik::BitBtn3Click() {
  ShowEditor(WinAddSterownik, false);
}

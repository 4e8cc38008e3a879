/*
 * Runs the tank selection window: two device panels, one per tank, each bound to the engine's
 * selected tank and to the tank catalogue. Widget building is put off through PutOffWidgets.
 * FormCreate (run guarded) queues the grid set-up and takes the first tank. Picking in a combo
 * stores the tank through acts::PickTank, shows its data, and warns when the tank holds less than
 * Engine.RequiredVolume(). FormShow sizes the window for one or two tanks and shows the engine's
 * current devices. Row 12 of each grid always shows the required volume computed at the time of
 * showing.
 */
#include "main/zasobnik.h"

#include "app/windows.h"
#include "editors/AddZasobnik.h"
#include "engine/choices.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/guard.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "project/start_acts.h"

namespace {

const char* const kInvitation = " ---- wybierz zasobnik ----";
// Zero-based row of the required-volume cell; it matches the thirteenth grid caption.
constexpr int kRequiredVolumeRow = 12;

void TooSmallWarning() {
  platform::MessageBox("Wybrana pojemność zasobnika jest zbyt mała.\nProszę wybrać większą",
                       "Ostrzeżenie", platform::Icon::Warning);
}

}  // namespace

// Both panels show column 2 of the catalogue and link to the producer's page through
// StronaProducenta.
TWinZasobnik::TWinZasobnik(QWidget* parent) : TSelectionWindow(parent) {
  first_ = MakePanel(Engine.SelectedTank.get(), Catalogues.TankCatalogue, 2,
                     {&CZasobnik::StronaProducenta});
  second_ = MakePanel(Engine.SelectedTank2.get(), Catalogues.TankCatalogue, 2,
                      {&CZasobnik::StronaProducenta});
  PutOffWidgets(ui, [this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinZasobnik::BuildForm() {
  ui.form().setupUi(this);
  PrepareCombo(ui().ComboWyborZasobnika, kInvitation);
  PrepareCombo(ui().ComboWyborZasobnika2, kInvitation);
  first_.Attach(ui().ComboWyborZasobnika, ui().TabelaZasobnika1, ui().Opis2, {ui().StaticText2});
  second_.Attach(ui().ComboWyborZasobnika2, ui().TabelaZasobnika2, ui().Opis1, {ui().StaticText4});
  platform::Connect(ui().ComboWyborZasobnika, &QComboBox::activated, this,
                    &TWinZasobnik::ComboWyborZasobnikaSelect);
  platform::Connect(ui().ComboWyborZasobnika2, &QComboBox::activated, this,
                    &TWinZasobnik::ComboWyborZasobnika2Select);
  ConnectButtons(this);
  ConnectLink(ui().StaticText2, [this] { StaticText2Click(); });
  ConnectLink(ui().StaticText4, [this] { StaticText4Click(); });
}

void TWinZasobnik::StoreTankPrice() {
  acts::StoreTankPrice();
}

void TWinZasobnik::FormCreate() {
  // The required volume is captured when FormCreate runs, so the deferred set-up shows that value
  // even if inputs change before it runs.
  Later([this, required = Engine.RequiredVolume()] {
    ShowRequiredVolume(ui().TabelaZasobnika1, required);
    ShowRequiredVolume(ui().TabelaZasobnika2, required);
    for (QTableWidget* grid : {ui().TabelaZasobnika1, ui().TabelaZasobnika2}) {
      SetUpGrid(
          grid, {171, 233},
          {"Producent lub dystrybutor", "Producent-Model", "Rodzaj", "Pojemność Zasobnika",
           "Straty Ciśnienia", "Pojemność wymiennika solarnego", "Maksymalna temperatura wody",
           "Maksymalne Ciśnienie Pracy", "Wysokość Zasobnika", "Średnica Zasobnika",
           "Grubość Izolacji", "Cena netto", "Wymagana pojemność zasobnika"});
    }
    // The second combo is filled but shows the invitation, not a tank.
    FillCombo(second_);
    ui().ComboWyborZasobnika2->setEditText(kInvitation);
  });

  // With one tank the first tank larger than the required volume; else the row kept.
  start::TakeFirstTank(Notifier);
  CreatePanel(first_, Engine.Tank1Index);
}

void TWinZasobnik::ComboWyborZasobnikaSelect() {
  const int row = PickedRow(first_);
  // A negative row, or a pick that acts::PickTank refuses, leaves the panel, the warning and the
  // status bar unchanged.
  if (row < 0 || !acts::PickTank(false, row, Notifier)) return;
  ShowRequiredVolume(ui().TabelaZasobnika1);
  ShowDevice(first_, *first_.device);
  // The warning comes after the tank is stored, and the choice is kept; for example, a required
  // 300 l against a 250 l tank warns.
  if (Engine.SelectedTank->PojemnoscZasobnika < Engine.RequiredVolume()) TooSmallWarning();
  SetStatusText(QString::fromStdString("Wybrano zasobnik: " + Engine.SelectedTank->Model));
}

void TWinZasobnik::ComboWyborZasobnika2Select() {
  const int row = PickedRow(second_);
  if (row < 0 || !acts::PickTank(true, row, Notifier)) return;
  ShowDevice(second_, *second_.device);
  const float required = Engine.RequiredVolume();
  // With two tanks, it warns if either tank is below the requirement; for example, a required 300
  // l with tanks of 400 l and 250 l warns.
  if (required > Engine.SelectedTank->PojemnoscZasobnika ||
      required > Engine.SelectedTank2->PojemnoscZasobnika)
    TooSmallWarning();
  ShowRequiredVolume(ui().TabelaZasobnika1);
  ShowRequiredVolume(ui().TabelaZasobnika2);
}

void TWinZasobnik::FormShow() {
  // The window is 933 wide for two tanks and 460 for one; the maximum width is set first, so the
  // wider size is allowed.
  const bool twoTanks = Engine.LiczbaZasobnikow == 2;
  FillCombo(first_);
  FillCombo(second_);
  setMaximumWidth(kTwoTanksWidth);
  resize(twoTanks ? kTwoTanksWidth : kOneTankWidth, height());
  ShowRequiredVolume(ui().TabelaZasobnika1);
  if (twoTanks) ShowRequiredVolume(ui().TabelaZasobnika2);
  // Engine devices are shown only when ShowsEngineDevices() is true and the tank has a positive
  // ID; the second tank also needs two tanks.
  if (ShowsEngineDevices() && Engine.SelectedTank->ID > 0) {
    ShowEngineDevice(first_);
    if (twoTanks && Engine.SelectedTank2->ID > 0) ShowEngineDevice(second_);
  }
  ShowRequiredVolume(ui().TabelaZasobnika1);
}

void TWinZasobnik::BitBtn1Click() {
  // The dialog is accepted first, then the cost item is rewritten from the tanks as they now
  // stand.
  accept();
  StoreTankPrice();
}

void TWinZasobnik::BitBtn3Click() {
  ShowEditor(WinAddZasobnik, false);
}

void TWinZasobnik::ShowRequiredVolume(QTableWidget* grid) {
  // The volume as the design's inputs stand: the showing stores nothing.
  ShowRequiredVolume(grid, Engine.RequiredVolume());
}

void TWinZasobnik::ShowRequiredVolume(QTableWidget* grid, float required) {
  // Writes into column 1 of row 12, formatted by General15.
  platform::SetCell(grid, 1, kRequiredVolumeRow, General15(required));
}

#include "economics/kalkulatorEkologiczny.h"

#include <QShowEvent>
#include <vector>

#include "economics/edit_text.h"
#include "economics/fuel_table.h"
#include "engine/cost_compute.h"
#include "engine/design_error.h"
#include "engine/ecology.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/cellgrid_qt.h"
#include "platform/form_texts.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/cost_acts.h"
#include "project/design_notice.h"

using economics::FuelCell;

namespace {

using costs::kHeatPump;
using costs::kLastHeatingType;
using ecology::BurntFuel;
const auto FluGasFuel = ecology::FlueGasFuel;

}  // namespace

TWinKalkulatorEkologiczny::TWinKalkulatorEkologiczny(QWidget* parent) : QDialog(parent) {
  // The start gave the design the first fuel's inputs (start::StartEcologySheet); the widgets
  // wait for the window's first use, and show the design as it stands then.
  ui.Defer([this] { BuildForm(); });
  // The window follows the design, now or when the widgets are built.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects) { FollowDesign(aspects); });
}

void TWinKalkulatorEkologiczny::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinKalkulatorEkologiczny::BuildForm() {
  ui.form().setupUi(this);
  economics::FillFuelCombo(ui().ComboBox1);
  ui().ComboBox1->setCurrentIndex(-1);
  Bind();
  FormShow();
  binder_.Show();
  ShowHeldReduction();
  FollowThermalResults();
}

void TWinKalkulatorEkologiczny::FollowThermalResults() {
  if (!ui.Built()) return;
  ui().BitBtn1->setEnabled(thermal::ResultsStand(Engine));
}

std::array<TWinKalkulatorEkologiczny::Input, 13> TWinKalkulatorEkologiczny::Inputs() const {
  std::array<Input, 13> inputs{};
  for (int i = 0; i < 13; ++i) {
    const QString edit = QStringLiteral("Edit%1").arg(i + 1);
    inputs[i] = {findChild<QLineEdit*>(edit), findChild<QLabel*>(edit + QStringLiteral("Caption")),
                 findChild<QLabel*>(edit + QStringLiteral("Unit"))};
  }
  return inputs;
}

void TWinKalkulatorEkologiczny::Bind() {
  std::vector<QWidget*> inputs;
  for (int input = 0; input < ecology::kInputCount; ++input) {
    const Input row = Inputs()[size_t(input)];
    inputs.insert(inputs.end(), {row.edit, row.caption, row.unit});
    // What the user types is the design's. An input the design never had keeps the form's text.
    binder_.Text(
        row.edit,
        [input]() -> std::optional<std::string> {
          const costs::Input& value = Engine.EcologySheet.At(input);
          if (value.origin == costs::Origin::Defaults && value.text.empty()) return std::nullopt;
          return value.text;
        },
        [input](const std::string& text) { acts::TypeEcologyInput(input, text); });
  }
  binder_.List(ui().ComboBox1, {}, [this](int index) { ComboBox1Select(index); });
  // "Wprowadź emisję ręcznie ": the window's own state, which every input follows.
  binder_.Box(ui().CheckBox1, {}, {}, inputs);
  // The boiler kind of a fuel with flue-gas factors; another kind picked loads its factor set.
  const auto boiler = [this](QRadioButton* radio, bool automatic) {
    binder_.Box(
        radio,
        [this, automatic]() -> std::optional<bool> {
          if (!FluGasFuel(ChosenFuel())) return std::nullopt;
          return Engine.EcologySheet.AutomaticBoiler() == automatic;
        },
        [this, automatic](bool ticked) {
          if (ticked && Engine.EcologySheet.AutomaticBoiler() != automatic)
            LoadFactorSet(automatic);
        });
  };
  boiler(ui().RadioButton1, false);
  boiler(ui().RadioButton2, true);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this,
                    &TWinKalkulatorEkologiczny::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this,
                    &TWinKalkulatorEkologiczny::BitBtn2Click);
}

void TWinKalkulatorEkologiczny::ShowOpenedDesign() {
  if (!ui.Built()) return;
  FormShow();
  binder_.ShowAll();
}

void TWinKalkulatorEkologiczny::FollowDesign(unsigned aspects) {
  if (aspects & project::kOpened) ShowOpenedDesign();
  if (aspects & project::kResults) {
    if (!thermal::ResultsStand(Engine)) ClearResults();
    FollowThermalResults();
    // A compute that gives back the energy the reduction was computed from gives it back.
    if (ui.Built()) ShowHeldReduction();
  }
  if (!ui.Built() || !(aspects & (project::kOpened | project::kEcology | project::kCostSheet)))
    return;
  // The heating type chosen in the cost window is this window's too.
  const int32_t type = Engine.Costs.TypOgrzewania;
  if (type >= 0 && type <= kLastHeatingType && ChosenFuel() != type) {
    ShowFuel(type);
  } else {
    binder_.Show();
  }
  ShowHeldReduction();
}

void TWinKalkulatorEkologiczny::ShowHeldReduction() {
  if (const std::optional<EmissionReduction> reduction = DesignReduction(Engine)) {
    ShowReduction(*reduction);
  } else {
    platform::RestoreSetUpTexts<Ui::TWinKalkulatorEkologiczny>(
        *this, {"StaticText12", "StaticText13", "StaticText14", "StaticText15", "StaticText16",
                "StaticText17", "StaticText18", "StaticText19"});
  }
}

void TWinKalkulatorEkologiczny::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinKalkulatorEkologiczny::ShowYearlySolarEnergy() {
  const QString unit = QStringLiteral(" [kWh/rok]");
  ui().StaticText56->setText(economics::Q(General4(Engine.AnnualHotWaterSolarEnergy)) + unit);
  ui().StaticText57->setText(economics::Q(General4(Engine.AnnualHeatingSolarEnergy)) + unit);
}

void TWinKalkulatorEkologiczny::FormShow() {
  ShowYearlySolarEnergy();
  const int32_t type = Engine.Costs.TypOgrzewania;
  if (type >= 0 && type <= kLastHeatingType) {
    ui().ComboBox1->setCurrentIndex(type);
    // The boiler radios stay as they are: selecting one loads its factor set over the factors the
    // user chose.
    ApplyFuelLayout(type);
  }
  // The whole design, the input typed in last too.
  binder_.ShowAll();
}

int32_t TWinKalkulatorEkologiczny::ChosenFuel() const {
  return economics::ChosenRow(ui().ComboBox1);
}

void TWinKalkulatorEkologiczny::SetInputShown(int edit, bool shown) {
  const Input input = Inputs()[edit];
  input.edit->setVisible(shown);
  input.caption->setVisible(shown);
  input.unit->setVisible(shown);
}

void TWinKalkulatorEkologiczny::ApplyFuelLayout(int32_t type) {
  if (type < 0 || type > kLastHeatingType) return;
  const QString factorUnit = FluGasFuel(type) ? QStringLiteral("mg/m3") : QStringLiteral("mg/kWh");
  for (int edit = 2; edit <= 7; ++edit) Inputs()[edit].unit->setText(factorUnit);

  SetInputShown(0, BurntFuel(type));
  if (type == 5) {
    ui().Edit1Unit->setText(QStringLiteral("kWh/litr paliwa"));
  } else if (type == 6) {
    ui().Edit1Unit->setText(QStringLiteral("kWh/m3 paliwa"));
  } else if (BurntFuel(type)) {
    ui().Edit1Unit->setText(QStringLiteral("kWh/kg paliwa"));
  }
  ui().Edit2Caption->setText(type == 0           ? QStringLiteral("Sprawność procesu")
                             : type == kHeatPump ? QStringLiteral("COP pompy")
                                                 : QString::fromUtf8("Sprawność kotła"));
  SetInputShown(11, BurntFuel(type));   // carbon
  SetInputShown(12, BurntFuel(type));   // sulphur
  SetInputShown(8, !BurntFuel(type));   // CO2 share
  SetInputShown(9, !BurntFuel(type));   // SO2 share
  SetInputShown(10, FluGasFuel(type));  // flue-gas volume
  ui().RadioButton1->setEnabled(FluGasFuel(type));
  ui().RadioButton2->setEnabled(FluGasFuel(type));
  ui().Label2->setVisible(type == 2 || type == 3);

  // The inputs follow the box.
  ui().CheckBox1->setChecked(false);
}

void TWinKalkulatorEkologiczny::ShowFuel(int32_t type) {
  ui().ComboBox1->setCurrentIndex(type);
  if (type < 0 || type > kLastHeatingType) return;
  ApplyFuelLayout(type);
  binder_.Show();
}

void TWinKalkulatorEkologiczny::ComboBox1Select(int index) {
  if (index < 0 || index > kLastHeatingType) return;
  // The catalogue's values replace whatever the boiler radio's handler loads.
  acts::ChooseHeatingType(index, costs::HeatingChosenIn::Calculator);
  ShowFuel(index);
}

void TWinKalkulatorEkologiczny::LoadFactorSet(bool automaticBoiler) {
  const int32_t type = ChosenFuel();
  if (type < 1 || type > 4) return;
  // The design's built-in factors of the boiler kind.
  acts::ChooseBoiler(type, automaticBoiler);
}

void TWinKalkulatorEkologiczny::RadioButton1Click() {
  LoadFactorSet(false);
}

void TWinKalkulatorEkologiczny::RadioButton2Click() {
  LoadFactorSet(true);
}

void TWinKalkulatorEkologiczny::BitBtn1Click() {
  ShowYearlySolarEnergy();
  const float energy = YearlySolarEnergy(Engine);
  const int32_t type = ChosenFuel();
  if (type < 0 || type > kLastHeatingType) {
    // Nothing was computed: every result stays as it was, here and in the other windows.
    platform::MessageBox(QStringLiteral("Nie wybrano rodzaju paliwa "), QString::fromUtf8("Błąd"),
                         platform::Icon::Warning);
    return;
  }
  // Every input the fuel's layout shows takes part in its formulas: an empty one has no value
  // to count with, and every result stays as it was; so does a refused calculation.
  if (const std::optional<ecology::Refusal> refusal = acts::ComputeEcology(type, energy)) {
    QLineEdit* field = refusal->input >= 0 ? Inputs()[size_t(refusal->input)].edit : nullptr;
    if (field && Engine.EcologySheet.At(refusal->input).text.empty()) {
      platform::MessageBox(QString::fromUtf8("Nie podano wartości: ") +
                               Inputs()[size_t(refusal->input)].caption->text().trimmed() +
                               QStringLiteral(" !"),
                           QStringLiteral("Uwaga"), platform::Icon::Warning);
      field->setFocus();
      return;
    }
    if (field) field->setFocus();
    if (refusal->conversion) throw NumberConversionError(refusal->message);
    platform::MessageBox(QString::fromUtf8(refusal->message.c_str()), QStringLiteral("Komunikat"),
                         platform::Icon::Warning);
  }
}

void TWinKalkulatorEkologiczny::ShowReduction(const EmissionReduction& reduction) {
  // CO2, SO2 and the six pollutants in the order of the results window's table.
  const std::array<std::string, 8> texts = ReductionTexts(reduction);
  QLabel* const labels[8] = {ui().StaticText12, ui().StaticText13, ui().StaticText14,
                             ui().StaticText15, ui().StaticText16, ui().StaticText17,
                             ui().StaticText18, ui().StaticText19};
  for (size_t row = 0; row < 8; ++row) economics::SetText(labels[row], texts[row]);
}

void TWinKalkulatorEkologiczny::BitBtn2Click() {
  close();
}

void TWinKalkulatorEkologiczny::ClearResults() {
  // Unbuilt, the window shows nothing yet: its build shows the results and the "OBLICZ" the
  // design holds then.
  if (!ui.Built()) return;
  platform::RestoreSetUpTexts<Ui::TWinKalkulatorEkologiczny>(
      *this, {"StaticText12", "StaticText13", "StaticText14", "StaticText15", "StaticText16",
              "StaticText17", "StaticText18", "StaticText19", "StaticText56", "StaticText57"});
  ui().BitBtn1->setEnabled(false);
}

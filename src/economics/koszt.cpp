#include "economics/koszt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QVariant>
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "app/windows.h"
#include "economics/edit_filters.h"
#include "economics/edit_text.h"
#include "economics/fuel_table.h"
#include "economics/kalkulatorEkologiczny.h"
#include "engine/cost_limit.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "main/vindargast.h"
#include "platform/form_texts.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "platform/user_change.h"
#include "project/design_opened.h"
#include "report/Wyniki.h"

using economics::FuelCell;
using economics::ReadFloat;
using economics::SetText;

namespace {

// The VAT rate of the gross sum shown.
const char* const kRateOfGross = "rateOfGross";
// The tax-scale list's text while no scale is chosen.
const char* const kTaxScalePrompt = "stosowana skala podatkowa";

const char* const kGrossNote = "* do obliczeń wybrano sumę brutto";
const char* const kNetNote = "* do obliczeń wybrano sumę netto";
const char* const kTwoSubsidiesMessage = "Wykonujesz obliczenia dla dwóch dotacji jednocześnie!";
const char* const kGrowthRangeMessage =
    "Nieprawidłowy zakres danych.\nNależy wpisywać liczby większe od zera !!!";

// The heating types with fixed meanings; a longer catalogue lists further rows without them.
constexpr int32_t kLastHeatingType = 7;
constexpr int32_t kHeatPump = 7;

QString GrowthNote(bool otherThanInflation) {
  return QString::fromUtf8(otherThanInflation
                               ? "* wyniki obliczeń uwzględniają wzrost cen energii inny niż "
                                 "inflacja"
                               : "* wyniki obliczeń uwzględniają wzrost cen równy inflacji");
}

QString DiscountNote(bool discounted) {
  return QString::fromUtf8(discounted ? "* wyniki obliczeń zdyskontowane"
                                      : "* wyniki obliczeń niezdyskontowane");
}

void Notice(const char* text, const char* title) {
  platform::MessageBox(QString::fromUtf8(text), QString::fromUtf8(title), platform::Icon::Warning);
}

// general(p) of the cost and fittings windows.
std::string General(double value, int digits) {
  return GeneralText(value, digits, 2);
}

}  // namespace

TWinKoszty::TWinKoszty(QWidget* parent) : QDialog(parent) {
  // The creation sets the design now; the widgets wait for the window's first use.
  ui.Defer([this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
  // An open shows the opened design, now or when the widgets are built.
  platform::Connect(&project::DesignOpenedNotice::Instance(), &project::DesignOpenedNotice::Opened,
                    this, [this] { ShowOpenedDesign(); });
}

void TWinKoszty::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinKoszty::BuildForm() {
  ui.form().setupUi(this);
  ConnectHandlers();
  {
    // The widgets show the design as it stands now; the handlers their texts set store nothing.
    const QScopedValueRollback<bool> building(building_, true);
    economics::FillFuelCombo(ui().ComboRodzajOgrzewania, Form1->FuelCatalogue.Rows);
    ShowCostItems();
    ShowSheetInputs();
    ShowHeatingTypeOfCalculator();
    if (ui().RSumaBrutto->isChecked()) RSumaBruttoClick();  // the form's own choice, no toggle
  }
  FollowDesignBasis();
  Refresh();
  FollowHeldResults();
  // What a compute gave the design.
  FollowThermalResults();
}

void TWinKoszty::ShowOpenedDesign() {
  // An unbuilt window shows the design when it is built.
  if (!ui.Built()) return;
  ShowSheetInputs();
  ShowHeatingTypeOfCalculator();
}

void TWinKoszty::ShowSheetInputs() {
  const costs::CostSheet& sheet = Engine.Sheet;
  {
    // The sheet holds these texts already: nothing to pass back.
    const QScopedValueRollback<bool> fromFile(forwardFile_, true);
    // The gross total is the sheet's derived one, or one typed over it: the refresh shows it.
    for (const Bound& bound : BoundEdits()) {
      if (bound.field != costs::Field::GrossTotal) SetText(bound.edit, sheet.At(bound.field).text);
    }
    (sheet.NetChosen() ? ui().RSumaNetto : ui().RSumaBrutto)->setChecked(true);
    ui().ComboStawkiPodatku->setCurrentIndex(sheet.TaxScale());
    // The scale's prompt, shown while no scale is chosen.
    if (sheet.TaxScale() < 0)
      ui().ComboStawkiPodatku->setEditText(QString::fromUtf8(kTaxScalePrompt));
  }
  // Each box as the sheet has it; the loan's box computes no subsidy the user did not ask for.
  const QScopedValueRollback<bool> ticking(tickingFromCode_, true);
  for (const auto& [box, option] : BoundOptions()) box->setChecked(sheet.Ticked(option));
  // A box that kept its tick ran no handler: its edits follow it all the same.
  for (const Option& option : Options()) {
    for (QWidget* edit : option.edits) edit->setEnabled(option.box->isChecked());
  }
  SetLoanEditsEnabled(ui().CheckDotacjaNFOSIGW->isChecked());
}

std::array<QLineEdit*, 9> TWinKoszty::LoanEdits() const {
  return {ui().PowKolektorow,      ui().KosztyKwalifikowane,   ui().ProcentDotacji,
          ui().WysokoscKredytu,    ui().OprocentowanieKredytu, ui().ProwizjaKredytu,
          ui().IinneKosztyKredytu, ui().OkresKredytowania,     ui().OczekiwanieDaDotacje};
}

std::vector<TWinKoszty::Bound> TWinKoszty::BoundEdits() const {
  using costs::Field;
  return {
      {ui().Evat, Field::Vat},
      {ui().ESumaBrutto, Field::GrossTotal},
      {ui().EKosztZakupu, Field::FuelPriceGross},
      {ui().EKosztZakupuNetto, Field::FuelPriceNet},
      {ui().EWartoscOpalowa, Field::CalorificValue},
      {ui().ESprawnoscProcesu, Field::Efficiency},
      {ui().ElataEksploatacji, Field::ServiceLife},
      {ui().Einflacja, Field::Inflation},
      {ui().ERocznyWzrostCen, Field::Growth},
      {ui().EKosztUtrzInstalacji, Field::Upkeep},
      {ui().EEnergiaPompy, Field::PumpCost},
      {ui().Edyskont, Field::Discount},
      {ui().EKredyt, Field::Subsidy},
      {ui().Edit2, Field::SubsidyPercent},
      {ui().PowKolektorow, Field::CollectorArea},
      {ui().KosztyKwalifikowane, Field::EligibleCost},
      {ui().ProcentDotacji, Field::LoanPercent},
      {ui().WysokoscKredytu, Field::LoanAmount},
      {ui().OprocentowanieKredytu, Field::InterestRate},
      {ui().ProwizjaKredytu, Field::CommissionRate},
      {ui().IinneKosztyKredytu, Field::OtherLoanCosts},
      {ui().OkresKredytowania, Field::LoanMonths},
      {ui().OczekiwanieDaDotacje, Field::WaitingMonths},
  };
}

std::vector<std::pair<QCheckBox*, costs::Option>> TWinKoszty::BoundOptions() const {
  using costs::Option;
  return {{ui().CheckInflacja, Option::Inflation},     {ui().CheckWzrostCen, Option::Growth},
          {ui().CheckDyskont, Option::Discount},       {ui().npv, Option::Npv},
          {ui().CheckKosztInstalacji, Option::Upkeep}, {ui().CheckEnergiaPompy, Option::PumpCost},
          {ui().CheckKredyt, Option::Subsidy},         {ui().CheckDotacjaNFOSIGW, Option::Loan}};
}

void TWinKoszty::Forward(const Bound& bound) {
  // The sheet's own texts being shown (a refresh, an open, the build) are no typing.
  if (refreshing_ || forwardFile_ || building_) return;
  costs::CostSheet& sheet = Engine.Sheet;
  const std::string text = bound.edit->text().toStdString();
  // A text the sheet holds already (a catalogue's, written into its edit) keeps its origin; what
  // follows from it is shown.
  if (sheet.At(bound.field).text == text && bound.field != costs::Field::GrossTotal &&
      bound.field != costs::Field::EligibleCost && bound.field != costs::Field::LoanAmount) {
    Refresh();
    return;
  }
  FollowDesignBasis();
  // What the sheet derives and shows is no typing of the user's.
  if (bound.field == costs::Field::GrossTotal && text == sheet.GrossTotalText()) return;
  if ((bound.field == costs::Field::EligibleCost || bound.field == costs::Field::LoanAmount) &&
      text == sheet.LoanFigureText(bound.field))
    return;
  {
    const QScopedValueRollback<QLineEdit*> typing(typing_, bound.edit);
    sheet.Type(bound.field, text);
    Refresh();
  }
  // A user's edit tells of its change before its text reaches the sheet: the results follow the
  // sheet once it has it.
  FollowHeldResults();
}

void TWinKoszty::TakeOverWidgets() {
  if (!ui.Built()) return;
  for (const Bound& bound : BoundEdits()) Forward(bound);
  costs::CostSheet& sheet = Engine.Sheet;
  for (const auto& [box, option] : BoundOptions()) sheet.Tick(option, box->isChecked());
  if (sheet.NetChosen() != ui().RSumaNetto->isChecked())
    sheet.ChooseNet(ui().RSumaNetto->isChecked());
  sheet.ChooseTaxScale(economics::ChosenRow(ui().ComboStawkiPodatku));
}

void TWinKoszty::FollowDesignBasis() {
  Engine.Sheet.SetDesignBasis(Engine.NetTotal(), Engine.LiczbaKolektorow, Engine.CollectorArea);
}

void TWinKoszty::Refresh() {
  if (!ui.Built()) return;
  const costs::CostSheet& sheet = Engine.Sheet;
  const QScopedValueRollback<bool> refreshing(refreshing_, true);
  const auto show = [this](QLineEdit* edit, const std::string& text) {
    if (edit != typing_) SetText(edit, text);
  };
  show(ui().ESumaVat, sheet.VatText());
  show(ui().ESumaBrutto, sheet.GrossTotalText());
  // The collector area a compute gave the loan, or a file's.
  show(ui().PowKolektorow, sheet.At(costs::Field::CollectorArea).text);
  // A fuel price that follows the other (or the catalogue's gross one).
  for (const auto& [edit, field] :
       {std::pair{ui().EKosztZakupu, costs::Field::FuelPriceGross},
        std::pair{ui().EKosztZakupuNetto, costs::Field::FuelPriceNet}}) {
    if (sheet.At(field).origin == costs::Origin::Derived) show(edit, sheet.At(field).text);
  }
  // The loan's amounts for the gross total in force; none while no gross total counts. A window
  // never shown keeps the amounts its file gave (a save writes them as they were read).
  if (!isVisible() && !showing_) return;
  for (const auto& [edit, field] : {std::pair{ui().KosztyKwalifikowane, costs::Field::EligibleCost},
                                    std::pair{ui().WysokoscKredytu, costs::Field::LoanAmount}}) {
    const std::string text = sheet.LoanFigureText(field);
    if (!text.empty()) show(edit, text);
  }
}

void TWinKoszty::ShowRefusal(const costs::Refusal& refusal, const char* title) {
  QWidget* field = refusal.field == costs::Field::TaxScale
                       ? static_cast<QWidget*>(ui().ComboStawkiPodatku)
                       : nullptr;
  for (const Bound& bound : BoundEdits()) {
    if (bound.field == refusal.field) field = bound.edit;
  }
  if (field) field->setFocus();
  if (refusal.conversion) throw NumberConversionError(refusal.message);
  Notice(refusal.message.c_str(), title);
}

std::array<TWinKoszty::CostItem, 9> TWinKoszty::CostItems() const {
  return {{
      {ui().EKosztKolektora, &CVindargast2::CenaKolektory},
      {ui().EKosztZasobnika, &CVindargast2::CenaZasobnik},
      {ui().EKosztSterownika, &CVindargast2::CenaSterownik},
      {ui().EKosztNaczynia, &CVindargast2::CenaNaczynie},
      {ui().EKosztPompy, &CVindargast2::CenaPompa},
      {ui().EKosztArmatury, &CVindargast2::CenaArmatury},
      {ui().EKosztPlyn, &CVindargast2::CenaPlynu},
      {ui().EKosztMontaz, &CVindargast2::CenaMontazu},
      {ui().EKosztInne, &CVindargast2::CenaInne},
  }};
}

std::vector<TWinKoszty::Option> TWinKoszty::Options() const {
  return {
      {ui().CheckWzrostCen, {ui().ERocznyWzrostCen}},
      {ui().CheckKosztInstalacji, {ui().EKosztUtrzInstalacji}},
      {ui().CheckKredyt, {ui().EKredyt, ui().Edit2}},
      {ui().CheckEnergiaPompy, {ui().EEnergiaPompy}},
      {ui().CheckInflacja, {ui().Einflacja}},
      {ui().CheckDyskont, {ui().Edyskont}},
      {ui().npv, {}},
  };
}

void TWinKoszty::ConnectHandlers() {
  // The sheet takes what is typed before the handlers that show what follows from it.
  for (const Bound& bound : BoundEdits()) {
    platform::Connect(bound.edit, &QLineEdit::textChanged, this, [this, bound] { Forward(bound); });
  }
  for (const auto& [box, option] : BoundOptions()) {
    platform::Connect(box, &QCheckBox::toggled, this, [this, option = option](bool ticked) {
      if (!building_) Engine.Sheet.Tick(option, ticked);
    });
  }
  platform::Connect(ui().RSumaNetto, &QRadioButton::toggled, this, [this](bool net) {
    if (!building_) Engine.Sheet.ChooseNet(net);
    Refresh();
  });
  platform::Connect(ui().ComboStawkiPodatku, &QComboBox::currentIndexChanged, this, [this] {
    if (building_) return;
    Engine.Sheet.ChooseTaxScale(economics::ChosenRow(ui().ComboStawkiPodatku));
    FollowHeldResults();
  });
  for (int item = 0; item < 9; ++item) {
    QLineEdit* edit = CostItems()[item].edit;
    platform::Connect(edit, &QLineEdit::textChanged, this, [this, item] { CostItemChange(item); });
  }
  platform::Connect(ui().ESumaKoszt, &QLineEdit::textChanged, this, &TWinKoszty::ESumaKosztChange);
  platform::Connect(ui().Evat, &QLineEdit::textChanged, this, &TWinKoszty::EvatChange);
  platform::Connect(ui().RSumaBrutto, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RSumaBruttoClick();
  });
  platform::Connect(ui().RSumaNetto, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RSumaNettoClick();
  });
  const std::vector<Option> options = Options();
  for (int option = 0; option < static_cast<int>(options.size()); ++option) {
    platform::Connect(options[option].box, &QCheckBox::toggled, this,
                      [this, option] { OptionClick(option); });
  }
  platform::Connect(ui().CheckDotacjaNFOSIGW, &QCheckBox::toggled, this,
                    &TWinKoszty::CheckDotacjaNFOSIGWClick);
  platform::Connect(ui().ERocznyWzrostCen, &QLineEdit::textChanged, this,
                    &TWinKoszty::ERocznyWzrostCenChange);
  economics::OnExit(ui().ERocznyWzrostCen, [this] { ERocznyWzrostCenExit(); });
  platform::Connect(ui().Edit2, &QLineEdit::textChanged, this, &TWinKoszty::Edit2Change);
  // A pick from the list is a choice; typing into the combo's field only changes the captions.
  platform::Connect(ui().ComboRodzajOgrzewania, &QComboBox::activated, this,
                    &TWinKoszty::ComboRodzajOgrzewaniaSelect);
  platform::Connect(ui().ComboRodzajOgrzewania->lineEdit(), &QLineEdit::textEdited, this,
                    &TWinKoszty::ComboRodzajOgrzewaniaChange);
  platform::Connect(ui().ButtonDotacja, &QPushButton::clicked, this,
                    &TWinKoszty::ButtonDotacjaClick);
  // A pump cost the user types over the computed one is the design's until the next is computed:
  // the report prints it, as this window shows it.
  platform::Connect(ui().EEnergiaPompy, &QLineEdit::textEdited, this,
                    [](const QString& text) { Engine.PumpCost = money::Read(text.toStdString()); });
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinKoszty::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinKoszty::BitBtn2Click);
  // The results shown were computed from the inputs as they stood: they go when the user changes
  // one of their values, and stand again when it is back.
  platform::OnUserChange(this, [this] { FollowHeldResults(); });

  // Every edit the user types into takes only a decimal number.
  for (const CostItem& item : CostItems()) {
    economics::InstallKeyFilter(item.edit, economics::KeyRule::Decimal);
  }
  for (QLineEdit* edit : {ui().ECenaZestaw,
                          ui().ESumaKoszt,
                          ui().Evat,
                          ui().ESumaBrutto,
                          ui().ESumaVat,
                          ui().EKosztZakupu,
                          ui().EKosztZakupuNetto,
                          ui().EWartoscOpalowa,
                          ui().ESprawnoscProcesu,
                          ui().Einflacja,
                          ui().ERocznyWzrostCen,
                          ui().EKosztUtrzInstalacji,
                          ui().ElataEksploatacji,
                          ui().Edyskont,
                          ui().EKredyt,
                          ui().Edit2,
                          ui().EEnergiaPompy,
                          ui().PowKolektorow,
                          ui().KosztyKwalifikowane,
                          ui().ProcentDotacji,
                          ui().WysokoscKredytu,
                          ui().OprocentowanieKredytu,
                          ui().ProwizjaKredytu,
                          ui().IinneKosztyKredytu,
                          ui().OkresKredytowania,
                          ui().OczekiwanieDaDotacje,
                          ui().DotacjaBrutto,
                          ui().KosztyKredytu,
                          ui().PodatekDotacja,
                          ui().DotacjaNetto}) {
    economics::InstallKeyFilter(edit, economics::KeyRule::Decimal);
  }
}

void TWinKoszty::FormCreate() {
  const int32_t row = Engine.Costs.TypOgrzewania;
  Engine.Costs.FuelName = FuelCell(row, 1).toStdString();
  // Inflation counts from the start, its box ticked.
  Engine.Costs.InflationOn = 1;
  Engine.Sheet.Tick(costs::Option::Inflation, true);
  // The collectors' item as its edit will read it.
  Engine.CenaKolektory = ::ReadFloat(ShortestText(Engine.CenaKolektory));
  // The design's totals and fuel data are the row's at once.
  FollowDesignBasis();
  if (row >= 0 && static_cast<size_t>(row) < Form1->FuelCatalogue.Rows.size())
    Engine.Sheet.ChooseHeating(row, costs::FuelRowOf(Form1->FuelCatalogue.Rows[size_t(row)]));
}

void TWinKoszty::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinKoszty::ShowCostItems() {
  const std::array<CostItem, 9> items = CostItems();
  // The device items as the design holds them, in set-price mode too: the set's price replaced
  // them, and their edits must not go on showing the prices of the design before the set.
  for (int item = 0; item < 5; ++item)
    SetText(items[item].edit, ShortestText(Engine.*items[item].item));
  if (Engine.SetPriceMode != 1) {
    SetItemEditsEnabled(true);
    ui().StaticText44->hide();
    ui().StaticText45->hide();
    ui().ECenaZestaw->hide();
  } else {
    SetItemEditsEnabled(false);
    ui().StaticText44->show();
    ui().StaticText45->show();
    ui().ECenaZestaw->show();
    SetText(ui().ECenaZestaw, ShortestText(Engine.CenaZestawu));
  }
  // One text of the net total wherever it is written: an unchanged total never rewrites the
  // gross total, nor a gross total the user typed.
  SetText(ui().ESumaKoszt, money::Text(Engine.NetTotal()));
  // The edits that a change handler or "OBLICZ" stores again get texts that read back as the
  // stored floats, so that showing the window never rounds an item.
  // The fittings item is money: in zł and grosze (623.40, not 623.4) while it is whole grosze.
  const money::Amount fittings = money::OfStored(Engine.CenaArmatury);
  SetText(ui().EKosztArmatury, static_cast<float>(fittings.Zl()) == Engine.CenaArmatury
                                   ? money::Text(fittings)
                                   : ShortestText(Engine.CenaArmatury));
  SetText(ui().EKosztPlyn, ShortestText(Engine.CenaPlynu));
  SetText(ui().EKosztMontaz, ShortestText(Engine.CenaMontazu));
  SetText(ui().EKosztInne, ShortestText(Engine.CenaInne));
}

void TWinKoszty::FollowDesignCosts() {
  ShowCostItems();
  ShowEligibleCost();
}

void TWinKoszty::CostItemChanged() {
  // Unbuilt, the window shows neither sums nor results: its first showing takes the item.
  if (!ui.Built()) return;
  FollowDesignCosts();
  FollowHeldResults();
}

void TWinKoszty::ShowPumpCost() {
  // Before the compute the design has none: the edit keeps what it shows. Fittings that give no
  // pressure drop give none either: no cost is computed from the drop of other fittings.
  if (Engine.PumpCost) {
    SetText(ui().EEnergiaPompy, money::Text(*Engine.PumpCost));
  } else if (Engine.HydraulicsMissing()) {
    SetText(ui().EEnergiaPompy, "b/d");
  }
}

void TWinKoszty::FollowThermalResults() {
  if (!ui.Built()) return;
  ShowPumpCost();
  Refresh();
  ui().BitBtn1->setEnabled(Engine.ThermalComputed);
}

void TWinKoszty::PumpCostChanged() {
  FollowHeldResults();
}

void TWinKoszty::FormShow() {
  const QScopedValueRollback<bool> showing(showing_, true);
  FollowDesignBasis();
  ShowCostItems();

  // The inputs and the boxes as the design's sheet holds them, ticked or not.
  ShowSheetInputs();

  ui().StaticText82->setText(GrowthNote(ui().CheckWzrostCen->isChecked()));
  ui().StaticText80->setText(DiscountNote(ui().CheckDyskont->isChecked()));
  if (ui().RSumaBrutto->isChecked()) {
    RSumaBruttoClick();
  } else {
    RSumaNettoClick();
  }
  Engine.Sheet.ShowLoanFigures();
  ShowEligibleCost();
  ShowHeatingTypeOfCalculator();
}

void TWinKoszty::SetItemEditsEnabled(bool enabled) {
  for (const CostItem& item : CostItems()) item.edit->setEnabled(enabled);
}

bool TWinKoszty::StoreCostItem(const CostItem& cost) {
  // A sum no float holds would be carried on as infinity into the other sums and the results.
  const std::string vat = ui().Evat->text().toStdString();
  const auto grossHolds = [&vat](double total) {
    return FloatHolds(ReadsAsFloat(vat) ? GrossFromNet(total, ::ReadFloat(vat)) : total);
  };
  const float previous = Engine.*cost.item;
  const bool grossHeld = grossHolds(InstallationTotal(Engine));
  Engine.*cost.item = ReadFloat(cost.edit);
  const double total = InstallationTotal(Engine);
  // A gross total the VAT rate had already made too large is no fault of this item.
  if (FloatHolds(total) && (grossHolds(total) || !grossHeld)) return true;
  Engine.*cost.item = previous;
  const auto* layout = qobject_cast<const QGridLayout*>(cost.edit->parentWidget()->layout());
  int row = 0, col = 0, rows = 0, cols = 0;
  layout->getItemPosition(layout->indexOf(cost.edit), &row, &col, &rows, &cols);
  const auto* caption = qobject_cast<const QLabel*>(layout->itemAtPosition(row, 0)->widget());
  Notice((caption->text().trimmed().toStdString() + ": koszt (" + cost.edit->text().toStdString() +
          " zł) daje sumę zbyt dużą do obliczenia.")
             .c_str(),
         "Uwaga");
  cost.edit->setFocus();
  return false;
}

void TWinKoszty::CostItemChange(int item) {
  // The build shows the item the design holds.
  if (building_) return;
  const CostItem cost = CostItems()[item];
  if (cost.edit->text().isEmpty()) return;
  if (!StoreCostItem(cost)) return;
  SetText(ui().ESumaKoszt, money::Text(Engine.NetTotal()));
  FollowHeldResults();
}

void TWinKoszty::ShowTotalWithVat() {
  costs::CostSheet& sheet = Engine.Sheet;
  FollowDesignBasis();
  const costs::Totals totals = sheet.Sums();
  const bool vatReads = money::ReadDecimal(ui().Evat->text().toStdString()).has_value();
  // The gross sum is read again as a float by the loan and "OBLICZ": a VAT that makes it too
  // large for one goes back to the rate of the gross sum shown.
  const QVariant shownRate = ui().Evat->property(kRateOfGross);
  if (vatReads && !totals.gross) {
    const bool revert = shownRate.isValid() && shownRate.toString() != ui().Evat->text();
    // Told once when the gross total loses its value, not again for each sum written meanwhile.
    if (revert || Engine.Costs.GrossTotal) GrossTooLargeNotice();
    if (revert) {
      ui().Evat->setText(shownRate.toString());
      return;
    }
  }
  // An empty VAT gives no gross total: "b/d", and nothing is computed from it.
  Engine.Costs.GrossTotal =
      totals.grossInForce ? std::optional<double>(totals.gross->grosze()) : std::nullopt;
  if (totals.gross) ui().Evat->setProperty(kRateOfGross, ui().Evat->text());
  Refresh();
  // A cost item or VAT changed in the open window: the loan's amounts follow the gross total as at
  // a showing, not only at the next one.
  if (isVisible() && !showing_) ShowEligibleCost();
}

bool TWinKoszty::GrossReadsNoValue() const {
  return ui().ESumaBrutto->text() == QStringLiteral("b/d");
}

void TWinKoszty::GrossTooLargeNotice() {
  // The sheet words the refusal from the net total and the rate it holds.
  if (const std::optional<costs::Refusal> refusal = Engine.Sheet.TotalsRefusal())
    Notice(refusal->message.c_str(), "Uwaga");
}

void TWinKoszty::ESumaKosztChange() {
  ShowTotalWithVat();
}

void TWinKoszty::EvatChange() {
  ShowTotalWithVat();
}

void TWinKoszty::SetFuelPriceEditable(QLineEdit* edit, bool editable) {
  // The price the calculation takes has an edit's own background, the other the menu bar's.
  QPalette palette = edit->palette();
  const QPalette standard = QApplication::palette(edit);
  const QColor colour =
      editable ? standard.color(QPalette::Base) : standard.color(QPalette::Button);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, colour);
  edit->setPalette(palette);
  edit->setEnabled(editable);
}

void TWinKoszty::RSumaBruttoClick() {
  ui().Label1->setText(QString::fromUtf8(kGrossNote));
  SetFuelPriceEditable(ui().EKosztZakupu, true);
  SetFuelPriceEditable(ui().EKosztZakupuNetto, false);
}

void TWinKoszty::RSumaNettoClick() {
  ui().Label1->setText(QString::fromUtf8(kNetNote));
  SetFuelPriceEditable(ui().EKosztZakupu, false);
  SetFuelPriceEditable(ui().EKosztZakupuNetto, true);
}

void TWinKoszty::OptionClick(int option) {
  const Option box = Options()[option];
  const bool ticked = box.box->isChecked();
  for (QWidget* edit : box.edits) edit->setEnabled(ticked);
  if (box.box == ui().CheckWzrostCen) {
    ui().StaticText82->setText(GrowthNote(ticked));
  } else if (box.box == ui().CheckDyskont) {
    ui().StaticText80->setText(DiscountNote(ticked));
  } else if (box.box == ui().CheckKredyt && ticked && ui().CheckDotacjaNFOSIGW->isChecked()) {
    Notice(kTwoSubsidiesMessage, "Komunikat");
  }
}

void TWinKoszty::ERocznyWzrostCenChange() {
  // Only what the user types is checked, not the design's text shown.
  if (forwardFile_ || building_ || refreshing_) return;
  if (!ui().ERocznyWzrostCen->text().isEmpty()) {
    if (ReadFloat(ui().ERocznyWzrostCen) > 0) return;
  }
  Notice(kGrowthRangeMessage, "Uwaga");
  ui().ERocznyWzrostCen->setFocus();
}

void TWinKoszty::ERocznyWzrostCenExit() {
  ERocznyWzrostCenChange();
}

void TWinKoszty::Edit2Change() {
  if (ui().Edit2->text().isEmpty()) return;
  const double percent = ReadFloat(ui().Edit2);
  const bool net = ui().RSumaNetto->isChecked();
  // The gross total as it reads, typed by the user too; one that reads "b/d" is no base.
  if (!net && GrossReadsNoValue()) return;
  const double base = ReadFloat(net ? ui().ESumaKoszt : ui().ESumaBrutto);
  // An amount in zł and grosze: five significant digits made 3067.14 zł "3067.1".
  SetText(ui().EKredyt, FixedText(0.01 * percent * base, 10, 2));
}

void TWinKoszty::SetUnitCaptions(int32_t type) {
  if (type < 0 || type > kLastHeatingType) return;
  const char* priceUnit = "[zł/kWh]";
  const char* calorificUnit = nullptr;  // not shown for heat and the heat pump
  switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
      // The cost formula takes the price of a tonne of a solid fuel.
      priceUnit = "[zł/tona]";
      calorificUnit = "[kWh/kg]";
      break;
    case 5:
      priceUnit = "[zł/litr]";
      calorificUnit = "[kWh/litr]";
      break;
    case 6:
      priceUnit = "[zł/m3]";
      calorificUnit = "[kWh/m3]";
      break;
    default:
      break;
  }
  ui().StaticText27->setText(QString::fromUtf8(priceUnit));
  const bool calorific = calorificUnit != nullptr;
  if (calorific) ui().StaticText28->setText(QString::fromUtf8(calorificUnit));
  ui().StaticText25->setVisible(calorific);
  ui().StaticText28->setVisible(calorific);
  ui().EWartoscOpalowa->setVisible(calorific);
  ui().StaticText26->setText(
      QString::fromUtf8(type == kHeatPump ? "Współczynnik COP" : "Sprawność procesu"));
  ui().StaticText29->setVisible(type != kHeatPump);
}

void TWinKoszty::ComboRodzajOgrzewaniaSelect(int index) {
  ui().RSumaBrutto->setChecked(true);
  if (index >= 0 && index <= kLastHeatingType) {
    Engine.NazwaPaliwa = index;
    if (WinKalkulatorEkologiczny) WinKalkulatorEkologiczny->ChooseFuel(index);
    SetUnitCaptions(index);
    Engine.Costs.TypOgrzewania = index;
  }
  if (index < 0 || index >= economics::FuelRowCount()) return;
  Engine.Sheet.ChooseHeating(index, costs::FuelRowOf(Form1->FuelCatalogue.Rows[size_t(index)]));
  ShowFuelData(index);
}

void TWinKoszty::HeatingTypeChosenInCalculator(int32_t type) {
  if (type < 0 || type > kLastHeatingType || type >= economics::FuelRowCount()) return;
  // The fuel data already belong to this type: whatever the user typed for it stays.
  if (Engine.NazwaPaliwa == type) return;
  CKoszty& costs = Engine.Costs;
  Engine.NazwaPaliwa = type;
  costs.TypOgrzewania = type;
  costs.FuelName = FuelCell(type, 1).toStdString();  // the window's own writes it again when built
  Engine.Sheet.ChooseHeating(type, costs::FuelRowOf(Form1->FuelCatalogue.Rows[size_t(type)]));
  // Unbuilt, the window shows the fuel when its widgets are built.
  if (!ui.Built()) return;
  ui().ComboRodzajOgrzewania->setCurrentIndex(type);
  SetUnitCaptions(type);
  ShowFuelData(type);
  FollowHeldResults();
}

void TWinKoszty::ShowFuelData(int32_t row) {
  {
    // The sheet took the row's data: they are shown, not typed.
    const QScopedValueRollback<bool> fromFile(forwardFile_, true);
    for (const Bound& bound : BoundEdits()) {
      if (bound.field == costs::Field::FuelPriceGross ||
          bound.field == costs::Field::FuelPriceNet ||
          bound.field == costs::Field::CalorificValue || bound.field == costs::Field::Efficiency)
        SetText(bound.edit, Engine.Sheet.At(bound.field).text);
    }
  }
  Engine.Costs.FuelName = FuelCell(row, 1).toStdString();
}

void TWinKoszty::ComboRodzajOgrzewaniaChange() {
  SetUnitCaptions(ui().ComboRodzajOgrzewania->currentIndex());
}

void TWinKoszty::ShowHeatingTypeOfCalculator() {
  // One heating choice for this window and the calculator: the design's, which a choice in
  // either sets; the calculator's list is not read.
  CKoszty& costs = Engine.Costs;
  const int32_t type = costs.TypOgrzewania;
  if (type < 0 || type > kLastHeatingType) return;
  ui().ComboRodzajOgrzewania->setCurrentIndex(type);
  SetUnitCaptions(type);
  // The fuel data as the sheet holds them: typed, a file's, or the catalogue's of the type chosen.
  {
    const costs::CostSheet& sheet = Engine.Sheet;
    const QScopedValueRollback<bool> fromFile(forwardFile_, true);
    if (type != kHeatPump)
      SetText(ui().EWartoscOpalowa, sheet.At(costs::Field::CalorificValue).text);
    SetText(ui().ESprawnoscProcesu, sheet.At(costs::Field::Efficiency).text);
  }
  costs.FuelName = FuelCell(type, 1).toStdString();
}

void TWinKoszty::ShowEligibleCost() {
  // The sheet's amounts: the user's while their gross total is the one they were typed against,
  // else the eligible cost of the gross total in force; a subsidy computed from others is not
  // this one's. An amount left empty is filled.
  FollowDesignBasis();
  Engine.Sheet.FillEmptyLoanFigures();
  Refresh();
  FollowHeldResults();
}

void TWinKoszty::FollowHeldResults() {
  if (!ui.Built() || building_) return;
  FollowDesignBasis();
  const costs::CostSheet& sheet = Engine.Sheet;
  // The loan first: the results count its subsidy.
  if (ui().CheckDotacjaNFOSIGW->isChecked()) {
    const std::optional<costs::LoanOutcome> loan = sheet.Loan();
    if (subsidyComputed_ && !loan) {
      ShowNoSubsidy();
    } else if (!subsidyComputed_ && loan) {
      ShowLoanOutcome(*loan);
    }
  }
  const std::optional<costs::CostResults> results = sheet.Results();
  if (resultsShown_ && !results) {
    ShowNoResults();
  } else if (!resultsShown_ && results) {
    ShowHeldResults(*results);
  }
}

void TWinKoszty::ShowHeldResults(const costs::CostResults& results) {
  // They stand: what "OBLICZ" read now is what they were computed from.
  const std::optional<costs::ComputeInputs> in = Engine.Sheet.ReadCompute().inputs;
  if (!in) return;
  CKoszty& costs = Engine.Costs;
  costs.IleRocznyWzrost = in->growth;
  costs.IleInflacja = in->inflation;
  costs.IleEksploatacja = in->upkeep;
  costs.PumpEnergyCost = in->pumpCost;
  costs.IleDyskont = in->discount;
  costs.IleCzasEksploatacji = in->serviceLife;
  StoreResults(results);
  ShowNetPresentValue(results.investment, results.subsidies, false);
  ShowResults(results.investment, results.subsidies);
  costs.ResultsComputed = true;
  resultsShown_ = true;
  ShowCostResultsElsewhere();
}

void TWinKoszty::StoreResults(const costs::CostResults& results) {
  CKoszty& costs = Engine.Costs;
  costs.AnnualCostWithoutSolar = results.annualCostWithoutSolar;
  costs.AnnualCostWithSolar = results.annualCostWithSolar;
  costs.HotWaterSaving = results.hotWaterSaving;
  costs.HeatingSaving = results.heatingSaving;
  StoreLifetimeSums(results.sums);
  costs.PaybackYears = results.paybackYears;
}

void TWinKoszty::ShowNoSubsidy() {
  for (QLineEdit* edit :
       {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
    edit->setText(QStringLiteral("b/d"));
  subsidyComputed_ = false;
  subsidyOutdated_ = true;
  if (resultsShown_) ShowNoResults();  // they counted the subsidy
}

void TWinKoszty::SetLoanEditsEnabled(bool enabled) {
  for (QLineEdit* edit :
       {ui().PowKolektorow, ui().KosztyKwalifikowane, ui().ProcentDotacji,
        ui().OprocentowanieKredytu, ui().ProwizjaKredytu, ui().IinneKosztyKredytu,
        ui().OkresKredytowania, ui().OczekiwanieDaDotacje, ui().WysokoscKredytu}) {
    edit->setEnabled(enabled);
  }
  // A subsidy computed while the block is off would count nowhere.
  ui().ButtonDotacja->setEnabled(enabled);
}

void TWinKoszty::CheckDotacjaNFOSIGWClick() {
  if (ui().CheckDotacjaNFOSIGW->isChecked()) {
    SetLoanEditsEnabled(true);
    if (ui().CheckKredyt->isChecked()) Notice(kTwoSubsidiesMessage, "Komunikat");
    ComputeLoanSubsidy(!tickingFromCode_);
  } else {
    SetLoanEditsEnabled(false);
    // The subsidy counts nowhere now, and comes back only from a new calculation.
    Engine.Sheet.DropLoan();
    subsidyComputed_ = false;
    subsidyOutdated_ = false;
    for (QLineEdit* edit :
         {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
      edit->setText(QStringLiteral("0"));
  }
}

bool TWinKoszty::LoanTermsComplete() const {
  for (const QLineEdit* edit : LoanEdits()) {
    if (!ReadsAsFloat(edit->text().toStdString())) return false;
  }
  return economics::ChosenRow(ui().ComboStawkiPodatku) >= 0;
}

void TWinKoszty::ButtonDotacjaClick() {
  ComputeLoanSubsidy();
}

bool TWinKoszty::ComputeLoanSubsidy(bool askedByUser) {
  TakeOverWidgets();
  // Every term is read before anything is stored: a term left empty, or no tax scale, stops the
  // calculation with the subsidy of the last complete one standing.
  if (!askedByUser && !LoanTermsComplete()) {
    ShowNoSubsidy();
    return false;
  }
  costs::CostSheet& sheet = Engine.Sheet;
  if (const std::optional<costs::Refusal> refusal = sheet.ComputeLoan()) {
    if (!askedByUser) {
      ShowNoSubsidy();
      return false;
    }
    ShowRefusal(*refusal, "Uwaga");
    return false;
  }
  ShowLoanOutcome(*sheet.Loan());
  // The net subsidy is an input of the cost calculation: its results go when it is another one.
  FollowHeldResults();
  return true;
}

void TWinKoszty::ShowLoanOutcome(const costs::LoanOutcome& outcome) {
  const costs::CostSheet& sheet = Engine.Sheet;
  const LoanResult& loan = outcome.result;
  {
    // An eligible cost cut down to the collectors' cap, shown or not.
    const QScopedValueRollback<bool> refreshing(refreshing_, true);
    SetText(ui().KosztyKwalifikowane, sheet.LoanFigureText(costs::Field::EligibleCost));
  }
  SetText(ui().DotacjaBrutto, FixedText(loan.GrossSubsidy, 8, 2));
  SetText(ui().KosztyKredytu, FixedText(loan.LoanCosts, 7, 2));
  SetText(ui().PodatekDotacja, FixedText(loan.SubsidyTax, 7, 2));
  SetText(ui().DotacjaNetto, FixedText(loan.NetSubsidy, 7, 2));
  subsidyComputed_ = true;
  subsidyOutdated_ = false;
}

void TWinKoszty::ReadOptionValue(uint8_t flag, QLineEdit* edit, float& value,
                                 const char* emptyMessage) {
  if (flag != 1) return;
  if (edit->text().isEmpty()) {
    Notice(emptyMessage, "Komunikat");
  } else {
    value = ReadFloat(edit);
  }
}

FuelData TWinKoszty::ReadFuelData() const {
  auto read = [](const QLineEdit* edit) -> std::optional<float> {
    if (edit->text().isEmpty()) return std::nullopt;
    return ReadFloat(edit);
  };
  FuelData data;
  data.Price = read(ui().RSumaNetto->isChecked() ? ui().EKosztZakupuNetto : ui().EKosztZakupu);
  data.Efficiency = read(ui().ESprawnoscProcesu);
  data.CalorificValue = read(ui().EWartoscOpalowa);
  return data;
}

bool TWinKoszty::FuelDataUsable(const FuelData& data) {
  switch (CheckFuelData(Engine.Costs.TypOgrzewania, data)) {
    case FuelDataFault::None:
      return true;
    case FuelDataFault::Price:
      Notice("Nie podano kosztu zakupu paliwa lub energii !!!", "Komunikat");
      (ui().RSumaNetto->isChecked() ? ui().EKosztZakupuNetto : ui().EKosztZakupu)->setFocus();
      return false;
    case FuelDataFault::HeatPumpCop:
      Notice("Współczynnik COP musi być wiekszy od 0 !!!", "Komunikat");
      ui().ESprawnoscProcesu->setFocus();
      return false;
    case FuelDataFault::Efficiency:
      Notice("Sprawność procesu musi być większa od 0 !!!", "Komunikat");
      ui().ESprawnoscProcesu->setFocus();
      return false;
    case FuelDataFault::CalorificValue:
      Notice("Wartość opałowa musi być większa od 0 !!!", "Komunikat");
      ui().EWartoscOpalowa->setFocus();
      return false;
  }
  return false;
}

void TWinKoszty::ComputeYearlyFuelCosts(const FuelData& data, float hotWaterSolarEnergy) {
  CKoszty& costs = Engine.Costs;
  if (data.CalorificValue) costs.WartoscOpalowa = *data.CalorificValue;
  costs.FuelPrice = *data.Price;
  costs.Efficiency() = *data.Efficiency;
  costs.ComputeFuelCosts(hotWaterSolarEnergy, Engine.AnnualHeatingSolarEnergy,
                         Engine.AnnualPoolSolarEnergy, Engine.HotWaterEnergy);
}

void TWinKoszty::ShowNoResults() {
  for (QLineEdit* edit : {ui().Edit11, ui().Edit1, ui().Edit5, ui().Edit6, ui().Edit3, ui().Edit4,
                          ui().Edit7, ui().Edit8, ui().EOkresZwrotu, ui().Edit9}) {
    edit->setText(QStringLiteral("b/d"));
  }
  for (QLabel* label : {ui().StaticText65, ui().StaticText67, ui().StaticText77}) {
    label->setText(QStringLiteral("b/d"));
  }
  ui().StaticText42->hide();
  Engine.Costs.ClearResults();
  resultsShown_ = false;
  ShowCostResultsElsewhere();
}

void TWinKoszty::BitBtn1Click() {
  CKoszty& costs = Engine.Costs;
  // Everything "OBLICZ" reads is read before anything is stored: a refusal (an empty VAT, a
  // number that does not read, fuel data or a service life without a value) leaves the design
  // as it was, the values typed with it.
  TakeOverWidgets();
  FollowDesignBasis();
  const costs::ComputeReading reading = Engine.Sheet.ReadCompute();
  if (reading.refusal) {
    ShowNoResults();
    // The totals' refusals are warnings of the sums, as a gross total too large always was.
    ShowRefusal(*reading.refusal,
                reading.refusal->field == costs::Field::Vat ? "Uwaga" : "Komunikat");
    return;
  }
  // The fuel data and the service life are checked before anything is stored: without them no
  // result has a value, and what the window shows of the last run must not pass for this one's.
  const FuelData fuel = ReadFuelData();
  const float years =
      ui().ElataEksploatacji->text().isEmpty() ? 0.0f : ReadFloat(ui().ElataEksploatacji);
  if (!FuelDataUsable(fuel)) {
    ShowNoResults();
    return;
  }
  if (!(years > 0)) {
    Notice("Nie można wykonać obliczeń dla okresu eksploatacji równego 0 lat !", "Komunikat");
    ui().ElataEksploatacji->setFocus();
    ShowNoResults();
    return;
  }
  // A subsidy taken away when its gross total changed counts only once computed for this one.
  if (ui().CheckDotacjaNFOSIGW->isChecked() && subsidyOutdated_ && !ComputeLoanSubsidy()) {
    ShowNoResults();
    return;
  }

  // A calculation refused for results too large keeps the record as it was; one that goes on
  // counts the boxes as ticked.
  const CKoszty before = costs;
  costs::CommitOptions(Engine.Sheet, costs);
  costs.HeatingSaving = 0;
  costs.IleDotacja = 0;
  costs.IleEksploatacja = 0;
  costs.PumpEnergyCost = 0;
  costs.IleRocznyWzrost = 0;
  costs.IleDyskont = 0;
  ui().StaticText42->hide();

  // Items 0 to 5 keep their value when their edit is empty; fluid, work and other count 0 then.
  const std::array<CostItem, 9> items = CostItems();
  for (int item = 0; item < 9; ++item) {
    if (items[item].edit->text().isEmpty()) {
      if (item >= 6) Engine.*items[item].item = 0;
    } else if (!StoreCostItem(items[item])) {
      ShowNoResults();
      return;
    }
  }
  ReadOptionValue(costs.DotacjaTakNie, ui().EKredyt, costs.IleDotacja,
                  "Zaznaczono dotację, lecz nie podano jej wartości ");

  SetText(ui().ESumaKoszt, money::Text(Engine.NetTotal()));
  float investment = 0;
  if (ui().RSumaNetto->isChecked()) {
    investment = ReadFloat(ui().ESumaKoszt);
  } else if (ui().RSumaBrutto->isChecked()) {
    // A gross total that reads "b/d" is no investment: refused by the inputs that caused it.
    if (GrossReadsNoValue()) {
      costs = before;
      GrossTooLargeNotice();
      ui().Evat->setFocus();
      ShowNoResults();
      return;
    }
    // The gross total as it reads: the window's, or one the user typed over it. One that is no
    // number ends the command with the conversion error, the record as it was.
    const std::string gross = ui().ESumaBrutto->text().toStdString();
    if (!ReadsAsFloat(gross)) {
      costs = before;
      ShowNoResults();
    }
    investment = ::ReadFloat(gross);
  }
  const float hotWater = Engine.SumValues(Engine.HotWaterSolarEnergy, 12);

  if (costs.WzrostCenTakNie == 1) {
    ReadOptionValue(1, ui().ERocznyWzrostCen, costs.IleRocznyWzrost,
                    "Zaznaczono inflację cen paliw i energii, lecz nie podano jego wartości ");
  } else {
    costs.IleRocznyWzrost = ReadFloat(ui().Einflacja);  // energy prices follow inflation
  }
  ReadOptionValue(costs.EksploatacjaTakNie, ui().EKosztUtrzInstalacji, costs.IleEksploatacja,
                  "Zaznaczono koszt utrzymania instalacji, lecz nie podano jego wartości ");
  ReadOptionValue(costs.KosztPompyTakNie, ui().EEnergiaPompy, costs.PumpEnergyCost,
                  "Zaznaczono koszt energii elektrycznej do napędu pompy, lecz nie podano jego "
                  "wartości ");
  ReadOptionValue(costs.DyskontTakNie, ui().Edyskont, costs.IleDyskont,
                  "Zaznaczono dyskont, lecz nie podano jego wartości ");
  costs.IleInflacja = 0;
  ReadOptionValue(costs.InflationOn, ui().Einflacja, costs.IleInflacja,
                  "Zaznaczono inflację pozostałych cen, lecz nie podano jej wartości ");

  ComputeYearlyFuelCosts(fuel, hotWater);

  // The loan's net subsidy counts only while its block is on.
  const std::optional<costs::LoanOutcome> loan = Engine.Sheet.Loan();
  const float loanSubsidy =
      ui().CheckDotacjaNFOSIGW->isChecked() && loan ? loan->result.NetSubsidy : 0.0f;
  const float subsidies = static_cast<float>(static_cast<double>(costs.IleDotacja) + loanSubsidy);
  costs.IleCzasEksploatacji = years;
  ComputeLifetime(investment, subsidies);
  if (!ResultsHold(investment, subsidies)) {
    costs = before;
    ShowNoResults();
    return;
  }
  ShowNetPresentValue(investment, subsidies, true);
  ShowResults(investment, subsidies);
  Engine.CostsLoaded = 1;
  costs.ResultsComputed = true;
  resultsShown_ = true;
  // The sheet holds the results with what they were computed from (the loan's subsidy as it
  // counted): they stand while those values do, and again when they are back.
  const costs::ComputeReading counted = Engine.Sheet.ReadCompute();
  if (counted.inputs) {
    costs::CostResults results;
    results.annualCostWithoutSolar = costs.AnnualCostWithoutSolar;
    results.annualCostWithSolar = costs.AnnualCostWithSolar;
    results.hotWaterSaving = costs.HotWaterSaving;
    results.heatingSaving = costs.HeatingSaving;
    results.sums = {costs.LifetimeRunningCosts,    costs.AverageRunningCosts,
                    costs.LifetimeHotWaterSavings, costs.LifetimeHeatingSavings,
                    costs.AverageHotWaterSavings,  costs.AverageHeatingSavings,
                    costs.AverageCostWithoutSolar, costs.AverageCostWithSolar};
    results.paybackYears = costs.PaybackYears;
    // The figures the window shows beside them, for the report.
    if (ui().npv->isChecked() && costs.DyskontTakNie == 1) {
      const InvestmentFlows flows = Flows(investment, subsidies);
      results.npv = NetPresentValue(flows, costs.IleCzasEksploatacji, costs.IleDyskont);
      results.irr = InternalRateOfReturn(flows, costs.IleCzasEksploatacji);
    }
    results.energyCost = EnergyCost(investment, subsidies);
    results.investment = investment;
    results.subsidies = subsidies;
    Engine.Sheet.HoldResults(*counted.inputs, results);
  }
  ShowCostResultsElsewhere();
}

void TWinKoszty::ShowCostResultsElsewhere() {
  // The main window and the results window show them from the design.
  Form1->ShowCostResults();
  if (WinWyniki) WinWyniki->ShowCostResults();
}

InvestmentFlows TWinKoszty::Flows(float investment, float subsidies) const {
  const CKoszty& costs = Engine.Costs;
  InvestmentFlows flows;
  flows.Investment = static_cast<double>(investment) - subsidies;
  flows.Upkeep = costs.IleEksploatacja;
  flows.PumpEnergy = costs.PumpEnergyCost;
  flows.HotWaterSaving = costs.HotWaterSaving;
  flows.HeatingSaving = costs.HeatingSaving;
  flows.Inflation = costs.IleInflacja;
  flows.Growth = costs.IleRocznyWzrost;
  flows.Discount = costs.IleDyskont;
  return flows;
}

void TWinKoszty::StoreLifetimeSums(const LifetimeSums& sums) {
  CKoszty& costs = Engine.Costs;
  costs.LifetimeRunningCosts = sums.RunningCosts;
  costs.AverageRunningCosts = sums.AverageRunningCosts;
  costs.LifetimeHotWaterSavings = sums.HotWaterSavings;
  costs.LifetimeHeatingSavings = sums.HeatingSavings;
  costs.AverageCostWithoutSolar = sums.AverageCostWithoutSolar;
  costs.AverageCostWithSolar = sums.AverageCostWithSolar;
  costs.AverageHotWaterSavings = sums.AverageHotWaterSavings;
  costs.AverageHeatingSavings = sums.AverageHeatingSavings;
}

void TWinKoszty::ComputeLifetime(float investment, float subsidies) {
  CKoszty& costs = Engine.Costs;
  const InvestmentFlows flows = Flows(investment, subsidies);
  const LifetimeSums sums = ComputeLifetimeSums(
      flows, costs.AnnualCostWithoutSolar, costs.AnnualCostWithSolar, costs.IleCzasEksploatacji);
  StoreLifetimeSums(sums);

  costs.PaybackYears = PaybackPeriod(flows);
}

bool TWinKoszty::ResultsHold(float investment, float subsidies) {
  const CKoszty& c = Engine.Costs;
  auto hold = [](std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), FloatHolds);
  };
  // The inputs each group of results comes from.
  enum : unsigned { kFuel = 1, kLife = 2, kRates = 4, kRunning = 8, kSubsidy = 16 };
  unsigned named = 0;
  // Yearly costs too large make the savings over the years too large: the fuel data are named.
  if (!hold({c.AnnualCostWithoutSolar, c.AnnualCostWithSolar, c.HotWaterSaving, c.HeatingSaving}))
    named = kFuel;
  else if (!hold({c.LifetimeHotWaterSavings, c.LifetimeHeatingSavings, c.AverageHotWaterSavings,
                  c.AverageHeatingSavings, c.AverageCostWithoutSolar, c.AverageCostWithSolar}))
    named |= kFuel | kLife | kRates;
  if (!hold({c.LifetimeRunningCosts, c.AverageRunningCosts})) named |= kLife | kRates | kRunning;
  if (!hold({subsidies, static_cast<double>(investment) - subsidies})) named |= kSubsidy;
  if (named == 0) return true;

  const bool net = ui().RSumaNetto->isChecked();
  const int32_t type = c.TypOgrzewania;
  const struct {
    unsigned group;
    bool used;
    QString caption;
    QLineEdit* edit;
  } inputs[] = {
      {kFuel, true, ui().StaticText13->text() + ' ' + (net ? ui().label_24 : ui().label_25)->text(),
       net ? ui().EKosztZakupuNetto : ui().EKosztZakupu},
      {kFuel, type != 0 && type != kHeatPump, ui().StaticText25->text(), ui().EWartoscOpalowa},
      {kFuel, true, ui().StaticText26->text(), ui().ESprawnoscProcesu},
      {kLife, true, ui().label_40->text(), ui().ElataEksploatacji},
      {kRates, c.WzrostCenTakNie == 1, ui().CheckWzrostCen->text(), ui().ERocznyWzrostCen},
      // Energy prices follow inflation unless their own growth is ticked.
      {kRates, c.WzrostCenTakNie != 1 || c.InflationOn == 1, ui().CheckInflacja->text(),
       ui().Einflacja},
      {kRates, c.DyskontTakNie == 1, ui().CheckDyskont->text(), ui().Edyskont},
      {kRunning, c.EksploatacjaTakNie == 1, ui().CheckKosztInstalacji->text(),
       ui().EKosztUtrzInstalacji},
      {kRunning, c.KosztPompyTakNie == 1, ui().CheckEnergiaPompy->text(), ui().EEnergiaPompy},
      {kSubsidy, c.DotacjaTakNie == 1, ui().CheckKredyt->text(), ui().EKredyt},
      {kSubsidy, ui().CheckDotacjaNFOSIGW->isChecked(), ui().label_68->text(), ui().DotacjaNetto},
  };
  QStringList names;
  QLineEdit* first = nullptr;
  for (const auto& input : inputs) {
    if (!(input.group & named) || !input.used) continue;
    names << input.caption.simplified() + QStringLiteral(" (") + input.edit->text() + ')';
    if (!first) first = input.edit;
  }
  Notice(("Wyniki obliczeń: " + names.join(QStringLiteral(", ")).toStdString() +
          (names.size() > 1 ? " dają" : " daje") + " koszt zbyt duży do obliczenia.")
             .c_str(),
         "Uwaga");
  if (first) first->setFocus();
  return false;
}

void TWinKoszty::ShowNetPresentValue(float investment, float subsidies, bool tell) {
  const CKoszty& costs = Engine.Costs;
  if (!ui().npv->isChecked()) {
    ui().StaticText65->setText(QStringLiteral("nie liczono"));
    ui().StaticText67->setText(QStringLiteral("nie liczono"));
    return;
  }
  if (costs.DyskontTakNie != 1) {
    if (tell) Notice("Nie można obliczyć NPV bez podania stopy dyskonta ", "Komunikat");
    ui().StaticText65->setText(QStringLiteral("b/d"));
    ui().StaticText67->setText(QStringLiteral("b/d"));
    return;
  }
  const InvestmentFlows flows = Flows(investment, subsidies);
  const double value = NetPresentValue(flows, costs.IleCzasEksploatacji, costs.IleDyskont);
  // A rate of 0 % or more is shown whatever the NPV at the chosen discount rate.
  const std::optional<float> rate = InternalRateOfReturn(flows, costs.IleCzasEksploatacji);
  SetText(ui().StaticText67, rate ? FixedText(*rate, 10, 2) : std::string("wartość ujemna"));
  SetText(ui().StaticText65, FixedText(value, 10, 2));
}

std::optional<double> TWinKoszty::EnergyCost(float investment, float subsidies) {
  return SolarEnergyCost(
      static_cast<double>(investment) - subsidies, Engine.Costs.LifetimeRunningCosts,
      static_cast<double>(Engine.AnnualHotWaterSolarEnergy) + Engine.AnnualHeatingSolarEnergy,
      Engine.Costs.IleCzasEksploatacji);
}

void TWinKoszty::ShowResults(float investment, float subsidies) {
  const CKoszty& costs = Engine.Costs;
  SetText(ui().Edit11, FixedText(costs.LifetimeRunningCosts, 10, 2));
  SetText(ui().Edit1, FixedText(costs.AverageRunningCosts, 10, 2));
  SetText(ui().Edit5, FixedText(costs.LifetimeHotWaterSavings, 10, 2));
  SetText(ui().Edit6, FixedText(costs.LifetimeHeatingSavings, 10, 2));
  SetText(ui().Edit3, FixedText(costs.AverageHotWaterSavings, 10, 2));
  SetText(ui().Edit4, FixedText(costs.AverageHeatingSavings, 10, 2));
  SetText(ui().Edit7, FixedText(costs.AverageCostWithoutSolar, 10, 2));
  SetText(ui().Edit8, FixedText(costs.AverageCostWithSolar, 10, 2));
  if (costs.PaybackYears == 100) {
    ui().StaticText42->setText(
        QString::fromUtf8("Zwrot z inwestycji nie nastąpi w okresie krótszym od 100 lat"));
    ui().StaticText42->show();
  }
  // The installation's cost after both subsidies, to the grosz: five significant digits would
  // print 19462.12 zł as "19462.00".
  const float effectiveCost = static_cast<float>(static_cast<double>(investment) - subsidies);
  SetText(ui().Edit9, FixedText(effectiveCost, 10, 2));
  const std::string payback = FixedText(costs.PaybackYears, 10, 1);
  SetText(ui().EOkresZwrotu, payback);

  // The cost of a kWh of solar heat over the service life; none without solar heat.
  const std::optional<double> energyCost = EnergyCost(investment, subsidies);
  SetText(ui().StaticText77, energyCost ? General(*energyCost, 3) : std::string("b/d"));
  auto energyText = [](double value) {
    return economics::Q(FixedText(value, 10, 0)) + QStringLiteral(" [kWh/rok]");
  };
  ui().StaticText43->setText(energyText(Engine.AnnualHotWaterSolarEnergy));
  ui().StaticText48->setText(energyText(Engine.AnnualHeatingSolarEnergy));
  ui().StaticText86->setText(energyText(12.0 * Engine.HotWaterEnergy));
  ui().StaticText87->setText(energyText(Engine.AnnualHeatingDemand));
  ui().StaticText89->setText(energyText(Engine.AnnualHeatLoss));
}

void TWinKoszty::BitBtn2Click() {
  close();
}

void TWinKoszty::ClearResults() {
  // The results and the loan's subsidy were computed for the design before: they do not stand
  // again in this one.
  Engine.Sheet.DropResults();
  Engine.Sheet.DropLoan();
  // Unbuilt, the window has no results to take away: its build shows the design's.
  if (!ui.Built()) return;
  platform::RestoreSetUpTexts<Ui::TWinKoszty>(
      *this, {"Edit11", "Edit1", "Edit5", "Edit6", "Edit3", "Edit4", "Edit7", "Edit8", "Edit9",
              "EOkresZwrotu", "StaticText65", "StaticText67", "StaticText77", "StaticText43",
              "StaticText48", "StaticText86", "StaticText87", "StaticText89", "EEnergiaPompy"});
  ui().StaticText42->hide();
  ui().BitBtn1->setEnabled(false);
  resultsShown_ = false;
  // The loan's subsidy was computed for the design before.
  if (subsidyComputed_) ShowNoSubsidy();
}

#include "economics/koszt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <initializer_list>

#include "app/windows.h"
#include "economics/edit_filters.h"
#include "economics/edit_text.h"
#include "economics/fuel_table.h"
#include "engine/catalogue.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "platform/form_texts.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "platform/user_change.h"
#include "project/design_notice.h"
#include "report/Wyniki.h"

using economics::SetText;

namespace {

// The tax-scale list's text while no scale is chosen.
const char* const kTaxScalePrompt = "stosowana skala podatkowa";

const char* const kGrossNote = "* do obliczeń wybrano sumę brutto";
const char* const kNetNote = "* do obliczeń wybrano sumę netto";
const char* const kTwoSubsidiesMessage = "Wykonujesz obliczenia dla dwóch dotacji jednocześnie!";
const char* const kGrowthRangeMessage =
    "Nieprawidłowy zakres danych.\nNależy wpisywać liczby większe od zera !!!";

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
  // The window follows the design, now or when the widgets are built.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects) { FollowDesign(aspects); });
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
    economics::FillFuelCombo(ui().ComboRodzajOgrzewania, Catalogues.FuelCatalogue.Rows);
    ShowCostItems();
    ShowSheetInputs();
    ShowHeatingTypeOfCalculator();
    if (ui().RSumaBrutto->isChecked()) RSumaBruttoClick();  // the form's own choice, no toggle
  }
  costs::FollowDesignBasis(Engine);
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

void TWinKoszty::FollowDesign(unsigned aspects) {
  if (aspects & project::kCostItems) CostItemChanged();
  if (aspects & project::kOpened) ShowOpenedDesign();
  // A compute's results, or none: the pump's cost and the command follow them.
  if ((aspects & project::kResults) && !telling_) {
    if (!thermal::ResultsStand(Engine)) ClearResults();
    FollowThermalResults();
  }
  // The cost items and the pump cost are the design's: the sums and the results that count them
  // follow.
  if (aspects & project::kCostItems) CostItemChanged();
  if (aspects & project::kPumpCost) {
    if (ui.Built()) ShowPumpCost();
    PumpCostChanged();
  }
  if (!ui.Built() || building_ || !(aspects & (project::kEcology | project::kCostSheet))) return;
  // The heating type chosen in the calculator is this window's too, with the fuel data the
  // sheet holds for it.
  ShowHeatingTypeOfCalculator();
  ShowFuelData();
  FollowHeldResults();
}

void TWinKoszty::ShowSheetInputs() {
  const costs::CostSheet& sheet = Engine.Sheet;
  const std::vector<Binding> bindings = Bindings();
  {
    // The sheet holds these texts already: nothing to pass back.
    const QScopedValueRollback<bool> refreshing(refreshing_, true);
    // The totals are the sheet's derived ones, or ones typed over them: the refresh shows them.
    for (const Binding& b : bindings) {
      if (b.edit && b.field && *b.field != costs::Field::GrossTotal &&
          *b.field != costs::Field::NetTotal)
        SetText(b.edit, sheet.At(*b.field).text);
    }
    (sheet.NetChosen() ? ui().RSumaNetto : ui().RSumaBrutto)->setChecked(true);
    ui().ComboStawkiPodatku->setCurrentIndex(sheet.TaxScale());
    // The scale's prompt, shown while no scale is chosen.
    if (sheet.TaxScale() < 0)
      ui().ComboStawkiPodatku->setEditText(QString::fromUtf8(kTaxScalePrompt));
  }
  // Each box as the sheet has it; the loan's box computes no subsidy the user did not ask for.
  const bool loanTicked = ui().CheckDotacjaNFOSIGW->isChecked();
  for (const Binding& b : bindings) {
    if (b.box) b.box->setChecked(sheet.Ticked(*b.option));
  }
  if (ui().CheckDotacjaNFOSIGW->isChecked() != loanTicked) CheckDotacjaNFOSIGWClick(false);
  // A box that kept its tick ran no handler: its widgets follow it all the same.
  for (const Binding& b : bindings) {
    for (QWidget* widget : b.enables) {
      if (b.box) widget->setEnabled(b.box->isChecked());
    }
  }
}

std::vector<TWinKoszty::Binding> TWinKoszty::Bindings() const {
  using costs::Field;
  using costs::Option;
  const auto input = [](QLineEdit* edit, Field field, std::vector<QWidget*> caption = {}) {
    Binding b;
    b.edit = edit;
    b.field = field;
    b.caption = std::move(caption);
    return b;
  };
  const auto item = [](QLineEdit* edit, int index) {
    Binding b;
    b.edit = edit;
    b.item = index;
    return b;
  };
  const auto shown = [](QLineEdit* edit, std::vector<QWidget*> caption = {}) {
    Binding b;
    b.edit = edit;
    b.caption = std::move(caption);
    return b;
  };
  const auto box = [](QCheckBox* check, Option option, std::vector<QWidget*> enables) {
    Binding b;
    b.box = check;
    b.option = option;
    b.enables = std::move(enables);
    return b;
  };
  const Ui::TWinKoszty& u = ui();
  return {
      item(u.EKosztKolektora, 0),
      item(u.EKosztZasobnika, 1),
      item(u.EKosztSterownika, 2),
      item(u.EKosztNaczynia, 3),
      item(u.EKosztPompy, 4),
      item(u.EKosztArmatury, 5),
      item(u.EKosztPlyn, 6),
      item(u.EKosztMontaz, 7),
      item(u.EKosztInne, 8),
      shown(u.ECenaZestaw),
      input(u.ESumaKoszt, Field::NetTotal),
      input(u.Evat, Field::Vat),
      input(u.ESumaBrutto, Field::GrossTotal),
      shown(u.ESumaVat),
      input(u.EKosztZakupu, Field::FuelPriceGross, {u.StaticText13, u.label_25}),
      input(u.EKosztZakupuNetto, Field::FuelPriceNet, {u.StaticText13, u.label_24}),
      input(u.EWartoscOpalowa, Field::CalorificValue, {u.StaticText25}),
      input(u.ESprawnoscProcesu, Field::Efficiency, {u.StaticText26}),
      input(u.ElataEksploatacji, Field::ServiceLife, {u.label_40}),
      input(u.Einflacja, Field::Inflation, {u.CheckInflacja}),
      input(u.ERocznyWzrostCen, Field::Growth, {u.CheckWzrostCen}),
      input(u.EKosztUtrzInstalacji, Field::Upkeep, {u.CheckKosztInstalacji}),
      input(u.EEnergiaPompy, Field::PumpCost, {u.CheckEnergiaPompy}),
      input(u.Edyskont, Field::Discount, {u.CheckDyskont}),
      input(u.EKredyt, Field::Subsidy, {u.CheckKredyt}),
      input(u.Edit2, Field::SubsidyPercent),
      input(u.PowKolektorow, Field::CollectorArea),
      input(u.KosztyKwalifikowane, Field::EligibleCost),
      input(u.ProcentDotacji, Field::LoanPercent),
      input(u.WysokoscKredytu, Field::LoanAmount),
      input(u.OprocentowanieKredytu, Field::InterestRate),
      input(u.ProwizjaKredytu, Field::CommissionRate),
      input(u.IinneKosztyKredytu, Field::OtherLoanCosts),
      input(u.OkresKredytowania, Field::LoanMonths),
      input(u.OczekiwanieDaDotacje, Field::WaitingMonths),
      shown(u.DotacjaBrutto),
      shown(u.KosztyKredytu),
      shown(u.PodatekDotacja),
      // The loan's net subsidy counts in the installation cost.
      shown(u.DotacjaNetto, {u.label_68}),
      box(u.CheckInflacja, Option::Inflation, {u.Einflacja}),
      box(u.CheckWzrostCen, Option::Growth, {u.ERocznyWzrostCen}),
      box(u.CheckDyskont, Option::Discount, {u.Edyskont}),
      box(u.npv, Option::Npv, {}),
      box(u.CheckKosztInstalacji, Option::Upkeep, {u.EKosztUtrzInstalacji}),
      box(u.CheckEnergiaPompy, Option::PumpCost, {u.EEnergiaPompy}),
      box(u.CheckKredyt, Option::Subsidy, {u.EKredyt, u.Edit2}),
      // A subsidy computed while the block is off would count nowhere.
      box(u.CheckDotacjaNFOSIGW, Option::Loan,
          {u.PowKolektorow, u.KosztyKwalifikowane, u.ProcentDotacji, u.OprocentowanieKredytu,
           u.ProwizjaKredytu, u.IinneKosztyKredytu, u.OkresKredytowania, u.OczekiwanieDaDotacje,
           u.WysokoscKredytu, u.ButtonDotacja}),
  };
}

QLineEdit* TWinKoszty::EditOf(costs::Field field) const {
  for (const Binding& b : Bindings()) {
    if (b.edit && b.field == field) return b.edit;
  }
  return nullptr;
}

QLineEdit* TWinKoszty::ItemEdit(int item) const {
  for (const Binding& b : Bindings()) {
    if (b.item == item) return b.edit;
  }
  return nullptr;
}

void TWinKoszty::Forward(QLineEdit* edit, costs::Field field) {
  // The sheet's own texts being shown (a refresh, an open, the build) are no typing.
  if (refreshing_ || building_) return;
  costs::CostSheet& sheet = Engine.Sheet;
  const std::string text = edit->text().toStdString();
  // A text the sheet holds already (a catalogue's, written into its edit) keeps its origin; what
  // follows from it is shown.
  if (sheet.At(field).text == text && field != costs::Field::GrossTotal &&
      field != costs::Field::NetTotal && field != costs::Field::EligibleCost &&
      field != costs::Field::LoanAmount) {
    Refresh();
    return;
  }
  costs::FollowDesignBasis(Engine);
  // What the sheet derives and shows is no typing of the user's.
  if (field == costs::Field::GrossTotal && text == sheet.GrossTotalText()) return;
  if (field == costs::Field::NetTotal && text == sheet.NetTotalText()) return;
  if ((field == costs::Field::EligibleCost || field == costs::Field::LoanAmount) &&
      text == sheet.LoanFigureText(field))
    return;
  std::optional<costs::Refusal> refusal;
  {
    const QScopedValueRollback<QLineEdit*> typing(typing_, edit);
    refusal = costs::Type(Engine, field, text);
    Refresh();
  }
  // A rate the sheet refused and put back.
  if (refusal) {
    Notice(refusal->message.c_str(), "Uwaga");
    SetText(edit, sheet.At(field).text);
    return;
  }
  // A user's edit tells of its change before its text reaches the sheet: the results follow the
  // sheet once it has it.
  FollowHeldResults();
}

void TWinKoszty::TakeOverWidgets() {
  if (!ui.Built()) return;
  costs::CostSheet& sheet = Engine.Sheet;
  for (const Binding& b : Bindings()) {
    if (b.edit && b.field) Forward(b.edit, *b.field);
    if (b.box) sheet.Tick(*b.option, b.box->isChecked());
  }
  if (sheet.NetChosen() != ui().RSumaNetto->isChecked())
    sheet.ChooseNet(ui().RSumaNetto->isChecked());
  sheet.ChooseTaxScale(economics::ChosenRow(ui().ComboStawkiPodatku));
}

void TWinKoszty::Refresh() {
  if (!ui.Built()) return;
  const costs::CostSheet& sheet = Engine.Sheet;
  const QScopedValueRollback<bool> refreshing(refreshing_, true);
  const auto show = [this](QLineEdit* edit, const std::string& text) {
    if (edit != typing_) SetText(edit, text);
  };
  show(ui().ESumaKoszt, sheet.NetTotalText());
  show(ui().ESumaVat, sheet.VatText());
  // A subsidy derived from its share of the chosen total.
  if (sheet.At(costs::Field::Subsidy).origin == costs::Origin::Derived)
    show(ui().EKredyt, sheet.At(costs::Field::Subsidy).text);
  show(ui().ESumaBrutto, sheet.GrossTotalText());
  // The collector area a compute gave the loan, or a file's.
  show(ui().PowKolektorow, sheet.At(costs::Field::CollectorArea).text);
  // A fuel price that follows the other (or the catalogue's gross one).
  for (const costs::Field field : {costs::Field::FuelPriceGross, costs::Field::FuelPriceNet}) {
    if (sheet.At(field).origin == costs::Origin::Derived) show(EditOf(field), sheet.At(field).text);
  }
  // The loan's amounts as the design shows and saves them; none while no gross total counts.
  for (const costs::Field field : {costs::Field::EligibleCost, costs::Field::LoanAmount}) {
    const std::string text = sheet.SavedLoanFigureText(field);
    if (!text.empty()) show(EditOf(field), text);
  }
}

void TWinKoszty::ShowRefusal(const costs::Refusal& refusal, const char* title) {
  QWidget* field = refusal.field == costs::Field::TaxScale
                       ? static_cast<QWidget*>(ui().ComboStawkiPodatku)
                       : EditOf(refusal.field);
  if (field) field->setFocus();
  if (refusal.conversion) throw NumberConversionError(refusal.message);
  Notice(refusal.message.c_str(), title);
}

void TWinKoszty::ConnectHandlers() {
  const std::vector<Binding> bindings = Bindings();
  // The sheet takes what is typed before the handlers that show what follows from it.
  for (const Binding& b : bindings) {
    if (b.edit && b.field) {
      platform::Connect(b.edit, &QLineEdit::textChanged, this,
                        [this, edit = b.edit, field = *b.field] { Forward(edit, field); });
    }
    if (b.box) {
      platform::Connect(b.box, &QCheckBox::toggled, this, [this, option = *b.option](bool ticked) {
        if (!building_) Engine.Sheet.Tick(option, ticked);
      });
    }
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
  // A cost item the user types is the design's; the items the design shows are its own already.
  for (const Binding& b : bindings) {
    if (b.item >= 0)
      platform::Connect(b.edit, &QLineEdit::textEdited, this,
                        [this, item = b.item] { CostItemChange(item); });
  }
  platform::Connect(ui().ESumaKoszt, &QLineEdit::textChanged, this, &TWinKoszty::ESumaKosztChange);
  platform::Connect(ui().Evat, &QLineEdit::textChanged, this, &TWinKoszty::EvatChange);
  platform::Connect(ui().RSumaBrutto, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RSumaBruttoClick();
  });
  platform::Connect(ui().RSumaNetto, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RSumaNettoClick();
  });
  for (const Binding& b : bindings) {
    if (b.box)
      platform::Connect(b.box, &QCheckBox::toggled, this,
                        [this, box = b.box] { OptionClick(box); });
  }
  // The user's click on a subsidy's box: the warning of two subsidies, the loan's subsidy asked
  // for.
  platform::Connect(ui().CheckKredyt, &QCheckBox::clicked, this, [this] { WarnOfTwoSubsidies(); });
  platform::Connect(ui().CheckDotacjaNFOSIGW, &QCheckBox::clicked, this,
                    [this] { CheckDotacjaNFOSIGWClick(true); });
  // Only what the user types is checked, not the design's text shown.
  platform::Connect(ui().ERocznyWzrostCen, &QLineEdit::textEdited, this,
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
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinKoszty::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinKoszty::BitBtn2Click);
  // The results shown were computed from the inputs as they stood: they go when the user changes
  // one of their values, and stand again when it is back.
  platform::OnUserChange(this, [this] { FollowHeldResults(); });

  // Every edit the user types into takes only a decimal number.
  for (const Binding& b : bindings) {
    if (b.edit) economics::InstallKeyFilter(b.edit, economics::KeyRule::Decimal);
  }
}

void TWinKoszty::FormCreate() {
  // The heating type the record names, with its catalogue data; inflation counts from the start.
  costs::StartSheet(Engine, Catalogues.FuelCatalogue.Rows);
}

void TWinKoszty::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinKoszty::ShowCostItems() {
  // The device items as the design holds them, in set-price mode too: the set's price replaced
  // them, and their edits must not go on showing the prices of the design before the set.
  for (int item = 0; item < 5; ++item)
    SetText(ItemEdit(item), ShortestText(Engine.*costs::CostItems()[size_t(item)]));
  const bool setPrice = Engine.SetPriceMode == 1;
  for (int item = 0; item < costs::kCostItemCount; ++item) ItemEdit(item)->setEnabled(!setPrice);
  for (QWidget* widget :
       {static_cast<QWidget*>(ui().StaticText44), static_cast<QWidget*>(ui().StaticText45),
        static_cast<QWidget*>(ui().ECenaZestaw)})
    widget->setVisible(setPrice);
  if (setPrice) SetText(ui().ECenaZestaw, ShortestText(Engine.CenaZestawu));
  // One text of the net total wherever it is written: an unchanged total never rewrites the
  // gross total, nor a gross total the user typed.
  costs::FollowDesignBasis(Engine);
  Refresh();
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
  ui().BitBtn1->setEnabled(thermal::ResultsStand(Engine));
}

void TWinKoszty::PumpCostChanged() {
  FollowHeldResults();
}

void TWinKoszty::FormShow() {
  costs::FollowDesignBasis(Engine);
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
  // Shown with both subsidies ticked by the design, as the user did not see them before.
  WarnOfTwoSubsidies();
}

bool TWinKoszty::StoreCostItem(int item) {
  QLineEdit* edit = ItemEdit(item);
  if (costs::SetCostItem(Engine, item, edit->text().toStdString())) return true;
  // Refused by the caption beside the edit.
  const auto* layout = qobject_cast<const QGridLayout*>(edit->parentWidget()->layout());
  int row = 0, col = 0, rows = 0, cols = 0;
  layout->getItemPosition(layout->indexOf(edit), &row, &col, &rows, &cols);
  const auto* caption = qobject_cast<const QLabel*>(layout->itemAtPosition(row, 0)->widget());
  Notice((caption->text().trimmed().toStdString() + ": koszt (" + edit->text().toStdString() +
          " zł) daje sumę zbyt dużą do obliczenia.")
             .c_str(),
         "Uwaga");
  edit->setFocus();
  return false;
}

void TWinKoszty::CostItemChange(int item) {
  if (ItemEdit(item)->text().isEmpty()) return;
  if (!StoreCostItem(item)) return;
  Refresh();
  FollowHeldResults();
}

void TWinKoszty::ShowTotalWithVat() {
  costs::CostSheet& sheet = Engine.Sheet;
  costs::FollowDesignBasis(Engine);
  const costs::Totals totals = sheet.Sums();
  const std::string& vat = sheet.At(costs::Field::Vat).text;
  const bool vatReads = money::ReadDecimal(vat).has_value();
  // Told once when the gross total loses its value, not again for each sum written meanwhile (a
  // rate that gives none the sheet refused and put back).
  if (vatReads && !totals.gross && ui().ESumaBrutto->text() != QLatin1String(costs::kNoFigure)) {
    if (const std::optional<costs::Refusal> refusal = sheet.TotalsRefusal())
      Notice(refusal->message.c_str(), "Uwaga");
  }
  Refresh();
  // The loan's subsidy and the results follow the gross total.
  FollowHeldResults();
}

void TWinKoszty::ESumaKosztChange() {
  // What follows from a typed net total is shown around it, never written back into it: an edit
  // half typed or emptied would take the text the sheet held a key before.
  const bool typed = !refreshing_ && !building_;
  const QScopedValueRollback<QLineEdit*> typing(typing_, typed ? ui().ESumaKoszt : typing_);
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

void TWinKoszty::OptionClick(QCheckBox* box) {
  const bool ticked = box->isChecked();
  for (const Binding& b : Bindings()) {
    if (b.box != box) continue;
    for (QWidget* widget : b.enables) widget->setEnabled(ticked);
  }
  if (box == ui().CheckWzrostCen) {
    ui().StaticText82->setText(GrowthNote(ticked));
  } else if (box == ui().CheckDyskont) {
    ui().StaticText80->setText(DiscountNote(ticked));
  } else if (box == ui().CheckKredyt || box == ui().CheckDotacjaNFOSIGW) {
    WarnOfTwoSubsidies(false);
  }
}

void TWinKoszty::ERocznyWzrostCenChange() {
  if (costs::GrowthInRange(ui().ERocznyWzrostCen->text().toStdString())) return;
  Notice(kGrowthRangeMessage, "Uwaga");
  ui().ERocznyWzrostCen->setFocus();
}

void TWinKoszty::ERocznyWzrostCenExit() {
  ERocznyWzrostCenChange();
}

void TWinKoszty::Edit2Change() {
  // The sheet derives the subsidy from the share: the refresh shows it.
  Refresh();
}

void TWinKoszty::SetUnitCaptions(int32_t type) {
  if (type < 0 || type > costs::kLastHeatingType) return;
  ui().StaticText27->setText(economics::Q(costs::PriceUnit(type)));
  // Not shown for heat and the heat pump.
  const std::optional<std::string> calorificUnit = costs::CalorificUnit(type);
  if (calorificUnit) ui().StaticText28->setText(economics::Q(*calorificUnit));
  for (QWidget* widget :
       {static_cast<QWidget*>(ui().StaticText25), static_cast<QWidget*>(ui().StaticText28),
        static_cast<QWidget*>(ui().EWartoscOpalowa)})
    widget->setVisible(calorificUnit.has_value());
  ui().StaticText26->setText(economics::Q(costs::EfficiencyCaption(type)));
  ui().StaticText29->setVisible(type != costs::kHeatPump);
}

void TWinKoszty::ComboRodzajOgrzewaniaSelect(int index) {
  if (index >= 0 && index <= costs::kLastHeatingType) SetUnitCaptions(index);
  if (index < 0 || index >= economics::FuelRowCount()) return;
  costs::ChooseHeatingType(Engine, index, Catalogues.FuelCatalogue.Rows,
                           costs::HeatingChosenIn::CostWindow);
  // The design counts the gross total now.
  (Engine.Sheet.NetChosen() ? ui().RSumaNetto : ui().RSumaBrutto)->setChecked(true);
  ShowFuelData();
  // The calculator's inputs and the reduction follow the choice in every window.
  project::Tell(project::kCostSheet | project::kEcology);
}

void TWinKoszty::ShowFuelData() {
  // The sheet took the row's data: they are shown, not typed.
  const QScopedValueRollback<bool> refreshing(refreshing_, true);
  for (const costs::Field field : {costs::Field::FuelPriceGross, costs::Field::FuelPriceNet,
                                   costs::Field::CalorificValue, costs::Field::Efficiency})
    SetText(EditOf(field), Engine.Sheet.At(field).text);
}

void TWinKoszty::ComboRodzajOgrzewaniaChange() {
  SetUnitCaptions(ui().ComboRodzajOgrzewania->currentIndex());
}

void TWinKoszty::ShowHeatingTypeOfCalculator() {
  // One heating choice for this window and the calculator: the design's, which a choice in
  // either sets; the calculator's list is not read.
  const int32_t type = Engine.Costs.TypOgrzewania;
  if (type < 0 || type > costs::kLastHeatingType) return;
  ui().ComboRodzajOgrzewania->setCurrentIndex(type);
  SetUnitCaptions(type);
  // The fuel data as the sheet holds them: typed, a file's, or the catalogue's of the type chosen.
  const costs::CostSheet& sheet = Engine.Sheet;
  const QScopedValueRollback<bool> refreshing(refreshing_, true);
  if (type != costs::kHeatPump)
    SetText(ui().EWartoscOpalowa, sheet.At(costs::Field::CalorificValue).text);
  SetText(ui().ESprawnoscProcesu, sheet.At(costs::Field::Efficiency).text);
}

void TWinKoszty::ShowEligibleCost() {
  // The sheet's amounts: the user's while their gross total is the one they were typed against,
  // else the eligible cost of the gross total in force; a subsidy computed from others is not
  // this one's. An amount left empty is filled.
  costs::FollowDesignBasis(Engine);
  Engine.Sheet.FillEmptyLoanFigures();
  Refresh();
  FollowHeldResults();
}

void TWinKoszty::FollowHeldResults() {
  if (!ui.Built() || building_) return;
  costs::FollowDesignBasis(Engine);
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
  // The record's figures follow the results held for the inputs as they stand.
  const bool stand = costs::FollowResults(Engine);
  if (resultsShown_ && !stand) {
    ShowNoResults();
  } else if (!resultsShown_ && stand) {
    ShowResults(*sheet.Results());
  }
}

void TWinKoszty::ShowNoSubsidy() {
  for (QLineEdit* edit :
       {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
    edit->setText(QString::fromUtf8(costs::kNoFigure));
  subsidyComputed_ = false;
  if (resultsShown_) ShowNoResults();  // they counted the subsidy
}

void TWinKoszty::WarnOfTwoSubsidies(bool tell) {
  const bool both = ui().CheckKredyt->isChecked() && ui().CheckDotacjaNFOSIGW->isChecked();
  // Boxes ticked from the design (a showing, an open) warn at the showing, once.
  if (!both) {
    twoSubsidiesWarned_ = false;
  } else if (tell && !twoSubsidiesWarned_) {
    twoSubsidiesWarned_ = true;
    Notice(kTwoSubsidiesMessage, "Komunikat");
  }
}

void TWinKoszty::CheckDotacjaNFOSIGWClick(bool askedByUser) {
  WarnOfTwoSubsidies(askedByUser);
  if (ui().CheckDotacjaNFOSIGW->isChecked()) {
    ComputeLoanSubsidy(askedByUser);
  } else {
    // The subsidy counts nowhere now, and comes back only from a new calculation.
    Engine.Sheet.DropLoan();
    subsidyComputed_ = false;
    for (QLineEdit* edit :
         {ui().DotacjaBrutto, ui().KosztyKredytu, ui().PodatekDotacja, ui().DotacjaNetto})
      edit->setText(QStringLiteral("0"));
  }
}

void TWinKoszty::ButtonDotacjaClick() {
  ComputeLoanSubsidy();
}

bool TWinKoszty::ComputeLoanSubsidy(bool askedByUser) {
  TakeOverWidgets();
  // Every term is read before anything is stored: a term left empty, or no tax scale, stops the
  // calculation with the subsidy of the last complete one standing.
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
  SetText(ui().DotacjaNetto, money::Text(loan.NetSubsidyAmount));
  subsidyComputed_ = true;
}

void TWinKoszty::ShowNoResults() {
  for (QLineEdit* edit : {ui().Edit11, ui().Edit1, ui().Edit5, ui().Edit6, ui().Edit3, ui().Edit4,
                          ui().Edit7, ui().Edit8, ui().EOkresZwrotu, ui().Edit9}) {
    edit->setText(QString::fromUtf8(costs::kNoFigure));
  }
  for (QLabel* label : {ui().StaticText65, ui().StaticText67, ui().StaticText77}) {
    label->setText(QString::fromUtf8(costs::kNoFigure));
  }
  ui().StaticText42->hide();
  resultsShown_ = false;
  ShowCostResultsElsewhere();
}

void TWinKoszty::BitBtn1Click() {
  // What is typed is the design's before the sheet's "OBLICZ" reads it; the cost items as their
  // edits read.
  TakeOverWidgets();
  std::array<std::string, costs::kCostItemCount> items;
  for (int item = 0; item < costs::kCostItemCount; ++item)
    items[size_t(item)] = ItemEdit(item)->text().toStdString();
  const costs::ComputeOutcome outcome = costs::Compute(Engine, items);
  // A loan's subsidy the operation computed again for its gross total.
  if (ui().CheckDotacjaNFOSIGW->isChecked() && !subsidyComputed_) {
    if (const std::optional<costs::LoanOutcome> loan = Engine.Sheet.Loan()) ShowLoanOutcome(*loan);
  }
  if (!outcome.Computed()) ShowNoResults();
  switch (outcome.stage) {
    case costs::Stage::Reading:
      // The totals' refusals are warnings of the sums, as a gross total too large always was.
      ShowRefusal(*outcome.refusal,
                  outcome.refusal->field == costs::Field::Vat ? "Uwaga" : "Komunikat");
      return;
    case costs::Stage::Loan:
      ShowRefusal(*outcome.refusal, "Uwaga");
      return;
    case costs::Stage::CostItem:
      StoreCostItem(outcome.costItem);
      return;
    case costs::Stage::Results:
    case costs::Stage::Computed:
      break;
  }
  for (const costs::Refusal& warning : outcome.warnings)
    Notice(warning.message.c_str(), "Komunikat");
  if (outcome.stage == costs::Stage::Results) {
    TooLargeNotice(outcome);
    return;
  }
  // The totals of the items as "OBLICZ" took them.
  Refresh();
  ShowResults(*Engine.Sheet.Results());
}

void TWinKoszty::TooLargeNotice(const costs::ComputeOutcome& outcome) {
  QStringList names;
  QLineEdit* first = nullptr;
  const auto name = [&names, &first](const Binding& b) {
    QStringList caption;
    for (const QWidget* widget : b.caption) {
      if (const auto* label = qobject_cast<const QLabel*>(widget)) caption << label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        caption << button->text();
    }
    names << caption.join(' ').simplified() + QStringLiteral(" (") + b.edit->text() + ')';
    if (!first) first = b.edit;
  };
  const std::vector<Binding> bindings = Bindings();
  for (const costs::Field field : outcome.tooLarge) {
    for (const Binding& b : bindings) {
      if (b.edit && b.field == field) name(b);
    }
  }
  if (outcome.loanSubsidyTooLarge) {
    for (const Binding& b : bindings) {
      if (b.edit == ui().DotacjaNetto) name(b);
    }
  }
  Notice(("Wyniki obliczeń: " + names.join(QStringLiteral(", ")).toStdString() +
          (names.size() > 1 ? " dają" : " daje") + " koszt zbyt duży do obliczenia.")
             .c_str(),
         "Uwaga");
  if (first) first->setFocus();
}

void TWinKoszty::ShowCostResultsElsewhere() {
  // The main window, the results window and the report show them from the design.
  const QScopedValueRollback<bool> telling(telling_, true);
  project::Tell(project::kResults);
}

void TWinKoszty::ShowResults(const costs::CostResults& results) {
  const LifetimeSums& sums = results.sums;
  const std::pair<QLineEdit*, float> figures[] = {
      {ui().Edit11, sums.RunningCosts},           {ui().Edit1, sums.AverageRunningCosts},
      {ui().Edit5, sums.HotWaterSavings},         {ui().Edit6, sums.HeatingSavings},
      {ui().Edit3, sums.AverageHotWaterSavings},  {ui().Edit4, sums.AverageHeatingSavings},
      {ui().Edit7, sums.AverageCostWithoutSolar}, {ui().Edit8, sums.AverageCostWithSolar},
  };
  for (const auto& [edit, value] : figures) SetText(edit, FixedText(value, 10, 2));
  if (!PaidBack(results.paybackYears)) {
    ui().StaticText42->setText(
        QString::fromUtf8("Zwrot z inwestycji nie nastąpi w okresie krótszym od 100 lat"));
    ui().StaticText42->show();
  } else {
    ui().StaticText42->hide();
  }
  // The installation's cost after both subsidies, to the grosz, as the subsidies shown add up.
  SetText(ui().Edit9, money::Text(results.investment - results.subsidies));
  SetText(ui().EOkresZwrotu, FixedText(results.paybackYears, 10, 1));

  // NPV and IRR, or "nie liczono"; without a discount rate "b/d".
  if (!Engine.Sheet.Ticked(costs::Option::Npv)) {
    ui().StaticText65->setText(QStringLiteral("nie liczono"));
    ui().StaticText67->setText(QStringLiteral("nie liczono"));
  } else if (!results.npv) {
    ui().StaticText65->setText(QString::fromUtf8(costs::kNoFigure));
    ui().StaticText67->setText(QString::fromUtf8(costs::kNoFigure));
  } else {
    SetText(ui().StaticText65, FixedText(*results.npv, 10, 2));
    SetText(ui().StaticText67,
            results.irr ? FixedText(*results.irr, 10, 2) : std::string("wartość ujemna"));
  }
  // The cost of a kWh of solar heat over the service life; none without solar heat.
  SetText(ui().StaticText77,
          results.energyCost ? General(*results.energyCost, 3) : std::string(costs::kNoFigure));
  auto energyText = [](double value) {
    return economics::Q(FixedText(value, 10, 0)) + QStringLiteral(" [kWh/rok]");
  };
  ui().StaticText43->setText(energyText(Engine.AnnualHotWaterSolarEnergy));
  ui().StaticText48->setText(energyText(Engine.AnnualHeatingSolarEnergy));
  ui().StaticText86->setText(energyText(12.0 * Engine.HotWaterEnergy));
  ui().StaticText87->setText(energyText(Engine.AnnualHeatingDemand));
  ui().StaticText89->setText(energyText(Engine.AnnualHeatLoss));
  resultsShown_ = true;
  ShowCostResultsElsewhere();
}

void TWinKoszty::BitBtn2Click() {
  close();
}

void TWinKoszty::ClearResults() {
  // The results and the loan's subsidy were computed for the design before (the engine's rule
  // took them away). Unbuilt, the window has no results to take away: its build shows the design's.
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

#include "economics/koszt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QShowEvent>
#include <initializer_list>
#include <optional>

#include "economics/edit_filters.h"
#include "economics/edit_text.h"
#include "economics/fuel_table.h"
#include "engine/catalogue.h"
#include "engine/money.h"
#include "engine/numtext.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "project/cost_acts.h"
#include "project/design_notice.h"

using costs::Field;
using costs::Option;

namespace {

// The tax-scale list's text while no scale is chosen.
const char* const kTaxScalePrompt = "stosowana skala podatkowa";
const char* const kTwoSubsidiesMessage = "Wykonujesz obliczenia dla dwóch dotacji jednocześnie!";
const char* const kGrowthRangeMessage =
    "Nieprawidłowy zakres danych.\nNależy wpisywać liczby większe od zera !!!";

void Notice(const std::string& text, const char* title) {
  platform::MessageBox(QString::fromStdString(text), QString::fromUtf8(title),
                       platform::Icon::Warning);
}

// Writes a text only where it differs: an edit keeps its cursor and selection otherwise.
void Put(QLineEdit* edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (edit->text() != shown) edit->setText(shown);
}

// Enables one fuel-price edit and gives it the colour that tells whether it counts: the price the
// calculation takes has an edit's own background, the other the menu bar's.
void SetFuelPriceEditable(QLineEdit* edit, bool editable) {
  QPalette palette = edit->palette();
  const QPalette standard = QApplication::palette(edit);
  const QColor colour =
      editable ? standard.color(QPalette::Base) : standard.color(QPalette::Button);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, colour);
  edit->setPalette(palette);
  edit->setEnabled(editable);
}

// A figure of the loan as the design gives it (subsidy, loan costs, tax, net subsidy): unticked,
// the subsidy counts nowhere; ticked, it is the one computed for the terms as they stand, or none.
std::string LoanFigure(const costs::CostSheet& sheet, int figure) {
  if (!sheet.Ticked(Option::Loan)) return "0";
  const std::optional<costs::LoanOutcome> outcome = sheet.Loan();
  if (!outcome) return costs::kNoFigure;
  const LoanResult& loan = outcome->result;
  const std::string figures[] = {FixedText(loan.GrossSubsidy, 8, 2),
                                 FixedText(loan.LoanCosts, 7, 2), FixedText(loan.SubsidyTax, 7, 2),
                                 money::Text(loan.NetSubsidyAmount)};
  return figures[figure];
}

}  // namespace

TWinKoszty::TWinKoszty(QWidget* parent) : QDialog(parent) {
  // The start gave the design its cost sheet (start::StartCostSheet); the widgets wait for the
  // window's first use.
  ui.Defer([this] { BuildForm(); });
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
  economics::FillFuelCombo(ui().ComboRodzajOgrzewania, Catalogues.FuelCatalogue.Rows);
  Bind();
  ShowDesign();
}

void TWinKoszty::Bind() {
  const Ui::TWinKoszty& u = ui();
  const platform::KeyRule decimal = [](QLineEdit* edit) {
    economics::InstallKeyFilter(edit, economics::KeyRule::Decimal);
  };
  items_ = {u.EKosztKolektora, u.EKosztZasobnika, u.EKosztSterownika,
            u.EKosztNaczynia,  u.EKosztPompy,     u.EKosztArmatury,
            u.EKosztPlyn,      u.EKosztMontaz,    u.EKosztInne};
  // The items as typed while they stand, else the design's prices.
  for (int item = 0; item < costs::kCostItemCount; ++item)
    binder_.Text(
        items_[size_t(item)], [item] { return costs::CostItemText(Engine, item); },
        [this, item](const std::string& text) { TypeCostItem(item, text); }, decimal);
  // Only figures of the design: the set's price, the VAT, the loan's results. Text typed over one
  // goes when the focus leaves it.
  binder_.Text(
      u.ECenaZestaw,
      []() -> std::optional<std::string> {
        if (Engine.SetPriceMode != 1) return std::nullopt;
        return ShortestText(Engine.CenaZestawu);
      },
      {}, decimal);
  binder_.Text(
      u.ESumaVat, [this] { return shown_.VatText(); }, {}, decimal);
  QLineEdit* const loanFigures[] = {u.DotacjaBrutto, u.KosztyKredytu, u.PodatekDotacja,
                                    u.DotacjaNetto};
  for (int figure = 0; figure < 4; ++figure)
    binder_.Text(
        loanFigures[figure], [this, figure] { return LoanFigure(shown_, figure); }, {}, decimal);

  const struct {
    QLineEdit* edit;
    Field field;
    std::vector<QWidget*> caption;
  } inputs[] = {
      {u.ESumaKoszt, Field::NetTotal, {}},
      {u.Evat, Field::Vat, {}},
      {u.ESumaBrutto, Field::GrossTotal, {}},
      {u.EKosztZakupu, Field::FuelPriceGross, {u.StaticText13, u.label_25}},
      {u.EKosztZakupuNetto, Field::FuelPriceNet, {u.StaticText13, u.label_24}},
      {u.EWartoscOpalowa, Field::CalorificValue, {u.StaticText25}},
      {u.ESprawnoscProcesu, Field::Efficiency, {u.StaticText26}},
      {u.ElataEksploatacji, Field::ServiceLife, {u.label_40}},
      {u.Einflacja, Field::Inflation, {u.CheckInflacja}},
      {u.ERocznyWzrostCen, Field::Growth, {u.CheckWzrostCen}},
      {u.EKosztUtrzInstalacji, Field::Upkeep, {u.CheckKosztInstalacji}},
      {u.EEnergiaPompy, Field::PumpCost, {u.CheckEnergiaPompy}},
      {u.Edyskont, Field::Discount, {u.CheckDyskont}},
      {u.EKredyt, Field::Subsidy, {u.CheckKredyt}},
      {u.Edit2, Field::SubsidyPercent, {}},
      {u.PowKolektorow, Field::CollectorArea, {}},
      {u.KosztyKwalifikowane, Field::EligibleCost, {}},
      {u.ProcentDotacji, Field::LoanPercent, {}},
      {u.WysokoscKredytu, Field::LoanAmount, {}},
      {u.OprocentowanieKredytu, Field::InterestRate, {}},
      {u.ProwizjaKredytu, Field::CommissionRate, {}},
      {u.IinneKosztyKredytu, Field::OtherLoanCosts, {}},
      {u.OkresKredytowania, Field::LoanMonths, {}},
      {u.OczekiwanieDaDotacje, Field::WaitingMonths, {}},
  };
  for (const auto& input : inputs) {
    inputs_[size_t(input.field)] = input.edit;
    captions_[size_t(input.field)] = input.caption;
    const Field field = input.field;
    binder_.Text(
        input.edit, [this, field] { return shown_.Shown(field); },
        [this, field](const std::string& text) { TypeInput(field, text); }, decimal);
  }
  // The growth of energy prices is checked as it is typed and when the user leaves it.
  economics::OnExit(u.ERocznyWzrostCen, [this] {
    if (costs::GrowthInRange(Engine.Sheet.At(Field::Growth).text)) return;
    Notice(kGrowthRangeMessage, "Uwaga");
    ui().ERocznyWzrostCen->setFocus();
  });

  const auto box = [this](QCheckBox* check, Option option, std::vector<QWidget*> enables) {
    binder_.Box(
        check, [option] { return Engine.Sheet.Ticked(option); },
        [this, option](bool ticked) { ClickBox(option, ticked); }, std::move(enables));
  };
  box(u.CheckInflacja, Option::Inflation, {u.Einflacja});
  box(u.CheckWzrostCen, Option::Growth, {u.ERocznyWzrostCen});
  box(u.CheckDyskont, Option::Discount, {u.Edyskont});
  box(u.npv, Option::Npv, {});
  box(u.CheckKosztInstalacji, Option::Upkeep, {u.EKosztUtrzInstalacji});
  box(u.CheckEnergiaPompy, Option::PumpCost, {u.EEnergiaPompy});
  box(u.CheckKredyt, Option::Subsidy, {u.EKredyt, u.Edit2});
  // A subsidy computed while the block is off would count nowhere.
  box(u.CheckDotacjaNFOSIGW, Option::Loan,
      {u.PowKolektorow, u.KosztyKwalifikowane, u.ProcentDotacji, u.OprocentowanieKredytu,
       u.ProwizjaKredytu, u.IinneKosztyKredytu, u.OkresKredytowania, u.OczekiwanieDaDotacje,
       u.WysokoscKredytu, u.ButtonDotacja});
  for (const bool net : {false, true}) {
    binder_.Box(
        net ? u.RSumaNetto : u.RSumaBrutto, [net] { return Engine.Sheet.NetChosen() == net; },
        [net](bool ticked) {
          if (ticked) acts::ChooseNetTotal(net);
        });
  }

  // What the user types into the tax scale's own edit is no scale unless it names one.
  QComboBox* const scales = u.ComboStawkiPodatku;
  const auto chooseScale = [scales] { acts::ChooseTaxScale(economics::ChosenRow(scales)); };
  binder_.List(
      scales,
      [this, scales]() -> std::optional<int> {
        if (binder_.Typing() == scales->lineEdit()) return std::nullopt;
        return Engine.Sheet.TaxScale();
      },
      [chooseScale](int) { chooseScale(); }, [chooseScale](const std::string&) { chooseScale(); });
  // A pick from the list is a choice; typing into the list's edit chooses nothing.
  binder_.List(
      u.ComboRodzajOgrzewania,
      []() -> std::optional<int> {
        const int32_t type = Engine.Costs.TypOgrzewania;
        if (type < 0 || type > costs::kLastHeatingType) return std::nullopt;
        return type;
      },
      [this](int index) { PickHeatingType(index); });

  platform::Connect(u.ButtonDotacja, &QPushButton::clicked, this, &TWinKoszty::ComputeLoanSubsidy);
  platform::Connect(u.BitBtn1, &QPushButton::clicked, this, &TWinKoszty::BitBtn1Click);
  platform::Connect(u.BitBtn2, &QPushButton::clicked, this, &TWinKoszty::BitBtn2Click);
}

void TWinKoszty::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

void TWinKoszty::FormShow() {
  ShowDesign();
  // Shown with both subsidies ticked by the design, as the user did not see them before.
  WarnOfTwoSubsidies();
}

void TWinKoszty::ShowDesign() {
  // An unbuilt window shows the design when it is built.
  if (!ui.Built()) return;
  shown_ = costs::InForce(Engine);
  binder_.ShowAll();
  if (Engine.Sheet.TaxScale() < 0)
    ui().ComboStawkiPodatku->setEditText(QString::fromUtf8(kTaxScalePrompt));
  Refresh();
}

void TWinKoszty::FollowDesign(unsigned aspects) {
  if (!ui.Built()) return;
  if (aspects & project::kOpened) ShowDesign();
  Refresh();
}

void TWinKoszty::TypeInput(Field field, const std::string& text) {
  // A rate the sheet refused goes back to the one it put back.
  if (const std::optional<costs::Refusal> refusal = acts::TypeCostInput(field, text)) {
    Notice(refusal->message, "Uwaga");
    binder_.Restore(inputs_[size_t(field)]);
  }
  if (field == Field::Growth && !costs::GrowthInRange(text)) {
    Notice(kGrowthRangeMessage, "Uwaga");
    ui().ERocznyWzrostCen->setFocus();
  }
}

void TWinKoszty::TypeCostItem(int item, const std::string& text) {
  if (!acts::TypeCostItem(item, text)) RefuseCostItem(item);
}

void TWinKoszty::RefuseCostItem(int item) {
  Notice(costs::CostItemRefusal(Engine, item), "Uwaga");
  items_[size_t(item)]->setFocus();
}

void TWinKoszty::ClickBox(Option option, bool ticked) {
  // Told before the loan's subsidy is computed, as the boxes will stand.
  const costs::CostSheet& sheet = Engine.Sheet;
  if (option == Option::Subsidy || option == Option::Loan)
    WarnOfTwoSubsidies(option == Option::Subsidy ? ticked : sheet.Ticked(Option::Subsidy),
                       option == Option::Loan ? ticked : sheet.Ticked(Option::Loan));
  if (const std::optional<costs::Refusal> refusal = acts::TickCostOption(option, ticked))
    ShowRefusal(*refusal, "Uwaga");
}

void TWinKoszty::PickHeatingType(int index) {
  if (index < 0 || index >= economics::FuelRowCount()) return;
  // The design counts the gross total now, with the type's catalogue data; the calculator's
  // inputs and the reduction follow the choice in every window.
  acts::ChooseHeatingType(index, costs::HeatingChosenIn::CostWindow);
}

void TWinKoszty::ComputeLoanSubsidy() {
  // Every term is read before anything is stored: a term left empty, or no tax scale, stops the
  // calculation with the subsidy of the last complete one standing.
  if (const std::optional<costs::Refusal> refusal = acts::ComputeLoan())
    ShowRefusal(*refusal, "Uwaga");
}

void TWinKoszty::WarnOfTwoSubsidies() {
  WarnOfTwoSubsidies(Engine.Sheet.Ticked(Option::Subsidy), Engine.Sheet.Ticked(Option::Loan));
}

void TWinKoszty::WarnOfTwoSubsidies(bool subsidy, bool loan) {
  if (!subsidy || !loan) {
    twoSubsidiesWarned_ = false;
  } else if (!twoSubsidiesWarned_) {
    twoSubsidiesWarned_ = true;
    Notice(kTwoSubsidiesMessage, "Komunikat");
  }
}

void TWinKoszty::Refresh() {
  if (!ui.Built()) return;
  // The sheet with the totals of the design's items as they stand.
  shown_ = costs::InForce(Engine);
  const costs::CostSheet& sheet = shown_;
  const Ui::TWinKoszty& u = ui();
  binder_.Show();
  // Told once when the gross total loses its value, not again for each sum shown meanwhile.
  const bool grossLost = money::ReadDecimal(sheet.At(Field::Vat).text) && !sheet.Sums().gross;
  if (grossLost && !grossLostTold_) {
    if (const std::optional<costs::Refusal> why = sheet.TotalsRefusal())
      Notice(why->message, "Uwaga");
  }
  grossLostTold_ = grossLost;
  const bool net = sheet.NetChosen();
  u.Label1->setText(QString::fromUtf8(net ? "* do obliczeń wybrano sumę netto"
                                          : "* do obliczeń wybrano sumę brutto"));
  SetFuelPriceEditable(u.EKosztZakupu, !net);
  SetFuelPriceEditable(u.EKosztZakupuNetto, net);
  u.StaticText82->setText(
      QString::fromUtf8(sheet.Ticked(Option::Growth)
                            ? "* wyniki obliczeń uwzględniają wzrost cen energii inny niż inflacja"
                            : "* wyniki obliczeń uwzględniają wzrost cen równy inflacji"));
  u.StaticText80->setText(QString::fromUtf8(sheet.Ticked(Option::Discount)
                                                ? "* wyniki obliczeń zdyskontowane"
                                                : "* wyniki obliczeń niezdyskontowane"));
  SetUnitCaptions(Engine.Costs.TypOgrzewania);
  if (!sheet.Ticked(Option::Subsidy) || !sheet.Ticked(Option::Loan)) twoSubsidiesWarned_ = false;
  ShowSetPrice();
  ShowCostResults();
  u.BitBtn1->setEnabled(thermal::ResultsStand(Engine));
}

void TWinKoszty::ShowSetPrice() {
  // In set-price mode the items are the design's as the set left them, not for typing.
  const bool setPrice = Engine.SetPriceMode == 1;
  for (QLineEdit* edit : items_) edit->setEnabled(!setPrice);
  for (QWidget* widget :
       {static_cast<QWidget*>(ui().StaticText44), static_cast<QWidget*>(ui().StaticText45),
        static_cast<QWidget*>(ui().ECenaZestaw)})
    widget->setVisible(setPrice);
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

void TWinKoszty::ShowCostResults() {
  // The results held for the inputs as they stand.
  if (const std::optional<costs::CostResults> results = costs::StandingResults(Engine)) {
    ShowResults(*results);
    return;
  }
  ShowNoResults();
  // Never computed for the design on screen: no solar heat shown either.
  if (!Engine.Sheet.HoldsResults()) {
    for (QLabel* label : {ui().StaticText43, ui().StaticText48, ui().StaticText86,
                          ui().StaticText87, ui().StaticText89})
      label->setText(QString::fromUtf8(costs::kNoFigure));
  }
}

void TWinKoszty::ShowNoResults() {
  for (QLineEdit* edit : {ui().Edit11, ui().Edit1, ui().Edit5, ui().Edit6, ui().Edit3, ui().Edit4,
                          ui().Edit7, ui().Edit8, ui().EOkresZwrotu, ui().Edit9})
    Put(edit, costs::kNoFigure);
  for (QLabel* label : {ui().StaticText65, ui().StaticText67, ui().StaticText77})
    label->setText(QString::fromUtf8(costs::kNoFigure));
  ui().StaticText42->hide();
}

void TWinKoszty::ShowResults(const costs::CostResults& results) {
  const LifetimeSums& sums = results.sums;
  const std::pair<QLineEdit*, float> figures[] = {
      {ui().Edit11, sums.RunningCosts},           {ui().Edit1, sums.AverageRunningCosts},
      {ui().Edit5, sums.HotWaterSavings},         {ui().Edit6, sums.HeatingSavings},
      {ui().Edit3, sums.AverageHotWaterSavings},  {ui().Edit4, sums.AverageHeatingSavings},
      {ui().Edit7, sums.AverageCostWithoutSolar}, {ui().Edit8, sums.AverageCostWithSolar},
  };
  for (const auto& [edit, value] : figures) Put(edit, FixedText(value, 10, 2));
  ui().StaticText42->setText(
      QString::fromUtf8("Zwrot z inwestycji nie nastąpi w okresie krótszym od 100 lat"));
  ui().StaticText42->setVisible(!PaidBack(results.paybackYears));
  // The installation's cost after both subsidies, to the grosz, as the subsidies shown add up.
  Put(ui().Edit9, money::Text(results.investment - results.subsidies));
  Put(ui().EOkresZwrotu, FixedText(results.paybackYears, 10, 1));

  // NPV and IRR, or "nie liczono"; without a discount rate "b/d".
  if (!Engine.Sheet.Ticked(Option::Npv)) {
    ui().StaticText65->setText(QStringLiteral("nie liczono"));
    ui().StaticText67->setText(QStringLiteral("nie liczono"));
  } else if (!results.npv) {
    ui().StaticText65->setText(QString::fromUtf8(costs::kNoFigure));
    ui().StaticText67->setText(QString::fromUtf8(costs::kNoFigure));
  } else {
    economics::SetText(ui().StaticText65, FixedText(*results.npv, 10, 2));
    economics::SetText(ui().StaticText67, results.irr ? FixedText(*results.irr, 10, 2)
                                                      : std::string("wartość ujemna"));
  }
  // The cost of a kWh of solar heat over the service life; none without solar heat.
  economics::SetText(ui().StaticText77, results.energyCost ? GeneralText(*results.energyCost, 3, 2)
                                                           : std::string(costs::kNoFigure));
  const auto energy = [](QLabel* label, double value) {
    label->setText(economics::Q(FixedText(value, 10, 0)) + QStringLiteral(" [kWh/rok]"));
  };
  energy(ui().StaticText43, Engine.AnnualHotWaterSolarEnergy);
  energy(ui().StaticText48, Engine.AnnualHeatingSolarEnergy);
  energy(ui().StaticText86, 12.0 * Engine.HotWaterEnergy);
  energy(ui().StaticText87, Engine.AnnualHeatingDemand);
  energy(ui().StaticText89, Engine.AnnualHeatLoss);
}

void TWinKoszty::BitBtn1Click() {
  // "OBLICZ" reads the design's sheet as it stands, and ends the typing: the totals it counted
  // are shown, the field typed in last too.
  const costs::ComputeOutcome outcome = acts::ComputeCosts();
  binder_.ShowAll();
  switch (outcome.stage) {
    case costs::Stage::Reading:
      // The totals' refusals are warnings of the sums, as a gross total too large always was.
      ShowRefusal(*outcome.refusal, outcome.refusal->field == Field::Vat ? "Uwaga" : "Komunikat");
      return;
    case costs::Stage::Loan:
      ShowRefusal(*outcome.refusal, "Uwaga");
      return;
    case costs::Stage::CostItem:
      RefuseCostItem(outcome.costItem);
      return;
    case costs::Stage::Results:
    case costs::Stage::Computed:
      break;
  }
  for (const costs::Refusal& warning : outcome.warnings) Notice(warning.message, "Komunikat");
  if (outcome.stage == costs::Stage::Results) TooLargeNotice(outcome);
}

void TWinKoszty::ShowRefusal(const costs::Refusal& refusal, const char* title) {
  QWidget* field = refusal.field == Field::TaxScale ? static_cast<QWidget*>(ui().ComboStawkiPodatku)
                                                    : inputs_[size_t(refusal.field)];
  if (field) field->setFocus();
  if (refusal.conversion) throw NumberConversionError(refusal.message);
  Notice(refusal.message, title);
}

void TWinKoszty::TooLargeNotice(const costs::ComputeOutcome& outcome) {
  QStringList names;
  QLineEdit* first = nullptr;
  const auto name = [&names, &first](QLineEdit* edit, const QString& text,
                                     const std::vector<QWidget*>& captions) {
    QStringList caption;
    for (const QWidget* widget : captions) {
      if (const auto* label = qobject_cast<const QLabel*>(widget)) caption << label->text();
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        caption << button->text();
    }
    names << caption.join(' ').simplified() + QStringLiteral(" (") + text + ')';
    if (!first) first = edit;
  };
  // Named by the texts the design holds.
  const costs::CostSheet sheet = costs::InForce(Engine);
  for (const Field field : outcome.tooLarge)
    name(inputs_[size_t(field)], economics::Q(sheet.Shown(field).value_or("")),
         captions_[size_t(field)]);
  // The loan's net subsidy counts in the installation cost.
  if (outcome.loanSubsidyTooLarge)
    name(ui().DotacjaNetto, economics::Q(LoanFigure(sheet, 3)), {ui().label_68});
  Notice("Wyniki obliczeń: " + names.join(QStringLiteral(", ")).toStdString() +
             (names.size() > 1 ? " dają" : " daje") + " koszt zbyt duży do obliczenia.",
         "Uwaga");
  if (first) first->setFocus();
}

void TWinKoszty::BitBtn2Click() {
  close();
}

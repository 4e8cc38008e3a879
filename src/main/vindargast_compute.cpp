// The compute command "OBLICZ" (the design's operation, thermal::Compute, and its refusal shown
// with the focus on its field), the monthly table and summary of the main window, and the results
// command.
#include <QLabel>
#include <QScopeGuard>
#include <QTableWidget>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/windows.h"
#include "engine/cost_compute.h"
#include "engine/ecology.h"
#include "engine/numtext.h"
#include "engine/payback.h"
#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "main/vindargast.h"
#include "platform/cellgrid_qt.h"
#include "platform/form_texts.h"
#include "platform/message_box.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "report/Wyniki.h"

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QString General(double value, int precision, int digits) {
  return Text(GeneralText(value, precision, digits));
}

// The check messages of the compute command: title "Komunikat" (the pipe lengths' message has
// none), warning icon; the focus then goes to the offending field where there is one.
void Refuse(const QString& text, QWidget* focus = nullptr,
            const QString& title = QStringLiteral("Komunikat")) {
  platform::MessageBox(text, title, platform::Icon::Warning);
  if (focus) focus->setFocus();
}

// Widens a caption to its text, keeping its height and position.
void FitWidth(QLabel* label) {
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

// A value shown as G(precision, digits).
struct ValueText {
  QLabel* label;
  double value;
  int precision;
  int digits;
};

void ShowValues(std::initializer_list<ValueText> values) {
  for (const ValueText& v : values) v.label->setText(General(v.value, v.precision, v.digits));
}

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* widget : widgets) widget->setVisible(shown);
}

}  // namespace

void TForm1::BitBtn2Click() {
  ResetResults();
  // A refused compute leaves no result on screen or in Engine: the results there were those of
  // the design before.
  bool computed = false;
  const auto clearUnlessComputed = qScopeGuard([this, &computed] {
    if (!computed) ClearComputeResults();
  });
  if (const std::optional<thermal::Refusal> refusal = acts::Compute()) {
    Refuse(Text(refusal->message), refusal->focus ? InputWidget(*refusal->focus) : nullptr,
           refusal->titled ? QStringLiteral("Komunikat") : QString());
    return;
  }
  ShowResults();
  computed = true;
}

void TForm1::ResetResults() {
  for (QLabel* value : {ui().Label50, ui().Label52, ui().Label91, ui().StaticText19,
                        ui().StaticText16, ui().StaticText22, ui().StaticText25, ui().StaticText40,
                        ui().StaticText37, ui().StaticText41, ui().StaticText38, ui().StaticText39})
    value->setText(QStringLiteral("b/d"));

  ShowResultGroups();

  ui().BitBtn11->setEnabled(true);
  ui().Opcjeraportu1->setEnabled(true);
}

void TForm1::ShowResultGroups() {
  // The groups of the design on screen: a pool or a heating of the design before must not stay.
  const bool pool = Engine.Basen == 1;
  ui().StaticText14->setText(pool ? QStringLiteral("Zapotrzebowanie")
                                  : QStringLiteral("Nie wybrano basenu"));
  FitWidth(ui().StaticText14);
  ui().StaticText14->show();
  SetShown({ui().StaticText27, ui().StaticText25, ui().StaticText38, ui().StaticText39,
            ui().StaticText24, ui().StaticText33, ui().StaticText36},
           pool);

  const bool heating = Engine.CWUCO == 1;
  ui().StaticText29->setText(heating ? QStringLiteral("Zapotrzebowanie")
                                     : QStringLiteral("Nie wybrano wspomagania CO"));
  FitWidth(ui().StaticText29);
  ui().StaticText29->show();
  SetShown({ui().StaticText31, ui().StaticText19, ui().StaticText37, ui().StaticText41,
            ui().StaticText21, ui().StaticText32, ui().StaticText35},
           heating);
}

void TForm1::ShowResults() {
  QTableWidget* table = ui().TabelaKolektorow;
  for (int m = 0; m < 12; ++m) {
    platform::SetCell(table, 1, m + 1,
                      General(Engine.SystemEfficiency[m], 3, 10) + QStringLiteral(" %"));
    platform::SetCell(table, 2, m + 1, General(Engine.HotWaterSolarEnergy[m], 4, 10));
    platform::SetCell(table, 3, m + 1, General(Engine.HotWaterCoverage[m], 3, 10));
  }

  // The heating and pool values are written even while their groups are hidden.
  ShowValues({
      {ui().Label28, Engine.YieldPerSquareMetre, 4, 10},
      {ui().Label27, Engine.AnnualInsolation, 4, 10},
      {ui().StaticText16, Engine.AnnualHotWaterSolarEnergy, 5, 10},
      {ui().StaticText22, HotWaterDemandOfYear(Engine), 5, 10},
      {ui().StaticText40, Engine.AnnualHotWaterCoverage, 4, 10},
      {ui().StaticText19, Engine.AnnualHeatingSolarEnergy, 5, 10},
      {ui().StaticText37, Engine.AnnualHeatingDemand, 7, 7},
      {ui().StaticText41, Engine.HeatingCoverage, 3, 3},
      {ui().StaticText25, Engine.AnnualPoolSolarEnergy, 5, 10},
      {ui().StaticText38, PoolSeasonDemand(Engine), 5, 10},
      {ui().StaticText39, Engine.PoolCoverage, 3, 3},
  });

  ui().BitBtn1->setEnabled(true);
  ui().BitBtn3->setEnabled(true);
}

void TForm1::BitBtn11Click() {
  // The results window shows the design as it stands.
  WinWyniki->exec();
}

void TForm1::ShowCostResults() {
  const std::optional<costs::CostResults> results = costs::StandingResults(Engine);
  ui().Label52->setText(results ? Text(FixedText(results->paybackYears, 10, 1))
                                : QStringLiteral("b/d"));
  ui().Label50->setText(results ? Text(MoneyText(results->investment.Zl(), DotFormatSettings))
                                : QStringLiteral("b/d"));
}

void TForm1::ShowReduction() {
  const std::optional<EmissionReduction> reduction = DesignReduction(Engine);
  ui().Label91->setText(reduction ? Text(ReductionTexts(*reduction)[0]) : QStringLiteral("b/d"));
}

void TForm1::ClearComputeResults() {
  acts::ClearComputeResults();
}

void TForm1::ShowNoResults() {
  // A figure not computed for the design on screen reads "b/d": a "0" would read as a result.
  for (QLabel* value :
       {ui().Label50, ui().Label52, ui().Label91, ui().Label28, ui().Label27, ui().StaticText19,
        ui().StaticText16, ui().StaticText22, ui().StaticText25, ui().StaticText40,
        ui().StaticText37, ui().StaticText41, ui().StaticText38, ui().StaticText39})
    value->setText(QStringLiteral("b/d"));
  platform::ClearCells(*ui().TabelaKolektorow, 1, 1);
  // The results, calculator and report commands stay enabled once a compute has enabled them:
  // the windows they open show the design as it stands, "b/d" where no figure holds.
}

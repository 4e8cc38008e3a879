// The cost window: the installation's cost items and VAT, the conventional heating that solar
// heat replaces with its fuel data, the economic assumptions, the direct subsidy and the subsidised
// loan of the environmental fund. The items live in Engine, the inputs and boxes in its cost sheet
// Engine.Sheet; the window shows them, passes what is typed to the design and runs the sheet's
// "OBLICZ" (costs::Compute).
#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/cost_compute.h"
#include "engine/vindargast2.h"
#include "platform/form_ui.h"
#include "project/project_format.h"
#include "ui_koszt.h"

class QCheckBox;
class QLineEdit;

class TWinKoszty : public QDialog {
  Q_OBJECT

 public:
  explicit TWinKoszty(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinKoszty> ui;

  void FormCreate();
  void FormShow();
  void BitBtn1Click();  // "OBLICZ"
  void BitBtn2Click();  // "Zamknij"
  // The nine cost items: pass the typed value to the design and refresh the total.
  void CostItemChange(int item);
  void ESumaKosztChange();
  void EvatChange();
  void RSumaBruttoClick();
  void RSumaNettoClick();
  // An option box: the edits it enables and the notes that tell of it.
  void OptionClick(QCheckBox* box);
  void ERocznyWzrostCenChange();
  void ERocznyWzrostCenExit();
  void Edit2Change();
  // The fuel data the sheet took from a row of the fuel catalogue (gross and net price, calorific
  // value, efficiency) in their edits.
  void ShowFuelData();
  void ComboRodzajOgrzewaniaSelect(int index);
  void ComboRodzajOgrzewaniaChange();
  // The loan's box ticked or not: its subsidy computed, asked for by the user's click or not
  // (the design's tick at a showing), or dropped.
  void CheckDotacjaNFOSIGWClick(bool askedByUser);
  void ButtonDotacjaClick();

  // The cost items, the totals with VAT and the loan's eligible cost and amount as the design's
  // cost items now give them: whatever reads the window's sums reads the design's, shown or not.
  void FollowDesignCosts();

  // A project opened into the design: a window already built shows the sheet's inputs; one whose
  // widgets wait shows them when they are built.
  void ShowOpenedDesign();

  // The design's heating type (the one choice of this window and the calculator), its unit
  // captions, and the calorific value and efficiency (or COP) the sheet holds for it.
  void ShowHeatingTypeOfCalculator();
  // The design changed in `aspects`: a built window shows the heating type (chosen here or in the
  // calculator) with the fuel data the sheet holds, and the results that stand for them.
  void FollowDesign(unsigned aspects);

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One row for each edit and box the window binds to the design: an input of the cost sheet, a
  // cost item, or an edit that only shows a figure; an option box with the widgets it enables.
  // Every edit takes only a decimal number; the captions name an input whose figures are too
  // large to compute.
  struct Binding {
    QLineEdit* edit = nullptr;
    std::optional<costs::Field> field;
    int item = -1;
    std::vector<QWidget*> caption;
    QCheckBox* box = nullptr;
    std::optional<costs::Option> option;
    std::vector<QWidget*> enables;
  };
  std::vector<Binding> Bindings() const;
  QLineEdit* EditOf(costs::Field field) const;
  QLineEdit* ItemEdit(int item) const;

  // The unit captions of the fuel data for a heating type: price, calorific value, efficiency.
  void SetUnitCaptions(int32_t type);

  void ShowTotalWithVat();
  // The cost items and the installation total as the design gives them.
  void ShowCostItems();
  // The eligible cost and the loan amount for the gross total, unless the user typed them
  // against this total; a subsidy computed from replaced ones is computed no more.
  void ShowEligibleCost();
  // "b/d" in the loan's results, which count nowhere until they are computed again.
  void ShowNoSubsidy();
  // The loan's result, as the design's sheet holds it, in its edits.
  void ShowLoanOutcome(const costs::LoanOutcome& outcome);
  // The results shown and the loan's subsidy as the sheet holds them: they go when a value they
  // were computed from changes, and stand again when it is back.
  void FollowHeldResults();
  // A cost item passed to the design; one too large is refused by its caption.
  bool StoreCostItem(int item);
  // "Przelicz Dotację": false when a term is missing, the last complete subsidy standing. Asked
  // by no user (the box ticked from code at a showing), a missing or unreadable term is no
  // message: no subsidy is computed ("b/d") until the user asks for one.
  bool ComputeLoanSubsidy(bool askedByUser = true);
  // Enables one fuel-price edit and gives it the colour that tells whether it counts.
  static void SetFuelPriceEditable(QLineEdit* edit, bool editable);
  // "b/d" in every result text: a calculation stopped, or an input changed since the last one.
  void ShowNoResults();
  void ShowResults(const costs::CostResults& results);
  // The payback and savings the main window and the results window show of the design.
  void ShowCostResultsElsewhere();
  // The message of figures too large to compute, naming the inputs they come from.
  void TooLargeNotice(const costs::ComputeOutcome& outcome);
  void ConnectHandlers();
  // "Wykonujesz obliczenia dla dwóch dotacji jednocześnie!" when both subsidies are ticked: at
  // the user's tick, or at a showing of boxes the design ticked; once until one is unticked.
  // Without `tell` (a box ticked from the design), only an unticked box is noted.
  void WarnOfTwoSubsidies(bool tell = true);
  void BuildForm();

  // Passes what an edit holds to the sheet, and shows what follows from it.
  void Forward(QLineEdit* edit, costs::Field field);
  // What the widgets hold that the sheet does not know yet (a design replaced under a window
  // built before): the sheet takes it before an operation reads it.
  void TakeOverWidgets();
  // Writes what the sheet derives (VAT, gross total, the fuel price not typed, the loan's
  // amounts) into their edits: only texts that differ, never into the edit being typed in.
  void Refresh();
  // A refusal of the sheet: the focus on its field and its message, or the conversion error's
  // box for a text that is no number.
  void ShowRefusal(const costs::Refusal& refusal, const char* title);

  // The build shows the design: the handlers of the texts it sets store nothing.
  bool building_ = false;
  // Shows every input the design's sheet holds in its edit, list or box.
  void ShowSheetInputs();
  bool resultsShown_ = false;        // a calculation's results are on screen
  bool telling_ = false;             // the window tells of its own results
  bool subsidyComputed_ = false;     // the loan's results are those of its inputs on screen
  bool twoSubsidiesWarned_ = false;  // both subsidies ticked, and the user was told
  bool refreshing_ = false;          // the sheet's texts are being shown: nothing to forward
  QLineEdit* typing_ = nullptr;      // the edit whose text is being passed to the sheet

  // The design's notice: what it says changed, the window follows.
  // A cost item changed outside the window (the fittings window's "PRZELICZ" gave another
  // fittings item, a device was chosen for its price): the sums follow the items, and the
  // results of the last "OBLICZ", computed with the ones before, read "b/d" until the next.
  void CostItemChanged();
  // The design's pump electricity cost in its edit, in zł and grosze.
  void ShowPumpCost();
  // A compute gave the design its figures: the pump cost, the loan's collector area and "OBLICZ"
  // as the design holds them; an unbuilt window shows them when it is built.
  void FollowThermalResults();
  // The pump's electricity cost followed another pressure drop: results of the last "OBLICZ" that
  // counted the one before read "b/d" until the next.
  void PumpCostChanged();
  // Back to what the window showed before a first compute: no compute's results stand.
  void ClearResults();
};

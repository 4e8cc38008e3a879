// The cost window: the installation's cost items and VAT, the conventional heating that solar
// heat replaces with its fuel data, the economic assumptions, the direct subsidy and the subsidised
// loan of the environmental fund. The items live in Engine, the inputs and boxes in its cost sheet
// Engine.Sheet; the window shows them, and its "OBLICZ" commits what it read to the cost record
// Engine.Costs.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/payback.h"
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
  // The nine cost items: store the typed value and refresh the total.
  void CostItemChange(int item);
  void ESumaKosztChange();
  void EvatChange();
  void RSumaBruttoClick();
  void RSumaNettoClick();
  // The option boxes, told apart by their row of Options().
  void OptionClick(int option);
  void ERocznyWzrostCenChange();
  void ERocznyWzrostCenExit();
  void Edit2Change();
  // The fuel data the sheet took from a row of the fuel catalogue (gross and net price, calorific
  // value, efficiency) in their edits, and the row's name in the cost record.
  void ShowFuelData(int32_t row);
  void ComboRodzajOgrzewaniaSelect(int index);
  void ComboRodzajOgrzewaniaChange();
  void CheckDotacjaNFOSIGWClick();
  void ButtonDotacjaClick();

  // The cost items, the totals with VAT and the loan's eligible cost and amount as the design's
  // cost items now give them: whatever reads the window's sums reads the design's, shown or not.
  void FollowDesignCosts();
  // A cost item changed outside the window (the fittings window's "PRZELICZ" gave another
  // fittings item or installation pressure drop, a device was chosen for its price): the sums
  // follow the items, and the results of the last "OBLICZ", computed with the ones before, read
  // "b/d" until the next.
  void CostItemChanged();
  // The design's pump electricity cost in its edit, in zł and grosze.
  void ShowPumpCost();
  // A compute gave the design its figures: the pump cost, the loan's collector area and "OBLICZ"
  // as the design holds them; an unbuilt window shows them when it is built.
  void FollowThermalResults();
  // The pump's electricity cost followed another pressure drop: results of the last "OBLICZ" that
  // counted the one before read "b/d" until the next.
  void PumpCostChanged();

  // A project opened into the design: a window already built shows the sheet's inputs; one whose
  // widgets wait shows them when they are built.
  void ShowOpenedDesign();

  // The loan block's edits as a project file lists them.
  std::array<QLineEdit*, 9> LoanEdits() const;

  // The design's heating type (the one choice of this window and the calculator), its unit
  // captions, and the calorific value and efficiency (or COP) the sheet holds for it.
  void ShowHeatingTypeOfCalculator();
  // The user chose another heating type in the ecological calculator: the window takes the fuel's
  // own price, calorific value and efficiency (or COP), as a choice in its own list gives them, so
  // that coal is never priced at the electricity price per kWh; results computed for the fuel
  // before read "b/d" until the next "OBLICZ".
  void HeatingTypeChosenInCalculator(int32_t type);

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct CostItem {
    QLineEdit* edit;
    float CVindargast2::*item;
  };
  std::array<CostItem, 9> CostItems() const;
  // The gross total is too large for a float: the net total and the VAT rate say why.
  void GrossTooLargeNotice();
  // "Suma brutto" reads "b/d": no gross total counts.
  bool GrossReadsNoValue() const;
  // Stores the item its edit shows; an item that would make the total too large for a float is
  // refused by its caption and leaves the design as it was.
  bool StoreCostItem(const CostItem& cost);

  // An option box and the edits it enables.
  struct Option {
    QCheckBox* box;
    std::vector<QWidget*> edits;
  };
  std::vector<Option> Options() const;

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
  void ShowHeldResults(const costs::CostResults& results);
  // The results' figures into the cost record.
  static void StoreResults(const costs::CostResults& results);
  static void StoreLifetimeSums(const LifetimeSums& sums);
  // "Przelicz Dotację": false when a term is missing, the last complete subsidy standing. Asked
  // by no user (the box ticked from code at a showing), a missing or unreadable term is no
  // message: no subsidy is computed ("b/d") until the user asks for one.
  bool ComputeLoanSubsidy(bool askedByUser = true);
  // Whether every loan term reads as a number and a tax scale is chosen.
  bool LoanTermsComplete() const;
  void SetItemEditsEnabled(bool enabled);
  // Enables one fuel-price edit and gives it the colour that tells whether it counts.
  static void SetFuelPriceEditable(QLineEdit* edit, bool editable);
  void SetLoanEditsEnabled(bool enabled);
  // Reads an option's value when its flag is on; an empty edit is reported and leaves it at 0.
  void ReadOptionValue(uint8_t flag, QLineEdit* edit, float& value, const char* emptyMessage);
  // The fuel data as the edits give them: the price under the chosen radio.
  FuelData ReadFuelData() const;
  // Whether the yearly fuel costs can have a value; a warning on the offending edit otherwise.
  bool FuelDataUsable(const FuelData& data);
  // Fuel price, calorific value and efficiency into the cost record, and the yearly costs.
  void ComputeYearlyFuelCosts(const FuelData& data, float hotWaterSolarEnergy);
  // "b/d" in every result text, and no cost figure in the design: a calculation stopped, or an
  // input changed since the last one.
  void ShowNoResults();
  // Lifetime running costs and savings, average yearly costs and the payback period.
  void ComputeLifetime(float investment, float subsidies);
  InvestmentFlows Flows(float investment, float subsidies) const;
  // Whether every cost, saving and sum of the calculation is a number a float holds; otherwise a
  // warning names the inputs they come from by their captions.
  bool ResultsHold(float investment, float subsidies);
  // NPV and IRR, or "nie liczono".
  // Without a discount rate the NPV reads "b/d", told by a message when tell is set.
  void ShowNetPresentValue(float investment, float subsidies, bool tell);
  void ShowResults(float investment, float subsidies);
  // The payback and savings the main window and the results window show of the design.
  static void ShowCostResultsElsewhere();
  // The cost of a kWh of solar heat over the service life; none without solar heat.
  static std::optional<double> EnergyCost(float investment, float subsidies);
  void ConnectHandlers();
  void BuildForm();

  // The edits that hold an input of the design's cost sheet, and the option boxes it keeps.
  struct Bound {
    QLineEdit* edit;
    costs::Field field;
  };
  std::vector<Bound> BoundEdits() const;
  std::vector<std::pair<QCheckBox*, costs::Option>> BoundOptions() const;
  // Passes what an edit holds to the sheet, and shows what follows from it.
  void Forward(const Bound& bound);
  // What the widgets hold that the sheet does not know yet (a design replaced under a window
  // built before): the sheet takes it before an operation reads it.
  void TakeOverWidgets();
  // The sheet's basis in the design: the net total of the cost items, the collectors.
  static void FollowDesignBasis();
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
  bool resultsShown_ = false;     // a calculation's results are on screen
  bool subsidyComputed_ = false;  // the loan's results are those of its inputs on screen
  bool subsidyOutdated_ = false;  // they were taken away when their gross total changed
  bool showing_ = false;          // the showing sets the loan's amounts once it has the totals
  bool tickingFromCode_ = false;  // the showing ticks the loan's box as the design has it
  bool refreshing_ = false;       // the sheet's texts are being shown: nothing to forward
  QLineEdit* typing_ = nullptr;   // the edit whose text is being passed to the sheet
  bool forwardFile_ = false;      // a file's texts are being shown: the sheet holds them

 public:
  // Back to what the window showed before a first compute, when the design is replaced.
  void ClearResults();
};

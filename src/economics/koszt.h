// The cost window: the installation's cost items and VAT, the conventional heating that solar
// heat replaces with its fuel data, the economic assumptions, the direct subsidy and the subsidised
// loan of the environmental fund. The items live in Engine, the inputs and boxes in its cost sheet
// Engine.Sheet; the window shows them through its binder, passes what the user types, ticks and
// picks to the design and runs the sheet's "OBLICZ" (costs::Compute).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cost_compute.h"
#include "engine/vindargast2.h"
#include "platform/binder.h"
#include "platform/form_ui.h"
#include "ui_koszt.h"

class QCheckBox;
class QLineEdit;

class TWinKoszty : public QDialog {
  Q_OBJECT

 public:
  explicit TWinKoszty(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinKoszty> ui;

  void FormShow();
  void BitBtn1Click();  // "OBLICZ"
  void BitBtn2Click();  // "Zamknij"

  // The whole design, the edit typed in last too: a built window shows every input of it; one
  // whose widgets wait shows them when they are built.
  void ShowDesign();
  // The design changed in `aspects`: a built window shows it as it stands.
  void FollowDesign(unsigned aspects);

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildForm();
  // The window's table: the cost items, the sheet's inputs, the boxes with what they enable, the
  // net or gross choice and the two lists.
  void Bind();
  // What the user typed into an input of the sheet; a VAT refused goes back to the sheet's rate.
  void TypeInput(costs::Field field, const std::string& text);
  // A cost item typed: the design's when it reads and keeps the totals computable.
  void TypeCostItem(int item, const std::string& text);
  // An item that makes a total too large: the message naming it, and the focus on it.
  void RefuseCostItem(int item);
  // A box the user clicked: the loan's computes its subsidy when ticked, drops it when not.
  void ClickBox(costs::Option option, bool ticked);
  void PickHeatingType(int index);
  // "Przelicz Dotację": a term missing leaves the last complete subsidy standing.
  void ComputeLoanSubsidy();

  // What the window shows of the design, as it stands: the binder's fields, the notes of the
  // boxes, the heating type's captions, the loan's result and the cost results.
  void Refresh();
  void ShowSetPrice();
  void SetUnitCaptions(int32_t type);
  // The results that stand, "b/d" for results held that no longer stand, or the form's texts
  // while none are held.
  void ShowCostResults();
  void ShowResults(const costs::CostResults& results);
  void ShowNoResults();
  // "Wykonujesz obliczenia dla dwóch dotacji jednocześnie!" once while both subsidies are ticked.
  void WarnOfTwoSubsidies();
  void WarnOfTwoSubsidies(bool subsidy, bool loan);
  // A refusal of the sheet: the focus on its field and its message, or the conversion error's
  // box for a text that is no number.
  void ShowRefusal(const costs::Refusal& refusal, const char* title);
  // The message of figures too large to compute, naming the inputs they come from.
  void TooLargeNotice(const costs::ComputeOutcome& outcome);

  platform::Binder binder_;
  // What the window shows of the design's sheet, with the totals of the items as they stand;
  // taken at each refresh, never written back.
  costs::CostSheet shown_;
  // The edits of the sheet's inputs and the captions that name them, and of the cost items.
  std::array<QLineEdit*, costs::kFieldCount> inputs_{};
  std::array<std::vector<QWidget*>, costs::kFieldCount> captions_;
  std::array<QLineEdit*, costs::kCostItemCount> items_{};
  bool twoSubsidiesWarned_ = false;  // both subsidies ticked, and the user was told
  bool grossLostTold_ = false;       // the gross total has no value, and the user was told
};

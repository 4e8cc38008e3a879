// The ecological calculator: the conventional heating that solar heat replaces, its calorific
// value, efficiency and emission factors from the fuel catalogue (which the user may overwrite),
// and the yearly reduction of CO2, SO2 and six further pollutants.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ecology.h"
#include "platform/binder.h"
#include "platform/form_ui.h"
#include "ui_kalkulatorEkologiczny.h"

class QLabel;
class QLineEdit;

class TWinKalkulatorEkologiczny : public QDialog {
  Q_OBJECT

 public:
  explicit TWinKalkulatorEkologiczny(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinKalkulatorEkologiczny> ui;

  void FormShow();
  void ComboBox1Select(int index);
  void RadioButton1Click();  // "kocioł z załadunkiem ręcznym"
  void RadioButton2Click();  // "kocioł z załadunkiem automatycznym"
  void BitBtn1Click();       // "OBLICZ"
  void BitBtn2Click();       // "Zamknij"

  // The fuel row chosen in ComboBox1, -1 when none is (nothing selected, or a typed text).
  int32_t ChosenFuel() const;
  // The layout of heating type 0 to 7: which inputs are shown, their captions and units, the
  // boiler radios; every input is left read-only until "Wprowadź emisję ręcznie " is ticked.
  void ApplyFuelLayout(int32_t type);
  // A project opened: a window already built shows the design's inputs and heating type now; one
  // whose widgets wait shows them when they are built.
  void ShowOpenedDesign();
  // The design changed in `aspects`: a built window shows its heating type, inputs and the
  // reduction that stands for them.
  void FollowDesign(unsigned aspects);
  // A compute gave the design its figures: "OBLICZ" as the design holds them; an unbuilt window
  // takes them when it is built.
  void FollowThermalResults();

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // An input edit with the caption and unit labels that are shown, hidden, enabled and disabled
  // with it.
  struct Input {
    QLineEdit* edit;
    QLabel* caption;
    QLabel* unit;
  };
  // Edit1 to Edit13, index 0 = Edit1.
  std::array<Input, 13> Inputs() const;
  void SetInputShown(int edit, bool shown);
  void LoadFactorSet(bool automaticBoiler);
  void ShowYearlySolarEnergy();
  // The window's table: the inputs, the fuel list, the manual entry box and the boiler radios.
  void Bind();
  // The widgets show the design as it stands: the fuels of the catalogue, the heating type's
  // layout, the boiler kind, the inputs and the reduction the design holds for them.
  void BuildForm();
  // The fuel's layout and the design's inputs for it, without choosing it.
  void ShowFuel(int32_t type);
  // The reduction in this window's labels.
  void ShowReduction(const EmissionReduction& reduction);

  // The reduction the design holds while its inputs stand, "b/d" otherwise.
  void ShowHeldReduction();

  platform::Binder binder_;

  // Back to what the window showed before a first compute: no compute's results stand.
  void ClearResults();
};

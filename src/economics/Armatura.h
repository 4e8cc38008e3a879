// The fittings window: counts and prices of the fittings, the pipes, the collectors' connection,
// and the hydraulic figures (pressure drop, pump head and flow, water volumes, expansion vessel).
// It holds no data of its own: what is typed goes to Engine's fittings sheet, and the figures are
// the design's (Engine.Armatura, Engine.Hydraulics), which follow every input at once.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "engine/vindargast2.h"
#include "platform/form_ui.h"
#include "ui_Armatura.h"

class QLineEdit;

class TWinArmatura : public QDialog {
  Q_OBJECT

 public:
  explicit TWinArmatura(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinArmatura> ui;

  // The pump and vessel selection windows that "Pompa obiegowa" and "Naczynie wzbiorcze" open,
  // given by the start-up that builds them all: this folder needs no header of theirs.
  void SetSelectionWindows(QWidget* pumpWindow, QWidget* vesselWindow);

  void FormCreate();
  void FormShow();
  void BitBtn1Click();  // "PRZELICZ"
  void BitBtn2Click();  // "Pompa obiegowa"
  void BitBtn3Click();  // "Naczynie wzbiorcze"
  void BitBtn4Click();  // "OK"
  void RSeriesClick();
  void RPararellClick();
  void RadioMixedClick();
  void EKolRownChange();
  void EKolSzeregChange();
  void EJednostkoweNatezenieChange();
  void EJednostkoweNatezenieExit();
  void EJednostkoweCisnienieChange();
  void EJednostkoweCisnienieExit();
  // The design's pipe length, hydraulic figures and fittings' sum as they stand.
  void ShowHydraulics();
  // A fittings input or the connection changed: the design's figures follow, here and in the
  // windows that show them.
  void FollowHydraulicInputs();
  // The fittings' price while it is the cost item; none while the cost item was typed over in the
  // cost window; "b/d" while the fittings do not read.
  void ShowFittingsSum();

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // One fitting kind: its count and price edits.
  struct FittingKind {
    QLineEdit* count;
    QLineEdit* price;
  };
  std::array<FittingKind, 6> Kinds() const;
  // What is typed into a fittings edit becomes the text of the sheet's input index.
  void ForwardInput(QLineEdit* edit, int index);
  // The showing's step B: the connection and the fittings as the design holds them.
  void FillInputs();
  // The fittings as the design's sheet holds them, as they were typed.
  void ShowFittings();
  // The design's collector: its unit flow and unit pressure drop.
  void ShowCollectorUnits();

  void ShowFieldValues();
  // The connection, the collector counts and the field's flow and pressure drop the design gives.
  void ShowField();
  // The check of a unit value typed or left: stores and shows it, or warns and takes the focus.
  void CheckUnitValue(QLineEdit* edit, float CVindargast2::*field, QLineEdit* result,
                      float (CVindargast2::*fieldValue)() const);
  // Selects the radio of the connection type; a radio selected from code runs its handler.
  void SelectConnection(int32_t type);
  void ConnectHandlers();
  void BuildForm();

  bool showing_ = false;  // the showing fills the inputs
  QWidget* pumpWindow_ = nullptr;
  QWidget* vesselWindow_ = nullptr;
};

// The fittings window: counts and prices of the fittings, the pipes, the collectors' connection,
// and the hydraulic figures (pressure drop, pump head and flow, water volumes, expansion vessel).
// It holds no data of its own: what is typed goes to Engine's fittings sheet, and the figures are
// the design's (Engine.Armatura, Engine.Hydraulics), which follow every input at once.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "engine/vindargast2.h"
#include "platform/binder.h"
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
  // The design's pipe length, hydraulic figures and fittings' sum as they stand.
  void ShowHydraulics();
  // The fittings' price while it is the cost item; none while the cost item was typed over in the
  // cost window; "b/d" while the fittings do not read.
  void ShowFittingsSum();

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The window's table: the fittings, the connection radios, the collectors' counts and unit
  // values.
  void Bind();
  // What is typed into a fittings edit becomes the text of the sheet's input index.
  void ForwardInput(const std::string& text, int index);
  // The connection type the user picked; the mixed one is refused while its counts exceed the
  // collectors.
  void ChooseConnection(int32_t type);
  // A count of the mixed connection typed: a positive one is the design's.
  void TypeCount(int32_t CFittings::*field, const std::string& text, const char* message);
  // The field's flow and pressure drop the design gives.
  void ShowFieldValues();
  // The check of a unit value typed or left: stores it, or warns and takes the focus.
  void CheckUnitValue(QLineEdit* edit, float CVindargast2::*field, const std::string& text);
  void BuildForm();

  platform::Binder binder_;
  QWidget* pumpWindow_ = nullptr;
  QWidget* vesselWindow_ = nullptr;
};

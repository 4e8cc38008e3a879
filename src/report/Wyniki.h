// The results window: a computed design at a glance. It computes nothing: it shows the design's
// data, the energy summary, the monthly table, the cost results and the reductions as the design
// holds them, "b/d" for a figure no compute holds, and follows the design's notice.
#pragma once

#include <QDialog>

#include "platform/form_ui.h"
#include "ui_Wyniki.h"

class TWinWyniki : public QDialog {
  Q_OBJECT

 public:
  explicit TWinWyniki(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinWyniki> ui;

  void FormCreate();
  void BitBtn1Click();  // "Generuj raport "
  void BitBtn2Click();  // "Zamknij okno"
  void BitBtn3Click();  // "Wykres"

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  // A white page, as a printed chart or table would be.
  void paintEvent(QPaintEvent* event) override;

 public:
  // Shows the design as it stands; an unbuilt window shows it when it is built.
  void Refresh();

 private:
  void BuildForm();
  void ShowDesignData();
  // The energy summary and the monthly table: the location's insolation, the rest of a compute.
  void ShowEnergy();
  // The yearly hot-water saving and the payback of the design's cost calculation; "b/d" without
  // standing ones.
  void ShowCostResults();
  // The pollutants' reduction the design's calculator holds; "b/d" without one.
  void ShowReductions();
  // "b/d" for every yearly reduction of a pollutant: none is computed for the design.
  void ClearReductions();
};

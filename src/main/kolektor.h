// The collector selection window: the collector of the design, its parameters and a chart of its
// efficiency over the temperature difference at the irradiance the user enters.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

#include "main/selection.h"
#include "platform/form_ui.h"
#include "ui_kolektor.h"

class TWinKolektor : public TSelectionWindow {
  Q_OBJECT

 public:
  explicit TWinKolektor(QWidget* parent = nullptr);

  platform::FormUi<Ui::TWinKolektor> ui;

  void FormCreate();
  void ComboWyborKolektoraSelect();
  void FormShow() override;
  void StaticText8Click() { OpenLink(ui().StaticText8); }
  void StaticText6Click() { OpenLink(ui().StaticText6); }
  void StaticText9Click() { OpenLink(ui().StaticText9); }
  void BitBtn1Click() { accept(); }
  void BitBtn2Click() { ShowProducers(); }
  void BitBtn3Click();

  // The chart as last drawn into Image26 (the frame is drawn with the widgets).
  const QImage& Chart() const {
    ui.Build();
    return chart_;
  }

  // A number or name on the chart's axes, where it is drawn (chart pixels, 1 px per kelvin).
  struct ChartLabel {
    QRect place;
    QString text;
  };
  // The axes' labels at the chart's font: the temperature differences centred under their grid
  // lines, the efficiencies beside theirs, as far apart as the grid's 20 px let them.
  std::vector<ChartLabel> ChartLabels() const;
  QFont ChartFont() const;

 private:
  void BuildForm();
  // Frame, grid and labels; the curve of Engine's collector at the irradiance when given.
  void DrawChart(const float* irradiance);

  DevicePanel panel_;
  QImage chart_;
  float irradiance_ = 800;  // W/m2 of the curve drawn last
};

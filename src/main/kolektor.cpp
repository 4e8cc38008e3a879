#include "main/kolektor.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/windows.h"
#include "editors/AddKolektor.h"
#include "engine/choices.h"
#include "engine/collector_chart.h"
#include "engine/numtext.h"
#include "engine/vindargast2.h"
#include "platform/guard.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "project/start_acts.h"

TWinKolektor::TWinKolektor(QWidget* parent) : TSelectionWindow(parent) {
  panel_ =
      MakePanel(Engine.SelectedCollector.get(), Catalogues.CollectorCatalogue, 3,
                {&CKolektor::StronaProducenta, &CKolektor::Certyfikat, &CKolektor::WynikiBadan});
  PutOffWidgets(ui, [this] { BuildForm(); });
  platform::RunGuarded([this] { FormCreate(); });
}

void TWinKolektor::BuildForm() {
  ui.form().setupUi(this);
  PrepareCombo(ui().ComboWyborKolektora, "                ---- wybierz kolektor ----");
  panel_.Attach(ui().ComboWyborKolektora, ui().TabelaKolektorow, ui().Opis,
                {ui().StaticText8, ui().StaticText6, ui().StaticText9});
  platform::Connect(ui().ComboWyborKolektora, &QComboBox::activated, this,
                    &TWinKolektor::ComboWyborKolektoraSelect);
  ConnectButtons(this);
  ConnectLink(ui().StaticText8, [this] { StaticText8Click(); });
  ConnectLink(ui().StaticText6, [this] { StaticText6Click(); });
  ConnectLink(ui().StaticText9, [this] { StaticText9Click(); });
}

void TWinKolektor::FormCreate() {
  Later([this] {
    SetUpGrid(
        ui().TabelaKolektorow, {139, 208},
        {"Producent lub dystrybutor", "Typ", "Producent-Model", "Liniowy wskaźnik",
         "Kwadratowy wskaźnik", "Sprawność optyczna", "Jednostkowe natężenie",
         "Jednostkowe ciśnienie", "Pojemność Absorbera", "Powierzchnia Efektywna", "Cena netto"});
    ui().Edit2->setText("800");
    // The frame alone: no collector values are read.
    DrawChart(nullptr);
  });
  start::TakeDevice(acts::Device::kCollector, 0, Notifier);
  CreatePanel(panel_, 0);
}

void TWinKolektor::ComboWyborKolektoraSelect() {
  // The results were computed with the collector before; its flow, pressure drop and water
  // volume count in the hydraulics.
  const int row = PickedRow(panel_);
  if (row < 0 || !acts::PickDevice(acts::Device::kCollector, row, Notifier)) return;
  ShowDevice(panel_, *panel_.device);
  const std::vector<std::string>& cells = Catalogues.CollectorCatalogue.Rows[size_t(row)];
  SetStatusText(QString::fromStdString("Wybrano Kolektor: " + cells[2] + ", " + cells[3]));
  // Read after the choice is complete: an irradiance that is no number leaves the old chart.
  irradiance_ = ReadFloat(ui().Edit2->text().toStdString());
  DrawChart(&irradiance_);
}

void TWinKolektor::FormShow() {
  ShowPanel(panel_, Engine.SelectedCollector->ID > 0);
  // The chart shows the design's collector at every opening, also when a project, a set or the
  // defaults brought it rather than a pick here. An irradiance that is no number keeps the one
  // drawn last; the pick reports it.
  const std::string typed = ui().Edit2->text().toStdString();
  if (ReadsAsFloat(typed)) irradiance_ = ReadFloat(typed);
  DrawChart(&irradiance_);
}

void TWinKolektor::BitBtn3Click() {
  ShowEditor(WinAddKolektor, false);
}

namespace {

constexpr int kGridStep = 20;  // px between two grid lines
constexpr int kLabelGap = 4;   // px at least between two numbers of an axis

}  // namespace

QFont TWinKolektor::ChartFont() const {
  // The window's font, smaller where its widest number would meet its neighbour: at every display
  // scale the numbers of the temperature axis stand apart.
  QFont chartFont = font();
  const QString widest = QString::fromStdString(General15(140));
  while (QFontMetrics(chartFont).horizontalAdvance(widest) + kLabelGap > kGridStep &&
         chartFont.pointSizeF() > 6)
    chartFont.setPointSizeF(chartFont.pointSizeF() - 0.5);
  return chartFont;
}

std::vector<TWinKolektor::ChartLabel> TWinKolektor::ChartLabels() const {
  const QFontMetrics metrics(ChartFont());
  const int height = metrics.height();
  const auto label = [&metrics, height](int x, int y, const QString& text) {
    return ChartLabel{QRect(x, y, metrics.horizontalAdvance(text), height), text};
  };
  std::vector<ChartLabel> labels;
  // Plot origin (20, 200); 1 px per kelvin, 200 px per unit of efficiency.
  for (int value = 0; value <= 140; value += kGridStep) {
    const QString text = QString::fromStdString(General15(value));
    labels.push_back(label(20 + value - metrics.horizontalAdvance(text) / 2, 202, text));
  }
  for (int value = 10; value <= 90; value += 10) {
    const QString text = QString::fromStdString(General15(value));
    labels.push_back(
        label(17 - metrics.horizontalAdvance(text), 200 - 2 * value - height / 2, text));
  }
  const QString difference = QString::fromUtf8("ΔT");
  labels.push_back(label(201 - metrics.horizontalAdvance(difference), 202, difference));
  labels.push_back(label(5, 0, QString::fromUtf8("η")));
  return labels;
}

void TWinKolektor::DrawChart(const float* irradiance) {
  // Drawn at the screen's pixels, so that the numbers stay sharp at any display scale.
  const qreal ratio = devicePixelRatioF();
  chart_ = QImage(QSize(201, 215) * ratio, QImage::Format_RGB32);
  chart_.setDevicePixelRatio(ratio);
  chart_.fill(palette().color(QPalette::Window));
  QPainter painter(&chart_);
  painter.setPen(QPen(QColor(192, 192, 192), 1));
  for (int y = 180; y >= 0; y -= 20) painter.drawLine(20, y, 200, y);
  for (int x = 40; x <= 200; x += 20) painter.drawLine(x, 200, x, 0);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(20, 200, 20, 0);
  painter.drawLine(20, 200, 200, 200);
  painter.setPen(Qt::black);
  painter.setFont(ChartFont());
  for (const ChartLabel& label : ChartLabels())
    painter.drawText(label.place, Qt::AlignLeft | Qt::AlignTop, label.text);
  if (irradiance) {
    const std::vector<float> curve =
        EfficiencyCurve(Engine.CollectorEta0, Engine.CollectorK1, Engine.CollectorK2, *irradiance);
    QPoint from(20, 200);
    for (size_t dT = 0; dT < curve.size(); ++dT) {
      const QPoint to(20 + int(dT), 200 - static_cast<int>(200 * double(curve[dT])));
      painter.drawLine(from, to);
      from = to;
    }
  }
  painter.end();
  ui().Image26->setPixmap(QPixmap::fromImage(chart_));
}

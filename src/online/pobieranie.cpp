#include "online/pobieranie.h"

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <string>

#include "platform/guard.h"
#include "platform/pictures.h"
#include "platform/stop_request.h"

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  // Built when a download first shows it or writes its texts.
  ui.Defer([this] { BuildForm(); });
}

void TForm2::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TForm2::BuildForm() {
  ui.form().setupUi(this);
  RegisterWindowPictures();
  setFixedSize(439, 129);
  ui().Image1->setPixmap(QPixmap(QStringLiteral(":/images/pobieranie.png")));
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
}

void TForm2::ShowProgress(const DownloadProgress& progress) {
  ui().StaticText1->setText(progress.line);
  const bool bytes = progress.received.has_value();
  for (QWidget* counted :
       {static_cast<QWidget*>(ui().StaticText2), static_cast<QWidget*>(ui().StaticText3),
        static_cast<QWidget*>(ui().Label1)})
    counted->setVisible(bytes);
  ui().ProgressBar1->setMaximum(std::max(progress.maximum, 0));
  ui().ProgressBar1->setValue(std::clamp(progress.value, 0, ui().ProgressBar1->maximum()));
  if (bytes) {
    const qint64 received = *progress.received;
    ui().StaticText2->setText(QStringLiteral("Ściągam "));
    ui().StaticText3->setText(QString::fromStdString(std::to_string(received / 1024)) +
                              QStringLiteral(" kB"));
    // No percentage while the length is unknown: nothing to divide by.
    ui().Label1->setText(progress.announced > 0 ? QString::fromStdString(std::to_string(
                                                      received * 100 / progress.announced)) +
                                                      QLatin1Char('%')
                                                : QString());
  }
  // OK only once there is nothing left to wait for.
  ui().BitBtn1->setEnabled(progress.ended);
  ended_ = progress.ended;
}

void TForm2::StopOnClose(platform::StopRequest* stop) {
  stop_ = stop;
}

void TForm2::reject() {
  QDialog::reject();
  if (stop_ && !ended_) stop_->Stop();
}

void TForm2::BitBtn1Click() {
  done(1);
}

void TForm2::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    // Over the main window, whichever command of it started the transfer, and kept above it
    // while the main window takes input.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!qobject_cast<QMainWindow*>(top) || top == this) continue;
      move(top->frameGeometry().center() - rect().center());
      if (windowHandle() && top->windowHandle())
        windowHandle()->setTransientParent(top->windowHandle());
    }
  }
  QDialog::showEvent(event);
}

// The download progress window. The catalogue update and the program download show it modeless
// and hand it their progress, which it shows itself; closing hides it, so that it keeps what the
// last download showed, and stops a program update still waited for.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

#include "platform/form_ui.h"
#include "ui_pobieranie.h"

namespace platform {
class StopRequest;
}

// Where a download stands.
struct DownloadProgress {
  QString line;  // what is being done
  int value = 0;
  int maximum = 0;
  // Bytes received, for a download that counts them ("Ściągam ", the kilobytes and the share of
  // the announced length); none for the catalogue update, which counts its files.
  std::optional<qint64> received;
  qint64 announced = 0;  // the length the server announced; 0 when unknown
  bool ended = false;    // the download is over: OK closes the window
};

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  platform::FormUi<Ui::TForm2> ui;

  void BitBtn1Click();
  // The one writer of the window's texts, bar and button.
  void ShowProgress(const DownloadProgress& progress);
  // While set, closing the window (its close box, Escape) before the download ended stops it.
  void StopOnClose(platform::StopRequest* stop);

  void reject() override;

  // The widgets are built before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildForm();

  platform::StopRequest* stop_ = nullptr;
  bool ended_ = true;
};

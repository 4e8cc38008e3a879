#include "report/raport.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/vindargast2.h"
#include "platform/file_dialog.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "report/craport.h"
#include "report/raport_chapters.h"

namespace {

// The text an edit or a label shows.
std::string Text(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
  return {};
}

}  // namespace

TWinRaport::TWinRaport(QWidget* parent)
    : QDialog(parent),
      LogoFile(QDir(QCoreApplication::applicationDirPath())
                   .absoluteFilePath(QStringLiteral("Grafika/logowydruk.jpg"))) {
  // Only the logo's place is needed before the window is used.
  ui.Defer([this] { BuildForm(); });
}

void TWinRaport::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinRaport::BuildForm() {
  ui.form().setupUi(this);
  platform::Connect(ui().BitGeneruj, &QPushButton::clicked, this, &TWinRaport::BitGenerujClick);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinRaport::BitBtn2Click);
}

PaybackTexts CurrentPaybackTexts() {
  return PaybackTextsOf(Engine);
}

void TWinRaport::BitGenerujClick() {
  CRaport report(LogoFile.toStdString());
  if (!report.HasDocument()) return;
  const std::pair<std::string CRaport::*, const QWidget*> header[6] = {
      {&CRaport::ProjectName, ui().ENazwaProjektu},
      {&CRaport::Designer, ui().EProjektant},
      {&CRaport::Location, ui().ELokalizacja},
      {&CRaport::WebPage, ui().EWWW},
      {&CRaport::Email, ui().EMail},
      {&CRaport::Phone, ui().ETelefon}};
  for (const auto& field : header) report.*field.first = Text(field.second);
  report.CreateOutlineRoot("Spis treści");

  if (ui().CheckObliczenia->isChecked()) WriteThermalChapter(report, Engine);
  if (ui().CheckInformacje->isChecked()) WriteInstallationChapters(report, Engine);
  if (ui().CheckZwrot->isChecked())
    WritePaybackChapter(report, Engine.Costs, CurrentPaybackTexts());
  if (ui().CheckWykresy->isChecked()) WriteChartsChapter(report, Engine);
  if (report.PageCount == 0) return;

  platform::FileDialogOptions options;
  options.filter = QStringLiteral("Pliki pdf|*.pdf");
  options.defaultExtension = QStringLiteral(".pdf");
  const std::optional<QString> name = platform::SaveFileName(options);
  if (!name) return;
  try {
    report.SaveToFile(name->toStdString());
  } catch (const ReportSaveError& error) {
    platform::MessageBox(QString::fromStdString(error.what()), QStringLiteral("Komunikat"),
                         platform::Icon::Warning, platform::Buttons::Ok);
  }
}

void TWinRaport::BitBtn2Click() {
  close();
}

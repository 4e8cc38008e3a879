/*
 * Runs the report options window, whose widgets are built only when it is first shown: the
 * constructor hands BuildForm to ui.Defer, and setVisible calls ui.Build before showing. BuildForm
 * connects each header edit and box to an act that writes into the design, and ShowHeader copies
 * the design's header back into them. The design notice calls ShowHeader again when a design is
 * opened or its report header changes, but only once the widgets exist. BitGenerujClick builds a
 * CRaport from the header and the ticked chapters, asks for a file name and saves it, showing a
 * warning box if saving fails.
 */
#include "report/raport.h"

#include <QCoreApplication>
#include <QDir>
#include <array>

#include "engine/vindargast2.h"
#include "platform/file_dialog.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "report/craport.h"
#include "report/raport_chapters.h"

namespace {

// The header's edits and whether the file remembers each, in the order of ReportHeader.
std::array<QLineEdit*, ReportHeader::kFields> HeaderEdits(const Ui::TWinRaport& r) {
  // The index is the ReportHeader field index. BitGenerujClick's member-pointer table must follow
  // the same order (name, designer, location, web page, e-mail, phone), which is not the order
  // CRaport declares its fields in.
  return {r.ENazwaProjektu, r.EProjektant, r.ELokalizacja, r.EWWW, r.EMail, r.ETelefon};
}

std::array<QCheckBox*, ReportHeader::kFields> HeaderChecks(const Ui::TWinRaport& r) {
  return {r.CheckBox1, r.CheckBox2, r.CheckBox3, r.CheckBox4, r.CheckBox5, r.CheckBox6};
}

}  // namespace

TWinRaport::TWinRaport(QWidget* parent)
    : QDialog(parent),
      LogoFile(QDir(QCoreApplication::applicationDirPath())
                   .absoluteFilePath(QStringLiteral("Grafika/logowydruk.jpg"))) {
  // Only the logo's place is needed before the window is used.
  ui.Defer([this] { BuildForm(); });
  // The header is the design's: an opened one is shown at once where the window is built, and at
  // the build otherwise.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects) {
                      // Before the build, ShowHeader would reach widgets that do not exist yet.
                      // BuildForm shows the header itself, so a change that comes before the build
                      // is not lost.
                      if (ui.Built() && (aspects & (project::kOpened | project::kReportHeader)))
                        ShowHeader();
                    });
}

void TWinRaport::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinRaport::BuildForm() {
  ui.form().setupUi(this);
  platform::Connect(ui().BitGeneruj, &QPushButton::clicked, this, &TWinRaport::BitGenerujClick);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinRaport::BitBtn2Click);
  ShowHeader();
  // What the user types and ticks goes to the design as it is; what the window shows of the
  // design is no act.
  const Ui::TWinRaport& r = ui.form();
  const auto edits = HeaderEdits(r);
  const auto checks = HeaderChecks(r);
  for (size_t i = 0; i < ReportHeader::kFields; ++i) {
    platform::Connect(edits[i], &QLineEdit::textEdited, this,
                      [i](const QString& text) { acts::TypeReportHeader(i, text.toStdString()); });
    platform::Connect(checks[i], &QCheckBox::clicked, this,
                      [i](bool checked) { acts::RememberReportHeader(i, checked); });
  }
}

void TWinRaport::ShowHeader() {
  const Ui::TWinRaport& r = ui.form();
  const auto edits = HeaderEdits(r);
  const auto checks = HeaderChecks(r);
  const ReportHeader& header = Engine.Report;
  for (size_t i = 0; i < ReportHeader::kFields; ++i) {
    const QString text = QString::fromStdString(header.texts[i]);
    // An equal text is left alone, so an edit the user is typing in is not reset. In Qt, setText
    // and setChecked do not emit textEdited or clicked, so refreshing the widgets never sends acts
    // back to the design.
    if (edits[i]->text() != text) edits[i]->setText(text);
    if (checks[i]->isChecked() != header.remembered[i]) checks[i]->setChecked(header.remembered[i]);
  }
}

PaybackTexts CurrentPaybackTexts() {
  return PaybackTextsOf(Engine);
}

void TWinRaport::BitGenerujClick() {
  // When the document cannot be created, CRaport has already shown its message box. Here the click
  // simply ends.
  CRaport report(LogoFile.toStdString());
  if (!report.HasDocument()) return;
  // The design's header, in the order of ReportHeader.
  std::string CRaport::*const header[ReportHeader::kFields] = {
      &CRaport::ProjectName, &CRaport::Designer, &CRaport::Location,
      &CRaport::WebPage,     &CRaport::Email,    &CRaport::Phone};
  // The texts are copied through member pointers by ReportHeader index. For example, index 2 is
  // the location and goes to CRaport::Location.
  for (size_t i = 0; i < ReportHeader::kFields; ++i) report.*header[i] = Engine.Report.texts[i];
  report.CreateOutlineRoot("Spis treści");

  if (ui().CheckObliczenia->isChecked()) WriteThermalChapter(report, Engine);
  if (ui().CheckInformacje->isChecked()) WriteInstallationChapters(report, Engine);
  if (ui().CheckZwrot->isChecked())
    WritePaybackChapter(report, Engine.Costs, CurrentPaybackTexts());
  if (ui().CheckWykresy->isChecked()) WriteChartsChapter(report, Engine);
  // With no chapter ticked no page was opened. The save dialog is skipped and the report is
  // discarded.
  if (report.PageCount == 0) return;

  platform::FileDialogOptions options;
  options.filter = QStringLiteral("Pliki pdf|*.pdf");
  options.defaultExtension = QStringLiteral(".pdf");
  const std::optional<QString> name = platform::SaveFileName(options);
  // A cancelled dialog gives no name. The report is dropped unsaved when it goes out of scope.
  if (!name) return;
  try {
    // SaveToFile releases the document whether it succeeds or throws. On failure an earlier file
    // of that name is left as it was, and only the message is shown.
    report.SaveToFile(name->toStdString());
  } catch (const ReportSaveError& error) {
    platform::MessageBox(QString::fromStdString(error.what()), QStringLiteral("Komunikat"),
                         platform::Icon::Warning, platform::Buttons::Ok);
  }
}

void TWinRaport::BitBtn2Click() {
  close();
}

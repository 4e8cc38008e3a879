#include "main/vindargast_files.h"

#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>

#include "engine/thermal_sheet.h"
#include "engine/vindargast2.h"
#include "main/vindargast.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "project/acts.h"
#include "project/design_notice.h"
#include "project/file_acts.h"
#include "project/start_acts.h"

namespace files {

namespace {

const char* const kOpenFilter = "Pliki XML (*.xml)|*.xml|wszystkie pliki (*.*)|*.*";
const char* const kSaveFilter = "XML Files (*.xml)|*.xml";

// The box of a failed write, with the reason the writer gave (a read-only file, a full disk).
void Warning(const char* text, const std::string& why = {}) {
  QString message = QString::fromUtf8(text);
  if (!why.empty()) message += QLatin1Char('\n') + QString::fromStdString(why);
  platform::MessageBox(message, QStringLiteral("UWAGA !!!"), platform::Icon::Warning);
}

void DefaultsNotSaved(const std::string& why) {
  Warning("Nie udało się zapisać domyślnych ustawień.", why);
}

QString FileNameOnly(const QString& path) {
  return QFileInfo(path).fileName();
}

}  // namespace

void OpenProject(TForm1& form) {
  platform::FileDialogOptions options;
  options.filter = QString::fromUtf8(kOpenFilter);
  const std::optional<QString> name = platform::OpenFileName(options);
  if (!name) return;
  // The file's fittings record gives the design's hydraulics, as its "PRZELICZ" did when it was
  // saved: the pump cost of the next compute is the one it had. So for every project file read.
  if (!acts::OpenProject(name->toStdString())) {
    // The refused file was reported in its box; the status bar must not go on naming an earlier
    // file as read, as if this one had been.
    form.SetStatusText(0, QString());
    return;
  }
  form.SetStatusText(
      0, "Plik " + FileNameOnly(*name) + QString::fromUtf8(" został pomyślnie wczytany"));
}

bool SaveProject(TForm1& form) {
  platform::FileDialogOptions options;
  options.filter = QString::fromUtf8(kSaveFilter);
  options.defaultExtension = QStringLiteral(".xml");
  const std::optional<QString> name = platform::SaveFileName(options);
  if (!name) return false;
  std::string why;
  if (!acts::SaveProject(name->toStdString(), &why)) {
    // The status bar must not go on naming an earlier file as saved, as if this one had been.
    form.SetStatusText(0, QString());
    Warning("Nie udało się zapisać danych do pliku.", why);
    return false;
  }
  form.SetStatusText(
      0, "Plik " + FileNameOnly(*name) + QString::fromUtf8(" został pomyślnie zapisany"));
  return true;
}

void SaveDefaultSettings() {
  std::string why;
  if (!acts::SaveProject(kDefaultFile, &why)) DefaultsNotSaved(why);
}

void RestoreFactorySettings(TForm1&) {
  if (platform::MessageBox(
          QString::fromUtf8("Czy jesteś pewien, że chcesz zmienić zapisane dane? "),
          QStringLiteral("Uwaga"), platform::Icon::Question,
          platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  // The saved defaults are replaced only by factory settings that were read: a missing or damaged
  // factory file leaves both the design and the user's defaults as they were.
  if (!QFileInfo::exists(QString::fromUtf8(kFactoryFile))) {
    platform::PlainBox(QString::fromUtf8("Błąd wczytywania pliku z danymi fabrycznymi"));
    return;
  }
  if (!acts::OpenProject(kFactoryFile)) {
    platform::PlainBox(QString::fromUtf8("Błąd podczas przywracania danych "));
    return;
  }
  SaveDefaultSettings();
}

void ReadDefaultSettings(TForm1&) {
  if (!QFileInfo::exists(QString::fromUtf8(kDefaultFile))) {
    platform::PlainBox(QString::fromUtf8("Błąd wczytywania pliku z danymi domyślnymi"));
    return;
  }
  if (!start::ReadDefaults(kDefaultFile))
    platform::PlainBox(QString::fromUtf8("Błąd podczas wczytywania domyślnych danych "));
}

}  // namespace files

#include "online/pobierz_zestawy.h"

#include <QFile>
#include <QShowEvent>
#include <string>

#include "engine/set_file.h"
#include "engine/vindargast2.h"
#include "online/set_list.h"
#include "online/web_download.h"
#include "platform/guard.h"
#include "platform/message_box.h"
#include "platform/opening.h"
#include "platform/vendor.h"

namespace {

const char* const kLocalList = "Zestawy/lista_zestawow.txt";

// Why a downloaded list may not replace the local one, or "" when it names only set files.
QString ListRefusal(const QByteArray& bytes) {
  return online::ReadSetList(bytes).refusal;
}

QString LocalSetPath(const QString& name) {
  return QString::fromLatin1(setfile::kFolder) + QLatin1Char('/') + name;
}

}  // namespace

TWinPobierzZestawy::TWinPobierzZestawy(QWidget* parent) : QDialog(parent) {
  // Nothing of this window is needed before the user opens it.
  ui.Defer([this] { BuildForm(); });
}

void TWinPobierzZestawy::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinPobierzZestawy::BuildForm() {
  ui.form().setupUi(this);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinPobierzZestawy::BitBtn1Click);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinPobierzZestawy::BitBtn2Click);
  // A line chosen by mouse or keys; emptying the list chooses nothing and keeps the name.
  platform::Connect(ui().ListaZestawow, &QListWidget::itemSelectionChanged, this,
                    &TWinPobierzZestawy::ListaZestawowClick);
  connect(ui().BitBtn3, &QPushButton::clicked, this, &QDialog::close);
  // However the window closes (button, close box, Escape).
  platform::Connect(this, &QDialog::finished, this, &TWinPobierzZestawy::FormClose);
}

void TWinPobierzZestawy::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

// The working folder is the program's folder from the start on, so "Zestawy" is found there.
void TWinPobierzZestawy::FormShow() {
  ui().BitBtn2->setEnabled(false);
}

void TWinPobierzZestawy::BitBtn1Click() {
  const QString local = QString::fromLatin1(kLocalList);
  const online::FetchResult fetched = online::FetchToFile(
      vendor::ServerAddress() + QString::fromLatin1(online::kSetListPath), local,
      QStringLiteral("Pobieranie"), {}, online::kMaxSetListBytes, &ListRefusal);
  if (!fetched.ok) {
    // A list that came whole but names something else than a set file was not cut short on the
    // way: the server's list itself is wrong, and only its maker can mend it.
    if (fetched.refusedContent) {
      platform::MessageBox(
          QStringLiteral("Lista zestawów na serwerze zawiera błędną nazwę pliku: %1.\nLista "
                         "zestawów nie została zmieniona. Skontaktuj się z producentem programu!")
              .arg(fetched.reason),
          QStringLiteral("Informacja"), platform::Icon::Warning);
    } else {
      platform::PlainBox(online::FailureText(fetched, online::FileNameOf(local)));
    }
    return;
  }
  QFile file(local);
  if (!file.open(QIODevice::ReadOnly)) return;
  ui().ListaZestawow->clear();
  for (const online::ListedSet& set : online::ReadSetList(file.readAll()).sets) {
    auto* item = new QListWidgetItem(set.name, ui().ListaZestawow);
    item->setData(Qt::UserRole, set.listed);
  }
  if (ui().ListaZestawow->count() > 0) ui().BitBtn2->setEnabled(true);
}

void TWinPobierzZestawy::ListaZestawowClick() {
  const QList<QListWidgetItem*> selected = ui().ListaZestawow->selectedItems();
  if (selected.isEmpty()) return;
  SelectedSetName = selected.first()->text().toStdString();
  SelectedSetListed = selected.first()->data(Qt::UserRole).toByteArray();
}

void TWinPobierzZestawy::BitBtn2Click() {
  const QString name = QString::fromStdString(SelectedSetName);
  const QString failure = DownloadSet();
  if (failure.isEmpty()) {
    platform::MessageBox(QStringLiteral("Zestaw został pobrany"), QStringLiteral("Informacja"));
    return;
  }
  QString text = name.isEmpty()
                     ? QStringLiteral("Nie udało się pobrać zestawu: %1.").arg(failure)
                     : QStringLiteral("Nie udało się pobrać zestawu %1: %2.").arg(name, failure);
  if (setfile::IsSetFileName(SelectedSetName) && QFile::exists(LocalSetPath(name)))
    text += QStringLiteral("\nZestaw zapisany wcześniej na dysku pozostał bez zmian.");
  platform::MessageBox(text, QStringLiteral("Informacja"), platform::Icon::Warning);
}

// The set last clicked, fetched, read as a set and only then written whole over the local one;
// "" on success, else why nothing was changed.
QString TWinPobierzZestawy::DownloadSet() const {
  if (SelectedSetName.empty()) return QStringLiteral("nie wybrano zestawu z listy");
  // The name came from a checked list, but it is the one thing of the server's that becomes a
  // path here: it is checked once more. The server is asked for the bytes its list held,
  // percent-encoded in the address; a name not clicked in a list is asked for in UTF-8.
  if (!setfile::IsSetFileName(SelectedSetName))
    return QStringLiteral("nazwa zestawu nie jest nazwą pliku");
  const QString name = QString::fromStdString(SelectedSetName);
  const QByteArray listed =
      SelectedSetListed.isEmpty() ? QByteArray::fromStdString(SelectedSetName) : SelectedSetListed;
  // The set goes to its file as it arrives and takes the old one's place only once it is read
  // as a set: a set is a few kilobytes, so a larger body is refused before it is all read.
  const online::FetchResult fetched =
      online::FetchToFile(vendor::ServerAddress() + QString::fromLatin1(online::kSetFolderPath) +
                              QString::fromLatin1(listed.toPercentEncoding()),
                          LocalSetPath(name), QStringLiteral("Pobieranie"), {},
                          online::kMaxSetFileBytes, [](const QByteArray& bytes) {
                            return QString::fromStdString(setfile::SetBytesRefusal(
                                std::string_view(bytes.constData(), size_t(bytes.size())), Engine));
                          });
  return fetched.ok ? QString() : fetched.reason;
}

void TWinPobierzZestawy::FormClose() {
  ui().ListaZestawow->clear();
}

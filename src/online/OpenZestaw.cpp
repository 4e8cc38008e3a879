#include "online/OpenZestaw.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "engine/numtext.h"
#include "engine/set_file.h"
#include "engine/vindargast2.h"
#include "platform/guard.h"
#include "platform/keyboard_use.h"
#include "platform/message_box.h"
#include "platform/number_format.h"
#include "platform/opening.h"
#include "platform/system.h"
#include "project/acts.h"

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

void ReadFailed(const char* number) {
  platform::MessageBox(
      QString::fromLatin1(number) + QStringLiteral(" Nie udało się wczytać pliku xml !!!"),
      QStringLiteral("Uwaga"), platform::Icon::Warning);
}

const char kLinkStyle[] = "linkStyle";

// "brak" stands for no address in a set file: there is nothing to open then.
bool HasAddress(const QString& address) {
  return !address.isEmpty() && address != QStringLiteral("brak");
}

// An address reads as a link (the form's blue, the hand, a stop of Tab that Enter opens); no
// address, "brak" or none, is plain text.
void ShowAddress(QLabel* label, const QString& address) {
  const bool link = HasAddress(address);
  label->setStyleSheet(link ? label->property(kLinkStyle).toString() : QString());
  if (link)
    label->setCursor(Qt::PointingHandCursor);
  else
    label->unsetCursor();
  label->setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
}

void ShowAddresses(TWinOpenZestaw& window) {
  ShowAddress(window.ui().StaticText12, window.SetEmail);
  ShowAddress(window.ui().StaticText13, window.SetWebPage);
}

// Empties what the window shows of a set, the addresses its texts open included.
void ClearShownSet(TWinOpenZestaw& window) {
  auto& ui = window.ui;
  for (QLabel* text : {ui().StaticText9, ui().StaticText10, ui().StaticText11, ui().StaticText12,
                       ui().StaticText13, ui().StaticText14, ui().StaticText15, ui().StaticText17})
    text->clear();
  ui().Opis->clear();
  ui().ListBox2->clear();
  window.SetEmail.clear();
  window.SetWebPage.clear();
  ShowAddresses(window);
}

// The list of sets keeps the width of its longest name, with room for its scroll bar: the set's
// data shown beside it widen their column, and the names must still read whole.
void KeepNamesWhole(QListWidget* list) {
  const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  list->setMinimumWidth(std::max(0, list->sizeHintForColumn(0)) + 2 * list->frameWidth() + bar);
}

}  // namespace

TWinOpenZestaw::TWinOpenZestaw(QWidget* parent) : QDialog(parent) {
  // Nothing of this window is needed before the user opens it.
  ui.Defer([this] { BuildForm(); });
}

void TWinOpenZestaw::setVisible(bool visible) {
  if (visible) ui.Build();
  QDialog::setVisible(visible);
}

void TWinOpenZestaw::BuildForm() {
  ui.form().setupUi(this);
  platform::Connect(ui().BitBtn2, &QPushButton::clicked, this, &TWinOpenZestaw::BitBtn2Click);
  platform::Connect(ui().BitBtn1, &QPushButton::clicked, this, &TWinOpenZestaw::BitBtn1Click);
  platform::Connect(ui().BitBtn4, &QPushButton::clicked, this, &TWinOpenZestaw::BitBtn4Click);
  platform::Connect(ui().FileListBox1, &QListWidget::itemDoubleClicked, this,
                    [this] { FileListBox1DblClick(); });
  connect(ui().BitBtn3, &QPushButton::clicked, this, &QDialog::close);
  // A set's texts are its maker's, downloaded or not: a name like "<b>x</b>" is shown as typed,
  // never taken as markup. The two addresses open through the event filter, not as rich links.
  for (QLabel* text : {ui().StaticText9, ui().StaticText10, ui().StaticText11, ui().StaticText12,
                       ui().StaticText13, ui().StaticText14, ui().StaticText15, ui().StaticText17})
    text->setTextFormat(Qt::PlainText);
  for (QLabel* link : {ui().StaticText12, ui().StaticText13}) {
    link->installEventFilter(this);
    platform::KeyboardUse::MakePressable(link);
    link->setProperty(kLinkStyle, link->styleSheet());
  }
  ShowAddresses(*this);
}

void TWinOpenZestaw::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::RunAtOpening(event, [this] { FormShow(); });
}

bool TWinOpenZestaw::eventFilter(QObject* watched, QEvent* event) {
  if (ui.Built() && event->type() == QEvent::MouseButtonRelease) {
    if (watched == ui().StaticText13) platform::RunGuarded([this] { StaticText13Click(); });
    if (watched == ui().StaticText12) platform::RunGuarded([this] { StaticText12Click(); });
  }
  return QDialog::eventFilter(watched, event);
}

void TWinOpenZestaw::FormShow() {
  const QDir sets(QString::fromLatin1(setfile::kFolder));
  if (sets.exists()) folder_ = sets.absolutePath();
  ui().FileListBox1->clear();
  if (!folder_.isEmpty()) {
    const QStringList files =
        QDir(folder_).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    ui().FileListBox1->addItems(files);
  }
  KeepNamesWhole(ui().FileListBox1);
  ShowAddresses(*this);
  ui().Opis->clear();
}

QString TWinOpenZestaw::SelectedPath() const {
  const QListWidgetItem* item = ui().FileListBox1->currentItem();
  if (!item || ui().FileListBox1->count() == 0) return QString();
  return QDir(folder_).filePath(item->text());
}

void TWinOpenZestaw::BitBtn2Click() {
  const QString path = SelectedPath();
  if (!path.isEmpty()) PreviewSet(path);
}

void TWinOpenZestaw::PreviewSet(const QString& path) {
  setfile::SetPreview preview;
  try {
    XMLZestaw.LoadFile(path.toStdString());
    ui().ListBox2->clear();
    if (!setfile::IsSetDocument(XMLZestaw)) throw xml::Error("Plik nie zawiera zestawu");
    preview = setfile::ReadSetPreview(XMLZestaw);
  } catch (const std::exception&) {
    ReadFailed("2");
    return;
  }
  QLabel* const texts[] = {ui().StaticText9,  ui().StaticText10, ui().StaticText11,
                           ui().StaticText12, ui().StaticText13, ui().StaticText14,
                           ui().StaticText15};
  for (int i = 0; i < 7; ++i) texts[i]->setText(Text(preview.info[i + 1]));
  ui().StaticText17->setText(Text(preview.info[0] + " zł"));
  ui().Opis->setPlainText(Text(preview.info[8]));
  SetEmail = Text(preview.info[4]);
  SetWebPage = Text(preview.info[5]);
  ShowAddresses(*this);
  for (const std::string& device : preview.devices) ui().ListBox2->addItem(Text(device));
}

bool TWinOpenZestaw::LoadSetIntoDesign(const QString& path) {
  setfile::LoadedSet set;
  try {
    XMLZestaw.LoadFile(path.toStdString());
    ui().ListBox2->clear();
    if (!setfile::IsSetDocument(XMLZestaw)) throw xml::Error("Plik nie zawiera zestawu");
    set = setfile::ReadSet(XMLZestaw, Engine);
  } catch (const std::exception&) {
    ReadFailed("1");
    return false;
  }
  acts::ApplySet(set);
  QLabel* const texts[] = {ui().StaticText9, ui().StaticText10, ui().StaticText11,
                           ui().StaticText12, ui().StaticText13};
  for (int i = 0; i < 5; ++i) texts[i]->setText(Text(set.texts[i + 1]));
  ui().StaticText14->setText(Text(std::to_string(set.collectors)));
  ui().StaticText15->setText(Text(std::to_string(set.tanks)));
  ui().StaticText17->setText(Text(CurrencyText(Engine.CenaZestawu, 7, DotFormatSettings)));
  SetEmail = Text(set.texts[4]);
  SetWebPage = Text(set.texts[5]);
  ShowAddresses(*this);
  for (const std::string& model : set.models) ui().ListBox2->addItem(Text(model));
  return true;
}

void TWinOpenZestaw::BitBtn1Click() {
  const QString path = SelectedPath();
  if (path.isEmpty()) return;
  // A set that was not read leaves the total and the picture as the design has them.
  LoadSetIntoDesign(path);
}

void TWinOpenZestaw::BitBtn4Click() {
  const platform::Answer answer = platform::MessageBox(
      QStringLiteral("Czy na pewno chcesz usunąć\nwybrany zestaw z programu ?"),
      QStringLiteral("Pytanie"), platform::Icon::Question, platform::Buttons::YesNo);
  if (answer != platform::Answer::Yes) return;
  const QString path = SelectedPath();
  if (path.isEmpty()) return;
  if (!QFile::remove(path)) {
    platform::MessageBox(
        QString::fromUtf8("Nie udało się usunąć pliku zestawu %1.").arg(QFileInfo(path).fileName()),
        QStringLiteral("Uwaga"), platform::Icon::Warning);
    return;
  }
  delete ui().FileListBox1->takeItem(ui().FileListBox1->currentRow());
  // The list would move on to the next entry, which the user has not seen: "Akceptuj" must not
  // load it, and the set shown may be the one just deleted.
  ui().FileListBox1->setCurrentRow(-1);
  ClearShownSet(*this);
}

void TWinOpenZestaw::StaticText13Click() {
  if (HasAddress(SetWebPage)) platform::ShellOpen(SetWebPage);
}

void TWinOpenZestaw::StaticText12Click() {
  if (HasAddress(SetEmail)) platform::ShellOpen(QStringLiteral("mailto:") + SetEmail);
}

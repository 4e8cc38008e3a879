#include "main/vindargast.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <exception>
#include <string>

#include "engine/catalogue.h"
#include "engine/vindargast2.h"
#include "main/status_text.h"
#include "main/vindargast_files.h"
#include "online/updates.h"
#include "platform/ahead.h"
#include "platform/cellgrid_qt.h"
#include "platform/gridcell.h"
#include "platform/guard.h"
#include "platform/handover.h"
#include "platform/message_box.h"
#include "platform/pictures.h"
#include "platform/plain_text.h"
#include "platform/version.h"
#include "project/design_notice.h"
#include "project/start_acts.h"

namespace {

QString FileNameOnly(const char* path) {
  return QFileInfo(QString::fromUtf8(path)).fileName();
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  ui().setupUi(this);
  RegisterWindowPictures();
  ui().Image2->setPixmap(QPixmap(QStringLiteral(":/images/basen.png")));
  const int widths[3] = {500, 300, 200};
  for (int i = 0; i < 3; ++i) {
    statusPanels_[i] = new QLabel(ui().StatusBar1);
    statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    statusPanels_[i]->setFixedWidth(widths[i]);
    // The status bar names devices and files: their names are shown as they stand.
    statusPanels_[i]->setTextFormat(Qt::PlainText);
    ui().StatusBar1->addWidget(statusPanels_[i]);
  }
  // Every window's status texts come here.
  status_text::SetBar([this](int panel, const QString& text) { SetStatusText(panel, text); });
  platform::Connect(ui().Koniec1, &QAction::triggered, this, &TForm1::Koniec1Click);
  // Before FormCreate, which shows the design's first inputs through the binding.
  ConnectInputs();
  platform::Connect(ui().Otowrz, &QAction::triggered, this, &TForm1::OtowrzClick);
  platform::Connect(ui().Zapisz1, &QAction::triggered, this, &TForm1::Zapisz1Click);
  platform::Connect(ui().Zapiszustawieniajakodomylne1, &QAction::triggered, this,
                    &TForm1::Zapiszustawieniajakodomylne1Click);
  platform::Connect(ui().Przywrustawianiadomylne1, &QAction::triggered, this,
                    &TForm1::Przywrustawianiadomylne1Click);
  ConnectCommands();
  // The reduction is the design's: shown as it stands whenever it may have changed.
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    [this](unsigned aspects) {
                      if (aspects & (project::kEcology | project::kCostSheet | project::kOpened |
                                     project::kResults))
                        ShowReduction();
                      if (aspects & (project::kLocation | project::kOpened))
                        platform::ShowPlain(ui().Label49, QString::fromStdString(Engine.CityName));
                      if (aspects & project::kOpened) {
                        ShowInputs();
                        ShowResultGroups();
                      }
                      // Another window gave the design other inputs (a set, its collectors'
                      // count): the edit left for that window shows them too.
                      if (aspects & project::kInputs) binder_.ShowAll();
                      if (aspects & project::kDevices)
                        ShowScheme(Engine.CWUCO, Engine.LiczbaZasobnikow);
                      if ((aspects & project::kResults) && !thermal::ResultsStand(Engine))
                        ShowNoResults();
                      if (aspects & (project::kResults | project::kCostSheet | project::kOpened))
                        ShowCostResults();
                    });
  platform::Connect(&project::DesignNotice::Instance(), &project::DesignNotice::Changed, this,
                    &TForm1::ShowDevices);
  // The column counts of the eleven tables are fixed by CCatalogues; the column-name lists start
  // empty at each loading. An error that ends the creation early ends the start as a missing
  // catalogue does.
  if (!platform::RunGuarded([this] { FormCreate(); })) startFailed_ = true;
}

TForm1::~TForm1() {
  status_text::SetBar(nullptr);
}

void TForm1::SetStatusText(int panel, const QString& text) {
  statusPanels_.at(panel)->setText(text);
}

QString TForm1::StatusText(int panel) const {
  return statusPanels_.at(panel)->text();
}

void TForm1::FormCreate() {
  const platform::ProgramVersion& version = platform::Version();
  start::StartRun(version.Major, version.Minor);
  setWindowTitle(QStringLiteral("Vindargast ") + Text(std::to_string(version.Major)) + "." +
                 Text(std::to_string(version.Minor)));

  // A program update leaves the replaced executable behind; nothing is reported either way. A
  // program the update has just handed over to leaves it to the update, which puts it back if
  // this one does not come on.
  if (!platform::AwaitsStartConfirmation())
    QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/Vindargast_old.dat"));

  // The catalogues' prices are in złoty whatever the machine's language: the system's currency
  // format counts only when its currency is the złoty, else the Polish one is used (an English
  // system would show "$", the C locale no symbol and "," between thousands).
  const QLocale system = QLocale::system();
  const QLocale money = system.currencySymbol(QLocale::CurrencyIsoCode) == QLatin1String("PLN")
                            ? system
                            : QLocale(QLocale::Polish, QLocale::Poland);
  DotFormatSettings.symbol = money.currencySymbol().toStdString();
  DotFormatSettings.thousandsSeparator = money.groupSeparator().toStdString();
  DotFormatSettings.positiveFormat = 2;  // symbol, blank, amount

  // A picture that cannot be loaded ends the start like a missing catalogue; the remaining steps
  // still run so that every missing file is reported at once.
  const QPixmap scheme = platform::PicturesAhead::Take(QString::fromUtf8(kStartPicture));
  if (!scheme.isNull()) {
    ui().ObrazekTlo->setPixmap(scheme);
  } else {
    platform::MessageBox(QStringLiteral("Z powodu braku pliku ") + FileNameOnly(kStartPicture) +
                             QStringLiteral(" aplikacja nie może zostać uruchomiona"),
                         QStringLiteral("Błąd"), platform::Icon::Stop);
    startFailed_ = true;
  }
  ui().Image2->hide();

  ui().ComboPoraRoku->setCurrentIndex(1);

  SetStatusText(0, QStringLiteral("Gotowy"));
  SetStatusText(1, QStringLiteral("Vindargast 2.0"));

  SetUpMonthlyTable();

  // The pool's season of a run, shown before the design heats a pool.
  ui().basenOD->setCurrentIndex(1);
  ui().basenDO->setCurrentIndex(3);

  // The design's values in the inputs, and the lists' third entries.
  start::StartInputs(ui().ComboSrednicaPrzewodu->itemText(2).toStdString(),
                     ui().ComboWspKrotnosci->itemText(2).toStdString());
  binder_.ShowAll();
  LoadCatalogues();
}

void TForm1::SetUpMonthlyTable() {
  QTableWidget* table = ui().TabelaKolektorow;
  table->setRowHeight(0, 40);
  const int widths[4] = {55, 60, 60, 65};
  for (int col = 0; col < 4; ++col) table->setColumnWidth(col, widths[col]);
  const QString headings[4] = {QStringLiteral("Miesiąc"), QStringLiteral("Średnia sprawność [%]"),
                               QStringLiteral("Energia na CWU [kWh]"),
                               QStringLiteral("% pokrycia solarnego CWU")};
  for (int col = 0; col < 4; ++col) platform::SetCell(table, col, 0, headings[col]);
  for (int month = 0; month < 12; ++month)
    platform::SetCell(table, 0, month + 1, MonthNames[month]);
  // Headings word-wrapped on white, months centred, odd rows cream and even rows white, whatever
  // the colours of the desktop.
  PaintCells(
      table, [](int, int row) { return row % 2 == 1 ? kCream : QColor(Qt::white); }, 1);
}

void TForm1::LoadCatalogues() {
  for (const std::string& fault : start::LoadCatalogues()) {
    platform::MessageBox(QString::fromStdString(fault), QStringLiteral("Błąd"),
                         platform::Icon::Stop);
    startFailed_ = true;
  }
}

void TForm1::FormShow() {
  files::ReadDefaultSettings(*this);
}

void TForm1::Koniec1Click() {
  if (platform::MessageBox(QStringLiteral("Czy na pewno chcesz zakończyć pracę programu ?"),
                           QStringLiteral("Pytanie"), platform::Icon::Question,
                           platform::Buttons::YesNo) == platform::Answer::Yes)
    close();
}

void TForm1::OtowrzClick() {
  files::OpenProject(*this);
}

void TForm1::Zapisz1Click() {
  files::SaveProject(*this);
}

void TForm1::Zapiszustawieniajakodomylne1Click() {
  files::SaveDefaultSettings();
}

void TForm1::Przywrustawianiadomylne1Click() {
  files::RestoreFactorySettings(*this);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Once the window is on the screen, so that the messages of the first showing stand over it.
  if (!event->spontaneous())
    QTimer::singleShot(0, this, platform::Guarded(this, &TForm1::FormShow));
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A program update that runs is stopped first, or the window stays.
  if (online::ProgramUpdateRunning()) {
    if (platform::MessageBox(QStringLiteral("Trwa pobieranie aktualizacji programu.\nCzy przerwać "
                                            "aktualizację i zakończyć pracę programu?"),
                             QStringLiteral("Pytanie"), platform::Icon::Question,
                             platform::Buttons::YesNo) != platform::Answer::Yes) {
      event->ignore();
      return;
    }
    online::StopProgramUpdate();
  }
  QMainWindow::closeEvent(event);
  // The program ends with its main window, even while modeless windows are open.
  if (event->isAccepted()) QCoreApplication::exit(0);
}

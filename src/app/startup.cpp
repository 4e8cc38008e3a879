#include "app/startup.h"

#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

#include "app/windows.h"
#include "economics/Armatura.h"
#include "economics/kalkulatorEkologiczny.h"
#include "economics/koszt.h"
#include "editors/AddIzolacja.h"
#include "editors/AddKolektor.h"
#include "editors/AddKonstrukcja.h"
#include "editors/AddLokalizacja.h"
#include "editors/AddNaczynie.h"
#include "editors/AddPompa.h"
#include "editors/AddProducent.h"
#include "editors/AddSterownik.h"
#include "editors/AddZasobnik.h"
#include "editors/grubosci.h"
#include "main/Unit3.h"
#include "main/info.h"
#include "main/izolacja.h"
#include "main/kolektor.h"
#include "main/lokalizacja.h"
#include "main/naczynie.h"
#include "main/pompa.h"
#include "main/sterownik.h"
#include "main/vindargast.h"
#include "main/wizytowka.h"
#include "main/zasobnik.h"
#include "online/DMVindargast.h"
#include "online/OpenZestaw.h"
#include "online/oferta.h"
#include "online/pobieranie.h"
#include "online/pobierz_zestawy.h"
#include "online/producent.h"
#include "online/update_files.h"
#include "online/zestawy.h"
#include "platform/guard.h"
#include "platform/handover.h"
#include "platform/keyboard_use.h"
#include "platform/pictures.h"
#include "platform/screen_fit.h"
#include "platform/wheel_focus.h"
#include "project/start_acts.h"
#include "report/Wykres.h"
#include "report/Wyniki.h"
#include "report/raport.h"

namespace startup {
namespace {

struct Slot {
  const char* name;
  std::function<void()> create;
  std::function<void()> destroy;  // releases the instance if it is alive
  // The start's operation on the design that comes before this window: the window shows what it
  // took and writes nothing of the design at its building.
  std::function<void()> start = nullptr;
};

template <class Window>
Slot Make(const char* name, Window*& instance, std::function<void()> start = nullptr) {
  return {name, [&instance] { instance = new Window(); },
          [&instance] {
            delete instance;
            instance = nullptr;
          },
          std::move(start)};
}

std::vector<Slot> Slots(int splashInterval) {
  return {
      Make("Form1", Form1),
      Make("WinLokalizacja", WinLokalizacja),
      // Before any collector is chosen the hydraulics count the first record's units.
      Make("WinKolektor", WinKolektor, start::TakeFirstCollectorUnits),
      Make("WinZasobnik", WinZasobnik),
      Make("WinSterownik", WinSterownik),
      Make("WinIzolacja", WinIzolacja, [] { start::StartInsulation(TSelectionWindow::Notifier); }),
      Make("WinNaczynie", WinNaczynie),
      Make("WinPompa", WinPompa),
      {"WinArmatura",
       [] {
         WinArmatura = new TWinArmatura();
         WinArmatura->SetSelectionWindows(WinPompa, WinNaczynie);
       },
       [] {
         delete WinArmatura;
         WinArmatura = nullptr;
       },
       start::StartFittings},
      Make("WinKoszty", WinKoszty, start::StartCostSheet),
      Make("WinAddPompa", WinAddPompa),
      Make("WinAddZasobnik", WinAddZasobnik),
      Make("WinAddKolektor", WinAddKolektor),
      Make("WinAddSterownik", WinAddSterownik),
      Make("WinAddNaczynie", WinAddNaczynie),
      Make("WinAddIzolacja", WinAddIzolacja),
      Make("WinZestawy", WinZestawy),
      Make("WinInfo", WinInfo),
      Make("Form2", Form2),
      Make("WinOpenZestaw", WinOpenZestaw),
      // The splash window releases itself once it has shown the main window.
      {"WinSplash", [splashInterval] { WinSplash = new TWinSplash(nullptr, splashInterval); },
       [] {
         delete WinSplash;
         WinSplash = nullptr;
       }},
      Make("Form3", Form3),
      Make("WinRaport", WinRaport),
      Make("WinWyniki", WinWyniki),
      Make("WinWykres", WinWykres),
      Make("WinAddMiasta", WinAddMiasta),
      Make("WinAddKonstrukcja", WinAddKonstrukcja),
      Make("WinAddProducent", WinAddProducent),
      Make("WinGrubosci", WinGrubosci),
      Make("WinPobierzZestawy", WinPobierzZestawy),
      Make("WinProducenci", WinProducenci),
      Make("DM", DM),
      Make("WinOferta", WinOferta),
      Make("WinKalkulatorEkologiczny", WinKalkulatorEkologiczny, start::StartEcologySheet),
  };
}

}  // namespace

void PrepareApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("Vindargast"));
  app.setQuitOnLastWindowClosed(false);
  // QApplication takes the C library's locale from the environment; numbers never follow it.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  // Qt's Polish texts from the distribution's translations (package qt6-translations-l10n); the
  // program runs with Qt's English ones when they are not installed.
  // The windows were laid out for an 8-point sans serif of Arial's widths: Liberation Sans has
  // them (package fonts-liberation2), so every text keeps the room the forms give it.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("DejaVu Sans")});
  font.setPointSize(8);
  QApplication::setFont(font);
  const QString name = QStringLiteral("qtbase_pl");
  if (app.findChild<QTranslator*>(name)) return;
  auto* translator = new QTranslator(&app);
  translator->setObjectName(name);
  if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(translator);
  else
    delete translator;
}

std::unique_ptr<platform::Ahead> StartAhead() {
  return std::make_unique<platform::Ahead>(
      std::vector<std::function<void()>>{&platform::ReadFontConfiguration});
}

LoadingAhead LoadAhead() {
  RegisterWindowPictures();
  LoadingAhead loading;
  // Two threads: the main window needs its picture before the data module needs its driver.
  loading.pictures = std::make_unique<platform::PicturesAhead>(QStringList{
      QString::fromUtf8(TForm1::kStartPicture), QString::fromLatin1(TWinSplash::kPicture)});
  loading.driver =
      std::make_unique<platform::Ahead>(std::vector<std::function<void()>>{&TDM::LoadDriverAhead});
  return loading;
}

bool EnterProgramFolder(const QString& folder) {
  return QDir::setCurrent(folder);
}

std::vector<const char*> CreationOrder() {
  std::vector<const char*> names;
  for (const Slot& slot : Slots(0)) names.push_back(slot.name);
  return names;
}

bool CreateWindows(const Options& options) {
  // Before the windows, so that their lists, spin boxes and sliders take the wheel only with the
  // focus.
  platform::WheelFocus::Install();
  // Before the windows too: their grids and memos give Tab back, Enter presses a focused button.
  platform::KeyboardUse::Install();
  const std::vector<Slot> table = Slots(options.splashInterval);
  int number = 0;
  for (const Slot& slot : table) {
    ++number;
    if (slot.start) platform::RunGuarded(slot.start);
    slot.create();
    if (number == 1) {
      if (Form1->StartFailed()) {
        slot.destroy();
        return false;
      }
      // A program handed over to by an update says it runs now, before any window that could
      // wait for the user (the producers' database out of reach): the one that started it keeps
      // its own file until then, and puts this one in its place only now. One it did not put in
      // place is no program of this folder and ends.
      if (!platform::ConfirmStart()) {
        slot.destroy();
        return false;
      }
    }
    if (options.windowCreated) options.windowCreated(number, slot.name);
  }
  // A window larger than its screen's free area gets scroll bars at its first showing.
  static platform::ScreenFitter* fitter = nullptr;
  if (!fitter) fitter = new platform::ScreenFitter(QCoreApplication::instance());
  for (QWidget* window : QApplication::topLevelWidgets()) fitter->Watch(*window);
  if (WinSplash) WinSplash->AllWindowsCreated();
  return true;
}

void DestroyWindows() {
  const std::vector<Slot> table = Slots(0);
  for (auto slot = table.rbegin(); slot != table.rend(); ++slot) slot->destroy();
}

int Run(int argc, char** argv) {
  platform::TakeStartConfirmation();
  const std::unique_ptr<platform::Ahead> ahead = StartAhead();
  QApplication app(argc, argv);
  LoadingAhead loading;  // released before the application object
  platform::RunGuarded([&app, &loading] {
    EnterProgramFolder(QCoreApplication::applicationDirPath());
    online::RemoveUpdateLeftovers(QCoreApplication::applicationDirPath());
    PrepareApplication(app);
    loading = LoadAhead();
    if (!CreateWindows()) return;
    app.exec();
  });
  platform::RunGuarded([] { DestroyWindows(); });
  return 0;
}

}  // namespace startup

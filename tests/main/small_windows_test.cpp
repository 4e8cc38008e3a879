// The splash, about and download progress windows.
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <optional>

#include "app/windows.h"
#include "engine/vindargast2.h"
#include "main/info.h"
#include "main/vindargast.h"
#include "main/wizytowka.h"
#include "online/pobieranie.h"
#include "platform/scripted_dialogs.h"
#include "platform/version.h"
#include "program_folder.h"
#include "qt_app.h"
#include "wait.h"

namespace {

// Fixture for the splash, about and progress windows. Each test starts from a default design, and
// the windows a test stores in the globals Form1 and WinSplash are destroyed afterwards.
class SmallWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Engine = MakeDefaultDesign();
  }
  void TearDown() override {
    // Deleting and nulling both globals keeps a later test from reaching a freed window. When the
    // splash already released itself and cleared WinSplash, that delete is of nullptr and does
    // nothing.
    delete Form1;
    Form1 = nullptr;
    delete WinSplash;
    WinSplash = nullptr;
    Engine = MakeDefaultDesign();
  }
};

// The splash's tick shows the main window only once every window exists, also when the tick
// comes while a message box of the window creation is open.
TEST_F(SmallWindowsTest, SplashShowsTheMainWindowOnlyAfterTheLastWindowExists) {
  ProgramFolder folder;
  platform::ScriptedDialogs dialogs;
  Form1 = new TForm1();
  WinSplash = new TWinSplash(nullptr, 10);
  // The QPointer turns null once the splash object is destroyed. This lets the test tell a
  // released splash from one that is only hidden after the global is cleared.
  QPointer<TWinSplash> splash = WinSplash;
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(splash->size(), QSize(642, 241));
  EXPECT_EQ(splash->ui().Image1->pixmap().size(), QSize(642, 241));

  QTest::qWait(60);  // the tick is long due, as in a nested loop of a box
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(splash->isVisible());

  // Showing the main window the first time reports the missing defaults file with this box, so it
  // is scripted before the call that leads to the showing.
  dialogs.ExpectPlain("Błąd wczytywania pliku z danymi domyślnymi");
  splash->AllWindowsCreated();
  EXPECT_FALSE(Form1->isVisible());  // not inside the start-up, only once the loop runs
  EXPECT_TRUE(WaitUntil("the main window shown", [] { return Form1->isVisible(); }));
  // The global is cleared when the main window is shown, but the object may outlive it for a
  // while. The next lines therefore accept a hidden splash first and then wait for it to be
  // destroyed.
  EXPECT_EQ(WinSplash, nullptr);
  EXPECT_TRUE(splash.isNull() || !splash->isVisible());
  EXPECT_TRUE(WaitUntil("the splash released", [&] { return splash.isNull(); }));
  // On a timeout the streamed count shows how many scripted boxes never appeared.
  EXPECT_TRUE(WaitUntil("every box shown", [&] { return dialogs.Pending() == 0; }))
      << dialogs.Pending() << " boxes not shown";
  // Hidden here so that TearDown deletes a window that is no longer on screen.
  Form1->hide();
}

// Here AllWindowsCreated comes before the splash's first tick. The call alone shows nothing; the
// main window appears only on a later tick.
TEST_F(SmallWindowsTest, SplashTickAfterTheLastWindowShowsTheMainWindow) {
  ProgramFolder folder;
  platform::ScriptedDialogs dialogs;
  Form1 = new TForm1();
  WinSplash = new TWinSplash(nullptr, 30);
  WinSplash->AllWindowsCreated();
  EXPECT_FALSE(Form1->isVisible());
  dialogs.ExpectPlain("Błąd wczytywania pliku z danymi domyślnymi");
  EXPECT_TRUE(WaitUntil("the main window shown", [] { return Form1->isVisible(); }));
  EXPECT_EQ(WinSplash, nullptr);
  EXPECT_TRUE(WaitUntil("every box shown", [&] { return dialogs.Pending() == 0; }))
      << dialogs.Pending() << " boxes not shown";
  Form1->hide();
}

TEST_F(SmallWindowsTest, AboutWindowShowsTheVersionAndOpensItsLinks) {
  platform::ScriptedDialogs dialogs;
  TWinInfo info;
  info.ui.Build();  // its widgets wait for the first use; the title and size come with them
  const platform::ProgramVersion& version = platform::Version();
  EXPECT_EQ(info.windowTitle(), "Informacje");
  // The version label has a leading blank, e.g. Major 2 and Minor 0 give " 2.0".
  EXPECT_EQ(info.ui().Label4->text(),
            QStringLiteral(" %1.%2").arg(version.Major).arg(version.Minor));
  EXPECT_EQ(info.ui().Label3->text(), "wersja pliku");
  EXPECT_EQ(info.size(), QSize(450, 296));
  // Without a close button, BitBtn1 is the window's only way to close.
  EXPECT_FALSE(info.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(info.ui().Image1->pixmap().size(), QSize(81, 81));

  info.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  QTest::mouseClick(info.ui().StaticText6, Qt::LeftButton);
  QTest::mouseClick(info.ui().Label2, Qt::LeftButton);
  QTest::mouseClick(info.ui().Label7, Qt::LeftButton);
  QTest::mouseClick(info.ui().Label1, Qt::LeftButton);
  // Each clicked label opens exactly one address, in click order. Index 2 is Label7's and index 3
  // is Label1's mail link.
  ASSERT_EQ(dialogs.OpenedUrls().size(), 4u);
  EXPECT_TRUE(dialogs.OpenedUrls()[0].startsWith("https://"));
  EXPECT_TRUE(dialogs.OpenedUrls()[2].endsWith(
      "/index.php?option=com_content&view=category&id=4&Itemid=3"));
  EXPECT_TRUE(dialogs.OpenedUrls()[3].startsWith("mailto:"));
  EXPECT_TRUE(dialogs.OpenedUrls()[3].contains("subject=Problem z programem"))
      << dialogs.OpenedUrls()[3].toStdString();

  // The window's own button closes it; shown again it keeps its version text.
  QTest::mouseClick(info.ui().BitBtn1, Qt::LeftButton);
  EXPECT_FALSE(info.isVisible());
  EXPECT_EQ(info.ui().Label4->text(),
            QStringLiteral(" %1.%2").arg(version.Major).arg(version.Minor));
}

TEST_F(SmallWindowsTest, ProgressWindowClosesByItsOkButtonAndKeepsItsState) {
  TForm2 progress;
  progress.ui.Build();  // its widgets wait for the first use; the title comes with them
  EXPECT_EQ(progress.windowTitle(), "Pasek postępu pobierania");
  EXPECT_EQ(progress.ui().StaticText1->text(), "Pobieranie .....");
  EXPECT_EQ(progress.ui().ProgressBar1->maximum(), 100);
  EXPECT_TRUE(progress.ui().BitBtn1->isDefault());
  EXPECT_EQ(progress.ui().Image1->pixmap().size(), QSize(49, 65));

  // As a download uses it: modeless, the button disabled while the download runs.
  progress.show();
  // A download halfway through: 55 of 110, not ended, so the OK button stays disabled and the
  // click below leaves the window open.
  DownloadProgress state;
  state.line = "Pobieranie pliku kolektor.xml";
  state.maximum = 110;
  state.value = 55;
  progress.ShowProgress(state);
  QTest::mouseClick(progress.ui().BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(progress.isVisible());

  // Only `ended` enables the button. `value` is still 55, which is why the bar still reads 55
  // after the window is shown again.
  state.ended = true;
  state.line = "Pobieranie zakończone sukcesem !!!";
  progress.ShowProgress(state);
  QTest::mouseClick(progress.ui().BitBtn1, Qt::LeftButton);
  EXPECT_FALSE(progress.isVisible());
  progress.show();
  EXPECT_EQ(progress.ui().StaticText1->text(), "Pobieranie zakończone sukcesem !!!");
  EXPECT_EQ(progress.ui().ProgressBar1->value(), 55);
  // `received` is never set here, so the byte counter stays hidden.
  EXPECT_FALSE(progress.ui().StaticText2->isVisible());
  progress.hide();
}

// The window shows a download's progress itself: the catalogue update counts files, the program
// download kilobytes and, with a length announced, its share.
TEST_F(SmallWindowsTest, ProgressWindowShowsWhereADownloadStands) {
  // `received` empty means the bar counts files, and `announced` -1 means the length is unknown.
  // `counted` is whether the byte labels show, and `kilobytes` and `share` are their expected
  // texts.
  struct Case {
    const char* name;
    std::optional<qint64> received;
    qint64 announced;
    int value, maximum;
    bool ended;
    bool counted;
    const char* kilobytes;
    const char* share;
  };
  // Kilobytes round down: 51300 / 1024 = 50.1 gives "50 kB" and 3000 / 1024 = 2.9 gives "2 kB".
  // The share is received over announced, 51300 / 102600 = "50%". With the length unknown the
  // share stays empty.
  const Case cases[] = {
      {"catalogue files", std::nullopt, 0, 54, 110, false, false, "", ""},
      {"program, length announced", 51300, 102600, 51300, 102600, false, true, "50 kB", "50%"},
      {"program, length unknown", 3000, -1, 0, 0, false, true, "2 kB", ""},
      {"program at its end", 102600, 102600, 102600, 102600, true, true, "100 kB", "100%"},
  };
  TForm2 progress;
  progress.show();
  for (const Case& c : cases) {
    DownloadProgress state;
    state.line = QString::fromUtf8(c.name);
    state.received = c.received;
    state.announced = c.announced;
    state.value = c.value;
    state.maximum = c.maximum;
    state.ended = c.ended;
    progress.ShowProgress(state);
    const Ui::TForm2& ui = progress.ui();
    EXPECT_EQ(ui.StaticText1->text(), QString::fromUtf8(c.name)) << c.name;
    EXPECT_EQ(ui.ProgressBar1->maximum(), c.maximum) << c.name;
    EXPECT_EQ(ui.ProgressBar1->value(), c.value) << c.name;
    EXPECT_EQ(ui.BitBtn1->isEnabled(), c.ended) << c.name;
    EXPECT_EQ(ui.StaticText2->isVisible(), c.counted) << c.name;
    EXPECT_EQ(ui.Label1->isVisible(), c.counted) << c.name;
    // A file-counting download shows no kilobyte texts, so there is nothing more to check.
    if (!c.counted) continue;
    EXPECT_EQ(ui.StaticText2->text(), QString::fromUtf8("Ściągam ")) << c.name;
    EXPECT_EQ(ui.StaticText3->text(), QString::fromUtf8(c.kilobytes)) << c.name;
    EXPECT_EQ(ui.Label1->text(), QString::fromUtf8(c.share)) << c.name;
  }
  progress.hide();
}

}  // namespace

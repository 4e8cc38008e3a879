// What the user reads when a window opens on a laptop's screen (1366 x 768 at 125 %), with a real
// activation by an X server: the chart window opens at its top, though its one control, the
// button at its foot, takes the focus; the about window opens at "Zamknij", so that Enter closes
// it and opens no browser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/windows.h"
#include "main/info.h"
#include "recording_dialogs.h"
#include "report/Wykres.h"
#include "started_program.h"
#include "x_display.h"

namespace {

class OpenedWindowsTest : public StartedWithDefaultsTest {
 protected:
  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "runs on the X server OpenedWindowsOnX11 starts";
    StartedWithDefaultsTest::SetUp();
  }
  BrowsingDialogs browser_;
};

TEST_F(OpenedWindowsTest, TheChartWindowOpensAtItsTop) {
  WinWykres->show();
  WinWykres->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WinWykres));
  auto* area = WinWykres->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
  ASSERT_NE(area, nullptr) << "the window fits the screen: nothing to scroll";
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // The activation has given the focus to the window's button.
  ASSERT_TRUE(
      WaitUntil("the focus at the button", [] { return WinWykres->ui().BitBtn1->hasFocus(); }));
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
  WinWykres->hide();
}

// F2 from the main window opens the about window at "Zamknij", also after the user had gone to
// its link at the opening before; Enter closes it and opens no address.
TEST_F(OpenedWindowsTest, EnterClosesTheAboutWindowItOpensAt) {
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter, opened again" : "the link, then Escape");
    // No window manager gives the activation back when the window closes.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QWidget* focused = nullptr;
    bool active = false;
    QTimer::singleShot(0, [&] {
      active = QTest::qWaitForWindowActive(WinInfo);
      focused = QApplication::focusWidget();
      if (enter && focused)
        QTest::keyClick(focused, Qt::Key_Return);
      else
        WinInfo->ui().StaticText6->setFocus(Qt::TabFocusReason);
      // A window still open is closed here, as Escape does, for the test to go on.
      QTimer::singleShot(0, [] {
        if (WinInfo->isVisible()) WinInfo->reject();
      });
    });
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form1, Qt::Key_F2);
    EXPECT_TRUE(active);
    EXPECT_EQ(focused, WinInfo->ui().BitBtn1);
    EXPECT_EQ(WinInfo->result(), enter ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_TRUE(browser_.urls.empty());
  }
}

TEST(OpenedWindowsOnX11, ChartAndAboutWindowsOpenAsTheUserReadsThem) {
  EnsureApplication();
  if (OnXDisplay()) GTEST_SKIP() << "the X server's own run";
  RunOnXDisplay(QStringLiteral("OpenedWindowsTest.*"), 2, 1.25);
}

}  // namespace

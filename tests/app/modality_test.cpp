// Windows opened from a modal window can be used while it is open: a click into the chart window,
// opened from the results window, takes effect.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/startup.h"
#include "app/windows.h"
#include "engine/vindargast2.h"
#include "main/vindargast.h"
#include "recording_dialogs.h"
#include "report/Wykres.h"
#include "report/Wyniki.h"
#include "report/raport.h"
#include "started_program.h"
#include "wait.h"

namespace {

class ModalityTest : public StartedProgramTest {
 protected:
  // A click as the window system delivers it, so that a window a modal one blocks ignores it.
  static void SystemClick(QWidget* button) {
    QWindow* window = button->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint centre = button->mapTo(button->window(), button->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
  }

  RecordingDialogs dialogs_;
};

TEST_F(ModalityTest, ChartAndReportOptionsOpenedFromTheResultsWindowTakeClicks) {
  Form1->BitBtn2Click();
  ASSERT_TRUE(Form1->ui().BitBtn11->isEnabled());
  bool stepsRan = false;  // in the results window's own loop
  QTimer::singleShot(0, [&] {
    // The results window closes however the steps end, so that its exec returns.
    struct CloseResults {
      ~CloseResults() { WinWyniki->reject(); }
    } closeResults;
    ASSERT_TRUE(WaitUntil("the results window shown", [] { return WinWyniki->isVisible(); }));
    WinWyniki->ui().BitBtn3->click();
    ASSERT_TRUE(WaitUntil("the chart window shown", [] { return WinWykres->isVisible(); }));
    SystemClick(WinWykres->ui().BitBtn1);  // "Zamknij okno"
    EXPECT_TRUE(
        WaitUntil("the chart window closed by the click", [] { return !WinWykres->isVisible(); }));
    WinWykres->hide();

    WinWyniki->ui().BitBtn1->click();
    ASSERT_TRUE(WaitUntil("the report options shown", [] { return WinRaport->isVisible(); }));
    SystemClick(WinRaport->ui().BitBtn2);
    EXPECT_TRUE(WaitUntil("the report options closed by the click",
                          [] { return !WinRaport->isVisible(); }));
    WinRaport->hide();
    stepsRan = true;
  });
  QTimer guard;  // never hang the suite, should the steps above never run; ends with the test
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { WinWyniki->reject(); });
  guard.start(300000);
  Form1->BitBtn11Click();
  EXPECT_TRUE(stepsRan);
}

// From a window that is not modal, the chart opens as a window of its own, not modal.
TEST_F(ModalityTest, ChartOpenedFromAWindowThatIsNotModalIsNotModal) {
  WinWyniki->show();  // not modal
  WinWyniki->ui().BitBtn3->click();
  EXPECT_TRUE(WinWykres->isVisible());
  EXPECT_EQ(WinWykres->windowModality(), Qt::NonModal);
  WinWykres->hide();
  WinWyniki->hide();
}

}  // namespace

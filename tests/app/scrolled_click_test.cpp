// A click lands where it is aimed in a window that scrolls on a laptop's screen: a box the scrolled
// contents show only in part is ticked by the first click on the part that shows. The focus the
// press gives the box does not scroll it away from under the mouse before the release; the mouse
// events go as the window system delivers them, the press and the release at one place of the
// screen. Run on offscreen screens of those sizes and scales (the test starts itself for each).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app/startup.h"
#include "app/windows.h"
#include "economics/koszt.h"
#include "engine/vindargast2.h"
#include "main/vindargast.h"
#include "program_folder.h"
#include "program_on_screen.h"
#include "qt_app.h"
#include "recording_dialogs.h"
#include "screen_case.h"

namespace {

TEST(ScrolledClick, ABoxCutByTheViewIsTickedByOneClick) {
  EnsureApplication();
  if (ChildScreen()) GTEST_SKIP() << "the screens' own runs";
  RunOnScreen({1366, 768, 1.25}, QStringLiteral("ScrolledClickOnScreen.TheMainWindow*"));
  RunOnScreen({1920, 1080, 1.5}, QStringLiteral("ScrolledClickOnScreen.TheCostWindow*"));
}

class ScrolledClickOnScreen : public ProgramOnScreen {};

enum class Edge { kLower, kUpper };

// Scrolls `box` half out of its window's view at `edge`, then clicks the middle of the part that
// shows, as the mouse does: the press and the release at that point of the window. Whether the
// click ticked or cleared the box, and the view stayed where it was.
void ClickHalfShownBox(QCheckBox* box, Edge edge) {
  SCOPED_TRACE(box->objectName().toStdString());
  QWidget* window = box->window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* area = window->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"),
                                               Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(area->isAncestorOf(box));
  // The window takes its screen's room when it is first shown.
  ASSERT_TRUE(WaitUntil("the window in its screen's room",
                        [&] { return area->viewport()->height() > box->height() * 4; }));
  QScrollBar* scroll = area->verticalScrollBar();
  const int top = box->mapTo(area->widget(), QPoint()).y();
  const int half = box->height() / 2;
  const int viewHeight = area->viewport()->height();
  scroll->setValue(edge == Edge::kLower ? top + half - viewHeight : top + half);
  QApplication::processEvents();
  // The part of the box that shows, in the viewport.
  const QRect place(box->mapTo(area->viewport(), QPoint()), box->size());
  const QRect shown = place.intersected(area->viewport()->rect());
  ASSERT_FALSE(shown.isEmpty());
  ASSERT_NE(shown, place) << "the box shows whole at " << top << " of " << area->widget()->height()
                          << " scrolled to " << scroll->value() << " of " << scroll->maximum()
                          << " in a view of " << viewHeight;
  const int scrolled = scroll->value();
  const bool wasChecked = box->isChecked();

  // The indicator's column, at the middle of the rows that show.
  const QPoint inBox(8, (shown.top() + shown.bottom()) / 2 - place.top());
  const QPoint at = box->mapTo(window, inBox);
  QWindow* handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  QTest::mousePress(handle, Qt::LeftButton, {}, at);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
  QApplication::processEvents();
  EXPECT_EQ(box->isChecked(), !wasChecked);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(scroll->value(), scrolled);

  // The same box reached by Tab is still scrolled into view.
  QWidget* before = box->previousInFocusChain();
  while (before != box &&
         !((before->focusPolicy() & Qt::TabFocus) && before->isVisible() && before->isEnabled()))
    before = before->previousInFocusChain();
  before->setFocus(Qt::TabFocusReason);
  scroll->setValue(edge == Edge::kLower ? top + half - viewHeight : top + half);
  QApplication::processEvents();
  QTest::keyClick(before, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), box);
  EXPECT_TRUE(area->viewport()->rect().contains(
      QRect(box->mapTo(area->viewport(), QPoint()), box->size())));
}

// At 125 % on 1366 x 768: "Izolacja" is cut at the lower edge, "Cyrkulacja" and "Basen" at the
// upper one.
TEST_F(ScrolledClickOnScreen, TheMainWindowTicksABoxCutAtEitherEdge) {
  const Ui::TForm1& f = Form1->ui();
  ClickHalfShownBox(f.CheckIzolacja, Edge::kLower);
  ClickHalfShownBox(f.CheckCyrkulacja, Edge::kUpper);
  ClickHalfShownBox(f.CheckBasen, Edge::kUpper);
}

// At 150 % on 1920 x 1080: the discount rate's box of the cost window, cut at the upper edge.
TEST_F(ScrolledClickOnScreen, TheCostWindowTicksTheDiscountBox) {
  WinKoszty->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WinKoszty));
  ClickHalfShownBox(WinKoszty->ui().CheckDyskont, Edge::kUpper);
  WinKoszty->hide();
}

}  // namespace

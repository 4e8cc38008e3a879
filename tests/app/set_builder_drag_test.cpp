// A device dragged in the set builder reaches the set's list on a laptop's screen (1366 x 768 at
// 125 %), where the window scrolls: a drag held at the edge of the view scrolls it until the list
// shows, from wherever the user had scrolled to (the device list's foot, its head). Run on an
// offscreen screen of that size and scale (the test starts itself for it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/windows.h"
#include "drag.h"
#include "online/zestawy.h"
#include "program_on_screen.h"

namespace {

TEST(SetBuilderDrag, TheSetsListIsReachedOnALaptopsScreen) {
  EnsureApplication();
  if (ChildScreen()) GTEST_SKIP() << "the screens' own runs";
  RunOnScreen({1366, 768, 1.25}, QStringLiteral("SetBuilderDragOnScreen.*"));
}

class SetBuilderDragOnScreen : public ProgramOnScreen {};

TEST_F(SetBuilderDragOnScreen, ADragAtTheEdgeScrollsTheListIntoView) {
  WinZestawy->show();
  auto* area = WinZestawy->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"));
  ASSERT_NE(area, nullptr) << "the window fits the screen: nothing to scroll";
  QListWidget* set = WinZestawy->ui().ListaZestaw;
  QScrollBar* bar = area->verticalScrollBar();
  const auto whole = [area, set] {
    const QRect place(set->mapTo(area->viewport(), QPoint()), set->size());
    return area->viewport()->rect().contains(place);
  };
  int outOfView = 0;
  for (const bool atFoot : {true, false}) {
    SCOPED_TRACE(atFoot ? "scrolled to the foot" : "at the head");
    bar->setValue(atFoot ? bar->maximum() : 0);
    QApplication::processEvents();
    if (whole()) continue;
    ++outOfView;
    const bool above = set->mapTo(area->viewport(), QPoint()).y() < 0;
    const QPoint edge(area->viewport()->width() / 2, above ? 3 : area->viewport()->height() - 4);
    DragAt(area, edge, QEvent::DragEnter);
    DragAt(area, edge);
    EXPECT_TRUE(WaitUntil("the set's list in view", whole));
    DragLeaves(area);
  }
  // At least one place of the view hides the list: else the screen tests nothing.
  EXPECT_GT(outOfView, 0);
  WinZestawy->hide();
}

}  // namespace

// A scroll area scrolls while a drag is held near its edge, over its contents or over a target
// among them, and stops when the drag leaves the edge; its contents take no drop.
#include "platform/drag_scroll.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "drag.h"
#include "qt_app.h"
#include "wait.h"

namespace {

// A target that takes every drop.
class Target : public QListWidget {
 public:
  Target() { viewport()->setAcceptDrops(true); }
  int moves = 0;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
  void dragMoveEvent(QDragMoveEvent* event) override {
    ++moves;
    event->acceptProposedAction();
  }
};

class DragScrollTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    window_.resize(300, 200);
    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    area_ = new QScrollArea;
    layout->addWidget(area_);
    auto* contents = new QWidget;
    contents->setMinimumSize(600, 1200);
    target_ = new Target;
    target_->setParent(contents);
    target_->setGeometry(10, 1040, 200, 150);
    area_->setWidget(contents);
    area_->setWidgetResizable(true);
    platform::ScrollWhileDragging(area_);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  bool DragAt(QPoint at, QEvent::Type type = QEvent::DragMove) { return ::DragAt(area_, at, type); }
  void Leave() { DragLeaves(area_); }

  QWidget window_;
  QScrollArea* area_ = nullptr;
  Target* target_ = nullptr;
};

TEST_F(DragScrollTest, ADragNearTheLowerEdgeScrollsUntilTheTargetShows) {
  QScrollBar* bar = area_->verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  const QPoint nearBottom(100, area_->viewport()->height() - 4);
  EXPECT_TRUE(DragAt(nearBottom, QEvent::DragEnter));  // held for the scrolling
  EXPECT_FALSE(DragAt(nearBottom));                    // but no drop on the contents
  EXPECT_TRUE(WaitUntil("scrolled to the end", [bar] { return bar->value() == bar->maximum(); }));
  const QRect place(target_->mapTo(area_->viewport(), QPoint()), target_->size());
  EXPECT_TRUE(area_->viewport()->rect().contains(place));
  EXPECT_EQ(area_->horizontalScrollBar()->value(), 0);  // not near a side
  Leave();
}

TEST_F(DragScrollTest, ADragOverATargetNearTheUpperEdgeScrollsBackAndTheTargetTakesIt) {
  QScrollBar* bar = area_->verticalScrollBar();
  // The target's upper rows at the view's upper edge.
  target_->move(10, 600);
  bar->setValue(target_->y() - 2);
  ASSERT_GT(bar->value(), 0);
  const QPoint nearTop(50, 6);
  ASSERT_EQ(area_->widget()
                ->childAt(area_->widget()->mapFrom(area_->viewport(), nearTop))
                ->parentWidget(),
            target_);
  EXPECT_TRUE(DragAt(nearTop, QEvent::DragEnter));
  EXPECT_TRUE(DragAt(nearTop));
  EXPECT_EQ(target_->moves, 1);
  EXPECT_TRUE(WaitUntil("scrolled up", [bar] { return bar->value() < 598 - 100; }));
  Leave();
}

// Out of the band the scrolling stops: it does not go on after the drag has moved to the middle,
// nor after the drag has left.
TEST_F(DragScrollTest, TheScrollingStopsOutOfTheBandAndWhenTheDragLeaves) {
  QScrollBar* bar = area_->verticalScrollBar();
  const QPoint nearBottom(100, area_->viewport()->height() - 4);
  const QPoint middle(100, area_->viewport()->height() / 2);
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "the drag left" : "the drag in the middle");
    bar->setValue(0);
    DragAt(nearBottom, QEvent::DragEnter);
    DragAt(nearBottom);
    ASSERT_TRUE(WaitUntil("scrolling", [bar] { return bar->value() > 0; }));
    if (leaves)
      Leave();
    else
      DragAt(middle);
    const int stopped = bar->value();
    QTest::qWait(300);  // several steps' time
    EXPECT_EQ(bar->value(), stopped);
    EXPECT_LT(stopped, bar->maximum());
    Leave();
  }
}

}  // namespace

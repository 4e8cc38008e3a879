#include "platform/drag_scroll.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

const char kScrollsWhileDragging[] = "scrollsWhileDragging";

// As Qt's item views: the band along the edge, the pace of the steps (logical pixels, ms), and
// steps that grow while the drag is held there, up to this many single steps.
constexpr int kMargin = 16;
constexpr int kInterval = 50;
constexpr int kFastest = 5;

// One filter of the application sees the drag over any widget of the areas' contents, also over a
// list that takes the drop itself.
class DragScroller : public QObject {
 public:
  static DragScroller& Instance() {
    static auto* scroller = new DragScroller(QCoreApplication::instance());
    return *scroller;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
        type != QEvent::Drop)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QScrollArea* area = widget ? AreaOf(widget) : nullptr;
    if (!area) return false;
    if (type == QEvent::DragLeave || type == QEvent::Drop) {
      Stop();
      return false;
    }
    auto* drag = static_cast<QDragMoveEvent*>(event);
    Follow(area, widget->mapTo(area->viewport(), drag->position().toPoint()));
    if (widget != area->widget()) return false;
    // The contents hold the drag for the scrolling alone: nothing is dropped on them.
    if (type == QEvent::DragEnter)
      drag->acceptProposedAction();
    else
      drag->ignore();
    return true;
  }

 private:
  explicit DragScroller(QObject* parent) : QObject(parent) {
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this, &DragScroller::Step);
    QCoreApplication::instance()->installEventFilter(this);
  }

  // The area that scrolls for a drag over the widget: the nearest marked one around it.
  static QScrollArea* AreaOf(QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
      if (auto* area = qobject_cast<QScrollArea*>(parent);
          area && area->property(kScrollsWhileDragging).toBool() && area->widget() &&
          (area->widget() == widget || area->widget()->isAncestorOf(widget)))
        return area;
    return nullptr;
  }

  // The drag at `at` of the area's view: towards the edges it is near.
  void Follow(QScrollArea* area, const QPoint& at) {
    const QRect view = area->viewport()->rect();
    dx_ = at.x() < view.left() + kMargin ? -1 : at.x() > view.right() - kMargin ? 1 : 0;
    dy_ = at.y() < view.top() + kMargin ? -1 : at.y() > view.bottom() - kMargin ? 1 : 0;
    area_ = area;
    if (dx_ == 0 && dy_ == 0)
      Stop();
    else if (!timer_.isActive())
      timer_.start();
  }

  void Step() {
    if (!area_) {
      Stop();
      return;
    }
    ticks_ = std::min(ticks_ + 1, kFastest);
    for (auto [bar, direction] :
         {std::pair{area_->horizontalScrollBar(), dx_}, std::pair{area_->verticalScrollBar(), dy_}})
      if (direction != 0) bar->setValue(bar->value() + direction * ticks_ * bar->singleStep());
  }

  void Stop() {
    timer_.stop();
    dx_ = dy_ = ticks_ = 0;
  }

  QTimer timer_;
  QPointer<QScrollArea> area_;
  int dx_ = 0;
  int dy_ = 0;
  int ticks_ = 0;  // steps since the drag came to the edge
};

}  // namespace

void ScrollWhileDragging(QScrollArea* area) {
  area->setProperty(kScrollsWhileDragging, true);
  if (area->widget()) area->widget()->setAcceptDrops(true);
  DragScroller::Instance();
}

}  // namespace platform

#include "platform/screen_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/drag_scroll.h"

namespace platform {

QSize Room(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return {};
  const QRect free = screen->availableGeometry();
  return {free.width() - kFrameSides, free.height() - kTitleBar};
}

namespace {

// Room kept around a field scrolled into view, so that its caption beside or above it shows too.
constexpr int kFocusMargin = 24;

// How the focus last came to a field. The focus changes before the mouse's press reaches the
// field, so a field scrolled then would move away from under the mouse and the press and release
// would miss it (a box half in view would not be ticked).
class FocusReason : public QObject {
 public:
  using QObject::QObject;
  Qt::FocusReason last = Qt::OtherFocusReason;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) last = static_cast<QFocusEvent*>(event)->reason();
    return false;
  }
};

QPointer<FocusReason> LastFocusReason() {
  static QPointer<FocusReason> reason;
  if (!reason) {
    reason = new FocusReason(qApp);
    qApp->installEventFilter(reason);
  }
  return reason;
}

// Whether the window is opening: shown, and no field of it has had the focus since. The scroll
// area is made at the window's first showing.
class Opening : public QObject {
 public:
  explicit Opening(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool open = true;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) open = true;
    return false;
  }
};

// The layout's bottom row of buttons ("OK", "PRZELICZ"), taken out of it so that it stays in view
// below the scrolling contents; null when the layout does not end in one.
QLayout* TakeButtonRow(QLayout* layout) {
  auto* column = qobject_cast<QBoxLayout*>(layout);
  if (!column || column->direction() != QBoxLayout::TopToBottom || column->count() < 2)
    return nullptr;
  const int last = column->count() - 1;
  QLayout* row = column->itemAt(last)->layout();
  if (!row) return nullptr;
  bool buttons = false;
  for (int i = 0; i < row->count(); ++i) {
    QLayoutItem* item = row->itemAt(i);
    if (item->spacerItem()) continue;
    if (!qobject_cast<QAbstractButton*>(item->widget())) return nullptr;
    buttons = true;
  }
  if (!buttons) return nullptr;
  column->takeAt(last);
  return row;
}

// Contents laid out by a layout keep at least the size it asks for when that grows after the
// fitting (a text shown later is longer): the view scrolls, or the window widens, rather than
// squeeze the controls over each other.
class GrowsWithLayout : public QObject {
 public:
  explicit GrowsWithLayout(QWidget* contents) : QObject(contents), contents_(contents) {
    contents->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && contents_->layout()) {
      const QSize wanted = contents_->layout()->totalMinimumSize();
      if (wanted.width() > contents_->minimumWidth() ||
          wanted.height() > contents_->minimumHeight())
        contents_->setMinimumSize(contents_->minimumSize().expandedTo(wanted));
    }
    return false;
  }

 private:
  QWidget* contents_;
};

// Moves the window's contents (its layout, or its placed child widgets) onto a new widget at
// least of the window's size less the button row's room, and never below what its layout asks
// for: the contents scroll rather than squeeze a caption.
QWidget* TakeContents(QWidget& window, QLayout* row, int rowRoom) {
  auto* contents = new QWidget;
  contents->setObjectName(QStringLiteral("ScreenFitContents"));
  std::vector<QWidget*> children;
  for (QObject* child : window.children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
      children.push_back(widget);
  // A layout is taken over whole with the widgets it places.
  if (QLayout* layout = window.layout()) contents->setLayout(layout);
  for (QWidget* widget : children) {
    if (widget->parentWidget() == contents) continue;
    if (row && row->indexOf(widget) >= 0) continue;
    const bool hidden = widget->isHidden();
    const QRect place = widget->geometry();
    widget->setParent(contents);
    widget->setGeometry(place);
    widget->setHidden(hidden);
  }
  contents->setMinimumSize((window.size() - QSize(0, rowRoom)).expandedTo(contents->sizeHint()));
  if (contents->layout()) new GrowsWithLayout(contents);
  return contents;
}

QScrollArea* NewScrollArea(QWidget* parent, QWidget* contents) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(QStringLiteral("ScreenFitScrollArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(contents);
  // A dragged item reaches a target that shows only after scrolling.
  ScrollWhileDragging(area);
  // Tab passes from the last field of the contents to the next control, never to the area;
  // the field that takes the focus by Tab, by a check or from the program is scrolled into view.
  // A field the mouse gives the focus is where the user aims, half in view or not: it stays under
  // the mouse. The focus coming back from another window (a dialog closed, a list's popup) to the
  // field that had it leaves the contents where the user scrolled them.
  area->setFocusPolicy(Qt::NoFocus);
  auto held = std::make_shared<QPointer<QWidget>>();
  // A window opens at its top: the focus its activation gives to its first control (a button at
  // its foot, as the chart window's) leaves the title, legend and first chart in view.
  auto* opening = new Opening(parent);
  QObject::connect(
      qApp, &QApplication::focusChanged, area,
      [area, held, opening, reason = LastFocusReason()](QWidget* before, QWidget* now) {
        if (!now || !area->widget() || !area->widget()->isAncestorOf(now)) return;
        const bool back = now == *held && (!before || before->window() != now->window());
        *held = now;
        const bool byMouse = reason && reason->last == Qt::MouseFocusReason;
        const bool byOpening = std::exchange(opening->open, false) && reason &&
                               reason->last == Qt::ActiveWindowFocusReason;
        if (!back && !byMouse && !byOpening)
          area->ensureWidgetVisible(now, kFocusMargin, kFocusMargin);
      });
  return area;
}

// The window's size for contents wanting `wanted` in all: as much of it as the room holds, and a
// scroll bar's breadth more across where the other direction scrolls (so that it does not cover
// the contents and scroll them a little that way too).
QSize Within(const QSize& wanted, const QSize& room, const QWidget& window) {
  const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
  QSize size = wanted.boundedTo(room);
  if (wanted.height() > room.height()) size.rwidth() += bar;
  if (wanted.width() > room.width()) size.rheight() += bar;
  return size.boundedTo(room);
}

// The controls Tab reaches, in the window's order.
std::vector<QPointer<QWidget>> TabChain(QWidget& window) {
  std::vector<QPointer<QWidget>> chain;
  for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
       widget = widget->nextInFocusChain())
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) chain.emplace_back(widget);
  return chain;
}

// The controls moved onto the scroll area came last in the chain, after the button row that
// stayed: Tab goes on in the window's order.
void KeepTabChain(const std::vector<QPointer<QWidget>>& chain) {
  for (size_t i = 1; i < chain.size(); ++i)
    if (chain[i - 1] && chain[i]) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace

bool FitIntoScreen(QWidget& window) {
  const QSize room = Room(window);
  if (room.isEmpty()) return false;
  if (window.width() <= room.width() && window.height() <= room.height()) return false;
  if (window.findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"),
                                     Qt::FindDirectChildrenOnly))
    return false;
  const std::vector<QPointer<QWidget>> chain = TabChain(window);
  QSize wanted;
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    // The menu, tool and status bars keep their room, as the window's layout places them at its
    // size now (before its first showing the contents may still have the form's size).
    main->ensurePolished();
    if (main->layout()) main->layout()->activate();
    const QSize bars =
        (main->size() - (main->centralWidget() ? main->centralWidget()->size() : main->size()))
            .expandedTo(QSize(0, 0));
    QWidget* central = main->takeCentralWidget();
    if (!central) return false;
    central->setMinimumSize(central->size().expandedTo(central->sizeHint()));
    wanted = central->minimumSize() + bars;
    main->setCentralWidget(NewScrollArea(main, central));
  } else {
    QLayout* layout = window.layout();
    QLayout* row = TakeButtonRow(layout);
    int rowRoom = 0;
    QMargins margins;
    if (row) {
      margins = layout->contentsMargins();
      rowRoom = layout->spacing() + row->sizeHint().height() + margins.bottom();
    }
    QWidget* contents = TakeContents(window, row, rowRoom);
    auto* frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(NewScrollArea(&window, contents));
    wanted = contents->minimumSize() + QSize(0, rowRoom);
    if (row) {
      frame->setSpacing(layout->spacing());
      row->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
      frame->addLayout(row);
      wanted = wanted.expandedTo(row->sizeHint());
    }
  }
  KeepTabChain(chain);
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.resize(Within(wanted, room, window));
  // Contents that grow once shown (a caption widened to its text, a font's own widths) widen the
  // window as far as the screen has the room, rather than scroll sideways.
  if (auto* area = window.findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"))) {
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, &window,
                     [&window](int, int more) {
                       const int width = std::min(window.width() + more, Room(window).width());
                       if (more > 0 && width > window.width())
                         window.resize(width, window.height());
                     });
  }
  return true;
}

void ScreenFitter::Watch(QWidget& window) {
  window.installEventFilter(this);
}

bool ScreenFitter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType())
    FitIntoScreen(*static_cast<QWidget*>(watched));
  return QObject::eventFilter(watched, event);
}

}  // namespace platform

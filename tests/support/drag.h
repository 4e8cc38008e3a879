// A drag held over a scroll area's contents, as the window system delivers it: to the widget under
// the point, in its own coordinates. (A real drag cannot be driven on the offscreen platform.)
#pragma once

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QScrollArea>

// The drag entering or moving at `at` of the area's view; whether the widget there took it.
inline bool DragAt(QScrollArea* area, QPoint at, QEvent::Type type = QEvent::DragMove) {
  static QMimeData mime;
  mime.setText(QStringLiteral("urządzenie"));
  QWidget* contents = area->widget();
  const QPoint inContents = contents->mapFrom(area->viewport(), at);
  // The widget taking drops there, as the window system finds it: the first one up from the
  // widget under the point, else the contents.
  QWidget* widget = contents->childAt(inContents);
  while (widget && widget != contents && !widget->acceptDrops()) widget = widget->parentWidget();
  if (!widget) widget = contents;
  const QPoint local = widget->mapFrom(contents, inContents);
  if (type == QEvent::DragEnter) {
    QDragEnterEvent event(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
  }
  QDragMoveEvent event(local, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
  return event.isAccepted();
}

// The drag leaving the area's contents.
inline void DragLeaves(QScrollArea* area) {
  QDragLeaveEvent event;
  QApplication::sendEvent(area->widget(), &event);
}

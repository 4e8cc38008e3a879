#include "platform/keyboard_use.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

namespace platform {
namespace {

const char kPressable[] = "pressableByKeyboard";

constexpr int kMaxPassed = 200;

struct PassingOn {
  explicit PassingOn(int& count) : count_(++count) {}
  ~PassingOn() { --count_; }
  int& count_;
};

bool Pressable(const QWidget* widget) {
  return widget->property(kPressable).toBool();
}

// The widgets whose style shows no focus of their own: a pressable label, a grid or list (with no
// current cell, or cells painted by the program), a memo (read-only, it shows no cursor); their
// border is drawn in the colour of a selection.
bool MarksBorder(const QWidget* widget) {
  return Pressable(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

// A default button looks focused already; a dotted frame inside shows that it has the focus.
bool MarksInside(const QWidget* widget) {
  const auto* button = qobject_cast<const QPushButton*>(widget);
  return button && button->isDefault();
}

bool MarksFocus(const QWidget* widget) {
  return MarksBorder(widget) || MarksInside(widget);
}

// A button Enter presses: a push or tool button; a check box or radio button keeps Enter for the
// window's default button.
bool EnterPresses(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QCheckBox*>(widget) &&
         !qobject_cast<const QRadioButton*>(widget);
}

// The window's default button, where it has one in use.
QPushButton* DefaultButton(const QWidget* window) {
  if (!qobject_cast<const QDialog*>(window)) return nullptr;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
  return nullptr;
}

// A list whose text is not typed: Enter in it is the window's, as in an edit (Qt's list took it to
// choose the item its text names, the one chosen already).
bool ListWithoutTyping(const QWidget* widget) {
  const auto* list = qobject_cast<const QComboBox*>(widget);
  return list && (!list->lineEdit() || list->lineEdit()->isReadOnly());
}

bool IsEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A scroll area put around a form's controls (on a small screen) leaves the focus to them: it
// showed none itself and took the keys the controls were waiting for.
bool HoldsControls(const QScrollArea* area) {
  if (!area->widget()) return false;
  for (const QWidget* child : area->widget()->findChildren<QWidget*>())
    if (child->focusPolicy() & Qt::TabFocus) return true;
  return false;
}

// A control its window shows nothing of, lying beyond the window's edge (a window made narrower
// than its form, as the tank window with one tank): Tab passes it by, as the mouse cannot reach it.
// One in a scroll area is scrolled into view instead.
bool CutOff(const QWidget* widget) {
  const QWidget* window = widget->window();
  for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
       parent = parent->parentWidget())
    if (qobject_cast<const QScrollArea*>(parent)) return false;
  const QRect place(widget->mapTo(window, QPoint()), widget->size());
  return !place.intersects(window->rect());
}

void Polish(QWidget* widget) {
  if (auto* view = qobject_cast<QAbstractItemView*>(widget)) view->setTabKeyNavigation(false);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setTabChangesFocus(true);
  if (auto* memo = qobject_cast<QTextEdit*>(widget)) memo->setTabChangesFocus(true);
  // A figure shown for reading is no stop of Tab; a click still puts the cursor there, to select
  // and copy it. (A list's own edit keeps its list's focus.)
  if (auto* edit = qobject_cast<QLineEdit*>(widget);
      edit && edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
    edit->setFocusPolicy(Qt::ClickFocus);
  if (auto* area = qobject_cast<QScrollArea*>(widget); area && HoldsControls(area))
    area->setFocusPolicy(Qt::NoFocus);
}

// The widget paints itself, then the focus frame along its border.
void PaintWithFocus(QWidget* widget, QEvent* event) {
  static_cast<QObject*>(widget)->event(event);
  QPainter painter(widget);
  painter.setBrush(Qt::NoBrush);
  const QRect border = widget->rect();
  if (MarksInside(widget)) {
    painter.setPen(QPen(widget->palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(border.adjusted(4, 4, -5, -5));
    return;
  }
  painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 1, Qt::SolidLine));
  painter.drawRect(border.adjusted(0, 0, -1, -1));
  painter.drawRect(border.adjusted(1, 1, -2, -2));
}

// The press a mouse click gives: the release of the left button over the widget's middle.
void Press(QWidget* widget) {
  const QPointF middle = QRectF(widget->rect()).center();
  QMouseEvent release(QEvent::MouseButtonRelease, middle, widget->mapToGlobal(middle),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// The key as a shortcut names it: the keypad's keys are the keys of their name.
QKeySequence Pressed(const QKeyEvent& key) {
  return QKeySequence(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
}

// A command of the window is run by this key: an enabled menu item or shortcut of its own.
bool CommandKey(const QWidget* window, const QKeySequence& pressed) {
  if (pressed.isEmpty()) return false;
  QList<QAction*> actions = window->findChildren<QAction*>();
  actions += window->actions();
  for (const QAction* action : actions)
    if (action->isEnabled() && action->shortcutContext() != Qt::WidgetShortcut &&
        action->shortcuts().contains(pressed))
      return true;
  for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
    if (shortcut->isEnabled() && shortcut->context() != Qt::WidgetShortcut &&
        shortcut->keys().contains(pressed))
      return true;
  return false;
}

}  // namespace

void KeyboardUse::Install() {
  static KeyboardUse* filter = nullptr;
  if (filter) return;
  filter = new KeyboardUse(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
  for (QWidget* widget : QApplication::allWidgets()) Polish(widget);
}

void KeyboardUse::MakePressable(QWidget* widget) {
  widget->setProperty(kPressable, true);
  widget->setFocusPolicy(Qt::StrongFocus);
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Polish && type != QEvent::KeyPress && type != QEvent::FocusIn &&
      type != QEvent::FocusOut && type != QEvent::Paint && type != QEvent::Show &&
      type != QEvent::ShortcutOverride)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  switch (type) {
    case QEvent::ShortcutOverride:
      // A field claims the keys of its own editing before any shortcut sees them, and the X11
      // keys of an edit are the commands' keys (Ctrl+E end of line, Ctrl+U delete the line;
      // Ctrl+Y redo on other systems): the window's command wins. Left unaccepted, the key goes
      // to the command and not to the field, which keeps what it shows.
      return CommandKey(widget->window(), Pressed(static_cast<const QKeyEvent&>(*event)));
    case QEvent::Polish:
      Polish(widget);
      return false;
    case QEvent::Show:
      // A window opened again starts at its first control, not in the grid it was left in.
      if (widget->isWindow() && !event->spontaneous() &&
          qobject_cast<QAbstractItemView*>(widget->focusWidget()))
        widget->focusWidget()->clearFocus();
      return false;
    case QEvent::FocusIn:
      if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
          (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && CutOff(widget) &&
          passing_ < kMaxPassed) {
        static_cast<QObject*>(widget)->event(event);
        // A window whose every control lay beyond its edge would pass the focus on for ever.
        const PassingOn passing(passing_);
        QKeyEvent step(QEvent::KeyPress,
                       reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab,
                       reason == Qt::TabFocusReason ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(widget, &step);
        return true;
      }
      // The styles draw the focus only in a window where the keyboard has moved it; here it is
      // always drawn, also where a window or a click put it.
      widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
      if (MarksFocus(widget)) widget->update();
      return false;
    case QEvent::FocusOut:
      if (MarksFocus(widget)) widget->update();
      return false;
    case QEvent::Paint:
      if (!widget->hasFocus() || !MarksFocus(widget)) return false;
      PaintWithFocus(widget, event);
      return true;
    default:
      break;
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!widget->hasFocus() || !widget->isEnabled()) return false;
  // Tab and Shift+Tab leave an edit whatever its key filter makes of their characters, and the
  // edit of a grid's cell as they leave the grid (what was typed stays in the cell).
  if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
      !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
      qobject_cast<QLineEdit*>(widget))
    return static_cast<QObject*>(widget)->event(event);
  const bool enter = IsEnter(key);
  if (enter && EnterPresses(widget)) {
    if (!key.isAutoRepeat()) static_cast<QAbstractButton*>(widget)->click();
    return true;
  }
  if (enter && ListWithoutTyping(widget)) {
    QPushButton* button = DefaultButton(widget->window());
    if (!button) return false;
    if (!key.isAutoRepeat()) button->click();
    return true;
  }
  if (Pressable(widget) && (enter || key.key() == Qt::Key_Space) && key.modifiers() == 0) {
    if (!key.isAutoRepeat()) Press(widget);
    return true;
  }
  return false;
}

}  // namespace platform

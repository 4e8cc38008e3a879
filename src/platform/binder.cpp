#include "platform/binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "platform/guard.h"

namespace platform {

template <class Widget, class Signal>
void Binder::FollowAct(Widget* widget, Signal signal) {
  Connect(widget, signal, this, [this] {
    if (after_) after_();
  });
}

void Binder::WatchWindow(QWidget* widget) {
  QWidget* window = widget->window();
  if (window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  window_->installEventFilter(this);
}

Binder& Binder::Text(QLineEdit* edit, TextOf shown, Typed typed, KeyRule keys) {
  texts_.push_back({edit, std::move(shown)});
  WatchWindow(edit);
  if (keys) keys(edit);
  // Watched for the focus leaving it, which writes the design's text into it.
  edit->installEventFilter(this);
  Connect(edit, &QLineEdit::textEdited, this, [this, edit, typed](const QString& text) {
    Edited(edit);
    if (typed) typed(text.toStdString());
  });
  if (typed) FollowAct(edit, &QLineEdit::textEdited);
  return *this;
}

Binder& Binder::Box(QAbstractButton* box, StateOf shown, Clicked clicked,
                    std::vector<QWidget*> enables) {
  boxes_.push_back({box, std::move(shown), std::move(enables)});
  if (clicked) {
    Connect(box, &QAbstractButton::clicked, this, [clicked](bool ticked) { clicked(ticked); });
    FollowAct(box, &QAbstractButton::clicked);
  }
  // The widgets it enables follow its state, whoever set it: they pass nothing to the design.
  Connect(box, &QAbstractButton::toggled, this,
          [this, row = boxes_.size() - 1] { Enable(boxes_[row]); });
  Enable(boxes_.back());
  return *this;
}

Binder& Binder::List(QComboBox* list, IndexOf shown, Picked picked, Typed typed) {
  lists_.push_back({list, std::move(shown)});
  if (picked) {
    Connect(list, &QComboBox::activated, this, [picked](int index) { picked(index); });
    FollowAct(list, &QComboBox::activated);
  }
  if (QLineEdit* edit = list->lineEdit()) {
    WatchWindow(edit);
    Connect(edit, &QLineEdit::textEdited, this, [this, edit, typed](const QString& text) {
      Edited(edit);
      if (typed) typed(text.toStdString());
    });
    if (typed) FollowAct(edit, &QLineEdit::textEdited);
    edit->installEventFilter(this);
  }
  return *this;
}

void Binder::Edited(QLineEdit* edit) {
  typing_ = edit;
}

void Binder::ShowText(const TextRow& row) const {
  const std::optional<std::string> text = row.shown();
  if (!text) return;
  const QString shown = QString::fromStdString(*text);
  if (row.edit->text() != shown) row.edit->setText(shown);
}

void Binder::Enable(const BoxRow& row) const {
  for (QWidget* widget : row.enables) widget->setEnabled(row.box->isChecked());
}

void Binder::Show() {
  for (const ListRow& row : lists_) {
    const std::optional<int> index = row.shown ? row.shown() : std::nullopt;
    if (index && row.list->currentIndex() != *index) row.list->setCurrentIndex(*index);
  }
  for (const TextRow& row : texts_) {
    if (row.edit != typing_) ShowText(row);
  }
  for (const BoxRow& row : boxes_) {
    const std::optional<bool> ticked = row.shown ? row.shown() : std::nullopt;
    // A radio of a group is unticked by ticking another.
    if (ticked && *ticked != row.box->isChecked() && (*ticked || !row.box->autoExclusive()))
      row.box->setChecked(*ticked);
  }
}

void Binder::Restore(QLineEdit* edit) {
  if (typing_ == edit) typing_ = nullptr;
  for (const TextRow& row : texts_) {
    if (row.edit == edit) ShowText(row);
  }
}

namespace {

// A window that takes the activation while the user goes on typing in the edit afterwards: a
// message box (the edit's own check, a warning) or a popup (a context menu, a list).
bool PassingWindow(const QWidget* window) {
  return window != nullptr &&
         (qobject_cast<const QMessageBox*>(window) != nullptr ||
          window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip);
}

}  // namespace

void Binder::EndTyping() {
  if (!typing_) return;
  QLineEdit* edit = typing_;
  RunGuarded([this, edit] { Restore(edit); });
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && watched != nullptr) {
    // The window hidden or closed (Escape, Alt+F4, its button) ends the typing: its next showing
    // writes every edit. So does another window of the program taking its place.
    if (event->type() == QEvent::Hide) {
      EndTyping();
    } else if (event->type() == QEvent::WindowDeactivate) {
      const QWidget* active = QApplication::activeWindow();
      if (active != nullptr && active != window_ && !PassingWindow(active)) EndTyping();
    }
    return false;
  }
  if (event->type() != QEvent::FocusOut || watched != typing_) return false;
  // A message box or a menu taking the focus is no leaving: the user goes on typing there.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  EndTyping();
  return false;
}

}  // namespace platform

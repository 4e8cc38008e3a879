#include "platform/binder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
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

Binder& Binder::Text(QLineEdit* edit, TextOf shown, Typed typed, KeyRule keys) {
  texts_.push_back({edit, std::move(shown)});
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

bool Binder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut || watched != typing_) return false;
  // A message box or a menu taking the focus is no leaving: the user goes on typing there.
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
  QLineEdit* edit = typing_;
  RunGuarded([this, edit] { Restore(edit); });
  return false;
}

}  // namespace platform

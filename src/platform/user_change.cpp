/*
 * Hooks a handler to the Qt signals that only user actions emit, and reads the same inputs into a
 * list of strings for comparison. ValueOf rewrites numbers in one form so that retyping an equal
 * value leaves the reading unchanged.
 */
#include "platform/user_change.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "engine/numtext.h"
#include "platform/guard.h"

namespace platform {

namespace {

// Qt's own inner widgets (a tool bar's extension button, which is checkable) are no input.
bool QtsOwn(const QObject* widget) {
  return widget->objectName().startsWith(QLatin1String("qt_"));
}

}  // namespace

void OnUserChange(QWidget* window, const std::function<void()>& handler) {
  // textEdited is not emitted by setText, so text the program writes runs nothing.
  for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    Connect(edit, &QLineEdit::textEdited, window, handler);
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isCheckable() && !QtsOwn(button))
      Connect(button, &QAbstractButton::clicked, window, handler);
  for (QComboBox* list : window->findChildren<QComboBox*>())
    Connect(list, &QComboBox::activated, window, handler);
}

QString ValueOf(const QString& text) {
  const std::string number = text.toStdString();
  return ReadsAsFloat(number) ? QString::fromStdString(ShortestText(ReadFloat(number))) : text;
}

QStringList InputValues(const QWidget* window) {
  QStringList values;
  for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    // A list's own edit counts as the list's text.
    if (!qobject_cast<const QComboBox*>(edit->parentWidget())) values << ValueOf(edit->text());
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->isCheckable() && !QtsOwn(button))
      values << (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  }
  for (const QComboBox* list : window->findChildren<QComboBox*>())
    values << ValueOf(list->currentText());
  return values;
}

}  // namespace platform

// Typing text a keyboard gives, Polish letters too: QTest::keyClicks takes Latin-1 only.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

inline void TypeKeys(QWidget* widget, const QString& keys) {
  for (QChar c : keys) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// The user replacing an edit's whole text, as by selecting it all and typing or pasting over it:
// the edit tells of the user's edit (textEdited), as no text written by the program does.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

// The user clicking a box until it has the state asked for: the box tells of the user's click
// (clicked), as no state set by the program does.
inline void TickAsUser(QAbstractButton* box, bool ticked) {
  if (box->isChecked() != ticked) box->click();
}

// The user picking an entry of a list: it becomes current, then the list tells of the pick
// (activated), as no entry set by the program does.
inline void PickAsUser(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

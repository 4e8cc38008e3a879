// Texts this program did not write (a catalogue's, a set's, the database's) are shown as they
// stand: a name like "<b>x</b>" must not turn bold or hide its tags.
#pragma once

#include <QLabel>
#include <QString>

namespace platform {

inline void ShowPlain(QLabel* label, const QString& text) {
  label->setTextFormat(Qt::PlainText);
  if (label->text() != text) label->setText(text);
}

}  // namespace platform

// Whether a label shows its text as it stands, not taken as markup: every character of "<b>x</b>"
// takes its room on the screen, where markup would show a bold "x" alone.
#pragma once

#include <QLabel>

inline bool ShownAsTyped(const QLabel* label) {
  return label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(label->text());
}

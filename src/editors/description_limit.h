// The catalogue editors' description memo holds at most a set number of characters, as a user
// counts them: a letter with its accents (also one pasted as a letter and a combining mark) or
// any other symbol is one. Typing stops at the limit and pasted or dropped text is cut there. A
// text the editor puts in itself (a record's, a producer's) is shown whole, also when it is
// longer; the user may then shorten it, but not make it longer.
#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

class DescriptionLimit : public QObject {
  Q_OBJECT

 public:
  // Watches the memo from now on; the memo owns the limit.
  DescriptionLimit(QPlainTextEdit* memo, int limit);

  // The characters of the text as a user counts them.
  static int Length(const QString& text);
  // Puts a text of the program's into the memo, whole; a memo without a limit just takes it.
  static void Show(QPlainTextEdit* memo, const QString& text);

 private:
  void TextChanged();

  QPlainTextEdit* memo_;
  int limit_;
  QString accepted_;  // the memo's text after the last change it took
  bool programs_ = false;
};

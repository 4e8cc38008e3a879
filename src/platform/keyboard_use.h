// The windows used by the keyboard alone, as on the system their forms were made for: Tab and
// Shift+Tab go from control to control through every window (a grid or a memo gives Tab back; a
// grid is browsed with the arrows; a read-only field is passed by), Enter presses the focused
// button as Space does, and the control with the focus always shows it.
#pragma once

#include <QObject>

class QWidget;

namespace platform {

// One filter of the whole application; Install is called where the windows are made, before them.
class KeyboardUse : public QObject {
 public:
  // Installs the one filter on the application (again: nothing more).
  static void Install();

  // A widget the mouse clicks for its action (a label showing a web address, say): Tab reaches
  // it, it shows the focus, and Enter or Space press it as the mouse's click does (its window
  // takes the click from the left button's release).
  static void MakePressable(QWidget* widget);

 protected:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int passing_ = 0;  // controls beyond their window's edge the focus is being passed over
};

}  // namespace platform

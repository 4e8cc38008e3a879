// A project file opened into the design. The windows that show the inputs a project holds (the
// cost window, the ecological calculator) listen here and show the design they now belong to:
// the project file sits below them and names none of them.
#pragma once

#include <QObject>

namespace project {

class DesignOpenedNotice : public QObject {
  Q_OBJECT

 public:
  static DesignOpenedNotice& Instance();

 signals:
  // The design holds what the file gave; a window shows it now or at its build.
  void Opened();
};

}  // namespace project

// An X server of the test's own (Xvfb) for what only a real window system does: a window's
// activation, the focus moving to a message box, a program's window shown on screen. The server
// picks a free display number itself and says it once it takes clients; it is stopped with the
// object. Tests skip, naming tools/setup, where Xvfb is not installed.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

class OwnDisplay {
 public:
  OwnDisplay() {
    if (!Installed()) return;
    // -displayfd: the number of the display the server took, on its output once it is ready.
    // Without -noreset the server resets whenever its last client leaves, and a client connecting
    // during a reset is refused.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForStarted(10000)) return;
    while (!server_.canReadLine() && server_.state() == QProcess::Running)
      server_.waitForReadyRead(1000);
    const QString number = QString::fromLatin1(server_.readLine()).trimmed();
    if (!number.isEmpty()) name_ = QLatin1Char(':') + number;
  }
  ~OwnDisplay() {
    server_.kill();
    server_.waitForFinished(10000);
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  static bool Installed() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
  }
  // Whether the server takes clients.
  bool Ready() const { return !name_.isEmpty() && server_.state() == QProcess::Running; }
  // ":N", for DISPLAY.
  const QString& Name() const { return name_; }
  // An environment whose Qt programs show their windows on this display.
  QProcessEnvironment Environment(
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) const {
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
  }
  // The titles of the server's windows, one a line, as xwininfo (x11-utils) lists them.
  QString WindowTitles() const {
    QProcess list;
    list.setProcessEnvironment(Environment());
    list.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    list.waitForFinished(10000);
    return QString::fromUtf8(list.readAllStandardOutput());
  }

 private:
  QProcess server_;
  QString name_;
};

// Tests that need the X11 side of Qt (its key scheme, a real activation, a window manager's
// placing) run in a child process of the test program on an X server (Xvfb) of their own. Qt's
// xcb platform gives the keys of an edit as a user of Linux has them, which the offscreen
// platform does not: there Ctrl+E and Ctrl+U are no keys of an edit.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "child_run.h"

// An X server for the length of a test: it takes the first free display itself and says which
// (-displayfd), so parallel runs never meet.
class XDisplay {
 public:
  XDisplay() {
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                          QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")});
    server_.start();
    if (!server_.waitForStarted(5000)) return;
    QByteArray said;
    while (!said.contains('\n') && server_.waitForReadyRead(10000)) said += server_.readAll();
    if (said.contains('\n')) name_ = QStringLiteral(":") + QString::fromLatin1(said.trimmed());
  }
  ~XDisplay() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(5000);
  }
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // ":N", empty when the server did not come up.
  const QString& Name() const { return name_; }

  static bool Installed() {
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
  }

 private:
  QProcess server_;
  QString name_;
};

// True in the child process RunOnXDisplay started.
inline bool OnXDisplay() {
  return !qEnvironmentVariableIsEmpty("VINDARGAST_TEST_X11");
}

// Runs the tests `filter` names in a child process on an X server of its own, with Qt's xcb
// platform and the display scale `scale`; a failure there fails the caller. The child's tests skip
// unless they run there (OnXDisplay), and each of them must have run.
inline void RunOnXDisplay(const QString& filter, int tests, double scale = 1) {
  if (!XDisplay::Installed()) GTEST_SKIP() << "Xvfb missing (tools/setup installs it)";
  XDisplay display;
  ASSERT_FALSE(display.Name().isEmpty()) << "Xvfb did not start";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display.Name());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
  environment.insert(QStringLiteral("VINDARGAST_TEST_X11"), QStringLiteral("1"));
  const QString output = RunInChild(environment, filter);
  // Each test ran there, none skipped: a test that skips checks nothing.
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] %1 test").arg(tests)) &&
              !output.contains(QStringLiteral("[  SKIPPED ]")))
      << output.toStdString();
}

// Tests that need a screen of a given size and display scale run in a child process of the test
// program with such an offscreen screen: the screen's size in device pixels and the factor Qt
// scales every window by (150 % on a 1920 x 1080 screen leaves 1280 x 720 logical pixels).
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <optional>
#include <string>

#include "child_run.h"
#include "temp_dir.h"

struct ScreenCase {
  int width;   // device pixels
  int height;  // device pixels
  double scale;
};

inline std::string ScreenName(const ScreenCase& screen) {
  return std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
         QString::number(screen.scale * 100).toStdString() + " %";
}

// The screen this process was started on by RunOnScreen, none in the parent run.
inline std::optional<ScreenCase> ChildScreen() {
  const QByteArray given = qgetenv("VINDARGAST_TEST_SCREEN");
  ScreenCase screen{};
  if (given.isEmpty() || std::sscanf(given.constData(), "%dx%d@%lf", &screen.width, &screen.height,
                                     &screen.scale) != 3)
    return std::nullopt;
  return screen;
}

// Runs the tests `filter` names in a child process on `screen`; a failure there fails the caller.
inline void RunOnScreen(const ScreenCase& screen, const QString& filter) {
  SCOPED_TRACE(ScreenName(screen));
  TempDir dir;
  const std::string config =
      dir.Write("screen.json", "{\"screens\": [{\"name\": \"S\", \"x\": 0, \"y\": 0, \"width\": " +
                                   std::to_string(screen.width) +
                                   ", \"height\": " + std::to_string(screen.height) +
                                   ", \"logicalDpiX\": 96, \"logicalDpiY\": 96}]}");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                     QStringLiteral("offscreen:configfile=") + QString::fromStdString(config));
  environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(screen.scale));
  environment.insert(QStringLiteral("VINDARGAST_TEST_SCREEN"),
                     QStringLiteral("%1x%2@%3")
                         .arg(screen.width)
                         .arg(screen.height)
                         .arg(QString::number(screen.scale)));
  const QString output = RunInChild(environment, filter);
  // A filter that names no test would pass without checking anything.
  EXPECT_FALSE(output.contains(QStringLiteral("0 tests from 0 test suites ran")))
      << filter.toStdString();
}

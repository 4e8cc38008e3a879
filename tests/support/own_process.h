// A test of this test executable run in a process of its own: a program's end that is a
// process's end (the old program of an update, killed or ending), or a test on another platform
// (a real window system) than the executable's own.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <string>

// Starts the test of that name (a gtest filter, disabled tests too) in child, with the environment
// given; its output and errors merged.
inline void StartTestInItsOwnProcess(QProcess& child, const QString& name,
                                     const QProcessEnvironment& environment) {
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
              {QStringLiteral("--gtest_filter=") + name,
               QStringLiteral("--gtest_also_run_disabled_tests")});
}

// The test of that name (a gtest filter) run in a process of its own of this test executable, with
// the environment given; its output when it failed, else "". A test that skipped counts as failed:
// what it was run for did not happen.
inline std::string FailureOfTestInItsOwnProcess(
    const QString& name,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
              {QStringLiteral("--gtest_filter=") + name, "--gtest_also_run_disabled_tests"});
  if (!child.waitForFinished(300000)) {
    child.kill();
    child.waitForFinished(10000);
    return "the test did not end";
  }
  const QByteArray output = child.readAll();
  if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
      output.contains("[  PASSED  ] 1 test") && !output.contains("[  SKIPPED ]"))
    return {};
  return output.toStdString();
}

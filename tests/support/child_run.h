// Tests that need another platform, screen or scale than the test program's run them in a child
// process of the test program; a failure there fails the caller.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// Runs the tests `filter` names in the test program again, with `environment`; its output.
inline QString RunInChild(const QProcessEnvironment& environment, const QString& filter) {
  QProcess self;
  self.setProcessEnvironment(environment);
  self.setProcessChannelMode(QProcess::MergedChannels);
  self.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
  EXPECT_TRUE(self.waitForFinished(300000)) << filter.toStdString();
  const QString output = QString::fromLocal8Bit(self.readAll());
  EXPECT_EQ(self.exitCode(), 0) << output.toStdString();
  return output;
}

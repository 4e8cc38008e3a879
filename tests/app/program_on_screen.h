// The program started on the offscreen screen a parent run gave this run (see screen_case.h):
// its windows created as start-up does, the main window shown; skipped in the parent run.
#pragma once

#include <gtest/gtest.h>

#include "app/startup.h"
#include "app/windows.h"
#include "engine/vindargast2.h"
#include "main/vindargast.h"
#include "program_folder.h"
#include "qt_app.h"
#include "recording_dialogs.h"
#include "screen_case.h"
#include "wait.h"

class ProgramOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    if (!ChildScreen()) GTEST_SKIP() << "runs on the screens the parent run starts";
    startup::PrepareApplication(EnsureApplication());
    Engine = MakeDefaultDesign();
    qputenv("VINDARGAST_DB", "DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PORT=1;");
    startup::Options options;
    options.splashInterval = 10;
    ASSERT_TRUE(startup::CreateWindows(options));
    ASSERT_TRUE(WaitUntil("the main window shown", [] { return Form1->isVisible(); }));
  }
  void TearDown() override {
    if (!ChildScreen()) return;
    startup::DestroyWindows();
    Engine = MakeDefaultDesign();
  }

  ProgramFolder folder;
  RecordingDialogs dialogs;
};

// A showing shows the design and stores nothing: every window shown over the design of the
// defaults with an input typed since, of an opened device set, and of a compute leaves the design
// as it was: its project file byte for byte, and the tank volume the hot water requires, which no
// file holds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "keys.h"
#include "recording_dialogs.h"
#include "started_program.h"
#include "temp_dir.h"
#include "window_list.h"

namespace {

class ShowingTest : public StartedProgramTest {
 protected:
  void BeforeStart() override {
    CopyDefaultSettings();
    std::filesystem::create_directories(folder_.File("Zestawy"));
    std::filesystem::copy_file(VINDARGAST_FIXTURES "/sets/two_tank_set.xml",
                               folder_.File("Zestawy/set.xml"));
  }
  void SetUp() override {
    StartedProgramTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil("the defaults read", [] { return Engine.ProjectLoaded == 1; }));
  }

  // What a showing must leave as it was.
  struct Kept {
    std::string project;
    float requiredTankVolume;
    bool operator==(const Kept& other) const {
      return project == other.project && requiredTankVolume == other.requiredTankVolume;
    }
  };
  Kept Design() {
    const std::string path = folder_.File("kept.xml");
    EXPECT_EQ(Engine.WriteProjectFile(path), 1);
    return {ReadFileBytes(path), Engine.RequiredTankVolume};
  }

  RecordingDialogs dialogs_;
};

TEST_F(ShowingTest, NoWindowsShowingChangesTheDesign) {
  const struct {
    const char* name;
    std::function<void()> before;
  } cases[] = {
      // The persons typed as the user types them: the tank volume they require is not stored
      // until a tank is picked.
      {"an input typed", [] { Retype(Form1->ui().ELiczbaOsob, QStringLiteral("9")); }},
      {"a set opened",
       [] {
         WinOpenZestaw->show();
         QListWidget* sets = WinOpenZestaw->ui().FileListBox1;
         ASSERT_EQ(sets->findItems("set.xml", Qt::MatchExactly).size(), 1);
         sets->setCurrentItem(sets->findItems("set.xml", Qt::MatchExactly)[0]);
         WinOpenZestaw->BitBtn1Click();
         WinOpenZestaw->hide();
         ASSERT_EQ(Engine.SetPriceMode, 1);
       }},
      {"a design computed",
       [] {
         Form1->BitBtn2Click();
         ASSERT_TRUE(Form1->ui().BitBtn11->isEnabled());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    if (HasFatalFailure()) return;
    for (const auto& [name, window] : app_test::Windows()) {
      if (window == Form1) continue;
      const Kept before = Design();
      window->show();
      QCoreApplication::processEvents();
      window->hide();
      QCoreApplication::processEvents();
      const Kept after = Design();
      EXPECT_TRUE(after.project == before.project) << name << "'s showing changed the project";
      EXPECT_EQ(after.requiredTankVolume, before.requiredTankVolume)
          << name << "'s showing stored another tank volume";
    }
  }
}

}  // namespace

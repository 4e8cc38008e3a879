// Projects saved through the main window's commands as the user gives them: a refused save reports
// no save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/windows.h"
#include "main/vindargast.h"
#include "project/project_commands.h"
#include "recording_dialogs.h"
#include "started_program.h"
#include "temp_dir.h"

namespace {

class ProjectFilesTest : public StartedWithDefaultsTest {
 protected:
  std::string Save(const std::string& name) {
    dialogs_.files.push_back(QString::fromStdString(folder_.File(name)));
    project::SaveProject(*Form1);
    return ReadFileBytes(folder_.File(name));
  }

  AgreeingDialogs dialogs_;
};

// A save refused (a file marked read-only) leaves no word of an earlier save in the status bar.
TEST_F(ProjectFilesTest, ARefusedSaveReportsNoSave) {
  Save("a.xml");
  ASSERT_EQ(Form1->StatusText(0), QString::fromUtf8("Plik a.xml został pomyślnie zapisany"));
  namespace fs = std::filesystem;
  folder_.Write("tylko-do-odczytu.xml", "stary projekt");
  const std::string readOnly = folder_.File("tylko-do-odczytu.xml");
  fs::permissions(readOnly,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(Save("tylko-do-odczytu.xml"), "stary projekt");
  EXPECT_EQ(Form1->StatusText(0), "");
  ASSERT_FALSE(dialogs_.boxes.empty());
  EXPECT_EQ(dialogs_.boxes.back().text,
            QString::fromUtf8("Nie udało się zapisać danych do pliku."));
}

}  // namespace

// What an update keeps on disk is held by a lock on the file itself: it is held only while its
// path still names the file the lock was taken on, so that an update never puts in place a file
// another copy of the program removed or replaced meanwhile.
#include "online/update_files.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "temp_dir.h"

namespace {

TEST(HeldPathTest, HeldOnlyWhileThePathNamesTheLockedFile) {
  const struct {
    const char* what;
    std::function<void(const TempDir&, const std::string&)> meanwhile;
    bool held;
  } cases[] = {
      {"left alone", [](const TempDir&, const std::string&) {}, true},
      {"removed", [](const TempDir&, const std::string& path) { std::filesystem::remove(path); },
       false},
      {"replaced by another file",
       [](const TempDir& dir, const std::string& path) {
         const std::string other = dir.Write("inny.dat", "inny program");
         ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
       },
       false},
      {"moved away",
       [](const TempDir& dir, const std::string& path) {
         ASSERT_EQ(std::rename(path.c_str(), dir.File("gdzie-indziej.dat").c_str()), 0);
       },
       false},
      {"replaced by a link to it",
       [](const TempDir& dir, const std::string& path) {
         const std::string moved = dir.File("przeniesiony.dat");
         ASSERT_EQ(std::rename(path.c_str(), moved.c_str()), 0);
         std::filesystem::create_symlink(moved, path);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.Write("Vindargast.dat", "nowy program");
    const online::HeldPath held(QString::fromStdString(path));
    ASSERT_TRUE(held.Held());
    c.meanwhile(dir, path);
    EXPECT_EQ(held.Held(), c.held);
  }
}

// One holder at a time; a path that names nothing, or no file or folder, is never held.
TEST(HeldPathTest, OneHolderAndNothingElse) {
  TempDir dir;
  const QString path = QString::fromStdString(dir.Write("Vindargast.dat", "nowy program"));
  {
    const online::HeldPath first(path);
    const online::HeldPath second(path);
    EXPECT_TRUE(first.Held());
    EXPECT_FALSE(second.Held());
  }
  EXPECT_TRUE(online::HeldPath(path).Held()) << "the lock goes with its holder";
  EXPECT_FALSE(online::HeldPath(QString::fromStdString(dir.File("brak.dat"))).Held());
  EXPECT_FALSE(online::HeldPath(QStringLiteral("/dev/null")).Held());
}

}  // namespace

// The program finds its data in its own folder whatever the working folder: started in another
// folder, as a desktop launcher starts it in the home folder, it shows its main window on a real
// X server (Xvfb), not the box of a missing catalogue. The producers' database it connects to at
// start is a MariaDB server of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "../online/mariadb_server.h"
#include "own_display.h"
#include "qt_app.h"
#include "temp_dir.h"
#include "wait.h"

namespace {

class Stopped {
 public:
  explicit Stopped(QProcess& process) : process_(process) {}
  ~Stopped() {
    process_.kill();
    process_.waitForFinished(5000);
  }

 private:
  QProcess& process_;
};

TEST(ProgramFolder, StartedFromAnotherFolderTheProgramShowsItsMainWindow) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
    GTEST_SKIP() << "Xvfb or xwininfo missing (tools/setup installs them)";
  const OwnDisplay display;
  ASSERT_TRUE(display.Ready());

  MariaDbServer database;  // the data module connects at start; a failure would hold the start
  ASSERT_TRUE(database.Ready());
  TempDir home;
  QProcess program;
  QProcessEnvironment environment = display.Environment();
  environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
  environment.insert(QStringLiteral("VINDARGAST_DB"), database.ConnectionString());
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(home.path().string()));
  program.start(QStringLiteral(VINDARGAST_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(5000));
  Stopped programStopped(program);

  QString titles;
  bool shown = false;
  // Waiting on the program itself, so that a program that ended is seen at once.
  for (int i = 0; i < 200 && !shown && program.state() == QProcess::Running; ++i) {
    titles = display.WindowTitles();
    shown = titles.contains(QStringLiteral("\"Vindargast 2"));
    if (!shown) program.waitForFinished(50);
  }
  EXPECT_TRUE(shown) << titles.toStdString() << program.readAllStandardError().toStdString();
  EXPECT_FALSE(titles.contains(QString::fromUtf8("\"Błąd\""))) << titles.toStdString();
  EXPECT_EQ(program.state(), QProcess::Running);
}

// A start removes what an update cut short by a kill left in the program's folder (the downloaded
// program, a download's temporary file, a catalogue update's staging folder), before its windows
// come; the user's files stay.
TEST(ProgramFolder, AStartRemovesWhatAKilledUpdateLeft) {
  EnsureApplication();
  TempDir dir;
  const std::filesystem::path folder = dir.path() / "program";
  std::filesystem::create_directories(folder);
  const std::filesystem::path built = std::filesystem::path(VINDARGAST_PROGRAM).parent_path();
  for (const char* name : {"Dane", "Grafika", "Zestawy", "default.xml", "default_fabryczne.xml"})
    std::filesystem::copy(built / name, folder / name, std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(VINDARGAST_PROGRAM, folder / "Vindargast");
  const std::vector<std::string> leftovers = {"Vindargast.dat", ".vindargast-AbCdEf123456.tmp",
                                              "Dane/.vindargast-katalogi-x1Y2z3/kolektor.xml"};
  const std::vector<std::string> kept = {"Vindargast.dat.xml", "Zestawy/moj.xml"};
  for (const std::string& name : leftovers) dir.Write("program/" + name, "x");
  for (const std::string& name : kept) dir.Write("program/" + name, "x");

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("HOME"), QString::fromStdString(dir.path().string()));
  environment.insert(QStringLiteral("VINDARGAST_DB"),
                     QStringLiteral("DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PORT=1;"));
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(QString::fromStdString(dir.path().string()));
  program.start(QString::fromStdString((folder / "Vindargast").string()), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  Stopped programStopped(program);

  const auto gone = [&] {
    for (const char* name :
         {"Vindargast.dat", ".vindargast-AbCdEf123456.tmp", "Dane/.vindargast-katalogi-x1Y2z3"})
      if (std::filesystem::exists(folder / name)) return false;
    return true;
  };
  // A program that ended is seen at once.
  EXPECT_TRUE(WaitUntil("the leftovers removed",
                        [&] { return gone() || program.state() != QProcess::Running; }));
  EXPECT_TRUE(gone()) << program.readAllStandardError().toStdString();
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace

// The program update against a loopback HTTP server, with the "running program" a file of the
// test's own folder, so that the swap can be watched byte for byte.
#include "online/program_update.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/numtext.h"
#include "mariadb_server.h"
#include "online/update_files.h"
#include "online/updates.h"
#include "online/web_download.h"
#include "own_display.h"
#include "own_process.h"
#include "platform/handover.h"
#include "platform/version.h"
#include "temp_dir.h"
#include "transfer_limits.h"
#include "vendor_server_fixture.h"
#include "wait.h"

namespace {

using Delivery = TestHttpServer::Delivery;
using Response = TestHttpServer::Response;

TEST(ProgramVersionTest, ServerVersionAgainstTheRunningOne) {
  const struct {
    const char* major;
    const char* minor;
    bool newer;
  } cases[] = {
      {"2", "13", true},  {"3", "0", true},    {"2", "12", false}, {"1", "99", false},
      {"2", "11", false}, {"3", "", true},  // minor missing: not read while the majors differ
      {"1", "x", false},  {"-2", "50", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.major) + "." + c.minor);
    EXPECT_EQ(online::IsNewerVersion(c.major, c.minor, 2, 12), c.newer);
  }
  EXPECT_THROW(online::IsNewerVersion("2", "", 2, 12), NumberConversionError);
  EXPECT_THROW(online::IsNewerVersion("", "13", 2, 12), NumberConversionError);
  EXPECT_THROW(online::IsNewerVersion("2.1", "13", 2, 12), NumberConversionError);
}

TEST(ProgramVersionTest, VersionFileKeysAsTheProfileReaderFindsThem) {
  const struct {
    const char* text;
    const char* wersja;
    const char* minor;
  } cases[] = {
      {"[UPDATE]\r\nwersja=2\r\nminor=13\r\n", "2", "13"},
      {"\xEF\xBB\xBF[update]\nWERSJA = 3 \n  Minor=\"4\"\n", "3", "4"},
      {"[INNE]\nwersja=9\n[ UPDATE ]\n; wersja=8\nwersja=2\nwersja=7\n", "2", ""},
      {"wersja=2\nminor=1\n", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(online::IniValue(c.text, "UPDATE", "wersja"), c.wersja);
    EXPECT_EQ(online::IniValue(c.text, "UPDATE", "minor"), c.minor);
  }
}

// What the program answers to the version check, and which answers name a version.
TEST(ProgramVersionTest, TheVersionCheckAnswer) {
  const platform::ProgramVersion& version = platform::Version();
  EXPECT_EQ(platform::VersionCheckAnswer(), "Vindargast " + version.ShortText.toStdString() + "\n");
  EXPECT_EQ(platform::ReadVersionCheckAnswer(platform::VersionCheckAnswer()),
            std::make_pair(version.Major, version.Minor));
  const struct {
    const char* output;
    std::optional<std::pair<int, int>> version;
  } cases[] = {
      {"Vindargast 2.13\n", std::pair{2, 13}},
      {"Vindargast 3.0", std::pair{3, 0}},
      {"", std::nullopt},
      {"Vindargast 2.13\n\n", std::nullopt},
      {"Vindargast 2.13 beta\n", std::nullopt},
      {"vindargast 2.13\n", std::nullopt},
      {" Vindargast 2.13\n", std::nullopt},
      {"Vindargast 2\n", std::nullopt},
      {"Vindargast 2.\n", std::nullopt},
      {"Vindargast -2.13\n", std::nullopt},
      {"Vindargast 2.+13\n", std::nullopt},
      {"Vindargast 99999999999.1\n", std::nullopt},
      {"true (GNU coreutils) 9.1\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    EXPECT_EQ(platform::ReadVersionCheckAnswer(c.output), c.version);
  }
}

TEST(ProgramVersionTest, OnlyASecureOrLocalServerMayDeliverAProgram) {
  EXPECT_EQ(online::ProgramAddressRefusal("https://www.vindargast.example"), "");
  EXPECT_EQ(online::ProgramAddressRefusal("http://127.0.0.1:8080"), "");
  EXPECT_EQ(online::ProgramAddressRefusal("http://localhost"), "");
  EXPECT_NE(online::ProgramAddressRefusal("http://www.vindargast.example"), "");
  EXPECT_NE(online::ProgramAddressRefusal("http://192.168.1.10"), "");
  EXPECT_NE(online::ProgramAddressRefusal("ftp://www.vindargast.example"), "");
  EXPECT_NE(online::ProgramAddressRefusal("www.vindargast.example"), "");
}

// The running test's own file: a program of this machine, whose header and loader a made-up
// program copies.
const QByteArray& OwnProgram() {
  static const QByteArray bytes = [] {
    QFile self("/proc/self/exe");
    EXPECT_TRUE(self.open(QIODevice::ReadOnly));
    return self.readAll();
  }();
  return bytes;
}

ElfW(Ehdr) OwnHeader() {
  ElfW(Ehdr) header;
  std::memcpy(&header, OwnProgram().constData(), sizeof header);
  return header;
}

// What to spoil in a made-up program.
struct ElfChanges {
  int wordSize = 0;    // EI_CLASS, 0: this machine's
  int byteOrder = 0;   // EI_DATA
  int processor = -1;  // e_machine
  int type = ET_DYN;
  std::optional<QByteArray> loader;  // PT_INTERP; "" leaves it out
};

// A program of exactly size bytes (at least 1000) as a linker lays one out for this machine: the
// header, its segment table (the loader's path and one segment loading the whole file), the
// loader's path, filler, and a section table at the very end, as a cut-off file loses first.
QByteArray ElfProgram(int size, const ElfChanges& changes = {}) {
  const QByteArray& own = OwnProgram();
  ElfW(Ehdr) header = OwnHeader();
  QByteArray loader;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    std::memcpy(&segment, own.constData() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type == PT_INTERP)
      loader = own.mid(qsizetype(segment.p_offset), qsizetype(segment.p_filesz));
  }
  if (changes.loader)
    loader = changes.loader->isEmpty() ? QByteArray() : *changes.loader + QByteArray(1, '\0');
  if (changes.wordSize) header.e_ident[EI_CLASS] = (unsigned char)changes.wordSize;
  if (changes.byteOrder) header.e_ident[EI_DATA] = (unsigned char)changes.byteOrder;
  if (changes.processor >= 0) header.e_machine = (ElfW(Half))changes.processor;
  header.e_type = (ElfW(Half))changes.type;

  std::vector<ElfW(Phdr)> segments;
  const quint64 tableEnd = sizeof header + 2 * sizeof(ElfW(Phdr));
  if (!loader.isEmpty()) {
    ElfW(Phdr) interp{};
    interp.p_type = PT_INTERP;
    interp.p_offset = tableEnd;
    interp.p_filesz = interp.p_memsz = quint64(loader.size());
    segments.push_back(interp);
  }
  ElfW(Phdr) load{};
  load.p_type = PT_LOAD;
  load.p_filesz = load.p_memsz = quint64(size);
  load.p_flags = PF_R | PF_X;
  load.p_align = 0x1000;
  segments.push_back(load);
  const int sectionTable = size - 2 * int(sizeof(ElfW(Shdr)));
  header.e_entry = 0x200;
  header.e_phoff = sizeof header;
  header.e_phnum = ElfW(Half)(segments.size());
  header.e_shoff = quint64(sectionTable);
  header.e_shnum = 2;
  header.e_shstrndx = 0;

  QByteArray bytes(size, '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, segments.data(), segments.size() * sizeof segments[0]);
  std::memcpy(bytes.data() + tableEnd, loader.constData(), size_t(loader.size()));
  for (int i = int(tableEnd) + loader.size(); i < sectionTable; ++i)
    bytes[i] = char((i * 13 + 5) & 0xff);
  ElfW(Shdr) sections[2]{};
  sections[1].sh_type = SHT_PROGBITS;
  sections[1].sh_offset = 0x200;
  sections[1].sh_size = quint64(sectionTable) - 0x200;
  std::memcpy(bytes.data() + sectionTable, sections, sizeof sections);
  return bytes;
}

QByteArray Program(int size) {
  return ElfProgram(size);
}

const char* const kIniPath = "/plikidopobrania/Aplikacja/vindargast.ini";
const char* const kExePath = "/plikidopobrania/Aplikacja/Vindargast20.exe";

class ProgramUpdateTest : public VendorServerTest {
 protected:
  void SetUp() override {
    VendorServerTest::SetUp();
    Engine.VersionMajor = 2;
    Engine.VersionMinor = 12;
    program_ = dir_.Write("program/Vindargast", "stary program");
    std::filesystem::permissions(program_, std::filesystem::perms(0755));
    previousPath_ = online::RunningProgramPath;
    previousQuit_ = online::QuitProgram;
    online::RunningProgramPath = [this] { return QString::fromStdString(program_); };
    online::QuitProgram = [this] { ++quits_; };
    server_.Route(kIniPath, "[UPDATE]\r\nwersja=2\r\nminor=13\r\n");
    // The design as saved: the program ends for the new one without asking.
    ASSERT_EQ(Engine.WriteProjectFile(dir_.File("zapisany.xml")), 1);
  }
  // The built program's data, which a program started in the program folder needs to come on.
  void CopyProgramData() const {
    const std::filesystem::path built = std::filesystem::path(VINDARGAST_PROGRAM).parent_path();
    for (const char* name :
         {"Dane", "Grafika", "Zestawy", "default.xml", "default_fabryczne.xml"}) {
      std::filesystem::copy(built / name, InProgramFolder(name),
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
    }
  }
  void TearDown() override {
    online::RunningProgramPath = previousPath_;
    online::QuitProgram = previousQuit_;
    VendorServerTest::TearDown();
  }

  std::string InProgramFolder(const std::string& name) const {
    return dir_.File("program/" + name);
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(InProgramFolder(name));
  }

  // Runs the update expecting the download refused for reason, with the running program left as
  // it was and nothing started.
  void ExpectInstallRefused(const QString& reason) {
    dialogs.ExpectBox("Vindargast",
                      QString::fromUtf8("Nie można zainstalować pliku Vindargast20.exe: ") +
                          reason + QString::fromUtf8(".\nProgram nie został zmieniony."),
                      platform::Icon::Warning);
    Form1->ui().Program1->trigger();
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
    EXPECT_EQ(std::filesystem::status(program_).permissions(), std::filesystem::perms(0755));
    EXPECT_FALSE(Exists("Vindargast.dat"));
    EXPECT_TRUE(dialogs.StartedProcesses().empty());
    EXPECT_EQ(quits_, 0);
  }

  std::string program_;
  int quits_ = 0;

 private:
  std::function<QString()> previousPath_;
  std::function<void()> previousQuit_;
};

// The bytes of a program file built for the tests.
QByteArray FileBytes(const char* path) {
  QFile file(QString::fromUtf8(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return file.readAll();
}

// The files of the program folder, hidden ones too.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The processes that run the file (a path that begins with path), ended ones not counted.
std::vector<pid_t> ProcessesOf(const std::string& path) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string exe = std::filesystem::read_symlink(entry.path() / "exe", error).string();
    if (!error && exe.rfind(path, 0) == 0)
      found.push_back(pid_t(std::atoi(entry.path().filename().c_str())));
  }
  return found;
}

bool RunsFrom(const std::string& path) {
  return !ProcessesOf(path).empty();
}

// Expects the file to run in one process, a child of this one, and stops it.
void ExpectRunningOnceThenStop(const std::string& path) {
  const std::vector<pid_t> running = ProcessesOf(path);
  EXPECT_EQ(running.size(), 1u);
  for (const pid_t pid : running) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

// The exit code of the program the update started from its downloaded file, a child of this
// process (its name stays that file's, "Vindargast.dat", after the rename), once it ended; the
// program is collected. -1 when no such program ended within the wait.
int ExitCodeOfTheStartedProgram() {
  int code = -1;
  const auto ended = [&code] {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      // "pid (name) state parent ...": the name may hold blanks, the last ")" ends it.
      const size_t close = line.rfind(')');
      const size_t open = line.find('(');
      if (open == std::string::npos || close == std::string::npos) continue;
      if (line.substr(open + 1, close - open - 1) != online::kDownloadedProgram) continue;
      std::istringstream rest(line.substr(close + 1));
      char state = 0;
      pid_t parent = 0;
      rest >> state >> parent;
      if (parent != ::getpid()) continue;
      const pid_t pid = pid_t(std::atoi(entry.path().filename().c_str()));
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) != pid) continue;
      code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    return false;
  };
  return WaitUntil("the started program ended", ended) ? code : -1;
}

// Sets the wait for the handed-over program's word for the test's life.
class StartTimeout {
 public:
  explicit StartTimeout(int milliseconds) : previous_(online::ProgramStartTimeoutMs) {
    online::ProgramStartTimeoutMs = milliseconds;
  }
  ~StartTimeout() { online::ProgramStartTimeoutMs = previous_; }

 private:
  int previous_;
};

// A new program that passes the check and then fails at its start does not stay: it is taken
// out, the old one never left its place (and runs on: it never ended), and the user is told. The
// wait for a crash or an end to be seen is the whole time given, so a loaded machine sees it all
// the same; only a program that says nothing waits that time out.
TEST_F(ProgramUpdateTest, ANewProgramThatFailsAtItsStartIsTakenOutAndTheOldStays) {
  const QString unchanged = QString::fromUtf8("\nProgram nie został zmieniony.");
  const QString failed = QString::fromUtf8("Aktualizacja programu nie powiodła się: nowa wersja ");
  const struct {
    const char* what;
    const char* program;
    int timeoutMs;
    QString message;
  } cases[] = {
      {"crashes", VINDARGAST_UPDATE_START_CRASHES, 30000,
       failed +
           QString::fromUtf8("przerwała pracę z powodu błędu, zanim otworzyła okno programu.") +
           unchanged},
      {"ends", VINDARGAST_UPDATE_ANSWERING, 30000,
       failed + QString::fromUtf8("zakończyła pracę, zanim otworzyła okno programu.") + unchanged},
      {"hangs before its window", VINDARGAST_UPDATE_START_HANGS, 1500,
       failed +
           QString::fromUtf8(
               "nie otworzyła okna programu w wyznaczonym czasie i została zatrzymana.") +
           unchanged},
      // Stopped with what it started.
      {"hangs before its window with a program it started",
       VINDARGAST_UPDATE_START_HANGS_WITH_CHILD, 1500,
       failed +
           QString::fromUtf8(
               "nie otworzyła okna programu w wyznaczonym czasie i została zatrzymana.") +
           unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StartTimeout timeout(c.timeoutMs);
    server_.Route(kExePath, FileBytes(c.program));
    const size_t started = dialogs.StartedProcesses().size();
    dialogs.ExpectBox("Vindargast", c.message, platform::Icon::Warning);

    Form1->ui().Program1->trigger();

    ASSERT_EQ(dialogs.StartedProcesses().size(), started + 1);
    EXPECT_EQ(dialogs.StartedProcesses().back().program,
              QString::fromStdString(InProgramFolder("Vindargast.dat")));
    EXPECT_EQ(dialogs.StartedProcesses().back().arguments, QStringList{"-r"});
    EXPECT_TRUE(WaitUntil("nothing running from the downloaded file",
                          [&] { return !RunsFrom(InProgramFolder("Vindargast.dat")); }));
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
    EXPECT_EQ(std::filesystem::status(program_).permissions(), std::filesystem::perms(0755));
    EXPECT_FALSE(Exists("Vindargast_old.dat"));
    EXPECT_FALSE(Exists("Vindargast.dat"));
    EXPECT_FALSE(RunsFrom(program_));
    EXPECT_EQ(quits_, 0);
    EXPECT_TRUE(Form2->ui().BitBtn1->isEnabled());
  }
}

// A newer program that answers the check with the announced version is started from its own file,
// whether the server announced its length or sent it in chunks; once it says that it runs, it is
// put in place of the old one and this one ends.
TEST_F(ProgramUpdateTest, ANewerProgramIsSwappedInAndStarted) {
  const QByteArray program = FileBytes(VINDARGAST_UPDATE_START_CONFIRMS);
  for (const Delivery delivery : {Delivery::Whole, Delivery::Chunked}) {
    SCOPED_TRACE(int(delivery));
    server_.Route(kExePath, Response{200, program, delivery, {}, {}});
    // A new file: the program put in place by the round before may still be ending, and its
    // file cannot be written while it runs.
    std::filesystem::remove(program_);
    dir_.Write("program/Vindargast", "stary program");
    std::filesystem::permissions(program_, std::filesystem::perms(0755));
    dir_.Write("program/default.xml", "ustawienia");
    const size_t started = dialogs.StartedProcesses().size();
    quits_ = 0;

    Form1->ui().Program1->trigger();

    EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(program_)), program);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(program_)).isExecutable());
    EXPECT_FALSE(Exists("Vindargast_old.dat"));
    EXPECT_FALSE(Exists("Vindargast.dat"));
    EXPECT_EQ(ReadFileBytes(InProgramFolder("default.xml")), "ustawienia");
    EXPECT_EQ(ReadFileBytes(InProgramFolder("vindargast.ini")),
              "[UPDATE]\r\nwersja=2\r\nminor=13\r\n");
    ASSERT_EQ(dialogs.StartedProcesses().size(), started + 1);
    const platform::ProcessRequest& start = dialogs.StartedProcesses().back();
    // Started from its own file, and put in place once it said that it runs.
    EXPECT_EQ(start.program, QString::fromStdString(InProgramFolder("Vindargast.dat")));
    EXPECT_EQ(start.arguments, QStringList{"-r"});
    EXPECT_EQ(quits_, 1);
    // It heard that it was put in place and said that it no longer ends with this program.
    EXPECT_EQ(ExitCodeOfTheStartedProgram(), 0);
    EXPECT_EQ(Form1->StatusText(0), server_.Address());
    EXPECT_EQ(Form2->ui().StaticText1->text(), "Pobieranie zakończone");
    EXPECT_TRUE(Form2->ui().BitBtn1->isEnabled());
  }
}

// The download's progress in whole kilobytes, shown again after a catalogue update hid it; the
// files here are no programs, so nothing is swapped.
TEST_F(ProgramUpdateTest, TheProgressWindowCountsWholeKilobytes) {
  for (int size : {1023, 1024, 5000}) {
    SCOPED_TRACE(size);
    server_.Route(kExePath, QByteArray(size, 'x'));
    Form2->ui().StaticText2->hide();
    Form2->ui().StaticText3->hide();
    Form2->ui().Label1->hide();
    ExpectInstallRefused(QString::fromUtf8("pobrany plik nie jest programem"));

    const Ui::TForm2& progress = Form2->ui();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(progress.StaticText1->text(), "Pobieranie zakończone");
    EXPECT_EQ(progress.StaticText2->text(), "Ściągam ");
    EXPECT_EQ(progress.StaticText3->text(), QString::number(size / 1024) + " kB");
    EXPECT_EQ(progress.Label1->text(), "100%");
    EXPECT_TRUE(progress.StaticText2->isVisible() && progress.StaticText3->isVisible() &&
                progress.Label1->isVisible());
    EXPECT_EQ(progress.ProgressBar1->maximum(), size);
    EXPECT_EQ(progress.ProgressBar1->value(), size);
    EXPECT_TRUE(progress.BitBtn1->isEnabled());
  }
}

// A whole program of this machine's kind replaces the running one only when, started here, it
// answers as this program in the version announced; anything else is refused, and the running
// program, the folder and the session stay as they were.
TEST_F(ProgramUpdateTest, ADownloadedProgramMustAnswerTheAnnouncedVersion) {
  class CheckTimeout {
   public:
    CheckTimeout() : previous_(online::ProgramCheckTimeoutMs) {
      online::ProgramCheckTimeoutMs = 1000;
    }
    ~CheckTimeout() { online::ProgramCheckTimeoutMs = previous_; }

   private:
    int previous_;
  } timeout;
  const struct {
    const char* what;
    QByteArray program;
    const char* version;  // the version file
    QString reason;
  } cases[] = {
      {"a program that needs a library this machine lacks",
       FileBytes(VINDARGAST_UPDATE_NEEDS_LIBRARY), "[UPDATE]\nwersja=2\nminor=13\n",
       QString::fromUtf8("pobrany program nie działa na tym komputerze (kod zakończenia 127)")},
      {"another program that starts", FileBytes("/bin/true"), "[UPDATE]\nwersja=2\nminor=13\n",
       QString::fromUtf8("pobrany program nie podał swojej wersji")},
      {"a program that does not end", FileBytes(VINDARGAST_UPDATE_HANGING),
       "[UPDATE]\nwersja=2\nminor=13\n",
       QString::fromUtf8("pobrany program nie zakończył sprawdzenia w wyznaczonym czasie i został "
                         "zatrzymany")},
      {"another version", FileBytes(VINDARGAST_UPDATE_ANSWERING), "[UPDATE]\nwersja=2\nminor=14\n",
       QString::fromUtf8("pobrany program ma wersję 2.13, a plik vindargast.ini zapowiada wersję "
                         "2.14")},
      {"another major version", FileBytes(VINDARGAST_UPDATE_ANSWERING), "[UPDATE]\nwersja=3\n",
       QString::fromUtf8("pobrany program ma wersję 2.13, a plik vindargast.ini zapowiada wersję "
                         "3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server_.Route(kIniPath, c.version);
    server_.Route(kExePath, c.program);
    dir_.Write("program/Vindargast_old.dat", "wersja sprzed poprzedniej aktualizacji");
    dir_.Write("program/default.xml", "ustawienia");
    ExpectInstallRefused(c.reason);
    EXPECT_EQ(ReadFileBytes(InProgramFolder("Vindargast_old.dat")),
              "wersja sprzed poprzedniej aktualizacji");
    EXPECT_EQ(ReadFileBytes(InProgramFolder("default.xml")), "ustawienia");
    EXPECT_FALSE(RunsFrom(InProgramFolder("Vindargast.dat")));
  }
}

// The built program answers the check as it is run for it, and so is taken as an update: started
// for real, it comes on and stays.
TEST_F(ProgramUpdateTest, TheBuiltProgramIsTakenAsAnUpdate) {
  const platform::ProgramVersion& version = platform::Version();
  Engine.VersionMajor = version.Major - 1;
  const QByteArray ini = "[UPDATE]\nwersja=" + QByteArray::number(version.Major) +
                         "\nminor=" + QByteArray::number(version.Minor) + "\n";
  server_.Route(kIniPath, ini);
  const QByteArray program = FileBytes(VINDARGAST_PROGRAM);
  server_.Route(kExePath, program);
  CopyProgramData();
  const std::string settings = ReadFileBytes(InProgramFolder("default.xml"));

  Form1->ui().Program1->trigger();
  // It stays and runs: it said so once its main window stood.
  ExpectRunningOnceThenStop(program_);

  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(program_)), program);
  EXPECT_FALSE(Exists("Vindargast_old.dat"));
  EXPECT_EQ(ReadFileBytes(InProgramFolder("default.xml")), settings);
  ASSERT_EQ(dialogs.StartedProcesses().size(), 1u);
  EXPECT_EQ(quits_, 1);
}

// A failed download leaves the program as it was and no file behind. A program above the stated
// size limit is refused as it comes, before it is all read: at once when its length is
// announced, and when it is not, once more than the limit came (the server here then sends
// nothing more, so a download that waited for the end would wait in vain).
// The program, started from its own file to take another's place, says that it runs once its
// main window stands and then waits, leaving its file (held by the update) where it is, until the
// update has put it in place; one the update does not put in place is taken out.
TEST_F(ProgramUpdateTest, AHandedOverProgramWaitsUntilTheUpdatePutsItInPlace) {
  CopyProgramData();
  const std::string download = InProgramFolder("Vindargast.dat");
  for (const bool placed : {true, false}) {
    SCOPED_TRACE(placed);
    std::filesystem::copy_file(VINDARGAST_PROGRAM, download,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(program_);
    dir_.Write("program/Vindargast", "stary program");
    const online::HeldPath held(QString::fromStdString(download));
    bool downloadKept = false;
    std::string programMeanwhile;
    platform::HandoverRequest request;
    request.process = {
        QString::fromStdString(download), {"-r"}, QString::fromStdString(dir_.File("program"))};
    request.programFile = QString::fromStdString(program_);
    request.timeoutMs = 30000;
    request.takeOver = [&] {
      downloadKept = Exists("Vindargast.dat");
      programMeanwhile = ReadFileBytes(program_);
      return placed && std::rename(download.c_str(), program_.c_str()) == 0;
    };

    EXPECT_EQ(platform::StartConfirmed(request),
              placed ? platform::Handover::Confirmed : platform::Handover::Stopped);

    EXPECT_TRUE(downloadKept);
    EXPECT_EQ(programMeanwhile, "stary program");
    if (placed) {
      // It runs on as the program's file.
      ExpectRunningOnceThenStop(program_);
    } else {
      EXPECT_FALSE(RunsFrom(download));
      EXPECT_EQ(ReadFileBytes(program_), "stary program");
    }
  }
}

// A symbolic link in the download's place is never written through: it is removed, what it
// points to stays as it was, and the update goes on.
TEST_F(ProgramUpdateTest, ALinkInTheDownloadsPlaceIsNeverFollowed) {
  const QByteArray program = FileBytes(VINDARGAST_UPDATE_START_CONFIRMS);
  server_.Route(kExePath, program);
  const std::string target = dir_.Write("cel.txt", "plik użytkownika");
  std::filesystem::create_symlink(target, InProgramFolder("Vindargast.dat"));

  Form1->ui().Program1->trigger();

  EXPECT_EQ(ReadFileBytes(target), "plik użytkownika");
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(program_)), program);
  EXPECT_FALSE(std::filesystem::is_symlink(InProgramFolder("Vindargast.dat")));
  EXPECT_FALSE(Exists("Vindargast.dat"));
  EXPECT_EQ(quits_, 1);
}

// Two copies updating in one folder: the download of a copy that runs is that copy's own. The
// other copy refuses to update meanwhile and leaves it as it is, removing only what it wrote.
TEST_F(ProgramUpdateTest, ACopyLeavesTheDownloadOfAnotherCopyAlone) {
  server_.Route(kExePath, FileBytes(VINDARGAST_UPDATE_START_CONFIRMS));
  const std::string other = dir_.Write("program/Vindargast.dat", "pobrany przez inną kopię");
  const online::HeldPath held(QString::fromStdString(other));
  ASSERT_TRUE(held.Held());
  dialogs.ExpectBox(
      "Vindargast",
      QString::fromStdString("Inna kopia programu pobiera właśnie aktualizację do folderu " +
                             dir_.File("program") +
                             " (plik Vindargast.dat jest w użyciu). Spróbuj ponownie, gdy "
                             "skończy.\nProgram nie został zmieniony."),
      platform::Icon::Warning);

  Form1->ui().Program1->trigger();

  EXPECT_EQ(ReadFileBytes(other), "pobrany przez inną kopię");
  EXPECT_TRUE(held.Held());
  EXPECT_EQ(ReadFileBytes(program_), "stary program");
  EXPECT_EQ(FolderEntries(dir_.File("program")),
            (std::vector<std::string>{"Vindargast", "Vindargast.dat", "vindargast.ini"}));
  EXPECT_TRUE(dialogs.StartedProcesses().empty());
  EXPECT_EQ(quits_, 0);
}

// A new program that said it runs and then ended while the design question waited is not put in
// place: the old program's file stays, and the user is told.
TEST_F(ProgramUpdateTest, ANewProgramThatEndedWhileAskedIsNotPutInPlace) {
  server_.Route(kExePath, FileBytes(VINDARGAST_UPDATE_CONFIRMS_THEN_ENDS));
  const std::string download = InProgramFolder("Vindargast.dat");
  QLineEdit* edit = Form1->ui().ETempCWU;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "47");
  ASSERT_TRUE(Engine.ChangedSinceSaved());
  dialogs
      .ExpectBox("Pytanie",
                 QString::fromUtf8("Projekt został zmieniony od ostatniego zapisu.\nCzy zapisać "
                                   "go przed uruchomieniem nowej wersji programu?"),
                 platform::Icon::Question, platform::Buttons::YesNoCancel, platform::Answer::No)
      .WhileShown([&] {
        EXPECT_TRUE(WaitUntil("the new program ended", [&] { return !RunsFrom(download); }));
      });
  dialogs.ExpectBox("Vindargast",
                    QString::fromUtf8("Aktualizacja programu nie powiodła się: nowa wersja "
                                      "zakończyła pracę, zanim została zainstalowana w miejsce "
                                      "obecnej.\nProgram nie został zmieniony."),
                    platform::Icon::Warning);

  Form1->ui().Program1->trigger();

  EXPECT_EQ(ReadFileBytes(program_), "stary program");
  EXPECT_EQ(std::filesystem::status(program_).permissions(), std::filesystem::perms(0755));
  EXPECT_FALSE(Exists("Vindargast.dat"));
  EXPECT_EQ(quits_, 0);
}

TEST_F(ProgramUpdateTest, AFailedDownloadLeavesTheProgramAsItWas) {
  const qint64 previousLimit = online::MaxProgramBytes;
  online::MaxProgramBytes = 1024 * 1024;
  const int previousTimeout = online::TransferTimeoutMs;
  online::TransferTimeoutMs = 20000;
  const QByteArray large = Program(3 * 1024 * 1024);
  const QString unchanged = QString::fromUtf8("\nProgram nie został zmieniony.");
  const QString prefix = QString::fromUtf8("Nie udało się pobrać pliku Vindargast20.exe: ");
  const QString tooLarge = QString::fromUtf8("plik jest większy niż dopuszczalne 1 MB.");
  const struct {
    const char* name;
    Response response;
    QString message;
  } cases[] = {
      {"above the limit, length announced", Response{200, large, Delivery::Stall, {}, {}},
       prefix + tooLarge + unchanged},
      {"above the limit, no length", Response{200, large, Delivery::Stall, -1, {}},
       prefix + tooLarge + unchanged},
      {"cut off", Response{200, Program(6000), Delivery::CutShort, {}, {}},
       prefix + "otrzymano 3000 z 6000 bajtów." + unchanged},
      {"empty", Response{200, QByteArray(), Delivery::Whole, {}, {}},
       prefix + "serwer przesłał pusty plik." + unchanged},
      // Without a length the end of the connection ends the file: what came is checked.
      {"no length, closed halfway", Response{200, Program(3000), Delivery::CutShort, -1, {}},
       QString::fromUtf8("Nie można zainstalować pliku Vindargast20.exe: pobrany program jest "
                         "niepełny.") +
           unchanged},
      {"missing", Response{404, "brak", Delivery::Whole, {}, {}},
       QString::fromUtf8("Brak pliku na serwerze. Skontaktuj się z producentem programu!\n") +
           prefix + "serwer odpowiedział kodem 404." + unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Route(kExePath, c.response);
    dialogs.ExpectBox("Vindargast", c.message, platform::Icon::Warning);
    Form1->ui().Program1->trigger();
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
    EXPECT_EQ(FolderEntries(dir_.File("program")),
              (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
    EXPECT_TRUE(dialogs.StartedProcesses().empty());
    EXPECT_EQ(quits_, 0);
  }
  online::MaxProgramBytes = previousLimit;
  online::TransferTimeoutMs = previousTimeout;
  // The window that showed the transfer can be closed.
  EXPECT_TRUE(Form2->ui().BitBtn1->isEnabled());
  EXPECT_EQ(Form2->ui().Label1->text(), "");  // no length announced: no percentage
}

TEST_F(ProgramUpdateTest, NoNewerVersionOrNoVersionFile) {
  for (const char* version : {"[UPDATE]\nwersja=2\nminor=12\n", "[UPDATE]\nwersja=1\nminor=99\n"}) {
    server_.Route(kIniPath, version);
    dialogs.ExpectBox("Informacja", "Obecnie na serwerze nie ma nowej wersji programu !!!",
                      platform::Icon::Information);
    Form1->ui().Program1->trigger();
  }
  server_.Route(kIniPath, "[UPDATE]\nwersja=2\nminor=trzynaście\n");
  dialogs.ExpectError("'trzynaście' is not a valid integer value");
  Form1->ui().Program1->trigger();

  server_.Route(kIniPath, Response{404, "brak", Delivery::Whole, {}, {}});
  dialogs.ExpectPlain("Brak pliku z wersją programu!");
  Form1->ui().Program1->trigger();

  for (const TestHttpServer::Request& request : server_.Requests())
    EXPECT_EQ(request.path, kIniPath);
  EXPECT_EQ(ReadFileBytes(program_), "stary program");
  EXPECT_EQ(quits_, 0);
}

// The availability check and the version file are bounded like every download: a server that
// says nothing, or sends the version file so slowly that it goes nowhere, is given up with the
// reason, the version file found before stays as it was, and nothing else is fetched or left.
TEST_F(ProgramUpdateTest, AVersionFileFromAServerThatGoesNowhereIsGivenUp) {
  const TransferTimeout timeout(500);
  const SlowTransferBound bound(1000, 1024);
  Response trickled{200, QByteArray(3000, ';'), Delivery::Slowly, {}, {}};
  trickled.pieceBytes = 1;
  const struct {
    const char* what;
    Response response;
    QString message;
  } cases[] = {
      {"no answer", Response{200, "", Delivery::Silent, {}, {}},
       QString::fromUtf8("Brak pliku z wersją programu!")},
      {"a byte every 20 ms", trickled,
       QString::fromUtf8("Nie udało się pobrać pliku vindargast.ini: serwer wysyła dane zbyt "
                         "wolno (mniej niż 1 kB w ciągu 1 s).")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir_.Write("program/vindargast.ini", "[UPDATE]\nwersja=2\nminor=11\n");
    server_.Route(kIniPath, c.response);
    dialogs.ExpectPlain(c.message);
    Form1->ui().Program1->trigger();
    EXPECT_EQ(FolderEntries(dir_.File("program")),
              (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
    EXPECT_EQ(ReadFileBytes(InProgramFolder("vindargast.ini")), "[UPDATE]\nwersja=2\nminor=11\n");
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(online::ProgramUpdateRunning());
  }
  for (const TestHttpServer::Request& request : server_.Requests())
    EXPECT_EQ(request.path, kIniPath);
}

// The version file is part of the update that the windows take input during: other updates are
// refused meanwhile, and closing the progress window while the version file stalls breaks its
// transfer off at once and stops the update without a word, leaving the version file found before
// and the program as they were.
TEST_F(ProgramUpdateTest, ClosingTheProgressWindowStopsTheVersionFile) {
  // Longer than the wait below: only the stop ends the transfer.
  const TransferTimeout timeout(120000);
  server_.Route(kIniPath, Response{200, QByteArray(4000, ';'), Delivery::Stall, {}, {}});
  dir_.Write("program/vindargast.ini", "[UPDATE]\nwersja=2\nminor=11\n");
  bool stopped = false;
  bool running = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // Once the version file is asked for.
    if (stopped || server_.Requests().size() < 2 || !Form2->isVisible()) return;
    stopped = true;
    running = online::ProgramUpdateRunning();
    dialogs.ExpectBox("Informacja", QString::fromUtf8("Trwa pobieranie aktualizacji programu."),
                      platform::Icon::Information);
    Form1->ui().Dane1->trigger();
    Form2->close();
    EXPECT_TRUE(WaitUntil("the version file's transfer broken off",
                          [&] { return server_.OpenConnections() == 0; }));
  });
  watch.start(20);

  Form1->ui().Program1->trigger();

  ASSERT_TRUE(stopped);
  EXPECT_TRUE(running);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(online::ProgramUpdateRunning());
  EXPECT_EQ(FolderEntries(dir_.File("program")),
            (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
  EXPECT_EQ(ReadFileBytes(InProgramFolder("vindargast.ini")), "[UPDATE]\nwersja=2\nminor=11\n");
  EXPECT_EQ(ReadFileBytes(program_), "stary program");
  for (const TestHttpServer::Request& request : server_.Requests())
    EXPECT_EQ(request.path, kIniPath);
}

// A version file is a few lines: one larger than 64 kB is refused as it arrives, announced or
// not, and nothing of it stays in the program folder; the one found there before stays as it was.
// A version file of 64 kB is read.
TEST_F(ProgramUpdateTest, AVersionFileLargerThanSuchAFileIsRefusedAsItArrives) {
  const int previousTimeout = online::TransferTimeoutMs;
  online::TransferTimeoutMs = 20000;
  const QByteArray version = "[UPDATE]\r\nwersja=2\r\nminor=12\r\n";
  // The version with comment lines after it, to the size given.
  const auto ofSize = [&version](qint64 size) {
    QByteArray text = version;
    while (text.size() < size)
      text += ";" + QByteArray(std::min<qint64>(98, size - text.size() - 1), 'x') + "\n";
    return text.left(size);
  };
  const QString refused = QString::fromUtf8(
      "Nie udało się pobrać pliku vindargast.ini: plik jest większy niż dopuszczalne 64 kB.");
  const struct {
    const char* what;
    Response response;
    bool before;  // a version file of an earlier update is in the folder
  } cases[] = {
      {"length announced, the body stalls", Response{200, ofSize(4 << 20), Delivery::Stall, {}, {}},
       false},
      {"no length, chunks", Response{200, ofSize(4 << 20), Delivery::Chunked, {}, {}}, true},
      {"one byte above", Response{200, ofSize(64 * 1024 + 1), Delivery::Whole, {}, {}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(InProgramFolder("vindargast.ini"));
    if (c.before) dir_.Write("program/vindargast.ini", "[UPDATE]\nwersja=2\nminor=11\n");
    server_.Route(kIniPath, c.response);
    dialogs.ExpectPlain(refused);
    Form1->ui().Program1->trigger();
    const std::vector<std::string> left =
        c.before ? std::vector<std::string>{"Vindargast", "vindargast.ini"}
                 : std::vector<std::string>{"Vindargast"};
    EXPECT_EQ(FolderEntries(dir_.File("program")), left);
    if (c.before) {
      EXPECT_EQ(ReadFileBytes(InProgramFolder("vindargast.ini")), "[UPDATE]\nwersja=2\nminor=11\n");
    }
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
  }
  online::TransferTimeoutMs = previousTimeout;

  server_.Route(kIniPath, ofSize(64 * 1024));
  dialogs.ExpectBox("Informacja", "Obecnie na serwerze nie ma nowej wersji programu !!!",
                    platform::Icon::Information);
  Form1->ui().Program1->trigger();
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(InProgramFolder("vindargast.ini"))),
            ofSize(64 * 1024));
  for (const TestHttpServer::Request& request : server_.Requests())
    EXPECT_EQ(request.path, kIniPath);
}

TEST_F(ProgramUpdateTest, APlainHttpServerElsewhereIsRefusedBeforeAnyTransfer) {
  qputenv("VINDARGAST_SERVER", "http://www.vindargast.example");
  dialogs.ExpectBox("Informacja", online::ProgramAddressRefusal("http://www.vindargast.example"),
                    platform::Icon::Warning);
  Form1->ui().Program1->trigger();
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(dialogs.Boxes()[0].text.contains("https"));
}

// A new program that the system does not start leaves nothing to be started next time: the old
// one stays in its place, whole and executable, and the user is told.
TEST_F(ProgramUpdateTest, ANewProgramThatDoesNotStartLeavesTheOldOne) {
  server_.Route(kExePath, FileBytes(VINDARGAST_UPDATE_ANSWERING));
  dialogs.SetProcessStarts(false);
  dialogs.ExpectBox("Vindargast",
                    QString::fromUtf8("Aktualizacja programu nie powiodła się: nie udało się "
                                      "uruchomić nowej wersji programu.\nProgram nie został "
                                      "zmieniony."),
                    platform::Icon::Warning);
  Form1->ui().Program1->trigger();
  ASSERT_EQ(dialogs.StartedProcesses().size(), 1u);
  EXPECT_EQ(ReadFileBytes(program_), "stary program");
  EXPECT_EQ(std::filesystem::status(program_).permissions(), std::filesystem::perms(0755));
  EXPECT_FALSE(Exists("Vindargast_old.dat"));
  EXPECT_FALSE(Exists("Vindargast.dat"));
  EXPECT_EQ(quits_, 0);
}

// The program goes to its file as it arrives: while it comes, what came so far lies in a file
// beside the running program, and no more of it in memory than a piece.
TEST_F(ProgramUpdateTest, TheProgramGoesToItsFileAsItArrives) {
  const QByteArray program = FileBytes(VINDARGAST_UPDATE_START_CONFIRMS);
  server_.Route(kExePath, Response{200, program, Delivery::Slowly, {}, {}});
  const std::string folder = dir_.File("program");
  std::vector<std::pair<int, qint64>> seen;  // bytes shown, bytes in the folder's other files
  QObject::connect(Form2->ui().ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
    if (value >= program.size()) return;
    qint64 written = 0;
    for (const std::string& name : FolderEntries(folder)) {
      if (name != "Vindargast" && name != "vindargast.ini")
        written += qint64(std::filesystem::file_size(folder + "/" + name));
    }
    seen.emplace_back(value, written);
  });

  Form1->ui().Program1->trigger();

  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(program_)), program);
  ASSERT_GT(seen.size(), 2u);
  for (const auto& [shown, written] : seen) EXPECT_EQ(written, shown);
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
}

// What a linker makes for this machine passes the check whole: the test's own program file.
TEST(ProgramFileTest, ThisMachinesProgramIsAcceptedWholeOnly) {
  const QByteArray own = OwnProgram();
  ASSERT_GT(own.size(), 4096);
  EXPECT_EQ(online::ProgramFileRefusal(own), "");
  EXPECT_EQ(online::ProgramFileRefusal(Program(1023)), "");
  EXPECT_EQ(online::ProgramFileRefusal(own.left(own.size() - 1)),
            QString::fromUtf8("pobrany program jest niepełny"));
}

// A download that is no program for this machine is refused before anything is written: the
// running program stays, nothing is started and the program goes on.
TEST_F(ProgramUpdateTest, ADownloadThatIsNoProgramForThisMachineChangesNothing) {
  const QString noProgram = QString::fromUtf8("pobrany plik nie jest programem");
  const QString foreign =
      QString::fromUtf8("pobrany program jest przeznaczony dla innego rodzaju komputera");
  const QString cut = QString::fromUtf8("pobrany program jest niepełny");
  const int otherProcessor = OwnHeader().e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
  const int otherWordSize = sizeof(void*) == 8 ? ELFCLASS32 : ELFCLASS64;
  const int otherByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB;
  const QByteArray whole = Program(6000);
  const struct {
    const char* name;
    QByteArray bytes;
    QString reason;
  } cases[] = {
      {"a text", "To jest plik tekstowy, nie program", noProgram},
      {"a web page", "<html><body>Strona w budowie</body></html>", noProgram},
      {"a Windows program", QByteArray("MZ\x90\0\x03\0\0\0", 8) + QByteArray(3000, 'x'), noProgram},
      {"cut in half", whole.left(3000), cut},
      {"its last bytes missing", whole.left(5990), cut},
      {"only a header", whole.left(64), cut},
      {"another processor", ElfProgram(6000, {0, 0, otherProcessor, ET_DYN, std::nullopt}),
       foreign},
      {"another word size", ElfProgram(6000, {otherWordSize, 0, -1, ET_DYN, std::nullopt}),
       foreign},
      {"another byte order", ElfProgram(6000, {0, otherByteOrder, -1, ET_DYN, std::nullopt}),
       foreign},
      {"a library", ElfProgram(6000, {0, 0, -1, ET_DYN, QByteArray()}), noProgram},
      {"an object file", ElfProgram(6000, {0, 0, -1, ET_REL, std::nullopt}), noProgram},
      {"a loader this machine lacks",
       ElfProgram(6000, {0, 0, -1, ET_DYN, QByteArray("/lib/ld-musl-nieznany.so.1")}),
       QString::fromUtf8("pobrany program potrzebuje programu ładującego "
                         "/lib/ld-musl-nieznany.so.1, którego nie ma na tym komputerze")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Route(kExePath, c.bytes);
    ExpectInstallRefused(c.reason);
    EXPECT_FALSE(Exists("Vindargast_old.dat"));
    EXPECT_TRUE(Form2->ui().BitBtn1->isEnabled());
  }
}

// Sets the waits for the downloaded program's check and start for the test's life.
class CheckAndStartTimeouts {
 public:
  CheckAndStartTimeouts(int checkMs, int startMs)
      : check_(online::ProgramCheckTimeoutMs), start_(online::ProgramStartTimeoutMs) {
    online::ProgramCheckTimeoutMs = checkMs;
    online::ProgramStartTimeoutMs = startMs;
  }
  ~CheckAndStartTimeouts() {
    online::ProgramCheckTimeoutMs = check_;
    online::ProgramStartTimeoutMs = start_;
  }

 private:
  int check_;
  int start_;
};

// Whatever way the version check ends, nothing the checked program started runs on: neither a
// child in its group nor one that made a session of its own (and what that one started). A program
// stopped for writing on is told as such, not as one that broke.
TEST(ProgramCheckTest, NothingTheCheckStartedOutlivesIt) {
  EnsureApplication();
  const CheckAndStartTimeouts timeouts(1500, 30000);
  const std::string helper = VINDARGAST_UPDATE_CHECK_LEAVES_CHILDREN;
  const struct {
    const char* mode;
    QString refusal;
  } cases[] = {
      {"", ""},
      {"hang",
       QString::fromUtf8(
           "pobrany program nie zakończył sprawdzenia w wyznaczonym czasie i został zatrzymany")},
      {"write", QString::fromUtf8("pobrany program wypisał więcej, niż zawiera odpowiedź na "
                                  "sprawdzenie wersji, i został zatrzymany")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    qputenv("VINDARGAST_TEST_CHECK", c.mode);
    EXPECT_EQ(online::ProgramCheckRefusal(QString::fromStdString(helper), "2", "13"), c.refusal);
    qunsetenv("VINDARGAST_TEST_CHECK");
    // Killed processes that another parent has yet to collect no longer run the file.
    EXPECT_TRUE(WaitUntil(
        "no process of the checked program", [&] { return ProcessesOf(helper).empty(); },
        std::chrono::seconds(10)));
    for (const pid_t pid : ProcessesOf(helper)) ::kill(pid, SIGKILL);
  }
}

// Runs action once, as soon as the progress window shows line, while the update waits (its
// windows take input meanwhile, so the watch runs).
class WhenProgressShows {
 public:
  WhenProgressShows(const QString& line, std::function<void()> action) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, line, action] {
      if (!Form2->isVisible() || Form2->ui().StaticText1->text() != line) return;
      timer_.stop();
      seen_ = true;
      action();
    });
    timer_.start();
  }
  bool Seen() const { return seen_; }

 private:
  QTimer timer_;
  bool seen_ = false;
};

// Closing the progress window while the update waits (for the download, the check or the new
// program's word) stops it: OK was not offered, the program stays as it was, nothing of the
// update stays behind or runs on, and no message follows. The waits are long, so only the stop
// ends them.
TEST_F(ProgramUpdateTest, ClosingTheProgressWindowStopsTheUpdateWhileItWaits) {
  const CheckAndStartTimeouts timeouts(120000, 120000);
  const struct {
    const char* step;
    Response response;
    QString line;
  } cases[] = {
      {"download",
       Response{200, FileBytes(VINDARGAST_UPDATE_START_CONFIRMS), Delivery::Stall, {}, {}},
       QString::fromUtf8("Pobieranie .....")},
      {"check", Response{200, FileBytes(VINDARGAST_UPDATE_HANGING), Delivery::Whole, {}, {}},
       QString::fromUtf8("Sprawdzanie pobranego programu .....")},
      {"start", Response{200, FileBytes(VINDARGAST_UPDATE_START_HANGS), Delivery::Whole, {}, {}},
       QString::fromUtf8("Uruchamianie nowej wersji programu .....")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    server_.Route(kExePath, c.response);
    bool okOffered = true;
    const WhenProgressShows closing(c.line, [&] {
      okOffered = Form2->ui().BitBtn1->isEnabled();
      Form2->close();
    });

    Form1->ui().Program1->trigger();

    EXPECT_TRUE(closing.Seen());
    EXPECT_FALSE(okOffered);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(online::ProgramUpdateRunning());
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
    EXPECT_EQ(FolderEntries(dir_.File("program")),
              (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
    EXPECT_FALSE(RunsFrom(InProgramFolder("Vindargast.dat")));
    EXPECT_EQ(quits_, 0);
  }
}

// During a slow download the main window goes on working: the user types and saves, while a
// second update or a set download is told to wait. The design saved meanwhile lets the program
// end for the new one without a question.
TEST_F(ProgramUpdateTest, TheMainWindowWorksDuringTheDownload) {
  const QByteArray program = FileBytes(VINDARGAST_UPDATE_START_CONFIRMS);
  server_.Route(kExePath, Response{200, program, Delivery::Slowly, {}, {}});
  const QString busy = QString::fromUtf8("Trwa pobieranie aktualizacji programu.");
  const std::string saved = dir_.File("w_trakcie.xml");
  bool acted = false;
  qint64 shownWhenActed = 0;
  QObject::connect(Form2->ui().ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
    if (acted) return;
    acted = true;
    shownWhenActed = value;
    QLineEdit* edit = Form1->ui().ETempCWU;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "52");
    for (QAction* command : {Form1->ui().Program1, Form1->ui().Dane1, Form1->ui().PobierzZestawy1,
                             Form1->ui().Zestawy2}) {
      dialogs.ExpectBox("Informacja", busy, platform::Icon::Information);
      command->trigger();
    }
    dialogs.ExpectSaveFile(QString::fromStdString(saved));
    Form1->ui().Zapisz1->trigger();
  });

  Form1->ui().Program1->trigger();

  ASSERT_TRUE(acted);
  EXPECT_LT(shownWhenActed, program.size());
  EXPECT_EQ(Form1->ui().ETempCWU->text(), "52");
  const std::string file = ReadFileBytes(saved);
  EXPECT_NE(file.find(">52<"), std::string::npos);
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(program_)), program);
  EXPECT_EQ(quits_, 1);
  EXPECT_FALSE(online::ProgramUpdateRunning());
}

// Before the program ends for the new one, a design changed since its last save is offered to be
// saved: "Tak" saves it as "Zapisz" does, "Nie" leaves it, and "Anuluj" or a save that did not
// happen stops the update, the new program taken out and the old one left as it was.
TEST_F(ProgramUpdateTest, AChangedDesignIsOfferedToBeSavedBeforeTheProgramEnds) {
  const QByteArray program = FileBytes(VINDARGAST_UPDATE_START_CONFIRMS);
  server_.Route(kExePath, program);
  const QString question = QString::fromUtf8(
      "Projekt został zmieniony od ostatniego zapisu.\nCzy zapisać go przed uruchomieniem nowej "
      "wersji programu?");
  const struct {
    const char* what;
    platform::Answer answer;
    bool dialogAnswered;  // the save dialog, after "Tak"
    bool handedOver;
  } cases[] = {
      {"Tak", platform::Answer::Yes, true, true},
      {"Tak, then the save dialog cancelled", platform::Answer::Yes, false, false},
      {"Nie", platform::Answer::No, false, true},
      {"Anuluj", platform::Answer::Cancel, false, false},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new file: the program put in place by the round before may still be ending.
    std::filesystem::remove(program_);
    dir_.Write("program/Vindargast", "stary program");
    std::filesystem::permissions(program_, std::filesystem::perms(0755));
    const std::string saved = dir_.File("zmieniony" + std::to_string(round) + ".xml");
    const QString typed = QString::number(41 + round++);
    QLineEdit* edit = Form1->ui().ETempCWU;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    quits_ = 0;
    dialogs.ExpectBox("Pytanie", question, platform::Icon::Question, platform::Buttons::YesNoCancel,
                      c.answer);
    if (c.answer == platform::Answer::Yes)
      dialogs.ExpectSaveFile(c.dialogAnswered ? std::optional(QString::fromStdString(saved))
                                              : std::nullopt);

    Form1->ui().Program1->trigger();

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(std::filesystem::exists(saved), c.dialogAnswered);
    if (c.dialogAnswered) {
      EXPECT_NE(ReadFileBytes(saved).find(">" + typed.toStdString() + "<"), std::string::npos);
    }
    EXPECT_EQ(quits_, c.handedOver ? 1 : 0);
    EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(program_)),
              c.handedOver ? program : QByteArray("stary program"));
    EXPECT_FALSE(Exists("Vindargast.dat"));
    EXPECT_FALSE(RunsFrom(InProgramFolder("Vindargast.dat")));
    // Nothing is waited for any more: the progress window either says so or is gone.
    EXPECT_TRUE(!Form2->isVisible() || Form2->ui().BitBtn1->isEnabled());
  }
}

// Closing the main window during the update asks first: "Nie" keeps both going, "Tak" stops the
// update, leaving the program as it was, and ends the program. The update runs in the program's
// loop, as it does from the menu; the program's end is the process's, so the test below runs this
// in a process of its own.
TEST_F(ProgramUpdateTest, DISABLED_ClosingTheMainWindowAsksWhetherToStopTheUpdate) {
  server_.Route(
      kExePath,
      Response{200, FileBytes(VINDARGAST_UPDATE_START_CONFIRMS), Delivery::Stall, {}, {}});
  const QString question = QString::fromUtf8(
      "Trwa pobieranie aktualizacji programu.\nCzy przerwać aktualizację i zakończyć pracę "
      "programu?");
  for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
    SCOPED_TRACE(int(answer));
    if (!Form1->isVisible()) {
      dialogs.ExpectPlain(QString::fromUtf8("Błąd wczytywania pliku z danymi domyślnymi"));
      Form1->show();
    }
    bool stillShown = false;
    const WhenProgressShows closing(QString::fromUtf8("Pobieranie ....."), [&] {
      dialogs.ExpectBox("Pytanie", question, platform::Icon::Question, platform::Buttons::YesNo,
                        answer);
      Form1->close();
      stillShown = Form1->isVisible() && Form2->isVisible();
      // Kept going: the progress window stops it.
      if (answer == platform::Answer::No) Form2->close();
    });
    QTimer::singleShot(0, [] {
      Form1->ui().Program1->trigger();
      QCoreApplication::exit(0);
    });
    QCoreApplication::exec();

    EXPECT_TRUE(closing.Seen());
    EXPECT_EQ(stillShown, answer == platform::Answer::No);
    EXPECT_EQ(Form1->isVisible(), answer == platform::Answer::No);
    EXPECT_FALSE(online::ProgramUpdateRunning());
    EXPECT_EQ(ReadFileBytes(program_), "stary program");
    EXPECT_EQ(FolderEntries(dir_.File("program")),
              (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
    EXPECT_EQ(quits_, 0);
  }
}

// What the test below runs in a process of its own as the old program: an update whose new program
// waits (in its check or at its start) for as long as it takes, until the test kills this one.
TEST_F(ProgramUpdateTest, DISABLED_TheOldProgramOfAKilledUpdate) {
  const QByteArray folder = qgetenv("VINDARGAST_TEST_FOLDER");
  const QByteArray served = qgetenv("VINDARGAST_TEST_SERVED");
  ASSERT_FALSE(folder.isEmpty() || served.isEmpty());
  program_ = folder.toStdString() + "/Vindargast";
  const CheckAndStartTimeouts timeouts(600000, 600000);
  server_.Route(kExePath, FileBytes(served.constData()));
  Form1->ui().Program1->trigger();
  ADD_FAILURE() << "the update ended before it was killed";
}

TEST(ProgramUpdateEndTest, ClosingTheMainWindowAsksWhetherToStopTheUpdate) {
  EnsureApplication();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  EXPECT_EQ(
      FailureOfTestInItsOwnProcess(
          "ProgramUpdateTest.DISABLED_ClosingTheMainWindowAsksWhetherToStopTheUpdate", environment),
      "");
}

// The processes that run the file with the argument.
bool RunsWith(const std::string& path, const std::string& argument) {
  for (const pid_t pid : ProcessesOf(path)) {
    QFile cmdline(QString::fromStdString("/proc/" + std::to_string(pid) + "/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly) &&
        cmdline.readAll().split('\0').contains(QByteArray::fromStdString(argument)))
      return true;
  }
  return false;
}

// An update killed (kill -9, a power cut) while it waits for the new program, in its check or at
// its start, leaves the old program as the program's file, and the new one does not run on; what
// it left is removed at the next start.
TEST(KilledProgramUpdateTest, LeavesTheOldProgramAndNothingRunning) {
  EnsureApplication();
  const struct {
    const char* step;
    const char* served;
    const char* argument;  // of the new program that waits
  } cases[] = {
      {"check", VINDARGAST_UPDATE_HANGING, "--wersja"},
      {"start", VINDARGAST_UPDATE_START_HANGS, "-r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    const std::string folder = dir.File("program");
    std::filesystem::create_directories(folder);
    dir.Write("program/Vindargast", "stary program");
    std::filesystem::permissions(folder + "/Vindargast", std::filesystem::perms(0755));
    QProcess old;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VINDARGAST_TEST_FOLDER", QString::fromStdString(folder));
    environment.insert("VINDARGAST_TEST_SERVED", QString::fromUtf8(c.served));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    old.setStandardOutputFile(QProcess::nullDevice());
    StartTestInItsOwnProcess(old, "ProgramUpdateTest.DISABLED_TheOldProgramOfAKilledUpdate",
                             environment);
    ASSERT_TRUE(old.waitForStarted(60000));
    const std::string download = folder + "/Vindargast.dat";
    ASSERT_TRUE(WaitUntil(
        "the new program waiting", [&] { return RunsWith(download, c.argument); },
        std::chrono::minutes(2)));
    EXPECT_EQ(ReadFileBytes(folder + "/Vindargast"), "stary program");

    ::kill(pid_t(old.processId()), SIGKILL);
    old.waitForFinished(60000);

    // The new program ends with the one that waited for it.
    EXPECT_TRUE(WaitUntil(
        "the new program ended", [&] { return !RunsFrom(download); }, std::chrono::minutes(1)));
    EXPECT_EQ(ReadFileBytes(folder + "/Vindargast"), "stary program");
    EXPECT_TRUE(std::filesystem::exists(download));
    online::RemoveUpdateLeftovers(QString::fromStdString(folder));
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"Vindargast", "vindargast.ini"}));
  }
}

// A start removes what an update cut short left and no running copy of the program holds: the
// downloaded program, a download's temporary file, a catalogue update's staging folder; what a
// running update holds stays, and so do the user's files.
TEST(UpdateLeftoversTest, AStartRemovesWhatNoRunningCopyHolds) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held);
    TempDir dir;
    const std::string folder = dir.File("program");
    const std::vector<std::string> leftovers = {
        "Vindargast.dat", ".vindargast-AbCdEf123456.tmp", "Dane/.vindargast-AbCdEf123456.tmp",
        "Zestawy/.vindargast-Zz9Zz9Zz9Zz9.tmp", "Dane/.vindargast-katalogi-x1Y2z3/kolektor.xml"};
    const std::vector<std::string> kept = {"Vindargast",         "vindargast.ini",
                                           "Dane/kolektor.xml",  "Zestawy/moj.xml",
                                           "Vindargast.dat.xml", "Dane/.vindargast-inne/plik.xml"};
    for (const std::string& name : leftovers) dir.Write("program/" + name, "x");
    for (const std::string& name : kept) dir.Write("program/" + name, "x");
    std::vector<std::unique_ptr<online::HeldPath>> holds;
    if (held) {
      for (const std::string& name :
           {std::string("Vindargast.dat"), std::string("Dane/.vindargast-katalogi-x1Y2z3")})
        holds.push_back(
            std::make_unique<online::HeldPath>(QString::fromStdString(folder + "/" + name)));
      for (const auto& hold : holds) ASSERT_TRUE(hold->Held());
    }

    online::RemoveUpdateLeftovers(QString::fromStdString(folder));

    for (const std::string& name : kept)
      EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
    EXPECT_EQ(std::filesystem::exists(folder + "/Vindargast.dat"), held);
    EXPECT_EQ(std::filesystem::exists(folder + "/Dane/.vindargast-katalogi-x1Y2z3"), held);
    for (const char* temp : {"/.vindargast-AbCdEf123456.tmp", "/Dane/.vindargast-AbCdEf123456.tmp",
                             "/Zestawy/.vindargast-Zz9Zz9Zz9Zz9.tmp"})
      EXPECT_FALSE(std::filesystem::exists(folder + temp)) << temp;
  }
}

// A symbolic link under the download's name is no update's: a start removes the link and leaves
// what it points to; a download on its way (its hidden file) is removed only when nobody holds it.
TEST(UpdateLeftoversTest, ALinkIsRemovedWithoutFollowingItAndHeldDownloadsStay) {
  TempDir dir;
  const std::string folder = dir.File("program");
  const std::string target = dir.Write("cel.txt", "plik użytkownika");
  dir.Write("program/Vindargast", "x");
  std::filesystem::create_symlink(target, folder + "/Vindargast.dat");
  dir.Write("program/.Vindargast.dat-Ab12Cd", "porzucony");
  const std::string running = dir.Write("program/.Vindargast.dat-Ef34Gh", "w drodze");
  const online::HeldPath held(QString::fromStdString(running));
  ASSERT_TRUE(held.Held());

  online::RemoveUpdateLeftovers(QString::fromStdString(folder));

  EXPECT_EQ(ReadFileBytes(target), "plik użytkownika");
  EXPECT_EQ(FolderEntries(folder),
            (std::vector<std::string>{".Vindargast.dat-Ef34Gh", "Vindargast"}));
}

}  // namespace

namespace {

// The old program of the handover below, run in a process of its own: the update of the built
// program, with the design changed since its save, so that the update asks before it puts the new
// program in place. While the question is shown the file "pytanie" in the program folder says so,
// and the update goes on ("Nie": the design is left) once the file "dalej" is there, unless the
// test kills this process first. The new program shows its windows on the platform the test names.
TEST_F(ProgramUpdateTest, DISABLED_TheOldProgramOfAHandover) {
  const QByteArray folder = qgetenv("VINDARGAST_TEST_FOLDER");
  ASSERT_FALSE(folder.isEmpty());
  program_ = folder.toStdString() + "/Vindargast";
  const std::string asking = folder.toStdString() + "/pytanie";
  const std::string goOn = folder.toStdString() + "/dalej";
  const CheckAndStartTimeouts timeouts(60000, 60000);
  const platform::ProgramVersion& version = platform::Version();
  Engine.VersionMajor = version.Major - 1;
  server_.Route(kIniPath, "[UPDATE]\nwersja=" + QByteArray::number(version.Major) +
                              "\nminor=" + QByteArray::number(version.Minor) + "\n");
  server_.Route(kExePath, FileBytes(VINDARGAST_PROGRAM));
  qputenv("QT_QPA_PLATFORM", qgetenv("VINDARGAST_TEST_PLATFORM"));
  QLineEdit* edit = Form1->ui().ETempCWU;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "47");
  dialogs
      .ExpectBox("Pytanie",
                 QString::fromUtf8("Projekt został zmieniony od ostatniego zapisu.\nCzy zapisać go "
                                   "przed uruchomieniem nowej wersji programu?"),
                 platform::Icon::Question, platform::Buttons::YesNoCancel, platform::Answer::No)
      .WhileShown([&] {
        std::ofstream(asking) << "";
        while (!std::filesystem::exists(goOn)) ::usleep(10000);
      });

  Form1->ui().Program1->trigger();

  EXPECT_EQ(dialogs.Pending(), 0u);
  EXPECT_EQ(quits_, 1);
}

// Whether the process runs (a process that ended and was not yet collected does not).
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z' &&
         line[close + 2] != 'X';
}

// The handover followed through the real new program's life, the old program a process of its own
// that ends as the update ends it. Put in place, the new program shows its main window and runs on
// once the old one has ended; the old one killed before it put the new one in place, the new one
// ends with it. The new program shows on an X server of the test's own and meets a producers'
// database of the test's own.
TEST(ProgramHandoverTest, TheNewProgramRunsOnOnlyOncePutInPlace) {
  EnsureApplication();
  if (!OwnDisplay::Installed() || QStandardPaths::findExecutable("xwininfo").isEmpty())
    GTEST_SKIP() << "Xvfb or xwininfo missing (tools/setup installs them)";
  const OwnDisplay display;
  ASSERT_TRUE(display.Ready());
  MariaDbServer database;
  ASSERT_TRUE(database.Ready());
  const std::filesystem::path built = std::filesystem::path(VINDARGAST_PROGRAM).parent_path();
  for (const bool placed : {true, false}) {
    SCOPED_TRACE(placed ? "put in place" : "the old program killed before");
    TempDir dir;
    const std::string folder = dir.File("program");
    dir.Write("program/Vindargast", "stary program");
    std::filesystem::permissions(folder + "/Vindargast", std::filesystem::perms(0755));
    for (const char* name : {"Dane", "Grafika", "Zestawy", "default.xml", "default_fabryczne.xml"})
      std::filesystem::copy(built / name, folder + "/" + name,
                            std::filesystem::copy_options::recursive);
    QProcessEnvironment environment = display.Environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");  // the old program's own windows
    environment.insert("VINDARGAST_TEST_PLATFORM", "xcb");
    environment.insert("VINDARGAST_TEST_FOLDER", QString::fromStdString(folder));
    environment.insert("VINDARGAST_DB", database.ConnectionString());
    environment.insert("HOME", QString::fromStdString(dir.path().string()));
    QProcess old;
    StartTestInItsOwnProcess(old, "ProgramUpdateTest.DISABLED_TheOldProgramOfAHandover",
                             environment);
    ASSERT_TRUE(old.waitForStarted(60000));
    const std::string download = folder + "/Vindargast.dat";
    ASSERT_TRUE(WaitUntil(
        "the update asking before it puts the new program in place",
        [&] {
          return std::filesystem::exists(folder + "/pytanie") ||
                 old.state() == QProcess::NotRunning;
        },
        std::chrono::minutes(2)))
        << old.readAll().toStdString();
    ASSERT_TRUE(std::filesystem::exists(folder + "/pytanie")) << old.readAll().toStdString();
    const std::vector<pid_t> started = ProcessesOf(download);
    ASSERT_EQ(started.size(), 1u);
    const pid_t newProgram = started.front();

    if (!placed) {
      ::kill(pid_t(old.processId()), SIGKILL);
      EXPECT_TRUE(old.waitForFinished(60000));
      EXPECT_TRUE(WaitUntil(
          "the new program ended", [&] { return !Alive(newProgram); }, std::chrono::minutes(1)));
      EXPECT_EQ(ReadFileBytes(folder + "/Vindargast"), "stary program");
      if (Alive(newProgram)) ::kill(newProgram, SIGKILL);
      continue;
    }
    // The new program is held still from before the word that puts it in place until the old
    // program either ended without waiting for its answer or waits for it: an old program that
    // ended at that word would take the new one with it.
    ::kill(newProgram, SIGSTOP);
    std::ofstream(folder + "/dalej") << "";
    EXPECT_TRUE(WaitUntil("the new program put in place",
                          [&] { return !std::filesystem::exists(download); }));
    old.waitForFinished(3000);
    ::kill(newProgram, SIGCONT);
    EXPECT_TRUE(WaitUntil(
        "the old program ended", [&] { return old.state() == QProcess::NotRunning; },
        std::chrono::minutes(2)));
    const std::string output = old.readAll().toStdString();
    EXPECT_TRUE(old.exitStatus() == QProcess::NormalExit && old.exitCode() == 0 &&
                output.find("[  PASSED  ] 1 test") != std::string::npos)
        << output;
    EXPECT_TRUE(WaitUntil(
        "the new program's main window shown",
        [&] { return !Alive(newProgram) || display.WindowTitles().contains("\"Vindargast 2"); },
        std::chrono::minutes(2)));
    EXPECT_TRUE(Alive(newProgram));
    EXPECT_EQ(ProcessesOf(folder + "/Vindargast"), std::vector<pid_t>{newProgram});
    ::kill(newProgram, SIGKILL);
    EXPECT_TRUE(WaitUntil("the new program stopped", [&] { return !Alive(newProgram); }));
  }
}

}  // namespace

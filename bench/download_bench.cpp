// The memory a large download takes: replies of 300 MB from a server on loopback (a process of
// its own, sending the bytes as it makes them), taken as the program takes them: a program into
// its file as the update takes it, refused by its check at the end, as a reply that is no program
// is; a version file ("vindargast.ini") and a set file, refused as they arrive because no such
// file is that large. Counters: peak_MB, the most the download added to the process's resident
// size, and held_MB, what it still held after the refusal. Memory is the measure here, not time.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/vindargast2.h"
#include "online/pobierz_zestawy.h"
#include "online/program_update.h"
#include "online/updates.h"
#include "online/web_download.h"
#include "platform/backend.h"
#include "temp_dir.h"

namespace {

constexpr long long kReplyBytes = 300LL * 1024 * 1024;

// The value of a "Vm…:" line of /proc/self/status, in kB.
long long StatusKilobytes(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1));
  }
  return 0;
}

// A server on 127.0.0.1 in a child process answering every request with the given number of
// bytes; stopped by the destructor.
class GeneratingServer {
 public:
  explicit GeneratingServer(long long bytes) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      std::abort();
    port_ = ntohs(address.sin_port);
    // Everything the child writes is made before the fork.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) +
                             "\r\nConnection: close\r\n\r\n";
    std::vector<char> piece(1 << 16);
    for (size_t i = 0; i < piece.size(); ++i) piece[i] = char((i * 7 + 3) & 0xff);
    pid_ = ::fork();
    if (pid_ != 0) return;
    // A client that breaks a transfer off must not end the server.
    ::signal(SIGPIPE, SIG_IGN);
    for (;;) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      char request[4096];
      if (::read(client, request, sizeof request) > 0 &&
          ::write(client, head.data(), head.size()) == ssize_t(head.size())) {
        for (long long left = bytes; left > 0;) {
          const ssize_t sent =
              ::write(client, piece.data(), size_t(std::min<long long>(left, piece.size())));
          if (sent <= 0) break;
          left -= sent;
        }
      }
      ::close(client);
    }
  }
  ~GeneratingServer() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    ::close(listener_);
  }
  QString Url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path));
  }

 private:
  int listener_ = -1;
  int port_ = 0;
  pid_t pid_ = -1;
};

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "download_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

// The system's boxes and dialogs: every box is kept (its text says whether the download was
// refused as it should be), nothing is opened or started.
class QuietSystem : public platform::Backend {
 public:
  QuietSystem() : previous_(platform::SetBackend(this)) {}
  ~QuietSystem() override { platform::SetBackend(previous_); }
  platform::Answer ShowBox(const platform::BoxRequest& box) override {
    texts.push_back(box.text);
    return platform::Answer::Ok;
  }
  std::optional<QString> AskFileName(const platform::FileRequest&) override { return {}; }
  bool OpenUrl(const QUrl&) override { return false; }
  bool StartProcess(const platform::ProcessRequest&) override { return false; }
  void Sleep(int) override {}
  std::optional<bool> NumLock() override { return {}; }

  std::vector<QString> texts;

 private:
  platform::Backend* previous_;
};

// Measures one refused download per iteration: run() takes it, and says whether it was refused
// as it should be and left nothing.
template <typename Run>
void MeasureRefusals(benchmark::State& state, Run run) {
  double peak = 0;
  double held = 0;
  for (auto _ : state) {
    const long long before = StatusKilobytes("VmRSS");
    // The peak so far is forgotten: from here on VmHWM is this download's.
    std::ofstream("/proc/self/clear_refs") << "5";
    if (!run()) state.SkipWithError("the reply was not refused, or a file was left");
    peak = std::max(peak, double(StatusKilobytes("VmHWM") - before) / 1024);
    held = std::max(held, double(StatusKilobytes("VmRSS") - before) / 1024);
  }
  state.counters["peak_MB"] = peak;
  state.counters["held_MB"] = held;
}

void BM_ProgramReply300MB(benchmark::State& state) {
  EnsureApplication();
  GeneratingServer server(kReplyBytes);
  TempDir dir;
  const QString target = QString::fromStdString(dir.File("Vindargast.dat"));
  MeasureRefusals(state, [&] {
    const online::FetchResult fetched =
        online::FetchToFile(server.Url(online::kProgramPath), target, QStringLiteral("Pobieranie"),
                            {}, online::kMaxDownloadBytes, &online::ProgramFileRefusal);
    return !fetched.ok && fetched.refusedContent && !std::filesystem::exists(target.toStdString());
  });
  state.SetBytesProcessed(int64_t(state.iterations()) * kReplyBytes);
}
BENCHMARK(BM_ProgramReply300MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// "Program" in the update menu against a server whose version file is 300 MB.
void BM_VersionFileReply300MB(benchmark::State& state) {
  EnsureApplication();
  GeneratingServer server(kReplyBytes);
  TempDir dir;
  const QString program = QString::fromStdString(dir.File("Vindargast"));
  online::RunningProgramPath = [program] { return program; };
  qputenv("VINDARGAST_SERVER", server.Url("").toUtf8());
  QuietSystem system;
  MeasureRefusals(state, [&] {
    system.texts.clear();
    online::UpdateProgram({[](const QString&) {}, {}});
    return system.texts.size() == 1 && system.texts[0].contains(QStringLiteral("64 kB")) &&
           !std::filesystem::exists(dir.File("vindargast.ini")) &&
           std::filesystem::is_empty(dir.path());
  });
  qunsetenv("VINDARGAST_SERVER");
}
BENCHMARK(BM_VersionFileReply300MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// "Pobierz zestaw" in the set download window against a server whose set file is 300 MB.
void BM_SetFileReply300MB(benchmark::State& state) {
  EnsureApplication();
  GeneratingServer server(kReplyBytes);
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Zestawy");
  const QString previous = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(dir.path().string()));
  qputenv("VINDARGAST_SERVER", server.Url("").toUtf8());
  QuietSystem system;
  TWinPobierzZestawy window;
  window.SelectedSetName = "zestaw.xml";
  MeasureRefusals(state, [&] {
    system.texts.clear();
    window.BitBtn2Click();
    return system.texts.size() == 1 && system.texts[0].contains(QStringLiteral("10 MB")) &&
           std::filesystem::is_empty(dir.path() / "Zestawy");
  });
  qunsetenv("VINDARGAST_SERVER");
  QDir::setCurrent(previous);
}
BENCHMARK(BM_SetFileReply300MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
